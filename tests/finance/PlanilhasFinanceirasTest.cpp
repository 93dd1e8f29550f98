/*
 * Runs the finance workbooks, searches, day panel, product apportionment and payment instructions
 * against rows with fixed keys, and compares the results with figures worked out by hand. The
 * fixtures commit their rows through pfPrepara, and most of the code under test then reads them
 * through the transaction of pfTr. Workbooks are written to a work folder and read back with the
 * project's own reader, and two tests read them again through LibreOffice as CSV. The rules that
 * need no rows, such as search periods, panel texts and share rounding, are plain tests without
 * the database.
 */
#include "finance/UnInstrucoesPagtoPessoa.h"
#include "finance/UnPesquisasProntas.h"
#include "finance/UnPlanilhaFluxoCaixa.h"
#include "finance/UnPlanilhaMovimentos.h"
#include "finance/UnRateioCentroCustoProduto.h"
#include "platform/db/Sql.h"
#include "platform/workbook/Workbook.h"
#include "shared/MainConnection.h"
#include "shared/UnWeb.h"
#include "support/TestDatabase.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QUrl>
#include <gtest/gtest.h>

// The cash-flow and movements workbooks, the ready-made searches and the
// day's panel, the apportionment from products and the payment
// instructions, on the test database.
namespace {

using platform::Decimal;
namespace wb = platform::workbook;

// Takes the amount as text with a decimal point, so an expected value such as 33.33 reaches
// Decimal without passing through a double.
Decimal pfV(const char* s) { return Decimal::fromSql(QLatin1String(s)); }
// Needed for literals with accents: read as Latin-1, each accented letter of the UTF-8 source
// would turn into two characters and no comparison would match.
QString pfU(const char* s) { return QString::fromUtf8(s); }

// The commit is what makes the rows visible to the separate transaction the tests read with. It
// also means the rows outlast the test, so the fixtures clear or overwrite them at each set-up.
void pfPrepara(const QStringList& sql)
{
    testsupport::execute(sql);
    shared::mainConnection().IBTransaction.commit();
}

platform::db::Transaction& pfTr() { return shared::mainConnection().IBT_Gen; }

// Converts every sheet of the workbook to CSV with LibreOffice (its fresh
// profile shows numbers with English separators) and answers the lines of
// the first sheet.
QStringList pfCsv(const QString& pasta, const QString& caminho)
{
    // Emptying the output folder first keeps a CSV from an earlier conversion from being taken for
    // this one. It also means a second call with the same folder discards the files of the first.
    const QString saida = QDir(pasta).filePath(QStringLiteral("csv"));
    QDir(saida).removeRecursively();
    QDir().mkpath(saida);
    QProcess lo;
    // HOME and the UserInstallation argument both point into the work folder, so the conversion
    // neither depends on the profile of whoever runs the tests nor collides with an office window
    // already open under it.
    lo.setWorkingDirectory(pasta);
    auto env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), pasta);
    lo.setProcessEnvironment(env);
    // The 59 in the filter options is the character code of the semicolon, the separator the
    // expected lines are written with. Changing the options changes the text of every line the
    // callers compare.
    lo.start(QStringLiteral("soffice"), {QStringLiteral("--headless"), QStringLiteral("--norestore"),
                                         QStringLiteral("-env:UserInstallation=file://") + pasta + QStringLiteral("/lo"),
                                         QStringLiteral("--convert-to"),
                                         QStringLiteral("csv:Text - txt - csv (StarCalc):59,34,76,1,,1046,false,true,true,false,false,-1"),
                                         QStringLiteral("--outdir"), saida, caminho});
    // A missing program, a slow start or an unfinished conversion all give an empty list instead
    // of a failure here. The callers decide what that means: a skip on a developer's machine, a
    // failed size check where CI is "true".
    if (!lo.waitForStarted(30000) || !lo.waitForFinished(180000))
        return {};
    // The files are sorted by name, so the one taken is the first by file name, which is the sheet
    // itself when the workbook has a single one.
    const QStringList csv = QDir(saida).entryList({QStringLiteral("*.csv")}, QDir::Files, QDir::Name);
    if (csv.isEmpty())
        return {};
    QFile f(QDir(saida).filePath(csv.first()));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    // A final line break leaves an empty last element after the split. Dropping the blank tail
    // makes the list size equal the number of sheet rows, which the tests assert before they index
    // into it.
    QStringList linhas = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
    while (!linhas.isEmpty() && linhas.last().trimmed().isEmpty())
        linhas.removeLast();
    return linhas;
}

// The raw styles of the workbook (the fill colours are checked there).
QByteArray pfEstilos(const QString& caminho)
{
    // With -p the entry goes to standard output, so nothing is unpacked to disk. If unzip cannot
    // run, the result is empty and the colour check fails; there is no skip for this tool.
    QProcess unzip;
    unzip.start(QStringLiteral("unzip"), {QStringLiteral("-p"), caminho, QStringLiteral("xl/styles.xml")});
    unzip.waitForFinished(30000);
    return unzip.readAllStandardOutput();
}

// --- the cash-flow forecast workbook ------------------------------------------------------------

class PlanilhaFluxoCaixa : public testsupport::DatabaseSuite {
protected:
    // Leaves the forecast table empty and the two companies and two reasons in place, ready for
    // the test to add its own forecast rows with previsao.
    void SetUp() override
    {
        DatabaseSuite::SetUp();
        // The forecast rows are deleted because previsao inserts them with small fixed keys that a
        // second run would repeat. The lookup rows use "update or insert" and simply overwrite
        // themselves. Reason 9721 is not released and 9722 is, which the access test relies on to
        // tell the two apart.
        pfPrepara({
            QStringLiteral("delete from MOV_PREVISAO_DESPESA"),
            QStringLiteral("update or insert into TAB_GRUPO_MOTIVO (ID_GRUPO_MOTIVO, NM_GRUPO_MOTIVO) values (9791, 'GRUPO PLANILHA')"),
            QStringLiteral("update or insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA, CT_EMPRESA) values (9711, 'MATRIZ LTDA', 'MATRIZ', 'S')"),
            QStringLiteral("update or insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA, CT_EMPRESA) values (9712, 'FILIAL LTDA', 'FILIAL', 'S')"),
            QStringLiteral("update or insert into TAB_MOTIVO_FINANC (ID_MOTIVO_FINANC, DS_MOTIVO_FINANC, ID_GRUPO_MOTIVO, ST_CATEGORIA_LIBERADO) values (9721, 'ALUGUEL', 9791, 'N')"),
            QStringLiteral("update or insert into TAB_MOTIVO_FINANC (ID_MOTIVO_FINANC, DS_MOTIVO_FINANC, ID_GRUPO_MOTIVO, ST_CATEGORIA_LIBERADO) values (9722, 'VENDAS', 9791, 'S')"),
        });
    }
    // Inserts and commits one forecast row. The last four arguments are, in order, receipts
    // forecast, receipts entered, expenses programmed and expenses entered, given as SQL numbers.
    // The same day goes into both the movement and the adjusted date.
    static void previsao(int id, int empresa, const char* dia, int motivo, const char* recPrev, const char* recLanc,
                         const char* prog, const char* lanc)
    {
        // The marker %3 stands twice in the statement and a single arg call fills both places, so
        // the following arg calls continue at %4.
        pfPrepara({QStringLiteral("insert into MOV_PREVISAO_DESPESA (ID_PREVISAO_DESPESA, ID_EMPRESA, DT_MOVIMENTO, DT_AJUSTADA,"
                                  " ID_MOTIVO_FINANC, VL_REC_PREVISTA, VL_REC_LANCADA, VL_PROGRAMADO, VL_LANCADO)"
                                  " values (%1, %2, '%3', '%3', %4, %5, %6, %7, %8)")
                       .arg(id)
                       .arg(empresa)
                       .arg(QLatin1String(dia))
                       .arg(motivo)
                       .arg(QLatin1String(recPrev), QLatin1String(recLanc), QLatin1String(prog), QLatin1String(lanc))});
    }
    QString pasta = testsupport::workFolder(QStringLiteral("planilha-fluxo"));
};

