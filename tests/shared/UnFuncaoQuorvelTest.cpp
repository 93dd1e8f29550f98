/*
 * Runs the configurable report and the product price list against a test database and reads the
 * resulting workbooks back from disk. A report model is rows in the TAB_RELATORIO tables, which
 * the fixture's helpers insert; the tests then inspect the SQL built from it or generate the file
 * and check its cells. Messages go to Script and opened paths to a list, so both can be asserted
 * without a user interface. The price list fixture builds on the report fixture's data and adds
 * prices, stock and pending operations.
 */
#include "platform/core/Abort.h"
#include "platform/core/Messages.h"
#include "platform/core/Paths.h"
#include "platform/workbook/Workbook.h"
#include "shared/MainConnection.h"
#include "shared/UnFuncaoQuorvel.h"
#include "shared/UnValorUnico.h"
#include "support/TestDatabase.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using platform::db::Database;
using platform::db::Rows;
using testsupport::dec;
namespace wb = platform::workbook;
namespace ui = platform::ui;

// A company (1) selling in March 2026 to a client in SP (2) and one in RJ
// (3, also a supplier) through seller 4. Operations 100 (printed, to SP) and
// 101 (archived, on the period's last day, to RJ) count; 102 is still open,
// 103 returned and 104 issued before the period, so none of them does.
class RelatorioConfiguravel : public testsupport::DatabaseSuite {
protected:
    // The base SetUp comes first because the inserts at the end need its database. Script and the
    // workbook opener are process-wide, so they are replaced here and given back in TearDown.
    void SetUp() override
    {
        DatabaseSuite::SetUp();
        ui::Script::install();
        ui::Script::clearShown();
        opened_.clear();
        // The path is recorded instead of the workbook being opened. The lambda holds this, so it
        // must be taken out before the fixture is destroyed.
        shared::setWorkbookOpener([this](const QString& path) { opened_ << path; });
        QStringList sql = {
            "update TAB_PARAMETRO set FM_MASCARA_QUANTIDADE = '###,##0.000', FM_MASCARA_VALOR = '###,##0.00' where ID_PARAMETRO = 1",
            "insert into TAB_CIDADE (ID_CIDADE, NM_CIDADE, SG_ESTADO) values (1, 'SAO PAULO', 'SP')",
            "insert into TAB_CIDADE (ID_CIDADE, NM_CIDADE, SG_ESTADO) values (2, 'NITEROI', 'RJ')",
            "insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA, CT_EMPRESA) values (1, 'EMPRESA', 'EMPRESA', 'S')",
            "insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA, CT_CLIENTE, ST_ATIVO_INATIVO) values (2, 'PAULISTA', 'PAULISTA', 'S', 'S')",
            "insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA, CT_CLIENTE, CT_FORNECEDOR, ST_ATIVO_INATIVO)"
            " values (3, 'FLUMINENSE', 'FLUMINENSE', 'S', 'S', 'N')",
            "insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA, CT_REPRESENT) values (4, 'VENDEDOR', 'VENDEDOR', 'S')",
            "insert into CAD_END_PESSOA (ID_END_PESSOA, ID_PESSOA, NO_CEP, ID_CIDADE, NM_LOGRADOURO, ST_FATURA) values (1, 2, '01000000', 1, 'RUA A', 'S')",
            "insert into CAD_END_PESSOA (ID_END_PESSOA, ID_PESSOA, NO_CEP, ID_CIDADE, NM_LOGRADOURO, ST_FATURA) values (2, 3, '24000000', 2, 'RUA B', 'S')",
            "insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO, ID_TP_MOV_ESTOQUE, ST_COMERCIAL)"
            " values (1, '5102', 'VENDA', 2, 'S')",
            "insert into CAD_PRODUTO (ID_PRODUTO, CD_PRODUTO, NM_PRODUTO, DS_UNIDADE, ST_VENDA) values (10, '0010', 'PARAFUSO', 'UN', 'S')",
            "insert into CAD_PRODUTO (ID_PRODUTO, CD_PRODUTO, NM_PRODUTO, DS_UNIDADE, ST_VENDA) values (11, '0011', 'ARRUELA', 'UN', 'S')",
        };
        struct Operacao {
            int id, cliente, status;
            const char *emissao, *devolvido, *total, *comissao;
            int volumes;
        };
        // Operations 102 to 104 each break one condition and carry 999.00, so a wrongly counted
        // one would show plainly in a total. Operation 101 has a null returned flag, which must
        // count as not returned: a bare comparison with 'S' or 'N' in SQL would yield unknown and
        // drop the row.
        const Operacao operacoes[] = {
            {100, 2, 3, "2026-03-01", "N", "100.50", "5.00", 2},
            {101, 3, 5, "2026-03-31", nullptr, "200.25", "2.50", 3},
            {102, 2, 1, "2026-03-10", "N", "999.00", "1.00", 1},
            {103, 2, 3, "2026-03-10", "S", "999.00", "1.00", 1},
            {104, 2, 3, "2026-02-28", "N", "999.00", "1.00", 1},
        };
        for (const Operacao& o : operacoes) {
            // Each arg() call fills the lowest marker still left, so the calls must follow the
            // order of the markers. The returned flag brings its own quotes, because null has to
            // go in without them.
            sql << QStringLiteral("insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_DESTINATARIO_REMETENTE, ID_NAT_OPERACAO,"
                                  " SG_ESTADO, DT_EMISSAO, ID_ST_NF, ST_DEVOLVIDO, VL_TOTAL_NF, PO_COMISSAO, NO_VOLUMES, ID_VENDEDOR)"
                                  " values (%1, 1, %2, 1, 'SP', '%3', %4, %5, %6, %7, %8, 4)")
                       .arg(o.id)
                       .arg(o.cliente)
                       .arg(QLatin1String(o.emissao))
                       .arg(o.status)
                       .arg(o.devolvido ? QStringLiteral("'%1'").arg(QLatin1String(o.devolvido)) : QStringLiteral("null"))
                       .arg(QLatin1String(o.total), QLatin1String(o.comissao))
                       .arg(o.volumes);
            // Each operation gets exactly one item, with an id ten times its own (100 gives 1000).
            // A report read item by item therefore still has one row per operation.
            sql << QStringLiteral("insert into MOV_NF_COMERCIO_ITEM (ID_NF_COMERCIO_ITEM, ID_NF_COMERCIO, ID_PRODUTO, PO_COMISSAO,"
                                  " NM_PRODUTO, QT_PRODUTO, VL_UNITARIO, VL_TOTAL) values (%1, %2, 10, 0, 'PARAFUSO', 1.5, 10.1234, 15.19)")
                       .arg(o.id * 10)
                       .arg(o.id);
        }
        testsupport::execute(sql);
    }

