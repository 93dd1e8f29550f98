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

#include <QDate>
#include <QDir>
#include <QFile>
#include <QTimeZone>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

#include <memory>

namespace {

using platform::ui::Script;
using testsupport::readValue;

// The IBSCBS group of each det of a request, read from the file by element
// names alone: "CST=.. cClassTrib=.. gIBSCBS/vBC=.. gIBSCBS/gIBSUF/pIBSUF=.."
// (a leaf's path below IBSCBS and its text), one text per item; an item
// without the group gives "".
QStringList gruposIBSCBS(const QString& arquivo, const QString& grupo = QStringLiteral("IBSCBS"))
{
    QFile f(arquivo);
    if (!f.open(QIODevice::ReadOnly))
        return {QStringLiteral("<no file>")};
    QXmlStreamReader r(&f);
    QStringList itens, caminho, folhas;
    QString texto;
    bool emDet = false;
    while (!r.atEnd()) {
        r.readNext();
        if (r.isStartElement()) {
            if (r.name() == QLatin1String("det")) {
                emDet = true;
                folhas.clear();
            }
            if (!caminho.isEmpty() || r.name() == grupo)
                caminho << r.name().toString();
            texto.clear();
        } else if (r.isCharacters()) {
            texto += r.text();
        } else if (r.isEndElement()) {
            if (!caminho.isEmpty()) {
                if (!texto.trimmed().isEmpty())
                    folhas << caminho.mid(1).join(QLatin1Char('/')) + QLatin1Char('=') + texto.trimmed();
                caminho.removeLast();
                texto.clear();
            }
            if (emDet && r.name() == QLatin1String("det")) {
                itens << folhas.join(QLatin1Char(' '));
                emDet = false;
            }
        }
    }
    return itens;
}

// Company 100 (PR, normal regime) sells to 200, a contributor of Curitiba,
// by NF-e under type 10 (CFOP 5102), which calculates the taxes and those of
// the tax reform. The firm's rules: CST 000 / 000001 at CBS 0.9 % and IBS
// of the state 0.1 % for everything, and for the foods of product group 2
// the published classification 200034 (annex VII, both reduced by 60 %).
// Company 150 is the same firm under the Simples.
class IbsCbsNFe : public testsupport::DatabaseSuite {
protected:
    static void SetUpTestSuite()
    {
        DatabaseSuite::SetUpTestSuite();
        testsupport::execute({
            "insert into TAB_PAIS (ID_PAIS, NM_PAIS, CD_PAIS) values (1, 'BRASIL', 1058)",
            "insert into TAB_ESTADO (SG_ESTADO, NM_ESTADO, ID_ST_ESTADO, ID_PAIS, CD_ESTADO, PO_FCP) values ('PR', 'PARANA', 1, 1, 41, 0)",
            "insert into TAB_CIDADE (ID_CIDADE, NM_CIDADE, SG_ESTADO, CD_MUNICIPIO) values (1, 'CURITIBA', 'PR', 4106902)",
            "insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA, CD_PESSOA, CT_EMPRESA, TP_PESSOA, NO_CNPJ_CPF, NO_IE_RG,"
            " ST_EMITENTE_NFE, ID_REGIME_TRIBUTARIO, CT_TRIBUTACAO_ICMS, CT_TRIBUTACAO_IPI) values (100, 'Emitente Ltda',"
            " 'EMITENTE', 'E100', 'S', 'J', '11222333000181', '9012345678', 'S', -160, 'S', 'N')",
            "insert into CAD_END_PESSOA (ID_END_PESSOA, ID_PESSOA, NO_CEP, ID_CIDADE, NM_LOGRADOURO, DS_NUMERO, NM_BAIRRO, ST_FATURA,"
            " ST_ENTREGA) values (101, 100, '80000000', 1, 'Rua XV', '100', 'Centro', 'S', 'S')",
            "insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA, CD_PESSOA, CT_EMPRESA, TP_PESSOA, NO_CNPJ_CPF, NO_IE_RG,"
            " ST_EMITENTE_NFE, ID_REGIME_TRIBUTARIO, CT_TRIBUTACAO_ICMS, CT_TRIBUTACAO_IPI) values (150, 'Simples Ltda',"
            " 'SIMPLES', 'E150', 'S', 'J', '11444777000161', '9012345679', 'S', -158, 'S', 'N')",
            "insert into CAD_END_PESSOA (ID_END_PESSOA, ID_PESSOA, NO_CEP, ID_CIDADE, NM_LOGRADOURO, DS_NUMERO, NM_BAIRRO, ST_FATURA,"
            " ST_ENTREGA) values (151, 150, '80000000', 1, 'Rua XV', '150', 'Centro', 'S', 'S')",
            "insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, TP_PESSOA, NO_CNPJ_CPF, NO_IE_RG, CT_CONTRIBUINTE_ICMS, CD_PESSOA,"
            " CT_CATEGORIA) values (200, 'Cliente Ltda', 'J', '33444555000181', '1011122233', 'S', 'C200', 'R')",
            "insert into CAD_END_PESSOA (ID_END_PESSOA, ID_PESSOA, NO_CEP, ID_CIDADE, NM_LOGRADOURO, DS_NUMERO, NM_BAIRRO, ST_FATURA,"
            " ST_ENTREGA) values (201, 200, '80010000', 1, 'Rua das Flores', '10', 'Batel', 'S', 'S')",
            "insert into FIX_MODELO_DOC (ID_MODELO_DOC, CD_MODELO_DOC, DS_MODELO_DOC, QT_MAX_ITEM, QT_MAX_PARCELA, ID_TP_DOCUMENTO)"
            " values (1, 'NF1', 'NF-E', 990, 10, 1)",
            "insert into FIX_CFOP (CD_CFOP, TP_FINANC_CFOP) values ('5102', 2)",
            "insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO, ID_TP_MOV_ESTOQUE, ID_MODELO_DOC,"
            " ID_MODELO_DOC_FISCAL, ST_IMPRIME_NOTA, ST_CALCULAR_IMPOSTOS, ST_TRIB_ICMS, ST_TRIB_IPI, CD_CFOP, CT_FRETE,"
            " ST_NOTA_EMPRESA, DS_SERIE_NF, NM_CFOP, ST_ATIVA, ID_FINALIDADE_NFE, ID_INDIC_PRES_COMPRADOR, ST_TRIB_IBS_CBS,"
            " ST_IMPRIMIR_DATA_ENT_SAI) values (10, 'V', 'VENDA', 2, 1, 55, 'N', 'S', 'S', 'N', '5102', 'I', 'S', '1',"
            " 'Venda de mercadoria', 'S', -264, 1, 'S', 'N')",
            "insert into TAB_GRUPO_ICMS (ID_GRUPO_ICMS, DS_GRUPO_ICMS) values (1, 'GERAL')",
            "insert into TAB_REGRA_ICMS (ID_REGRA_ICMS, DS_REGRA_ICMS, ID_TRIBUT_ICMS, PO_ALIQ_ICMS, CD_CSOSN)"
            " values (1, 'INTERNA', 0, 19.5, '102')",
            "insert into TAB_REGRA_GRUPO (ID_REGRA_GRUPO, NO_PRIORIDADE, ID_GRUPO_ICMS, ID_REGRA_ICMS, CT_CONSUMIDOR_REVENDEDOR,"
            " CT_CONTRIBUINTE_ICMS, CD_SG_ESTADO) values (1, 1, 1, 1, 'T', 'T', 'PR;')",
            "insert into TAB_GRUPO_IBS_CBS (ID_GRUPO_IBS_CBS, DS_GRUPO_IBS_CBS) values (2, 'ALIMENTOS DO ANEXO VII')",
            "insert into CAD_PRODUTO (ID_PRODUTO, NM_PRODUTO, DS_UNIDADE, CD_PRODUTO, DS_CODIGO_IPI, ID_ORIGEM_MERC, ID_GRUPO_ICMS,"
            " CD_CST_PIS_SAI, CD_CST_COFINS_SAI, CD_PRODUTO_FAB) values (300, 'Parafuso', 'PC', 'P300', '7318.15.00', 0, 1, '01', '01',"
            " 'FAB-300')",
            "insert into CAD_PRODUTO (ID_PRODUTO, NM_PRODUTO, DS_UNIDADE, CD_PRODUTO, DS_CODIGO_IPI, ID_ORIGEM_MERC, ID_GRUPO_ICMS,"
            " CD_CST_PIS_SAI, CD_CST_COFINS_SAI, ID_GRUPO_IBS_CBS, CD_PRODUTO_FAB) values (301, 'Queijo', 'KG', 'P301', '0406.10.10',"
            " 0, 1, '01', '01', 2, 'FAB-301')",
            "insert into TAB_REGRA_IBS_CBS (ID_REGRA_IBS_CBS, ID_CLASS_TRIB_IBS_CBS, PO_ALIQUOTA_IBS_UF, PO_ALIQUOTA_IBS_MUN,"
            " PO_ALIQUOTA_CBS, NO_PRIORIDADE, ST_FIXAR_PRIORIDADE) values (910, 1, 0.1, 0, 0.9, 16, 'S')",
            "insert into TAB_REGRA_IBS_CBS (ID_REGRA_IBS_CBS, ID_GRUPO_IBS_CBS, ID_CLASS_TRIB_IBS_CBS, PO_ALIQUOTA_IBS_UF,"
            " PO_ALIQUOTA_IBS_MUN, PO_ALIQUOTA_CBS, NO_PRIORIDADE, ST_FIXAR_PRIORIDADE) values (911, 2, 200034, 0.1, 0, 0.9, 12, 'S')",
            "update TAB_PARAMETRO set ID_FORMATO_IMP_DANFE = -272, ID_AMBIENTE_NFE = -262, NO_VERSAO_EMISSOR_NFE = '1.0',"
            " ID_FORMA_EMISSAO_NFE = -255, ID_FUSO_HORARIO = -284, ST_HORARIO_DE_VERAO = 'N', ST_EXCLUIR_TRANSPORTA_XML = 'N'"
            " where ID_PARAMETRO = 1",
        });
        shared::mainConnection().IBTransaction.commit();
    }