// Follows three forecast rows from the query to the finished sheet: first the order of the lines,
// then the cells, formulas and formats, and last the text a second program shows for them.
TEST_F(PlanilhaFluxoCaixa, TwoDaysWithTheirTotalsAndRunningBalance)
{
    // Day 1: two reasons, the higher key first in the table; day 2: one row
    // of the other company; a row outside the period.
    previsao(1, 9711, "2026-03-02", 9722, "100", "50", "0", "0");
    // Written second but expected first in the result, since its reason key 9721 is lower than
    // 9722. The test would not notice missing ordering if the rows were inserted in key order.
    previsao(2, 9711, "2026-03-02", 9721, "0", "0", "30", "20");
    previsao(3, 9712, "2026-03-03", 9722, "10", "0", "5", "0");
    previsao(4, 9711, "2026-03-09", 9722, "999", "0", "0", "0");
    TRestricaoAcessoFinanceiroUsuario completo;
    // The empty company argument asks for all companies. The row of 9 March lies outside the 1 to
    // 5 March period, which leaves three of the four rows.
    const auto linhas = finance::LePrevisaoFluxo(pfTr(), QDate(2026, 3, 1), QDate(2026, 3, 5), std::nullopt, completo);
    // An assertion and not an expectation, because the lines below index into the result.
    ASSERT_EQ(linhas.size(), 3u);
    EXPECT_EQ(linhas[0].motivo, QStringLiteral("ALUGUEL")) << "reasons of a day in key order";
    EXPECT_EQ(linhas[2].empresa, QStringLiteral("FILIAL"));

    const QString caminho = QDir(pasta).filePath(QStringLiteral("Fluxo.xlsx"));
    finance::GravaPlanilhaFluxoCaixa(caminho, linhas, QDate(2026, 3, 1), pfV("1000"));
    // The reader counts rows and columns from zero while the formulas use sheet names, so cell(4,
    // 10) is K5. Keep this shift in mind when comparing an index with a formula below.
    const wb::SheetContents s = wb::Reader(caminho).sheet(0);
    // The masks are in Brazilian notation and go through the same conversion to a format code the
    // workbook library offers, so the test compares codes and not the mask text. Daily and running
    // balances carry the currency sign; the other amounts do not.
    const QString saldo = wb::maskFormatCode(QStringLiteral("R$ #.##0,00;\\(R$ #.##0,00\\)"));
    const QString valor = wb::maskFormatCode(QStringLiteral("#.##0,00;\\(#.##0,00\\)"));
    EXPECT_EQ(s.text(0, 0), QStringLiteral("Data"));
    EXPECT_EQ(s.text(0, 10), QStringLiteral("Saldo Acumulado"));
    EXPECT_TRUE(s.cell(0, 3)->bold);
    // Row 2: the opening balance, the day before the start as text.
    EXPECT_EQ(s.text(1, 0), QStringLiteral("28/02/2026"));
    // The opening row and the total rows both hold their day as text but in different orders:
    // 28/02/2026 here is day first, while the total of 2 March reads 03/02/2026. Data rows hold
    // true dates instead.
    EXPECT_EQ(s.cell(1, 0)->type, wb::CellType::Text);
    EXPECT_EQ(s.text(1, 1), QStringLiteral("Saldo Inicial"));
    // This is the opening balance handed to the writer, and the start of the chain of balances in
    // column K.
    EXPECT_DOUBLE_EQ(s.cell(1, 10)->number, 1000);
    EXPECT_EQ(s.cell(1, 10)->numberFormat, saldo);
    // Rows 3 and 4: day 1's data; row 5 its total.
    EXPECT_EQ(s.cell(2, 0)->type, wb::CellType::Date);
    EXPECT_EQ(s.cell(2, 0)->dateTime.date(), QDate(2026, 3, 2));
    EXPECT_EQ(s.text(2, 1), QStringLiteral("ALUGUEL"));
    EXPECT_DOUBLE_EQ(s.cell(2, 8)->number, 50);  // Despesa Total = 30 + 20
    EXPECT_EQ(s.cell(2, 8)->numberFormat, valor);
    EXPECT_DOUBLE_EQ(s.cell(3, 5)->number, 150);  // Receita Total = 100 + 50
    EXPECT_EQ(s.text(4, 0), QStringLiteral("03/02/2026")) << "the total row's day as text, month first";
    EXPECT_EQ(s.cell(4, 0)->type, wb::CellType::Text);
    EXPECT_EQ(s.text(4, 1), pfU("Total Diário"));
    // The range covers just the data rows of that day, sheet rows 3 and 4. The cell carries the
    // formula and also its computed number, here 100 + 0, so both are checked.
    EXPECT_EQ(s.cell(4, 3)->formula, QStringLiteral("SUM(D3:D4)"));
    EXPECT_DOUBLE_EQ(s.cell(4, 3)->number, 100);
    // The daily balance is total receipts less total expenses of the same total row: F5 is 150 and
    // I5 is 50.
    EXPECT_EQ(s.cell(4, 9)->formula, QStringLiteral("F5 - I5"));
    EXPECT_DOUBLE_EQ(s.cell(4, 9)->number, 100);  // 150 - 50
    EXPECT_EQ(s.cell(4, 9)->numberFormat, saldo);
    // The running balance adds the day's balance to the previous balance cell. For the first day
    // that is the opening balance in K2, so 1000 + 100 gives 1100.
    EXPECT_EQ(s.cell(4, 10)->formula, QStringLiteral("K2 + J5"));
    EXPECT_DOUBLE_EQ(s.cell(4, 10)->number, 1100);
    // Row 6 day 2, row 7 its total over row 6 only, the balance from K5.
    EXPECT_EQ(s.text(5, 2), QStringLiteral("FILIAL"));
    // A day with one row still gets a range formula, with the same cell at both ends.
    EXPECT_EQ(s.cell(6, 5)->formula, QStringLiteral("SUM(F6:F6)"));
    // The chain goes from total row to total row and passes over the data row between them: K5
    // holds 1100, J7 is 10 - 5, and the result is 1105.
    EXPECT_EQ(s.cell(6, 10)->formula, QStringLiteral("K5 + J7"));
    EXPECT_DOUBLE_EQ(s.cell(6, 10)->number, 1105);
    // Heading, opening balance, two rows and a total for the first day, one row and a total for
    // the second make seven. A row from outside the period or an extra total would show here.
    EXPECT_EQ(s.rowCount(), 7);
    // The total rows and row 2 filled red 146, green 205, blue 220.
    EXPECT_TRUE(pfEstilos(caminho).contains("FF92CDDC")) << pfEstilos(caminho).toStdString();

    const QStringList csv = pfCsv(pasta, caminho);
    // Outside CI a missing LibreOffice ends the test as skipped, after the checks above have
    // already run. Where CI is "true" the empty list goes on to the size assertion and fails
    // there.
    if (csv.isEmpty() && qEnvironmentVariable("CI") != QLatin1String("true"))
        GTEST_SKIP() << "soffice (libreoffice-calc) is needed for the second reader";
    ASSERT_EQ(csv.size(), 7) << csv.join(QLatin1Char('\n')).toStdString();
    // The opening amount appears twice, in the daily and in the running balance column. The cell
    // checks above look only at column K, so this line is what covers column J.
    EXPECT_EQ(csv[1].trimmed(), QStringLiteral("28/02/2026;Saldo Inicial;;;;;;;;R$ 1,000.00;R$ 1,000.00"));
    EXPECT_EQ(csv[4].trimmed(), pfU("03/02/2026;Total Diário;;100;50;150;30;20;50;R$ 100.00;R$ 1,100.00"));
    EXPECT_EQ(csv[6].trimmed(), pfU("03/03/2026;Total Diário;;10;0;10;5;0;5;R$ 5.00;R$ 1,105.00"));
}

