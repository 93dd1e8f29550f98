/*
 * Exercises the report and processing parameter dialogs, first as bare windows and then opened
 * through mw->AbreFilhoMDI. The fixture gives each test a clean set of rights and helpers to read
 * or plant the ini entry that holds a window's place and size. Tests change the ini file or the
 * rights first, open a dialog, then compare the sub window, the ini entry and the messages. A
 * closed or refused dialog has to go through liberaFechadas() before a test may expect its
 * QPointer to be null.
 */
#include "shell/forms/UnParametroProcessamento.h"
#include "shell/forms/UnParametroRelatorio.h"
#include "shared/MainConnection.h"
#include "TelasTeste.h"

#include <QGroupBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <stdexcept>

#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <gtest/gtest.h>

namespace {

using namespace telasteste;
namespace ui = platform::ui;

class ParametroPadraoTest : public testsupport::ScreenSuite {
protected:
    QString nomePasta() const override { return QStringLiteral("parametro-padrao"); }

    void SetUp() override
    {
        // The base set-up runs first, and the rights and the parameter table are changed on top of
        // it. The update has no where clause, so each row of TAB_PARAMETRO holds 'N' by the time a
        // test body starts.
        ScreenSuite::SetUp();
        direitos.limpa();
        OutraEstacao o(databasePath());
        o.exec(QStringLiteral("update TAB_PARAMETRO set ST_CONFIRMA_SAIR = 'N'"));
    }
    void TearDown() override
    {
        // Released before the base tears down, so that nothing owned by mw outlives what the base
        // set up.
        mw.reset();
        ScreenSuite::TearDown();
    }

    // Returns the stored entry as plain text, or an empty string when the key is absent. QSettings
    // reads an unquoted 40,30,100,100 in an ini file as a list of four strings, so the value is
    // taken as a list and joined again; a quoted value comes back as a list of one and gives the
    // same text.
    QString ficha(const QString& tela) const
    {
        QSettings s(programaIni(), QSettings::IniFormat);
        return s.value(tela + QStringLiteral("/Ficha")).toStringList().join(QLatin1Char(','));
    }
    void gravaFicha(const QString& tela, const QString& valor) const
    {
        // The local QSettings writes its changes out when it is destroyed, so the entry is in the
        // file once this method returns.
        QSettings s(programaIni(), QSettings::IniFormat);
        s.setValue(tela + QStringLiteral("/Ficha"), valor);
    }
    // The size a sub window has when its content is at the design size of 375 by 167. The frame is
    // added from the margins of the window itself, because it varies with the style in use.
    static QSize projetado(QMdiSubWindow* sub)
    {
        const QMargins m = sub->contentsMargins();
        return QSize(375 + m.left() + m.right(), 167 + m.top() + m.bottom());
    }

