#include "platform/core/Messages.h"
#include "products/UnFotoAnexoProduto.h"
#include "products/forms/UnFotoAnexoProdutoAbas.h"
#include "shared/MainConnection.h"
#include "support/forms/ScreenSuite.h"

#include <QDir>
#include <QListWidget>
#include <QPushButton>
#include <gtest/gtest.h>

namespace incluir_risco_produto_tela {

using platform::ui::Script;
using products::TipoRisco;

// Product 71; protective equipment 71 "Luvas"; no risk sign at all.
class IncluirRiscoProdutoTela : public testsupport::ScreenSuite {
protected:
    QString nomePasta() const override { return QStringLiteral("incluir-risco-produto"); }
    void SetUp() override
    {
        ScreenSuite::SetUp();
        testsupport::execute({"delete from CAD_PRODUTO_EPI", "delete from CAD_PRODUTO_SINAL_RISCO", "delete from TAB_EPI",
                              "delete from TAB_SINALIZACAO_RISCO", "delete from CAD_PRODUTO where ID_PRODUTO = 71",
                              "insert into CAD_PRODUTO (ID_PRODUTO, CD_PRODUTO, NM_PRODUTO, DS_UNIDADE) values (71, 'P71', 'ACIDO', 'L')",
                              "insert into TAB_EPI (ID_EPI, NM_EPI) values (71, 'Luvas')"});
        shared::mainConnection().IBTransaction.commit();
    }
    static QString ligacoes(const char* tabela)
    {
        return testsupport::readValue(QStringLiteral("select count(*) from %1 where ID_PRODUTO = 71").arg(QLatin1String(tabela)));
    }
};

// Pressing "Incluir" with nothing to choose names what is missing and keeps
// the dialog open; with a choice the link is written and the dialog closes.
TEST_F(IncluirRiscoProdutoTela, SemEscolhaAvisaEComEscolhaLiga)
{
    struct Caso {
        TipoRisco tipo;
        const char* titulo;
        const char* mensagem;
        const char* tabela;
    } casos[] = {
        {TipoRisco::Sinalizacao, "Incluir Sinalização de Risco do Produto", "Informe a Sinalização de Risco do Produto",
         "CAD_PRODUTO_SINAL_RISCO"},
        {TipoRisco::EPI, "Incluir EPI do Produto", "Informe a EPI do Produto", "CAD_PRODUTO_EPI"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.titulo);
        // Luvas is already linked when the second case runs: nothing left to offer.
        if (c.tipo == TipoRisco::EPI)
            products::IncluiRiscoProduto(shared::mainConnection().IBTransaction, TipoRisco::EPI, 71, 71);
        TfrmIncluirRiscoProduto dialogo(c.tipo, 71);
        EXPECT_EQ(dialogo.windowTitle(), QString::fromUtf8(c.titulo));
        ASSERT_EQ(dialogo.lstItens->count(), 0);
        dialogo.show();
        Script::clearShown();
        clica(dialogo.btnIncluir);
        ASSERT_FALSE(Script::shown().empty());
        EXPECT_EQ(Script::shown().back().text, QString::fromUtf8(c.mensagem));
        EXPECT_EQ(Script::shown().back().icon, platform::ui::Icon::Error);
        EXPECT_TRUE(dialogo.isVisible());
        EXPECT_NE(dialogo.result(), QDialog::Accepted);
    }
    EXPECT_EQ(ligacoes("CAD_PRODUTO_SINAL_RISCO"), QStringLiteral("0"));

    products::ExcluiRiscoProduto(shared::mainConnection().IBTransaction, TipoRisco::EPI, 71, 71);
    TfrmIncluirRiscoProduto dialogo(TipoRisco::EPI, 71);
    ASSERT_EQ(dialogo.lstItens->count(), 1);
    dialogo.show();
    dialogo.grab().save(QDir(pasta).filePath(QStringLiteral("incluir-epi-produto.png")));
    Script::clearShown();
    clica(dialogo.btnIncluir);
    EXPECT_TRUE(Script::shown().empty());
    EXPECT_EQ(dialogo.result(), QDialog::Accepted);
    EXPECT_EQ(ligacoes("CAD_PRODUTO_EPI"), QStringLiteral("1"));
}

}  // namespace incluir_risco_produto_tela
