/*
 * Checks the royalty payment sheets in two stages: the plain functions that pick the period and
 * build file names, then the path from database rows to xlsx files. RoyaltiesBanco seeds owners,
 * products, documents and installments once for its suite, and marco() gives its tests the same
 * March 2026 filter. One test checks the computed rows of a single owner and product; the other
 * writes the workbooks from the same data and reads them back. The figures of both hang together,
 * so a change to a seeded amount shifts the row values and the column totals.
 */
#include "platform/workbook/Workbook.h"
#include "reports/UnPlanilhaPagamentoRoyalties.h"
#include "shared/MainConnection.h"
#include "support/PlanilhaLibreOffice.h"
#include "support/TestDatabase.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using platform::Decimal;
using testsupport::dec;
namespace roy = reports::royalties;
namespace wb = platform::workbook;

namespace planilha_royalties {

TEST(PlanilhaRoyalties, DefaultPeriodAndFileNames)
{
    // The default period is the whole calendar month before the given day. The cases cover the end
    // of February in a leap and in a common year, and a 31 January that steps back into December
    // of the year before.
    struct Caso {
        QDate hoje, inicio, fim;
    } casos[] = {
        {QDate(2024, 3, 15), QDate(2024, 2, 1), QDate(2024, 2, 29)},
        {QDate(2023, 3, 15), QDate(2023, 2, 1), QDate(2023, 2, 28)},
        {QDate(2026, 1, 31), QDate(2025, 12, 1), QDate(2025, 12, 31)},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.hoje.toString(Qt::ISODate).toStdString());
        EXPECT_EQ(roy::PeriodoPadraoRoyalties(c.hoje), std::make_pair(c.inicio, c.fim));
    }

    for (const char* ruim : {"../../etc", "a/b\\c", "x\"y'z", "t\x01u", "a:b*c?d<e>f|g"}) {
        const QString parte = roy::ParteNomeArquivo(QString::fromLatin1(ruim), 30);
        SCOPED_TRACE(ruim);
        for (QChar c : QStringLiteral("/\\\"':*?<>|"))
            EXPECT_FALSE(parte.contains(c));
        // A leading dot would hide the file on Unix, and ../../etc would still begin with dots if
        // only its slashes were taken out.
        EXPECT_FALSE(parte.startsWith(QLatin1Char('.')));
        for (QChar c : parte)
            EXPECT_GE(c.unicode(), 0x20);
    }
    EXPECT_EQ(roy::ParteNomeArquivo(QString(40, QLatin1Char('A')), 30).size(), 30);

    const roy::FiltroRoyalties filtro{QDate(2026, 3, 1), QDate(2026, 3, 31), 0, 0, dec("5")};
    // The same set goes into both calls and carries the names already given, so the order of the
    // calls decides which pair keeps the short name.
    QSet<QString> usados;
    const roy::ParRoyalties a{20, QStringLiteral("FAZENDA SANTA CLARA DE ASSIS E FILHOS LTDA"), QStringLiteral("020"), 1,
                              QStringLiteral("TOURO"), QStringLiteral("P1")};
    // Pair b differs from a in the owner alone. Both owner names share their first 30 characters,
    // up to the lone E, so after the cut they would give the same file name.
    roy::ParRoyalties b = a;
    b.idProprietario = 21;
    b.codigoProprietario = QStringLiteral("021");
    b.nomeProprietario = QStringLiteral("FAZENDA SANTA CLARA DE ASSIS E NETOS LTDA");
    EXPECT_EQ(roy::NomePlanilhaRoyalties(a, filtro, usados),
              QStringLiteral("Royalties - FAZENDA SANTA CLARA DE ASSIS E - 01-03-2026 a 31-03-2026 - TOURO.xlsx"));
    // The short name is taken by now, so the codes of owner and product are appended. Without them
    // the second workbook would replace the first.
    EXPECT_EQ(roy::NomePlanilhaRoyalties(b, filtro, usados),
              QStringLiteral("Royalties - FAZENDA SANTA CLARA DE ASSIS E - 01-03-2026 a 31-03-2026 - TOURO - 021-P1.xlsx"));
}

