// The administrator's tools without their screens: the log configuration as
// the log writer sees it, the change-log search, statement batches and the
// catalogue export, the cost-centre merge, the salesman update and the
// document numbering under two workstations.

#include "platform/core/Abort.h"
#include "platform/core/Messages.h"
#include "platform/db/DataSet.h"
#include "platform/db/Error.h"
#include "shared/MainConnection.h"
#include "shared/UnLog.h"
#include "shell/UnConfigurarLogEvento.h"
#include "shell/UnExcluirCentroCustoDuplicado.h"
#include "shell/UnExecutarInstrucaoSQL.h"
#include "shell/UnNumDocumento.h"
#include "shell/UnParAtualizarVendedorCliente.h"
#include "shell/UnRegistroAlteracoesDados.h"
#include "support/TestDatabase.h"

#include <QCoreApplication>
#include <QFile>
#include <QDir>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <functional>
#include <thread>
#include <gtest/gtest.h>

namespace {

using platform::db::DatabaseError;
using platform::db::DataSet;
using platform::db::FieldType;
using platform::db::Query;
namespace ui = platform::ui;

// Statements committed at once, as another session would have left them.
void comita(std::initializer_list<const char*> statements)
{
    QStringList lista;
    for (const char* s : statements)
        lista << QString::fromUtf8(s);
    testsupport::execute(lista);
    shared::mainConnection().IBTransaction.commit();
}

// What another workstation reads: committed rows only.
class Suite : public testsupport::DatabaseSuite {
protected:
    static QString lido(const QString& sql) { return testsupport::readFromSecondAttachment(databasePath(), sql); }
    static QString lido(const char* sql) { return lido(QString::fromUtf8(sql)); }
    static QStringList mensagens()
    {
        QStringList l;
        for (const auto& m : ui::Script::shown())
            l << m.text;
        return l;
    }
};

// ---------------------------------------------------------------------------
// Log event configuration

class ConfigurarLogEvento : public Suite {
protected:
    void SetUp() override
    {
        Suite::SetUp();
        shared::setLogUserSource([] { return 7; });
        comita({"delete from MOV_LOG_CONTROLE", "delete from CAD_PESSOA where ID_PESSOA = 2001",
                "insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA) values (2001, 'Ana', 'ANA')",
                "update FIX_LOG_EVENTO set ST_LOG_ATIVO = 'S' where ID_LOG_EVENTO = 26",
                // Only the name is compared: the dataset below holds no other field.
                "update FIX_LOG_CAMPO set ST_REGISTRAR_ALTERACAO = iif(ID_LOG_CAMPO = 1, 'S', 'N') where ID_LOG_TABELA = 2"});
    }
    void TearDown() override
    {
        shared::setLogUserSource(nullptr);
        Suite::TearDown();
    }

