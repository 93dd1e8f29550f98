#include "commercial/Fixtures.h"
#include "commercial/UnCalculoOperacao.h"
#include "data/UnDmFinanceiro.h"
#include "exchange/UnGruposNFe.h"
#include "exchange/UnSolicitacaoNFe.h"
#include "exchange/UnTipoEmissaoUniNFe.h"
#include "finance/UnRegrasFinanceiro.h"
#include "platform/core/Abort.h"
#include "platform/core/Messages.h"
#include "platform/core/Paths.h"
#include "platform/core/Pending.h"
#include "shared/MainConnection.h"
#include "shared/UnDatas.h"
#include "shared/UnNumeros.h"
#include "shared/UnSegredo.h"
#include "support/ConferenciaRTC.h"
#include "support/Esquemas.h"
#include "support/TestDatabase.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>

#include <memory>

// The NF-e of a regime-normal firm of Belo Horizonte (MG) under the reform:
// each sale calculated by Calcular and its request written, then read back
// by the reader built from the technical note's validation rules alone
// (tests/support/ConferenciaRTC), which must find nothing.

namespace {

using platform::ui::Script;
using testsupport::readValue;

// Company 100 (MG, regime -160, levies IPI) sells under type 10 (CFOP
// 6102, interstate), which calculates ICMS, IPI, PIS, COFINS and the
// reform's taxes. Clients in São Paulo: 200 a company (contributor), 210 a
// person (final consumer, no contributor). The firm's IBS/CBS rules: CBS
// 8.8 % and IBS 0.05 % + 0.05 % (000001) for everything, the foods of group
// 2 with the classification 200034 (60 % off both), the farm inputs of
// group 3 with 515001 (deferral with 60 % off). Products: 300 with IPI 5 %,
// 302 without IPI, 303 under ICMS-ST, 301 a food, 304 a farm input; PIS
// 0.65 % and COFINS 3 % on all.
class IbsCbsRegrasNFe : public testsupport::DatabaseSuite {
protected:
    static void SetUpTestSuite()
    {
        DatabaseSuite::SetUpTestSuite();
        testsupport::execute({
            "update or insert into TAB_PAIS (ID_PAIS, NM_PAIS, CD_PAIS) values (1, 'BRASIL', 1058) matching (ID_PAIS)",
            "update or insert into TAB_ESTADO (SG_ESTADO, NM_ESTADO, ID_ST_ESTADO, ID_PAIS, CD_ESTADO, PO_FCP, PO_ALIQ_ICMS)"
            " values ('MG', 'MINAS GERAIS', 2, 1, 31, 0, 18) matching (SG_ESTADO)",
            "update or insert into TAB_ESTADO (SG_ESTADO, NM_ESTADO, ID_ST_ESTADO, ID_PAIS, CD_ESTADO, PO_FCP, PO_ALIQ_ICMS)"
            " values ('SP', 'SAO PAULO', 2, 1, 35, 2, 18) matching (SG_ESTADO)",
            "update or insert into TAB_CIDADE (ID_CIDADE, NM_CIDADE, SG_ESTADO, CD_MUNICIPIO) values (31, 'BELO HORIZONTE',"
            " 'MG', 3106200) matching (ID_CIDADE)",
            "update or insert into TAB_CIDADE (ID_CIDADE, NM_CIDADE, SG_ESTADO, CD_MUNICIPIO) values (35, 'SAO PAULO', 'SP',"
            " 3550308) matching (ID_CIDADE)",
            "insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA, CD_PESSOA, CT_EMPRESA, TP_PESSOA, NO_CNPJ_CPF, NO_IE_RG,"
            " ST_EMITENTE_NFE, ID_REGIME_TRIBUTARIO, CT_TRIBUTACAO_ICMS, CT_TRIBUTACAO_IPI) values (100, 'Mineira Ltda',"
            " 'MINEIRA', 'E100', 'S', 'J', '11222333000181', '0623079040081', 'S', -160, 'S', 'S')",
            "insert into CAD_END_PESSOA (ID_END_PESSOA, ID_PESSOA, NO_CEP, ID_CIDADE, NM_LOGRADOURO, DS_NUMERO, NM_BAIRRO, ST_FATURA,"
            " ST_ENTREGA) values (101, 100, '30110000', 31, 'Rua da Bahia', '100', 'Centro', 'S', 'S')",
            "insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, TP_PESSOA, NO_CNPJ_CPF, NO_IE_RG, CT_CONTRIBUINTE_ICMS, CD_PESSOA,"
            " CT_CATEGORIA) values (200, 'Paulista Ltda', 'J', '33444555000181', '110042490114', 'S', 'C200', 'R')",
            "insert into CAD_END_PESSOA (ID_END_PESSOA, ID_PESSOA, NO_CEP, ID_CIDADE, NM_LOGRADOURO, DS_NUMERO, NM_BAIRRO, ST_FATURA,"
            " ST_ENTREGA) values (201, 200, '01001000', 35, 'Praca da Se', '10', 'Se', 'S', 'S')",
            "insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, TP_PESSOA, NO_CNPJ_CPF, CT_CONTRIBUINTE_ICMS, CD_PESSOA, CT_CATEGORIA)"
            " values (210, 'Maria Consumidora', 'F', '52998224725', 'N', 'C210', 'C')",
            "insert into CAD_END_PESSOA (ID_END_PESSOA, ID_PESSOA, NO_CEP, ID_CIDADE, NM_LOGRADOURO, DS_NUMERO, NM_BAIRRO, ST_FATURA,"
            " ST_ENTREGA) values (211, 210, '01002000', 35, 'Rua Direita', '20', 'Se', 'S', 'S')",
            "insert into FIX_MODELO_DOC (ID_MODELO_DOC, CD_MODELO_DOC, DS_MODELO_DOC, QT_MAX_ITEM, QT_MAX_PARCELA, ID_TP_DOCUMENTO)"
            " values (1, 'NF1', 'NF-E', 990, 10, 1)",
            "insert into FIX_CFOP (CD_CFOP, TP_FINANC_CFOP) values ('6102', 2)",
            "insert into FIX_CFOP (CD_CFOP, TP_FINANC_CFOP) values ('6403', 2)",
            "insert into FIX_CFOP (CD_CFOP, TP_FINANC_CFOP) values ('6401', 2)",
            "insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO, ID_TP_MOV_ESTOQUE, ID_MODELO_DOC,"
            " ID_MODELO_DOC_FISCAL, ST_IMPRIME_NOTA, ST_CALCULAR_IMPOSTOS, ST_TRIB_ICMS, ST_TRIB_IPI, ST_TRIB_PIS, ST_TRIB_COFINS,"
            " CD_CFOP, CD_CFOP2, CD_CFOP5, CT_FRETE, ST_NOTA_EMPRESA, DS_SERIE_NF, NM_CFOP, ST_ATIVA, ID_FINALIDADE_NFE, ID_INDIC_PRES_COMPRADOR,"
            " ST_TRIB_IBS_CBS, ST_IMPRIMIR_DATA_ENT_SAI) values (10, 'V', 'VENDA', 2, 1, 55, 'N', 'S', 'S', 'S', 'S', 'S',"
            " '6102', '6403', '6401', 'I', 'S', '1', 'Venda de mercadoria', 'S', -264, 1, 'S', 'N')",
            "insert into TAB_GRUPO_ICMS (ID_GRUPO_ICMS, DS_GRUPO_ICMS) values (1, 'GERAL')",
            "insert into TAB_GRUPO_ICMS (ID_GRUPO_ICMS, DS_GRUPO_ICMS) values (2, 'SUBSTITUICAO')",
            "insert into TAB_REGRA_ICMS (ID_REGRA_ICMS, DS_REGRA_ICMS, ID_TRIBUT_ICMS, PO_ALIQ_ICMS, PO_ICMS_UF_DEST)"
            " values (1, 'INTERESTADUAL', 0, 12, 18)",
            "insert into TAB_REGRA_ICMS (ID_REGRA_ICMS, DS_REGRA_ICMS, ID_TRIBUT_ICMS, PO_ALIQ_ICMS, PO_VAL_AGREGADO,"
            " PO_ALIQ_ICMS_ST, PO_ICMS_UF_DEST) values (2, 'INTERESTADUAL COM ST', 10, 12, 40, 18, 18)",
            "insert into TAB_REGRA_GRUPO (ID_REGRA_GRUPO, NO_PRIORIDADE, ID_GRUPO_ICMS, ID_REGRA_ICMS, CT_CONSUMIDOR_REVENDEDOR,"
            " CT_CONTRIBUINTE_ICMS, CD_SG_ESTADO) values (1, 1, 1, 1, 'T', 'T', 'SP;')",
            "insert into TAB_REGRA_GRUPO (ID_REGRA_GRUPO, NO_PRIORIDADE, ID_GRUPO_ICMS, ID_REGRA_ICMS, CT_CONSUMIDOR_REVENDEDOR,"
            " CT_CONTRIBUINTE_ICMS, CD_SG_ESTADO) values (2, 1, 2, 2, 'T', 'T', 'SP;')",
            "insert into TAB_GRUPO_IBS_CBS (ID_GRUPO_IBS_CBS, DS_GRUPO_IBS_CBS) values (2, 'ALIMENTOS DO ANEXO VII')",
            "insert into TAB_GRUPO_IBS_CBS (ID_GRUPO_IBS_CBS, DS_GRUPO_IBS_CBS) values (3, 'INSUMOS AGROPECUARIOS')",
            "insert into CAD_PRODUTO (ID_PRODUTO, NM_PRODUTO, DS_UNIDADE, CD_PRODUTO, DS_CODIGO_IPI, ID_ORIGEM_MERC, ID_GRUPO_ICMS,"
            " CD_CST_PIS_SAI, CD_CST_COFINS_SAI, PO_PIS_SAI, PO_COFINS_SAI, CD_CST_IPI_SAI, PO_ALIQUOTA_IPI, CD_ENQUADRAMENTO_IPI,"
            " CD_PRODUTO_FAB) values (300, 'Parafuso', 'PC', 'P300', '7318.15.00', 0, 1, '01', '01', 0.65, 3, '50', 5, '999', 'F300')",
            "insert into CAD_PRODUTO (ID_PRODUTO, NM_PRODUTO, DS_UNIDADE, CD_PRODUTO, DS_CODIGO_IPI, ID_ORIGEM_MERC, ID_GRUPO_ICMS,"
            " CD_CST_PIS_SAI, CD_CST_COFINS_SAI, PO_PIS_SAI, PO_COFINS_SAI, CD_CST_IPI_SAI, PO_ALIQUOTA_IPI, CD_ENQUADRAMENTO_IPI,"
            " CD_PRODUTO_FAB) values (302, 'Arruela', 'PC', 'P302', '7318.22.00', 0, 1, '01', '01', 0.65, 3, '51', 0, '999', 'F302')",
            "insert into CAD_PRODUTO (ID_PRODUTO, NM_PRODUTO, DS_UNIDADE, CD_PRODUTO, DS_CODIGO_IPI, ID_ORIGEM_MERC, ID_GRUPO_ICMS,"
            " CD_CST_PIS_SAI, CD_CST_COFINS_SAI, PO_PIS_SAI, PO_COFINS_SAI, CD_CST_IPI_SAI, PO_ALIQUOTA_IPI, CD_ENQUADRAMENTO_IPI,"
            " CD_PRODUTO_FAB) values (303, 'Pneu', 'PC', 'P303', '4011.10.00', 0, 2, '01', '01', 0.65, 3, '51', 0, '999', 'F303')",
            "insert into CAD_PRODUTO (ID_PRODUTO, NM_PRODUTO, DS_UNIDADE, CD_PRODUTO, DS_CODIGO_IPI, ID_ORIGEM_MERC, ID_GRUPO_ICMS,"
            " CD_CST_PIS_SAI, CD_CST_COFINS_SAI, PO_PIS_SAI, PO_COFINS_SAI, CD_CST_IPI_SAI, PO_ALIQUOTA_IPI, CD_ENQUADRAMENTO_IPI,"
            " ID_GRUPO_IBS_CBS, CD_PRODUTO_FAB) values (301, 'Queijo', 'KG', 'P301', '0406.10.10', 0, 1, '01', '01', 0.65, 3, '51',"
            " 0, '999', 2, 'F301')",
            "insert into CAD_PRODUTO (ID_PRODUTO, NM_PRODUTO, DS_UNIDADE, CD_PRODUTO, DS_CODIGO_IPI, ID_ORIGEM_MERC, ID_GRUPO_ICMS,"
            " CD_CST_PIS_SAI, CD_CST_COFINS_SAI, PO_PIS_SAI, PO_COFINS_SAI, CD_CST_IPI_SAI, PO_ALIQUOTA_IPI, CD_ENQUADRAMENTO_IPI,"
            " ID_GRUPO_IBS_CBS, CD_PRODUTO_FAB) values (304, 'Adubo', 'KG', 'P304', '3105.20.00', 0, 1, '01', '01', 0.65, 3, '51',"
            " 0, '999', 3, 'F304')",
            "insert into TAB_REGRA_IBS_CBS (ID_REGRA_IBS_CBS, ID_CLASS_TRIB_IBS_CBS, PO_ALIQUOTA_IBS_UF, PO_ALIQUOTA_IBS_MUN,"
            " PO_ALIQUOTA_CBS, NO_PRIORIDADE, ST_FIXAR_PRIORIDADE) values (920, 1, 0.05, 0.05, 8.8, 16, 'S')",
            "insert into TAB_REGRA_IBS_CBS (ID_REGRA_IBS_CBS, ID_GRUPO_IBS_CBS, ID_CLASS_TRIB_IBS_CBS, PO_ALIQUOTA_IBS_UF,"
            " PO_ALIQUOTA_IBS_MUN, PO_ALIQUOTA_CBS, NO_PRIORIDADE, ST_FIXAR_PRIORIDADE) values (921, 2, 200034, 0.05, 0.05, 8.8,"
            " 12, 'S')",
            "insert into TAB_REGRA_IBS_CBS (ID_REGRA_IBS_CBS, ID_GRUPO_IBS_CBS, ID_CLASS_TRIB_IBS_CBS, PO_ALIQUOTA_IBS_UF,"
            " PO_ALIQUOTA_IBS_MUN, PO_ALIQUOTA_CBS, NO_PRIORIDADE, ST_FIXAR_PRIORIDADE) values (922, 3, 515001, 0.05, 0.05, 8.8,"
            " 12, 'S')",
            "update TAB_PARAMETRO set ID_FORMATO_IMP_DANFE = -272, ID_AMBIENTE_NFE = -262, NO_VERSAO_EMISSOR_NFE = '1.0',"
            " ID_FORMA_EMISSAO_NFE = -255, ID_FUSO_HORARIO = -284, ST_HORARIO_DE_VERAO = 'N', ST_EXCLUIR_TRANSPORTA_XML = 'N'"
            " where ID_PARAMETRO = 1",
        });
        shared::mainConnection().IBTransaction.commit();
    }

