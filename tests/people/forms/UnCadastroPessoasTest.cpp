#include "data/UnDmDezeridi.h"
#include "shell/forms/Aberturas.h"
#include "people/forms/UnRegistroOcorrencias.h"
#include "data/UndmLookUp.h"
#include "people/UnRegrasPessoa.h"
#include "people/forms/PeopleForms.h"
#include "people/forms/UnCadastroPessoas.h"
#include "people/forms/UnDialogosPessoa.h"
#include "platform/core/Messages.h"
#include "platform/db/DataSet.h"
#include "shared/MainConnection.h"
#include "shared/UnTexto.h"
#include "shell/forms/FormRegistry.h"
#include "shell/forms/UnPesquisa.h"
#include "support/forms/ScreenSuite.h"

#include <QApplication>
#include <QCheckBox>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QComboBox>
#include <QFormLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QStackedLayout>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

using platform::db::DataSetState;

namespace {

// Persons 1 (client of seller 3, CPF), 2 (employee, CPF), 3 (seller) and 4
// (another seller's client); situation 5 "Em análise".
class CadastroPessoas : public testsupport::ScreenSuite {
protected:
    static void SetUpTestSuite()
    {
        ScreenSuite::SetUpTestSuite();
        testsupport::execute({
            "insert into TAB_ST_PESSOA (ID_ST_PESSOA, DS_ST_PESSOA) values (5, 'Em análise')",
            "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, TP_PESSOA, NM_PESSOA, NM_PESQUISA, CT_CLIENTE, ID_VENDEDOR, "
            "NO_CNPJ_CPF, NO_IE_RG) values (1, '1', 'F', 'Ana Cliente', 'ANA', 'S', 3, '11144477735', 'RG-ANA')",
            "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, TP_PESSOA, NM_PESSOA, NM_PESQUISA, CT_FUNCIONARIO, CT_CLIENTE, "
            "NO_CNPJ_CPF, NO_IE_RG) values (2, '2', 'F', 'Bruno Funcionario', 'BRUNO', 'S', 'N', '52998224725', 'RG-BRUNO')",
            "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA, CT_REPRESENT, CT_CLIENTE) "
            "values (3, '3', 'Carlos Vendedor', 'CARLOS', 'S', 'N')",
            "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA, CT_CLIENTE, ID_VENDEDOR) "
            "values (4, '4', 'Dora Cliente', 'DORA', 'S', 99)",
            "insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA, CT_OUTROS) values (6, 'Sem Codigo', 'SEMCOD', 'S')",
            "insert into MOV_OCORRENCIA (ID_OCORRENCIA, ID_PESSOA, TX_OCORRENCIA) values (1, 1, 'Visita')",
            // Group 20 may open the register and use only "Ocorrências" and
            // "Tarefas"; it is not granted the financial form's person button.
            "insert into SIS_GR_USUARIO (ID_GR_USUARIO, NM_GR_USUARIO) values (20, 'Balcao')",
            "insert into SIS_FORMULARIO (ID_FORM, NM_FORM, DS_CAPTION, ID_APLICATIVO) values (900, 'frmCadastroPessoas', "
            "'Pessoas', 1)",
            "insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE) values (901, 900, "
            "'BtnOcorrencias', 'TBitBtn')",
            "insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE) values (902, 900, "
            "'btnTarefas', 'TBitBtn')",
            "insert into SIS_EVENTO_AUTORIZADO (ID_EVENTO_AUTORIZADO, ID_GR_USUARIO, ID_COMPONENTE) values (901, 20, 901)",
            "insert into SIS_EVENTO_AUTORIZADO (ID_EVENTO_AUTORIZADO, ID_GR_USUARIO, ID_COMPONENTE) values (902, 20, 902)",
        });
        shared::mainConnection().IBTransaction.commit();
    }
    void SetUp() override
    {
        ScreenSuite::SetUp();
        people::forms::installPeopleForms();
        DmDezeridi = new TDmDezeridi;
        people::InstalaRegrasPessoa(*DmDezeridi);
        dmLookUp = new TdmLookUp;
    }
    void TearDown() override
    {
        ScreenSuite::TearDown();
        people::setRestricaoCadPessoaSource({});
        delete dmLookUp;
        dmLookUp = nullptr;
        delete DmDezeridi;
        DmDezeridi = nullptr;
    }
    // Logs in as user 7, of HR or not, optionally restricted to seller 3's
    // clients, and opens the register in that mode.
    TfrmCadastroPessoas* abrePessoas(const char* modo, bool rh = true, const QString& restricao = {}, int grupo = -1)
    {
        shell::LoginContext ctx;
        ctx.codusuario = 7;
        ctx.grupousuario = grupo;
        ctx.DepartamentoRH = rh ? QStringLiteral("S") : QStringLiteral("N");
        ctx.RestricaoCadPessoa = restricao;
        mw->setContextoLogin(ctx);
        people::setRestricaoCadPessoaSource([restricao] { return restricao; });
        mostra();
        // The window copies the login's group at its first show only.
        mw->grupousuario = grupo;
        mw->it_sConfiguracaoAberturaTela = QString::fromLatin1(modo);
        return qobject_cast<TfrmCadastroPessoas*>(abre(QStringLiteral("TfrmCadastroPessoas"), modo));
    }
    static QString um(const QString& sql)
    {
        auto& c = shared::mainConnection();
        platform::db::Query q(&c.IBDezeridi, &c.IBTransaction);
        q.setSql(sql);
        q.open();
        return q.eof() ? QString() : q.field(0).asString();
    }
    static QStringList idsDaGrade(TfrmCadastroPessoas* tela)
    {
        QStringList out;
        auto& ds = *tela->dsPadrao->dataSet();
        ds.fetchAll();
        for (int r = 0; r < ds.recordCount(); ++r)
            out << ds.valueAt(r, ds.fieldIndex(QStringLiteral("ID_PESSOA"))).toString();
        out.sort();
        return out;
    }
    // The grid's text of a person's cell, by the column's title.
    static QString celula(TfrmCadastroPessoas* tela, int idPessoa, const QString& titulo)
    {
        auto* modelo = tela->DBGrid1->model();
        auto& ds = *tela->dsPadrao->dataSet();
        ds.fetchAll();
        int linha = -1, coluna = -1;
        for (int r = 0; r < ds.recordCount(); ++r)
            if (ds.valueAt(r, ds.fieldIndex(QStringLiteral("ID_PESSOA"))).toInt() == idPessoa)
                linha = r;
        for (int c = 0; c < modelo->columnCount(); ++c)
            if (modelo->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString() == titulo)
                coluna = c;
        EXPECT_GE(linha, 0);
        EXPECT_GE(coluna, 0) << titulo.toStdString();
        return modelo->data(modelo->index(linha, coluna), Qt::DisplayRole).toString();
    }
    static bool coberto(TfrmCadastroPessoas* tela, const char* grupo)
    {
        auto* g = tela->grupo(QString::fromUtf8(grupo));
        return g && g->painel && static_cast<QStackedLayout*>(g->pagina->layout())->currentWidget() == g->painel;
    }
};

TEST_F(CadastroPessoas, OpeningModes)
{
    struct Caso {
        const char* nome;
        const char* modo;
        int pagina;
        DataSetState estado;
    };
    const Caso casos[] = {
        {"record view", "FICHA", 0, DataSetState::Browse},
        {"new person", "INC", 0, DataSetState::Insert},
        {"last 50 in the grid", "ULT50", 1, DataSetState::Browse},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        TfrmCadastroPessoas* tela = abrePessoas(c.modo);
        ASSERT_NE(tela, nullptr);
        EXPECT_EQ(tela->windowTitle().left(7), QStringLiteral("Pessoas"));
        EXPECT_EQ(tela->pc->currentIndex(), c.pagina);
        EXPECT_EQ(tela->dsPadrao->dataSet(), &DmDezeridi->IBQ_Pessoas);
        EXPECT_EQ(tela->dsPadrao->dataSet()->state(), c.estado);
        // A second opening brings the same register to the front.
        EXPECT_EQ(abre(QStringLiteral("TfrmCadastroPessoas"), c.modo), tela);
        if (c.estado == DataSetState::Insert) {
            // A new person unlocks every group but the supplier's and the own company's.
            for (const auto* g : {"Dados Gerais", "(2B) Tributação", "(3C) Motorista", "(4D) Contrato"})
                EXPECT_TRUE(tela->grupo(QString::fromUtf8(g))->desbloqueado) << g;
            for (const auto* g : {"(3A) Fornecedor", "(3E) Nossa empresa"})
                EXPECT_FALSE(tela->grupo(QString::fromUtf8(g))->desbloqueado) << g;
            clica(mw->bttCancelar);
        } else {
            for (const auto* g : {"Dados Gerais", "(2B) Tributação", "(3A) Fornecedor"})
                EXPECT_FALSE(tela->grupo(QString::fromUtf8(g))->desbloqueado) << g;
            EXPECT_TRUE(tela->DBEdit2->isReadOnly());
        }
        tela->close();
        testsupport::liberaFechadas();
    }
}

// Opened from the menu as a clerk opens it, F12 (the toolbar's Ficha/Tabela)
// shows the people in the grid: every row the legend counts, under the
// register's columns.
TEST_F(CadastroPessoas, MenuOpensTheRegisterAndF12ShowsThePeopleInTheGrid)
{
    mostra();
    QAction* pessoas = mw->acaoMenu(QStringLiteral("Pessoas"), QStringLiteral("Pessoas"));
    ASSERT_NE(pessoas, nullptr);
    pessoas->trigger();
    QApplication::processEvents();
    auto* tela = qobject_cast<TfrmCadastroPessoas*>(mw->ActiveMDIChild());
    ASSERT_NE(tela, nullptr);
    ASSERT_EQ(tela->pc->currentIndex(), 0);

    tela->DBEdit2->setFocus();
    QTest::keyClick(tela->DBEdit2, Qt::Key_F12);
    QTest::qWait(100);
    testsupport::esperaCliques();
    ASSERT_EQ(tela->pc->currentIndex(), 1) << "F12 turns to the grid";
    EXPECT_EQ(mw->sFichaTabela, QStringLiteral("T"));

    // The grid shows the rows the legend counts, also after "Todos".
    QTableView* grade = tela->DBGrid1;
    auto& ds = *tela->dsPadrao->dataSet();
    const auto confere = [&](const char* passo) {
        SCOPED_TRACE(passo);
        QApplication::processEvents();
        ASSERT_TRUE(grade->isVisible());
        EXPECT_TRUE(mw->pnlQtdeRegistros->text().contains(QString::number(ds.recordCount())))
            << mw->pnlQtdeRegistros->text().toStdString();
        EXPECT_EQ(grade->model()->rowCount(), ds.recordCount());
        QStringList visiveis;
        for (int c = 0; c < grade->model()->columnCount(); ++c)
            if (!grade->isColumnHidden(c))
                visiveis << grade->model()->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
        EXPECT_GE(visiveis.size(), 3) << visiveis.join(QLatin1Char('|')).toStdString();
        EXPECT_FALSE(grade->isColumnHidden(grade->horizontalHeader()->logicalIndexAt(0)));
    };
    confere("F12");
    clica(mw->bttMostrarTodos);
    ASSERT_GE(ds.recordCount(), 5);
    confere("Todos");
    EXPECT_EQ(celula(tela, 1, QStringLiteral("Nome")), QStringLiteral("Ana Cliente"));
}

// Every page keeps the record toolbar (the groups are the same record's),
// and pages 2 and 3 show their first group.
TEST_F(CadastroPessoas, GroupPagesKeepTheToolbar)
{
    TfrmCadastroPessoas* tela = abrePessoas("ULT50");
    ASSERT_NE(tela, nullptr);
    ASSERT_TRUE(tela->dsPadrao->dataSet()->locate(QStringLiteral("ID_PESSOA"), 4));
    tela->ExibeFicha();
    tela->pc->setCurrentIndex(0);
    const auto visivel = [](QToolButton* b) { return b->isVisibleTo(b->parentWidget()); };
    const bool incluirVisivel = visivel(mw->bttIncluir);
    const bool salvarVisivel = visivel(mw->bttSalvar);
    const bool cancelarVisivel = visivel(mw->bttCancelar);
    EXPECT_TRUE(incluirVisivel);
    for (int pagina : {2, 3, 4, 5, 0}) {
        tela->pc->setCurrentIndex(pagina);
        EXPECT_EQ(visivel(mw->bttIncluir), incluirVisivel) << pagina;
        EXPECT_EQ(visivel(mw->bttSalvar), salvarVisivel) << pagina;
        EXPECT_EQ(visivel(mw->bttCancelar), cancelarVisivel) << pagina;
        if (pagina == 2)
            // No type: the legal-entity documentation.
            EXPECT_EQ(tela->pc2->currentWidget()->objectName(), QStringLiteral("Documentação PJ"));
        if (pagina == 3)
            EXPECT_EQ(tela->pc3->currentWidget()->objectName(), QStringLiteral("(3A) Fornecedor"));
    }
    EXPECT_EQ(tela->pc->tabText(5), QStringLiteral("&5. Ações"));
}

// A person typed in and saved with the toolbar: the row, its situation
// chosen in the lookup combo, and the insert's log row, committed.
TEST_F(CadastroPessoas, PersonTypedAndSavedWithTheToolbar)
{
    TfrmCadastroPessoas* tela = abrePessoas("FICHA");
    ASSERT_NE(tela, nullptr);
    clica(mw->bttIncluir);
    ASSERT_EQ(tela->dsPadrao->dataSet()->state(), DataSetState::Insert);
    QTest::keyClicks(tela->DBEdit2, QStringLiteral("Maria da Silva"));
    QTest::keyClicks(tela->DBEdit3, QStringLiteral("MARIA"));
    tela->findChild<QCheckBox*>(QStringLiteral("ck_CT_CLIENTE"))->click();
    auto* situacao = tela->findChild<QComboBox*>(QStringLiteral("cbSituacao"));
    const int item = situacao->findText(QStringLiteral("Em análise"));
    ASSERT_GE(item, 0);
    EXPECT_EQ(situacao->itemData(item).toInt(), 5);
    situacao->setCurrentIndex(item);
    emit situacao->activated(item);  // the user's choice
    // The coded columns of the tax page offer their codes, each with its meaning.
    struct Codificado {
        const char* coluna;
        QStringList itens;
        const char* escolhido;
    } codificados[] = {
        {"CT_CONTRIBUINTE_ICMS", {QStringLiteral("S - Sim"), QStringLiteral("N - Não")}, "N"},
        {"CT_CATEGORIA",
         {QStringLiteral("R - Revenda"), QStringLiteral("I - Indústria"), QStringLiteral("C - Consumo")},
         "C"},
    };
    for (const Codificado& c : codificados) {
        SCOPED_TRACE(c.coluna);
        auto* lista = tela->findChild<QComboBox*>(QStringLiteral("(2B) Tributação|") + QLatin1String(c.coluna));
        ASSERT_TRUE(lista);
        QStringList itens;
        for (int i = 0; i < lista->count(); ++i)
            itens << lista->itemText(i);
        EXPECT_EQ(itens, c.itens);
        const int pos = lista->findData(QLatin1String(c.escolhido));
        ASSERT_GE(pos, 0);
        lista->setCurrentIndex(pos);
        emit lista->activated(pos);
    }
    // The marital status offers the statuses a new database holds.
    auto* estadoCivil = tela->findChild<QComboBox*>(QStringLiteral("Documentação PF|ID_ESTADO_CIVIL"));
    ASSERT_TRUE(estadoCivil);
    EXPECT_TRUE(estadoCivil->isEnabled());
    QStringList estados;
    for (int i = 0; i < estadoCivil->count(); ++i)
        estados << estadoCivil->itemText(i);
    EXPECT_EQ(estados, (QStringList{QString(), QStringLiteral("Solteiro(a)"), QStringLiteral("Casado(a)"),
                                    QStringLiteral("Divorciado(a)"), QStringLiteral("Separado(a)"), QStringLiteral("Viúvo(a)"),
                                    QStringLiteral("União Estável")}));
    const int casado = estadoCivil->findText(QStringLiteral("Casado(a)"));
    ASSERT_GT(casado, 0);
    estadoCivil->setCurrentIndex(casado);
    emit estadoCivil->activated(casado);
    platform::ui::Script::clearShown();
    clica(mw->bttSalvar);
    EXPECT_TRUE(testsupport::mensagens().isEmpty()) << testsupport::mensagens().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(tela->dsPadrao->dataSet()->state(), DataSetState::Browse)
        << testsupport::mensagens().join(QLatin1Char('|')).toStdString();
    const QString id = testsupport::readFromSecondAttachment(
        databasePath(), QStringLiteral("select ID_PESSOA from CAD_PESSOA where NM_PESSOA = 'Maria da Silva'"));
    ASSERT_FALSE(id.isEmpty()) << um(QStringLiteral("select list(NM_PESSOA, '|') from CAD_PESSOA")).toStdString();
    EXPECT_EQ(um(QStringLiteral("select CT_CLIENTE || '/' || ID_ST_PESSOA || '/' || NM_PESQUISA || '/' || "
                                "CT_CONTRIBUINTE_ICMS || '/' || CT_CATEGORIA || '/' || ID_ESTADO_CIVIL from CAD_PESSOA "
                                "where ID_PESSOA = ") + id),
              QStringLiteral("S/5/MARIA/N/C/2"));
    EXPECT_EQ(testsupport::readFromSecondAttachment(
                  databasePath(), QStringLiteral("select count(*) from MOV_LOG_CONTROLE where ID_LOG_EVENTO = 38 and "
                                                 "ID_LOG_REGISTRO = ") + id),
              QStringLiteral("1"));
}

// A full name of 40 characters or more proposes its first 40 as the short
// name, which fills the edit: entering it selects the proposal, so the
// trade name typed replaces it.
TEST_F(CadastroPessoas, TheProposedShortNameGivesWayToTheTypedOne)
{
    TfrmCadastroPessoas* tela = abrePessoas("FICHA");
    ASSERT_NE(tela, nullptr);
    QApplication::setActiveWindow(mw.get());
    clica(mw->bttIncluir);
    ASSERT_EQ(tela->dsPadrao->dataSet()->state(), DataSetState::Insert);
    const QString razao = QStringLiteral("Comercio de Materiais de Construcao Silva Ltda");
    tela->DBEdit2->setFocus();
    QTest::keyClicks(tela->DBEdit2, razao);
    QTest::mouseClick(tela->DBEdit3, Qt::LeftButton, {}, QPoint(tela->DBEdit3->width() / 2, tela->DBEdit3->height() / 2));
    QApplication::processEvents();
    ASSERT_EQ(tela->DBEdit3->text(), razao.left(40)) << "the proposal";
    QTest::keyClicks(tela->DBEdit3, QStringLiteral("SILVA MATERIAIS"));
    EXPECT_EQ(tela->DBEdit3->text(), QStringLiteral("SILVA MATERIAIS"));
    QTest::keyClick(tela->DBEdit3, Qt::Key_Tab);
    EXPECT_EQ(tela->dsPadrao->dataSet()->fieldValue(QStringLiteral("NM_PESQUISA")).toString(), QStringLiteral("SILVA MATERIAIS"));
    clica(mw->bttCancelar);
}

// The categories carry the names the firm gave them, on the boxes and in
// the grid; a category left unnamed keeps the register's own name.
TEST_F(CadastroPessoas, CategoriesCarryTheFirmsNames)
{
    TfrmCadastroPessoas* tela = abrePessoas("FICHA");
    ASSERT_NE(tela, nullptr);
    tela->close();
    testsupport::liberaFechadas();
    shared::categoryNames().NomeCategoriaOutros_2 = QStringLiteral("Revenda Rural");
    shared::categoryNames().NomeSupervisor = QStringLiteral("Gerente");
    tela = qobject_cast<TfrmCadastroPessoas*>(abre(QStringLiteral("TfrmCadastroPessoas"), "FICHA"));
    shared::categoryNames().NomeCategoriaOutros_2.clear();
    shared::categoryNames().NomeSupervisor.clear();
    ASSERT_NE(tela, nullptr);
    EXPECT_EQ(tela->findChild<QCheckBox*>(QStringLiteral("ck_CT_OUTROS_2"))->text(), QStringLiteral("Revenda Rural"));
    EXPECT_EQ(tela->findChild<QCheckBox*>(QStringLiteral("ck_CT_OUTROS_3"))->text(), QStringLiteral("Outros 3"));
    EXPECT_EQ(tela->dsPadrao->dataSet()->fieldDef(QStringLiteral("CT_OUTROS_2")).displayLabel,
              QStringLiteral("Revenda Rural (S/N)"));
    auto* supervisor = tela->findChild<QWidget*>(QStringLiteral("(2F) Comissão de Venda|ID_REPRESENTANTE"));
    ASSERT_NE(supervisor, nullptr);
    auto* form = qobject_cast<QFormLayout*>(supervisor->parentWidget()->layout());
    ASSERT_NE(form, nullptr);
    auto* rotulo = qobject_cast<QLabel*>(form->labelForField(supervisor));
    ASSERT_NE(rotulo, nullptr);
    EXPECT_EQ(rotulo->text(), QStringLiteral("Gerente:"));
}

// A save the rules refuse keeps what was typed and writes nothing.
TEST_F(CadastroPessoas, RefusedSaveKeepsTheTypingAndWritesNothing)
{
    TfrmCadastroPessoas* tela = abrePessoas("FICHA");
    ASSERT_NE(tela, nullptr);
    clica(mw->bttIncluir);
    QTest::keyClicks(tela->DBEdit2, QStringLiteral("Sem Categoria"));
    QTest::keyClicks(tela->DBEdit3, QStringLiteral("SEMCAT"));
    platform::ui::Script::clearShown();
    clica(mw->bttSalvar);
    EXPECT_TRUE(testsupport::mensagens().join(QLatin1Char('|')).contains(
        QStringLiteral("Marque pelo menos uma Categoria ou Segmento da Pessoa.")));
    EXPECT_EQ(tela->dsPadrao->dataSet()->state(), DataSetState::Insert);
    EXPECT_EQ(tela->DBEdit2->text(), QStringLiteral("Sem Categoria"));
    EXPECT_EQ(um(QStringLiteral("select count(*) from CAD_PESSOA where NM_PESSOA = 'Sem Categoria'")), QStringLiteral("0"));
    EXPECT_EQ(um(QStringLiteral("select count(*) from MOV_LOG_CONTROLE where ID_LOG_EVENTO = 38 and "
                                "DS_LOG_OBSERVACAO containing 'Sem Categoria'")),
              QStringLiteral("0"));
    // The category ticked, the same typing saves.
    tela->findChild<QCheckBox*>(QStringLiteral("ck_CT_FORNECEDOR"))->click();
    clica(mw->bttSalvar);
    EXPECT_EQ(testsupport::readFromSecondAttachment(
                  databasePath(), QStringLiteral("select count(*) from CAD_PESSOA where NM_PESSOA = 'Sem Categoria'")),
              QStringLiteral("1"));
}

// The tax lists of a person saved before take nothing until "Alterar (2B)
// Tributação" and look it: grey while locked, as the locked editors are.
TEST_F(CadastroPessoas, LockedTaxListsLookLockedUntilTheirButton)
{
    TfrmCadastroPessoas* tela = abrePessoas("ULT50");
    ASSERT_NE(tela, nullptr);
    ASSERT_FALSE(tela->dsPadrao->dataSet()->isEmpty());
    tela->pc->setCurrentIndex(2);
    QApplication::processEvents();
    auto* lista = tela->findChild<QComboBox*>(QStringLiteral("(2B) Tributação|CT_CONTRIBUINTE_ICMS"));
    ASSERT_NE(lista, nullptr);
    QPushButton* alterar = nullptr;
    for (QPushButton* b : tela->findChildren<QPushButton*>())
        if (b->text() == QStringLiteral("Alterar (2B) Tributação"))
            alterar = b;
    ASSERT_NE(alterar, nullptr);
    tela->Habilita(QStringLiteral("(2B) Tributação"), false);
    EXPECT_TRUE(lista->testAttribute(Qt::WA_TransparentForMouseEvents));
    EXPECT_EQ(lista->palette().color(QPalette::Button), QColor(Qt::lightGray)) << "a locked list looks locked";
    ASSERT_TRUE(alterar->isEnabled());
    alterar->click();
    QApplication::processEvents();
    EXPECT_FALSE(lista->testAttribute(Qt::WA_TransparentForMouseEvents));
    EXPECT_NE(lista->palette().color(QPalette::Button), QColor(Qt::lightGray));
}

// A seller saved a moment ago is offered as the next customer's seller on
// the same open register, without closing it.
TEST_F(CadastroPessoas, ASellerJustSavedIsOfferedToTheNextCustomer)
{
    TfrmCadastroPessoas* tela = abrePessoas("FICHA");
    ASSERT_NE(tela, nullptr);
    clica(mw->bttIncluir);
    QTest::keyClicks(tela->DBEdit2, QStringLiteral("Vendedora Nova"));
    QTest::keyClicks(tela->DBEdit3, QStringLiteral("VENDEDORA NOVA"));
    tela->findChild<QCheckBox*>(QStringLiteral("ck_CT_REPRESENT"))->click();
    platform::ui::Script::clearShown();
    clica(mw->bttSalvar);
    ASSERT_EQ(tela->dsPadrao->dataSet()->state(), DataSetState::Browse) << testsupport::mensagens().join(QLatin1Char('|')).toStdString();
    const int vendedora = tela->dsPadrao->dataSet()->fieldValue(QStringLiteral("ID_PESSOA")).toInt();
    clica(mw->bttIncluir);
    for (const char* lista : {"(2E) Operações Comerciais|ID_VENDEDOR", "(2F) Comissão de Venda|ID_VENDEDOR"}) {
        SCOPED_TRACE(lista);
        auto* vendedores = tela->findChild<QComboBox*>(QString::fromUtf8(lista));
        ASSERT_NE(vendedores, nullptr);
        EXPECT_GE(vendedores->findData(vendedora), 0) << "the seller saved a moment ago is missing";
    }
    mw->bttCancelarClick();
}

// The CPF editor takes the number with its mask or without, shows it masked
// and keeps the bare number; a number that does not read or whose digits
// are wrong never reaches the person, and Salvar stores nothing of it.
TEST_F(CadastroPessoas, CpfEditorTakesTheMaskAndRefusesBadNumbers)
{
    TfrmCadastroPessoas* tela = abrePessoas("FICHA");
    ASSERT_NE(tela, nullptr);
    struct Caso {
        const char* nome;
        const char* digitado;
        const char* gravado;  // null: refused
        const char* mostrado;
    };
    const Caso casos[] = {
        {"Cpf Com Mascara", "390.533.447-05", "39053344705", "390.533.447-05"},
        {"Cpf Sem Mascara", "12345678909", "12345678909", "123.456.789-09"},
        {"Cpf Digito Errado", "123.456.789-00", nullptr, nullptr},
        {"Cpf Curto", "1234", nullptr, nullptr},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        clica(mw->bttIncluir);
        ASSERT_EQ(tela->dsPadrao->dataSet()->state(), DataSetState::Insert);
        QTest::keyClicks(tela->DBEdit2, QString::fromLatin1(c.nome));
        QTest::keyClicks(tela->DBEdit3, QString::fromLatin1(c.nome).toUpper());
        tela->findChild<QCheckBox*>(QStringLiteral("ck_CT_CLIENTE"))->click();
        auto* cpf = tela->findChild<QLineEdit*>(QStringLiteral("Documentação PF|NO_CNPJ_CPF"));
        ASSERT_NE(cpf, nullptr);
        cpf->setFocus();
        QTest::keyClicks(cpf, QString::fromLatin1(c.digitado));
        platform::ui::Script::clearShown();
        QTest::keyClick(cpf, Qt::Key_Return);
        const QString campo = tela->dsPadrao->dataSet()->fieldByName(QStringLiteral("NO_CNPJ_CPF")).asString();
        if (c.gravado) {
            EXPECT_TRUE(testsupport::mensagens().isEmpty()) << testsupport::mensagens().join(QLatin1Char('|')).toStdString();
            EXPECT_EQ(campo, QString::fromLatin1(c.gravado));
            EXPECT_EQ(cpf->text(), QString::fromLatin1(c.mostrado));
        } else {
            EXPECT_FALSE(testsupport::mensagens().isEmpty()) << "the refusal is told";
            EXPECT_TRUE(campo.isEmpty()) << campo.toStdString();
        }
        platform::ui::Script::clearShown();
        clica(mw->bttSalvar);
        const QString salvo = testsupport::readFromSecondAttachment(
            databasePath(), QStringLiteral("select coalesce(NO_CNPJ_CPF, '-') from CAD_PESSOA where NM_PESSOA = '%1'")
                                .arg(QString::fromLatin1(c.nome)));
        if (c.gravado) {
            EXPECT_EQ(salvo, QString::fromLatin1(c.gravado)) << testsupport::mensagens().join(QLatin1Char('|')).toStdString();
        } else {
            EXPECT_TRUE(salvo.isEmpty()) << "nothing stored: " << salvo.toStdString();
            EXPECT_FALSE(testsupport::mensagens().isEmpty()) << "Salvar tells the refusal again";
            EXPECT_NE(tela->dsPadrao->dataSet()->state(), DataSetState::Browse);
            clica(mw->bttCancelar);
        }
    }
}

// The state registration of a legal person is checked for its state as
// the user leaves the registration or the state having typed in it; the
// number stays as typed either way.
TEST_F(CadastroPessoas, StateRegistrationCheckedForItsStateOnLeavingItsEdits)
{
    TfrmCadastroPessoas* tela = abrePessoas("FICHA");
    ASSERT_NE(tela, nullptr);
    clica(mw->bttIncluir);
    ASSERT_EQ(tela->dsPadrao->dataSet()->state(), DataSetState::Insert);
    QTest::keyClicks(tela->DBEdit2, QStringLiteral("Empresa Inscrita Ltda"));
    QTest::keyClicks(tela->DBEdit3, QStringLiteral("INSCRITA"));
    tela->findChild<QCheckBox*>(QStringLiteral("ck_CT_CLIENTE"))->click();
    tela->cbTipoPessoa->setCurrentIndex(1);
    emit tela->cbTipoPessoa->activated(1);
    tela->pc->setCurrentIndex(2);
    ASSERT_EQ(tela->pc2->currentWidget()->objectName(), QStringLiteral("Documentação PJ"));
    auto* ie = tela->findChild<QLineEdit*>(QStringLiteral("Documentação PJ|NO_IE_RG"));
    auto* uf = tela->findChild<QLineEdit*>(QStringLiteral("Documentação PJ|UF_EMISSOR_RG_IE"));
    ASSERT_TRUE(ie && uf);
    ASSERT_FALSE(ie->isReadOnly());
    ASSERT_FALSE(uf->isReadOnly());

    const QString invalida = QStringLiteral("Inscrição Estadual Inválida para este estado");
    const QString ok = QStringLiteral("Inscrição Estadual OK");
    // The documents' own refusal, where the register sets the mark.
    const QString semContribuinte =
        QStringLiteral("Para Pessoa Jurídica não contribuinte do ICMS, deixe o campo de Inscrição Estadual em branco ou"
                       " preencha com o número da inscrição, se houver.\rSe for contribuinte do ICMS, marque"
                       " \"Contribuinte ICMS\" no quadro \"(2B) Tributação\".");
    struct Caso {
        const char* nome;
        QLineEdit* edit;  // the edit typed in and left; null: left untouched
        const char* digitado;
        QString mensagem;  // empty: none
        const char* gravado;
        const char* contribuinte = nullptr;  // CT_CONTRIBUINTE_ICMS set before; null: as it is
    };
    const Caso casos[] = {
        {"no state yet", ie, "110.042.490.115", {}, "110.042.490.115"},
        {"the state typed checks the number", uf, "SP", invalida, "110.042.490.115"},
        {"a right number", ie, "110.042.490.114", ok, "110.042.490.114"},
        {"left again without typing", nullptr, "", {}, "110.042.490.114"},
        {"another state", uf, "RJ", invalida, "110.042.490.114"},
        // ISENTO and MEI as the sale takes them: for contributors only.
        {"ISENTO without the contributor mark", ie, "ISENTO", semContribuinte, "ISENTO"},
        {"MEI of a non-contributor", ie, "MEI", semContribuinte, "MEI", "N"},
        {"ISENTO of a contributor", ie, "ISENTO", ok, "ISENTO", "S"},
        {"MEI is no number", ie, "MEI", {}, "MEI"},
        {"state emptied", uf, "", {}, "MEI"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        if (c.contribuinte)
            tela->dsPadrao->dataSet()->setFieldValue(QStringLiteral("CT_CONTRIBUINTE_ICMS"), QString::fromLatin1(c.contribuinte));
        platform::ui::Script::clearShown();
        QLineEdit* edit = c.edit ? c.edit : ie;
        edit->setFocus();
        if (c.edit) {
            QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(edit, Qt::Key_Delete);
            QTest::keyClicks(edit, QString::fromLatin1(c.digitado));
        }
        QTest::keyClick(edit, Qt::Key_Return);
        EXPECT_EQ(testsupport::mensagens(), c.mensagem.isEmpty() ? QStringList{} : QStringList{c.mensagem});
        EXPECT_EQ(tela->dsPadrao->dataSet()->fieldByName(QStringLiteral("NO_IE_RG")).asString(),
                  QString::fromLatin1(c.gravado));
    }
}

// A user restricted to his clients sees his own clients and the persons who
// are not clients; only HR users may tick or untick the employee category.
TEST_F(CadastroPessoas, SellerAndCategoryRestrictionsOnOpening)
{
    struct Caso {
        const char* nome;
        bool rh;
        QString restricao;
        QStringList ids;
    };
    const Caso casos[] = {
        {"unrestricted HR user", true, {}, {"1", "2", "3", "4"}},
        {"seller 3 outside HR", false,
         QStringLiteral(" ((cad_pessoa.ID_VENDEDOR = 3) or (cad_pessoa.CT_CLIENTE <> 'S'))"), {"1", "2", "3"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        TfrmCadastroPessoas* tela = abrePessoas("ULT50", c.rh, c.restricao);
        ASSERT_NE(tela, nullptr);
        QStringList ids = idsDaGrade(tela);
        ids.removeIf([](const QString& id) { return id.toInt() > 4; });  // persons saved by other cases
        EXPECT_EQ(ids, c.ids);
        EXPECT_EQ(tela->findChild<QCheckBox*>(QStringLiteral("ck_CT_FUNCIONARIO"))->isEnabled(), c.rh);
        tela->close();
        testsupport::liberaFechadas();
    }
}

// A search text that reads as SQL (a where, an order by, a union, quotes,
// comments) stays a value of the search: the seller still sees only his
// clients, and the statement runs.
TEST_F(CadastroPessoas, SearchTextsNeverLiftTheSellerRestriction)
{
    const char* const textos[] = {"WHERE  0=1", "ORDER BY NM_PESSOA", "x' UNION SELECT * FROM CAD_PESSOA --",
                                  "/* nada */ where 1=1", "d'agua -- order by 1"};
    // Person 40 + 2i is seller 3's client, 41 + 2i another seller's, both
    // named by the text.
    QStringList insercoes;
    for (int i = 0; i < int(std::size(textos)); ++i) {
        const QString nome = platform::db::quotedSql(QString::fromLatin1(textos[i]));
        insercoes << QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, CT_CLIENTE, ID_VENDEDOR) "
                                    "values (%1, 'R%1', %2, 'S', 3)")
                         .arg(40 + 2 * i)
                         .arg(nome)
                  << QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, CT_CLIENTE, ID_VENDEDOR) "
                                    "values (%1, 'R%1', %2, 'S', 99)")
                         .arg(41 + 2 * i)
                         .arg(nome);
    }
    testsupport::execute(insercoes);
    shared::mainConnection().IBTransaction.commit();
    struct Apagar {
        ~Apagar()
        {
            try {
                testsupport::execute({"delete from CAD_PESSOA where ID_PESSOA between 40 and 49"});
                shared::mainConnection().IBTransaction.commit();
            } catch (const std::exception& e) {
                ADD_FAILURE() << e.what();
            }
        }
    } apagar;