    void TearDown() override
    {
        // The opener goes first, while the fixture it points to still exists; the database is
        // closed down last, in the reverse of SetUp.
        shared::setWorkbookOpener({});
        ui::Script::uninstall();
        DatabaseSuite::TearDown();
    }

    static Database& db() { return shared::mainConnection().IBDezeridi; }

    // A model with its columns (fields in order), sort keys and filter values.
    static void modelo(int id, const QString& nome, const std::vector<int>& campos, const char* naoTotalizar = "N",
                       const char* exigirCategoria = "N")
    {
        // The name and the two flags go through one arg() call, which replaces them in a single
        // pass, so a percent sign in a name is not taken for a later marker. The name is put
        // between quotes as it is and must not contain an apostrophe.
        QStringList sql{QStringLiteral("insert into TAB_RELATORIO (ID_RELATORIO, NM_RELATORIO, ST_NAO_TOTALIZAR, ST_EXIGIR_CATEGORIA,"
                                       " ID_TP_RELATORIO) values (%1, '%2', '%3', '%4', 1)")
                            .arg(id)
                            .arg(nome, QLatin1String(naoTotalizar), QLatin1String(exigirCategoria))};
        int coluna = 0;
        for (int campo : campos) {
            ++coluna;
            sql << QStringLiteral("insert into TAB_RELATORIO_COLUNA (ID_RELATORIO_COLUNA, ID_RELATORIO, ID_RELATORIO_CAMPO, NO_COLUNA)"
                                  " values (%1, %2, %3, %4)")
                       .arg(id * 100 + coluna)
                       .arg(id)
                       .arg(campo)
                       .arg(coluna);
        }
        testsupport::execute(sql);
    }
    static void ordem(int id, int campo, int no, const char* descendente)
    {
        // The descending flag is 'S' or 'N'. Ids follow the same scheme as the columns but live in
        // their own table, so the two cannot collide.
        testsupport::execute({QStringLiteral("insert into TAB_RELATORIO_ORDEM (ID_RELATORIO_ORDEM, ID_RELATORIO, ID_RELATORIO_CAMPO,"
                                             " NO_ORDEM, ST_DESCENDENTE) values (%1, %2, %3, %4, '%5')")
                                  .arg(id * 100 + no)
                                  .arg(id)
                                  .arg(campo)
                                  .arg(no)
                                  .arg(QLatin1String(descendente))});
    }
    static void parametro(int id, int filtro, const QString& colunas, const QString& valores)
    {
        // The counter lives as long as the process, so one model can hold several values for the
        // same filter under distinct ids. The column list and the values are pasted in as SQL,
        // which leaves the quoting of text to the caller.
        static int proximo = 1;
        testsupport::execute({QStringLiteral("insert into TAB_RELATORIO_PARAMETRO (ID_RELATORIO_PARAMETRO, ID_RELATORIO,"
                                             " ID_RELATORIO_FILTRO, %1) values (%2, %3, %4, %5)")
                                  .arg(colunas)
                                  .arg(proximo++)
                                  .arg(id)
                                  .arg(filtro)
                                  .arg(valores)});
    }
    static QString caminho(const QString& nome) { return shared::workbookPath(platform::programFolder(), nome); }
    // The period is the whole of March 2026, both ends included, which the data in SetUp is built
    // around: operation 101 falls on its last day and 104 on the day before it starts.
    static void gera(int id, bool interativo = false)
    {
        GerarRelatorioConfiguravel(id, 0, interativo, QDate(2026, 3, 1), QDate(2026, 3, 31), db());
    }

