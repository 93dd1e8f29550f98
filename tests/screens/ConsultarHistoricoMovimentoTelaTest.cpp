#include "platform/core/Messages.h"
#include "shared/UnDatas.h"
#include "shared/UnProgresso.h"
#include "platform/ui/DataSetModel.h"
#include "screens/Programa.h"
#include "shared/MainConnection.h"
#include "shell/forms/UnMenuPrincipal.h"
#include "stock/forms/UnConsultarHistoricoMovimento.h"
#include "stock/forms/UnSaidasHistoricoMovimento.h"
#include "stock/forms/UnEstoqueDisponivel.h"
#include <QDialog>
#include <QLabel>
#include "support/forms/ReportOutput.h"
#include "support/TestDatabase.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using platform::ui::Script;

// "Comércio > Consultar Histórico Comercial" on a database made as a new
// installation makes it, walked by keyboard at 1366x768, and the product
// and person registers' history buttons.
class ConsultarHistoricoMovimentoTela : public telas::ProgramaSuite {
protected:
    QString nomePasta() const override { return QStringLiteral("consultar-historico"); }
    // Each case on a database of its own: a quantity corrected by one
    // case leaves the item a stored total the print of another reads.
    bool bancoPorCaso() const override { return true; }

    // A company, a client, a sale of the product "Parafuso Histórico" ten
    // days ago, allowed to the user who logged in.
    void SetUp() override
    {
        ProgramaSuite::SetUp();
        const QString hoje = shared::hoje().addDays(-10).toString(Qt::ISODate);
        testsupport::execute({
            QStringLiteral("update or insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA, CT_EMPRESA)"
                           " values (9601, 'Empresa Histórico', 'EMPRESA HISTÓRICO', 'S')"),
            QStringLiteral("update or insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA, CT_CLIENTE)"
                           " values (9602, 9602, 'Cliente Histórico', 'CLIENTE HISTÓRICO', 'S')"),
            QStringLiteral("update or insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO,"
                           " ID_TP_MOV_ESTOQUE, ID_CLASSE_OPERACAO, ST_ESTAT_VENDA) values (9601, 'VH', 'VENDA HISTÓRICO', 2, -2, 'S')"),
            QStringLiteral("update or insert into TMP_NAT_OPERACAO_USUARIO (ID_USUARIO, ID_NAT_OPERACAO) values (%1, 9601)")
                .arg(usuario()),
            QStringLiteral("update or insert into CAD_PRODUTO (ID_PRODUTO, CD_PRODUTO, NM_PRODUTO, DS_UNIDADE)"
                           " values (9601, 'PH', 'Parafuso Histórico', 'UN')"),
            QStringLiteral("update or insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_NAT_OPERACAO,"
                           " ID_DESTINATARIO_REMETENTE, ID_ST_NF, DT_EMISSAO, DT_SAIDA_ENTRADA, ID_TP_MOV_ESTOQUE,"
                           " NR_NOTA_FISCAL, DS_SERIE_NF, VL_TOTAL_NF) values (9601, 9601, 9601, 9602, 3, '%1', '%1', 2, 77, '1', 25)")
                .arg(hoje),
            QStringLiteral("update or insert into MOV_NF_COMERCIO_ITEM (ID_NF_COMERCIO_ITEM, ID_NF_COMERCIO, ID_PRODUTO,"
                           " NM_PRODUTO, PO_COMISSAO, QT_PRODUTO, VL_UNITARIO) values (9601, 9601, 9601, 'Parafuso Histórico',"
                           " 0, 5, 5)"),
        });
        // The inquiry reads on transactions of its own.
        shared::mainConnection().IBTransaction.commit();
    }
    TfrmConsultarHistoricoMovimento* inquiry() const
    {
        for (QMdiSubWindow* s : mw->mdiArea->subWindowList())
            if (auto* t = qobject_cast<TfrmConsultarHistoricoMovimento*>(s->widget()))
                return t;
        return nullptr;
    }
    static void tecla(Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier)
    {
        QWidget* foco = QApplication::focusWidget();
        ASSERT_NE(foco, nullptr);
        QTest::keyClick(foco, k, m);
        QApplication::processEvents();
    }
    // Tab until the widget has the focus (at most `limite` presses).
    static bool tabAte(QWidget* alvo, int limite = 40)
    {
        for (int i = 0; i < limite && QApplication::focusWidget() != alvo; ++i)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QApplication::processEvents();
        return QApplication::focusWidget() == alvo;
    }
};

