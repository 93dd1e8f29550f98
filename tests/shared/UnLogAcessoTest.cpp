#include "shared/MainConnection.h"
#include "shared/UnDatas.h"
#include "shared/UnLogAcesso.h"
#include "support/TestDatabase.h"

#include <QHostAddress>
#include <gtest/gtest.h>

using platform::db::Database;
using platform::db::Query;
using platform::db::Transaction;

namespace {

class UnLogAcesso : public testsupport::DatabaseSuite {
protected:
    static Database& db() { return shared::mainConnection().IBDezeridi; }

    // Runs a statement on the forms' transaction (left for TearDown to roll
    // back unless a routine under test commits it).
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
    static QString committed(const QString& sql) { return testsupport::readFromSecondAttachment(databasePath(), sql); }
};

TEST_F(UnLogAcesso, LoginKeysComeFromTheGeneratorAndPassKeysWrittenByHand)
{
    executa(QStringLiteral("insert into SIS_LOG_LOGIN (ID_LOG_LOGIN) values (-5)"));
    const int primeiro = GravaLogLogin(7, 3, QStringLiteral("Quorvel Zodurad"), db());
    ASSERT_GT(primeiro, 0);
    executa(QStringLiteral("insert into SIS_LOG_LOGIN (ID_LOG_LOGIN) values (%1)").arg(primeiro + 40));
    EXPECT_EQ(GravaLogLogin(7, 3, QStringLiteral("Quorvel Zodurad"), db()), primeiro + 41);
}

TEST_F(UnLogAcesso, LoginAndLogoffRows)
{
    const QDateTime antes = shared::agoraEmpresa().addSecs(-1);
    const int id = GravaLogLogin(7, 3, QStringLiteral("Quorvel Zodurad"), db());
    ASSERT_GT(id, 0);
    const QString where = QStringLiteral(" from SIS_LOG_LOGIN where ID_LOG_LOGIN = ") + QString::number(id);
    // Committed: another workstation reads it.
    EXPECT_EQ(committed(QStringLiteral("select ID_USUARIO") + where), QStringLiteral("7"));
    EXPECT_EQ(committed(QStringLiteral("select ID_GR_USUARIO") + where), QStringLiteral("3"));
    EXPECT_EQ(committed(QStringLiteral("select NM_APLICATIVO") + where), QStringLiteral("Quorvel Zodurad"));
    EXPECT_EQ(committed(QStringLiteral("select coalesce(DH_LOGOFF, 'nulo')") + where), QStringLiteral("nulo"));
    EXPECT_EQ(committed(QStringLiteral("select CD_IP") + where), RetornaIPLocal());
    // Whole seconds, no fraction.
    EXPECT_EQ(committed(QStringLiteral("select extract(millisecond from DH_LOGIN)") + where), QStringLiteral("0"));
    const QDateTime dhLogin = QDateTime::fromString(committed(QStringLiteral("select DH_LOGIN") + where), QStringLiteral("dd/MM/yyyy HH:mm:ss"));
    EXPECT_GE(dhLogin, antes);
    EXPECT_LE(dhLogin, shared::agoraEmpresa());

    GravaLogoffLogin(id, db());
    const QDateTime dhLogoff = QDateTime::fromString(committed(QStringLiteral("select DH_LOGOFF") + where), QStringLiteral("dd/MM/yyyy HH:mm:ss"));
    EXPECT_TRUE(dhLogoff.isValid());
    EXPECT_GE(dhLogoff, dhLogin);

    // The next login takes the next key; a missing key or 0 changes nothing.
    EXPECT_EQ(GravaLogLogin(7, 3, QStringLiteral("Quorvel Zodurad"), db()), id + 1);
    const QString antesDeNada = committed(QStringLiteral("select count(*) from SIS_LOG_LOGIN where DH_LOGOFF is not null"));
    EXPECT_NO_THROW(GravaLogoffLogin(id + 1000, db()));
    EXPECT_NO_THROW(GravaLogoffLogin(0, db()));
    EXPECT_EQ(committed(QStringLiteral("select count(*) from SIS_LOG_LOGIN where DH_LOGOFF is not null")), antesDeNada);
}

TEST_F(UnLogAcesso, ConcurrentLoginsTakeKeysOfTheirOwn)
{
    // Another workstation has just logged in and not committed yet: ours
    // neither waits for it nor meets its key.
    Database outra;
    outra.setDatabaseName(databasePath());
    outra.setOptions({});
    Transaction tr(&outra);
    Query q(&outra, &tr);
    q.setSql(QStringLiteral("insert into SIS_LOG_LOGIN (ID_USUARIO) values (99) returning ID_LOG_LOGIN"));
    q.open();
    const int delaChave = q.field(0).asInteger();
    q.close();

    const int nossa = GravaLogLogin(8, 1, QStringLiteral("Quorvel Zodurad"), db());
    EXPECT_NE(nossa, delaChave);
    tr.commit();
    outra.disconnect();
    EXPECT_EQ(committed(QStringLiteral("select ID_USUARIO from SIS_LOG_LOGIN where ID_LOG_LOGIN = ") + QString::number(delaChave)),
              QStringLiteral("99"));
    EXPECT_EQ(committed(QStringLiteral("select ID_USUARIO from SIS_LOG_LOGIN where ID_LOG_LOGIN = ") + QString::number(nossa)),
              QStringLiteral("8"));
}

TEST_F(UnLogAcesso, LocalAddressIsDottedIPv4)
{
    const QString ip = RetornaIPLocal();
    QHostAddress address;
    ASSERT_TRUE(address.setAddress(ip)) << ip.toStdString();
    EXPECT_EQ(address.protocol(), QAbstractSocket::IPv4Protocol);
    EXPECT_LE(ip.size(), 15);
}

TEST_F(UnLogAcesso, UserLookups)
{
    executa(QStringLiteral("insert into SIS_USUARIO (ID_USUARIO, ID_GR_USUARIO, NM_ACESSO, ST_OPERACIONAL, ST_COMERCIAL, ST_ADMINISTRATIVO,"
                           " ST_FINANCEIRO, ST_COMPRA, ST_FATURAMENTO, ST_OS, ST_RH) values (101, 1, 'todos', 'S','S','S','S','S','S','S','S')"));
    executa(QStringLiteral("insert into SIS_USUARIO (ID_USUARIO, ID_GR_USUARIO, NM_ACESSO, ST_COMERCIAL, ST_FINANCEIRO, ST_COMPRA)"
                           " values (102, 1, 'vendas', 'S', 'S', 'N')"));
    executa(QStringLiteral("insert into SIS_USUARIO (ID_USUARIO, ID_GR_USUARIO, NM_ACESSO, ST_OPERACIONAL) values (103, 9, 'nada', 'N')"));
    executa(QStringLiteral("update TAB_PARAMETRO set NO_CNPJCPF = '11222333000181' where ID_PARAMETRO = 1"));

    struct Row {
        const char* name;
        int usuario;
        QString modulos, login, grupo;
    } rows[] = {
        {"every_department_in_order", 101, QStringLiteral("-349,-344,-348,-345,-343,-346,-347,-350"), QStringLiteral("todos"),
         QStringLiteral("ADMINISTRADORES")},
        {"commercial_and_financial", 102, QStringLiteral("-344,-345"), QStringLiteral("vendas"), QStringLiteral("ADMINISTRADORES")},
        {"no_department_no_group_row", 103, QString(), QStringLiteral("nada"), QString()},
        {"built_in_administrator_in_every_department", 0, QStringLiteral("-349,-344,-348,-345,-343,-346,-347,-350"),
         QStringLiteral("ADMIN"), QStringLiteral("ACESSO TOTAL")},
        {"missing_user", 999, QString(), QString(), QString()},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(RetornaModulosUsuario(row.usuario, db()), row.modulos);
        EXPECT_EQ(RetornaLoginUsuario(row.usuario, db()), row.login);
        EXPECT_EQ(RetornaGrupoUsuario(row.usuario, db()), row.grupo);
    }
    EXPECT_EQ(RetornaCNPJEmpresa(db()), QStringLiteral("11222333000181"));

    // The survey receives the same lookups; without an opener it is skipped.
    std::vector<shared::SatisfactionSurveyData> abertas;
    shared::setSatisfactionSurveyOpener([&](const shared::SatisfactionSurveyData& d) { abertas.push_back(d); });
    AbrePesquisaSatisfacao(102, db());
    shared::setSatisfactionSurveyOpener({});
    AbrePesquisaSatisfacao(101, db());
    ASSERT_EQ(abertas.size(), 1u);
    EXPECT_EQ(abertas[0].idUsuario, 102);
    EXPECT_EQ(abertas[0].nomeUsuario, QStringLiteral("vendas"));
    EXPECT_EQ(abertas[0].nomeGrupoUsuario, QStringLiteral("ADMINISTRADORES"));
    EXPECT_EQ(abertas[0].cnpjEmpresa, QStringLiteral("11222333000181"));
}

}  // namespace
