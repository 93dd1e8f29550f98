#include "platform/core/Messages.h"
#include "shared/UnDatas.h"
#include "shared/UnProgresso.h"
#include "screens/Programa.h"
#include "shared/MainConnection.h"
#include "stock/forms/UnExcluirListaProdutos.h"
#include "stock/forms/UnPosicaoEstoqueTelas.h"
#include "stock/forms/UnResumoMovimentoEstoque.h"
#include "stock/forms/UnMovimentosEstoqueTelas.h"
#include "stock/forms/UnProdutosDisponiveisVenda.h"
#include "stock/forms/UnCadastrosDemandaProduto.h"
#include "platform/db/DataSet.h"
#include "data/UnDmDezeridi.h"
#include "shell/forms/UnMenuPrincipal.h"
#include <QRadioButton>
#include <QSpinBox>
#include <QLabel>
#include "support/TestDatabase.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

using platform::ui::Script;

// The stock upkeep screens on a new installation's database, opened from
// the menu and walked by keyboard on the office screen.
class ManutencaoEstoqueTela : public telas::ProgramaSuite {
protected:
    QString nomePasta() const override { return QStringLiteral("manutencao-estoque"); }
    // Each case on a database of its own: the products and movements the
    // other cases commit are what the stock position expects none of.
    bool bancoPorCaso() const override { return true; }
    QAction* menu(const char* topo, const char* item) const
    {
        return mw->acaoMenu(QString::fromUtf8(topo), QString::fromUtf8(item));
    }
    static void tecla(Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier)
    {
        QWidget* foco = QApplication::focusWidget();
        ASSERT_NE(foco, nullptr);
        QTest::keyClick(foco, k, m);
        QApplication::processEvents();
    }
};

