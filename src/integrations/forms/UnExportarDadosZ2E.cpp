/*
 * Dialog that exports the sales of a period to files for Z2E. FormShow proposes the period, and
 * btnConfirmarClick checks it, reads the data through LeDadosZ2E and only then writes through
 * GravaArquivosZ2E, so a refused or empty period writes nothing. The work runs inside the click
 * handler, and for that reason the label is repainted and events are processed by hand between
 * phases. The label and the bar are the shared display, hidden except during a run.
 */
#include "integrations/forms/UnExportarDadosZ2E.h"
#include "shared/UnDatas.h"

#include "integrations/UnExportarDadosZ2E.h"
#include "platform/core/Messages.h"
#include "shared/MainConnection.h"
#include "shell/forms/Application.h"
#include "shell/forms/FormRegistry.h"

#include <QApplication>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

using platform::ui::Icon;

TfrmExportarDadosZ2E::TfrmExportarDadosZ2E(QWidget* parent) : TfrmParametroRelatorio(parent)
{
    setObjectName(QStringLiteral("frmExportarDadosZ2E"));
    setWindowTitle(QStringLiteral("Exportar Dados para Z2E"));
    QWidget* area = areaParametros();
    auto* layout = new QVBoxLayout(area);

    RichEdit1 = new QPlainTextEdit(area);
    RichEdit1->setObjectName(QStringLiteral("RichEdit1"));
    RichEdit1->setReadOnly(true);
    RichEdit1->setFrameShape(QFrame::NoFrame);
    RichEdit1->setFocusPolicy(Qt::NoFocus);
    RichEdit1->setPlainText(QStringLiteral("Este processamento irá criar os arquivos necessários para a \n"
                                           "exportação de dados do Quorvel Zodurad para o sistema da Z2E."));
    RichEdit1->setFixedHeight(RichEdit1->fontMetrics().lineSpacing() * 3);
    layout->addWidget(RichEdit1);

    auto* periodo = new QHBoxLayout;
    Label6 = new QLabel(QStringLiteral("&Exportar as vendas de "), area);
    Label6->setObjectName(QStringLiteral("Label6"));
    dtInicial = new QDateEdit(area);
    dtInicial->setObjectName(QStringLiteral("dtInicial"));
    Label7 = new QLabel(QStringLiteral("a"), area);
    Label7->setObjectName(QStringLiteral("Label7"));
    dtFinal = new QDateEdit(area);
    dtFinal->setObjectName(QStringLiteral("dtFinal"));
    for (QDateEdit* d : {dtInicial, dtFinal}) {
        d->setCalendarPopup(true);
        d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    }
    Label6->setBuddy(dtInicial);
    // The period always ends yesterday.
    dtFinal->setReadOnly(true);
    // The end date can't be edited; it is set by code in FormShow and again on confirming.
    dtFinal->setEnabled(false);
    periodo->addWidget(Label6);
    periodo->addWidget(dtInicial);
    periodo->addWidget(Label7);
    periodo->addWidget(dtFinal);
    periodo->addStretch(1);
    layout->addLayout(periodo);

    auto* progresso = new QHBoxLayout;
    lblAguarde = new QLabel(QStringLiteral("Aguarde..."), area);
    lblAguarde->setObjectName(QStringLiteral("lblAguarde"));
    Andamento = new QProgressBar(area);
    Andamento->setObjectName(QStringLiteral("Andamento"));
    progresso->addWidget(lblAguarde);
    progresso->addWidget(Andamento, 1);
    layout->addLayout(progresso);
    layout->addStretch(1);
    lblAguarde->hide();
    Andamento->hide();

    btnConfirmar->setText(QStringLiteral("&Gerar Arquivos"));
    // The caption has just changed, so the width is taken again: the larger of the current width
    // and what the new text needs plus 12 pixels.
    btnConfirmar->setFixedWidth(std::max(btnConfirmar->width(), btnConfirmar->sizeHint().width() + 12));
    connect(btnConfirmar, &QPushButton::clicked, this, [this] { shell::runGuarded([this] { btnConfirmarClick(); }); });
    setTabOrder(dtInicial, btnConfirmar);
    resize(520, 220);
}

