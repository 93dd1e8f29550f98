#include "platform/core/Abort.h"
#include "shared/UnDatas.h"
#include "platform/db/DataSet.h"
#include "platform/ui/Messages.h"
#include "shared/MainConnection.h"
#include "shared/UnLog.h"
#include "shell/forms/Application.h"
#include "shell/forms/UnMenuPrincipal.h"
#include "support/TestDatabase.h"
#include "support/forms/ScreenSuite.h"

#include <QApplication>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QSettings>
#include <QTableView>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include <algorithm>

namespace {

namespace ui = platform::ui;
using platform::db::DatabaseError;
using platform::db::DataSet;
using platform::db::DataSetState;
using platform::db::FieldKind;
using platform::db::FieldType;
using platform::db::Query;

const QString kCaption = QStringLiteral("Cadastro de Teste");
const QString kFK = QStringLiteral(
    "Exclusão não permitida. Este registro já foi utilizado em algum outro cadastro e por isso não pode ser excluído.");
const QString kInterno = QStringLiteral("Exclusão não permitida. Registro necessário para funções internas do sistema.");

// A register screen as the base register form will be: two pages over the
// dataset, bound to the toolbar.
class CadastroClasse : public QWidget, public shell::RegisterForm {
public:
    explicit CadastroClasse(DataSet& ds)
    {
        setObjectName(QStringLiteral("frmCadastroTeste"));
        setWindowTitle(kCaption);
        dsPadrao.setDataSet(&ds);
        auto* layout = new QVBoxLayout(this);
        pc = new QTabWidget(this);
        auto* ficha = new QWidget;
        nome = new QLineEdit(ficha);
        pc->addTab(ficha, QStringLiteral("Ficha"));
        pc->addTab(new QTableView, QStringLiteral("Tabela"));
        layout->addWidget(pc);
    }
    int tag() const override { return tag_; }
    void setTag(int tag) override
    {
        tag_ = tag;
        tags << tag;
    }
    // As the base form does: -1 and -2 save a view and turn into 0 and 1.
    void AtualizaConfiguracoesTela() override
    {
        if (tag_ == -1)
            tag_ = 0;
        else if (tag_ == -2)
            tag_ = 1;
    }
    void setMostrarTodos(const QString& value) override { mostrarTodos = value; }
    bool permissaoAcesso() const override { return true; }

    platform::db::DataSource dsPadrao;
    QTabWidget* pc;
    QLineEdit* nome;
    QList<int> tags;
    QString mostrarTodos;
    int tag_ = 0;
};

// A write that meets a row another workstation holds fails after a second.
platform::db::ConnectOptions esperaCurta()
{
    platform::db::ConnectOptions o;
    o.lockTimeout = 1;
    return o;
}

// Another workstation: its own attachment and transaction on the same database.
struct EstacaoClasse {
    explicit EstacaoClasse(const QString& path)
    {
        db.setDatabaseName(path);
        db.setOptions(esperaCurta());
        db.setDefaultTransaction(&tr);
    }
    ~EstacaoClasse()
    {
        if (tr.active())
            tr.rollback();
        db.disconnect();
    }
    void exec(const QString& sql)
    {
        Query q(&db, &tr);
        q.setSql(sql);
        q.exec();
    }
    platform::db::Database db;
    platform::db::Transaction tr{&db};
};

platform::db::FieldDef campo(const char* name, FieldType type, const QString& label = QString(), bool required = false,
                             bool visible = true, FieldKind kind = FieldKind::Data, const QString& keyFields = QString())
{
    platform::db::FieldDef d;
    d.name = QString::fromLatin1(name);
    d.kind = kind;
    if (kind == FieldKind::Data)
        d.origin = QStringLiteral("\"T_CAD_TESTE\".\"%1\"").arg(d.name);
    d.type = type;
    d.size = 40;
    d.required = required;
    d.visible = visible;
    d.displayLabel = label;
    d.keyFields = keyFields;
    return d;
}

class ClassePrincipalTest : public testsupport::DatabaseSuite {
protected:
    static void SetUpTestSuite()
    {
        DatabaseSuite::SetUpTestSuite();
        auto& c = shared::mainConnection();
        Query q(&c.IBDezeridi, &c.IBTransaction);
        for (const char* ddl : {
                 "create table T_GRUPO_TESTE (ID_GRUPO integer not null primary key, NM_GRUPO varchar(30))",
                 "create table T_CAD_TESTE (ID_CAD integer not null primary key, NM_CAD varchar(40), ST_ATIVO char(1), "
                 "ID_GRUPO integer references T_GRUPO_TESTE)",
                 "create descending index T_CAD_TESTE_DESC on T_CAD_TESTE (ID_CAD)",
                 "create table T_USO_TESTE (ID_USO integer not null primary key, ID_CAD integer references T_CAD_TESTE)",
                 "create table T_CHAVE_TESTE (ID integer)",
             }) {
            q.setSql(QString::fromLatin1(ddl));
            q.exec();
        }
        c.IBTransaction.commit();
        // Their keys' generators, as the migrations give every table (a
        // key of 0 is a row of its own here).
        for (const char* gerador : {
                 "execute procedure SIS_GERADOR_CHAVE('T_CAD_TESTE', 'ID_CAD', 'GEN_T_CAD_TESTE_ID', 'T_CAD_TESTE_BI', 0)",
                 "execute procedure SIS_GERADOR_CHAVE('T_CHAVE_TESTE', 'ID', 'GEN_T_CHAVE_TESTE_ID', 'T_CHAVE_TESTE_BI', 0)",
             }) {
            q.setSql(QString::fromLatin1(gerador));
            q.exec();
        }
        c.IBTransaction.commit();
    }