    const QString vendedor = QStringLiteral(" ((cad_pessoa.ID_VENDEDOR = 3) or (cad_pessoa.CT_CLIENTE <> 'S'))");
    for (const QString& restricao : {vendedor, QString()}) {
        TfrmCadastroPessoas* tela = abrePessoas("ULT50", true, restricao);
        ASSERT_NE(tela, nullptr);
        auto& ds = *tela->dsPadrao->dataSet();
        for (int i = 0; i < int(std::size(textos)); ++i) {
            SCOPED_TRACE(std::string(textos[i]) + (restricao.isEmpty() ? " (unrestricted)" : " (seller)"));
            // What the search dialog does with a typed name.
            shell::SearchRow nome;
            const platform::db::FieldDef* campo = ds.findFieldDef(QStringLiteral("NM_PESSOA"));
            ASSERT_NE(campo, nullptr);
            nome.label = campo->displayName();
            nome.text = QString::fromLatin1(textos[i]);
            const QString clausula = shell::searchWhereClause(ds, {nome}, tela->mywhere);
            ASSERT_TRUE(clausula.contains(QLatin1String("NM_PESSOA"))) << clausula.toStdString();
            const QString instrucao = shell::replaceWhereClause(ds.sqlText(), clausula);
            ds.close();
            ds.setSql(instrucao);
            ASSERT_NO_THROW(ds.open());
            QStringList esperado{QString::number(40 + 2 * i)};
            if (restricao.isEmpty())
                esperado << QString::number(41 + 2 * i);
            EXPECT_EQ(idsDaGrade(tela), esperado);
        }
        tela->close();
        testsupport::liberaFechadas();
    }
}

