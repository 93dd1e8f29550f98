#include "screens/Programa.h"

#include "commercial/forms/UnNFComercio.h"
#include "commercial/forms/UnReparosOperacaoTelas.h"
#include "data/UnDmProdutos.h"
#include "people/forms/UnAgendaTarefas.h"
#include "people/forms/UnCadastroPessoas.h"
#include "people/forms/UnRegistroOcorrencias.h"
#include "platform/ui/Messages.h"
#include "shared/UnDatas.h"
#include "printing/forms/UnParRelEtiquetaProduto.h"
#include "products/forms/UnCadastroProdutos.h"
#include "products/forms/UnParPlanilhaProdutoDisponivelVenda.h"
#include "reports/forms/UnTabelaRelatorio.h"
#include "shared/MainConnection.h"
#include "shell/forms/Application.h"
#include "shell/forms/UnMenuPrincipal.h"
#include "shell/forms/UnRegistroAlteracoesDados.h"
#include "shell/forms/unPesquisaPessoa.h"
#include "support/TestDatabase.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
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

// "Consultar Documento" of the cost repair: the operation form, already
// open on another document, comes forward on the item's document.
TEST_F(Aberturas, TheCostRepairShowsTheItemsDocumentInTheOpenOperationForm)
{
    const QString hoje = shared::hoje().toString(QStringLiteral("yyyy-MM-dd"));
    QStringList sql{
        QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA, CT_EMPRESA) values (9821, '9821', 'EMPRESA', 'EMPRESA', 'S')"),
        QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA, CT_CLIENTE) values (9822, '9822', 'CLIENTE', 'CLIENTE', 'S')"),
        QStringLiteral("insert into CAD_PRODUTO (ID_PRODUTO, CD_PRODUTO, NM_PRODUTO, DS_UNIDADE) values (9821, 'SC-1', 'SEM CUSTO', 'UN')"),
        QStringLiteral("insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, ID_TP_MOV_ESTOQUE, CD_INTERNO, NM_NATUREZA_INTERNO, DS_SERIE_NF)"
                       " values (982, 2, 'VSC', 'VENDA SEM CUSTO', 'S9')"),
        QStringLiteral("update or insert into TMP_NAT_OPERACAO_USUARIO (ID_USUARIO, ID_NAT_OPERACAO) values (%1, 982)"
                       " matching (ID_USUARIO, ID_NAT_OPERACAO)")
            .arg(usuario())};
    for (int id : {9821, 9822})
        sql << QStringLiteral("insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_NAT_OPERACAO, ID_DESTINATARIO_REMETENTE,"
                              " ID_ST_NF, ID_TP_MOV_ESTOQUE, DT_EMISSAO, DS_SERIE_NF, NR_NOTA_FISCAL, VL_TOTAL_NF)"
                              " values (%1, 9821, 982, 9822, 3, 2, '%2', 'S9', %1, 100)")
                   .arg(id)
                   .arg(hoje)
            << QStringLiteral("insert into MOV_NF_COMERCIO_ITEM (ID_NF_COMERCIO_ITEM, ID_NF_COMERCIO, ID_PRODUTO, NM_PRODUTO,"
                              " PO_COMISSAO, QT_PRODUTO, VL_UNITARIO, VL_TOTAL) values (%1, %1, 9821, 'SEM CUSTO', 0, 1, 100, 100)")
                   .arg(id);
    testsupport::execute(sql);
    shared::mainConnection().IBTransaction.commit();

    fechaTudo();
    mw->AbreRegistro(QStringLiteral("TfrmNFComercio"), QStringLiteral("id_nf_comercio"), 9821, false);
    QApplication::processEvents();
    auto* operacao = ativa<TfrmNFComercio>();
    ASSERT_NE(operacao, nullptr) << qPrintable(testsupport::mensagens().join(QLatin1Char('\n')));
    ASSERT_EQ(dmProdutos->IBQ_NF_Comercio.fieldByName(QStringLiteral("ID_NF_COMERCIO")).asInteger(), 9821);

    QAction* acao = mw->acaoMenu(QStringLiteral("Comércio"), QStringLiteral("Atualiza Custo das Operações Comerciais"));
    ASSERT_NE(acao, nullptr);
    acao->trigger();
    QApplication::processEvents();
    auto* custo = ativa<TfrmAtualizaCustoOperacaoComercial>();
    ASSERT_NE(custo, nullptr);
    custo->btnConfirmar->click();
    QApplication::processEvents();
    int linha = -1;
    for (int r = 0; r < custo->DBGrid1->rowCount(); ++r)
        if (custo->DBGrid1->item(r, 2) && custo->DBGrid1->item(r, 2)->text() == QStringLiteral("9822"))
            linha = r;
    ASSERT_GE(linha, 0) << "the second document's item is listed";
    custo->DBGrid1->setCurrentCell(linha, 0);
    custo->btnConsultarDocumento->click();
    QApplication::processEvents();
    EXPECT_EQ(mw->ActiveMDIChild(), operacao) << "the open operation form comes forward";
    EXPECT_EQ(dmProdutos->IBQ_NF_Comercio.fieldByName(QStringLiteral("ID_NF_COMERCIO")).asInteger(), 9822);
    fechaTudo();
}

