#include "fiscal/UnLeitoresFiscais.h"
#include "shared/MainConnection.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

namespace {

using testsupport::dec;
using testsupport::show;

// Person 9301 with a billing address in city 9311 (SP) and a delivery
// address in city 9312 (RJ); product 9321; operation type 9331; an
// operation 9341 with two items; an NCM with rates in two code tables.
class LeitoresFiscais : public testsupport::DatabaseSuite {
protected:
    static void SetUpTestSuite()
    {
        DatabaseSuite::SetUpTestSuite();
        testsupport::execute({
            "update or insert into TAB_ESTADO (SG_ESTADO, NM_ESTADO, ID_ST_ESTADO, CD_ESTADO, PO_FCP) values ('SP', 'SAO PAULO', 2, 35, 2)",
            "update or insert into TAB_ESTADO (SG_ESTADO, NM_ESTADO, ID_ST_ESTADO, CD_ESTADO) values ('RJ', 'RIO DE JANEIRO', 2, 33)",
            "insert into TAB_CIDADE (ID_CIDADE, NM_CIDADE, SG_ESTADO, CD_MUNICIPIO) values (9311, 'CAMPINAS', 'SP', 3509502)",
            "insert into TAB_CIDADE (ID_CIDADE, NM_CIDADE, SG_ESTADO, CD_MUNICIPIO, PO_RETENCAO_ISS) values (9312, 'NITEROI', 'RJ', 3303302, 5)",
            "insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA, NO_CNPJ_CPF, CT_EMPRESA, ST_EMITENTE_NFSE, ID_REGIME_TRIBUTARIO,"
            " PO_ALIQUOTA_ISS, CD_RNTRC, ST_CLAU_23_CONV_52_2017) values (9301, 'CLIENTE', 'CLIENTE', '11222333000181', 'S', 'S', -158,"
            " 2.5, 'RN1', 'S')",
            "insert into CAD_END_PESSOA (ID_END_PESSOA, ID_PESSOA, ID_CIDADE, NO_CEP, NM_LOGRADOURO, ST_FATURA)"
            " values (93011, 9301, 9311, '13000000', 'RUA A', 'S')",
            "insert into CAD_END_PESSOA (ID_END_PESSOA, ID_PESSOA, ID_CIDADE, NO_CEP, NM_LOGRADOURO, ST_ENTREGA, TXT_REFERENCIA)"
            " values (93012, 9301, 9312, '24000000', 'RUA B', 'S', 'PERTO DA PRACA')",
            "insert into CAD_CONTATO_PESSOA (ID_CONTATO_PESSOA, ID_PESSOA, NM_CONTATO, NM_E_MAIL, ST_EMAIL_NFE)"
            " values (93013, 9301, 'FISCAL', 'nfe@cliente.com.br', 'S')",
            "insert into CAD_PRODUTO (ID_PRODUTO, NM_PRODUTO, DS_UNIDADE, ST_ANEXO_27_CONV_52_2017) values (9321, 'PRODUTO', 'UN', 'S')",
            "insert into CAD_PRODUTO (ID_PRODUTO, NM_PRODUTO, DS_UNIDADE) values (9322, 'OUTRO', 'UN')",
            "insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO, ID_TP_MOV_ESTOQUE, CD_CFOP, ID_FINALIDADE_NFE)"
            " values (9331, 'V1', 'VENDA', 2, '5102', -264)",
            "insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_NAT_OPERACAO, ID_DESTINATARIO_REMETENTE, ID_ST_NF, DT_EMISSAO)"
            " values (9341, 9301, 9331, 9301, 1, '2024-03-01')",
            "insert into MOV_NF_COMERCIO_ITEM (ID_NF_COMERCIO_ITEM, ID_NF_COMERCIO, ID_PRODUTO, NM_PRODUTO, PO_COMISSAO, VL_FCPST)"
            " values (93411, 9341, 9321, 'PRODUTO', 0, 1.25)",
            "insert into MOV_NF_COMERCIO_ITEM (ID_NF_COMERCIO_ITEM, ID_NF_COMERCIO, ID_PRODUTO, NM_PRODUTO, PO_COMISSAO, VL_FCPST)"
            " values (93412, 9341, 9321, 'PRODUTO', 0, 2.5)",
            "insert into MOV_NFE (ID_NFE, ID_NF_COMERCIO, CD_CHAVE_ACESSO_NFE) values (9351, 9341, 'NFe35240311222333000181550010000001231000000015')",
            "insert into TAB_NCM_NBS (ID_NCM_NBS, CD_NCM_NBS, CD_TABELA, SG_ESTADO, PO_ALIQ_NAC, PO_ALIQ_EST)"
            " values (9361, '84713012', '0', 'SP', 13.45, 18)",
            "insert into TAB_NCM_NBS (ID_NCM_NBS, CD_NCM_NBS, CD_TABELA, SG_ESTADO, PO_ALIQ_NAC) values (9362, '0107', '1', 'SP', 16.2)",
        });
        shared::mainConnection().IBTransaction.commit();
    }
};

TEST_F(LeitoresFiscais, ReadersGiveTheRowsValues)
{
    EXPECT_TRUE(EmitenteNFSe(9301));
    EXPECT_EQ(RetornaAliquotaISSPessoa(9301), dec("2.5"));
    EXPECT_EQ(RetornaRegimeTributario(9301), -158);
    EXPECT_EQ(RetornaRNTRC(9301), QStringLiteral("RN1"));
    EXPECT_EQ(RetornaCategoriaEmpresaCNPJ(QStringLiteral("11222333000181")), QStringLiteral("S"));
    EXPECT_EQ(RetornaMunicipioFatura(9301), 3509502);
    EXPECT_EQ(RetornaCidadeFatura(9301), 9311);
    EXPECT_EQ(RetornaUFFatura(9301), QStringLiteral("SP"));
    EXPECT_EQ(RetornaMunicipioEntrega(9301), 3303302);
    EXPECT_EQ(RetornaRetencaoISSEntrega(9301), dec("5"));
    EXPECT_EQ(RetornaReferenciaEntrega(9301), QStringLiteral("PERTO DA PRACA"));
    EXPECT_EQ(RetornaEnderecoPorTipo(9301, QStringLiteral("st_entrega")), 93012);
    EXPECT_EQ(RetornaUFEnderecoPorTipo(9301, QStringLiteral("ST_FATURA")), QStringLiteral("SP"));
    EXPECT_EQ(RetornaEmailsNFe(9301), QStringLiteral("nfe@cliente.com.br"));
    EXPECT_EQ(RetornaCodigoUFCidade(9312), 33);
    EXPECT_EQ(RetornaCodigoUF(QStringLiteral("SP")), 35);
    EXPECT_EQ(RetornaPercentualFCP(QStringLiteral("SP")), dec("2"));
    EXPECT_EQ(RetornaCFOPNatureza(9331), QStringLiteral("5102"));
    EXPECT_EQ(RetornaFinalidadeNFe(9331), -264);
    EXPECT_EQ(RetornaIdOpcaoTabela(42, QStringLiteral("1")), QStringLiteral("-262"));
    EXPECT_EQ(RetornaCodigoOpcaoTabela(-292), QStringLiteral("4"));
    EXPECT_EQ(RetornaTotalFCPST(9341), dec("3.75"));
    EXPECT_EQ(RetornaChaveAcessoNFe(9341), QStringLiteral("NFe35240311222333000181550010000001231000000015"));
    EXPECT_EQ(RetornaNaturezaItem(93412), 9331);
    // Both marks set: no scale indicator; any one missing: "S".
    EXPECT_EQ(RetornaIndicadorEscala(9321, 9301), QStringLiteral("N"));
    EXPECT_EQ(RetornaIndicadorEscala(9322, 9301), QStringLiteral("S"));
    EXPECT_EQ(RetornaIndicadorEscala(9321, 1), QStringLiteral("S"));
}

TEST_F(LeitoresFiscais, ApproximateTaxRateByColumnTablesAndState)
{
    EXPECT_EQ(RetornaAliquotaIBPT(QStringLiteral("PO_ALIQ_NAC"), QStringLiteral("84713012"), {0}, QStringLiteral("SP")), dec("13.45"));
    EXPECT_EQ(RetornaAliquotaIBPT(QStringLiteral("PO_ALIQ_EST"), QStringLiteral("84713012"), {0, 2}, QStringLiteral("SP")), dec("18"));
    EXPECT_EQ(RetornaAliquotaIBPT(QStringLiteral("PO_ALIQ_NAC"), QStringLiteral("84713012"), {1, 2}, QStringLiteral("SP")), dec("0"));
    EXPECT_EQ(RetornaAliquotaIBPT(QStringLiteral("PO_ALIQ_NAC"), QStringLiteral("84713012"), {0}, QStringLiteral("RJ")), dec("0"));
    EXPECT_EQ(RetornaAliquotaIBPT(QStringLiteral("PO_ALIQ_NAC"), QStringLiteral("84713012"), {}, QStringLiteral("SP")), dec("0"));
    // A quote in a key is a value, not SQL.
    EXPECT_EQ(RetornaAliquotaIBPT(QStringLiteral("PO_ALIQ_NAC"), QStringLiteral("0' or '1'='1"), {0, 1}, QStringLiteral("SP")), dec("0"));
    EXPECT_THROW(RetornaAliquotaIBPT(QStringLiteral("PO_ALIQ_NAC from rdb$database --"), QStringLiteral("0107"), {1}, QStringLiteral("SP")),
                 std::exception);
    EXPECT_THROW(RetornaEnderecoPorTipo(9301, QStringLiteral("st_fatura = 'S' or 1=1 --")), std::exception);
}

TEST_F(LeitoresFiscais, UnknownKeysGiveTheKindsNone)
{
    const int x = 987654;
    const QString nada = QStringLiteral("XX");
    const std::vector<std::pair<const char*, std::function<QString()>>> leitores = {
        {"EmitenteNFSe", [&] { return show(EmitenteNFSe(x)); }},
        {"RetornaAliquotaISSPessoa", [&] { return show(RetornaAliquotaISSPessoa(x)); }},
        {"RetornaRetencaoIRPessoa", [&] { return show(RetornaRetencaoIRPessoa(x)); }},
        {"RetornaRegimeTributario", [&] { return show(RetornaRegimeTributario(x)); }},
        {"RetornaRegimeTributarioFederal", [&] { return show(RetornaRegimeTributarioFederal(x)); }},
        {"RetornaRNTRC", [&] { return show(RetornaRNTRC(x)); }},
        {"IncluirValorProdutosBaseISS", [&] { return show(IncluirValorProdutosBaseISS(x)); }},
        {"RegimeSimplesHibrido", [&] { return show(RegimeSimplesHibrido(x)); }},
        {"RetornaCategoriaEmpresaCNPJ", [&] { return show(RetornaCategoriaEmpresaCNPJ(nada)); }},
        {"RetornaEscritorioContabil", [&] { return show(RetornaEscritorioContabil(x)); }},
        {"RetornaQtdeInscricoesST", [&] { return show(RetornaQtdeInscricoesST(x)); }},
        {"RetornaMunicipioFatura", [&] { return show(RetornaMunicipioFatura(x)); }},
        {"RetornaCidadeFatura", [&] { return show(RetornaCidadeFatura(x)); }},
        {"RetornaUFFatura", [&] { return show(RetornaUFFatura(x)); }},
        {"RetornaMunicipioEntrega", [&] { return show(RetornaMunicipioEntrega(x)); }},
        {"RetornaRetencaoISSEntrega", [&] { return show(RetornaRetencaoISSEntrega(x)); }},
        {"RetornaReferenciaEntrega", [&] { return show(RetornaReferenciaEntrega(x)); }},
        {"RetornaEnderecoPorTipo", [&] { return show(RetornaEnderecoPorTipo(x, QStringLiteral("st_cobranca"))); }},
        {"RetornaUFEnderecoPorTipo", [&] { return show(RetornaUFEnderecoPorTipo(x, QStringLiteral("st_corresp"))); }},
        {"RetornaEmailsNFe", [&] { return show(RetornaEmailsNFe(x)); }},
        {"RetornaEmailsCobranca", [&] { return show(RetornaEmailsCobranca(9301)); }},
        {"RetornaMunicipioCidade", [&] { return show(RetornaMunicipioCidade(x)); }},
        {"RetornaMunicipioCidadeTexto", [&] { return show(RetornaMunicipioCidadeTexto(x)); }},
        {"RetornaNomeCidade", [&] { return show(RetornaNomeCidade(x)); }},
        {"RetornaUFCidade", [&] { return show(RetornaUFCidade(x)); }},
        {"RetornaCodigoUFCidade", [&] { return show(RetornaCodigoUFCidade(x)); }},
        {"RetornaCodigoUF", [&] { return show(RetornaCodigoUF(nada)); }},
        {"RetornaNomeEstado", [&] { return show(RetornaNomeEstado(nada)); }},
        {"RetornaPercentualFCP", [&] { return show(RetornaPercentualFCP(QStringLiteral("RJ"))); }},
        {"RetornaObservacaoNatureza", [&] { return show(RetornaObservacaoNatureza(x)); }},
        {"RetornaCFOPNatureza", [&] { return show(RetornaCFOPNatureza(x)); }},
        {"RetornaCFOP4Natureza", [&] { return show(RetornaCFOP4Natureza(x)); }},
        {"RetornaFinalidadeNFe", [&] { return show(RetornaFinalidadeNFe(x)); }},
        {"RetornaConfigUniDANFE", [&] { return show(RetornaConfigUniDANFE(x)); }},
        {"RetornaModeloDocNatureza", [&] { return show(RetornaModeloDocNatureza(x)); }},
        {"RetornaModeloDocFiscalNatureza", [&] { return show(RetornaModeloDocFiscalNatureza(x)); }},
        {"TributaIBSCBSNatureza", [&] { return show(TributaIBSCBSNatureza(x)); }},
        {"CalculaImpostosNatureza", [&] { return show(CalculaImpostosNatureza(x)); }},
        {"RetornaTipoNFCredito", [&] { return show(RetornaTipoNFCredito(x)); }},
        {"RetornaTipoNFDebito", [&] { return show(RetornaTipoNFDebito(x)); }},
        {"RetornaCodigoOpcaoTabela", [&] { return show(RetornaCodigoOpcaoTabela(x)); }},
        {"RetornaIdOpcaoTabela", [&] { return show(RetornaIdOpcaoTabela(42, nada)); }},
        {"RetornaDescricaoCategoriaConsumidor", [&] { return show(RetornaDescricaoCategoriaConsumidor(nada)); }},
        {"RetornaFormaPagtoNFe", [&] { return show(RetornaFormaPagtoNFe(x)); }},
        {"RetornaDescricaoFormaPagto", [&] { return show(RetornaDescricaoFormaPagto(x)); }},
        {"RetornaMostraDuplicataNF", [&] { return show(RetornaMostraDuplicataNF(x)); }},
        {"RetornaTipoFinanceiroCFOP", [&] { return show(RetornaTipoFinanceiroCFOP(nada)); }},
        {"UsarAliquotaEfetivaDifal", [&] { return show(UsarAliquotaEfetivaDifal(x)); }},
        {"ExisteConvenioProtocolo", [&] { return show(ExisteConvenioProtocolo(x)); }},
        {"RetornaAliquotaICMSUFDestino", [&] { return show(RetornaAliquotaICMSUFDestino(x)); }},
        {"RetornaTotalIPIDevolvido", [&] { return show(RetornaTotalIPIDevolvido(x)); }},
        {"RetornaTotalFCPST", [&] { return show(RetornaTotalFCPST(x)); }},
        {"RetornaValorSaldoCliente", [&] { return show(RetornaValorSaldoCliente(9341)); }},
        {"RetornaChaveAcessoNFe", [&] { return show(RetornaChaveAcessoNFe(x)); }},
        {"RetornaChaveAcessoNFSe", [&] { return show(RetornaChaveAcessoNFSe(x)); }},
        {"RetornaChaveEnvioDPS", [&] { return show(RetornaChaveEnvioDPS(x)); }},
        {"RetornaNaturezaItem", [&] { return show(RetornaNaturezaItem(x)); }},
    };
    for (const auto& [nome, leitor] : leitores) {
        const QString v = leitor();
        EXPECT_TRUE(v.isEmpty() || v == QLatin1String("0") || v == QLatin1String("false")) << nome << ": " << v.toStdString();
    }
    EXPECT_FALSE(RetornaDataFinalIBPT().isValid());
}

}  // namespace