TEST_F(ConsultarHistoricoMovimentoTela, TheMenuEntryOpensItAndTheSearchRunsByKeyboard)
{
    QAction* acao = mw->acaoMenu(QStringLiteral("Comércio"), QStringLiteral("Consultar Histórico Comercial"));
    ASSERT_NE(acao, nullptr);
    Script::clearShown();
    acao->trigger();
    QApplication::processEvents();
    if (!QApplication::activeWindow()) {
        mw->activateWindow();
        QApplication::processEvents();
    }
    TfrmConsultarHistoricoMovimento* tela = inquiry();
    ASSERT_NE(tela, nullptr) << testsupport::mensagens().join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(Script::shown().empty());
    EXPECT_EQ(tela->pc->currentIndex(), 0);
    EXPECT_TRUE(tela->sbPesquisar->isVisible());
    EXPECT_FALSE(tela->BitBtn15->isVisible());
    EXPECT_EQ(tela->Lk_Empresa->currentText(), QStringLiteral("<TODAS>"));
    EXPECT_FALSE(tela->Lk_Produto->isEnabled());
    // The window inside the office screen's free area.
    const QRect r = tela->parentWidget()->geometry();
    EXPECT_LE(r.width(), mw->mdiArea->width());
    EXPECT_LE(r.height(), mw->mdiArea->height());
    foto(QStringLiteral("1-parametros"));

    // The period: leaving the start with the end empty copies it there;
    // the cancel button clears both.
    tela->Dt_Inicial->setFocus();
    QApplication::processEvents();
    QTest::keyClicks(tela->Dt_Inicial, QStringLiteral("01022025"));
    tecla(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), tela->Dt_Final);
    EXPECT_EQ(tela->Dt_Final->text(), QStringLiteral("01/02/2025"));
    auto* apaga = tela->findChild<QAbstractButton*>(QStringLiteral("btnApagarPeriodoEmissao"));
    ASSERT_NE(apaga, nullptr);
    apaga->click();
    EXPECT_EQ(tela->filtros().inicial, QDate());
    EXPECT_EQ(tela->filtros().final, QDate());

    // Tick "Produto" (its list opens), choose the product by typing, and
    // run "Pesquisar Histórico" from the keyboard.
    tela->Dt_Inicial->setFocus();
    QApplication::processEvents();
    ASSERT_TRUE(tabAte(tela->ckbProdutos));
    tecla(Qt::Key_Space);
    EXPECT_TRUE(tela->ckbProdutos->isChecked());
    EXPECT_TRUE(tela->Lk_Produto->isEnabled());
    tecla(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), tela->Lk_Produto);
    QTest::keyClicks(tela->Lk_Produto, QStringLiteral("Parafuso"));
    EXPECT_EQ(tela->Lk_Produto->currentData().toInt(), 9601);
    ASSERT_TRUE(tabAte(tela->sbPesquisar, 80));
    tecla(Qt::Key_Space);
    EXPECT_TRUE(testsupport::mensagens().isEmpty()) << testsupport::mensagens().join(QLatin1Char('\n')).toStdString();

    // The recalculation's window came and went: the main window is active
    // again, as the window manager makes it.
    if (!QApplication::activeWindow()) {
        mw->activateWindow();
        QApplication::processEvents();
    }
    // The product tab, its grid focused, the row, the detail and summary.
    EXPECT_EQ(tela->pc->currentIndex(), 2);
    EXPECT_EQ(QApplication::focusWidget(), tela->DBGrid_Pesquisa);
    ASSERT_EQ(tela->produtos().size(), 1);
    EXPECT_EQ(tela->resumoProdutos().vendas.operacoes, 1);
    EXPECT_EQ(tela->resumoProdutos().vendas.valor.toBrazilian(2, false), QStringLiteral("25,00"));
    EXPECT_EQ(tela->DBGrid_Pesquisa->model()->index(0, 5).data().toString(), QStringLiteral("5,00"));
    EXPECT_TRUE(tela->BitBtn15->isVisible());
    EXPECT_FALSE(tela->sbPesquisar->isVisible());
    EXPECT_EQ(tela->documentos().size(), 1);
    foto(QStringLiteral("3-produtos"));

    // The other tabs by their Alt keys.
    const char* nomes[] = {"1-parametros", "2-documentos", "3-produtos", "4-servicos", "5-tecnico"};
    for (int i : {1, 3, 4}) {
        tecla(Qt::Key(Qt::Key_1 + i), Qt::AltModifier);
        ASSERT_EQ(tela->pc->currentIndex(), i) << "Alt+" << (i + 1);
        foto(QString::fromLatin1(nomes[i]));
    }
    tecla(Qt::Key_1, Qt::AltModifier);
    EXPECT_EQ(tela->pc->currentIndex(), 0);

    // "Entradas Pendentes dos Produtos": pending entries of the products in
    // the open situations; the sale is no such entry.
    tela->btnEntradaPendenteProduto->click();
    QApplication::processEvents();
    EXPECT_EQ(tela->lkTipoMovimento->currentData().toInt(), 3);
    EXPECT_TRUE(tela->ckbSituacao[0]->isChecked());
    EXPECT_FALSE(tela->ckbSituacao[int(stock::SituacaoHistorico::Cancelado)]->isChecked());
    EXPECT_FALSE(tela->ckbSituacaoDevolvido->isChecked());
    EXPECT_TRUE(tela->produtos().isEmpty());
    EXPECT_EQ(tela->pc->currentIndex(), 2);
    EXPECT_FALSE(tela->bPesquisaPendente);
    EXPECT_TRUE(testsupport::mensagens().isEmpty()) << testsupport::mensagens().join(QLatin1Char('\n')).toStdString();
}