// The operation's "Consultar" lists its tasks in the agenda; "Incluir (6)"
// opens the agenda afresh on a new task linked to the operation and its
// client, which is then the operation's. The people register's new task
// gives its person to an agenda already open on an empty task.
TEST_F(Aberturas, TheAgendaTakesTheOperationAndThePersonOfANewTask)
{
    const QString hoje = shared::hoje().toString(QStringLiteral("yyyy-MM-dd"));
    testsupport::execute(
        {QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA, CT_EMPRESA) values (9831, '9831', 'EMPRESA', 'EMPRESA', 'S')"),
         QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA, CT_CLIENTE) values (9832, '9832', 'CLIENTE TAREFA', 'CLIENTE TAREFA', 'S')"),
         QStringLiteral("insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, ID_TP_MOV_ESTOQUE, CD_INTERNO, NM_NATUREZA_INTERNO, DS_SERIE_NF)"
                        " values (983, 2, 'VTR', 'VENDA COM TAREFA', 'T9')"),
         QStringLiteral("update or insert into TMP_NAT_OPERACAO_USUARIO (ID_USUARIO, ID_NAT_OPERACAO) values (%1, 983)"
                        " matching (ID_USUARIO, ID_NAT_OPERACAO)")
             .arg(usuario()),
         QStringLiteral("insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_NAT_OPERACAO, ID_DESTINATARIO_REMETENTE, ID_ST_NF,"
                        " ID_TP_MOV_ESTOQUE, DT_EMISSAO, DS_SERIE_NF, NR_NOTA_FISCAL, VL_TOTAL_NF) values (9831, 9831, 983, 9832, 3, 2, '%1',"
                        " 'T9', 731, 100)")
             .arg(hoje),
         QStringLiteral("insert into TAB_TAREFA (ID_TAREFA, DS_TAREFA, ID_NF_COMERCIO, ID_TP_TAREFA, ID_ST_TAREFA, ID_PRIORIDADE_TAREFA)"
                        " values (9831, 'Visita', 9831, 1, 1, 1)")});
    shared::mainConnection().IBTransaction.commit();

    fechaTudo();
    mw->AbreRegistro(QStringLiteral("TfrmNFComercio"), QStringLiteral("id_nf_comercio"), 9831, false);
    QApplication::processEvents();
    auto* operacao = ativa<TfrmNFComercio>();
    ASSERT_NE(operacao, nullptr) << qPrintable(testsupport::mensagens().join(QLatin1Char('\n')));
    operacao->pc->setCurrentIndex(6);
    QApplication::processEvents();
    operacao->btnConsultarTarefas->click();
    QApplication::processEvents();
    auto* agenda = ativa<TfrmAgendaTarefas>();
    ASSERT_NE(agenda, nullptr) << qPrintable(testsupport::mensagens().join(QLatin1Char('\n')));
    platform::db::DataSet* tarefas = agenda->dsPadrao->dataSet();
    ASSERT_TRUE(tarefas && tarefas->active());
    EXPECT_EQ(tarefas->recordCount(), 1);
    EXPECT_EQ(tarefas->fieldByName(QStringLiteral("ID_TAREFA")).asInteger(), 9831);

    mw->mdiArea->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(operacao->parentWidget()));
    QApplication::processEvents();
    operacao->btnIncluirTarefa->click();
    QApplication::processEvents();
    agenda = ativa<TfrmAgendaTarefas>();
    ASSERT_NE(agenda, nullptr) << qPrintable(testsupport::mensagens().join(QLatin1Char('\n')));
    // "Incluir (6)" leaves the control panel hidden behind the agenda.
    EXPECT_FALSE(mw->gbpainelcontrole->isVisible());
    tarefas = agenda->dsPadrao->dataSet();
    ASSERT_TRUE(tarefas);
    EXPECT_EQ(tarefas->state(), platform::db::DataSetState::Insert);
    EXPECT_EQ(tarefas->fieldByName(QStringLiteral("ID_NF_COMERCIO")).asInteger(), 9831);
    EXPECT_EQ(agenda->lkPessoa->currentData().toInt(), 9832) << qPrintable(agenda->lkPessoa->currentText());
    EXPECT_EQ(tarefas->fieldByName(QStringLiteral("ST_COMERCIAL")).asString(), QStringLiteral("N"));
    EXPECT_EQ(tarefas->fieldByName(QStringLiteral("DT_AVISO")).asDate(), shared::hoje());
    EXPECT_TRUE(agenda->lblDocumentoOperacao->text().contains(QStringLiteral("731"))) << qPrintable(agenda->lblDocumentoOperacao->text());
    // The user names the task and the department to warn, and saves.
    tarefas->setFieldValue(QStringLiteral("DS_TAREFA"), QStringLiteral("Retorno"));
    agenda->ckDepartamento[0]->click();
    platform::ui::Script::clearShown();
    shell::runGuarded([this] { mw->bttSalvarClick(); });
    QApplication::processEvents();
    EXPECT_EQ(testsupport::readValue(QStringLiteral("select count(*) from TAB_TAREFA where ID_NF_COMERCIO = 9831 and ID_PESSOA = 9832")),
              QStringLiteral("1"))
        << "the new task is the operation's and its client's: " << qPrintable(testsupport::mensagens().join(QLatin1Char('\n')));

    // An agenda left open on an empty new task takes the register's person.
    fechaTudo();
    mw->Btn_IncluirTarefaClick();
    QApplication::processEvents();
    agenda = ativa<TfrmAgendaTarefas>();
    ASSERT_NE(agenda, nullptr);
    if (agenda->dsPadrao->dataSet()->state() != platform::db::DataSetState::Insert)
        mw->bttIncluirClick();
    ASSERT_LE(agenda->lkPessoa->currentData().toInt(), 0) << "an empty task";
    mw->AbreRegistro(QStringLiteral("TfrmCadastroPessoas"), QStringLiteral("id_pessoa"), 9832, false);
    QApplication::processEvents();
    auto* pessoas = ativa<TfrmCadastroPessoas>();
    ASSERT_NE(pessoas, nullptr);
    pessoas->btnIncluirTarefa->click();
    QApplication::processEvents();
    EXPECT_EQ(agenda->lkPessoa->currentData().toInt(), 9832) << qPrintable(agenda->lkPessoa->currentText());
    platform::ui::Script::queueAnswer(platform::ui::No);  // the new task let go
    fechaTudo();
}

