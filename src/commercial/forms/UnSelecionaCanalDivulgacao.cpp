#include "commercial/forms/UnSelecionaCanalDivulgacao.h"

#include "commercial/UnParticipantesOperacao.h"
#include "commercial/forms/UnNFComercioComponentes.h"
#include "platform/core/Messages.h"
#include "platform/ui/Messages.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

TfrmSelecionaCanalDivulgacao::TfrmSelecionaCanalDivulgacao(int idOpcaoAcao, QWidget* parent)
    : QDialog(parent), iidOpcaoAcao(idOpcaoAcao)
{
    setObjectName(QStringLiteral("frmSelecionaCanalDivulgacao"));
    setWindowTitle(QStringLiteral("Selecione o Canal de Divulgação"));
    setModal(true);
    lkCanalDivulgacao = commercial::forms::componentes::lista("lkCanalDivulgacao");
    lkCanalDivulgacao->setMinimumWidth(lkCanalDivulgacao->fontMetrics().horizontalAdvance(QLatin1Char('M')) * 24);
    btnConfirmar = new QPushButton(QStringLiteral("Confirmar"));
    btnConfirmar->setObjectName(QStringLiteral("btnConfirmar"));
    btnConfirmar->setDefault(true);
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Canal Divulgação"), lkCanalDivulgacao);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(btnConfirmar);
    auto* v = new QVBoxLayout(this);
    v->addLayout(form);
    v->addLayout(botoes);
    connect(btnConfirmar, &QPushButton::clicked, this, [this] { btnConfirmarClick(); });
}

void TfrmSelecionaCanalDivulgacao::showEvent(QShowEvent* event)
{
    // The list as it stands each time the dialog comes up.
    commercial::forms::componentes::carregaLista(lkCanalDivulgacao,
                                                 commercial::CanaisDivulgacao(commercial::transacaoTelas()));
    QDialog::showEvent(event);
    lkCanalDivulgacao->setFocus();
}

bool TfrmSelecionaCanalDivulgacao::exigeCanalSemEscolha()
{
    if (iidOpcaoAcao != -141 || lkCanalDivulgacao->currentData().toInt() > 0)
        return false;
    platform::ui::showWarning(QStringLiteral("Informe o Canal de Divulgação."));
    return true;
}

void TfrmSelecionaCanalDivulgacao::btnConfirmarClick()
{
    if (exigeCanalSemEscolha())
        return;
    canal = lkCanalDivulgacao->currentData().toInt();
    accept();
}

void TfrmSelecionaCanalDivulgacao::reject()
{
    // Esc: a required channel keeps the dialog up; otherwise nothing is chosen.
    if (exigeCanalSemEscolha())
        return;
    canal = 0;
    QDialog::reject();
}

void TfrmSelecionaCanalDivulgacao::closeEvent(QCloseEvent* event)
{
    if (exigeCanalSemEscolha()) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

namespace commercial::forms {

void installSelecionaCanalDivulgacao()
{
    commercial::setEscolhaCanalDivulgacao([](int idOpcaoAcao) {
        TfrmSelecionaCanalDivulgacao dialogo(idOpcaoAcao);
        platform::ui::execDialog(dialogo);
        return dialogo.canal;
    });
}

}  // namespace commercial::forms
