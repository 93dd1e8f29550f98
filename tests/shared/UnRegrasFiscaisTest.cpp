#include "shared/MainConnection.h"
#include "shared/UnRegrasFiscais.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

namespace {

using platform::db::Database;
using platform::db::Query;

// A sale from a company in SP (regime 3) to a contributor reseller in RJ
// (federal regime 5): operation type "5102", product of ICMS group 7, origin
// 0, IBS/CBS group 3, issued on 10/03/2026. Item 1000 is on it; item 1001 is
// on a twin operation of type "51".
class RegrasFiscais : public testsupport::DatabaseSuite {
protected:
    void SetUp() override
    {
        DatabaseSuite::SetUp();
        for (const char* sql : {
                 "insert into TAB_CIDADE (ID_CIDADE, NM_CIDADE, SG_ESTADO) values (1, 'SAO PAULO', 'SP')",
                 "insert into TAB_CIDADE (ID_CIDADE, NM_CIDADE, SG_ESTADO) values (2, 'NITEROI', 'RJ')",
                 "insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, CT_EMPRESA, ID_REGIME_TRIBUTARIO) values (1, 'EMPRESA', 'S', 3)",
                 "insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, ID_REGIME_TRIBUTARIO_FEDERAL, CT_CONTRIBUINTE_ICMS, CT_CATEGORIA)"
                 " values (2, 'CLIENTE', 5, 'S', 'R')",
                 "insert into CAD_END_PESSOA (ID_END_PESSOA, ID_PESSOA, NO_CEP, ID_CIDADE, NM_LOGRADOURO, ST_FATURA)"
                 " values (1, 1, '01000000', 1, 'RUA A', 'S')",
                 "insert into CAD_END_PESSOA (ID_END_PESSOA, ID_PESSOA, NO_CEP, ID_CIDADE, NM_LOGRADOURO, ST_FATURA)"
                 " values (2, 2, '24000000', 2, 'RUA B', 'S')",
                 "insert into CAD_PRODUTO (ID_PRODUTO, NM_PRODUTO, DS_UNIDADE, ID_GRUPO_ICMS, ID_ORIGEM_MERC, ID_GRUPO_IBS_CBS)"
                 " values (10, 'PRODUTO', 'UN', 7, 0, 3)",
                 "insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO, ID_TP_MOV_ESTOQUE)"
                 " values (1, '5102', 'VENDA', 2)",
                 "insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO, ID_TP_MOV_ESTOQUE)"
                 " values (2, '51', 'OUTRA', 2)",
                 "insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_DESTINATARIO_REMETENTE, ID_NAT_OPERACAO,"
                " SG_ESTADO, DT_EMISSAO, ID_ST_NF) values (100, 1, 2, 1, 'RJ', '2026-03-10', 1)",
                 "insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_DESTINATARIO_REMETENTE, ID_NAT_OPERACAO,"
                " SG_ESTADO, DT_EMISSAO, ID_ST_NF) values (101, 1, 2, 2, 'RJ', '2026-03-10', 1)",
                 "insert into MOV_NF_COMERCIO_ITEM (ID_NF_COMERCIO_ITEM, ID_NF_COMERCIO, ID_PRODUTO, PO_COMISSAO, NM_PRODUTO)"
                 " values (1000, 100, 10, 0, 'PRODUTO')",
                 "insert into MOV_NF_COMERCIO_ITEM (ID_NF_COMERCIO_ITEM, ID_NF_COMERCIO, ID_PRODUTO, PO_COMISSAO, NM_PRODUTO)"
                 " values (1001, 101, 10, 0, 'PRODUTO')",
             })
            executa(QString::fromLatin1(sql));
    }

