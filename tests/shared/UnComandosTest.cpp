#include "shared/MainConnection.h"
#include "shared/UnComandos.h"
#include "support/TestDatabase.h"

#include <QElapsedTimer>
#include <csignal>
#include <QProcess>
#include <QMap>
#include <gtest/gtest.h>

namespace {

using platform::db::Query;

QString le(const QString& statement)
{
    auto& c = shared::mainConnection();
    Query q(&c.IBDezeridi, &c.IBTransaction);
    q.setSql(statement);
    q.open();
    return q.eof() ? QString() : (q.field(0).isNull() ? QStringLiteral("null") : q.field(0).asString());
}

TEST(UnComandos, TextRoutines)
{
    const struct {
        const char* name;
        QString texto;
        bool separador;
        QString semPontoTraco;
    } rows[] = {
        {"digits_alone", QStringLiteral("12345678000199"), false, QStringLiteral("12345678000199")},
        {"cnpj", QStringLiteral("12.345.678/0001-99"), true, QStringLiteral("12345678/000199")},
        {"a_single_slash", QStringLiteral("123/4"), true, QStringLiteral("123/4")},
        {"blanks_and_letters_stay", QStringLiteral("IE 12.a-b c"), true, QStringLiteral("IE 12ab c")},
        {"empty", QString(), false, QString()},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(ContemSeparadorDocumento(row.texto), row.separador);
        EXPECT_EQ(RemovePontoTraco(row.texto), row.semPontoTraco);
    }

    const struct {
        const char* name;
        QString texto, expected;
    } cidades[] = {
        {"sao_jose", QStringLiteral("São José"), QStringLiteral("Sao Jose")},
        {"capitals_stay_capitals", QStringLiteral("AÇAÍ ÜBER ÂÊÔÛ ÃÕ ÁÉÍÓÚ"), QStringLiteral("ACAI UBER AEOU AO AEIOU")},
        {"lower_case", QStringLiteral("àâêôûãõáéíóúçü"), QStringLiteral("aaeouaoaeioucu")},
        {"others_untouched", QStringLiteral("è ñ ì ò Ñ x-1"), QStringLiteral("è ñ ì ò Ñ x-1")},
    };
    for (const auto& row : cidades) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(TiraAcentosCidade(row.texto), row.expected);
    }
}

class UnComandosDb : public testsupport::DatabaseSuite {
protected:
    void SetUp() override
    {
        DatabaseSuite::SetUp();
        for (const char* s : {"delete from MOV_FINANCEIRO", "delete from TAB_CIDADE", "delete from TMP_NAT_OPERACAO_USUARIO"})
            testsupport::execute({QString::fromLatin1(s)});
        shared::mainConnection().IBTransaction.commit();
    }
};

TEST_F(UnComandosDb, DesvinculaMovContaOnlyOnTheLinkingTable)
{
    for (int id : {1, 2, 3})
        testsupport::execute({QStringLiteral(
            "insert into MOV_FINANCEIRO (ID_FINANCEIRO, ID_PESSOA, ID_EMPRESA, ID_MOTIVO_FINANC, ID_TP_MOV_FINANC, DT_EMISSAO,"
            " DT_VENCTO, VL_DOCUMENTO, ID_SITUACAO_COBRANCA, ID_MOV_CONTA) values (%1, 1, 1, 1, 1, '2026-01-01', '2026-01-01', 10, 1, %2)")
                                  .arg(id)
                                  .arg(id == 3 ? 9 : 8)});
    shared::mainConnection().IBTransaction.commit();

    DesvinculaMovConta(QStringLiteral("mov_financeiro"), 7);  // no row of that movement
    EXPECT_EQ(le(QStringLiteral("select list(coalesce(id_mov_conta, 0)) from (select id_mov_conta from mov_financeiro order by id_financeiro)")),
              QStringLiteral("8,8,9"));
    DesvinculaMovConta(QStringLiteral("MOV_FINANCEIRO"), 8);
    EXPECT_EQ(testsupport::readFromSecondAttachment(
                  databasePath(), QStringLiteral("select list(coalesce(id_mov_conta, 0)) from (select id_mov_conta from mov_financeiro"
                                                 " order by id_financeiro)")),
              QStringLiteral("0,0,9"))
        << "committed";

    for (const char* tabela : {"cad_pessoa", "mov_financeiro set id_pessoa = 0 --", "mov_financeiro where 1=1 or id_financeiro"}) {
        SCOPED_TRACE(tabela);
        EXPECT_THROW(DesvinculaMovConta(QString::fromLatin1(tabela), 9), std::exception);
    }
    EXPECT_EQ(le(QStringLiteral("select id_mov_conta from mov_financeiro where id_financeiro = 3")), QStringLiteral("9"));
}

