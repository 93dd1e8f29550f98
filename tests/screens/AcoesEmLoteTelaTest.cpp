#include "shell/forms/PesquisasRegistro.h"
#include "shared/UnSeleciona.h"
#include "commercial/forms/UnAlterarOperacaoComercial.h"
#include "shared/UnDatas.h"
#include "commercial/forms/UnOutrasAcoesEmLoteOperacaoComercial.h"
#include "commercial/forms/UnPesquisaOperacaoComercial.h"
#include "platform/core/Messages.h"
#include "screens/Programa.h"
#include "shared/MainConnection.h"
#include "support/TestDatabase.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

using platform::ui::Script;

namespace {

// The batch actions on marked operations and the batch change, on a new
// installation, by keyboard: the search, two operations marked with Space,
// "Ações em Lote" and each tab; then "Alterar Operações Comerciais" from
// the menu.
class AcoesEmLoteTela : public telas::ProgramaSuite {
protected:
    QString nomePasta() const override { return QStringLiteral("acoes-em-lote"); }

    void SetUp() override
    {
        ProgramaSuite::SetUp();
        const QString hoje = shared::hoje().toString(QStringLiteral("yyyy-MM-dd"));
        testsupport::execute({"delete from MOV_FINANCEIRO where ID_NF_COMERCIO in (9701, 9702)",
                              "delete from MOV_NF_COMERCIO_ITEM where ID_NF_COMERCIO_ITEM in (9703, 9704)",
                              "delete from MOV_NF_COMERCIO_ITEM where ID_NF_COMERCIO in (select ID_NF_COMERCIO from"
                              " MOV_NF_COMERCIO where ID_NAT_OPERACAO in (971, 972))",
                              "delete from MOV_NF_COMERCIO where ID_NAT_OPERACAO in (971, 972)"});
        QStringList sql;
        if (testsupport::readValue(QStringLiteral("select count(*) from CAD_PESSOA where ID_PESSOA = 9701")) == QLatin1String("0"))
            sql = QStringList{
                "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA, CT_EMPRESA) values (9701, '9701',"
                " 'Comercial Lote Ltda', 'COMERCIAL LOTE', 'S')",
                "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA, CT_CLIENTE) values (9702, '9702',"
                " 'Mercado Central', 'MERCADO CENTRAL', 'S')",
                "insert into CAD_PRODUTO (ID_PRODUTO, CD_PRODUTO, NM_PRODUTO, DS_UNIDADE) values (9701, 'CX-01', 'CAIXA', 'UN')",
                "insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, ID_TP_MOV_ESTOQUE, CD_INTERNO, NM_NATUREZA_INTERNO,"
                " DS_SERIE_NF, ST_IMPRIME_NOTA) values (971, 2, 'VDL', 'VENDA EM LOTE', 'L9', 'S')",
                "insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, ID_TP_MOV_ESTOQUE, CD_INTERNO, NM_NATUREZA_INTERNO,"
                " DS_SERIE_NF) values (972, 4, 'PDL', 'PEDIDO EM LOTE', 'L8')",
                "update or insert into FIX_SITUACAO_ORCAMENTO (ID_SITUACAO_ORCAMENTO, DS_SITUACAO_ORCAMENTO)"
                " values (-2, 'LIBERADO')",
            };
        sql << QStringLiteral("update or insert into TMP_NAT_OPERACAO_USUARIO (ID_USUARIO, ID_NAT_OPERACAO) values (%1, 971)"
                              " matching (ID_USUARIO, ID_NAT_OPERACAO)")
                   .arg(usuario())
            << QStringLiteral("update or insert into TMP_NAT_OPERACAO_USUARIO (ID_USUARIO, ID_NAT_OPERACAO) values (%1, 972)"
                              " matching (ID_USUARIO, ID_NAT_OPERACAO)")
                   .arg(usuario());
        // 9703 and 9704 two pending orders of the same client.
        for (int id : {9703, 9704})
            sql << QStringLiteral("insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_NAT_OPERACAO,"
                                  " ID_DESTINATARIO_REMETENTE, ID_ST_NF, ID_TP_MOV_ESTOQUE, DT_EMISSAO, DS_SERIE_NF,"
                                  " NR_NOTA_FISCAL, VL_TOTAL_NF) values (%1, 9701, 972, 9702, 3, 4, '%2', 'L8', %1, 100)")
                       .arg(id)
                       .arg(hoje)
                << QStringLiteral("insert into MOV_NF_COMERCIO_ITEM (ID_NF_COMERCIO_ITEM, ID_NF_COMERCIO, ID_PRODUTO,"
                                  " NM_PRODUTO, PO_COMISSAO, QT_PRODUTO, VL_UNITARIO, VL_TOTAL) values (%1, %1, 9701, 'CAIXA',"
                                  " 0, 1, 100, 100)")
                       .arg(id);
        // 9701 calculated with a number; 9702 a null document.
        for (const auto& [id, numero, valor] : {std::tuple{9701, QStringLiteral("701"), 150}, std::tuple{9702, QStringLiteral("null"), 0}})
            sql << QStringLiteral("insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_NAT_OPERACAO,"
                                  " ID_DESTINATARIO_REMETENTE, ID_ST_NF, ID_TP_MOV_ESTOQUE, DT_EMISSAO, DS_SERIE_NF,"
                                  " NR_NOTA_FISCAL, VL_TOTAL_NF) values (%1, 9701, 971, 9702, 2, 2, '%2', 'L9', %3, %4)")
                       .arg(id)
                       .arg(hoje, numero)
                       .arg(valor);
        testsupport::execute(sql);
        shared::mainConnection().IBTransaction.commit();
    }

