/*
 * Checks the reports sent to the owners of the bulls and the MAPA statement, from file names and
 * e-mail texts down to the figures printed in the PDFs. The first test needs no database; the
 * others share a fixture that fills the database once for the suite and sets the e-mail folder
 * again before each test. Most of them run the report routine for March 2026 through gera, then
 * compare its returned lists, the text read back from the PDFs and the outbox files with figures
 * worked out by hand from the fixture rows. Since the rows are shared and committed, a test that
 * adds or changes some puts them back before it ends.
 */
#include "data/UndmLookUp.h"
#include "platform/core/Abort.h"
#include "reports/forms/ReportsForms.h"
#include "shared/UnDatas.h"
#include "platform/core/Messages.h"
#include "reports/forms/UnRelProprietarios.h"
#include "shared/MainConnection.h"
#include "stock/UnFuncoesEstoque.h"
#include "support/forms/ReportOutput.h"
#include "support/forms/ScreenSuite.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QImage>
#include <QRegularExpression>
#include <gtest/gtest.h>

using platform::Decimal;
using testsupport::dec;
namespace prop = reports::proprietarios;
using prop::RelatorioProprietario;

namespace rel_proprietarios {

// Reduces each run of spaces and tabs to one space, so an expected row can be written without
// knowing how wide the gaps between columns come out of the PDF. Line breaks are left alone, so a
// row expected with single spaces matches only when its cells were extracted on the same line. The
// text is taken by value because replace changes the string it is called on.
QString simplesProp(QString texto)
{
    return texto.replace(QRegularExpression(QStringLiteral("[ \\t]+")), QStringLiteral(" "));
}

// Two owners of the same name, as long as the register holds (50).
const QString kNomeLongo = QStringLiteral("AGROPECUARIA SAO JOAO DA BOA VISTA DOS CAMPOS GERA");
// The array counts the closing null, so 51 bytes mean 50 characters; the text is plain ASCII, one
// byte to each character. The file name test depends on this length: a shorter name would let part
// of the suffix it adds through the cut.
static_assert(sizeof("AGROPECUARIA SAO JOAO DA BOA VISTA DOS CAMPOS GERA") == 51);

// Covers the helpers that need neither database nor screen: the suggested period, the subject and
// body of the e-mail and the name of the PDF.
TEST(RelProprietarios, DefaultPeriodTextsAndFileNames)
{
    // The six cases agree with one rule: go back 30 days from today and take the whole month of
    // the day reached. 15/03/2026 gives 13/02, so February; 01/03/2026 gives 30/01, so January and
    // not February; 31/03 gives 01/03, so March itself; 30/04 gives 31/03, so March although April
    // is at its last day. The 2024 case covers the 29th of February and the January one the change
    // of year.
    struct Caso {
        QDate hoje, inicio, fim;
    } casos[] = {
        {QDate(2026, 3, 15), QDate(2026, 2, 1), QDate(2026, 2, 28)},
        {QDate(2024, 3, 15), QDate(2024, 2, 1), QDate(2024, 2, 29)},
        {QDate(2026, 3, 1), QDate(2026, 1, 1), QDate(2026, 1, 31)},
        {QDate(2026, 3, 31), QDate(2026, 3, 1), QDate(2026, 3, 31)},
        {QDate(2026, 4, 30), QDate(2026, 3, 1), QDate(2026, 3, 31)},
        {QDate(2026, 1, 10), QDate(2025, 12, 1), QDate(2025, 12, 31)},
    };
    for (const Caso& c : casos) {
        // Names the day in a failure message, since the two checks below are the same for every
        // case.
        SCOPED_TRACE(c.hoje.toString(Qt::ISODate).toStdString());
        const auto [inicio, fim] = prop::PeriodoPadraoProprietarios(c.hoje);
        EXPECT_EQ(inicio, c.inicio);
        EXPECT_EQ(fim, c.fim);
    }
    // The same period goes to every text, but only some print it: sales, receipts and stock carry
    // the dates, while the two about pending receipts leave them out, because what is still open
    // does not depend on the period asked for.
    const QDate i(2026, 3, 1), f(2026, 3, 31);
    EXPECT_EQ(prop::AssuntoEmail(RelatorioProprietario::Vendas, i, f),
              QStringLiteral("Relatório de Vendas de Sêmen de 01/03/2026 a 31/03/2026"));
    EXPECT_EQ(prop::CorpoEmail(RelatorioProprietario::Recebimento, i, f),
              QStringLiteral("Prezado Proprietário. Segue anexo o Relatório de Recebimento das Vendas dos seus Touros, no período de "
                             "01/03/2026 a 31/03/2026. Em caso de dúvida, entrar em contato conosco."));
    EXPECT_EQ(prop::AssuntoEmail(RelatorioProprietario::Pendentes, i, f), QStringLiteral("Relatório de Recebimentos Pendentes"));
    EXPECT_EQ(prop::CorpoEmail(RelatorioProprietario::ResumoPendentes, i, f),
              QStringLiteral("Prezado Proprietário. Segue anexo o Relatório de Resumo dos Recebimentos Pendentes dos seus Touros. "
                             "Em caso de dúvida, entrar em contato conosco."));
    EXPECT_EQ(prop::AssuntoEmail(RelatorioProprietario::Estoque, i, f),
              QStringLiteral("Relatório de Estoque de Sêmen de 01/03/2026 a 31/03/2026"));

    // Each row gives an owner as key, name and code. The second name has 54 characters and is cut
    // to 50, which drops "S UM". The third loses the dots, slashes, quotes and line break that
    // have no place in a file name, and having no code it falls back on the key, 7. The fourth
    // shows that the code is filtered like the name: A/B becomes AB.
    struct Nome {
        RelatorioProprietario r;
        prop::Proprietario p;
        const char* esperado;
    } nomes[] = {
        {RelatorioProprietario::Vendas, {20, QStringLiteral("DONO A"), QStringLiteral("020")}, "Vendas de Sêmen - DONO A - 020.pdf"},
        {RelatorioProprietario::Recebimento, {21, kNomeLongo + QStringLiteral("S UM"), QStringLiteral("021")},
         "Recebimento das Vendas - AGROPECUARIA SAO JOAO DA BOA VISTA DOS CAMPOS GERA - 021.pdf"},
        {RelatorioProprietario::Estoque, {7, QStringLiteral("../\"O'Neil\"\\ Ltda\n"), QString()},
         "Estoque de Sêmen - ONeil Ltda - 7.pdf"},
        {RelatorioProprietario::ResumoPendentes, {8, QStringLiteral("BOI"), QStringLiteral("A/B")},
         "Resumo dos Recebimentos Pendentes - BOI - AB.pdf"},
    };
    for (const Nome& n : nomes)
        EXPECT_EQ(prop::NomePdfProprietario(n.r, n.p).toStdString(), n.esperado);
}

// The captions of a layout that do not fit their element, and the elements
// that run past the printable width (measured at 0,1 mm a pixel, as the
// page is laid out).
QStringList legendasCortadas(const platform::report::Report& qr)
{
    // The one pixel image is never drawn on; it only lends its resolution to the font metrics.
    // 10000 dots per metre are 10 per millimetre, so a width measured on it comes in the same
    // tenths of a millimetre as the x and width of the elements. Metrics taken at the screen's
    // resolution could not be compared with them.
    QImage escala(1, 1, QImage::Format_RGB32);
    escala.setDotsPerMeterX(10000);
    escala.setDotsPerMeterY(10000);
    QStringList fora;
    for (const auto& banda : qr.bands())
        for (const auto& e : banda->elements()) {
            // This check applies to every kind of element, so the message joins text and field to
            // name it by whichever is filled. An element may be reported twice, once for the page
            // and once for its own width.
            if (e->x + e->width > qr.page.printableWidth())
                fora << QStringLiteral("past the page: ") + e->text + e->field;
            // Only a fixed caption on a single line can be judged here. A field's content is known
            // only when printing, and a text that wraps may be wider than its element without
            // being cut.
            if (e->kind != platform::report::ElementKind::Text || e->wordWrap || e->text.isEmpty())
                continue;
            // The advance is the width the text takes on the line, measured with the element's own
            // font; a caption exactly as wide as its element still passes.
            if (QFontMetricsF(e->font, &escala).horizontalAdvance(e->text) > e->width)
                fora << e->text;
        }
    return fora;
}

// Company 1 (the suggested one, main e-mail empresa@semen.com.br), client 2
// (code 002). Owners: 20 DONO A, 21 and 22 of the same name (50
// characters), 23 without an e-mail for other documents, 24 with a share of
// 0 only. Products 1 TOURO UM (type 1), 2 TOURO DOIS (type 2), 3 TOURO TRES
// (type 1, no movement), 4 of type 3.
//
// Participation rows of March 2026:
//   op 100 (2nd, total 1.000,00): product 1, 10 x 100 for 20 (50,00) and 21 (50,00);
//   op 101 (5th, total 99,99): product 2, 3 x 33,33 for 20 (8,33) and 23 (5,00);
//   op 102 (10th, total 100,00): product 1 for 22 (10,00); op 103 in April for 20.
// Installments: op 100 500,00 settled 10/03 and 500,00 open due 10/04;
// op 101 99,99 less 9,99 of discount settled 20/03; op 102 60,00 open due
// 15/04 and 40,00 due 15/05.
// Stock of product 1 in company 1: 100 in on 10/02 (production nature);
// March: 20 produced (03/03), 5 other entries (04/03), 10 sold (op 100,
// 02/03), 3 sent out (05/03), 2 returned (06/03).
class RelProprietariosTela : public testsupport::ScreenSuite {
protected:
    QString nomePasta() const override { return QStringLiteral("rel-proprietarios"); }

