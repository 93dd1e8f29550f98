#include "data/UnDmProdutos.h"
#include "platform/core/Messages.h"
#include "platform/db/DataSet.h"
#include "products/UnRegrasCodigoProduto.h"
#include "products/UnRegrasProduto.h"
#include "products/forms/ProductsForms.h"
#include "products/forms/UnCadastroCodigoIdentificacaoProduto.h"
#include "products/forms/UnCodigosProdutoAba.h"
#include "products/forms/UnCodigosProdutoDialogos.h"
#include "shared/MainConnection.h"
#include "shared/UnSeleciona.h"
#include "support/forms/ScreenSuite.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>
#include <memory>

namespace {

using platform::db::DataSetState;
using platform::ui::Script;
using testsupport::mensagens;

// One value read on a transaction of its own: what other workstations see.
QString um(const QString& sql)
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

// Every code row and both product codes, as committed.
QString retrato()
{
    return um(QStringLiteral(
               "select list(ID_PRODUTO || ':' || CT_CATEGORIA || ':' || CD_PRODUTO || ':' || coalesce(ID_PROPRIETARIO, ''), ';') from "
               "(select * from CAD_PRODUTO_CODIGO order by ID_PRODUTO, CT_CATEGORIA, CD_PRODUTO, ID_PROPRIETARIO)"))
           + QStringLiteral(" | ")
           + um(QStringLiteral("select list(ID_PRODUTO || ':' || CD_PRODUTO || ':' || CD_PRODUTO_FAB, ';') from "
                               "(select * from CAD_PRODUTO order by ID_PRODUTO)"));
}

// Types into an edit and leaves it, as a user does.
void digita(QLineEdit* edit, const char* texto)
{
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClicks(edit, QString::fromLatin1(texto));
    emit edit->editingFinished();
}

// Products 1 "P1" (for NF "NF1") and 2 "P2" (for NF "NF2"), whose "I" and
// "N" rows the database writes; product 2 also has the code "X" of supplier
// 70. The register's product is 1, its code list on the tab.
class CadastroCodigoTelas : public testsupport::ScreenSuite {
protected:
    QString nomePasta() const override { return QStringLiteral("cadastro-codigo-telas"); }

    void SetUp() override
    {
        ScreenSuite::SetUp();
        testsupport::execute({
            "delete from CAD_PRODUTO_CODIGO",
            "delete from TAB_PRODUTO_FORNECEDOR",
            "delete from CAD_PRODUTO_PRECO_QTD",
            "delete from CAD_PRODUTO",
            "delete from CAD_PESSOA where ID_PESSOA in (70, 71)",
            "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA, CT_FORNECEDOR) "
            "values (70, '70', 'Fornecedor A Ltda', 'FORNECEDOR A', 'S')",
            "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA, CT_FORNECEDOR) "
            "values (71, '71', 'Fornecedor B Ltda', 'FORNECEDOR B', 'S')",
            "insert into CAD_PRODUTO (ID_PRODUTO, CD_PRODUTO, CD_PRODUTO_FAB, NM_PRODUTO, DS_UNIDADE) "
            "values (1, 'P1', 'NF1', 'Parafuso', 'UN')",
            "insert into CAD_PRODUTO (ID_PRODUTO, CD_PRODUTO, CD_PRODUTO_FAB, NM_PRODUTO, DS_UNIDADE) "
            "values (2, 'P2', 'NF2', 'Porca', 'UN')",
            "insert into CAD_PRODUTO_CODIGO (ID_PRODUTO, ID_PROPRIETARIO, CT_CATEGORIA, CD_PRODUTO) values (2, 70, 'O', 'X')",
        });
        shared::mainConnection().IBTransaction.commit();
        products::forms::installProductsForms();
        shared::setPersonSearchLauncher([this](const QString& tipo) {
            tiposPesquisados << tipo;
            return proximaPessoa;
        });
        dmProdutos = new TdmProdutos;
        products::InstalaRegrasProduto(*dmProdutos);
        products::InstalaRegrasCodigoProduto(*dmProdutos);
        mostra();
        dmProdutos->IBQ_Produto.open();
        ASSERT_TRUE(dmProdutos->IBQ_Produto.locate(QStringLiteral("ID_PRODUTO"), 1));
        aba = std::make_unique<TfraCodigosProduto>();
        aba->mostraProduto(1);
        Script::clearShown();
    }

    void TearDown() override
    {
        aba.reset();
        ScreenSuite::TearDown();
        shared::setPersonSearchLauncher({});
        delete dmProdutos;
        dmProdutos = nullptr;
    }

