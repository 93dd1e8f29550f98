/*
 * Builds two small dialogs: one changes the event number held for alvo_, the other collects a
 * note. In the first, the save, use-id, copy and paste buttons all end in btGravarClick, which
 * writes the content of mkNrViagem inside a transaction and closes the dialog on success. Erasing
 * has its own transaction and closes the dialog too. The opener has to set the target ids before
 * the dialog is used, since each write is aimed by alvo_. The note dialog stores nothing itself.
 */
#include "finance/forms/UnNumeroEvento.h"

#include "finance/UnFechamentoViagem.h"
#include "platform/core/Messages.h"
#include "platform/db/Connection.h"
#include "shared/MainConnection.h"
#include "shared/UnLog.h"
#include "shell/forms/Application.h"
#include "shell/forms/FormRegistry.h"

#include <QClipboard>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace {

QPushButton* botaoNumeroEvento(QWidget* pai, const QString& texto, const char* nome)
{
    auto* b = new QPushButton(texto, pai);
    b->setObjectName(QLatin1String(nome));
    // QDialog makes its push buttons auto-default, so Enter would press whichever has the focus.
    // Turned off here, Enter goes to the dialog's default button, btGravar.
    b->setAutoDefault(false);
    return b;
}

void avisoNumeroEvento(const QString& texto, platform::ui::Icon icone = platform::ui::Icon::Warning)
{
    platform::ui::messageBox(texto, icone, platform::ui::Ok, QStringLiteral("Aviso do Sistema"));
}

}  // namespace

TfrmAlterarNrViagem::TfrmAlterarNrViagem(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmAlterarNrViagem"));
    setWindowTitle(QStringLiteral("Alterar / Copiar o Nº do Evento"));
    auto* v = new QVBoxLayout(this);
    auto* linha = new QHBoxLayout;
    mkNrViagem = new QLineEdit(this);
    mkNrViagem->setObjectName(QStringLiteral("mkNrViagem"));
    mkNrViagem->setMaxLength(9);
    // The validator filters what is typed, not what setText puts in, which is why btColarClick
    // checks the pasted text itself. Nine digits give at most 999999999, which still fits the int
    // returned by nrEvento().
    mkNrViagem->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), mkNrViagem));
    auto* rotulo = new QLabel(QStringLiteral("&Nº do Evento"), this);
    rotulo->setBuddy(mkNrViagem);
    linha->addWidget(rotulo);
    linha->addWidget(mkNrViagem, 1);
    v->addLayout(linha);
    auto* g = new QGridLayout;
    btGravar = botaoNumeroEvento(this, QStringLiteral("&Salvar"), "btGravar");
    btGravar->setAutoDefault(true);
    btGravar->setDefault(true);
    btCancelar = botaoNumeroEvento(this, QStringLiteral("&Apagar"), "btCancelar");
    btUsarId = botaoNumeroEvento(this, QStringLiteral("&Usar o ID deste Documento"), "btUsarId");
    btCopiar = botaoNumeroEvento(this, QStringLiteral("C&opiar Nº do Evento"), "btCopiar");
    btColar = botaoNumeroEvento(this, QStringLiteral("Co&lar Nº do Evento"), "btColar");
    btFechar = botaoNumeroEvento(this, QStringLiteral("&Fechar"), "btFechar");
    g->addWidget(btGravar, 0, 0);
    g->addWidget(btCancelar, 0, 1);
    g->addWidget(btFechar, 0, 2);
    g->addWidget(btUsarId, 1, 0);
    g->addWidget(btCopiar, 1, 1);
    g->addWidget(btColar, 1, 2);
    v->addLayout(g);
    connect(btGravar, &QPushButton::clicked, this, [this] { shell::runGuarded([this] { btGravarClick(); }); });
    connect(btCancelar, &QPushButton::clicked, this, [this] { shell::runGuarded([this] { btCancelarClick(); }); });
    connect(btUsarId, &QPushButton::clicked, this, [this] { shell::runGuarded([this] { btUsarIdClick(); }); });
    connect(btCopiar, &QPushButton::clicked, this, [this] { shell::runGuarded([this] { btCopiarClick(); }); });
    connect(btColar, &QPushButton::clicked, this, [this] { shell::runGuarded([this] { btColarClick(); }); });
    // Closing does no database work, so it needs no runGuarded and ends the dialog as rejected.
    connect(btFechar, &QPushButton::clicked, this, &QDialog::reject);
    mkNrViagem->setFocus();
}

// An empty box reads as 0, the same value that setNrEvento shows as an empty box.
int TfrmAlterarNrViagem::nrEvento() const { return mkNrViagem->text().toInt(); }