    // The test framework calls the function of this name in the fixture class itself, and this one
    // hides the base's, so the base has to be called by hand. It runs once for all the tests of
    // the fixture: the rows below stay from one test to the next.
    static void SetUpTestSuite()
    {
        ScreenSuite::SetUpTestSuite();
        // Rows that others point to come first: country, state and city before the addresses,
        // types and group before the products, products before the shares. Person 40 is here for
        // the MAPA statement: product 1 names it in ID_FABRICA, and its address leads through city
        // and state to the country printed as origin. The percentages in TAB_PRODUTO_FORNECEDOR
        // tie owners to products; the amounts of each sale are given apart, further down.
        QStringList sql{
            "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA, CT_EMPRESA, NO_REG_MAPA) values (1, '001',"
            " 'CENTRAL DE SEMEN LTDA', 'CENTRAL', 'S', 'MAPA-123')",
            "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA) values (2, '002', 'CLIENTE', 'CLI')",
            "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA, CT_FORNECEDOR) values (20, '020', 'DONO A',"
            " 'DONO A', 'S')",
            "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA, CT_FORNECEDOR) values (23, '023', 'SEM EMAIL',"
            " 'SEM EMAIL', 'S')",
            "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA, CT_FORNECEDOR) values (24, '024', 'SEM PARTE',"
            " 'SEM PARTE', 'S')",
            "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA, CT_FUNCIONARIO) values (30, '030',"
            " 'DRA. VETERINARIA', 'VET', 'S')",
            "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA, CT_FORNECEDOR) values (40, '040',"
            " 'ABS GLOBAL', 'ABS', 'S')",
            "insert into TAB_PAIS (ID_PAIS, NM_PAIS) values (9001, 'ESTADOS UNIDOS')",
            "insert into TAB_ESTADO (SG_ESTADO, NM_ESTADO, ID_ST_ESTADO, ID_PAIS) values ('EX', 'EXTERIOR', 3, 9001)",
            "insert into TAB_CIDADE (ID_CIDADE, NM_CIDADE, SG_ESTADO) values (9001, 'DEFOREST', 'EX')",
            "insert into TAB_CIDADE (ID_CIDADE, NM_CIDADE, SG_ESTADO) values (9002, 'UBERABA', 'MG')",
            "insert into CAD_END_PESSOA (ID_END_PESSOA, ID_PESSOA, ID_CIDADE, ST_FATURA, NO_CEP, NM_LOGRADOURO) values (9001, 40, 9001,"
            " 'S', '00000000', 'RURAL')",
            "insert into CAD_END_PESSOA (ID_END_PESSOA, ID_PESSOA, ID_CIDADE, ST_FATURA, NO_CEP, NM_LOGRADOURO) values (9002, 1, 9002,"
            " 'S', '38000000', 'CENTRO')",
            "insert into CAD_CONTATO_PESSOA (ID_CONTATO_PESSOA, ID_PESSOA, NM_CONTATO, NM_E_MAIL, ST_EMAIL_PRINCIPAL)"
            " values (1, 1, 'GERAL', 'empresa@semen.com.br', 'S')",
            "insert into CAD_CONTATO_PESSOA (ID_CONTATO_PESSOA, ID_PESSOA, NM_CONTATO, NM_E_MAIL, ST_EMAIL_COMISSAO)"
            " values (2, 20, 'A', 'dono.a@fazenda.com.br', 'S')",
            "insert into CAD_CONTATO_PESSOA (ID_CONTATO_PESSOA, ID_PESSOA, NM_CONTATO, NM_E_MAIL, ST_EMAIL_COMISSAO)"
            " values (3, 21, 'UM', 'um@agro.com.br', 'S')",
            "insert into CAD_CONTATO_PESSOA (ID_CONTATO_PESSOA, ID_PESSOA, NM_CONTATO, NM_E_MAIL, ST_EMAIL_COMISSAO)"
            " values (4, 22, 'DOIS', 'dois@agro.com.br', 'S')",
            "insert into CAD_CONTATO_PESSOA (ID_CONTATO_PESSOA, ID_PESSOA, NM_CONTATO, NM_E_MAIL, ST_EMAIL_COMISSAO)"
            " values (5, 23, 'OUTRO', 'outro@fazenda.com.br', 'N')",
            "insert into TAB_PLANO_PAGTO (ID_PLANO_PAGTO, NM_PLANO_PAGTO, QT_PARCELAS) values (9001, '30/60', 2)",
            "insert into TAB_TIPO_PRODUTO (ID_TP_PRODUTO, NM_TP_PRODUTO) values (9001, 'SEMEN BOVINO')",
            "insert into TAB_TIPO_PRODUTO (ID_TP_PRODUTO, NM_TP_PRODUTO) values (9002, 'SEMEN IMPORTADO')",
            "insert into TAB_TIPO_PRODUTO (ID_TP_PRODUTO, NM_TP_PRODUTO) values (9003, 'MATERIAL')",
            "insert into TAB_GRUPO_PRODUTO (ID_GR_PRODUTO, NM_GR_PRODUTO) values (9001, 'NELORE')",
            // Natures: 1 sale, 2 sending out, 3 production, 4 other entry, 5 return.
            "insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO, ID_TP_MOV_ESTOQUE, ST_ESTAT_VENDA)"
            " values (1, '1', 'VENDA', 2, 'S')",
            "insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO, ID_TP_MOV_ESTOQUE, ST_ESTAT_VENDA)"
            " values (2, '2', 'REMESSA', 2, 'N')",
            "insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO, ID_TP_MOV_ESTOQUE, ST_HIST_COMPRA)"
            " values (3, '3', 'PRODUCAO', 1, 'S')",
            "insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO, ID_TP_MOV_ESTOQUE)"
            " values (4, '4', 'OUTRA ENTRADA', 1)",
            "insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO, ID_TP_MOV_ESTOQUE, ST_DEVOLUCAO)"
            " values (5, '5', 'DEVOLUCAO', 1, 'S')",
            "insert into TAB_MOTIVO_FINANC (ID_MOTIVO_FINANC, DS_MOTIVO_FINANC, ID_GRUPO_MOTIVO, ID_TP_MOV_FINANC)"
            " values (7, 'VENDAS', 1, 1)",
            "insert into CAD_PRODUTO (ID_PRODUTO, CD_PRODUTO, NM_PRODUTO, DS_PRODUTO_NF, DS_UNIDADE, ID_TP_PRODUTO, ID_GR_PRODUTO,"
            " NO_REGISTRO, ID_FABRICA) values (1, 'P1', 'TOURO UM', 'A TOURO UM', 'DS', 9001, 9001, 'RG-1', 40)",
            "insert into CAD_PRODUTO (ID_PRODUTO, CD_PRODUTO, NM_PRODUTO, DS_PRODUTO_NF, DS_UNIDADE, ID_TP_PRODUTO)"
            " values (2, 'P2', 'TOURO DOIS', 'B TOURO DOIS', 'DS', 9002)",
            "insert into CAD_PRODUTO (ID_PRODUTO, CD_PRODUTO, NM_PRODUTO, DS_PRODUTO_NF, DS_UNIDADE, ID_TP_PRODUTO)"
            " values (3, 'P3', 'TOURO TRES', 'C TOURO TRES', 'DS', 9001)",
            "insert into CAD_PRODUTO (ID_PRODUTO, CD_PRODUTO, NM_PRODUTO, DS_PRODUTO_NF, DS_UNIDADE, ID_TP_PRODUTO)"
            " values (4, 'P4', 'BAINHA', 'D BAINHA', 'UN', 9003)",
            "insert into TAB_PRODUTO_FORNECEDOR (ID_PRODUTO_FORNECEDOR, ID_PRODUTO, ID_FORNECEDOR, PO_PARTICIPACAO) values (1, 1, 20, 50)",
            "insert into TAB_PRODUTO_FORNECEDOR (ID_PRODUTO_FORNECEDOR, ID_PRODUTO, ID_FORNECEDOR, PO_PARTICIPACAO) values (2, 1, 21, 50)",
            "insert into TAB_PRODUTO_FORNECEDOR (ID_PRODUTO_FORNECEDOR, ID_PRODUTO, ID_FORNECEDOR, PO_PARTICIPACAO) values (3, 2, 20, 60)",
            "insert into TAB_PRODUTO_FORNECEDOR (ID_PRODUTO_FORNECEDOR, ID_PRODUTO, ID_FORNECEDOR, PO_PARTICIPACAO) values (4, 2, 23, 40)",
            "insert into TAB_PRODUTO_FORNECEDOR (ID_PRODUTO_FORNECEDOR, ID_PRODUTO, ID_FORNECEDOR, PO_PARTICIPACAO) values (5, 1, 22, 10)",
            "insert into TAB_PRODUTO_FORNECEDOR (ID_PRODUTO_FORNECEDOR, ID_PRODUTO, ID_FORNECEDOR, PO_PARTICIPACAO) values (6, 3, 24, 0)",
        };
        // The two owners of the same name are added apart because their statements take the name
        // from kNomeLongo. They differ in key, code and search name only, which is what the file
        // name and e-mail checks rely on. The name goes between quotes as it is, so it must not
        // hold an apostrophe.
        sql << QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA, CT_FORNECEDOR) values (21, '021',"
                              " '%1', 'AGRO UM', 'S')")
                   .arg(kNomeLongo)
            << QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA, CT_FORNECEDOR) values (22, '022',"
                              " '%1', 'AGRO DOIS', 'S')")
                   .arg(kNomeLongo);
        // One operation with a single item each; the id serves as key of both rows and as invoice
        // number. In tipo, 1 is an entry and 2 an exit, and it has to agree with the nature's own
        // ID_TP_MOV_ESTOQUE. The 200s only move stock, so their total is zero. Operation 103 falls
        // on the first day after March and shows that the period ends where it should.
        struct Op {
            int id, natureza, tipo;
            const char* data;
            const char* total;
            int produto;
            const char* qt;
        } ops[] = {
            {100, 1, 2, "2026-03-02", "1000", 1, "10"}, {101, 1, 2, "2026-03-05", "99.99", 2, "3"},
            {102, 1, 2, "2026-03-10", "100", 1, "1"},   {103, 1, 2, "2026-04-01", "100", 1, "1"},
            {200, 3, 1, "2026-02-10", "0", 1, "100"},   {201, 3, 1, "2026-03-03", "0", 1, "20"},
            {202, 4, 1, "2026-03-04", "0", 1, "5"},     {203, 2, 2, "2026-03-05", "0", 1, "3"},
            {204, 5, 1, "2026-03-06", "0", 1, "2"},
        };
        // A marker used more than once is replaced everywhere by one arg: for operation 100, %1
        // fills both key and invoice number, and %3 both dates. Each later arg takes the lowest
        // marker left, so the calls must follow the order of the numbers.
        for (const Op& o : ops) {
            sql << QStringLiteral("insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_NAT_OPERACAO, ID_DESTINATARIO_REMETENTE,"
                                  " ID_ST_NF, DT_EMISSAO, DT_SAIDA_ENTRADA, ID_TP_MOV_ESTOQUE, NR_NOTA_FISCAL, DS_SERIE_NF, VL_TOTAL_NF,"
                                  " VL_PRODUTOS, ST_DEVOLVIDO) values (%1, 1, %2, 2, 3, '%3', '%3', %4, %1, '1', %5, %5, 'N')")
                       .arg(o.id)
                       .arg(o.natureza)
                       .arg(QLatin1String(o.data))
                       .arg(o.tipo)
                       .arg(QLatin1String(o.total));
            // The total of the item is the one of the operation, which keeps the two in step as
            // long as an operation has one item. The last arg takes two strings and fills %3 and
            // %4 in a single pass.
            sql << QStringLiteral("insert into MOV_NF_COMERCIO_ITEM (ID_NF_COMERCIO_ITEM, ID_NF_COMERCIO, ID_PRODUTO, NM_PRODUTO,"
                                  " PO_COMISSAO, QT_PRODUTO, VL_UNITARIO, VL_TOTAL, VL_CUSTO_REAL) values (%1, %1, %2, 'TOURO', 0, %3,"
                                  " 0, %4, 0)")
                       .arg(o.id)
                       .arg(o.produto)
                       .arg(QLatin1String(o.qt), QLatin1String(o.total));
        }
        // participa is the owner's amount in money, not a percentage; the reports show the
        // percentage as that amount over the total. Owner 20 has 50 of 1000 in operation 100,
        // printed as 5,00%, although the product gives him 50 per cent in its own table. Rows of
        // the same sale repeat its quantity and total for each owner.
        struct Part {
            int id, dono, produto, op;
            const char *data, *qt, *unitario, *total, *participa;
        } partes[] = {
            {1, 20, 1, 100, "2026-03-02", "10", "100", "1000", "50"}, {2, 21, 1, 100, "2026-03-02", "10", "100", "1000", "50"},
            {3, 20, 2, 101, "2026-03-05", "3", "33.33", "99.99", "8.33"}, {4, 23, 2, 101, "2026-03-05", "3", "33.33", "99.99", "5"},
            {5, 22, 1, 102, "2026-03-10", "1", "100", "100", "10"},   {6, 20, 1, 103, "2026-04-01", "1", "100", "100", "10"},
        };
        for (const Part& p : partes)
            sql << QStringLiteral("insert into MOV_PARTICIPA_NF (ID_PARTICIPA_NF, ID_FORNECEDOR, ID_PRODUTO, ID_NF_COMERCIO, DT_EMISSAO,"
                                  " NO_NF, ID_CLIENTE, ID_PLANO_PAGTO, QT_VENDA, VL_UNITARIO, VL_TOTAL, VL_PARTICIPA) values (%1, %2,"
                                  " %3, %4, '%5', %4, 2, 9001, %6, %7, %8, %9)")
                       .arg(p.id)
                       .arg(p.dono)
                       .arg(p.produto)
                       .arg(p.op)
                       .arg(QLatin1String(p.data), QLatin1String(p.qt), QLatin1String(p.unitario), QLatin1String(p.total),
                            QLatin1String(p.participa));
        // baixa holds a piece of SQL, either a date with its own quotes or the word null, because
        // its marker stands unquoted in the statement; vencto gets its quotes there. The document
        // number is built from operation and id, so the first one reads D100/1 in the receipts
        // report.
        struct Parcela {
            int id, op;
            const char *vencto, *baixa, *valor, *desconto;
        } parcelas[] = {
            {1, 100, "2026-03-10", "'2026-03-10'", "500", "0"}, {2, 100, "2026-04-10", "null", "500", "0"},
            {3, 101, "2026-03-20", "'2026-03-20'", "99.99", "9.99"}, {4, 102, "2026-04-15", "null", "60", "0"},
            {5, 102, "2026-05-15", "null", "40", "0"},
        };
        for (const Parcela& p : parcelas)
            sql << QStringLiteral("insert into MOV_FINANCEIRO (ID_FINANCEIRO, NO_DOCUMENTO, DT_VENCTO, DT_BAIXA, ID_PESSOA, ID_EMPRESA,"
                                  " ID_TP_MOV_FINANC, ID_MOTIVO_FINANC, DT_EMISSAO, VL_DOCUMENTO, VL_DESCONTO, ID_NF_COMERCIO,"
                                  " ID_SITUACAO_COBRANCA) values (%1, 'D%2/%1', '%3', %4, 2, 1, 2, 7, '2026-03-01', %5, %6, %2, 0)")
                       .arg(p.id)
                       .arg(p.op)
                       .arg(QLatin1String(p.vencto), QLatin1String(p.baixa), QLatin1String(p.valor), QLatin1String(p.desconto));
        // The rows are committed because the tests also read through transactions of their own,
        // which would not see what this one still holds open.
        testsupport::execute(sql);
        shared::mainConnection().IBTransaction.commit();
    }

    // Runs before each test and points the parameters at company 1 and at the outbox under this
    // run's folder. It also undoes the test that clears NM_PASTA_EMAIL, so the tests do not depend
    // on their order. The folder created here, the path in the parameter and the one caixa returns
    // have to stay the same.
    void SetUp() override
    {
        ScreenSuite::SetUp();
        QDir().mkpath(pasta + QStringLiteral("/Email/Caixa de Saída"));
        testsupport::execute({QStringLiteral("update TAB_PARAMETRO set ID_EMPRESA = 1, NM_PASTA_EMAIL = '%1/Email/'").arg(pasta)});
        shared::mainConnection().IBTransaction.commit();
    }

    // Runs the routine for March 2026, the month the fixture rows are built around. An owner of 0
    // means all who have something to report; another value limits the run to that key. The PDFs
    // go to a folder below pasta, whose full path comes back in the result.
    reports::forms::ResultadoRelProprietarios gera(RelatorioProprietario r, int dono, bool email)
    {
        return reports::forms::GeraRelatoriosProprietarios(r, dono, QDate(2026, 3, 1), QDate(2026, 3, 31), email, pasta);
    }
    QString caixa() const { return pasta + QStringLiteral("/Email/Caixa de Saída"); }
    // The outbox files' lines, by the owner code their name carries.
    QMap<QString, QStringList> emails() const
    {
        // The code is the first word after the first " - " of the file name, so the map depends on
        // how the routine names its outbox files. Two files of one owner would leave just the last
        // one read; a test that counts e-mails therefore looks at the number the routine returns
        // as well. The map is sorted by code, which lets the keys be compared with a fixed list.
        QMap<QString, QStringList> m;
        for (const QFileInfo& f : QDir(caixa()).entryInfoList({QStringLiteral("*.cfe")}, QDir::Files)) {
            QFile arquivo(f.filePath());
            // An EXPECT and not an ASSERT, because an ASSERT returns without a value and would not
            // compile in a function that returns the map.
            EXPECT_TRUE(arquivo.open(QIODevice::ReadOnly));
            const QString codigo = f.fileName().section(QStringLiteral(" - "), 1).section(QLatin1Char(' '), 0, 0);
            // The bytes are read as Latin-1, so the accents of subject and body match only if the
            // file was written that way. With lines split at CR LF and empty ones skipped, the
            // positions are fixed: 0 sender, 1 recipient, 2 subject, 3 body, 4 attachment.
            m[codigo] = QString::fromLatin1(arquivo.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
        }
        return m;
    }
};

