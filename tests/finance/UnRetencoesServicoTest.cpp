/*
 * Runs CalculaRetencoesServico against a test database and checks what it leaves in the operation,
 * in its installments and in the recorded dialogs. The tests start from one committed data set;
 * table-driven ones reload it with a few extra statements per case, call the routine for operation
 * 100 and compare columns as text. Success cases cover tax bases, rates, rounding, the month's
 * service total and net amounts; the other tests cover repeated calls, absent installments, a
 * first installment that is too small and a locked row. After a refused or failed call the general
 * transaction is committed on purpose, so that writes left pending would come to light.
 */
#include "finance/UnRetencoesServico.h"
#include "platform/core/Abort.h"
#include "platform/core/Messages.h"
#include "platform/db/Error.h"
#include "shared/MainConnection.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

namespace {

using platform::db::Database;
using platform::db::Query;
using platform::db::Transaction;

// Company 1 bills services under regime -160 at an ISS rate of 5%, is
// subject to the federal taxes and has withholding rates; its own ISS
// switch is off, the service type's (1) is on. Client 2 is a legal entity
// delivering in city 1 (ISS withholding 2%); client 3 is another
// registration of the same CNPJ, client 4 another firm, client 5 a natural
// person. Operation 100 (calculated, 10/03/2026): services 1,000.00,
// products 500.00, total 1,500.00, withholdings IR 15.00, PIS 6.50,
// COFINS 30.00, CSLL 10.00; two installments of 750.00. Operations 200 to
// 207 are the month's other documents; 200 and 201 count in its total.
class RetencoesServico : public testsupport::DatabaseSuite {
protected:
    // Loads the unadjusted data set. Tests that need other data call prepara again, which wipes
    // these rows and loads them afresh with the adjustments.
    void SetUp() override
    {
        DatabaseSuite::SetUp();
        prepara();
    }