    void SetUp() override
    {
        DatabaseSuite::SetUp();
        pasta_ = testsupport::workFolder(QStringLiteral("ibs-cbs-regras-nfe"));
        testsupport::execute(
            {QStringLiteral("update TAB_PARAMETRO set NM_CAMINHO_RAIZ_NFE = '%1/' where ID_PARAMETRO = 1").arg(pasta_)});
        shared::mainConnection().IBTransaction.commitRetaining();
        shared::displayMasks() = {QStringLiteral("#,##0.00"), QStringLiteral("#,##0.###"), QStringLiteral("#,##0.00")};
        platform::setProgramFolder(pasta_);
        shared::networkTimeSettings().servers.clear();
        shared::setArquivoChaveSegredos(pasta_ + QStringLiteral("/chave.key"));
        exchange::setEmissionTypePause(std::chrono::milliseconds(0));
        exchange::setPausaNFe([](std::chrono::milliseconds) {});
        exchange::InstalaGruposNFe();
        Script::install();
        salvos_ = commercial::passosCalculo();
        commercial::InstalaPassosCalculo();
        pendentes_ = std::make_unique<platform::PendingSteps>(fixtures::passosNaoConstruidos());
        dm_ = std::make_unique<TdmFinanceiro>();
        dmFinanceiro = dm_.get();
        finance::InstalaRegrasFinanceiro(*dm_);
    }
    void TearDown() override
    {
        commercial::passosCalculo() = salvos_;
        dmFinanceiro = nullptr;
        dm_.reset();
        pendentes_.reset();
        exchange::gruposSolicitacaoNFe() = {};
        exchange::setPausaNFe({});
        shared::setArquivoChaveSegredos({});
        Script::uninstall();
        shared::setRelogio({});
        shared::mainConnection().IBTransaction.rollback();
        DatabaseSuite::TearDown();
    }