    void SetUp() override
    {
        DatabaseSuite::SetUp();
        shared::mainConnection().IBDezeridi.setOptions(esperaCurta());
        EstacaoClasse setup(databasePath());
        // The keys' generators start over too: the key a save takes is
        // the one the rows below lead to, whatever an earlier test drew.
        for (const char* sql : {
                 "delete from T_USO_TESTE", "delete from T_CAD_TESTE", "delete from T_GRUPO_TESTE", "delete from T_CHAVE_TESTE",
                 "alter sequence GEN_T_CAD_TESTE_ID restart with 0", "alter sequence GEN_T_CHAVE_TESTE_ID restart with 0",
                 "insert into T_GRUPO_TESTE values (1, 'Grupo')",
                 "insert into T_CAD_TESTE values (-3, 'Interno', 'S', 1)",
                 "insert into T_CAD_TESTE values (0, 'Zero', 'S', 1)",
                 "insert into T_CAD_TESTE values (1, 'Um', 'S', 1)",
                 "insert into T_CAD_TESTE values (2, 'Dois', 'S', 1)",
                 "insert into T_CAD_TESTE values (3, 'Usado', 'S', 1)",
                 "insert into T_CAD_TESTE values (4, 'Inativo', 'N', 1)",
                 "insert into T_USO_TESTE values (1, 3)",
                 "update TAB_PARAMETRO set ST_CONFIRMA_SAIR = 'N'",
             })
            setup.exec(QString::fromLatin1(sql));
        setup.tr.commit();

        auto& c = shared::mainConnection();
        ds = std::make_unique<DataSet>(&c.IBDezeridi, &c.IBTransaction);
        ds->objectName = QStringLiteral("IBQ_CadTeste");
        ds->setSql(QStringLiteral("select * from T_CAD_TESTE where ST_ATIVO = 'S' and 0=0 order by ID_CAD"));
        ds->addField(campo("ID_CAD", FieldType::Integer, QString(), true, false));
        ds->addField(campo("NM_CAD", FieldType::VarChar, QStringLiteral("Nome"), true));
        ds->addField(campo("ST_ATIVO", FieldType::Char));
        ds->addField(campo("ID_GRUPO", FieldType::Integer));

        mw = std::make_unique<TfrmMenuPrincipal>();
        form = new CadastroClasse(*ds);
        mw->AbreFilhoMDI(form);
        mw->dsAtual = &form->dsPadrao;
        mw->mywhere = QStringLiteral("where ST_ATIVO = 'S'");
        mw->myorderby = QStringLiteral("order by ID_CAD");
        mw->PageControl = form->pc;
        mw->sFichaTabela = QStringLiteral("F");
        ds->open();
        ui::Script::clearShown();
    }

    void TearDown() override
    {
        mw.reset();
        ds.reset();
        DatabaseSuite::TearDown();
    }

    QString outra(const QString& sql) { return testsupport::readFromSecondAttachment(databasePath(), sql); }
    QString chaveAtual() const { return ds->fieldByName(QStringLiteral("ID_CAD")).asString(); }
    QString nomeAtual() const { return ds->fieldByName(QStringLiteral("NM_CAD")).asString(); }
    static QStringList mostradas()
    {
        QStringList texts;
        for (const ui::ShownMessage& m : ui::Script::shown())
            texts << m.text;
        return texts;
    }
    void novoRegistro(const QString& nome)
    {
        mw->bttIncluirClick();
        ds->setFieldValue(QStringLiteral("NM_CAD"), nome);
        ds->setFieldValue(QStringLiteral("ST_ATIVO"), QStringLiteral("S"));
    }