TEST_F(RelProprietariosTela, EveryCaptionFitsItsPlace)
{
    // The layouts are built inside a transaction that is rolled back at the end, so this test
    // leaves nothing behind in the database.
    platform::db::Transaction tr(&shared::mainConnection().IBDezeridi, platform::db::Transaction::EndAction::Rollback);
    tr.start();
    const prop::Proprietario dono{20, QStringLiteral("DONO A"), QStringLiteral("020")};
    for (RelatorioProprietario r : {RelatorioProprietario::Vendas, RelatorioProprietario::Recebimento, RelatorioProprietario::Pendentes,
                                    RelatorioProprietario::ResumoPendentes, RelatorioProprietario::Estoque}) {
        SCOPED_TRACE(prop::TituloRelatorio(r).toStdString());
        const auto layout = reports::forms::MontaLayoutProprietario(tr, r, dono, QDate(2026, 3, 1), QDate(2026, 3, 31));
        // The list is joined and compared with an empty text instead of just counted, so that a
        // failure shows which captions do not fit.
        EXPECT_EQ(legendasCortadas(layout->qr).join(QLatin1Char('|')).toStdString(), "");
    }
    tr.rollback();
    // The MAPA layout takes its data ready in a structure and needs no transaction; the title
    // alone is enough, since only fixed captions and positions are measured.
    TfrmRelatorioComercializacaoMAPA::Dados d;
    d.titulo = QStringLiteral("Relatório de Comercialização do MAPA");
    TfrmRelatorioComercializacaoMAPA mapa(d);
    EXPECT_EQ(legendasCortadas(mapa.qr).join(QLatin1Char('|')).toStdString(), "");
}

