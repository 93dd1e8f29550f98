#pragma once

#include "platform/core/Decimal.h"

#include <QDate>
#include <QString>
#include <array>
#include <optional>
#include <vector>

namespace platform::db {
class Transaction;
}

// The financial history of a person, or of the company group the person
// belongs to: the payables and receivables with situation, term and delay,
// the open amounts by age, the settled amounts by recent period and the
// general figures per kind. Every date rule reads the one day given
// (`hoje`, the workstation's date); the person, group and dates are bound.
namespace reports {

struct FiltroHistoricoFinanceiro {
    int idPessoa = 0;          // 0: no person, nothing is read
    bool mesmoGrupo = true;    // the person's whole company group (when it has one)
    bool pendentes = false;    // "Mostrar apenas as contas pendentes"
    bool atraso = false;       // "Mostrar apenas as contas com atraso"
    int ordem = 0;             // lkOrdenarPor: 0 due, 1 payoff, 2 issue, 3 value, 4 number
    QDate hoje;
    QString restricaoLogin;    // the login's condition on mf (RestricaoFinanceiro)
    QString restricaoUsuario;  // MontaFiltroRestricaoFinanceira on mf and t
};

// "À vista"/"Em dia" below 1, "1 Dia", "n Dias".
QString RetornaTextoDias(qint64 dias, char tipo);

struct DocumentoHistorico {
    int idFinanceiro = 0;
    int tipo = 0;  // 1 payable, 2 receivable
    platform::Decimal valor;
    QDate vencimento, baixa, emissao;
    QString documento, dsTipo, motivo, historico;
    std::optional<int> evento;  // ID_ATUALIZA_KIT
    // Calculated as the listing reads the row.
    QString situacao, prazo, atraso;
    std::optional<qint64> noPrazo, noAtraso;
};

// The open amounts: receivable overdue up to 30 / up to 60 / total, due up
// to 30 / up to 60 / total, then the same six for payables (the 60-day
// figures include the 30-day ones).
struct ResumoPendentes {
    std::array<platform::Decimal, 12> valores{};
    platform::Decimal totalReceber() const { return valores[2] + valores[5]; }
    platform::Decimal totalPagar() const { return valores[8] + valores[11]; }
};

// Settled in the last 30, 60, 90 and 365 days and in all, received then paid.
struct ResumoBaixados {
    std::array<platform::Decimal, 5> recebido{}, pago{};
};

// One kind's general figures; all empty when the person has no document.
struct ResumoGeralTipo {
    QDate primeiro, ultimo;
    std::optional<qint64> quantidade;
    std::optional<platform::Decimal> total;
    // total / count when both are there, else 0.
    platform::Decimal valorMedio() const;
};

struct HistoricoFinanceiro {
    std::vector<DocumentoHistorico> documentos;
    ResumoPendentes pendentes;
    std::optional<ResumoBaixados> baixados;  // none with "pendentes"
    ResumoGeralTipo recebimentos, pagamentos;
    // "Prazo Médio" and "Atraso Médio" of payables and receivables, weighted
    // by value over the listing; empty when nothing weighs.
    QString prazoMedioPagamento, atrasoMedioPagamento, prazoMedioRecebimento, atrasoMedioRecebimento;
};

// The person's company group when the filter asks for it (0 otherwise or
// when the person has none).
int GrupoHistoricoFinanceiro(platform::db::Transaction& tr, const FiltroHistoricoFinanceiro& f);

// The listing and the three summaries. Without a person, an empty history.
HistoricoFinanceiro ConsultaHistoricoFinanceiro(platform::db::Transaction& tr, const FiltroHistoricoFinanceiro& f);

// The row's situation, term and delay seen from `hoje`.
void CalculaCamposHistorico(DocumentoHistorico& d, const QDate& hoje);

}  // namespace reports
