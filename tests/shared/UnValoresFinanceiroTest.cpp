/*
 * Checks the queries over financial rows, payment plans, motives, accounts and invoices against
 * one set of data inserted and committed once for the suite. Each test then calls the functions
 * through tables of lambdas, and show turns every result into text so that counts, amounts, dates
 * and flags fit the same column. Many due and settlement dates are relative to the current date,
 * so overdue and due-today cases hold on whatever day the tests run. Two tests leave changes
 * uncommitted to show which transaction a function reads from.
 */
#include "platform/db/Error.h"
#include "shared/UnDatas.h"
#include "platform/db/Sql.h"
#include "shared/MainConnection.h"
#include "shared/UnValorUnico.h"
#include "shared/UnValoresFinanceiro.h"
#include "support/TestDatabase.h"

#include <functional>
#include <gtest/gtest.h>

using platform::Decimal;
using platform::db::DatabaseError;

namespace {

using testsupport::show;


// One financial row of company 1 and motive 40, issued 40 days ago; dates
// are SQL expressions ("current_date - 1", "null", "'2024-01-10'").
QString fin(int id, int pessoa, int tipo, const char* tpPagto, const char* valor, const char* vencto, const char* baixa,
            const QString& colunas = {}, const QString& valores = {})
{
    // The text arguments go into the statement as they stand, which is why "null" and
    // "current_date + 10" work and a literal date must bring its own quotes. The markers follow
    // the column order, not the parameter order: the due date is %5, the amount %7 and the payment
    // type %8. Since %7 appears twice, VL_BAIXA equals VL_DOCUMENTO even on an open row, so only
    // DT_BAIXA tells whether a row is settled. The extra columns and values must match in number
    // and order.
    return QStringLiteral("insert into MOV_FINANCEIRO (ID_FINANCEIRO, ID_PESSOA, ID_EMPRESA, ID_MOTIVO_FINANC, "
                          "ID_TP_MOV_FINANC, DT_EMISSAO, DT_VENCTO, DT_BAIXA, VL_DOCUMENTO, VL_BAIXA, "
                          "ID_SITUACAO_COBRANCA, ID_TP_PAGTO%1) values (%2, %3, 1, 40, %4, current_date - 40, %5, %6, "
                          "%7, %7, 0, %8%9)")
        .arg(colunas.isEmpty() ? QString() : QStringLiteral(", ") + colunas, QString::number(id), QString::number(pessoa),
             QString::number(tipo), QLatin1String(vencto), QLatin1String(baixa), QLatin1String(valor),
             QLatin1String(tpPagto), valores.isEmpty() ? QString() : QStringLiteral(", ") + valores);
}

// Payment types: 90 guaranteed, 91 not, 92 without the mark, 93 client
// credit. Person 10 owes on document 500 (one row per payment type, one
// settled, one of kind 4) and outside it (one overdue, one without payment
// type). Dashboard rows of person 20; settlements in January 2024 of
// companies 1 and 2; document 503 with client-credit rows, trip marks and
// CT-e links; document 502 with a boleto.
class UnValoresFinanceiroDb : public testsupport::DatabaseSuite {
public:
    static void SetUpTestSuite()
    {
        DatabaseSuite::SetUpTestSuite();
        // Ids are grouped by use: 1 to 7 belong to person 10, 11 to 18 to the dashboard, 21 to 23
        // to the opening balance and 31 to 35 to document links. The dashboard and balance
        // functions take no person, so a new row of any group can change their totals, above all
        // one due or settled today. Row 21 is moved to company 2 by an update because fin writes
        // company 1. Operation type 61 has no motive, and document 504 names type 999, which is
        // not inserted, to exercise the broken links.
        testsupport::execute({
            QStringLiteral("insert into FIX_TP_PAGTO (ID_TP_PAGTO, DS_TP_PAGTO, ST_PAGTO_GARANTIDO) values (90, 'Garantido', 'S')"),
            QStringLiteral("insert into FIX_TP_PAGTO (ID_TP_PAGTO, DS_TP_PAGTO, ST_PAGTO_GARANTIDO) values (91, 'Prazo', 'N')"),
            QStringLiteral("insert into FIX_TP_PAGTO (ID_TP_PAGTO, DS_TP_PAGTO) values (92, 'Sem marca')"),
            QStringLiteral("insert into FIX_TP_PAGTO (ID_TP_PAGTO, DS_TP_PAGTO, ST_PAGTO_GARANTIDO, ID_TP_PAGTO_NFE, "
                           "ID_GRAVA_DT_EXTRATO) values (93, 'Crédito', 'N', -454, 3)"),
            QStringLiteral("insert into TAB_PLANO_PAGTO (ID_PLANO_PAGTO, NM_PLANO_PAGTO, QT_PARCELAS) values (1, '30/60', 2)"),
            QStringLiteral("insert into TAB_GRUPO_MOTIVO (ID_GRUPO_MOTIVO, NM_GRUPO_MOTIVO) values (1, 'Vendas')"),
            QStringLiteral("insert into TAB_MOTIVO_FINANC (ID_MOTIVO_FINANC, DS_MOTIVO_FINANC, ID_GRUPO_MOTIVO, ID_TP_MOV_FINANC, "
                           "DS_HISTORICO, VL_BRUTO_DOCUMENTO, DIA_VENCIMENTO, ID_MOTIVO_MOVIMENTO_DUP, CT_TRANSFERENCIA, "
                           "CT_TRANSFERENCIA_MESMO_TITULAR) values (40, 'Venda', 1, 2, 'Venda a prazo', 12.34, 10, 41, 'N', 's')"),
            QStringLiteral("insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO, ID_TP_MOV_ESTOQUE, "
                           "ID_MOTIVO_FINANC) values (60, 'V1', 'Venda', 1, 40)"),
            QStringLiteral("insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO, ID_TP_MOV_ESTOQUE) "
                           "values (61, 'V2', 'Sem motivo', 1)"),
            QStringLiteral("insert into CAD_CONTA (ID_CONTA, NM_CONTA, ID_TITULAR, ID_BANCO, ID_MODELO_COB_BANCO, QT_DIAS_FLOATING, "
                           "ST_IMPRIME_BOLETO, ID_GRUPO_CONTA) values (3, 'Banco', 10, 20, 5, 2, 'E', -1)"),
            QStringLiteral("insert into CAD_CONTA (ID_CONTA, NM_CONTA, ID_TITULAR) values (4, 'Caixa', 10)"),
            QStringLiteral("insert into MOV_CONTA (ID_MOV_CONTA, ID_CONTA, DT_MOVIMENTO, DT_EXTRATO, ID_MOTIVO_CONTA, VL_MOVIMENTO) "
                           "values (7, 3, '2024-03-04', '2024-03-05', 1, 10)"),
            QStringLiteral("insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_NAT_OPERACAO, ID_DESTINATARIO_REMETENTE, "
                           "ID_ST_NF, DT_EMISSAO) values (500, 1, 60, 10, 1, current_date)"),
            QStringLiteral("insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_NAT_OPERACAO, ID_DESTINATARIO_REMETENTE, "
                           "ID_ST_NF, DT_EMISSAO) values (504, 1, 999, 10, 1, current_date)"),

            fin(1, 10, 2, "91", "100", "current_date + 10", "null", QStringLiteral("ID_NF_COMERCIO"), QStringLiteral("500")),
            fin(2, 10, 2, "90", "200", "current_date + 10", "null", QStringLiteral("ID_NF_COMERCIO"), QStringLiteral("500")),
            fin(3, 10, 2, "92", "300", "current_date + 10", "null", QStringLiteral("ID_NF_COMERCIO"), QStringLiteral("500")),
            fin(4, 10, 2, "null", "400", "current_date + 10", "null"),
            fin(5, 10, 2, "91", "50", "current_date - 3", "null"),
            fin(6, 10, 2, "91", "25", "current_date - 5", "current_date - 1", QStringLiteral("ID_NF_COMERCIO"), QStringLiteral("500")),
            fin(7, 10, 4, "91", "7", "current_date + 10", "null", QStringLiteral("ID_NF_COMERCIO"), QStringLiteral("500")),

            fin(11, 20, 1, "91", "11", "current_date", "null"),
            fin(12, 20, 1, "91", "22", "current_date", "null"),
            fin(13, 20, 2, "91", "33", "current_date", "null"),
            fin(14, 20, 2, "91", "44", "current_date - 1", "null"),
            fin(15, 20, 1, "91", "55", "current_date + 30", "current_date"),
            fin(16, 20, 2, "91", "66", "current_date - 60", "current_date"),
            fin(17, 20, 1, "91", "77", "current_date - 31", "null"),
            fin(18, 20, 1, "91", "88", "current_date - 32", "null"),

            fin(21, 30, 1, "91", "10", "'2024-01-01'", "'2024-01-10'"),
            QStringLiteral("update MOV_FINANCEIRO set ID_EMPRESA = 2 where ID_FINANCEIRO = 21"),
            fin(22, 30, 2, "91", "30", "'2024-01-01'", "'2024-01-10'"),
            fin(23, 30, 3, "91", "1000", "'2024-01-01'", "'2024-01-05'"),

            fin(31, 40, 2, "93", "1", "current_date + 1", "null",
                QStringLiteral("ID_NF_COMERCIO, ID_CONTA, ID_ATUALIZA_KIT, ID_CTE, ID_MOV_CONTA, DS_DOC_ANEXO, "
                               "DS_DOC_PAGAR_RECEBER, DS_DOC_PAGO_RECEBIDO"),
                QStringLiteral("503, 4, 7, 800, 7, '/docs/anexo.pdf', '/docs/boleto.pdf', '/docs/comprovante.pdf'")),
            fin(32, 40, 2, "93", "1", "current_date + 1", "null", QStringLiteral("ID_NF_COMERCIO, ID_CONTA, ID_ATUALIZA_KIT, ID_CTE"),
                QStringLiteral("503, 3, 8, 800")),
            fin(33, 40, 2, "91", "1", "current_date + 1", "null", QStringLiteral("ID_NF_COMERCIO, ID_CONTA, ID_CT_TRANSPORTE"),
                QStringLiteral("503, 4, 900")),
            fin(34, 40, 2, "93", "1", "current_date + 1", "null", QStringLiteral("ID_NF_COMERCIO, ID_ATUALIZA_KIT"),
                QStringLiteral("503, 7")),
            fin(35, 40, 2, "-2", "1", "current_date + 1", "null", QStringLiteral("ID_NF_COMERCIO"), QStringLiteral("502")),
        });
        // Without this commit the functions that read in the general transaction would find none
        // of these rows.
        shared::mainConnection().IBTransaction.commit();
    }
};

// The installments step reads the plan in its unit of work.
TEST_F(UnValoresFinanceiroDb, PlanInstallmentsInTheUnitOfWork)
{
    platform::db::Transaction unidade(&shared::mainConnection().IBDezeridi);
    // Changes the committed plan of 2 installments to 5 inside the unit of work only, so the two
    // overloads must disagree until the rollback.
    platform::db::exec(unidade, QStringLiteral("update TAB_PLANO_PAGTO set QT_PARCELAS = 5 where ID_PLANO_PAGTO = 1"));
    EXPECT_EQ(RetornaQtdeParcelas(unidade, 1), 5);
    // A plan that does not exist gives 0 instead of an error.
    EXPECT_EQ(RetornaQtdeParcelas(unidade, 9), 0);
    EXPECT_EQ(RetornaQtdeParcelas(1), 2);  // not committed
    // Puts the plan back to 2 installments, the number the Registers test expects.
    unidade.rollback();
}

TEST_F(UnValoresFinanceiroDb, Registers)
{
    // Each lookup is a lambda so that it runs inside the loop, after its row's name has been put
    // in the trace. A missing record or a null column gives the neutral value of its type: 0 for
    // numbers, an empty text, and 1899-12-30 for dates. The operation type is followed to its
    // motive and from there to the kind, so 60 gives 2 through motive 40, and 61, without a
    // motive, gives 0.
    const struct {
        const char* name;
        std::function<QString()> call;
        QString expected;
    } rows[] = {
        {"plan_installments", [] { return show(RetornaQtdeParcelas(1)); }, QStringLiteral("2")},
        {"plan_none", [] { return show(RetornaQtdeParcelas(9)); }, QStringLiteral("0")},
        {"plan_name", [] { return show(RetornaNomePlanoPagto(1)); }, QStringLiteral("30/60")},
        {"motive_kind", [] { return show(RetornaTipoMovFinancMotivo(40)); }, QStringLiteral("2")},
        {"motive_history", [] { return show(RetornaHistoricoMotivo(40)); }, QStringLiteral("Venda a prazo")},
        {"motive_gross", [] { return show(RetornaValorBrutoMotivo(40)); }, QStringLiteral("12.34")},
        {"motive_due_day", [] { return show(RetornaDiaVencimentoMotivo(40)); }, QStringLiteral("10")},
        {"motive_duplicate", [] { return show(RetornaMotivoDuplicataMotivo(40)); }, QStringLiteral("41")},
        {"motive_transfer", [] { return show(RetornaTransferenciaMotivo(40)); }, QStringLiteral("N")},
        {"motive_same_holder_raw_text", [] { return show(RetornaTransferenciaMesmoTitularMotivo(40)); }, QStringLiteral("s")},
        {"motive_group", [] { return show(RetornaNomeGrupoMotivo(1)); }, QStringLiteral("Vendas")},
        {"operation_type_kind", [] { return show(RetornaTipoMovFinancNatOperacao(60)); }, QStringLiteral("2")},
        {"operation_type_without_motive", [] { return show(RetornaTipoMovFinancNatOperacao(61)); }, QStringLiteral("0")},

        {"account_name", [] { return show(RetornaNomeConta(3)); }, QStringLiteral("Banco")},
        {"account_holder", [] { return show(RetornaTitularConta(3)); }, QStringLiteral("10")},
        {"account_bank", [] { return show(RetornaBancoConta(3)); }, QStringLiteral("20")},
        {"account_collection_model", [] { return show(RetornaModeloCobranca(3)); }, QStringLiteral("5")},
        {"account_floating", [] { return show(RetornaDiasFloating(3)); }, QStringLiteral("2")},
        {"account_floating_null", [] { return show(RetornaDiasFloating(4)); }, QStringLiteral("0")},
        {"account_boleto", [] { return show(RetornaImprimeBoletoConta(3)); }, QStringLiteral("E")},
        {"movement_account", [] { return show(RetornaContaMovConta(7)); }, QStringLiteral("3")},
        {"movement_statement_date", [] { return show(RetornaDataExtratoMovConta(7)); }, QStringLiteral("2024-03-05 00:00")},
        {"movement_none", [] { return show(RetornaDataExtratoMovConta(8)); }, QStringLiteral("1899-12-30 00:00")},
        {"movement_linked_movement", [] { return show(ContaVinculosMovConta(QStringLiteral("mov_conta"), 7)); }, QStringLiteral("true")},
        {"movement_linked_financial", [] { return show(ContaVinculosMovConta(QStringLiteral("MOV_FINANCEIRO"), 7)); }, QStringLiteral("true")},
        {"movement_not_linked", [] { return show(ContaVinculosMovConta(QStringLiteral("mov_financeiro"), 8)); }, QStringLiteral("false")},
        {"payment_statement_date", [] { return show(RetornaGravaDataExtrato(93)); }, QStringLiteral("3")},

        {"document_account", [] { return show(RetornaContaFinanceiro(31)); }, QStringLiteral("4")},
        {"document_payment_type", [] { return show(RetornaTipoPagtoFinanceiro(31)); }, QStringLiteral("93")},
        {"document_attachment", [] { return show(RetornaDocAnexoFinanceiro(31)); }, QStringLiteral("/docs/anexo.pdf")},
        {"document_to_pay", [] { return show(RetornaDocPagarReceberFinanceiro(31)); }, QStringLiteral("/docs/boleto.pdf")},
        {"document_paid", [] { return show(RetornaDocPagoRecebidoFinanceiro(31)); }, QStringLiteral("/docs/comprovante.pdf")},
        {"document_paid_null", [] { return show(RetornaDocPagoRecebidoFinanceiro(32)); }, QString()},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(row.call(), row.expected);
    }
    // ContaVinculosMovConta receives a table name, and the rows above show that mov_conta and
    // mov_financeiro are accepted in either case. A different table raises an error, and so does a
    // list that merely contains the accepted names, so the whole text has to match.
    for (const QString& tabela : {QStringLiteral("cad_conta"), QStringLiteral("mov_conta mc, mov_financeiro")}) {
        SCOPED_TRACE(tabela.toStdString());
        EXPECT_THROW(ContaVinculosMovConta(tabela, 7), DatabaseError);
    }
}

TEST_F(UnValoresFinanceiroDb, InstallmentsAndCredit)
{
    // Document 500 holds rows 1, 2, 3, 6 and 7. Row 6 is settled, row 2 has a guaranteed payment
    // type and row 3 a type without the mark. That leaves row 1 as the single open receivable, and
    // 100 + 7 = 107 once row 7, of kind 4, is admitted; despite its name
    // RetornaParcelasAbertasOperacao returns an amount. Person 10's pending total is row 1 plus
    // row 5, 100 + 50 = 150, and without row 1, or without document 500, it is 50.
    const struct {
        const char* name;
        std::function<QString()> call;
        QString expected;
    } rows[] = {
        {"installments_as_amount", [] { return show(ContaParcelasOperacao(500)); }, QStringLiteral("5")},
        {"installments_none", [] { return show(ContaParcelasOperacao(999)); }, QStringLiteral("0")},
        {"settled", [] { return show(ContaParcelasBaixadas(500)); }, QStringLiteral("1")},
        {"open_receivables_not_guaranteed", [] { return show(ContaParcelasAbertasOperacao(500)); }, QStringLiteral("1")},
        {"open_kinds_2_4_6", [] { return show(RetornaParcelasAbertasOperacao(500)); }, QStringLiteral("107")},
        {"boleto", [] { return show(DocumentoTemBoleto(502)); }, QStringLiteral("true")},
        {"no_boleto", [] { return show(DocumentoTemBoleto(500)); }, QStringLiteral("false")},
        {"client_credit_outside_group", [] { return show(ContaParcelasSaldoClienteSemConta(503)); }, QStringLiteral("1")},
        {"other_trip", [] { return show(ContaFinanceiroOutroKit(503, 7)); }, QStringLiteral("2")},
        {"other_trip_than_none", [] { return show(ContaFinanceiroOutroKit(503, 0)); }, QStringLiteral("3")},
        {"cte_rows", [] { return show(ContaFinanceiroCTe(800)); }, QStringLiteral("2")},
        {"freight_bill_exists", [] { return show(ExisteFinanceiroCTe(900)); }, QStringLiteral("900")},
        {"freight_bill_missing", [] { return show(ExisteFinanceiroCTe(901)); }, QStringLiteral("0")},

        // Guaranteed, unmarked and typeless receivables stay out.
        {"pending", [] { return show(RetornaPendenciaReceberPessoa(10)); }, QStringLiteral("150")},
        {"pending_except_one", [] { return show(RetornaPendenciaReceberPessoaExceto(1, 10)); }, QStringLiteral("50")},
        {"pending_none", [] { return show(RetornaPendenciaReceberPessoa(99)); }, QStringLiteral("0")},
        {"credit_in_use_outside_document", [] { return show(RetornaCreditoUtilizadoPessoa(500)); }, QStringLiteral("50")},
        {"overdue", [] { return show(ContaParcelasVencidasPessoa(10)); }, QStringLiteral("1")},
    };
    // In the trip rows a missing mark counts as 0. Document 503 has marks 7, 8, none and 7, so two
    // rows differ from trip 7 and three differ from 0. ExisteFinanceiroCTe returns the freight
    // bill's own id when a row exists and 0 when none does.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(row.call(), row.expected);
    }
    // No recipient to look at: a document that does not exist, or whose
    // operation type does not.
    EXPECT_THROW(RetornaCreditoUtilizadoPessoa(999), DatabaseError);
    EXPECT_THROW(RetornaCreditoUtilizadoPessoa(504), DatabaseError);
}

