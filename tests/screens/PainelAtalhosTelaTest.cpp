#include "screens/Programa.h"

#include "finance/forms/UnMovimentoContas.h"
#include "finance/forms/UnMovimentoFinanceiroTela.h"
#include "printing/forms/UnParRelEtiquetaProduto.h"
#include "products/forms/UnFaixaPrecoConsulta.h"
#include "stock/forms/UnConsultarHistoricoMovimento.h"

#include "platform/core/Pending.h"
#include "platform/ui/DataSetModel.h"
#include "platform/ui/Messages.h"
#include "shared/MainConnection.h"
#include "shell/forms/Application.h"
#include "support/TestDatabase.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QDialog>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMdiArea>
#include <QSpinBox>
#include <QTableView>
#include <gtest/gtest.h>

namespace {

const QString kNaoDisponivel = QStringLiteral("Esta rotina ainda não está disponível nesta versão do sistema.");

// The control panel's shortcuts on a new firm's database, for the user of
// the first login with the departments ticked for him.
class PainelAtalhos : public telas::ProgramaSuite {
protected:
    QString nomePasta() const override { return QStringLiteral("painel-atalhos"); }
    // The cases change the user's departments.
    bool bancoPorCaso() const override { return true; }

    // Only the departments named (columns of SIS_USUARIO) ticked; the panel
    // read again.
    void departamentos(const QStringList& marcados)
    {
        QStringList sets;
        for (const char* coluna : {"ST_COMERCIAL", "ST_OPERACIONAL", "ST_ADMINISTRATIVO", "ST_FINANCEIRO", "ST_FATURAMENTO", "ST_COMPRA"})
            sets << QString::fromLatin1(coluna) + (marcados.contains(QLatin1String(coluna)) ? QStringLiteral(" = 'S'") : QStringLiteral(" = 'N'"));
        testsupport::execute({QStringLiteral("update SIS_USUARIO set %1 where ID_USUARIO = %2").arg(sets.join(QStringLiteral(", "))).arg(usuario())});
        shared::mainConnection().IBTransaction.commit();
        mw->PainelControle();
    }
    QStringList atalhos() const
    {
        QStringList textos;
        for (int i = 0; i < mw->modeloFazer->rowCount(); ++i)
            textos << mw->modeloFazer->index(i, 0).data().toString();
        return textos;
    }
};

// The built-in administrator of the first login works in every department:
// the panel lists the shortcuts of all of them, and no financial document
// is kept from him.
TEST_F(PainelAtalhos, TheFirstLoginFindsEveryDepartmentsShortcuts)
{
    ASSERT_EQ(usuario(), 0);
    const QStringList lista = atalhos();
    for (const char* t : {"Lançar OPERAÇÃO COMERCIAL", "BAIXAR CONTAS A RECEBER", "Imprimir ETIQUETA DE PRODUTO", "Gestão FINANCEIRA"})
        EXPECT_TRUE(lista.contains(QString::fromUtf8(t))) << t;
    EXPECT_TRUE(mw->contextoLogin().RestricaoFinanceiro.isEmpty()) << qPrintable(mw->contextoLogin().RestricaoFinanceiro);
    foto(QStringLiteral("painel-primeiro-acesso"));
}

// Each department finds its own shortcuts in the list, and not the others'.
TEST_F(PainelAtalhos, EachDepartmentSeesItsShortcuts)
{
    const struct {
        const char* departamento;
        std::vector<const char*> tem;
        std::vector<const char*> naoTem;
    } casos[] = {
        {"ST_COMERCIAL", {"Lançar OPERAÇÃO COMERCIAL", "Consultar HISTÓRICO COMERCIAL", "Consultar PENDÊNCIAS FINANCEIRAS"},
         {"BAIXAR CONTAS A RECEBER", "Lançar MOVIMENTO FINANCEIRO"}},
        {"ST_FINANCEIRO", {"Lançar MOVIMENTO FINANCEIRO", "BAIXAR CONTAS A RECEBER", "BAIXAR CONTAS A PAGAR", "Gestão FINANCEIRA"},
         {"Lançar OPERAÇÃO COMERCIAL"}},
        {"ST_FATURAMENTO", {"BAIXAR CONTAS A RECEBER", "Consultar HISTÓRICO FINANCEIRO"}, {"Consultar HISTÓRICO COMERCIAL"}},
        {"ST_OPERACIONAL", {"Relatório da POSIÇÃO DO ESTOQUE", "Imprimir ETIQUETA DE PRODUTO"}, {"BAIXAR CONTAS A PAGAR"}},
        {"ST_COMPRA", {"Lançar OPERAÇÃO COMERCIAL", "Consultar PREÇOS do Produto"}, {"Lançar MOVIMENTO FINANCEIRO"}},
        {"ST_ADMINISTRATIVO", {"Lançar OPERAÇÃO COMERCIAL", "Gestão FINANCEIRA", "Relatório de FLUXO DE CAIXA"},
         {"BAIXAR CONTAS A PAGAR"}},
    };
    for (const auto& c : casos) {
        departamentos({QString::fromLatin1(c.departamento)});
        const QStringList lista = atalhos();
        for (const char* t : c.tem)
            EXPECT_TRUE(lista.contains(QString::fromUtf8(t))) << c.departamento << ": " << t;
        for (const char* t : c.naoTem)
            EXPECT_FALSE(lista.contains(QString::fromUtf8(t))) << c.departamento << ": " << t;
    }
    departamentos({QStringLiteral("ST_COMERCIAL")});
    ASSERT_FALSE(atalhos().isEmpty());
    EXPECT_EQ(atalhos().first(), QStringLiteral("Lançar OPERAÇÃO COMERCIAL")) << "in the list's own order";
}

// Every shortcut a new database ships opens its screen (or the dialog it
// runs first) without an error and without the "not available" answer.
TEST_F(PainelAtalhos, EveryShortcutOpensItsScreen)
{
    departamentos({QStringLiteral("ST_COMERCIAL"), QStringLiteral("ST_OPERACIONAL"), QStringLiteral("ST_ADMINISTRATIVO"),
                   QStringLiteral("ST_FINANCEIRO"), QStringLiteral("ST_COMPRA")});
    const QStringList todos = atalhos();
    ASSERT_GE(todos.size(), 30);

    QStringList erros, dialogos;
    const shell::ErrorHandler doPrograma = shell::setErrorHandler({});
    shell::setErrorHandler([&erros](std::exception_ptr e) { erros << shell::errorText(e); });
    platform::ui::Script::setUnexpectedHandler([&dialogos](const QString& what) { dialogos << what; });
    platform::setPendingStepHandler([&dialogos](const QString& name) { dialogos << QStringLiteral("pending ") + name; });
    for (const QString& texto : todos) {
        fechaTudo();
        mw->PainelControle();
        const int linha = atalhos().indexOf(texto);
        ASSERT_GE(linha, 0) << qPrintable(texto);
        erros.clear();
        dialogos.clear();
        platform::ui::Script::clearShown();
        mw->iIdGrid = -1;
        mw->iIdGridProdutos = -1;
        mw->RxDBGrid1->setCurrentIndex(mw->modeloFazer->index(linha, 0));
        mw->RxDBGrid1CellClick();
        QApplication::processEvents();
        bool janela = false;
        for (QWidget* w : QApplication::topLevelWidgets())
            janela = janela || (w != mw.get() && w->isVisible() && w->inherits("QDialog"));
        const bool abriu = !mw->mdiArea->subWindowList().isEmpty() || janela || !dialogos.isEmpty();
        EXPECT_TRUE(abriu) << qPrintable(texto) << ": " << qPrintable(testsupport::mensagens().join(QLatin1Char('\n')));
        EXPECT_FALSE(testsupport::mensagens().contains(kNaoDisponivel)) << qPrintable(texto);
        for (const platform::ui::ShownMessage& m : platform::ui::Script::shown())
            if (m.icon == platform::ui::Icon::Error)
                erros << m.text;
        EXPECT_TRUE(erros.isEmpty()) << qPrintable(texto) << ": " << qPrintable(erros.join(QLatin1Char('\n')));
    }
    fechaTudo();
    shell::setErrorHandler(doPrograma);
    platform::ui::Script::setUnexpectedHandler([](const QString& what) { ADD_FAILURE() << what.toStdString(); });
    platform::setPendingStepHandler([](const QString& name) { ADD_FAILURE() << "pending step " << name.toStdString(); });
}

// A person chosen on the panel (quick search or task) goes into the screen
// the shortcut opens, as if the user had chosen it in the screen's list.
TEST_F(PainelAtalhos, TheShortcutsHandThePanelsPersonToTheirScreen)
{
    departamentos({QStringLiteral("ST_COMERCIAL"), QStringLiteral("ST_OPERACIONAL"), QStringLiteral("ST_ADMINISTRATIVO"),
                   QStringLiteral("ST_FINANCEIRO"), QStringLiteral("ST_COMPRA")});
    testsupport::execute({QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA, CT_CLIENTE, CT_FORNECEDOR)"
                                         " values (7101, 'CLIENTE DO PAINEL', 'CLIENTE PAINEL', 'S', 'S')")});
    shared::mainConnection().IBTransaction.commit();
    const struct {
        const char* atalho;
        const char* lista;
    } casos[] = {
        {"Lançar MOVIMENTO FINANCEIRO", "lkCredorDevedor"},
        {"Cadastrar CHEQUE Pré-Datado", "LkRecebido"},
        {"Agendar TAREFA", "lkPessoa"},
        {"Registrar OCORRÊNCIA", "lkPessoas"},
        {"Lançar OPERAÇÃO COMERCIAL", "RxDBLookupCombo3"},
        {"Relatório de CONTAS A RECEBER", "lkCredor"},
        {"Relatório de LIVRO CAIXA", "lkCredor"},
    };
    for (const auto& c : casos) {
        fechaTudo();
        mw->PainelControle();
        const int linha = atalhos().indexOf(QString::fromUtf8(c.atalho));
        ASSERT_GE(linha, 0) << c.atalho;
        mw->iIdGrid = 7101;
        mw->iIdGridProdutos = -1;
        mw->RxDBGrid1->setCurrentIndex(mw->modeloFazer->index(linha, 0));
        mw->RxDBGrid1CellClick();
        QApplication::processEvents();
        QMdiSubWindow* sub = mw->mdiArea->activeSubWindow();
        ASSERT_NE(sub, nullptr) << c.atalho;
        auto* lista = sub->widget()->findChild<QComboBox*>(QString::fromLatin1(c.lista));
        ASSERT_NE(lista, nullptr) << c.atalho;
        EXPECT_EQ(lista->currentData().toString(), QStringLiteral("7101")) << c.atalho << ": " << qPrintable(lista->currentText());
        if (QString::fromLatin1(c.lista) == QLatin1String("LkRecebido")) {
            auto* recebimento = sub->widget()->findChild<QLineEdit*>(QStringLiteral("DT_RECEBIMENTO"));
            ASSERT_NE(recebimento, nullptr);
            EXPECT_EQ(recebimento->text(), QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"))) << "received today";
            auto* consultar = sub->widget()->findChild<QWidget*>(QStringLiteral("btnConsultarCliente"));
            ASSERT_NE(consultar, nullptr);
            EXPECT_TRUE(consultar->isEnabled()) << "the client who handed the cheque can be looked up";
        }
        if (QString::fromLatin1(c.lista) == QLatin1String("lkCredorDevedor"))
            foto(QStringLiteral("atalho-movimento-pessoa"));
        mw->bttCancelarClick();  // the new record the person began is let go
    }
    fechaTudo();
}