    // Built with the fixture object, before SetUp() runs, so databasePath() must already give its
    // answer at that point.
    Direitos direitos{databasePath()};
};

// A run of a processing dialog: "Aguarde..." and its gauge on the bottom
// line, before the buttons, shown while the run lasts and hidden as it
// ends, a failure included.
class ProcessamentoComAguarde : public TfrmParametroProcessamento {
public:
    ProcessamentoComAguarde() { criaAguarde(); }
    void executa(int passos, bool falha)
    {
        // The returned object has to stay in a named local: its lifetime spans the loop and the
        // throw below, and leaving the method either way destroys it. A discarded result would end
        // at once, and the steps would be recorded as hidden.
        const Aguardando aguardando = mostraAguarde(passos);
        for (int i = 1; i <= passos; ++i) {
            progressoAguarde(i, passos);
            // Records what the gauge shows at each step, such as 1/3, and appends " oculto" if the
            // label or the gauge is hidden. The plain texts expected by the test therefore prove
            // visibility as well as progress.
            vistos << QStringLiteral("%1/%2%3").arg(Gauge1->value()).arg(Gauge1->maximum())
                          .arg(lblAguarde->isVisible() && Gauge1->isVisible() ? QString() : QStringLiteral(" oculto"));
        }
        if (falha)
            throw std::runtime_error("falhou");
    }
    QStringList vistos;
};

TEST_F(ParametroPadraoTest, AguardeShowsWhileARunLastsAndHidesHoweverItEnds)
{
    ProcessamentoComAguarde tela;
    tela.show();
    ASSERT_NE(tela.lblAguarde, nullptr);
    EXPECT_EQ(tela.lblAguarde->text(), QStringLiteral("Aguarde..."));
    EXPECT_FALSE(tela.lblAguarde->isVisible());
    EXPECT_FALSE(tela.Gauge1->isVisible());
    // On the buttons' line, to their left.
    EXPECT_LT(tela.Gauge1->geometry().right(), tela.btnConfirmar->geometry().left() + 1);
    EXPECT_EQ(tela.lblAguarde->parentWidget(), tela.Panel1);

    tela.executa(3, false);
    EXPECT_EQ(tela.vistos, QStringList({"1/3", "2/3", "3/3"}));
    EXPECT_FALSE(tela.lblAguarde->isVisible());
    EXPECT_FALSE(tela.Gauge1->isVisible());

    // The second run reuses the same dialog, so the texts of the first are dropped. Both steps are
    // recorded before the exception leaves executa().
    tela.vistos.clear();
    EXPECT_THROW(tela.executa(2, true), std::runtime_error);
    EXPECT_EQ(tela.vistos, QStringList({"1/2", "2/2"}));
    EXPECT_FALSE(tela.lblAguarde->isVisible()) << "a failed run left the notice on the screen";
    EXPECT_FALSE(tela.Gauge1->isVisible());
}

TEST_F(ParametroPadraoTest, TheTwinsDifferInCaptionAndConfirmButton)
{
    TfrmParametroRelatorio relatorio;
    TfrmParametroProcessamento processamento;
    EXPECT_EQ(relatorio.windowTitle(), QStringLiteral("Relatório"));
    EXPECT_EQ(relatorio.btnConfirmar->text(), QStringLiteral("&Imprimir"));
    EXPECT_EQ(relatorio.btnConfirmar->width(), 75);
    EXPECT_EQ(processamento.windowTitle(), QStringLiteral("Processamento"));
    EXPECT_EQ(processamento.btnConfirmar->text(), QStringLiteral("&Processar"));
    EXPECT_EQ(processamento.btnConfirmar->width(), 147);
    EXPECT_EQ(relatorio.btnFechar->text(), QStringLiteral("&Fechar"));
}

TEST_F(ParametroPadraoTest, TheWindowMemoryOpensAtLeastAtTheDesignAndIsRewrittenAtOnce)
{
    const QString nome = QStringLiteral("frmParametroRelatorio");
    // No ini at all: the design, and the entry is made.
    QFile::remove(programaIni());
    QMdiSubWindow* sub = mw->AbreFilhoMDI(new TfrmParametroRelatorio);
    ASSERT_NE(sub, nullptr);
    const QSize design = projetado(sub);
    EXPECT_EQ(sub->size(), design);
    // The entry is ordered top, left, height, width, hence y before x and height before width.
    EXPECT_EQ(ficha(nome), QStringLiteral("%1,%2,%3,%4").arg(sub->y()).arg(sub->x()).arg(design.height()).arg(design.width()));
    sub->close();
    liberaFechadas();

    // One stored entry and the geometry it must open with. An invalid esperado means that just the
    // size is compared, with the position left open.
    struct Row {
        const char* name;
        QString entrada;
        QRect esperado;
    } rows[] = {
        {"smaller_grows_to_the_design", QStringLiteral("40,30,100,100"), QRect(30, 40, design.width(), design.height())},
        {"larger_is_kept", QStringLiteral("40,30,400,500"), QRect(30, 40, 500, 400)},
        {"empty_first_field_takes_the_design", QStringLiteral(",30,400,500"), QRect()},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Planted before the dialog is opened, since opening reads the entry. For example
        // 40,30,400,500 means top 40, left 30, height 400 and width 500, which is QRect(30, 40,
        // 500, 400).
        gravaFicha(nome, row.entrada);
        QMdiSubWindow* s = mw->AbreFilhoMDI(new TfrmParametroRelatorio);
        ASSERT_NE(s, nullptr);
        if (row.esperado.isValid()) {
            EXPECT_EQ(s->geometry(), row.esperado);
        } else {
            EXPECT_EQ(s->size(), design);
        }
        // Written back as the window stands, before anything else happens.
        EXPECT_EQ(ficha(nome), QStringLiteral("%1,%2,%3,%4").arg(s->y()).arg(s->x()).arg(s->height()).arg(s->width()));
        s->close();
        liberaFechadas();
    }
}

TEST_F(ParametroPadraoTest, ARefusedDialogNeverShowsAndLeavesNoEntry)
{
    mostra();
    mw->grupousuario = kGrupoVendas;
    QFile::remove(programaIni());
    ui::Script::clearShown();
    // A QPointer turns null when its object is destroyed, which lets the test see that a refused
    // dialog is deleted without touching a dangling pointer.
    QPointer<TfrmParametroProcessamento> dialogo = new TfrmParametroProcessamento;
    EXPECT_EQ(mw->AbreFilhoMDI(dialogo), nullptr);
    liberaFechadas();
    EXPECT_TRUE(dialogo.isNull());
    EXPECT_EQ(mw->MDIChildCount(), 0);
    EXPECT_EQ(mensagens(), QStringList{QStringLiteral("Usuário sem permissão para acessar Processamento")});
    EXPECT_TRUE(ficha(QStringLiteral("frmParametroProcessamento")).isEmpty());
    EXPECT_FALSE(mw->gbpainelcontrole->isHidden());

    // The group's grant opens it.
    direitos.concede(kGrupoVendas, QStringLiteral("frmParametroProcessamento"), QStringLiteral("btnConfirmar"));
    // The group stays the same and just the grant is new, so the right must be looked up again for
    // this opening.
    ASSERT_NE(mw->AbreFilhoMDI(new TfrmParametroProcessamento), nullptr);
}

TEST_F(ParametroPadraoTest, OnlyTheReportDialogHidesTheControlPanelAndEscOrFecharClose)
{
    mostra();
    struct Row {
        const char* name;
        bool relatorio;
        bool esc;  // else the Fechar button
    } rows[] = {{"report_closed_by_esc", true, true}, {"processing_closed_by_fechar", false, false}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Each pass starts with the panel shown, so that its state after opening comes from this
        // dialog and not from the previous pass.
        mw->setControlPanelVisible(true);
        TfrmParametroPadrao* dialogo = row.relatorio ? static_cast<TfrmParametroPadrao*>(new TfrmParametroRelatorio)
                                                     : new TfrmParametroProcessamento;
        QPointer<TfrmParametroPadrao> vivo = dialogo;
        QMdiSubWindow* sub = mw->AbreFilhoMDI(dialogo);
        ASSERT_NE(sub, nullptr);
        // The panel and the tool bar follow the active window, so the window is activated and
        // pending events are handled before they are looked at.
        mw->mdiArea->setActiveSubWindow(sub);
        QApplication::processEvents();
        EXPECT_EQ(mw->gbpainelcontrole->isHidden(), row.relatorio);
        for (QToolButton* b : mw->botoesBarra()) {
            // bttEditar is left out of the check; the loop says nothing about its state.
            if (b != mw->bttEditar) {
                EXPECT_TRUE(b->isHidden()) << b->objectName().toStdString();
            }
        }
        EXPECT_TRUE(mw->pnlQtdeRegistros->text().isEmpty());

        if (row.esc)
            QTest::keyClick(dialogo->btnFechar, Qt::Key_Escape);
        else
            clica(dialogo->btnFechar);
        liberaFechadas();
        EXPECT_TRUE(vivo.isNull());
        EXPECT_EQ(mw->MDIChildCount(), 0);
        EXPECT_FALSE(mw->gbpainelcontrole->isHidden()) << "the last screen closed";
    }
}

}  // namespace