TEST_F(UnComandosDb, RetornaCampoTextoBindsTheKey)
{
    testsupport::execute({QStringLiteral("insert into TAB_CIDADE (ID_CIDADE, NM_CIDADE, SG_ESTADO) values (5, 'D''Oeste', 'SP')")});
    shared::mainConnection().IBTransaction.commit();
    const struct {
        const char* name;
        QString chave, expected;
    } rows[] = {
        {"a_name_with_a_quote", QStringLiteral("D'Oeste"), QStringLiteral("5")},
        {"no_row", QStringLiteral("Outra"), QString()},
        {"injection_is_just_a_value", QStringLiteral("x' or '1'='1"), QString()},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(RetornaCampoTexto(QStringLiteral("TAB_CIDADE"), QStringLiteral("ID_CIDADE"), QStringLiteral("NM_CIDADE"), row.chave),
                  row.expected);
    }
    EXPECT_EQ(RetornaCampoTexto(QStringLiteral("TAB_CIDADE"), QStringLiteral("NM_CIDADE"), QStringLiteral("ID_CIDADE"), QStringLiteral("5")),
              QStringLiteral("D'Oeste"));
    EXPECT_THROW(RetornaCampoTexto(QStringLiteral("TAB_CIDADE; drop table x"), QStringLiteral("NM_CIDADE"), QStringLiteral("ID_CIDADE"),
                                   QStringLiteral("5")),
                 std::exception);
}

TEST_F(UnComandosDb, StatesAndCities)
{
    // New cities take the next keys of the table's generator, whatever rows
    // the database held before.
    const int base = testsupport::readFromSecondAttachment(
                         databasePath(), QStringLiteral("select gen_id(GEN_TAB_CIDADE_ID, 0) from rdb$database"))
                         .toInt();
    IncluiCidade(0, QStringLiteral("São José"), QStringLiteral("SC"), QStringLiteral("4216602"));
    IncluiCidade(0, QStringLiteral("Sem código"), QStringLiteral("SC"), QString());
    IncluiCidade(40, QStringLiteral("Quarenta"), QStringLiteral("SP"), QStringLiteral("3550308"));
    // In key order: the generator may stand past 40 (the installation's
    // cities moved it).
    const QMap<int, QString> linhas{{base + 1, QStringLiteral("São José:SC:4216602")},
                                    {base + 2, QStringLiteral("Sem código:SC:0")},
                                    {40, QStringLiteral("Quarenta:SP:3550308")}};
    QStringList partes;
    for (auto it = linhas.cbegin(); it != linhas.cend(); ++it)
        partes << QString::number(it.key()) + QLatin1Char(':') + it.value();
    const QString esperado = partes.join(QLatin1Char('|'));
    EXPECT_EQ(testsupport::readFromSecondAttachment(
                  databasePath(), QStringLiteral("select list(id_cidade || ':' || nm_cidade || ':' || sg_estado || ':' || coalesce(cd_municipio, 0), '|')"
                                                 " from (select * from tab_cidade order by id_cidade)")),
              esperado)
        << "new cities take the generator's next keys; committed";

    IncluiEstado(QStringLiteral("X'"), QStringLiteral("D'Estado"), 1058, 3);
    EXPECT_EQ(testsupport::readFromSecondAttachment(
                  databasePath(), QStringLiteral("select nm_estado || ':' || id_pais || ':' || id_st_estado from tab_estado where sg_estado = 'X'''")),
              QStringLiteral("D'Estado:1058:3"));
}

