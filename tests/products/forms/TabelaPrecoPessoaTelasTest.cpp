#include "data/UnDmDezeridi.h"
#include "data/UnDmProdutos.h"
#include "data/UndmLookUp.h"
#include "people/UnRegrasPessoa.h"
#include "people/forms/PeopleForms.h"
#include "people/forms/UnCadastroPessoas.h"
#include "platform/core/Messages.h"
#include "platform/db/DataSet.h"
#include "products/UnRegrasTabelaPreco.h"
#include "products/forms/ProductsForms.h"
#include "products/forms/UnCriarTabelaPreco.h"
#include "products/forms/UnTabelaPrecoProduto.h"
#include "shared/MainConnection.h"
#include "support/forms/ScreenSuite.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

using platform::db::DataSetState;
using platform::ui::Script;

QString umPessoa(const QString& sql)
{
    auto& c = shared::mainConnection();
    platform::db::Transaction tr(&c.IBDezeridi);
    platform::db::Query q(&c.IBDezeridi, &tr);
    q.setSql(sql);
    q.open();
    const QString v = q.eof() || q.field(0).isNull() ? QString() : q.field(0).asString().trimmed();
    q.close();
    tr.commit();
    return v;
}

// Client 65 without a table; a table "ATACADO" already there; product 66.
class TabelaPrecoPessoaTelas : public testsupport::ScreenSuite {
protected:
    QString nomePasta() const override { return QStringLiteral("tabela-preco-telas"); }

    static void SetUpTestSuite()
    {
        ScreenSuite::SetUpTestSuite();
        testsupport::execute({
            "insert into TAB_TABELA_PRECO (ID_TABELA_PRECO, DS_TABELA_PRECO, ST_TABELA_ATIVA) values (64, 'ATACADO', 'S')",
            "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA, CT_CLIENTE) "
            "values (65, 'C65', 'Cliente Sessenta e Cinco', 'CLIENTE65', 'S')",
            "insert into CAD_PRODUTO (ID_PRODUTO, CD_PRODUTO, NM_PRODUTO, DS_UNIDADE) values (66, 'P-66', 'Parafuso', 'UN')",
        });
        shared::mainConnection().IBTransaction.commit();
    }
    void SetUp() override
    {
        ScreenSuite::SetUp();
        people::forms::installPeopleForms();
        products::forms::installProductsForms();
        DmDezeridi = new TDmDezeridi;
        people::InstalaRegrasPessoa(*DmDezeridi);
        dmLookUp = new TdmLookUp;
        dmProdutos = new TdmProdutos;
        products::InstalaRegrasTabelaPreco(*dmProdutos);
        mostra();
        mw->ProcuraRegistro = QStringLiteral("ID_PESSOA,65");
        cadastro = qobject_cast<TfrmCadastroPessoas*>(abre(QStringLiteral("TfrmCadastroPessoas")));
        ASSERT_NE(cadastro, nullptr);
        ASSERT_EQ(DmDezeridi->IBQ_Pessoas.fieldValue(QStringLiteral("ID_PESSOA")).toInt(), 65);
    }
    void TearDown() override
    {
        ScreenSuite::TearDown();
        delete dmProdutos;
        dmProdutos = nullptr;
        delete dmLookUp;
        dmLookUp = nullptr;
        delete DmDezeridi;
        DmDezeridi = nullptr;
    }
    QPushButton* botao(const char* nome) const
    {
        auto* b = cadastro->findChild<QPushButton*>(QLatin1String(nome));
        EXPECT_NE(b, nullptr) << nome;
        return b;
    }
    // The creation dialog: each name typed in turn and "Criar Tabela"
    // clicked; the proposed name is kept in `proposto`.
    void criaComNomes(QStringList nomes, QString* proposto = nullptr)
    {
        Script::queueDialog([nomes, proposto](QDialog& d) {
            auto& dialogo = dynamic_cast<TfrmCriarTabelaPreco&>(d);
            if (proposto)
                *proposto = dialogo.edtNomeTabela->text();
            EXPECT_EQ(dialogo.itIdCliente, 65);
            for (const QString& nome : nomes) {
                dialogo.edtNomeTabela->setText(nome);
                dialogo.btnCriarTabela->click();
            }
            return dialogo.result();
        });
        clica(botao("btnCriarTabelaPreco"));
    }

    TfrmCadastroPessoas* cadastro = nullptr;
};

