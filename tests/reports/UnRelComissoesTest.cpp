/*
 * Checks the sales commission reports in three layers: pure calculation and naming functions, the
 * seller statement and list of future commissions read from a test database, and the workbooks
 * written from those rows. The database tests share one fixture, which loads fixed master data and
 * document 200 once and rebuilds the postings before each test. Expected figures are worked out by
 * hand from that data, so changing one inserted value shifts totals in several tests. Workbooks
 * are written to a temporary folder and read back as cells, formulas and CSV text. The statement
 * is also compared with the payable preview and with the generated payable, so that both
 * calculations stay in step.
 */
#include "finance/UnPagamentoComissao.h"
#include "platform/core/Messages.h"
#include "platform/db/Sql.h"
#include "platform/workbook/Workbook.h"
#include "reports/UnRelComissoes.h"
#include "shared/MainConnection.h"
#include "support/TestDatabase.h"

#include "people/LeituraPlanilhaCsv.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using platform::Decimal;
using testsupport::dec;
namespace com = reports::comissoes;
namespace wb = platform::workbook;

namespace rel_comissoes {

TEST(RelComissoes, DiscountAndReductionOfAnItem)
{
    // The discount adds the item's percentage below list price to the document's discount share.
    // First case: (100 - 90) / 100 gives 10 %, 30 / 300 gives another 10 %, so 20 in total, which
    // falls on the band that reduces the commission by 50 %.
    struct Caso {
        const char* nome;
        const char *tabela, *unitario, *descontoDoc, *totalDoc;
        const char *desconto, *reducao;
    } casos[] = {
        {"tabela_mais_parte_do_documento", "100", "90", "30", "300", "20", "50"},
        {"acima_da_tabela_fica_zero", "100", "130", "30", "300", "0", "0"},
        {"sem_preco_de_tabela_so_a_parte_do_documento", "0", "130", "30", "300", "10", "20"},
        {"documento_de_total_zero_sem_parte", "100", "95", "30", "0", "5", "10"},
        {"abaixo_da_menor_faixa", "100", "98", "0", "300", "2", "0"},
        {"entre_faixas_a_maior_nao_acima", "100", "75", "0", "300", "25", "50"},
    };
    // The key is the discount at which a band starts to apply and the value is the reduction. The
    // greatest key not above the discount wins: 25 takes the band of 20 and gives 50, while 2 lies
    // below the first key and gives 0.
    const std::map<Decimal, Decimal> faixas{{dec("5"), dec("10")}, {dec("10"), dec("20")}, {dec("20"), dec("50")}, {dec("30"), dec("70")}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        const Decimal d = com::DescontoVenda(dec(c.tabela), dec(c.unitario), dec(c.descontoDoc), dec(c.totalDoc));
        // The floor at zero applies to the sum, not to the item part alone. With list price 100
        // and unit price 130 the item part is -30 %, the document adds 10 %, and the result is 0.
        // Flooring the item part first would give 10.
        EXPECT_EQ(d, dec(c.desconto));
        EXPECT_EQ(com::ReducaoComissao(faixas, d), dec(c.reducao));
    }
    // The received share: the smaller of settled and document value.
    EXPECT_DOUBLE_EQ(com::FracaoRecebida(dec("120"), dec("100"), dec("300")), 100.0 / 300);
    EXPECT_DOUBLE_EQ(com::FracaoRecebida(dec("50"), dec("100"), dec("300")), 50.0 / 300);
    // A missing settled value, a missing document value and a zero total each give a fraction of
    // 0, so an open installment earns nothing and no division by zero takes place.
    EXPECT_EQ(com::FracaoRecebida(std::nullopt, dec("100"), dec("300")), 0);
    EXPECT_EQ(com::FracaoRecebida(dec("50"), std::nullopt, dec("300")), 0);
    EXPECT_EQ(com::FracaoRecebida(dec("50"), dec("100"), dec("0")), 0);
}

TEST(RelComissoes, NamesOfFilesAndSheets)
{
    // The inputs cover the clean-up rules together: the code is trimmed, slash, colon, backslash
    // and tab are dropped without a replacement, and the accented letter becomes its plain form.
    // The space after the colon stays, which is why the result reads "AB CDE".
    const QString nome = com::NomeArquivoRelComissao(QStringLiteral(" 001 "), QStringLiteral("A/B: C\\D\tÉ"), QDate(2026, 3, 1),
                                                      QDate(2026, 3, 31));
    EXPECT_EQ(nome, QStringLiteral("Relatorio de Comissoes - 001 - AB CDE - 01-03-2026 a 31-03-2026"));
    // Forbidden characters are removed before the name is cut to 31 characters, the limit Excel
    // sets for a sheet name. What is left ends exactly at the closing apostrophe, the 31st
    // character. The two spaces around the removed asterisk both remain, and so do accents and
    // inner apostrophes.
    EXPECT_EQ(com::NomeFolhaPlanilha(QStringLiteral("Comissões [março]: 2026/03 * 'teste' com nome bem longo")),
              QStringLiteral("Comissões março 202603  'teste"));
    EXPECT_LE(com::NomeFolhaPlanilha(QStringLiteral("x").repeated(40)).size(), 31);
    // A workbook name must be a plain file name: path separators, the parent folder, an empty name
    // and a line break are refused rather than cleaned, unlike in the two naming functions above.
    for (const char* ruim : {"../fora", "a/b", "a\\b", "..", "", "a\nb"})
        EXPECT_FALSE(com::NomePlanilhaAceito(QString::fromUtf8(ruim))) << ruim;
    EXPECT_TRUE(com::NomePlanilhaAceito(QStringLiteral("Planilha de Comissões por Produto")));
    // A carriage return or line feed inside an address counts as a control character, so a value
    // that would spread over more than one line is detected.
    EXPECT_TRUE(com::TemCaractereControle(QStringLiteral("a@b.com\r\nAnexo: /etc/passwd")));
    EXPECT_FALSE(com::TemCaractereControle(QStringLiteral("a@b.com")));
}

// Company 1 (rate 1.5 %, minimum 10.00), sellers 10 (ANA) and 11 (BRUNO,
// Simples Nacional), client 2. March 2026 postings of ANA: billing 100.00
// and 50.00, a received installment 30.00, an addition of 20.00 with
// retention and a deduction of 10.00 without; billing 40.00 of an
// undelivered document (its stub pending) and an installment of 25.00 not
// received. BRUNO: billing 80.00.
//
// For the workbooks, document 200 of 5 March: vl_desconto 30 of a total of
// 300, seller ANA and BRUNO (slot 2, 2 %); item 1 of product 1 (list 100,
// table 5 %) 2 x 90; item 2 of product 2 (list 100, table 3 %) 1 x 130;
// three installments of 100 (settled 120, settled 50, open). Reduction
// bands 5 -> 10, 10 -> 20, 20 -> 50, 30 -> 70.
class RelComissoesBanco : public testsupport::DatabaseSuite {
public:
    // Runs once for the suite and loads the rows that tests only read, apart from the company's
    // withholding rate and minimum, which reinicia() restores. Rows that a test changes or adds
    // belong in reinicia().
    static void SetUpTestSuite()
    {
        DatabaseSuite::SetUpTestSuite();
        QStringList sql{
            "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA, CT_EMPRESA, PO_RETENCAO_IR, VL_MINIMO_RETENCAO)"
            " values (1, '001', 'EMPRESA', 'EMPRESA', 'S', 1.5, 10)",
            "insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA, CT_REPRESENT, ID_REGIME_TRIBUTARIO_FEDERAL)"
            " values (10, 'ANA', 'ANA', 'S', -252)",
            "insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA, CT_REPRESENT, ID_REGIME_TRIBUTARIO_FEDERAL)"
            " values (11, 'BRUNO', 'BRUNO', 'S', -251)",
            "insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA) values (2, 'CLIENTE', 'CLI')",
            "insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO, ID_TP_MOV_ESTOQUE, ST_COMISSAO_PAGAR)"
            " values (1, '1', 'VENDA', 2, 'S')",
            "insert into TAB_MOTIVO_FINANC (ID_MOTIVO_FINANC, DS_MOTIVO_FINANC, ID_GRUPO_MOTIVO, ID_TP_MOV_FINANC)"
            " values (7, 'COMISSOES', 1, 1)",
            "insert into CAD_PRODUTO (ID_PRODUTO, CD_PRODUTO, NM_PRODUTO, DS_UNIDADE, VL_VENDA, PO_COMISSAO) values (1, 'P1', 'PARAFUSO', 'UN', 100, 5)",
            "insert into CAD_PRODUTO (ID_PRODUTO, CD_PRODUTO, NM_PRODUTO, DS_UNIDADE, VL_VENDA, PO_COMISSAO) values (2, 'P2', 'PORCA', 'UN', 100, 3)",
            "insert into TAB_COMISSAO_REDUCAO (ID_COMISSAO_REDUCAO, PO_DESCONTO_MAXIMO, PO_REDUCAO_COMISSAO) values (1, 5, 10)",
            "insert into TAB_COMISSAO_REDUCAO (ID_COMISSAO_REDUCAO, PO_DESCONTO_MAXIMO, PO_REDUCAO_COMISSAO) values (2, 10, 20)",
            "insert into TAB_COMISSAO_REDUCAO (ID_COMISSAO_REDUCAO, PO_DESCONTO_MAXIMO, PO_REDUCAO_COMISSAO) values (3, 20, 50)",
            "insert into TAB_COMISSAO_REDUCAO (ID_COMISSAO_REDUCAO, PO_DESCONTO_MAXIMO, PO_REDUCAO_COMISSAO) values (4, 30, 70)",
            "insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_NAT_OPERACAO, ID_DESTINATARIO_REMETENTE, ID_ST_NF, DT_EMISSAO,"
            " NR_NOTA_FISCAL, DS_SERIE_NF, VL_DESCONTO, VL_TOTAL_NF, ID_VENDEDOR, ID_VENDEDOR2, PO_COMISSAO2)"
            " values (200, 1, 1, 2, 3, '2026-03-05', 200, '1', 30, 300, 10, 11, 2)",
            "insert into MOV_NF_COMERCIO_ITEM (ID_NF_COMERCIO_ITEM, ID_NF_COMERCIO, ID_PRODUTO, NM_PRODUTO, PO_COMISSAO, QT_PRODUTO,"
            " VL_UNITARIO) values (1, 200, 1, 'PARAFUSO', 0, 2, 90)",
            "insert into MOV_NF_COMERCIO_ITEM (ID_NF_COMERCIO_ITEM, ID_NF_COMERCIO, ID_PRODUTO, NM_PRODUTO, PO_COMISSAO, QT_PRODUTO,"
            " VL_UNITARIO) values (2, 200, 2, 'PORCA', 0, 1, 130)",
        };
        // Each text supplies the id, number, due date, settlement date and settled value, in the
        // order of the column list. The third installment has null for the last two, which makes
        // it the open one.
        for (const char* fin : {"2001, '200/1', '2026-03-10', '2026-03-10', 120", "2002, '200/2', '2026-04-10', '2026-04-12', 50",
                                "2003, '200/3', '2026-05-10', null, null"})
            sql << QStringLiteral("insert into MOV_FINANCEIRO (ID_FINANCEIRO, NO_DOCUMENTO, DT_VENCTO, DT_BAIXA, VL_BAIXA, ID_PESSOA,"
                                  " ID_EMPRESA, ID_TP_MOV_FINANC, ID_MOTIVO_FINANC, DT_EMISSAO, VL_DOCUMENTO, ID_NF_COMERCIO,"
                                  " ID_SITUACAO_COBRANCA) values (%1, 2, 1, 2, 7, '2026-03-05', 100, 200, 0)")
                       .arg(QLatin1String(fin));
        testsupport::execute(sql);
        // The master data is committed so that it outlives this transaction and is there for every
        // test of the suite.
        shared::mainConnection().IBTransaction.commit();
    }