    // The fixture, committed: the routine reads and writes on the general
    // transaction, which sees committed rows only.
    static void prepara(const QStringList& ajustes = {})
    {
        // Rows that name others are deleted before the rows they name: installments, then
        // operations, then addresses, people, cities and types. Emptying the tables first lets
        // prepara run many times in one test with the same fixed ids.
        QStringList sql = {
            QStringLiteral("delete from MOV_FINANCEIRO"),
            QStringLiteral("delete from MOV_NF_COMERCIO"),
            QStringLiteral("delete from CAD_END_PESSOA"),
            QStringLiteral("delete from CAD_PESSOA"),
            QStringLiteral("delete from TAB_CIDADE"),
            QStringLiteral("delete from TAB_NAT_OPERACAO"),
            QStringLiteral("insert into TAB_CIDADE (ID_CIDADE, NM_CIDADE, SG_ESTADO, PO_RETENCAO_ISS) values (1, 'SAO PAULO', 'SP', 2)"),
            QStringLiteral("insert into TAB_CIDADE (ID_CIDADE, NM_CIDADE, SG_ESTADO, PO_RETENCAO_ISS) values (2, 'CAMPINAS', 'SP', 4)"),
            QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, TP_PESSOA, NO_CNPJ_CPF, CT_EMPRESA, ID_REGIME_TRIBUTARIO,"
                           " PO_ALIQUOTA_ISS, ST_TRIB_ISS, ST_TRIB_PIS, ST_TRIB_COFINS, ST_TRIB_CSLL, ST_TRIB_IRPJ,"
                           " PO_RETENCAO_IR, PO_RETENCAO_PIS, PO_RETENCAO_COFINS, PO_RETENCAO_CSLL)"
                           " values (1, 'EMPRESA', 'J', '01000000000100', 'S', -160, 5, 'N', 'S', 'S', 'S', 'S', 1.5, 0.65, 3, 1)"),
            QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, TP_PESSOA, NO_CNPJ_CPF) values (2, 'CLIENTE', 'J', '11222333000181')"),
            QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, TP_PESSOA, NO_CNPJ_CPF) values (3, 'CLIENTE FILIAL', 'J', '11222333000181')"),
            QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, TP_PESSOA, NO_CNPJ_CPF) values (4, 'OUTRA', 'J', '99888777000166')"),
            QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, TP_PESSOA, NO_CNPJ_CPF) values (5, 'FULANO', 'F', '12345678909')"),
            // The billing address lies in another city: only the delivery address counts.
            QStringLiteral("insert into CAD_END_PESSOA (ID_END_PESSOA, ID_PESSOA, NO_CEP, ID_CIDADE, NM_LOGRADOURO, ST_ENTREGA, ST_FATURA)"
                           " values (1, 2, '13000000', 2, 'RUA A', 'N', 'S')"),
            QStringLiteral("insert into CAD_END_PESSOA (ID_END_PESSOA, ID_PESSOA, NO_CEP, ID_CIDADE, NM_LOGRADOURO, ST_ENTREGA)"
                           " values (2, 2, '01000000', 1, 'RUA B', 'S')"),
            QStringLiteral("insert into CAD_END_PESSOA (ID_END_PESSOA, ID_PESSOA, NO_CEP, ID_CIDADE, NM_LOGRADOURO, ST_ENTREGA)"
                           " values (3, 5, '01000000', 1, 'RUA C', 'S')"),
            QStringLiteral("insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO, ID_TP_MOV_ESTOQUE,"
                           " ST_TRIB_ISS, ST_TRIB_COFINS, ST_TRIB_IRPJ, ST_TRIB_CSLL) values (1, '5933', 'SERVICO', 2, 'S', 'S', 'S', 'S')"),
            QStringLiteral("insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO, ID_TP_MOV_ESTOQUE,"
                           " ST_TRIB_ISS, ST_TRIB_COFINS, ST_TRIB_IRPJ, ST_TRIB_CSLL) values (2, '5102', 'VENDA', 2, 'N', 'N', 'N', 'N')"),
            QStringLiteral("insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_DESTINATARIO_REMETENTE, ID_NAT_OPERACAO, ID_ST_NF,"
                           " DT_EMISSAO, VL_SERVICO, VL_PRODUTOS, VL_TOTAL_NF, VL_RETENCAO_IR, VL_RETENCAO_PIS, VL_RETENCAO_COFINS,"
                           " VL_RETENCAO_CSLL) values (100, 1, 2, 1, 2, '2026-03-10', 1000, 500, 1500, 15, 6.5, 30, 10)"),
            QStringLiteral("insert into MOV_FINANCEIRO (ID_FINANCEIRO, ID_PESSOA, ID_EMPRESA, ID_MOTIVO_FINANC, ID_TP_MOV_FINANC,"
                           " DT_EMISSAO, DT_VENCTO, VL_DOCUMENTO, VL_BAIXA, ID_SITUACAO_COBRANCA, ID_NF_COMERCIO)"
                           " values (1000, 2, 1, 1, 2, '2026-03-10', '2026-04-10', 750, 750, 0, 100)"),
            QStringLiteral("insert into MOV_FINANCEIRO (ID_FINANCEIRO, ID_PESSOA, ID_EMPRESA, ID_MOTIVO_FINANC, ID_TP_MOV_FINANC,"
                           " DT_EMISSAO, DT_VENCTO, VL_DOCUMENTO, VL_BAIXA, ID_SITUACAO_COBRANCA, ID_NF_COMERCIO)"
                           " values (1001, 2, 1, 1, 2, '2026-03-10', '2026-05-10', 750, 750, 0, 100)"),
        };
        struct Outra {
            int id, empresa, cliente, natureza, situacao;
            const char* emissao;
            const char* servico;
        };
        // The amounts have different leading digits, so a row counted by mistake can be recognised
        // from the total. The right sum is 2,000 + 300 + 1,000 of operation 100 = 3,300.00; if the
        // unissued 202 slipped in, it would be 7,300.00. Rows 202 to 207 each break a single
        // condition of the month's total, so each one guards its own filter.
        const Outra outras[] = {
            {200, 1, 3, 1, 3, "2026-03-02", "2000"},  // another registration of the client: counts
            {201, 1, 2, 1, 5, "2026-03-10", "300"},   // archived, on the issue date: counts
            {202, 1, 2, 1, 2, "2026-03-05", "4000"},  // not issued
            {203, 1, 2, 1, 3, "2026-02-28", "5000"},  // last month
            {204, 1, 2, 1, 3, "2026-03-11", "6000"},  // after the issue date
            {205, 1, 4, 1, 3, "2026-03-05", "7000"},  // another client
            {206, 1, 2, 2, 3, "2026-03-05", "8000"},  // a type not subject to IR
            {207, 9, 2, 1, 3, "2026-03-05", "9000"},  // another company
        };
        // These rows fill in only the columns that the month's total depends on. Their VL_ISS
        // stays null, which a later test uses to check that no other operation was written.
        for (const Outra& o : outras)
            sql << QStringLiteral("insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_DESTINATARIO_REMETENTE,"
                                  " ID_NAT_OPERACAO, ID_ST_NF, DT_EMISSAO, VL_SERVICO) values (%1, %2, %3, %4, %5, '%6', %7)")
                       .arg(o.id).arg(o.empresa).arg(o.cliente).arg(o.natureza).arg(o.situacao)
                       .arg(QLatin1String(o.emissao), QLatin1String(o.servico));
        // The adjustments come after the inserts, because they are mostly updates and need the
        // rows to exist already.
        testsupport::execute(sql + ajustes);
        shared::mainConnection().IBTransaction.commit();
    }

    // One value as the database text gives it, "nulo" for null.
    static std::string le(const QString& column, const QString& from)
    {
        // The cast is done by the database, so the text keeps the column's scale: an amount reads
        // 50.00 and a rate 5.0000. Null, zero and a missing row give three different texts (nulo,
        // 0.00, sem linha), so an expectation cannot pass by mixing them up.
        Query q(&shared::mainConnection().IBDezeridi);
        q.setSql(QStringLiteral("select coalesce(cast(%1 as varchar(40)), 'nulo') from %2").arg(column, from));
        q.open();
        return (q.isEmpty() ? QStringLiteral("sem linha") : q.field(0).asString()).toStdString();
    }
    static std::string operacao(const char* column) { return le(QLatin1String(column), QStringLiteral("MOV_NF_COMERCIO where ID_NF_COMERCIO = 100")); }
    static std::string parcela(int id, const char* column)
    {
        return le(QLatin1String(column), QStringLiteral("MOV_FINANCEIRO where ID_FINANCEIRO = ") + QString::number(id));
    }
    // What another workstation sees.
    static std::string publicado(const QString& sql)
    {
        // Reads through a separate attachment, which cannot see uncommitted changes of the main
        // connection. Use it where the point is that a write was, or was not, committed.
        return testsupport::readFromSecondAttachment(databasePath(), sql).toStdString();
    }
};

