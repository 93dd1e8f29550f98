/*
 * Drives the delivery agenda and the loading-order form through the real main window, with rows
 * seeded by SQL and messages captured by Script. Control goes from the agenda grid to its quantity
 * dialog, then to the loading order, its print layout and the vehicle register, and back to the
 * order for cancelling. Results are checked both on the widgets and by reading the database. The
 * steps share one set of records and depend on their order: quantities edited early decide the
 * weight checked later, and the order number taken from the form is reused in the later checks.
 */
#include "commercial/forms/UnConsultarAgendaEntregas2.h"
#include "commercial/forms/UnOrdemCarregamento.h"
#include "exchange/forms/UnCadastroVeiculos.h"
#include "platform/core/Messages.h"
#include "platform/ui/ReportPreview.h"
#include "screens/Programa.h"
#include "support/TestDatabase.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using platform::ui::Script;

// The delivery agenda and the loading orders from the menu of a new
// installation: an order of client 9601 with two items waits for delivery;
// both are marked by keyboard and made into a loading order, which is
// given a vehicle, printed (no line without a driver), the vehicle looked
// up and the order cancelled twice.
class AgendaOrdensTela : public telas::ProgramaSuite {
protected:
    QString nomePasta() const override { return QStringLiteral("agenda-ordens"); }
    // Gives the text of the latest captured message, or an empty string when none was shown, so
    // back() is not called on an empty list. Besides the message checks, it serves as failure
    // detail when an expected form did not open.
    static QString texto() { return Script::shown().empty() ? QString() : Script::shown().back().text; }
};