    void SetUp() override
    {
        DatabaseSuite::SetUp();
        pasta_ = testsupport::workFolder(QStringLiteral("ibs-cbs-nfe"));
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
        shared::mainConnection().IBTransaction.rollback();
        DatabaseSuite::TearDown();
    }

    // A sale of `empresa` with a line of screws (100.00) and one of cheese
    // (50.00), issued on `emissao` (today when not given), calculated; the
    // request written. Returns the request's file ("" when refused, the
    // refusal kept).
    QString vendaCalculadaEEmitida(int id, int empresa, QDate emissao = {})
    {
        if (!emissao.isValid())
            emissao = shared::agoraEmpresa().date();
        testsupport::execute({
            QStringLiteral("insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_NAT_OPERACAO, ID_DESTINATARIO_REMETENTE,"
                           " ID_ST_NF, DT_EMISSAO, DT_SAIDA_ENTRADA, SG_ESTADO, ID_TP_MOV_ESTOQUE, ID_MODELO_DOC_FISCAL,"
                           " ID_MODELO_DOC, ID_TP_FRETE, CT_CALCULAR_PESO, DS_SERIE_NF, NR_NOTA_FISCAL, ID_CIDADE, ID_TP_PAGTO)"
                           " values (%1, %2, 10, 200, 1, '%3', '%3', 'PR', 2, 55, 1, 0, 'N', '1', %1, 1, -4)")
                .arg(id)
                .arg(empresa)
                .arg(emissao.toString(QStringLiteral("yyyy-MM-dd"))),
            QStringLiteral("insert into MOV_NF_COMERCIO_ITEM (ID_NF_COMERCIO_ITEM, ID_NF_COMERCIO, ID_PRODUTO, NM_PRODUTO, NO_ITEM,"
                           " QT_PRODUTO, VL_UNITARIO, VL_TOTAL, PO_COMISSAO, CD_CFOP, CT_REVENDEDOR) values (%1 * 10 + 1, %1,"
                           " 300, 'Parafuso', 1, 4, 25, 100, 0, '5102', 'R')")
                .arg(id),
            QStringLiteral("insert into MOV_NF_COMERCIO_ITEM (ID_NF_COMERCIO_ITEM, ID_NF_COMERCIO, ID_PRODUTO, NM_PRODUTO, NO_ITEM,"
                           " QT_PRODUTO, VL_UNITARIO, VL_TOTAL, PO_COMISSAO, CD_CFOP, CT_REVENDEDOR) values (%1 * 10 + 2, %1,"
                           " 301, 'Queijo', 2, 2, 25, 50, 0, '5102', 'R')")
                .arg(id),
        });
        shared::mainConnection().IBTransaction.commitRetaining();
        return calculadaEEmitida(id, empresa);
    }