    std::unique_ptr<DataSet> ds;
    std::unique_ptr<TfrmMenuPrincipal> mw;
    CadastroClasse* form = nullptr;
};

TEST_F(ClassePrincipalTest, AdicionaIDDrawsFromTheTablesGeneratorPastKeysWrittenByHand)
{
    struct Row {
        const char* name;
        std::vector<int> keys;  // written by hand by another workstation
    } rows[] = {
        {"nothing_written", {}},
        {"zero_and_negative", {0, -4}},
        {"negative", {-7}},
        {"largest_far_ahead", {-3, 410, 7}},
    };
    int anterior = 0;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EstacaoClasse outraEstacao(databasePath());
        int maior = anterior;
        for (int k : row.keys) {
            outraEstacao.exec(QStringLiteral("insert into T_CHAVE_TESTE values (%1)").arg(k));
            maior = std::max(maior, k);
        }
        outraEstacao.tr.commit();
        const int chave = mw->AdicionaID(QStringLiteral("T_CHAVE_TESTE"), QStringLiteral("ID"));
        EXPECT_EQ(chave, maior + 1);
        anterior = chave;
    }
    EXPECT_THROW(mw->AdicionaID(QStringLiteral("T_USO_TESTE"), QStringLiteral("ID_USO")), DatabaseError)
        << "a table without a key generator";
    EXPECT_THROW(mw->AdicionaID(QStringLiteral("T_CHAVE_TESTE; delete from T_CAD_TESTE"), QStringLiteral("ID")), DatabaseError);
}

TEST_F(ClassePrincipalTest, IncluirFromTheGridAndSalvarTakeTheNextKeyAndCommit)
{
    mw->sFichaTabela = QStringLiteral("T");
    form->pc->setCurrentIndex(1);
    novoRegistro(QStringLiteral("Novo"));
    EXPECT_EQ(mw->sFichaTabela, QStringLiteral("F")) << "Incluir goes to the record view";
    EXPECT_EQ(form->pc->currentIndex(), 0);

    mw->bttSalvarClick();
    EXPECT_EQ(ds->state(), DataSetState::Browse);
    EXPECT_EQ(chaveAtual(), QStringLiteral("5")) << "the largest key of the table (the inactive 4) plus one";
    EXPECT_EQ(outra(QStringLiteral("select NM_CAD from T_CAD_TESTE where ID_CAD = 5")), QStringLiteral("Novo"))
        << "committed: another workstation reads it";
    EXPECT_EQ(mw->pnlQtdeRegistros->text(), shell::LegendaQtdeRegistros(6, kCaption));

    // Saving while a record is being inserted comes first.
    novoRegistro(QStringLiteral("Primeiro"));
    mw->bttIncluirClick();
    EXPECT_EQ(ds->state(), DataSetState::Insert);
    EXPECT_EQ(outra(QStringLiteral("select NM_CAD from T_CAD_TESTE where ID_CAD = 6")), QStringLiteral("Primeiro"));
}

TEST_F(ClassePrincipalTest, SalvarWithNothingToSaveAbortsSilently)
{
    EXPECT_THROW(mw->bttSalvarClick(), platform::SilentAbort) << "callers of Salvar stop";
    mw->bttSalvar->click();  // the toolbar swallows the abort
    EXPECT_TRUE(ui::Script::shown().empty());
}

TEST_F(ClassePrincipalTest, CancelarDropsTheChangeAndRereadsTheRecord)
{
    ASSERT_TRUE(ds->locate(QStringLiteral("ID_CAD"), 1));
    ds->edit();
    ds->setFieldValue(QStringLiteral("NM_CAD"), QStringLiteral("Alterado"));
    EstacaoClasse outraEstacao(databasePath());
    outraEstacao.exec(QStringLiteral("update T_CAD_TESTE set NM_CAD = 'Um de outra estação' where ID_CAD = 1"));
    outraEstacao.tr.commit();

    mw->bttCancelarClick();
    EXPECT_EQ(ds->state(), DataSetState::Browse);
    EXPECT_EQ(nomeAtual(), QStringLiteral("Um de outra estação")) << "Atualizar reads the row again";
    EXPECT_FALSE(ds->updatesPending());
}