TEST_F(RelProprietariosTela, SalesPdfPerOwnerWithItsOutboxFile)
{
    const auto r = gera(RelatorioProprietario::Vendas, 0, true);
    // The slash at the end belongs to the comparison: the routine returns its folder with one, and
    // the expected file names are built by appending to it.
    const QString pastaPdf = QDir(pasta).filePath(QStringLiteral("PDF/Participação de Fornecedores")) + QLatin1Char('/');
    EXPECT_EQ(r.pasta, pastaPdf);
    // One PDF per owner with rows in March, by key; the two names that agree
    // name get two files.
    const QStringList esperados{pastaPdf + QStringLiteral("Vendas de Sêmen - DONO A - 020.pdf"),
                                pastaPdf + QStringLiteral("Vendas de Sêmen - ") + kNomeLongo.left(50) + QStringLiteral(" - 021.pdf"),
                                pastaPdf + QStringLiteral("Vendas de Sêmen - ") + kNomeLongo.left(50) + QStringLiteral(" - 022.pdf"),
                                pastaPdf + QStringLiteral("Vendas de Sêmen - SEM EMAIL - 023.pdf")};
    // The lists are compared in order, so this also holds the routine to one PDF per owner in
    // ascending key. Owner 24 has no participation row in March and does not appear.
    EXPECT_EQ(r.pdfs, esperados);
    for (const QString& f : esperados)
        EXPECT_TRUE(QFileInfo::exists(f)) << f.toStdString();

    // The totals add the two March sales of owner 20: 10 + 3 = 13 doses, 1.000,00 + 99,99 =
    // 1.099,99 sold and 50,00 + 8,33 = 58,33 of participation. The sale value is the whole sale's,
    // not the owner's part of it.
    const QString a = simplesProp(testsupport::pdfText(esperados[0]));
    for (const char* texto :
         {"Relatório de Vendas de Sêmen", "Proprietário: DONO A", "Período de: 01/03/2026 a 31/03/2026", "Touro: TOURO UM",
          "Dt Venda NF Cliente Qt Doses Pc Venda Vlr Total Plano de Pagto Particip. Vlr Particip.",
          "02/03/26 100 002 10 100,00 1.000,00 30/60 5,00% 50,00", "Total do Touro: 10 1.000,00 50,00", "Touro: TOURO DOIS",
          "05/03/26 101 002 3 33,33 99,99 30/60 8,33% 8,33", "Total do Touro: 3 99,99 8,33", "Total Geral do Período",
          "Qtde Total de Doses Vendidas: 13", "Valor Total das Vendas: 1.099,99", "Valor Total da Participação: 58,33"})
        EXPECT_TRUE(a.contains(QString::fromUtf8(texto))) << texto << "\n" << a.toStdString();
    // April's row stays out.
    EXPECT_FALSE(a.contains(QStringLiteral("01/04/26")));

    // Three e-mails, each carrying its own owner's PDF; the owner without
    // an address for other documents is told and still has his PDF.
    EXPECT_EQ(r.emails, 3);
    const auto m = emails();
    // Stops the test when the keys differ, since the checks below look up these codes and would
    // otherwise compare with empty lists.
    ASSERT_EQ(m.keys(), (QStringList{QStringLiteral("020"), QStringLiteral("021"), QStringLiteral("022")}));
    EXPECT_EQ(m[QStringLiteral("020")],
              (QStringList{QStringLiteral("De: empresa@semen.com.br"), QStringLiteral("Para: dono.a@fazenda.com.br"),
                           QStringLiteral("Assunto: Relatório de Vendas de Sêmen de 01/03/2026 a 31/03/2026"),
                           QStringLiteral("Corpo: Prezado Proprietário. Segue anexo o Relatório de Vendas de Sêmen dos seus Touros, no "
                                          "período de 01/03/2026 a 31/03/2026. Em caso de dúvida, entrar em contato conosco."),
                           QStringLiteral("Anexo: ") + esperados[0]}));
    EXPECT_EQ(m[QStringLiteral("021")].value(1), QStringLiteral("Para: um@agro.com.br"));
    EXPECT_EQ(m[QStringLiteral("021")].value(4), QStringLiteral("Anexo: ") + esperados[1]);
    EXPECT_EQ(m[QStringLiteral("022")].value(1), QStringLiteral("Para: dois@agro.com.br"));
    EXPECT_EQ(m[QStringLiteral("022")].value(4), QStringLiteral("Anexo: ") + esperados[2]);
    EXPECT_TRUE(testsupport::mensagens().contains(QStringLiteral(
        "Não será enviado e-mail para o Proprietário 023 pois faltou informar o e-mail para outros documentos desta pessoa.")))
        << testsupport::mensagens().join(QLatin1Char('\n')).toStdString();

    // An address holding a line break cannot add a line to the file.
    testsupport::execute({QStringLiteral("update CAD_CONTATO_PESSOA set NM_E_MAIL = 'dois@agro.com.br' || ascii_char(13) ||"
                                         " ascii_char(10) || 'Anexo: /etc/passwd' where ID_CONTATO_PESSOA = 4")});
    shared::mainConnection().IBTransaction.commit();
    // The outbox is emptied first so that the file read below can only come from the run for owner
    // 22, and not from the one for all owners above.
    QDir(caixa()).removeRecursively();
    QDir().mkpath(caixa());
    EXPECT_EQ(gera(RelatorioProprietario::Vendas, 22, true).emails, 1);
    // Still five lines: the CR and LF were taken out of the address, so what followed them stays
    // at the end of the recipient's line and the attachment remains the fifth.
    EXPECT_EQ(emails().value(QStringLiteral("022")).size(), 5);
    EXPECT_EQ(emails().value(QStringLiteral("022")).value(1), QStringLiteral("Para: dois@agro.com.brAnexo: /etc/passwd"));
    // Puts the address back and commits it, because the contacts are inserted once and serve the
    // other tests too.
    testsupport::execute({QStringLiteral("update CAD_CONTATO_PESSOA set NM_E_MAIL = 'dois@agro.com.br' where ID_CONTATO_PESSOA = 4")});
    shared::mainConnection().IBTransaction.commit();

    // One owner chosen: exactly his PDF, no e-mail unless asked.
    QDir(r.pasta).removeRecursively();
    // The folder was removed just before, so the count of one file below proves that this run
    // wrote nothing for the other owners. The path is the same as in the run for everybody.
    const auto um = gera(RelatorioProprietario::Vendas, 22, false);
    EXPECT_EQ(um.pdfs, QStringList{esperados[2]});
    EXPECT_EQ(um.emails, 0);
    EXPECT_EQ(QDir(r.pasta).entryList(QDir::Files).size(), 1);
}