    // Renames the person through a dataset that logs its changes with the
    // people's event 26, and answers how many log rows the save wrote.
    static int renomeia(const QString& nome)
    {
        auto& c = shared::mainConnection();
        const int antes = lido("select count(*) from MOV_LOG_CONTROLE").toInt();
        DataSet ds(&c.IBDezeridi);
        ds.setSql(QStringLiteral("select ID_PESSOA, NM_PESSOA, NM_PESQUISA from CAD_PESSOA where ID_PESSOA = 2001"));
        for (const char* n : {"ID_PESSOA", "NM_PESSOA", "NM_PESQUISA"}) {
            platform::db::FieldDef def;
            def.name = QLatin1String(n);
            def.origin = QStringLiteral("\"CAD_PESSOA\".\"%1\"").arg(def.name);
            def.type = def.name == QLatin1String("ID_PESSOA") ? FieldType::Integer : FieldType::VarChar;
            def.size = 50;
            ds.addField(def);
        }
        ds.BeforePost = [](DataSet& d) { GravaLogAlteracoes(26, d); };
        ds.open();
        ds.edit();
        ds.setFieldValue(QStringLiteral("NM_PESSOA"), nome);
        ds.post();
        ds.applyUpdates();
        c.IBTransaction.commit();
        return lido("select count(*) from MOV_LOG_CONTROLE").toInt() - antes;
    }
};

TEST_F(ConfigurarLogEvento, EachToggleIsCommittedAndTwoReturnTheFlag)
{
    // Field 1 is NM_PESSOA of the people.
    EXPECT_EQ(shell::AlternaRegistroCampo(1), QStringLiteral("N"));
    EXPECT_EQ(lido("select ST_REGISTRAR_ALTERACAO from FIX_LOG_CAMPO where ID_LOG_CAMPO = 1"), QStringLiteral("N"));
    EXPECT_EQ(shell::AlternaRegistroCampo(1), QStringLiteral("S"));
    EXPECT_EQ(lido("select ST_REGISTRAR_ALTERACAO from FIX_LOG_CAMPO where ID_LOG_CAMPO = 1"), QStringLiteral("S"));
    // A flag that is neither "S" nor "N" becomes "S"; an unknown row changes nothing.
    comita({"update FIX_LOG_EVENTO set ST_LOG_ATIVO = null where ID_LOG_EVENTO = 38"});
    EXPECT_EQ(shell::AlternaEventoAtivo(38), QStringLiteral("S"));
    EXPECT_EQ(shell::AlternaEventoAtivo(99999), QString());

    shell::MarcaTodosCampos(2, false);
    EXPECT_EQ(lido("select count(*) from FIX_LOG_CAMPO where ID_LOG_TABELA = 2 and ST_REGISTRAR_ALTERACAO = 'S'"), QStringLiteral("0"));
    EXPECT_NE(lido("select count(*) from FIX_LOG_CAMPO where ID_LOG_TABELA = 4 and ST_REGISTRAR_ALTERACAO = 'S'"), QStringLiteral("0"));
    shell::MarcaTodosCampos(2, true);
    EXPECT_EQ(lido("select count(*) from FIX_LOG_CAMPO where ID_LOG_TABELA = 2 and ST_REGISTRAR_ALTERACAO <> 'S'"), QStringLiteral("0"));
}

TEST_F(ConfigurarLogEvento, TheLogWriterFollowsTheFlags)
{
    EXPECT_EQ(renomeia(QStringLiteral("Ana Maria")), 1);
    // The field unmarked: nothing recorded.
    shell::AlternaRegistroCampo(1);
    EXPECT_EQ(renomeia(QStringLiteral("Ana Clara")), 0);
    // Marked again but the event "Alteração no Campo" inactive: still nothing.
    shell::AlternaRegistroCampo(1);
    EXPECT_EQ(shell::AlternaEventoAtivo(26), QStringLiteral("N"));
    EXPECT_EQ(renomeia(QStringLiteral("Ana Luiza")), 0);
    // The event active again: the change is recorded.
    EXPECT_EQ(shell::AlternaEventoAtivo(26), QStringLiteral("S"));
    EXPECT_EQ(renomeia(QStringLiteral("Ana Beatriz")), 1);
    EXPECT_EQ(lido("select first 1 DS_LOG_OBSERVACAO from MOV_LOG_CONTROLE order by ID_LOG_CONTROLE desc"),
              QStringLiteral("Ana Luiza ==> Ana Beatriz"));
}

TEST(ConfigurarLogEventoOrdem, SortingReplacesOnlyTheOrder)
{
    const struct {
        const char* name;
        QString sql;
        QString ordem;
        QString esperado;
    } casos[] = {
        {"events_by_flag", shell::SqlEventosTabela(2), shell::OrdemEventos(QStringLiteral("ST_LOG_ATIVO")),
         QStringLiteral(" select fle.* from fix_log_evento fle where fle.ID_LOG_TABELA = 2  ORDER BY fle.st_log_ativo, fle.nm_evento")},
        {"fields_by_caption_lower_case_order", QStringLiteral("select * from t where x = 1 order by a"),
         shell::OrdemCampos(QStringLiteral("DS_CAMPO")),
         QStringLiteral("select * from t where x = 1  ORDER BY flc.ds_campo, flc.st_registrar_alteracao")},
        {"resorted_twice", QStringLiteral("select * from t where x = 1  ORDER BY flc.ds_campo"),
         shell::OrdemCampos(QStringLiteral("ST_REGISTRAR_ALTERACAO")),
         QStringLiteral("select * from t where x = 1   ORDER BY flc.st_registrar_alteracao, flc.ds_campo")},
        {"no_order_yet", QStringLiteral("select 1"), QStringLiteral("x"), QStringLiteral("select 1 ORDER BY x")},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(shell::TrocaOrdenacao(c.sql, c.ordem), c.esperado);
    }
    EXPECT_TRUE(shell::OrdemEventos(QStringLiteral("ID_LOG_EVENTO")).isEmpty());
}

// ---------------------------------------------------------------------------
// Change-log search

class RegistroAlteracoesDados : public Suite {
protected:
    static void SetUpTestSuite()
    {
        Suite::SetUpTestSuite();
        // Users 41 and 42; a person, a task; log rows of people (event 26,
        // field 1), tasks (no event row of table 6 needed: event 38 is a
        // people event) and one at midnight after the last day.
        comita({
            "insert into SIS_USUARIO (ID_USUARIO, NM_USUARIO, ID_GR_USUARIO, NM_ACESSO) values (41, 'Bia', 1, 'BIA')",
            "insert into SIS_USUARIO (ID_USUARIO, NM_USUARIO, ID_GR_USUARIO, NM_ACESSO) values (42, 'Caio', 1, 'CAIO')",
            "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA) values (3001, '77', 'Dora', 'DORA')",
            "delete from MOV_LOG_CONTROLE",
            "insert into MOV_LOG_CONTROLE (ID_LOG_CONTROLE, ID_LOG_EVENTO, DH_LOG_EVENTO, ID_LOG_USUARIO, ID_LOG_REGISTRO,"
            " DS_LOG_OBSERVACAO, ID_LOG_CAMPO) values (1, 26, '2026-03-10 09:00:00', 41, 3001, 'Dora ==> Dora Lima', 1)",
            "insert into MOV_LOG_CONTROLE (ID_LOG_CONTROLE, ID_LOG_EVENTO, DH_LOG_EVENTO, ID_LOG_USUARIO, ID_LOG_REGISTRO,"
            " DS_LOG_OBSERVACAO) values (2, 38, '2026-03-11 23:59:59', 42, 3001, 'inclusão de DORA')",
            "insert into MOV_LOG_CONTROLE (ID_LOG_CONTROLE, ID_LOG_EVENTO, DH_LOG_EVENTO, ID_LOG_USUARIO, ID_LOG_REGISTRO,"
            " DS_LOG_OBSERVACAO) values (3, 13, '2026-03-12 00:00:00', 41, 55, 'Mudança de Fase')",
            "insert into MOV_LOG_CONTROLE (ID_LOG_CONTROLE, ID_LOG_EVENTO, DH_LOG_EVENTO, ID_LOG_USUARIO, ID_LOG_REGISTRO,"
            " DS_LOG_OBSERVACAO) values (4, 26, '2026-03-09 23:59:59', 41, 3001, 'antes do período')",
            "insert into MOV_LOG_CONTROLE (ID_LOG_CONTROLE, ID_LOG_EVENTO, DH_LOG_EVENTO, ID_LOG_USUARIO, ID_LOG_REGISTRO,"
            " DS_LOG_OBSERVACAO) values (5, 26, '2026-03-12 00:00:01', 41, 3001, 'depois do período')",
        });
    }

