/*
 * Runs the price and product imports against a Firebird database, feeding them workbooks that each
 * test writes into a temporary folder. A database test calls preparaBanco first, builds its input
 * with planilha, passes it to an import together with the fixed ctx, and then compares the
 * returned log or counters and the rows read back through SQL. The temporary folder doubles as the
 * program folder, so the files an import creates land there too. Refusals are observed through the
 * scripted message boxes by impRecusa. Two plain tests at the middle and end cover pure
 * calculations and message text without a database.
 */
#include "data/UnDmProdutos.h"
#include "platform/core/Abort.h"
#include "platform/core/Messages.h"
#include "platform/core/Paths.h"
#include "platform/db/DataSet.h"
#include "platform/workbook/Workbook.h"
#include "products/UnImportacoesPreco.h"
#include "products/UnRegrasTabelaPreco.h"
#include "shared/MainConnection.h"
#include "shared/UnLog.h"
#include "support/TestDatabase.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <variant>

using platform::Decimal;
using platform::ui::Script;
namespace wb = platform::workbook;

namespace {

// Runs an action that is expected to abort and returns the last message shown, so a test can
// compare the refusal text. Two marker texts separate the other outcomes: an abort without a
// message, and an action that ran to its end. Only SilentAbort is caught; another exception
// escapes and fails the test.
template <typename F>
QString impRecusa(F acao)
{
    // The script keeps the messages of earlier steps, so without this an abort that shows nothing
    // would return a previous refusal's text.
    Script::clearShown();
    try {
        acao();
    } catch (const platform::SilentAbort&) {
        return Script::shown().empty() ? QStringLiteral("<sem mensagem>") : Script::shown().back().text;
    }
    return QStringLiteral("<não recusou>");
}

// A cell of a test workbook: a number, a text or nothing.
using Valor = std::variant<std::monostate, double, QString>;

// Products 971 to 973 ("A1", "A2", "A3"), for sale but for 973; table 71
// with A3 at 4. Price validity 30 days; the user is 7.
class ImportacoesPreco : public testsupport::DatabaseSuite {
protected:
    // The base suite comes first because the later steps and the test bodies rely on its database.
    // If the temporary folder can't be made, the assertion ends SetUp and googletest skips the
    // test body.
    void SetUp() override
    {
        DatabaseSuite::SetUp();
        Script::install();
        ASSERT_TRUE(pasta_.isValid());
        // The folder is given with its trailing slash; the expected paths below are then formed as
        // the folder plus "/TXT/..." or "/Preços de Venda/...".
        platform::setProgramFolder(pasta_.path() + QLatin1Char('/'));
        shared::setLogUserSource([] { return 7; });
    }
    // Puts the known rows in place and commits them. Since they outlive the transaction, each call
    // starts by deleting what an earlier test left, with the rows that carry product ids going
    // before the products. The parameter line is an update, so it depends on a row with
    // ID_PARAMETRO 1 being there already. The whole product table is emptied, which lets later
    // queries treat any id above 973 as newly imported.
    void preparaBanco()
    {
        testsupport::execute({
            QStringLiteral("delete from TAB_PRECO_TABELA"),
            QStringLiteral("delete from CAD_PRODUTO_PRECO_QTD"),
            QStringLiteral("delete from TAB_PRODUTO_FORNECEDOR"),
            QStringLiteral("delete from CAD_PRODUTO"),
            QStringLiteral("insert into CAD_PRODUTO (ID_PRODUTO, CD_PRODUTO, NM_PRODUTO, DS_UNIDADE, ST_VENDA, VL_VENDA, VL_ATACADO)"
                           " values (971, 'A1', 'Alfa', 'UN', 'S', 10, 7)"),
            QStringLiteral("insert into CAD_PRODUTO (ID_PRODUTO, CD_PRODUTO, NM_PRODUTO, DS_UNIDADE, ST_VENDA, VL_ATACADO)"
                           " values (972, 'A2', 'Beta', 'UN', 'S', 3)"),
            QStringLiteral("insert into CAD_PRODUTO (ID_PRODUTO, CD_PRODUTO, NM_PRODUTO, DS_UNIDADE, ST_VENDA)"
                           " values (973, 'A3', 'Gama', 'UN', 'N')"),
            QStringLiteral("delete from TAB_TABELA_PRECO where ID_TABELA_PRECO = 71"),
            QStringLiteral("insert into TAB_TABELA_PRECO (ID_TABELA_PRECO, DS_TABELA_PRECO) values (71, 'Balcão')"),
            QStringLiteral("insert into TAB_PRECO_TABELA (ID_PRECO_TABELA, ID_TABELA_PRECO, ID_PRODUTO, VL_PRECO, DT_VALIDADE_PRECO,"
                           " VL_ULTIMO_PRECO) values (500, 71, 973, 4, '2020-01-01', 3)"),
            QStringLiteral("update TAB_PARAMETRO set PZ_ATUALIZA_PRECO = 30 where ID_PARAMETRO = 1"),
        });
        // Commits but keeps the transaction open, so the tests can go on using it straight away.
        tr().commitRetaining();
    }
    // Undoes SetUp in reverse, with the base suite last, so that neither the program folder nor
    // the message script leaks into the next suite.
    void TearDown() override
    {
        platform::setProgramFolder(QString());
        Script::uninstall();
        DatabaseSuite::TearDown();
    }
    platform::db::Transaction& tr() { return shared::mainConnection().IBTransaction; }
    // A workbook of the rows given, from row 1.
    QString planilha(const QString& nome, const std::vector<std::vector<Valor>>& linhas)
    {
        // Rows and columns are counted from 0 here, while the import logs count from 1: linhas[1],
        // the first row under the titles, is "Linha: 2". An empty Valor writes no cell at all, and
        // an empty row leaves a gap, which is how the tests produce blank cells and blank rows.
        const QString caminho = pasta_.filePath(nome);
        wb::Writer w(caminho);
        wb::Sheet& s = w.addSheet();
        for (size_t r = 0; r < linhas.size(); ++r)
            for (size_t c = 0; c < linhas[r].size(); ++c) {
                if (const double* d = std::get_if<double>(&linhas[r][c]))
                    s.writeNumber(int(r), int(c), *d);
                else if (const QString* t = std::get_if<QString>(&linhas[r][c]))
                    s.writeText(int(r), int(c), *t);
            }
        // The file has to be complete before its path is returned, since the import opens it by
        // name.
        w.close();
        return caminho;
    }
    // Reads a single value, so queries that cover several rows fold them into one text with
    // list().
    static QString q(const char* sql) { return testsupport::readValue(QString::fromUtf8(sql)); }
    // A fixed user and clock make stored stamps predictable: with 4 May 2026 and a validity of 30
    // days, prices must expire on 2026-06-03.
    products::ContextoImportacao ctx() const
    {
        products::ContextoImportacao c;
        c.usuario = 7;
        c.nomeUsuario = QStringLiteral("Maria");
        c.agora = QDateTime(QDate(2026, 5, 4), QTime(10, 0));
        return c;
    }
    // googletest builds a new fixture object for each test, so each one gets its own folder,
    // deleted with its contents when the object is destroyed.
    QTemporaryDir pasta_;
};

// Imports one sheet that holds each outcome a row can have here: included, invalid price as text,
// price missing, unknown code, price unchanged and price updated.
TEST_F(ImportacoesPreco, PlanilhaNaTabelaComLog)
{
    preparaBanco();
    // The code " A1 " has blanks around it and must still match A1. "X'1" carries an apostrophe,
    // which would break an SQL text if it were pasted in unescaped. The second A1 row repeats the
    // price that the first has just stored, so it must be reported as kept.
    const QString arquivo = planilha(QStringLiteral("precos.xlsx"),
                                     {{QStringLiteral("Código"), QStringLiteral("Preço")},
                                      {QStringLiteral(" A1 "), 10.5},
                                      {QStringLiteral("A2"), QStringLiteral("abc")},
                                      {QStringLiteral("A2")},
                                      {QStringLiteral("X'1"), 3.0},
                                      {QStringLiteral("A1"), 10.5},
                                      {QStringLiteral("A3"), 5.0}});
    QStringList log;
    const QString caminho = products::ImportaPlanilhaPreco(tr(), 71, arquivo, log, ctx());
    EXPECT_EQ(caminho, pasta_.path() + QStringLiteral("/TXT/LOG da Importação da Planilha de Preços 71.txt"));
    // Six heading lines, one line for each of the six data rows and one closing line make 13. This
    // is an assertion that stops the test because the indexes below would otherwise run past the
    // list.
    ASSERT_EQ(log.size(), 13);
    EXPECT_EQ(log[0], QStringLiteral("Importação de preços de produtos para a tabela: Balcão"));
    EXPECT_EQ(log[3], QStringLiteral("Pelo usuário: Maria"));
    // The log shows the code as typed, blanks included, even though the search ignored them.
    EXPECT_EQ(log.mid(6, 6), (QStringList{
                                 QStringLiteral("Linha: 2 - Produto:  A1  - Incluído na tabela com o preço de R$ 10,5000"),
                                 QStringLiteral("Linha: 3 - Produto: A2 - Preço inválido"),
                                 QStringLiteral("Linha: 4 - Produto: A2 - Preço inválido"),
                                 QStringLiteral("Linha: 5 - Produto: X'1 - Produto não encontrado"),
                                 QStringLiteral("Linha: 6 - Produto: A1 - Mantido o preço de R$ 10,5000"),
                                 QStringLiteral("Linha: 7 - Produto: A3 - Atualizado o preço de R$ 4,0000 para R$ 5,0000"),
                             }));
    // Only the start is compared, as the rest of the closing line is the time at which the import
    // ended.
    EXPECT_TRUE(log[12].startsWith(QStringLiteral("Finalizado o processo em: ")));
    QFile f(caminho);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The saved file must hold the same 13 lines, separated by carriage return and line feed; the
    // empty piece after a final line break is skipped.
    EXPECT_EQ(QString::fromUtf8(f.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts).size(), 13);
    // In SQL, joining a null gives null and list() leaves nulls out, so without coalesce the new
    // line of product 971, which has no former price, would vanish from the result. For 973 the
    // former price becomes 4, the value just replaced, and no longer the 3 it was created with.
    EXPECT_EQ(q("select list(id_produto || '=' || vl_preco || '/' || coalesce(vl_ultimo_preco, '-') || '/' || dt_validade_preco)"
                " from (select * from tab_preco_tabela where id_tabela_preco = 71 order by id_produto)"),
              QStringLiteral("971=10.5000/-/2026-06-03,973=5.0000/4.0000/2026-06-03"));

    // A sheet of titles only: the header and the closing line.
    QStringList log2;
    // With no data rows, the 13 lines shrink to the six heading lines and the closing one.
    products::ImportaPlanilhaPreco(tr(), 71, planilha(QStringLiteral("t.xlsx"), {{QStringLiteral("Código")}}), log2, ctx());
    EXPECT_EQ(log2.size(), 7);
    // A path with no file behind it must end in this message and an abort, not in an empty import.
    EXPECT_EQ(impRecusa([&] { products::ImportaPlanilhaPreco(tr(), 71, pasta_.filePath("nada.xlsx"), log2, ctx()); }),
              QStringLiteral("O sistema não conseguiu abrir o Arquivo, verifique se existe o\nprograma Excel instalado nesta máquina."));
}

// Covers the binary xls format, which the test's own writer isn't used for: the xlsx file is
// converted by LibreOffice, so the soffice program must be on the path of the machine running the
// test.
TEST_F(ImportacoesPreco, PlanilhaXlsLidaPelaBibliotecaAntiga)
{
    preparaBanco();
    const QString xlsx = planilha(QStringLiteral("antiga.xlsx"), {{QStringLiteral("Código"), QStringLiteral("Preço")},
                                                                  {QStringLiteral("A2"), 2.25}});
    QTemporaryDir perfil;
    QProcess soffice;
    // A profile folder of its own keeps this run apart from an office that is already open under
    // the user's profile, which could otherwise take over the call or block it.
    soffice.start(QStringLiteral("soffice"), {QStringLiteral("-env:UserInstallation=file://") + perfil.path(), QStringLiteral("--headless"),
                                              QStringLiteral("--convert-to"), QStringLiteral("xls"), QStringLiteral("--outdir"),
                                              pasta_.path(), xlsx});
    // Waits up to two minutes. The result is also false when the program couldn't be started.
    ASSERT_TRUE(soffice.waitForFinished(120000));
    const QString xls = pasta_.filePath(QStringLiteral("antiga.xls"));
    // The exit code isn't looked at, so the presence of the converted file is what shows that the
    // conversion worked.
    ASSERT_TRUE(QFile::exists(xls));
    QStringList log;
    products::ImportaPlanilhaPreco(tr(), 71, xls, log, ctx());
    // Index 6 is the first line after the six heading lines.
    EXPECT_EQ(log[6], QStringLiteral("Linha: 2 - Produto: A2 - Incluído na tabela com o preço de R$ 2,2500"));
    EXPECT_EQ(q("select vl_preco || '' from tab_preco_tabela where id_produto = 972"), QStringLiteral("2.2500"));
}

// Creates a price table for a person, filled with suggested wholesale prices and linked to that
// person. Product 973 is put on sale first, and the expected result then lists all three products.
TEST_F(ImportacoesPreco, TabelaDaPessoaPreenchidaEVinculadaNumaUnidade)
{
    preparaBanco();
    testsupport::execute({
        QStringLiteral("update CAD_PRODUTO set ST_VENDA = 'S' where ID_PRODUTO = 973"),
        QStringLiteral("delete from CAD_PESSOA where ID_PESSOA = 971"),
        QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA) values (971, 'Cliente A', 'CLIENTE A')"),
    });
    tr().commitRetaining();
    TdmProdutos dm;
    products::InstalaRegrasTabelaPreco(dm);
    dm.IBQ_Tabela_Preco.cachedUpdates = true;
    dm.IBQ_Tabela_Preco.open();
    // Table 71 already has this exact name, so the creation must be refused.
    EXPECT_EQ(impRecusa([&] { products::CriaTabelaPrecoPessoa(dm, QStringLiteral("Balcão"), 971, true, products::SugestaoPreco::Atacado, ctx()); }),
              QStringLiteral("Já existe uma tabela de preço com este nome"));
    // The same name with a small first letter is accepted, so the comparison of names
    // distinguishes case. The returned id is the new table's key, which the person's record must
    // then hold.
    const int t = products::CriaTabelaPrecoPessoa(dm, QStringLiteral("balcão"), 971, true, products::SugestaoPreco::Atacado, ctx());
    EXPECT_EQ(q("select id_tabela_preco from cad_pessoa where id_pessoa = 971"), QString::number(t));
    // Wholesale prices 7 and 3 are carried over; product 973 has none and gets a line at 0.0000
    // instead of being left out. The 7 at the end of each entry is the user from the context.
    EXPECT_EQ(testsupport::readValue(QStringLiteral("select list(id_produto || '=' || vl_preco || ':' || st_ativo || ':' || id_usuario)"
                                                    " from (select * from tab_preco_tabela where id_tabela_preco = %1"
                                                    " order by id_produto)")
                                         .arg(t)),
              QStringLiteral("971=7.0000:S:7,972=3.0000:S:7,973=0.0000:S:7"));
    // Counting distinct keys shows that the three lines each received a key of their own.
    EXPECT_EQ(testsupport::readValue(
                  QStringLiteral("select count(distinct id_preco_tabela) from tab_preco_tabela where id_tabela_preco = %1").arg(t)),
              QStringLiteral("3"));
}

