#include "commercial/UnImpressaoOperacao.h"
#include "commercial/UnRegrasOperacao.h"
#include "commercial/forms/UnNFComercio.h"
#include "data/UnDmProdutos.h"
#include "platform/db/DataSet.h"
#include "shared/MainConnection.h"
#include "shared/UnLog.h"
#include "NFComercioTelaSuite.h"

#include <QApplication>
#include <QPushButton>
#include <QTabWidget>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

namespace {

QString leCalculo(const QString& sql)
{
    return testsupport::readFromSecondAttachment(shared::mainConnection().IBDezeridi.databaseName(), sql);
}

// Document 800 (type 50, NF-e by CIF from SP to RJ) with two lines of
// product 60, opened by user 7.
class NFComercioCalculoTela : public testsupport::NFComercioTelaSuite {
protected:
    QString nomePasta() const override { return QStringLiteral("nf-comercio-calculo"); }

    static void SetUpTestSuite()
    {
        NFComercioTelaSuite::SetUpTestSuite();
        testsupport::execute({
            "insert into TAB_PAIS (ID_PAIS, NM_PAIS, CD_PAIS) values (1, 'BRASIL', 1058)",
            "insert into TAB_ESTADO (SG_ESTADO, NM_ESTADO, ID_ST_ESTADO, PO_FCP, ID_PAIS, CD_ESTADO)"
            " values ('SP', 'SAO PAULO', 1, 0, 1, 35)",
            "insert into TAB_ESTADO (SG_ESTADO, NM_ESTADO, ID_ST_ESTADO, PO_FCP, ID_PAIS, CD_ESTADO)"
            " values ('RJ', 'RIO', 2, 0, 1, 33)",
            "insert into TAB_CIDADE (ID_CIDADE, NM_CIDADE, SG_ESTADO, CD_MUNICIPIO) values (1, 'SAO PAULO', 'SP', 3550308)",
            "insert into TAB_CIDADE (ID_CIDADE, NM_CIDADE, SG_ESTADO, CD_MUNICIPIO) values (2, 'RIO', 'RJ', 3304557)",
            "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA, CT_EMPRESA, CT_FUNCIONARIO,"
            " ID_REGIME_TRIBUTARIO, CT_TRIBUTACAO_ICMS, CT_TRIBUTACAO_IPI, TP_PESSOA, NO_CNPJ_CPF) values (1, '1',"
            " 'Nossa Empresa', 'EMPRESA', 'S', 'N', 1, 'S', 'N', 'J', '11222333000181')",
            "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA, CT_CLIENTE, CT_FUNCIONARIO,"
            " CT_CATEGORIA, CT_CONTRIBUINTE_ICMS, TP_PESSOA, NO_CNPJ_CPF, NO_IE_RG) values (2, '2', 'Cliente Um',"
            " 'CLIENTE', 'S', 'N', 'R', 'S', 'J', '33444555000181', '123456')",
            "insert into CAD_END_PESSOA (ID_END_PESSOA, ID_PESSOA, NO_CEP, ID_CIDADE, NM_LOGRADOURO, NM_BAIRRO, ST_FATURA,"
            " ST_ENTREGA) values (1, 1, '01000000', 1, 'RUA A', 'CENTRO', 'S', 'S')",
            "insert into CAD_END_PESSOA (ID_END_PESSOA, ID_PESSOA, NO_CEP, ID_CIDADE, NM_LOGRADOURO, NM_BAIRRO, ST_FATURA,"
            " ST_ENTREGA) values (2, 2, '20000000', 2, 'RUA B', 'CENTRO', 'S', 'S')",
            "insert into FIX_MODELO_DOC (ID_MODELO_DOC, CD_MODELO_DOC, DS_MODELO_DOC, QT_MAX_ITEM, QT_MAX_PARCELA,"
            " ID_TP_DOCUMENTO) values (1, 'NF1', 'NF-E', 990, 10, 1)",
            "insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO, ID_TP_MOV_ESTOQUE,"
            " ID_MODELO_DOC, ID_MODELO_DOC_FISCAL, ST_IMPRIME_NOTA, ST_CALCULAR_IMPOSTOS, ST_TRIB_ICMS, ST_TRIB_IPI,"
            " CD_CFOP, CT_FRETE, ID_TP_PRECO, VL_MULTIPLICADOR_PRECO) values (50, '101', 'VENDA', 2, 1, 55, 'S', 'S',"
            " 'S', 'N', '6102', 'I', 6, 1)",
            "insert into TMP_NAT_OPERACAO_USUARIO (ID_USUARIO, ID_NAT_OPERACAO) values (7, 50)",
            "insert into FIX_CFOP (CD_CFOP, TP_FINANC_CFOP) values ('6102', 2)",
            "insert into TAB_GRUPO_ICMS (ID_GRUPO_ICMS, DS_GRUPO_ICMS) values (1, 'GERAL')",
            "insert into TAB_REGRA_ICMS (ID_REGRA_ICMS, DS_REGRA_ICMS, ID_TRIBUT_ICMS, PO_ALIQ_ICMS)"
            " values (1, 'INTERESTADUAL', 0, 12)",
            "insert into TAB_REGRA_GRUPO (ID_REGRA_GRUPO, NO_PRIORIDADE, ID_GRUPO_ICMS, ID_REGRA_ICMS,"
            " CT_CONSUMIDOR_REVENDEDOR, CT_CONTRIBUINTE_ICMS, CD_SG_ESTADO) values (1, 1, 1, 1, 'T', 'T', 'RJ;')",
            // An order (print model NF28, two copies, numbered from 120) that
            // is no fiscal document.
            "insert into FIX_MODELO_DOC (ID_MODELO_DOC, CD_MODELO_DOC, DS_MODELO_DOC, QT_MAX_ITEM, QT_MAX_PARCELA,"
            " ID_TP_DOCUMENTO, QT_COPIAS) values (2, 'NF28', 'PEDIDO', 990, 10, 1, 2)",
            "insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO, ID_TP_MOV_ESTOQUE,"
            " ID_MODELO_DOC, ID_MODELO_DOC_FISCAL, ST_IMPRIME_NOTA, ST_CALCULAR_IMPOSTOS, ST_TRIB_ICMS, ST_TRIB_IPI,"
            " CD_CFOP, CT_FRETE, ID_TP_PRECO, VL_MULTIPLICADOR_PRECO) values (51, '102', 'PEDIDO', 2, 2, 0, 'S', 'S',"
            " 'S', 'N', '6102', 'I', 6, 1)",
            "insert into TMP_NAT_OPERACAO_USUARIO (ID_USUARIO, ID_NAT_OPERACAO) values (7, 51)",
            "insert into TAB_NUM_DOCUMENTO (ID_NUM_DOCUMENTO, ID_EMPRESA, ID_MODELO_DOC, DS_SERIE_NF, NO_PROXIMO_NUM)"
            " values (1, 1, 2, '1', 120)",
            "insert into CAD_PRODUTO (ID_PRODUTO, CD_PRODUTO, NM_PRODUTO, DS_UNIDADE, DS_CODIGO_IPI, ID_ORIGEM_MERC,"
            " ID_GRUPO_ICMS, CD_CST_PIS_SAI, CD_CST_COFINS_SAI) values (60, 'A60', 'ALICATE', 'UN', '7318.15.00', 0,"
            " 1, '01', '01')",
            // what the checks before the taxes require of the types
            "update TAB_NAT_OPERACAO set ST_ATIVA = 'S', ID_FINALIDADE_NFE = 1, ID_INDIC_PRES_COMPRADOR = 1,"
            " NM_CFOP = NM_NATUREZA_INTERNO",
        });
        shared::mainConnection().IBTransaction.commit();
    }

