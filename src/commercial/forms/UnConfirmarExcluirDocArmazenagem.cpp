#include "commercial/forms/UnConfirmarExcluirDocArmazenagem.h"

#include "shell/forms/FormRegistry.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

TfrmConfirmarExcluirDocArmazenagem::TfrmConfirmarExcluirDocArmazenagem(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmConfirmarExcluirDocArmazenagem"));
    setWindowTitle(QStringLiteral("Aviso do Sistema"));
    auto* icone = new QLabel;
    icone->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(32, 32));
    auto* texto = new QLabel(QStringLiteral(
        "ATENÇÃO: todos os documentos da armazenagem vinculados a esta operação comercial serão excluídos, com as suas"
        " movimentações nos locais de armazenagem.\n\nO estoque físico da armazenagem deixará de registrar os produtos"
        " desta operação até que ela seja calculada novamente."));
    texto->setObjectName(QStringLiteral("lblAviso"));
    texto->setWordWrap(true);
    texto->setMinimumWidth(420);
    ckCiente = new QCheckBox(QStringLiteral("Estou ciente destas informações."));
    ckCiente->setObjectName(QStringLiteral("ckCiente"));
    btnExcluir = new QPushButton(QStringLiteral("Excluir"));
    btnExcluir->setObjectName(QStringLiteral("btnExcluir"));
    btnExcluir->setEnabled(false);
    auto* topo = new QHBoxLayout;
    topo->addWidget(icone, 0, Qt::AlignTop);
    topo->addWidget(texto, 1);
    auto* botoes = new QHBoxLayout;
    botoes->addWidget(ckCiente);
    botoes->addStretch();
    botoes->addWidget(btnExcluir);
    auto* v = new QVBoxLayout(this);
    v->addLayout(topo);
    v->addLayout(botoes);
    connect(ckCiente, &QCheckBox::toggled, btnExcluir, &QPushButton::setEnabled);
    connect(btnExcluir, &QPushButton::clicked, this, [this] {
        if (frmNFComercio)
            frmNFComercio->setProperty("bContinuarExcluirDocArmazenagem", true);
        accept();
    });
}

namespace commercial::forms {

void installConfirmarExcluirDocArmazenagem()
{
    shell::registerForm(QStringLiteral("TfrmConfirmarExcluirDocArmazenagem"),
                        [](QWidget* parent) -> QWidget* { return new TfrmConfirmarExcluirDocArmazenagem(parent); });
}

}  // namespace commercial::forms
