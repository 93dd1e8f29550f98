#include "commercial/forms/UnOrdemSeparacao.h"
#include "shared/UnDatas.h"

#include "commercial/UnAcessoDados.h"
#include "commercial/UnAcoesIndividuais.h"
#include "commercial/UnDuplicacaoOperacao.h"
#include "platform/core/Abort.h"
#include "platform/core/Messages.h"
#include "shared/UnLog.h"
#include "shell/forms/Application.h"
#include "shell/forms/FormRegistry.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

TfrmOrdemSeparacao::TfrmOrdemSeparacao(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmOrdemSeparacao"));
    setWindowTitle(QStringLiteral("Gerar Ordem de Separação"));
    auto* coluna = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    edtSerie = new QLineEdit;
    edtSerie->setObjectName(QStringLiteral("edtSerie"));
    edtSerie->setReadOnly(true);
    edtSerie->setFocusPolicy(Qt::NoFocus);
    edtSerie->setMaximumWidth(60);
    edtNumero = new QLineEdit;
    edtNumero->setObjectName(QStringLiteral("edtNumero"));
    edtNumero->setReadOnly(true);
    edtNumero->setFocusPolicy(Qt::NoFocus);
    edtNumero->setMaximumWidth(120);
    auto* documento = new QHBoxLayout;
    documento->addWidget(edtSerie);
    documento->addWidget(new QLabel(QStringLiteral("N º Doc")));
    documento->addWidget(edtNumero);
    documento->addStretch();
    form->addRow(QStringLiteral("Série"), documento);
    lkLocalArmazenagem = new QComboBox;
    lkLocalArmazenagem->setObjectName(QStringLiteral("lkLocalArmazenagem"));
    lkLocalArmazenagem->setMinimumContentsLength(20);
    form->addRow(QStringLiteral("Local de &Destino"), lkLocalArmazenagem);
    edtLocalCompl = new QLineEdit;
    edtLocalCompl->setObjectName(QStringLiteral("edtLocalCompl"));
    edtLocalCompl->setMaxLength(100);
    form->addRow(QStringLiteral("&Locais Complementares"), edtLocalCompl);
    lkNomeSeparador = new QComboBox;
    lkNomeSeparador->setObjectName(QStringLiteral("lkNomeSeparador"));
    lkNomeSeparador->setMinimumContentsLength(30);
    form->addRow(QStringLiteral("&Nome do Separador"), lkNomeSeparador);
    coluna->addLayout(form);

    progresso = new QProgressBar;
    progresso->setObjectName(QStringLiteral("pbSeparacao"));
    progresso->setRange(0, 4);
    progresso->setVisible(false);
    coluna->addWidget(progresso);

    BtnGerarCopias = new QPushButton(QStringLiteral("&Gerar Ordem de separação"));
    BtnGerarCopias->setObjectName(QStringLiteral("BtnGerarCopias"));
    btnFechar = new QPushButton(QStringLiteral("&Fechar"));
    btnFechar->setObjectName(QStringLiteral("btnFechar"));
    btnFechar->setToolTip(QStringLiteral("Alt + F"));
    BtnGerarCopias->setAutoDefault(false);
    btnFechar->setAutoDefault(false);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(BtnGerarCopias);
    botoes->addWidget(btnFechar);
    coluna->addLayout(botoes);
    coluna->addStretch();

    setTabOrder(lkLocalArmazenagem, edtLocalCompl);
    setTabOrder(edtLocalCompl, lkNomeSeparador);
    setTabOrder(lkNomeSeparador, BtnGerarCopias);
    setTabOrder(BtnGerarCopias, btnFechar);
    connect(BtnGerarCopias, &QPushButton::clicked, this, [this] { shell::runGuarded([this] { BtnGerarCopiasClick(); }); });
    connect(btnFechar, &QPushButton::clicked, this, &QDialog::reject);
    resize(520, 240);
}

void TfrmOrdemSeparacao::CarregaCampos()
{
    auto& tr = commercial::transacaoTelas();
    lkLocalArmazenagem->clear();
    lkLocalArmazenagem->addItem(QString(), 0);
    for (const commercial::OpcaoLista& o : commercial::LocaisSeparacao(tr))
        lkLocalArmazenagem->addItem(o.texto, o.chave);
    lkNomeSeparador->clear();
    lkNomeSeparador->addItem(QString(), 0);
    for (const commercial::OpcaoLista& o : commercial::SeparadoresOrdem(tr))
        lkNomeSeparador->addItem(o.texto, o.chave);
    const commercial::OperacaoAcoes o = commercial::LeOperacaoAcoes(IdNFComercio);
    edtSerie->setText(o.serie);
    edtNumero->setText(o.numero);
    lkLocalArmazenagem->setFocus();
}

void TfrmOrdemSeparacao::BtnGerarCopiasClick()
{
    if (gerou || IdNFComercio == 0)
        return;
    commercial::OpcoesSeparacao o;
    o.idLocal = lkLocalArmazenagem->currentData().toInt();
    o.localComplementar = edtLocalCompl->text();
    o.idSeparador = lkNomeSeparador->currentData().toInt();
    o.usuario = shared::logUser();
    o.hoje = shared::hoje();
    try {
        commercial::VerificaLocalSeparacao(commercial::transacaoTelas(), o.idLocal);
    } catch (const platform::SilentAbort&) {
        lkLocalArmazenagem->setFocus();
        throw;
    }
    struct Barra {
        QProgressBar* b;
        ~Barra() { b->setVisible(false); }
    } barra{progresso};
    progresso->setValue(0);
    progresso->setVisible(true);
    ID_PROXIMA_NF = commercial::GeraOrdemSeparacao(IdNFComercio, o, [this] {
        progresso->setValue(progresso->value() + 1);
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    });
    gerou = true;
    platform::ui::showInfo(QStringLiteral("Procedimento executado com sucesso !"));
    accept();
}

void TfrmOrdemSeparacao::keyPressEvent(QKeyEvent* e)
{
    if (e->modifiers() == Qt::AltModifier && e->key() == Qt::Key_F) {
        reject();
        return;
    }
    QDialog::keyPressEvent(e);
}

namespace commercial::forms {

void installOrdemSeparacao()
{
    shell::registerForm(QStringLiteral("TfrmOrdemSeparacao"),
                        [](QWidget* parent) -> QWidget* { return new TfrmOrdemSeparacao(parent); });
}

}  // namespace commercial::forms
