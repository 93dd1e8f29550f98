/*
 * Drives the commission screens through the program's real main window, from menu entry to stored
 * row. A test opens a screen by its menu path, sends key events to its widgets, then checks what
 * the widgets show, which messages were recorded and what a second database attachment reads. The
 * message record is shared by the whole process, so it is cleared just before an action whose
 * messages are compared. Screens are closed between steps, because a newly opened one is found as
 * the active MDI child. The second test is one chain, where each step uses the rows left by the
 * step before.
 */
#include "finance/UnLancamentosComissao.h"
#include "shared/UnDatas.h"
#include "finance/forms/UnAtualizaComissao.h"
#include "finance/forms/UnCadastrosComissao.h"
#include "finance/forms/UnPagamentoComissao.h"
#include "platform/core/Messages.h"
#include "platform/db/DataSet.h"
#include "screens/Programa.h"
#include "shared/MainConnection.h"
#include "support/TestDatabase.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

using platform::db::DataSetState;

namespace comissoes_tela {

// The commission screens on a new installation's database, reached from
// their menu entries and used by keyboard at 1366x768.
class ComissoesTela : public telas::ProgramaSuite {
protected:
    QString nomePasta() const override { return QStringLiteral("comissoes"); }

    // The target must not be null, since it is focused before the key is sent. Focus also decides
    // which window a shortcut such as Alt+G belongs to, so a button can be fired from any field of
    // its screen. The pause and esperaCliques come before returning, so callers can check the
    // result at once.
    static void tecla(QWidget* alvo, Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier)
    {
        alvo->setFocus();
        QTest::keyClick(alvo, k, m);
        QTest::qWait(100);
        testsupport::esperaCliques();
    }
    // Selecting the old text first makes the typed text replace it; widgets that are not a
    // QLineEdit keep what they hold. The closing Tab leaves the field, which is when a line edit
    // reports that editing is finished, so focus ends on another widget.
    static void digita(QWidget* alvo, const QString& texto)
    {
        alvo->setFocus();
        if (auto* l = qobject_cast<QLineEdit*>(alvo))
            l->selectAll();
        QTest::keyClicks(alvo, texto);
        QTest::keyClick(alvo, Qt::Key_Tab);
        QApplication::processEvents();
    }
    // Relies on the combo box's own keyboard search: the letters select an entry that begins with
    // them. A text that matches nothing leaves the selection as it was and reports no error, so
    // the caller has to check the outcome where it matters.
    static void escolhe(QComboBox* lista, const QString& inicio)
    {
        // A pause first: the letters typed are a new search, not the end of the last one.
        QTest::qWait(QApplication::keyboardInputInterval() + 100);
        lista->setFocus();
        QTest::keyClicks(lista, inicio);
        QApplication::processEvents();
    }
    // Levels below the top menu are separated by '|', and both texts are read as UTF-8 because the
    // entries carry accents. An unknown entry gives null, which callers must assert before using
    // the screen.
    QWidget* abreMenu(const char* menu, const char* entrada)
    {
        QAction* a = mw->acaoMenu(QString::fromUtf8(menu), QString::fromUtf8(entrada));
        if (!a)
            return nullptr;
        a->trigger();
        QApplication::processEvents();
        // Focus and shortcuts need an active window, so the main window is activated when there is
        // none.
        if (!QApplication::activeWindow()) {
            mw->activateWindow();
            QApplication::processEvents();
        }
        // If the entry opened nothing while another screen was still open, that other screen would
        // come back here; hence the call to fecha before the next abreMenu.
        return mw->ActiveMDIChild();
    }
    // Reads through a separate attachment, so a value found here was really committed and is not
    // just pending in the screen's own transaction.
    QString segundaEstacao(const QString& sql) const { return testsupport::readFromSecondAttachment(databasePath(), sql); }
    // Joins the messages recorded since the last clearShown, one per line. Comparing the result
    // with a single text therefore also proves that no other message appeared.
    static QString avisos()
    {
        QStringList l;
        for (const auto& m : platform::ui::Script::shown())
            l << m.text;
        return l.join(QLatin1Char('\n'));
    }
    // Treat pointers to a screen, its widgets or its data set as dead after this call.
    void fecha()
    {
        mw->mdiArea->closeAllSubWindows();
        testsupport::liberaFechadas();
    }
};

// Every entry opens its screen, each page readable (a photo of each).
TEST_F(ComissoesTela, EveryEntryOpensItsScreen)
{
    // The foto text is the base name of the picture; register screens get a second one with
    // "-tabela" appended.
    struct Entrada {
        const char* menu;
        const char* caminho;
        const char* foto;
    } entradas[] = {
        {"Produtos e Serviços", "Comissão de Venda|Comissão por Margem de Venda", "margem"},
        {"Produtos e Serviços", "Comissão de Venda|Comissão por Faixa de Preço|Tabelas de Comissões por Faixa de Preço", "tabelas"},
        {"Produtos e Serviços", "Comissão de Venda|Comissão por Faixa de Preço|Faixas de Preço dos Produto", "faixas"},
        {"Produtos e Serviços", "Comissão de Venda|Comissão por Faixa de Preço|Comissão por Tabela e Faixa de Preço", "tabela-faixa"},
        {"Produtos e Serviços", "Comissão de Venda|Comissão por Condição de Pagamento", "condicao"},
        {"Produtos e Serviços", "Comissão de Venda|Redução da Comissão Conforme Desconto", "reducao"},
        {"Produtos e Serviços", "Comissão de Venda|Comissão por Fabricante", "fabricante"},
        {"Comércio", "Comissões das Vendas|Acertos de Comissão", "acertos"},
        {"Comércio", "Comissões das Vendas|Comissões Geradas", "geradas"},
        {"Comércio", "Comissões das Vendas|Gerar Contas a Pagar das Comissões", "gerar-pagar"},
        {"Comércio", "Comissões das Vendas|Cancelar Contas a Pagar das Comissões", "cancelar"},
        {"Comércio", "Comissões das Vendas|Atualizar Parâmetros da Comissão das Operações", "atualizar-parametros"},
        {"Comércio", "Comissões das Vendas|Atualizar Valores da Comissão das Operações", "atualizar-valores"},
    };
    for (const Entrada& e : entradas) {
        // Adds the menu path to any failure in this pass, since the assertions below are the same
        // for all entries.
        SCOPED_TRACE(e.caminho);
        // Cleared before opening, so a message found afterwards was raised by this entry.
        platform::ui::Script::clearShown();
        QWidget* tela = abreMenu(e.menu, e.caminho);
        ASSERT_NE(tela, nullptr) << avisos().toStdString();
        EXPECT_TRUE(platform::ui::Script::shown().empty()) << avisos().toStdString();
        foto(QString::fromLatin1(e.foto));
        // Only screens derived from the register base have a table page; for the others the cast
        // gives null and one photo is enough.
        if (auto* cadastro = qobject_cast<TfrmCadastroFinanceiro*>(tela)) {
            cadastro->ExibeTabela();
            QApplication::processEvents();
            foto(QString::fromLatin1(e.foto) + QStringLiteral("-tabela"));
        }
        fecha();
    }
    EXPECT_TRUE(linhasAvisos().isEmpty()) << linhasAvisos().join(QLatin1Char('\n')).toStdString();
}

// A settlement typed in its register, posted, paid by the payables screen,
// seen among the generated commissions and the run cancelled: all by keys.
TEST_F(ComissoesTela, SettlementPaidAndCancelledByKeyboard)
{
    naOutraEstacao(QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA, CT_REPRESENT, ID_REGIME_TRIBUTARIO_FEDERAL)"
                                  " values (9301, 'Vendedor Teste', 'VENDEDOR TESTE', 'S', -252)"));
    // The figures behind the amounts below: 10% of 150,00 is 15,00, which is above the minimum of
    // 5, so it is withheld and 135,00 remains.
    naOutraEstacao(QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA, CT_EMPRESA, PO_RETENCAO_IR,"
                                  " VL_MINIMO_RETENCAO) values (9302, 'Empresa Comissao', 'EMPRESA COMISSAO', 'S', 10, 5)"));
    // Makes 9302 the company that the screens propose by themselves, as checked in the settlement
    // and in the payables screen.
    naOutraEstacao(QStringLiteral("update TAB_PARAMETRO set ID_EMPRESA = 9302"));
    // The leading Z gives the reason a distinctive beginning for the typed search later. Its
    // movement type 1 comes back in the payable's row.
    naOutraEstacao(QStringLiteral("insert into TAB_MOTIVO_FINANC (ID_MOTIVO_FINANC, DS_MOTIVO_FINANC, ID_GRUPO_MOTIVO, ID_TP_MOV_FINANC)"
                                  " values (9303, 'ZCOMISSOES A PAGAR', 1, 1)"));

    // The settlement: an addition of 150,00 with retention, dated in the
    // period the payables screen proposes (the first day of last month).
    const QDate mesPassado = shared::hoje().addMonths(-1);
    // Fixing the day at 1 also removes the effect of short months: from 31 March, addMonths(-1)
    // gives the last day of February, and this gives 1 February.
    const QDate dataAcerto(mesPassado.year(), mesPassado.month(), 1);
    auto* acerto = qobject_cast<TfrmAcertoComissaoVenda*>(abreMenu("Comércio", "Comissões das Vendas|Acertos de Comissão"));
    ASSERT_NE(acerto, nullptr) << avisos().toStdString();
    auto* ds = acerto->dsPadrao->dataSet();
    auto* data = acerto->findChild<QLineEdit*>(QStringLiteral("DT_PAGAMENTO"));
    ASSERT_NE(data, nullptr);
    tecla(data, Qt::Key_F2);
    ASSERT_EQ(ds->state(), DataSetState::Insert) << avisos().toStdString();
    EXPECT_EQ(acerto->findChild<QComboBox*>(QStringLiteral("lk_Empresa"))->currentData(), QVariant(9302));
    digita(data, dataAcerto.toString(QStringLiteral("dd/MM/yyyy")));
    escolhe(acerto->lkRepresentante, QStringLiteral("VENDEDOR"));
    EXPECT_TRUE(acerto->btnConsultarRepresentante->isEnabled());
    digita(acerto->findChild<QLineEdit*>(QStringLiteral("VL_ACERTO")), QStringLiteral("150,00"));
    // Space toggles the box, so the expected 'S' in the stored row depends on a new record
    // starting unchecked.
    tecla(acerto->findChild<QCheckBox*>(QStringLiteral("ST_IRRF")), Qt::Key_Space);
    escolhe(acerto->findChild<QComboBox*>(QStringLiteral("DBRadioGroup_TipoAcerto")), QStringLiteral("Acr"));
    digita(acerto->findChild<QLineEdit*>(QStringLiteral("DS_ACERTO")), QStringLiteral("BONUS DE METAS"));
    foto(QStringLiteral("1-acerto"));
    platform::ui::Script::clearShown();
    tecla(data, Qt::Key_F3);
    ASSERT_EQ(ds->state(), DataSetState::Browse) << avisos().toStdString();
    // The columns are joined into one text, so a null in any of them makes the whole value null
    // and fails the comparison too. The typed "150,00" is stored as 150.00, and the "Acr" choice
    // as A.
    EXPECT_EQ(segundaEstacao(QStringLiteral("select VL_ACERTO || '|' || TP_ACERTO || '|' || ST_IRRF || '|' || ID_VENDEDOR || '|' ||"
                                            " ID_EMPRESA || '|' || ST_CALC_COMISSAO from MOV_ACERTO_COMISSAO")),
              QStringLiteral("150.00|A|S|9301|9302|S"));
    fecha();

    // The posting run makes the settlement's posting.
    finance::GeraLancamentosComissao(shared::mainConnection().IBDezeridi, {dataAcerto, dataAcerto, 9302});

    auto* pagar = qobject_cast<TfrmGerarContasPagarComissaoMod2*>(
        abreMenu("Comércio", "Comissões das Vendas|Gerar Contas a Pagar das Comissões"));
    ASSERT_NE(pagar, nullptr) << avisos().toStdString();
    EXPECT_EQ(pagar->dtInicial->date(), dataAcerto);
    EXPECT_EQ(pagar->lkEmpresa->currentData(), QVariant(9302));
    // The preview already shows the seller's commission.
    ASSERT_EQ(pagar->gradeVendedores->rowCount(), 1);
    EXPECT_EQ(pagar->gradeVendedores->item(0, 0)->text(), QStringLiteral("VENDEDOR TESTE"));
    // The preview shows the net amount: 150,00 less the 15,00 withheld.
    EXPECT_EQ(pagar->gradeVendedores->item(0, 8)->text(), QStringLiteral("135,00"));
    escolhe(pagar->lkMotivo, QStringLiteral("ZCOMISSOES"));
    // The blank due date starts from today when entered; the arrows move it.
    tecla(pagar->dtVencto, Qt::Key_Up);
    // Only a lower bound is checked, so the test does not depend on how far one arrow press moves
    // the date.
    EXPECT_GE(pagar->dtVencto->date(), shared::hoje());
    foto(QStringLiteral("2-gerar-pagar"));
    platform::ui::Script::clearShown();
    tecla(pagar->dtVencto, Qt::Key_G, Qt::AltModifier);
    QTest::qWait(300);
    EXPECT_EQ(avisos(), QStringLiteral("Contas a Pagar das Comissões gerada com sucesso!"));
    // The payable keeps the gross value, the tax withheld and the net: 150.00 - 15.00 = 135.00.
    // The filter leaves out entries that do not come from a commission run.
    EXPECT_EQ(segundaEstacao(QStringLiteral("select VL_DOCUMENTO || '|' || VL_IRRF || '|' || VL_BAIXA || '|' || ID_PESSOA || '|' ||"
                                            " ID_TP_MOV_FINANC from MOV_FINANCEIRO where ID_COMISSAO_GERADA is not null")),
              QStringLiteral("150.00|15.00|135.00|9301|1"));
    foto(QStringLiteral("3-gerado"));
    fecha();

    auto* geradas = qobject_cast<TfrmConsultaComissaoGerada*>(abreMenu("Comércio", "Comissões das Vendas|Comissões Geradas"));
    ASSERT_NE(geradas, nullptr) << avisos().toStdString();
    tecla(geradas->findChild<QLineEdit*>(QStringLiteral("DS_SERIE")), Qt::Key_F7);  // "Todos"
    EXPECT_EQ(geradas->lblTipoRegistro->text(), QStringLiteral("Acerto de Comissão"));
    foto(QStringLiteral("4-geradas"));
    fecha();

    auto* cancela = qobject_cast<TfrmCancelaComissaoGerada*>(abreMenu("Comércio", "Comissões das Vendas|Cancelar Contas a Pagar das Comissões"));
    ASSERT_NE(cancela, nullptr) << avisos().toStdString();
    ASSERT_EQ(cancela->DBGrid1->rowCount(), 1);
    EXPECT_FALSE(cancela->DBGrid1->item(0, 6)->text().isEmpty());  // the user who generated it
    foto(QStringLiteral("5-cancelar"));
    platform::ui::Script::clearShown();
    // The answer must be queued before the key, because the question is asked while the key is
    // being handled. The count of pending answers then shows that it was really asked.
    platform::ui::Script::queueAnswer(platform::ui::Yes);
    tecla(cancela->DBGrid1, Qt::Key_C, Qt::AltModifier);
    QTest::qWait(300);
    EXPECT_EQ(platform::ui::Script::pendingAnswers(), 0);
    // Only the ending is compared, since other text, such as the question, may come before the
    // final message.
    EXPECT_TRUE(avisos().endsWith(QStringLiteral("Cancelamento efetuado com sucesso"))) << avisos().toStdString();
    EXPECT_EQ(cancela->DBGrid1->rowCount(), 0);
    EXPECT_EQ(segundaEstacao(QStringLiteral("select count(*) from MOV_FINANCEIRO where ID_COMISSAO_GERADA is not null")),
              QStringLiteral("0"));
    // Cancelling removes the payable but keeps the settlement, which is left without a link to any
    // run.
    EXPECT_EQ(segundaEstacao(QStringLiteral("select count(*) from MOV_ACERTO_COMISSAO where ID_COMISSAO_GERADA is null")),
              QStringLiteral("1"));
    fecha();
    EXPECT_TRUE(linhasAvisos().isEmpty()) << linhasAvisos().join(QLatin1Char('\n')).toStdString();
}