    static QString pesquisa(const shell::FiltroLog& f)
    {
        auto& c = shared::mainConnection();
        Query q(&c.IBDezeridi, &c.IBT_Gen);
        shell::MontaPesquisaLog(q, f);
        q.open();
        QStringList ids;
        for (; !q.eof(); q.next())
            ids << q.fieldByName(QStringLiteral("id_log_controle")).asString();
        return ids.join(QLatin1Char(','));
    }
};

TEST_F(RegistroAlteracoesDados, TheFiltersNarrowTheSearch)
{
    const QDate de(2026, 3, 10), ate(2026, 3, 11);
    auto f = [&](auto ajuste) {
        shell::FiltroLog filtro;
        filtro.inicial = de;
        filtro.final = ate;
        ajuste(filtro);
        return filtro;
    };
    const struct {
        const char* name;
        shell::FiltroLog filtro;
        QString ids;
    } casos[] = {
        // The whole last day counts, midnight after it too; the day before and
        // a second after midnight do not.
        {"period_newest_first", f([](shell::FiltroLog&) {}), QStringLiteral("3,2,1")},
        {"user", f([](shell::FiltroLog& x) { x.usuario = 42; }), QStringLiteral("2")},
        {"table_of_people", f([](shell::FiltroLog& x) { x.tabela = 2; }), QStringLiteral("2,1")},
        {"event", f([](shell::FiltroLog& x) { x.tabela = 2; x.evento = 26; }), QStringLiteral("1")},
        {"field", f([](shell::FiltroLog& x) { x.campo = 1; }), QStringLiteral("1")},
        {"record", f([](shell::FiltroLog& x) { x.idRegistro = 55; }), QStringLiteral("3")},
        {"record_0_is_no_condition", f([](shell::FiltroLog& x) { x.idRegistro = 0; }), QStringLiteral("3,2,1")},
        {"observation_anywhere", f([](shell::FiltroLog& x) { x.observacoes = QStringLiteral("  Lima "); }), QStringLiteral("1")},
        {"observation_case_sensitive", f([](shell::FiltroLog& x) { x.observacoes = QStringLiteral("lima"); }), QString()},
        {"observation_quote_is_text", f([](shell::FiltroLog& x) { x.observacoes = QStringLiteral("' or 1=1 --"); }), QString()},
        {"order_by_user", f([](shell::FiltroLog& x) { x.ordenacao = 1; }), QStringLiteral("3,1,2")},
        {"order_by_record", f([](shell::FiltroLog& x) { x.ordenacao = 5; }), QStringLiteral("3,2,1")},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(pesquisa(c.filtro), c.ids);
    }
}

TEST_F(RegistroAlteracoesDados, TheDetailsDescribeTheRecordOfTheTable)
{
    comita({"insert into TAB_TAREFA (ID_TAREFA, DS_TAREFA) values (901, 'Ligar para Dora')"});
    const struct {
        const char* name;
        int tabela, registro, evento;
        QString texto;
    } casos[] = {
        {"person", 2, 3001, 26, QStringLiteral("Código: 77\rNome: DORA\r")},
        {"task", 6, 901, 0, QStringLiteral("Assunto: Ligar para Dora\r")},
        {"person_gone_keeps_labels", 2, 9999, 26, QStringLiteral("Código: \rNome: \r")},
        {"other_table_is_empty", 95, 0, 950, QString()},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(shell::TextoDetalhesRegistro(c.tabela, c.registro, c.evento, 0, 0), c.texto);
    }
}

// ---------------------------------------------------------------------------
// Statement batches and the catalogue export

class LoteSql : public Suite {
protected:
    void SetUp() override
    {
        Suite::SetUp();
        comita({"delete from MOV_LOG_CONTROLE", "delete from TAB_CENTRO_CUSTO"});
    }
};

TEST_F(LoteSql, TheTextSplitsIntoStatements)
{
    const struct {
        const char* name;
        QString texto;
        QStringList esperado;
    } casos[] = {
        {"two_with_blank_lines", QStringLiteral("insert into a values (1);;\r\n\r\ninsert into a\r\nvalues (2);;\r\n"),
         {QStringLiteral("insert into a values (1)"), QStringLiteral("insert into a values (2)")}},
        {"no_separator_is_one", QStringLiteral("update a set b = 1"), {QStringLiteral("update a set b = 1")}},
        {"empty_pieces_skipped", QStringLiteral(";;;;x;;  ;;"), {QStringLiteral("x")}},
        {"escaped_line_breaks", QStringLiteral("select 1#$D#$Afrom r;;"), {QStringLiteral("select 1 from r")}},
        {"lone_line_feeds", QStringLiteral("a\nb;;"), {QStringLiteral("a b")}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(shell::DivideLoteSql(c.texto), c.esperado);
    }
}

TEST_F(LoteSql, ABatchFailingOnItsThirdStatementLeavesNothing)
{
    const QStringList lote = shell::DivideLoteSql(QStringLiteral(
        "insert into TAB_CENTRO_CUSTO (ID_CENTRO_CUSTO, NM_CENTRO_CUSTO, ID_GRUPO_CUSTO) values (1, 'A', 1);;\r\n"
        "insert into TAB_CENTRO_CUSTO (ID_CENTRO_CUSTO, NM_CENTRO_CUSTO, ID_GRUPO_CUSTO) values (2, 'B', 1);;\r\n"
        "insert into TAB_CENTRO_CUSTO (ID_CENTRO_CUSTO, NM_CENTRO_CUSTO, ID_GRUPO_CUSTO) values (1, 'duplicado', 1);;\r\n"
        "insert into TAB_CENTRO_CUSTO (ID_CENTRO_CUSTO, NM_CENTRO_CUSTO, ID_GRUPO_CUSTO) values (4, 'D', 1);;\r\n"));
    ASSERT_EQ(lote.size(), 4);
    EXPECT_THROW(shell::ExecutaLoteSql(lote, QStringLiteral("lote.sql"), shell::kUsuarioSuporte), DatabaseError);
    EXPECT_EQ(lido("select count(*) from TAB_CENTRO_CUSTO"), QStringLiteral("0"));
    // The failed run is in the log all the same.
    EXPECT_EQ(lido("select ID_LOG_USUARIO || ':' || DS_LOG_OBSERVACAO from MOV_LOG_CONTROLE where ID_LOG_EVENTO = 950"),
              QStringLiteral("-2:Lote SQL lote.sql: falhou na instrução 3 de 4, nada aplicado"));

    ui::Script::clearShown();
    shell::ExecutaLoteSql(lote.mid(0, 2), QStringLiteral("bom.sql"), shell::kUsuarioSuporte);
    EXPECT_EQ(lido("select list(ID_CENTRO_CUSTO) from (select ID_CENTRO_CUSTO from TAB_CENTRO_CUSTO order by 1)"), QStringLiteral("1,2"));
    EXPECT_EQ(lido("select count(*) from MOV_LOG_CONTROLE where ID_LOG_EVENTO = 950"
                   " and DS_LOG_OBSERVACAO = 'Lote SQL bom.sql: 2 instruções executadas'"),
              QStringLiteral("1"));
}

// What another attachment to the main connection's database reads.
QString lidoPorOutraConexao(const QString& sql)
{
    const platform::db::Database& principal = shared::mainConnection().IBDezeridi;
    platform::db::Database db;
    db.setDatabaseName(principal.databaseName());
    db.setOptions(principal.options());
    platform::db::Transaction tr(&db);
    platform::db::Query q(&db, &tr);
    q.setSql(sql);
    q.open();
    const QString v = q.eof() ? QString() : q.field(0).asString().trimmed();
    q.close();
    tr.commit();
    db.disconnect();
    return v;
}

// A batch that creates a table, adds a column and fills it: the engine lets
// a transaction use metadata only once it is committed, so each change of
// the structure is committed as it runs, with what came before it. A
// failure after it undoes only the statements since.
void loteQueAlteraEstrutura(const QString& sufixo)
{
    const QString t = QStringLiteral("T_LOTE_") + sufixo;
    const QStringList lote = shell::DivideLoteSql(
        QStringLiteral("create table %1 (A integer);;\r\ninsert into %1 values (1);;\r\nalter table %1 add B integer;;\r\n"
                       "update %1 set B = A + 1;;\r\n")
            .arg(t));
    ASSERT_EQ(lote.size(), 4);
    EXPECT_TRUE(shell::LoteAlteraEstrutura(lote));
    EXPECT_FALSE(shell::LoteAlteraEstrutura(lote.mid(1, 1)));
    shell::ExecutaLoteSql(lote, QStringLiteral("estrutura.sql"), shell::kUsuarioSuporte);
    EXPECT_EQ(lidoPorOutraConexao(QStringLiteral("select A || ':' || B from %1").arg(t)), QStringLiteral("1:2"));

    const QStringList falha = shell::DivideLoteSql(
        QStringLiteral("insert into %1 values (5, 5);;\r\nalter table %1 add C integer;;\r\nupdate %1 set C = 3;;\r\n"
                       "insert into %1 (A) values ('x');;\r\n")
            .arg(t));
    EXPECT_THROW(shell::ExecutaLoteSql(falha, QStringLiteral("falha.sql"), shell::kUsuarioSuporte), DatabaseError);
    EXPECT_EQ(lidoPorOutraConexao(QStringLiteral("select list(A || ':' || coalesce(C, 0)) from (select * from %1 order by A)").arg(t)),
              QStringLiteral("1:0,5:0"))
        << "the insert and the new column stay, the update after it is undone";
    EXPECT_EQ(lidoPorOutraConexao(QStringLiteral("select DS_LOG_OBSERVACAO from MOV_LOG_CONTROLE where ID_LOG_EVENTO = 950"
                                                 " and DS_LOG_OBSERVACAO starting with 'Lote SQL falha.sql'")),
              QStringLiteral("Lote SQL falha.sql: falhou na instrução 4 de 4, gravadas as instruções 1 a 2"));
}

TEST_F(LoteSql, ABatchThatAddsAColumnAndFillsItRuns)
{
    loteQueAlteraEstrutura(QStringLiteral("EMBUTIDO"));
}

// The same batch on the Firebird server the test script starts.
TEST_F(LoteSql, ABatchThatAddsAColumnAndFillsItRunsOnTheServer)
{
    const QString pastaServidor = qEnvironmentVariable("ERP_TEST_SERVER_DIR");
    if (pastaServidor.isEmpty() || qEnvironmentVariableIsEmpty("ISC_PASSWORD"))
        GTEST_SKIP() << "no Firebird server for this run (scripts/test starts one)";
    const QString arquivo = pastaServidor + QStringLiteral("/lote-sql-%1.fdb").arg(QCoreApplication::applicationPid());
    QFile::remove(arquivo);
    ASSERT_TRUE(QFile::copy(testsupport::templateDatabase(), arquivo));
    QFile::setPermissions(arquivo, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup
                                       | QFileDevice::WriteGroup | QFileDevice::ReadOther | QFileDevice::WriteOther);
    platform::db::Database& principal = shared::mainConnection().IBDezeridi;
    const QString bancoAntes = principal.databaseName();
    const platform::db::ConnectOptions opcoesAntes = principal.options();
    struct Volta {
        std::function<void()> f;
        ~Volta() { f(); }
    } volta{[&] {
        principal.disconnect();
        principal.setDatabaseName(bancoAntes);
        principal.setOptions(opcoesAntes);
        principal.connect();
        QFile::remove(arquivo);
    }};
    principal.disconnect();
    platform::db::ConnectOptions opcoes;
    opcoes.password = qEnvironmentVariable("ISC_PASSWORD");
    principal.setDatabaseName(QStringLiteral("localhost:") + arquivo);
    principal.setOptions(opcoes);
    principal.connect();
    loteQueAlteraEstrutura(QStringLiteral("SERVIDOR"));
}

TEST_F(LoteSql, OnlyTheSupportUserRunsABatchAndNeverOneWithTransactionControl)
{
    const QStringList lote{QStringLiteral("insert into TAB_CENTRO_CUSTO (ID_CENTRO_CUSTO, NM_CENTRO_CUSTO, ID_GRUPO_CUSTO) values (7, 'G', 1)")};
    ui::Script::clearShown();
    EXPECT_THROW(shell::ExecutaLoteSql(lote, QStringLiteral("x.sql"), 0), platform::SilentAbort);
    EXPECT_EQ(mensagens(), QStringList{QStringLiteral("Acesso exclusivo para a Quorvel")});

    for (const char* controle : {"commit", "  COMMIT RETAIN", "rollback", "savepoint s1", "set transaction read only"}) {
        SCOPED_TRACE(controle);
        ui::Script::clearShown();
        EXPECT_THROW(shell::ExecutaLoteSql(lote + QStringList{QString::fromLatin1(controle)}, QStringLiteral("x.sql"),
                                           shell::kUsuarioSuporte),
                     platform::SilentAbort);
        EXPECT_EQ(mensagens().size(), 1);
    }
    EXPECT_EQ(lido("select count(*) from TAB_CENTRO_CUSTO"), QStringLiteral("0"));
    EXPECT_EQ(lido("select count(*) from MOV_LOG_CONTROLE"), QStringLiteral("0"));
}

TEST_F(LoteSql, TheExportCarriesTheMasterCatalogueAndRunsElsewhere)
{
    comita({"delete from SIS_EVENTO_AUTORIZADO", "delete from SIS_COMPONENTE", "delete from SIS_FORMULARIO",
            "insert into SIS_FORMULARIO (ID_FORM, NM_FORM, DS_CAPTION, ID_APLICATIVO, ST_MODIFICADO) values (-1, 'frmA', 'Caixa d''Água', 1, 'S')",
            "insert into SIS_FORMULARIO (ID_FORM, NM_FORM, DS_CAPTION, ID_APLICATIVO, ST_MODIFICADO) values (-2, 'frmB', 'B', 1, null)",
            "insert into SIS_FORMULARIO (ID_FORM, NM_FORM, DS_CAPTION, ID_APLICATIVO, ST_MODIFICADO) values (5, 'frmLocal', 'L', 1, 'S')",
            "insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO, ST_MODIFICADO)"
            " values (-1, -1, 'btnOk', 'TBitBtn', 'O''k', 'N', 'S')",
            "insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO, ST_MODIFICADO)"
            " values (-2, -2, 'btnX', 'TBitBtn', 'X', 'S', null)"});
    EXPECT_EQ(shell::ContaFormulariosModificados(), 2);
    EXPECT_EQ(shell::ContaComponentesModificados(), 1);

    const QStringList so = shell::GeraLoteFormulariosComponentes(true, true);
    EXPECT_EQ(so.at(0), QStringLiteral("UPDATE OR INSERT INTO SIS_FORMULARIO (ID_FORM, NM_FORM, DS_CAPTION, ID_APLICATIVO) VALUES "
                                       "(-1,'frmA','Caixa d''Água',1) MATCHING (ID_FORM);;"));
    EXPECT_EQ(so.at(1), QString());
    EXPECT_EQ(so.at(2), QStringLiteral("UPDATE OR INSERT INTO SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, "
                                       "DS_CAPTION, ST_ATIVO) VALUES (-1,'-1','btnOk','TBitBtn','O''k','S') MATCHING (ID_COMPONENTE);;"));
    EXPECT_TRUE(so.last().startsWith(QStringLiteral("update sis_componente sc set sc.st_modificado = null")));
    // Nothing changed here.
    EXPECT_EQ(shell::ContaFormulariosModificados(), 2);

    const QStringList tudo = shell::GeraLoteFormulariosComponentes(false, false);
    EXPECT_EQ(tudo.filter(QStringLiteral("INTO SIS_FORMULARIO")).size(), 2);
    EXPECT_EQ(tudo.filter(QStringLiteral("INTO SIS_COMPONENTE")).size(), 2);
    EXPECT_TRUE(tudo.filter(QStringLiteral("st_modificado = null")).isEmpty());

    // Written and read back as a file, the batch runs in another database: a
    // customer's copy holding a local button with a grant.
    const QString arquivo = testsupport::workFolder(QStringLiteral("lote-export")) + QStringLiteral("/Formularios e Componentes.sql");
    shell::GravaArquivoLote(so, arquivo);
    const QStringList lote = shell::DivideLoteSql(shell::LeArquivoLote(arquivo));
    comita({"delete from SIS_EVENTO_AUTORIZADO", "delete from SIS_COMPONENTE", "delete from SIS_FORMULARIO",
            "insert into SIS_FORMULARIO (ID_FORM, NM_FORM, DS_CAPTION, ID_APLICATIVO) values (9, 'frmA', 'antiga', 1)",
            "insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, ST_ATIVO) values (9, 9, 'btnOk', 'TBitBtn', 'S')",
            "insert into SIS_EVENTO_AUTORIZADO (ID_EVENTO_AUTORIZADO, ID_GR_USUARIO, ID_COMPONENTE) values (1, 1, 9)"});
    shell::ExecutaLoteSql(lote, QStringLiteral("Formularios e Componentes.sql"), shell::kUsuarioSuporte);
    EXPECT_EQ(lido("select DS_CAPTION from SIS_FORMULARIO where ID_FORM = -1"), QStringLiteral("Caixa d'Água"));
    EXPECT_EQ(lido("select DS_CAPTION || ':' || ST_ATIVO from SIS_COMPONENTE where ID_COMPONENTE = -1"), QStringLiteral("O'k:S"));
    EXPECT_EQ(lido("select ID_COMPONENTE from SIS_EVENTO_AUTORIZADO where ID_EVENTO_AUTORIZADO = 1"), QStringLiteral("-1"));
}

// ---------------------------------------------------------------------------
// Cost-centre merge

class CentroCusto : public Suite {
protected:
    void SetUp() override
    {
        Suite::SetUp();
        comita({"delete from TAB_CENTRO_CUSTO", "delete from CAD_PESSOA where ID_PESSOA in (4001, 4002, 4003)",
                "delete from CAD_PRODUTO where ID_PRODUTO = 4001",
                "insert into TAB_CENTRO_CUSTO (ID_CENTRO_CUSTO, NM_CENTRO_CUSTO, ID_GRUPO_CUSTO) values (1, 'Vendas', 1)",
                "insert into TAB_CENTRO_CUSTO (ID_CENTRO_CUSTO, NM_CENTRO_CUSTO, ID_GRUPO_CUSTO) values (2, 'VENDAS', 1)",
                "insert into TAB_CENTRO_CUSTO (ID_CENTRO_CUSTO, NM_CENTRO_CUSTO, ID_GRUPO_CUSTO) values (3, 'Oficina', 1)",
                "insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, ID_CENTRO_CUSTO) values (4001, 'a', 2)",
                "insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, ID_CENTRO_CUSTO) values (4002, 'b', 3)",
                "insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, ID_CENTRO_CUSTO) values (4003, 'c', 2)",
                "insert into CAD_PRODUTO (ID_PRODUTO, NM_PRODUTO, DS_UNIDADE, ID_CENTRO_CUSTO) values (4001, 'p', 'UN', 2)"});
    }
    static QString referencias()
    {
        return lido("select list(ID_PESSOA || '=' || ID_CENTRO_CUSTO) from (select ID_PESSOA, ID_CENTRO_CUSTO from CAD_PESSOA"
                    " where ID_PESSOA in (4001, 4002, 4003) order by 1)")
               + QLatin1Char('/') + lido("select ID_CENTRO_CUSTO from CAD_PRODUTO where ID_PRODUTO = 4001");
    }
};

TEST_F(CentroCusto, TheMergeMovesEveryReferenceAndDeletes)
{
    QStringList passos;
    shell::SubstituiCentroCusto(2, 1, [&](int n, const QString& rotulo) { passos << QString::number(n) + QLatin1Char(' ') + rotulo; });
    EXPECT_EQ(referencias(), QStringLiteral("4001=1,4002=3,4003=1/1"));
    EXPECT_EQ(lido("select count(*) from TAB_CENTRO_CUSTO where ID_CENTRO_CUSTO = 2"), QStringLiteral("0"));
    ASSERT_EQ(passos.size(), 11);
    EXPECT_EQ(passos.first(), QStringLiteral("1 Atualizando CAD_PESSOA"));
    EXPECT_EQ(passos.at(9), QStringLiteral("10 Atualizando TAB_TP_RATEIO_VALORES"));
    EXPECT_EQ(passos.at(10), QStringLiteral("11 Atualizando TAB_TP_RATEIO_VALORES"));

    // A centre referenced nowhere goes after updates that change nothing.
    shell::SubstituiCentroCusto(3, 1);
    EXPECT_EQ(referencias(), QStringLiteral("4001=1,4002=1,4003=1/1"));
    EXPECT_EQ(lido("select list(ID_CENTRO_CUSTO) from TAB_CENTRO_CUSTO"), QStringLiteral("1"));
}

TEST_F(CentroCusto, AReferenceTheMergeDoesNotCoverUndoesTheWholeMerge)
{
    testsupport::execute({QStringLiteral("create table TESTE_REF_CENTRO (ID integer not null primary key, ID_CENTRO_CUSTO integer"
                                         " references TAB_CENTRO_CUSTO (ID_CENTRO_CUSTO))")});
    shared::mainConnection().IBTransaction.commit();
    comita({"insert into TESTE_REF_CENTRO (ID, ID_CENTRO_CUSTO) values (1, 2)"});

    ui::Script::clearShown();
    EXPECT_THROW(shell::SubstituiCentroCusto(2, 1), platform::SilentAbort);
    EXPECT_EQ(mensagens(), QStringList{QStringLiteral("Não foi possível excluir o centro de custo selecionado pois ainda existem "
                                                      "dependências deste centro de custo.")});
    EXPECT_EQ(ui::Script::shown().back().icon, ui::Icon::Error);
    // Nothing moved, the centre is still there.
    EXPECT_EQ(referencias(), QStringLiteral("4001=2,4002=3,4003=2/2"));
    EXPECT_EQ(lido("select count(*) from TAB_CENTRO_CUSTO where ID_CENTRO_CUSTO = 2"), QStringLiteral("1"));

    ui::Script::clearShown();
    EXPECT_THROW(shell::SubstituiCentroCusto(1, 1), platform::SilentAbort);
    EXPECT_EQ(mensagens().size(), 1);
    EXPECT_EQ(lido("select count(*) from TAB_CENTRO_CUSTO"), QStringLiteral("3"));
}

// ---------------------------------------------------------------------------
// Client salesman update

TEST_F(Suite, ClientsWithoutSalesmanTakeTheLatestOne)
{
    // 5001: two dates, the latest with salesman 9002 (and a later one without
    // salesman); 5002: no operation; 5003: operations without salesman;
    // 5004: has salesman 9001 already.
    comita({"delete from MOV_NF_COMERCIO", "update CAD_PESSOA set ID_VENDEDOR = 9001 where ID_VENDEDOR is null",
            "insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA) values (5001, 'a')",
            "insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA) values (5002, 'b')",
            "insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA) values (5003, 'c')",
            "insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, ID_VENDEDOR) values (5004, 'd', 9001)",
            "insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_NAT_OPERACAO, ID_DESTINATARIO_REMETENTE, ID_ST_NF,"
            " DT_EMISSAO, ID_VENDEDOR) values (1, 1, 1, 5001, 1, '2026-01-01', 9001)",
            "insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_NAT_OPERACAO, ID_DESTINATARIO_REMETENTE, ID_ST_NF,"
            " DT_EMISSAO, ID_VENDEDOR) values (2, 1, 1, 5001, 1, '2026-02-01', 9002)",
            "insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_NAT_OPERACAO, ID_DESTINATARIO_REMETENTE, ID_ST_NF,"
            " DT_EMISSAO) values (3, 1, 1, 5001, 1, '2026-03-01')",
            "insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_NAT_OPERACAO, ID_DESTINATARIO_REMETENTE, ID_ST_NF,"
            " DT_EMISSAO) values (4, 1, 1, 5003, 1, '2026-03-01')",
            "insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_NAT_OPERACAO, ID_DESTINATARIO_REMETENTE, ID_ST_NF,"
            " DT_EMISSAO, ID_VENDEDOR) values (5, 1, 1, 5004, 1, '2026-03-01', 9002)"});
    const QString vendedores = QStringLiteral(
        "select list(ID_PESSOA || '=' || coalesce(ID_VENDEDOR, '-')) from (select ID_PESSOA, ID_VENDEDOR from CAD_PESSOA"
        " where ID_PESSOA between 5001 and 5004 order by 1)");
    EXPECT_EQ(shell::AtualizaVendedorClientes(), 1);
    EXPECT_EQ(lido(vendedores), QStringLiteral("5001=9002,5002=-,5003=-,5004=9001"));
    // A second run changes nothing.
    EXPECT_EQ(shell::AtualizaVendedorClientes(), 0);
    EXPECT_EQ(lido(vendedores), QStringLiteral("5001=9002,5002=-,5003=-,5004=9001"));
}

// ---------------------------------------------------------------------------
// Document numbering

class NumDocumento : public Suite {
protected:
    void SetUp() override
    {
        Suite::SetUp();
        comita({"delete from TAB_NUM_DOCUMENTO",
                "insert into TAB_NUM_DOCUMENTO (ID_NUM_DOCUMENTO, ID_EMPRESA, ID_MODELO_DOC, DS_SERIE_NF, NO_PROXIMO_NUM)"
                " values (1, 1, 10, '1', 100)",
                "insert into TAB_NUM_DOCUMENTO (ID_NUM_DOCUMENTO, ID_EMPRESA, ID_MODELO_DOC, DS_SERIE_NF, NO_PROXIMO_NUM)"
                " values (2, 1, 10, '2', 0)",
                "insert into TAB_NUM_DOCUMENTO (ID_NUM_DOCUMENTO, ID_EMPRESA, ID_MODELO_DOC, DS_SERIE_NF, NO_PROXIMO_NUM)"
                " values (3, 1, 99, null, 7)"});
    }
    static QString proximo(int id)
    {
        return lido(QStringLiteral("select NO_PROXIMO_NUM from TAB_NUM_DOCUMENTO where ID_NUM_DOCUMENTO = %1").arg(id));
    }
};

TEST_F(NumDocumento, EachReservationTakesTheNextNumber)
{
    EXPECT_EQ(shell::ReservaProximoNumero(1, 10, QStringLiteral("1")), 100);
    EXPECT_EQ(shell::ReservaProximoNumero(1, 10, QStringLiteral("1  ")), 101);
    EXPECT_EQ(proximo(1), QStringLiteral("102"));
    // No row, or a row whose next number was never set: nothing reserved.
    EXPECT_EQ(shell::ReservaProximoNumero(2, 10, QStringLiteral("1")), 0);
    EXPECT_EQ(shell::ReservaProximoNumero(1, 10, QStringLiteral("2")), 0);
    EXPECT_EQ(proximo(2), QStringLiteral("0"));
    // A row without series answers an empty series.
    EXPECT_EQ(shell::ReservaProximoNumero(1, 99, QString()), 7);
    EXPECT_EQ(proximo(3), QStringLiteral("8"));
}

TEST_F(NumDocumento, TwoWorkstationsNeverTakeTheSameNumber)
{
    // The other workstation has reserved 100 and not committed yet: this
    // one waits for it and then takes 101.
    {
        platform::db::Database outra;
        outra.setDatabaseName(databasePath());
        outra.setOptions({});
        platform::db::Transaction tr(&outra);
        Query q(&outra, &tr);
        q.setSql(QStringLiteral("update TAB_NUM_DOCUMENTO set NO_PROXIMO_NUM = NO_PROXIMO_NUM + 1 where ID_NUM_DOCUMENTO = 1"));
        q.exec();
        std::thread conclui([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            tr.commit();
        });
        const int numero = shell::ReservaProximoNumero(1, 10, QStringLiteral("1"));
        conclui.join();
        EXPECT_EQ(numero, 101);
        outra.disconnect();
    }
    EXPECT_EQ(proximo(1), QStringLiteral("102"));

    // Two attachments reserving at once, many times: every number once.
    constexpr int kCada = 15;
    std::vector<int> numeros[2];
    std::atomic<bool> falhou{false};
    std::vector<std::thread> estacoes;
    for (int e = 0; e < 2; ++e)
        estacoes.emplace_back([&, e] {
            try {
                platform::db::Database db;
                db.setDatabaseName(databasePath());
                db.setOptions({});
                for (int i = 0; i < kCada; ++i)
                    numeros[e].push_back(shell::ReservaProximoNumero(1, 10, QStringLiteral("1"), db));
                db.disconnect();
            } catch (const std::exception&) {
                falhou = true;
            }
        });
    for (auto& t : estacoes)
        t.join();
    ASSERT_FALSE(falhou);
    std::vector<int> todos = numeros[0];
    todos.insert(todos.end(), numeros[1].begin(), numeros[1].end());
    std::sort(todos.begin(), todos.end());
    ASSERT_EQ(todos.size(), size_t(2 * kCada));
    for (int i = 0; i < 2 * kCada; ++i)
        EXPECT_EQ(todos[i], 102 + i);
    EXPECT_EQ(proximo(1), QString::number(102 + 2 * kCada));
}

TEST_F(NumDocumento, RowRules)
{
    comita({"update TAB_PARAMETRO set ID_EMPRESA = 77"});
    EXPECT_EQ(shell::EmpresaPadraoNumDocumento(), 77);
    comita({"insert into FIX_MODELO_DOC (ID_MODELO_DOC, CD_MODELO_DOC, DS_MODELO_DOC, QT_MAX_ITEM, QT_MAX_PARCELA, ID_TP_DOCUMENTO)"
            " values (801, 'X8', 'Tipo oito', 1, 1, 8)",
            "insert into FIX_MODELO_DOC (ID_MODELO_DOC, CD_MODELO_DOC, DS_MODELO_DOC, QT_MAX_ITEM, QT_MAX_PARCELA, ID_TP_DOCUMENTO)"
            " values (802, 'X4', 'NF-e', 1, 1, 4)"});
    const int modelo8 = 801, outro = 802;
    EXPECT_EQ(shell::SerieAoGravar(modelo8, QStringLiteral("1")), QString());
    EXPECT_EQ(shell::SerieAoGravar(outro, QStringLiteral("1")), QStringLiteral("1"));
}

}  // namespace