    // Calcular of the document, then its request written: the request's
    // file, or "" with the refusal kept.
    QString calculadaEEmitida(int id, int empresa)
    {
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
        const QString envio = pasta_ + QLatin1Char('/') + readValue(QStringLiteral("select NO_CNPJ_CPF from CAD_PESSOA where"
                                                                                    " ID_PESSOA = %1").arg(empresa))
                              + QStringLiteral("/Envio");
        // The folder keeps the request of this document alone.
        for (const QString& antigo : QDir(envio).entryList({QStringLiteral("*-nfe.xml")}))
            QFile::remove(QDir(envio).filePath(antigo));
        try {
            if (!GerarSolicitacaoNFe(id, false))
                recusa_ = QStringLiteral("<not written>");
        } catch (const platform::SilentAbort&) {
            recusa_ = Script::shown().empty() ? QStringLiteral("<silent>") : Script::shown().back().text;
        }
        const QStringList f = QDir(envio).entryList({QStringLiteral("*-nfe.xml")});
        return recusa_.isEmpty() && f.size() == 1 ? QDir(envio).filePath(f.first()) : QString();
    }

    // The request against the official schema (ds:Signature optional: the
    // transmitter signs), by xmllint: empty when it validates.
    QString erroEsquema(const QString& arquivo) const
    {
        const QString esquemas = testsupport::esquemasSemAssinatura(QStringLiteral("nfe-v4_0"), pasta_ + QStringLiteral("/xsd"));
        const auto erro = testsupport::validaEsquema(arquivo, esquemas.isEmpty() ? QString() : esquemas + QStringLiteral("/nfe_v4.00.xsd"));
        return erro ? *erro : QString();
    }

