#include "finance/forms/UnCadastroFormasPagamento.h"
#include "people/forms/UnCadastroPessoas.h"
#include "platform/core/Messages.h"
#include "platform/db/DataSet.h"
#include "screens/Programa.h"
#include "shared/UnWeb.h"
#include "shell/forms/UnMenuPrincipal.h"
#include "support/FakeWebServer.h"
#include "support/TestDatabase.h"
#include "support/forms/ScreenSuite.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace app_forca_venda_tela {

// The sales-force app from the registers of a new installation: a client
// and a payment form sent, deleted and refused by keyboard, against a
// local app.
class AppForcaVendaTela : public telas::ProgramaSuite {
protected:
    QString nomePasta() const override { return QStringLiteral("app-forca-venda"); }

    void SetUp() override
    {
        ProgramaSuite::SetUp();
        server_ = std::make_unique<testsupport::FakeWebServer>();
        shared::setSettingValue(QStringLiteral("AppForcaVendas/EnderecoBase"), server_->base() + QStringLiteral("/api"));
        for (const QString& sql : {
                 QStringLiteral("update tab_parametro set ST_SINCRONIZAR_APP_FORCA_VENDA = 'S', DS_TOKEN_APP_FORCA_VENDA = 'tok-tela'"),
                 QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA, TP_PESSOA,"
                                " ID_VENDEDOR_APP_FORCA_VENDA) values (9147, 'V9147', 'Vendedor App', 'VENDEDOR APP', 'F', 'V-7')"),
                 QStringLiteral("insert into TAB_TABELA_PRECO (ID_TABELA_PRECO, DS_TABELA_PRECO, ID_APP_FORCA_VENDA)"
                                " values (9146, 'Varejo', 'T1')"),
                 QStringLiteral("insert into TAB_PLANO_PAGTO (ID_PLANO_PAGTO, NM_PLANO_PAGTO, QT_PARCELAS, ID_APP_FORCA_VENDA)"
                                " values (9146, '30/60', 2, 'P1')"),
                 QStringLiteral("insert into FIX_TP_PAGTO (ID_TP_PAGTO, DS_TP_PAGTO, ID_APP_FORCA_VENDA, ST_USO_VENDEDOR)"
                                " values (9146, 'Boleto', 'F1', 'S')"),
                 QStringLiteral("insert into FIX_TP_PAGTO (ID_TP_PAGTO, DS_TP_PAGTO, ST_USO_VENDEDOR) values (9148, 'Pix', 'S')"),
                 QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA, TP_PESSOA, NO_CNPJ_CPF,"
                                " ID_VENDEDOR, ID_TABELA_PRECO, ID_TP_PAGTO, ID_PLANO_PAGTO, CT_CONTRIBUINTE_ICMS, CT_CATEGORIA,"
                                " CT_CLIENTE) values (9146, 'C9146', 'Ferragens do App Ltda', 'FERRAGENS APP', 'J',"
                                " '11222333000181', 9147, 9146, 9146, 9146, 'S', 'R', 'S')"),
             })
            naOutraEstacao(sql);
    }
    void TearDown() override
    {
        shared::clearSettingValues();
        server_.reset();
        ProgramaSuite::TearDown();
    }

    QString segundaEstacao(const QString& sql) const { return testsupport::readFromSecondAttachment(databasePath(), sql).trimmed(); }
    static QString avisos() { return testsupport::mensagens().join(QLatin1Char('\n')); }

    // The tabs that hold the widget brought forward with Alt and the
    // number their titles underline.
    static void mostraPagina(QWidget* campo)
    {
        for (QWidget* w = campo; w; w = w->parentWidget()) {
            auto* abas = qobject_cast<QTabWidget*>(w->parentWidget() ? w->parentWidget()->parentWidget() : nullptr);
            const int i = abas ? abas->indexOf(w) : -1;
            if (i < 0 || abas->currentIndex() == i)
                continue;
            const QString titulo = abas->tabText(i);
            const int marca = titulo.indexOf(QLatin1Char('&'));
            ASSERT_GE(marca, 0) << "no key reaches the page " << titulo.toStdString();
            QWidget* foco = QApplication::focusWidget() ? QApplication::focusWidget() : abas;
            QTest::keyClick(foco, Qt::Key(titulo.at(marca + 1).toUpper().unicode()), Qt::AltModifier);
            QApplication::processEvents();
            ASSERT_EQ(abas->currentIndex(), i) << "Alt+" << titulo.at(marca + 1).toLatin1() << " did not show "
                                               << titulo.toStdString();
        }
        QApplication::processEvents();
    }
    // The focused button pressed with the space bar.
    static void aperta(QPushButton* botao)
    {
        ASSERT_EQ(QApplication::focusWidget(), botao);
        QTest::keyClick(botao, Qt::Key_Space);
        QTest::qWait(100);
        testsupport::esperaCliques();
        QApplication::processEvents();
    }

    std::unique_ptr<testsupport::FakeWebServer> server_;
};