// The product register's sales history and the person register's history:
// the inquiry opens searched, with the register off until it closes.
TEST_F(ConsultarHistoricoMovimentoTela, TheRegistersOpenItOnTheirRecord)
{
    QWidget* produtos = mw->AbreRegistro(QStringLiteral("TfrmCadastroProdutos"), QStringLiteral("id_produto"), 9601, false);
    ASSERT_NE(produtos, nullptr) << testsupport::mensagens().join(QLatin1Char('\n')).toStdString();
    QApplication::processEvents();
    auto* vendas = produtos->findChild<QPushButton*>(QStringLiteral("btnHistoricoVendas"));
    ASSERT_NE(vendas, nullptr);
    vendas->click();
    QApplication::processEvents();
    TfrmConsultarHistoricoMovimento* tela = inquiry();
    ASSERT_NE(tela, nullptr) << testsupport::mensagens().join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(tela->ckbProdutos->isChecked());
    EXPECT_EQ(tela->Lk_Produto->currentData().toInt(), 9601);
    EXPECT_EQ(tela->lkClasseOperacao->currentData().toInt(), -2);
    EXPECT_EQ(tela->produtos().size(), 1);
    EXPECT_FALSE(produtos->isEnabled());
    tela->parentWidget()->close();
    QApplication::processEvents();
    EXPECT_TRUE(produtos->isEnabled());
    produtos->parentWidget()->close();
    QApplication::processEvents();

    QWidget* pessoas = mw->AbreRegistro(QStringLiteral("TfrmCadastroPessoas"), QStringLiteral("id_pessoa"), 9602, false);
    ASSERT_NE(pessoas, nullptr) << testsupport::mensagens().join(QLatin1Char('\n')).toStdString();
    QApplication::processEvents();
    auto* compras = pessoas->findChild<QPushButton*>(QStringLiteral("btnHistoricoCompras"));
    ASSERT_NE(compras, nullptr);
    compras->click();
    QApplication::processEvents();
    tela = inquiry();
    ASSERT_NE(tela, nullptr) << testsupport::mensagens().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(tela->Lk_Dest_Remetente->currentData().toInt(), 9602);
    EXPECT_EQ(tela->Dt_Inicial->text(), shared::hoje().addDays(-120).toString(QStringLiteral("dd/MM/yyyy")));
    // Only the start: the end stays open and the sale of ten days ago comes.
    EXPECT_EQ(tela->documentos().size(), 1);
    // No detail box ticked: the documents' tab, with "Consultar Documento".
    EXPECT_EQ(tela->pc->currentIndex(), 1);
    EXPECT_TRUE(tela->BitBtn15->isVisible());
    EXPECT_TRUE(tela->BitBtn15->isEnabled());
    EXPECT_TRUE(tela->produtos().isEmpty());
    EXPECT_FALSE(pessoas->isEnabled());
    foto(QStringLiteral("pessoa-documentos"));
    tela->parentWidget()->close();
    QApplication::processEvents();
    EXPECT_TRUE(pessoas->isEnabled());
}

