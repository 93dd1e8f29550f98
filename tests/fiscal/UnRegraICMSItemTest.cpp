#include "fiscal/UnProdutosCalculo.h"
#include "platform/core/Pending.h"
#include "platform/core/Abort.h"
#include "platform/core/Messages.h"
#include "platform/db/Query.h"
#include "shared/MainConnection.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

using namespace fiscal;
using platform::ui::Script;

namespace {

// The product step's own tests run it without the program's hooks: every
// hook is declared pending here (the calculation's suites install the set).
const platform::PendingSteps ganchosPendentesRegra{fiscal::NomesGanchosCalculo()};

QString umRegra(const QString& sql)
{
    platform::db::Query q(&shared::mainConnection().IBDezeridi);
    q.setSql(sql);
    q.open();
    return q.isEmpty() ? QString() : q.field(0).asString();
}

// A company in SP selling to a reseller in RJ by NF-e. Products 11 to 15
// are each in their own ICMS group, whose one rule carries a fiscal
// message: rules 1 to 4 distinct messages, rule 5 the message of rule 1.
// Product 16 has no ICMS group.
class RegraICMSItem : public testsupport::DatabaseSuite {
protected:
    void SetUp() override
    {
        DatabaseSuite::SetUp();
        Script::install();
        static bool feito = false;  // the suite's database keeps what was committed
        if (feito)
            return;
        feito = true;
        QStringList sql{
            "insert into TAB_ESTADO (SG_ESTADO, NM_ESTADO, ID_ST_ESTADO, PO_FCP) values ('SP', 'SAO PAULO', 1, 0)",
            "insert into TAB_ESTADO (SG_ESTADO, NM_ESTADO, ID_ST_ESTADO, PO_FCP) values ('RJ', 'RIO', 2, 0)",
            "insert into TAB_CIDADE (ID_CIDADE, NM_CIDADE, SG_ESTADO) values (1, 'SAO PAULO', 'SP')",
            "insert into TAB_CIDADE (ID_CIDADE, NM_CIDADE, SG_ESTADO) values (2, 'RIO', 'RJ')",
            "insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, CD_PESSOA, ID_REGIME_TRIBUTARIO, CT_TRIBUTACAO_ICMS,"
            " CT_TRIBUTACAO_IPI) values (1, 'EMPRESA', 'E1', 1, 'S', 'N')",
            "insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, CD_PESSOA, CT_CATEGORIA, CT_CONTRIBUINTE_ICMS)"
            " values (2, 'CLIENTE', 'C2', 'R', 'S')",
            "insert into CAD_END_PESSOA (ID_END_PESSOA, ID_PESSOA, NO_CEP, ID_CIDADE, NM_LOGRADOURO, ST_FATURA)"
            " values (1, 1, '01000000', 1, 'RUA A', 'S')",
            "insert into CAD_END_PESSOA (ID_END_PESSOA, ID_PESSOA, NO_CEP, ID_CIDADE, NM_LOGRADOURO, ST_FATURA)"
            " values (2, 2, '20000000', 2, 'RUA B', 'S')",
            "insert into FIX_MODELO_DOC (ID_MODELO_DOC, CD_MODELO_DOC, DS_MODELO_DOC, QT_MAX_ITEM, QT_MAX_PARCELA,"
            " ID_TP_DOCUMENTO) values (1, 'NF1', 'NF-E', 990, 10, 1)",
            "insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO, ID_TP_MOV_ESTOQUE,"
            " ID_MODELO_DOC, ID_MODELO_DOC_FISCAL, ST_IMPRIME_NOTA, ST_CALCULAR_IMPOSTOS, ST_TRIB_ICMS, ST_TRIB_IPI,"
            " CD_CFOP, CT_FRETE) values (1, '101', 'VENDA', 2, 1, 55, 'S', 'S', 'S', 'N', '6102', 'I')",
            "insert into FIX_CFOP (CD_CFOP, TP_FINANC_CFOP) values ('6102', 2)",
            "insert into CAD_PRODUTO (ID_PRODUTO, NM_PRODUTO, DS_UNIDADE, DS_CODIGO_IPI, ID_ORIGEM_MERC,"
            " CD_CST_PIS_SAI, CD_CST_COFINS_SAI) values (16, 'SEM GRUPO', 'UN', '7318.15.00', 0, '01', '01')",
        };
        for (int n = 1; n <= 5; ++n) {
            const QString mensagem = n == 5 ? QStringLiteral("MENSAGEM 1") : QStringLiteral("MENSAGEM %1").arg(n);
            sql << QStringLiteral("insert into TAB_GRUPO_ICMS (ID_GRUPO_ICMS, DS_GRUPO_ICMS) values (%1, 'G%1')").arg(n)
                << QStringLiteral("insert into TAB_REGRA_ICMS (ID_REGRA_ICMS, DS_REGRA_ICMS, ID_TRIBUT_ICMS, PO_ALIQ_ICMS,"
                                  " TX_MSG_FISCO) values (%1, 'R%1', 0, 12, '%2')")
                       .arg(n)
                       .arg(mensagem)
                << QStringLiteral("insert into TAB_REGRA_GRUPO (ID_REGRA_GRUPO, NO_PRIORIDADE, ID_GRUPO_ICMS, ID_REGRA_ICMS,"
                                  " CT_CONSUMIDOR_REVENDEDOR, CT_CONTRIBUINTE_ICMS) values (%1, %1, %1, %1, 'T', 'T')")
                       .arg(n)
                << QStringLiteral("insert into CAD_PRODUTO (ID_PRODUTO, NM_PRODUTO, DS_UNIDADE, DS_CODIGO_IPI,"
                                  " ID_ORIGEM_MERC, ID_GRUPO_ICMS, CD_CST_PIS_SAI, CD_CST_COFINS_SAI)"
                                  " values (%1, 'P%1', 'UN', '7318.15.00', 0, %2, '01', '01')")
                       .arg(10 + n)
                       .arg(n);
        }
        testsupport::execute(sql);
        shared::mainConnection().IBDezeridi.defaultTransaction()->commitRetaining();
    }
    void TearDown() override
    {
        Script::uninstall();
        DatabaseSuite::TearDown();
    }

