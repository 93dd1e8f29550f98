#include "EstoqueFixture.h"

#include "stock/UnResumoMovimentoEstoque.h"
#include "platform/workbook/Workbook.h"
#include "support/PlanilhaLibreOffice.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace estoque;

namespace {

// Products 991 "Alfa" and 992 "Beta" of company 901: 991 enters 10 at 5,00
// on 10/03 and leaves 4 on 12/03; 992 enters 2 at 3,00 on 11/03.
class ResumoMovimentoSuite : public testsupport::DatabaseSuite {
protected:
    void SetUp() override
    {
        DatabaseSuite::SetUp();
        limpa();
        for (const char* s : {"delete from CAD_PRODUTO where ID_PRODUTO in (991, 992)", "delete from CAD_PESSOA where ID_PESSOA = 901",
                              "insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA, CT_EMPRESA) values (901, 'Beta', 'BETA', 'S')",
                              "insert into CAD_PRODUTO (ID_PRODUTO, CD_PRODUTO, NM_PRODUTO, DS_UNIDADE) values (991, '0991', 'Alfa', 'UN')",
                              "insert into CAD_PRODUTO (ID_PRODUTO, CD_PRODUTO, NM_PRODUTO, DS_UNIDADE) values (992, '0992', 'Beta', 'KG')"})
            sql(QString::fromLatin1(s));
        operacao(1, 901, 1, QDate(2025, 3, 10));
        linha(1, 1, 991, "10", "50");
        operacao(2, 901, 1, QDate(2025, 3, 11));
        linha(2, 2, 992, "2", "6");
        operacao(3, 901, 2, QDate(2025, 3, 12));
        linha(3, 3, 991, "4", "20");
        commit();
    }
    static stock::ResultadoResumoMovimento resumo(const stock::FiltroResumoMovimento& f)
    {
        return stock::ResumoMovimentoAtualizado(f);
    }
    static stock::FiltroResumoMovimento periodo()
    {
        stock::FiltroResumoMovimento f;
        f.inicial = QDate(2025, 3, 1);
        f.final = QDate(2025, 3, 31);
        return f;
    }
    static QStringList linhasDe(const stock::ResultadoResumoMovimento& r)
    {
        QStringList l;
        for (const auto& x : r.linhas)
            l << QStringLiteral("%1 %2 %3+%4-%5=%6 %7 %8")
                     .arg(x.dia.toString(QStringLiteral("dd")), x.produto, x.inicial.toSql(), x.entradas.toSql(), x.saidas.toSql(),
                          x.final.toSql(), x.medioEntrada.toSql(), x.valorEstoque.toSql());
        return l;
    }
};

TEST_F(ResumoMovimentoSuite, DailyRowsTheirOpeningStockCostsAndTotals)
{
    struct Caso {
        const char* nome;
        std::function<void(stock::FiltroResumoMovimento&)> ajusta;
        QStringList esperado;
        const char* totais;  // rows|entries|exits
    };
    const Caso casos[] = {
        {"period", [](auto&) {},
         {"12 Alfa 10+0-4=6 0 30", "11 Beta 0+2-0=2 3 6", "10 Alfa 0+10-0=10 5 50"}, "3|12|4"},
        {"entries only", [](auto& f) { f.tipo = stock::FiltroResumoMovimento::Entradas; },
         {"11 Beta 0+2-0=2 3 6", "10 Alfa 0+10-0=10 5 50"}, "2|12|0"},
        {"exits only", [](auto& f) { f.tipo = stock::FiltroResumoMovimento::Saidas; }, {"12 Alfa 10+0-4=6 0 30"}, "1|0|4"},
        {"one product", [](auto& f) { f.produto = 992; }, {"11 Beta 0+2-0=2 3 6"}, "1|2|0"},
        // The two newest rows of every product, and their totals only.
        {"latest two", [](auto& f) {
             f.ultimos = true;
             f.registros = 2;
         }, {"12 Alfa 10+0-4=6 0 30", "11 Beta 0+2-0=2 3 6"}, "2|2|4"},
        {"short period", [](auto& f) { f.final = QDate(2025, 3, 10); }, {"10 Alfa 0+10-0=10 5 50"}, "1|10|0"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        stock::FiltroResumoMovimento f = periodo();
        c.ajusta(f);
        const stock::ResultadoResumoMovimento r = resumo(f);
        EXPECT_EQ(linhasDe(r), c.esperado);
        EXPECT_EQ(QStringLiteral("%1|%2|%3").arg(r.registros).arg(r.entradas.toSql(), r.saidas.toSql()), QLatin1String(c.totais));
    }
}

TEST_F(ResumoMovimentoSuite, WorkbookReadBackByLibreOffice)
{
    QTemporaryDir pasta;
    const QString arquivo = QDir(pasta.path()).filePath(QStringLiteral("resumo.xlsx"));
    {
        platform::workbook::Writer w(arquivo);
        stock::PlanilhaResumoMovimento(resumo(periodo()).linhas, QStringLiteral("#,##0.000")).writeTo(w.addSheet());
        w.close();
    }
    QString erro;
    const auto csv = testsupport::leComLibreOffice(arquivo, pasta.path(), false, &erro);
    ASSERT_EQ(csv.size(), 4u) << erro.toStdString();
    using testsupport::celulaCsv;
    EXPECT_EQ(celulaCsv(csv, 1, 9), QStringLiteral("Custo total das Entradas"));
    EXPECT_EQ(celulaCsv(csv, 4, 1), QStringLiteral("03/10/2025"));
    EXPECT_EQ(celulaCsv(csv, 4, 2), QStringLiteral("0991"));
    EXPECT_EQ(celulaCsv(csv, 4, 6), QStringLiteral("10"));
    EXPECT_EQ(celulaCsv(csv, 4, 9), QStringLiteral("50"));
    EXPECT_EQ(celulaCsv(csv, 4, 10), QStringLiteral("5"));
    EXPECT_EQ(celulaCsv(csv, 4, 13), QStringLiteral("BETA"));
}

}  // namespace