    struct Linha {
        int produto;
        int quantidade;
        const char* preco;
    };
    struct Venda {
        int cliente = 200;
        QDate emissao = QDate(2026, 12, 29);
        std::vector<Linha> linhas;
        const char* frete = "0";
        const char* desconto = "0";
    };

    // The sale `v` as document `id` (its lines id * 10 + n), calculated by
    // Calcular and its request written. Returns the request's text ("" when
    // refused, the refusal kept).
    QByteArray vendaEmitida(int id, const Venda& v)
    {
        const QString data = v.emissao.toString(QStringLiteral("yyyy-MM-dd"));
        relogioEm(v.emissao);
        QStringList sql{
            QStringLiteral("insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_NAT_OPERACAO, ID_DESTINATARIO_REMETENTE,"
                           " ID_ST_NF, DT_EMISSAO, DT_SAIDA_ENTRADA, SG_ESTADO, ID_TP_MOV_ESTOQUE, ID_MODELO_DOC_FISCAL,"
                           " ID_MODELO_DOC, ID_TP_FRETE, CT_CALCULAR_PESO, DS_SERIE_NF, NR_NOTA_FISCAL, ID_CIDADE, ID_TP_PAGTO,"
                           " VL_FRETE, TP_DESC1, VL_DESC1) values (%1, 100, 10, %2, 1, '%3', '%3', 'SP', 2, 55, 1, %6, 'N', '1', %1,"
                           " 35, -4, %4, 'V', %5)")
                .arg(id)
                .arg(v.cliente)
                .arg(data, QLatin1String(v.frete), QLatin1String(v.desconto))
                .arg(QByteArray(v.frete) == "0" ? 0 : 1)};
        int n = 0;
        for (const Linha& l : v.linhas) {
            ++n;
            sql << QStringLiteral("insert into MOV_NF_COMERCIO_ITEM (ID_NF_COMERCIO_ITEM, ID_NF_COMERCIO, ID_PRODUTO, NM_PRODUTO,"
                                  " NO_ITEM, QT_PRODUTO, VL_UNITARIO, VL_TOTAL, PO_COMISSAO, CD_CFOP, CT_REVENDEDOR) values"
                                  " (%1 * 10 + %2, %1, %3, 'Produto', %2, %4, %5, %4 * %5, 0, '6102', '%6')")
                       .arg(id)
                       .arg(n)
                       .arg(l.produto)
                       .arg(l.quantidade)
                       .arg(QLatin1String(l.preco), QLatin1String(v.cliente == 210 ? "C" : "R"));
        }
        testsupport::execute(sql);
        shared::mainConnection().IBTransaction.commitRetaining();
        Script::clearShown();
        recusa_.clear();
        commercial::ContextoCalculoDocumento ctx;
        ctx.idNfComercio = id;
        const commercial::ResultadoAcao r = commercial::CalcularDocumento(ctx);
        if (r.fim != commercial::FimAcao::Concluida) {
            recusa_ = QStringLiteral("Calcular ") + r.passo + QStringLiteral(": ")
                      + (Script::shown().empty() ? QString() : Script::shown().back().text);
            return {};
        }
        try {
            if (!GerarSolicitacaoNFe(id, false))
                recusa_ = QStringLiteral("<not written>");
        } catch (const platform::SilentAbort&) {
            recusa_ = Script::shown().empty() ? QStringLiteral("<silent>") : Script::shown().back().text;
        }
        const QString envio = pasta_ + QStringLiteral("/11222333000181/Envio");
        const QStringList f = QDir(envio).entryList({QStringLiteral("*-nfe.xml")});
        if (!recusa_.isEmpty() || f.size() != 1)
            return {};
        arquivo_ = QDir(envio).filePath(f.first());
        QFile x(arquivo_);
        if (!x.open(QIODevice::ReadOnly))
            return {};
        const QByteArray texto = x.readAll();
        x.close();
        return texto;
    }

