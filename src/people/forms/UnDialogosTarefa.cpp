/*
 * Implements one dialog that serves two tasks, changing a person's commercial potential or
 * changing the person's situation. The flag given to the constructor selects the titles, the list,
 * the current value and the update call, so a change to one variant usually has a counterpart in
 * the other. The person's id arrives after construction, which is why the list is loaded when the
 * dialog is shown.
 */
#include "people/forms/UnDialogosTarefa.h"

#include "people/UnAgendaTarefas.h"
#include "platform/core/Abort.h"
#include "shared/UnFuncoes.h"
#include "shared/UnValoresPessoa.h"
#include "shell/forms/BotoesTela.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TfrmDialogoPessoaTarefa::TfrmDialogoPessoaTarefa(QWidget* parent, bool potencial) : QDialog(parent), potencial_(potencial)
{
    // The object name differs by variant, so code that finds the dialog by name can tell them
    // apart.
    setObjectName(potencial ? QStringLiteral("frmAlterarPotencialComercialPessoaTarefa")
                            : QStringLiteral("frmAlterarSituacaoPessoaTarefa"));
    setWindowTitle(potencial ? QStringLiteral("Alterar o potencial comercial") : QStringLiteral("Alterar a situação da pessoa"));
    auto* coluna = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    lblCampo = new QLabel(potencial ? QStringLiteral("Potencial Comercial") : QStringLiteral("Situação"), this);
    lkValor = new QComboBox(this);
    lkValor->setObjectName(QStringLiteral("lkValor"));
    lkValor->setMinimumContentsLength(30);
    form->addRow(lblCampo, lkValor);
    coluna->addLayout(form);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    btnSalvar = shell::forms::botaoNomeado(QStringLiteral("btnSalvar"), QStringLiteral("Salvar"), this);
    btnFechar = shell::forms::botaoNomeado(QStringLiteral("btnFechar"), QStringLiteral("&Fechar"), this);
    botoes->addWidget(btnSalvar);
    botoes->addWidget(btnFechar);
    coluna->addLayout(botoes);
    shell::forms::aoClicar(this, btnSalvar, [this] { btnSalvarClick(); });
    connect(btnFechar, &QPushButton::clicked, this, &QDialog::reject);
}

void TfrmDialogoPessoaTarefa::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!potencial_) {
        // An empty parameter keeps the built-in "Situação". The resulting label is also passed to
        // the update on saving.
        const QString nome = LeParametro(QStringLiteral("NM_ST_PESSOA")).trimmed();
        if (!nome.isEmpty())
            lblCampo->setText(nome);
    }
    const people::ItensLista itens = potencial_ ? people::ListaPotenciais() : people::ListaSituacoesPessoa();
    lkValor->clear();
    // The blank first entry stands for no choice: its data is an invalid QVariant, which
    // btnSalvarClick reads as 0.
    lkValor->addItem(QString(), QVariant());
    for (const people::ItemLista& i : itens)
        lkValor->addItem(i.texto, i.chave);
    // A person id of 0 or less is not looked up. findData gives -1 for a value absent from the
    // list, and max turns that into index 0, the blank entry.
    const int atual = it_iidPessoa > 0 ? (potencial_ ? RetornaPotencialPessoa(it_iidPessoa) : RetornaSituacaoPessoa(it_iidPessoa)) : 0;
    lkValor->setCurrentIndex(std::max(0, lkValor->findData(atual)));
}

void TfrmDialogoPessoaTarefa::btnSalvarClick()
{
    const int valor = lkValor->currentData().toInt();
    if (potencial_)
        people::AlteraPotencialPessoa(it_iidPessoa, valor, lblCampo->text());
    else
        people::AlteraSituacaoPessoa(it_iidPessoa, valor, lblCampo->text());
    // Reached when the update returns normally; an exception from it skips this line and leaves
    // the dialog open.
    accept();
}