TEST_F(UnValoresFinanceiroDb, SettledCountSeesTheFormsTransaction)
{
    // Row 50 is settled and belongs to document 500, and it is deliberately not committed.
    // Committed, it would raise the settled count of 1 expected elsewhere and the amount received
    // today.
    testsupport::execute({fin(50, 10, 2, "91", "5", "current_date", "current_date", QStringLiteral("ID_NF_COMERCIO"), QStringLiteral("500"))});
    // Rows 6 and 50: this count reads in the same transaction that made the insert.
    EXPECT_EQ(ContaParcelasBaixadas(500), 2) << "applied, not committed";
    EXPECT_EQ(ContaParcelasOperacao(500), Decimal(5)) << "the general transaction sees committed rows only";
}

// Kind 1 is money to pay and kind 2 money to receive. Totals due today leave out settled rows,
// while totals paid or received today go by the settlement date alone: row 15 is due in 30 days
// and row 16 was due 60 days ago, yet both count.
TEST_F(UnValoresFinanceiroDb, Dashboard)
{
    // The overdue window for n days runs from n days ago to yesterday, both included. With 31
    // days, row 17 falls on the edge and counts while row 18, one day older, does not; with 30
    // days neither does. With 0 days the window would start today and end yesterday, so it is
    // empty. Receivables over 31 days add row 14 and person 10's row 5, 44 + 50 = 94.
    const struct {
        const char* name;
        std::function<QString()> call;
        QString expected;
    } rows[] = {
        {"to_pay_today", [] { return show(RetornaTotalPagarVencendoHoje()); }, QStringLiteral("33")},
        {"to_pay_today_count", [] { return show(ContaPagarVencendoHoje()); }, QStringLiteral("2")},
        {"to_receive_today", [] { return show(RetornaTotalReceberVencendoHoje()); }, QStringLiteral("33")},
        {"to_receive_today_count", [] { return show(ContaReceberVencendoHoje()); }, QStringLiteral("1")},
        {"paid_today_whatever_due", [] { return show(RetornaTotalPagoHoje()); }, QStringLiteral("55")},
        {"paid_today_count", [] { return show(ContaPagosHoje()); }, QStringLiteral("1")},
        {"received_today", [] { return show(RetornaTotalRecebidoHoje()); }, QStringLiteral("66")},
        {"received_today_count", [] { return show(ContaRecebidosHoje()); }, QStringLiteral("1")},
        {"overdue_to_pay_31_days", [] { return show(RetornaTotalPagarVencidoDias(31)); }, QStringLiteral("77")},
        {"overdue_to_pay_31_days_count", [] { return show(ContaPagarVencidoDias(31)); }, QStringLiteral("1")},
        {"overdue_to_pay_30_days", [] { return show(ContaPagarVencidoDias(30)); }, QStringLiteral("0")},
        {"overdue_to_receive_yesterday", [] { return show(RetornaTotalReceberVencidoDias(1)); }, QStringLiteral("44")},
        {"overdue_to_receive_31_days", [] { return show(RetornaTotalReceberVencidoDias(31)); }, QStringLiteral("94")},
        {"overdue_to_receive_31_days_count", [] { return show(ContaReceberVencidoDias(31)); }, QStringLiteral("2")},
        {"zero_days_is_an_empty_window", [] { return show(ContaReceberVencidoDias(0)); }, QStringLiteral("0")},
        {"zero_days_total", [] { return show(RetornaTotalReceberVencidoDias(0)); }, QStringLiteral("0")},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(row.call(), row.expected);
    }
}