    // The request against the official schema (and, through it, the rules).
    QString erroEsquema() const
    {
        const QString esquemas = testsupport::esquemasSemAssinatura(QStringLiteral("nfe-v4_0"), pasta_ + QStringLiteral("/xsd"));
        const auto erro = testsupport::validaEsquema(arquivo_, esquemas.isEmpty() ? QString() : esquemas + QStringLiteral("/nfe_v4.00.xsd"));
        return erro ? *erro : QString();
    }

    // The texts of the elements of that name, in document order.
    static QStringList valores(const QByteArray& xml, const char* elemento)
    {
        QStringList r;
        const QRegularExpression re(QStringLiteral("<%1>([^<]*)</%1>").arg(QLatin1String(elemento)));
        for (auto m = re.globalMatch(QString::fromUtf8(xml)); m.hasNext();)
            r << m.next().captured(1);
        return r;
    }

    // The items' gIBSCBS/vBC.
    static QStringList baseIBSCBS(const QByteArray& xml)
    {
        QStringList r;
        const QRegularExpression re(QStringLiteral("<gIBSCBS>\\s*<vBC>([^<]*)</vBC>"));
        for (auto m = re.globalMatch(QString::fromUtf8(xml)); m.hasNext();)
            r << m.next().captured(1);
        return r;
    }