    void SetUp() override
    {
        DatabaseSuite::SetUp();
        platform::ui::Script::clearShown();
        reinicia();
    }

protected:
    static void commit(const QStringList& sql)
    {
        testsupport::execute(sql);
        shared::mainConnection().IBTransaction.commit();
    }
    // Brings the postings back to the state described above the class. It has to undo committed
    // work, since the tests commit their changes and one of them generates payables. Document 200
    // and its installments are kept.
    static void reinicia()
    {
        // Postings go first, then installments, then documents, so rows are removed before the
        // rows they refer to by id. The null test on the installments is needed because in SQL a
        // null compared with <> 200 is not true, and entries without a document would stay behind.
        // The rate is reset because taxa() commits its change.
        commit({QStringLiteral("delete from MOV_COMISSAO"), QStringLiteral("delete from MOV_COMISSAO_GERADA"),
                QStringLiteral("delete from MOV_FINANCEIRO where ID_NF_COMERCIO is null or ID_NF_COMERCIO <> 200"),
                QStringLiteral("delete from MOV_NF_COMERCIO where ID_NF_COMERCIO <> 200"),
                QStringLiteral("update CAD_PESSOA set PO_RETENCAO_IR = 1.5, VL_MINIMO_RETENCAO = 10 where ID_PESSOA = 1")});
        QStringList sql;
        // These documents only carry the postings. They have no items, so the product workbooks
        // show nothing but document 200.
        for (int doc : {100, 101, 102, 103})
            sql << QStringLiteral("insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_NAT_OPERACAO, ID_DESTINATARIO_REMETENTE,"
                                  " ID_ST_NF, DT_EMISSAO, NR_NOTA_FISCAL, DS_SERIE_NF, ID_VENDEDOR) values (%1, 1, 1, 2, 3, '2026-04-05', %1, '1', 10)")
                       .arg(doc);
        for (int fin : {1000, 1001})
            sql << QStringLiteral("insert into MOV_FINANCEIRO (ID_FINANCEIRO, NO_DOCUMENTO, ID_PESSOA, ID_EMPRESA, ID_TP_MOV_FINANC,"
                                  " ID_MOTIVO_FINANC, DT_EMISSAO, DT_VENCTO, VL_DOCUMENTO, ID_NF_COMERCIO, ID_SITUACAO_COBRANCA)"
                                  " values (%1, '%1', 2, 1, 2, 7, '2026-03-05', '2026-03-20', 100, 100, 0)")
                       .arg(fin);
        // The first argument after the id is the posting type: 1 is billing, 2 is receipt of an
        // installment, 3 is an addition or deduction told apart by its sign. The last three flags
        // are received, delivered and subject to withholding. Posting 6 is held back by its
        // delivery flag and posting 7 by its receipt flag.
        sql << lancamento(1, "1", 10, "100", "100", "null", "S", "S", "N") << lancamento(2, "1", 10, "101", "50", "null", "S", "S", "N")
            << lancamento(3, "2", 10, "100", "30", "1000", "S", "S", "N") << lancamento(4, "3", 10, "null", "20", "null", "S", "S", "S")
            << lancamento(5, "3", 10, "null", "-10", "null", "S", "S", "N") << lancamento(6, "1", 10, "102", "40", "null", "S", "N", "N")
            << lancamento(7, "2", 10, "100", "25", "1001", "N", "S", "N") << lancamento(8, "1", 11, "103", "80", "null", "S", "S", "N");
        commit(sql);
    }
    // Document, value and installment are passed as text and placed unquoted in the SQL, so "null"
    // becomes a real SQL null. The issue date is 5 March and the credit date 10 March for every
    // posting, which lets a test tell which date a filter uses.
    static QString lancamento(int id, const char* tipo, int vendedor, const char* doc, const char* valor, const char* fin,
                              const char* recebido, const char* entregue, const char* irrf)
    {
        // Each arg() call fills every occurrence of the lowest marker left, so the id also ends up
        // in the client name and document number: posting 3 is "LANC 3" and "D3". The calls must
        // keep the order of the markers.
        return QStringLiteral("insert into MOV_COMISSAO (ID_COMISSAO, TP_REGISTRO, ID_VENDEDOR, ID_NF_COMERCIO, VL_COMISSAO,"
                              " ID_FINANCEIRO, ST_RECEBIMENTO, ST_ENTREGA, ST_IRRF, ID_EMPRESA, DT_CREDITO, DT_EMISSAO, ST_PAGAR,"
                              " ST_CANCELADA, NM_CLIENTE, NO_DOCUMENTO, VL_OPERACAO, VL_BASE_COMISSAO, PO_COMISSAO, ID_CLIENTE)"
                              " values (%1, '%2', %3, %4, %5, %6, '%7', '%8', '%9', 1, '2026-03-10', '2026-03-05', 'S', 'N',"
                              " 'LANC %1', 'D%1', 1000, 500, 2, 2)")
            .arg(id)
            .arg(QLatin1String(tipo))
            .arg(vendedor)
            .arg(QLatin1String(doc))
            .arg(QLatin1String(valor))
            .arg(QLatin1String(fin))
            .arg(QLatin1String(recebido))
            .arg(QLatin1String(entregue))
            .arg(QLatin1String(irrf));
    }
    static platform::db::Transaction& tr() { return shared::mainConnection().IBTransaction; }
    static com::FiltroRelComissao marco() { return {QDate(2026, 3, 1), QDate(2026, 3, 31), 1, 0}; }
    // Takes the rate as text so that it enters the SQL exactly as written. The change is committed
    // and lasts until reinicia() runs for the next test.
    static void taxa(const char* t)
    {
        commit({QStringLiteral("update CAD_PESSOA set PO_RETENCAO_IR = %1 where ID_PESSOA = 1").arg(QLatin1String(t))});
    }
};

TEST_F(RelComissoesBanco, StatementEqualsThePayableOfAnUnpaidPeriodAndStillShowsItOncePaid)
{
    // ANA comes before BRUNO, and the checks below rely on that order when they use index 0, both
    // here and in the payable preview.
    const auto vendedores = com::LeVendedoresRelComissao(tr(), marco());
    ASSERT_EQ(vendedores.size(), 2u);
    EXPECT_EQ(vendedores[0].nome, QStringLiteral("ANA"));
    EXPECT_EQ(vendedores[1].regimeFederal, finance::kRegimeSimplesNacional);

    struct Caso {
        const char* taxa;
        // The withholding base is 100 + 50 + 30 + 20 = 200; the deduction of 10 without retention
        // does not lower it. At 1.5 % the tax is 3.00, under the minimum of 10, so nothing is
        // withheld. At 10 % it is 20, which leaves 190 - 20 = 170 net and 200 - 20 = 180 for the
        // invoice.
        const char *irrf, *liquido, *liquidoNF;
    } casos[] = {{"1.5", "0", "190", "200"}, {"10", "20", "170", "180"}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.taxa);
        taxa(c.taxa);
        const com::ExtratoComissao e = com::LeExtratoComissao(tr(), marco(), vendedores[0]);
        EXPECT_EQ(e.secoes[com::Faturamento].size(), 2u);  // the undelivered document waits
        EXPECT_EQ(e.secoes[com::Recebimento].size(), 1u);  // the installment not received is out
        EXPECT_EQ(e.total(com::Faturamento), dec("150"));
        // An addition or deduction is placed by its sign and its withholding flag: posting 4 is
        // positive and flagged, posting 5 is negative and not flagged.
        EXPECT_EQ(e.total(com::AcrescimoIRRF), dec("20"));
        EXPECT_EQ(e.total(com::Desconto), dec("10"));  // listed as a positive amount
        EXPECT_EQ(e.valorBrutoNF, dec("200"));
        EXPECT_EQ(e.conta.total, dec("190"));
        EXPECT_EQ(e.conta.irrf, dec(c.irrf));
        EXPECT_EQ(e.conta.liquido, dec(c.liquido));
        EXPECT_EQ(e.valorLiquidoNF, dec(c.liquidoNF));
        EXPECT_FALSE(e.restituir());
        ASSERT_EQ(e.canhotos.size(), 1u);
        EXPECT_EQ(e.canhotos[0].numero, 102);

        // The payable of the same period gives the same figures.
        finance::ParametrosPagamentoComissao p;
        p.inicial = marco().inicial;
        p.final = marco().final;
        p.idEmpresa = 1;
        const auto previa = finance::PreviaContasPagarComissao(tr(), p);
        ASSERT_EQ(previa.size(), 2u);
        EXPECT_EQ(previa[0].total, e.conta.total);
        EXPECT_EQ(previa[0].irrf, e.conta.irrf);
        EXPECT_EQ(previa[0].liquido, e.conta.liquido);
    }