// The opening balance adds receipts and subtracts payments settled before the given date. On 11
// January 2024 that is 30 - 10 = 20. On the 10th it is 0, since that day's settlements are not yet
// included and row 23, settled on the 5th with 1000, is of kind 3 and does not enter the balance.
TEST_F(UnValoresFinanceiroDb, SaldoInicial)
{
    const struct {
        const char* name;
        // Zero asks for all companies together, not for a company numbered 0.
        int empresa;
        QDate data;
        const char* expected;
    } rows[] = {
        {"settlement_day_itself_left_out", 0, QDate(2024, 1, 10), "0"},
        {"all_companies", 0, QDate(2024, 1, 11), "20"},
        {"company_1_receipt", 1, QDate(2024, 1, 11), "30"},
        {"company_2_payment", 2, QDate(2024, 1, 11), "-10"},
        {"up_to_today_included", 0, shared::hoje().addDays(1), "56"},
    };
    // The last row asks for tomorrow so that today's settlements enter: 20 from January, plus 25
    // settled yesterday, minus 55 and plus 66 settled today, give 56.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // This call has to come before the two checks on sSQLGeral, which look at the statement it
        // leaves there; another query in between would make them inspect the wrong text.
        EXPECT_EQ(show(RetornaSaldoInicial(row.empresa, row.data)), QLatin1String(row.expected));
        // The date and the company are bound, never written into the statement.
        EXPECT_FALSE(sSQLGeral.contains(row.data.toString(QStringLiteral("dd.MM.yyyy")))) << sSQLGeral.toStdString();
        // The row for all companies is checked as well, so not even a comparison with 0 may appear
        // as a literal.
        EXPECT_FALSE(sSQLGeral.contains(QStringLiteral("id_empresa = %1").arg(row.empresa))) << sSQLGeral.toStdString();
    }
}

}  // namespace