    TfrmCadastroCodigoIdentificacaoProduto* dialogo() const
    {
        return qobject_cast<TfrmCadastroCodigoIdentificacaoProduto*>(aba->dialogo());
    }
    platform::db::DataSet& ds() const { return dmProdutos->IBQ_CodigoIdentificacaoProduto; }
    // Puts the list on its row of that code.
    void escolheNaLista(const char* codigo) const
    {
        for (int r = 0; r < aba->RxDBGrid2->rowCount(); ++r)
            if (aba->RxDBGrid2->item(r, 1)->text() == QLatin1String(codigo))
                aba->RxDBGrid2->setCurrentCell(r, 0);
        ASSERT_EQ(aba->RxDBGrid2->item(aba->RxDBGrid2->currentRow(), 1)->text(), QLatin1String(codigo));
    }
    // Closes the dialog, dropping a row still being changed.
    void fechaDescartando()
    {
        if (auto* d = dialogo()) {
            if (ds().state() == DataSetState::Edit || ds().state() == DataSetState::Insert)
                responde(platform::ui::No);
            d->close();
        }
        testsupport::liberaFechadas();
        ASSERT_EQ(dialogo(), nullptr);
    }

    std::unique_ptr<TfraCodigosProduto> aba;
    QStringList tiposPesquisados;
    int proximaPessoa = 0;
};

// "Incluir (3)" opens the dialog on a new "O" code of the product, saved by
// the toolbar; "Alterar (3)" opens it on the chosen code, and a changed
// internal code becomes the product's code (its code for NF stays, the
// product has an "N" row).
TEST_F(CadastroCodigoTelas, IncluiEAlteraPelaListaEPeloDialogo)
{
    ASSERT_EQ(aba->lblQtdeCodigo->text(), QStringLiteral("2"));
    const QString projeto = ds().sqlText();
    clica(aba->btnIncluirCodigo);
    TfrmCadastroCodigoIdentificacaoProduto* d = dialogo();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->windowTitle(), QStringLiteral("Código de Identificação do Produto - P1 - Parafuso"));
    ASSERT_EQ(ds().state(), DataSetState::Insert);
    EXPECT_EQ(ds().fieldByName(QStringLiteral("ID_PRODUTO")).asInteger(), 1);
    EXPECT_TRUE(d->rbOutros->isChecked()) << "the product has codes: a new one is another code";
    QTest::keyClicks(d->DBEdit1, QStringLiteral("abc-1"));
    EXPECT_EQ(d->DBEdit1->text(), QStringLiteral("ABC-1"));
    clica(mw->bttSalvar);
    EXPECT_EQ(ds().state(), DataSetState::Browse);
    EXPECT_EQ(retrato(), QStringLiteral("1:I:P1:;1:N:NF1:;1:O:ABC-1:;2:I:P2:;2:N:NF2:;2:O:X:70 | 1:P1:NF1;2:P2:NF2"));
    d->close();
    testsupport::liberaFechadas();
    EXPECT_EQ(dialogo(), nullptr);
    EXPECT_EQ(aba->lblQtdeCodigo->text(), QStringLiteral("3")) << "closing refreshes the list";
    EXPECT_EQ(ds().sqlText(), projeto) << "the shared dataset gets its own statement back";

    escolheNaLista("P1");
    clica(aba->btnAlterarCodigo);
    d = dialogo();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(ds().state(), DataSetState::Browse);
    EXPECT_EQ(ds().recordCount(), 3) << "the dialog holds the product's codes only";
    EXPECT_EQ(ds().fieldByName(QStringLiteral("CD_PRODUTO")).asString(), QStringLiteral("P1"));
    EXPECT_TRUE(d->rbInterno->isChecked());
    digita(d->DBEdit1, "p1b");
    clica(mw->bttSalvar);
    EXPECT_TRUE(mensagens().isEmpty()) << mensagens().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(retrato(), QStringLiteral("1:I:P1B:;1:N:NF1:;1:O:ABC-1:;2:I:P2:;2:N:NF2:;2:O:X:70 | 1:P1B:NF1;2:P2:NF2"));
    EXPECT_EQ(dmProdutos->IBQ_Produto.fieldByName(QStringLiteral("CD_PRODUTO")).asString(), QStringLiteral("P1B"));
    d->close();
    testsupport::liberaFechadas();
    EXPECT_EQ(aba->RxDBGrid2->item(0, 1)->text(), QStringLiteral("P1B"));
}

// A product without codes: its first code is its internal code, and it
// becomes both product codes.
TEST_F(CadastroCodigoTelas, PrimeiroCodigoEInterno)
{
    testsupport::execute({"delete from CAD_PRODUTO_CODIGO where ID_PRODUTO = 1"});
    shared::mainConnection().IBTransaction.commit();
    aba->mostraProduto(1);
    ASSERT_EQ(aba->lblQtdeCodigo->text(), QStringLiteral("0"));
    clica(aba->btnIncluirCodigo);
    TfrmCadastroCodigoIdentificacaoProduto* d = dialogo();
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(d->rbInterno->isChecked());
    digita(d->DBEdit1, "q-1");
    clica(mw->bttSalvar);
    EXPECT_EQ(um(QStringLiteral("select CD_PRODUTO || '/' || CD_PRODUTO_FAB from CAD_PRODUTO where ID_PRODUTO = 1")), QStringLiteral("Q-1/Q-1"));
    EXPECT_EQ(um(QStringLiteral("select list(CT_CATEGORIA || ':' || CD_PRODUTO) from CAD_PRODUTO_CODIGO where ID_PRODUTO = 1")),
              QStringLiteral("I:Q-1"));
}