// The label screen chooses its product by name or by maker's code as well
// as by the internal code: the three show the one product chosen.
TEST_F(Aberturas, TheLabelTakesItsProductByNameOrByMakersCode)
{
    testsupport::execute({"insert into CAD_PRODUTO (ID_PRODUTO, CD_PRODUTO, CD_PRODUTO_FAB, NM_PRODUTO, DS_UNIDADE, DS_PRODUTO_NF) values"
                          " (9841, 'ET-1', 'FB-AAA', 'ARRUELA', 'UN', 'ARRUELA LISA')",
                          "insert into CAD_PRODUTO (ID_PRODUTO, CD_PRODUTO, CD_PRODUTO_FAB, NM_PRODUTO, DS_UNIDADE, DS_PRODUTO_NF) values"
                          " (9842, 'ET-2', 'FB-BBB', 'BUCHA', 'UN', 'BUCHA NYLON')"});
    shared::mainConnection().IBTransaction.commit();
    fechaTudo();
    mw->AbreTelaRegistrada(QStringLiteral("TfrmParRelEtiquetaProduto"));
    QApplication::processEvents();
    auto* etiqueta = ativa<TfrmParRelEtiquetaProduto>();
    ASSERT_NE(etiqueta, nullptr);
    const auto escolhe = [](QComboBox* lista, const QString& texto) {
        const int i = lista->findText(texto);
        ASSERT_GE(i, 0) << qPrintable(texto);
        lista->setCurrentIndex(i);
        emit lista->activated(i);
        QApplication::processEvents();
    };
    escolhe(etiqueta->Lk_Produtos, QStringLiteral("ARRUELA"));
    EXPECT_EQ(etiqueta->Lk_CDInterno->text(), QStringLiteral("ET-1"));
    EXPECT_EQ(etiqueta->Lk_CDFabricante->currentText(), QStringLiteral("FB-AAA"));
    EXPECT_EQ(etiqueta->Memo1->toPlainText(), QStringLiteral("ARRUELA LISA"));
    escolhe(etiqueta->Lk_CDFabricante, QStringLiteral("FB-BBB"));
    EXPECT_EQ(etiqueta->Lk_Produtos->currentText(), QStringLiteral("BUCHA"));
    EXPECT_EQ(etiqueta->Lk_CDInterno->text(), QStringLiteral("ET-2"));
    EXPECT_EQ(etiqueta->Memo1->toPlainText(), QStringLiteral("BUCHA NYLON"));
    fechaTudo();
}

// The duplicate people merge runs by its "&Executar" button (Alt+E).
TEST_F(Aberturas, TheDuplicatePeopleMergeRunsByExecutar)
{
    fechaTudo();
    QAction* acao = mw->acaoMenu(QStringLiteral("Pessoas"), QStringLiteral("Excluir Pessoas Duplicadas"));
    ASSERT_NE(acao, nullptr);
    acao->trigger();
    QApplication::processEvents();
    QWidget* tela = mw->ActiveMDIChild();
    ASSERT_NE(tela, nullptr);
    auto* executar = tela->findChild<QPushButton*>(QStringLiteral("btnConfirmar"));
    ASSERT_NE(executar, nullptr);
    EXPECT_EQ(executar->text(), QStringLiteral("&Executar"));
    fechaTudo();
}

}  // namespace