// One row has receipts alone and the other expenses alone, in different companies and with
// different release flags, so each restriction shows by which of the two reasons survives.
TEST_F(PlanilhaFluxoCaixa, CompanyAccessAndAnEmptyPeriod)
{
    previsao(1, 9711, "2026-03-02", 9722, "100", "0", "0", "0");
    previsao(2, 9712, "2026-03-02", 9721, "0", "0", "30", "0");
    TRestricaoAcessoFinanceiroUsuario completo, pagar, receber, sem, liberado;
    pagar.TipoAcessoFinanceiro = opSomentePagar;
    receber.TipoAcessoFinanceiro = opSomenteReceber;
    sem.TipoAcessoFinanceiro = opSemAcesso;
    // Keeps the reasons whose release flag is 'S' in the fixture, which is 9722 and not 9721.
    liberado.bSomenteCategoriaLiberado = true;
    const struct {
        const char* caso;
        std::optional<int> empresa;
        // The table refers to the restriction objects and does not copy them, so they have to be
        // declared before it and live as long as it does.
        const TRestricaoAcessoFinanceiroUsuario& r;
        QStringList motivos;
    } casos[] = {
        {"todas as empresas", std::nullopt, completo, {"ALUGUEL", "VENDAS"}},
        {"uma empresa", 9711, completo, {"VENDAS"}},
        {"só a pagar: as receitas somem", std::nullopt, pagar, {"ALUGUEL"}},
        {"só a receber", std::nullopt, receber, {"VENDAS"}},
        {"sem acesso", std::nullopt, sem, {}},
        {"motivos liberados", std::nullopt, liberado, {"VENDAS"}},
    };
    for (const auto& c : casos) {
        QStringList motivos;
        for (const auto& l : finance::LePrevisaoFluxo(pfTr(), QDate(2026, 3, 1), QDate(2026, 3, 31), c.empresa, c.r))
            motivos << l.motivo;
        // Sorted so that this test depends on which rows are returned and not on their order,
        // which the previous test checks.
        motivos.sort();
        EXPECT_EQ(motivos, c.motivos) << c.caso;
    }
    // A month without rows must give an empty list, not an error.
    EXPECT_TRUE(finance::LePrevisaoFluxo(pfTr(), QDate(2026, 4, 1), QDate(2026, 4, 30), std::nullopt, completo).empty());
}

// --- the ready-made searches and the day's panel ------------------------------------------------

TEST(PesquisasProntas, PeriodsOfTheSearches)
{
    using finance::SituacaoBaixa;
    using finance::TipoMovimentoGestao;
    // Both dates are fixed, a Monday and a Wednesday, so the results do not change with the day
    // the tests run.
    const QDate segunda(2026, 3, 16), quarta(2026, 3, 18);
    // From Monday 16 March the period reaches back to Saturday the 14th, which brings in what fell
    // due over the weekend. On the Wednesday below, the period starts on the day itself.
    const auto f3seg = finance::FiltroPreDefinido(3, segunda);
    EXPECT_EQ(f3seg.vencimento.inicial, QDate(2026, 3, 14)) << "a Monday takes the weekend";
    EXPECT_EQ(f3seg.vencimento.final, segunda);
    EXPECT_EQ(finance::FiltroPreDefinido(4, quarta).vencimento.inicial, quarta);
    EXPECT_EQ(f3seg.tipoMovimento, TipoMovimentoGestao::Recebimentos);
    // The period starts 31 days back and ends yesterday: from 18 March that is 15 February to 17
    // March. The day panel test below uses the same limit for its overdue figures.
    const auto atraso = finance::FiltroPreDefinido(2, quarta);
    EXPECT_EQ(atraso.vencimento.inicial, QDate(2026, 2, 15));
    EXPECT_EQ(atraso.vencimento.final, QDate(2026, 3, 17)) << "30 days never includes today";
    EXPECT_EQ(atraso.situacaoBaixa, SituacaoBaixa::Pendentes);
    // 16 April lies 29 days ahead of 18 March, which makes thirty days when today is counted in.
    EXPECT_EQ(finance::FiltroPreDefinido(19, quarta).vencimento.final, QDate(2026, 4, 16));
    // A leap year is used so that the last day has to come from the calendar: February 2028 ends
    // on the 29th.
    const auto mes = finance::FiltroPreDefinido(13, QDate(2028, 2, 10));
    EXPECT_EQ(mes.baixa.inicial, QDate(2028, 2, 1));
    EXPECT_EQ(mes.baixa.final, QDate(2028, 2, 29));
    EXPECT_EQ(mes.ordenacao, 7);
    const auto antecipados = finance::FiltroPreDefinido(23, quarta);
    EXPECT_EQ(antecipados.tipoMovFinanc, 8);
    EXPECT_TRUE(antecipados.incluirAntecipados);
    const auto ultimos = finance::FiltroPreDefinido(16, quarta);
    EXPECT_TRUE(ultimos.ultimosRegistros);
    EXPECT_EQ(ultimos.ordenacao, 3);
    // Every search starts from the reset: nothing else set.
    const auto reset = finance::FiltrosGestaoFinanceira{};
    // This search sets an ordering and no period at all. Checking that the three periods stay
    // inactive shows that nothing is carried over from the searches asked for before it.
    const auto f12 = finance::FiltroPreDefinido(12, quarta);
    EXPECT_EQ(f12.ordenacao, 3);
    EXPECT_FALSE(f12.emissao.ativo() || f12.vencimento.ativo() || f12.baixa.ativo());
    EXPECT_EQ(finance::FiltroPreDefinido(17, quarta).ordenacao, reset.ordenacao);
    // The names of the list and the proposed workbook names.
    const QStringList lista = finance::ListaFiltrosPreDefinidos();
    // The list is indexed from zero while the searches are numbered from one, so position 17 is
    // search 18. Search 23 has a filter, checked above, but its name comes back empty.
    EXPECT_EQ(lista.size(), 22);
    EXPECT_EQ(lista[17], QStringLiteral("Fluxo de Caixa no Dia"));
    EXPECT_EQ(finance::NumeroFiltroPreDefinido(17), 18);
    EXPECT_EQ(finance::NomeFiltroPreDefinido(18), QStringLiteral("Fluxo de Caixa no Dia"));
    EXPECT_EQ(finance::NomeFiltroPreDefinido(23), QString()) << "Antecipados Pendentes: no name";
}

// Covers the panel wording without a database. The flag picks the colour, red for payables and
// green for the rest, and a figure with nothing in it becomes a plain text that is not bold.
TEST(PesquisasProntas, PanelTexts)
{
    using C = finance::TextoPainel::Cor;
    const auto nada = finance::TextoFiguraDia({}, true);
    EXPECT_EQ(nada.texto, QStringLiteral("- Nada Consta -"));
    EXPECT_FALSE(nada.negrito);
    // The amount gets Brazilian separators and two decimals, with the count in brackets after it,
    // so 1234.5 over three documents reads "1.234,50 (3)". The count takes thousands separators
    // too, as the case with 1200 shows.
    const auto pagar = finance::TextoFiguraDia({pfV("1234.5"), 3}, true);
    EXPECT_EQ(pagar.texto, QStringLiteral("1.234,50 (3)"));
    EXPECT_TRUE(pagar.negrito);
    EXPECT_EQ(pagar.cor, C::Vermelho);
    EXPECT_EQ(finance::TextoFiguraDia({pfV("5"), 1200}, false).texto, QStringLiteral("5,00 (1.200)"));
    EXPECT_EQ(finance::TextoFiguraDia({pfV("5"), 1}, false).cor, C::Verde);
    // The difference is written without a sign and a letter gives its direction: 100 less 150 is
    // "50,00 D" in red, the reverse "50,00 C" in green. Equal amounts give the same text as an
    // empty figure.
    const auto debito = finance::TextoSaldoDia(pfV("100"), pfV("150"));
    EXPECT_EQ(debito.texto, QStringLiteral("50,00 D"));
    EXPECT_EQ(debito.cor, C::Vermelho);
    EXPECT_EQ(finance::TextoSaldoDia(pfV("150"), pfV("150")).texto, QStringLiteral("- Nada Consta -"));
    const auto credito = finance::TextoSaldoDia(pfV("150"), pfV("100"));
    EXPECT_EQ(credito.texto, QStringLiteral("50,00 C"));
    EXPECT_EQ(credito.cor, C::Verde);
}