    // Paid: the postings still show, with the same figures.
    finance::ParametrosPagamentoComissao p;
    p.inicial = marco().inicial;
    p.final = marco().final;
    p.idEmpresa = 1;
    p.idMotivo = 7;
    p.vencimento = QDate(2026, 4, 10);
    // The company's rate is still 10 % from the last pass of the loop, so ANA's payable is
    // generated with a net of 170.
    const auto run = finance::GeraContasPagarComissao(shared::mainConnection().IBDezeridi, p);
    ASSERT_EQ(run.vendedores.size(), 2u);
    tr().commit();
    const com::ExtratoComissao pago = com::LeExtratoComissao(tr(), marco(), vendedores[0]);
    EXPECT_EQ(pago.secoes[com::Faturamento].size(), 2u);
    EXPECT_EQ(pago.conta.liquido, run.vendedores[0].liquido);
    // Once paid, the postings no longer appear in the preview, so the same period is not offered
    // for payment again, while the statement above goes on listing them.
    EXPECT_TRUE(finance::PreviaContasPagarComissao(tr(), p).empty());
}

TEST_F(RelComissoesBanco, DeductionsAboveTheCreditsGiveANegativeNetToRefund)
{
    // With the flag set, the deduction also lowers the withholding base: 200 - 300 = -100. No tax
    // is withheld on a negative base, so net and gross are both -100 and the statement turns into
    // a refund.
    commit({QStringLiteral("update MOV_COMISSAO set VL_COMISSAO = -300 where ID_COMISSAO = 5"),
            QStringLiteral("update MOV_COMISSAO set ST_IRRF = 'S' where ID_COMISSAO = 5")});
    const com::ExtratoComissao e = com::LeExtratoComissao(tr(), marco(), {10, QStringLiteral("ANA"), -252});
    EXPECT_EQ(e.total(com::DescontoIRRF), dec("300"));
    EXPECT_EQ(e.valorBrutoNF, dec("-100"));
    EXPECT_TRUE(e.restituir());
    EXPECT_EQ(e.conta.liquido, dec("-100"));
}