// Owner 20 (half of product 1: fixed 10 %; all of product 2, variable) and
// owner 21 (the other half of product 1, "Gerar Royalties" off). Product 1:
// table price 100, expenses R$ 10 + US$ 2 (rate 5: 20). March 2026:
//  300 to a consumer: 2 for 300 (average 150) -> base 130, total 260,
//      royalty 13; financial total 300: 100 settled on 1 March, 100 on 20
//      March, 100 open -> settled 200: 8,6667, paid before 0;
//  301 to a reseller: 1 for 200 -> base 80, royalty 4; financial total 400:
//      200 settled in February, 200 open due 10 March -> 2 settled, 2
//      paid, nothing to pay;
//  302 to owner 21 -> "Sem Royalties";
//  303: only open installment due on 31 March -> out;
//  304: an operation type that pays no royalties -> out.
class RoyaltiesBanco : public testsupport::DatabaseSuite {
public:
    // googletest calls this once before the first test of the suite, so the tests share these
    // rows. A static function hides the base version and does not override it, so the base has to
    // be called by name.
    static void SetUpTestSuite()
    {
        DatabaseSuite::SetUpTestSuite();
        // Neighbouring literals without a comma join into one statement. Categories C and R are
        // what the rows later show as Consumidor Final and Revendedor. Product 2 gets an owner
        // here but no document below, which yields the workbook with a header alone.
        QStringList sql{
            "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA, CT_EMPRESA) values (1, '001', 'EMPRESA', 'EMPRESA', 'S')",
            "insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA, CT_CATEGORIA) values (2, 'CONSUMIDOR', 'CONSUMIDOR', 'C')",
            "insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA, CT_CATEGORIA) values (3, 'REVENDA', 'REVENDA', 'R')",
            "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA, CT_CATEGORIA) values (20, '020', 'DONO A', 'DONO A', 'C')",
            "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA, CT_CATEGORIA) values (21, '021', 'DONO B', 'DONO B', 'C')",
            "insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO, ID_TP_MOV_ESTOQUE, ST_PAGAR_ROYALTIES)"
            " values (1, '1', 'VENDA', 2, 'S')",
            "insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO, ID_TP_MOV_ESTOQUE, ST_PAGAR_ROYALTIES)"
            " values (2, '2', 'BONIFICACAO', 2, 'N')",
            "insert into TAB_MOTIVO_FINANC (ID_MOTIVO_FINANC, DS_MOTIVO_FINANC, ID_GRUPO_MOTIVO, ID_TP_MOV_FINANC) values (7, 'VENDAS', 1, 1)",
            "insert into CAD_PRODUTO (ID_PRODUTO, CD_PRODUTO, NM_PRODUTO, DS_UNIDADE, VL_VENDA, VL_ROY_DESPESA1, VL_ROY_DESPESA2,"
            " ID_TP_PARTICIPACAO, PO_PARTICIPACAO_FIXA) values (1, 'P1', 'TOURO UM', 'DS', 100, 10, 2, -1, 10)",
            "insert into CAD_PRODUTO (ID_PRODUTO, CD_PRODUTO, NM_PRODUTO, DS_UNIDADE, VL_VENDA, ID_TP_PARTICIPACAO, PO_PARTICIPACAO_POR1,"
            " PO_PARTICIPACAO_MIN, PO_PARTICIPACAO_MAX) values (2, 'P2', 'TOURO DOIS', 'DS', 20, -2, 0.5, 5, 8)",
            "insert into TAB_PRODUTO_FORNECEDOR (ID_PRODUTO_FORNECEDOR, ID_PRODUTO, ID_FORNECEDOR, PO_PARTICIPACAO, ST_GERAR_ROYALTIES)"
            " values (1, 1, 20, 50, 'S')",
            "insert into TAB_PRODUTO_FORNECEDOR (ID_PRODUTO_FORNECEDOR, ID_PRODUTO, ID_FORNECEDOR, PO_PARTICIPACAO, ST_GERAR_ROYALTIES)"
            " values (2, 1, 21, 50, 'N')",
            "insert into TAB_PRODUTO_FORNECEDOR (ID_PRODUTO_FORNECEDOR, ID_PRODUTO, ID_FORNECEDOR, PO_PARTICIPACAO, ST_GERAR_ROYALTIES)"
            " values (3, 2, 20, 100, 'S')",
        };
        // For 301 the financial total, 400, differs from the document total, 200. The settled
        // royalty is measured against the former: 4 x 200 / 400 = 2, where the latter would give
        // 4.
        struct Doc {
            int id, natureza, comprador;
            const char *qt, *total, *financeiro;
        } docs[] = {
            {300, 1, 2, "2", "300", "300"}, {301, 1, 3, "1", "200", "400"}, {302, 1, 21, "1", "100", "100"},
            {303, 1, 2, "1", "100", "100"}, {304, 2, 2, "1", "100", "100"},
        };
        for (const Doc& d : docs) {
            sql << QStringLiteral("insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_NAT_OPERACAO, ID_DESTINATARIO_REMETENTE,"
                                  " ID_ST_NF, DT_EMISSAO, NR_NOTA_FISCAL, DS_SERIE_NF, VL_TOTAL_NF, VL_PRODUTOS, VL_FINANCEIRO, ST_DEVOLVIDO)"
                                  " values (%1, 1, %2, %3, 3, '2026-02-20', %1, '1', %4, %4, %5, 'N')")
                       .arg(d.id)
                       .arg(d.natureza)
                       .arg(d.comprador)
                       .arg(QLatin1String(d.total), QLatin1String(d.financeiro));
            // Each document has one item, of product 1, under the document's own id. The unit
            // price is stored as 0, so the 150 expected for document 300 comes from total over
            // quantity, 300 / 2.
            sql << QStringLiteral("insert into MOV_NF_COMERCIO_ITEM (ID_NF_COMERCIO_ITEM, ID_NF_COMERCIO, ID_PRODUTO, NM_PRODUTO,"
                                  " PO_COMISSAO, QT_PRODUTO, VL_UNITARIO, VL_TOTAL) values (%1, %1, 1, 'TOURO', 0, %2, 0, %3)")
                       .arg(d.id)
                       .arg(QLatin1String(d.qt), QLatin1String(d.total));
        }
        // baixa brings its own SQL quotes, because an open installment needs a bare null there;
        // vencto gets its quotes in the statement.
        struct Parcela {
            int id, doc;
            const char *vencto, *baixa, *valor;
        } parcelas[] = {
            {1, 300, "2026-03-01", "'2026-03-01'", "100"}, {2, 300, "2026-03-20", "'2026-03-20'", "100"},
            {3, 300, "2026-04-10", "null", "100"},         {4, 301, "2026-02-15", "'2026-02-15'", "200"},
            {5, 301, "2026-03-10", "null", "200"},         {6, 302, "2026-03-10", "'2026-03-10'", "100"},
            {7, 303, "2026-03-31", "null", "100"},         {8, 304, "2026-03-10", "'2026-03-10'", "100"},
        };
        // An open installment has a null settled amount, the others their full value. The
        // string_view makes this a comparison of text, as == on two char pointers compares
        // addresses. Each installment names person 2, even those of 301 and 302, so the buyer type
        // in the rows comes from the document.
        for (const Parcela& p : parcelas)
            sql << QStringLiteral("insert into MOV_FINANCEIRO (ID_FINANCEIRO, NO_DOCUMENTO, DT_VENCTO, DT_BAIXA, VL_BAIXA, ID_PESSOA,"
                                  " ID_EMPRESA, ID_TP_MOV_FINANC, ID_MOTIVO_FINANC, DT_EMISSAO, VL_DOCUMENTO, ID_NF_COMERCIO,"
                                  " ID_SITUACAO_COBRANCA) values (%1, '%1', '%2', %3, %4, 2, 1, 2, 7, '2026-02-20', %5, %6, 0)")
                       .arg(p.id)
                       .arg(QLatin1String(p.vencto), QLatin1String(p.baixa),
                            QLatin1String(std::string_view(p.baixa) == "null" ? "null" : p.valor), QLatin1String(p.valor))
                       .arg(p.doc);
        testsupport::execute(sql);
        shared::mainConnection().IBTransaction.commit();
    }

protected:
    static platform::db::Transaction& tr() { return shared::mainConnection().IBTransaction; }
    // The rate 5 turns the US$ 2 of product 1 into 10, which with the R$ 10 makes the expenses of
    // 20. The two zeros restrict neither owner nor product.
    static roy::FiltroRoyalties marco() { return {QDate(2026, 3, 1), QDate(2026, 3, 31), 0, 0, dec("5")}; }
};

