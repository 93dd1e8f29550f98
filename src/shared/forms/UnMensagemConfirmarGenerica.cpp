#include "shared/forms/UnMensagemConfirmarGenerica.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QPushButton>

TfrmMensagemConfirmarGenerica::TfrmMensagemConfirmarGenerica(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmMensagemConfirmarGenerica"));
    setWindowTitle(QStringLiteral("Aviso do Sistema"));
    // A title bar without any border icon.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(533, 153);

    lblMensagem = new QLabel(QStringLiteral("Mensagem Genérica"), this);
    lblMensagem->setObjectName(QStringLiteral("lblMensagem"));
    lblMensagem->setTextFormat(Qt::PlainText);
    lblMensagem->setWordWrap(true);
    lblMensagem->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblMensagem->setGeometry(8, 8, 517, 72);

    ckbConcordo = new QCheckBox(QStringLiteral("Estou ciente destas informações."), this);
    ckbConcordo->setObjectName(QStringLiteral("ckbConcordo"));
    ckbConcordo->setGeometry(8, 88, 517, 17);

    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFrameShape(QFrame::StyledPanel);
    Panel1->setGeometry(0, 112, 533, 41);

    btnOk = new QPushButton(QStringLiteral("OK"), Panel1);
    btnOk->setObjectName(QStringLiteral("btnOk"));
    btnOk->setGeometry(229, 8, 75, 25);
    btnOk->setEnabled(false);

    connect(ckbConcordo, &QCheckBox::toggled, this, &TfrmMensagemConfirmarGenerica::ckbConcordoClick);
    connect(btnOk, &QPushButton::clicked, this, &TfrmMensagemConfirmarGenerica::btnOkClick);
}

void TfrmMensagemConfirmarGenerica::ckbConcordoClick(bool marcado)
{
    btnOk->setEnabled(marcado);
}

void TfrmMensagemConfirmarGenerica::btnOkClick()
{
    // The button is usable only once the box is ticked; a call from code
    // while it is not (a disabled button cannot be clicked) changes nothing.
    if (!btnOk->isEnabled())
        return;
    accept();
}

void TfrmMensagemConfirmarGenerica::reject() {}

void TfrmMensagemConfirmarGenerica::closeEvent(QCloseEvent* event)
{
    // A close asked by the window manager (Alt+F4) is refused; the program's
    // own close (OK, or the end of a waiting notice) goes through.
    // (QDialog's own handler would route the latter to reject, which
    // refuses.)
    if (event->spontaneous())
        event->ignore();
    else
        event->accept();
}