    // The program's clock at that day, 10:00 (the sale of a coming day).
    static void relogioEm(const QDate& dia)
    {
        shared::setRelogio([dia] { return QDateTime(dia, QTime(10, 0)); });
    }

    QString pasta_, arquivo_;
    QString recusa_;
    commercial::PassosCalculo salvos_;
    std::unique_ptr<platform::PendingSteps> pendentes_;
    std::unique_ptr<TdmFinanceiro> dm_;
};

// Ten screws at 100.00 to the São Paulo company: IPI 50.00, ICMS 120.00,
// PIS 6.50, COFINS 30.00. The base keeps the IPI out (843.50), the item's
// value is its share of the invoice (1,050.00, the IBS and the CBS not in it
// in 2026), vNFTot the sum of the items' values; the reader finds nothing.
TEST_F(IbsCbsRegrasNFe, TheInterstateSaleWithIpiCarriesTheNotesBaseAndItemValue)
{
    const QByteArray xml = vendaEmitida(1000, {200, QDate(2026, 12, 29), {{300, 10, "100"}}});
    ASSERT_FALSE(xml.isEmpty()) << recusa_.toStdString();
    EXPECT_EQ(valores(xml, "vIPI").value(0), QStringLiteral("50.00"));
    EXPECT_EQ(valores(xml, "vICMS").value(0), QStringLiteral("120.00"));
    EXPECT_EQ(valores(xml, "vPIS").value(0), QStringLiteral("6.50"));
    EXPECT_EQ(valores(xml, "vCOFINS").value(0), QStringLiteral("30.00"));
    EXPECT_EQ(baseIBSCBS(xml), QStringList{QStringLiteral("843.50")});
    EXPECT_EQ(valores(xml, "vIBSUF").value(0), QStringLiteral("0.42"));
    EXPECT_EQ(valores(xml, "vCBS").value(0), QStringLiteral("74.23"));
    EXPECT_EQ(valores(xml, "vItem"), QStringList{QStringLiteral("1050.00")});
    EXPECT_EQ(valores(xml, "vNFTot"), QStringList{QStringLiteral("1050.00")});
    EXPECT_EQ(valores(xml, "vNF"), QStringList{QStringLiteral("1050.00")});
    EXPECT_EQ(valores(xml, "vBCIBSCBS"), QStringList{QStringLiteral("843.50")});
    EXPECT_EQ(conferencia::confereNFeRTC(xml).join(QLatin1Char('\n')).toStdString(), "");
    EXPECT_EQ(erroEsquema().toStdString(), "");
    // Calcular stores what the request carries.
    EXPECT_EQ(readValue("select vl_bc_ibs_cbs || '|' || vl_item from mov_nf_comercio_ibs_cbs where id_nf_comercio_item = 10001"),
              QStringLiteral("843.50|1050.00"));
    EXPECT_EQ(readValue("select vl_bc_ibs_cbs || '|' || vl_nf_tot from mov_nf_comercio where id_nf_comercio = 1000"),
              QStringLiteral("843.50|1050.00"));
}

// Every case the rules tell apart, each written by the program and read
// back by the rules: the reader names nothing, and the case shows what it is
// about in the request.
TEST_F(IbsCbsRegrasNFe, EveryCaseOfTheRulesPassesTheReader)
{
    const struct {
        const char* nome;
        Venda venda;
        const char* mostra;  // an element the case must carry
        const char* mostraTambem = "<vItem>";
    } casos[] = {
        {"CRT 3 sem IPI", {200, QDate(2026, 12, 29), {{302, 3, "33.33"}}}, "<vPIS>"},
        {"ICMS-ST", {200, QDate(2026, 12, 29), {{303, 2, "250"}}}, "<vICMSST>"},
        {"frete e desconto em duas linhas",
         {200, QDate(2026, 12, 29), {{300, 3, "33.33"}, {302, 7, "10.01"}}, "17.35", "9.99"},
         "<vFrete>", "<vDesc>"},
        {"redução do CST 200", {200, QDate(2026, 12, 29), {{301, 4, "25"}}}, "<gRed>"},
        {"diferimento", {200, QDate(2026, 12, 29), {{304, 5, "80"}}}, "<gDif>"},
        {"consumidor final de SP, com partilha e FCP", {210, QDate(2026, 12, 29), {{300, 1, "500"}}}, "<vFCPUFDest>"},
        {"emitida em 2027", {200, QDate(2027, 1, 4), {{300, 10, "100"}, {301, 1, "40"}}}, "<vItem>"},
    };
    int id = 2000;
    for (const auto& c : casos) {
        const QByteArray xml = vendaEmitida(++id, c.venda);
        ASSERT_FALSE(xml.isEmpty()) << c.nome << ": " << recusa_.toStdString();
        EXPECT_TRUE(xml.contains(c.mostra)) << c.nome << " carries no " << c.mostra;
        EXPECT_TRUE(xml.contains(c.mostraTambem)) << c.nome << " carries no " << c.mostraTambem;
        EXPECT_EQ(conferencia::confereNFeRTC(xml).join(QLatin1Char('\n')).toStdString(), "") << c.nome;
        EXPECT_EQ(erroEsquema().toStdString(), "") << c.nome;
        QDir(pasta_ + QStringLiteral("/11222333000181/Envio")).removeRecursively();
    }
}

// From 2027 the item's value takes the IBS and the CBS in (VB01-10 without
// its first exception): the same ten screws of 2027 are 1,050.00 plus
// their IBS and CBS.
TEST_F(IbsCbsRegrasNFe, From2027TheItemValueTakesTheIbsAndTheCbs)
{
    const QByteArray xml = vendaEmitida(3000, {200, QDate(2027, 1, 4), {{300, 10, "100"}}});
    ASSERT_FALSE(xml.isEmpty()) << recusa_.toStdString();
    EXPECT_EQ(baseIBSCBS(xml), QStringList{QStringLiteral("843.50")});
    const QStringList ibs = valores(xml, "vIBS"), cbs = valores(xml, "vCBS");
    ASSERT_FALSE(ibs.isEmpty());
    ASSERT_FALSE(cbs.isEmpty());
    const double esperado = 1050.0 + ibs.first().toDouble() + cbs.first().toDouble();
    EXPECT_EQ(valores(xml, "vItem"), QStringList{QString::number(esperado, 'f', 2)});
    EXPECT_EQ(valores(xml, "vNFTot"), QStringList{QString::number(esperado, 'f', 2)});
    EXPECT_EQ(valores(xml, "vNF"), QStringList{QStringLiteral("1050.00")});
    EXPECT_EQ(conferencia::confereNFeRTC(xml).join(QLatin1Char('\n')).toStdString(), "");
}

}  // namespace
