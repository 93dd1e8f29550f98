#include "platform/db/DataSet.h"
#include "platform/db/Error.h"
#include "shared/MainConnection.h"
#include "shared/UnLog.h"
#include "shared/UnValoresNatureza.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

using platform::Decimal;
using platform::db::Database;
using platform::db::DatabaseError;
using platform::db::DataSet;
using platform::db::FieldType;
using platform::db::Query;

namespace {

constexpr int kPessoa = 1001;

class UnLog : public testsupport::DatabaseSuite {
protected:
    void SetUp() override
    {
        DatabaseSuite::SetUp();
        shared::setLogUserSource([] { return 7; });
        executa(QStringLiteral("delete from MOV_LOG_CONTROLE"));
        executa(QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA, DT_NASCIMENTO, "
                               "ID_REGIME_TRIBUTARIO, PO_ALIQUOTA_SIMPLES, TX_OBS_PESSOA, ID_ESTADO_CIVIL) values "
                               "(1001, 'Ana', 'ANA', '2000-01-02', 5, 4.5, 'linha1' || ascii_char(13) || "
                               "ascii_char(10) || 'linha2', 1)"));
    }
    void TearDown() override
    {
        shared::setLogUserSource(nullptr);
        DatabaseSuite::TearDown();
    }

    static Database& db() { return shared::mainConnection().IBDezeridi; }
    static void executa(const QString& sql)
    {
        Query q(&db());
        q.setSql(sql);
        q.exec();
    }
    static QString texto(const QString& sql)
    {
        Query q(&db());
        q.setSql(sql);
        q.open();
        return q.eof() ? QString() : (q.field(0).isNull() ? QStringLiteral("<null>") : q.field(0).asString());
    }
    static int linhasLog() { return texto(QStringLiteral("select count(*) from MOV_LOG_CONTROLE")).toInt(); }
    static QString committed(const QString& sql) { return testsupport::readFromSecondAttachment(databasePath(), sql); }

    // The people register's dataset, logging its changes with event 26.
    void abrePessoa(DataSet& ds, int evento = 26)
    {
        ds.objectName = QStringLiteral("IBQ_Pessoas");
        ds.setSql(QStringLiteral("select ID_PESSOA, NM_PESSOA, NM_PESQUISA, NO_CNPJ_CPF, NO_IE_RG, ST_ATIVO_INATIVO, DT_NASCIMENTO, DT_CADASTRO, "
                                 "ID_REGIME_TRIBUTARIO, PO_ALIQUOTA_SIMPLES, TX_OBS_PESSOA, ID_ESTADO_CIVIL "
                                 "from CAD_PESSOA where ID_PESSOA = 1001"));
        auto campo = [&](const char* nome, FieldType tipo, int tamanho = 20, int escala = 0) {
            platform::db::FieldDef def;
            def.name = QString::fromLatin1(nome);
            def.origin = QStringLiteral("\"CAD_PESSOA\".\"%1\"").arg(def.name);
            def.type = tipo;
            def.size = tamanho;
            def.scale = escala;
            ds.addField(def);
        };
        campo("ID_PESSOA", FieldType::Integer);
        campo("NM_PESSOA", FieldType::VarChar, 50);
        campo("NM_PESQUISA", FieldType::VarChar, 40);
        campo("NO_CNPJ_CPF", FieldType::VarChar, 14);
        campo("NO_IE_RG", FieldType::VarChar, 18);
        campo("ST_ATIVO_INATIVO", FieldType::Char, 1);
        campo("DT_NASCIMENTO", FieldType::Date);
        campo("DT_CADASTRO", FieldType::Date);
        campo("ID_REGIME_TRIBUTARIO", FieldType::Integer);
        campo("PO_ALIQUOTA_SIMPLES", FieldType::Numeric, 4, 2);
        campo("TX_OBS_PESSOA", FieldType::TextBlob);
        campo("ID_ESTADO_CIVIL", FieldType::Integer);
        ds.fieldDef(QStringLiteral("ID_PESSOA")).required = true;
        ds.BeforePost = [evento](DataSet& d) { GravaLogAlteracoes(evento, d); };
        ds.open();
    }
};