    QString pasta_;
    QString recusa_;
    commercial::PassosCalculo salvos_;
    std::unique_ptr<platform::PendingSteps> pendentes_;
    std::unique_ptr<TdmFinanceiro> dm_;
};

// Calcular takes each line's rule and the published classification's CST
// and reductions; the request carries gIBSCBS with the rule's rates, the
// reduced line with gRed (the reduction and the rate it leaves), and passes
// the official schema.
TEST_F(IbsCbsNFe, ARegimeNormalSaleCarriesTheTaxGroupWithTheRulesRates)
{
    const QString arquivo = vendaCalculadaEEmitida(1000, 100);
    ASSERT_FALSE(arquivo.isEmpty()) << recusa_.toStdString();
    EXPECT_EQ(readValue("select list(id_nf_comercio_item || ':' || id_regra_ibs_cbs || ',' || id_cst_ibs_cbs || ','"
                        " || id_class_trib_ibs_cbs, ' ') from (select * from mov_nf_comercio_ibs_cbs"
                        " where id_nf_comercio_item in (10001, 10002) order by 1)"),
              QStringLiteral("10001:910,0,1 10002:911,200,200034"));
    const QStringList grupos = gruposIBSCBS(arquivo);
    ASSERT_EQ(grupos.size(), 2) << grupos.join(QLatin1Char('\n')).toStdString();
    // ICMS 19.50 % of the 100.00 screws and PIS/COFINS of the line out of
    // the base: what is left is taxed at the rule's rates.
    const QString base1 = readValue("select cast(vl_bc_ibs_cbs as varchar(20)) from mov_nf_comercio_ibs_cbs where id_nf_comercio_item = 10001");
    const QString base2 = readValue("select cast(vl_bc_ibs_cbs as varchar(20)) from mov_nf_comercio_ibs_cbs where id_nf_comercio_item = 10002");
    ASSERT_FALSE(base1.isEmpty());
    auto valor = [](const QString& base, const char* taxa) {
        return (platform::Decimal::fromSql(base) * platform::Decimal::fromSql(QLatin1String(taxa)) / platform::Decimal(100))
            .rounded(2)
            .toSql();
    };
    EXPECT_EQ(grupos[0].toStdString(),
              QStringLiteral("CST=000 cClassTrib=000001 gIBSCBS/vBC=%1 gIBSCBS/gIBSUF/pIBSUF=0.1000 gIBSCBS/gIBSUF/vIBSUF=%2"
                             " gIBSCBS/gIBSMun/pIBSMun=0.0000 gIBSCBS/gIBSMun/vIBSMun=0.00 gIBSCBS/vIBS=%2"
                             " gIBSCBS/gCBS/pCBS=0.9000 gIBSCBS/gCBS/vCBS=%3")
                  .arg(base1, valor(base1, "0.1"), valor(base1, "0.9"))
                  .toStdString());
    EXPECT_EQ(grupos[1].toStdString(),
              QStringLiteral("CST=200 cClassTrib=200034 gIBSCBS/vBC=%1 gIBSCBS/gIBSUF/pIBSUF=0.1000"
                             " gIBSCBS/gIBSUF/gRed/pRedAliq=60.0000 gIBSCBS/gIBSUF/gRed/pAliqEfet=0.0400 gIBSCBS/gIBSUF/vIBSUF=%2"
                             " gIBSCBS/gIBSMun/pIBSMun=0.0000 gIBSCBS/gIBSMun/gRed/pRedAliq=60.0000"
                             " gIBSCBS/gIBSMun/gRed/pAliqEfet=0.0000 gIBSCBS/gIBSMun/vIBSMun=0.00 gIBSCBS/vIBS=%2"
                             " gIBSCBS/gCBS/pCBS=0.9000 gIBSCBS/gCBS/gRed/pRedAliq=60.0000 gIBSCBS/gCBS/gRed/pAliqEfet=0.3600"
                             " gIBSCBS/gCBS/vCBS=%3")
                  .arg(base2, valor(base2, "0.04"), valor(base2, "0.36"))
                  .toStdString());
    EXPECT_EQ(erroEsquema(arquivo).toStdString(), "");
}

// The same sale by the firm under the Simples: Calcular leaves the tax
// reform's rows out and the request carries no IBSCBS group.
TEST_F(IbsCbsNFe, TheSameSaleUnderTheSimplesWritesNoGroup)
{
    const QString arquivo = vendaCalculadaEEmitida(1100, 150);
    ASSERT_FALSE(arquivo.isEmpty()) << recusa_.toStdString();
    EXPECT_EQ(gruposIBSCBS(arquivo), (QStringList{QString(), QString()}));
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray xml = f.readAll();
    EXPECT_FALSE(xml.contains("<IBSCBS>"));
    EXPECT_FALSE(xml.contains("<IBSCBSTot>"));
    EXPECT_EQ(erroEsquema(arquivo).toStdString(), "");
}

// The same firm with no rules of its own: every taxed line falls to the
// fixed rules, which follow the law's years. The type bears PIS and COFINS
// (1.65 % and 7.60 % of the products).
class IbsCbsNFeVirada : public IbsCbsNFe {
protected:
    static void SetUpTestSuite()
    {
        IbsCbsNFe::SetUpTestSuite();
        testsupport::execute({
            "delete from TAB_REGRA_IBS_CBS where ID_REGRA_IBS_CBS in (910, 911)",
            "update TAB_NAT_OPERACAO set ST_TRIB_PIS = 'S', ST_TRIB_COFINS = 'S' where ID_NAT_OPERACAO = 10",
            "update CAD_PRODUTO set PO_PIS_SAI = 1.65, PO_COFINS_SAI = 7.6 where ID_PRODUTO in (300, 301)",
            // Type 11: the same sale by a type that neither calculates the
            // taxes nor takes them typed in.
            "insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO, ID_TP_MOV_ESTOQUE, ID_MODELO_DOC,"
            " ID_MODELO_DOC_FISCAL, ST_IMPRIME_NOTA, ST_CALCULAR_IMPOSTOS, ST_INFORMAR_IMPOSTOS_MANUAL, ST_TRIB_ICMS, ST_TRIB_IPI,"
            " ST_TRIB_PIS, ST_TRIB_COFINS, CD_CFOP, CT_FRETE, ST_NOTA_EMPRESA, DS_SERIE_NF, NM_CFOP, ST_ATIVA, ID_FINALIDADE_NFE,"
            " ID_INDIC_PRES_COMPRADOR, ST_TRIB_IBS_CBS, ST_IMPRIMIR_DATA_ENT_SAI) values (11, 'VM', 'VENDA SEM CALCULO', 2, 1,"
            " 55, 'N', 'N', 'N', 'S', 'N', 'S', 'S', '5102', 'I', 'S', '1', 'Venda de mercadoria', 'S', -264, 1, 'S', 'N')",
        });
        shared::mainConnection().IBTransaction.commit();
    }