TEST_F(ClassePrincipalTest, ExcluirRefusesInternalAndReferencedRecordsAndDeletesTheOthers)
{
    struct Row {
        const char* name;
        int key;
        int answer;
        QString message;  // empty: nothing shown but the question
        bool deleted;
    } rows[] = {
        {"answer_no", 1, ui::No, {}, false},
        {"negative_key", -3, ui::Yes, kInterno, false},
        {"zero_key", 0, ui::Yes, {}, false},
        {"referenced_by_foreign_key", 3, ui::Yes, kFK, false},
        {"free_record", 2, ui::Yes, {}, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ASSERT_TRUE(ds->locate(QStringLiteral("ID_CAD"), row.key));
        ui::Script::clearShown();
        ui::Script::queueAnswer(row.answer);
        mw->bttExcluir->click();

        QStringList expected{QStringLiteral("Excluir este registro ?")};
        if (!row.message.isEmpty())
            expected << row.message;
        EXPECT_EQ(mostradas(), expected);
        const QString inDatabase =
            outra(QStringLiteral("select count(*) from T_CAD_TESTE where ID_CAD = %1").arg(row.key));
        EXPECT_EQ(inDatabase, row.deleted ? QStringLiteral("0") : QStringLiteral("1"));
        if (!row.deleted)
            EXPECT_EQ(chaveAtual(), QString::number(row.key)) << "the record stays on the screen";
        else
            EXPECT_FALSE(ds->locate(QStringLiteral("ID_CAD"), row.key));
        EXPECT_FALSE(ds->updatesPending());
    }
    EXPECT_EQ(mw->pnlQtdeRegistros->text(), shell::LegendaQtdeRegistros(4, kCaption));
}

TEST_F(ClassePrincipalTest, AFailedDeleteOtherThanAReferenceIsReportedAndTheRecordComesBack)
{
    EstacaoClasse outraEstacao(databasePath());
    outraEstacao.exec(QStringLiteral("update T_CAD_TESTE set NM_CAD = 'Em uso' where ID_CAD = 2"));  // holds the row

    ASSERT_TRUE(ds->locate(QStringLiteral("ID_CAD"), 2));
    ui::Script::queueAnswer(ui::Yes);
    mw->bttExcluir->click();

    const auto& shown = ui::Script::shown();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown.back().icon, ui::Icon::Error);
    EXPECT_NE(shown.back().text, kFK) << "not taken for a reference";
    EXPECT_TRUE(shown.back().text.contains(QStringLiteral("lock conflict"), Qt::CaseInsensitive)
                || shown.back().text.contains(QStringLiteral("update conflicts"), Qt::CaseInsensitive))
        << shown.back().text.toStdString();
    EXPECT_EQ(chaveAtual(), QStringLiteral("2"));
    outraEstacao.tr.rollback();
    EXPECT_EQ(outra(QStringLiteral("select count(*) from T_CAD_TESTE where ID_CAD = 2")), QStringLiteral("1"));
}

TEST_F(ClassePrincipalTest, AFailedSaveIsReportedAndKeepsTheTypedValuesForAnotherSave)
{
    auto outraEstacao = std::make_unique<EstacaoClasse>(databasePath());
    outraEstacao->exec(QStringLiteral("update T_CAD_TESTE set NM_CAD = 'Em uso' where ID_CAD = 2"));

    ASSERT_TRUE(ds->locate(QStringLiteral("ID_CAD"), 2));
    ds->edit();
    ds->setFieldValue(QStringLiteral("NM_CAD"), QStringLiteral("Meu texto"));
    mw->bttSalvar->click();
    ASSERT_EQ(ui::Script::shown().size(), 1u) << "the lock conflict is reported";
    EXPECT_EQ(ui::Script::shown().front().icon, ui::Icon::Error);
    EXPECT_EQ(nomeAtual(), QStringLiteral("Meu texto"));
    EXPECT_EQ(ds->state(), DataSetState::Edit) << "the row stays in edit for another save";

    outraEstacao.reset();  // the other workstation gives up its change
    mw->bttSalvarClick();
    EXPECT_EQ(outra(QStringLiteral("select NM_CAD from T_CAD_TESTE where ID_CAD = 2")), QStringLiteral("Meu texto"));
    EXPECT_FALSE(ds->updatesPending());
}

// Another workstation saved the row after this one read it: the save is
// refused with its reason, writes nothing and keeps what was typed;
// Cancelar or Atualizar shows the row as the other one saved it, and a
// change typed on that goes through.
TEST_F(ClassePrincipalTest, ARowChangedByAnotherWorkstationIsRefusedAndKeepsTheTypedValues)
{
    struct Row {
        const char* name;
        void (TfrmClassePrincipal::*reread)();
    } rows[] = {
        {"cancelar", &TfrmClassePrincipal::bttCancelarClick},
        {"atualizar", &TfrmClassePrincipal::bttAtualizaClick},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ui::Script::clearShown();
        ASSERT_TRUE(ds->locate(QStringLiteral("ID_CAD"), 2));
        const QString outroNome = QStringLiteral("Da outra estação, ") + QLatin1String(row.name);
        {
            EstacaoClasse outraEstacao(databasePath());
            outraEstacao.exec(QStringLiteral("update T_CAD_TESTE set NM_CAD = '%1' where ID_CAD = 2").arg(outroNome));
            outraEstacao.tr.commit();
        }
        ds->edit();
        ds->setFieldValue(QStringLiteral("NM_CAD"), QStringLiteral("Meu texto"));
        mw->bttSalvar->click();
        EXPECT_EQ(mostradas(),
                  QStringList{QStringLiteral("O registro foi alterado por outro usuário. Atualize o registro antes de salvar.")});
        EXPECT_EQ(nomeAtual(), QStringLiteral("Meu texto"));
        EXPECT_EQ(ds->state(), DataSetState::Edit);
        EXPECT_EQ(outra(QStringLiteral("select NM_CAD from T_CAD_TESTE where ID_CAD = 2")), outroNome);

        (mw.get()->*row.reread)();
        EXPECT_EQ(nomeAtual(), outroNome);
        ds->edit();
        ds->setFieldValue(QStringLiteral("ST_ATIVO"), QStringLiteral("S"));
        ds->setFieldValue(QStringLiteral("NM_CAD"), QStringLiteral("Meu texto, ") + QLatin1String(row.name));
        mw->bttSalvarClick();
        EXPECT_FALSE(ds->updatesPending());
        EXPECT_EQ(outra(QStringLiteral("select NM_CAD from T_CAD_TESTE where ID_CAD = 2")),
                  QStringLiteral("Meu texto, ") + QLatin1String(row.name));
    }
}

