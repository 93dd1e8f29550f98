#include "people/forms/UnPesquisaAvancadaPessoas.h"
#include "platform/ui/DataSetModel.h"
#include "shared/MainConnection.h"
#include "shell/forms/FormRegistry.h"
#include "shell/forms/UnBuscaRapida.h"
#include "shell/forms/UnMenuPrincipal.h"
#include "support/forms/ScreenSuite.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>
#include <algorithm>
#include <functional>

using platform::ui::Script;

namespace {

// In city 9611: 9601 "XAVANTE D'OESTE" client at "RUA DO PORTO" 10; 9602
// "XAVANTE COMERCIO" supplier with two addresses, "RUA DO PORTO" 20 and "AV
// CENTRAL" (CEP 88100000); 9603 "OUTRO NOME" at "RUA DO PORTO" 30.
class PesquisaAvancadaPessoasTela : public testsupport::ScreenSuite {
protected:
    QString nomePasta() const override { return QStringLiteral("pesquisa-avancada-pessoas"); }

    static void SetUpTestSuite()
    {
        ScreenSuite::SetUpTestSuite();
        testsupport::execute({
            "insert into TAB_ESTADO (SG_ESTADO, NM_ESTADO, ID_ST_ESTADO) values ('ZX', 'TESTE', 2)",
            "insert into TAB_CIDADE (ID_CIDADE, NM_CIDADE, SG_ESTADO) values (9611, 'Porto', 'ZX')",
            "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA, CT_CLIENTE, CT_FORNECEDOR)"
            " values (9601, 'X1', 'XAVANTE D''OESTE', 'XAVANTE', 'S', 'N')",
            "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA, CT_CLIENTE, CT_FORNECEDOR)"
            " values (9602, 'X2', 'XAVANTE COMERCIO', 'XAVCOM', 'N', 'S')",
            "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA, CT_CLIENTE, CT_FORNECEDOR)"
            " values (9603, 'X3', 'OUTRO NOME', 'OUTRO', 'N', 'N')",
            "insert into CAD_END_PESSOA (ID_END_PESSOA, ID_PESSOA, NO_CEP, ID_CIDADE, NM_LOGRADOURO, DS_NUMERO, ST_FATURA)"
            " values (9601, 9601, '88000000', 9611, 'RUA DO PORTO', '10', 'S')",
            "insert into CAD_END_PESSOA (ID_END_PESSOA, ID_PESSOA, NO_CEP, ID_CIDADE, NM_LOGRADOURO, DS_NUMERO, ST_FATURA)"
            " values (9602, 9602, '88000000', 9611, 'RUA DO PORTO', '20', 'S')",
            "insert into CAD_END_PESSOA (ID_END_PESSOA, ID_PESSOA, NO_CEP, ID_CIDADE, NM_LOGRADOURO, DS_NUMERO, ST_FATURA)"
            " values (9603, 9602, '88100000', 9611, 'AV CENTRAL', '1', 'N')",
            "insert into CAD_END_PESSOA (ID_END_PESSOA, ID_PESSOA, NO_CEP, ID_CIDADE, NM_LOGRADOURO, DS_NUMERO, ST_FATURA)"
            " values (9604, 9603, '88000000', 9611, 'RUA DO PORTO', '30', 'S')",
        });
        shared::mainConnection().IBTransaction.commit();
    }
    void SetUp() override
    {
        ScreenSuite::SetUp();
        people::forms::installPesquisaAvancadaPessoas();
        mostra();
    }
    void TearDown() override
    {
        Script::clearShown();
        ScreenSuite::TearDown();
    }

    TfrmBuscaRapida& busca() { return *mw->buscaRapida; }

    // The main window's "Avançada" of the person search, with the dialog
    // driven by `passo`.
    void pesquisa(const std::function<void(TfrmPesquisaAvancadaPessoas&)>& passo)
    {
        Script::queueDialog([passo](QDialog& d) {
            auto& f = dynamic_cast<TfrmPesquisaAvancadaPessoas&>(d);
            f.show();
            passo(f);
            const int r = f.result();
            f.hide();
            return r;
        });
        clica(busca().btnPesquisaAvancada);
    }