TEST_F(AgendaOrdensTela, MarkOrderPrintLookUpAndCancelByKeyboard)
{
    // The numbers matter further down: Telha has gross weight 2 and quantity 10, while Tijolo has
    // quantity 5 and its weight column left out. Both items belong to document 9601, which starts
    // in situation 1 and has number 701.
    for (const QString& sql : {
             QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA, CT_EMPRESA) values (9600, 'Firma Entrega',"
                            " 'FIRMA ENTREGA', 'S')"),
             QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA) values (9601, 'Cliente Entrega', 'CLIENTE ENTREGA')"),
             QStringLiteral("insert into CAD_PRODUTO (ID_PRODUTO, CD_PRODUTO, NM_PRODUTO, DS_UNIDADE, PESO_BRUTO) values (9601, 'E1',"
                            " 'Telha', 'UN', 2)"),
             QStringLiteral("insert into CAD_PRODUTO (ID_PRODUTO, CD_PRODUTO, NM_PRODUTO, DS_UNIDADE) values (9602, 'E2', 'Tijolo', 'UN')"),
             QStringLiteral("insert into CAD_VEICULO (ID_VEICULO, DS_PLACA_VEICULO) values (9601, 'ENT1234')"),
             QStringLiteral("insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO, ID_TP_MOV_ESTOQUE,"
                            " ID_CLASSE_OPERACAO) values (9601, 'PE', 'PEDIDO ENTREGA', 4, -2)"),
             QStringLiteral("insert into TMP_NAT_OPERACAO_USUARIO (ID_USUARIO, ID_NAT_OPERACAO) values (%1, 9601)").arg(usuario()),
             QStringLiteral("insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_NAT_OPERACAO, ID_DESTINATARIO_REMETENTE, ID_ST_NF,"
                            " DT_EMISSAO, ID_TP_MOV_ESTOQUE, NR_NOTA_FISCAL, DT_AGENDAMENTO) values (9601, 9600, 9601, 9601, 1, current_date, 4,"
                            " 701, current_date)"),
             QStringLiteral("insert into MOV_NF_COMERCIO_ITEM (ID_NF_COMERCIO_ITEM, ID_NF_COMERCIO, ID_PRODUTO, NM_PRODUTO, PO_COMISSAO,"
                            " QT_PRODUTO) values (9601, 9601, 9601, 'Telha', 0, 10)"),
             QStringLiteral("insert into MOV_NF_COMERCIO_ITEM (ID_NF_COMERCIO_ITEM, ID_NF_COMERCIO, ID_PRODUTO, NM_PRODUTO, PO_COMISSAO,"
                            " QT_PRODUTO) values (9602, 9601, 9602, 'Tijolo', 0, 5)")})
        naOutraEstacao(sql);
    // Capture has to be in place before the first form opens, and the list is emptied so that
    // texto() reflects only what this test provokes.
    Script::install();
    Script::clearShown();

    QAction* acao = mw->acaoMenu(QStringLiteral("Comércio"), QStringLiteral("Agenda de Entregas"));
    // ASSERT rather than EXPECT, because the pointer is dereferenced on the next line; the same
    // holds for the form and dialog pointers below.
    ASSERT_NE(acao, nullptr);
    acao->trigger();
    auto* a = ativa<TfrmConsultarAgendaEntregas2>();
    ASSERT_NE(a, nullptr) << testsupport::mensagens().join(QLatin1Char('\n')).toStdString();
    ASSERT_EQ(a->DBGrid1->rowCount(), 2);
    EXPECT_EQ(a->DBGrid1->item(0, 3)->text(), QStringLiteral("CLIENTE ENTREGA"));
    EXPECT_EQ(a->DBGrid1->item(0, 10)->text(), QStringLiteral("VENDAS"));
    percorreComTab(a->lkNossaEmpresa, a->btnGerarPlanilha);

    // "Editar Documento": the same quantity retyped without its decimals is no
    // change, and the operation keeps its situation.
    naOutraEstacao(QStringLiteral("update MOV_NF_COMERCIO set ID_ST_NF = 2 where ID_NF_COMERCIO = 9601"));
    // Row 1 is Tijolo, the item with quantity 5; row 0 is left for the edit that really changes a
    // value.
    a->DBGrid1->setCurrentCell(1, 3);
    a->btnAlteraQtde->click();
    TfrmAlteraQtdeAgendaEntrega* mesma = a->dialogoEdicao();
    ASSERT_NE(mesma, nullptr) << texto().toStdString();
    EXPECT_EQ(mesma->ceQtde->text(), QStringLiteral("5,000"));
    // Selecting everything makes the typed digit replace "5,000" instead of being inserted into
    // it.
    mesma->ceQtde->selectAll();
    QTest::keyClicks(mesma->ceQtde, QStringLiteral("5"));
    QTest::keyClick(mesma->ceQtde, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(testsupport::readValue(QStringLiteral("select ID_ST_NF from MOV_NF_COMERCIO where ID_NF_COMERCIO = 9601")), QStringLiteral("2"));
    // processEvents does not by itself guarantee delivery of deferred deletions, so they are
    // flushed here before the dialog is opened a second time. The pointer mesma must not be used
    // after this.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // The quantity typed and saved by Enter.
    a->DBGrid1->setCurrentCell(0, 3);
    a->btnAlteraQtde->click();
    TfrmAlteraQtdeAgendaEntrega* e = a->dialogoEdicao();
    ASSERT_NE(e, nullptr) << texto().toStdString();
    EXPECT_EQ(e->ceQtde->text(), QStringLiteral("10,000"));
    foto(QStringLiteral("editar"));
    e->ceQtde->selectAll();
    QTest::keyClicks(e->ceQtde, QStringLiteral("8"));
    QTest::keyClick(e->ceQtde, Qt::Key_Return);
    QApplication::processEvents();
    // Compared as Decimal, so the number of decimals in the text read from the database does not
    // matter.
    EXPECT_EQ(platform::Decimal::fromSql(
                  testsupport::readValue(QStringLiteral("select QT_PRODUTO from MOV_NF_COMERCIO_ITEM where ID_NF_COMERCIO_ITEM = 9601"))),
              platform::Decimal(8));
    // Saving must leave the edited item as the current row.
    EXPECT_EQ(a->linhaAtual()->idNfComercioItem, 9601);
    // The total follows the edit: 8 + 5 = 13, where the seeded quantities would give 15.
    EXPECT_EQ(a->lblQtdeTotal->text(), QStringLiteral("13,000"));
    // The workbook of the list.
    const QString planilha = a->GeraPlanilhaAgenda();
    EXPECT_TRUE(QFileInfo::exists(planilha)) << texto().toStdString();

    // None marked asks to mark.
    a->btnGerarOrdemCarregamento->click();
    EXPECT_EQ(texto(), QStringLiteral("Marque os produtos desejados para gerar a Ordem de Carregamento"));
    // Both marked by keyboard.
    a->DBGrid1->setFocus();
    // Column 0 holds the check boxes. Space marks the current row and Down moves to row 1 in the
    // same column, so the second Space marks the other item.
    a->DBGrid1->setCurrentCell(0, 0);
    QTest::keyClick(a->DBGrid1, Qt::Key_Space);
    QTest::keyClick(a->DBGrid1, Qt::Key_Down);
    QTest::keyClick(a->DBGrid1, Qt::Key_Space);
    EXPECT_EQ(a->DBGrid1->item(1, 0)->checkState(), Qt::Checked);
    foto(QStringLiteral("agenda"));
    a->btnGerarOrdemCarregamento->setFocus();
    QTest::keyClick(a->btnGerarOrdemCarregamento, Qt::Key_Space);
    QApplication::processEvents();

    auto* o = ativa<TfrmOrdemCarregamento>();
    ASSERT_NE(o, nullptr) << texto().toStdString();
    ASSERT_EQ(o->grdProdutos->rowCount(), 2);
    EXPECT_EQ(o->grdProdutos->item(0, 3)->text(), QStringLiteral("Telha"));
    EXPECT_EQ(o->grdProdutos->item(1, 4)->text(), QStringLiteral("0"));  // no gross weight
    // 8 × 2 for Telha plus nothing for Tijolo gives 16; the quantity before the edit would have
    // given 20.
    EXPECT_EQ(o->lblPesoTotal->text(), QStringLiteral("16 kg"));
    EXPECT_EQ(o->grdResumo->rowCount(), 2);
    EXPECT_FALSE(o->lblCancelada->isVisible());
    // Kept for the vehicle query, the printed title and the agenda check further down.
    const int ordem = o->ordemAtual();
    ASSERT_GT(ordem, 0);
    foto(QStringLiteral("ordem"));

    // The vehicle chosen is saved before printing; without a driver the
    // items layout has no line.
    o->lkVeiculo->setFocus();
    ASSERT_EQ(o->lkVeiculo->findData(9601), 1);
    // Stops as soon as the plate is shown. The limit of three presses keeps a combo box that
    // ignores the key from looping forever; the check after the loop then fails instead.
    for (int i = 0; i < 3 && o->lkVeiculo->currentText() != QStringLiteral("ENT1234"); ++i)
        QTest::keyClick(o->lkVeiculo, Qt::Key_Down);
    EXPECT_EQ(o->lkVeiculo->currentText(), QStringLiteral("ENT1234"));
    // The handler is called directly instead of clicking the button, because its return value is
    // the layout examined below.
    TfrmRelOrdemCarregamento* layout = o->btnImprimirClick();
    ASSERT_NE(layout, nullptr);
    EXPECT_EQ(layout->linhasItens(), 0);
    EXPECT_EQ(testsupport::readValue(QStringLiteral("select ID_VEICULO from MOV_ORDEM_CARREGAMENTO where ID_ORDEM_CARREGAMENTO = %1")
                                         .arg(ordem)),
              QStringLiteral("9601"));
    const auto composto = layout->GeraComposto();
    ASSERT_GE(composto.pageCount(), 1);
    QStringList textos;
    // Flattens the items of every page into one list of texts. QStringList::contains compares
    // whole entries, so the title must match an item's complete text, and "701", the document
    // number, is only found if it stands alone in an item.
    for (const auto& pagina : composto.pages)
        for (const auto& item : pagina)
            textos << item.text.toString();
    EXPECT_TRUE(textos.contains(QStringLiteral("ORDEM DE CARREGAMENTO - Nº %1").arg(ordem))) << textos.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(textos.contains(QStringLiteral("Resumo por Produto")));
    EXPECT_TRUE(textos.contains(QStringLiteral("Tijolo")));  // the summary lists the products
    EXPECT_FALSE(textos.contains(QStringLiteral("701")));     // no item line without a driver
    if (auto* preview = ativa<platform::ui::ReportPreview>())
        preview->close();
    QApplication::processEvents();

    // The vehicle register opens on that vehicle.
    o->btnConsultarVeiculo->click();
    auto* v = ativa<TfrmCadastroVeiculo>();
    ASSERT_NE(v, nullptr) << texto().toStdString();
    EXPECT_EQ(v->DBEdit1->text(), QStringLiteral("ENT1234"));
    foto(QStringLiteral("veiculo"));
    // Closes the widget that holds the form, not just the form inside it.
    v->parentWidget()->close();
    QApplication::processEvents();

    // Back in the agenda the items carry the order; generating again shows it.
    EXPECT_EQ(a->linhas().at(0).idOrdemCarregamento, ordem);

    o = ativa<TfrmOrdemCarregamento>();
    ASSERT_NE(o, nullptr);
    // Makes the order's window the active one again after the preview and the vehicle register
    // were opened over it.
    if (auto* janela = qobject_cast<QMdiSubWindow*>(o->parentWidget()))
        janela->mdiArea()->setActiveSubWindow(janela);
    // The answer has to be set before the click, since click() runs the handler at once and the
    // question comes up inside it.
    responde(platform::ui::Yes);
    o->btnCancelar->click();
    QApplication::processEvents();
    EXPECT_EQ(texto(), QStringLiteral("Ordem de Carregamento cancelada com sucesso!"));
    EXPECT_TRUE(o->lblCancelada->isVisible());
    EXPECT_TRUE(o->lblCancelamento->text().startsWith(QStringLiteral("Cancelado em ")));
    // Cancelling empties the product grid, which held two rows before.
    EXPECT_EQ(o->grdProdutos->rowCount(), 0);
    // No new answer is prepared for this second attempt; the expected outcome is the notice that
    // the order is already cancelled.
    o->btnCancelar->click();
    EXPECT_EQ(texto(), QStringLiteral("Esta Ordem de Carregamento já foi cancelada."));
    foto(QStringLiteral("ordem-cancelada"));

    // The register from its own menu entry lists the order.
    acao = mw->acaoMenu(QStringLiteral("Transporte"), QStringLiteral("Ordens de Carregamento"));
    ASSERT_NE(acao, nullptr);
    acao->trigger();
    EXPECT_NE(ativa<TfrmOrdemCarregamento>(), nullptr);
    Script::uninstall();
}

}  // namespace
