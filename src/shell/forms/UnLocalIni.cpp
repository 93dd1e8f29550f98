#include "shell/forms/UnLocalIni.h"

#include "platform/core/Paths.h"
#include "platform/ui/Messages.h"
#include "shell/forms/UnSplash.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace ui = platform::ui;

TfrmLocalIni* frmLocalIni = nullptr;

TfrmLocalIni::TfrmLocalIni(TfrmSplash* splash, QWidget* parent) : QDialog(parent), splash_(splash)
{
    setObjectName(QStringLiteral("frmLocalIni"));
    setWindowTitle(QStringLiteral("Conexão com o Banco de Dados"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setAttribute(Qt::WA_DeleteOnClose, false);

    auto* layout = new QVBoxLayout(this);
    auto* aviso = new QLabel(QStringLiteral("AVISO:"), this);
    QFont bold = aviso->font();
    bold.setBold(true);
    aviso->setFont(bold);
    layout->addWidget(aviso);
    layout->addWidget(new QLabel(QStringLiteral("O Sistema não encontrou uma conexão \nválida para o Banco de Dados."), this));
    layout->addWidget(new QLabel(QStringLiteral("Indique o arquivo do Banco de Dados que será utilizado no aplicativo:"), this));

    auto* row = new QHBoxLayout;
    fe = new QLineEdit(this);
    fe->setObjectName(QStringLiteral("fe"));
    fe->setReadOnly(true);
    fe->setStyleSheet(QStringLiteral("QLineEdit { background: #fff8c4; }"));
    auto* browse = new QToolButton(this);
    browse->setText(QStringLiteral("..."));
    row->addWidget(fe);
    row->addWidget(browse);
    layout->addLayout(row);

    auto* buttons = new QHBoxLayout;
    auto* ok = new QPushButton(QStringLiteral("Confirmar"), this);
    ok->setObjectName(QStringLiteral("bttPesquisar"));
    auto* sair = new QPushButton(QStringLiteral("Sair"), this);
    sair->setObjectName(QStringLiteral("ToolbarButton972"));
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(sair);
    layout->addLayout(buttons);

    connect(browse, &QToolButton::clicked, this, [this] {
        feBeforeDialog();
        const QString chosen = QFileDialog::getOpenFileName(
            this, windowTitle(), fe->property("initialDir").toString(),
            QStringLiteral("Banco de Dados ( *.fdb ) (*.fdb);;Todos os Arquivos (*)"));
        if (!chosen.isEmpty())
            fe->setText(chosen.contains(QLatin1Char(' ')) ? QLatin1Char('"') + chosen + QLatin1Char('"') : chosen);
    });
    connect(ok, &QPushButton::clicked, this, &TfrmLocalIni::bttPesquisarClick);
    connect(sair, &QPushButton::clicked, this, &TfrmLocalIni::ToolbarButton972Click);
}

void TfrmLocalIni::feBeforeDialog() { fe->setProperty("initialDir", platform::programFolder()); }

void TfrmLocalIni::bttPesquisarClick()
{
    const QString typed = fe->text();
    if (typed.isEmpty()) {
        ui::showWarning(QStringLiteral("Banco de Dados não informado !"));
        fe->setFocus();
        return;
    }
    QString f = typed;
    f.remove(QLatin1Char('"')).remove(QLatin1Char('\''));
    const qsizetype l = typed.size();
    // A quoted name loses two characters to its quotes: candidate A serves it,
    // candidate B the plain name.
    const QString a = f.left(qMax<qsizetype>(0, l - 5)) + QStringLiteral("ini");
    const QString b = f.left(qMax<qsizetype>(0, l - 3)) + QStringLiteral("ini");
    const bool hasA = l > 5 && QFileInfo(platform::nativePath(a)).isFile();
    const bool hasB = l > 3 && QFileInfo(platform::nativePath(b)).isFile();
    if (!hasA && !hasB) {
        ui::showWarning(QStringLiteral("Arquivo de iniciliazação do Banco de Dados não Encontrado !\n")
                        + f.left(qMax<qsizetype>(0, l - 4)) + QStringLiteral(".ini\nSolicite auxílio do Administrador do Sistema"));
        fe->setFocus();
        return;
    }
    if (splash_ && hasA)
        splash_->localarquivoiniteste = a;
    if (splash_ && hasB)
        splash_->localarquivoiniteste = b;
    accept();
}

void TfrmLocalIni::ToolbarButton972Click()
{
    if (splash_) {
        splash_->localarquivoiniteste.clear();
        splash_->erroconexao = 10;
    }
    reject();
}
