#pragma once

#include "platform/core/Decimal.h"
#include "platform/db/Connection.h"
#include "platform/db/Sql.h"
#include "shell/UnRestricoesUsuario.h"

#include <QDate>
#include <QString>
#include <array>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

// "Planilha de Movimentos Financeiros": the filters and the eight column
// options of the screen, their checks, the one statement built from them
// and the workbook of its rows (one row per document, or per cost-centre
// share when cost centres are detailed, subtotals at each change of the
// order's key, a grand total).
namespace finance {

enum class TipoColunaMovimento { Data, Texto, Valor, CnpjCpf };

// One item of the column options, in the order the sheet writes them.
struct ColunaMovimento {
    int opcao;            // 1 to 8
    const char* objeto;   // the item's check box
    const char* titulo;   // the heading ("" for the seller's, which the screen names)
    const char* campo;    // the statement's column
    TipoColunaMovimento tipo;
    int soma;             // the running sum it feeds (-1 none): 0 principal, 1 paid, 2..14 option 7, 15 commission base
};
const std::vector<ColunaMovimento>& ColunasPlanilhaMovimento();
constexpr int kOpcoesPlanilhaMovimento = 8;

using PeriodoPlanilha = std::optional<std::pair<QDate, QDate>>;

struct OpcoesPlanilhaMovimento {
    PeriodoPlanilha emissao, vencimento, baixa, debitoCredito, inclusao, alteracao, cobranca, remessa, retorno;
    std::array<bool, 7> tipos{};  // types 1 to 6 at 1..6
    bool baixado = true, naoBaixado = true;
    std::optional<int> motivo, grupoMotivo, centroCusto, grupoCusto, formaPagto, conta, situacaoCobranca;
    int operacaoComercial = 0;  // 0 "<Todos>", 1 linked, 2 not linked
    std::optional<int> empresa, credorDevedor, vendedor, cobrador, regiao, grupoPessoa, usuarioIncluido, usuarioAlterado;
    bool selecionados = false;
    int ordem = 0;  // "Ordenar por", items 0 to 6
    bool subTotal = false, totalGeral = false;
    std::optional<QDate> referencia;
    std::optional<std::pair<platform::Decimal, platform::Decimal>> valorDocumento, valorPagto;
    std::array<bool, kOpcoesPlanilhaMovimento + 1> grupos{};  // the bold group boxes, 1 to 8
    std::vector<bool> colunas;  // one per ColunasPlanilhaMovimento(), in order
    QString tituloVendedor = QStringLiteral("Vendedor do cliente");  // the seller item's heading

    // The screen's defaults: emission today to today, payments and
    // receipts, paid and open, option 1 complete.
    static OpcoesPlanilhaMovimento padrao(const QDate& hoje);
    bool coluna(const char* objeto) const;
    void marcaGrupo(int opcao, bool marcado);
};

// A refusal or a notice of the checks, with the caption of its box.
struct AvisoPlanilha {
    QString texto;
    QString titulo = QStringLiteral("Aviso do Sistema");
    bool recusa = true;  // false: shown, and the generation goes on
    bool alerta = false;  // a warning box; otherwise an information box
};

// The checks before the statement, in order: columns, types, situations,
// reference date against the emission and payoff periods; then the
// adjustments that go on with a notice (the commission base turns the
// operation filter to linked documents; the order by reason or cost centre
// checks option 3 or 2). A refusal ends the list.
std::vector<AvisoPlanilha> VerificaOpcoesPlanilha(OpcoesPlanilhaMovimento& o);

// The statement with its values bound, limited by the user's financial
// access (type and released reasons).
struct SqlPlanilha {
    QString sql;
    platform::db::Params params;
};
SqlPlanilha MontaConsultaPlanilha(const OpcoesPlanilhaMovimento& o, const TRestricaoAcessoFinanceiroUsuario& restricao);

// Runs the statement and writes the workbook at `caminho` when it has rows
// (none: nothing is written, the file there is left as it is, and 0 is
// answered). `antesDeGravar`, when given, is asked once the rows are known
// and before the file is touched (the caller frees the path there); false
// stops with -1, nothing written. `progresso`(row, count) at each row.
// Throws platform::workbook::WorkbookError when the file cannot be written.
int GeraPlanilhaMovimentos(platform::db::Transaction& tr, const OpcoesPlanilhaMovimento& o,
                           const TRestricaoAcessoFinanceiroUsuario& restricao, const QString& caminho,
                           const std::function<void(int, int)>& progresso = {}, const std::function<bool()>& antesDeGravar = {});

extern const char* const kNomePlanilhaMovimentos;

// The sales regions for the "Região" filter (key, name).
std::vector<std::pair<int, QString>> RegioesVenda(platform::db::Transaction& tr);
// The person-group caption of the parameters (tab_parametro.NM_GR_PESSOA).
QString NomeGrupoPessoaParametro(platform::db::Transaction& tr);  // "Planilha de Movimentos Financeiros"

}  // namespace finance