// Goes full circle with retail prices: generates the model workbook, reads it back, then imports
// an edited one and finally one with a wrong heading.
TEST_F(ImportacoesPreco, PrecosDeVendaModeloEVolta)
{
    preparaBanco();
    testsupport::execute({QStringLiteral("update TAB_TABELA_PRECO set ST_SITUACAO_APP = '1' where ID_TABELA_PRECO = 71"),
                          QStringLiteral("insert into TAB_PRECO_TABELA (ID_PRECO_TABELA, ID_TABELA_PRECO, ID_PRODUTO, VL_PRECO)"
                                         " values (501, 71, 971, 9)")});
    tr().commitRetaining();
    // The slash and the colon can't stand in a file name and are dropped, so "Mo/de:lo" becomes
    // "Modelo".
    const QString modelo = products::CaminhoPlanilhaPrecoVenda(QStringLiteral("Mo/de:lo"));
    EXPECT_EQ(modelo, pasta_.path() + QStringLiteral("/Preços de Venda/Modelo.xlsx"));
    // Two of the three products are written; product 973 is the one with ST_VENDA 'N'.
    EXPECT_EQ(products::GeraPlanilhaPrecoVenda(tr(), modelo), 2);
    const auto s = wb::Reader(modelo).sheet(0);
    EXPECT_EQ(s.text(0, 0), QStringLiteral("Código Interno"));
    EXPECT_EQ(s.text(1, 0), QStringLiteral("A1"));
    EXPECT_EQ(s.cell(1, 4)->number, 10.0);
    EXPECT_EQ(s.cell(1, 8), nullptr);  // no promotion date

    // The empty cells keep later values in their columns: retail price fifth, wholesale price
    // sixth, promotion start ninth. The date is a text with the day first, so 01/06/2026 must be
    // stored as 1 June. The A2 row repeats the wholesale price 3 that is already stored.
    const QString editada = planilha(QStringLiteral("editada.xlsx"),
                                     {{QStringLiteral("Código Interno")},
                                      {QStringLiteral("A1"), {}, {}, {}, 12.5, {}, 0.0, {}, QStringLiteral("01/06/2026")},
                                      {QStringLiteral("A2"), {}, {}, {}, {}, 3.0},
                                      {QStringLiteral("ZZ"), {}, {}, {}, 1.0},
                                      {QString(), {}, {}, {}, 1.0},
                                      {QStringLiteral("A3"), {}, {}, {}, 8.0}});
    QStringList log;
    products::ImportaPlanilhaPrecoVenda(tr(), editada, log, ctx());
    // The former price 10 moves to vl_venda_ant, and user and time come from the context.
    // vl_minimo stays null, shown as '-', although the row has a 0 in its seventh cell.
    EXPECT_EQ(q("select vl_venda || '/' || vl_venda_ant || '/' || id_usuario_pc_varejo || '/' || dh_preco_varejo || '/'"
                " || dt_ini_promocao || '/' || coalesce(vl_minimo, '-') from cad_produto where id_produto = 971"),
              QStringLiteral("12.5000/10.0000/7/2026-05-04 10:00:00.0000/2026-06-01/-"));
    // A price equal to the stored one isn't a change, so no former price is recorded.
    EXPECT_EQ(q("select coalesce(vl_atacado_ant, '-') from cad_produto where id_produto = 972"), QStringLiteral("-"));
    // A3 is the last row, after the unknown code and the row without a code, so neither of them
    // stops the import. It also shows that a product with ST_VENDA 'N' can receive a price.
    EXPECT_EQ(q("select vl_venda || '' from cad_produto where id_produto = 973"), QStringLiteral("8.0000"));
    // The import moves the table's situation from '1' to '3'; table 71 contains product 971, whose
    // price has changed.
    EXPECT_EQ(q("select st_situacao_app from tab_tabela_preco where id_tabela_preco = 71"), QStringLiteral("3"));
    EXPECT_EQ(log.filter(QStringLiteral("Código não encontrado")),
              QStringList{QStringLiteral("Linha: 4 - Produto: ZZ - Código não encontrado")});

    // One missing accent in the first title is enough for the file to be refused.
    EXPECT_EQ(impRecusa([&] {
                  products::ImportaPlanilhaPrecoVenda(tr(), planilha(QStringLiteral("x.xlsx"), {{QStringLiteral("Codigo Interno")}}),
                                                      log, ctx());
              }),
              QStringLiteral("Este arquivo está fora do padrão esperado. Gere a planilha modelo para usar como referência."));
}

