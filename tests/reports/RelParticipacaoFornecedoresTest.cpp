/*
 * Follows the participation workbooks from seeded sales to the cells on disk. The fixture seeds
 * sales with settled and open installments once; the tests run the generator under different
 * filters and read its files back. In a sheet each installment of an item is a row, a total row
 * closes them, and two cells below apply the owner's share to that total. Formulas are checked as
 * text and by their stored numbers, and the last test lets LibreOffice recompute them, which shows
 * a formula that disagrees with its number.
 */
#include "platform/workbook/Workbook.h"
#include "reports/UnRelParticipacaoFornecedores.h"
#include "shared/MainConnection.h"
#include "support/PlanilhaLibreOffice.h"
#include "support/TestDatabase.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace pf = reports::participacao_fornecedores;
namespace wb = platform::workbook;

namespace rel_participacao_fornecedores {

TEST(RelParticipacaoFornecedores, FileNameLosesWhatAPathMustNotHold)
{
    // The slash in TOURO 1/2 would otherwise turn the end of the name into a file inside another
    // folder.
    EXPECT_EQ(pf::NomePlanilhaParticipacao(QStringLiteral("JOÃO \"ZÉ\" DA SILVA"), QStringLiteral("TOURO 1/2")).contains(QLatin1Char('/')),
              false);
    const QString nome = pf::NomePlanilhaParticipacao(QStringLiteral("../A\\B"), QStringLiteral("X'Y\x01Z"));
    for (QChar c : QStringLiteral("/\\'\""))
        EXPECT_FALSE(nome.contains(c)) << nome.toStdString();
    // The cleaning must leave the accented prefix and the extension whole.
    EXPECT_TRUE(nome.startsWith(QStringLiteral("Participação de ")));
    EXPECT_TRUE(nome.endsWith(QStringLiteral(".xlsx")));
}

// Owners 20 (DONO A) and 21 (DONO B), client 2 (code C2). Product 1 fixed
// 10 %, half each; product 2 variable 0,5 % per R$ 1,00, minimum 5,
// maximum 8, all of owner 20; product 3 without a type, owner 20.
//  400: 3 of product 1 for 300, three installments of 100 (two settled in
//       March, one open);
//  401, 402, 403: one of product 2 for 6, 20 and 12, settled in March
//       (3 % -> 5, 10 % -> 8, 6 % by the formula);
//  404: one of product 3 for 50, settled in March.
class ParticipacaoFornecedoresBanco : public testsupport::DatabaseSuite {
public:
    static void SetUpTestSuite()
    {
        DatabaseSuite::SetUpTestSuite();
        // Product 3 leaves the participation type null, the case in which no rule applies. Product
        // 1 is split 50 and 50, so its sale shows up in a workbook of each owner.
        QStringList sql{
            "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA, CT_EMPRESA) values (1, '001', 'EMPRESA', 'EMPRESA', 'S')",
            "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA) values (2, 'C2', 'CLIENTE', 'CLIENTE')",
            "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA, CT_FORNECEDOR) values (20, '020', 'DONO A', 'DONO A', 'S')",
            "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA, CT_FORNECEDOR) values (21, '021', 'DONO B', 'DONO B', 'S')",
            "insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO, ID_TP_MOV_ESTOQUE) values (1, '1', 'VENDA', 2)",
            "insert into TAB_MOTIVO_FINANC (ID_MOTIVO_FINANC, DS_MOTIVO_FINANC, ID_GRUPO_MOTIVO, ID_TP_MOV_FINANC) values (7, 'VENDAS', 1, 1)",
            "insert into CAD_PRODUTO (ID_PRODUTO, CD_PRODUTO, NM_PRODUTO, DS_UNIDADE, ID_TP_PARTICIPACAO, PO_PARTICIPACAO_FIXA)"
            " values (1, 'P1', 'TOURO UM', 'DS', -1, 10)",
            "insert into CAD_PRODUTO (ID_PRODUTO, CD_PRODUTO, NM_PRODUTO, DS_UNIDADE, ID_TP_PARTICIPACAO, PO_PARTICIPACAO_POR1,"
            " PO_PARTICIPACAO_MIN, PO_PARTICIPACAO_MAX) values (2, 'P2', 'TOURO DOIS', 'DS', -2, 0.5, 5, 8)",
            "insert into CAD_PRODUTO (ID_PRODUTO, CD_PRODUTO, NM_PRODUTO, DS_UNIDADE) values (3, 'P3', 'TOURO TRES', 'DS')",
            "insert into TAB_PRODUTO_FORNECEDOR (ID_PRODUTO_FORNECEDOR, ID_PRODUTO, ID_FORNECEDOR, PO_PARTICIPACAO) values (1, 1, 20, 50)",
            "insert into TAB_PRODUTO_FORNECEDOR (ID_PRODUTO_FORNECEDOR, ID_PRODUTO, ID_FORNECEDOR, PO_PARTICIPACAO) values (2, 1, 21, 50)",
            "insert into TAB_PRODUTO_FORNECEDOR (ID_PRODUTO_FORNECEDOR, ID_PRODUTO, ID_FORNECEDOR, PO_PARTICIPACAO) values (3, 2, 20, 100)",
            "insert into TAB_PRODUTO_FORNECEDOR (ID_PRODUTO_FORNECEDOR, ID_PRODUTO, ID_FORNECEDOR, PO_PARTICIPACAO) values (4, 3, 20, 100)",
        };
        struct Doc {
            int id, produto;
            const char *data, *qt, *total;
        } docs[] = {{400, 1, "2026-03-01", "3", "300"}, {401, 2, "2026-03-02", "1", "6"}, {402, 2, "2026-03-03", "1", "20"},
                    {403, 2, "2026-03-04", "1", "12"}, {404, 3, "2026-03-05", "1", "50"}};
        // Runs on across documents, because 400 takes three installment ids and the others one
        // each: 1 to 3, then 4 to 7.
        int fin = 1;
        for (const Doc& d : docs) {
            sql << QStringLiteral("insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_NAT_OPERACAO, ID_DESTINATARIO_REMETENTE,"
                                  " ID_ST_NF, DT_EMISSAO, NR_NOTA_FISCAL, DS_SERIE_NF, VL_TOTAL_NF, VL_PRODUTOS, ST_DEVOLVIDO)"
                                  " values (%1, 1, 1, 2, 3, '%2', %1, '1', %3, %3, 'N')")
                       .arg(d.id)
                       .arg(QLatin1String(d.data), QLatin1String(d.total));
            sql << QStringLiteral("insert into MOV_NF_COMERCIO_ITEM (ID_NF_COMERCIO_ITEM, ID_NF_COMERCIO, ID_PRODUTO, NM_PRODUTO,"
                                  " PO_COMISSAO, QT_PRODUTO, VL_UNITARIO, VL_TOTAL) values (%1, %1, %2, 'TOURO', 0, %3, 0, %4)")
                       .arg(d.id)
                       .arg(d.produto)
                       .arg(QLatin1String(d.qt), QLatin1String(d.total));
            const bool tres = d.id == 400;
            for (int i = 0; i < (tres ? 3 : 1); ++i, ++fin) {
                // The first two installments are settled on 10 and 11 March, the third stays open
                // with a bare null, so the quotes have to travel with the date. Its marker is
                // filled here, before the text enters the larger statement.
                const QString baixa = i < 2 ? QStringLiteral("'2026-03-%1'").arg(10 + i) : QStringLiteral("null");
                // %2 stands in the installment's number and again as the link to the sale, and one
                // arg() fills both. The last arg() takes three texts at once for %5 to %7; 400
                // pays 100 each time, the others their whole total.
                sql << QStringLiteral("insert into MOV_FINANCEIRO (ID_FINANCEIRO, NO_DOCUMENTO, DT_VENCTO, DT_BAIXA, ID_PESSOA, ID_EMPRESA,"
                                      " ID_TP_MOV_FINANC, ID_MOTIVO_FINANC, DT_EMISSAO, VL_DOCUMENTO, ID_NF_COMERCIO, ID_SITUACAO_COBRANCA)"
                                      " values (%1, '%2/%3', '2026-03-%4', %5, 2, 1, 2, 7, '%6', %7, %2, 0)")
                           .arg(fin)
                           .arg(d.id)
                           .arg(i + 1)
                           .arg(10 + i)
                           .arg(baixa, QLatin1String(d.data), tres ? QStringLiteral("100") : QLatin1String(d.total));
            }
        }
        testsupport::execute(sql);
        shared::mainConnection().IBTransaction.commit();
    }

protected:
    static platform::db::Transaction& tr() { return shared::mainConnection().IBTransaction; }
};

TEST_F(ParticipacaoFornecedoresBanco, WorkbooksPerOwnerAndProductWithTheRuleAsFormulas)
{
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    // The empty filter restricts nothing, so the open installment is taken as well.
    const pf::ResultadoParticipacaoFornecedores r = pf::GeraPlanilhasParticipacaoFornecedores(tr(), {}, pasta.path());
    QStringList nomes;
    for (const QString& a : r.arquivos)
        nomes << QFileInfo(a).fileName();
    // Ordered by owner, then by product as 1, 2, 3; sorting by product name would put DOIS first
    // and UM last.
    EXPECT_EQ(nomes, (QStringList{QStringLiteral("Participação de DONO A em TOURO UM.xlsx"),
                                  QStringLiteral("Participação de DONO A em TOURO DOIS.xlsx"),
                                  QStringLiteral("Participação de DONO A em TOURO TRES.xlsx"),
                                  QStringLiteral("Participação de DONO B em TOURO UM.xlsx")}));
    // One row for each installment and owner: 400 counts three times for DONO A and three times
    // for DONO B, 401 to 403 once each, 404 once.
    EXPECT_EQ(r.linhas, 3 + 3 + 1 + 3);

    {
        // Three installments: three rows of the item, each its share.
        const wb::SheetContents f = wb::Reader(r.arquivos[0]).sheet(0);
        EXPECT_EQ(f.text(0, 0), QStringLiteral("Relatório de Participação de Fornecedores"));
        EXPECT_EQ(f.text(1, 1), QStringLiteral("DONO A"));
        EXPECT_EQ(f.text(4, 7), QStringLiteral("DS/Parcela"));
        // Rows count from 0 here, so row 5 is row 6 in the formulas. H holds 0.9999 and not 1,
        // which is 3 units times a third cut to 0.3333; the unit price agrees with that, 100 /
        // 0.9999 = 100.01.
        for (int l = 5; l < 8; ++l) {
            SCOPED_TRACE(l);
            EXPECT_EQ(f.text(l, 1), QStringLiteral("C2"));
            EXPECT_DOUBLE_EQ(f.cell(l, 6)->number, 100);
            EXPECT_DOUBLE_EQ(f.cell(l, 7)->number, 0.9999);
            EXPECT_DOUBLE_EQ(f.cell(l, 8)->number, 100.01);
            EXPECT_DOUBLE_EQ(f.cell(l, 9)->number, 10);
            EXPECT_EQ(f.cell(l, 10)->formula, QStringLiteral("G%1*(J%1/100)").arg(l + 1));
            EXPECT_NEAR(f.cell(l, 10)->number, 10, 1e-9);
        }
        EXPECT_EQ(f.cell(7, 5), nullptr);  // the open installment
        EXPECT_EQ(f.cell(8, 10)->formula, QStringLiteral("SUM(K6:K8)"));
        EXPECT_NEAR(f.cell(8, 10)->number, 30, 1e-9);
        // B10 holds the owner's 50 %, and B11 applies it to the total in K9: 30 x 50 % = 15. The
        // rows above carry the participation before it is split among owners.
        EXPECT_NEAR(f.cell(9, 1)->number, 50, 1e-9);
        EXPECT_EQ(f.cell(10, 1)->formula, QStringLiteral("(K9*(B10/100))"));
        EXPECT_NEAR(f.cell(10, 1)->number, 15, 1e-9);
    }
    {
        // The bounds as constants, the formula where none applies.
        const wb::SheetContents f = wb::Reader(r.arquivos[1]).sheet(0);
        // The rate is the unit price times 0.5. A price of 6 gives 3, raised to 5, so K is 0.30;
        // 20 gives 10, lowered to 8, so K is 1.60; 12 gives 6, within the bounds, and only there
        // does J keep a formula.
        struct Caso {
            int linha;
            const char* formula;
            double j, k;
        } casos[] = {{5, "", 5, 0.3}, {6, "", 8, 1.6}, {7, "I8*0.5", 6, 0.72}};
        for (const Caso& c : casos) {
            SCOPED_TRACE(c.linha);
            EXPECT_EQ(f.cell(c.linha, 9)->formula, QString::fromLatin1(c.formula));
            EXPECT_NEAR(f.cell(c.linha, 9)->number, c.j, 1e-9);
            EXPECT_NEAR(f.cell(c.linha, 10)->number, c.k, 1e-9);
        }
        EXPECT_NEAR(f.cell(8, 6)->number, 38, 1e-9);
        EXPECT_NEAR(f.cell(8, 10)->number, 2.62, 1e-9);
    }
    {
        // No participation type: 0 in J and K.
        const wb::SheetContents f = wb::Reader(r.arquivos[2]).sheet(0);
        // The cells are read through the pointer, so they must exist and hold 0; leaving them out
        // of the sheet would not do.
        EXPECT_EQ(f.cell(5, 9)->number, 0);
        EXPECT_EQ(f.cell(5, 10)->number, 0);
    }
}

TEST_F(ParticipacaoFornecedoresBanco, SettlementPeriodLeavesOpenInstallmentsOutAndNoRowWritesNothing)
{
    QTemporaryDir pasta;
    pf::FiltroParticipacaoFornecedores filtro;
    // This selects by settlement date. The third installment of 400 has none, so two of its three
    // rows remain.
    filtro.recebimento = pf::Periodo{QDate(2026, 3, 1), QDate(2026, 3, 31)};
    filtro.idFornecedor = 20;
    filtro.idProduto = 1;
    const pf::ResultadoParticipacaoFornecedores r = pf::GeraPlanilhasParticipacaoFornecedores(tr(), filtro, pasta.path());
    ASSERT_EQ(r.arquivos.size(), 1);
    EXPECT_EQ(r.linhas, 2);
    const wb::SheetContents f = wb::Reader(r.arquivos[0]).sheet(0);
    EXPECT_EQ(f.text(1, 0), QStringLiteral("Recebimento de:"));
    EXPECT_EQ(f.text(1, 1), QStringLiteral("01/03/2026 a 31/03/2026"));
    // The period line pushes everything below it down by one, so two data rows end where three did
    // and the total is again in row 8.
    EXPECT_EQ(f.text(8, 5), QStringLiteral("Total:"));
    // The data now stand in rows 7 and 8 of the sheet. G6 is the column title, text that SUM
    // skips, so the total still covers just the two installments.
    EXPECT_EQ(f.cell(8, 6)->formula, QStringLiteral("SUM(G6:G8)"));  // from row 6 whatever the header

    filtro.recebimento = pf::Periodo{QDate(2025, 1, 1), QDate(2025, 1, 31)};
    // A fresh folder is needed, because the first run already created Excel in the other one and
    // its absence could not be checked there.
    QTemporaryDir outra;
    const pf::ResultadoParticipacaoFornecedores nada = pf::GeraPlanilhasParticipacaoFornecedores(tr(), filtro, outra.path());
    EXPECT_TRUE(nada.arquivos.isEmpty());
    EXPECT_FALSE(QDir(outra.path()).exists(QStringLiteral("Excel")));
}

TEST_F(ParticipacaoFornecedoresBanco, LibreOfficeRecalculatesTheSameValues)
{
    QTemporaryDir pasta;
    pf::FiltroParticipacaoFornecedores filtro;
    filtro.idFornecedor = 20;
    filtro.idProduto = 2;
    const pf::ResultadoParticipacaoFornecedores r = pf::GeraPlanilhasParticipacaoFornecedores(tr(), filtro, pasta.path());
    ASSERT_EQ(r.arquivos.size(), 1);
    QString erro;
    const std::vector<QStringList> csv = testsupport::leComLibreOffice(r.arquivos[0], pasta.path(), true, &erro);
    ASSERT_FALSE(csv.empty()) << erro.toStdString();
    // Rows and columns count from 1 here, unlike those of the reader: (8, 10) is J8, the 12 x 0.5
    // = 6 of the formula. (9, 8) sums the quantities, and (10, 2) and (11, 2) are the owner's
    // share and amount.
    struct Caso {
        int linha, coluna;
        double valor;
    } casos[] = {{6, 10, 5},  {6, 11, 0.3},  {7, 10, 8},   {7, 11, 1.6},  {8, 9, 12},  {8, 10, 6},
                 {8, 11, 0.72}, {9, 7, 38},  {9, 8, 3},    {9, 11, 2.62}, {10, 2, 100}, {11, 2, 2.62}};
    for (const Caso& c : casos)
        EXPECT_NEAR(testsupport::celulaCsv(csv, c.linha, c.coluna).toDouble(), c.valor, 1e-9) << c.linha << "," << c.coluna;
    EXPECT_EQ(testsupport::celulaCsv(csv, 9, 6), QStringLiteral("Total:"));
}

}  // namespace rel_participacao_fornecedores