TEST_F(UnComandosDb, TemporaryOperationTypesWaitForTheCallersCommit)
{
    IncluiNaturezaUsuarioTemp(5, 1);
    IncluiNaturezaUsuarioTemp(5, 2);
    const QString contagem = QStringLiteral("select count(*) from tmp_nat_operacao_usuario where id_usuario = 5");
    EXPECT_EQ(testsupport::readFromSecondAttachment(databasePath(), contagem), QStringLiteral("0")) << "not committed yet";
    shared::mainConnection().IBT_Gen.commitRetaining();
    EXPECT_EQ(testsupport::readFromSecondAttachment(databasePath(), contagem), QStringLiteral("2"));

    ExcluiNaturezasUsuarioTemp(5);
    EXPECT_EQ(testsupport::readFromSecondAttachment(databasePath(), contagem), QStringLiteral("2"));
    shared::mainConnection().IBT_Gen.commitRetaining();
    EXPECT_EQ(testsupport::readFromSecondAttachment(databasePath(), contagem), QStringLiteral("0"));
}

TEST_F(UnComandosDb, SmallReadsAndWrites)
{
    testsupport::execute({
        QStringLiteral("insert into CAD_PRODUTO (ID_PRODUTO, NM_PRODUTO, DS_UNIDADE, CD_PRODUTO, CD_PRODUTO_FAB) values (61, 'p', 'UN', 'P61', 'F')"),
        QStringLiteral("insert into MOV_LOG_CONTROLE (ID_LOG_CONTROLE, ID_LOG_EVENTO, ID_LOG_REGISTRO) values (900, 19, 300)"),
        QStringLiteral("insert into MOV_LOG_CONTROLE (ID_LOG_CONTROLE, ID_LOG_EVENTO, ID_LOG_REGISTRO) values (901, 18, 301)"),
        QStringLiteral("insert into TAB_OPCAO_TABELA (ID_OPCAO_TABELA, ID_TABELA, DS_OPCAO_TABELA, CD_OPCAO_TABELA) values (-9001, 41, 'Contingência', '5')"),
        QStringLiteral("insert into TAB_OPCAO_TABELA (ID_OPCAO_TABELA, ID_TABELA, DS_OPCAO_TABELA, CD_OPCAO_TABELA) values (-9002, 40, 'Outra tabela', '7')"),
    });
    // Applied by a form, not committed: the log test still sees it.
    testsupport::execute({QStringLiteral("insert into MOV_LOG_CONTROLE (ID_LOG_CONTROLE, ID_LOG_EVENTO, ID_LOG_REGISTRO) values (902, 19, 302)")});
    EXPECT_TRUE(VerificaLogEvento19(300));
    EXPECT_FALSE(VerificaLogEvento19(301));
    EXPECT_TRUE(VerificaLogEvento19(302));
    EXPECT_FALSE(VerificaLogEvento19(303));
    EXPECT_EQ(RetornaCodigoTipoEmissao(-9001), 5);
    EXPECT_EQ(RetornaCodigoTipoEmissao(-9002), 0) << "an option of another table";
    EXPECT_EQ(RetornaCodigoTipoEmissao(-9003), 0);
    shared::mainConnection().IBTransaction.commit();

    AtualizaCodigoFabricante(61, QStringLiteral("P'61"));
    EXPECT_EQ(testsupport::readFromSecondAttachment(databasePath(), QStringLiteral("select cd_produto_fab from cad_produto where id_produto = 61")),
              QStringLiteral("P'61"));
}

// Counts the times it was asked to serve events.
class CountingServer final : public shared::EventServer {
public:
    void serveEvents(int) override { ++calls; }
    int calls = 0;
};

TEST(UnComandosEspera, WaitsForTheProcessWhileServingEvents)
{
    QProcess processo;
    processo.start(QStringLiteral("/bin/sleep"), {QStringLiteral("0.4")});
    ASSERT_TRUE(processo.waitForStarted());
    CountingServer servidor;
    QElapsedTimer relogio;
    relogio.start();
    AguardaFechamentoJanela(processo, servidor);
    EXPECT_EQ(processo.state(), QProcess::NotRunning);
    EXPECT_GE(relogio.elapsed(), 300);
    EXPECT_GE(servidor.calls, 3) << "the screen is served while it waits";

    CountingServer parado;
    AguardaFechamentoJanela(processo, parado);  // already finished
    EXPECT_EQ(parado.calls, 0);

    // A program known by its id only.
    qint64 pid = 0;
    ASSERT_TRUE(QProcess::startDetached(QStringLiteral("/bin/sleep"), {QStringLiteral("0.3")}, QString(), &pid));
    CountingServer porPid;
    AguardaFechamentoJanela(pid, porPid);
    EXPECT_GE(porPid.calls, 2);
    EXPECT_NE(::kill(static_cast<pid_t>(pid), 0), 0);
}

}  // namespace