// Documents of the movement tests: people 9731 and 9732, reasons 9741
// (released) and 9742, cost centres 9751..9753, operation 9761.
class DocumentosPlanilha : public testsupport::DatabaseSuite {
protected:
    // Prepares the people, reasons and cost centres the tests share. Financial documents and
    // operations are left out, so that each test adds its own with documento and operacao.
    void SetUp() override
    {
        DatabaseSuite::SetUp();
        // Rows that point at an operation are removed before the operation: first the financial
        // documents, then the items, then the operations themselves. Only the keys the tests use
        // are deleted from the operation tables, but MOV_FINANCEIRO is emptied, since the tests
        // count its rows.
        pfPrepara({
            QStringLiteral("delete from MOV_FINANCEIRO"),
            QStringLiteral("delete from MOV_NF_COMERCIO_ITEM where ID_NF_COMERCIO in (9761, 9762, 9763)"),
            QStringLiteral("delete from MOV_NF_COMERCIO where ID_NF_COMERCIO in (9761, 9762, 9763)"),
            QStringLiteral("update or insert into TAB_GRUPO_MOTIVO (ID_GRUPO_MOTIVO, NM_GRUPO_MOTIVO) values (9791, 'GRUPO PLANILHA')"),
            QStringLiteral("update or insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA, NO_CNPJ_CPF) values (9731, 'ANA SILVA', 'ANA', '12345678909')"),
            QStringLiteral("update or insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA) values (9732, 'BRUNO', 'BRUNO')"),
            QStringLiteral("update or insert into TAB_MOTIVO_FINANC (ID_MOTIVO_FINANC, DS_MOTIVO_FINANC, ID_GRUPO_MOTIVO, ST_CATEGORIA_LIBERADO) values (9741, 'SERVICOS', 9791, 'S')"),
            QStringLiteral("update or insert into TAB_MOTIVO_FINANC (ID_MOTIVO_FINANC, DS_MOTIVO_FINANC, ID_GRUPO_MOTIVO, ST_CATEGORIA_LIBERADO) values (9742, 'ALUGUEL', 9791, 'N')"),
            QStringLiteral("update or insert into TAB_GRUPO_CUSTO (ID_GRUPO_CUSTO, NM_GRUPO_CUSTO) values (9792, 'GC PLANILHA')"),
            QStringLiteral("update or insert into TAB_CENTRO_CUSTO (ID_CENTRO_CUSTO, ID_GRUPO_CUSTO, NM_CENTRO_CUSTO) values (9751, 9792, 'CC A')"),
            QStringLiteral("update or insert into TAB_CENTRO_CUSTO (ID_CENTRO_CUSTO, ID_GRUPO_CUSTO, NM_CENTRO_CUSTO) values (9752, 9792, 'CC B')"),
            QStringLiteral("update or insert into TAB_CENTRO_CUSTO (ID_CENTRO_CUSTO, ID_GRUPO_CUSTO, NM_CENTRO_CUSTO) values (9753, 9792, 'CC C')"),
        });
    }
    // A document of person 9731, reason 9741, 100.00 open; extra columns
    // as SQL literals.
    static QString documento(int id, const QMap<QString, QString>& extra = {})
    {
        // The defaults describe an unpaid receivable issued on 2 March. Type 2 is the receivable
        // side and type 1 the payable side, as the day panel test shows. An entry in extra
        // replaces the default of the same column or adds a new one, and text and dates must bring
        // their own SQL quotes.
        QMap<QString, QString> c{{"ID_FINANCEIRO", QString::number(id)},
                                 {"ID_PESSOA", "9731"},
                                 {"ID_EMPRESA", "1"},
                                 {"ID_MOTIVO_FINANC", "9741"},
                                 {"ID_TP_MOV_FINANC", "2"},
                                 {"DT_EMISSAO", "'2026-03-02'"},
                                 {"DT_VENCTO", "'2026-03-31'"},
                                 {"VL_DOCUMENTO", "100"},
                                 {"VL_BAIXA", "100"},
                                 {"NO_DOCUMENTO", QStringLiteral("'D%1'").arg(id)},
                                 {"ID_SITUACAO_COBRANCA", "0"}};
        for (auto it = extra.begin(); it != extra.end(); ++it)
            c[it.key()] = it.value();
        // QMap gives its keys and its values in the same ascending key order, so each value lines
        // up with its column however the extras were listed. The method only builds the statement;
        // pfPrepara runs it.
        return QStringLiteral("insert into MOV_FINANCEIRO (%1) values (%2)")
            .arg(QStringList(c.keys()).join(QLatin1Char(',')), QStringList(c.values()).join(QLatin1Char(',')));
    }
    // Amount and percentage are stored as given and not derived from each other, so the caller has
    // to keep them consistent, as in 60 and 30 % for a document of 200.
    static QString rateio(int id, int doc, int centro, const char* valor, const char* po)
    {
        return QStringLiteral("insert into MOV_FINANCEIRO_CENTRO_CUSTO (ID_FINANCEIRO_CENTRO_CUSTO, ID_FINANCEIRO, ID_CENTRO_CUSTO,"
                              " VL_RATEIO, PO_RATEIO) values (%1, %2, %3, %4, %5)")
            .arg(id)
            .arg(doc)
            .arg(centro)
            .arg(QLatin1String(valor), QLatin1String(po));
    }
    // Names no total for the operation, which the commission case of the workbook test depends on.
    // The issue date of 2 March puts it inside the month the apportionment run asks for.
    static QString operacao(int id)
    {
        return QStringLiteral("insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_NAT_OPERACAO, ID_DESTINATARIO_REMETENTE,"
                              " ID_ST_NF, DT_EMISSAO) values (%1, 1, 1, 9731, 1, '2026-03-02')")
            .arg(id);
    }
    QString pasta = testsupport::workFolder(QStringLiteral("planilha-movimentos"));
};

