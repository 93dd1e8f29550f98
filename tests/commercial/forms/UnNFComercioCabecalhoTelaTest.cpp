#include "commercial/UnRegrasOperacao.h"
#include "commercial/forms/UnNFComercio.h"
#include "data/UnDmProdutos.h"
#include "platform/db/DataSet.h"
#include "platform/db/Query.h"
#include "shared/MainConnection.h"
#include "shared/UnLog.h"
#include "shared/UnSeleciona.h"
#include "NFComercioTelaSuite.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

using platform::db::DataSetState;

namespace {

// User 7 may use types 30 (an entry whose series and number are locked)
// and 31 (an exit); person 2 is a client whose defaults name seller 3 and
// carrier 4 (with plate), person 1 our company.
class NFComercioCabecalhoTela : public testsupport::NFComercioTelaSuite {
protected:
    QString nomePasta() const override { return QStringLiteral("nf-comercio-cabecalho"); }

    static void SetUpTestSuite()
    {
        NFComercioTelaSuite::SetUpTestSuite();
        testsupport::execute({
            "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA, CT_EMPRESA, CT_FUNCIONARIO) "
            "values (1, '1', 'Nossa Empresa', 'EMPRESA', 'S', 'N')",
            "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA, CT_REPRESENT) "
            "values (3, '3', 'Vendedor Um', 'VENDEDOR', 'S')",
            "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA, CT_TRANSPORT, DS_PLACA_VEICULO, DS_UF_PLACA) "
            "values (4, '4', 'Transportes', 'TRANSP', 'S', 'XYZ9A88', 'MG')",
            "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA, CT_CLIENTE, CT_FUNCIONARIO, ID_EMPRESA, "
            "ID_VENDEDOR, ID_TRANSPORTADORA) values (2, '2', 'Cliente Um', 'CLIENTE', 'S', 'N', 1, 3, 4)",
            "insert into CAD_CONTATO_PESSOA (ID_CONTATO_PESSOA, ID_PESSOA, NM_CONTATO, ST_CONTATO_COMERCIAL) "
            "values (1, 2, 'Maria', 'S')",
            "insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO, ID_TP_MOV_ESTOQUE, "
            "ST_IMPRIME_NOTA, ST_EDITAR_SERIE_NUMERO, ID_MODELO_DOC) values (30, 'E', 'A Entrada', 1, 'S', 'N', 55)",
            "insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO, ID_TP_MOV_ESTOQUE, "
            "ST_IMPRIME_NOTA) values (31, 'S', 'B Saida', 2, 'S')",
            "insert into TMP_NAT_OPERACAO_USUARIO (ID_USUARIO, ID_NAT_OPERACAO) values (7, 30)",
            "insert into TMP_NAT_OPERACAO_USUARIO (ID_USUARIO, ID_NAT_OPERACAO) values (7, 31)",
        });
        shared::mainConnection().IBTransaction.commit();
    }

    void SetUp() override
    {
        NFComercioTelaSuite::SetUp();
        testsupport::execute({"delete from MOV_NF_COMERCIO"});
        testsupport::execute({"delete from MOV_FINANCEIRO where ID_FINANCEIRO in (9301, 9302)"});
        shared::mainConnection().IBTransaction.commit();
        shared::setPersonSearchLauncher([this](const QString& tipo) {
            tiposPesquisados << tipo;
            return 2;
        });
        abreOperacoes();
    }

    static void tecla(QWidget* alvo, Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier)
    {
        NFComercioTelaSuite::tecla(alvo, k, m, 300);
    }