// The financial movements opened from the menu ask for the person of each
// new document; a shortcut that brought a person leaves that off.
TEST_F(PainelAtalhos, TheMenusFinancialMovementsAskThePersonOfANewDocument)
{
    for (const bool pelaPainel : {false, true}) {
        fechaTudo();
        int pesquisas = 0;
        if (pelaPainel) {
            departamentos({QStringLiteral("ST_FINANCEIRO")});
            testsupport::execute({QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA, CT_CLIENTE)"
                                                 " values (7102, 'OUTRO CLIENTE', 'OUTRO', 'S')")});
            shared::mainConnection().IBTransaction.commit();
            mw->PainelControle();
            mw->iIdGrid = 7102;
            mw->RxDBGrid1->setCurrentIndex(mw->modeloFazer->index(atalhos().indexOf(QStringLiteral("Lançar MOVIMENTO FINANCEIRO")), 0));
            mw->RxDBGrid1CellClick();
        } else {
            QAction* acao = mw->acaoMenu(QStringLiteral("Financeiro"), QStringLiteral("Movimentos Financeiros"));
            ASSERT_NE(acao, nullptr);
            acao->trigger();
        }
        QApplication::processEvents();
        QMdiSubWindow* sub = mw->mdiArea->activeSubWindow();
        ASSERT_NE(sub, nullptr);
        EXPECT_EQ(sub->widget()->property("it_bAbrirTelaPesquisaPessoa").toBool(), !pelaPainel);
        if (!pelaPainel) {
            platform::ui::Script::queueDialog([&pesquisas](QDialog&) {
                ++pesquisas;
                return int(QDialog::Rejected);
            });
            mw->bttIncluirClick();
            QApplication::processEvents();
            EXPECT_EQ(pesquisas, 1) << "the person search opens for the new document";
        }
        mw->bttCancelarClick();
    }
    fechaTudo();
}

}  // namespace

