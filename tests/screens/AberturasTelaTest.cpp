#include "screens/Programa.h"

#include "platform/ui/Messages.h"
#include "products/forms/UnCadastroProdutos.h"
#include "products/forms/UnParPlanilhaProdutoDisponivelVenda.h"
#include "reports/forms/UnTabelaRelatorio.h"
#include "shared/MainConnection.h"
#include "shell/forms/UnMenuPrincipal.h"
#include "shell/forms/UnRegistroAlteracoesDados.h"
#include "shell/forms/unPesquisaPessoa.h"
#include "support/TestDatabase.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

// Screens opened by a button of another screen, on the program's own
// start-up: what the opened screen shows.
class Aberturas : public telas::ProgramaSuite {
protected:
    QString nomePasta() const override { return QStringLiteral("aberturas"); }
    bool bancoPorCaso() const override { return true; }

    QWidget* abreRegistro(const char* classe, const char* campo, int id)
    {
        fechaTudo();
        mw->AbreRegistro(QString::fromLatin1(classe), QString::fromLatin1(campo), id, false);
        QApplication::processEvents();
        QMdiSubWindow* sub = mw->mdiArea->activeSubWindow();
        return sub ? sub->widget() : nullptr;
    }
};

// "Consultar Log de Eventos" of the people, address, task and product
// registers: the viewer on the register's log table and the record shown,
// its search run (the record's rows only; the tasks' table has no logged
// event, so its search finds nothing and says so).
TEST_F(Aberturas, TheEventLogOpensOnTheRegistersTableAndRecord)
{
    testsupport::execute(
        {"insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA, CT_CLIENTE) values (9801, '9801', 'PESSOA LOG', 'PESSOA LOG', 'S')",
         "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA, CT_CLIENTE) values (9802, '9802', 'OUTRA', 'OUTRA', 'S')",
         "insert into TAB_CIDADE (ID_CIDADE, NM_CIDADE, SG_ESTADO) values (9801, 'Belém', 'PA')",
         "insert into CAD_END_PESSOA (ID_END_PESSOA, ID_PESSOA, NO_CEP, ID_CIDADE, NM_LOGRADOURO, DS_NUMERO, NM_BAIRRO, ST_FATURA, "
         "ST_ENTREGA) values (9801, 9801, '66010000', 9801, 'Rua do Log', '1', 'Campina', 'S', 'S')",
         "insert into TAB_TAREFA (ID_TAREFA, DS_TAREFA, ID_ST_TAREFA, ID_TP_TAREFA, ID_PRIORIDADE_TAREFA) values (9801, 'Ligar', 1, 1, 1)",
         "insert into CAD_PRODUTO (ID_PRODUTO, CD_PRODUTO, NM_PRODUTO, DS_UNIDADE) values (9801, 'LOG-1', 'PRODUTO LOG', 'UN')",
         // A row of the record and one of another record, for each table.
         "insert into MOV_LOG_CONTROLE (ID_LOG_CONTROLE, ID_LOG_EVENTO, DH_LOG_EVENTO, ID_LOG_USUARIO, ID_LOG_REGISTRO, DS_LOG_OBSERVACAO) "
         "values (-9801, 26, current_timestamp, 0, 9801, 'pessoa')",
         "insert into MOV_LOG_CONTROLE (ID_LOG_CONTROLE, ID_LOG_EVENTO, DH_LOG_EVENTO, ID_LOG_USUARIO, ID_LOG_REGISTRO, DS_LOG_OBSERVACAO) "
         "values (-9802, 26, current_timestamp, 0, 9802, 'outra')",
         "insert into MOV_LOG_CONTROLE (ID_LOG_CONTROLE, ID_LOG_EVENTO, DH_LOG_EVENTO, ID_LOG_USUARIO, ID_LOG_REGISTRO, DS_LOG_OBSERVACAO) "
         "values (-9803, 28, current_timestamp, 0, 9801, 'endereco')",
         "insert into MOV_LOG_CONTROLE (ID_LOG_CONTROLE, ID_LOG_EVENTO, DH_LOG_EVENTO, ID_LOG_USUARIO, ID_LOG_REGISTRO, DS_LOG_OBSERVACAO) "
         "values (-9804, 28, current_timestamp, 0, 9802, 'outro')",
         "insert into MOV_LOG_CONTROLE (ID_LOG_CONTROLE, ID_LOG_EVENTO, DH_LOG_EVENTO, ID_LOG_USUARIO, ID_LOG_REGISTRO, DS_LOG_OBSERVACAO) "
         "values (-9805, 43, current_timestamp, 0, 9801, 'produto')",
         "insert into MOV_LOG_CONTROLE (ID_LOG_CONTROLE, ID_LOG_EVENTO, DH_LOG_EVENTO, ID_LOG_USUARIO, ID_LOG_REGISTRO, DS_LOG_OBSERVACAO) "
         "values (-9806, 43, current_timestamp, 0, 9802, 'outro')"});
    shared::mainConnection().IBTransaction.commit();
    const struct {
        const char* nome;
        const char* classe;
        const char* campo;
        int tabela;
        const char* observacao;  // the one row found; null: none
    } casos[] = {
        {"people", "TfrmCadastroPessoas", "id_pessoa", 2, "pessoa"},
        {"addresses", "TfrmCadastroEnderecoPessoas", "id_end_pessoa", 5, "endereco"},
        {"tasks", "TfrmAgendaTarefas", "id_tarefa", 6, nullptr},
        {"products", "TfrmCadastroProdutos", "id_produto", 7, "produto"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        QWidget* tela = abreRegistro(c.classe, c.campo, 9801);
        ASSERT_NE(tela, nullptr);
        auto* botao = tela->findChild<QPushButton*>(QStringLiteral("btnConsultarLogEvento"));
        ASSERT_NE(botao, nullptr);
        platform::ui::Script::clearShown();
        botao->click();
        QApplication::processEvents();
        auto* log = ativa<TfrmRegistroAlteracoesDados>();
        ASSERT_NE(log, nullptr);
        EXPECT_EQ(log->lkTabela->currentData().toInt(), c.tabela) << qPrintable(log->lkTabela->currentText());
        EXPECT_EQ(log->ceIDRegistro->value(), 9801);
        EXPECT_EQ(log->dtInicial->date(), QDate(1900, 1, 1));
        if (c.observacao) {
            EXPECT_EQ(log->PageControl1->currentIndex(), 1) << "the search ran";
            ASSERT_EQ(log->DBGrid1->rowCount(), 1);
            EXPECT_EQ(log->DBGrid1->item(0, 3)->text(), QString::fromLatin1(c.observacao));
        } else {
            EXPECT_TRUE(testsupport::mensagens().contains(QStringLiteral("Nenhum registro encontrado!")))
                << qPrintable(testsupport::mensagens().join(QLatin1Char('\n')));
        }
    }
    fechaTudo();
}

// "Publicar Planilha" of the available-products sheet: the models register
// on the model of key -1, its name fixed, on its publication options, with
// only Cancelar and Salvar on the toolbar.
TEST_F(Aberturas, PublishingTheSheetOpensItsModelReadyToPublish)
{
    fechaTudo();
    auto* dialogo = new TfrmParPlanilhaProdutoDisponivelVenda;
    mw->AbreFilhoMDI(dialogo);
    dialogo->mskNomeRelatorio->setText(QStringLiteral("Lista da Semana"));
    dialogo->BitBtn1->click();
    QApplication::processEvents();
    auto* modelos = ativa<TfrmTabelaRelatorio>();
    ASSERT_NE(modelos, nullptr);
    EXPECT_EQ(modelos->windowTitle(), QStringLiteral("Tabela de Planilhas - Lista da Semana"));
    EXPECT_TRUE(modelos->edtNome->isReadOnly());
    EXPECT_FALSE(modelos->edtNome->isEnabled());
    EXPECT_FALSE(modelos->keyPreview());
    EXPECT_EQ(modelos->pc->currentWidget(), modelos->TabSheet4);
    for (QToolButton* b : mw->botoesBarra())
        EXPECT_EQ(b->isVisible(), b == mw->bttCancelar || b == mw->bttSalvar) << qPrintable(b->objectName());
    fechaTudo();
}

// The product register's "Pesquisar Cliente" beside the maker: the person
// search over the makers, the register disabled until it goes.
TEST_F(Aberturas, TheProductRegisterOpensThePersonSearchOnItsMaker)
{
    testsupport::execute({"insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA, CT_FABRICA) values (9811, '9811', "
                          "'FABRICA', 'FABRICA', 'S')",
                          "insert into CAD_PRODUTO (ID_PRODUTO, CD_PRODUTO, NM_PRODUTO, DS_UNIDADE, ID_FABRICA) values (9811, 'FB-1', "
                          "'PRODUTO FABRICA', 'UN', 9811)"});
    shared::mainConnection().IBTransaction.commit();
    auto* produtos = qobject_cast<TfrmCadastroProdutos*>(abreRegistro("TfrmCadastroProdutos", "id_produto", 9811));
    ASSERT_NE(produtos, nullptr);
    ASSERT_NE(produtos->btnPesquisarPessoas, nullptr);
    produtos->btnPesquisarPessoasClick();
    QApplication::processEvents();
    auto* pesquisa = ativa<TfrmPesquisarPessoas>();
    ASSERT_NE(pesquisa, nullptr);
    EXPECT_TRUE(pesquisa->ckbCategoria[shell::Fabricante]->isChecked());
    EXPECT_FALSE(pesquisa->ckbCategoria[shell::Cliente]->isChecked());
    EXPECT_FALSE(produtos->isEnabled());
    pesquisa->close();
    if (auto* sub = qobject_cast<QMdiSubWindow*>(pesquisa->parentWidget()))
        sub->close();
    QApplication::processEvents();
    EXPECT_TRUE(produtos->isEnabled());
    fechaTudo();
}

}  // namespace
