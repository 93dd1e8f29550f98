// The online store's product workbook: the cells of a product row (prices
// and promotions, stock, discounts, tiers, weight), the typed name, and the
// workbook from a fixture database read back by our reader and once by
// LibreOffice; a rerun replaces it, a failure half way keeps it.

#include "integrations/UnExportarProdutosLojaVirtual.h"
#include "platform/core/Abort.h"
#include "platform/core/Paths.h"
#include "platform/workbook/Workbook.h"
#include "shared/MainConnection.h"
#include "support/TestDatabase.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <gtest/gtest.h>

using namespace integrations;
using platform::Decimal;
using platform::workbook::CellType;
using platform::workbook::Reader;

namespace {

// Builds the value from decimal text with a dot, so amounts such as "1000.55" never pass through a
// binary double on their way in.
Decimal dl(const char* texto) { return Decimal::fromSql(QString::fromLatin1(texto)); }

// The row tests and the database exports share these masks: the price text is built with the first
// ("1,234.50"), and both come back as the number formats of their cells.
const QString kMascaraValorLoja = QStringLiteral("###,##0.00");
const QString kMascaraQtdeLoja = QStringLiteral("###,##0.000");
// A fixed day stands in for the clock. L1's promotion in the fixture ends on exactly this date, so
// moving one without the other changes the expected L1 row.
const QDate kHojeLoja(2026, 6, 10);

// A cell as the test reads it: "T:" a text, "N:" a number.
QString mostra(const CelulaLojaVirtual& c)
{
    // The prefix keeps a text "0" apart from a number 0, which matters because several columns
    // switch between the two kinds, such as the stock with "T:9999" or "N:7.5".
    return c.texto ? QStringLiteral("T:") + c.valor : QStringLiteral("N:") + c.numero.toSql();
}

ProdutoLojaVirtual produtoLoja()
{
    // The baseline has no promotion and no value set for the stock mark, so each case below copies
    // it and changes just the fields it is about.
    ProdutoLojaVirtual p;
    p.idProduto = 1;
    p.cdProduto = QStringLiteral("00123");
    p.vlVenda = dl("1234.5");
    p.vlAtacado = dl("987.6");
    p.pesoBruto = dl("1.235");
    p.cdLocal = QStringLiteral("A-01");
    p.estoque = dl("10");
    p.pendente = dl("2.5");
    // Each tier pairs a minimum quantity with its price. Only three are given, so the padding of
    // the remaining tier columns is exercised as well.
    p.faixas = {{5, dl("1200")}, {10, dl("1100")}, {50, dl("1000.55")}};
    return p;
}

TEST(LojaVirtualLinha, PricePromotionStockDiscountsAndTiers)
{
    // The 30 columns are 8 fixed ones, 11 tier prices from index 8 and 11 tier quantities from
    // index 19. Tier names begin at 2, so the eleventh quantity, at index 29, ends in 12.
    EXPECT_EQ(CabecalhosLojaVirtual().size(), kColunasLojaVirtual);
    EXPECT_EQ(CabecalhosLojaVirtual().at(8), QStringLiteral("V_Price2"));
    EXPECT_EQ(CabecalhosLojaVirtual().at(29), QStringLiteral("V_Quantity12"));

    const ProdutoLojaVirtual p = produtoLoja();
    auto c = LinhaProdutoLojaVirtual(p, kHojeLoja, kMascaraValorLoja, kMascaraQtdeLoja);
    EXPECT_EQ(mostra(c[0]), QStringLiteral("T:00123"));
    EXPECT_EQ(mostra(c[1]), QStringLiteral("T:1,234.50"));  // the value mask's text, swapped
    EXPECT_EQ(c[1].formato, QStringLiteral("###,##0.00"));
    // The weight of 1.235 is written multiplied by a thousand, as a whole number.
    EXPECT_EQ(mostra(c[2]), QStringLiteral("N:1235"));
    // The stock shown is what remains after pending quantities: 10 - 2.5 = 7.5.
    EXPECT_EQ(mostra(c[3]), QStringLiteral("N:7.5"));
    EXPECT_EQ(c[3].formato, QStringLiteral("###,##0.000"));
    // The wholesale discount is a percentage of the retail price: (1234.5 - 987.6) / 1234.5 = 0.2,
    // hence 20,00. It is a text with a decimal comma, unlike the price text in column 1.
    EXPECT_EQ(mostra(c[4]), QStringLiteral("T:20,00"));
    EXPECT_EQ(c[4].formato, QStringLiteral("##0.00"));
    EXPECT_EQ(mostra(c[5]), QStringLiteral("N:0"));
    EXPECT_EQ(mostra(c[6]), QStringLiteral("T:3,00"));
    EXPECT_EQ(mostra(c[7]), QStringLiteral("T:A-01"));
    // Tiers that do not exist are written as the number 0, not left empty. Both arrays must have
    // as many entries as kFaixasLojaVirtual, because the loop indexes them up to that constant.
    const char* precos[] = {"1200", "1100", "1000.55", "0", "0", "0", "0", "0", "0", "0", "0"};
    const char* quantidades[] = {"5", "10", "50", "0", "0", "0", "0", "0", "0", "0", "0"};
    for (int i = 0; i < kFaixasLojaVirtual; ++i) {
        // Prices and quantities form two separate blocks, so tier i is split between columns 8 + i
        // and 19 + i.
        EXPECT_EQ(mostra(c[size_t(8 + i)]), QStringLiteral("N:") + QLatin1String(precos[i])) << i;
        EXPECT_EQ(mostra(c[size_t(19 + i)]), QStringLiteral("N:") + QLatin1String(quantidades[i])) << i;
    }

    // Promotions: ending today counts, starting tomorrow does not, a price of 0 never.
    struct Promocao {
        const char* caso;
        const char* preco;
        // A null date leaves that end of the promotion open; both ends are inclusive when set.
        QDate inicio, fim;
        bool vale;
    };
    for (const Promocao& pr : {Promocao{"ends today", "999.9", QDate(2026, 6, 1), kHojeLoja, true},
                               Promocao{"no dates", "999.9", QDate(), QDate(), true},
                               Promocao{"starts today", "999.9", kHojeLoja, QDate(), true},
                               Promocao{"starts tomorrow", "999.9", kHojeLoja.addDays(1), QDate(), false},
                               Promocao{"ended yesterday", "999.9", QDate(), kHojeLoja.addDays(-1), false},
                               Promocao{"price 0", "0", QDate(), QDate(), false}}) {
        // Names the running case in any failure message, since all cases share the same assertion
        // lines.
        SCOPED_TRACE(pr.caso);
        // A fresh copy for every case keeps one case's dates and price from leaking into the next.
        ProdutoLojaVirtual q = p;
        q.vlPromocao = dl(pr.preco);
        q.dtIniPromocao = pr.inicio;
        q.dtFimPromocao = pr.fim;
        EXPECT_EQ(EmPromocaoLojaVirtual(q, kHojeLoja), pr.vale);
        c = LinhaProdutoLojaVirtual(q, kHojeLoja, kMascaraValorLoja, kMascaraQtdeLoja);
        // When the promotion does not apply, the row falls back to the retail price, also for a
        // promotion price of 0, so that case yields 1,234.50 and not 0.00.
        EXPECT_EQ(mostra(c[1]), pr.vale ? QStringLiteral("T:999.90") : QStringLiteral("T:1,234.50"));
        EXPECT_EQ(mostra(c[4]), pr.vale ? QStringLiteral("T:0,00") : QStringLiteral("T:20,00"));
        EXPECT_EQ(mostra(c[6]), pr.vale ? QStringLiteral("T:0,00") : QStringLiteral("T:3,00"));
        // A valid promotion also clears the tiers, price and quantity alike; otherwise the row
        // would still offer 1200 from 5 units beside a promotion price of 999.90.
        EXPECT_EQ(mostra(c[8]), pr.vale ? QStringLiteral("N:0") : QStringLiteral("N:1200"));
        EXPECT_EQ(mostra(c[19]), pr.vale ? QStringLiteral("N:0") : QStringLiteral("N:5"));
    }

    // Stock hidden, pending at or above the stock, an empty mark as not "N".
    ProdutoLojaVirtual q = p;
    // Hidden stock is the text 9999 instead of a number, whatever the real stock and pending
    // quantities are.
    q.mostraEstoque = QStringLiteral("N");
    EXPECT_EQ(mostra(LinhaProdutoLojaVirtual(q, kHojeLoja, kMascaraValorLoja, kMascaraQtdeLoja)[3]), QStringLiteral("T:9999"));
    q.mostraEstoque = QString();
    // 10 - 10 gives 0, and 10 - 12 would give -2 but is held at 0, so a negative stock never
    // reaches the cell.
    for (const char* pendente : {"10", "12"}) {
        q.pendente = dl(pendente);
        EXPECT_EQ(mostra(LinhaProdutoLojaVirtual(q, kHojeLoja, kMascaraValorLoja, kMascaraQtdeLoja)[3]), QStringLiteral("N:0"));
    }

    // Wholesale 0 gives 100,00; retail 0 gives 0,00.
    EXPECT_EQ(DescontoAtacadoLojaVirtual(dl("50"), Decimal()), QStringLiteral("100,00"));
    // A retail price of 0 is the divisor of the percentage, so it has to be handled apart and
    // yields 0,00.
    EXPECT_EQ(DescontoAtacadoLojaVirtual(Decimal(), dl("10")), QStringLiteral("0,00"));
    EXPECT_EQ(DescontoAtacadoLojaVirtual(dl("3"), dl("2")), QStringLiteral("33,33"));
    // A negative wholesale price pushes the result past a hundred: (100000 + 1000000) / 100000 =
    // 11, or 1100 percent. The value is large enough to show the dot as thousands separator.
    EXPECT_EQ(DescontoAtacadoLojaVirtual(dl("100000"), dl("-1000000")), QStringLiteral("1.100,00"));

    // The typed name: a plain name of at most 31 characters, good for a sheet.
    for (const char* bom : {"Versions", "Produtos Loja 2026", "a.b"})
        EXPECT_FALSE(RecusaNomeArquivoLojaVirtual(QString::fromLatin1(bom))) << bom;
    // A true result means the name is refused. The last entry has 32 characters, one over the
    // limit; the others are empty, lead to another folder, hold characters a sheet name cannot
    // have, or begin with a space.
    for (const char* ruim : {"", "../Versions", "x/y", "x\\y", "..", "a:b", "[a]", "a*", "a?", " a", "0123456789012345678901234567890X"})
        EXPECT_TRUE(RecusaNomeArquivoLojaVirtual(QString::fromLatin1(ruim))) << ruim;
}

// Products L1..L5 with store marks, prices, promotions, stock, pending
// quantities and tiers; changed on 2026-06-01 or long before.
class LojaVirtualBanco : public testsupport::DatabaseSuite {
protected:
    // Runs once for the suite, so both tests share these rows and the same output folder. Each
    // test therefore makes its own export before it relies on a workbook being there.
    static void SetUpTestSuite()
    {
        DatabaseSuite::SetUpTestSuite();
        // The company, the customer and the operation come first because the commercial note
        // inserted further down refers to their ids.
        QStringList sql{
            "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, TP_PESSOA, NM_PESSOA, NM_PESQUISA, CT_EMPRESA)"
            " values (15151, 'E51', 'J', 'Empresa', 'EMPRESA', 'S')",
            "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, TP_PESSOA, NM_PESSOA, NM_PESQUISA) values (15152, 'C52', 'F', 'Cliente', 'CLI')",
            "insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO, ID_TP_MOV_ESTOQUE, CD_CFOP)"
            " values (15151, 'PD', 'PEDIDO', 4, '5102')",
        };
        // A null pointer for the store or stock mark becomes SQL null, which is a different case
        // from "N". The change date goes into both the retail and the wholesale date column.
        const auto produto = [](int id, const char* codigo, const char* loja, const char* venda, const char* atacado,
                                const char* promocao, const char* mostra, const char* alterado) {
            // Each arg call fills the lowest-numbered markers still open, so the calls must stay
            // in the order %1 to %8. The date is the last argument and fills both places marked
            // %8.
            return QStringLiteral("insert into CAD_PRODUTO (ID_PRODUTO, CD_PRODUTO, NM_PRODUTO, DS_UNIDADE, ST_LOJA_VIRTUAL, VL_VENDA,"
                                  " VL_ATACADO, VL_PROMOCAO, ST_MOSTRA_ESTOQUE_LOJA_VIRTUAL, PESO_BRUTO, CD_LOCAL, DH_PRECO_VAREJO,"
                                  " DH_PRECO_ATACADO) values (%1, '%2', 'PRODUTO', 'UN', %3, %4, %5, %6, %7, 1.235, 'A1', '%8', '%8')")
                .arg(id)
                .arg(QLatin1String(codigo))
                .arg(loja ? QStringLiteral("'%1'").arg(QLatin1String(loja)) : QStringLiteral("null"))
                .arg(QLatin1String(venda), QLatin1String(atacado), QLatin1String(promocao))
                .arg(mostra ? QStringLiteral("'%1'").arg(QLatin1String(mostra)) : QStringLiteral("null"))
                .arg(QLatin1String(alterado));
        };
        // L3 is inserted before L1 and L2 on purpose of the ordering check: a sheet sorted by code
        // cannot come from insertion order. L2 is marked "N" and L4 has no mark, so the store
        // option has to drop both.
        sql << produto(15153, "L3", "S", "50", "40", "0", nullptr, "2020-01-01")
            << produto(15151, "L1", "S", "100", "0", "80", nullptr, "2026-06-01")
            << produto(15152, "L2", "N", "10", "9", "0", "N", "2026-06-02")
            << produto(15154, "L4", nullptr, "0", "5", "0", "S", "2020-01-01")
            << produto(15155, "L5", "S", "20", "10", "0", "N", "2020-01-01")
            << "update CAD_PRODUTO set DT_INI_PROMOCAO = '2026-06-01', DT_FIM_PROMOCAO = '2026-06-10' where ID_PRODUTO = 15151";
        // "update or insert" works whether or not a stock row already exists for the product.
        for (const auto& [id, estoque] : {std::pair{15151, "7"}, {15153, "12.5"}, {15154, "3"}})
            sql << QStringLiteral("update or insert into CAD_PRODUTO_ESTOQUE (ID_PRODUTO, QT_ESTOQUE_ATUAL) values (%1, %2)")
                       .arg(id)
                       .arg(QLatin1String(estoque));
        // Pending: 2.5 of L3, 4 of L4 (above its stock).
        sql << "insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_NAT_OPERACAO, ID_DESTINATARIO_REMETENTE, ID_ST_NF,"
               " DT_EMISSAO, ID_TP_MOV_ESTOQUE, DS_SERIE_NF, NR_NOTA_FISCAL, VL_PRODUTOS, VL_TOTAL_NF)"
               " values (15151, 15151, 15151, 15152, 1, '2026-06-01', 4, '1', 1, 0, 0)";
        int idItem = 15151;
        // L3 is left with 12.5 - 2.5 = 10, the value the workbook test expects.
        for (const auto& [produto, qt] : {std::pair{15153, "2.5"}, {15154, "4"}})
            sql << QStringLiteral("insert into MOV_NF_COMERCIO_ITEM (ID_NF_COMERCIO_ITEM, ID_NF_COMERCIO, ID_PRODUTO, NM_PRODUTO,"
                                  " NO_ITEM, PO_COMISSAO, QT_PRODUTO, VL_UNITARIO, VL_TOTAL, VL_TOTAL_AJUSTADO) values (%1, 15151, %2, 'ITEM', 1, 0, %3,"
                                  " 1, 1, 1)")
                       .arg(idItem++)
                       .arg(produto)
                       .arg(QLatin1String(qt));
        // L3: tiers of 1 (ignored), 20, 5, an unmarked one and eleven more; L1 has one (zeroed by its promotion).
        int idFaixa = 15151;
        // The counter is captured by reference so that ids keep rising over all calls, including
        // those in the loop below.
        const auto faixa = [&](int produto, int minimo, const char* preco, const char* loja) {
            return QStringLiteral("insert into CAD_PRODUTO_PRECO_QTD (ID_PRODUTO_PRECO_QTD, ID_PRODUTO, QT_MINIMA, PC_VENDA,"
                                  " ST_LOJA_VIRTUAL) values (%1, %2, %3, %4, '%5')")
                .arg(idFaixa++)
                .arg(produto)
                .arg(minimo)
                .arg(QLatin1String(preco), QLatin1String(loja));
        };
        // The minimums are given out of order, 20 before 5, so the sheet's ascending tiers show
        // that the export sorts them.
        sql << faixa(15153, 1, "49", "S") << faixa(15153, 20, "45", "S") << faixa(15153, 5, "48.5", "S") << faixa(15153, 7, "47", "N")
            << faixa(15151, 10, "90", "S");
        // Adds ten tiers, 30 to 120. With 5 and 20 that makes twelve usable ones for L3, one more
        // than the eleven column pairs, so the highest falls away.
        for (int m = 30; m <= 120; m += 10)
            sql << faixa(15153, m, "40", "S");
        testsupport::execute(sql);
        // The fixture is committed before any export, so a later rollback would not take the rows
        // with it.
        shared::mainConnection().IBTransaction.commit();
        // Exports write below the program folder, so it has to point at the test's own folder
        // before the first one runs.
        platform::setProgramFolder(testsupport::workFolder(QStringLiteral("loja-virtual")));
    }