TEST_F(ManutencaoEstoqueTela, ExcluirListaProdutosSearchesMarksAndDeletesByKeyboard)
{
    testsupport::execute({
        QStringLiteral("insert into CAD_PRODUTO (ID_PRODUTO, CD_PRODUTO, NM_PRODUTO, DS_UNIDADE) values (9811, 'T1', 'Parafuso Tela 1', 'UN')"),
        QStringLiteral("insert into CAD_PRODUTO (ID_PRODUTO, CD_PRODUTO, NM_PRODUTO, DS_UNIDADE) values (9812, 'T2', 'PARAFUSO TELA 2', 'UN')"),
        QStringLiteral("insert into CAD_PRODUTO (ID_PRODUTO, CD_PRODUTO, NM_PRODUTO, DS_UNIDADE) values (9813, 'T3', 'Porca Tela', 'UN')"),
    });
    shared::mainConnection().IBTransaction.commit();
    QAction* acao = menu("Produtos e Serviços", "Excluir Lista de Produtos");
    ASSERT_NE(acao, nullptr);
    acao->trigger();
    auto* t = ativa<TfrmExcluirlistaProdutos>();
    ASSERT_NE(t, nullptr) << testsupport::mensagens().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(t->lkTipoProduto->currentText(), QStringLiteral("<Todos>"));
    const QRect r = t->parentWidget()->geometry();
    EXPECT_LE(r.width(), mw->mdiArea->width());
    EXPECT_LE(r.height(), mw->mdiArea->height());
    percorreComTab(t->lkFabricante, t->BitBtn2);

    // The keyword typed and Enter searches.
    t->edPalavraChave->setFocus();
    QTest::keyClicks(t->edPalavraChave, QStringLiteral("parafuso"));
    tecla(Qt::Key_Return);
    ASSERT_EQ(t->DBGrid1->rowCount(), 2);
    foto(QStringLiteral("excluir-lista-produtos"));

    // Nothing marked: the notice, nothing deleted.
    Script::install();
    Script::clearShown();
    t->BitBtn1->click();
    ASSERT_EQ(Script::shown().size(), 1u);
    EXPECT_EQ(Script::shown().front().text, QStringLiteral("Selecione os Produtos para serem Deletados"));

    // Marked by keyboard: the grid, Ctrl+A; then the question answered Yes.
    t->DBGrid1->setFocus();
    tecla(Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(t->marcados().size(), 2);
    Script::clearShown();
    Script::queueAnswer(platform::ui::Yes);
    t->BitBtn1->click();
    QApplication::processEvents();
    ASSERT_EQ(Script::shown().size(), 2u);
    EXPECT_TRUE(Script::shown()[0].text.contains(QStringLiteral("todos os 2 produtos que foram marcados")));
    EXPECT_EQ(Script::shown()[1].text, QStringLiteral("Processamento Concluído com Sucesso.\n2 Produtos Excluídos"));
    EXPECT_EQ(t->DBGrid1->rowCount(), 0);
    Script::uninstall();
    EXPECT_EQ(testsupport::readValue(QStringLiteral("select list(ID_PRODUTO) from CAD_PRODUTO where ID_PRODUTO between 9811 and 9813")),
              QStringLiteral("9813"));
}

TEST_F(ManutencaoEstoqueTela, PosicaoEstoqueReachesItsWorkbookButtonByTab)
{
    QAction* acao = menu("Estoque", "Relatório da Posição do Estoque");
    ASSERT_NE(acao, nullptr);
    acao->trigger();
    auto* t = ativa<TfrmParRelPosicaoEstoque>();
    ASSERT_NE(t, nullptr);
    foto(QStringLiteral("posicao-estoque"));
    percorreComTab(t->DateEdit1, t->btnGerarPlanilha);
    // A new installation has no product: the notice, no file.
    Script::install();
    Script::clearShown();
    EXPECT_EQ(t->ExportaPlanilha(), QString());
    ASSERT_EQ(Script::shown().size(), 1u);
    EXPECT_EQ(Script::shown().front().text, QStringLiteral("Nenhum Registro Encontrado"));
    Script::uninstall();
}

TEST_F(ManutencaoEstoqueTela, ResumoMovimentosFromTheMenuAndTheProductRegister)
{
    testsupport::execute({
        QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA, CT_EMPRESA) values (9821, 'Empresa R', 'EMPRESA R', 'S')"),
        QStringLiteral("insert into CAD_PRODUTO (ID_PRODUTO, CD_PRODUTO, NM_PRODUTO, DS_UNIDADE) values (9821, 'R1', 'Rebite', 'UN')"),
        QStringLiteral("insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_NAT_OPERACAO, ID_DESTINATARIO_REMETENTE, ID_ST_NF,"
                       " DT_EMISSAO, DT_SAIDA_ENTRADA, ID_TP_MOV_ESTOQUE) values (9821, 9821, 1, 9821, 2, current_date - 3,"
                       " current_date - 3, 1)"),
        QStringLiteral("insert into MOV_NF_COMERCIO_ITEM (ID_NF_COMERCIO_ITEM, ID_NF_COMERCIO, ID_PRODUTO, NM_PRODUTO, PO_COMISSAO,"
                       " QT_PRODUTO, VL_CUSTO_REAL) values (9821, 9821, 9821, 'Rebite', 0, 8, 16)"),
    });
    shared::mainConnection().IBTransaction.commit();
    QAction* acao = menu("Estoque", "Consultar Resumo dos Movimentos");
    ASSERT_NE(acao, nullptr);
    acao->trigger();
    auto* t = ativa<TfrmConsultaResumoMovimento>();
    ASSERT_NE(t, nullptr) << testsupport::mensagens().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(t->Lk_Produto->currentText(), QStringLiteral("<TODOS>"));
    EXPECT_EQ(t->lbldias->text(), QStringLiteral("1 Dia"));
    EXPECT_FALSE(t->ceNumRegistros->isEnabled());
    percorreComTab(t->rbPeriodo, t->btnGeraPlanilha);
    // "Últimos Movimentos" by keyboard, then the search.
    t->rbUltimos->setFocus();
    tecla(Qt::Key_Space);
    EXPECT_TRUE(t->ceNumRegistros->isEnabled());
    EXPECT_FALSE(t->Dt_Inicial->isEnabled());
    t->sbPesquisar->setFocus();
    tecla(Qt::Key_Space);
    ASSERT_EQ(t->RxDBGrid1->rowCount(), 1) << testsupport::mensagens().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(t->lblQtdeRegistros->text(), QStringLiteral("1"));
    EXPECT_EQ(t->lblMedioEntradas->text(), QStringLiteral("2,00"));
    foto(QStringLiteral("resumo-movimentos"));
    // The workbook under the shared progress window: its footer the row
    // under way, a step a row, closed at the end.
    struct Registro : shared::ProgressDisplay {
        QStringList eventos;
        void show() override { eventos << QStringLiteral("show"); }
        void setUp(const QString& caption, const QString& title, const QString&, int minimo, int maximo) override
        {
            eventos << QStringLiteral("%1|%2|%3-%4").arg(caption, title).arg(minimo).arg(maximo);
        }
        void step() override { eventos << QStringLiteral("step"); }
        void setFooter(const QString& rodape) override { eventos << rodape; }
        void close() override { eventos << QStringLiteral("close"); }
    } registro;
    shared::ProgressDisplay* anterior = shared::progressDisplay(shared::ProgressKind::Process);
    shared::setProgressDisplay(shared::ProgressKind::Process, &registro);
    const QString planilha = t->btnGeraPlanilhaClick();
    shared::setProgressDisplay(shared::ProgressKind::Process, anterior);
    EXPECT_TRUE(planilha.endsWith(QStringLiteral("Resumo do Movimento do Estoque.xlsx"))) << planilha.toStdString();
    EXPECT_EQ(registro.eventos, (QStringList{QStringLiteral("show"), QStringLiteral("Aviso Sistema|Processando...|0-1"),
                                             QStringLiteral("1 de 1"), QStringLiteral("step"), QStringLiteral("close")}));
    t->parentWidget()->close();
    QApplication::processEvents();

    // The product register's button: its product, the last 90 days, searched.
    QWidget* produtos = mw->AbreRegistro(QStringLiteral("TfrmCadastroProdutos"), QStringLiteral("id_produto"), 9821, false);
    ASSERT_NE(produtos, nullptr);
    QApplication::processEvents();
    auto* b = produtos->findChild<QPushButton*>(QStringLiteral("btnResumoMovimentos"));
    ASSERT_NE(b, nullptr);
    b->click();
    QApplication::processEvents();
    t = ativa<TfrmConsultaResumoMovimento>();
    ASSERT_NE(t, nullptr) << testsupport::mensagens().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(t->Lk_Produto->currentData().toInt(), 9821);
    EXPECT_EQ(t->Dt_Inicial->date(), shared::hoje().addDays(-90));
    EXPECT_EQ(t->RxDBGrid1->rowCount(), 1);
}