// The control panel's shortcut presets the person and the product.
TEST_F(ConsultarHistoricoMovimentoTela, TheShortcutPresetsPersonAndProduct)
{
    testsupport::execute({
        QStringLiteral("insert into SIS_MENU_FAZER (ID_MENU_FAZER, DS_OPCAO, NM_FORM, NO_ORDEM, NS_COMERCIAL) values"
                       " (9601, 'Consultar HISTÓRICO COMERCIAL', 'frmConsultarHistoricoMovimento', 1, 1)"),
        QStringLiteral("update SIS_USUARIO set ST_COMERCIAL = 'S' where ID_USUARIO = %1").arg(usuario()),
    });
    shared::mainConnection().IBTransaction.commit();
    mw->PainelControle();
    int linha = -1;
    for (int i = 0; i < mw->modeloFazer->rowCount(); ++i)
        for (int c = 0; c < mw->modeloFazer->columnCount(); ++c)
            if (mw->modeloFazer->index(i, c).data().toString() == QStringLiteral("Consultar HISTÓRICO COMERCIAL"))
                linha = i;
    ASSERT_GE(linha, 0);
    mw->RxDBGrid1->setCurrentIndex(mw->modeloFazer->index(linha, 0));
    mw->iIdGrid = 9602;
    mw->iIdGridProdutos = 9601;
    mw->RxDBGrid1CellClick();
    QApplication::processEvents();
    TfrmConsultarHistoricoMovimento* tela = inquiry();
    ASSERT_NE(tela, nullptr) << testsupport::mensagens().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(tela->Lk_Dest_Remetente->currentData().toInt(), 9602);
    EXPECT_TRUE(tela->ckbProdutos->isChecked());
    EXPECT_TRUE(tela->Lk_Produto->isEnabled());
    EXPECT_EQ(tela->Lk_Produto->currentText(), QStringLiteral("Parafuso Histórico"));
}

// "Imprimir o Histórico" and the two workbooks of a searched inquiry; a
// search without items turns the print and the product workbook off.
TEST_F(ConsultarHistoricoMovimentoTela, PrintAndWorkbooksOfTheSearch)
{
    QWidget* produtos = mw->AbreRegistro(QStringLiteral("TfrmCadastroProdutos"), QStringLiteral("id_produto"), 9601, false);
    ASSERT_NE(produtos, nullptr) << testsupport::mensagens().join(QLatin1Char('\n')).toStdString();
    QApplication::processEvents();
    auto* vendas = produtos->findChild<QPushButton*>(QStringLiteral("btnHistoricoVendas"));
    ASSERT_NE(vendas, nullptr);
    vendas->click();
    QApplication::processEvents();
    TfrmConsultarHistoricoMovimento* tela = inquiry();
    ASSERT_NE(tela, nullptr);
    ASSERT_EQ(tela->produtos().size(), 1);
    EXPECT_TRUE(tela->BitBtn12->isEnabled());
    EXPECT_TRUE(tela->btnGeraPlanilha->isEnabled());

    TfrmImpressaoHistoricoMovimento* relatorio = stock::forms::ImprimeHistorico(tela);
    ASSERT_NE(relatorio, nullptr);
    const QString pdf = QDir(pasta).filePath(QStringLiteral("historico.pdf"));
    relatorio->SalvaPdf(pdf);
    const QString texto = testsupport::pdfText(pdf);
    for (const char* t : {"Histórico Comercial", "Parafuso Histórico", "RESUMO POR CLASSE DE OPERAÇÃO", "Classe de Operação",
                          "Operações", "Qtde Total", "Valor Total", "Total:"})
        EXPECT_TRUE(texto.contains(QString::fromUtf8(t))) << t;
    const QString total = texto.section(QStringLiteral("Total:"), -1).section(QLatin1Char('\n'), 0, 0);
    EXPECT_EQ(total.simplified(), QStringLiteral("1 5,000 0,00")) << total.toStdString();  // the item holds no stored total

    // The shared progress window while the rows are written: its footer
    // the row under way, a step a row, closed at the end.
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
    Script::clearShown();
    tela->btnGeraPlanilha->click();
    QApplication::processEvents();
    shared::setProgressDisplay(shared::ProgressKind::Process, anterior);
    EXPECT_EQ(registro.eventos, (QStringList{QStringLiteral("show"), QStringLiteral("Aviso Sistema|Processando...|0-1"),
                                             QStringLiteral("1 de 1"), QStringLiteral("step"), QStringLiteral("close")}));
    ASSERT_FALSE(Script::shown().empty());
    EXPECT_TRUE(Script::shown().back().text.startsWith(QStringLiteral("O arquivo \"Consultar Histórico Comercial.xlsx\" foi gravado")))
        << Script::shown().back().text.toStdString();
    Script::clearShown();
    tela->btnGerarExcelDocumento->click();
    QApplication::processEvents();
    ASSERT_FALSE(Script::shown().empty());
    EXPECT_TRUE(Script::shown().back().text.contains(QStringLiteral("Consulta Histórico de Documentos.xlsx")));

    // Purchases of the product: none; the buttons go off.
    tela->pc->setCurrentIndex(0);
    tela->lkClasseOperacao->setCurrentIndex(tela->lkClasseOperacao->findData(-1));
    tela->sbPesquisarClick();
    QApplication::processEvents();
    EXPECT_TRUE(tela->produtos().isEmpty());
    EXPECT_FALSE(tela->BitBtn12->isEnabled());
    EXPECT_FALSE(tela->btnGeraPlanilha->isEnabled());
    tela->parentWidget()->close();
    produtos->parentWidget()->close();
    QApplication::processEvents();
}