    QStringList opened_;
};

TEST_F(RelatorioConfiguravel, TheStatementFollowsTheModelsColumnsFiltersAndOrder)
{
    // Field 1 is a plain column, while 37 and 40 are aggregates. Only the plain one is grouped, by
    // its position in the select list, and the sort key on 37 has to be written out as its sum
    // expression.
    modelo(1, QStringLiteral("Por cliente"), {1, 37, 40});
    ordem(1, 37, 1, "S");
    modelo(2, QStringLiteral("Por produto"), {27, 150});
    modelo(3, QStringLiteral("Agregados"), {25, 37});
    modelo(4, QStringLiteral("Estados"), {1});
    parametro(4, 107, QStringLiteral("SG_ESTADO"), QStringLiteral("'SP'"));
    // The SQL literal 'X''' stores the two characters X and an apostrophe. Pasted into the
    // statement, that value would end its string early, so it shows whether states are really
    // bound as parameters.
    parametro(4, 107, QStringLiteral("SG_ESTADO"), QStringLiteral("'X'''"));
    modelo(5, QStringLiteral("Clientes"), {1});
    // Filter 100 picks categories and filter 109 picks single clients. With both present, the
    // client list alone must reach the statement.
    parametro(5, 100, QStringLiteral("ID_OPCAO_FILTRO"), QStringLiteral("1"));
    parametro(5, 109, QStringLiteral("ID_OPCAO_FILTRO"), QStringLiteral("3"));
    modelo(6, QStringLiteral("Categorias"), {1}, "N", "S");
    parametro(6, 100, QStringLiteral("ID_OPCAO_FILTRO"), QStringLiteral("1"));
    parametro(6, 100, QStringLiteral("ID_OPCAO_FILTRO"), QStringLiteral("2"));
    modelo(7, QStringLiteral("Vendedores"), {1});
    parametro(7, 304, QStringLiteral("ID_OPCAO_FILTRO"), QStringLiteral("4"));
    modelo(8, QStringLiteral("Produto por filtro"), {1});
    parametro(8, 206, QStringLiteral("ID_OPCAO_FILTRO"), QStringLiteral("10"));

    struct Case {
        const char* name;
        int model;
        std::vector<QString> has;
        std::vector<QString> hasNot;
    };
    // The has fragments must appear in the statement and the hasNot ones must be absent. They are
    // matched character by character, double spaces included, so a change of spacing in the
    // generated SQL also fails here.
    const Case cases[] = {
        {"document level, grouped by the plain column, sorted by the aggregate's expression", 1,
         {QStringLiteral(" From  mov_nf_comercio mc "), QStringLiteral("inner join cad_pessoa cp_cli on"),
          QStringLiteral(" Group by 1 Order by sum(mc.vl_total_nf) desc"), QStringLiteral("mc.dt_emissao between :dt_inicial and :dt_final")},
         {QStringLiteral("mci"), QStringLiteral("cad_produto")}},
        {"a product column reads item by item", 2,
         {QStringLiteral(" From  mov_nf_comercio_item mci "), QStringLiteral("inner join cad_produto pro on (mci.id_produto = pro.id_produto)")},
         {}},
        {"only aggregates: no grouping", 3, {}, {QStringLiteral("Group by")}},
        {"states go as parameters", 4,
         {QStringLiteral("and (tc_cli.sg_estado = :sg_estado_cli_1 or tc_cli.sg_estado = :sg_estado_cli_2)"),
          QStringLiteral("left join tab_cidade tc_cli")},
         {QStringLiteral("'SP'"), QStringLiteral("X'")}},
        {"individual clients override the categories", 5, {QStringLiteral("and mc.id_destinatario_remetente in (3)")},
         {QStringLiteral("cp_cli.CT_CLIENTE")}},
        {"every category required", 6, {QStringLiteral("and (cp_cli.CT_CLIENTE = 'S' and cp_cli.CT_FORNECEDOR = 'S')")}, {}},
        {"a seller in any of the five places", 7,
         {QStringLiteral("( mc.id_vendedor in (4) ) or ( mc.id_vendedor2 in (4) )"), QStringLiteral("( mc.id_vendedor5 in (4) )")}, {}},
        {"a product filter reads item by item", 8,
         {QStringLiteral(" From  mov_nf_comercio_item mci "), QStringLiteral("and mci.id_produto in(10)")}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TrechoSql sql = MontaSqlRelatorio(c.model, 0, QDate(2026, 3, 1), QDate(2026, 3, 31), db());
        for (const QString& fragment : c.has)
            EXPECT_THAT(sql.sql.toStdString(), testing::HasSubstr(fragment.toStdString()));
        for (const QString& fragment : c.hasNot)
            EXPECT_THAT(sql.sql.toStdString(), testing::Not(testing::HasSubstr(fragment.toStdString())));
        // Every statement runs.
        platform::db::Query q(&db());
        // Matching fragments cannot catch a missing join or an alias that does not exist, but
        // opening the query can. The parameters come back by name with the text and are bound from
        // the same result.
        q.setSql(sql.sql);
        for (auto it = sql.parametros.cbegin(); it != sql.parametros.cend(); ++it)
            q.setParam(it.key(), it.value());
        EXPECT_NO_THROW(q.open());
    }
    // The value must come back as the plain X', with no doubling of the apostrophe, under the name
    // numbered for the second state.
    const TrechoSql estados = MontaSqlRelatorio(4, 0, QDate(2026, 3, 1), QDate(2026, 3, 31), db());
    EXPECT_EQ(estados.parametros.value(QStringLiteral("sg_estado_cli_2")).toString(), QStringLiteral("X'"));
}

TEST_F(RelatorioConfiguravel, TheWorkbookReadsBackWithTypesFormatsAndTotals)
{
    modelo(10, QStringLiteral("Vendas do Mês"), {1, 9, 20, 22, 37, 40, 25});
    // Sorting by field 20, the emission date, fixes the rows: operation 100 of 1 March is row 1
    // and operation 101 of 31 March is row 2. The cell positions below rely on this.
    ordem(10, 20, 1, "N");
    gera(10, true);

    const QString path = caminho(QStringLiteral("Vendas do Mês"));
    ASSERT_TRUE(QFileInfo::exists(path));
    // The interactive run opens the finished workbook, once and with the same path the file was
    // written to.
    EXPECT_EQ(opened_, QStringList{path});
    const wb::SheetContents s = wb::Reader(path).sheet(0);

    // Headings, bold.
    const QStringList headings = {"Cliente", "UF", "Emissão", "Volumes", "Valor Total", "Comissão", "Operações"};
    for (int c = 0; c < headings.size(); ++c) {
        SCOPED_TRACE(c);
        EXPECT_EQ(s.text(0, c), headings[c]);
        EXPECT_TRUE(s.cell(0, c)->bold);
    }
    // Rows and columns count from 0 here but the formulas use sheet notation, so rows 1 and 2 of
    // column 4 are E2:E3. A date is held as its day serial: 46082 is 1 March 2026 and 46112,
    // thirty days on, is 31 March.
    struct Esperado {
        const char* name;
        int row, column;
        wb::CellType type;
        QString text;  // as the file holds it
        QString format;
        QString formula;
    };
    const QString general = QStringLiteral("General");
    // The totals hold a cached value beside the formula: 100.50 + 200.25 gives 300.75. The
    // commission rates 5.00 and 2.50 are stored as 0.05 and 0.025 so that the percent format shows
    // them properly, and their sum is 0.075.
    const Esperado cells[] = {
        {"client name is text", 1, 0, wb::CellType::Text, QStringLiteral("PAULISTA"), general, {}},
        {"state text", 2, 1, wb::CellType::Text, QStringLiteral("RJ"), general, {}},
        {"emission date", 1, 2, wb::CellType::Date, QStringLiteral("46082"), QStringLiteral("dd/mm/yyyy"), {}},
        {"last day of the period and a null returned flag count", 2, 2, wb::CellType::Date, QStringLiteral("46112"),
         QStringLiteral("dd/mm/yyyy"), {}},
        {"volumes as a number", 1, 3, wb::CellType::Number, QStringLiteral("2"), general, {}},
        {"amount without a named mask", 2, 4, wb::CellType::Number, QStringLiteral("200.25"), general, {}},
        {"commission rate divided by 100", 1, 5, wb::CellType::Number, QStringLiteral("0.05"), QStringLiteral("##0.00%"), {}},
        {"count as a number", 2, 6, wb::CellType::Number, QStringLiteral("1"), general, {}},
        {"totals word", 3, 0, wb::CellType::Text, QStringLiteral("TOTAL:"), general, {}},
        {"sum of the amounts", 3, 4, wb::CellType::Number, QStringLiteral("300.75"), general, QStringLiteral("SUM(E2:E3)")},
        {"sum of the rates", 3, 5, wb::CellType::Number, QStringLiteral("0.075"), QStringLiteral("##0.00%"), QStringLiteral("SUM(F2:F3)")},
        {"sum of the counts", 3, 6, wb::CellType::Number, QStringLiteral("2"), general, QStringLiteral("SUM(G2:G3)")},
    };
    for (const Esperado& e : cells) {
        SCOPED_TRACE(e.name);
        const wb::Cell* c = s.cell(e.row, e.column);
        // A cell that was not written comes back as null, so this has to stop the test before the
        // pointer is used.
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(c->type, e.type);
        EXPECT_EQ(c->text.toStdString(), e.text.toStdString());
        EXPECT_EQ(c->numberFormat.toStdString(), e.format.toStdString());
        EXPECT_EQ(c->formula.toStdString(), e.formula.toStdString());
    }
    EXPECT_TRUE(s.cell(3, 0)->bold);
    EXPECT_TRUE(s.cell(3, 4)->bold);
    // Volumes get no total; the two operations that count are the only rows.
    EXPECT_EQ(s.cell(3, 3), nullptr);
    // Four rows are the heading, operations 100 and 101, and the totals.
    EXPECT_EQ(s.rowCount(), 4);
    // Widths computed for every column.
    EXPECT_EQ(s.columnWidths.size(), 7u);
    EXPECT_GE(s.columnWidths.at(0), 10);
}

TEST_F(RelatorioConfiguravel, NoRowsNoFileAndNoTotalsWhenTheModelSaysSo)
{
    // A filter nobody meets: the interactive run warns and stops; the quiet
    // one just stops. Neither leaves a file.
    modelo(20, QStringLiteral("Vazio"), {1, 37});
    // No client has id 999, so the statement is valid but returns nothing.
    parametro(20, 109, QStringLiteral("ID_OPCAO_FILTRO"), QStringLiteral("999"));
    // An earlier run's workbook of the same name goes: it is not this run's.
    {
        // The folder may not exist yet, since no report has to have run before this one. The stale
        // file is written and closed in its own block, so no open handle stands in the way of its
        // removal.
        QDir().mkpath(QFileInfo(caminho(QStringLiteral("Vazio"))).absolutePath());
        QFile velho(caminho(QStringLiteral("Vazio")));
        ASSERT_TRUE(velho.open(QIODevice::WriteOnly));
        velho.write("antigo");
    }
    // The interactive run shows its message first and then leaves through SilentAbort. The message
    // is checked before the quiet run, which has to return normally.
    EXPECT_THROW(gera(20, true), platform::SilentAbort);
    ASSERT_EQ(ui::Script::shown().size(), 1u);
    EXPECT_EQ(ui::Script::shown()[0].text, QStringLiteral("Não foi encontrado nenhum registro para geração do arquivo."));
    EXPECT_NO_THROW(gera(20, false));
    EXPECT_FALSE(QFileInfo::exists(caminho(QStringLiteral("Vazio"))));
    EXPECT_TRUE(opened_.isEmpty());

    // A model without columns writes nothing and says nothing.
    testsupport::execute({"insert into TAB_RELATORIO (ID_RELATORIO, NM_RELATORIO) values (21, 'Sem colunas')"});
    ui::Script::clearShown();
    EXPECT_NO_THROW(gera(21, true));
    EXPECT_TRUE(ui::Script::shown().empty());
    EXPECT_FALSE(QFileInfo::exists(caminho(QStringLiteral("Sem colunas"))));

    // A workbook the office suite holds open (its lock file beside it) is
    // not written over.
    modelo(23, QStringLiteral("Aberta"), {1, 37});
    // The first run creates the workbook that the second must leave alone. Its modification time
    // is taken before the lock file appears, as the reference for the comparison below.
    gera(23);
    const QFileInfo aberta(caminho(QStringLiteral("Aberta")));
    const QDateTime antes = aberta.lastModified();
    {
        // The lock file's name is the workbook's own between .~lock. and #, in the same folder. It
        // stays empty and is closed at the end of the block, so its presence alone has to be
        // enough.
        QFile trava(aberta.dir().filePath(QStringLiteral(".~lock.") + aberta.fileName() + QLatin1Char('#')));
        ASSERT_TRUE(trava.open(QIODevice::WriteOnly));
    }
    ui::Script::clearShown();
    EXPECT_THROW(gera(23, true), platform::SilentAbort);
    ASSERT_EQ(ui::Script::shown().size(), 1u);
    EXPECT_EQ(ui::Script::shown()[0].text,
              QStringLiteral("Esta planilha está em uso e não pode ser regravada. Feche a planilha e tente novamente."));
    // A new QFileInfo is built because the earlier object may answer from cached file data and
    // hide a rewrite.
    EXPECT_EQ(QFileInfo(aberta.filePath()).lastModified(), antes);
    // The lock is removed so that a later run in the same folder can write this workbook again.
    QFile::remove(aberta.dir().filePath(QStringLiteral(".~lock.") + aberta.fileName() + QLatin1Char('#')));

    // The fourth argument sets ST_NAO_TOTALIZAR to 'S'. Three rows then remain, the heading and
    // the two operations, and no cell may hold a formula.
    modelo(22, QStringLiteral("Sem totais"), {1, 37}, "S");
    gera(22);
    const wb::SheetContents s = wb::Reader(caminho(QStringLiteral("Sem totais"))).sheet(0);
    EXPECT_EQ(s.rowCount(), 3);
    for (const wb::Cell& c : s.cells)
        EXPECT_TRUE(c.formula.isEmpty());
}

// The catalogue a new database ships: every field the engine joins a table
// for is there, and a sheet with every field of the catalogue runs at item
// level, each expression finding the aliases its id brings in.
TEST_F(RelatorioConfiguravel, ASheetWithEveryCatalogueFieldRuns)
{
    std::vector<int> campos;
    for (Rows r = platform::db::open(shared::defaultTransaction(db()),
                                     QStringLiteral("select ID_RELATORIO_CAMPO from FIX_RELATORIO_CAMPO order by ID_RELATORIO_CAMPO"));
         !r.eof(); r.next())
        campos.push_back(r[0].asInteger());
    // Each pair is an inclusive range of field ids, and a single field repeats its number, as in
    // 37 to 37. The catalogue may hold further ids, but a gap inside one of these ranges fails
    // with the missing field's number.
    const std::pair<int, int> juntados[] = {{1, 19},    {25, 34},   {37, 37},   {39, 53},   {58, 65},   {76, 79},
                                            {82, 82},   {84, 85},   {87, 103},  {106, 106}, {117, 126}, {128, 130},
                                            {132, 132}, {135, 135}, {145, 145}, {150, 155}, {157, 158}, {160, 171},
                                            {174, 174}};
    for (const auto& [de, ate] : juntados)
        for (int campo = de; campo <= ate; ++campo)
            EXPECT_TRUE(std::find(campos.begin(), campos.end(), campo) != campos.end()) << "field " << campo << " missing";

    // The movement type the document's stock join reads.
    testsupport::execute({"update MOV_NF_COMERCIO set ID_TP_MOV_ESTOQUE = 2"});
    modelo(30, QStringLiteral("Todos os campos"), campos);
    ASSERT_NO_THROW(gera(30));
    const wb::SheetContents s = wb::Reader(caminho(QStringLiteral("Todos os campos"))).sheet(0);
    // The columns follow the order of campos, so an empty heading at position c points straight to
    // its field id.
    for (int c = 0; c < int(campos.size()); ++c)
        EXPECT_FALSE(s.text(0, c).trimmed().isEmpty()) << "no heading for field " << campos[c];
    // One row for each of the two operations that count, then the totals.
    EXPECT_EQ(s.rowCount(), 4);
    EXPECT_EQ(s.text(3, 0), QStringLiteral("TOTAL:"));
}

// This needs no database, as the path is worked out from the folder and the name alone.
TEST(RelatorioConfiguravelArquivo, AModelsNameNeverLeavesTheExcelFolder)
{
    struct Case {
        const char* name;
        QString nome;
        QString arquivo;
    };
    // Slashes, backslashes and colons each become an underscore and leading dots are dropped. So
    // ../../etc/passwd first reads as .._.._etc_passwd and ends as _.._etc_passwd; the dots left
    // inside are harmless without a separator. A name with nothing left, such as two dots, falls
    // back to Planilha.
    const Case cases[] = {
        {"plain", QStringLiteral("Vendas de Março"), QStringLiteral("Vendas de Março.xlsx")},
        {"climbing out", QStringLiteral("../../etc/passwd"), QStringLiteral("_.._etc_passwd.xlsx")},
        {"separators and drive", QStringLiteral("C:\\temp\\x"), QStringLiteral("C__temp_x.xlsx")},
        {"dots only", QStringLiteral(".."), QStringLiteral("Planilha.xlsx")},
        {"empty", QString(), QStringLiteral("Planilha.xlsx")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = shared::workbookPath(QStringLiteral("/opt/erp/"), c.nome);
        EXPECT_EQ(path, QStringLiteral("/opt/erp/Excel/") + c.arquivo);
    }
    // Commas and points trade places together. Replacing one and then the other would turn both
    // into the same character.
    EXPECT_EQ(InverteVirgulaPonto(QStringLiteral("###,##0.00")), QStringLiteral("###.##0,00"));
}

// Products for sale with their stock: PARAFUSO has 10 in stock, 3 in an
// order pending exit and 5 in one pending entry; ARRUELA has no stock row;
// PREGO is not for sale.
class PlanilhaPrecos : public RelatorioConfiguravel {
protected:
    // The base SetUp has to run first, because the update and the new rows refer to product 10 and
    // clients 2 and 3, which it inserts.
    void SetUp() override
    {
        RelatorioConfiguravel::SetUp();
        testsupport::execute({
            "update CAD_PRODUTO set VL_VENDA = 12.5, VL_ATACADO = 10, VL_MINIMO = -1.25 where ID_PRODUTO = 10",
            "insert into CAD_PRODUTO (ID_PRODUTO, CD_PRODUTO, NM_PRODUTO, DS_UNIDADE, ST_VENDA) values (12, '0012', 'PREGO', 'UN', 'N')",
            "insert into CAD_PRODUTO_ESTOQUE (ID_PRODUTO, QT_ESTOQUE_ATUAL) values (10, 10)",
            "insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_DESTINATARIO_REMETENTE, ID_NAT_OPERACAO, SG_ESTADO,"
            " DT_EMISSAO, ID_ST_NF, ID_TP_MOV_ESTOQUE) values (200, 1, 2, 1, 'SP', '2026-03-05', 1, 4)",
            "insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_DESTINATARIO_REMETENTE, ID_NAT_OPERACAO, SG_ESTADO,"
            " DT_EMISSAO, ID_ST_NF, ID_TP_MOV_ESTOQUE) values (201, 1, 3, 1, 'SP', '2026-03-05', 1, 3)",
            "insert into MOV_NF_COMERCIO_ITEM (ID_NF_COMERCIO_ITEM, ID_NF_COMERCIO, ID_PRODUTO, PO_COMISSAO, NM_PRODUTO, QT_PRODUTO)"
            " values (2000, 200, 10, 0, 'PARAFUSO', 3)",
            "insert into MOV_NF_COMERCIO_ITEM (ID_NF_COMERCIO_ITEM, ID_NF_COMERCIO, ID_PRODUTO, PO_COMISSAO, NM_PRODUTO, QT_PRODUTO)"
            " values (2001, 201, 10, 0, 'PARAFUSO', 5)",
        });
    }
};

TEST_F(PlanilhaPrecos, StockQuantitiesComeFromTheStockAndThePendingOperations)
{
    EXPECT_EQ(ConsultaEstoqueProduto(0, 10, 4, db()), dec("10"));
    EXPECT_EQ(ConsultaEstoqueProduto(0, 11, 4, db()), dec("0"));
    // Operation 102 is open too and holds 1.5 of PARAFUSO, but its insert sets no stock movement
    // type. The expected 3 comes from operation 200 alone, and the 5 from operation 201.
    EXPECT_EQ(RetornaSaidaPendenteProduto(10, db()), dec("3"));
    EXPECT_EQ(RetornaEntradaPendenteProduto(10, db()), dec("5"));
    EXPECT_EQ(RetornaEntradaPendenteProduto(11, db()), dec("0"));
    // On a date the position comes from the daily rows, none here: company,
    // product and date reach the stock procedures bound.
    const QDate dia(2026, 3, 10);
    // With a date, the 10 in CAD_PRODUTO_ESTOQUE no longer answers, so the result is zero. The
    // three calls cover a company with a product, a zero company and a zero product, each of which
    // must run without an error.
    EXPECT_EQ(ConsultaEstoqueProduto(1, 10, 4, db(), dia), dec("0"));
    EXPECT_EQ(ConsultaEstoqueProduto(0, 10, 4, db(), dia), dec("0"));
    EXPECT_EQ(ConsultaEstoqueProduto(1, 0, 4, db(), dia), dec("0"));
}

TEST_F(PlanilhaPrecos, TheListShowsProductsForSaleByNameWithNumbersAsNumbers)
{
    const QString nome = QStringLiteral("Produtos Disponíveis para Venda");
    ASSERT_TRUE(GerarPlanilhaPrecosProdutos(nome, false, db()));
    const wb::SheetContents s = wb::Reader(caminho(nome)).sheet(0);
    const QStringList headings = {"Código", "Produto", "Fabricante", "Tipo", "Grupo", "Aplicação",
                                  "Varejo", "Atacado", "Mínimo", "Estoque Disp.", "Entrada Pend."};
    for (int c = 0; c < headings.size(); ++c)
        EXPECT_EQ(s.text(0, c), headings[c]);
    // Heading plus two products, with no totals row. ARRUELA comes before PARAFUSO although its id
    // is higher, which shows the order is by name.
    EXPECT_EQ(s.rowCount(), 3);  // PREGO is not for sale
    EXPECT_EQ(s.text(1, 1), QStringLiteral("ARRUELA"));
    EXPECT_EQ(s.text(2, 1), QStringLiteral("PARAFUSO"));
    // The code has to stay text, because as a number 0010 would lose its leading zeros.
    EXPECT_EQ(s.cell(2, 0)->type, wb::CellType::Text);
    EXPECT_EQ(s.text(2, 0), QStringLiteral("0010"));

    // The format has two sections, the second for negative numbers. The cell still holds -1.25,
    // and only its display takes parentheses in place of the minus sign.
    const QString preco = QStringLiteral("\"R$ \"#,##0.00;\"(R$ \"#,##0.00)");
    const QString quantidade = QStringLiteral("###,##0.000");
    struct Esperado {
        const char* name;
        int row, column;
        QString text;
        QString format;
    };
    // Pending exits are taken off the stock, 10 - 3 = 7, but the 5 pending entries are not added
    // to it. A product without a stock row shows 0, not an empty cell.
    const Esperado cells[] = {
        {"retail price", 2, 6, QStringLiteral("12.5"), preco},
        {"negative minimum in parentheses", 2, 8, QStringLiteral("-1.25"), preco},
        {"available: 10 less 3 pending exits", 2, 9, QStringLiteral("7"), quantidade},
        {"pending entries shown apart", 2, 10, QStringLiteral("5"), quantidade},
        {"no stock row: nothing available", 1, 9, QStringLiteral("0"), quantidade},
    };
    for (const Esperado& e : cells) {
        SCOPED_TRACE(e.name);
        const wb::Cell* c = s.cell(e.row, e.column);
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(c->type, wb::CellType::Number);
        EXPECT_EQ(c->text, e.text);
        EXPECT_EQ(c->numberFormat.toStdString(), e.format.toStdString());
    }
}

TEST_F(PlanilhaPrecos, NoProductForSaleNoFile)
{
    testsupport::execute({"update CAD_PRODUTO set ST_VENDA = 'N'"});
    const QString nome = QStringLiteral("Lista Vazia");
    // Any file left from an earlier run is removed first, so the final check speaks only of the
    // two calls below.
    QFile::remove(caminho(nome));
    // With nothing to list, the quiet call reports it by returning false, while the interactive
    // one throws SilentAbort. A caller has to be ready for both.
    EXPECT_FALSE(GerarPlanilhaPrecosProdutos(nome, false, db()));
    EXPECT_THROW(GerarPlanilhaPrecosProdutos(nome, true, db()), platform::SilentAbort);
    EXPECT_FALSE(QFileInfo::exists(caminho(nome)));
}

}  // namespace