TEST_F(ManutencaoEstoqueTela, MovementsAndAvailableForSaleReportsByKeyboard)
{
    QAction* acao = menu("Estoque", "Relatório de Movimentos no Estoque");
    ASSERT_NE(acao, nullptr);
    acao->trigger();
    auto* m = ativa<TfrmParRelMovimentosEstoque>();
    ASSERT_NE(m, nullptr) << testsupport::mensagens().join(QLatin1Char('\n')).toStdString();
    foto(QStringLiteral("movimentos-estoque"));
    percorreComTab(m->lkEmpresa, m->btnConfirmar);
    Script::install();
    Script::clearShown();
    m->btnConfirmar->setFocus();
    tecla(Qt::Key_Space);
    ASSERT_EQ(Script::shown().size(), 1u);
    EXPECT_EQ(Script::shown().front().text, QStringLiteral("Não existem dados que atendam as condições para geração deste relatório."));
    Script::uninstall();
    m->btnFechar->click();
    QApplication::processEvents();

    acao = menu("Estoque", "Estoque Contábil Disponível para Venda");
    ASSERT_NE(acao, nullptr);
    acao->trigger();
    auto* d = ativa<TfrmParRelProdutosDisponiveisVenda>();
    ASSERT_NE(d, nullptr) << testsupport::mensagens().join(QLatin1Char('\n')).toStdString();
    foto(QStringLiteral("disponiveis-venda"));
    percorreComTab(d->LkTpProduto, d->btnGerarExcel);
    EXPECT_EQ(d->LkGrProduto->currentText(), QStringLiteral("<TODOS>"));
}