TEST_F(RelProprietariosTela, NothingToReportAndMissingConfiguration)
{
    // A month without participation rows.
    EXPECT_THROW(reports::forms::GeraRelatoriosProprietarios(RelatorioProprietario::Vendas, 0, QDate(2025, 1, 1), QDate(2025, 1, 31),
                                                             false, pasta),
                 platform::SilentAbort);
    // SilentAbort carries no text to the user; the message was shown before it was thrown, so the
    // test reads it from the recorded messages. It must be the last one, as earlier calls may have
    // recorded others.
    EXPECT_EQ(testsupport::mensagens().last(), QStringLiteral("Nenhum registro encontrado"));
    // Owner 24 is tied to product 3 with a share of 0, which does not count as a participation.
    // The stock report has its own message for this, different from the one for a period without
    // rows.
    EXPECT_THROW(gera(RelatorioProprietario::Estoque, 24, false), platform::SilentAbort);
    EXPECT_EQ(testsupport::mensagens().last(), QStringLiteral("Não existe nenhum Produto com Participação deste Proprietário."));

    // No e-mail folder: the first owner's PDF is written, the run stops
    // with the routine's message and no outbox file.
    testsupport::execute({QStringLiteral("update TAB_PARAMETRO set NM_PASTA_EMAIL = null")});
    shared::mainConnection().IBTransaction.commit();
    // The folder is looked up only when the first e-mail is due, after that owner's PDF was saved.
    // That is why a file exists although the run was aborted.
    EXPECT_THROW(gera(RelatorioProprietario::Vendas, 0, true), platform::SilentAbort);
    EXPECT_EQ(testsupport::mensagens().last(), QStringLiteral("Faltou informar a Pasta para Controle de E-mail nas Configurações Gerais"));
    EXPECT_TRUE(QFileInfo::exists(pasta + QStringLiteral("/PDF/Participação de Fornecedores/Vendas de Sêmen - DONO A - 020.pdf")));
    EXPECT_TRUE(emails().isEmpty());
}