TEST_F(ClassePrincipalTest, ANewKeyTakenByAnotherWorkstationFailsClearlyAndTheNextSaveTakesANewOne)
{
    struct Row {
        const char* name;
        bool otherCommits;  // before our insert, or only after it failed
    } rows[] = {
        {"committed_between_reading_and_writing", true},
        {"pending_in_the_other_transaction", false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The key the save is about to draw.
        const int taken = outra(QStringLiteral("select gen_id(GEN_T_CAD_TESTE_ID, 0) + 1 from rdb$database")).toInt();
        EstacaoClasse outraEstacao(databasePath());
        // The other workstation inserts the same key after ours was read.
        ds->BeforePost = [&](DataSet&) {
            outraEstacao.exec(QStringLiteral("insert into T_CAD_TESTE values (%1, 'Da outra estação', 'S', 1)").arg(taken));
            if (row.otherCommits)
                outraEstacao.tr.commit();
            ds->BeforePost = nullptr;
        };
        novoRegistro(QStringLiteral("Meu registro"));
        ui::Script::clearShown();
        EXPECT_THROW(mw->bttSalvarClick(), platform::SilentAbort);
        ASSERT_EQ(ui::Script::shown().size(), 1u);
        EXPECT_TRUE(ui::Script::shown().front().text.startsWith(
            QStringLiteral("Não foi possível salvar: outro usuário incluiu ao mesmo tempo um registro com o código %1.").arg(taken)))
            << ui::Script::shown().front().text.toStdString();
        EXPECT_EQ(nomeAtual(), QStringLiteral("Meu registro")) << "the typed values stay";
        if (!row.otherCommits)
            outraEstacao.tr.commit();

        mw->bttSalvarClick();
        EXPECT_EQ(chaveAtual(), QString::number(taken + 1));
        EXPECT_EQ(outra(QStringLiteral("select NM_CAD from T_CAD_TESTE where ID_CAD = %1").arg(taken + 1)),
                  QStringLiteral("Meu registro"));
        EXPECT_EQ(outra(QStringLiteral("select NM_CAD from T_CAD_TESTE where ID_CAD = %1").arg(taken)),
                  QStringLiteral("Da outra estação"));
    }
}

// What BeforePost writes in the transaction (the change log) goes with a
// save that fails: only the save that goes through leaves its row.
TEST_F(ClassePrincipalTest, ASaveThatFailsLeavesNoChangeLogRow)
{
    struct Row {
        const char* name;
        const char* nome;  // empty: the required field is missing
        bool keyTaken;     // another workstation takes the new key first
        QString message;   // what the failed save says
    } rows[] = {
        {"required_field_empty", "", false, QStringLiteral("Field 'Nome' must have a value")},
        {"key_taken_by_another_workstation", "Registrado", true,
         QStringLiteral("Não foi possível salvar: outro usuário incluiu ao mesmo tempo")},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        {
            EstacaoClasse limpeza(databasePath());
            limpeza.exec(QStringLiteral("delete from MOV_LOG_CONTROLE"));
            limpeza.tr.commit();
        }
        const int livre = outra(QStringLiteral("select gen_id(GEN_T_CAD_TESTE_ID, 0) + 1 from rdb$database")).toInt();
        EstacaoClasse outraEstacao(databasePath());
        bool tomarChave = row.keyTaken;
        ds->BeforePost = [&](DataSet& d) {
            GravaLogControle(21, 7, d.fieldByName(QStringLiteral("ID_CAD")).asInteger(), 0, QDateTime(),
                             shared::agoraEmpresa(), QStringLiteral("Salvo pela barra"), QString(), 0, d.transaction());
            if (tomarChave) {
                outraEstacao.exec(QStringLiteral("insert into T_CAD_TESTE values (%1, 'Da outra estação', 'S', 1)").arg(livre));
                outraEstacao.tr.commit();
                tomarChave = false;
            }
        };
        novoRegistro(QString::fromLatin1(row.nome));
        ui::Script::clearShown();
        mw->bttSalvar->click();
        ASSERT_EQ(ui::Script::shown().size(), 1u);
        EXPECT_TRUE(ui::Script::shown().front().text.contains(row.message)) << ui::Script::shown().front().text.toStdString();

        if (!*row.nome)
            ds->setFieldValue(QStringLiteral("NM_CAD"), QStringLiteral("Preenchido"));
        mw->bttSalvarClick();  // goes through and commits
        EXPECT_EQ(outra(QStringLiteral("select count(*) from MOV_LOG_CONTROLE")), QStringLiteral("1"))
            << "the failed save left its row";
        EXPECT_EQ(outra(QStringLiteral("select ID_LOG_REGISTRO from MOV_LOG_CONTROLE")), chaveAtual());
        ds->BeforePost = nullptr;
    }
}

TEST_F(ClassePrincipalTest, TheServerIniSetsTheLockTimeout)
{
    struct Row {
        const char* name;
        const char* value;  // null: the key is absent
        int expected;
    } rows[] = {
        {"set", "12", 12},
        {"absent", nullptr, platform::db::ConnectOptions().lockTimeout},
        {"not_a_number", "doze", platform::db::ConnectOptions().lockTimeout},
        {"zero", "0", platform::db::ConnectOptions().lockTimeout},
    };
    const QString pasta = testsupport::workFolder(QStringLiteral("espera-bloqueio"));
    const QFileInfo banco(databasePath());
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        {
            QSettings servidor(pasta + QStringLiteral("/Base.ini"), QSettings::IniFormat);
            servidor.setValue(QStringLiteral("Database/path"), banco.absolutePath() + QLatin1Char('/'));
            servidor.setValue(QStringLiteral("Database/name"), banco.fileName());
            if (row.value)
                servidor.setValue(QStringLiteral("Database/lock_timeout"), QString::fromLatin1(row.value));
            else
                servidor.remove(QStringLiteral("Database/lock_timeout"));
            QSettings programa(pasta + QStringLiteral("/programa.ini"), QSettings::IniFormat);
            programa.setValue(QStringLiteral("IniServidor/nomearquivo"), pasta + QStringLiteral("/Base.ini"));
        }
        mw->setArquivoIniPrograma(pasta + QStringLiteral("/programa.ini"));
        mw->ConectaBanco();
        EXPECT_TRUE(shared::mainConnection().IBDezeridi.connected());
        EXPECT_EQ(shared::mainConnection().IBDezeridi.options().lockTimeout, row.expected);
    }
    EXPECT_TRUE(ui::Script::shown().empty());
}