// Imports a manufacturer's list, where a row either creates a product or updates the one already
// known by that manufacturer's code.
TEST_F(ImportacoesPreco, TabelaDoFabricante)
{
    preparaBanco();
    testsupport::execute({
        QStringLiteral("delete from CAD_PESSOA where ID_PESSOA = 972"),
        QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA, CT_FABRICA) values (972, 'Fab', 'FAB', 'S')"),
        QStringLiteral("update CAD_PRODUTO set CD_PRODUTO_FAB = 'XY9', ID_FABRICA = 972, VL_COMPRA = 50 where ID_PRODUTO = 972"),
    });
    tr().commitRetaining();
    // An increment of 0 reads the generator without advancing it, so adding 1 gives the key the
    // next product will receive. The test needs the generator to stand at 973 or higher, because
    // it later looks for the new product above that id.
    const qint64 proximo = testsupport::readValue(QStringLiteral("select gen_id(GEN_CAD_PRODUTO_ID, 0) from rdb$database")).toLongLong() + 1;
    // The next key is already another product's code.
    testsupport::execute({QStringLiteral("update CAD_PRODUTO set CD_PRODUTO = '%1' where ID_PRODUTO = 973").arg(proximo)});
    tr().commitRetaining();
    // In order, the rows are: a new product, an update of XY9, a code of 14 characters, a missing
    // unit, and a new code whose name "Gama" belongs to product 973. The blank row ends the
    // reading, so "Depois" must not be created.
    const QString arquivo = planilha(
        QStringLiteral("fab.xlsx"),
        {{QStringLiteral("Código")},
         {QStringLiteral("AB-1.2"), QStringLiteral("Caixa nova"), QStringLiteral("CX"), 12.4, 99.9, 2.5, 10.0, 20.0, 30.0},
         {QStringLiteral("XY9"), QStringLiteral("Alfa"), QStringLiteral("UN"), 6.0, {}, 1.0, 0.0, 20.0, 30.0},
         {QStringLiteral("ABCDEFGHIJKLMN"), QStringLiteral("Longo"), QStringLiteral("UN")},
         {QStringLiteral("SEMUN"), QStringLiteral("Sem unidade")},
         {QStringLiteral("DUP"), QStringLiteral("Gama"), QStringLiteral("UN")},
         {},
         {QStringLiteral("DEPOIS"), QStringLiteral("Depois"), QStringLiteral("UN")}});
    const auto r = products::ImportaTabelaFabricante(tr(), arquivo, 972, ctx());
    // The counts add up to six for five rows because XY9 is counted twice: it is updated, and its
    // name "Alfa", which belongs to product 971, also counts as a duplicate. The other duplicate
    // is "Gama".
    EXPECT_EQ(r.mensagem(), QStringLiteral("Processamento Concluído.\nProdutos Incluídos: 1\nProdutos Atualizados: 1\nCódigos Inválidos: 1\n"
                                           "Nomes Duplicados: 2\nFalta Campos Obrigatórios: 1"));
    // The code AB-1.2 is stored without its punctuation, the box quantity 12.4 becomes 12, and the
    // volume is 10 x 20 x 30 = 6000. The product enters as not for sale.
    EXPECT_EQ(q("select cd_produto_fab || '/' || nm_produto || '/' || ds_unidade || '/' || qt_da_caixa || '/' || vl_compra || '/'"
                " || vl_volume_unit || '/' || peso_liquido || '/' || st_venda || '/' || id_fabrica from cad_produto where id_produto > 973"),
              QStringLiteral("AB12/Caixa nova/CX/12/99.9000/6000.0/2.500/N/972"));
    // The key's number is already the code of product 973, so the new product must have been given
    // another code.
    EXPECT_NE(q("select cd_produto from cad_produto where id_produto > 973"), QString::number(proximo));
    // Updated: the purchase price kept (empty E), its history rewritten, the volume 0.
    EXPECT_EQ(q("select qt_da_caixa || '/' || vl_compra || '/' || vl_compra_ant || '/' || id_usuario_pc_compra || '/' || vl_volume_unit"
                " from cad_produto where id_produto = 972"),
              QStringLiteral("6/50.0000/50.0000/7/0.0"));
    EXPECT_EQ(q("select count(*) from cad_produto where nm_produto = 'Depois'"), QStringLiteral("0"));
}

