#pragma once

#include "platform/db/Sql.h"

#include <QDate>
#include <QList>
#include <QString>
#include <vector>

struct TRestricaoAcessoFinanceiroUsuario;

// The selections of the payables and receivables reports. One selection
// gives the FROM and WHERE that the listing, its summaries and the workbook
// of a run all read, so a document counts in all of them or in none. Every
// chosen key and date is a bound parameter.
namespace reports {

// What every financial report's dialog chooses. A key of 0 is no choice.
struct FiltroRelatorioFinanceiro {
    QDate inicial;  // due date from; invalid (blank) means no lower bound
    QDate final;
    int empresa = 0;
    int motivo = 0;
    int centro = 0;
    int pessoa = 0;
    int conta = 0;
    int formaPagto = 0;
    int situacao = 0;
    bool considerarReferencia = false;
    QDate referencia;
    // The login's condition on the documents' kind and the motive's
    // category (MontaFiltroRestricaoFinanceira on mf and tmf); empty for a
    // user without restriction.
    QString restricao;
};

struct OpcoesContasAPagar : FiltroRelatorioFinanceiro {
    bool pagto = true;           // type 1
    bool pagtoConfirmar = false; // type 3
    bool pagtoSemMov = false;    // type 5
    bool docDataLimite = false;  // the limit date inside the period lists the document too
};

struct OpcoesContasAReceber : FiltroRelatorioFinanceiro {
    bool mostrarRecebto = false;  // type 4 besides type 2
    QList<int> ignorar;           // situations left out when no single one is chosen
};

// FROM ... WHERE ... of a run, with its parameters.
struct SelecaoFinanceira {
    QString deOnde;  // " from ... where ..."
    platform::db::Params parametros;
};

// The login's restriction as a condition on the reports' aliases.
QString RestricaoRelatorioFinanceiro(const TRestricaoAcessoFinanceiroUsuario& restricao);

// Empty when the options are valid, else the message to show.
QString ValidaContasAPagar(const OpcoesContasAPagar& opcoes);

SelecaoFinanceira SelecaoContasAPagar(const OpcoesContasAPagar& opcoes);
SelecaoFinanceira SelecaoContasAReceber(const OpcoesContasAReceber& opcoes);

// The listing: one row per document with the person, motive, payment form,
// account and situation, the deductions and additions each column
// coalesced, and the first collection contact and collection address of
// the person (joined, never read per row).
QString SqlListagem(const SelecaoFinanceira& selecao);

// The summaries: DESCRICAO, QUANTIDADE, VALOR, by motive, payment form or
// collection situation (a document without one under a null DESCRICAO).
QString SqlResumoMotivo(const SelecaoFinanceira& selecao);
QString SqlResumoFormaPagto(const SelecaoFinanceira& selecao);
QString SqlResumoSituacao(const SelecaoFinanceira& selecao);
// One row: VL_DOCUMENTO, VL_DEDUCOES, VL_MULTA, VL_JUROS, VL_ACRESCIMO, VL_BAIXA.
QString SqlResumoValores(const SelecaoFinanceira& selecao);

// "Vencimento de 01/01/2024 a 31/12/2024"; a blank initial date gives
// "Vencimento de  a 31/12/2024".
QString LegendaPeriodo(const QString& prefixo, const QDate& inicial, const QDate& final);

// The address line of the collection address: street, ", number",
// " - complement", " - district", " - city", " - state", " - 12345-678".
QString LinhaEndereco(const QString& logradouro, const QString& numero, const QString& complemento, const QString& bairro,
                      const QString& cidade, const QString& estado, const QString& cep);

// The lookup lists of the dialogs, each by its description: the companies,
// every person, the motives, the cost centres, the payment forms, the
// accounts and the collection situations (the receivables' grid too).
enum class ListaRelatorioFinanceiro { Empresas, Pessoas, Motivos, CentrosCusto, FormasPagto, Contas, SituacoesCobranca };
struct ItemListaRelatorio {
    int chave = 0;
    QString texto;
};
std::vector<ItemListaRelatorio> ItensListaRelatorio(platform::db::Transaction& tr, ListaRelatorioFinanceiro lista);

// A financial document's deductions (retained taxes, discount, rebate, other
// reductions) and additions (monetary correction, fine, interest, other
// additions) as SQL over the alias mf, each column coalesced on its own so a
// null one never drops the others.
QString SqlDeducoesDocumento();
QString SqlAcrescimosDocumento();

// Whether the person is registered.
bool PessoaCadastrada(platform::db::Transaction& tr, int idPessoa);

// The firm's name in the parameters (the first row); empty without one.
QString NomeEmpresaParametros(platform::db::Transaction& tr);

}  // namespace reports