// Expected column texts after one call, in the order in which the cases list them. They are
// strings because le returns text at the column's scale, so 50 would not match 50.00.
struct Esperado {
    // ISS of the service itself, at the company's rate: 1,000.00 x 5% = 50.00. With the client's
    // product switch on, the base becomes 1,500.00 and the tax 75.00, while the withheld ISS stays
    // at 30.00 because its base is the total already.
    const char* vlIss;
    // ISS kept back by the client at the city's rate. It is 0.00, not null, when the rate is null,
    // when the client has no delivery address, when the client is a natural person or when the
    // type is not subject to ISS.
    const char* vlRetencaoIss;
    // The company's rate is expected even where the ISS comes out as zero, so a 0.00 tax does not
    // imply a 0 rate.
    const char* poAliquotaIss;
    // nulo means that the call left the column unset, as when the company has no withholding rates
    // or the federal taxes do not apply. 0.00 means that a zero was written, as outside the
    // service regime, where the case first puts a 9 there to prove that the old value is replaced.
    const char* vlTotServMes;
    // first installment: ISS withheld, IR withheld, net amount; second: IR, net
    const char* p1Iss;
    // Comes from the operation's own VL_RETENCAO_IR, not from the company's rate: it stays at
    // 15.00 even in the case that sets the company's withholding rates to 0.
    const char* p1Irrf;
    // Net amount after all withholdings. The federal ones add up to 15 + 6.50 + 30 + 10 = 61.50,
    // and with ISS 30.00 to 91.50, so 750.00 becomes 658.50; without withheld ISS it becomes
    // 688.50.
    const char* p1Baixa;
    // nulo shows that the second installment was not touched, which is the result under the
    // service regime. Where the service treatment does not apply, the column is written as 0.00,
    // clearing the 15 that one case puts there.
    const char* p2Irrf;
    // Stays at 750.00 when nothing is deducted. Outside the service regime it is rebuilt from the
    // document amount: the case that starts at 731 with deductions of 15 and 4 returns to 750.00,
    // and the one with VL_OUTROS 3 and an exchange variation of -1 ends at 752.00.
    const char* p2Baixa;
};