namespace {

// The person or product chosen on the panel reaches what the screen shows:
// the payoffs list the person's open documents of their type, the prices
// and the label show the product, the account movement takes the person as
// its payee, the commercial history searches the product.
TEST_F(PainelAtalhos, EachShortcutHandsItsChoiceToTheScreenItOpens)
{
    departamentos({QStringLiteral("ST_COMERCIAL"), QStringLiteral("ST_OPERACIONAL"), QStringLiteral("ST_ADMINISTRATIVO"),
                   QStringLiteral("ST_FINANCEIRO"), QStringLiteral("ST_COMPRA")});
    testsupport::execute(
        {QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA, CT_CLIENTE, CT_FORNECEDOR, CT_EMPRESA)"
                        " values (7201, 'CLIENTE DO PAINEL', 'CLIENTE PAINEL', 'S', 'S', 'S')"),
         QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA, CT_CLIENTE) values (7202, 'OUTRA', 'OUTRA', 'S')"),
         QStringLiteral("insert into CAD_PRODUTO (ID_PRODUTO, CD_PRODUTO, CD_PRODUTO_FAB, NM_PRODUTO, DS_UNIDADE, DS_PRODUTO_NF)"
                        " values (7301, 'PN-01', 'FAB-77', 'PARAFUSO DO PAINEL', 'UN', 'PARAFUSO')"),
         QStringLiteral("insert into MOV_FINANCEIRO (ID_FINANCEIRO, ID_PESSOA, ID_EMPRESA, ID_MOTIVO_FINANC, ID_TP_MOV_FINANC, ID_TP_RATEIO,"
                        " DT_EMISSAO, DT_VENCTO, VL_DOCUMENTO, ID_SITUACAO_COBRANCA) values (7401, 7201, 7201, 1, 1, -1, current_date, current_date + 5, 10, (select min(ID_SITUACAO_COBRANCA) from TAB_SITUACAO_COBRANCA))"),
         QStringLiteral("insert into MOV_FINANCEIRO (ID_FINANCEIRO, ID_PESSOA, ID_EMPRESA, ID_MOTIVO_FINANC, ID_TP_MOV_FINANC, ID_TP_RATEIO,"
                        " DT_EMISSAO, DT_VENCTO, VL_DOCUMENTO, ID_SITUACAO_COBRANCA) values (7402, 7201, 7201, 1, 2, -1, current_date, current_date + 5, 20, (select min(ID_SITUACAO_COBRANCA) from TAB_SITUACAO_COBRANCA))"),
         QStringLiteral("insert into MOV_FINANCEIRO (ID_FINANCEIRO, ID_PESSOA, ID_EMPRESA, ID_MOTIVO_FINANC, ID_TP_MOV_FINANC, ID_TP_RATEIO,"
                        " DT_EMISSAO, DT_VENCTO, VL_DOCUMENTO, ID_SITUACAO_COBRANCA) values (7403, 7202, 7201, 1, 2, -1, current_date, current_date + 5, 30, (select min(ID_SITUACAO_COBRANCA) from TAB_SITUACAO_COBRANCA))")});
    shared::mainConnection().IBTransaction.commit();
    const auto clica = [this](const char* atalho, int pessoa, int produto) -> QWidget* {
        fechaTudo();
        mw->PainelControle();
        const int linha = atalhos().indexOf(QString::fromUtf8(atalho));
        EXPECT_GE(linha, 0) << atalho;
        mw->iIdGrid = pessoa;
        mw->iIdGridProdutos = produto;
        mw->RxDBGrid1->setCurrentIndex(mw->modeloFazer->index(linha, 0));
        mw->RxDBGrid1CellClick();
        QApplication::processEvents();
        QMdiSubWindow* sub = mw->mdiArea->activeSubWindow();
        return sub ? sub->widget() : nullptr;
    };
    const auto documentos = [](QWidget* tela) {
        QStringList ids;
        auto* movimento = dynamic_cast<TfrmMovimentoFinanceiro*>(tela);
        platform::db::DataSet* ds = movimento && movimento->dsPadrao ? movimento->dsPadrao->dataSet() : nullptr;
        for (int i = 0; ds && i < ds->recordCount(); ++i) {
            ds->moveTo(i);
            ids << ds->fieldByName(QStringLiteral("ID_FINANCEIRO")).asString();
        }
        return ids.join(QLatin1Char(','));
    };
    EXPECT_EQ(documentos(clica("BAIXAR CONTAS A PAGAR", 7201, -1)), QStringLiteral("7401"));
    EXPECT_EQ(documentos(clica("BAIXAR CONTAS A RECEBER", 7201, -1)), QStringLiteral("7402"));
    EXPECT_EQ(documentos(clica("BAIXAR CONTAS A RECEBER", -1, -1)), QStringLiteral("7402,7403")) << "every person's without one";

    auto* precos = dynamic_cast<TfrmConsultarPrecoProduto*>(clica("Consultar PREÇOS do Produto", -1, 7301));
    ASSERT_NE(precos, nullptr);
    EXPECT_EQ(precos->produto(), 7301);
    EXPECT_TRUE(precos->edtProduto->text().startsWith(QStringLiteral("PN-01"))) << qPrintable(precos->edtProduto->text());

    auto* etiqueta = dynamic_cast<TfrmParRelEtiquetaProduto*>(clica("Imprimir ETIQUETA DE PRODUTO", -1, 7301));
    ASSERT_NE(etiqueta, nullptr);
    EXPECT_EQ(etiqueta->Lk_Produtos->currentText(), QStringLiteral("PARAFUSO DO PAINEL"));
    EXPECT_EQ(etiqueta->Lk_CDInterno->text(), QStringLiteral("PN-01"));
    EXPECT_EQ(etiqueta->Lk_CDFabricante->currentText(), QStringLiteral("FAB-77"));
    EXPECT_TRUE(etiqueta->SpinEdt_QtdeEtiqueta->hasFocus());

    auto* contas = dynamic_cast<TfrmMovimentoContas*>(clica("Lançar MOVIMENTO DE CONTA CORRENTE", 7201, -1));
    ASSERT_NE(contas, nullptr);
    EXPECT_EQ(contas->LK_Favorecido->currentData().toString(), QStringLiteral("7201")) << qPrintable(contas->LK_Favorecido->currentText());
    mw->bttCancelarClick();

    auto* historico = dynamic_cast<TfrmConsultarHistoricoMovimento*>(clica("Consultar HISTÓRICO COMERCIAL", 7201, 7301));
    ASSERT_NE(historico, nullptr);
    EXPECT_TRUE(historico->ckbProdutos->isChecked());
    EXPECT_EQ(historico->Lk_Produto->currentData().toString(), QStringLiteral("7301"));
    EXPECT_EQ(historico->Lk_Dest_Remetente->currentData().toString(), QStringLiteral("7201"));
    fechaTudo();
}

}  // namespace