// Each document is built to count in exactly one figure of the panel or in none, and the amounts
// all differ, so a document landing in the wrong figure shows by its value.
TEST_F(DocumentosPlanilha, DayPanelFiguresAndThePayablesOnlyUser)
{
    const QDate hoje(2026, 3, 18);
    // Documents 1 and 2 fall due today on either side. Of the two old payables just the one due on
    // 15 February is within the limit. Document 5 was due on 1 March, but having been paid today
    // it counts as received.
    pfPrepara({
        documento(1, {{"ID_TP_MOV_FINANC", "2"}, {"DT_VENCTO", "'2026-03-18'"}, {"VL_BAIXA", "100"}}),
        documento(2, {{"ID_TP_MOV_FINANC", "1"}, {"DT_VENCTO", "'2026-03-18'"}, {"VL_BAIXA", "150"}}),
        // Overdue: 31 days back counts, 32 does not, today is not overdue.
        documento(3, {{"ID_TP_MOV_FINANC", "1"}, {"DT_VENCTO", "'2026-02-15'"}, {"VL_BAIXA", "7"}}),
        documento(4, {{"ID_TP_MOV_FINANC", "1"}, {"DT_VENCTO", "'2026-02-14'"}, {"VL_BAIXA", "9"}}),
        // Paid today.
        documento(5, {{"ID_TP_MOV_FINANC", "2"}, {"DT_VENCTO", "'2026-03-01'"}, {"DT_BAIXA", "'2026-03-18'"}, {"VL_BAIXA", "40"}}),
    });
    finance::AcessoGestao todos;
    // Both access flags are switched on, so in this first reading no figure is held back for lack
    // of permission.
    todos.stFinanceiro = todos.stFaturamento = QStringLiteral("S");
    const finance::ResumoDia r = finance::LeResumoDia(pfTr(), hoje, todos);
    EXPECT_EQ(r.aReceberDia.valor, pfV("100"));
    EXPECT_EQ(r.aPagarDia.valor, pfV("150"));
    EXPECT_EQ(r.aPagarAtraso.valor, pfV("7"));
    EXPECT_EQ(r.aPagarAtraso.qtde, 1);
    EXPECT_EQ(r.recebidoDia.valor, pfV("40"));
    EXPECT_EQ(r.recebidoDia.qtde, 1);
    // The only document with a payment date is a receivable, so the paid figure has to stay at
    // zero.
    EXPECT_EQ(r.pagoDia.qtde, 0);
    EXPECT_EQ(finance::TextoSaldoDia(r.aReceberDia.valor, r.aPagarDia.valor).texto, QStringLiteral("50,00 D"));

    // Copies the full access and narrows just the financial restriction, so any difference from
    // the first reading comes from that one setting.
    finance::AcessoGestao pagar = todos;
    pagar.restricao.TipoAcessoFinanceiro = opSomentePagar;
    const finance::ResumoDia p = finance::LeResumoDia(pfTr(), hoje, pagar);
    EXPECT_EQ(p.aReceberDia.qtde, 0) << "a payables-only user sees no receivables";
    EXPECT_EQ(p.recebidoDia.qtde, 0);
    EXPECT_EQ(p.aPagarDia.valor, pfV("150"));
}

// --- the movements workbook ---------------------------------------------------------------------

TEST(PlanilhaMovimentosRegras, ChecksAndAdjustments)
{
    // The check takes the options by reference and may change them. Its notices are of two kinds:
    // refusals, where the options cannot be used, and notes with recusa false, which report a
    // change it has already made.
    const QDate hoje(2026, 3, 2);
    using O = finance::OpcoesPlanilhaMovimento;
    O semColunas = O::padrao(hoje);
    // Group 1 holds the fields of the default state, so switching it off leaves nothing to print.
    semColunas.marcaGrupo(1, false);
    EXPECT_EQ(finance::VerificaOpcoesPlanilha(semColunas).front().texto, pfU("Marque os campo desejados para impressão!"));
    O semTipos = O::padrao(hoje);
    semTipos.tipos = {};
    const auto t = finance::VerificaOpcoesPlanilha(semTipos);
    EXPECT_EQ(t.front().texto, pfU("Informe os tipos de movimento financeiro desejados."));
    EXPECT_EQ(t.front().titulo, QStringLiteral("Aviso do Sistem"));
    O semSituacao = O::padrao(hoje);
    semSituacao.baixado = semSituacao.naoBaixado = false;
    EXPECT_EQ(finance::VerificaOpcoesPlanilha(semSituacao).front().texto, pfU("Informe as situações de baixa desejadas."));
    O referencia = O::padrao(hoje);
    // The default period is the day passed to padrao, so a reference date one day earlier comes
    // before the issue period and is refused.
    referencia.referencia = hoje.addDays(-1);
    EXPECT_EQ(finance::VerificaOpcoesPlanilha(referencia).front().texto,
              pfU("A data de referência deve ser posterior ao período de emissão."));

    O motivo = O::padrao(hoje);
    // Ordering 4 needs a column of group 3. Rather than refuse, the check marks the group and its
    // column in the object it was given, and the test reads both back from that same object.
    motivo.ordem = 4;
    auto a = finance::VerificaOpcoesPlanilha(motivo);
    ASSERT_EQ(a.size(), 1u);
    EXPECT_FALSE(a[0].recusa);
    EXPECT_EQ(a[0].texto, pfU("A opção 3 do conteúdo da planilha foi marcada para permitir a ordenação escolhida."));
    EXPECT_TRUE(motivo.grupos[3] && motivo.coluna("ckb3GrupoContabil"));
    EXPECT_FALSE(finance::MontaConsultaPlanilha(motivo, {}).sql.contains(QLatin1String("fcc")))
        << "no apportionment part unless option 2 or a cost-centre filter asks";
    // Ordering 5 needs the cost centre, so here group 2 is marked. That also brings the
    // apportionment join into the query, the part the previous case shows to be absent.
    O centro = O::padrao(hoje);
    centro.ordem = 5;
    a = finance::VerificaOpcoesPlanilha(centro);
    ASSERT_EQ(a.size(), 1u);
    EXPECT_EQ(a[0].texto, pfU("A opção 2 do conteúdo da planilha foi marcada para permitir a ordenação escolhida."));
    EXPECT_TRUE(centro.coluna("ckb2CentroCusto"));
    EXPECT_TRUE(finance::MontaConsultaPlanilha(centro, {}).sql.contains(QLatin1String("tcc_det.id_centro_custo = fcc.id_centro_custo")));
    // Marking the commission group moves operacaoComercial to 1, which limits the workbook to
    // documents linked to an operation. The workbook test depends on this adjustment further down.
    O comissao = O::padrao(hoje);
    comissao.marcaGrupo(8, true);
    a = finance::VerificaOpcoesPlanilha(comissao);
    ASSERT_EQ(a.size(), 1u);
    EXPECT_EQ(comissao.operacaoComercial, 1);
}