void TfrmAlterarNrViagem::setNrEvento(int numero) { mkNrViagem->setText(numero > 0 ? QString::number(numero) : QString()); }

void TfrmAlterarNrViagem::btGravarClick()
{
    platform::db::Transaction tr(&shared::mainConnection().IBDezeridi, platform::db::Transaction::EndAction::Rollback);
    // The text itself is passed, not nrEvento(), so an empty box and a typed 0 still differ here.
    // An empty answer means the number was written; otherwise the answer is the message to show.
    const QString recusa = finance::GravaNumeroEvento(tr, alvo_, mkNrViagem->text(), shared::logUser());
    if (!recusa.isEmpty()) {
        tr.rollback();
        mkNrViagem->setFocus();
        // The icon depends on how the refusal is worded: a text starting with "A alteração" is
        // shown as an error, others as a warning. Rewording those messages in GravaNumeroEvento
        // changes the icon.
        avisoNumeroEvento(recusa, recusa.startsWith(QStringLiteral("A alteração")) ? platform::ui::Icon::Error : platform::ui::Icon::Warning);
        return;
    }
    tr.commit();
    avisoNumeroEvento(QStringLiteral("Alteração confirmada"), platform::ui::Icon::Information);
    accept();
}

void TfrmAlterarNrViagem::btCancelarClick()
{
    platform::db::Transaction tr(&shared::mainConnection().IBDezeridi, platform::db::Transaction::EndAction::Rollback);
    finance::ApagaNumeroEvento(tr, alvo_, shared::logUser());
    tr.commit();
    avisoNumeroEvento(QStringLiteral("Nº do Evento apagado"), platform::ui::Icon::Information);
    // Cleared before accept(), so an opener that reads nrEvento() afterwards gets 0.
    mkNrViagem->clear();
    accept();
}

void TfrmAlterarNrViagem::btUsarIdClick()
{
    // The document id wins when there is one. With idFinanceiro 0 and idNfComercio 4512, the box
    // receives 4512.
    mkNrViagem->setText(QString::number(alvo_.idFinanceiro != 0 ? alvo_.idFinanceiro : alvo_.idNfComercio));
    btGravarClick();
}

void TfrmAlterarNrViagem::btCopiarClick()
{
    // Copying also saves: the text goes to the clipboard first, and stays there even if the save
    // is then refused.
    mkNrViagem->selectAll();
    if (QClipboard* area = QGuiApplication::clipboard())
        area->setText(mkNrViagem->text());
    btGravarClick();
}

void TfrmAlterarNrViagem::btColarClick()
{
    // Only what reads as a number reaches the box; anything else empties it.
    const QString colado = QGuiApplication::clipboard() ? QGuiApplication::clipboard()->text().trimmed() : QString();
    // " 4567 " arrives trimmed as 4567, while a ten-digit text is dropped for its length. The save
    // runs in either case, with an empty box when the paste was dropped.
    mkNrViagem->setText(finance::NumeroViagem(colado) > 0 && colado.size() <= 9 ? colado : QString());
    btGravarClick();
}

TfrmIncluirAnotacoesMovimentoFinanceiro::TfrmIncluirAnotacoesMovimentoFinanceiro(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmIncluirAnotacoesMovimentoFinanceiro"));
    setWindowTitle(QStringLiteral("Incluir Anotações"));
    auto* v = new QVBoxLayout(this);
    memAnotacoes = new QPlainTextEdit(this);
    memAnotacoes->setObjectName(QStringLiteral("memAnotacoes"));
    // Tab moves on to the buttons instead of being typed into the note.
    memAnotacoes->setTabChangesFocus(true);
    v->addWidget(memAnotacoes);
    auto* h = new QHBoxLayout;
    h->addStretch(1);
    btnIncluir = new QPushButton(QStringLiteral("&Incluir Anotações"), this);
    btnIncluir->setObjectName(QStringLiteral("btnIncluir"));
    btnFechar = new QPushButton(QStringLiteral("&Fechar"), this);
    btnFechar->setObjectName(QStringLiteral("btnFechar"));
    h->addWidget(btnIncluir);
    h->addWidget(btnFechar);
    v->addLayout(h);
    // Accepts whatever was typed, even nothing; the opener reads memAnotacoes and has to deal with
    // an empty note.
    connect(btnIncluir, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnFechar, &QPushButton::clicked, this, &QDialog::reject);
    resize(480, 240);
}

namespace finance::forms {

void installNumeroEvento()
{
    // The string is the key by which other forms ask for this dialog, so it must stay equal to the
    // name they use.
    shell::registerForm(QStringLiteral("TfrmAlterarNrViagem"), [](QWidget* p) -> QWidget* { return new TfrmAlterarNrViagem(p); });
}

}  // namespace finance::forms