TEST_F(ClassePrincipalTest, MovesFollowThePositionInTheButtons)
{
    struct Row {
        const char* name;
        QToolButton* TfrmMenuPrincipal::*button;
        const char* key;
        bool first, prior, next, last;  // enabled afterwards
    } rows[] = {
        {"Ultimo", &TfrmMenuPrincipal::bttUltimo, "3", true, true, false, false},
        {"Anterior", &TfrmMenuPrincipal::bttAnterior, "2", true, true, true, true},
        {"Primeiro", &TfrmMenuPrincipal::bttPrimeiro, "-3", false, false, true, true},
        {"Seguinte", &TfrmMenuPrincipal::bttSeguinte, "0", true, true, true, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ((*mw).*row.button)->click();
        EXPECT_EQ(chaveAtual(), QString::fromLatin1(row.key));
        EXPECT_EQ(mw->bttPrimeiro->isEnabled(), row.first);
        EXPECT_EQ(mw->bttAnterior->isEnabled(), row.prior);
        EXPECT_EQ(mw->bttSeguinte->isEnabled(), row.next);
        EXPECT_EQ(mw->bttUltimo->isEnabled(), row.last);
    }
    EXPECT_TRUE(ui::Script::shown().empty());
}

TEST_F(ClassePrincipalTest, MovingWhileEditingSavesAsksOrStays)
{
    struct Row {
        const char* name;
        const char* confirmaSair;
        int answer;  // 0: no question
        const char* inDatabase;
        const char* keyAfter;
        DataSetState stateAfter;
    } rows[] = {
        {"confirma_sair_saves_without_asking", "S", 0, "Mudado", "2", DataSetState::Browse},
        {"yes_saves", "N", ui::Yes, "Mudado", "2", DataSetState::Browse},
        {"no_drops_the_change", "N", ui::No, "Um", "2", DataSetState::Browse},
        {"cancel_stays_editing", "N", ui::Cancel, "Um", "1", DataSetState::Edit},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EstacaoClasse outraEstacao(databasePath());
        outraEstacao.exec(QStringLiteral("update T_CAD_TESTE set NM_CAD = 'Um' where ID_CAD = 1"));
        outraEstacao.exec(QStringLiteral("update TAB_PARAMETRO set ST_CONFIRMA_SAIR = '%1'").arg(QLatin1String(row.confirmaSair)));
        outraEstacao.tr.commit();
        ds->close();
        ds->open();
        ASSERT_TRUE(ds->locate(QStringLiteral("ID_CAD"), 1));
        ds->edit();
        ds->setFieldValue(QStringLiteral("NM_CAD"), QStringLiteral("Mudado"));
        ui::Script::clearShown();
        if (row.answer)
            ui::Script::queueAnswer(row.answer);

        mw->bttSeguinte->click();
        EXPECT_EQ(ui::Script::shown().size(), row.answer ? 1u : 0u);
        EXPECT_EQ(outra(QStringLiteral("select NM_CAD from T_CAD_TESTE where ID_CAD = 1")), QString::fromLatin1(row.inDatabase));
        EXPECT_EQ(chaveAtual(), QString::fromLatin1(row.keyAfter));
        EXPECT_EQ(ds->state(), row.stateAfter);
        if (row.stateAfter == DataSetState::Edit)
            EXPECT_EQ(nomeAtual(), QStringLiteral("Mudado"));
        else
            EXPECT_FALSE(ds->updatesPending()) << "a dropped change is not left for the next save";
        ds->cancel();
    }
}

TEST(MostrarTodosRule, TheStatementKeepsTheRegistersConditionAndTakesTheOrder)
{
    struct Row {
        const char* name;
        QString sql, mywhere, order, expected;
    } rows[] = {
        {"register_condition", QStringLiteral("select * from cad_pessoa where ativo = 'S' and 0=1 order by id_pessoa"),
         QStringLiteral("where ativo = 'S'"), QStringLiteral("NM_PESSOA"),
         QStringLiteral("select * from cad_pessoa  where 0=0  and  ativo = 'S' order by NM_PESSOA")},
        {"first_50_removed_any_case", QStringLiteral("select first 50 * from t where 0=1 ORDER BY 1 desc"), QString(),
         QString(), QStringLiteral("select  * from t  where 0=0 ")},
        {"quick_search_marker", QStringLiteral("select * from t where x = 1"), QStringLiteral("BUSCARAPIDA"),
         QStringLiteral("NM"), QStringLiteral("select * from t  where 0=0  order by NM")},
        {"no_where_keeps_the_text_before_the_order", QStringLiteral("select * from t order by 2"), QString(),
         QStringLiteral("NM"), QStringLiteral("select * from t  where 0=0  order by NM")},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(shell::MontaSqlMostrarTodos(row.sql, row.mywhere, row.order), row.expected);
    }
}

TEST(MostrarTodosRule, TheOrderIsTheFirstFieldWithACaption)
{
    DataSet ds(nullptr);
    ds.addField(campo("ID_X", FieldType::Integer));
    ds.addField(campo("VL_CALC", FieldType::Double, QStringLiteral("Valor"), false, true, FieldKind::Calculated));
    ds.addField(campo("lkGrupo", FieldType::VarChar, QStringLiteral("Grupo"), false, true, FieldKind::Lookup,
                      QStringLiteral("ID_GRUPO;ID_SUB")));
    ds.addField(campo("NM_X", FieldType::VarChar, QStringLiteral("Nome")));
    EXPECT_EQ(shell::CampoOrdemMostrarTodos(ds), QStringLiteral("ID_GRUPO,ID_SUB")) << "a lookup orders by its keys";
    DataSet semRotulo(nullptr);
    semRotulo.addField(campo("NM_X", FieldType::VarChar, QStringLiteral("NM_X")));
    EXPECT_EQ(shell::CampoOrdemMostrarTodos(semRotulo), QString());
}

TEST_F(ClassePrincipalTest, TodosShowsEveryRowOfTheRegistersCondition)
{
    ds->close();
    ds->setSql(QStringLiteral("select FIRST 50 * from T_CAD_TESTE where ST_ATIVO = 'S' and 0=1 ORDER BY 1 desc"));
    ds->open();
    ASSERT_TRUE(ds->isEmpty());

    mw->bttMostrarTodos->click();
    EXPECT_EQ(ds->sqlText(), QStringLiteral("select  * from T_CAD_TESTE  where 0=0  and  ST_ATIVO = 'S' order by NM_CAD"));
    EXPECT_EQ(ds->recordCount(), 5) << "the inactive row stays out";
    EXPECT_EQ(nomeAtual(), QStringLiteral("Dois")) << "ordered by the first field with a caption";
    EXPECT_EQ(form->mostrarTodos, QStringLiteral("S"));
    EXPECT_EQ(mw->pnlQtdeRegistros->text(), shell::LegendaQtdeRegistros(5, kCaption));
}

TEST_F(ClassePrincipalTest, FichaTabelaSwitchesViewsButtonsAndWindowMemory)
{
    mw->bttFicha->click();
    EXPECT_EQ(mw->sFichaTabela, QStringLiteral("T"));
    EXPECT_EQ(form->pc->currentIndex(), 1);
    EXPECT_TRUE(mw->bttSalvar->isHidden());
    EXPECT_FALSE(mw->bttEditar->isHidden());
    EXPECT_TRUE(mw->bttEditar->isEnabled());
    EXPECT_EQ(mw->it_sConfiguracaoAberturaTela, QStringLiteral("ULT50"));
    EXPECT_EQ(form->tags, (QList<int>{-1, 1})) << "saves the record view, restores the grid";

    form->tags.clear();
    mw->bttEditar->click();  // Editar in the grid goes to the record view
    EXPECT_EQ(mw->sFichaTabela, QStringLiteral("F"));
    EXPECT_EQ(form->pc->currentIndex(), 0);
    EXPECT_FALSE(mw->bttSalvar->isHidden());
    EXPECT_TRUE(mw->bttEditar->isHidden());
    EXPECT_FALSE(mw->bttEditar->isEnabled());
    EXPECT_TRUE(mw->bttExcluir->isEnabled());
    EXPECT_EQ(mw->it_sConfiguracaoAberturaTela, QStringLiteral("INC"));
    EXPECT_EQ(form->tags, (QList<int>{-2, 0}));
}

TEST_F(ClassePrincipalTest, TheKeysOfTheCaptionsReachOnlyTheButtonsShowing)
{
    // The window shown as the program shows it: its show connects through
    // the ini files (here to this suite's database) and hides the buttons.
    const QString pasta = testsupport::workFolder(QStringLiteral("classe-principal"));
    const QFileInfo banco(databasePath());
    {
        QSettings servidor(pasta + QStringLiteral("/Base.ini"), QSettings::IniFormat);
        servidor.setValue(QStringLiteral("Database/path"), banco.absolutePath() + QLatin1Char('/'));
        servidor.setValue(QStringLiteral("Database/name"), banco.fileName());
        QSettings programa(pasta + QStringLiteral("/programa.ini"), QSettings::IniFormat);
        programa.setValue(QStringLiteral("IniServidor/nomearquivo"), pasta + QStringLiteral("/Base.ini"));
    }
    mw->setArquivoIniPrograma(pasta + QStringLiteral("/programa.ini"));
    mw->show();
    QApplication::setActiveWindow(mw.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(mw.get()));
    QApplication::processEvents();
    ASSERT_TRUE(mw->bttIncluir->isHidden()) << "the show hid the buttons";
    ds->open();
    form->nome->setFocus();

    QTest::keyClick(form->nome, Qt::Key_F2);
    QTest::qWait(300);  // a key clicks its button as a mouse would, a moment later
    testsupport::esperaCliques();
    EXPECT_EQ(ds->state(), DataSetState::Browse) << "a hidden button takes no key";
    mw->bttIncluir->show();
    mw->bttSalvar->show();
    QTest::keyClick(form->nome, Qt::Key_F2);
    QTest::qWait(300);
    testsupport::esperaCliques();
    EXPECT_EQ(ds->state(), DataSetState::Insert);
    ds->setFieldValue(QStringLiteral("NM_CAD"), QStringLiteral("Pelo teclado"));
    QTest::keyClick(form->nome, Qt::Key_F3);
    QTest::qWait(300);
    testsupport::esperaCliques();
    EXPECT_EQ(ds->state(), DataSetState::Browse);
    EXPECT_EQ(outra(QStringLiteral("select NM_CAD from T_CAD_TESTE where ID_CAD = %1").arg(chaveAtual())),
              QStringLiteral("Pelo teclado"));
}

TEST(LegendaQtdeRegistros, TenBlanksTheBrazilianCountAndTheCaption)
{
    EXPECT_EQ(shell::LegendaQtdeRegistros(1234, QStringLiteral("Clientes")), QStringLiteral("          1.234 Clientes"));
    EXPECT_EQ(shell::LegendaQtdeRegistros(0, QStringLiteral("Clientes")), QStringLiteral("          0 Clientes"));
    EXPECT_EQ(shell::LegendaQtdeRegistros(1234567, QString()), QStringLiteral("          1.234.567 "));
}

}  // namespace