// "Estoque Disponível" and "Alterar &Qtde" on the item row: the summary,
// then a new quantity by keyboard that sends the document back to "Aberto"
// and searches again on the item.
TEST_F(ConsultarHistoricoMovimentoTela, AvailableStockAndQuantityCorrection)
{
    testsupport::execute({QStringLiteral("update TAB_NAT_OPERACAO set ST_ALTERAR_DOCUMENTO = 'S' where ID_NAT_OPERACAO = 9601")});
    shared::mainConnection().IBTransaction.commit();
    QWidget* produtos = mw->AbreRegistro(QStringLiteral("TfrmCadastroProdutos"), QStringLiteral("id_produto"), 9601, false);
    ASSERT_NE(produtos, nullptr);
    QApplication::processEvents();
    produtos->findChild<QPushButton*>(QStringLiteral("btnHistoricoVendas"))->click();
    QApplication::processEvents();
    TfrmConsultarHistoricoMovimento* tela = inquiry();
    ASSERT_NE(tela, nullptr);
    ASSERT_EQ(tela->produtos().size(), 1);
    tela->DBGrid_Pesquisa->setCurrentIndex(tela->DBGrid_Pesquisa->model()->index(0, 0));

    QString saidas, final;
    Script::queueDialog([&](QDialog& d) {
        auto* e = qobject_cast<TfrmEstoqueDisponivel*>(&d);
        if (!e)
            return int(QDialog::Rejected);
        d.show();
        QApplication::processEvents();
        foto(QStringLiteral("estoque-disponivel"));
        saidas = e->lblSaidasPendentes->text();
        final = e->lblEstoqueFinal->text();
        QTest::keyClick(e->BitBtn1, Qt::Key_Space);
        return d.result();
    });
    tela->btnEstoqueDisponivel->click();
    QApplication::processEvents();
    EXPECT_EQ(saidas, QStringLiteral("0,000"));
    EXPECT_EQ(final, QStringLiteral("-5,000"));  // the sale took 5 from nothing

    Script::queueDialog([&](QDialog& d) {
        auto* a = qobject_cast<TfrmAlteraQtdeHistoricoMovimento*>(&d);
        if (!a)
            return int(QDialog::Rejected);
        d.show();
        QApplication::processEvents();
        foto(QStringLiteral("alterar-quantidade"));
        a->ceQtde->setFocus();
        a->ceQtde->selectAll();
        QTest::keyClicks(a->ceQtde, QStringLiteral("7"));
        QTest::keyClick(a->ceQtde, Qt::Key_Return);
        return d.result();
    });
    tela->btnAlteraQtde->click();
    QApplication::processEvents();
    EXPECT_EQ(testsupport::readValue(QStringLiteral("select ID_ST_NF from MOV_NF_COMERCIO where ID_NF_COMERCIO = 9601")),
              QStringLiteral("1"));
    ASSERT_EQ(tela->produtos().size(), 1);
    EXPECT_EQ(tela->produtos().decimal(0, QStringLiteral("QT_PRODUTO")).toSql(), QStringLiteral("7"));
    EXPECT_EQ(tela->DBGrid_Pesquisa->currentIndex().row(), 0);
    tela->parentWidget()->close();
    produtos->parentWidget()->close();
    QApplication::processEvents();
}

}  // namespace