    static OpcoesLojaVirtual opcoes(bool loja, bool alterados = false)
    {
        OpcoesLojaVirtual o;
        o.apenasLoja = loja;
        o.apenasAlterados = alterados;
        // The date is filled in even when apenasAlterados is off, and must then have no effect:
        // products last changed in 2020 are still exported. The file name keeps its default, which
        // gives "Versions".
        o.alteracoesDesde = QDate(2026, 6, 1);
        o.hoje = kHojeLoja;
        o.mascaraValor = kMascaraValorLoja;
        o.mascaraQuantidade = kMascaraQtdeLoja;
        return o;
    }

    static QString exporta(const OpcoesLojaVirtual& o, const std::function<void(int)>& avanca = {})
    {
        // The callback receives the number of products done; a test can throw from it to stop an
        // export part way.
        return ExportaProdutosLojaVirtual(shared::mainConnection().IBTransaction, o, {}, avanca);
    }

    // The codes of column 1, rows 2 onward.
    static QStringList codigos(const QString& caminho)
    {
        const auto folha = Reader(caminho).sheet(0);
        QStringList c;
        // Row 0 holds the headings, so the codes start at index 1.
        for (int r = 1; r < folha.rowCount(); ++r)
            c << folha.text(r, 0);
        return c;
    }