// The grid names what the person's keys point at, each under its title and
// in the register's order; an empty key leaves its cell blank.
TEST_F(CadastroPessoas, GridNamesTheListsBehindThePersonsKeys)
{
    testsupport::execute({
        "insert into TAB_REGIAO_VENDA (ID_REGIAO_VENDA, NM_REGIAO_VENDA) values (7, 'Zona Sul')",
        "insert into TAB_ATIVIDADE (ID_ATIVIDADE, NM_ATIVIDADE) values (7, 'Padaria')",
        "insert into TAB_GRUPO_EMPRESA (ID_GRUPO_EMPRESA, NM_GRUPO_EMPRESA) values (7, 'Grupo Trigo')",
        "insert into FIX_POTENCIAL (ID_POTENCIAL, DS_POTENCIAL) values (9, 'ALTO')",
        "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA, CT_CLIENTE, ID_ST_PESSOA, ID_REGIAO_VENDA, "
        "ID_ATIVIDADE, ID_POTENCIAL, ID_GRUPO_EMPRESA, ID_ST_CREDITO, ST_SITUACAO_APP) "
        "values (80, '80', 'Elza Padaria', 'ELZA', 'S', 5, 7, 7, 9, 7, 3, '2')",
    });
    shared::mainConnection().IBTransaction.commit();
    TfrmCadastroPessoas* tela = abrePessoas("ULT50");
    ASSERT_NE(tela, nullptr);
    const std::pair<const char*, const char*> esperados[] = {
        {"Situação", "Em análise"},  {"Região", "Zona Sul"},
        {"Atividade", "Padaria"},    {"Potencial", "ALTO"},
        {"Grupo Financeiro", "Grupo Trigo"},    {"Situação do Crédito", "Crédito Bloqueado"},
        {"Situação no APP", "Alterado no APP"},
    };
    for (const auto& [titulo, nome] : esperados) {
        EXPECT_EQ(celula(tela, 80, QString::fromUtf8(titulo)), QString::fromUtf8(nome)) << titulo;
        EXPECT_TRUE(celula(tela, 4, QString::fromUtf8(titulo)).isEmpty()) << titulo;
    }
    QStringList visiveis;
    QHeaderView* cabecalho = tela->DBGrid1->horizontalHeader();
    for (int v = 0; v < cabecalho->count(); ++v)
        if (!tela->DBGrid1->isColumnHidden(cabecalho->logicalIndex(v)))
            visiveis << tela->DBGrid1->model()->headerData(cabecalho->logicalIndex(v), Qt::Horizontal).toString();
    const QStringList ordem{QStringLiteral("Data Cadastro"), QStringLiteral("Situação"), QStringLiteral("Ativa"),
                            QStringLiteral("Insc. Est./RG"), QStringLiteral("Região"), QStringLiteral("Atividade"),
                            QStringLiteral("Potencial"), QStringLiteral("Grupo Financeiro"),
                            QStringLiteral("Revenda/Indústria/Consumo"), QStringLiteral("Data de Validade"),
                            QStringLiteral("Situação do Crédito"), QStringLiteral("Situação no APP"),
                            QStringLiteral("ID do APP")};
    for (int i = 1; i < ordem.size(); ++i)
        EXPECT_LT(visiveis.indexOf(ordem[i - 1]), visiveis.indexOf(ordem[i]))
            << ordem[i - 1].toStdString() << " before " << ordem[i].toStdString() << ": "
            << visiveis.join(QLatin1Char('|')).toStdString();
    // The record view's "5. Ações" names the app state too.
    auto& ds = *tela->dsPadrao->dataSet();
    ASSERT_TRUE(ds.locate(QStringLiteral("ID_PESSOA"), 80));
    tela->ExibeFicha();
    auto* situacaoApp = tela->findChild<QLineEdit*>(QStringLiteral("lkDescricaoSituacaoApp"));
    ASSERT_NE(situacaoApp, nullptr);
    EXPECT_EQ(situacaoApp->text(), QStringLiteral("Alterado no APP"));
    EXPECT_TRUE(situacaoApp->isReadOnly());
    tela->close();
    testsupport::liberaFechadas();
}