// A payment-condition row typed by keys, the same row again refused; the
// two period tools run from their buttons' keys.
TEST_F(ComissoesTela, RegisterRowAndPeriodToolsByKeyboard)
{
    naOutraEstacao(QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA, CT_EMPRESA) values (9401,"
                                  " 'Empresa Condicao', 'XEMPRESA CONDICAO', 'S')"));
    auto* condicao = qobject_cast<TfrmComissaoCondicaoPagto*>(
        abreMenu("Produtos e Serviços", "Comissão de Venda|Comissão por Condição de Pagamento"));
    ASSERT_NE(condicao, nullptr) << avisos().toStdString();
    auto* ds = condicao->dsPadrao->dataSet();
    // Both passes type the same values: pass 0 must save the row, and pass 1 must be refused
    // because that row now exists.
    for (int vez = 0; vez < 2; ++vez) {
        SCOPED_TRACE(vez);
        auto* empresa = condicao->findChild<QComboBox*>(QStringLiteral("ID_EMPRESA"));
        tecla(empresa, Qt::Key_F2);
        ASSERT_EQ(ds->state(), DataSetState::Insert) << avisos().toStdString();
        escolhe(empresa, QStringLiteral("XEMPRESA"));  // a space would open the list
        EXPECT_EQ(empresa->currentData(), QVariant(9401));
        // The seller is left at its default, which stands for all sellers; the query at the end
        // reads it as 0, whether stored as null or as 0.
        EXPECT_EQ(condicao->findChild<QComboBox*>(QStringLiteral("ID_VENDEDOR"))->currentText(), QStringLiteral("<TODOS>"));
        digita(condicao->findChild<QLineEdit*>(QStringLiteral("PO_DESCONTO_MAX")), QStringLiteral("5,00"));
        auto* comissao = condicao->findChild<QLineEdit*>(QStringLiteral("PO_COMISSAO"));
        digita(comissao, QStringLiteral("2,50"));
        platform::ui::Script::clearShown();
        tecla(comissao, Qt::Key_F3);
        if (vez == 0) {
            // Asserted, not just expected, because the second pass has no duplicate to meet unless
            // this save worked. The extra output shows the save button, the focused widget and the
            // field values at that moment.
            ASSERT_EQ(ds->state(), DataSetState::Browse)
                << avisos().toStdString() << " salvar:" << mw->bttSalvar->isEnabled() << " foco:"
                << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString() : std::string("-"))
                << " empresa:" << ds->fieldByName(QStringLiteral("ID_EMPRESA")).asString().toStdString()
                << " po:" << ds->fieldByName(QStringLiteral("PO_COMISSAO")).asString().toStdString();
            foto(QStringLiteral("6-condicao"));
        } else {
            // A refused save leaves the record in Insert, so it has to be left with F6 before the
            // screen is closed.
            EXPECT_EQ(ds->state(), DataSetState::Insert);
            EXPECT_EQ(avisos(), QStringLiteral("Já existe a comissão desta empresa, vendedor, plano de pagamento e desconto máximo."));
            tecla(comissao, Qt::Key_F6);
        }
    }
    // A count of 1 proves that the second pass stored nothing; the typed "2,50" reads back as
    // 2.50.
    EXPECT_EQ(segundaEstacao(QStringLiteral("select count(*) || '|' || max(PO_COMISSAO) || '|' || coalesce(max(ID_VENDEDOR), 0)"
                                            " from TAB_COMISSAO_COND_PAGTO where ID_EMPRESA = 9401")),
              QStringLiteral("1|2.50|0"));
    fecha();

    auto* atualiza = qobject_cast<TfrmAtualizaComissao*>(
        abreMenu("Comércio", "Comissões das Vendas|Atualizar Parâmetros da Comissão das Operações"));
    ASSERT_NE(atualiza, nullptr) << avisos().toStdString();
    platform::ui::Script::clearShown();
    // The period stays as the screen proposes it; the date field only serves as the place from
    // which Alt+E reaches the button.
    tecla(atualiza->dt_ini, Qt::Key_E, Qt::AltModifier);
    QTest::qWait(300);
    EXPECT_EQ(avisos(), QStringLiteral("Processamento Realizado com Sucesso."));
    fecha();

    auto* recalcula = qobject_cast<TfrmRecalculaComissao*>(
        abreMenu("Comércio", "Comissões das Vendas|Atualizar Valores da Comissão das Operações"));
    ASSERT_NE(recalcula, nullptr) << avisos().toStdString();
    platform::ui::Script::clearShown();
    tecla(recalcula->dtInicial, Qt::Key_E, Qt::AltModifier);
    // Gives the run time to finish on top of the pause in tecla, since the message is read right
    // after.
    QTest::qWait(300);
    EXPECT_EQ(avisos(), QStringLiteral("Processamento concluído com sucesso!"));
    fecha();
    EXPECT_TRUE(linhasAvisos().isEmpty()) << linhasAvisos().join(QLatin1Char('\n')).toStdString();
}

}  // namespace comissoes_tela