// A box with one side at zero has volume zero. The cleaned code loses blanks, hyphens, dots and
// both kinds of quotation marks but keeps its letter case.
TEST(VolumeCaixa, CentimetrosCubicos)
{
    EXPECT_EQ(products::VolumeCaixa(Decimal(10), Decimal(20), Decimal(30)), Decimal(6000));
    EXPECT_EQ(products::VolumeCaixa(Decimal(), Decimal(20), Decimal(30)), Decimal());
    EXPECT_EQ(products::CodigoFabricanteLimpo(QStringLiteral(" A b-1.2'\"")), QStringLiteral("Ab12"));
}

// Consecutive rows with the same code form a block, and a block replaces the product's former
// quantity prices as a unit.
TEST_F(ImportacoesPreco, PrecosPorQuantidadeEmBlocos)
{
    preparaBanco();
    testsupport::execute({QStringLiteral("insert into CAD_PRODUTO_PRECO_QTD (ID_PRODUTO_PRECO_QTD, ID_PRODUTO, QT_MINIMA, PC_VENDA)"
                                         " values (900, 972, 1, 9)"),
                          QStringLiteral("insert into CAD_PRODUTO_PRECO_QTD (ID_PRODUTO_PRECO_QTD, ID_PRODUTO, QT_MINIMA, PC_VENDA)"
                                         " values (901, 973, 1, 8)")});
    tr().commitRetaining();
    // A1 comes back after other codes and so forms a second block. The text "abc" where A1 has a
    // number makes the A2 block fail after its former price was due to be replaced.
    const QString arquivo = planilha(QStringLiteral("qtd.xlsx"),
                                     {{QStringLiteral("Código")},
                                      {QStringLiteral("A1"), 5.0, 9.5, 1.0, 1.2, QStringLiteral("S")},
                                      {QStringLiteral("A1"), 10.0, 9.0},
                                      {QStringLiteral("A2"), 5.0, 8.0, {}, QStringLiteral("abc")},
                                      {QStringLiteral("O'Brien"), 1.0, 1.0},
                                      {QStringLiteral("O'Brien"), 2.0, 1.0},
                                      {QStringLiteral("A1"), 20.0, 8.5},
                                      {},
                                      {QStringLiteral("A3"), 1.0, 1.0}});
    const auto r = products::ImportaPrecosQuantidadePlanilha(tr(), arquivo);
    EXPECT_EQ(r.lidos, 7);
    // The count covers A1 at 5, 10 and 20, although the later block removed the first two again.
    EXPECT_EQ(r.inseridos, 3);
    // A1's second block replaced the first; A2 kept its former price; A3 untouched.
    EXPECT_EQ(q("select list(id_produto || ':' || qt_minima || '=' || pc_venda) from (select * from cad_produto_preco_qtd"
                " order by id_produto, qt_minima)"),
              QStringLiteral("971:20=8.5000,972:1=9.0000,973:1=8.0000"));
    // The workbook at this path is opened next, so an empty path must stop the test here.
    ASSERT_FALSE(r.log.isEmpty());
    const auto s = wb::Reader(r.log).sheet(0);
    EXPECT_EQ(s.name, QStringLiteral("Produtos"));
    // After the first row and the headings come one line for A2 and one for O'Brien: two rows of
    // the same unknown code are reported once.
    EXPECT_EQ(s.rowCount(), 4);
    EXPECT_EQ(s.text(1, 1), QStringLiteral("Código"));
    // The text after this prefix is the detail of the error and isn't compared.
    EXPECT_TRUE(s.text(2, 3).startsWith(QStringLiteral("Erro ao Salvar registro: ")));
    EXPECT_EQ(s.text(3, 1), QStringLiteral("O'Brien"));
    EXPECT_EQ(s.text(3, 3), QStringLiteral("Produtos Não Encontrados"));
    EXPECT_EQ(r.mensagem(), QStringLiteral("Processamento concluído. 000.003 preços foram atualizados, porém alguns produtos não foram "
                                           "encontrados na Tabela de Produtos. A seguir será mostrada a lista destes produtos."));
}

// The count is padded with zeros to six digits and then grouped by thousands: 12 becomes 000012
// and is written 000.012, while 1234567 is longer than six digits and is only grouped.
TEST(ResultadoPrecosQtde, TheCountIsWrittenWithSixDigitsAtLeastAndItsThousandsGrouped)
{
    struct Caso {
        int inseridos;
        const char* escrito;
    };
    for (const Caso& c : {Caso{0, "000.000"}, Caso{12, "000.012"}, Caso{1000, "001.000"}, Caso{1234, "001.234"},
                          Caso{99999, "099.999"}, Caso{123456, "123.456"}, Caso{1234567, "1.234.567"}}) {
        SCOPED_TRACE(c.inseridos);
        products::ResultadoPrecosQtde r;
        // No log path is set here, which selects the plain success message rather than the one
        // announcing a list of products.
        r.lidos = r.inseridos = c.inseridos;
        EXPECT_EQ(r.mensagem(), QStringLiteral("Processamento concluído com sucesso. %1 preços foram atualizados.")
                                    .arg(QLatin1String(c.escrito)));
    }
}

}  // namespace