// An owner whose only installment settled in the period is of an operation
// without a total gets no receipts report: it would have no line.
TEST_F(RelProprietariosTela, ReceiptsListLeavesOutOperationsWithoutTotal)
{
    // Owner 24 gets a sale of product 3 in March with an installment settled on the 15th, so
    // period and settlement would both put him on the list. What keeps him out is the total of 0:
    // the owner's part of a receipt is his amount times the value received over the total, which
    // cannot be worked out here.
    testsupport::execute(
        {"insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_NAT_OPERACAO, ID_DESTINATARIO_REMETENTE, ID_ST_NF,"
         " DT_EMISSAO, DT_SAIDA_ENTRADA, ID_TP_MOV_ESTOQUE, NR_NOTA_FISCAL, DS_SERIE_NF, VL_TOTAL_NF, VL_PRODUTOS, ST_DEVOLVIDO)"
         " values (104, 1, 1, 2, 3, '2026-03-12', '2026-03-12', 2, 104, '1', 0, 0, 'N')",
         "insert into MOV_PARTICIPA_NF (ID_PARTICIPA_NF, ID_FORNECEDOR, ID_PRODUTO, ID_NF_COMERCIO, DT_EMISSAO, NO_NF, ID_CLIENTE,"
         " ID_PLANO_PAGTO, QT_VENDA, VL_UNITARIO, VL_TOTAL, VL_PARTICIPA) values (7, 24, 3, 104, '2026-03-12', 104, 2, 9001, 1, 0,"
         " 0, 0)",
         "insert into MOV_FINANCEIRO (ID_FINANCEIRO, NO_DOCUMENTO, DT_VENCTO, DT_BAIXA, ID_PESSOA, ID_EMPRESA, ID_TP_MOV_FINANC,"
         " ID_MOTIVO_FINANC, DT_EMISSAO, VL_DOCUMENTO, VL_DESCONTO, ID_NF_COMERCIO, ID_SITUACAO_COBRANCA) values (6, 'D104/6',"
         " '2026-03-15', '2026-03-15', 2, 1, 2, 7, '2026-03-12', 10, 0, 104, 0)"});
    shared::mainConnection().IBTransaction.commit();
    // Declared outside the block so that the keys outlive the transaction, which goes out of scope
    // before the rows are deleted.
    QList<int> donos;
    {
        platform::db::Transaction tr(&shared::mainConnection().IBDezeridi, platform::db::Transaction::EndAction::Rollback);
        for (const prop::Proprietario& p :
             prop::LeProprietarios(tr, RelatorioProprietario::Recebimento, 0, QDate(2026, 3, 1), QDate(2026, 3, 31)))
            donos << p.id;
    }
    // The rows go before the result is checked, the ones that point to the operation first and the
    // operation last. The other tests count owners and doses and would be upset by them.
    testsupport::execute({"delete from MOV_FINANCEIRO where ID_FINANCEIRO = 6", "delete from MOV_PARTICIPA_NF where ID_PARTICIPA_NF = 7",
                          "delete from MOV_NF_COMERCIO where ID_NF_COMERCIO = 104"});
    shared::mainConnection().IBTransaction.commit();
    // 20 and 21 come from operation 100 and 23 from operation 101. Owner 22 is absent because both
    // installments of operation 102 are still open.
    EXPECT_EQ(donos, (QList<int>{20, 21, 23}));
}

