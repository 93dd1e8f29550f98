#pragma once

#include "platform/core/Decimal.h"

#include <QDate>
#include <QString>
#include <functional>
#include <stdexcept>
#include <utility>
#include <vector>

namespace platform::db {
class Database;
class Transaction;
}  // namespace platform::db

// The monthly balance sheet, results statement, sales-goal figures and
// cost-of-goods-sold summary kept in TAB_ITEM_AVAL_PATRIMONIO (the lines)
// and MOV_AVAL_PATRIMONIO (one value per line, year, month and company
// scope; ID_EMPRESA null for all own companies together). The update of a
// month writes them; the balance-sheet workbook reads them.

namespace accounting {

// The fixed lines the logic addresses by id (installation rows).
namespace item {
constexpr int ContasCorrentes = -1, Receber = -5, ReceberVencidas = -6, Receber30 = -7, Receber60 = -8,
              Receber90 = -9, ReceberMais90 = -10, Estoques = -11, EstoqueTipo0 = -12, EstoqueTipo10 = -20,
              Imobilizado = -21, Pagar = -22, PagarVencidas = -23, OutrasObrigacoes = -28, VendasLiquidas = -31,
              VendasAVista = -32, VendasAPrazo = -33, VendasDevolvidas = -34, DespesasVariaveis = -35, Cmv = -36,
              Inadimplencia = -37, Passivo = -38, PatrimonioLiquido = -39, Margem = -40, DespesasFixas = -41,
              Resultado = -42, MetaValor = -43, MetaQtde = -44, MetaPreco = -45, MetaCustoMedio = -46,
              MetaMarkup = -47, EstoqueInicial = -48, Compras = -49, IcmsCompras = -50, CambialAcrescimos = -51,
              CambialDescontos = -52, BonificacaoEntradas = -53, DevolucaoCompras = -54, BonificacaoSaidas = -55,
              Perdas = -56, EstoqueFinal = -57, TotalCmv = -58, MetaCmv = -59;
}  // namespace item

// The accounting groups of the financial motives (option list 58).
namespace grupoContabil {
constexpr int ReceitaOperacional = -162, ReceitaNaoOperacional = -163, Custo = -164, DespesaFixa = -165,
              DespesaVariavel = -166;
}

// The month and company scope a run works on.
struct EscopoBalanco {
    int idEmpresa = 0;  // 0: all own companies (stored as null)
    QDate dDataInicial, dDataFinal;
    int ano() const { return dDataFinal.year(); }
    int mes() const { return dDataFinal.month(); }
};

// The month of "mm"/"yyyy": first and last day. Throws ErroBalanco for a
// month or year that is no date.
EscopoBalanco EscopoMes(int idEmpresa, const QString& mes, const QString& ano);

// The month the dialog proposes: that of the last day of the previous
// month, as "mm" and "yyyy".
std::pair<QString, QString> MesAnoPadrao(const QDate& hoje);

// The own companies as the company lookups list them (id, search name),
// by search name.
std::vector<std::pair<int, QString>> EmpresasBalanco(platform::db::Transaction& tr);

// A run that stopped: the step's message, ": " and the error's own text.
class ErroBalanco : public std::runtime_error {
public:
    explicit ErroBalanco(const QString& texto) : std::runtime_error(texto.toStdString()), texto_(texto) {}
    const QString& texto() const { return texto_; }

private:
    QString texto_;
};

// The table layer: the write operations every step shares, on the run's
// transaction and scope. Values are stored with two decimals.
class TabelaAvalPatrimonio {
public:
    TabelaAvalPatrimonio(platform::db::Transaction& tr, const EscopoBalanco& escopo) : tr_(tr), e_(escopo) {}

    int RetornaProximaOrdem(int grupo, int subGrupo);
    // A line for a row of another register: created with the next order
    // of its subgroup, or only its caption refreshed.
    void RegistraItem(int grupo, int subGrupo, int detalhe, const QString& descricao);
    void ExcluiValorItem(int item);
    void IncluiValorItem(int item, int fator, int decimais, platform::Decimal valor);
    // ExcluiValorItem then IncluiValorItem with two decimals.
    void GravaValor(int item, platform::Decimal valor, int fator = 1);
    void GravaTotalSubGrupo(int itemCabecalho);
    void GravaPercentuais(int grupo, int subGrupo);
    void GravaPatrimonioLiquido();
    // The stored value of the month (S), and times the sheet factor (SF).
    platform::Decimal S(int item);
    platform::Decimal SF(int item);

private:
    QString condicaoEmpresa(const QString& coluna) const;
    platform::db::Transaction& tr_;
    EscopoBalanco e_;
};

// The steps a run reports: a stage (title, range) and one step in it.
struct ProgressoBalanco {
    std::function<void(const QString& titulo, int maximo)> etapa;
    std::function<void()> avanca;
};

// The phases of one month, each on the run's transaction.
void ProcessaBalanco(platform::db::Transaction& tr, const EscopoBalanco& e, const ProgressoBalanco& p, QString& mensagem);
void ProcessaDemonstrativoResultado(platform::db::Transaction& tr, const EscopoBalanco& e, const ProgressoBalanco& p,
                                    QString& mensagem);
void ProcessaVendasMetaVenda(platform::db::Transaction& tr, const EscopoBalanco& e, const ProgressoBalanco& p,
                             QString& mensagem);
void ProcessaResumoCMV(platform::db::Transaction& tr, const EscopoBalanco& e, const ProgressoBalanco& p, QString& mensagem);

// What one run took, phase by phase, in milliseconds (for the bench).
struct TemposBalanco {
    qint64 balanco = 0, resultado = 0, metaVenda = 0, resumoCmv = 0;
};

// The whole month as one unit of work: a transaction of its own that
// first takes the lock row (a second workstation waits for the first to
// finish), then the four phases, then the commit. Any failure rolls the
// whole month back, so the month keeps what the run before it stored, and
// throws ErroBalanco with the message of the step that failed. The
// progress window shows the phases.
TemposBalanco AtualizaBalancoPatrimonial(platform::db::Database& database, const EscopoBalanco& escopo);

}  // namespace accounting