TEST_F(TabelaPrecoPessoaTelas, CriaTabelaPrecificaProdutoERemove)
{
    // An empty and a used name are refused; the third name goes.
    QString proposto;
    criaComNomes({QStringLiteral("  "), QStringLiteral("ATACADO"), QStringLiteral("TABELA DO 65")}, &proposto);
    EXPECT_EQ(proposto, QStringLiteral("CLIENTE65"));
    const QStringList ditas = testsupport::mensagens();
    EXPECT_TRUE(ditas.contains(QStringLiteral("Informe o Nome da Tabela"))) << ditas.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(ditas.contains(QStringLiteral("Já existe uma tabela de preço com este nome")));
    const QString tabela = umPessoa(QStringLiteral("select ID_TABELA_PRECO from TAB_TABELA_PRECO where DS_TABELA_PRECO = 'TABELA DO 65'"));
    ASSERT_FALSE(tabela.isEmpty());
    EXPECT_GT(tabela.toInt(), 64);
    EXPECT_EQ(umPessoa(QStringLiteral("select ST_TABELA_ATIVA from TAB_TABELA_PRECO where ID_TABELA_PRECO = ") + tabela),
              QStringLiteral("S"));
    EXPECT_EQ(umPessoa(QStringLiteral("select ID_TABELA_PRECO from CAD_PESSOA where ID_PESSOA = 65")), tabela);
    EXPECT_EQ(DmDezeridi->IBQ_Pessoas.state(), DataSetState::Browse);
    EXPECT_FALSE(botao("btnCriarTabelaPreco")->isEnabled());
    EXPECT_TRUE(botao("btnIncluirTabelaPreco")->isEnabled());

    // A product priced in the person's table.
    clica(botao("btnIncluirTabelaPreco"));
    QApplication::processEvents();
    auto* precos = mw->findChild<TfrmTabelaPrecoProduto*>();
    ASSERT_NE(precos, nullptr);
    EXPECT_EQ(dmProdutos->IBQ_Tabela_Preco_Produto.state(), DataSetState::Insert);
    EXPECT_EQ(precos->lkTabelaPreco->currentData().toString(), tabela);
    EXPECT_TRUE(precos->chkAtivo->isChecked());
    int i = -1;
    for (int j = 0; j < precos->lkProduto->count(); ++j)
        if (precos->lkProduto->itemData(j).toInt() == 66)
            i = j;
    ASSERT_GE(i, 0);
    precos->lkProduto->setCurrentIndex(i);
    emit precos->lkProduto->activated(i);
    EXPECT_EQ(precos->edtCodigoProduto->text(), QStringLiteral("P-66"));
    precos->edtPreco->setText(QStringLiteral("12,3456"));
    emit precos->edtPreco->textEdited(precos->edtPreco->text());
    emit precos->edtPreco->editingFinished();
    clica(mw->bttSalvar);
    EXPECT_EQ(dmProdutos->IBQ_Tabela_Preco_Produto.state(), DataSetState::Browse);
    EXPECT_EQ(umPessoa(QStringLiteral("select VL_PRECO from TAB_PRECO_TABELA where ID_PRODUTO = 66 and ID_TABELA_PRECO = ") + tabela),
              QStringLiteral("12,3456"));
    EXPECT_EQ(umPessoa(QStringLiteral("select ST_ATIVO from TAB_PRECO_TABELA where ID_PRODUTO = 66")), QStringLiteral("S"));
    clica(mw->bttFechar);
    QApplication::processEvents();
    testsupport::liberaFechadas();

    // Consulting opens the prices of that table.
    clica(botao("btnConsultarTabelaPreco"));
    QApplication::processEvents();
    precos = mw->findChild<TfrmTabelaPrecoProduto*>();
    ASSERT_NE(precos, nullptr);
    auto& linhas = dmProdutos->IBQ_Tabela_Preco_Produto;
    ASSERT_TRUE(linhas.active());
    EXPECT_EQ(linhas.recordCount(), 1);
    EXPECT_EQ(linhas.fieldValue(QStringLiteral("ID_PRODUTO")).toInt(), 66);
    clica(mw->bttFechar);
    QApplication::processEvents();
    testsupport::liberaFechadas();

    // The table, used by this person alone, goes with the link.
    Script::queueAnswer(platform::ui::Yes);
    clica(botao("btnExcluirTabelaPreco"));
    EXPECT_EQ(umPessoa(QStringLiteral("select ID_TABELA_PRECO from CAD_PESSOA where ID_PESSOA = 65")), QString());
    EXPECT_EQ(umPessoa(QStringLiteral("select count(*) from TAB_TABELA_PRECO where ID_TABELA_PRECO = ") + tabela),
              QStringLiteral("0"));
    EXPECT_EQ(umPessoa(QStringLiteral("select count(*) from TAB_PRECO_TABELA where ID_TABELA_PRECO = ") + tabela),
              QStringLiteral("0"))
        << "its prices go with it";
    EXPECT_TRUE(botao("btnCriarTabelaPreco")->isEnabled());
}

TEST_F(TabelaPrecoPessoaTelas, DesistirDaCriacaoDeixaAPessoaSemTabela)
{
    Script::queueDialog([](QDialog& d) {
        d.reject();
        return int(QDialog::Rejected);
    });
    clica(botao("btnCriarTabelaPreco"));
    EXPECT_EQ(umPessoa(QStringLiteral("select ID_TABELA_PRECO from CAD_PESSOA where ID_PESSOA = 65")), QString());
    EXPECT_EQ(umPessoa(QStringLiteral("select count(*) from TAB_TABELA_PRECO where DS_TABELA_PRECO = 'CLIENTE65'")),
              QStringLiteral("0"));
    EXPECT_NE(dmProdutos->IBQ_Tabela_Preco.state(), DataSetState::Insert);
    EXPECT_TRUE(botao("btnCriarTabelaPreco")->isEnabled());
}

}  // namespace