    void TearDown() override
    {
        shared::setRelogio({});
        IbsCbsNFe::TearDown();
    }

    // A sale calculated and its request written on the day it is issued.
    QString vendaDoDia(int id, int empresa, QDate dia)
    {
        shared::setRelogio([dia] { return QDateTime(dia, QTime(15, 0), QTimeZone::utc()); });
        return vendaCalculadaEEmitida(id, empresa, dia);
    }

    // The request read back: the IBS/CBS rules of the authority (the
    // reader shares no code with the writer) and the official schema.
    void confereRequisicao(const QString& arquivo)
    {
        QFile f(arquivo);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(conferencia::confereNFeRTC(f.readAll()).join(QLatin1Char('\n')).toStdString(), "");
        EXPECT_EQ(erroEsquema(arquivo).toStdString(), "");
    }
};

// The last day of 2026 takes 2026's fixed rule and PIS and COFINS as the
// type bears them; the first business day of 2027 takes the rule of 2027 and
// 2028, whose CBS no resolution had fixed when it was shipped: Calcular
// refuses naming the register, writes nothing, and once the firm types the
// rate there the NF-e carries 2027's IBS and the typed CBS, and PIS and
// COFINS without incidence or value.
TEST_F(IbsCbsNFeVirada, EachSideOfTheTurnTakesItsYearsRatesAndPisCofins)
{
    const QString dezembro = vendaDoDia(2000, 100, QDate(2026, 12, 31));
    ASSERT_FALSE(dezembro.isEmpty()) << recusa_.toStdString();
    EXPECT_EQ(readValue("select list(id_nf_comercio_item || ':' || id_regra_ibs_cbs, ' ') from (select * from"
                        " mov_nf_comercio_ibs_cbs where id_nf_comercio_item in (20001, 20002) order by 1)"),
              QStringLiteral("20001:-1 20002:-1"));
    const QStringList grupos2026 = gruposIBSCBS(dezembro);
    ASSERT_EQ(grupos2026.size(), 2);
    for (const QString& g : grupos2026) {
        EXPECT_TRUE(g.contains(QStringLiteral("gIBSUF/pIBSUF=0.1000 "))) << g.toStdString();
        EXPECT_TRUE(g.contains(QStringLiteral("gIBSMun/pIBSMun=0.0000 "))) << g.toStdString();
        EXPECT_TRUE(g.contains(QStringLiteral("gCBS/pCBS=0.9000 "))) << g.toStdString();
    }
    EXPECT_EQ(gruposIBSCBS(dezembro, QStringLiteral("PIS")),
              (QStringList{QStringLiteral("PISAliq/CST=01 PISAliq/vBC=100.00 PISAliq/pPIS=1.65 PISAliq/vPIS=1.65"),
                           QStringLiteral("PISAliq/CST=01 PISAliq/vBC=50.00 PISAliq/pPIS=1.65 PISAliq/vPIS=0.83")}));
    EXPECT_EQ(gruposIBSCBS(dezembro, QStringLiteral("COFINS")),
              (QStringList{QStringLiteral("COFINSAliq/CST=01 COFINSAliq/vBC=100.00 COFINSAliq/pCOFINS=7.60 COFINSAliq/vCOFINS=7.60"),
                           QStringLiteral("COFINSAliq/CST=01 COFINSAliq/vBC=50.00 COFINSAliq/pCOFINS=7.60 COFINSAliq/vCOFINS=3.80")}));
    confereRequisicao(dezembro);

    EXPECT_TRUE(vendaDoDia(2100, 100, QDate(2027, 1, 4)).isEmpty());
    EXPECT_TRUE(recusa_.contains(QStringLiteral("regra fixa de IBS/CBS -3"))) << recusa_.toStdString();
    EXPECT_TRUE(recusa_.contains(QStringLiteral("04/01/2027"))) << recusa_.toStdString();
    EXPECT_TRUE(recusa_.contains(QStringLiteral("Comércio > Tabelas Auxiliares > Aplicações das Regras de IBS e CBS")))
        << recusa_.toStdString();
    EXPECT_EQ(readValue("select count(*) from mov_nf_comercio_ibs_cbs where id_nf_comercio_item in (21001, 21002)"),
              QStringLiteral("0"));
    EXPECT_EQ(readValue("select coalesce(sum(vl_pis), 0) + coalesce(sum(vl_cofins), 0) from mov_nf_comercio_item"
                        " where id_nf_comercio = 2100"),
              QStringLiteral("0"));

    // The rate the firm types into the fixed rule.
    testsupport::execute({"update TAB_REGRA_IBS_CBS set PO_ALIQUOTA_CBS = 11.2 where ID_REGRA_IBS_CBS = -3"});
    shared::mainConnection().IBTransaction.commitRetaining();
    const QString janeiro = calculadaEEmitida(2100, 100);
    ASSERT_FALSE(janeiro.isEmpty()) << recusa_.toStdString();
    EXPECT_EQ(readValue("select list(id_nf_comercio_item || ':' || id_regra_ibs_cbs, ' ') from (select * from"
                        " mov_nf_comercio_ibs_cbs where id_nf_comercio_item in (21001, 21002) order by 1)"),
              QStringLiteral("21001:-3 21002:-3"));
    const QStringList grupos2027 = gruposIBSCBS(janeiro);
    ASSERT_EQ(grupos2027.size(), 2);
    for (const QString& g : grupos2027) {
        EXPECT_TRUE(g.contains(QStringLiteral("gIBSUF/pIBSUF=0.0500 "))) << g.toStdString();
        EXPECT_TRUE(g.contains(QStringLiteral("gIBSMun/pIBSMun=0.0500 "))) << g.toStdString();
        EXPECT_TRUE(g.contains(QStringLiteral("gCBS/pCBS=11.2000 "))) << g.toStdString();
    }
    EXPECT_EQ(gruposIBSCBS(janeiro, QStringLiteral("PIS")),
              (QStringList{QStringLiteral("PISNT/CST=08"), QStringLiteral("PISNT/CST=08")}));
    EXPECT_EQ(gruposIBSCBS(janeiro, QStringLiteral("COFINS")),
              (QStringList{QStringLiteral("COFINSNT/CST=08"), QStringLiteral("COFINSNT/CST=08")}));
    EXPECT_EQ(readValue("select cast(vl_pis as varchar(20)) || '|' || cast(vl_cofins as varchar(20)) from mov_nf_comercio"
                        " where id_nf_comercio = 2100"),
              QStringLiteral("0.00|0.00"));
    confereRequisicao(janeiro);
}

// A type that neither calculates the taxes nor takes them typed in: its
// lines carry the fixed rule of such types for their year (1 in 2026, -4 in
// 2027) at the rates of the year's rule.
TEST_F(IbsCbsNFeVirada, ATypeThatCalculatesNoTaxesTakesTheFixedRuleOfItsYear)
{
    testsupport::execute({"update TAB_REGRA_IBS_CBS set PO_ALIQUOTA_CBS = 11.2 where ID_REGRA_IBS_CBS = -3"});
    shared::mainConnection().IBTransaction.commitRetaining();
    struct Caso {
        int id;
        QDate dia;
        const char *regras, *taxas;
    };
    for (const Caso& c : {Caso{2400, QDate(2026, 12, 31), "24001:1 24002:1", "0.1000|0.0000|0.9000"},
                          Caso{2500, QDate(2027, 1, 4), "25001:-4 25002:-4", "0.0500|0.0500|11.2000"}}) {
        SCOPED_TRACE(c.dia.toString(Qt::ISODate).toStdString());
        const QString arquivo = [&] {
            shared::setRelogio([d = c.dia] { return QDateTime(d, QTime(15, 0), QTimeZone::utc()); });
            testsupport::execute({QStringLiteral("insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_NAT_OPERACAO,"
                                                 " ID_DESTINATARIO_REMETENTE, ID_ST_NF, DT_EMISSAO, DT_SAIDA_ENTRADA, SG_ESTADO,"
                                                 " ID_TP_MOV_ESTOQUE, ID_MODELO_DOC_FISCAL, ID_MODELO_DOC, ID_TP_FRETE,"
                                                 " CT_CALCULAR_PESO, DS_SERIE_NF, NR_NOTA_FISCAL, ID_CIDADE, ID_TP_PAGTO,"
                                                 " VL_PRODUTOS, VL_TOTAL_NF) values (%1, 100, %3, 200, 1, '%2', '%2', 'PR', 2, 55,"
                                                 " 1, 0, 'N', '1', %1, 1, -4, 150, 150)")
                                      .arg(c.id)
                                      .arg(c.dia.toString(Qt::ISODate))
                                      .arg(11)});
            for (int n : {1, 2})
                testsupport::execute({QStringLiteral("insert into MOV_NF_COMERCIO_ITEM (ID_NF_COMERCIO_ITEM, ID_NF_COMERCIO,"
                                                     " ID_PRODUTO, NM_PRODUTO, NO_ITEM, QT_PRODUTO, VL_UNITARIO, VL_TOTAL,"
                                                     " PO_COMISSAO, CD_CFOP, CT_REVENDEDOR, ID_ORIGEM_MERC, ID_TRIBUT_ICMS,"
                                                     " CD_SITUACAO_TRIBUTARIA) values (%1 * 10 + %2, %1, %3, 'P', %2, 1, %4,"
                                                     " %4, 0, '5102', 'R', 0, 41, '041')")
                                          .arg(c.id)
                                          .arg(n)
                                          .arg(n == 1 ? 300 : 301)
                                          .arg(n == 1 ? 100 : 50)});
            shared::mainConnection().IBTransaction.commitRetaining();
            return calculadaEEmitida(c.id, 100);
        }();
        ASSERT_FALSE(arquivo.isEmpty()) << recusa_.toStdString();
        EXPECT_EQ(readValue(QStringLiteral("select list(id_nf_comercio_item || ':' || id_regra_ibs_cbs, ' ') from (select *"
                                           " from mov_nf_comercio_ibs_cbs where id_nf_comercio_item in (%1, %2) order by 1)")
                                .arg(c.id * 10 + 1)
                                .arg(c.id * 10 + 2)),
                  QString::fromLatin1(c.regras));
        EXPECT_EQ(readValue(QStringLiteral("select distinct cast(po_aliquota_ibs_uf as varchar(12)) || '|' ||"
                                           " cast(po_aliquota_ibs_mun as varchar(12)) || '|' || cast(po_aliquota_cbs as"
                                           " varchar(12)) from mov_nf_comercio_ibs_cbs where id_nf_comercio_item in (%1, %2)")
                                .arg(c.id * 10 + 1)
                                .arg(c.id * 10 + 2)),
                  QString::fromLatin1(c.taxas));
    }
}

// A sale whose lines were entered without the origin (a typed tax
// situation, the product's origin not on the line) by the type that neither
// calculates the taxes nor takes them typed in: the request carries each
// product's origin (0 and 4), and the schema and the rules accept it.
TEST_F(IbsCbsNFeVirada, ATypeThatCalculatesNoTaxesWritesTheProductsOrigin)
{
    shared::setRelogio([] { return QDateTime(QDate(2026, 12, 29), QTime(15, 0), QTimeZone::utc()); });
    testsupport::execute({"update CAD_PRODUTO set ID_ORIGEM_MERC = 4 where ID_PRODUTO = 301",
                          "insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_NAT_OPERACAO, ID_DESTINATARIO_REMETENTE,"
                          " ID_ST_NF, DT_EMISSAO, DT_SAIDA_ENTRADA, SG_ESTADO, ID_TP_MOV_ESTOQUE, ID_MODELO_DOC_FISCAL,"
                          " ID_MODELO_DOC, ID_TP_FRETE, CT_CALCULAR_PESO, DS_SERIE_NF, NR_NOTA_FISCAL, ID_CIDADE, ID_TP_PAGTO,"
                          " VL_PRODUTOS, VL_TOTAL_NF) values (2600, 100, 11, 200, 1, '2026-12-29', '2026-12-29', 'PR', 2, 55,"
                          " 1, 0, 'N', '1', 2600, 1, -4, 150, 150)",
                          "insert into MOV_NF_COMERCIO_ITEM (ID_NF_COMERCIO_ITEM, ID_NF_COMERCIO, ID_PRODUTO, NM_PRODUTO,"
                          " NO_ITEM, QT_PRODUTO, VL_UNITARIO, VL_TOTAL, PO_COMISSAO, CD_CFOP, CT_REVENDEDOR, ID_TRIBUT_ICMS,"
                          " CD_SITUACAO_TRIBUTARIA) values (26001, 2600, 300, 'P', 1, 1, 100, 100, 0, '5102', 'R', 41, '041')",
                          "insert into MOV_NF_COMERCIO_ITEM (ID_NF_COMERCIO_ITEM, ID_NF_COMERCIO, ID_PRODUTO, NM_PRODUTO,"
                          " NO_ITEM, QT_PRODUTO, VL_UNITARIO, VL_TOTAL, PO_COMISSAO, CD_CFOP, CT_REVENDEDOR, ID_TRIBUT_ICMS,"
                          " CD_SITUACAO_TRIBUTARIA) values (26002, 2600, 301, 'P', 2, 1, 50, 50, 0, '5102', 'R', 41, '441')"});
    shared::mainConnection().IBTransaction.commitRetaining();
    const QString arquivo = calculadaEEmitida(2600, 100);
    testsupport::execute({"update CAD_PRODUTO set ID_ORIGEM_MERC = 0 where ID_PRODUTO = 301"});
    shared::mainConnection().IBTransaction.commitRetaining();
    ASSERT_FALSE(arquivo.isEmpty()) << recusa_.toStdString();
    EXPECT_EQ(gruposIBSCBS(arquivo, QStringLiteral("ICMS")),
              (QStringList{QStringLiteral("ICMS40/orig=0 ICMS40/CST=41"), QStringLiteral("ICMS40/orig=4 ICMS40/CST=41")}));
    confereRequisicao(arquivo);
}

// A date no fixed rule holds refuses a company under IBS/CBS; the same sale
// by the firm under the Simples, which writes no IBS/CBS, goes on.
TEST_F(IbsCbsNFeVirada, ADateNoFixedRuleHoldsRefusesOnlyACompanyUnderTheRegime)
{
    EXPECT_TRUE(vendaDoDia(2200, 100, QDate(2029, 1, 2)).isEmpty());
    EXPECT_TRUE(recusa_.contains(QStringLiteral("nenhuma das regras fixas vale nessa data"))) << recusa_.toStdString();
    EXPECT_TRUE(recusa_.contains(QStringLiteral("02/01/2029"))) << recusa_.toStdString();
    EXPECT_TRUE(recusa_.contains(QStringLiteral("Aplicações das Regras de IBS e CBS"))) << recusa_.toStdString();
    EXPECT_EQ(readValue("select count(*) from mov_nf_comercio_ibs_cbs where id_nf_comercio_item in (22001, 22002)"),
              QStringLiteral("0"));

    const QString simples = vendaDoDia(2300, 150, QDate(2029, 1, 2));
    EXPECT_FALSE(simples.isEmpty()) << recusa_.toStdString();
}

}  // namespace