TEST_F(AppForcaVendaTela, ClienteEFormaDePagamentoNoAppPeloTeclado)
{
    mw->ProcuraRegistro = QStringLiteral("ID_PESSOA,9146");
    auto* pessoas = qobject_cast<TfrmCadastroPessoas*>(abre(QStringLiteral("TfrmCadastroPessoas"), "FICHA"));
    ASSERT_NE(pessoas, nullptr) << avisos().toStdString();
    QApplication::processEvents();
    ASSERT_EQ(pessoas->dsPadrao->dataSet()->fieldValue(QStringLiteral("ID_PESSOA")).toInt(), 9146);

    // "Atualizar no APP": the client goes with its record and the outcome
    // shows on the page.
    server_->set(QStringLiteral("/api/clientes"), 201, R"({"success":true,"data":{"id":"C-9146"}})");
    mostraPagina(pessoas->btnAtualizarMensagemAPI);
    percorreComTab(pessoas->btnConsultarLogEvento, pessoas->btnAtualizarMensagemAPI);
    aperta(pessoas->btnAtualizarMensagemAPI);
    ASSERT_EQ(server_->requests().size(), 1) << avisos().toStdString();
    EXPECT_TRUE(server_->requests().first().startsWith("POST /api/clientes "));
    EXPECT_TRUE(server_->requests().first().contains(R"("razao_social":"Ferragens do App Ltda")"));
    EXPECT_EQ(segundaEstacao(QStringLiteral("select ST_SITUACAO_APP || ID_APP_FORCA_VENDA || DS_RETORNO_API_APP from CAD_PESSOA"
                                            " where ID_PESSOA = 9146")),
              QStringLiteral("1C-9146True"));
    EXPECT_EQ(pessoas->findChild<QLineEdit*>(QStringLiteral("edt_ID_APP_FORCA_VENDA"))->text().trimmed(), QStringLiteral("C-9146"));
    EXPECT_EQ(pessoas->findChild<QLineEdit*>(QStringLiteral("edt_DS_MENSAGEM_API_APP"))->text().trimmed(),
              QStringLiteral("Incluído com sucesso"));
    foto(QStringLiteral("1-cliente-incluido"));

    // "Excluir no APP" refused by the app keeps the id; the second goes.
    ASSERT_TRUE(pessoas->btnExcluirPessoaAPI->isEnabled());
    server_->set(QStringLiteral("/api/clientes/C-9146"), 409, R"({"success":false,"message":"Cliente com pedidos no APP"})");
    percorreComTab(pessoas->btnAtualizarMensagemAPI, pessoas->btnExcluirPessoaAPI);
    aperta(pessoas->btnExcluirPessoaAPI);
    EXPECT_EQ(segundaEstacao(QStringLiteral("select ST_SITUACAO_APP || ID_APP_FORCA_VENDA || DS_MENSAGEM_API_APP from CAD_PESSOA"
                                            " where ID_PESSOA = 9146")),
              QStringLiteral("7C-9146Cliente com pedidos no APP"));
    foto(QStringLiteral("2-exclusao-recusada"));
    server_->set(QStringLiteral("/api/clientes/C-9146"), 200, R"({"success":true})");
    pessoas->btnExcluirPessoaAPI->setFocus();
    aperta(pessoas->btnExcluirPessoaAPI);
    EXPECT_EQ(segundaEstacao(QStringLiteral("select ST_SITUACAO_APP || coalesce(ID_APP_FORCA_VENDA, '-') from CAD_PESSOA"
                                            " where ID_PESSOA = 9146")),
              QStringLiteral("4-"));
    EXPECT_EQ(server_->requests().size(), 3);

    // The payment form's register: a new form included, a form not for
    // sale refused.
    mw->ProcuraRegistro = QStringLiteral("ID_TP_PAGTO,9148");
    auto* formas = qobject_cast<TfrmCadastroFormasPagamento*>(abre(QStringLiteral("TfrmCadastroFormasPagamento"), "FICHA"));
    ASSERT_NE(formas, nullptr) << avisos().toStdString();
    QApplication::processEvents();
    ASSERT_EQ(formas->NomeDataSet->fieldValue(QStringLiteral("ID_TP_PAGTO")).toInt(), 9148);
    EXPECT_FALSE(formas->btnExcluirApp->isEnabled());
    server_->set(QStringLiteral("/api/formas-pagamento"), 201, R"({"success":true,"data":{"id":88}})");
    percorreComTab(formas->edDescricao, formas->btnAtualizarApp);
    aperta(formas->btnAtualizarApp);
    EXPECT_EQ(segundaEstacao(QStringLiteral("select ST_SITUACAO_APP || '|' || ID_APP_FORCA_VENDA || '|' || DS_MENSAGEM_API_APP"
                                            " from FIX_TP_PAGTO where ID_TP_PAGTO = 9148")),
              QStringLiteral("1|88|Incluído com sucesso"));
    EXPECT_TRUE(server_->requests().last().endsWith(R"({"nome":"Pix"})"));
    EXPECT_TRUE(formas->btnExcluirApp->isEnabled());
    foto(QStringLiteral("3-forma-incluida"));

    naOutraEstacao(QStringLiteral("update FIX_TP_PAGTO set ST_USO_VENDEDOR = 'N' where ID_TP_PAGTO = 9148"));
    formas->NomeDataSet->refresh();
    platform::ui::Script::clearShown();
    formas->btnAtualizarApp->setFocus();
    aperta(formas->btnAtualizarApp);
    EXPECT_EQ(avisos(), QStringLiteral("Esta forma de pagamento não está disponível para venda"));
    EXPECT_EQ(server_->requests().size(), 4);
    EXPECT_TRUE(linhasAvisos().isEmpty()) << linhasAvisos().join(QLatin1Char('\n')).toStdString();
}

}  // namespace app_forca_venda_tela