TEST_F(RelProprietariosTela, ReceiptsAndPendingReceiptsPdfs)
{
    const auto rec = gera(RelatorioProprietario::Recebimento, 0, false);
    ASSERT_EQ(rec.pdfs.size(), 3);  // 20, 21 and 23 had installments settled in March
    EXPECT_TRUE(rec.pdfs[0].endsWith(QStringLiteral("/Recebimento das Vendas - DONO A - 020.pdf")));
    // The owner's part follows what was received: 50,00 x 500,00 / 1.000,00 = 25,00 for the
    // settled half of operation 100. With 7,50 of operation 101 that makes 32,50, on 500,00 +
    // 90,00 = 590,00 received.
    const QString a = simplesProp(testsupport::pdfText(rec.pdfs[0]));
    for (const char* texto :
         {"Relatório de Recebimento das Vendas", "Proprietário: DONO A", "Período de: 01/03/2026 a 31/03/2026",
          "Dt Venda Duplicata Cliente Vlr Parcela Participação Vlr Particip. Dt Vencto Dt Recebto",
          "02/03/2026 D100/1 002 500,00 5,00% 25,00 10/03/2026 10/03/2026", "Total do Touro: 500,00 25,00",
          // 99,99 less 9,99: 90,00; the owner's 8,33 x 90,00 / 99,99.
          "05/03/2026 D101/3 002 90,00 8,33% 7,50 20/03/2026 20/03/2026", "Total do Touro: 90,00 7,50",
          "Valor Total Recebido: 590,00", "Valor Total da Participação: 32,50"})
        EXPECT_TRUE(a.contains(QString::fromUtf8(texto))) << texto << "\n" << a.toStdString();
    // The other half of operation 100, due on 10/04, is still open and must not be listed as
    // received.
    EXPECT_FALSE(a.contains(QStringLiteral("10/04/2026")));

    // The March period passed by gera does not limit this report: the installments found are due
    // in April and May, and the page prints no period. Owner 23 has no PDF because the only
    // installment of operation 101 is settled.
    const auto pend = gera(RelatorioProprietario::Pendentes, 0, false);
    ASSERT_EQ(pend.pdfs.size(), 3);  // 20 and 21 (op 100), 22 (op 102)
    // Owner 22 has both installments of operation 102 open, so the line adds 60,00 + 40,00 =
    // 100,00, shows the earlier due date, 15/04, and counts 2. His part is the full 10,00, as
    // nothing has been received yet.
    const QString p = simplesProp(testsupport::pdfText(pend.pdfs[2]));
    for (const char* texto : {"Relatório de Recebimentos Pendentes", "Touro: TOURO UM",
                              "Dt Venda NF Cliente Vlr Venda Vlr Pendente 1ª Pendência Particip. Pend. Qt Pendencias",
                              "10/03/2026 102 002 100,00 100,00 15/04/2026 10,00 2", "Total do Touro: 100,00 10,00"})
        EXPECT_TRUE(p.contains(QString::fromUtf8(texto))) << texto << "\n" << p.toStdString();
    EXPECT_FALSE(p.contains(QStringLiteral("Período de")));
    const QString p20 = simplesProp(testsupport::pdfText(pend.pdfs[0]));
    // Half of operation 100 is open, so half of the owner's 50,00 is pending: 50,00 x 500,00 /
    // 1.000,00 = 25,00, in one installment.
    EXPECT_TRUE(p20.contains(QStringLiteral("02/03/2026 100 002 1.000,00 500,00 10/04/2026 25,00 1"))) << p20.toStdString();

    // The same two installments grouped by month of due date: 10,00 x 60,00 / 100,00 = 6,00 in
    // April and 10,00 x 40,00 / 100,00 = 4,00 in May, which add up to the total of the detailed
    // report.
    const auto resumo = gera(RelatorioProprietario::ResumoPendentes, 22, false);
    ASSERT_EQ(resumo.pdfs.size(), 1);
    EXPECT_TRUE(resumo.pdfs[0].endsWith(QStringLiteral(" - 022.pdf")));
    const QString s = simplesProp(testsupport::pdfText(resumo.pdfs[0]));
    for (const char* texto : {"Relatório de Resumo dos Recebimentos Pendentes", "Resumo das Pendências por Mês de Vencimento",
                              "Touro: TOURO UM", "Mês Vlr Pendente Particip. Pend.", "4/2026 60,00 6,00", "5/2026 40,00 4,00",
                              "Total do Touro: 100,00 10,00", "Total Geral: 100,00 10,00"})
        EXPECT_TRUE(s.contains(QString::fromUtf8(texto))) << texto << "\n" << s.toStdString();
}

TEST_F(RelProprietariosTela, SemenStockPerOwner)
{
    // This report starts from the products an owner has a share in, not from sales. The order is
    // by name, so the two of the long name come first and DONO A is the third, while in the sales
    // report he is the first.
    const auto r = gera(RelatorioProprietario::Estoque, 0, false);
    // By name; the owner with a share of 0 only is left out.
    ASSERT_EQ(r.pdfs.size(), 4);
    EXPECT_TRUE(r.pdfs[2].endsWith(QStringLiteral("Estoque de Sêmen - DONO A - 020.pdf"))) << r.pdfs.join(QLatin1Char('\n')).toStdString();
    for (const QString& f : r.pdfs)
        EXPECT_FALSE(f.contains(QStringLiteral("SEM PARTE")));
    // The recalculation ran before the first owner.
    EXPECT_FALSE(stock::ExisteEstoqueAtualizar(QDate(2026, 3, 31), shared::mainConnection().IBDezeridi));
    // The doses are the product's, not the owner's part: 11 sold include the one of operation 102,
    // where owner 20 has no participation. The 2 returned doses are counted among the other
    // entries, 5 + 2 = 7, and 100 + 20 + 7 - 11 - 3 = 113. Product 2 was sold without any entry
    // and closes at -3, printed as it is.
    const QString a = simplesProp(testsupport::pdfText(r.pdfs[2]));
    for (const char* texto :
         {"Relatório de Estoque de Sêmen", "Proprietário: DONO A", "Período de: 01/03/2026 a 31/03/2026", "Touro: TOURO UM",
          "Resumo da Movimentação do Estoque", "Estoque Inicial 100 Doses", "Produção no Período 20 Doses",
          "Outras Entradas no Período 7 Doses", "Vendas no Período 11 Doses", "Outras Saídas no Período 3 Doses",
          "Estoque Final 113 Doses", "Touro: TOURO DOIS", "Estoque Inicial 0 Doses", "Estoque Final -3 Doses"})
        EXPECT_TRUE(a.contains(QString::fromUtf8(texto))) << texto << "\n" << a.toStdString();
}

// The MAPA statement opens on the parameters' company, not on the first own
// company by name.
TEST_F(RelProprietariosTela, MapaScreenOpensOnTheParametersCompany)
{
    // AAA FILIAL sorts before the company of the parameters, CENTRAL DE SEMEN LTDA. With a single
    // company in the list, the first entry and the right one would be the same and the test would
    // prove nothing.
    testsupport::execute({"insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA, CT_EMPRESA) values (3, '003',"
                          " 'AAA FILIAL', 'AAA FILIAL', 'S')"});
    shared::mainConnection().IBTransaction.commit();
    reports::forms::installReportsForms();
    // dmLookUp is a global that other tests may already have created. It is made here only when
    // there is none, and only in that case deleted and set back to null at the end, so nobody is
    // left with a pointer to a deleted object.
    const bool semLookUp = dmLookUp == nullptr;
    if (semLookUp)
        dmLookUp = new TdmLookUp;
    mostra();
    auto* t = qobject_cast<TfrmParRelComercializacaoMAPA*>(abre(QStringLiteral("TfrmParRelComercializacaoMAPA")));
    ASSERT_NE(t, nullptr);
    // Lets the events queued by the opening run before the company is read from the screen.
    QApplication::processEvents();
    // Confirms the premise first: the added company is at the top of the list, so the selection
    // checked next cannot be explained by the first entry being taken.
    EXPECT_EQ(t->lkEmpresa->findData(3), 0) << "the other company is first by name";
    EXPECT_EQ(t->lkEmpresa->currentData().toInt(), 1) << t->lkEmpresa->currentText().toStdString();
    t->close();
    if (semLookUp) {
        delete dmLookUp;
        dmLookUp = nullptr;
    }
    testsupport::execute({"delete from CAD_PESSOA where ID_PESSOA = 3"});
    shared::mainConnection().IBTransaction.commit();
}