    static void tecla(QWidget* alvo, int k, Qt::KeyboardModifiers m = Qt::NoModifier)
    {
        alvo->setFocus();
        QTest::keyClick(alvo, Qt::Key(k), m);
        QApplication::processEvents();
        testsupport::esperaCliques();
    }
    QString segundaEstacao(const QString& sql) const { return testsupport::readFromSecondAttachment(databasePath(), sql); }
    static QString avisos() { return testsupport::mensagens().join(QLatin1Char('\n')); }
};

TEST_F(AcoesEmLoteTela, SearchMarkAndEachTabByKeyboard)
{
    QAction* menu = mw->acaoMenu(QStringLiteral("Comércio"), QStringLiteral("Pesquisar Operações Comerciais"));
    ASSERT_NE(menu, nullptr);
    menu->trigger();
    auto* pesquisa = ativa<TfrmPesquisaOperacaoComercial>();
    ASSERT_NE(pesquisa, nullptr);
    pesquisa->pcParametros->setCurrentIndex(0);
    pesquisa->mskSerieDoc->setFocus();
    QTest::keyClicks(pesquisa->mskSerieDoc, QStringLiteral("L9"));
    tecla(pesquisa->mskSerieDoc, Qt::Key_Return);
    ASSERT_EQ(pesquisa->cdsOperacao.recordCount(), 2) << avisos().toStdString();

    // Nothing marked: refused.
    Script::clearShown();
    tecla(pesquisa->BitBtn1, Qt::Key_Space);
    EXPECT_EQ(avisos(), QStringLiteral("Marque as operações desejadas antes de executar as Ações em Lote"));

    // Both rows marked with Space on the grid.
    pesquisa->DBGrid1->setFocus();
    pesquisa->DBGrid1->setCurrentIndex(pesquisa->DBGrid1->model()->index(0, 1));
    tecla(pesquisa->DBGrid1, Qt::Key_Space);
    tecla(pesquisa->DBGrid1, Qt::Key_Down);
    tecla(pesquisa->DBGrid1, Qt::Key_Space);

    bool viu = false;
    Script::queueDialog([&](QDialog& d) {
        auto* lote = qobject_cast<TfrmOutrasAcoesEmLoteOperacaoComercial*>(&d);
        if (!lote)
            return int(QDialog::Rejected);
        viu = true;
        d.show();
        d.activateWindow();
        QApplication::processEvents();
        EXPECT_EQ(lote->lblQtdeDocumentos->text(), QStringLiteral("2"));
        EXPECT_EQ(lote->lblValorTotal->text(), QStringLiteral("150,00"));
        const char* const nomes[] = {"lote-1-resumir", "lote-2-agrupar", "lote-3-atualizar", "lote-4-pendencias",
                                     "lote-5-exportar"};
        for (int aba = 0; aba < 5; ++aba) {
            EXPECT_EQ(lote->pc->currentIndex(), aba);
            foto(QString::fromLatin1(nomes[aba]));
            if (aba == 3) {
                percorreComTab(lote->btnExcluirDocumentosNulos, lote->btnEliminarPendenciaNFeNaoAut);
                // "Alterar Situação": the numbered calculated one becomes printed.
                Script::queueAnswer(platform::ui::Yes);
                tecla(lote->btnAlterarSituacaoImpressoArquivado, Qt::Key_Space);
                // "Excluir Nulos": the document without number or value goes.
                Script::queueAnswer(platform::ui::Yes);
                tecla(lote->btnExcluirDocumentosNulos, Qt::Key_Space);
            }
            if (aba == 4)
                percorreComTab(lote->btExportarTRalvena, lote->BitBtn1);
            tecla(lote->pc->tabBar(), Qt::Key_Right);
        }
        tecla(lote->pc, Qt::Key_Escape);
        return d.result();
    });
    tecla(pesquisa->BitBtn1, Qt::Key_Space);
    ASSERT_TRUE(viu) << avisos().toStdString();
    EXPECT_EQ(segundaEstacao(QStringLiteral("select ID_ST_NF from MOV_NF_COMERCIO where ID_NF_COMERCIO = 9701")),
              QStringLiteral("3"));
    EXPECT_EQ(segundaEstacao(QStringLiteral("select count(*) from MOV_NF_COMERCIO where ID_NF_COMERCIO = 9702")),
              QStringLiteral("0"));
    // "Fechar" ran the search again: the filter is off, the marks are gone.
    EXPECT_FALSE(pesquisa->cdsOperacao.filtered());
    EXPECT_EQ(pesquisa->cdsOperacao.recordCount(), 1);
}

TEST_F(AcoesEmLoteTela, GroupingTwoMarkedOrdersByKeyboard)
{
    mw->acaoMenu(QStringLiteral("Comércio"), QStringLiteral("Pesquisar Operações Comerciais"))->trigger();
    auto* pesquisa = ativa<TfrmPesquisaOperacaoComercial>();
    ASSERT_NE(pesquisa, nullptr);
    pesquisa->pcParametros->setCurrentIndex(0);
    pesquisa->mskSerieDoc->setFocus();
    QTest::keyClicks(pesquisa->mskSerieDoc, QStringLiteral("L8"));
    tecla(pesquisa->mskSerieDoc, Qt::Key_Return);
    ASSERT_EQ(pesquisa->cdsOperacao.recordCount(), 2) << avisos().toStdString();
    tecla(pesquisa->btnMarcarTodos, Qt::Key_Space);
    int novo = 0;
    Script::queueDialog([&](QDialog& d) {
        auto* lote = qobject_cast<TfrmOutrasAcoesEmLoteOperacaoComercial*>(&d);
        if (!lote)
            return int(QDialog::Rejected);
        d.show();
        d.activateWindow();
        tecla(lote->pc->tabBar(), Qt::Key_Right);
        EXPECT_EQ(lote->pc->currentIndex(), 1);
        Script::clearShown();
        tecla(lote->btAgrupar, Qt::Key_Space);
        novo = testsupport::readValue(QStringLiteral("select max(ID_NF_COMERCIO) from MOV_NF_COMERCIO")).toInt();
        return d.result();
    });
    tecla(pesquisa->BitBtn1, Qt::Key_Space);
    EXPECT_TRUE(avisos().contains(QStringLiteral("Agrupamento realizado com sucesso. O documento gerado será mostrado a seguir.")))
        << avisos().toStdString();
    ASSERT_GT(novo, 9704);
    EXPECT_EQ(segundaEstacao(QStringLiteral("select count(*) from MOV_NF_COMERCIO_ITEM where ID_NF_COMERCIO = %1").arg(novo)),
              QStringLiteral("2"));
    EXPECT_EQ(segundaEstacao(QStringLiteral("select list(ID_TP_MOV_ESTOQUE) from MOV_NF_COMERCIO where ID_NF_COMERCIO in (9703, 9704)")),
              QStringLiteral("6,6"));
    foto("agrupado");
}

TEST_F(AcoesEmLoteTela, BatchChangeFromTheMenuByKeyboard)
{
    QAction* menu = mw->acaoMenu(QStringLiteral("Comércio"), QStringLiteral("Alterar Operações Comerciais"));
    ASSERT_NE(menu, nullptr);
    menu->trigger();
    auto* tela = ativa<TfrmAlterarOperacaoComercial>();
    ASSERT_NE(tela, nullptr) << avisos().toStdString();
    foto("alterar-parametros");
    // The type search beside the selectors: its choice fills both, and the
    // search runs with it; emptied again for the search below.
    ASSERT_GT(tela->RxDBLookupCombo9->count(), 1);
    const int tipo = tela->RxDBLookupCombo9->itemData(1).toInt();
    shared::setSearchLauncher(Busca::NaturezaOperacao, [tipo] { return tipo; });
    tecla(tela->btnPesquisarNaturezaOperacao, Qt::Key_Space);
    shell::forms::installSearchDialogs();
    EXPECT_EQ(tela->RxDBLookupCombo9->currentData().toInt(), tipo);
    EXPECT_EQ(tela->RxDBLookupCombo5->currentData().toInt(), tipo);
    EXPECT_EQ(QApplication::focusWidget(), static_cast<QWidget*>(tela->RxDBLookupCombo9));
    tela->RxDBLookupCombo9->setCurrentIndex(0);
    EXPECT_EQ(tela->RxDBLookupCombo5->currentIndex(), 0);
    percorreComTab(tela->RxDBLookupCombo1, tela->BitBtn4);
    tecla(tela->BitBtn4, Qt::Key_Space);
    ASSERT_EQ(tela->pcPaginas->currentIndex(), 1);
    ASSERT_EQ(tela->lista.size(), 4u);
    EXPECT_EQ(tela->edtQtdeNaoSel->text(), QStringLiteral("4"));
    tecla(tela->grid, Qt::Key_Space);  // the first row selected
    EXPECT_EQ(tela->edtQtdeSel->text(), QStringLiteral("1"));
    const int liberado = tela->RxDBLookupCombo6->findText(QStringLiteral("LIBERADO"));
    ASSERT_GT(liberado, 0);
    tela->RxDBLookupCombo6->setFocus();
    for (int i = 0; i < liberado; ++i)
        tecla(tela->RxDBLookupCombo6, Qt::Key_Down);
    EXPECT_FALSE(tela->DateEdit7->isReadOnly());
    EXPECT_TRUE(tela->ckbRecalcularVencto->isEnabled());
    foto("alterar-resultado");
    percorreComTab(tela->grid, tela->BitBtn3);
    const int primeira = tela->lista[0].id;
    tecla(tela->BitBtn3, Qt::Key_Space);
    EXPECT_EQ(avisos(), QStringLiteral("Processamento Concluido."));
    EXPECT_EQ(segundaEstacao(QStringLiteral("select ID_SITUACAO_ORCAMENTO from MOV_NF_COMERCIO where ID_NF_COMERCIO = %1")
                                 .arg(primeira)),
              QStringLiteral("-2"));
    EXPECT_EQ(tela->edtQtdeSel->text(), QStringLiteral("0"));  // searched again: the selection is lost
}

TEST_F(AcoesEmLoteTela, SummaryOfTwoMarkedPrintedOrdersByKeyboard)
{
    mw->acaoMenu(QStringLiteral("Comércio"), QStringLiteral("Pesquisar Operações Comerciais"))->trigger();
    auto* pesquisa = ativa<TfrmPesquisaOperacaoComercial>();
    ASSERT_NE(pesquisa, nullptr);
    pesquisa->pcParametros->setCurrentIndex(0);
    pesquisa->mskSerieDoc->setFocus();
    QTest::keyClicks(pesquisa->mskSerieDoc, QStringLiteral("L8"));
    tecla(pesquisa->mskSerieDoc, Qt::Key_Return);
    ASSERT_EQ(pesquisa->cdsOperacao.recordCount(), 2) << avisos().toStdString();
    tecla(pesquisa->btnMarcarTodos, Qt::Key_Space);
    bool viu = false;
    Script::queueDialog([&](QDialog& d) {
        auto* lote = qobject_cast<TfrmOutrasAcoesEmLoteOperacaoComercial*>(&d);
        if (!lote)
            return int(QDialog::Rejected);
        viu = true;
        d.show();
        d.activateWindow();
        QApplication::processEvents();
        EXPECT_EQ(lote->pc->currentIndex(), 0);
        // Rule 4 off: its hours and type 2 wait for it.
        EXPECT_FALSE(lote->mskHoraInicio->isEnabled());
        tecla(lote->ckbApenasHorario, Qt::Key_Space);
        EXPECT_TRUE(lote->mskHoraInicio->isEnabled());
        EXPECT_TRUE(lote->lkNaturezaOperacao2->isEnabled());
        foto("lote-1-resumir-horario");
        tecla(lote->ckbApenasHorario, Qt::Key_Space);
        EXPECT_FALSE(lote->lkNaturezaOperacao2->isEnabled());
        percorreComTab(lote->lkDestinatario, lote->btnResumir);
        Script::clearShown();
        tecla(lote->btnResumir, Qt::Key_Space);
        return d.result();
    });
    tecla(pesquisa->BitBtn1, Qt::Key_Space);
    ASSERT_TRUE(viu);
    EXPECT_TRUE(avisos().contains(QStringLiteral("Resumo dos produtos gerado com sucesso."))) << avisos().toStdString();
    const QString resumo =
        segundaEstacao(QStringLiteral("select ID_DOC_GERADO from MOV_NF_COMERCIO where ID_NF_COMERCIO = 9703"));
    ASSERT_FALSE(resumo.isEmpty());
    EXPECT_EQ(segundaEstacao(QStringLiteral("select ID_DOC_GERADO from MOV_NF_COMERCIO where ID_NF_COMERCIO = 9704")), resumo);
    EXPECT_EQ(segundaEstacao(QStringLiteral("select ID_ST_NF || ' ' || ID_NAT_OPERACAO from MOV_NF_COMERCIO"
                                            " where ID_NF_COMERCIO = %1").arg(resumo)),
              QStringLiteral("1 972"));
    EXPECT_EQ(segundaEstacao(QStringLiteral("select ID_PRODUTO || ' ' || QT_PRODUTO || ' ' || VL_TOTAL from MOV_NF_COMERCIO_ITEM"
                                            " where ID_NF_COMERCIO = %1").arg(resumo)),
              QStringLiteral("9701 2.000 200.00"));
}

}  // namespace