// One set of seven documents serves all the cases below, each of which picks out a few by issue
// date, person, cost centre, settlement or inclusion time. Changing a document therefore means
// going over the counts of every case.
TEST_F(DocumentosPlanilha, MovementsWorkbookCasesReadBack)
{
    pfPrepara({
        operacao(9761),
        documento(1),
        // Split over three centres: 50 %, 30 %, 20 %.
        documento(2, {{"DT_EMISSAO", "'2026-03-03'"}, {"VL_DOCUMENTO", "200"}, {"VL_BAIXA", "200"}, {"ID_TP_RATEIO", "-2"}}),
        rateio(97001, 2, 9751, "100", "50"),
        rateio(97002, 2, 9752, "60", "30"),
        rateio(97003, 2, 9753, "40", "20"),
        // Paid later than the reference date.
        documento(3, {{"DT_EMISSAO", "'2026-03-03'"}, {"DT_BAIXA", "'2026-03-20'"}, {"VL_BAIXA", "90"}, {"ID_PESSOA", "9732"},
                      {"ID_MOTIVO_FINANC", "9742"}, {"VL_JUROS", "3"}, {"VL_MULTA", "2"}}),
        // Of an operation whose total is 0: the base stays empty.
        documento(4, {{"DT_EMISSAO", "'2026-03-03'"}, {"ID_NF_COMERCIO", "9761"}}),
        // Another day, not in the default period.
        documento(5, {{"DT_EMISSAO", "'2026-03-09'"}}),
        // Included at 01/03 23:59.
        documento(6, {{"DT_EMISSAO", "'2026-02-01'"}, {"DH_LOG_INC", "'2026-03-01 23:59:00'"}}),
        documento(7, {{"DT_EMISSAO", "'2026-02-01'"}, {"DH_LOG_INC", "'2026-03-02 00:00:01'"}}),
    });
    using O = finance::OpcoesPlanilhaMovimento;
    const TRestricaoAcessoFinanceiroUsuario completo;
    // Writes one workbook and gives back the number of data rows with the path. Removing an older
    // file first means that whatever is read afterwards was written by this call. Headings,
    // subtotals and totals are not part of the number.
    const auto gera = [&](const O& o, const char* nome) {
        const QString caminho = QDir(pasta).filePath(QLatin1String(nome) + QStringLiteral(".xlsx"));
        QFile::remove(caminho);
        const int n = finance::GeraPlanilhaMovimentos(pfTr(), o, completo, caminho);
        return std::make_pair(n, caminho);
    };

    // The default state: documents issued today, ordered by emission and
    // number, ten headings "Emissão" to "Forma Pagto".
    {
        // Only D1 was issued on 2 March, so the default period gives one row.
        const auto [n, caminho] = gera(O::padrao(QDate(2026, 3, 2)), "padrao");
        ASSERT_EQ(n, 1);
        const wb::SheetContents s = wb::Reader(caminho).sheet(0);
        EXPECT_EQ(s.text(0, 0), pfU("Emissão"));
        EXPECT_EQ(s.text(0, 9), QStringLiteral("Forma Pagto"));
        // A null cell right after the tenth heading shows that no other group is printed by
        // default.
        EXPECT_EQ(s.cell(0, 10), nullptr);
        EXPECT_EQ(s.text(1, 1), QStringLiteral("D1"));
        EXPECT_EQ(s.cell(1, 0)->type, wb::CellType::Date);
        EXPECT_EQ(s.cell(1, 5)->type, wb::CellType::Number);
        EXPECT_DOUBLE_EQ(s.cell(1, 5)->number, 100);
        EXPECT_EQ(s.cell(1, 5)->numberFormat, wb::maskFormatCode(QStringLiteral("R$ #.##0,00;\\(R$ #.##0,00\\)")));
    }
    // The three-centre split with option 2, subtotals by emission over two
    // days and the total under the right headings.
    O dois = O::padrao(QDate(2026, 3, 2));
    // Widening the period to two days brings in D1 from the first and D2, D3 and D4 from the
    // second, enough for a subtotal to appear twice.
    dois.emissao = std::make_pair(QDate(2026, 3, 2), QDate(2026, 3, 3));
    dois.marcaGrupo(2, true);
    dois.subTotal = dois.totalGeral = true;
    {
        const auto [n, caminho] = gera(dois, "rateio");
        // 1 (day 1) + 3 shares + 3 + 4 (day 2) = 6 rows.
        ASSERT_EQ(n, 6);
        // Counting from zero, row 0 has the headings, row 1 D1 and row 2 its subtotal. Rows 3 to 7
        // are the second day, row 8 its subtotal and row 9 the grand total.
        const wb::SheetContents s = wb::Reader(caminho).sheet(0);
        EXPECT_EQ(s.text(0, 10), QStringLiteral("Centro de Custo"));
        EXPECT_EQ(s.text(2, 3), QStringLiteral("Sub-Total"));
        EXPECT_TRUE(s.cell(2, 3)->bold);
        EXPECT_DOUBLE_EQ(s.cell(2, 5)->number, 100) << "the principal's sum under \"Valor Principal\"";
        double partes = 0;
        QStringList centros;
        // The rows of D2 are found by document number and the centres sorted afterwards, so the
        // test does not fix the order of the shares within the day.
        for (int linha = 3; linha <= 7; ++linha)
            if (s.text(linha, 1) == QLatin1String("D2")) {
                // With option 2 each row carries its share, 100, 60 and 40. Had the full amount
                // been repeated on each row, the sum would be 600 and the subtotal below would be
                // wrong with it.
                partes += s.cell(linha, 5)->number;
                centros << s.text(linha, 10);
            }
        centros.sort();
        EXPECT_EQ(centros, (QStringList{QStringLiteral("CC A"), QStringLiteral("CC B"), QStringLiteral("CC C")}));
        EXPECT_DOUBLE_EQ(partes, 200);
        EXPECT_EQ(s.text(8, 3), QStringLiteral("Sub-Total"));
        EXPECT_DOUBLE_EQ(s.cell(8, 5)->number, 400);  // 200 + 100 + 100
        EXPECT_DOUBLE_EQ(s.cell(8, 7)->number, 390);  // 200 + 90 + 100
        EXPECT_EQ(s.text(9, 3), QStringLiteral("Total"));
        // The grand total adds the two days, 100 + 400, and not the subtotal rows on top of them.
        EXPECT_DOUBLE_EQ(s.cell(9, 5)->number, 500);
        EXPECT_EQ(s.rowCount(), 10);

        // pfCsv clears its folder before converting, so these lines belong to the workbook just
        // written.
        const QStringList csv = pfCsv(pasta, caminho);
        if (csv.isEmpty() && qEnvironmentVariable("CI") != QLatin1String("true"))
            GTEST_SKIP() << "soffice (libreoffice-calc) is needed for the second reader";
        ASSERT_EQ(csv.size(), 10) << csv.join(QLatin1Char('\n')).toStdString();
        EXPECT_TRUE(csv[0].startsWith(pfU("Emissão;Documento;Credor/Devedor;Histórico;Vencto;Valor Principal;Data Baixa")));
        EXPECT_TRUE(csv[1].startsWith(QStringLiteral("02/03/2026;D1;ANA;;31/03/2026;R$ 100.00;"))) << csv[1].toStdString();
        // The paid total of 490 is 100 from the first day and 390 from the second. The separators
        // at the end show twelve columns, the ten of the default state and two from option 2.
        EXPECT_EQ(csv[9].trimmed(), QStringLiteral(";;;Total;;R$ 500.00;;R$ 490.00;;;;"));
    }
    // Without option 2 and no cost-centre filter or order: one row of D2
    // with the full amount; a cost-centre filter keeps only its share's row
    // (full amount, option 2 unchecked).
    {
        // D2, D3 and D4 were issued on this day. Without the apportionment part D2 stays one row,
        // so the count is three and not five.
        O semRateio = O::padrao(QDate(2026, 3, 3));
        EXPECT_EQ(gera(semRateio, "sem-rateio").first, 3);
        // The filter goes through the shares to find the document but does not change the amount
        // shown: centre 9752 has 60 of D2, and the row still reads 200.
        semRateio.centroCusto = 9752;
        const auto [n, caminho] = gera(semRateio, "filtro-centro");
        ASSERT_EQ(n, 1);
        EXPECT_DOUBLE_EQ(wb::Reader(caminho).sheet(0).cell(1, 5)->number, 200);
    }
    // Reference date 10/03 with only "Não Baixado": D3, paid later, shows
    // an empty "Data Baixa" and its paid value; only "Baixado" drops it.
    {
        O ref = O::padrao(QDate(2026, 3, 3));
        // D3 was paid on 20 March, so seen from 10 March it is still open. The filter on person
        // 9732 leaves it as the only candidate.
        ref.referencia = QDate(2026, 3, 10);
        ref.baixado = false;
        ref.credorDevedor = 9732;
        const auto [n, caminho] = gera(ref, "referencia");
        ASSERT_EQ(n, 1);
        const wb::SheetContents s = wb::Reader(caminho).sheet(0);
        EXPECT_EQ(s.cell(1, 6), nullptr);
        // Only the payment date is blanked by the reference date; the paid value of 90 stays on
        // the row.
        EXPECT_DOUBLE_EQ(s.cell(1, 7)->number, 90);
        // The same document seen from the same date must not pass as settled, so exchanging the
        // two flags leaves no row.
        ref.baixado = true;
        ref.naoBaixado = false;
        EXPECT_EQ(gera(ref, "referencia-baixado").first, 0);
    }
    // Inclusion period 01/03 to 01/03: up to 02/03 00:00 inclusive.
    {
        O inc = O::padrao(QDate(2026, 3, 3));
        // The issue period has to be dropped, since the documents meant for this case were issued
        // in February and would not meet both conditions.
        inc.emissao.reset();
        inc.inclusao = std::make_pair(QDate(2026, 3, 1), QDate(2026, 3, 1));
        // D6, entered at 23:59 on 1 March, is in. D7, entered one second after midnight, is
        // already out.
        EXPECT_EQ(gera(inc, "inclusao").first, 1);
    }
    // Option 7 whole from column 11 and the commission base of an
    // operation with a zero total (linked documents only, empty base).
    {
        O sete = O::padrao(QDate(2026, 3, 3));
        sete.marcaGrupo(7, true);
        sete.marcaGrupo(8, true);
        sete.totalGeral = true;
        // Starts at 0 so that the limit to linked documents can come only from the check called
        // next.
        sete.operacaoComercial = 0;
        // Has to run before the workbook is generated, because it is the adjustment for group 8
        // that leaves D4 as the only row.
        finance::VerificaOpcoesPlanilha(sete);
        const auto [n, caminho] = gera(sete, "opcao7");
        ASSERT_EQ(n, 1) << "only the linked document";
        const wb::SheetContents s = wb::Reader(caminho).sheet(0);
        // The ten default columns take indexes 0 to 9, the thirteen of option 7 follow at 10 to
        // 22, and the commission base comes last at 23.
        EXPECT_EQ(s.text(0, 10), QStringLiteral("Valor Outros"));
        EXPECT_EQ(s.text(0, 22), pfU("Outros Acréscimos"));
        EXPECT_EQ(s.text(0, 23), pfU("Base Comissão"));
        EXPECT_DOUBLE_EQ(s.cell(1, 23)->number, 0);
        EXPECT_EQ(s.text(2, 3), QStringLiteral("Total"));
        // The first and the last column of option 7 are both checked in the total row, to show
        // that the totals cover the whole group.
        EXPECT_EQ(s.cell(2, 10)->type, wb::CellType::Number);
        EXPECT_EQ(s.cell(2, 22)->type, wb::CellType::Number);
        // The interest and fine of D3 under their own headings.
        sete.operacaoComercial = 0;
        // D3 belongs to no operation, so the commission group must be off and the operation choice
        // back at 0 before it can appear.
        sete.marcaGrupo(8, false);
        sete.credorDevedor = 9732;
        const auto [n3, caminho3] = gera(sete, "opcao7-juros");
        ASSERT_EQ(n3, 1);
        const wb::SheetContents s3 = wb::Reader(caminho3).sheet(0);
        EXPECT_EQ(s3.text(0, 20), QStringLiteral("Multa"));
        // Row 2 is the total row, as totalGeral is still on. With one document the totals equal
        // its own fine of 2 and interest of 3.
        EXPECT_DOUBLE_EQ(s3.cell(2, 20)->number, 2);
        EXPECT_EQ(s3.text(0, 21), QStringLiteral("Juros de Mora"));
        EXPECT_DOUBLE_EQ(s3.cell(2, 21)->number, 3);
    }
    // Access: a payables-only user sees none of these receivables.
    {
        // The documents of this day are all receivables, so this user is left with no rows. No
        // workbook is written in that case, which is why the file itself is looked for as well.
        TRestricaoAcessoFinanceiroUsuario pagar;
        pagar.TipoAcessoFinanceiro = opSomentePagar;
        const QString caminho = QDir(pasta).filePath(QStringLiteral("pagar.xlsx"));
        EXPECT_EQ(finance::GeraPlanilhaMovimentos(pfTr(), O::padrao(QDate(2026, 3, 3)), pagar, caminho), 0);
        EXPECT_FALSE(QFile::exists(caminho));
    }
}

