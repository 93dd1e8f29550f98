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
        "IMPORTANTE: Antes de fazer esta exclusão, gere e guarde uma cópia do Doc Armazenagem para deixar registrado os"
        " locais de armazenagem das entradas/saídas do estoque físico. Após esta exclusão serão desfeitas as"
        " entradas/saídas da armazenagem e esta operação não poderá ser revertida."));
    texto->setObjectName(QStringLiteral("lblMensagem"));
    texto->setWordWrap(true);
    texto->setMinimumWidth(460);
    ckbConcordo = new QCheckBox(QStringLiteral("Estou ciente destas informações."));
    ckbConcordo->setObjectName(QStringLiteral("ckbConcordo"));
    btnExcluir = new QPushButton(QStringLiteral("Excluir"));
    btnExcluir->setObjectName(QStringLiteral("btnExcluir"));
    btnExcluir->setEnabled(false);
    btnExcluir->setAutoDefault(false);
    btnSair = new QPushButton(QStringLiteral("Sair"));
    btnSair->setObjectName(QStringLiteral("btnSair"));
    btnSair->setAutoDefault(false);
    auto* topo = new QHBoxLayout;
    topo->addWidget(icone, 0, Qt::AlignTop);
    topo->addWidget(texto, 1);
    auto* botoes = new QHBoxLayout;
    botoes->addWidget(ckbConcordo);
    botoes->addStretch();
    botoes->addWidget(btnExcluir);
    botoes->addWidget(btnSair);
    auto* v = new QVBoxLayout(this);
    v->addLayout(topo);
    v->addLayout(botoes);
    connect(btnSair, &QPushButton::clicked, this, &QDialog::reject);
    connect(ckbConcordo, &QCheckBox::toggled, btnExcluir, &QPushButton::setEnabled);
    connect(btnExcluir, &QPushButton::clicked, this, [this] {
        confirmado_ = true;
        accept();
    });
}

TfrmMensagemConfirmarSairOperacaoComercial::TfrmMensagemConfirmarSairOperacaoComercial(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("frmMensagemConfirmarSairOperacaoComercial"));
    setWindowTitle(QStringLiteral("DOCUMENTO PENDENTE"));
    auto* icone = new QLabel;
    icone->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(32, 32));
    auto* texto = new QLabel(QStringLiteral(
        "ATENÇÃO: Este documento está pendente e precisa ser impresso ou arquivado no sistema. Use o botão IMPRIMIR ou"
        " ARQUIVAR para realizar estas operações antes de fechar a tela. Ou, caso não precise preservar este"
        " documento, faça a exclusão desta operação comercial."));
    texto->setObjectName(QStringLiteral("lblMensagem"));
    texto->setWordWrap(true);
    texto->setMinimumWidth(520);
    ckbConcordo = new QCheckBox(QStringLiteral(
        "Estou ciente que este documento ficará pendente e pode estar gerando MOVIMENTOS NO ESTOQUE E NO FINANCEIRO."));
    ckbConcordo->setObjectName(QStringLiteral("ckbConcordo"));
    ckbComprometo = new QCheckBox(QStringLiteral(
        "Me comprometo a resolver esta pendência o mais breve possível, para que este documento não seja incluído na"
        " lista de pendências que aparece na abertura do sistema."));
    ckbComprometo->setObjectName(QStringLiteral("ckbComprometo"));
    btnOk = new QPushButton(QStringLiteral("Estou ciente e resolverei em breve"));
    btnOk->setObjectName(QStringLiteral("btnOk"));
    btnOk->setEnabled(false);
    btnOk->setAutoDefault(false);
    btnCancelar = new QPushButton(QStringLiteral("Voltar para o Documento"));
    btnCancelar->setObjectName(QStringLiteral("btnCancelar"));
    btnCancelar->setDefault(true);
    auto* topo = new QHBoxLayout;
    topo->addWidget(icone, 0, Qt::AlignTop);
    topo->addWidget(texto, 1);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(btnOk);
    botoes->addWidget(btnCancelar);
    auto* v = new QVBoxLayout(this);
    v->addLayout(topo);
    v->addWidget(ckbConcordo);
    v->addWidget(ckbComprometo);
    v->addLayout(botoes);
    const auto recalcula = [this] { btnOk->setEnabled(ckbConcordo->isChecked() && ckbComprometo->isChecked()); };
    connect(ckbConcordo, &QCheckBox::toggled, this, recalcula);
    connect(ckbComprometo, &QCheckBox::toggled, this, recalcula);
    connect(btnOk, &QPushButton::clicked, this, [this] {
        ConfirmouSairDocumentoPendente = true;
        accept();
    });
    connect(btnCancelar, &QPushButton::clicked, this, [this] {
        ConfirmouSairDocumentoPendente = false;
        reject();
    });
}

void TfrmMensagemConfirmarSairOperacaoComercial::showEvent(QShowEvent* event)
{
    ConfirmouSairDocumentoPendente = false;
    QDialog::showEvent(event);
}

namespace commercial::forms {

void installConfirmarExcluirDocArmazenagem()
{
    shell::registerForm(QStringLiteral("TfrmConfirmarExcluirDocArmazenagem"),
                        [](QWidget* parent) -> QWidget* { return new TfrmConfirmarExcluirDocArmazenagem(parent); });
    shell::registerForm(QStringLiteral("TfrmMensagemConfirmarSairOperacaoComercial"),
                        [](QWidget* parent) -> QWidget* { return new TfrmMensagemConfirmarSairOperacaoComercial(parent); });
}

}  // namespace commercial::forms