// The demand registers opened for a product, as the product selection opens
// them: the history read only with its units and zero quotients, the
// forecast's quantity the one field that edits, an insert undone at once.
TEST_F(ManutencaoEstoqueTela, DemandRegistersForAProduct)
{
    testsupport::execute({
        QStringLiteral("insert into CAD_PRODUTO (ID_PRODUTO, CD_PRODUTO, NM_PRODUTO, DS_UNIDADE) values (9841, 'D1', 'Prego Demanda', 'CX')"),
        QStringLiteral("insert into MOV_DEMANDA_PRODUTO (ID_MOV_DEMANDA_PRODUTO, ID_PRODUTO, NO_MES, NO_ANO, QT_OPERACAO_VENDA,"
                       " QT_OPERACAO_VENDA_ATACADO, QT_VENDA, QT_VENDA_ATACADO, VL_VENDA, QT_DIAS_ZERADO, VL_CMV)"
                       " values (9841, 9841, 2, 2025, 2, 2, 0, 0, 0, 3, 0)"),
        QStringLiteral("insert into MOV_DEMANDA_PREVISTA (ID_DEMANDA_PRODUTO, ID_PRODUTO, NO_MES, NO_ANO, QT_DEMANDA_PREVISTA)"
                       " values (9841, 9841, 3, 2025, 12)"),
    });
    shared::mainConnection().IBTransaction.commit();
    mw->ProcuraRegistro = QStringLiteral("ID_PRODUTO,9841");
    QAction* acao = menu("Produtos e Serviços", "Avaliar Produtos|Demandas de Produtos");
    ASSERT_NE(acao, nullptr);
    acao->trigger();
    auto* h = ativa<TfrmParConsultaHistoricoDemandaProduto>();
    ASSERT_NE(h, nullptr) << testsupport::mensagens().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(h->lblProduto->text(), QStringLiteral("Prego Demanda"));
    ASSERT_EQ(h->campos.size(), 20);
    EXPECT_EQ(h->campos[3]->text().remove(QLatin1Char(',')).toDouble(), 0.0);   // D with no sales
    EXPECT_EQ(h->campos[6]->text(), QStringLiteral("25"));                         // G: 28 days less 3
    EXPECT_EQ(h->campos[17]->text().remove(QLatin1Char(',')).toDouble(), 0.0);  // R with no retail sales
    EXPECT_EQ(h->unidades[1]->text(), QStringLiteral("CX"));
    EXPECT_EQ(h->unidades[14]->text(), QStringLiteral("CX / Vendas"));
    EXPECT_TRUE(h->campos[1]->isReadOnly());
    EXPECT_FALSE(mw->bttIncluir->isVisible());
    foto(QStringLiteral("demandas-produtos"));
    h->parentWidget()->close();
    QApplication::processEvents();

    mw->ProcuraRegistro = QStringLiteral("ID_PRODUTO,9841");
    acao = menu("Produtos e Serviços", "Avaliar Produtos|Demandas Previstas de Produtos");
    ASSERT_NE(acao, nullptr);
    acao->trigger();
    auto* p = ativa<TfrmConsultarDemandaPrevistaProduto>();
    ASSERT_NE(p, nullptr) << testsupport::mensagens().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(p->lblUnidade->text(), QStringLiteral("CX"));
    EXPECT_FALSE(p->DBEditQtde->isReadOnly());
    EXPECT_FALSE(p->cbMetodo->isEnabled());
    foto(QStringLiteral("demandas-previstas"));
    platform::db::DataSet& ds = DmDezeridi->IBQ_DemandaPrevistaProduto;
    ds.append();
    QApplication::processEvents();
    EXPECT_EQ(ds.state(), platform::db::DataSetState::Browse);
}

}  // namespace