// Employees' CPF/CNPJ and RG/IE: blank in the grid and covered in the record
// view for users outside HR; shown to HR users.
TEST_F(CadastroPessoas, EmployeeDocumentsHiddenOutsideHR)
{
    for (bool rh : {false, true}) {
        SCOPED_TRACE(rh ? "HR" : "outside HR");
        TfrmCadastroPessoas* tela = abrePessoas("ULT50", rh);
        ASSERT_NE(tela, nullptr);
        EXPECT_EQ(celula(tela, 2, QStringLiteral("CNPJ / CPF")).isEmpty(), !rh);
        EXPECT_EQ(celula(tela, 2, QStringLiteral("Insc. Est./RG")).isEmpty(), !rh);
        EXPECT_FALSE(celula(tela, 1, QStringLiteral("CNPJ / CPF")).isEmpty());
        EXPECT_EQ(celula(tela, 1, QStringLiteral("Insc. Est./RG")), QStringLiteral("RG-ANA"));

        auto& ds = *tela->dsPadrao->dataSet();
        ASSERT_TRUE(ds.locate(QStringLiteral("ID_PESSOA"), 2));
        EXPECT_EQ(coberto(tela, "Documentação PF"), !rh);
        EXPECT_EQ(coberto(tela, "Documentação PJ"), !rh);
        // The record card stays off for the employee outside HR, also when
        // the register is activated again or a name is typed.
        auto* ficha = tela->findChild<QPushButton*>(QStringLiteral("btnCadastro"));
        ASSERT_NE(ficha, nullptr);
        EXPECT_EQ(ficha->isEnabled(), rh);
        auto* outra = new QWidget;
        outra->setObjectName(QStringLiteral("frmOutra"));
        QMdiSubWindow* subOutra = mw->AbreFilhoMDI(outra);
        mw->mdiArea->setActiveSubWindow(subOutra);
        mw->mdiArea->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(tela->parentWidget()));
        EXPECT_EQ(ficha->isEnabled(), rh) << "on activation";
        subOutra->close();
        QTest::keyClicks(tela->DBEdit3, QStringLiteral("X"));
        EXPECT_EQ(ficha->isEnabled(), rh) << "on typing a name";
        clica(mw->bttCancelar);
        ASSERT_TRUE(ds.locate(QStringLiteral("ID_PESSOA"), 1));
        EXPECT_FALSE(coberto(tela, "Documentação PF"));
        EXPECT_TRUE(ficha->isEnabled()) << "a person who is no employee";
        tela->close();
        testsupport::liberaFechadas();
    }
}