    // An operation whose lines are the products given, in that order.
    static void operacao(int id, const QList<int>& produtos)
    {
        testsupport::execute({QStringLiteral("insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_NAT_OPERACAO,"
                                             " ID_DESTINATARIO_REMETENTE, ID_ST_NF, DT_EMISSAO, SG_ESTADO, ID_TP_MOV_ESTOQUE,"
                                             " ID_MODELO_DOC_FISCAL, CT_CALCULAR_PESO) values (%1, 1, 1, 2, 1,"
                                             " '2025-03-10', 'RJ', 2, 55, 'N')")
                                  .arg(id)});
        for (int n = 1; n <= produtos.size(); ++n)
            testsupport::execute({QStringLiteral("insert into MOV_NF_COMERCIO_ITEM (ID_NF_COMERCIO_ITEM, ID_NF_COMERCIO,"
                                                 " ID_PRODUTO, NM_PRODUTO, NO_ITEM, QT_PRODUTO, VL_UNITARIO, VL_TOTAL,"
                                                 " PO_COMISSAO, CT_REVENDEDOR) values (%1, %2, %3, 'P', %4, 1, 10, 10, 0, 'R')")
                                      .arg(id * 100 + n)
                                      .arg(id)
                                      .arg(produtos.at(n - 1))
                                      .arg(n)});
        shared::mainConnection().IBDezeridi.defaultTransaction()->commitRetaining();
    }
};

bool recusadoRegra(int id)
{
    DecisoesCalculo decisoes;
    try {
        CalcularProdutosOperacao(id, decisoes);
    } catch (const platform::SilentAbort&) {
        return true;
    }
    return false;
}

}  // namespace

TEST_F(RegraICMSItem, TheRulesMessageCodeIsItsPlaceAmongTheDocumentsMessages)
{
    // Rules 1, 2, 3, then rule 1's message again (rule 5), then rule 4: the
    // fourth distinct message is "04", a repeated one keeps its code.
    operacao(1, {11, 12, 13, 15, 14});
    EXPECT_FALSE(recusadoRegra(1));
    EXPECT_EQ(umRegra("select list(cd_regra, ' ') from (select cd_regra from mov_nf_comercio_item where id_nf_comercio = 1"
                 " order by no_item)"),
              QStringLiteral("01 02 03 01 04"));
}

TEST_F(RegraICMSItem, AProductWithoutICMSGroupIsNamedByItsPlaceInTheCalculation)
{
    struct Caso {
        const char* nome;
        int id;
        QList<int> produtos;
        const char* texto;
    } casos[] = {
        {"third_item", 2, {11, 12, 16}, "Informe o Grupo de Tributação do ICMS no cadastro do item 3"},
        {"first_item", 3, {16, 11}, "Informe o Grupo de Tributação do ICMS no cadastro do item 1"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        operacao(c.id, c.produtos);
        Script::clearShown();
        EXPECT_TRUE(recusadoRegra(c.id));
        ASSERT_EQ(Script::shown().size(), 1u);
        EXPECT_EQ(Script::shown()[0].text, QString::fromUtf8(c.texto));
        EXPECT_EQ(umRegra(QStringLiteral("select count(*) from mov_nf_comercio_item where id_nf_comercio = %1 and"
                                    " cd_regra is not null")
                         .arg(c.id)),
                  QStringLiteral("0"))
            << "nothing written";
    }
}

TEST_F(RegraICMSItem, ARuleApplicationWithoutPriorityRefusesBeforeAnyLine)
{
    operacao(4, {11});
    testsupport::execute({"update tab_regra_grupo set no_prioridade = null where id_regra_grupo = 5"});
    Script::clearShown();
    EXPECT_TRUE(recusadoRegra(4));
    ASSERT_EQ(Script::shown().size(), 1u);
    EXPECT_EQ(Script::shown()[0].text,
              QStringLiteral("Informe a Prioridade da Regra do ICMS na Aplicação das Regras para ICMS"));
    EXPECT_EQ(Script::shown()[0].icon, platform::ui::Icon::Warning);
    EXPECT_EQ(umRegra("select count(*) from mov_nf_comercio_item where id_nf_comercio = 4 and cd_regra is not null"),
              QStringLiteral("0"));
    testsupport::execute({"update tab_regra_grupo set no_prioridade = 5 where id_regra_grupo = 5"});
}