    static Database& db() { return shared::mainConnection().IBDezeridi; }
    static void executa(const QString& sql) { testsupport::execute({sql}); }
    // One application of an ICMS rule; the columns not given stay empty.
    static void regra(int key, int rule, const QString& columns, const QString& values)
    {
        executa(QStringLiteral("insert into TAB_REGRA_GRUPO (ID_REGRA_GRUPO, ID_REGRA_ICMS%1) values (%2, %3%4)")
                    .arg(columns.isEmpty() ? QString() : QStringLiteral(", ") + columns)
                    .arg(key)
                    .arg(rule)
                    .arg(values.isEmpty() ? QString() : QStringLiteral(", ") + values));
    }
};

// Criteria of one rule against item 1000; every rule also needs the two
// category columns, so "T" is the neutral value there.
TEST_F(RegrasFiscais, AnItemTakesTheRuleWhoseCriteriaAreAllEmptyOrMet)
{
    struct Case {
        const char* name;
        const char* columns;
        const char* values;
        bool matches;
    };
    const Case cases[] = {
        {"everything_open", "", "", true},
        {"same_group", "ID_GRUPO_ICMS", "7", true},
        {"other_group", "ID_GRUPO_ICMS", "8", false},
        {"issuer_regime", "ID_REGIME_TRIBUT_EMIT", "3", true},
        {"other_issuer_regime", "ID_REGIME_TRIBUT_EMIT", "1", false},
        {"recipient_federal_regime", "ID_REGIME_TRIBUT_DEST", "5", true},
        {"other_recipient_regime", "ID_REGIME_TRIBUT_DEST", "6", false},
        {"origin_in_list", "CD_ORIGEM_MERC", "'1;0;2'", true},
        {"origin_not_in_list", "CD_ORIGEM_MERC", "'1;2'", false},
        {"issuer_state_in_list", "CD_SG_ESTADO_ORIGEM", "'MG;SP'", true},
        {"issuer_state_not_in_list", "CD_SG_ESTADO_ORIGEM", "'RJ'", false},
        {"destination_state_is_the_operation_s", "CD_SG_ESTADO", "'SP;RJ'", true},
        {"destination_state_not_in_list", "CD_SG_ESTADO", "'SP'", false},
        {"operation_code_between_semicolons", "CD_NAT_OPERACAO", "';5405;5102;'", true},
        {"operation_code_absent", "CD_NAT_OPERACAO", "';5405;'", false},
        {"use_of_goods_exact", "CT_CONSUMIDOR_REVENDEDOR", "'R'", true},
        {"use_of_goods_other", "CT_CONSUMIDOR_REVENDEDOR", "'C'", false},
        {"contributor_exact", "CT_CONTRIBUINTE_ICMS", "'S'", true},
        {"contributor_other", "CT_CONTRIBUINTE_ICMS", "'N'", false},
        {"valid_until_the_issue_date", "DT_VALIDADE_FINAL", "'2026-03-10'", true},
        {"expired_the_day_before", "DT_VALIDADE_FINAL", "'2026-03-09'", false},
        {"valid_from_the_issue_date", "DT_VALIDADE_INICIAL", "'2026-03-10'", true},
        {"not_yet_valid", "DT_VALIDADE_INICIAL", "'2026-03-11'", false},
    };
    int key = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        executa(QStringLiteral("delete from TAB_REGRA_GRUPO"));
        QString columns = QStringLiteral("CT_CONSUMIDOR_REVENDEDOR, CT_CONTRIBUINTE_ICMS");
        QString values = QStringLiteral("'T', 'T'");
        const QString own = QString::fromLatin1(c.columns);
        if (own.startsWith(QLatin1String("CT_"))) {
            columns = own == QLatin1String("CT_CONSUMIDOR_REVENDEDOR") ? QStringLiteral("CT_CONSUMIDOR_REVENDEDOR, CT_CONTRIBUINTE_ICMS")
                                                                      : QStringLiteral("CT_CONTRIBUINTE_ICMS, CT_CONSUMIDOR_REVENDEDOR");
            values = QString::fromLatin1(c.values) + QStringLiteral(", 'T'");
        } else if (!own.isEmpty()) {
            columns += QStringLiteral(", ") + own;
            values += QStringLiteral(", ") + QString::fromLatin1(c.values);
        }
        regra(++key, 55, columns, values);
        EXPECT_EQ(RetornaRegraICMSItem(1000, db()), c.matches ? 55 : 0);
    }
}

TEST_F(RegrasFiscais, TheSmallestPriorityWinsAndTiesGoToTheLowestRule)
{
    const QString cat = QStringLiteral("CT_CONSUMIDOR_REVENDEDOR, CT_CONTRIBUINTE_ICMS, NO_PRIORIDADE");
    regra(1, 90, cat, QStringLiteral("'T', 'T', 9"));  // the open fallback
    regra(2, 20, cat, QStringLiteral("'T', 'T', 2"));
    regra(3, 10, cat + QStringLiteral(", CD_SG_ESTADO"), QStringLiteral("'T', 'T', 1, 'RJ'"));
    regra(4, 99, cat, QStringLiteral("'T', 'T', null"));  // no priority: never ahead of a numbered one
    EXPECT_EQ(RetornaRegraICMSItem(1000, db()), 10);

    executa(QStringLiteral("update TAB_REGRA_GRUPO set NO_PRIORIDADE = 2 where ID_REGRA_GRUPO = 3"));
    EXPECT_EQ(RetornaRegraICMSItem(1000, db()), 10) << "equal priorities: the lower rule key, whatever the row order";
    executa(QStringLiteral("update TAB_REGRA_GRUPO set ID_REGRA_ICMS = 30 where ID_REGRA_GRUPO = 3"));
    EXPECT_EQ(RetornaRegraICMSItem(1000, db()), 20);

    executa(QStringLiteral("delete from TAB_REGRA_GRUPO where NO_PRIORIDADE is not null"));
    EXPECT_EQ(RetornaRegraICMSItem(1000, db()), 99);
}