TEST_F(RoyaltiesBanco, RowsOfAnOwnerAndProduct)
{
    const auto linhas = roy::LeLinhasRoyalties(tr(), marco(), 20, 1);
    // Stops on another count, since the loop indexes esperado by row and a fourth row would run
    // past its end.
    ASSERT_EQ(linhas.size(), 3u);
    // The royalty is total x rate x share: 260 x 10 % x 50 % = 13, of which 200 / 300 is settled,
    // 8.6667. For the reseller the base starts from the table price, 100 - 20 = 80, and not from
    // the 200 charged. The balance is settled minus paid, so 2 - 2 = 0 there.
    struct Esperado {
        const char *tipo, *preco, *base, *total, *po, *royalties, *liquidado, *pago, *saldo;
    } esperado[] = {
        {"Consumidor Final", "150", "130", "260", "10", "13", "8.6667", "0", "8.6667"},
        {"Revendedor", "200", "80", "80", "10", "4", "2", "2", "0"},
        {"Sem Royalties", "100", "0", "0", "0", "0", "0", "0", "0"},
    };
    for (size_t i = 0; i < linhas.size(); ++i) {
        SCOPED_TRACE(i);
        const roy::LinhaRoyalties& l = linhas[i];
        const Esperado& e = esperado[i];
        EXPECT_EQ(l.tipoComprador, QString::fromLatin1(e.tipo));
        EXPECT_EQ(l.despesas, dec("20"));
        EXPECT_EQ(l.precoVenda, dec(e.preco));
        EXPECT_EQ(l.precoBase, dec(e.base));
        EXPECT_EQ(l.valorTotal, dec(e.total));
        EXPECT_EQ(l.poRoyalties, dec(e.po));
        EXPECT_EQ(l.poParticipacao, dec("50"));
        EXPECT_EQ(l.valorRoyalties, dec(e.royalties));
        EXPECT_EQ(l.liquidado, dec(e.liquidado));
        EXPECT_EQ(l.pago, dec(e.pago));
        EXPECT_EQ(l.saldo, dec(e.saldo));
    }
    // The due dates span all installments of the document, the open one of 10 April included
    // although it lies after the period.
    EXPECT_EQ(linhas[0].primeiroVencto, QDate(2026, 3, 1));
    EXPECT_EQ(linhas[0].ultimoVencto, QDate(2026, 4, 10));
}