// Codes already used are refused with their message; nothing is written,
// and the row stays in edit with what the user typed.
TEST_F(CadastroCodigoTelas, CodigoRepetidoRecusadoSemGravar)
{
    struct Caso {
        const char* nome;
        const char* linha;  // the list's code to change; null: a new code
        const char* codigo;
        int dono;
        const char* mensagem;
    };
    const Caso casos[] = {
        {"another code without owner, while supplier 70 has it", nullptr, "x", 0, "Já existe outro produto com este mesmo código"},
        {"another code of the same supplier", nullptr, "x", 70, "Já existe outro produto deste fornecedor com este mesmo código"},
        {"the internal code of another product", "P1", "p2", 0, "Já existe outro produto com este mesmo código interno"},
        {"the code for NF of another product", "NF1", "nf2", 0, "Já existe outro produto com este mesmo código para NF"},
    };
    const QString antes = retrato();
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        if (c.linha) {
            escolheNaLista(c.linha);
            clica(aba->btnAlterarCodigo);
        } else {
            clica(aba->btnIncluirCodigo);
        }
        TfrmCadastroCodigoIdentificacaoProduto* d = dialogo();
        ASSERT_NE(d, nullptr);
        digita(d->DBEdit1, c.codigo);
        if (c.dono) {
            proximaPessoa = c.dono;
            clica(d->btnPesquisaProprietario);
        }
        Script::clearShown();
        clica(mw->bttSalvar);
        EXPECT_EQ(mensagens(), QStringList{QString::fromUtf8(c.mensagem)});
        EXPECT_EQ(retrato(), antes);
        EXPECT_TRUE(ds().state() == DataSetState::Edit || ds().state() == DataSetState::Insert);
        EXPECT_EQ(ds().fieldByName(QStringLiteral("CD_PRODUTO")).asString(), QString::fromLatin1(c.codigo).toUpper());
        EXPECT_EQ(dmProdutos->IBQ_Produto.fieldByName(QStringLiteral("CD_PRODUTO")).asString(), QStringLiteral("P1"));
        fechaDescartando();
    }
    EXPECT_EQ(retrato(), antes);
}

