#include "shell/forms/UnAguarde.h"

#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

TfrmAguarde::TfrmAguarde(QWidget* parent) : QWidget(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::CustomizeWindowHint)
{
    setObjectName(QStringLiteral("frmAguarde"));
    setWindowTitle(QStringLiteral("Aguarde ..."));
    setWindowModality(Qt::NonModal);
    auto* layout = new QVBoxLayout(this);
    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setAlignment(Qt::AlignCenter);
    Animate1 = new QProgressBar(this);
    Animate1->setObjectName(QStringLiteral("Animate1"));
    Animate1->setRange(0, 0);  // busy
    Animate1->setTextVisible(false);
    layout->addWidget(Label1);
    layout->addWidget(Animate1);
    resize(320, 90);
}

void TfrmAguarde::Mostra(const QString& texto)
{
    if (!texto.isEmpty())
        Label1->setText(texto);
    show();
    raise();
    repaint();
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}
