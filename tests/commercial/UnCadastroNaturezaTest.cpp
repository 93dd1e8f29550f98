#include "Fixtures.h"

#include "commercial/UnCadastroNatureza.h"
#include "commercial/UnRegrasNatureza.h"
#include "data/UnDmDezeridi.h"
#include "platform/core/Messages.h"
#include "shared/UnLog.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>
#include <memory>

using platform::ui::Script;

namespace {

// Type 1 "VENDA" (code "101", CFOP2 5405) stored and committed.
class CadastroNatureza : public testsupport::DatabaseSuite {
public:
    void SetUp() override
    {
        DatabaseSuite::SetUp();
        fixtures::limpa({"TAB_NAT_OPERACAO"});
        fixtures::sql({"insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO, ID_TP_MOV_ESTOQUE, "
                       "CD_CFOP2, TX_MSG_FISCO) values (1, '101', 'VENDA', 2, '5405', 'msg')"});
        fixtures::commit();
        shared::setLogUserSource([] { return 0; });
        Script::install();
        dm = std::make_unique<TDmDezeridi>();
        commercial::InstalaRegrasNatureza(*dm);
        dm->IBQ_Nat_Operacao.open();
        dm->IBQ_Nat_Operacao.fetchAll();
    }
    void TearDown() override
    {
        dm.reset();
        Script::uninstall();
        shared::setLogUserSource({});
        shared::mainConnection().IBTransaction.rollback();
        DatabaseSuite::TearDown();
    }
    std::unique_ptr<TDmDezeridi> dm;
};

TEST_F(CadastroNatureza, LeavingCfop4FillsOnlyTheEmptyCfops)
{
    auto& n = dm->IBQ_Nat_Operacao;
    commercial::PreencheCFOPs(n);  // empty CD_CFOP4: nothing
    EXPECT_EQ(n.state(), platform::db::DataSetState::Browse);
    n.edit();
    n.setFieldValue(QStringLiteral("CD_CFOP4"), QStringLiteral("5102"));
    commercial::PreencheCFOPs(n);
    EXPECT_EQ(n.fieldByName(QStringLiteral("CD_CFOP")).asString(), QStringLiteral("5102"));
    EXPECT_EQ(n.fieldByName(QStringLiteral("CD_CFOP5")).asString(), QStringLiteral("5102"));
    EXPECT_EQ(n.fieldByName(QStringLiteral("CD_CFOP2")).asString(), QStringLiteral("5405"));
    n.cancel();
}

TEST_F(CadastroNatureza, DuplicationCopiesAllButTheKeyAndCancelLeavesNothing)
{
    auto& n = dm->IBQ_Nat_Operacao;
    Script::clearShown();
    commercial::DuplicaNatureza(n);
    ASSERT_EQ(Script::shown().size(), 1u);
    EXPECT_EQ(Script::shown().back().text, QStringLiteral("Duplicação Realizada com Sucesso!"));
    EXPECT_EQ(n.state(), platform::db::DataSetState::Insert);
    EXPECT_TRUE(n.fieldByName(QStringLiteral("ID_NAT_OPERACAO")).isNull() ||
                n.fieldByName(QStringLiteral("ID_NAT_OPERACAO")).asInteger() != 1);
    EXPECT_EQ(n.fieldByName(QStringLiteral("NM_NATUREZA_INTERNO")).asString(), QStringLiteral("VENDA"));
    EXPECT_EQ(n.fieldByName(QStringLiteral("CD_CFOP2")).asString(), QStringLiteral("5405"));
    EXPECT_EQ(n.fieldByName(QStringLiteral("TX_MSG_FISCO")).asString(), QStringLiteral("msg"));
    n.cancel();
    EXPECT_EQ(n.recordCount(), 1);
    EXPECT_EQ(fixtures::le(QStringLiteral("select count(*) from TAB_NAT_OPERACAO")), QStringLiteral("1"));
}

TEST(ImagemNatureza, FoundWhateverTheCaseOfTheExtension)
{
    const QString pasta = testsupport::workFolder(QStringLiteral("imagens_natureza"));
    EXPECT_EQ(commercial::ArquivoImagemNatureza(pasta, commercial::ImagemNatureza::Cabecalho, 12),
              QDir(pasta).filePath(QStringLiteral("Cab12.JPG")));
    QFile f(QDir(pasta).filePath(QStringLiteral("Rod12.jpg")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    EXPECT_EQ(commercial::ArquivoImagemNatureza(pasta, commercial::ImagemNatureza::Rodape, 12),
              QDir(pasta).filePath(QStringLiteral("Rod12.jpg")));
    EXPECT_EQ(commercial::ArquivoImagemNatureza(pasta, commercial::ImagemNatureza::Rodape, 1),
              QDir(pasta).filePath(QStringLiteral("Rod1.JPG")));
}

}  // namespace