TEST_F(RegrasFiscais, OperationCodesAreComparedBetweenSemicolons)
{
    regra(1, 40, QStringLiteral("CT_CONSUMIDOR_REVENDEDOR, CT_CONTRIBUINTE_ICMS, CD_NAT_OPERACAO"),
          QStringLiteral("'T', 'T', ';5102;'"));
    EXPECT_EQ(RetornaRegraICMSItem(1000, db()), 40);
    EXPECT_EQ(RetornaRegraICMSItem(1001, db()), 0) << "code 51 is not in ;5102;";
}

TEST_F(RegrasFiscais, UnknownItemsAndMissingAddressesMatchOnlyOpenRules)
{
    regra(1, 70, QStringLiteral("CT_CONSUMIDOR_REVENDEDOR, CT_CONTRIBUINTE_ICMS"), QStringLiteral("'T', 'T'"));
    regra(2, 71, QStringLiteral("CT_CONSUMIDOR_REVENDEDOR, CT_CONTRIBUINTE_ICMS, ID_GRUPO_ICMS, NO_PRIORIDADE"),
          QStringLiteral("'T', 'T', 7, 0"));
    EXPECT_EQ(RetornaRegraICMSItem(1000, db()), 71);
    EXPECT_EQ(RetornaRegraICMSItem(999999, db()), 70);
    executa(QStringLiteral("update CAD_END_PESSOA set ST_FATURA = 'N' where ID_PESSOA = 2"));
    EXPECT_EQ(RetornaRegraICMSItem(1000, db()), 70) << "a recipient without a billing address gives no facts";
}

TEST_F(RegrasFiscais, AProductSoldInItsCompanysStateToAFinalConsumer)
{
    const QString base = QStringLiteral("CT_CONSUMIDOR_REVENDEDOR, CT_CONTRIBUINTE_ICMS, NO_PRIORIDADE");
    regra(1, 80, base + QStringLiteral(", CD_SG_ESTADO, CD_SG_ESTADO_ORIGEM"), QStringLiteral("'C', 'T', 1, 'SP', 'SP'"));
    regra(2, 81, base + QStringLiteral(", ID_REGIME_TRIBUT_DEST"), QStringLiteral("'T', 'T', 0, 5"));  // not -252
    regra(3, 82, base + QStringLiteral(", CD_NAT_OPERACAO"), QStringLiteral("'T', 'T', 0, ';5115;'"));  // no 0 digit
    regra(4, 83, base + QStringLiteral(", CD_SG_ESTADO"), QStringLiteral("'T', 'T', 0, 'RJ'"));
    regra(5, 84, base, QStringLiteral("'R', 'T', 0"));
    regra(6, 85, base + QStringLiteral(", DT_VALIDADE_FINAL"), QStringLiteral("'T', 'T', 0, '2026-01-31'"));
    EXPECT_EQ(RetornaRegraICMSProduto(10, 1, QDate(2026, 2, 1), db()), 80);
    EXPECT_EQ(RetornaRegraICMSProduto(10, 1, QDate(2026, 1, 31), db()), 85);

    executa(QStringLiteral("update TAB_REGRA_GRUPO set CD_NAT_OPERACAO = ';5102;6102;' where ID_REGRA_GRUPO = 3"));
    EXPECT_EQ(RetornaRegraICMSProduto(10, 1, QDate(2026, 2, 1), db()), 82) << "%0% matches any list holding a zero";
}

TEST_F(RegrasFiscais, TheIbsCbsRuleOfAnItem)
{
    for (const char* sql : {
             "delete from TAB_REGRA_IBS_CBS",  // the fixed rules of the installation
             "insert into TAB_REGRA_IBS_CBS (ID_REGRA_IBS_CBS, ID_CLASS_TRIB_IBS_CBS, NO_PRIORIDADE) values (1, 1, 9)",
             "insert into TAB_REGRA_IBS_CBS (ID_REGRA_IBS_CBS, ID_CLASS_TRIB_IBS_CBS, NO_PRIORIDADE, ID_GRUPO_IBS_CBS,"
             " ID_REGIME_TRIB_EMIT, CD_NAT_OPERACAO) values (2, 1, 1, 3, 3, ';5102;')",
             "insert into TAB_REGRA_IBS_CBS (ID_REGRA_IBS_CBS, ID_CLASS_TRIB_IBS_CBS, NO_PRIORIDADE, ID_GRUPO_IBS_CBS)"
             " values (3, 1, 0, 4)",
             "insert into TAB_REGRA_IBS_CBS (ID_REGRA_IBS_CBS, ID_CLASS_TRIB_IBS_CBS, NO_PRIORIDADE, DT_VALIDADE_INICIAL)"
             " values (4, 1, 0, '2026-03-11')",
         })
        executa(QString::fromLatin1(sql));
    EXPECT_EQ(RetornaRegraIBSCBSItem(1000, db()), 2);
    EXPECT_EQ(RetornaRegraIBSCBSItem(1001, db()), 1) << "code 51 leaves only the open rule";
    executa(QStringLiteral("delete from TAB_REGRA_IBS_CBS"));
    EXPECT_EQ(RetornaRegraIBSCBSItem(1000, db()), 0);
}

}  // namespace
