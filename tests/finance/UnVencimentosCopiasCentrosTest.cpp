#include "finance/UnCentrosCustoFinanceiro.h"
#include "finance/UnBaixaFinanceiro.h"
#include "finance/UnDuplicaLancamento.h"
#include "finance/UnRegrasFinanceiro.h"

#include "platform/core/Abort.h"
#include "platform/core/Messages.h"
#include "platform/db/Campos.h"
#include "platform/db/Sql.h"
#include "shared/MainConnection.h"
#include "shared/UnLog.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>
#include <memory>

using platform::Decimal;
using platform::db::DataSet;
using platform::ui::Script;
using testsupport::dec;

namespace {

void commitCopia() { shared::mainConnection().IBTransaction.commit(); }

bool recusaCopia(const std::function<void()>& f)
{
    try {
        f();
        return false;
    } catch (const platform::SilentAbort&) {
        return true;
    }
}

TEST(IncrementaNumero, StepsLettersAndDigits)
{
    struct Caso {
        const char* antes;
        const char* depois;
    } casos[] = {
        {"NF001", "NF002"}, {"NF002", "NF003"}, {"A09", "A10"}, {"NF099", "NF100"}, {"12Z", "12Z"}, {"1999", "1999"},
        {"abc", "abc"},     {"A9", "A10"},      {"1/9", "1/10"}, {"9", "10"},        {"AB", "AC"},   {"X-99", "X-99"},
        {"", ""},           {"A1", "A2"},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(IncrementaNumero(QLatin1String(c.antes)), QLatin1String(c.depois)) << c.antes;
}

TEST(CalculaVencimentoMesmoDia, KeepsTheDayOfTheMonth)
{
    struct Caso {
        QDate inicio;
        int dias;
        std::vector<QDate> esperadas;
    } casos[] = {
        {QDate(2024, 1, 31), 30, {QDate(2024, 2, 29), QDate(2024, 3, 31), QDate(2024, 4, 30), QDate(2024, 5, 31)}},
        {QDate(2024, 1, 15), 30, {QDate(2024, 2, 15), QDate(2024, 3, 15)}},
        {QDate(2024, 1, 1), 30, {QDate(2024, 2, 1), QDate(2024, 3, 1)}},
        {QDate(2024, 1, 15), 45, {QDate(2024, 2, 29), QDate(2024, 4, 14)}},
    };
    for (const Caso& c : casos) {
        CalculaVencimentoMesmoDia m;
        m.diaMes = c.inicio.day();
        QDate atual = c.inicio;
        for (const QDate& esperada : c.esperadas) {
            m.data = atual;
            atual = m.calcula(QStringLiteral("S"), c.dias);
            EXPECT_EQ(atual, esperada) << c.inicio.toString(Qt::ISODate).toStdString();
        }
    }
}

// Person 1 the company, 2 a client; motive 10 a receivable suggesting 11
// for copies, 12 a transfer; cost centres 1 and 2; type 5 of 60 % and 40 %.
class CopiaCentros : public testsupport::DatabaseSuite {
protected:
    static void SetUpTestSuite()
    {
        DatabaseSuite::SetUpTestSuite();
        testsupport::execute({
            QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA, CT_EMPRESA) values (1, '1', 'Nossa', "
                           "'NOSSA', 'S')"),
            QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA) values (2, '2', 'Cliente', 'CLIENTE')"),
            QStringLiteral("insert into TAB_MOTIVO_FINANC (ID_MOTIVO_FINANC, DS_MOTIVO_FINANC, ID_GRUPO_MOTIVO, ID_TP_MOV_FINANC, "
                           "ID_MOTIVO_MOVIMENTO_DUP) values (11, 'ALUGUEL', 1, 2, null)"),
            QStringLiteral("insert into TAB_MOTIVO_FINANC (ID_MOTIVO_FINANC, DS_MOTIVO_FINANC, ID_GRUPO_MOTIVO, ID_TP_MOV_FINANC, "
                           "ID_MOTIVO_MOVIMENTO_DUP) values (10, 'RECEBER', 1, 2, 11)"),
            QStringLiteral("insert into TAB_MOTIVO_FINANC (ID_MOTIVO_FINANC, DS_MOTIVO_FINANC, ID_GRUPO_MOTIVO, ID_TP_MOV_FINANC, "
                           "CT_TRANSFERENCIA) values (12, 'TRANSF', 1, 1, 'S')"),
            QStringLiteral("insert into CAD_CONTA (ID_CONTA, NM_CONTA, ID_TITULAR) values (20, 'BANCO', 1)"),
            QStringLiteral("insert into TAB_GRUPO_CUSTO (ID_GRUPO_CUSTO, NM_GRUPO_CUSTO) values (1, 'GERAL')"),
            QStringLiteral("insert into TAB_CENTRO_CUSTO (ID_CENTRO_CUSTO, NM_CENTRO_CUSTO, ID_GRUPO_CUSTO) values (1, 'VENDAS', 1)"),
            QStringLiteral("insert into TAB_CENTRO_CUSTO (ID_CENTRO_CUSTO, NM_CENTRO_CUSTO, ID_GRUPO_CUSTO) values (2, 'FABRICA', 1)"),
            QStringLiteral("insert into TAB_TP_RATEIO (ID_TP_RATEIO, DS_TP_RATEIO) values (5, 'METADE')"),
            QStringLiteral("insert into TAB_TP_RATEIO_VALORES (ID_TP_RATEIO_VALORES, ID_TP_RATEIO, ID_CENTRO_CUSTO, PO_CENTRO_CUSTO) "
                           "values (1, 5, 1, 60)"),
            QStringLiteral("insert into TAB_TP_RATEIO_VALORES (ID_TP_RATEIO_VALORES, ID_TP_RATEIO, ID_CENTRO_CUSTO, PO_CENTRO_CUSTO) "
                           "values (2, 5, 2, 40)"),
            QStringLiteral("update TAB_PARAMETRO set ST_VENCTO_CONTA_PAGAR_RECEBER = 'N', ST_TITULAR_DIFERENTE_NF = 'N'"),
        });
        commitCopia();
        testsupport::execute({QStringLiteral("create exception E_TESTE_COPIA 'falha de teste'")});
        commitCopia();
        testsupport::execute({QStringLiteral("create trigger T_TESTE_COPIA for MOV_FINANCEIRO before insert as begin"
                                             " if (new.NO_DOCUMENTO = 'F003') then exception E_TESTE_COPIA; end")});
        commitCopia();
    }