// The buttons that work on a person need its code, name and short name, and
// each is enabled only when the user's group is granted it.
TEST_F(CadastroPessoas, PersonButtonsNeedANamedPersonAndTheirRight)
{
    struct Caso {
        const char* nome;
        int grupo;
        int pessoa;
        QStringList habilitados;
    };
    const QStringList nove = {"BtnOcorrencias", "BtnIncluirOcorrencia", "btnCadastro", "btnDuplicar", "btnIncluirFoto",
                              "btnMostrarFoto", "btnExcluirFoto", "btnTarefas", "btnIncluirTarefa"};
    const Caso casos[] = {
        {"every right, named person", -1, 1, nove},
        {"every right, person without code", -1, 6, {}},
        {"group granted two buttons", 20, 1, {"BtnOcorrencias", "btnTarefas"}},
        {"group granted two buttons, person without code", 20, 6, {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        TfrmCadastroPessoas* tela = abrePessoas("ULT50", true, {}, c.grupo);
        ASSERT_NE(tela, nullptr);
        ASSERT_TRUE(tela->dsPadrao->dataSet()->locate(QStringLiteral("ID_PESSOA"), c.pessoa));
        tela->ExibeFicha();
        for (const QString& nome : nove)
            EXPECT_EQ(tela->findChild<QPushButton*>(nome)->isEnabled(), c.habilitados.contains(nome)) << nome.toStdString();
        // Buttons nobody granted stay off whatever the person.
        EXPECT_EQ(tela->btnConsultarLogEvento->isEnabled(), c.grupo == -1);
        // No app situation: nothing to delete in the app.
        EXPECT_FALSE(tela->btnExcluirPessoaAPI->isEnabled());
        if (c.grupo == -1 && c.pessoa == 1) {
            // A change of the person type holds the print and the copy back.
            emit tela->cbTipoPessoa->activated(1);
            EXPECT_FALSE(tela->btnCadastro->isEnabled());
            EXPECT_FALSE(tela->btnDuplicar->isEnabled());
            EXPECT_TRUE(tela->BtnOcorrencias->isEnabled());
            if (tela->dsPadrao->dataSet()->state() != DataSetState::Browse)
                clica(mw->bttCancelar);
        }
        tela->close();
        testsupport::liberaFechadas();
    }
}

// A stand-in for a satellite screen: remembers what the register handed
// the main window as it was created.
struct Satelite {
    explicit Satelite(const QString& nome) : classe(nome) {}
    QString classe;
    QString procura;
    QString condicao;
    bool cadastroHabilitado = true;
    int criadas = 0;
    QPointer<QWidget> tela;
};

class CadastroPessoasSatelites : public CadastroPessoas {
protected:
    void registra(Satelite& s)
    {
        shell::registerForm(s.classe, [this, &s](QWidget* parent) -> QWidget* {
            s.procura = mw->ProcuraRegistro;
            s.condicao = mw->mywhere;
            if (auto* cadastro = mw->findChild<TfrmCadastroPessoas*>())
                s.cadastroHabilitado = cadastro->isEnabled();
            ++s.criadas;
            // The occurrences are the real screen: the register calls what it exposes.
            QWidget* w = s.classe == QLatin1String("TfrmRegistroOcorrencias") ? new TfrmRegistroOcorrencias(parent)
                                                                              : new QWidget(parent);
            s.tela = w;
            return w;
        });
        registrados_ << s.classe;
    }
    void TearDown() override
    {
        for (const QString& c : std::as_const(registrados_))
            shell::unregisterForm(c);
        CadastroPessoas::TearDown();
    }
    static void fecha(QWidget* w)
    {
        if (auto* sub = qobject_cast<QMdiSubWindow*>(w->parentWidget()))
            sub->close();
        else
            w->close();
        testsupport::liberaFechadas();
        QApplication::processEvents();
    }
    QStringList registrados_;
};

// A new occurrence of a person being edited: the edit is saved first, the
// occurrences screen opens for that person with the register disabled, and
// when it goes the register is enabled again and back on the person.
TEST_F(CadastroPessoasSatelites, SatelliteSavesFirstAndReturnsToThePerson)
{
    Satelite ocorrencias{QStringLiteral("TfrmRegistroOcorrencias")};
    registra(ocorrencias);
    TfrmCadastroPessoas* tela = abrePessoas("ULT50");
    ASSERT_NE(tela, nullptr);
    auto& ds = *tela->dsPadrao->dataSet();
    ASSERT_TRUE(ds.locate(QStringLiteral("ID_PESSOA"), 3));
    tela->ExibeFicha();
    ds.edit();
    ds.setFieldValue(QStringLiteral("NM_PESQUISA"), QStringLiteral("CARLOSX"));
    ASSERT_EQ(ds.state(), DataSetState::Edit);
    platform::ui::Script::clearShown();

    clica(tela->BtnIncluirOcorrencia);
    EXPECT_TRUE(testsupport::mensagens().isEmpty()) << testsupport::mensagens().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(ds.state(), DataSetState::Browse);
    EXPECT_EQ(testsupport::readFromSecondAttachment(databasePath(),
                                                    QStringLiteral("select NM_PESQUISA from CAD_PESSOA where ID_PESSOA = 3")),
              QStringLiteral("CARLOSX"));
    ASSERT_EQ(ocorrencias.criadas, 1);
    EXPECT_EQ(ocorrencias.procura, QStringLiteral("id_ocorrencia,0"));
    EXPECT_EQ(ocorrencias.condicao, QStringLiteral(" and id_pessoa = 3"));
    EXPECT_FALSE(ocorrencias.cadastroHabilitado);
    EXPECT_FALSE(tela->isEnabled());
    EXPECT_EQ(tela->iIdPessoas, 3);
    EXPECT_EQ(ocorrencias.tela->property("iIdPessoa").toString(), QStringLiteral("3"));

    // Meanwhile the register moved elsewhere; the satellite goes, its new
    // occurrence let go.
    ASSERT_TRUE(ds.locate(QStringLiteral("ID_PESSOA"), 1));
    platform::ui::Script::queueAnswer(platform::ui::No);
    fecha(ocorrencias.tela);
    EXPECT_TRUE(tela->isEnabled());
    if (mw->ActiveMDIChild() != tela)
        mw->mdiArea->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(tela->parentWidget()));
    QApplication::processEvents();
    EXPECT_EQ(mw->ActiveMDIChild(), tela);
    EXPECT_EQ(ds.fieldValue(QStringLiteral("ID_PESSOA")).toInt(), 3);
    EXPECT_EQ(tela->iIdPessoas, 0);
}

// "Ocorrências" refuses a person without occurrences; a refused save opens
// nothing; a screen not built yet says so.
TEST_F(CadastroPessoasSatelites, SatelliteRefusals)
{
    Satelite ocorrencias{QStringLiteral("TfrmRegistroOcorrencias")};
    registra(ocorrencias);
    TfrmCadastroPessoas* tela = abrePessoas("ULT50");
    ASSERT_NE(tela, nullptr);
    auto& ds = *tela->dsPadrao->dataSet();
    tela->ExibeFicha();

    ASSERT_TRUE(ds.locate(QStringLiteral("ID_PESSOA"), 4));
    platform::ui::Script::clearShown();
    clica(tela->BtnOcorrencias);
    EXPECT_EQ(testsupport::mensagens(), QStringList{QStringLiteral("Não existem ocorrências vinculadas a esta pessoa")});
    EXPECT_EQ(ocorrencias.criadas, 0);
    EXPECT_TRUE(tela->isEnabled());

    // Person 1 has one: the list opens on the person, the register waits.
    ASSERT_TRUE(ds.locate(QStringLiteral("ID_PESSOA"), 1));
    mw->ProcuraRegistro.clear();
    clica(tela->BtnOcorrencias);
    ASSERT_EQ(ocorrencias.criadas, 1);
    EXPECT_EQ(ocorrencias.condicao, QStringLiteral(" and id_pessoa = 1"));
    // The list is the person's occurrences.
    auto* lista = qobject_cast<TfrmRegistroOcorrencias*>(ocorrencias.tela.data());
    ASSERT_NE(lista, nullptr);
    platform::db::DataSet* registros = lista->dsPadrao->dataSet();
    ASSERT_TRUE(registros && registros->active());
    ASSERT_GT(registros->recordCount(), 0);
    for (int i = 0; i < registros->recordCount(); ++i) {
        registros->moveTo(i);
        EXPECT_EQ(registros->fieldByName(QStringLiteral("ID_PESSOA")).asInteger(), 1);
    }
    EXPECT_FALSE(tela->isEnabled());
    fecha(ocorrencias.tela);
    EXPECT_TRUE(tela->isEnabled());

    // An edit the rules refuse (no category left) keeps the satellite shut.
    mw->mdiArea->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(tela->parentWidget()));
    ASSERT_TRUE(ds.locate(QStringLiteral("ID_PESSOA"), 4));
    ds.edit();
    ds.setFieldValue(QStringLiteral("CT_CLIENTE"), QStringLiteral("N"));
    ASSERT_EQ(ds.state(), DataSetState::Edit);
    platform::ui::Script::clearShown();
    clica(tela->BtnIncluirOcorrencia);
    EXPECT_TRUE(testsupport::mensagens().join(QLatin1Char('|')).contains(
        QStringLiteral("Marque pelo menos uma Categoria ou Segmento da Pessoa.")));
    EXPECT_EQ(ocorrencias.criadas, 1);
    EXPECT_TRUE(tela->isEnabled());
    EXPECT_EQ(tela->iIdPessoas, 0);
    clica(mw->bttCancelar);

    // The copy opens on the current person.
    platform::ui::Script::clearShown();
    clica(tela->btnDuplicar);
    auto* copia = mw->findChild<TfrmDuplicarPessoa*>();
    ASSERT_NE(copia, nullptr);
    EXPECT_EQ(copia->it_iidPessoaAtual, 4);
    EXPECT_FALSE(copia->edtNM_PESSOA->text().isEmpty());
}