// --- the apportionment from products ------------------------------------------------------------

TEST(RateioProdutos, SharesAddUpToTheDocument)
{
    // Each case gives the product totals by cost centre and the document amount to divide. With
    // 600 and 400 the percentages are 60 and 40 whatever the document, and a document of 500 gets
    // 300 and 200.
    const struct {
        const char* caso;
        std::vector<finance::ParteCentroCusto> partes;
        const char* documento;
        QStringList percentuais, valores;
    } casos[] = {
        {"600/400 sobre 1.000", {{1, pfV("600")}, {2, pfV("400")}}, "1000", {"60", "40"}, {"600", "400"}},
        {"600/400 sobre 500", {{1, pfV("600")}, {2, pfV("400")}}, "500", {"60", "40"}, {"300", "200"}},
        {"três terços", {{1, pfV("1")}, {2, pfV("1")}, {3, pfV("1")}}, "100", {"33.33", "33.33", "33.33"},
         {"33.33", "33.33", "33.34"}},
        {"sem total", {{1, pfV("0")}}, "100", {}, {}},
    };
    for (const auto& c : casos) {
        QStringList percentuais, valores;
        // In the case of three equal parts each share rounds to 33.33 and the last takes the cent
        // left over, 33.34, so the amounts add up to 100. The percentages are not adjusted and
        // stay at 33.33. A zero total gives no shares at all.
        for (const auto& r : finance::CalculaRateioDocumento(c.partes, pfV(c.documento))) {
            // Compared as SQL text, so the number of decimals is checked along with the value.
            percentuais << r.percentual.toSql();
            valores << r.valor.toSql();
        }
        EXPECT_EQ(percentuais, c.percentuais) << c.caso;
        EXPECT_EQ(valores, c.valores) << c.caso;
    }
}