    void SetUp() override
    {
        DatabaseSuite::SetUp();
        testsupport::execute({QStringLiteral("delete from MOV_FINANCEIRO"), QStringLiteral("delete from MOV_LOG_CONTROLE")});
        commitCopia();
        shared::setLogUserSource([] { return 7; });
        Script::install();
        Script::clearShown();
    }

    void TearDown() override
    {
        dm.reset();
        Script::uninstall();
        shared::setLogUserSource({});
        shared::mainConnection().IBTransaction.rollback();
        DatabaseSuite::TearDown();
    }

    // `ajuste` sets further columns ("ID_TP_RATEIO = 5, ...").
    static void documento(int id, const char* numero, const char* vencto, const QString& ajuste = {})
    {
        QStringList sql = {QStringLiteral("insert into MOV_FINANCEIRO (ID_FINANCEIRO, NO_DOCUMENTO, ID_PESSOA, ID_EMPRESA,"
                                          " ID_MOTIVO_FINANC, ID_TP_MOV_FINANC, DT_EMISSAO, DT_VENCTO, VL_DOCUMENTO, VL_BAIXA,"
                                          " VL_IRRF, ID_SITUACAO_COBRANCA, ID_CONTA, ID_MOV_CONTA) values (%1, '%2', 2, 1, 10, 2,"
                                          " '2024-01-02', '%3', 1000, 1000, 10, 0, 20, 0)")
                               .arg(id)
                               .arg(QLatin1String(numero), QLatin1String(vencto))};
        if (!ajuste.isEmpty())
            sql << QStringLiteral("update MOV_FINANCEIRO set %1 where ID_FINANCEIRO = %2").arg(ajuste).arg(id);
        testsupport::execute(sql);
        commitCopia();
    }
    static QString le(const QString& sql) { return testsupport::readFromSecondAttachment(databasePath(), sql); }
    static QString copias(const char* expressao)
    {
        return le(QStringLiteral("select list(%1, ' ') from (select * from MOV_FINANCEIRO where ID_DOC_ORIGEM is not null"
                                 " order by ID_FINANCEIRO)")
                      .arg(QLatin1String(expressao)));
    }
    static QString rateios(int id)
    {
        return le(QStringLiteral("select list(ID_CENTRO_CUSTO || ':' || VL_RATEIO || ':' || PO_RATEIO, ' ') from (select * from"
                                 " MOV_FINANCEIRO_CENTRO_CUSTO where ID_FINANCEIRO = %1 order by ID_FINANCEIRO_CENTRO_CUSTO)")
                      .arg(id));
    }
    DataSet& abre(int id)
    {
        if (!dm) {
            dm = std::make_unique<TdmFinanceiro>();
            finance::InstalaRegrasFinanceiro(*dm);
        }
        auto& ds = dm->IBQ_Financeiro;
        ds.close();
        ds.setSql(QStringLiteral("select * from MOV_FINANCEIRO where id_financeiro = %1").arg(id));
        ds.open();
        return ds;
    }
    std::unique_ptr<TdmFinanceiro> dm;
};

