// "Capturar Pedido da Loja Virtual" from the menu: its size at 1366x768,
// the capture by keyboard against the store on 127.0.0.1, and "Consultar
// Pedido" opening the operation form once.

#include "commercial/forms/NFComercioTelaSuite.h"
#include "data/UnDmFinanceiro.h"
#include "finance/UnRegrasFinanceiro.h"
#include "integrations/PedidoLojaFixture.h"
#include "integrations/forms/UnCapturarPedidoLojaVirtual.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QProgressBar>
#include <QPushButton>
#include <QAbstractItemModel>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Drives the capture form inside the real main window, with a fake web server in the store's
// place. The server and the store's records are made once for the suite, while the window, the
// finance module and the forms are set up again for each test. The tests share the database, so
// each works with its own order number, 4711 or 9301.
class CapturarPedidoLojaVirtualTela : public testsupport::NFComercioTelaSuite {
protected:
    QString nomePasta() const override { return QStringLiteral("capturar-pedido-loja"); }

    static void SetUpTestSuite()
    {
        ScreenSuite::SetUpTestSuite();
        // Owned by the suite and freed in TearDownTestSuite. It exists before preparaLoja, which
        // takes it by reference.
        loja_ = new testsupport::FakeWebServer;
        lojafixture::preparaLoja(*loja_);
        // The operation types the logged-in user (7) may see.
        lojafixture::sql(QStringLiteral("insert into tmp_nat_operacao_usuario (id_usuario, id_nat_operacao) values (7, %1)")
                             .arg(lojafixture::kNaturezaLoja));
        lojafixture::commit();
    }
    static void TearDownTestSuite()
    {
        delete loja_;
        loja_ = nullptr;
        ScreenSuite::TearDownTestSuite();
    }
    void SetUp() override
    {
        ScreenSuite::SetUp();
        // dmFinanceiro is created first because the finance rules are installed on that object.
        abreOperacoes([] {
            dmFinanceiro = new TdmFinanceiro;
            finance::InstalaRegrasFinanceiro(*dmFinanceiro);
            integrations::forms::installIntegrationsForms();
        });
    }
    void TearDown() override
    {
        // The base closes down first and the finance module goes last, so anything the base tears
        // down can still reach it.
        NFComercioTelaSuite::TearDown();
        delete dmFinanceiro;
        dmFinanceiro = nullptr;
    }

    // Triggers the menu entry and returns the form found under the main window, or null. It uses
    // EXPECT and an explicit return because ASSERT macros need a void function; callers assert on
    // the result.
    TfrmCapturarPedidoLojaVirtual* abreDoMenu()
    {
        QAction* acao = mw->acaoMenu(QStringLiteral("Comércio"), QStringLiteral("Capturar Pedido da Loja Virtual"));
        EXPECT_NE(acao, nullptr);
        if (!acao)
            return nullptr;
        acao->trigger();
        return mw->findChild<TfrmCapturarPedidoLojaVirtual*>();
    }

    int operacoesAbertas() const
    {
        int n = 0;
        // Searches all descendants and compares the exact class name, so forms opened at any depth
        // count, hidden ones included.
        for (QWidget* w : mw->findChildren<QWidget*>())
            if (qstrcmp(w->metaObject()->className(), "TfrmNFComercio") == 0)
                ++n;
        return n;
    }

    // Static because the suite-level set-up is static and both tests share one server.
    static testsupport::FakeWebServer* loja_;
};

testsupport::FakeWebServer* CapturarPedidoLojaVirtualTela::loja_ = nullptr;