// The base class runs first, then the dates are set anew at each showing. If today is 10/03/2025,
// the period becomes 10/03/2024 to 09/03/2025, which is 365 days with both ends counted.
void TfrmExportarDadosZ2E::FormShow()
{
    TfrmParametroRelatorio::FormShow();
    const QDate hoje = shared::hoje();
    dtInicial->setDate(hoje.addDays(-365));
    dtFinal->setDate(hoje.addDays(-1));
    dtInicial->setFocus();
}

// Returns true only after the files were saved; a refused period, no sales or a write error each
// show a message, put the focus back on the start date and return false. The button's connection
// ignores the result.
bool TfrmExportarDadosZ2E::btnConfirmarClick()
{
    // Computed again because the form may have stayed open past midnight since FormShow, which
    // would leave the end one day short.
    dtFinal->setDate(shared::hoje().addDays(-1));
    if (const auto recusa = integrations::RecusaPeriodoZ2E(dtInicial->date(), dtFinal->date())) {
        platform::ui::messageBox(*recusa, Icon::Warning);
        dtInicial->setFocus();
        return false;
    }
    // Hides the progress display in its destructor, so that it happens on the early returns and
    // also when an exception leaves the method. It is declared before the display is shown, which
    // covers every exit from there on.
    struct Esconde {
        TfrmExportarDadosZ2E* f;
        ~Esconde()
        {
            f->lblAguarde->hide();
            f->Andamento->hide();
            f->Andamento->setValue(0);
        }
    } esconde{this};
    lblAguarde->setText(QStringLiteral("Gerando arquivo de movimentações"));
    lblAguarde->show();
    // An equal minimum and maximum of 0 puts the bar in its busy state, as the total is not known
    // beforehand.
    Andamento->setRange(0, 0);
    Andamento->show();
    QApplication::processEvents();

    // Indexed by the phase number the reader reports, which runs from 1; the empty first entry
    // only fills position 0. A new phase in LeDadosZ2E needs its text here, or the index would run
    // past the end.
    static const QString kFasesZ2E[] = {QString(), QStringLiteral("Gerando arquivo de movimentações"),
                                        QStringLiteral("Gerando arquivo de cidades"),
                                        QStringLiteral("Gerando Arquivo de Clientes")};
    // Starts at 1 because the text of the first phase is already on screen, so the callback
    // touches the label only from the second phase on.
    int faseAtual = 1;
    const integrations::ArquivosZ2E arquivos = integrations::LeDadosZ2E(
        shared::mainConnection().IBTransaction, dtInicial->date(), dtFinal->date(), [this, &faseAtual](int fase, int feitos) {
            if (fase != faseAtual) {
                faseAtual = fase;
                lblAguarde->setText(kFasesZ2E[fase]);
                lblAguarde->repaint();
                QApplication::processEvents();
            }
            // Updates the bar at 0, 500, 1000 and so on, to keep redrawing from slowing the
            // reading.
            if (feitos % 500 == 0)
                Andamento->setValue(feitos);
        });
    // Sales alone decide whether there is something to export; the other contents of arquivos are
    // not looked at.
    if (arquivos.vendas.isEmpty()) {
        platform::ui::messageBox(QStringLiteral("Não existem neste período nenhum registro para fazer a exportação."), Icon::Warning);
        dtInicial->setFocus();
        return false;
    }
    lblAguarde->setText(QStringLiteral("Salvando arquivo"));
    lblAguarde->repaint();
    QApplication::processEvents();
    // Only file errors are turned into this warning. Another kind of exception passes through to
    // the runGuarded around the click, after esconde has hidden the display.
    try {
        integrations::GravaArquivosZ2E(integrations::PastaZ2E(), arquivos);
    } catch (const integrations::ErroArquivoZ2E& erro) {
        platform::ui::messageBox(QStringLiteral("Problemas ao gravar arquivo.\n\r") + QString::fromUtf8(erro.what()), Icon::Warning);
        dtInicial->setFocus();
        return false;
    }
    platform::ui::messageBox(QStringLiteral("Arquivos gerados com sucesso."), Icon::Information);
    return true;
}

namespace integrations::forms {

// Registers a factory under the class name; no form is built until the factory is called, and the
// parent it receives then owns the form.
void installExportarDadosZ2E()
{
    shell::registerForm(QStringLiteral("TfrmExportarDadosZ2E"),
                        [](QWidget* parent) -> QWidget* { return new TfrmExportarDadosZ2E(parent); });
}

}  // namespace integrations::forms
