#include "EstoqueFixture.h"

#include "platform/db/Connection.h"
#include "platform/db/Sql.h"
#include "shared/MainConnection.h"
#include "stock/UnFuncoesEstoque.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

#include <algorithm>
#include <thread>

using namespace estoque;
using stock::RecalculaEstoqueCustoMedio;
using stock::RetornaEstoqueProduto;

namespace {

const QDate kDia(2024, 3, 1);
QDate dia(int n) { return kDia.addDays(n); }

// A progress that records what the run showed and can act between products.
struct ProgressoGravado : stock::ProgressoAtualizaEstoque {
    QList<int>* fases;
    std::function<void(int)> aCada;
    int passos = 0;
    ProgressoGravado(QList<int>* f, std::function<void(int)> a) : fases(f), aCada(std::move(a)) {}
    void Progressao(int fase) override { fases->append(fase); }
    void defineFaixa(int) override {}
    void avanca() override
    {
        ++passos;
        if (aCada)
            aCada(passos);
    }
};

// One operation of one line: movement type 1 with its cost, or 2.
void entrada(int op, int empresa, const QDate& d, int produto, const char* qt, const char* custo)
{
    operacao(op, empresa, 1, d);
    linha(op, op, produto, qt, custo);
}
void saida(int op, int empresa, const QDate& d, int produto, const char* qt)
{
    operacao(op, empresa, 2, d);
    linha(op, op, produto, qt, "0");
}

class EstoqueSuite : public testsupport::DatabaseSuite {
protected:
    QList<int> fases;
    void SetUp() override
    {
        DatabaseSuite::SetUp();
        limpa();
        fases.clear();
        instalaProgresso({});
    }
    void TearDown() override
    {
        stock::setProgressoAtualizaEstoque({});
        DatabaseSuite::TearDown();
    }
    void instalaProgresso(std::function<void(int)> aCada)
    {
        stock::setProgressoAtualizaEstoque([this, aCada]() -> std::unique_ptr<stock::ProgressoAtualizaEstoque> {
            return std::make_unique<ProgressoGravado>(&fases, aCada);
        });
    }
    static QString caminho() { return databasePath(); }
};

// Several products over two companies and scattered days: entries with and
// without cost, exits beyond the stock, a day with entry and exit.
void carteira(int base = 0)
{
    int op = 1000 + base;
    const char* qts[] = {"10", "3.5", "7", "12.25", "1", "40", "2.125"};
    const char* custos[] = {"100", "35.7", "0", nullptr, "13.3333", "401", "9.99"};
    for (int p = 1; p <= 4; ++p) {
        for (int k = 0; k < 9; ++k) {
            const int empresa = 1 + (k + p) % 2;
            const QDate d = dia((k * 3 + p) % 11);
            const int tipo = (k % 3 == 2) ? 2 : 1;
            operacao(++op, empresa, tipo, d);
            linha(op, op, p, qts[(k + p) % 7], tipo == 1 ? custos[(k * p) % 7] : "0");
        }
    }
    commit();
}

TEST_F(EstoqueSuite, ExemploDaMediaPonderadaEOraculo)
{
    entrada(1, 1, dia(0), 7, "10", "100");
    entrada(2, 1, dia(1), 7, "10", "300");
    saida(3, 1, dia(2), 7, "5");
    saida(4, 1, dia(3), 7, "20");
    entrada(5, 1, dia(4), 7, "10", "150");
    commit();

    const stock::ResultadoRecalculo r = RecalculaEstoqueCustoMedio(0, dia(10));
    EXPECT_EQ(r.produtos, 1);
    EXPECT_EQ(linhas(QStringList{"select cast(QT_ESTOQUE_ATUAL as varchar(20)), cast(VL_CUSTO_MEDIO as varchar(20)),",
                                 " cast(DT_FIM_POSICAO as varchar(10)) from MOV_PRODUTO_ESTOQUE order by DT_MOVIMENTO"}
                          .join(QString())),
              (QStringList{"10.000|10.0000|2024-03-01", "20.000|20.0000|2024-03-02", "15.000|20.0000|2024-03-03",
                           "-5.000|20.0000|2024-03-04", "5.000|15.0000|3000-12-31"}));
    EXPECT_EQ(linhasDiarias(), comoLinhas(oraculo()));
    EXPECT_EQ(fases, (QList<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(valor("select count(*) from CAD_PRODUTO_ESTOQUE where DT_AUXILIAR is not null or DT_ATUALIZAR is not null"),
              QStringLiteral("0"));
    EXPECT_EQ(valor("select count(*) from VW_PRODUTO_ESTOQUE where DT_ATUALIZAR is not null"), QStringLiteral("0"));
    EXPECT_EQ(RetornaEstoqueProduto(0, 7, 4, QDate()), dec("5"));
}

TEST_F(EstoqueSuite, CarteiraIgualAoOraculoDepoisDeMudancasParciais)
{
    carteira();
    RecalculaEstoqueCustoMedio(0, dia(30));
    ASSERT_GT(oraculo().size(), 20u);
    EXPECT_EQ(linhasDiarias(), comoLinhas(oraculo()));
    // A later change in the middle of the history recomputes from that day.
    sql(QStringLiteral("update MOV_NF_COMERCIO_ITEM set QT_PRODUTO = 99, VL_CUSTO_REAL = 1 where ID_NF_COMERCIO_ITEM = 1004"));
    sql(QStringLiteral("update MOV_NF_COMERCIO set DT_SAIDA_ENTRADA = %1 where ID_NF_COMERCIO = 1012").arg(data(dia(1))));
    sql(QStringLiteral("delete from MOV_NF_COMERCIO_ITEM where ID_NF_COMERCIO_ITEM = 1030"));
    commit();
    RecalculaEstoqueCustoMedio(0, dia(30));
    EXPECT_EQ(linhasDiarias(), comoLinhas(oraculo()));
    // Each row's position holds to the day before the next row.
    EXPECT_EQ(valor("select count(*) from MOV_PRODUTO_ESTOQUE m where m.DT_FIM_POSICAO <> coalesce((select min(p.DT_MOVIMENTO)"
                    " from MOV_PRODUTO_ESTOQUE p where p.ID_PRODUTO = m.ID_PRODUTO and p.ID_EMPRESA = m.ID_EMPRESA"
                    " and p.DT_MOVIMENTO > m.DT_MOVIMENTO) - 1, date '3000-12-31')"),
              QStringLiteral("0"));
}

// The lines are read two ways: through each taken product's index when
// the taken products are few against those with stock, and operation by
// operation when they are many (the test above). Twenty products with
// stock and nothing due make the same changes take the first way.
TEST_F(EstoqueSuite, CarteiraIgualAoOraculoComPoucosProdutosDevidos)
{
    sql(QStringLiteral("execute block as declare p integer = 100; begin while (p < 120) do begin"
                       " insert into CAD_PRODUTO_ESTOQUE (ID_PRODUTO, QT_ESTOQUE_ATUAL) values (:p, 0); p = p + 1; end end"));
    commit();
    carteira();
    RecalculaEstoqueCustoMedio(0, dia(30));
    EXPECT_EQ(linhasDiarias(), comoLinhas(oraculo()));
    sql(QStringLiteral("update MOV_NF_COMERCIO_ITEM set QT_PRODUTO = 99, VL_CUSTO_REAL = 1 where ID_NF_COMERCIO_ITEM = 1004"));
    sql(QStringLiteral("update MOV_NF_COMERCIO set DT_SAIDA_ENTRADA = %1 where ID_NF_COMERCIO = 1012").arg(data(dia(1))));
    sql(QStringLiteral("delete from MOV_NF_COMERCIO_ITEM where ID_NF_COMERCIO_ITEM = 1030"));
    commit();
    RecalculaEstoqueCustoMedio(0, dia(30));
    EXPECT_EQ(linhasDiarias(), comoLinhas(oraculo()));
}

TEST_F(EstoqueSuite, CasosDeBorda)
{
    struct Caso {
        const char* nome;
        std::function<void(EstoqueSuite&)> prepara;
        int produto;
        QDate ate;
        QStringList esperado;  // product|company|day|in|out|cost|stock|average
    };
    const std::vector<Caso> casos = {
        {"entrada e saida no mesmo dia e duas empresas",
         [](EstoqueSuite&) {
             entrada(1, 1, dia(0), 5, "4", "40");
             saida(2, 1, dia(0), 5, "1");
             entrada(3, 2, dia(0), 5, "2", "30");
         },
         0, dia(0),
         {"5|1|2024-03-01|4.000|1.000|40.0000|3.000|10.0000", "5|2|2024-03-01|2.000|0.000|30.0000|2.000|15.0000"}},
        {"entrada sem custo e tipos 3 a 6 fora das linhas diarias",
         [](EstoqueSuite&) {
             operacao(1, 1, 1, dia(0));
             linha(1, 1, 5, "4", nullptr);
             for (int t = 3; t <= 6; ++t) {
                 operacao(t, 1, t, dia(0));
                 linha(t, t, 5, "9", "9");
             }
         },
         0, dia(0), {"5|1|2024-03-01|4.000|0.000|0.0000|4.000|0.0000"}},
        {"saida sobre estoque zero e entrada depois recomeca a media",
         [](EstoqueSuite&) {
             saida(1, 1, dia(0), 5, "2");
             saida(2, 1, dia(1), 5, "1");
             entrada(3, 1, dia(2), 5, "4", "10");
         },
         0, dia(5),
         {"5|1|2024-03-01|0.000|2.000|0.0000|-2.000|0.0000", "5|1|2024-03-02|0.000|1.000|0.0000|-3.000|0.0000",
          "5|1|2024-03-03|4.000|0.000|10.0000|1.000|2.5000"}},
        {"marca posterior a data fica pendente", [](EstoqueSuite&) { entrada(1, 1, dia(3), 5, "1", "1"); }, 0, dia(2),
         {}},
        {"media arredonda meio para par",
         [](EstoqueSuite&) {
             entrada(1, 1, dia(0), 5, "4", "0.0002");
             entrada(2, 1, dia(0), 6, "4", "0.001");
         },
         0, dia(0),
         {"5|1|2024-03-01|4.000|0.000|0.0002|4.000|0.0000", "6|1|2024-03-01|4.000|0.000|0.0010|4.000|0.0002"}},
        {"linhas sem empresa do dia em diante saem, as de antes ficam",
         [](EstoqueSuite&) {
             for (int n : {-3, 1})
                 sql(QStringLiteral("insert into MOV_PRODUTO_ESTOQUE (ID_PRODUTO, DT_MOVIMENTO, QT_TOTAL_ENTRADA,"
                                    " QT_TOTAL_SAIDA, VL_CUSTO_REAL_ENTRADA, QT_ESTOQUE_ATUAL, VL_CUSTO_MEDIO)"
                                    " values (5, %1, 1, 0, 0, 1, 0)")
                         .arg(data(dia(n))));
             entrada(1, 1, dia(0), 5, "4", "40");
         },
         0, dia(2),
         {"5|null|2024-02-27|1.000|0.000|0.0000|1.000|0.0000", "5|1|2024-03-01|4.000|0.000|40.0000|4.000|10.0000"}},
        {"um produto dado deixa os outros pendentes",
         [](EstoqueSuite&) {
             entrada(1, 1, dia(0), 5, "1", "1");
             entrada(2, 1, dia(0), 6, "1", "1");
         },
         6, dia(0), {"6|1|2024-03-01|1.000|0.000|1.0000|1.000|1.0000"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        limpa();
        c.prepara(*this);
        commit();
        RecalculaEstoqueCustoMedio(c.produto, c.ate);
        EXPECT_EQ(linhasDiarias(), c.esperado);
    }
    // The last case left product 5 due, the previous ones nothing else.
    EXPECT_TRUE(stock::ExisteEstoqueAtualizar(dia(0)));
    EXPECT_FALSE(stock::ExisteEstoqueAtualizar(dia(-1)));
    EXPECT_EQ(valor("select ID_PRODUTO from VW_ESTOQUE_ATUALIZAR"), QStringLiteral("5"));
}

TEST_F(EstoqueSuite, DiaSemMovimentoRestanteEApagadoENadaDevidoNaoEscreve)
{
    entrada(1, 1, dia(0), 5, "3", "3");
    entrada(2, 1, dia(1), 5, "3", "6");
    commit();
    RecalculaEstoqueCustoMedio(0, dia(9));
    sql(QStringLiteral("delete from MOV_NF_COMERCIO_ITEM where ID_NF_COMERCIO_ITEM = 2"));
    commit();
    RecalculaEstoqueCustoMedio(0, dia(9));
    EXPECT_EQ(linhasDiarias(), QStringList{"5|1|2024-03-01|3.000|0.000|3.0000|3.000|1.0000"});
    EXPECT_EQ(valor("select cast(DT_FIM_POSICAO as varchar(10)) from MOV_PRODUTO_ESTOQUE"), QStringLiteral("3000-12-31"));

    fases.clear();
    const stock::ResultadoRecalculo r = RecalculaEstoqueCustoMedio(0, dia(9));
    EXPECT_EQ(r.produtos, 0);
    EXPECT_EQ(r.commits, 0);
    EXPECT_TRUE(fases.isEmpty());
}

TEST_F(EstoqueSuite, LeiturasDoEstoque)
{
    entrada(1, 1, dia(0), 5, "10", "100");
    entrada(2, 2, dia(2), 5, "4", "80");
    saida(3, 1, dia(4), 5, "3");
    operacao(4, 1, 3, dia(0));
    linha(4, 4, 5, "6", "0");
    operacao(5, 2, 4, dia(0));
    linha(5, 5, 5, "2.5", "0");
    commit();
    RecalculaEstoqueCustoMedio(0, dia(9));

    struct Caso {
        int empresa, modo;
        QDate data;
        const char* esperado;
    };
    const Caso casos[] = {
        {0, 4, QDate(), "11"},     {0, 5, QDate(), "6"},     {0, 6, QDate(), "2.5"},   {0, 0, QDate(), "11"},
        {0, 4, dia(1), "10"},      {0, 4, dia(3), "14"},     {0, 5, dia(3), "6"},      {0, 6, dia(3), "2.5"},
        {1, 4, dia(4), "7"},       {2, 4, dia(4), "4"},      {1, 5, dia(4), "6"},      {2, 6, dia(4), "2.5"},
        {2, 5, dia(4), "0"},       {1, 4, dia(-1), "0"},     {1, 1, dia(-1), "0"},     {1, 2, dia(-1), "0"},
        {1, 4, QDate(), "7"},      {2, 4, QDate(), "4"},     {0, 4, platform::db::zeroDate(), "11"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(QStringLiteral("empresa %1 modo %2 data %3").arg(c.empresa).arg(c.modo).arg(c.data.toString()).toStdString());
        EXPECT_EQ(RetornaEstoqueProduto(c.empresa, 5, c.modo, c.data), dec(c.esperado));
    }
    EXPECT_EQ(RetornaEstoqueProduto(0, 99, 4, QDate()), dec("0"));
    EXPECT_EQ(RetornaEstoqueProduto(0, 0, 4, QDate()), dec("0"));

    EXPECT_FALSE(stock::ExisteEstoqueAtualizar(dia(100)));
    // A mark on the day itself is due.
    saida(6, 1, dia(20), 5, "1");
    commit();
    EXPECT_FALSE(stock::ExisteEstoqueAtualizar(dia(19)));
    EXPECT_TRUE(stock::ExisteEstoqueAtualizar(dia(20)));
    // The current stock sees the unfolded change at once.
    EXPECT_EQ(RetornaEstoqueProduto(0, 5, 4, QDate()), dec("10"));
    EXPECT_EQ(RetornaEstoqueProduto(1, 5, 4, QDate()), dec("6"));
}

// Every path of the triggers marks the earliest day of the old and the new
// product, and the summary then equals the sums of the lines.
TEST_F(EstoqueSuite, GatilhosMarcamEResumoIgualAsSomas)
{
    struct Caso {
        const char* nome;
        const char* comando;
        QStringList marcas;  // product|earliest day
        int quantas = -1;    // the marks left, when it matters
    };
    const std::vector<Caso> casos = {
        {"inclusao de linha", "insert into MOV_NF_COMERCIO_ITEM (ID_NF_COMERCIO_ITEM, ID_NF_COMERCIO, ID_PRODUTO,"
                              " NM_PRODUTO, PO_COMISSAO, QT_PRODUTO, VL_CUSTO_REAL) values (9, 2, 3, 'P', 0, 1, 1)",
         {"3|2024-03-06"}},
        {"quantidade", "update MOV_NF_COMERCIO_ITEM set QT_PRODUTO = 8 where ID_NF_COMERCIO_ITEM = 1", {"1|2024-03-03"}},
        {"produto", "update MOV_NF_COMERCIO_ITEM set ID_PRODUTO = 2 where ID_NF_COMERCIO_ITEM = 1",
         {"1|2024-03-03", "2|2024-03-03"}},
        // The cost alone leaves one mark of its day, without quantities;
        // none on a pending or undated line.
        {"custo", "update MOV_NF_COMERCIO_ITEM set VL_CUSTO_REAL = 7 where ID_NF_COMERCIO_ITEM = 1", {"1|2024-03-03"}, 1},
        {"custo pendente", "update MOV_NF_COMERCIO_ITEM set VL_CUSTO_REAL = 7 where ID_NF_COMERCIO_ITEM = 3", {}, 0},
        {"custo sem data", "update MOV_NF_COMERCIO_ITEM set VL_CUSTO_REAL = 7 where ID_NF_COMERCIO_ITEM = 4", {}, 0},
        {"exclusao de linha", "delete from MOV_NF_COMERCIO_ITEM where ID_NF_COMERCIO_ITEM = 2", {"1|2024-03-06"}},
        {"data do cabecalho", "update MOV_NF_COMERCIO set DT_SAIDA_ENTRADA = '2024-03-02' where ID_NF_COMERCIO = 2",
         {"1|2024-03-02"}},
        {"empresa do cabecalho", "update MOV_NF_COMERCIO set ID_EMPRESA = 2 where ID_NF_COMERCIO = 1", {"1|2024-03-03"}},
        {"tipo do cabecalho", "update MOV_NF_COMERCIO set ID_TP_MOV_ESTOQUE = 4 where ID_NF_COMERCIO = 2",
         {"1|2024-03-06"}},
        {"tipo pendente para efetivo", "update MOV_NF_COMERCIO set ID_TP_MOV_ESTOQUE = 1 where ID_NF_COMERCIO = 3",
         {"1|2024-03-04"}},
        {"exclusao do cabecalho", "delete from MOV_NF_COMERCIO where ID_NF_COMERCIO = 1", {"1|2024-03-03"}},
        {"cabecalho sem mudanca de estoque", "update MOV_NF_COMERCIO set ID_ST_NF = 2 where ID_NF_COMERCIO = 1", {}},
        {"cabecalho perde a data", "update MOV_NF_COMERCIO set DT_SAIDA_ENTRADA = null where ID_NF_COMERCIO = 2",
         {"1|2024-03-06"}},
        {"cabecalho ganha a data", "update MOV_NF_COMERCIO set DT_SAIDA_ENTRADA = '2024-03-09' where ID_NF_COMERCIO = 4",
         {"2|2024-03-09"}},
        {"linha sem data", "update MOV_NF_COMERCIO_ITEM set QT_PRODUTO = 1 where ID_NF_COMERCIO_ITEM = 4", {}},
    };
    const QString soma = QStringLiteral(
        "select p.ID_PRODUTO, cast(coalesce(v.QT_ESTOQUE_ATUAL, 0) as numeric(15,3)),"
        " cast(coalesce(v.QT_ENTRADA_PEND, 0) as numeric(15,3)), cast(coalesce(v.QT_SAIDA_PEND, 0) as numeric(15,3)),"
        " (select cast(coalesce(sum(iif(n.ID_TP_MOV_ESTOQUE = 1 and n.DT_SAIDA_ENTRADA is not null, i.QT_PRODUTO, 0))"
        "   - sum(iif(n.ID_TP_MOV_ESTOQUE = 2 and n.DT_SAIDA_ENTRADA is not null, i.QT_PRODUTO, 0)), 0) as numeric(15,3))"
        "   from MOV_NF_COMERCIO_ITEM i join MOV_NF_COMERCIO n on n.ID_NF_COMERCIO = i.ID_NF_COMERCIO"
        "   where i.ID_PRODUTO = p.ID_PRODUTO),"
        " (select cast(coalesce(sum(i.QT_PRODUTO), 0) as numeric(15,3)) from MOV_NF_COMERCIO_ITEM i join MOV_NF_COMERCIO n"
        "   on n.ID_NF_COMERCIO = i.ID_NF_COMERCIO where i.ID_PRODUTO = p.ID_PRODUTO and n.ID_TP_MOV_ESTOQUE = 3),"
        " (select cast(coalesce(sum(i.QT_PRODUTO), 0) as numeric(15,3)) from MOV_NF_COMERCIO_ITEM i join MOV_NF_COMERCIO n"
        "   on n.ID_NF_COMERCIO = i.ID_NF_COMERCIO where i.ID_PRODUTO = p.ID_PRODUTO and n.ID_TP_MOV_ESTOQUE = 4)"
        " from (select 1 as ID_PRODUTO from RDB$DATABASE union select 2 from RDB$DATABASE union select 3 from RDB$DATABASE) p"
        " left join VW_PRODUTO_ESTOQUE v on v.ID_PRODUTO = p.ID_PRODUTO");
    // What a sale's stock warning reads (every line of types 1 and 2, dated
    // or not, in the company) against the same sum over the lines.
    const QString lancado = QStringLiteral(
        "select p.ID_PRODUTO, e.ID_EMPRESA, (select cast(l.QT_LANCADO as numeric(15,3))"
        "   from ESTOQUE_LANCADO(p.ID_PRODUTO, e.ID_EMPRESA) l),"
        " (select cast(coalesce(sum(mci.QT_PRODUTO * (3 - (2 * mc.ID_TP_MOV_ESTOQUE))), 0) as numeric(15,3))"
        "   from MOV_NF_COMERCIO_ITEM mci join MOV_NF_COMERCIO mc on mc.ID_NF_COMERCIO = mci.ID_NF_COMERCIO"
        "   where mci.ID_PRODUTO = p.ID_PRODUTO and mc.ID_EMPRESA = e.ID_EMPRESA and mc.ID_TP_MOV_ESTOQUE < 3)"
        " from (select 1 as ID_PRODUTO from RDB$DATABASE union select 2 from RDB$DATABASE union select 3 from RDB$DATABASE) p"
        " cross join (select 1 as ID_EMPRESA from RDB$DATABASE union select 2 from RDB$DATABASE) e");
    auto confere = [&](const char* quando) {
        for (const QString& r : linhas(soma)) {
            const QStringList v = r.split(QLatin1Char('|'));
            EXPECT_EQ(v.mid(1, 3), v.mid(4, 3)) << quando << ", produto " << v[0].toStdString();
        }
        for (const QString& r : linhas(lancado)) {
            const QStringList v = r.split(QLatin1Char('|'));
            EXPECT_EQ(v[2], v[3]) << quando << ", lancado do produto " << v[0].toStdString() << " na empresa "
                                  << v[1].toStdString();
        }
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        limpa();
        operacao(1, 1, 1, dia(2));
        linha(1, 1, 1, "5", "50");
        operacao(2, 1, 2, dia(5));
        linha(2, 2, 1, "2", "0");
        operacao(3, 1, 3, dia(3));
        linha(3, 3, 1, "4", "0");
        operacao(4, 2, 1, QDate());
        linha(4, 4, 2, "3", "30");
        commit();
        // Start from folded marks.
        RecalculaEstoqueCustoMedio(0, dia(30));
        ASSERT_EQ(valor("select count(*) from MOV_PRODUTO_ESTOQUE_MARCA"), QStringLiteral("0"));
        sql(QString::fromUtf8(c.comando));
        commit();
        EXPECT_EQ(linhas(QStringLiteral("select ID_PRODUTO, cast(min(DT_ATUALIZAR) as varchar(10)) from"
                                        " MOV_PRODUTO_ESTOQUE_MARCA group by ID_PRODUTO having min(DT_ATUALIZAR) is not null"
                                        " order by 1")),
                  c.marcas);
        if (c.quantas >= 0) {
            EXPECT_EQ(valor("select count(*) from MOV_PRODUTO_ESTOQUE_MARCA"), QString::number(c.quantas));
        }
        confere("com as marcas");
        // Folded by the run, the sums hold the same.
        RecalculaEstoqueCustoMedio(0, dia(30));
        confere("incorporadas");
        EXPECT_EQ(linhasDiarias(), comoLinhas(oraculo()));
    }
    // ATUALIZA_ESTOQUE repairs a summary that diverges.
    sql(QStringLiteral("update CAD_PRODUTO_ESTOQUE set QT_ESTOQUE_ATUAL = 77, QT_SAIDA_PEND = 3"));
    sql(QStringLiteral("update CAD_PRODUTO_ESTOQUE_EMPRESA set QT_SEM_DATA = 5"));
    for (int produto = 1; produto <= 3; ++produto)
        sql(QStringLiteral("execute procedure ATUALIZA_ESTOQUE(%1)").arg(produto));
    commit();
    confere("reparado");
}

// A save that commits while ATUALIZA_ESTOQUE sums the lines is counted once:
// here the save commits (on a transaction of its own, as another
// workstation's) just after the first company's row is written, before the
// second company's marks are read.
TEST_F(EstoqueSuite, AtualizaEstoqueContaUmaVezOQueSeSalvaDuranteASoma)
{
    entrada(1, 1, dia(0), 1, "10", "100");
    entrada(2, 2, dia(0), 1, "20", "200");
    operacao(3, 2, 2, dia(1));
    commit();
    RecalculaEstoqueCustoMedio(0, dia(30));
    sql(QStringLiteral(
        "create trigger T_SALVA_NO_MEIO for CAD_PRODUTO_ESTOQUE_EMPRESA after insert as"
        " begin"
        "   if (new.ID_EMPRESA = 1 and rdb$get_context('USER_TRANSACTION', 'SALVOU') is null) then"
        "   begin"
        "     rdb$set_context('USER_TRANSACTION', 'SALVOU', '1');"
        "     in autonomous transaction do"
        "       insert into MOV_NF_COMERCIO_ITEM (ID_NF_COMERCIO_ITEM, ID_NF_COMERCIO, ID_PRODUTO, NM_PRODUTO,"
        "                                         PO_COMISSAO, QT_PRODUTO, VL_CUSTO_REAL)"
        "       values (3, 3, 1, 'P', 0, 4, 0);"
        "   end"
        " end"));
    commit();
    sql(QStringLiteral("execute procedure ATUALIZA_ESTOQUE(1)"));
    commit();
    ASSERT_EQ(valor(QStringLiteral("select count(*) from MOV_NF_COMERCIO_ITEM where ID_NF_COMERCIO_ITEM = 3")),
              QStringLiteral("1"));
    EXPECT_EQ(linhas(QStringLiteral("select v.ID_EMPRESA, cast(v.QT_ESTOQUE_ATUAL as varchar(30)) from"
                                    " VW_PRODUTO_ESTOQUE_EMPRESA v where v.ID_PRODUTO = 1 order by 1")),
              (QStringList{"1|10.000", "2|16.000"}));
    EXPECT_EQ(valor(QStringLiteral("select cast(QT_ESTOQUE_ATUAL as varchar(30)) from VW_PRODUTO_ESTOQUE"
                                   " where ID_PRODUTO = 1")),
              QStringLiteral("26.000"));
    sql(QStringLiteral("drop trigger T_SALVA_NO_MEIO"));
    commit();
}

// The position procedures against the oracle, around every row, for one
// company and all, modes 0 to 6.
TEST_F(EstoqueSuite, ProcedimentosDePosicaoIgualAoOraculo)
{
    carteira();
    operacao(1, 1, 3, dia(0));
    linha(1, 1, 2, "6", "0");
    operacao(2, 2, 4, dia(0));
    linha(2, 2, 2, "1.5", "0");
    commit();
    RecalculaEstoqueCustoMedio(0, dia(30));
    const std::vector<LinhaOraculo> o = oraculo();
    ASSERT_GT(o.size(), 20u);
    ASSERT_EQ(linhasDiarias(), comoLinhas(o));

    // Position of a product in a company (0: all) at the end of a day.
    struct Pos {
        qint64 qt = 0, valor = 0, unit = 0;
        QDate ultimo;
        bool tem = false;
    };
    auto posicao = [&](int produto, int empresa, const QDate& d) {
        Pos p;
        std::map<int, const LinhaOraculo*> ultima;
        for (const LinhaOraculo& l : o)
            if (l.produto == produto && (empresa == 0 || l.empresa == empresa) && l.dia <= d)
                ultima[l.empresa] = &l;
        for (const auto& [e, l] : ultima) {
            p.tem = true;
            p.qt += l->estoque;
            // stock times unit cost, to 1e-4 half away from zero as the engine assigns it
            const __int128 v = __int128(l->estoque) * l->medio;  // 1e-7
            const __int128 m = ((v < 0 ? -v : v) + 500) / 1000;
            p.valor += qint64(v < 0 ? -m : m);
            if (!p.ultimo.isValid() || l->dia > p.ultimo) {
                p.ultimo = l->dia;
                p.unit = l->medio;
            }
        }
        return p;
    };
    auto passa = [](int modo, qint64 qt) {
        return modo == 0 ? qt != 0 : modo == 1 ? qt == 0 : modo == 2 ? qt > 0 : modo == 3 ? qt < 0 : true;
    };
    std::vector<QDate> dias;
    for (const LinhaOraculo& l : o)
        for (int k = -1; k <= 1; ++k)
            dias.push_back(l.dia.addDays(k));
    std::sort(dias.begin(), dias.end());
    dias.erase(std::unique(dias.begin(), dias.end()), dias.end());
    for (const QDate& d : dias) {
        for (int modo = 0; modo <= 6; ++modo) {
            for (int produto = 1; produto <= 4; ++produto) {
                for (int empresa = 0; empresa <= 2; ++empresa) {
                    SCOPED_TRACE(QStringLiteral("dia %1 modo %2 produto %3 empresa %4")
                                     .arg(d.toString(Qt::ISODate))
                                     .arg(modo)
                                     .arg(produto)
                                     .arg(empresa)
                                     .toStdString());
                    const Pos p = posicao(produto, empresa, d);
                    // The pending columns: product 2 has one open order in each company.
                    QString entrada = QStringLiteral("0.000"), saidaPend = QStringLiteral("0.000");
                    if (produto == 2) {
                        entrada = empresa == 2 ? QStringLiteral("0.000") : QStringLiteral("6.000");
                        saidaPend = empresa == 1 ? QStringLiteral("0.000") : QStringLiteral("1.500");
                    }
                    const QString esperado = passa(modo, p.qt)
                                                 ? QStringList{comoTexto(p.qt, 3), comoTexto(p.valor, 4), comoTexto(p.unit, 4),
                                                               entrada, saidaPend}
                                                       .join(QLatin1Char('|'))
                                                 : QString();
                    const QString colunas = QStringLiteral(
                        "cast(QT_ESTOQUE_ATUAL as varchar(30)), cast(VL_CUSTO_MEDIO as varchar(30)),"
                        " cast(VL_CUSTO_MEDIO_UNIT as varchar(30)), cast(QT_ENTRADA_PEND as varchar(30)),"
                        " cast(QT_SAIDA_PEND as varchar(30))");
                    const QStringList lido =
                        empresa == 0
                            ? linhas(QStringLiteral("select %1 from RPE_SEM_EMPRESA(%2, %3, %4)").arg(colunas).arg(produto).arg(data(d)).arg(modo))
                            : linhas(QStringLiteral("select %1 from RPE_INDIVIDUAL(%2, %3, %4, %5)")
                                         .arg(colunas)
                                         .arg(empresa)
                                         .arg(produto)
                                         .arg(data(d))
                                         .arg(modo));
                    EXPECT_EQ(lido, esperado.isEmpty() ? QStringList() : QStringList{esperado});
                    if (empresa == 0)
                        continue;
                    // Every product of the company: a row only for products with rows by then.
                    const QStringList semProduto = linhas(
                        QStringLiteral("select cast(QT_ESTOQUE_ATUAL as varchar(30)), cast(VL_CUSTO_MEDIO as varchar(30)),"
                                       " cast(VL_CUSTO_MEDIO_UNIT as varchar(30)) from RPE_SEM_PRODUTO(%1, %2, %3)"
                                       " where ID_PRODUTO = %4")
                            .arg(empresa)
                            .arg(data(d))
                            .arg(modo)
                            .arg(produto));
                    const QString esperadoSemProduto =
                        p.tem && passa(modo, p.qt)
                            ? QStringList{comoTexto(p.qt, 3), comoTexto(p.valor, 4), comoTexto(p.unit, 4)}.join(QLatin1Char('|'))
                            : QString();
                    EXPECT_EQ(semProduto, esperadoSemProduto.isEmpty() ? QStringList() : QStringList{esperadoSemProduto});
                }
            }
        }
    }
    // The current position per company, without a date, sums to the summary.
    for (int produto = 1; produto <= 4; ++produto) {
        for (int modo = 0; modo <= 6; ++modo) {
            QStringList esperado;
            for (int empresa = 1; empresa <= 2; ++empresa) {
                const Pos p = posicao(produto, empresa, QDate(3000, 1, 1));
                if (p.tem && passa(modo, p.qt))
                    esperado << QStringLiteral("%1|%2|%3").arg(empresa).arg(comoTexto(p.qt, 3), comoTexto(p.valor, 4));
            }
            EXPECT_EQ(linhas(QStringLiteral("select ID_EMPRESA, cast(QT_ESTOQUE_ATUAL as varchar(30)),"
                                            " cast(VL_CUSTO_MEDIO as varchar(30)) from RPE_SEM_EMPRESA_DATA(%1, %2)"
                                            " order by ID_EMPRESA")
                                 .arg(produto)
                                 .arg(modo)),
                      esperado)
                << "produto " << produto << " modo " << modo;
        }
        EXPECT_EQ(valor(QStringLiteral("select cast(sum(QT_ESTOQUE_ATUAL) as varchar(30)) from RPE_SEM_EMPRESA_DATA(%1, 4)")
                            .arg(produto)),
                  valor(QStringLiteral("select cast(QT_ESTOQUE_ATUAL as varchar(30)) from VW_PRODUTO_ESTOQUE"
                                       " where ID_PRODUTO = %1")
                            .arg(produto)));
    }
}

// The stock of a product in a company now, without one line of a document.
TEST_F(EstoqueSuite, EstoqueAtualSemUmaLinha)
{
    entrada(1, 1, dia(0), 5, "10", "100");
    operacao(2, 1, 2, dia(1));
    linha(2, 2, 5, "3", "0");
    linha(3, 2, 5, "2", "0");
    entrada(4, 2, dia(0), 5, "7", "7");
    commit();
    auto semLinha = [](int empresa, const char* item) {
        return valor(QStringLiteral("select cast(QT_ESTOQUE_ATUAL as varchar(30)) from ESTOQUE_ATUAL_SEM_ITEM(5, %1, %2)")
                         .arg(empresa)
                         .arg(QString::fromLatin1(item)));
    };
    EXPECT_EQ(semLinha(1, "null"), QStringLiteral("5.000"));
    EXPECT_EQ(semLinha(1, "2"), QStringLiteral("8.000"));
    EXPECT_EQ(semLinha(1, "1"), QStringLiteral("-5.000"));
    EXPECT_EQ(semLinha(2, "2"), QStringLiteral("7.000"));  // a line of another company counts nothing here
    RecalculaEstoqueCustoMedio(0, dia(9));
    EXPECT_EQ(semLinha(1, "3"), QStringLiteral("7.000"));
}

// --- Several workstations ------------------------------------------------

TEST_F(EstoqueSuite, DuasEstacoesSalvamOMesmoProdutoAoMesmoTempo)
{
    entrada(1, 1, dia(0), 5, "10", "100");
    commit();
    RecalculaEstoqueCustoMedio(0, dia(9));
    OutraEstacao a(caminho());
    OutraEstacao b(caminho());
    operacao(10, 1, 2, dia(1), &a.db);
    linha(10, 10, 5, "1", "0", &a.db);
    // B saves the same product while A's save is still open: nothing to wait for.
    operacao(11, 1, 1, dia(2), &b.db);
    linha(11, 11, 5, "4", "8", &b.db);
    commit(&b.db);
    commit(&a.db);
    EXPECT_EQ(RetornaEstoqueProduto(0, 5, 4, QDate()), dec("13"));
    RecalculaEstoqueCustoMedio(0, dia(9));
    EXPECT_EQ(linhasDiarias(), comoLinhas(oraculo()));
    EXPECT_EQ(RetornaEstoqueProduto(0, 5, 4, QDate()), dec("13"));
}

TEST_F(EstoqueSuite, SalvarDuranteUmaExecucaoNadaSePerdeNemContaDuasVezes)
{
    carteira();
    OutraEstacao outra(caminho());
    // Between the second and the third product: entries and exits of the
    // first (done) and of the fourth (not reached yet).
    instalaProgresso([&](int passo) {
        if (passo != 3)
            return;
        operacao(50, 1, 1, dia(1), &outra.db);
        linha(50, 50, 1, "5", "55", &outra.db);
        linha(51, 50, 4, "2", "4", &outra.db);
        operacao(52, 2, 2, dia(0), &outra.db);
        linha(52, 52, 1, "1", "0", &outra.db);
        linha(53, 52, 4, "3", "0", &outra.db);
        commit(&outra.db);
    });
    RecalculaEstoqueCustoMedio(0, dia(30));
    instalaProgresso({});
    EXPECT_TRUE(stock::ExisteEstoqueAtualizar(dia(30)));
    RecalculaEstoqueCustoMedio(0, dia(30));
    EXPECT_EQ(linhasDiarias(), comoLinhas(oraculo()));
    for (int produto = 1; produto <= 4; ++produto)
        EXPECT_EQ(RetornaEstoqueProduto(0, produto, 4, QDate()),
                  Decimal::fromSql(valor(QStringLiteral("select cast(coalesce(sum(QT_ESTOQUE_ATUAL), 0) as varchar(30))"
                                                        " from RPE_SEM_EMPRESA_DATA(%1, 4)")
                                             .arg(produto))))
            << "produto " << produto;
    EXPECT_FALSE(stock::ExisteEstoqueAtualizar(dia(30)));
}

TEST_F(EstoqueSuite, DuasExecucoesJuntasDaoOOraculo)
{
    carteira();
    stock::setProgressoAtualizaEstoque({});
    OutraEstacao a(caminho());
    OutraEstacao b(caminho());
    std::exception_ptr erroA, erroB;
    stock::ResultadoRecalculo ra, rb;
    std::thread ta([&] {
        try {
            ra = RecalculaEstoqueCustoMedio(0, dia(30), a.db);
        } catch (...) {
            erroA = std::current_exception();
        }
    });
    std::thread tb([&] {
        try {
            rb = RecalculaEstoqueCustoMedio(0, dia(30), b.db);
        } catch (...) {
            erroB = std::current_exception();
        }
    });
    ta.join();
    tb.join();
    EXPECT_FALSE(erroA);
    EXPECT_FALSE(erroB);
    // One did the work, the other found nothing left (or both shared none twice).
    EXPECT_EQ(ra.produtos + rb.produtos, 4);
    EXPECT_EQ(linhasDiarias(), comoLinhas(oraculo()));
    EXPECT_FALSE(stock::ExisteEstoqueAtualizar(dia(30)));
}

TEST_F(EstoqueSuite, FalhaNoTerceiroProdutoDeixaOsDoisPrimeirosProntos)
{
    carteira();
    sql(QStringLiteral("create exception ERRO_TESTE_ESTOQUE 'falha de teste'"));
    commit();
    sql(QStringLiteral("create trigger TESTE_FALHA_ESTOQUE for MOV_PRODUTO_ESTOQUE active before insert position 99 as"
                       " begin if (new.ID_PRODUTO = 3) then exception ERRO_TESTE_ESTOQUE; end"));
    commit();
    EXPECT_THROW(RecalculaEstoqueCustoMedio(0, dia(30)), platform::db::DatabaseError);
    EXPECT_EQ(fases.last(), 5);  // the window closed
    EXPECT_EQ(linhas(QStringLiteral("select ID_PRODUTO from CAD_PRODUTO_ESTOQUE where DT_AUXILIAR is not null order by 1")),
              (QStringList{"3", "4"}));
    const QStringList esperado = comoLinhas(oraculo());
    EXPECT_EQ(linhas(QStringLiteral("select distinct ID_PRODUTO from MOV_PRODUTO_ESTOQUE order by 1")),
              (QStringList{"1", "2"}));
    EXPECT_EQ(linhasDiarias(), esperado.filter(QRegularExpression(QStringLiteral("^[12]\\|"))));
    EXPECT_TRUE(stock::ExisteEstoqueAtualizar(dia(30)));

    sql(QStringLiteral("drop trigger TESTE_FALHA_ESTOQUE"));
    commit();
    const stock::ResultadoRecalculo r = RecalculaEstoqueCustoMedio(0, dia(30));
    EXPECT_EQ(r.produtos, 2);
    EXPECT_EQ(linhasDiarias(), esperado);
    EXPECT_FALSE(stock::ExisteEstoqueAtualizar(dia(30)));
}


// The reads in bulk answer what the reads one by one answer: the stock of
// every product now, and the average unit cost on the days of a period.
TEST_F(EstoqueSuite, LeiturasEmLoteIgualAsDeUmEmUm)
{
    carteira();
    // An exit after a day with entries, and a pending entry.
    saida(1500, 1, dia(5), 2, "4");
    operacao(1501, 2, 3, dia(6));
    linha(1501, 1501, 3, "2", "0");
    commit();
    RecalculaEstoqueCustoMedio(0, dia(30));
    // A second row of a day already kept: the newest of the day counts.
    sql(QStringLiteral("insert into MOV_PRODUTO_ESTOQUE (ID_PRODUTO_ESTOQUE, ID_PRODUTO, ID_EMPRESA, DT_MOVIMENTO,"
                       " QT_ESTOQUE_ATUAL, VL_CUSTO_MEDIO) values (900001, 1, 1, %1, 5, 12.3456)")
            .arg(data(dia(4))));
    // A change not folded yet, on the general transaction.
    saida(1502, 2, dia(20), 4, "1.5");
    entrada(1503, 1, dia(20), 6, "3", "7");
    commit();
    // A product whose marks have no summary row.
    sql(QStringLiteral("delete from CAD_PRODUTO_ESTOQUE where ID_PRODUTO = 6"));
    commit();
    ASSERT_EQ(valor("select count(*) from MOV_PRODUTO_ESTOQUE_MARCA where ID_PRODUTO = 6"), QStringLiteral("1"));
    ASSERT_EQ(valor("select count(*) from MOV_PRODUTO_ESTOQUE_MARCA where ID_PRODUTO = 4"), QStringLiteral("1"));

    platform::db::Transaction& tr = shared::mainConnection().IBTransaction;
    for (int modo : {4, 5, 6, 0}) {
        const std::map<int, Decimal> estoques = stock::EstoquesProdutos(tr, modo);
        for (int produto = 1; produto <= 7; ++produto) {
            SCOPED_TRACE(QStringLiteral("modo %1 produto %2").arg(modo).arg(produto).toStdString());
            const auto e = estoques.find(produto);
            EXPECT_EQ(e == estoques.end() ? Decimal() : e->second, RetornaEstoqueProduto(0, produto, modo, QDate(), tr));
        }
    }

    stock::CustosMediosPeriodo custos(tr);
    custos.carrega(1, dia(1), dia(8));
    custos.carrega(2, dia(0), dia(12));
    custos.carrega(3, dia(0), dia(12));
    int comCusto = 0;
    // Days before, in and after the periods read (those ask the procedure).
    for (int empresa = 1; empresa <= 4; ++empresa)
        for (int produto = 1; produto <= 6; ++produto)
            for (int n = -2; n <= 22; ++n) {
                SCOPED_TRACE(QStringLiteral("empresa %1 produto %2 dia %3").arg(empresa).arg(produto).arg(n).toStdString());
                const Decimal procedimento = platform::db::scalarOr<Decimal>(
                    tr, QStringLiteral("select first 1 vl_custo_medio_unit from rpe_individual(:e, :p, :d, 5)"),
                    {{"e", empresa}, {"p", produto}, {"d", dia(n)}}, Decimal());
                EXPECT_EQ(custos.unitario(empresa, produto, dia(n)), procedimento);
                comCusto += procedimento > Decimal() ? 1 : 0;
            }
    EXPECT_GT(comCusto, 50);
    EXPECT_EQ(custos.unitario(1, 1, dia(4)), dec("12.3456"));
    EXPECT_EQ(custos.unitario(1, 1, QDate()), Decimal());
}

// Pages the engine fetched so far for the main connection's attachment.
qint64 paginasBuscadas()
{
    return valor(QStringLiteral("select i.mon$page_fetches from mon$attachments a join mon$io_stats i"
                                " on i.mon$stat_id = a.mon$stat_id where a.mon$attachment_id = current_connection"))
        .toLongLong();
}

// Daily rows of products [deProduto, deProduto + produtos) in both
// companies, a week apart from `desde`, at stock 0, written as a run does.
void diarias(int deProduto, int produtos, int dias, const char* desde)
{
    sql(QStringLiteral("execute block as declare p integer; declare e integer; declare d integer; declare x integer; begin"
                       " x = rdb$set_context('USER_TRANSACTION', 'ESTOQUE_GRAVA_DIAS', '1');"
                       " p = %1; while (p < %1 + %2) do begin e = 1; while (e <= 2) do begin d = 0;"
                       " while (d < %3) do begin"
                       " insert into MOV_PRODUTO_ESTOQUE (ID_PRODUTO, ID_EMPRESA, DT_MOVIMENTO, QT_TOTAL_ENTRADA,"
                       " QT_TOTAL_SAIDA, QT_ESTOQUE_ATUAL, VL_CUSTO_MEDIO, DT_FIM_POSICAO)"
                       " values (:p, :e, dateadd(:d * 7 day to date '%4'), 1, 1, 0, 0, dateadd(:d * 7 + 6 day to date '%4'));"
                       " d = d + 1; end e = e + 1; end p = p + 1; end end")
            .arg(deProduto)
            .arg(produtos)
            .arg(dias)
            .arg(QString::fromLatin1(desde)));
    commit();
}

// Recalculating one product from a day reads its rows from that day on and
// the row before it in each company, whatever the product's older history
// and the other products hold: the pages the run fetches stay about the same
// when both grow tenfold.
TEST_F(EstoqueSuite, UmProdutoNaoLeOHistoricoAnteriorNemOsOutros)
{
    diarias(1, 1, 50, "2022-01-01");
    diarias(1000, 100, 50, "2022-01-01");
    int op = 3000;
    for (int n = 0; n < 10; ++n) {
        entrada(++op, 1 + n % 2, dia(n), 1, "5", "50");
        saida(++op, 1 + (n + 1) % 2, dia(n), 1, "2");
    }
    commit();
    const auto recalculaDoDia5 = [&] {
        entrada(++op, 1, dia(5), 1, "1", "10");
        saida(++op, 2, dia(5), 1, "1");
        commit();
        linhasDiarias();  // what earlier runs deleted is collected here, not inside the run
        const qint64 antes = paginasBuscadas();
        EXPECT_EQ(RecalculaEstoqueCustoMedio(1, dia(30)).produtos, 1);
        return paginasBuscadas() - antes;
    };
    RecalculaEstoqueCustoMedio(0, dia(30));
    recalculaDoDia5();  // the statements of a run by one product, prepared once
    const qint64 poucas = recalculaDoDia5();
    diarias(1, 1, 450, "2010-01-01");
    diarias(1100, 900, 50, "2022-01-01");
    const qint64 muitas = recalculaDoDia5();
    // Before, the run read the product's older rows and, when the engine
    // chose so, every row of each company: five times as many pages here.
    EXPECT_LT(muitas, poucas * 3 / 2) << poucas << " pages with 100 rows before the day and 10,000 of other products, "
                                   << muitas << " with 1,000 and 100,000";
    const QRegularExpression doProduto(QStringLiteral("^1\\|[12]\\|2024-"));
    EXPECT_EQ(linhasDiarias().filter(doProduto), comoLinhas(oraculo()).filter(doProduto));
}

}  // namespace