using DuplicaLancamento = CopiaCentros;

TEST_F(DuplicaLancamento, MonthlyCopiesStepNumberAndDueDateFromTheSource)
{
    documento(1, "NF001", "2024-01-31", QStringLiteral("ID_TP_RATEIO = -1, ID_CENTRO_CUSTO = 2, NO_DOC_COBRANCA = '999', ID_NF_COMERCIO = null"));
    finance::OpcoesCopia o;
    o.copias = 4;
    std::vector<int> passos;
    const std::vector<int> ids = finance::GeraCopias(1, o, [&](int i) { passos.push_back(i); });
    ASSERT_EQ(ids.size(), 4u);
    EXPECT_EQ(passos, (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(copias("NO_DOCUMENTO"), QStringLiteral("NF002 NF003 NF004 NF005"));
    EXPECT_EQ(copias("DT_VENCTO"), QStringLiteral("2024-02-29 2024-03-31 2024-04-30 2024-05-31"));
    EXPECT_EQ(copias("DT_EMISSAO"), QStringLiteral("2024-01-02 2024-01-02 2024-01-02 2024-01-02"));
    EXPECT_EQ(copias("ID_DOC_ORIGEM"), QStringLiteral("1 1 1 1"));
    EXPECT_EQ(copias("VL_BAIXA"), QStringLiteral("990.00 990.00 990.00 990.00"));
    EXPECT_EQ(copias("coalesce(NO_DOC_COBRANCA, 'nulo')"), QStringLiteral("nulo nulo nulo nulo"));
    EXPECT_EQ(rateios(ids[0]), QStringLiteral("2:1000.00:100.00"));
}

TEST_F(DuplicaLancamento, ProfilesPlainDaysChosenMotiveAndPerson)
{
    documento(1, "A09", "2024-01-15");
    finance::OpcoesCopia o;
    o.copias = 2;
    o.mesmoDia = false;
    o.diasVencimento = 45;
    o.idMotivo = finance::motivoSugeridoCopia(shared::mainConnection().IBTransaction, 10);
    finance::GeraCopias(1, o);
    EXPECT_EQ(copias("NO_DOCUMENTO"), QStringLiteral("A10 A11"));
    EXPECT_EQ(copias("DT_VENCTO"), QStringLiteral("2024-02-29 2024-04-14"));
    EXPECT_EQ(copias("ID_MOTIVO_FINANC"), QStringLiteral("11 11"));

    testsupport::execute({QStringLiteral("delete from MOV_FINANCEIRO where ID_DOC_ORIGEM is not null")});
    commitCopia();
    finance::OpcoesCopia mesmo;
    mesmo.copias = 2;
    finance::aplicaPerfilCopia(mesmo, finance::PerfilCopia::MesmoDocumento);
    finance::GeraCopias(1, mesmo);
    EXPECT_EQ(copias("NO_DOCUMENTO || ' ' || DT_EMISSAO || ' ' || DT_VENCTO"),
              QStringLiteral("A09 2024-01-02 2024-01-15 A09 2024-01-02 2024-01-15"));

    testsupport::execute({QStringLiteral("delete from MOV_FINANCEIRO where ID_DOC_ORIGEM is not null")});
    commitCopia();
    finance::OpcoesCopia novo;
    novo.copias = 1;
    finance::aplicaPerfilCopia(novo, finance::PerfilCopia::NovoDocumento);
    finance::GeraCopias(1, novo);
    EXPECT_EQ(copias("NO_DOCUMENTO || ' ' || DT_EMISSAO || ' ' || DT_VENCTO"), QStringLiteral("A10 2024-02-01 2024-02-15"));
}

TEST_F(DuplicaLancamento, AFailureAtTheThirdCopyLeavesNoneAndTransfersAreRefused)
{
    documento(1, "F000", "2024-01-15");
    documento(2, "T1", "2024-01-15", QStringLiteral("ID_MOTIVO_FINANC = 12"));
    finance::OpcoesCopia o;
    o.copias = 5;
    EXPECT_THROW(finance::GeraCopias(1, o), std::exception);
    EXPECT_EQ(le(QStringLiteral("select count(*) from MOV_FINANCEIRO")), QStringLiteral("2"));
    EXPECT_TRUE(recusaCopia([&] { finance::GeraCopias(2, o); }));
    EXPECT_EQ(le(QStringLiteral("select count(*) from MOV_FINANCEIRO")), QStringLiteral("2"));
}

// The copies are saved by the document's own save: its refusals stop the
// run with its message and leave no copy, its notices show, and each copy
// gets its insert log.
TEST_F(DuplicaLancamento, CopiesGoThroughTheDocumentsSave)
{
    documento(1, "S000", "2024-01-15");
    finance::OpcoesCopia o;
    o.copias = 3;
    const auto contagem = [] { return le(QStringLiteral("select count(*) from MOV_FINANCEIRO where ID_DOC_ORIGEM = 1")); };
    const auto ultima = [] { return Script::shown().empty() ? QString() : Script::shown().back().text; };

    // The account's holder is not the document's company while the system asks it to be.
    testsupport::execute({QStringLiteral("update TAB_PARAMETRO set ST_TITULAR_DIFERENTE_NF = 'S'"),
                          QStringLiteral("update CAD_CONTA set ID_TITULAR = 2 where ID_CONTA = 20")});
    commitCopia();
    finance::telaMovimentoFinanceiro().it_bAbrirTelaPesquisaPessoa = true;
    EXPECT_TRUE(recusaCopia([&] { finance::GeraCopias(1, o); }));
    EXPECT_TRUE(ultima().startsWith(QStringLiteral("A Conta Crédito/Débito deve ser da mesma"))) << ultima().toStdString();
    EXPECT_EQ(contagem(), QStringLiteral("0"));
    EXPECT_TRUE(finance::telaMovimentoFinanceiro().it_bAbrirTelaPesquisaPessoa)
        << "a refused copy leaves the next insert's person search as it was";
    testsupport::execute({QStringLiteral("update TAB_PARAMETRO set ST_TITULAR_DIFERENTE_NF = 'N'"),
                          QStringLiteral("update CAD_CONTA set ID_TITULAR = 1 where ID_CONTA = 20")});
    commitCopia();

    // A client whose credit is blocked: the save's notice for every copy, and the post goes on.
    testsupport::execute({QStringLiteral("update CAD_PESSOA set ID_ST_CREDITO = 3 where ID_PESSOA = 2")});
    commitCopia();
    Script::clearShown();
    const std::vector<int> ids = finance::GeraCopias(1, o);
    int avisos = 0;
    for (const auto& m : Script::shown())
        avisos += m.text == QStringLiteral("CRÉDITO BLOQUEADO") ? 1 : 0;
    EXPECT_EQ(avisos, 3);
    EXPECT_EQ(contagem(), QStringLiteral("3"));
    EXPECT_EQ(le(QStringLiteral("select count(*) from MOV_LOG_CONTROLE where ID_LOG_EVENTO = 40 and ID_LOG_REGISTRO in (%1, %2, %3)")
                     .arg(ids[0])
                     .arg(ids[1])
                     .arg(ids[2])),
              QStringLiteral("3"));
    testsupport::execute({QStringLiteral("update CAD_PESSOA set ID_ST_CREDITO = null where ID_PESSOA = 2")});
    commitCopia();
}

// --- cost centres -----------------------------------------------------------

using CentrosCusto = CopiaCentros;

TEST_F(CentrosCusto, TheSaveRebuildsTheSharesOfItsKind)
{
    documento(1, "C1", "2024-01-15", QStringLiteral("VL_OUTROS = 100, ID_TP_RATEIO = -1, ID_CENTRO_CUSTO = 1"));
    DataSet& ds = abre(1);
    ds.edit();
    poe(ds, "DS_HISTORICO", QStringLiteral("X"));
    finance::SalvaFinanceiro(*dm);
    EXPECT_EQ(rateios(1), QStringLiteral("1:1100.00:100.00"));

    ds.edit();
    poe(ds, "ID_TP_RATEIO", 5);
    finance::SalvaFinanceiro(*dm);
    EXPECT_EQ(rateios(1), QStringLiteral("1:660.00:60.00 2:440.00:40.00"));

    ds.edit();
    poe(ds, "ID_TP_RATEIO", 0);
    finance::SalvaFinanceiro(*dm);
    EXPECT_EQ(rateios(1), QString());
}

TEST_F(CentrosCusto, ATypeSharesAddUpWithTheRemainderOnTheLast)
{
    documento(1, "C1", "2024-01-15", QStringLiteral("ID_TP_RATEIO = 5"));
    testsupport::execute({QStringLiteral("update MOV_FINANCEIRO set VL_DOCUMENTO = 0.05 where ID_FINANCEIRO = 1")});
    commitCopia();
    auto& tr = shared::mainConnection().IBTransaction;
    finance::GeraCentrosCustoFinanceiro(tr, 1);
    commitCopia();
    EXPECT_EQ(rateios(1), QStringLiteral("1:0.03:60.00 2:0.02:40.00"));
    testsupport::execute({QStringLiteral("update MOV_FINANCEIRO set VL_DOCUMENTO = 1000 where ID_FINANCEIRO = 1")});
    finance::GeraCentrosCustoFinanceiro(tr, 1);
    commitCopia();
    EXPECT_EQ(rateios(1), QStringLiteral("1:600.00:60.00 2:400.00:40.00"));
}

TEST_F(CentrosCusto, TheTypeRegisterKeepsEachCentresPercentageInItsColumn)
{
    const int id = finance::GravaLinhaTipoRateio(5, {0, 2, {}, dec("15")});
    finance::GravaLinhaTipoRateio(5, {1, 1, {}, dec("45")});
    commitCopia();
    auto& tr = shared::mainConnection().IBTransaction;
    EXPECT_EQ(platform::db::scalarOr<Decimal>(tr, QStringLiteral("select PO_CENTRO_CUSTO from TAB_TP_RATEIO_VALORES where ID_TP_RATEIO_VALORES = :id"),
                                              {{"id", id}}, Decimal()),
              dec("15"));
    const std::vector<finance::LinhaTipoRateio> linhas = finance::LinhasTipoRateio(tr, 5);
    ASSERT_EQ(linhas.size(), 3u);
    EXPECT_EQ(linhas[0].percentual, dec("45"));
    EXPECT_EQ(linhas[0].nomeCentroCusto, QStringLiteral("VENDAS"));
    EXPECT_EQ(finance::totalLinhasTipo(linhas), dec("100"));
    finance::ExcluiLinhaTipoRateio(id);
    finance::GravaLinhaTipoRateio(5, {1, 1, {}, dec("60")});
    commitCopia();
}

TEST_F(CentrosCusto, SplitDialogProposalsAndChecks)
{
    const Decimal total = dec("1100");
    const finance::RateioCentroCusto primeira = finance::propostaRateio({}, total);
    EXPECT_EQ(primeira.valor, dec("1100"));
    EXPECT_EQ(primeira.percentual, dec("100"));
    EXPECT_EQ(finance::valorDoPercentual(total, dec("25")), dec("275"));
    EXPECT_EQ(finance::percentualDoValor(total, dec("550")), dec("50"));
    EXPECT_TRUE(recusaCopia([] { finance::percentualDoValor(Decimal(), dec("10")); }));
    const finance::RateioCentroCusto resto = finance::propostaRateio({{1, 1, {}, dec("275"), dec("25")}}, total);
    EXPECT_EQ(resto.valor, dec("825"));
    EXPECT_EQ(resto.percentual, dec("75"));

    EXPECT_EQ(finance::propostaPercentualTipo(5, 2, dec("90")), dec("10"));
    EXPECT_EQ(finance::propostaPercentualTipo(-1, 0, Decimal()), dec("100"));
    EXPECT_TRUE(recusaCopia([] { finance::propostaPercentualTipo(-1, 1, dec("100")); }));
    EXPECT_EQ(Script::shown().back().text, QStringLiteral("Este tipo de rateio tem somente um centro de custo"));
}

TEST_F(CentrosCusto, AManualSplitThatDoesNotAddUpNeitherClosesNorSettles)
{
    documento(1, "M1", "2024-01-15", QStringLiteral("ID_TP_RATEIO = -2, DT_BAIXA = '2024-01-20'"));
    documento(2, "M2", "2024-01-15", QStringLiteral("ID_TP_RATEIO = -2"));
    auto& tr = shared::mainConnection().IBTransaction;
    for (int id : {1, 2})
        finance::GravaRateio(id, {0, 1, {}, dec("900"), dec("90")});
    EXPECT_EQ(rateios(2), QStringLiteral("1:900.00:90.00"));
    EXPECT_TRUE(recusaCopia([&] { finance::ConfereTotalRateio(tr, 1); }));
    EXPECT_FALSE(recusaCopia([&] { finance::ConfereTotalRateio(tr, 2); }));

    // Settling the open one with its 90 % split is refused before anything is written.
    abre(2);
    EXPECT_TRUE(recusaCopia([&] { finance::ConfirmaBaixa(*dm, QDate(2024, 1, 20)); }));
    EXPECT_EQ(Script::shown().back().text, finance::kRateioNaoConfere);
    EXPECT_EQ(le(QStringLiteral("select coalesce(cast(DT_BAIXA as varchar(20)), 'nulo') from MOV_FINANCEIRO where ID_FINANCEIRO = 2")),
              QStringLiteral("nulo"));
    EXPECT_EQ(rateios(2), QStringLiteral("1:900.00:90.00"));

    // Completed by hand, it settles and keeps its shares.
    const int segunda = finance::GravaRateio(2, {0, 2, {}, dec("100"), dec("10")});
    EXPECT_GT(segunda, 0);
    abre(2);
    finance::ConfirmaBaixa(*dm, QDate(2024, 1, 20));
    EXPECT_EQ(le(QStringLiteral("select cast(DT_BAIXA as varchar(20)) from MOV_FINANCEIRO where ID_FINANCEIRO = 2")), QStringLiteral("2024-01-20"));
    EXPECT_EQ(rateios(2), QStringLiteral("1:900.00:90.00 2:100.00:10.00"));
    finance::ExcluiRateio(segunda);
    EXPECT_EQ(rateios(2), QStringLiteral("1:900.00:90.00"));
}

}  // namespace