// An "O" code with its owner from the supplier search: another supplier
// may hold the same code; the internal code takes no owner; choosing "Código
// p/ NF" drops the owner; "Retirar Fornecedor" saves the code without one.
TEST_F(CadastroCodigoTelas, CodigoDeFornecedor)
{
    clica(aba->btnIncluirCodigo);
    TfrmCadastroCodigoIdentificacaoProduto* d = dialogo();
    ASSERT_NE(d, nullptr);
    digita(d->DBEdit1, "x");
    proximaPessoa = 71;
    clica(d->btnPesquisaProprietario);
    EXPECT_EQ(tiposPesquisados, QStringList{QStringLiteral("F")});
    EXPECT_EQ(d->mskProprietario->text(), QStringLiteral("FORNECEDOR B"));
    clica(mw->bttSalvar);
    EXPECT_TRUE(mensagens().isEmpty()) << mensagens().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(um(QStringLiteral("select list(CT_CATEGORIA || ':' || CD_PRODUTO || ':' || ID_PROPRIETARIO) from CAD_PRODUTO_CODIGO "
                                "where ID_PRODUTO = 1 and ID_PROPRIETARIO is not null")),
              QStringLiteral("O:X:71"));
    const int chave = ds().fieldByName(QStringLiteral("ID_PRODUTO_CODIGO")).asInteger();

    // The owner of the internal code is refused without a search.
    ASSERT_TRUE(ds().locate(QStringLiteral("CT_CATEGORIA"), QStringLiteral("I")));
    EXPECT_TRUE(d->rbInterno->isChecked());
    EXPECT_EQ(d->mskProprietario->text(), QString());
    Script::clearShown();
    clica(d->btnPesquisaProprietario);
    EXPECT_EQ(mensagens(), QStringList{QStringLiteral("Não permite informar o Fornecedor para Código Interno")});
    EXPECT_EQ(tiposPesquisados.size(), 1);

    // Another category for the supplier's code clears its owner.
    ASSERT_TRUE(ds().locate(QStringLiteral("ID_PRODUTO_CODIGO"), chave));
    EXPECT_TRUE(d->rbOutros->isChecked());
    EXPECT_EQ(d->mskProprietario->text(), QStringLiteral("FORNECEDOR B"));
    d->rbNF->click();
    EXPECT_EQ(ds().state(), DataSetState::Edit);
    EXPECT_EQ(ds().fieldByName(QStringLiteral("CT_CATEGORIA")).asString(), QStringLiteral("N"));
    EXPECT_TRUE(ds().fieldByName(QStringLiteral("ID_PROPRIETARIO")).isNull());
    EXPECT_EQ(d->mskProprietario->text(), QString());
    clica(mw->bttCancelar);
    EXPECT_EQ(ds().fieldByName(QStringLiteral("ID_PROPRIETARIO")).asInteger(), 71);
    EXPECT_TRUE(d->rbOutros->isChecked());

    // "Retirar Fornecedor" saves at once: refused while supplier 70 has the
    // same code (an ownerless code is unique among all), stored once it
    // does not.
    Script::clearShown();
    clica(d->btnCancelarProprietario);
    EXPECT_EQ(mensagens(), QStringList{QStringLiteral("Já existe outro produto com este mesmo código")});
    EXPECT_EQ(um(QStringLiteral("select ID_PROPRIETARIO from CAD_PRODUTO_CODIGO where ID_PRODUTO_CODIGO = %1").arg(chave)),
              QStringLiteral("71"));
    clica(mw->bttCancelar);
    testsupport::execute({"update CAD_PRODUTO_CODIGO set CD_PRODUTO = 'Y' where ID_PRODUTO = 2 and CT_CATEGORIA = 'O'"});
    shared::mainConnection().IBTransaction.commitRetaining();
    Script::clearShown();
    clica(d->btnCancelarProprietario);
    EXPECT_TRUE(mensagens().isEmpty()) << mensagens().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(ds().state(), DataSetState::Browse);
    EXPECT_EQ(d->mskProprietario->text(), QString());
    EXPECT_EQ(um(QStringLiteral("select coalesce(ID_PROPRIETARIO, 0) from CAD_PRODUTO_CODIGO where ID_PRODUTO_CODIGO = %1").arg(chave)),
              QStringLiteral("0"));
}

// "Gerar Código com Prefixo" writes the next code of the code table into
// the row.
TEST_F(CadastroCodigoTelas, GerarCodigoNoDialogo)
{
    clica(aba->btnIncluirCodigo);
    TfrmCadastroCodigoIdentificacaoProduto* d = dialogo();
    ASSERT_NE(d, nullptr);
    clica(d->btnGerarCodigo);
    auto* gerar = d->findChild<TfrmGerarCodigoProduto*>();
    ASSERT_NE(gerar, nullptr);
    QTest::keyClicks(gerar->mskPrefixo, QStringLiteral("nf"));
    clica(gerar->btnConfirmar);
    EXPECT_EQ(d->DBEdit1->text(), QStringLiteral("NF3"));
    clica(mw->bttSalvar);
    EXPECT_EQ(um(QStringLiteral("select CT_CATEGORIA from CAD_PRODUTO_CODIGO where CD_PRODUTO = 'NF3'")), QStringLiteral("O"));
}

// The fill dialog on an empty code table: one "I" row per product code and
// one "N" row per different code for NF; it closes itself; on a table that
// holds rows it writes nothing.
TEST_F(CadastroCodigoTelas, PreenchimentoDaTabelaPeloDialogo)
{
    aba.reset();
    testsupport::execute({"delete from CAD_PRODUTO_CODIGO"});
    shared::mainConnection().IBTransaction.commit();
    auto roda = [] {
        auto d = std::make_unique<TfrmAtualizaCodigoProduto>();
        d->show();
        QElapsedTimer t;
        t.start();
        while (d->isVisible() && t.elapsed() < 10000)
            QApplication::processEvents(QEventLoop::AllEvents, 50);
        EXPECT_FALSE(d->isVisible()) << "the dialog closes itself";
        EXPECT_EQ(d->Gauge->value(), d->Gauge->maximum());
        return d;
    };
    {
        auto d = roda();
        EXPECT_EQ(d->windowTitle(), QStringLiteral("Processamento Concluído"));
        EXPECT_TRUE(d->Gauge->isHidden());
        EXPECT_TRUE(d->lblLegenda->isHidden());
    }
    const QString cheia = retrato();
    EXPECT_EQ(cheia, QStringLiteral("1:I:P1:;1:N:NF1:;2:I:P2:;2:N:NF2: | 1:P1:NF1;2:P2:NF2"));
    {
        auto d = roda();
        EXPECT_EQ(d->windowTitle(), QStringLiteral("Aguarde ...")) << "a table with rows is left as it is";
    }
    EXPECT_EQ(retrato(), cheia);
}

}  // namespace
