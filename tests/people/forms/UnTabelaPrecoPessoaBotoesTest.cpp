/*
 * Checks that the price table buttons of the client register follow the client's data. Client 61
 * starts with a table, so only deletion is offered; once it is confirmed, the test reads the
 * database through a separate transaction and expects the buttons to have swapped without the
 * screen being reopened.
 */
#include "data/UnDmDezeridi.h"
#include "data/UndmLookUp.h"
#include "people/UnRegrasPessoa.h"
#include "people/forms/PeopleForms.h"
#include "people/forms/UnCadastroPessoas.h"
#include "platform/db/DataSet.h"
#include "shared/MainConnection.h"
#include "support/forms/ScreenSuite.h"

#include <QPushButton>
#include <gtest/gtest.h>

namespace {

// Returns the first column of the first row as text, or an empty string when there is no row. Its
// own transaction sees only committed data, so a deletion left uncommitted by the screen would
// fail the checks.
QString umBotoes(const QString& sql)
{
    auto& c = shared::mainConnection();
    platform::db::Transaction tr(&c.IBDezeridi);
    platform::db::Query q(&c.IBDezeridi, &tr);
    q.setSql(sql);
    q.open();
    const QString v = q.eof() ? QString() : q.field(0).asString();
    q.close();
    tr.commit();
    return v;
}

// Client 61 with its own table 70; client 62 without a table.
class TabelaPrecoPessoaBotoes : public testsupport::ScreenSuite {
protected:
    QString nomePasta() const override { return QStringLiteral("tabela-preco-pessoa"); }

    static void SetUpTestSuite()
    {
        ScreenSuite::SetUpTestSuite();
        testsupport::execute({
            "insert into TAB_TABELA_PRECO (ID_TABELA_PRECO, DS_TABELA_PRECO, ST_TABELA_ATIVA) values (70, 'DA ANA', 'S')",
            "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA, CT_CLIENTE, ID_TABELA_PRECO) "
            "values (61, 'C61', 'Ana', 'ANA', 'S', 70)",
            "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA, CT_CLIENTE) values (62, 'C62', 'Bia', 'BIA', 'S')",
        });
        shared::mainConnection().IBTransaction.commit();
    }
    void SetUp() override
    {
        ScreenSuite::SetUp();
        people::forms::installPeopleForms();
        DmDezeridi = new TDmDezeridi;
        // Needs the module created just above, and runs before any screen is opened.
        people::InstalaRegrasPessoa(*DmDezeridi);
        dmLookUp = new TdmLookUp;
        mostra();
    }
    void TearDown() override
    {
        // Runs first, while the modules are still alive; they then go in reverse order of
        // creation.
        ScreenSuite::TearDown();
        delete dmLookUp;
        dmLookUp = nullptr;
        delete DmDezeridi;
        DmDezeridi = nullptr;
    }
};

TEST_F(TabelaPrecoPessoaBotoes, EstadosEExclusaoPeloCadastro)
{
    mw->ProcuraRegistro = QStringLiteral("ID_PESSOA,61");
    QWidget* tela = abre(QStringLiteral("TfrmCadastroPessoas"));
    ASSERT_NE(tela, nullptr);
    auto* criar = tela->findChild<QPushButton*>(QStringLiteral("btnCriarTabelaPreco"));
    auto* excluir = tela->findChild<QPushButton*>(QStringLiteral("btnExcluirTabelaPreco"));
    ASSERT_TRUE(criar && excluir);
    EXPECT_FALSE(criar->isEnabled());
    EXPECT_TRUE(excluir->isEnabled());

    // The answer has to be in place before the click, which asks for confirmation.
    responde(platform::ui::Yes);
    clica(excluir);
    // An empty text here means the client's reference was cleared, while the count below shows the
    // table row itself is gone.
    EXPECT_EQ(umBotoes("select ID_TABELA_PRECO from CAD_PESSOA where ID_PESSOA = 61"), QString());
    EXPECT_EQ(umBotoes("select count(*) from TAB_TABELA_PRECO where ID_TABELA_PRECO = 70"), QStringLiteral("0"));
    // The register shows the person without a table again.
    EXPECT_TRUE(criar->isEnabled());
    EXPECT_FALSE(excluir->isEnabled());
}

}  // namespace
