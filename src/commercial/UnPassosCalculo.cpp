// The steps of the calculation that other units own, put in their place in
// the driver's order, the product step's hooks that are built, and the
// print's installment renumbering. The program and the test fixtures install
// this same set.

#include "commercial/UnAcessoDados.h"
#include "shared/UnDatas.h"
#include "commercial/UnArmazenagemDocumento.h"
#include "commercial/UnCalculoOperacao.h"
#include "commercial/UnComissaoDocumento.h"
#include "commercial/UnEnderecosOperacao.h"
#include "commercial/UnImpressaoOperacao.h"
#include "commercial/UnItensOperacao.h"
#include "commercial/UnRateioCentroCusto.h"
#include "commercial/UnDocumentosTransporteOperacao.h"
#include "commercial/UnSugestaoProdutos.h"
#include "commercial/UnValidacoesOperacao.h"
#include "commercial/UnVendaAtipica.h"
#include "finance/UnComissaoOperacao.h"
#include "finance/UnParcelasOperacao.h"
#include "finance/UnParcelasPlano.h"
#include "fiscal/UnAtualizaCabecalho.h"
#include "fiscal/UnCustosPrecosDocumento.h"
#include "fiscal/UnIBSCBS.h"
#include "fiscal/UnPartilhaICMS.h"
#include "fiscal/UnMotorFiscal.h"
#include "fiscal/UnValidacoesDocumento.h"
#include "stock/UnFuncoesEstoque.h"
#include "platform/db/Sql.h"

#include <QDateTime>

