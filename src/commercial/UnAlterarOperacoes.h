#pragma once

#include "commercial/UnAcessoDados.h"
#include "commercial/UnAcoesEmLote.h"
#include "platform/core/Decimal.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <optional>
#include <vector>

namespace platform::db {
class Transaction;
}

// "Alterar Operações Comerciais": operations found by company, operation
// type, phase, payment form and emission period; on the selected ones a new
// phase with its date (the due dates optionally recomputed from it), a
// collection account for the operation and its installments, and optionally
// the installments' payment date. Each operation is one unit of work with its
// installments, its phase log and its commission marks.

namespace commercial {

struct CriteriosAlteracaoOperacoes {
    std::optional<int> empresa, natureza, fase, formaPagto;
    bool periodo = false;  // "Emissão de" checked
    QDate emissaoInicial, emissaoFinal;
    int codusuario = 0;  // the operation types the user may see
};

struct OperacaoAlteravel {
    int id = 0;
    QString serie;
    QVariant numero;
    QDate emissao;
    platform::Decimal valor;
    QString cliente;
    QString fase;
    int tipoMovEstoque = 0;
    QString seleciona;  // empty after the search, "S" selected, "N" not
};

// The search; refuses a checked period with a date missing ("Data inicial de
// emissão não informada !", "Data final de emissão não informada !").
std::vector<OperacaoAlteravel> PesquisaOperacoesAlteracao(platform::db::Transaction& tr,
                                                          const CriteriosAlteracaoOperacoes& c);

// The selection totals: counts and values of the rows marked "S", of the
// others and of all.
struct TotaisSelecao {
    int selecionadas = 0, naoSelecionadas = 0, total = 0;
    platform::Decimal valorSelecionadas, valorNaoSelecionadas, valorTotal;
};
TotaisSelecao SomaSelecao(const std::vector<OperacaoAlteravel>& lista);

// What to set.
struct AlteracaoOperacoes {
    std::optional<int> fase;
    QDate dataFase;
    bool recalcularVencimentos = false;
    std::optional<int> conta;
    bool baixar = false;  // "Baixar Pagamentos no Dia": settles the open installments
    QDate dataBaixa;
};

// The checks before any change, each refusing with its message.
void VerificaAlteracaoOperacoes(const AlteracaoOperacoes& a, int selecionadas);

// One operation inside the caller's unit: the phase with its log (event 13
// when it changes) and commission delivery marks, each installment (its
// commission rows dropped first when it is paid off; an installment whose
// commission was already paid is left as it was, with a message; an open
// one paid off through the document's settlement, a settled one keeping its
// date), the account. Nothing committed.
void AlteraOperacao(platform::db::Transaction& tr, int idNfComercio, const AlteracaoOperacoes& a);

// Every selected operation, each on a unit of its own; then "Processamento
// Concluido." (with the operations a failure left as they were).
ResultadoLote AlteraOperacoes(const std::vector<int>& ids, const AlteracaoOperacoes& a);

// The lookups of the screen.
OpcoesLista NaturezasAlteracao(platform::db::Transaction& tr, bool porCodigo);
OpcoesLista ContasCobranca(platform::db::Transaction& tr);

}  // namespace commercial