    void SetUp() override
    {
        NFComercioTelaSuite::SetUp();
        testsupport::execute({"delete from MOV_NF_COMERCIO_SERVICO", "delete from MOV_NF_COMERCIO_ITEM", "delete from MOV_NF_COMERCIO",
                              "insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_NAT_OPERACAO,"
                              " ID_DESTINATARIO_REMETENTE, ID_ST_NF, DT_EMISSAO, SG_ESTADO, ID_TP_MOV_ESTOQUE,"
                              " ID_MODELO_DOC_FISCAL, ID_MODELO_DOC, VL_FRETE, ID_TP_FRETE, CT_CALCULAR_PESO, ID_CIDADE,"
                              " DT_SAIDA_ENTRADA, ID_TP_PAGTO, DS_SERIE_NF)"
                              " values (800, 1, 50, 2, 1, '2025-03-10', 'RJ', 2, 55, 1, 0, 1, 'N', 2, '2025-03-10', -4, '1')",
                              "insert into MOV_NF_COMERCIO_ITEM (ID_NF_COMERCIO_ITEM, ID_NF_COMERCIO, ID_PRODUTO,"
                              " NM_PRODUTO, NO_ITEM, QT_PRODUTO, VL_UNITARIO, VL_TOTAL, PO_COMISSAO, CD_CFOP,"
                              " CT_REVENDEDOR) values (8001, 800, 60, 'ALICATE', 1, 2, 12.5, 25, 0, '6102', 'R')",
                              "insert into MOV_NF_COMERCIO_ITEM (ID_NF_COMERCIO_ITEM, ID_NF_COMERCIO, ID_PRODUTO,"
                              " NM_PRODUTO, NO_ITEM, QT_PRODUTO, VL_UNITARIO, VL_TOTAL, PO_COMISSAO, CD_CFOP,"
                              " CT_REVENDEDOR) values (8002, 800, 60, 'ALICATE', 2, 1, 15, 15, 0, '6102', 'R')"});
        shared::mainConnection().IBTransaction.commit();
        abreOperacoes();
    }

};

TEST_F(NFComercioCalculoTela, AnOperationIsCalculatedWithAltCByKeyboardOnly)
{
    mw->resize(1366, 768);
    mw->ProcuraRegistro = QStringLiteral("id_nf_comercio,800");
    auto* tela = qobject_cast<TfrmNFComercio*>(abre(QStringLiteral("TfrmNFComercio")));
    ASSERT_TRUE(tela);
    QApplication::processEvents();
    ASSERT_EQ(dmProdutos->IBQ_NF_Comercio.fieldByName(QStringLiteral("ID_NF_COMERCIO")).asInteger(), 800);
    ASSERT_TRUE(tela->btnCalcular->isEnabled());
    EXPECT_EQ(tela->btnCalcular->text(), QStringLiteral("Calcular Documento"));

    // From the items tab: Alt+C calculates and comes back to tab 1.
    QTest::keyClick(tela->pc, Qt::Key_2, Qt::AltModifier);
    QTest::qWait(50);
    QTest::keyClick(tela->pc, Qt::Key_C, Qt::AltModifier);
    QTest::qWait(100);
    testsupport::esperaCliques();

    EXPECT_EQ(leCalculo(QStringLiteral("select id_st_nf || ' ' || vl_produtos || ' ' || vl_total_nf || ' ' || vl_icms from"
                                " mov_nf_comercio where id_nf_comercio = 800")),
              QStringLiteral("2 40.00 40.00 4.80"))
        << testsupport::mensagens().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(tela->pc->currentIndex(), 0);
    EXPECT_EQ(dmProdutos->IBQ_NF_Comercio.fieldByName(QStringLiteral("ID_ST_NF")).asInteger(), 2)
        << "the form shows the calculated document";
    // Tab 1 shows the totals and taxes just written, in the Brazilian format.
    auto* total = tela->findChild<QLineEdit*>(QStringLiteral("VL_TOTAL_NF"));
    ASSERT_NE(total, nullptr);
    EXPECT_EQ(total->text(), QStringLiteral("40,00"));
    EXPECT_EQ(tela->findChild<QLineEdit*>(QStringLiteral("VL_ICMS"))->text(), QStringLiteral("4,80"));
    EXPECT_TRUE(total->isReadOnly());
}

TEST_F(NFComercioCalculoTela, AnOrderIsCalculatedWithAltCAndPrintedWithAltIByKeyboardOnly)
{
    testsupport::execute({"update MOV_NF_COMERCIO set ID_NAT_OPERACAO = 51, ID_MODELO_DOC = 2, ID_MODELO_DOC_FISCAL = 0,"
                          " DS_SERIE_NF = '1', DT_SAIDA_ENTRADA = '2025-03-10' where ID_NF_COMERCIO = 800"});
    shared::mainConnection().IBTransaction.commit();
    QStringList impressos;
    commercial::impressaoDocumentos().imprimeLayout = [&](int id, const QString& modelo, int copias) {
        impressos << QStringLiteral("%1 %2 x%3").arg(id).arg(modelo).arg(copias);
        return true;
    };
    mw->ProcuraRegistro = QStringLiteral("id_nf_comercio,800");
    auto* tela = qobject_cast<TfrmNFComercio*>(abre(QStringLiteral("TfrmNFComercio")));
    ASSERT_TRUE(tela);
    QApplication::processEvents();

    QTest::keyClick(tela->pc, Qt::Key_C, Qt::AltModifier);
    QTest::qWait(100);
    testsupport::esperaCliques();
    ASSERT_EQ(leCalculo(QStringLiteral("select id_st_nf from mov_nf_comercio where id_nf_comercio = 800")), QStringLiteral("2"))
        << testsupport::mensagens().join(QLatin1Char('\n')).toStdString();

    platform::ui::Script::queueAnswer(platform::ui::Yes);  // no document numbered 119: print anyway?
    platform::ui::Script::queueAnswer(platform::ui::Yes);  // print number 120?
    QTest::keyClick(tela->pc, Qt::Key_I, Qt::AltModifier);
    QTest::qWait(100);
    testsupport::esperaCliques();
    EXPECT_EQ(leCalculo(QStringLiteral("select id_st_nf || ' ' || nr_nota_fiscal from mov_nf_comercio where id_nf_comercio = 800")),
              QStringLiteral("3 120"))
        << testsupport::mensagens().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(impressos, QStringList{QStringLiteral("800 NF28 x2")});
    EXPECT_EQ(leCalculo(QStringLiteral("select no_proximo_num from tab_num_documento where id_num_documento = 1")),
              QStringLiteral("121"));
    commercial::impressaoDocumentos() = {};
}

// A client with a service of its own, chosen on an order whose type is
// marked to suggest it: the header is saved, the client's service becomes a
// saved line and the document is calculated with it, all from the choice.
TEST_F(NFComercioCalculoTela, AClientWithAServiceIsSuggestedSavedAndCalculated)
{
    testsupport::execute({
        "update or insert into TAB_SERVICO (ID_SERVICO, CD_SERVICO, NM_SERVICO, DS_SERVICO_NF, ID_GRUPO_SERVICO, VL_SERVICO,"
        " DS_UNIDADE) values (1, 'S1', 'MONTAGEM', 'MONTAGEM', 1, 25, 'H') matching (ID_SERVICO)",
        "update or insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA, CT_CLIENTE, CT_FUNCIONARIO,"
        " CT_CATEGORIA, CT_CONTRIBUINTE_ICMS, TP_PESSOA, NO_CNPJ_CPF, NO_IE_RG, ID_SERVICO, QT_SERVICO) values (3, '3',"
        " 'Cliente Servico', 'CLIENTE SERVICO', 'S', 'N', 'R', 'S', 'J', '11444777000161', '654321', 1, 2) matching (ID_PESSOA)",
        "update or insert into CAD_END_PESSOA (ID_END_PESSOA, ID_PESSOA, NO_CEP, ID_CIDADE, NM_LOGRADOURO, NM_BAIRRO, ST_FATURA,"
        " ST_ENTREGA) values (3, 3, '20000000', 2, 'RUA C', 'CENTRO', 'S', 'S') matching (ID_END_PESSOA)",
        "update TAB_NAT_OPERACAO set ST_SUGERIR_SERVICO_CLIENTE_CALC = 'S', CD_CFOP3 = '5933' where ID_NAT_OPERACAO = 51",
        "update FIX_MODELO_DOC set QT_MAX_SERVICO = 2 where ID_MODELO_DOC = 2",
        "update MOV_NF_COMERCIO set ID_NAT_OPERACAO = 51, ID_MODELO_DOC = 2, ID_MODELO_DOC_FISCAL = 0, DS_SERIE_NF = '1',"
        " DT_SAIDA_ENTRADA = '2025-03-10' where ID_NF_COMERCIO = 800",
    });
    shared::mainConnection().IBTransaction.commit();
    struct Desmarca {
        ~Desmarca()
        {
            testsupport::execute({"update TAB_NAT_OPERACAO set ST_SUGERIR_SERVICO_CLIENTE_CALC = 'N', CD_CFOP3 = null where ID_NAT_OPERACAO = 51",
                                  "update FIX_MODELO_DOC set QT_MAX_SERVICO = null where ID_MODELO_DOC = 2"});
            shared::mainConnection().IBTransaction.commit();
        }
    } desmarca;

    mw->resize(1366, 768);
    mw->ProcuraRegistro = QStringLiteral("id_nf_comercio,800");
    auto* tela = qobject_cast<TfrmNFComercio*>(abre(QStringLiteral("TfrmNFComercio")));
    ASSERT_TRUE(tela);
    QApplication::processEvents();
    const int cliente = tela->cmbDestinatario->findData(3);
    ASSERT_GE(cliente, 0);
    tela->cmbDestinatario->setFocus();
    tela->cmbDestinatario->setCurrentIndex(cliente);
    emit tela->cmbDestinatario->activated(cliente);
    testsupport::esperaCliques();

    const std::string avisos = testsupport::mensagens().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(leCalculo(QStringLiteral("select ds_servico_nf || ':' || qt_servico || ':' || vl_total_servico"
                                       " from mov_nf_comercio_servico where id_nf_comercio = 800")),
              QStringLiteral("MONTAGEM:2.0000:50.00"))
        << avisos;
    EXPECT_EQ(leCalculo(QStringLiteral("select id_destinatario_remetente || ' ' || id_st_nf || ' ' || vl_servico"
                                       " from mov_nf_comercio where id_nf_comercio = 800")),
              QStringLiteral("3 2 50.00"))
        << avisos;
}

}  // namespace
