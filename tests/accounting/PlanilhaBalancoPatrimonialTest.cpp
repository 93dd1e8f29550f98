#include "accounting/UnBalancoPatrimonial.h"
#include "accounting/UnPlanilhaBalancoPatrimonial.h"
#include "support/TestDatabase.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <gtest/gtest.h>

using platform::Decimal;
using namespace accounting;

namespace {

Decimal valorPlanilha(const char* v) { return Decimal::fromSql(QString::fromLatin1(v)); }

// Two months, January and February 2024, with the lines the sections show
// and the values the indicators read. February repeats January's equity
// (an equal value), and has no payables, no margin and no stock (zero
// divisors).
DadosPlanilhaBalanco doisMeses()
{
    DadosPlanilhaBalanco d;
    d.empresa = QStringLiteral("<Todas>");
    d.periodo = QStringLiteral("01/01/2024 a 29/02/2024");
    d.inicial = QDate(2024, 1, 1);
    d.final = QDate(2024, 2, 29);
    d.itens = {
        {item::ContasCorrentes, 1, 1, 0, 0, QStringLiteral("DISPONÍVEL"), 1},
        {101, 1, 1, 9501, 1, QStringLiteral("BANCO"), 1},
        {item::Receber, 1, 2, 0, 0, QStringLiteral("CONTAS A RECEBER"), 1},
        {item::Imobilizado, 1, 5, 0, 0, QStringLiteral("ATIVO IMOBILIZADO"), 1},
        {item::Pagar, 2, 1, 0, 0, QStringLiteral("CONTAS A PAGAR"), 1},
        {item::PatrimonioLiquido, 2, 3, -39, 2, QStringLiteral("PATRIMÔNIO LÍQUIDO"), 1},
        {item::VendasLiquidas, 3, 1, 0, 0, QStringLiteral("VENDAS LÍQUIDAS"), 1},
        {item::Resultado, 3, 5, -42, 1, QStringLiteral("RESULTADO DO MÊS"), 1},
        {item::EstoqueInicial, 5, 1, -48, 1, QStringLiteral("Estoque Inicial"), 1},
        {item::TotalCmv, 5, 1, -58, 11, QStringLiteral("(=) Custo da Mercadoria Vendida"), 1},
    };
    const auto poe = [&](int mes, int it, const char* v, const char* p = "0") {
        d.valores[{2024, mes, it}] = {valorPlanilha(v), valorPlanilha(p), 1};
    };
    for (int mes : {1, 2}) {
        poe(mes, item::ContasCorrentes, "100");
        poe(mes, 101, "100", "7.6923");
        poe(mes, item::Receber, "200");
        poe(mes, item::Imobilizado, "1000");
        poe(mes, item::DespesasFixas, "80");
        poe(mes, item::Cmv, "300");
        poe(mes, item::PatrimonioLiquido, "900");
        poe(mes, item::EstoqueInicial, "600");
        poe(mes, item::MetaValor, "150");
        poe(mes, item::MetaQtde, "10");
    }
    poe(1, item::Pagar, "150");
    poe(1, item::Resultado, "50", "10");
    poe(2, item::Resultado, "60", "12");
    poe(1, item::VendasLiquidas, "500");
    poe(2, item::VendasLiquidas, "600");
    poe(1, item::Margem, "130");
    poe(1, item::Estoques, "600");
    poe(1, item::MetaMarkup, "15000");
    poe(2, item::MetaMarkup, "20000");
    poe(1, item::TotalCmv, "122");
    return d;
}

TEST(PlanilhaBalancoPatrimonial, MonthsOfTheRange)
{
    struct Caso {
        const char* nome;
        QDate inicial, final;
        int meses;
        const char* primeiro;
    };
    const Caso casos[] = {
        {"one month", QDate(2024, 2, 1), QDate(2024, 2, 29), 1, "fev/2024"},
        {"a year", QDate(2024, 1, 1), QDate(2024, 12, 31), 12, "jan/2024"},
        {"15 January to 14 March: 59 days, two pairs", QDate(2024, 1, 15), QDate(2024, 3, 14), 2, "jan/2024"},
    };
    for (const Caso& c : casos) {
        EXPECT_EQ(QtdeMesesPlanilha(c.inicial, c.final), c.meses) << c.nome;
        EXPECT_EQ(CabecalhoMes(c.inicial), QLatin1String(c.primeiro)) << c.nome;
    }
    EXPECT_EQ(CabecalhoMes(QDate(2023, 12, 5)), QStringLiteral("dez/2023"));
}

TEST(PlanilhaBalancoPatrimonial, IndicatorsComputedByHand)
{
    const DadosPlanilhaBalanco d = doisMeses();
    const std::vector<Decimal> janeiro{valorPlanilha("10"),  valorPlanilha("5"),  valorPlanilha("200"),
                                       valorPlanilha("307.69"), valorPlanilha("6"), valorPlanilha("12"),
                                       valorPlanilha("15"), valorPlanilha("-150"), valorPlanilha("900")};
    // A zero divisor gives 0: no payables, no margin, no stock in February.
    const std::vector<Decimal> fevereiro{valorPlanilha("12"), valorPlanilha("6"),  valorPlanilha("0"),
                                         valorPlanilha("0"),  valorPlanilha("0"),  valorPlanilha("10"),
                                         valorPlanilha("0"),  valorPlanilha("-300"), valorPlanilha("900")};
    EXPECT_EQ(IndicadoresMes(d, 2024, 1), janeiro);
    EXPECT_EQ(IndicadoresMes(d, 2024, 2), fevereiro);
}

TEST(PlanilhaBalancoPatrimonial, SectionsMarksAndSummary)
{
    // The gauge moves three steps a section, 18 in all (its range).
    int passos = 0;
    const ModeloPlanilhaBalanco m = MontaPlanilhaBalanco(doisMeses(), [&passos] { ++passos; });
    EXPECT_EQ(passos, 18);
    const FolhaPlanilha& z = m.zodurad;
    EXPECT_EQ(m.linhaAtivo, 5);
    EXPECT_EQ(z.celula(5, 1)->texto, QStringLiteral("ATIVO"));
    EXPECT_EQ(z.celula(5, 2)->texto, QStringLiteral("jan/2024"));
    EXPECT_EQ(z.celula(5, 3)->texto, QStringLiteral("%"));
    EXPECT_EQ(z.celula(5, 4)->texto, QStringLiteral("fev/2024"));
    EXPECT_EQ(z.celula(10, 1)->texto, QStringLiteral("TOTAL"));
    EXPECT_EQ(z.valor(10, 2), 1300);
    EXPECT_EQ(z.valor(10, 3), 100);
    EXPECT_EQ(m.linhaPassivo, 12);
    EXPECT_EQ(z.valor(15, 2), 1300) << "the liabilities close on the assets' total";
    EXPECT_EQ(m.linhaDre, 17);
    EXPECT_EQ(m.linhaIndicadores, 21);
    EXPECT_EQ(m.linhaMetaVenda, 35);
    EXPECT_EQ(m.linhaCmv, 46);

    struct Marca {
        const char* nome;
        int linha, mes;
        int esperada;  // 0: no mark
    };
    const Marca marcas[] = {
        {"month 1 has no mark", 22, 1, 0},
        {"profitability rose", 22, 2, kMarcaMelhorou},
        {"liquidity fell to a zero divisor", 24, 2, kMarcaPiorou},
        {"equity equal to the month before", 30, 2, kMarcaPiorou},
        {"markup 1,5 to 2,0 rose", 41, 2, kMarcaMelhorou},
    };
    for (const Marca& c : marcas) {
        const CelulaPlanilha* cel = z.celula(c.linha, 2 * c.mes + 1);
        if (c.esperada == 0) {
            EXPECT_TRUE(cel == nullptr || cel->tipo != CelulaPlanilha::Tipo::Numero) << c.nome;
            continue;
        }
        ASSERT_NE(cel, nullptr) << c.nome;
        EXPECT_EQ(cel->numero, c.esperada) << c.nome;
        EXPECT_EQ(cel->formato.fontName, QStringLiteral("Marlett")) << c.nome;
    }
    EXPECT_DOUBLE_EQ(z.valor(41, 2), 1.5) << "the markup is shown divided by 10000";
    EXPECT_EQ(z.celula(22, 1)->comentario,
              QStringLiteral("Indica o retorno sobre as vendas mensais. O pecentual ideal é de 15%."));
    EXPECT_EQ(z.celula(32, 2)->texto, QStringLiteral("Legenda:"));
    EXPECT_EQ(z.valor(32, 3), kMarcaMelhorou);
    EXPECT_EQ(z.celula(33, 4)->texto, QStringLiteral("PIOROU"));

    // "Resumo": one column per month, no marks.
    const FolhaPlanilha& s = m.resumo;
    EXPECT_EQ(s.celula(1, 2)->texto, QStringLiteral("jan/2024"));
    EXPECT_EQ(s.celula(1, 3)->texto, QStringLiteral("fev/2024"));
    EXPECT_EQ(s.celula(1, 4), nullptr);
    EXPECT_EQ(s.celula(2, 1)->texto, QStringLiteral("Lucratividade"));
    EXPECT_DOUBLE_EQ(s.valor(5, 2), 307.69);
    EXPECT_DOUBLE_EQ(s.valor(9, 3), -300);
    for (const auto& [pos, c] : s.celulas())
        EXPECT_NE(c.formato.fontName, QStringLiteral("Marlett"));

    // One month: no marks anywhere, the legends still there.
    DadosPlanilhaBalanco um = doisMeses();
    um.final = QDate(2024, 1, 31);
    const ModeloPlanilhaBalanco m1 = MontaPlanilhaBalanco(um);
    for (const auto& [pos, c] : m1.zodurad.celulas())
        if (c.formato.fontName == QStringLiteral("Marlett"))
            EXPECT_TRUE(pos.second == 3 && (pos.first == 32 || pos.first == 33 || pos.first == 43 || pos.first == 44))
                << pos.first << "," << pos.second;
    EXPECT_EQ(m1.zodurad.celula(43, 2)->texto, QStringLiteral("Legenda:"));
}

// The file as another spreadsheet program reads it: both sheets, the
// values and the month headings as texts.
TEST(PlanilhaBalancoPatrimonial, TheWorkbookReadBackByLibreOffice)
{
    const QString pasta = testsupport::workFolder(QStringLiteral("planilha-balanco"));
    const QString caminho = QDir(pasta).filePath(QStringLiteral("balanco.xlsx"));
    GravaPlanilhaBalanco(MontaPlanilhaBalanco(doisMeses()), caminho);
    const QString saidaCsv = QDir(pasta).filePath(QStringLiteral("csv"));
    QDir().mkpath(saidaCsv);
    QProcess lo;
    auto env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), pasta);
    lo.setProcessEnvironment(env);
    lo.start(QStringLiteral("soffice"), {QStringLiteral("--headless"), QStringLiteral("--norestore"),
                                         QStringLiteral("-env:UserInstallation=file://") + pasta + QStringLiteral("/lo"),
                                         QStringLiteral("--convert-to"),
                                         QStringLiteral("csv:Text - txt - csv (StarCalc):59,34,76,1,,1046,false,true,false,false,false,-1"),
                                         QStringLiteral("--outdir"), saidaCsv, caminho});
    ASSERT_TRUE(lo.waitForStarted(30000)) << "soffice (libreoffice-calc) is needed";
    ASSERT_TRUE(lo.waitForFinished(180000));
    const auto le = [&](const char* folha) {
        QFile f(QDir(saidaCsv).filePath(QStringLiteral("balanco-%1.csv").arg(QLatin1String(folha))));
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()).split(QLatin1Char('\n')) : QStringList();
    };
    const QStringList z = le("Zodurad");
    ASSERT_GE(z.size(), 48) << QDir(saidaCsv).entryList().join(QLatin1Char(' ')).toStdString();
    struct Linha {
        int linha;  // from 1
        const char* esperada;
    };
    const Linha linhas[] = {
        {1, "Planilha de Balanço Patrimonial;;;;"},
        {3, "Período: ;01/01/2024 a 29/02/2024;;;"},
        {5, "ATIVO;jan/2024;%;fev/2024;%"},
        {6, "DISPONÍVEL;100;0;100;0"},
        {7, "BANCO;100;7.6923;100;7.6923"},
        {10, "TOTAL;1300;100;1300;100"},
        {21, "INDICADORES;jan/2024;;fev/2024;"},
        {22, "Lucratividade;10;;12;110"},
        {25, "Ponto de Equilíbrio;307.69;;0;103"},
        {30, "Evolução do Patrimônio;900;;900;103"},
        {32, ";Legenda:;110;MELHOROU;"},
        {41, "Markup médio geral;1.5;;2;110"},
        {46, "CUSTO DA MERCADORIA VENDIDA;jan/2024;;fev/2024;"},
        {48, "(=) Custo da Mercadoria Vendida;122;;0;"},
    };
    for (const Linha& l : linhas)
        EXPECT_EQ(z[l.linha - 1].trimmed(), QString::fromUtf8(l.esperada)) << l.linha;
    const QStringList s = le("Resumo");
    ASSERT_GE(s.size(), 10);
    EXPECT_EQ(s[0].trimmed(), QStringLiteral(";jan/2024;fev/2024"));
    EXPECT_EQ(s[3].trimmed(), QStringLiteral("Liquidez;200;0"));
    EXPECT_EQ(s[8].trimmed(), QStringLiteral("Nec. de Capital de Giro;-150;-300"));
}

}  // namespace