// Runs the apportionment twice over three operations: one that can be divided, one with no cost
// centre to divide by, and one already done.
TEST_F(DocumentosPlanilha, ApportionmentRunOverTheOperations)
{
    // Item 97702 uses a product of centre A but names centre B itself, and its own centre wins.
    // The item of 999 has no centre from either source and is left out of the base, so the
    // division is 600 and 400 over 1000 and not over 1999.
    pfPrepara({
        QStringLiteral("update or insert into CAD_PRODUTO (ID_PRODUTO, NM_PRODUTO, DS_UNIDADE, ID_CENTRO_CUSTO) values (9771, 'P A', 'UN', 9751)"),
        QStringLiteral("update or insert into CAD_PRODUTO (ID_PRODUTO, NM_PRODUTO, DS_UNIDADE, ID_CENTRO_CUSTO) values (9772, 'P B', 'UN', 9752)"),
        QStringLiteral("update or insert into CAD_PRODUTO (ID_PRODUTO, NM_PRODUTO, DS_UNIDADE, ID_CENTRO_CUSTO) values (9773, 'P SEM', 'UN', null)"),
        operacao(9761), operacao(9762), operacao(9763),
        // 9761: 600 in A (product's centre), 400 in B, one item without a
        // centre; two receivables of 500.
        QStringLiteral("insert into MOV_NF_COMERCIO_ITEM (ID_NF_COMERCIO_ITEM, ID_NF_COMERCIO, ID_PRODUTO, NM_PRODUTO, PO_COMISSAO, VL_TOTAL)"
                       " values (97701, 9761, 9771, 'P A', 0, 600)"),
        QStringLiteral("insert into MOV_NF_COMERCIO_ITEM (ID_NF_COMERCIO_ITEM, ID_NF_COMERCIO, ID_PRODUTO, NM_PRODUTO, PO_COMISSAO, VL_TOTAL,"
                       " ID_CENTRO_CUSTO) values (97702, 9761, 9771, 'P A', 0, 400, 9752)"),
        QStringLiteral("insert into MOV_NF_COMERCIO_ITEM (ID_NF_COMERCIO_ITEM, ID_NF_COMERCIO, ID_PRODUTO, NM_PRODUTO, PO_COMISSAO, VL_TOTAL)"
                       " values (97703, 9761, 9773, 'P SEM', 0, 999)"),
        documento(11, {{"ID_NF_COMERCIO", "9761"}, {"VL_DOCUMENTO", "500"}}),
        documento(12, {{"ID_NF_COMERCIO", "9761"}, {"VL_DOCUMENTO", "500"}}),
        // 9762: only an item without a centre: skipped and named.
        QStringLiteral("insert into MOV_NF_COMERCIO_ITEM (ID_NF_COMERCIO_ITEM, ID_NF_COMERCIO, ID_PRODUTO, NM_PRODUTO, PO_COMISSAO, VL_TOTAL)"
                       " values (97704, 9762, 9773, 'P SEM', 0, 50)"),
        documento(13, {{"ID_NF_COMERCIO", "9762"}}),
        // 9763: already apportioned: not picked.
        QStringLiteral("insert into MOV_NF_COMERCIO_ITEM (ID_NF_COMERCIO_ITEM, ID_NF_COMERCIO, ID_PRODUTO, NM_PRODUTO, PO_COMISSAO, VL_TOTAL)"
                       " values (97705, 9763, 9771, 'P A', 0, 10)"),
        documento(14, {{"ID_NF_COMERCIO", "9763"}, {"ID_TP_RATEIO", "-2"}}),
    });
    const auto r = finance::RecalculaRateioCentroCustoProduto(shared::mainConnection().IBDezeridi, QDate(2026, 3, 1),
                                                              QDate(2026, 3, 31));
    // Operation 9762 is counted among the operations although nothing could be divided for it,
    // while the document count covers just 11 and 12.
    EXPECT_EQ(r.operacoes, 2);
    EXPECT_EQ(r.documentos, 2);
    ASSERT_EQ(r.semCentro.size(), 1);
    // The notice has to name both the operation and its document, so the user can find the item
    // that needs a centre.
    EXPECT_TRUE(r.semCentro[0].contains(QLatin1String("9762")) && r.semCentro[0].contains(QLatin1String("13")));
    EXPECT_TRUE(finance::MensagemRateioProduto(r).startsWith(pfU("Processamento concluído com sucesso!")));
    // Joins the shares of a document into one text of centre, amount and percentage. The inner
    // query sorts by centre to give the list a fixed order, and a document without shares reads as
    // "null".
    const auto partes = [](int doc) {
        return testsupport::readValue(QStringLiteral("select list(id_centro_custo || ':' || vl_rateio || ':' || po_rateio, ' ')"
                                                     " from (select * from mov_financeiro_centro_custo where id_financeiro = %1"
                                                     " order by id_centro_custo)")
                                          .arg(doc));
    };
    // Each document is divided on its own amount: 60 % and 40 % of 500 are 300 and 200.
    EXPECT_EQ(partes(11), QStringLiteral("9751:300.00:60.00 9752:200.00:40.00"));
    EXPECT_EQ(partes(12), QStringLiteral("9751:300.00:60.00 9752:200.00:40.00"));
    // The run marks the document with -2, the same value document 14 was given beforehand. This
    // mark is what keeps a finished document from being picked again.
    EXPECT_EQ(testsupport::readValue(QStringLiteral("select id_tp_rateio from mov_financeiro where id_financeiro = 11")), QStringLiteral("-2"));
    // The item had no centre of its own. The run writes the product's centre into it, so the item
    // afterwards states the centre that was used.
    EXPECT_EQ(testsupport::readValue(QStringLiteral("select id_centro_custo from mov_nf_comercio_item where id_nf_comercio_item = 97701")),
              QStringLiteral("9751"));
    // The skipped operation left as it was.
    EXPECT_EQ(testsupport::readValue(QStringLiteral("select id_tp_rateio from mov_financeiro where id_financeiro = 13")), QStringLiteral("null"));
    // Document 14 was marked as apportioned without any share rows, so finding none afterwards
    // shows that the run did not touch it.
    EXPECT_EQ(partes(14), QStringLiteral("null"));
    // A second run picks only the skipped one again.
    const auto r2 = finance::RecalculaRateioCentroCustoProduto(shared::mainConnection().IBDezeridi, QDate(2026, 3, 1),
                                                               QDate(2026, 3, 31));
    // Operation 9761 is now marked and drops out. Operation 9762 was left unmarked, so it comes up
    // again until one of its items gets a centre.
    EXPECT_EQ(r2.operacoes, 1);
    EXPECT_EQ(r2.documentos, 0);
}

// --- the payment instructions -------------------------------------------------------------------

TEST_F(DocumentosPlanilha, PaymentInstructionsRoundTripAndLinks)
{
    // The text has an apostrophe, a line break and accents, which would break or change if the
    // value were pasted into the SQL or converted on the way.
    const QString texto = pfU("Acesse o portal d'água\r\ne baixe a 2ª via");
    finance::GravaInstrucoesPagtoPessoa(pfTr(), 9732, texto, QStringLiteral("  https://exemplo.com.br/boleto?x='1'  "));
    // commitRetaining saves the change and keeps the transaction open, so the reading that follows
    // can go on in the same one.
    pfTr().commitRetaining();
    const auto lido = finance::LeInstrucoesPagtoPessoa(pfTr(), 9732);
    EXPECT_EQ(lido.instrucoes, texto);
    // The link is stored exactly as typed, with its outer spaces and quotes. Trimming happens only
    // when the link is opened.
    EXPECT_EQ(lido.link, QStringLiteral("  https://exemplo.com.br/boleto?x='1'  "));
    EXPECT_EQ(lido.nomePesquisa, QStringLiteral("BRUNO"));
    // A person without instructions gives empty text, not an error.
    EXPECT_TRUE(finance::LeInstrucoesPagtoPessoa(pfTr(), 9731).instrucoes.isEmpty());

    QList<QUrl> abertos;
    QStringList copiados;
    // The hooks take the place of the desktop's opener and clipboard, so the test starts no
    // program and can see what would have been opened or copied.
    shared::setDesktopHooks({[&abertos](const QUrl& u) {
                                 abertos << u;
                                 return true;
                             },
                             [&copiados](const QString& t) { copiados << t; }});
    // Links with http or https are opened. Local paths, program names and other schemes are not:
    // their text goes to the clipboard and the user gets a notice.
    const struct {
        const char* link;
        bool abre;
    } casos[] = {
        {"  https://exemplo.com.br/boleto  ", true},
        {"http://banco.example/2via", true},
        {"file:///usr/bin/xterm", false},
        {"/usr/bin/xterm", false},
        {"calc.exe", false},
        {"javascript:alert(1)", false},
    };
    for (const auto& c : casos) {
        // The hooks append to these lists, so each case has to start with both empty.
        abertos.clear();
        copiados.clear();
        const QString aviso = finance::AbreLinkInstrucao(QString::fromUtf8(c.link));
        EXPECT_EQ(abertos.size(), c.abre ? 1 : 0) << c.link;
        // An empty answer means the link was opened; a text is the notice to show the user.
        EXPECT_EQ(aviso.isEmpty(), c.abre) << c.link;
        if (c.abre)
            EXPECT_EQ(abertos.first().toString(), QString::fromUtf8(c.link).trimmed());
        else
            EXPECT_EQ(copiados, QStringList{QString::fromUtf8(c.link).trimmed()}) << c.link;
    }
    // A blank link counts as nothing to open and gives no notice either.
    EXPECT_TRUE(finance::AbreLinkInstrucao(QStringLiteral("   ")).isEmpty());
    // The hooks refer to the local lists of this test, so they must be taken out before the lists
    // go out of scope. An assertion that left the test early would skip this line, which is why
    // the checks above are expectations.
    shared::setDesktopHooks({});
}

}  // namespace