TEST_F(RetencoesServico, WithholdingsOfTheOperationAndItsFirstInstallment)
{
    struct Case {
        const char* name;
        // Statements run on top of the base data set, in the same execution and before its commit.
        QStringList ajustes;
        Esperado e;
    };
    // A case states only what differs from the base data. In the case with VL_DESCONTO 50 and
    // VL_JUROS 10 the installment starts at 710.00, and 710.00 - 91.50 = 618.50. With an earlier
    // VL_IRRF of 700 and a net of 50.00, the 700 is added back first: 750.00 - 91.50 = 658.50.
    // With VL_JUROS 5 and VL_ABATIMENTO 2 outside the service regime, the net is 750 + 5 - 2 -
    // 61.50 = 691.50, although the other terms are null.
    const Case cases[] = {
        // ISS withheld on the whole total: 1,500.00 x 2% = 30.00; ISS 5% of
        // 1,000.00; 91.50 withheld in all; month 2,000 + 300 + 1,000.
        {"services_with_iss_withheld", {},
         {"50.00", "30.00", "5.0000", "3300.00", "30.00", "15.00", "658.50", "nulo", "750.00"}},
        {"products_in_the_client_s_iss_base",
         {"update CAD_PESSOA set ST_INCLUIR_VALOR_PROD_BASE_ISS = 'S' where ID_PESSOA = 2"},
         {"75.00", "30.00", "5.0000", "3300.00", "30.00", "15.00", "658.50", "nulo", "750.00"}},
        {"city_without_withholding_rate", {"update TAB_CIDADE set PO_RETENCAO_ISS = null"},
         {"50.00", "0.00", "5.0000", "3300.00", "0.00", "15.00", "688.50", "nulo", "750.00"}},
        {"client_without_delivery_address", {"update CAD_END_PESSOA set ST_ENTREGA = 'N'"},
         {"50.00", "0.00", "5.0000", "3300.00", "0.00", "15.00", "688.50", "nulo", "750.00"}},
        {"the_type_s_iss_switch_not_the_company_s",
         {"update TAB_NAT_OPERACAO set ST_TRIB_ISS = 'N' where ID_NAT_OPERACAO = 1",
          "update CAD_PESSOA set ST_TRIB_ISS = 'S' where ID_PESSOA = 1"},
         {"0.00", "0.00", "5.0000", "3300.00", "0.00", "15.00", "688.50", "nulo", "750.00"}},
        {"natural_person_withholds_no_iss",
         {"update MOV_NF_COMERCIO set ID_DESTINATARIO_REMETENTE = 5 where ID_NF_COMERCIO = 100"},
         {"50.00", "0.00", "5.0000", "1000.00", "0.00", "15.00", "688.50", "nulo", "750.00"}},
        {"rounding_to_the_cent",  // 1,234.57 x 2% = 24.6914
         {"update MOV_NF_COMERCIO set VL_TOTAL_NF = 1234.57 where ID_NF_COMERCIO = 100"},
         {"50.00", "24.69", "5.0000", "3300.00", "24.69", "15.00", "663.81", "nulo", "750.00"}},
        // 100.25 x 2% = 2.005, held in binary as 2.00499...: the system's
        // rounding looks at the first discarded digit of that value.
        {"rounding_on_the_binary_value",
         {"update MOV_NF_COMERCIO set VL_TOTAL_NF = 100.25 where ID_NF_COMERCIO = 100"},
         {"50.00", "2.00", "5.0000", "3300.00", "2.00", "15.00", "686.50", "nulo", "750.00"}},
        {"iss_at_four_places_then_to_the_cent",  // 3.33% of 1,000.15 = 33.304995 -> 33.3050 -> 33.31
         {"update CAD_PESSOA set PO_ALIQUOTA_ISS = 3.33 where ID_PESSOA = 1",
          "update MOV_NF_COMERCIO set VL_SERVICO = 1000.15 where ID_NF_COMERCIO = 100"},
         {"33.31", "30.00", "3.3300", "3300.15", "30.00", "15.00", "658.50", "nulo", "750.00"}},
        {"company_without_withholding_rates_keeps_no_month_total",
         {"update CAD_PESSOA set PO_RETENCAO_IR = 0, PO_RETENCAO_PIS = 0, PO_RETENCAO_COFINS = 0, PO_RETENCAO_CSLL = 0"
          " where ID_PESSOA = 1"},
         {"50.00", "30.00", "5.0000", "nulo", "30.00", "15.00", "658.50", "nulo", "750.00"}},
        {"company_not_subject_to_federal_taxes",
         {"update CAD_PESSOA set ST_TRIB_PIS = 'N', ST_TRIB_COFINS = 'N', ST_TRIB_CSLL = 'N', ST_TRIB_IRPJ = 'N'"
          " where ID_PESSOA = 1"},
         {"50.00", "30.00", "5.0000", "nulo", "30.00", "15.00", "658.50", "nulo", "750.00"}},
        {"type_not_subject_to_federal_taxes",
         {"update TAB_NAT_OPERACAO set ST_TRIB_COFINS = 'N', ST_TRIB_IRPJ = 'N', ST_TRIB_CSLL = 'N' where ID_NAT_OPERACAO = 1"},
         {"50.00", "30.00", "5.0000", "nulo", "30.00", "15.00", "658.50", "nulo", "750.00"}},
        {"an_operation_already_issued_counts_once",
         {"update MOV_NF_COMERCIO set ID_ST_NF = 3 where ID_NF_COMERCIO = 100"},
         {"50.00", "30.00", "5.0000", "3300.00", "30.00", "15.00", "658.50", "nulo", "750.00"}},
        // Without a CNPJ/CPF the client is only its own registration, not
        // every client without one.
        {"clients_without_document",
         {"update CAD_PESSOA set NO_CNPJ_CPF = null where ID_PESSOA in (2, 3, 4)"},
         {"50.00", "30.00", "5.0000", "1300.00", "30.00", "15.00", "658.50", "nulo", "750.00"}},
        // The installment's own additions and reductions stay in its net amount.
        {"discount_and_interest_on_the_installment",
         {"update MOV_FINANCEIRO set VL_DESCONTO = 50, VL_JUROS = 10, VL_BAIXA = 710 where ID_FINANCEIRO = 1000"},
         {"50.00", "30.00", "5.0000", "3300.00", "30.00", "15.00", "618.50", "nulo", "750.00"}},
        // A single earlier deduction column is given back on its own.
        {"earlier_deductions_given_back_one_by_one",
         {"update MOV_FINANCEIRO set VL_IRRF = 700, VL_BAIXA = 50 where ID_FINANCEIRO = 1000"},
         {"50.00", "30.00", "5.0000", "3300.00", "30.00", "15.00", "658.50", "nulo", "750.00"}},
        // No service treatment: no ISS, the federal withholdings on the first
        // installment only, every net amount recomputed term by term.
        {"company_outside_the_service_regime",
         {"update CAD_PESSOA set ID_REGIME_TRIBUTARIO = 3 where ID_PESSOA = 1",
          "update MOV_NF_COMERCIO set VL_ISS = 9, VL_RETENCAO_ISS = 9, VL_TOT_SERV_MES = 9 where ID_NF_COMERCIO = 100",
          "update MOV_FINANCEIRO set VL_IRRF = 15, VL_ISS_RETIDO = 4, VL_BAIXA = 731 where ID_FINANCEIRO = 1001"},
         {"0.00", "0.00", "5.0000", "0.00", "0.00", "15.00", "688.50", "0.00", "750.00"}},
        {"operation_without_services",
         {"update MOV_NF_COMERCIO set VL_SERVICO = 0 where ID_NF_COMERCIO = 100"},
         {"0.00", "0.00", "5.0000", "0.00", "0.00", "15.00", "688.50", "0.00", "750.00"}},
        {"one_missing_term_counts_as_zero_alone",
         {"update CAD_PESSOA set ID_REGIME_TRIBUTARIO = 3 where ID_PESSOA = 1",
          "update MOV_FINANCEIRO set VL_JUROS = 5, VL_ABATIMENTO = 2 where ID_FINANCEIRO = 1000",
          "update MOV_FINANCEIRO set VL_OUTROS = 3, VL_VARIACAO_CAMBIAL = -1 where ID_FINANCEIRO = 1001"},
         {"0.00", "0.00", "5.0000", "0.00", "0.00", "15.00", "691.50", "0.00", "752.00"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Reloading per case keeps the cases independent: the routine writes to the same operation
        // and installments each time, and the previous case's updates must not carry over.
        prepara(c.ajustes);
        CalculaRetencoesServico(100);
        // A successful calculation raises no dialog; a recorded one would mean that the call
        // warned or refused.
        EXPECT_TRUE(platform::ui::Script::shown().empty());
        EXPECT_EQ(operacao("VL_ISS"), c.e.vlIss);
        EXPECT_EQ(operacao("VL_RETENCAO_ISS"), c.e.vlRetencaoIss);
        EXPECT_EQ(operacao("PO_ALIQUOTA_ISS"), c.e.poAliquotaIss);
        // Operation 100 adds its own services whatever its status: as status 2 it is added to the
        // others, and as status 3 the total is still 3300.00 rather than 4300.00.
        EXPECT_EQ(operacao("VL_TOT_SERV_MES"), c.e.vlTotServMes);
        EXPECT_EQ(operacao("VL_RETENCAO_IR"), "15.00") << "the operation's own withholdings stay";
        EXPECT_EQ(parcela(1000, "VL_ISS_RETIDO"), c.e.p1Iss);
        EXPECT_EQ(parcela(1000, "VL_IRRF"), c.e.p1Irrf);
        // No case changes these three withholdings of the operation, so they are literals here and
        // not fields of Esperado.
        EXPECT_EQ(parcela(1000, "VL_PIS_RETIDO"), "6.50");
        EXPECT_EQ(parcela(1000, "VL_COFINS_RETIDO"), "30.00");
        EXPECT_EQ(parcela(1000, "VL_CS_RETIDO"), "10.00");
        EXPECT_EQ(parcela(1000, "VL_BAIXA"), c.e.p1Baixa);
        EXPECT_EQ(parcela(1001, "VL_IRRF"), c.e.p2Irrf);
        EXPECT_EQ(parcela(1001, "VL_BAIXA"), c.e.p2Baixa);
        // Drops any dialog that a failing case recorded, so that it does not make the following
        // cases fail as well.
        platform::ui::Script::clearShown();
    }
    // Checks the installment of the last case in the table, 691.50; this reader gives the value
    // with a decimal comma and no trailing zero. Adding a case at the end of the table changes the
    // figure expected here.
    EXPECT_EQ(publicado(QStringLiteral("select VL_BAIXA from MOV_FINANCEIRO where ID_FINANCEIRO = 1000")), "691,5")
        << "the last call is committed for every workstation";
}

TEST_F(RetencoesServico, RepeatingTheCallDeductsOnceAndDropsWithholdingsNoLongerDue)
{
    CalculaRetencoesServico(100);
    // The second call finds 658.50 with 91.50 already deducted. It has to add the old deductions
    // back before taking the new ones; deducting again directly would leave 567.00.
    CalculaRetencoesServico(100);
    EXPECT_EQ(parcela(1000, "VL_BAIXA"), "658.50");

    // The user clears the withholdings and the city stops withholding ISS.
    testsupport::execute({QStringLiteral("update MOV_NF_COMERCIO set VL_RETENCAO_IR = 0, VL_RETENCAO_PIS = 0,"
                                         " VL_RETENCAO_COFINS = 0, VL_RETENCAO_CSLL = 0 where ID_NF_COMERCIO = 100"),
                          QStringLiteral("update TAB_CIDADE set PO_RETENCAO_ISS = 0")});
    shared::mainConnection().IBTransaction.commit();
    // Nothing is due any more, so the call only gives back: 658.50 + 91.50 = 750.00. The
    // withholding columns must go to zero too, since a value left there would be given back once
    // more by the next call.
    CalculaRetencoesServico(100);
    EXPECT_EQ(parcela(1000, "VL_IRRF"), "0.00");
    EXPECT_EQ(parcela(1000, "VL_ISS_RETIDO"), "0.00");
    EXPECT_EQ(parcela(1000, "VL_BAIXA"), "750.00");
}

TEST_F(RetencoesServico, AnOperationWithoutInstallmentsOnlyKeepsItsTaxes)
{
    // With no installment there is nothing to deduct from, yet the call must neither fail nor
    // warn. The taxes are still written to the operation, and the count below shows that no
    // installment is created.
    prepara({QStringLiteral("delete from MOV_FINANCEIRO")});
    CalculaRetencoesServico(100);
    EXPECT_EQ(operacao("VL_ISS"), "50.00");
    EXPECT_EQ(operacao("VL_RETENCAO_ISS"), "30.00");
    EXPECT_EQ(le(QStringLiteral("count(*)"), QStringLiteral("MOV_FINANCEIRO")), "0");
    EXPECT_TRUE(platform::ui::Script::shown().empty());

    // An operation that does not exist is left alone.
    CalculaRetencoesServico(999);
    // The single row is operation 100 from the call above. Operations 200 to 207 were loaded
    // without VL_ISS, so a higher count would mean that a call wrote to the wrong document.
    EXPECT_EQ(le(QStringLiteral("count(*)"), QStringLiteral("MOV_NF_COMERCIO where VL_ISS is not null")), "1");
}

// A first installment that cannot pay the withholdings stops the issue with
// the minimum it needs, and nothing of the call stays written.
TEST_F(RetencoesServico, AnInsufficientFirstInstallmentStopsTheIssueAndWritesNothing)
{
    struct Case {
        const char* name;
        QStringList ajustes;
        // The amount as the message prints it, with a dot between thousands and a decimal comma.
        // It equals the sum of all withholdings: 1,028.50 + 6.50 + 30 + 10 + 30 = 1.105,00 in the
        // thousands case.
        const char* minimo;
    };
    // The comparison is made after earlier deductions are given back: in the second case 85.00 +
    // 15.00 = 100.00, still below 120.00, so the minimum is the same as in the first. The last
    // case fails by a single cent, 91.49 against 91.50, and pairs with the exact amount accepted
    // after the loop.
    const Case cases[] = {
        // 15 + 6.50 + 30 + 38.50 + ISS 30 = 120.00 against 100.00
        {"no_earlier_deductions",
         {"update MOV_NF_COMERCIO set VL_RETENCAO_CSLL = 38.5 where ID_NF_COMERCIO = 100",
          "update MOV_FINANCEIRO set VL_DOCUMENTO = 100, VL_BAIXA = 100 where ID_FINANCEIRO = 1000"},
         "120,00"},
        {"earlier_deductions_given_back",
         {"update MOV_NF_COMERCIO set VL_RETENCAO_CSLL = 38.5 where ID_NF_COMERCIO = 100",
          "update MOV_FINANCEIRO set VL_DOCUMENTO = 100, VL_IRRF = 15, VL_BAIXA = 85 where ID_FINANCEIRO = 1000"},
         "120,00"},
        {"thousands_grouped",
         {"update MOV_NF_COMERCIO set VL_RETENCAO_IR = 1028.5 where ID_NF_COMERCIO = 100"},
         "1.105,00"},
        {"one_cent_short",
         {"update MOV_FINANCEIRO set VL_DOCUMENTO = 91.49, VL_BAIXA = 91.49 where ID_FINANCEIRO = 1000"},
         "91,50"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        prepara(c.ajustes);
        // Read after loading and before the call, because the starting values differ by case:
        // 100.00, 85.00, 750.00 and 91.49 for the net amount, and nulo or 15.00 for the IR.
        const std::string baixaAntes = parcela(1000, "VL_BAIXA");
        const std::string irrfAntes = parcela(1000, "VL_IRRF");
        platform::ui::Script::clearShown();
        // The refusal reaches the caller as an exception besides the dialog, so the code that
        // issues the document cannot carry on by ignoring a return value.
        EXPECT_THROW(CalculaRetencoesServico(100), platform::SilentAbort);
        // ASSERT rather than EXPECT: front() on an empty list would be undefined behaviour, so the
        // test must stop here if no dialog was shown.
        ASSERT_EQ(platform::ui::Script::shown().size(), 1u);
        const auto& m = platform::ui::Script::shown().front();
        EXPECT_EQ(m.text, QStringLiteral("Não foi possível emitir este documento. O valor da primeira parcela não é suficiente "
                                         "para o pagamento dos impostos retidos. O valor mínimo da primeira parcela é de R$ ")
                              + QLatin1String(c.minimo));
        EXPECT_EQ(m.title, QStringLiteral("Aviso do Sistema"));
        EXPECT_EQ(m.icon, platform::ui::Icon::Error);

        // Whatever the general transaction commits later publishes nothing
        // of the refused call.
        shared::mainConnection().IBT_Gen.commitRetaining();
        EXPECT_EQ(operacao("VL_ISS"), "nulo");
        EXPECT_EQ(operacao("VL_RETENCAO_ISS"), "nulo");
        EXPECT_EQ(operacao("VL_TOT_SERV_MES"), "nulo");
        EXPECT_EQ(parcela(1000, "VL_BAIXA"), baixaAntes);
        EXPECT_EQ(parcela(1000, "VL_IRRF"), irrfAntes);
    }

    // Exactly enough passes: nothing left to receive.
    prepara({QStringLiteral("update MOV_FINANCEIRO set VL_DOCUMENTO = 91.5, VL_BAIXA = 91.5 where ID_FINANCEIRO = 1000")});
    // Here the installment equals the withholdings, 91.50 - 91.50 = 0.00. A zero net amount is
    // accepted, so the refusal applies only below the minimum.
    CalculaRetencoesServico(100);
    EXPECT_EQ(parcela(1000, "VL_BAIXA"), "0.00");
}

// Another workstation is changing the first installment: the call fails on
// the locked row and leaves nothing of its earlier writes behind; once the
// other one is done, the call goes through.
TEST_F(RetencoesServico, ALockedInstallmentUndoesTheWholeCall)
{
    // The second workstation is played by its own connection and transaction. Database,
    // transaction and query are declared in this order so that they are destroyed in reverse, each
    // before the object it points to.
    Database outra;
    outra.setDatabaseName(databasePath());
    outra.setOptions({});
    Transaction tr(&outra);
    Query q(&outra, &tr);
    q.setSql(QStringLiteral("update MOV_FINANCEIRO set DS_HISTORICO = 'EM EDICAO' where ID_FINANCEIRO = 1000"));
    // The update stays uncommitted, which keeps the row locked. The changed column has nothing to
    // do with the withholdings; the lock covers the whole row, so it is enough.
    q.exec();

    // A try block instead of EXPECT_THROW, because the exception's content matters: it must be a
    // lock conflict, not just some database error.
    try {
        CalculaRetencoesServico(100);
        ADD_FAILURE() << "the locked installment was written";
    } catch (const platform::db::DatabaseError& e) {
        EXPECT_TRUE(e.isLockConflict()) << e.message().toStdString();
    }
    // If the failed call had left its writes to the operation pending, this commit would publish
    // them and the two readings below would no longer give nulo.
    shared::mainConnection().IBT_Gen.commitRetaining();
    EXPECT_EQ(publicado(QStringLiteral("select coalesce(cast(VL_ISS as varchar(20)), 'nulo') from MOV_NF_COMERCIO"
                                       " where ID_NF_COMERCIO = 100")), "nulo");
    EXPECT_EQ(publicado(QStringLiteral("select coalesce(cast(VL_TOT_SERV_MES as varchar(20)), 'nulo') from MOV_NF_COMERCIO"
                                       " where ID_NF_COMERCIO = 100")), "nulo");

    // Releases the row. The next call has to wait until this is done, or it would meet the same
    // conflict.
    tr.rollback();
    outra.disconnect();
    // The same call now succeeds on the same main connection, so the failure did not leave the
    // general transaction unusable.
    CalculaRetencoesServico(100);
    EXPECT_EQ(operacao("VL_ISS"), "50.00");
    EXPECT_EQ(parcela(1000, "VL_BAIXA"), "658.50");
}

}  // namespace