    QStringList tiposPesquisados;
};

TEST_F(NFComercioCabecalhoTela, TakesAnOperationTypeAndARecipientThroughAltRByKeyboard)
{
    auto* tela = qobject_cast<TfrmNFComercio*>(abre(QStringLiteral("TfrmNFComercio")));
    ASSERT_TRUE(tela);
    QApplication::processEvents();
    auto& nf = dmProdutos->IBQ_NF_Comercio;
    auto v = [&nf](const char* c) { return nf.fieldByName(QLatin1String(c)).asString(); };

    tela->RxDBLookupCombo9->setFocus();
    tecla(tela->RxDBLookupCombo9, Qt::Key_F2);
    ASSERT_EQ(nf.state(), DataSetState::Insert);

    // The entry type: captions of an entry, its model, series and number locked.
    tecla(tela->RxDBLookupCombo9, Qt::Key_Down);
    EXPECT_EQ(v("ID_NAT_OPERACAO"), QStringLiteral("30"));
    EXPECT_EQ(v("ID_TP_MOV_ESTOQUE"), QStringLiteral("1"));
    EXPECT_EQ(v("ID_MODELO_DOC"), QStringLiteral("55"));
    EXPECT_EQ(tela->lblVendedor->text(), QStringLiteral("Comprador"));
    EXPECT_EQ(tela->lblParte->text(), QStringLiteral("Remetente"));
    EXPECT_EQ(tela->lblData->text(), QStringLiteral("Entrada"));
    EXPECT_TRUE(tela->edtSerie->isReadOnly());
    EXPECT_TRUE(tela->edtNumero->isReadOnly());

    // The exit type: the other captions, series and number free again; the
    // new header follows the type chosen last, an exit, and drops the
    // entry's model.
    tecla(tela->RxDBLookupCombo9, Qt::Key_Down);
    EXPECT_EQ(v("ID_NAT_OPERACAO"), QStringLiteral("31"));
    EXPECT_EQ(v("ID_TP_MOV_ESTOQUE"), QStringLiteral("2"));
    EXPECT_EQ(v("ID_MODELO_DOC"), QString());
    EXPECT_EQ(tela->lblParte->text(), QStringLiteral("Destinatário"));
    EXPECT_EQ(tela->lblData->text(), QStringLiteral("Saída"));
    EXPECT_FALSE(tela->edtSerie->isReadOnly());

    // Alt+R: the recipient search for senders/recipients; the client's
    // defaults arrive in the header and on screen.
    tecla(tela->RxDBLookupCombo9, Qt::Key_R, Qt::AltModifier);
    EXPECT_EQ(tiposPesquisados, QStringList{QStringLiteral("R")});
    EXPECT_EQ(v("ID_DESTINATARIO_REMETENTE"), QStringLiteral("2"));
    EXPECT_EQ(tela->cmbDestinatario->currentText(), QStringLiteral("CLIENTE"));
    EXPECT_EQ(v("ID_EMPRESA"), QStringLiteral("1"));
    EXPECT_EQ(tela->cmbEmpresa->currentText(), QStringLiteral("EMPRESA"));
    EXPECT_EQ(tela->dblVendedor->currentText(), QStringLiteral("VENDEDOR"));
    EXPECT_EQ(tela->RxDBLookupCombo6->currentText(), QStringLiteral("TRANSP"));
    EXPECT_EQ(tela->edtPlaca->text(), QStringLiteral("XYZ9A88"));
    EXPECT_EQ(tela->edtUFPlaca->text(), QStringLiteral("MG"));
    EXPECT_EQ(tela->edtContato->text(), QStringLiteral("Maria"));
    EXPECT_EQ(nf.state(), DataSetState::Insert);
    EXPECT_TRUE(testsupport::mensagens().isEmpty()) << testsupport::mensagens().join(QLatin1Char('\n')).toStdString();
    nf.cancel();
}

// Choosing the client tells its balance of credit payments at the header's
// company: 100,00 of credit at company 1, though 250,00 used at company 5
// leave it negative over both.
TEST_F(NFComercioCabecalhoTela, ChosenClientTellsItsCreditAtTheHeadersCompany)
{
    testsupport::execute({
        "update or insert into FIX_TP_PAGTO (ID_TP_PAGTO, DS_TP_PAGTO, ID_TP_PAGTO_NFE) values (93, 'CREDITO', -454)",
        "insert into MOV_FINANCEIRO (ID_FINANCEIRO, ID_PESSOA, ID_EMPRESA, ID_MOTIVO_FINANC, ID_TP_MOV_FINANC, DT_EMISSAO, "
        "DT_VENCTO, DT_BAIXA, VL_DOCUMENTO, VL_BAIXA, ID_TP_PAGTO, ID_SITUACAO_COBRANCA) values (9301, 2, 1, 10, 1, "
        "'2025-01-10', '2025-01-10', '2025-01-10', 100, 100, 93, 0)",
        "insert into MOV_FINANCEIRO (ID_FINANCEIRO, ID_PESSOA, ID_EMPRESA, ID_MOTIVO_FINANC, ID_TP_MOV_FINANC, DT_EMISSAO, "
        "DT_VENCTO, DT_BAIXA, VL_DOCUMENTO, VL_BAIXA, ID_TP_PAGTO, ID_SITUACAO_COBRANCA) values (9302, 2, 5, 10, 2, "
        "'2025-01-10', '2025-01-10', '2025-01-10', 250, 250, 93, 0)",
    });
    shared::mainConnection().IBTransaction.commit();
    auto* tela = qobject_cast<TfrmNFComercio*>(abre(QStringLiteral("TfrmNFComercio")));
    ASSERT_TRUE(tela);
    QApplication::processEvents();
    auto& nf = dmProdutos->IBQ_NF_Comercio;
    tela->RxDBLookupCombo9->setFocus();
    tecla(tela->RxDBLookupCombo9, Qt::Key_F2);
    ASSERT_EQ(nf.state(), DataSetState::Insert);
    tecla(tela->RxDBLookupCombo9, Qt::Key_Down);
    tecla(tela->RxDBLookupCombo9, Qt::Key_Down);
    ASSERT_EQ(nf.fieldByName(QStringLiteral("ID_NAT_OPERACAO")).asString(), QStringLiteral("31"));
    tela->cmbEmpresa->setFocus();
    for (int i = 0; i < tela->cmbEmpresa->count() && tela->cmbEmpresa->currentText() != QLatin1String("EMPRESA"); ++i)
        tecla(tela->cmbEmpresa, Qt::Key_Down);
    ASSERT_EQ(nf.fieldByName(QStringLiteral("ID_EMPRESA")).asString(), QStringLiteral("1"));
    platform::ui::Script::clearShown();

    tecla(tela->RxDBLookupCombo9, Qt::Key_R, Qt::AltModifier);
    EXPECT_EQ(nf.fieldByName(QStringLiteral("ID_DESTINATARIO_REMETENTE")).asString(), QStringLiteral("2"));
    EXPECT_EQ(testsupport::mensagens(),
              QStringList{QStringLiteral("Este cliente tem um crédito de R$ 100,00 que pode ser utilizado para pagamento")});
    nf.cancel();
    testsupport::execute({"delete from MOV_FINANCEIRO where ID_FINANCEIRO in (9301, 9302)"});
    shared::mainConnection().IBTransaction.commit();
}

// The whole header-and-items path by keyboard: a type, the recipient
// through Alt+R, then two lines through F2 and F3 on "2.Produtos".
TEST_F(NFComercioCabecalhoTela, ATypeARecipientAndTwoItemsByKeyboardOnly)
{
    testsupport::execute({"insert into CAD_PRODUTO (ID_PRODUTO, CD_PRODUTO, NM_PRODUTO, DS_PRODUTO_NF, DS_UNIDADE, VL_VENDA) "
                          "values (30, 'A30', 'ALICATE', 'ALICATE', 'UN', 12.5)",
                          "insert into CAD_PRODUTO (ID_PRODUTO, CD_PRODUTO, NM_PRODUTO, DS_PRODUTO_NF, DS_UNIDADE, VL_VENDA) "
                          "values (31, 'B31', 'BROCA', 'BROCA', 'UN', 3)",
                          "update TAB_NAT_OPERACAO set ID_TP_PRECO = 6, VL_MULTIPLICADOR_PRECO = 1 where ID_NAT_OPERACAO = 31"});
    shared::mainConnection().IBTransaction.commit();
    QList<int> produtos{30, 31};
    shared::setProductSearchLauncher([&](bool, bool, int nat) {
        EXPECT_EQ(nat, 31);
        return produtos.isEmpty() ? 0 : produtos.takeFirst();
    });
    auto* tela = qobject_cast<TfrmNFComercio*>(abre(QStringLiteral("TfrmNFComercio")));
    ASSERT_TRUE(tela);
    QApplication::processEvents();
    auto& nf = dmProdutos->IBQ_NF_Comercio;

    tela->RxDBLookupCombo9->setFocus();
    tecla(tela->RxDBLookupCombo9, Qt::Key_F2);
    tecla(tela->RxDBLookupCombo9, Qt::Key_Down);
    tecla(tela->RxDBLookupCombo9, Qt::Key_Down);
    ASSERT_EQ(nf.fieldByName(QStringLiteral("ID_NAT_OPERACAO")).asInteger(), 31);
    tecla(tela->RxDBLookupCombo9, Qt::Key_R, Qt::AltModifier);
    ASSERT_EQ(nf.fieldByName(QStringLiteral("ID_DESTINATARIO_REMETENTE")).asInteger(), 2);
    for (QLineEdit* data : {tela->edtEmissao, tela->edtEntradaSaida}) {
        // The dates start at today's: reached by Tab, the date shown is
        // selected and typed over.
        data->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(data, QStringLiteral("15/03/2025"));
        QTest::keyClick(data, Qt::Key_Tab);
    }

    // Alt+2 saves the header and shows the lines.
    tecla(QApplication::focusWidget(), Qt::Key_2, Qt::AltModifier);
    ASSERT_EQ(tela->pc->currentIndex(), 1) << testsupport::mensagens().join(QLatin1Char('\n')).toStdString();
    ASSERT_EQ(nf.state(), DataSetState::Browse) << testsupport::mensagens().join(QLatin1Char('\n')).toStdString();
    const int id = nf.fieldByName(QStringLiteral("ID_NF_COMERCIO")).asInteger();
    ASSERT_GT(id, 0);
    auto& linhas = dmProdutos->IBQ_NF_Comercio_Item;
    for (const char* qtde : {"2", "3"}) {
        tecla(QApplication::focusWidget() ? QApplication::focusWidget() : tela->pc, Qt::Key_F2);
        ASSERT_EQ(linhas.state(), DataSetState::Insert) << testsupport::mensagens().join(QLatin1Char('\n')).toStdString();
        ASSERT_EQ(QApplication::focusWidget(), static_cast<QWidget*>(tela->DBEdit16));
        QTest::keyClick(tela->DBEdit16, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(tela->DBEdit16, QString::fromLatin1(qtde));
        QTest::keyClick(tela->DBEdit16, Qt::Key_Tab);
        tecla(QApplication::focusWidget(), Qt::Key_F3);
        ASSERT_EQ(linhas.state(), DataSetState::Browse) << testsupport::mensagens().join(QLatin1Char('\n')).toStdString();
    }
    EXPECT_EQ(testsupport::readFromSecondAttachment(
                  shared::mainConnection().IBDezeridi.databaseName(),
                  QStringLiteral("select list(ID_PRODUTO || ':' || QT_PRODUTO || ':' || VL_TOTAL, ' ') from (select * from "
                                 "MOV_NF_COMERCIO_ITEM where ID_NF_COMERCIO = %1 order by ID_PRODUTO)")
                      .arg(id)),
              QStringLiteral("30:2.000:25.00 31:3.000:9.00"));
    EXPECT_EQ(testsupport::readFromSecondAttachment(shared::mainConnection().IBDezeridi.databaseName(),
                                                    QStringLiteral("select ID_DESTINATARIO_REMETENTE || ':' || ID_NAT_OPERACAO "
                                                                   "from MOV_NF_COMERCIO where ID_NF_COMERCIO = %1")
                                                        .arg(id)),
              QStringLiteral("2:31"));
    shared::setProductSearchLauncher({});
}

}  // namespace