namespace commercial {

void InstalaGanchosProdutos()
{
    // The routines that are built; the other hooks stay unset and are loud
    // when reached.
    auto& g = fiscal::ganchosCalculo();
    g.VerificaOcorrenciaProduto = VerificaOcorrenciaProduto;
    g.ValidaCategoriasProdutoPessoa = ValidaCategoriasProdutoPessoa;
    g.MarcarAtipica = [](int id, const std::vector<int>& itens, fiscal::DecisoesCalculo& decisoes) {
        MarcarAtipicaDocumento(transacaoTelas(), id, itens, decisoes);
    };
    g.SugereComissaoFaixaPreco = [](int idItem) {
        fiscal::DecisoesCalculo avisos;
        SugereComissaoFaixaPreco(transacaoTelas(), idItem, false, avisos, matrizComissaoCalculo());
    };
    g.GravaPrecoComHistorico = [](int idProduto, int idTpPreco, platform::Decimal valor) {
        fiscal::GravaPrecoComHistorico(transacaoTelas(), idProduto, idTpPreco, valor, shared::agoraEmpresa());
    };
    // The stock's average unit cost on a day (the stock's position procedure).
    g.RetornaCustoMedioUnitario = [](int idEmpresa, int idProduto, const QDate& data) {
        return platform::db::scalarOr<platform::Decimal>(
            transacaoTelas(),
            QStringLiteral("select vl_custo_medio_unit from rpe_individual(:empresa, :produto, :dia, 4)"),
            {{QStringLiteral("empresa"), idEmpresa}, {QStringLiteral("produto"), idProduto}, {QStringLiteral("dia"), data}},
            platform::Decimal());
    };
    g.CalculaBaseComissao = [](int id) { return std::optional<platform::Decimal>(CalculaBaseComissao(id)); };
    g.RetornaEstoqueProduto = [](int idProduto, int idEmpresa, int modo, const QDate& data) {
        return stock::RetornaEstoqueProduto(idEmpresa, idProduto, modo, data);
    };
    // The delivery forecast's readers of pending quantities.
    InstalaLeitoresPrevisao();
    // IBS/CBS rows and the destination state's rate, on the calculation's
    // unit of work.
    g.ZeraIPIItens = [](int id, bool soSemProduto) { fiscal::ZeraIPIItens(transacaoTelas(), id, soSemProduto); };
    g.ExcluiIBSCBSDocumento = [](int id, const std::vector<int>& regrasSeguem) {
        fiscal::ExcluiIBSCBSDocumento(transacaoTelas(), id, regrasSeguem);
    };
    // Within Calcular the rules are kept for the lines' values, written
    // with them in one write per line.
    g.AplicarRegrasIBSCBS = [](int id, const std::vector<int>& itens) {
        if (fiscal::RegrasIBSCBSLinhas* guardadas = RegrasIBSCBSDoCalculo(id)) {
            for (auto& [item, regra] : fiscal::RegrasIBSCBSItens(transacaoTelas(), id, itens))
                guardadas->insert_or_assign(item, std::move(regra));
        } else {
            fiscal::AplicarRegrasIBSCBSItens(transacaoTelas(), id, itens);
        }
    };
    g.GravaAliquotaICMSUFDestino = [](int id) { fiscal::GravaAliquotaICMSUFDestino(transacaoTelas(), id); };
    // The kept storage document of the operation, on the calculation's unit of work.
    g.AtualizaDocArmazenagem = [](int armazena) { AtualizaDocArmazenagem(transacaoTelas(), armazena); };
    g.ExcluiDocArmazenagem = [](int armazena) { ExcluiDocArmazenagem(transacaoTelas(), armazena); };
}

void InstalaPassosCalculo()
{
    auto& p = passosCalculo();
    p.PreencheEnderecosDocumento = [](int id) { return PreencheEnderecosDocumento(id); };
    p.AtualizaCabecalhoCalculo = [](int id, ContextoCalculoDocumento& c) {
        fiscal::ContextoCabecalho cab;
        cab.idTpMovEstoqueControle = c.idTpMovEstoqueControle;
        cab.idNatOperacaoControle = c.idNatOperacaoControle;
        cab.sLancarDuplicata = c.sStFinanceiro;
        const TributacaoDocumento& t = c.tributacao;
        cab.sEmpTribPis = t.sEmpST_TRIB_PIS;
        cab.sEmpTribCofins = t.sEmpST_TRIB_COFINS;
        cab.sEmpTribCsll = t.sEmpST_TRIB_CSLL;
        cab.sEmpTribIr = t.sEmpST_TRIB_IR;
        cab.sOperacaoTributaPis = t.sOperacaoTributaPIS;
        cab.sOperacaoTributaCofins = t.sOperacaoTributaCOFINS;
        cab.sOperacaoTributaCsll = t.sOperacaoTributaCSLL;
        cab.sOperacaoTributaIr = t.sOperacaoTributaIR;
        cab.poPisEmpresa = t.cPoPISEmpresa;
        cab.poCofinsEmpresa = t.cPoCOFINSEmpresa;
        cab.poCsllEmpresa = t.cPoCSLLEmpresa;
        cab.poIrpjEmpresa = t.cPoIRPJEmpresa;
        const fiscal::ResultadoCabecalho r = fiscal::AtualizaCabecalhoCalculo(id, cab);
        c.idTpMovEstoqueControle = r.idTpMovEstoqueControle;
        c.idNatOperacaoControle = r.idNatOperacaoControle;
        c.DtSintegra = r.dtSintegra;
    };
    p.GeraParcelasPlanoPagto = [](int id, ContextoCalculoDocumento& c) {
        finance::GeraParcelasPlanoPagto(id, finance::ContextoParcelas{c.sStFinanceiro, c.dDataPrimeiraParc});
    };
    p.RateiaCentroCustoParcelas = [](int id) { RateiaCentroCustoParcelas(id); };
    InstalaGanchosProdutos();
    InstalaImpressaoNFSe();
    ganchosImpressao().validaImpressaoDocumento = [](int id, const QString& modeloAuxiliar) {
        fiscal::ValidaImpressaoDocumento(transacaoTelas(), id, modeloAuxiliar, shared::hoje());
    };
    ganchosImpressao().validaQtdeArmazenagem = [](int id, int situacao, int produto, int noItem, bool imprimirDocAux) {
        ValidaQtdeArmazenagem(transacaoTelas(), id, situacao, produto, noItem, 2, imprimirDocAux);
    };
    ganchosImpressao().renumeraParcelas = [](int id, const QString& numero) {
        finance::RenumeraParcelasDocumento(id, numero);
    };
}

}  // namespace commercial
