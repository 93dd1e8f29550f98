#include "commercial/UnRegrasMotivosCanais.h"
#include "data/UnDmDezeridi.h"
#include "platform/core/Abort.h"
#include "platform/core/Messages.h"
#include "shared/MainConnection.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>
#include <memory>

using platform::db::DataSet;
using platform::ui::Script;

namespace {

class MotivosCanais : public testsupport::DatabaseSuite {
protected:
    static void SetUpTestSuite()
    {
        DatabaseSuite::SetUpTestSuite();
        // An option of another list, which the motives never show.
        testsupport::execute({QStringLiteral("insert into TAB_OPCAO_TABELA (ID_OPCAO_TABELA, ID_TABELA, DS_OPCAO_TABELA) "
                                             "values (9100, 46, 'OUTRA LISTA DE OPCOES')")});
        shared::mainConnection().IBTransaction.commit();
    }
    void SetUp() override
    {
        DatabaseSuite::SetUp();
        Script::install();
        dm = std::make_unique<TDmDezeridi>();
        commercial::InstalaRegrasMotivosCanais(*dm);
        for (DataSet* ds : {&dm->IBQ_MotivoCancelamento, &dm->IBQ_CanalDivulgacao}) {
            ds->open();
            ds->fetchAll();
        }
    }
    void TearDown() override
    {
        dm.reset();
        Script::uninstall();
        shared::mainConnection().IBTransaction.rollback();
        DatabaseSuite::TearDown();
    }

    std::unique_ptr<TDmDezeridi> dm;
};

TEST_F(MotivosCanais, MotivoDeQuinzeCaracteresSemOsBrancosDasPontas)
{
    auto& m = dm->IBQ_MotivoCancelamento;
    // The installation ships the standard motives; the list shows those only.
    m.fetchAll();
    const int instalados = m.recordCount();
    EXPECT_EQ(testsupport::readValue(QStringLiteral("select count(*) from TAB_OPCAO_TABELA where ID_TABELA = 45")).toInt(),
              instalados);
    const struct {
        const char* motivo;
        bool aceito;
    } casos[] = {
        {"CLIENTE DESISTI", true},         // 15
        {"CLIENTE DESIST", false},         // 14
        {"   CLIENTE DESIST   ", false},   // 14 between blanks
        {"  PRODUTO EM FALTA  ", true},
        {"", false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.motivo);
        m.insert();
        m.setFieldValue(QStringLiteral("DS_OPCAO_TABELA"), QString::fromLatin1(c.motivo));
        // Whatever list is typed, a motive belongs to list 45.
        m.setFieldValue(QStringLiteral("ID_TABELA"), 46);
        Script::clearShown();
        try {
            m.post();
            m.applyUpdates();
            EXPECT_TRUE(c.aceito);
            EXPECT_TRUE(Script::shown().empty());
        } catch (const platform::SilentAbort&) {
            EXPECT_FALSE(c.aceito);
            ASSERT_EQ(Script::shown().size(), 1u);
            EXPECT_EQ(Script::shown()[0].text, QStringLiteral("O Motivo do Cancelamento deve ter no mínimo 15 caracteres."));
            EXPECT_EQ(Script::shown()[0].icon, platform::ui::Icon::Warning);
            EXPECT_EQ(m.fieldByName(QStringLiteral("DS_OPCAO_TABELA")).asString(), QString::fromLatin1(c.motivo));
            m.cancel();
        }
    }
    EXPECT_EQ(testsupport::readValue(QStringLiteral("select count(*) from TAB_OPCAO_TABELA where ID_TABELA = 45")).toInt(),
              instalados + 2);
    // Reopened, the list shows its own motives only.
    m.close();
    m.open();
    m.fetchAll();
    EXPECT_EQ(m.recordCount(), instalados + 2);
}

TEST_F(MotivosCanais, NovoCanalAtivo)
{
    auto& c = dm->IBQ_CanalDivulgacao;
    c.insert();
    EXPECT_EQ(c.fieldByName(QStringLiteral("ST_ATIVO")).asString(), QStringLiteral("S"));
    c.setFieldValue(QStringLiteral("DS_CANAL_DIVULGACAO"), QStringLiteral("RADIO"));
    c.post();
    c.applyUpdates();
    EXPECT_EQ(testsupport::readValue(QStringLiteral("select ST_ATIVO from TAB_CANAL_DIVULGACAO where DS_CANAL_DIVULGACAO = 'RADIO'")),
              QStringLiteral("S"));
}

}  // namespace