    // The persons a grid's model lists, in its order.
    static QList<int> pessoas(const platform::ui::DataSetModel* modelo)
    {
        QList<int> ids;
        for (int r = 0; r < modelo->rowCount(); ++r)
            ids << modelo->value(r, QStringLiteral("ID_PESSOA")).toInt();
        return ids;
    }
};

// A name of two words in any order lists the persons in the person grid,
// with the count behind the label; the main window's statement is spent.
TEST_F(PesquisaAvancadaPessoasTela, ONomeListaPessoasNaGradeDePessoas)
{
    pesquisa([](TfrmPesquisaAvancadaPessoas& f) {
        EXPECT_EQ(f.windowTitle(), QStringLiteral("Pesquisa Avançada de Pessoas"));
        EXPECT_EQ(f.lkCidade->currentText(), QStringLiteral("<Todas>"));
        EXPECT_GE(f.lkEstado->findText(QStringLiteral("ZX")), 1);
        EXPECT_FALSE(f.ckCategorias[people::PesqCliente]->isEnabled());
        QTest::keyClicks(f.edtNome, QStringLiteral("oeste xavante"));
        QTest::keyClick(f.edtNome, Qt::Key_F12);
    });
    // Neither the lists nor the search had anything to say.
    EXPECT_TRUE(testsupport::mensagens().isEmpty()) << testsupport::mensagens().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(mw->Label6->text(), QStringLiteral("Qtde de Pessoas Encontradas : 1"));
    EXPECT_TRUE(busca().RxDBGrid3->isVisibleTo(mw.get()));
    EXPECT_FALSE(busca().dbgEndereco->isVisibleTo(mw.get()));
    EXPECT_EQ(pessoas(busca().modeloPessoas), QList<int>{9601});
    EXPECT_TRUE(mw->sSQL_Pes.text.isEmpty());

    // Only the suppliers among the "XAVANTE".
    pesquisa([](TfrmPesquisaAvancadaPessoas& f) {
        QTest::keyClicks(f.edtNome, QStringLiteral("xavante"));
        f.ckApenasCategorias->setChecked(true);
        EXPECT_TRUE(f.ckCategorias[people::PesqFornecedor]->isEnabled());
        f.ckCategorias[people::PesqFornecedor]->setChecked(true);
        f.btnPesquisar->click();
    });
    EXPECT_EQ(pessoas(busca().modeloPessoas), QList<int>{9602});

    // "Fechar" leaves the result as it was.
    pesquisa([](TfrmPesquisaAvancadaPessoas& f) {
        QTest::keyClicks(f.edtNome, QStringLiteral("outro"));
        f.btnFechar->click();
    });
    EXPECT_EQ(pessoas(busca().modeloPessoas), QList<int>{9602});
    EXPECT_TRUE(busca().RxDBGrid3->isVisibleTo(mw.get()));
}

// An address field asks for the address list: one row per address, shown in
// the address grid; the flag is lowered again for the next search.
TEST_F(PesquisaAvancadaPessoasTela, UmCampoDeEnderecoMostraAGradeDeEnderecos)
{
    pesquisa([](TfrmPesquisaAvancadaPessoas& f) {
        QTest::keyClicks(f.edtEndereco, QStringLiteral("rua do porto"));
        QTest::keyClicks(f.edtNome, QStringLiteral("xavante"));
        f.btnPesquisar->click();
        EXPECT_TRUE(f.ckMostrarEnderecos->isChecked());
    });
    EXPECT_EQ(mw->Label6->text(), QStringLiteral("Qtde de Endereços Encontrados : 2"));
    EXPECT_TRUE(busca().dbgEndereco->isVisibleTo(mw.get()));
    EXPECT_FALSE(busca().RxDBGrid3->isVisibleTo(mw.get()));
    QList<int> ids = pessoas(busca().modeloEnderecos);
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(ids, (QList<int>{9601, 9602}));
    EXPECT_FALSE(mw->bPesquisaEndereco);

    // The box alone: every address of the persons, the CEP typed as digits only.
    pesquisa([](TfrmPesquisaAvancadaPessoas& f) {
        QTest::keyClicks(f.edtCEP, QStringLiteral("881-00"));
        EXPECT_EQ(f.edtCEP->text(), QStringLiteral("88100"));
        f.btnPesquisar->click();
    });
    EXPECT_EQ(mw->Label6->text(), QStringLiteral("Qtde de Endereços Encontrados : 1"));
    EXPECT_EQ(pessoas(busca().modeloEnderecos), QList<int>{9602});
    EXPECT_EQ(busca().modeloEnderecos->value(0, QStringLiteral("NM_LOGRADOURO")).toString(), QStringLiteral("AV CENTRAL"));

    // Back to a person list: the person grid again.
    pesquisa([](TfrmPesquisaAvancadaPessoas& f) {
        QTest::keyClicks(f.edtNome, QStringLiteral("d'oeste"));
        f.btnPesquisar->click();
    });
    EXPECT_TRUE(busca().RxDBGrid3->isVisibleTo(mw.get()));
    EXPECT_EQ(pessoas(busca().modeloPessoas), QList<int>{9601});
}

}  // namespace