TEST_F(UnLog, ChangedFieldsAreLoggedWithOldAndNewTexts)
{
    struct Case {
        const char* name;
        const char* antes;  // set clause applied to the stored row first, or null
        const char* campo;
        QVariant valor;
        int idLogCampo;  // 0: nothing logged
        const char* observacao;
    };
    const Case cases[] = {
        {"text", nullptr, "NM_PESSOA", QStringLiteral("Ana Maria"), 1, "Ana ==> Ana Maria"},
        {"text to null", nullptr, "NM_PESQUISA", QVariant(), 2, "ANA ==> Nulo"},
        {"null to text", "NM_PESQUISA = null", "NM_PESQUISA", QStringLiteral("ANA"), 2, "Nulo ==> ANA"},
        {"date", nullptr, "DT_NASCIMENTO", QDate(2001, 3, 4), 6, "02/01/2000 ==> 04/03/2001"},
        {"integer null to 5", "ID_REGIME_TRIBUTARIO = null", "ID_REGIME_TRIBUTARIO", 5, 7, "Nulo ==> 5"},
        {"integer 5 to null", nullptr, "ID_REGIME_TRIBUTARIO", QVariant(), 7, "5 ==> Nulo"},
        {"integer given as text", nullptr, "ID_REGIME_TRIBUTARIO", QStringLiteral("12"), 7, "5 ==> 12"},
        {"numeric", nullptr, "PO_ALIQUOTA_SIMPLES", 6.25, 8, "4,5 ==> 6,25"},
        {"numeric given exactly", nullptr, "PO_ALIQUOTA_SIMPLES", QVariant::fromValue(Decimal::fromSql(QStringLiteral("6.25"))),
         8, "4,5 ==> 6,25"},
        {"numeric from a double sum", nullptr, "PO_ALIQUOTA_SIMPLES", 0.1 + 0.2, 8, "4,5 ==> 0,3"},
        {"same value again", nullptr, "PO_ALIQUOTA_SIMPLES", 4.5, 0, ""},
        {"same value exactly", nullptr, "PO_ALIQUOTA_SIMPLES", QVariant::fromValue(Decimal::fromSql(QStringLiteral("4.50"))), 0,
         ""},
        {"same value as text", nullptr, "PO_ALIQUOTA_SIMPLES", QStringLiteral("4.5"), 0, ""},
        {"same integer as text", nullptr, "ID_REGIME_TRIBUTARIO", QStringLiteral("5"), 0, ""},
        {"field not marked", nullptr, "DT_CADASTRO", QDate(2020, 1, 1), 0, ""},
        {"field not configured", nullptr, "ID_ESTADO_CIVIL", 2, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        executa(QStringLiteral("delete from MOV_LOG_CONTROLE"));
        executa(QStringLiteral("update CAD_PESSOA set NM_PESQUISA = 'ANA', ID_REGIME_TRIBUTARIO = 5 where ID_PESSOA = 1001"));
        if (c.antes)
            executa(QStringLiteral("update CAD_PESSOA set %1 where ID_PESSOA = 1001").arg(QString::fromLatin1(c.antes)));
        DataSet ds(&db());
        abrePessoa(ds);
        ds.edit();
        ds.setFieldValue(QString::fromLatin1(c.campo), c.valor);
        ds.post();
        if (c.idLogCampo == 0) {
            EXPECT_EQ(linhasLog(), 0);
            continue;
        }
        ASSERT_EQ(linhasLog(), 1);
        const QString de = QStringLiteral(" from MOV_LOG_CONTROLE");
        EXPECT_EQ(texto("select DS_LOG_OBSERVACAO" + de), QString::fromUtf8(c.observacao));
        EXPECT_EQ(texto("select ID_LOG_CAMPO" + de), QString::number(c.idLogCampo));
        EXPECT_EQ(texto("select ID_LOG_EVENTO || '/' || ID_LOG_USUARIO || '/' || ID_LOG_REGISTRO" + de),
                  QStringLiteral("26/7/1001"));
        EXPECT_EQ(texto("select iif(ID_NOVO_CONTEUDO is null and ID_ANTIGO_CONTEUDO is null and "
                        "DH_ATUALIZACAO_MAGENTO is null and TX_LOG_CONTROLE is null, 'S', 'N')" + de),
                  QStringLiteral("S"));
        EXPECT_EQ(texto("select iif(DH_LOG_EVENTO > dateadd(-1 minute to current_timestamp), 'S', 'N')" + de),
                  QStringLiteral("S"));
    }
}

TEST_F(UnLog, LongTextGoesToTheComplementaryTextWithCarriageReturns)
{
    DataSet ds(&db());
    abrePessoa(ds);
    ds.edit();
    ds.setFieldValue(QStringLiteral("NM_PESSOA"), QStringLiteral("Bia"));
    ds.setFieldValue(QStringLiteral("TX_OBS_PESSOA"), QStringLiteral("nova\nlinha"));
    ds.post();
    ASSERT_EQ(linhasLog(), 2) << "one row per changed field";
    EXPECT_EQ(texto(QStringLiteral("select DS_LOG_OBSERVACAO from MOV_LOG_CONTROLE where ID_LOG_CAMPO = 9")),
              QStringLiteral("Vide Texto Complementar"));
    EXPECT_EQ(texto(QStringLiteral("select TX_LOG_CONTROLE from MOV_LOG_CONTROLE where ID_LOG_CAMPO = 9")),
              QStringLiteral("De: \rlinha1\rlinha2 \r\rPara: \rnova\rlinha"));

    // A text emptied reads "Nulo".
    executa(QStringLiteral("delete from MOV_LOG_CONTROLE"));
    executa(QStringLiteral("update CAD_PESSOA set TX_OBS_PESSOA = null where ID_PESSOA = 1001"));
    DataSet outro(&db());
    abrePessoa(outro);
    outro.edit();
    outro.setFieldValue(QStringLiteral("TX_OBS_PESSOA"), QStringLiteral("x"));
    outro.post();
    EXPECT_EQ(texto(QStringLiteral("select TX_LOG_CONTROLE from MOV_LOG_CONTROLE")),
              QStringLiteral("De: \rNulo \r\rPara: \rx"));
}

TEST_F(UnLog, RowsBelongToTheSaveThatCausedThem)
{
    {
        // A save whose apply fails: the caller's rollback takes the rows away.
        DataSet ds(&db());
        abrePessoa(ds);
        ds.edit();
        ds.setFieldValue(QStringLiteral("NM_PESSOA"), QString(60, QLatin1Char('x')));  // longer than the column
        EXPECT_THROW(ds.applyUpdates(), DatabaseError);
        shared::mainConnection().IBTransaction.rollback();
        EXPECT_EQ(linhasLog(), 0);
    }
    SetUp();
    {
        // A save that works: the rows wait in the same transaction, and
        // logging committed nothing on its own.
        DataSet ds(&db());
        abrePessoa(ds);
        ds.edit();
        ds.setFieldValue(QStringLiteral("NM_PESSOA"), QStringLiteral("Carla"));
        ds.applyUpdates();
        EXPECT_EQ(linhasLog(), 1);
        EXPECT_EQ(committed(QStringLiteral("select count(*) from MOV_LOG_CONTROLE")), QStringLiteral("0"));
        EXPECT_EQ(committed(QStringLiteral("select count(*) from CAD_PESSOA where ID_PESSOA = 1001")),
                  QStringLiteral("0"));
    }
}

TEST_F(UnLog, InactiveEventAndBadConfiguration)
{
    // A field the dataset lacks stops the post; with the event inactive the
    // field configuration is not even read.
    executa(QStringLiteral("insert into FIX_LOG_CAMPO (ID_LOG_CAMPO, ID_LOG_TABELA, NM_CAMPO, CD_TP_CAMPO, "
                           "ST_REGISTRAR_ALTERACAO) values (900, 2, 'CAMPO_INEXISTENTE', 'S', 'S')"));
    DataSet ds(&db());
    abrePessoa(ds);
    ds.edit();
    ds.setFieldValue(QStringLiteral("NM_PESSOA"), QStringLiteral("Dora"));
    EXPECT_THROW(ds.post(), DatabaseError);
    executa(QStringLiteral("update FIX_LOG_EVENTO set ST_LOG_ATIVO = 'N' where ID_LOG_EVENTO = 26"));
    ds.post();
    EXPECT_EQ(linhasLog(), 0);
}

TEST_F(UnLog, ForeignKeyFieldsShowTheReferencedText)
{
    executa(QStringLiteral("insert into FIX_LOG_CAMPO (ID_LOG_CAMPO, ID_LOG_TABELA, NM_CAMPO, CD_TP_CAMPO, "
                           "ST_REGISTRAR_ALTERACAO, NM_FK_TABELA, NM_FK_CAMPO, NM_CAMPO_GRAVAR) values "
                           "(901, 2, 'ID_ESTADO_CIVIL', 'I', 'S', 'sis_gr_usuario', 'id_gr_usuario', 'nm_gr_usuario')"));
    struct Case {
        const char* name;
        QVariant valor;
        const char* observacao;
    };
    const Case cases[] = {
        {"existing row", -1, "ADMINISTRADORES ==> GRUPO -1"},
        {"row no longer there", 99, "ADMINISTRADORES ==> "},
        {"to null", QVariant(), "ADMINISTRADORES ==> Nulo"},
    };
    executa(QStringLiteral("update SIS_GR_USUARIO set NM_GR_USUARIO = 'GRUPO -1' where ID_GR_USUARIO = -1"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        executa(QStringLiteral("delete from MOV_LOG_CONTROLE"));
        DataSet ds(&db());
        abrePessoa(ds);
        ds.edit();
        ds.setFieldValue(QStringLiteral("ID_ESTADO_CIVIL"), c.valor);
        ds.post();
        EXPECT_EQ(texto(QStringLiteral("select DS_LOG_OBSERVACAO from MOV_LOG_CONTROLE")),
                  QString::fromLatin1(c.observacao));
    }

    // Names that are no table or column of the database never reach a statement.
    executa(QStringLiteral("delete from MOV_LOG_CONTROLE"));
    executa(QStringLiteral("update FIX_LOG_CAMPO set NM_FK_TABELA = 'SIS_GR_USUARIO where 1=1 --' "
                           "where ID_LOG_CAMPO = 901"));
    DataSet ds(&db());
    abrePessoa(ds);
    ds.edit();
    ds.setFieldValue(QStringLiteral("ID_ESTADO_CIVIL"), -1);
    EXPECT_THROW(ds.post(), DatabaseError);
    EXPECT_EQ(linhasLog(), 0);
}

TEST_F(UnLog, NewFinancialMovementIsNotCompared)
{
    executa(QStringLiteral("insert into FIX_LOG_EVENTO (ID_LOG_EVENTO, ID_LOG_TABELA, NM_EVENTO, ST_LOG_ATIVO) "
                           "values (900, 3, 'Alteração no Campo', 'S')"));
    executa(QStringLiteral("insert into FIX_LOG_CAMPO (ID_LOG_CAMPO, ID_LOG_TABELA, NM_CAMPO, CD_TP_CAMPO, "
                           "ST_REGISTRAR_ALTERACAO) values (902, 3, 'NO_DOCUMENTO', 'S', 'S')"));
    executa(QStringLiteral("insert into MOV_FINANCEIRO (ID_FINANCEIRO, NO_DOCUMENTO, ID_PESSOA, ID_EMPRESA, "
                           "ID_MOTIVO_FINANC, ID_TP_MOV_FINANC, DT_EMISSAO, DT_VENCTO, VL_DOCUMENTO, "
                           "ID_SITUACAO_COBRANCA) values (501, 'A1', 1001, 1001, 1, 2, current_date, current_date, "
                           "10, 1)"));
    DataSet ds(&db());
    ds.setSql(QStringLiteral("select ID_FINANCEIRO, NO_DOCUMENTO from MOV_FINANCEIRO where ID_FINANCEIRO = 501"));
    ds.BeforePost = [](DataSet& d) { GravaLogAlteracoes(900, d); };
    ds.open();
    ds.insert();
    ds.setFieldValue(QStringLiteral("ID_FINANCEIRO"), 502);
    ds.setFieldValue(QStringLiteral("NO_DOCUMENTO"), QStringLiteral("B2"));
    ds.post();
    EXPECT_EQ(linhasLog(), 0) << "inserted";
    ASSERT_TRUE(ds.locate(QStringLiteral("ID_FINANCEIRO"), 501));
    ds.edit();
    ds.setFieldValue(QStringLiteral("NO_DOCUMENTO"), QStringLiteral("A2"));
    ds.post();
    EXPECT_EQ(texto(QStringLiteral("select DS_LOG_OBSERVACAO || '/' || ID_LOG_REGISTRO from MOV_LOG_CONTROLE")),
              QStringLiteral("A1 ==> A2/501"));
}

// Each event number belongs to the log table of the records it is written
// for, so a record's change-log list shows its own events only.
TEST_F(UnLog, EventsBelongToTheTableOfTheirRecords)
{
    struct Case {
        int evento;
        int tabela;
    };
    // 1 (created, copied or imported), 2, 11, 13 and 19: written for a commercial
    // operation's key, and so are the calculation (3), print (4), cancel (5),
    // the return mark (6, 7), copy (10), pending entry/exit (8, 9), product list
    // (16, 17), grouping (22, 23), NF-e recovery (29), product summary (30,
    // 31), storage and re-edition (34, 35); 38, 39 and the registry update
    // (57) for a person's; 40, 41, the grouping (42) and the receipt (45) for
    // a financial document's; 50, 54 and 55 for a price table's.
    const Case cases[] = {{1, 1},  {2, 1},  {3, 1},  {4, 1},  {5, 1},  {6, 1},  {7, 1},  {8, 1},  {9, 1},  {10, 1},
                          {11, 1}, {13, 1}, {16, 1}, {17, 1}, {19, 1}, {22, 1}, {23, 1}, {29, 1}, {30, 1},
                          {31, 1}, {34, 1}, {35, 1}, {38, 2}, {39, 2}, {57, 2}, {40, 3}, {41, 3}, {42, 3},
                          {45, 3}, {50, 10}, {54, 10}, {55, 10}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.evento);
        EXPECT_EQ(texto(QStringLiteral("select ID_LOG_TABELA from FIX_LOG_EVENTO where ID_LOG_EVENTO = %1").arg(c.evento)),
                  QString::number(c.tabela));
    }
    // The price import writes its event only while the event is active: a
    // new database has it active.
    EXPECT_EQ(RetornaLogEventoAtivo(54), QStringLiteral("S"));
}

TEST_F(UnLog, EventRows)
{
    const QDateTime quando(QDate(2024, 5, 6), QTime(7, 8, 9));
    const QString longa = QString(150, QLatin1Char('a')) + QString(100, QLatin1Char('b'));
    GravaLogEvento(38, 3, 1001, 0, 7, QDateTime(), quando, longa, QStringLiteral("um\r\ndois\ntres"));
    GravaLogEvento(39, 3, 1002, QStringLiteral("4"), QVariant(), quando, quando, QStringLiteral("curta"), QString());
    GravaLogControle(21, 3, 1003, 0, QDateTime(), quando, longa, QString(), 0);
    GravaLogControle(21, 3, 1004, 8, quando, quando, QStringLiteral("c"), QString(), 5);

    struct Case {
        const char* name;
        int registro;
        const char* esperado;  // event|user|old|new|store|observation length|text|field
    };
    const Case cases[] = {
        {"event, long observation cut, text lines", 1001, "38|3|-|7|-|200|um\rdois\rtres|-"},
        {"event, old content as text, store date", 1002, "39|3|4|-|2024-05-06 07:08:09.0000|5||-"},
        {"control, nothing optional", 1003, "21|3|-|-|-|200||-"},
        {"control, every optional", 1004, "21|3|-|8|2024-05-06 07:08:09.0000|1||5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each row is committed alone: another workstation reads it.
        EXPECT_EQ(committed(QStringLiteral(
                      "select ID_LOG_EVENTO || '|' || ID_LOG_USUARIO || '|' || coalesce(ID_ANTIGO_CONTEUDO, '-') "
                      "|| '|' || coalesce(ID_NOVO_CONTEUDO, '-') || '|' || coalesce(DH_ATUALIZACAO_MAGENTO, '-') "
                      "|| '|' || char_length(DS_LOG_OBSERVACAO) || '|' || coalesce(cast(TX_LOG_CONTROLE as "
                      "varchar(100)), '') || '|' || coalesce(ID_LOG_CAMPO, '-') from MOV_LOG_CONTROLE "
                      "where ID_LOG_REGISTRO = %1")
                      .arg(c.registro)),
                  QString::fromLatin1(c.esperado));
    }
    EXPECT_EQ(committed(QStringLiteral("select cast(DH_LOG_EVENTO as varchar(30)) from MOV_LOG_CONTROLE where ID_LOG_REGISTRO = 1001")),
              QStringLiteral("2024-05-06 07:08:09.0000"));
    // The person inserted by this test's transaction was not committed with them.
    EXPECT_EQ(committed(QStringLiteral("select count(*) from CAD_PESSOA where ID_PESSOA = 1001")), QStringLiteral("0"));
    // The committed rows go, and nothing else with them.
    shared::mainConnection().IBTransaction.rollback();
    executa(QStringLiteral("delete from MOV_LOG_CONTROLE"));
    shared::mainConnection().IBTransaction.commit();
}

TEST_F(UnLog, PhaseChange)
{
    executa(QStringLiteral("insert into FIX_SITUACAO_ORCAMENTO (ID_SITUACAO_ORCAMENTO, DS_SITUACAO_ORCAMENTO) "
                           "values (2, 'Faturado')"));
    executa(QStringLiteral("insert into FIX_SITUACAO_ORCAMENTO (ID_SITUACAO_ORCAMENTO, DS_SITUACAO_ORCAMENTO) "
                           "values (3, 'Entregue')"));
    Transaction& tr = shared::mainConnection().IBTransaction;
    GravaLogMudancaFase(13, 3, 2, 70, &tr);
    GravaLogMudancaFase(13, 2, 0, 71, &tr);
    GravaLogMudancaFase(13, 9, 3, 72, &tr);
    const QString sql = QStringLiteral("select DS_LOG_OBSERVACAO || '|' || ID_NOVO_CONTEUDO || '|' || ID_LOG_USUARIO "
                                       "|| '|' || ID_LOG_EVENTO from MOV_LOG_CONTROLE where ID_LOG_REGISTRO = %1");
    EXPECT_EQ(texto(sql.arg(70)), QStringLiteral("Mudança de Fase de: Faturado para : Entregue|3|7|13"));
    EXPECT_EQ(texto(sql.arg(71)), QStringLiteral("Mudança de Fase de: NENHUM para : Faturado|2|7|13"));
    EXPECT_EQ(texto(sql.arg(72)), QStringLiteral("Mudança de Fase de: Entregue para : |9|7|13"));
}

}  // namespace