    static QByteArray le(const QString& caminho)
    {
        // A file that cannot be opened gives the same empty result as an empty file. Callers
        // comparing contents must first check that the earlier content was not empty, or two
        // failed reads would count as equal.
        QFile f(caminho);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};

TEST_F(LojaVirtualBanco, WorkbookFromTheDatabase)
{
    // Both options off: every product by code.
    const QString caminho = exporta(opcoes(false));
    EXPECT_EQ(caminho, QDir(platform::programFolder()).filePath(QStringLiteral("Excel/Versions.xls")));
    // (The new installation's own product "-99" first.)
    EXPECT_EQ(codigos(caminho), QStringList({"-99", "L1", "L2", "L3", "L4", "L5"}));

    // The store option.
    EXPECT_EQ(codigos(exporta(opcoes(true))), QStringList({"L1", "L3", "L5"}));
    // Opened only after the store export has replaced the first workbook at the same path, so rows
    // 1, 2 and 3 are L1, L3 and L5, not the full product list.
    const Reader leitor(caminho);
    ASSERT_EQ(leitor.sheetNames(), QStringList{QStringLiteral("Versions")});
    const auto folha = leitor.sheet(0);
    ASSERT_EQ(folha.columnCount(), kColunasLojaVirtual);
    EXPECT_EQ(folha.text(0, 0), QStringLiteral("V_CodeNumber"));
    EXPECT_EQ(folha.text(0, 29), QStringLiteral("V_Quantity12"));
    // L1 on promotion until today: its price, "0,00" in 5 and 7, no tiers.
    EXPECT_EQ(folha.text(1, 1), QStringLiteral("80.00"));
    // The price is stored as text yet still carries the numeric mask as its format; both halves
    // are checked.
    EXPECT_EQ(folha.cell(1, 1)->type, CellType::Text);
    EXPECT_EQ(folha.cell(1, 1)->numberFormat, QStringLiteral("###,##0.00"));
    EXPECT_DOUBLE_EQ(folha.cell(1, 2)->number, 1235);
    EXPECT_DOUBLE_EQ(folha.cell(1, 3)->number, 7);
    EXPECT_EQ(folha.text(1, 4), QStringLiteral("0,00"));
    EXPECT_EQ(folha.text(1, 6), QStringLiteral("0,00"));
    // L1 does have a marked tier of 10 units at 90, so a 0 here comes from the promotion and not
    // from missing data.
    EXPECT_DOUBLE_EQ(folha.cell(1, 8)->number, 0);
    EXPECT_DOUBLE_EQ(folha.cell(1, 19)->number, 0);
    // L3: stock less pending, 20,00 of discount, tiers 5, 20, 30..110 (eleven; 120 dropped).
    EXPECT_EQ(folha.text(2, 1), QStringLiteral("50.00"));
    EXPECT_DOUBLE_EQ(folha.cell(2, 3)->number, 10);
    EXPECT_EQ(folha.cell(2, 3)->numberFormat, QStringLiteral("###,##0.000"));
    EXPECT_EQ(folha.text(2, 4), QStringLiteral("20,00"));
    EXPECT_EQ(folha.text(2, 6), QStringLiteral("3,00"));
    EXPECT_EQ(folha.text(2, 7), QStringLiteral("A1"));
    EXPECT_DOUBLE_EQ(folha.cell(2, 8)->number, 48.5);
    EXPECT_DOUBLE_EQ(folha.cell(2, 9)->number, 45);
    EXPECT_DOUBLE_EQ(folha.cell(2, 19)->number, 5);
    // The second quantity is 20, not 7: the tier of 7 is marked "N" and the tier of 1 is skipped,
    // so neither takes up a column.
    EXPECT_DOUBLE_EQ(folha.cell(2, 20)->number, 20);
    EXPECT_DOUBLE_EQ(folha.cell(2, 21)->number, 30);
    // The third quantity is 30 at column 21, and steps of ten up to the last column, 29, end at
    // 110.
    EXPECT_DOUBLE_EQ(folha.cell(2, 29)->number, 110);
    // L5: stock hidden.
    EXPECT_EQ(folha.text(3, 3), QStringLiteral("9999"));
    EXPECT_EQ(folha.cell(3, 3)->type, CellType::Text);

    // Changed since 01/06/2026 (the stock positions brought up to date first).
    EXPECT_EQ(codigos(exporta(opcoes(false, true))), QStringList({"L1", "L2"}));
    // Another name, also the sheet's.
    OpcoesLojaVirtual outra = opcoes(true);
    // The name is given without an extension; the export adds ".xls" for the file and uses the
    // bare name for the sheet.
    outra.nomeArquivo = QStringLiteral("Loja Junho");
    const QString junho = exporta(outra);
    EXPECT_EQ(QFileInfo(junho).fileName(), QStringLiteral("Loja Junho.xls"));
    EXPECT_EQ(Reader(junho).sheetNames(), QStringList{QStringLiteral("Loja Junho")});

    // LibreOffice reads the same cells (the ".xls" name holds a workbook of today's format).
    const QString pasta = testsupport::workFolder(QStringLiteral("loja-virtual-csv"));
    QProcess lo;
    auto env = QProcessEnvironment::systemEnvironment();
    // Home and the LibreOffice profile both point into the work folder, so the conversion neither
    // depends on nor changes the settings of whoever runs the test.
    env.insert(QStringLiteral("HOME"), pasta);
    lo.setProcessEnvironment(env);
    lo.start(QStringLiteral("soffice"), {QStringLiteral("--headless"), QStringLiteral("--norestore"),
                                         QStringLiteral("-env:UserInstallation=file://") + pasta + QStringLiteral("/lo"),
                                         QStringLiteral("--convert-to"),
                                         QStringLiteral("csv:Text - txt - csv (StarCalc):59,34,76,1,,1046,false,true,true,false,false"),
                                         QStringLiteral("--outdir"), pasta, junho});
    ASSERT_TRUE(lo.waitForStarted(30000)) << "soffice (libreoffice-calc) is needed";
    // The generous limit leaves time for a first start, in which LibreOffice has to create its
    // profile.
    ASSERT_TRUE(lo.waitForFinished(180000));
    const QStringList csv = QString::fromUtf8(le(QDir(pasta).filePath(QStringLiteral("Loja Junho.csv")))).split(QLatin1Char('\n'));
    // The headings and three products make at least four lines, which guards the indexes below. A
    // conversion that wrote nothing gives an empty read, a single line after the split, and the
    // folder listing shows what was there instead.
    ASSERT_GE(csv.size(), 4) << QDir(pasta).entryList().join(u' ').toStdString();
    EXPECT_TRUE(csv[0].startsWith(QStringLiteral("V_CodeNumber;V_Price;V_Weight;V_Quantity;ValorAtacado;ValorVarejo;"))) << csv[0].toStdString();
    // The CSV holds the values as displayed, so the number formats are checked too: the stock of
    // 10 appears as 10.000 and the tier price 48.5 as 48.50.
    EXPECT_TRUE(csv[2].startsWith(QStringLiteral("L3;50.00;1235;10.000;20,00;0;3,00;A1;48.50;45.00;40.00;"))) << csv[2].toStdString() << "|" << csv[1].toStdString();
    // L5 costs 20 retail and 10 wholesale, hence 50,00, and has no tiers, so its first tier price
    // is 0.00.
    EXPECT_TRUE(csv[3].startsWith(QStringLiteral("L5;20.00;1235;9999;50,00;0;3,00;A1;0.00;"))) << csv[3].toStdString();
}

TEST_F(LojaVirtualBanco, RefusalsAndAFailureKeepTheWorkbook)
{
    // This first export is the reference: every refusal and failure below must leave its bytes
    // unchanged.
    const QString caminho = exporta(opcoes(true));
    const QByteArray antes = le(caminho);
    ASSERT_FALSE(antes.isEmpty());
    // A name that would leave "Excel" is refused before anything is touched.
    const QString fora = QDir(platform::programFolder()).filePath(QStringLiteral("Versions.xls"));
    {
        // Plants a file exactly where "../Versions" would land, so an export escaping its folder
        // would show up as changed content. The inner block closes the file, which flushes it
        // before it is read back.
        QFile f(fora);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("fora");
    }
    for (const char* nome : {"../Versions", "/tmp/Versions", "..\\Versions", ""}) {
        OpcoesLojaVirtual o = opcoes(true);
        o.nomeArquivo = QString::fromLatin1(nome);
        EXPECT_THROW(exporta(o), platform::SilentAbort) << nome;
    }
    EXPECT_EQ(le(fora), QByteArray("fora"));
    EXPECT_EQ(le(caminho), antes);

    // Nothing changed since a later day.
    OpcoesLojaVirtual nada = opcoes(false, true);
    nada.alteracoesDesde = QDate(2027, 1, 1);
    // With no product to export the run aborts instead of replacing the workbook with one that has
    // headings only.
    EXPECT_THROW(exporta(nada), platform::SilentAbort);
    EXPECT_EQ(le(caminho), antes);

    // A failure half way keeps the earlier workbook whole, and no temporary behind.
    EXPECT_THROW(exporta(opcoes(false),
                         [](int feitos) {
                             // All products are requested here, six with the "-99" one, so
                             // stopping at the second leaves rows still to be written. The
                             // exception must reach the caller with its own type.
                             if (feitos == 2)
                                 throw std::runtime_error("falha");
                         }),
                 std::runtime_error);
    EXPECT_EQ(le(caminho), antes);
    // Hidden files are listed as well, since a leftover temporary might have a dot name. Only the
    // extension is checked because the other test may have left its own workbook in this shared
    // folder.
    for (const QString& nome : QDir(QFileInfo(caminho).absolutePath()).entryList(QDir::Files | QDir::Hidden))
        EXPECT_TRUE(nome.endsWith(QStringLiteral(".xls"))) << nome.toStdString();
}

}  // namespace