TEST_F(RoyaltiesBanco, OneWorkbookPerPairHeaderOnlyWithoutDocuments)
{
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    int passos = 0;
    const roy::ResultadoRoyalties r =
        roy::GeraPlanilhasRoyalties(tr(), marco(), pasta.path(), QStringLiteral("###,##0.000"), [&](int, int) { ++passos; });
    // TOURO DOIS comes before TOURO UM, so [0] is the pair without documents and [1] the one with
    // three rows. Owner 21 gets a workbook too, although its royalties are switched off.
    ASSERT_EQ(r.arquivos.size(), 3);  // 20 x 1, 20 x 2, 21 x 1
    EXPECT_EQ(passos, 3);
    EXPECT_EQ(QFileInfo(r.arquivos[0]).fileName(), QStringLiteral("Royalties - DONO A - 01-03-2026 a 31-03-2026 - TOURO DOIS.xlsx"));
    EXPECT_TRUE(r.arquivos[0].startsWith(QDir(pasta.path()).filePath(QStringLiteral("Excel/Pagto de Royalties/"))));

    {
        const wb::SheetContents vazia = wb::Reader(r.arquivos[0]).sheet(QStringLiteral("Royalties"));
        EXPECT_EQ(vazia.rowCount(), 1);
        EXPECT_EQ(vazia.text(0, 17), QStringLiteral("Saldo a Pagar"));
    }
    const wb::Reader leitor(r.arquivos[1]);
    EXPECT_EQ(leitor.sheetNames(), QStringList{QStringLiteral("Royalties")});
    const wb::SheetContents f = leitor.sheet(0);
    ASSERT_EQ(f.rowCount(), 5);
    EXPECT_TRUE(f.cell(0, 0)->bold);
    EXPECT_EQ(f.text(1, 1), QStringLiteral("CONSUMIDOR"));
    EXPECT_EQ(f.cell(1, 3)->dateTime.date(), QDate(2026, 2, 20));
    EXPECT_EQ(f.text(4, 5), QStringLiteral("Total:"));
    // Columns count from 0, so 6 is G. The sums run over the three data rows: 260 + 80 + 0 = 340
    // in L, 13 + 4 + 0 = 17 in O, and R equals P minus Q, 10.6667 - 2 = 8.6667.
    struct Total {
        int coluna;
        const char* formula;
        double valor;
    } totais[] = {{6, "SUM(G2:G4)", 4}, {11, "SUM(L2:L4)", 340}, {14, "SUM(O2:O4)", 17},
                  {15, "SUM(P2:P4)", 10.6667}, {16, "SUM(Q2:Q4)", 2}, {17, "SUM(R2:R4)", 8.6667}};
    for (const Total& t : totais) {
        SCOPED_TRACE(t.coluna);
        const wb::Cell* c = f.cell(4, t.coluna);
        // cell() can return a null pointer, and the lines below read through it.
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(c->formula, QString::fromLatin1(t.formula));
        EXPECT_NEAR(c->number, t.valor, 1e-9);
        EXPECT_TRUE(c->bold);
    }
    EXPECT_EQ(f.cell(1, 7)->numberFormat, wb::maskFormatCode(QStringLiteral("R$ #.##0,00;\\(R$ #.##0,00\\)")));

    // LibreOffice recalculates the totals to the same values.
    QString erro;
    // The numbers read above are those stored beside the formulas; here the formulas themselves
    // are worked out again. Rows and columns of celulaCsv count from 1, hence 5 and coluna + 1
    // below.
    const std::vector<QStringList> csv = testsupport::leComLibreOffice(r.arquivos[1], pasta.path(), true, &erro);
    ASSERT_FALSE(csv.empty()) << erro.toStdString();
    for (const Total& t : totais)
        EXPECT_NEAR(testsupport::celulaCsv(csv, 5, t.coluna + 1).toDouble(), t.valor, 1e-9) << t.coluna;
    EXPECT_EQ(testsupport::celulaCsv(csv, 2, 1), QStringLiteral("Consumidor Final"));

    // A second run replaces the same files.
    const roy::ResultadoRoyalties outra = roy::GeraPlanilhasRoyalties(tr(), marco(), pasta.path(), QString());
    // Files left by the first run must not count as names taken, or the second run would append
    // the codes and leave six files.
    EXPECT_EQ(outra.arquivos, r.arquivos);
    EXPECT_EQ(QDir(outra.pasta).entryList(QDir::Files).size(), 3);
}

}  // namespace planilha_royalties