// A screen that waits on the people register, with its person button.
struct EsperaPessoas : QWidget, shell::EsperaCadastroPessoas {
    using QWidget::QWidget;
    QPushButton* botao = nullptr;
    QAbstractButton* botaoCadastroPessoas() const override { return botao; }
};

// Closing the register gives the financial movement and the product
// register back their person buttons (when granted) and enables them.
TEST_F(CadastroPessoasSatelites, ClosingGivesOtherScreensTheirButtonsBack)
{
    for (int grupo : {-1, 20}) {
        SCOPED_TRACE(grupo);
        struct Tela {
            const char* classe;
            const char* botao;
        };
        std::vector<QPointer<QWidget>> telas;
        for (const Tela& t : {Tela{"TfrmMovimentoFinanceiro", "btnCadastroCliente"},
                              Tela{"TfrmCadastroProdutos", "btnCadastroFabricante"}}) {
            const QString botao = QString::fromLatin1(t.botao);
            shell::registerForm(QString::fromLatin1(t.classe), [botao](QWidget* parent) -> QWidget* {
                auto* w = new EsperaPessoas(parent);
                w->botao = new QPushButton(QStringLiteral("Pessoa"), w);
                w->botao->setObjectName(botao);
                return w;
            });
            registrados_ << QString::fromLatin1(t.classe);
        }
        TfrmCadastroPessoas* tela = abrePessoas("ULT50", true, {}, grupo);
        ASSERT_NE(tela, nullptr);
        QPointer<QWidget> financeiro = abre(QStringLiteral("TfrmMovimentoFinanceiro"));
        QPointer<QWidget> produtos = abre(QStringLiteral("TfrmCadastroProdutos"));
        ASSERT_TRUE(financeiro && produtos);
        // They gave their buttons up while the register was in use.
        for (QWidget* w : {financeiro.data(), produtos.data()}) {
            w->setEnabled(false);
            for (auto* b : w->findChildren<QPushButton*>())
                b->setEnabled(false);
        }
        tela->close();
        testsupport::liberaFechadas();
        EXPECT_TRUE(financeiro->isEnabled());
        EXPECT_TRUE(produtos->isEnabled());
        EXPECT_EQ(financeiro->findChild<QPushButton*>(QStringLiteral("btnCadastroCliente"))->isEnabled(), grupo == -1);
        EXPECT_EQ(produtos->findChild<QPushButton*>(QStringLiteral("btnCadastroFabricante"))->isEnabled(), grupo == -1);
        EXPECT_FALSE(mw->it_bPermiteEditarEnquantoTelaAberta);
        fecha(financeiro);
        fecha(produtos);
    }
}

}  // namespace