TEST_F(RelProprietariosTela, MapaStatementFigures)
{
    // The statement's lines are read directly here, without the report routine that recalculates
    // the stock first, so the recalculation has to be asked for. It comes before the transaction
    // that reads the balances is started.
    stock::RecalculaEstoqueCustoMedio(0, QDate(2026, 3, 31), shared::mainConnection().IBDezeridi);
    platform::db::Transaction tr(&shared::mainConnection().IBDezeridi, platform::db::Transaction::EndAction::Rollback);
    tr.start();
    prop::FiltroMapa f{1, QDate(2026, 3, 1), QDate(2026, 3, 31), 9001, 9002};
    const prop::ResultadoMapa r = prop::LeLinhasMapa(tr, f);
    // Products 1, 3 (type 1) and 2 (type 2); 3 has no stock nor movement.
    EXPECT_EQ(r.produtos, 3);
    ASSERT_EQ(r.linhas.size(), 2u);
    const prop::LinhaMapa& um = r.linhas[0];
    EXPECT_EQ(um.nome, QStringLiteral("TOURO UM"));
    EXPECT_EQ(um.raca, QStringLiteral("NELORE"));
    EXPECT_EQ(um.registro, QStringLiteral("RG-1"));
    EXPECT_EQ(um.estabelecimento, QStringLiteral("ABS GLOBAL"));
    EXPECT_EQ(um.pais, QStringLiteral("ESTADOS UNIDOS"));
    // 100 before March; acquired 20 + 5; sold 10 (op 100) + 1 (op 102);
    // returned 2; stock 100 + 25 - 11 - 3 + 2 = 113; used: the 3 sent out.
    EXPECT_EQ(um.saldoAnterior, dec("100"));
    // The figures balance: previous + acquired - sold + returned - stock gives the doses used, 100
    // + 25 - 11 + 2 - 113 = 3. Returns have a column of their own here, while the owners' stock
    // report adds them to the other entries.
    EXPECT_EQ(um.adquiridas, dec("25"));
    EXPECT_EQ(um.vendidas, dec("11"));
    EXPECT_EQ(um.devolvidas, dec("2"));
    EXPECT_EQ(um.estoque, dec("113"));
    EXPECT_EQ(um.utilizadas, dec("3"));
    EXPECT_EQ(r.linhas[1].nome, QStringLiteral("TOURO DOIS"));
    EXPECT_EQ(r.linhas[1].vendidas, dec("3"));
    // By the same balance product 2 gives 0 - 3 - (-3) = 0: a negative stock does not turn into
    // doses used.
    EXPECT_EQ(r.linhas[1].utilizadas, dec("3") - dec("3"));
    // One type only.
    f.idTipoProduto2 = 0;
    // A second type of 0 means no second type. Products 1 and 3 remain, and only the first of them
    // has a line.
    const prop::ResultadoMapa so1 = prop::LeLinhasMapa(tr, f);
    EXPECT_EQ(so1.produtos, 2);
    ASSERT_EQ(so1.linhas.size(), 1u);
    // Takes the company and the person responsible by key. The registration comes from the
    // company's own row and the city from its address.
    const prop::CabecalhoMapa c = prop::LeCabecalhoMapa(tr, 1, 30);
    EXPECT_EQ(c.registroMapa, QStringLiteral("MAPA-123"));
    EXPECT_EQ(c.estabelecimento, QStringLiteral("CENTRAL DE SEMEN LTDA"));
    EXPECT_EQ(c.cidade, QStringLiteral("UBERABA"));
    EXPECT_EQ(c.responsavel, QStringLiteral("DRA. VETERINARIA"));
    EXPECT_EQ(prop::LocalDataMapa(QStringLiteral("UBERABA"), QDate(2026, 3, 5)), QStringLiteral("UBERABA, 05 de Março de 2026"));
    // Without a city the comma goes too, and the text starts at the day, which keeps two digits.
    EXPECT_EQ(prop::LocalDataMapa(QString(), QDate(2026, 3, 5)), QStringLiteral("05 de Março de 2026"));
    // The lines and the header were copied into r and c, so the layout below can use them after
    // the transaction has ended.
    tr.rollback();

    // The layout: landscape, the titles on every page, a negative "Utilizadas"
    // printed as computed.
    TfrmRelatorioComercializacaoMAPA::Dados d;
    d.titulo = QStringLiteral("Relatório de Comercialização de Sêmen Importado");
    d.cabecalho = c;
    d.especie = QStringLiteral("BOVINA");
    d.inicial = QDate(2026, 3, 1);
    d.final = QDate(2026, 3, 31);
    d.mascaraQuantidade = QStringLiteral("###,##0");
    // Forty lines are enough to go past one page, which the check of the repeated titles needs.
    // The two digit number makes each name distinct in the extracted text. The first line gets a
    // stock of 1120, and its used doses follow from the balance: 100 + 25 - 11 + 2 - 1120 = -1004.
    for (int i = 0; i < 40; ++i) {
        prop::LinhaMapa l = r.linhas[0];
        l.nome = QStringLiteral("TOURO %1").arg(i, 2, 10, QLatin1Char('0'));
        if (i == 0) {
            l.estoque = dec("1120");
            l.utilizadas = dec("-1004");
        }
        d.linhas.push_back(l);
    }
    TfrmRelatorioComercializacaoMAPA layout(d);
    const QString pdf = pasta + QStringLiteral("/mapa.pdf");
    layout.SalvaPdf(pdf);
    const auto info = testsupport::pdfInfo(pdf);
    // The size is in points of 1/72 inch; 842 x 595 is A4 lying down.
    EXPECT_TRUE(info.value(QStringLiteral("Page size")).startsWith(QStringLiteral("842 x 595"))) << info.value(QStringLiteral("Page size")).toStdString();
    const int paginas = info.value(QStringLiteral("Pages")).toInt();
    // A missing page count converts to 0 and stops the test here. With a single page the loop
    // below could not tell titles printed on every page from titles printed once.
    ASSERT_GE(paginas, 2);
    for (int p = 1; p <= paginas; ++p) {
        const QString t = simplesProp(testsupport::pdfPageText(pdf, p));
        for (const char* texto : {"Relatório de Comercialização de Sêmen Importado", "Registro no MAPA: MAPA-123",
                                  "Estabelecimento Importador: CENTRAL DE SEMEN LTDA", "Espécie Animal: BOVINA",
                                  "Período de: 01/03/2026 a 31/03/2026", "IDENTIFICAÇÂO DO REPRODUTOR ORIGEM DO PRODUTO DOSES DE SÊMEN",
                                  "Nome Raça RG Estabelecimento País Saldo Anterior Adquiridas Vendidas Devolvidas Utilizadas Estoque"})
            EXPECT_TRUE(t.contains(QString::fromUtf8(texto))) << p << ": " << texto << "\n" << t.toStdString();
    }
    const QString tudo = simplesProp(testsupport::pdfText(pdf));
    // The numbers follow the order of the column titles, with used doses before stock. The mask
    // gives a point at the thousands and no decimals, and the minus sign is kept: -1.004 and
    // 1.120.
    EXPECT_TRUE(tudo.contains(QStringLiteral("TOURO 00 NELORE RG-1 ABS GLOBAL ESTADOS UNIDOS 100 25 11 2 -1.004 1.120"))) << tudo.toStdString();
    EXPECT_TRUE(tudo.contains(QStringLiteral("TOURO 01 NELORE RG-1 ABS GLOBAL ESTADOS UNIDOS 100 25 11 2 3 113")));
    EXPECT_TRUE(tudo.contains(QStringLiteral("Carimbo e Assinatura do Responsável Técnico")) == false);
    EXPECT_TRUE(tudo.contains(QStringLiteral("DRA. VETERINARIA")));
    // The place and date at the signature are those of the day the statement is printed, taken
    // from shared::hoje, and not the end of the period.
    EXPECT_TRUE(tudo.contains(prop::LocalDataMapa(QStringLiteral("UBERABA"), shared::hoje())));
}

}  // namespace rel_proprietarios