TEST_F(CapturarPedidoLojaVirtualTela, FromTheMenuByKeyboard)
{
    auto* tela = abreDoMenu();
    ASSERT_NE(tela, nullptr);
    EXPECT_EQ(tela->windowTitle(), QStringLiteral("Capturar Pedido da Loja Virtual"));
    EXPECT_EQ(tela->btnConfirmar->text(), QStringLiteral("&Capturar Pedido"));
    EXPECT_FALSE(tela->lblAguarde->isVisible());
    EXPECT_FALSE(tela->Gauge1->isVisible());
    mw->resize(1366, 768);
    const QString png = pasta + QStringLiteral("/CapturarPedidoLojaVirtual.png");
    mw->grab().save(png);
    qInfo("screen: %s", qPrintable(png));
    // The size hint is what the layout asks for, so a form too large for the screen fails here
    // even if the window clips it.
    EXPECT_LE(tela->sizeHint().width(), 1366);
    EXPECT_LE(tela->sizeHint().height(), 768);

    // The number by keyboard: a separator is not taken, Enter captures.
    loja_->set(QStringLiteral("/pedidos/4711.xml"), 200,
               lojafixture::pedidoXml({{"NUMEROCOMPRA", "4711"}, {"CPFCOMPRADOR", "47114711471"}}));
    // The window has to be active, or QApplication::focusWidget() would not report the field
    // reached by Tab.
    tela->activateWindow();
    tela->mskNomeArquivo->setFocus();
    QTest::keyClicks(tela->mskNomeArquivo, QStringLiteral("47/11"));
    EXPECT_EQ(tela->mskNomeArquivo->text(), QStringLiteral("4711"));
    QTest::keyClick(tela->mskNomeArquivo, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), tela->btnConsultarPedido);
    // Tab has moved the focus to the other button, so it returns to the number before Enter.
    tela->mskNomeArquivo->setFocus();
    platform::ui::Script::clearShown();
    QTest::keyClick(tela->mskNomeArquivo, Qt::Key_Return);
    testsupport::esperaCliques();
    // The typed number has to arrive at the server as the file name of the order.
    EXPECT_TRUE(loja_->asked().contains(QStringLiteral("/pedidos/4711.xml")));
    // This CPF was given to the order above only to find its buyer again in the person table.
    EXPECT_FALSE(lojafixture::le(QStringLiteral("select id_pessoa from cad_pessoa where no_cnpj_cpf = '47114711471'")).isEmpty());
    EXPECT_FALSE(tela->lblAguarde->isVisible());
    EXPECT_FALSE(tela->Gauge1->isVisible());
    EXPECT_TRUE(testsupport::mensagens().contains(QStringLiteral("Processamento concluído com sucesso.")))
        << testsupport::mensagens().join('|').toStdString();
    // No row reads as an empty value, which toInt turns into 0; the assertion below then ends the
    // test before id is used.
    const int id = lojafixture::le(QStringLiteral("select id_nf_comercio from mov_nf_comercio where ds_pedido_cliente = '4711'")).toInt();
    ASSERT_NE(id, 0);
    EXPECT_EQ(lojafixture::conta(QStringLiteral("mov_financeiro"), QStringLiteral("id_nf_comercio = %1").arg(id)), 3);

    // The captured operation opens in the operation form, its items loaded.
    tela->btnConsultarPedido->setFocus();
    // Space presses the focused button, so the consultation also works without the mouse.
    QTest::keyClick(tela->btnConsultarPedido, Qt::Key_Space);
    testsupport::esperaCliques();
    auto* nf = mw->findChild<TfrmNFComercio*>();
    ASSERT_NE(nf, nullptr);
    // The form must show the operation just captured, not merely open.
    EXPECT_EQ(nf->operacaoMostrada(), id);
    // The items page (Alt+2) lists the order's line.
    tecla(nf->pc, Qt::Key_2, Qt::AltModifier);
    // Checked before use, since a grid without a data set has no model to count rows in.
    ASSERT_NE(nf->RxDBGrid1->model(), nullptr);
    EXPECT_EQ(nf->RxDBGrid1->model()->rowCount(), 1);
    // The installments page (Alt+5) lists its three receivables.
    tecla(nf->pc, Qt::Key_5, Qt::AltModifier);
    ASSERT_NE(nf->RxDBGrid2->model(), nullptr);
    EXPECT_EQ(nf->RxDBGrid2->model()->rowCount(), 3);
}

TEST_F(CapturarPedidoLojaVirtualTela, ConsultationOpensTheOperationOnce)
{
    // Writes the operation directly, so this test needs no capture. The first arg fills both %1,
    // making the store's company also the other party, and the second fills %2.
    lojafixture::sql(QStringLiteral("insert into mov_nf_comercio (id_nf_comercio, id_empresa, id_nat_operacao,"
                                    " id_destinatario_remetente, id_st_nf, dt_emissao, ds_pedido_cliente) values (9301, %1,"
                                    " %2, %1, 2, current_date, '9301')")
                         .arg(lojafixture::kEmpresaLoja)
                         .arg(lojafixture::kNaturezaLoja));
    // Committed so that the row can be seen outside the transaction that inserted it.
    lojafixture::commit();
    auto* tela = abreDoMenu();
    ASSERT_NE(tela, nullptr);
    tela->mskNomeArquivo->setText(QStringLiteral("no-such"));
    clica(tela->btnConsultarPedido);
    // value() gives an empty text when there is no message at all, so the test fails on the
    // comparison instead of on a bad index.
    EXPECT_EQ(testsupport::mensagens().value(testsupport::mensagens().size() - 1), QStringLiteral("Pedido não encontrado"));
    EXPECT_EQ(operacoesAbertas(), 0);

    tela->mskNomeArquivo->setText(QStringLiteral("9301"));
    clica(tela->btnConsultarPedido);
    EXPECT_EQ(operacoesAbertas(), 1);
    // Set again so the second search does not depend on what the first left in the field. The
    // count must stay at 1: the operation already open is not opened twice.
    tela->mskNomeArquivo->setText(QStringLiteral("9301"));
    clica(tela->btnConsultarPedido);
    EXPECT_EQ(operacoesAbertas(), 1);
}

}  // namespace
