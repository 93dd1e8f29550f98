#include "shared/UnDatas.h"
#include "stock/UnDemandaRegras.h"

#include <gtest/gtest.h>

#include <map>

using platform::Decimal;
using namespace stock;

namespace {

Decimal dq(const char* s) { return Decimal::fromSql(QString::fromLatin1(s)); }

// Forecasts by month for the evaluation rules.
PrevisaoDoMes previsoes(std::map<std::pair<int, int>, const char*> meses)
{
    return [meses](MesAno m) -> std::optional<Decimal> {
        const auto i = meses.find({m.ano, m.mes});
        if (i == meses.end())
            return std::nullopt;
        return dq(i->second);
    };
}

TEST(DemandaHistorico, TheMonthsDemandFromSalesDaysWithoutStockAndLosses)
{
    struct Caso {
        const char* nome;
        FigurasMesDemanda f;
        OpcoesHistoricoDemanda o;
        const char *perdida, *estimada, *demanda;
    };
    OpcoesHistoricoDemanda padrao;
    OpcoesHistoricoDemanda estimadas;
    estimadas.perdasLancadas = false;
    OpcoesHistoricoDemanda semPerdidas;
    semPerdidas.adicionaPerdidas = false;
    OpcoesHistoricoDemanda semPerdas;
    semPerdas.adicionaPerdas = false;
    const Caso casos[] = {
        {"30 sold with stock on 20 of 30 days", {dq("30"), {}, {}, {}, {}, 30, 10}, padrao, "15", "0", "45"},
        {"no sales, forecast 40", {{}, {}, {}, dq("40"), dq("10"), 30, 4}, padrao, "40", "4", "40"},
        {"no sales, forecast 40, estimated losses", {{}, {}, {}, dq("40"), dq("10"), 30, 4}, estimadas, "40", "4", "44"},
        {"no stock all month: the forecast even with sales", {dq("5"), {}, {}, dq("40"), {}, 31, 31}, padrao, "40", "0", "45"},
        {"atypical sales deducted, losses posted added", {dq("40"), dq("10"), dq("3"), {}, {}, 30, 0}, padrao, "0", "0", "33"},
        {"lost sales left out on request", {dq("30"), {}, {}, {}, {}, 30, 10}, semPerdidas, "15", "0", "30"},
        {"no losses: no estimate either", {dq("30"), {}, dq("3"), {}, dq("10"), 30, 10}, semPerdas, "15", "0", "45"},
        {"a third of a unit a day", {dq("10"), {}, {}, {}, {}, 30, 0}, padrao, "0", "0", "10"},
        {"rounded to four places", {dq("10"), {}, {}, {}, {}, 31, 3}, padrao, "1.0713", "0", "11.0713"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        const DemandaCalculada r = CalculaDemandaMes(c.f, c.o);
        EXPECT_EQ(r.vendaPerdida, dq(c.perdida));
        EXPECT_EQ(r.perdaEstoque, dq(c.estimada));
        EXPECT_EQ(r.demanda, dq(c.demanda));
    }
}

TEST(DemandaHistorico, PeriodsMonthsAndTheirChecks)
{
    const std::vector<MesAno> meses = MesesPeriodo({11, 2023}, {2, 2024});
    ASSERT_EQ(meses.size(), 4u);
    EXPECT_EQ(meses.front(), (MesAno{11, 2023}));
    EXPECT_EQ(meses[2], (MesAno{1, 2024}));
    EXPECT_EQ(meses.back(), (MesAno{2, 2024}));
    EXPECT_EQ(MesesPeriodo({5, 2024}, {5, 2024}).size(), 1u);
    EXPECT_EQ(DiasDoMes(TextoMesAno({2, 2024})), 29);
    EXPECT_EQ(DiasDoMes(TextoMesAno({2, 2023})), 28);
    EXPECT_EQ(DiasDoMes(TextoMesAno({2, 2100})), 29) << "divisible by 4";
    EXPECT_EQ(MesAnteriorAoAtual(QDate(2025, 1, 15)), (MesAno{12, 2024}));

    const QDate hoje(2025, 3, 10);
    struct Caso {
        const char *de, *ate, *mensagem;
        int campo;
    };
    const Caso casos[] = {
        {"13/2024", "01/2025", "Mes / Ano informado icorretamente !", 0},
        {"  /    ", "01/2025", "Mes / Ano informado icorretamente !", 0},
        {"01/2025", "00/2025", "Mes / Ano final informado icorretamente !", 1},
        {"02/2025", "01/2025", "Mes / Ano final deve ser maior ou igual o Mes / Ano inicial !", 0},
        {"01/2025", "03/2025", "O cálculo da demanda só é possível para os meses já fechados.", 0},
        {"01/2025", "04/2025", "O cálculo da demanda só é possível para os meses já fechados.", 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.de) + " a " + c.ate);
        const auto f = ValidaPeriodoFechado(QString::fromLatin1(c.de), QString::fromLatin1(c.ate), hoje);
        ASSERT_TRUE(f.has_value());
        EXPECT_EQ(f->mensagem, QString::fromUtf8(c.mensagem));
        EXPECT_EQ(f->campo, c.campo);
    }
    EXPECT_FALSE(ValidaPeriodoFechado(QStringLiteral("11/2024"), QStringLiteral("02/2025"), hoje).has_value());
}

TEST(DemandaHistorico, AtypicalItemsAgainstTheSameMonthOfTheYearBefore)
{
    // 20 sold in 4 items (2 wholesale of 6 each): a retail item is normal
    // up to 8 / 2 x 1,5 = 6, a wholesale one up to 12 / 2 x 2 = 12.
    const HistoricoAnterior h{true, 4, 2, dq("20"), dq("12")};
    EXPECT_EQ(QuantidadeNormal(h, false, dq("1.5")), dq("6"));
    EXPECT_EQ(QuantidadeNormal(h, true, dq("2")), dq("12"));
    EXPECT_FALSE(VendaAtipica(true, dq("6"), dq("6"))) << "equal is normal";
    EXPECT_TRUE(VendaAtipica(true, dq("6.001"), dq("6")));
    EXPECT_FALSE(VendaAtipica(false, dq("100"), dq("6"))) << "a type that marks no atypical sales sets N";
    EXPECT_EQ(QuantidadeNormal(HistoricoAnterior{}, false, dq("2")), Decimal(0)) << "no row a year before";
    EXPECT_EQ(QuantidadeNormal({true, 2, 2, dq("12"), dq("12")}, false, dq("2")), Decimal(0)) << "no retail item";
    EXPECT_FALSE(VendaAtipica(true, dq("100"), QuantidadeNormal(h, false, Decimal(0)))) << "no factor: nothing atypical";
}

TEST(DemandaPrevista, MonthsBeforeTheTarget)
{
    const auto m = MesesAnteriores({1, 2025});
    EXPECT_EQ(m[0], (MesAno{12, 2024}));
    EXPECT_EQ(m[11], (MesAno{1, 2024}));
    EXPECT_EQ(m[12], (MesAno{12, 2023}));
}

TEST(DemandaPrevista, TheMethodsOverTheirMonths)
{
    using O = ValorMesPrevisao::Origem;
    using E = ResultadoPrevisao::Escrita;
    // "h100" a month of history, "p40" an earlier forecast, "-" none.
    const auto meses = [](std::initializer_list<const char*> valores) {
        std::array<ValorMesPrevisao, 13> d;
        size_t k = 0;
        for (const char* v : valores) {
            const QString t = QString::fromLatin1(v);
            if (t != QLatin1String("-"))
                d[k] = {t.startsWith(QLatin1Char('h')) ? O::Historico : O::Previsao, Decimal::fromSql(t.mid(1))};
            ++k;
        }
        return d;
    };
    const auto doze = [&](const char* d1, const char* d12, const char* d13) {
        return meses({d1, "-", "-", "-", "-", "-", "-", "-", "-", "-", "-", d12, d13});
    };
    struct Caso {
        const char* nome;
        int metodo;
        std::array<ValorMesPrevisao, 13> d;
        E escrita;
        int situacao;
        const char* quantidade;
    };
    const Caso casos[] = {
        {"seasonal", kSazonal, doze("h100", "h150", "h120"), E::Quantidade, kSituacaoHistorico, "125"},
        {"seasonal over 999.999,999", kSazonal, doze("h200000", "h100", "h10"), E::Situacao, kSituacaoExcedida, "0"},
        {"seasonal without D13", kSazonal, doze("h100", "h150", "-"), E::Situacao, kSituacaoSemValor, "0"},
        {"seasonal with D13 = 0 writes nothing", kSazonal, doze("h100", "h150", "h0"), E::Nada, kSituacaoCriada, "0"},
        {"seasonal from an earlier forecast", kSazonal, doze("p100", "h150", "h120"), E::Quantidade, kSituacaoComPrevisao, "125"},
        {"growth over 4 months", kCrescimento4, meses({"h110", "h100", "h0", "h80"}), E::Quantidade, kSituacaoHistorico, "60.5"},
        {"growth over 4 months, none", kCrescimento4, meses({"-", "-", "-", "-"}), E::Situacao, kSituacaoSemValor, "0"},
        {"growth with D1 = 0 writes nothing", kCrescimento4, meses({"h0", "h100", "h50", "h80"}), E::Nada, kSituacaoCriada, "0"},
        {"last growth", kUltimoCrescimento, meses({"h120", "h100"}), E::Quantidade, kSituacaoHistorico, "144"},
        {"last growth over D2 = 0", kUltimoCrescimento, meses({"h120", "h0"}), E::Quantidade, kSituacaoHistorico, "0"},
        {"same month a year before", kMesmoMesAnoAnterior, doze("-", "h33", "-"), E::Quantidade, kSituacaoHistorico, "33"},
        {"mean of 3", kMedia3, meses({"h10", "h20", "h40"}), E::Quantidade, kSituacaoHistorico, "23.33"},
        {"mean of 3 with a forecast", kMedia3, meses({"h10", "p20", "h30"}), E::Quantidade, kSituacaoComPrevisao, "20"},
        {"mean of 3 with a month missing", kMedia3, meses({"h10", "-", "p30"}), E::Quantidade, kSituacaoIncompleta, "20"},
        {"mean of 3 without history or forecast", kMedia3, meses({"-", "-", "-"}), E::Situacao, kSituacaoSemValor, "0"},
        {"means write 0,00", kMedia6, meses({"h0", "h0", "h0", "h0", "h0", "h0"}), E::Quantidade, kSituacaoHistorico, "0"},
        {"last month", kUltimoMes, meses({"h17"}), E::Quantidade, kSituacaoHistorico, "17"},
        {"last month with D1 = 0", kUltimoMes, meses({"h0"}), E::Situacao, kSituacaoSemValor, "0"},
        {"no method", 0, meses({"h17"}), E::Nada, kSituacaoCriada, "0"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        const ResultadoPrevisao r = CalculaPrevisao(c.metodo, c.d);
        EXPECT_EQ(int(r.escrita), int(c.escrita));
        EXPECT_EQ(r.situacao, c.situacao);
        EXPECT_EQ(r.quantidade, dq(c.quantidade));
    }
}

TEST(AvaliacaoEstoque, ForecastOverDaysAndDaysOfCover)
{
    const QDate dia10(2025, 3, 10), dia20(2025, 3, 20), dia31(2025, 3, 31), dia30(2025, 3, 30);
    const PrevisaoDoMes tres = previsoes({{{2025, 3}, "60"}, {{2025, 4}, "90"}, {{2025, 5}, "120"}});
    EXPECT_EQ(DemandaPrevista(dia10, 45, tres), 115);
    EXPECT_EQ(DemandaPrevista(dia10, 80, tres), 40 + 90 + 120);
    EXPECT_EQ(DemandaPrevista(dia10, 15, tres), 30);
    EXPECT_EQ(DemandaPrevista(dia31, 30, tres), 90) << "the 31st counts as the 30th: the whole period is next month";
    EXPECT_EQ(DemandaPrevista(dia10, 120, tres), -1) << "June has no forecast";
    EXPECT_EQ(DemandaPrevista(dia10, 45, previsoes({{{2025, 4}, "90"}})), -1) << "this month has none";

    EXPECT_EQ(PrazoFimEstoque(dia20, dq("10"), tres), 5);
    EXPECT_EQ(PrazoFimEstoque(dia20, dq("50"), previsoes({{{2025, 3}, "60"}, {{2025, 4}, "60"}})), 25);
    EXPECT_EQ(PrazoFimEstoque(dia20, dq("50"), tres), 20);
    EXPECT_EQ(PrazoFimEstoque(dia20, dq("9.5"), tres), 5) << "the stock as a whole number, a half away from zero";
    EXPECT_EQ(PrazoFimEstoque(dia20, dq("10"), previsoes({{{2025, 4}, "90"}})), 999);
    EXPECT_EQ(PrazoFimEstoque(dia20, dq("1000"), tres), 999) << "June is reached with stock left";
    EXPECT_EQ(PrazoFimEstoque(dia30, Decimal(0), tres), 0);
    EXPECT_EQ(PrazoFimEstoque(dia20, dq("100"), previsoes({{{2025, 3}, "0"}, {{2025, 4}, "0"}})), 999);
}

TEST(AvaliacaoEstoque, PurchaseAndAction)
{
    struct Caso {
        const char* nome;
        const char *e, *f;
        int i, cobertura, acao;
        const char* compra;
        int dias;
    };
    const Caso casos[] = {
        {"below the minimum and the demand", "5", "10", 20, 3, kAcaoComprar, "25", 3},
        {"missing forecast: undetermined, no purchase", "5", "10", -1, 3, kAcaoIndeterminada, "0", 3},
        {"cover undetermined", "100", "10", 20, 999, kAcaoIndeterminada, "0", 999},
        {"cover above the turnover days", "100", "10", 20, 45, kAcaoExcesso, "0", 45},
        {"cover within the turnover days", "100", "10", 20, 30, kAcaoNormal, "0", 30},
        {"a negative cover is 0", "100", "10", 20, -4, kAcaoNormal, "0", 0},
        {"a half unit short rounds away from zero", "29.5", "0", 30, 10, kAcaoComprar, "1", 10},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        const AvaliacaoEstoque a = AvaliaEstoque(dq(c.e), dq(c.f), c.i, c.cobertura, 30);
        EXPECT_EQ(a.acao, c.acao);
        EXPECT_EQ(a.sugestaoCompra, dq(c.compra));
        EXPECT_EQ(a.diasEstoque, c.dias);
        EXPECT_EQ(a.estoquePrevisto.has_value(), c.i >= 0);
    }
    // The situation update of many products takes the action of an
    // incomplete forecast from the cover alone.
    const struct {
        int cobertura, acao;
    } semPrevisao[] = {{3, kAcaoNormal}, {45, kAcaoExcesso}, {999, kAcaoIndeterminada}};
    for (const auto& c : semPrevisao) {
        const AvaliacaoEstoque a = AvaliaEstoque(dq("5"), dq("10"), -1, c.cobertura, 30, OndeAvalia::AtualizacaoSituacao);
        EXPECT_EQ(a.acao, c.acao) << c.cobertura;
        EXPECT_EQ(a.sugestaoCompra, dq("0"));
    }
    // Each company's figures as whole numbers, halves to even.
    const PosicaoDemanda p = SomaPosicoes({{dq("2.5"), dq("1.5"), dq("0.4")}, {dq("3.5"), dq("0"), dq("2.6")}});
    EXPECT_EQ(p.estoque, dq("6"));
    EXPECT_EQ(p.saidaPendente, dq("2"));
    EXPECT_EQ(p.entradaPendente, dq("3"));
    EXPECT_EQ(p.disponivel, dq("4"));
    EXPECT_EQ(p.estoqueFinal, dq("7"));
}

std::vector<ProdutoAbc> produtosAbc(std::initializer_list<const char*> valores)
{
    std::vector<ProdutoAbc> v;
    int id = 1;
    for (const char* x : valores) {
        ProdutoAbc p;
        p.idProduto = id++;
        p.valor = dq(x);
        v.push_back(p);
    }
    return v;
}

QString classes(const std::vector<ProdutoAbc>& v)
{
    QString s;
    for (const ProdutoAbc& p : v)
        s += QLatin1Char(p.classe);
    return s;
}

TEST(ClassificacaoAbc, ByCountAndByValue)
{
    // 12 products, A 20 and B 30: 2 (2.4), 4 (3.6) and 6.
    const auto doze = ClassificaAbc(produtosAbc({"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12"}), false,
                                    dq("20"), dq("30"));
    EXPECT_EQ(classes(doze), QStringLiteral("AABBBBCCCCCC"));
    EXPECT_EQ(doze.front().idProduto, 12);
    // 5 products, A 50: 2.5 goes to the even 2 (and B 30's 1.5 to 2).
    EXPECT_EQ(classes(ClassificaAbc(produtosAbc({"5", "4", "3", "2", "1"}), false, dq("50"), dq("30"))),
              QStringLiteral("AABBC"));
    EXPECT_EQ(classes(ClassificaAbc(produtosAbc({"5", "4"}), false, dq("0"), dq("100"))), QStringLiteral("BB"));

    // By value: the top product is A at 90 %; the rest by their share; a
    // product without sales reaches 100 % and stays C.
    const auto valor = ClassificaAbc(produtosAbc({"900", "40", "30", "20", "10", "0"}), true, dq("80"), dq("15"));
    EXPECT_EQ(classes(valor), QStringLiteral("ABCCCC"));
    EXPECT_EQ(valor[0].percentual, dq("90"));
    EXPECT_EQ(valor[1].percentual, dq("94"));
    EXPECT_EQ(valor[5].percentual, dq("100"));
    EXPECT_EQ(valor[5].acumulado, dq("1000"));
    EXPECT_EQ(valor[5].idProduto, 6);
    // At exactly the A share a product starts B; at A + B, C.
    EXPECT_EQ(classes(ClassificaAbc(produtosAbc({"30", "10", "40", "20"}), true, dq("70"), dq("20"))),
              QStringLiteral("ABCC"));
    EXPECT_EQ(classes(ClassificaAbc(produtosAbc({"0", "0"}), true, dq("80"), dq("15"))), QStringLiteral("CC"))
        << "no total to rank by";

    // A demand month without sales measures 0 by value.
    EXPECT_EQ(MedidaDemandaAbc(1, dq("10"), Decimal(0), dq("100"), Decimal(0)), Decimal(0));
    EXPECT_EQ(MedidaDemandaAbc(1, dq("10"), dq("4"), dq("100"), Decimal(0)), dq("250"));
    EXPECT_EQ(MedidaDemandaAbc(2, dq("10"), dq("4"), dq("100"), dq("60")), dq("100"));
    EXPECT_EQ(MedidaDemandaAbc(0, dq("10"), Decimal(0), Decimal(0), Decimal(0)), dq("10"));
}

TEST(VendaMedia, ThirtyDayAverageAndTheStockStatus)
{
    EXPECT_EQ(VendaMedia30Dias(dq("45"), 30), 45);
    EXPECT_EQ(VendaMedia30Dias(dq("45"), 60), 23) << "22,5 away from zero";
    EXPECT_EQ(VendaMedia30Dias(dq("10"), 7), 43);

    struct Caso {
        int id;
        const char *atual, *minimo, *maximo, *texto;
        int cor, rgb;
    };
    const Caso casos[] = {
        {1, "-1", "0", "0", "Estoque Negativo", 255, 0xFF0000},
        {1, "-1", "10", "2", "Estoque Negativo", 255, 0xFF0000},
        {1, "5", "10", "0", "Abaixo do Mínimo", 16711680, 0x0000FF},
        {1, "50", "10", "40", "Acima do Máximo", 16711808, 0x8000FF},
        {1, "0", "0", "0", "Sem Estoque", 0, 0},
        {1, "3", "0", "0", "Normal", 32768, 0x008000},
        {0, "3", "0", "0", "", 8421504, 0x808080},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.texto);
        const SituacaoEstoqueSugestao s = AvaliaSituacaoEstoque(c.id, dq(c.atual), dq(c.minimo), dq(c.maximo));
        EXPECT_EQ(s.texto, QString::fromUtf8(c.texto));
        EXPECT_EQ(s.corBgr, c.cor);
        EXPECT_EQ(CorRgb(s.corBgr), c.rgb);
    }
}

}  // namespace
