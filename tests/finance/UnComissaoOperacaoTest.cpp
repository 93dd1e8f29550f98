#include "finance/UnComissaoOperacao.h"
#include "shared/MainConnection.h"
#include "shared/UnFuncoes.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>
#include <ostream>

using platform::Decimal;
using platform::db::Query;

namespace {

using testsupport::dec;

void commit(std::initializer_list<const char*> statements)
{
    QStringList list;
    for (const char* s : statements)
        list << QString::fromUtf8(s);
    testsupport::execute(list);
    shared::mainConnection().IBTransaction.commit();
}

QString operacao(int id, int natureza, const char* sellers, const char* values)
{
    return QStringLiteral("insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_NAT_OPERACAO, ID_DESTINATARIO_REMETENTE,"
                          " ID_ST_NF, DT_EMISSAO, %3) values (%1, 1, %2, 2, 3, '2026-03-05', %4)")
        .arg(id)
        .arg(natureza)
        .arg(QLatin1String(sellers), QLatin1String(values));
}

// Company 1, client 2 and the sellers Ana (10), Bruno (11) and Carla (12).
// Operation type 1 pays commissions and suggests them by kind 1; type 6
// suggests by kind 6 (services in the base); type 2 pays none.
class ComissaoOperacao : public testsupport::DatabaseSuite {
public:
    static void SetUpTestSuite()
    {
        DatabaseSuite::SetUpTestSuite();
        commit({
            "insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, CT_EMPRESA) values (1, 'EMPRESA', 'S')",
            "insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, CT_EMPRESA) values (9, 'FILIAL', 'S')",
            "insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA) values (2, 'CLIENTE')",
            "insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA) values (10, 'ANA')",
            "insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA) values (11, 'BRUNO')",
            "insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA) values (12, 'CARLA')",
            "insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO, ID_TP_MOV_ESTOQUE, ST_COMISSAO_PAGAR,"
            " ID_SUGERIR_COMISSAO) values (1, '1', 'VENDA', 2, 'S', 1)",
            "insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO, ID_TP_MOV_ESTOQUE, ST_COMISSAO_PAGAR,"
            " ID_SUGERIR_COMISSAO) values (6, '6', 'RATEIO', 2, 'S', 6)",
            "insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO, ID_TP_MOV_ESTOQUE, ST_COMISSAO_PAGAR)"
            " values (2, '2', 'REMESSA', 2, 'N')",
        });
    }
};

// Products 1000,00, discount 100, services 200, freight 30, insurance 20,
// other expenses 10, IPI 50, ICMS-ST 25; 10,00 of freight inside the item
// prices (2 x 5,00 included; 1 x 3,00 not included).
TEST_F(ComissaoOperacao, TheBaseFollowsTheOperationTypeAndTheTwoParameters)
{
    const char* valores = "VL_PRODUTOS, VL_DESCONTO, VL_SERVICO, VL_FRETE, VL_SEGURO, VL_OUT_DESPESAS, VL_IPI, VL_ICMS_SUBST";
    testsupport::execute({
        operacao(100, 1, valores, "1000, 100, 200, 30, 20, 10, 50, 25"),
        operacao(106, 6, valores, "1000, 100, 200, 30, 20, 10, 50, 25"),
        operacao(107, 1, "VL_PRODUTOS", "500"),
    });
    commit({
        "insert into MOV_NF_COMERCIO_ITEM (ID_NF_COMERCIO_ITEM, ID_NF_COMERCIO, ID_PRODUTO, NM_PRODUTO, PO_COMISSAO, QT_PRODUTO,"
        " VL_FRETE_UNIT, ST_FRETE_INCLUSO) values (1, 100, 5, 'A', 0, 2, 5, 'S')",
        "insert into MOV_NF_COMERCIO_ITEM (ID_NF_COMERCIO_ITEM, ID_NF_COMERCIO, ID_PRODUTO, NM_PRODUTO, PO_COMISSAO, QT_PRODUTO,"
        " VL_FRETE_UNIT, ST_FRETE_INCLUSO) values (2, 100, 5, 'B', 0, 1, 3, 'N')",
        "insert into MOV_NF_COMERCIO_ITEM (ID_NF_COMERCIO_ITEM, ID_NF_COMERCIO, ID_PRODUTO, NM_PRODUTO, PO_COMISSAO, QT_PRODUTO,"
        " VL_FRETE_UNIT, ST_FRETE_INCLUSO) values (3, 106, 5, 'A', 0, 2, 5, 'S')",
    });
    const struct {
        const char* name;
        const char* freteDespesa;
        const char* ipiIcmsSt;
        int operacao;
        const char* expected;
    } rows[] = {
        {"products_less_discount_less_included_freight", "N", "N", 100, "890"},
        {"kind_6_adds_services", "N", "N", 106, "1090"},
        {"freight_and_expenses_count_instead", "S", "N", 100, "960"},
        {"ipi_and_icms_st_added", "N", "S", 100, "965"},
        {"everything", "S", "S", 106, "1235"},
        {"null_columns_count_as_zero", "S", "S", 107, "500"},
        {"unknown_operation", "N", "N", 999, "0"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        GravaParametro(1, QStringLiteral("ST_COMISSAO_FRETE_DESPESA"), QLatin1String(row.freteDespesa));
        GravaParametro(1, QStringLiteral("ST_COMISSAO_IPI_ICMSST"), QLatin1String(row.ipiIcmsSt));
        EXPECT_EQ(CalculaBaseComissao(row.operacao), dec(row.expected));
    }
}

TEST_F(ComissaoOperacao, ItemsTakeThePercentageToTwoPlacesAndInstallmentsTheMark)
{
    testsupport::execute({operacao(200, 1, "VL_COMISSAO", "0"), operacao(201, 1, "VL_COMISSAO", "0")});
    commit({
        "insert into MOV_NF_COMERCIO_ITEM (ID_NF_COMERCIO_ITEM, ID_NF_COMERCIO, ID_PRODUTO, NM_PRODUTO, PO_COMISSAO)"
        " values (20, 200, 5, 'A', 1)",
        "insert into MOV_NF_COMERCIO_ITEM (ID_NF_COMERCIO_ITEM, ID_NF_COMERCIO, ID_PRODUTO, NM_PRODUTO, PO_COMISSAO)"
        " values (21, 200, 5, 'B', 1)",
        "insert into MOV_NF_COMERCIO_ITEM (ID_NF_COMERCIO_ITEM, ID_NF_COMERCIO, ID_PRODUTO, NM_PRODUTO, PO_COMISSAO)"
        " values (22, 201, 5, 'C', 1)",
        "insert into MOV_FINANCEIRO (ID_FINANCEIRO, ID_PESSOA, ID_EMPRESA, ID_MOTIVO_FINANC, ID_TP_MOV_FINANC, DT_EMISSAO,"
        " DT_VENCTO, VL_DOCUMENTO, ID_NF_COMERCIO, ID_SITUACAO_COBRANCA) values (1, 2, 1, 1, 2, '2026-03-05', '2026-04-05', 100, 200, 1)",
        "insert into MOV_FINANCEIRO (ID_FINANCEIRO, ID_PESSOA, ID_EMPRESA, ID_MOTIVO_FINANC, ID_TP_MOV_FINANC, DT_EMISSAO,"
        " DT_VENCTO, VL_DOCUMENTO, ID_NF_COMERCIO, ID_SITUACAO_COBRANCA) values (2, 2, 1, 1, 2, '2026-03-05', '2026-05-05', 100, 200, 1)",
        "insert into MOV_FINANCEIRO (ID_FINANCEIRO, ID_PESSOA, ID_EMPRESA, ID_MOTIVO_FINANC, ID_TP_MOV_FINANC, DT_EMISSAO,"
        " DT_VENCTO, VL_DOCUMENTO, ID_NF_COMERCIO, ID_SITUACAO_COBRANCA) values (3, 2, 1, 1, 2, '2026-03-05', '2026-04-05', 100, 201, 1)",
    });
    const QString db = databasePath();

    AtualizaComissaoItens(200, dec("2.346"));
    EXPECT_EQ(testsupport::readFromSecondAttachment(
                  db, QStringLiteral("select list(PO_COMISSAO, ';') from (select PO_COMISSAO from MOV_NF_COMERCIO_ITEM"
                                     " where ID_NF_COMERCIO_ITEM >= 20 order by ID_NF_COMERCIO_ITEM)")),
              QStringLiteral("2.35;2.35;1.00"));

    MarcaCalculoComissao(200, QStringLiteral("S"));
    EXPECT_EQ(testsupport::readFromSecondAttachment(
                  db, QStringLiteral("select list(coalesce(ST_CALC_COMISSAO, '-'), ';') from (select ST_CALC_COMISSAO"
                                     " from MOV_FINANCEIRO order by ID_FINANCEIRO)")),
              QStringLiteral("S;S;-"));
    // The mark is a value, never statement text.
    MarcaCalculoComissao(201, QStringLiteral("'"));
    EXPECT_EQ(testsupport::readFromSecondAttachment(db, QStringLiteral("select ST_CALC_COMISSAO from MOV_FINANCEIRO"
                                                                       " where ID_FINANCEIRO = 3")),
              QStringLiteral("'"));
}

// The report statements. Operations of March 2026 (all printed, status 3,
// unless said):
// 501 Ana in slots 1 (3 %), 2 (2 %) and 3 (1 %), all credited on billing;
// 502 Bruno in slot 1 (4 %, on receipt), Carla in slots 2 (2 %, on receipt)
//     and 3 (1,5 %, on billing);
// 503 of a type that pays no commission; 504 without commission value;
// 505 not printed (status 1): Ana 6 % on billing, Bruno 1 % on receipt;
// 506 issued in April; 507 of company 9: Ana 7 % on billing.
// Installments paid in March: 502 (100,00 less discount 10, rebate 2,
// other reductions 3) and 505 (50,00, rebate 5 but no discount); 502 also
// has an open one, and 503 a paid one.
class ComissaoRelatorio : public ComissaoOperacao {
public:
    static void SetUpTestSuite()
    {
        ComissaoOperacao::SetUpTestSuite();
        const char* s = "ID_VENDEDOR, PO_COMISSAO, ST_CREDITO_FAT, ID_VENDEDOR2, PO_COMISSAO2, ST_CREDITO_FAT2, ID_VENDEDOR3,"
                        " PO_COMISSAO3, ST_CREDITO_FAT3, VL_COMISSAO";
        testsupport::execute({
            operacao(501, 1, s, "10, 3, 'S', 10, 2, 'S', 10, 1, 'S', 10"),
            operacao(502, 1, s, "11, 4, 'N', 12, 2, null, 12, 1.5, 'S', 10"),
            operacao(503, 2, s, "10, 5, 'S', null, null, null, null, null, null, 10"),
            operacao(504, 1, s, "10, 5, 'S', null, null, null, null, null, null, 0"),
            operacao(505, 1, s, "10, 6, 'S', 11, 1, 'N', null, null, null, 10"),
            operacao(506, 1, s, "10, 5, 'S', null, null, null, null, null, null, 10"),
            operacao(507, 1, s, "10, 7, 'S', null, null, null, null, null, null, 10"),
        });
        commit({
            "update MOV_NF_COMERCIO set ID_ST_NF = 1 where ID_NF_COMERCIO = 505",
            "update MOV_NF_COMERCIO set DT_EMISSAO = '2026-04-10' where ID_NF_COMERCIO = 506",
            "update MOV_NF_COMERCIO set ID_EMPRESA = 9, DT_EMISSAO = '2026-03-07' where ID_NF_COMERCIO = 507",
            "insert into MOV_FINANCEIRO (ID_FINANCEIRO, NO_DOCUMENTO, ID_PESSOA, ID_EMPRESA, ID_MOTIVO_FINANC, ID_TP_MOV_FINANC,"
            " DT_EMISSAO, DT_VENCTO, DT_BAIXA, VL_DOCUMENTO, VL_DESCONTO, VL_ABATIMENTO, VL_OUTRAS_REDUCOES, ID_NF_COMERCIO, ID_SITUACAO_COBRANCA)"
            " values (51, '502-1', 2, 1, 1, 2, '2026-03-05', '2026-03-10', '2026-03-10', 100, 10, 2, 3, 502, 1)",
            "insert into MOV_FINANCEIRO (ID_FINANCEIRO, NO_DOCUMENTO, ID_PESSOA, ID_EMPRESA, ID_MOTIVO_FINANC, ID_TP_MOV_FINANC,"
            " DT_EMISSAO, DT_VENCTO, DT_BAIXA, VL_DOCUMENTO, ID_NF_COMERCIO, ID_SITUACAO_COBRANCA)"
            " values (52, '502-2', 2, 1, 1, 2, '2026-03-05', '2026-04-10', null, 100, 502, 1)",
            "insert into MOV_FINANCEIRO (ID_FINANCEIRO, NO_DOCUMENTO, ID_PESSOA, ID_EMPRESA, ID_MOTIVO_FINANC, ID_TP_MOV_FINANC,"
            " DT_EMISSAO, DT_VENCTO, DT_BAIXA, VL_DOCUMENTO, VL_ABATIMENTO, ID_NF_COMERCIO, ID_SITUACAO_COBRANCA)"
            " values (53, '505-1', 2, 1, 1, 2, '2026-03-05', '2026-03-12', '2026-03-12', 50, 5, 505, 1)",
            "insert into MOV_FINANCEIRO (ID_FINANCEIRO, NO_DOCUMENTO, ID_PESSOA, ID_EMPRESA, ID_MOTIVO_FINANC, ID_TP_MOV_FINANC,"
            " DT_EMISSAO, DT_VENCTO, DT_BAIXA, VL_DOCUMENTO, ID_NF_COMERCIO, ID_SITUACAO_COBRANCA)"
            " values (54, '503-1', 2, 1, 1, 2, '2026-03-05', '2026-03-12', '2026-03-12', 50, 503, 1)",
        });
    }

protected:
    // The rows as "seller:key:percentage[:amount]" in the statement's order.
    static QStringList rows(const finance::CommissionStatement& st, const char* amountColumn = nullptr,
                            const char* keyColumn = "id_nf_comercio", int idPessoa = 0)
    {
        Query q(&shared::mainConnection().IBDezeridi);
        st.applyTo(q);
        if (idPessoa != 0)
            q.setParam(QStringLiteral("idPessoa"), idPessoa);
        q.open();
        q.fetchAll();
        QStringList out;
        for (q.first(); !q.eof(); q.next()) {
            QString row = q.fieldByName(QStringLiteral("nm_pessoa")).asString() + QLatin1Char(':')
                + q.fieldByName(QLatin1String(keyColumn)).asString() + QLatin1Char(':')
                + q.fieldByName(QStringLiteral("po_Comissao_Vendedor")).asDecimal().toSql();
            if (amountColumn)
                row += QLatin1Char(':') + q.fieldByName(QLatin1String(amountColumn)).asDecimal().toSql();
            out << row;
        }
        return out;
    }
    static QDate dia(int month, int day) { return QDate(2026, month, day); }
};

TEST_F(ComissaoRelatorio, BilledOperationsGiveEachSellerHisCreditedPercentage)
{
    const QDate inicio = dia(3, 1), fim = dia(3, 31);
    const struct {
        const char* name;
        finance::CommissionStatement st;
        int idPessoa;
        QStringList expected;
    } cases[] = {
        // Ana: slots 1 and 2 only, never slot 3 as well; Carla: slot 3, the one
        // credited on billing; Bruno's slot is credited on receipt.
        {"whole_period", SQLComissaoVendedores(inicio, fim, 0, 0, true, false), 0,
         {"ANA:501:5", "ANA:507:7", "CARLA:502:1.5"}},
        {"one_company", SQLComissaoVendedores(inicio, fim, 1, 0, true, false), 0, {"ANA:501:5", "CARLA:502:1.5"}},
        {"one_seller", SQLComissaoVendedores(inicio, fim, 0, 12, true, false), 0, {"CARLA:502:1.5"}},
        {"seller_parameter", SQLComissaoVendedores(inicio, fim, 0, 0, true, true), 10, {"ANA:501:5", "ANA:507:7"}},
        {"first_day_only", SQLComissaoVendedores(inicio, dia(3, 5), 0, 0, true, false), 0, {"ANA:501:5", "CARLA:502:1.5"}},
        {"april", SQLComissaoVendedores(dia(4, 1), dia(4, 30), 0, 0, true, false), 0, {"ANA:506:5"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(rows(c.st, nullptr, "id_nf_comercio", c.idPessoa), c.expected);
    }
}

TEST_F(ComissaoRelatorio, ReceivedInstallmentsGiveEachSellerHisPercentageOnReceipt)
{
    const QDate inicio = dia(3, 1), fim = dia(3, 31);
    // Operation 505 is not printed but counts on receipt; rebates and other
    // reductions leave the amount only where there is a discount.
    EXPECT_EQ(rows(SQLComissaoRecebimentos(inicio, fim, 0, 0, true, false), "Vl_Financeiro", "id_financeiro"),
              (QStringList{"BRUNO:51:4:85", "BRUNO:53:1:50", "CARLA:51:2:85"}));
    EXPECT_EQ(rows(SQLComissaoRecebimentos(inicio, fim, 0, 11, true, false), "Vl_Financeiro", "id_financeiro"),
              (QStringList{"BRUNO:51:4:85", "BRUNO:53:1:50"}));
    EXPECT_EQ(rows(SQLComissaoRecebimentos(inicio, dia(3, 11), 0, 0, true, true), "Vl_Financeiro", "id_financeiro", 12),
              (QStringList{"CARLA:51:2:85"}));
}

TEST_F(ComissaoRelatorio, WithoutTheSelectListTheCallerChoosesTheColumnsAndValuesStayOutOfTheText)
{
    const finance::CommissionStatement st = SQLComissaoVendedores(dia(3, 1), dia(3, 31), 1, 10, false, false);
    EXPECT_FALSE(st.sql.contains(QLatin1String("2026"))) << "dates are bound";
    EXPECT_FALSE(st.sql.contains(QLatin1String("= 1\n")) || st.sql.contains(QLatin1String("= 10\n"))) << "ids are bound";

    finance::CommissionStatement own = st;
    own.sql.prepend(QStringLiteral("select p.nm_pessoa, n.id_nf_comercio, n.po_comissao as po_Comissao_Vendedor "));
    EXPECT_EQ(rows(own), (QStringList{"ANA:501:3"}));
}

}  // namespace
