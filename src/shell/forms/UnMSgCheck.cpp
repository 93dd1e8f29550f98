#include "shell/forms/UnMSgCheck.h"

#include "platform/ui/Messages.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

bool bMsgCheckConfirmado = false;

TfrmMsgCheck::TfrmMsgCheck(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmMsgCheck"));
    setWindowTitle(QStringLiteral("Aviso do Sistema"));
    // A title bar without any border icon, and a fixed size.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(550, 153);

    lbl_inform = new QLabel(this);
    lbl_inform->setObjectName(QStringLiteral("lbl_inform"));
    lbl_inform->setTextFormat(Qt::PlainText);
    lbl_inform->setWordWrap(true);
    lbl_inform->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lbl_inform->setGeometry(8, 8, 534, 84);

    cbxCondicao = new QCheckBox(QStringLiteral("Estou ciente das informações acima"), this);
    cbxCondicao->setObjectName(QStringLiteral("cbxCondicao"));
    cbxCondicao->setGeometry(8, 98, 300, 17);

    btOk = new QPushButton(QStringLiteral("OK"), this);
    btOk->setObjectName(QStringLiteral("btOk"));
    btOk->setGeometry(467, 120, 75, 25);
    btOk->setEnabled(false);

    btCancelar = new QPushButton(QStringLiteral("Cancelar"), this);
    btCancelar->setObjectName(QStringLiteral("btCancelar"));
    btCancelar->setGeometry(386, 120, 75, 25);
    btCancelar->hide();

    connect(cbxCondicao, &QCheckBox::toggled, this, &TfrmMsgCheck::cbxCondicaoClick);
    connect(btOk, &QPushButton::clicked, this, &TfrmMsgCheck::btOkClick);
    connect(btCancelar, &QPushButton::clicked, this, &TfrmMsgCheck::btCancelarClick);
}

void TfrmMsgCheck::PCTextodeInformacao(const QString& texto) { lbl_inform->setText(texto); }

int TfrmMsgCheck::ShowModal()
{
    bMsgCheckConfirmado = false;
    return platform::ui::execDialog(*this);
}

void TfrmMsgCheck::showEvent(QShowEvent* event)
{
    bMsgCheckConfirmado = false;
    QDialog::showEvent(event);
}

void TfrmMsgCheck::cbxCondicaoClick() { btOk->setEnabled(cbxCondicao->isChecked()); }

void TfrmMsgCheck::btOkClick()
{
    // Only a ticked box acknowledges (a disabled button cannot be clicked,
    // but code may call the handler).
    if (!btOk->isEnabled())
        return;
    bMsgCheckConfirmado = true;
    accept();
}

void TfrmMsgCheck::btCancelarClick()
{
    bMsgCheckConfirmado = false;
    reject();
}

namespace shell {

bool confirmaCiencia(const QString& texto, QWidget* parent)
{
    TfrmMsgCheck box(parent);
    box.PCTextodeInformacao(texto);
    box.ShowModal();
    return bMsgCheckConfirmado;
}

}  // namespace shell
