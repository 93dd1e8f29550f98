#include "finance/UnComissaoOperacao.h"
#include "shared/MainConnection.h"
#include "shared/UnFuncoes.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>
#include <ostream>

using platform::Decimal;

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

}  // namespace
