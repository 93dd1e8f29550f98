#include "commercial/UnAcessoDados.h"
#include "commercial/UnCustoDesatualizado.h"
#include "platform/core/Messages.h"

#include "Fixtures.h"

#include <gtest/gtest.h>

using platform::ui::Script;

TEST(DiasCustoDesatualizado, DaysCountedFromTheCostChange)
{
    const QDate hoje(2025, 3, 10);
    const QDateTime meioDia(hoje, QTime(12, 0));
    struct Caso {
        const char* nome;
        int n;  // days allowed
        QDateTime custo;
        QDateTime agora;
        int dias;
    };
    const Caso casos[] = {
        {"N 30, changed 30 days ago late in the day", 30, QDateTime(hoje.addDays(-30), QTime(23, 0)), meioDia, 0},
        {"N 30, changed 30 days ago at midnight", 30, QDateTime(hoje.addDays(-30), QTime(0, 0)), meioDia, 0},
        {"N 30, changed 31 days and 6 hours ago", 30, meioDia.addDays(-31).addSecs(-6 * 3600), meioDia, 32},
        {"N 0, changed earlier today", 0, QDateTime(hoje, QTime(0, 1)), meioDia, 0},
        {"N 0, changed yesterday at 18:00, checked at noon", 0, QDateTime(hoje.addDays(-1), QTime(18, 0)), meioDia, 1},
        {"never changed: counted from 30/12/1899", 30, QDateTime(), meioDia,
         int(QDate(1899, 12, 30).daysTo(hoje)) + 1},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(commercial::DiasCustoDesatualizado(c.custo, hoje.addDays(-c.n), c.agora), c.dias);
    }
}

namespace custo_teste {

// Operation types: 1 reports, 2 requires, 3 both, 4 neither. Products
// changed their cost at fixed distances from the database's current date;
// line 10 + n of document 1 carries product n.
class CustoDesatualizado : public testsupport::DatabaseSuite {
protected:
    void SetUp() override
    {
        DatabaseSuite::SetUp();
        Script::install();
        static bool feito = false;
        if (feito)
            return;
        feito = true;
        fixtures::sql({
            "insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO, ID_TP_MOV_ESTOQUE,"
            " ST_AVISA_CUSTO_DESATUALIZADO, ST_EXIGIR_CUSTO_ATUALIZADO) values (1, '1', 'AVISA', 2, 'S', 'N')",
            "insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO, ID_TP_MOV_ESTOQUE,"
            " ST_AVISA_CUSTO_DESATUALIZADO, ST_EXIGIR_CUSTO_ATUALIZADO) values (2, '2', 'EXIGE', 2, 'N', 'S')",
            "insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO, ID_TP_MOV_ESTOQUE,"
            " ST_AVISA_CUSTO_DESATUALIZADO, ST_EXIGIR_CUSTO_ATUALIZADO) values (3, '3', 'AMBOS', 2, 'S', 'S')",
            "insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO, ID_TP_MOV_ESTOQUE) values (4, '4', 'NENHUM', 2)",
            "insert into CAD_PRODUTO (ID_PRODUTO, NM_PRODUTO, DS_UNIDADE, DH_PRECO_CUSTO) values"
            " (1, 'TRINTA DIAS', 'UN', dateadd(-30 day to current_date) + time '18:00')",
            "insert into CAD_PRODUTO (ID_PRODUTO, NM_PRODUTO, DS_UNIDADE, DH_PRECO_CUSTO) values"
            " (2, 'TRINTA E UM', 'UN', dateadd(-31 day to current_date) + time '06:00')",
            "insert into CAD_PRODUTO (ID_PRODUTO, NM_PRODUTO, DS_UNIDADE, DH_PRECO_CUSTO) values"
            " (3, 'ONTEM', 'UN', dateadd(-1 day to current_date) + time '18:00')",
            "insert into CAD_PRODUTO (ID_PRODUTO, NM_PRODUTO, DS_UNIDADE, DH_PRECO_CUSTO) values"
            " (4, 'HOJE', 'UN', current_date + time '00:30')",
            "insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_NAT_OPERACAO, ID_DESTINATARIO_REMETENTE, ID_ST_NF,"
            " DT_EMISSAO) values (1, 1, 4, 1, 1, current_date)",
        });
        for (int p = 1; p <= 4; ++p)
            fixtures::sql(QStringLiteral("insert into MOV_NF_COMERCIO_ITEM (ID_NF_COMERCIO_ITEM, ID_NF_COMERCIO,"
                                         " ID_PRODUTO, NM_PRODUTO, NO_ITEM, QT_PRODUTO, PO_COMISSAO) values (%1, 1, %2,"
                                         " 'P', %2, 1, 0)")
                              .arg(10 + p)
                              .arg(p));
        fixtures::commit();
    }
    void TearDown() override
    {
        Script::uninstall();
        DatabaseSuite::TearDown();
    }

    static void diasPermitidos(int n)
    {
        fixtures::sql(QStringLiteral("update TAB_PARAMETRO set QT_DIAS_ATUALIZA_PRECO = %1").arg(n));
        fixtures::commit();
    }
};

}  // namespace custo_teste

using namespace custo_teste;

TEST_F(CustoDesatualizado, TheLinesProductAgainstTheParameterAndTheClock)
{
    ASSERT_EQ(fixtures::le(QStringLiteral("select count(*) from TAB_PARAMETRO")), QStringLiteral("1"));
    // The database's today at noon.
    const QDate hoje = QDate::fromString(fixtures::le(QStringLiteral("select cast(current_date as varchar(10)) from rdb$database")),
                                         Qt::ISODate);
    ASSERT_TRUE(hoje.isValid());
    const QDateTime meioDia(hoje, QTime(12, 0));
    struct Caso {
        const char* nome;
        int n;
        int linha;
        int dias;
    };
    const Caso casos[] = {
        {"N 30 and 30 days", 30, 11, 0},
        {"N 30 and 31 days 6 hours", 30, 12, 32},
        {"N 0, today", 0, 14, 0},
        {"N 0, yesterday 18:00 at noon", 0, 13, 1},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        diasPermitidos(c.n);
        EXPECT_EQ(commercial::CustoDesatualizado(commercial::transacaoTelas(), c.linha, meioDia), c.dias);
    }
    // An empty parameter is 0 days.
    fixtures::sql("update TAB_PARAMETRO set QT_DIAS_ATUALIZA_PRECO = null");
    fixtures::commit();
    EXPECT_EQ(commercial::CustoDesatualizado(commercial::transacaoTelas(), 13, meioDia), 1);
}

TEST_F(CustoDesatualizado, TheOperationTypesFlags)
{
    struct Caso {
        int natureza;
        bool avisa, exige;
    };
    for (const Caso& c : {Caso{1, true, false}, Caso{2, false, true}, Caso{3, true, true}, Caso{4, false, false}}) {
        SCOPED_TRACE(c.natureza);
        EXPECT_EQ(commercial::VerificaCustoDesatualizado(commercial::transacaoTelas(), c.natureza), c.avisa);
        EXPECT_EQ(commercial::ExigeCustoAtualizado(commercial::transacaoTelas(), c.natureza), c.exige);
    }
}