// Of the postings, only 3 and 7 are receipts. 3 is received and 7 is not, so the returned ids show
// how each option treats the receipt flag as well as the date.
TEST_F(RelComissoesBanco, FutureCommissionsByOption)
{
    struct Caso {
        int opcao;
        QDate de, ate;
        std::vector<int> ids;
    } casos[] = {
        {0, QDate(2026, 3, 5), QDate(2026, 3, 5), {3, 7}},  // receipt postings only, received or not
        {1, QDate(2026, 3, 1), QDate(2026, 3, 31), {3}},
        {2, QDate(2026, 3, 1), QDate(2026, 3, 31), {3, 7}},
        {3, QDate(2026, 3, 1), QDate(2026, 3, 31), {7}},
        {2, QDate(2026, 4, 1), QDate(2026, 4, 30), {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.opcao);
        // The filter is limited to seller 10 and company 1. The workbook part further down passes
        // 0 for both, which lifts those limits.
        com::FiltroComissoesFuturas f{c.de, c.ate, 10, 1, c.opcao};
        std::vector<int> ids;
        for (platform::db::Rows r = com::AbreComissoesFuturas(tr(), f, 1); !r.eof(); r.next())
            ids.push_back(r["ID_COMISSAO"].asInteger());
        // The vectors are compared element by element, so the order in which the query returns the
        // postings counts too.
        EXPECT_EQ(ids, c.ids);
    }
    EXPECT_EQ(com::RotuloPeriodoComissoesFuturas(3), QStringLiteral("Vencimento de:"));

    // The workbook: the received installment, its deduction and "Principal".
    QTemporaryDir pasta;
    const QString caminho = pasta.filePath(QStringLiteral("futuras.xlsx"));
    platform::db::Rows r = com::AbreComissoesFuturas(tr(), {QDate(2026, 3, 1), QDate(2026, 3, 31), 0, 0, 1}, 2);
    EXPECT_EQ(com::GravaPlanilhaComissoesFuturas(caminho, r), 1);
    const wb::SheetContents s = wb::Reader(caminho).sheet(0);
    EXPECT_EQ(s.text(0, 10), QStringLiteral("Nossa Zodurad"));
    EXPECT_EQ(s.cell(1, 0)->type, wb::CellType::Date);
    // This is the credit date of posting 3; its issue date would be 5 March and its installment's
    // due date 20 March.
    EXPECT_EQ(s.cell(1, 0)->dateTime.date(), QDate(2026, 3, 10));
    EXPECT_EQ(s.text(1, 1), QStringLiteral("D3"));
    // The commission base of 500 is expected here, not the operation value of 1000 that the same
    // posting carries.
    EXPECT_EQ(s.cell(1, 5)->number, 500);
    EXPECT_EQ(s.text(1, 8), QStringLiteral("S"));
    EXPECT_EQ(s.text(1, 9), QStringLiteral("ANA"));
}

TEST_F(RelComissoesBanco, WorkbooksPerProductAndDetailedGiveTheFiguresAndLiveFormulas)
{
    QTemporaryDir pasta;
    com::FiltroPlanilhaComissao f{QDate(2026, 3, 1), QDate(2026, 3, 31), 1, 0, false};
    const auto linhas = com::LeLinhasPlanilhaComissao(tr(), f);
    // Rows are ordered by item and then by seller: item 1 for ANA and BRUNO, then item 2 for ANA
    // and BRUNO. The index checks and the CSV rows below depend on it.
    ASSERT_EQ(linhas.size(), 4u);  // two items, two sellers
    EXPECT_EQ(linhas[0].comissionado, QStringLiteral("ANA"));
    // The item itself has a rate of 0, so the 5 % comes from the product record.
    EXPECT_EQ(linhas[0].percentual, dec("5"));  // slot 1: the product's table
    EXPECT_EQ(linhas[1].percentual, dec("2"));  // slot 2: the document's
    EXPECT_EQ(linhas[0].desconto, dec("20"));
    EXPECT_EQ(linhas[0].reducao, dec("50"));
    EXPECT_EQ(linhas[2].desconto, dec("0"));    // above the list price: floored
    EXPECT_EQ(linhas[2].reducao, dec("0"));
    f.idComissionado = 11;
    EXPECT_EQ(com::LeLinhasPlanilhaComissao(tr(), f).size(), 2u);

    const QString produto = pasta.filePath(QStringLiteral("produto.xlsx"));
    com::GravaPlanilhaComissao(produto, QString(), linhas, false, QStringLiteral("###,##0.000"), QStringLiteral("###,##0.00"));
    const wb::SheetContents s = wb::Reader(produto).sheet(0);
    EXPECT_EQ(s.text(0, 14), QStringLiteral("Valor Comissão"));
    // Cell indexes count from zero while formulas use sheet notation, so cell (1, 13) is N2. N is
    // the rate after reduction, 5 * (1 - 50 / 100) = 2.5, and O is quantity times price times that
    // rate, 2 * 90 * 2.5 % = 4.50.
    EXPECT_EQ(s.cell(1, 13)->formula, QStringLiteral("H2*(1-(L2/100))"));
    EXPECT_EQ(s.cell(1, 14)->formula, QStringLiteral("(I2*J2)*(N2/100)"));
    EXPECT_EQ(s.cell(1, 8)->numberFormat, QStringLiteral("###,##0.000"));
    // The client column shows the search name, not the full name "CLIENTE".
    EXPECT_EQ(s.cell(1, 3)->text, QStringLiteral("CLI"));  // no leading apostrophe
    EXPECT_EQ(s.cell(1, 0)->type, wb::CellType::Date);
    EXPECT_EQ(s.cell(1, 0)->dateTime.date(), QDate(2026, 3, 5));
    // The CSV holds the results of the formula cells, so the figures are checked as well as the
    // formula text. Its five lines are the heading and four rows.
    const QList<QStringList> csv = testsupport::leCsvPlanilha(produto, pasta.path());
    ASSERT_EQ(csv.size(), 5);
    // K, L, N, O per row.
    const QStringList esperado{QStringLiteral("20.00|50.00|2.50|4.50"), QStringLiteral("20.00|50.00|1.00|1.80"),
                               QStringLiteral("0.00|0.00|3.00|3.90"), QStringLiteral("0.00|0.00|2.00|2.60")};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        const QStringList& l = csv[i + 1];
        ASSERT_GE(l.size(), 15);
        EXPECT_EQ(QStringList({l[10], l[11], l[13], l[14]}).join(QLatin1Char('|')), esperado[i]);
    }

    f = {QDate(2026, 3, 1), QDate(2026, 3, 31), 1, 0, true};
    const auto detalhe = com::LeLinhasPlanilhaComissao(tr(), f);
    // The period selects by the document's issue date and not by the installments' dates: those
    // due in April and May are listed although the filter covers March only.
    ASSERT_EQ(detalhe.size(), 12u);  // two items, three installments, two sellers
    const QString detalhada = pasta.filePath(QStringLiteral("detalhada.xlsx"));
    com::GravaPlanilhaComissao(detalhada, com::NomeFolhaPlanilha(QStringLiteral("Comissões: março/2026")), detalhe, true,
                               QStringLiteral("###,##0.000"), QStringLiteral("###,##0.00"));
    wb::Reader leitor(detalhada);
    EXPECT_EQ(leitor.sheetNames(), QStringList{QStringLiteral("Comissões março2026")});
    const wb::SheetContents d = leitor.sheet(0);
    EXPECT_EQ(d.text(0, 17), QStringLiteral("Valor Comissão"));
    // The received fraction, here 100 / 300, is written into the formula as a number. Only its
    // first digits are compared, so the check does not depend on how many decimals are written.
    EXPECT_TRUE(d.cell(1, 17)->formula.startsWith(QStringLiteral("(I2*J2)*(N2/100)*0.333333333333")));
    EXPECT_EQ(d.cell(5, 16), nullptr);  // the open installment: no settlement date
    const QList<QStringList> csvD = testsupport::leCsvPlanilha(detalhada, pasta.path());
    ASSERT_EQ(csvD.size(), 13);
    // Item 1, ANA: settled above the document (a third), half of that, open.
    QStringList r;
    // Rows alternate between the sellers within each installment, so the odd rows 1, 3 and 5 are
    // ANA's three installments of item 1. The full commission of 4.50 becomes 4.50 * 100 / 300 =
    // 1.50, then 4.50 * 50 / 300 = 0.75, then 0 for the open one.
    for (int i : {1, 3, 5})
        r << csvD[i][14] + QLatin1Char('=') + csvD[i][17];
    EXPECT_EQ(r.join(QLatin1Char('|')), QStringLiteral("200/1=1.50|200/2=0.75|200/3=0.00"));
}

}  // namespace rel_comissoes
