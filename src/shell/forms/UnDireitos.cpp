#include "shell/forms/UnDireitos.h"

#include "platform/db/Error.h"
#include "platform/db/Keys.h"
#include "platform/ui/Messages.h"
#include "shared/MainConnection.h"
#include "shared/UnFuncoes.h"
#include "shell/forms/Capacidades.h"
#include "shell/forms/UnClassePrincipal.h"

#include <QAbstractButton>
#include <QPushButton>
#include <QTabBar>
#include <QToolButton>
#include <QVariant>
#include <algorithm>

namespace ui = platform::ui;
using platform::db::DatabaseError;

namespace {

// The registry is read and written on the general transaction.
platform::db::Transaction& transacaoDireitos() { return shared::mainConnection().IBT_Gen; }

}  // namespace

// --- rules shared with the base forms --------------------------------------------------

namespace shell {

QString CaptionFormulario(const QString& caption)
{
    const qsizetype traco = caption.indexOf(QLatin1String(" -"));
    return traco >= 0 ? caption.left(traco) : caption;
}

QList<QAbstractButton*> BotoesFormulario(QWidget* form)
{
    QList<QAbstractButton*> botoes;
    if (!form)
        return botoes;
    for (QAbstractButton* b : form->findChildren<QAbstractButton*>()) {
        const char* classe = b->metaObject()->className();
        if (qstrcmp(classe, "QPushButton") != 0 && qstrcmp(classe, "QToolButton") != 0)
            continue;
        if (b->objectName().isEmpty() || b->objectName().startsWith(QLatin1String("qt_")))
            continue;
        // A dialog of the form is a screen of its own; a tab bar's arrows are the toolkit's.
        if (b->window() != form->window() || qobject_cast<QTabBar*>(b->parentWidget()))
            continue;
        botoes << b;
    }
    return botoes;
}

QString ClasseBotao(const QAbstractButton* button)
{
    return qobject_cast<const QToolButton*>(button) ? QStringLiteral("TSpeedButton") : QStringLiteral("TBitBtn");
}

QString CaptionBotao(const QAbstractButton* button)
{
    // A button shown by a sign alone ("...", "+", "?") is named by its hint
    // in the rights editor.
    const QString texto = button->text().trimmed();
    const bool soSinais = std::none_of(texto.begin(), texto.end(), [](QChar c) { return c.isLetterOrNumber(); });
    if (soSinais)
        return button->toolTip().trimmed();
    return texto;
}

int TagComponente(const QObject* component) { return component ? component->property("Tag").toInt() : 0; }

void HabilitaBotoesEdicao(QWidget* form, bool liberar, int grupousuario, const QStringList& livres)
{
    constexpr int kGrupoAdministradores = 1;
    for (QAbstractButton* b : BotoesFormulario(form)) {
        if (!qobject_cast<QPushButton*>(b) || livres.contains(b->objectName()))
            continue;
        if (!liberar)
            b->setEnabled(false);
        else if (grupousuario == kGrupoAdministradores || TagComponente(b) == 1)
            b->setEnabled(true);
    }
}

void setTagComponente(QObject* component, int tag)
{
    if (component)
        component->setProperty("Tag", tag);
}

}  // namespace shell

// --- the checks of the main window -------------------------------------------------------

bool TfrmClassePrincipal::VerificaPermissoes(const QString& NomeForm, const QString& CaptionForm)
{
    if (grupousuario == shell::kGrupoTodosDireitos)
        return true;
    if (VerificaUsuario(NomeForm))
        return true;
    ui::messageBox(QStringLiteral("Usuário sem permissão para acessar ") + CaptionForm, ui::Icon::Warning);
    return false;
}

bool TfrmClassePrincipal::VerificaUsuario(const QString& NomeForm)
{
    return shell::direitos::direitosNoFormulario(transacaoDireitos(), grupousuario, shell::ChaveFormulario(NomeForm)) != 0;
}

void TfrmClassePrincipal::applyButtonRights(QWidget* form)
{
    for (QAbstractButton* b : shell::BotoesFormulario(form)) {
        if (grupousuario == shell::kGrupoTodosDireitos || shell::GrupoTemDireito(grupousuario, form->objectName(), b->objectName()))
            shell::setTagComponente(b, 1);
        else
            b->setEnabled(false);
    }
}

// --- self-registration -------------------------------------------------------------------------

QString TfrmClassePrincipal::RetiraCaracteresEspeciais(const QString& Texto)
{
    QString limpo = Texto;
    limpo.remove(QLatin1Char('&'));
    limpo.remove(QLatin1Char('\''));
    return limpo;
}

int TfrmClassePrincipal::RetornaIDNegativo(const QString& tabela, const QString& /*campo*/)
{
    // Counted down from the table's own generator of negative keys.
    const QString t = tabela.trimmed().toUpper();
    QString gerador;
    if (t == QLatin1String("SIS_FORMULARIO"))
        gerador = QStringLiteral("GEN_SIS_FORMULARIO_NEG");
    else if (t == QLatin1String("SIS_COMPONENTE"))
        gerador = QStringLiteral("GEN_SIS_COMPONENTE_NEG");
    else
        throw DatabaseError(QStringLiteral("RetornaIDNegativo: %1 takes no negative keys").arg(tabela));
    return int(platform::db::nextKey(transacaoDireitos(), gerador, -1));
}

int TfrmClassePrincipal::idFormulario(const QString& chave) { return shell::direitos::idFormulario(transacaoDireitos(), chave); }

int TfrmClassePrincipal::RetornaIDComponente(int idForm, const QString& nomeComponente)
{
    return shell::direitos::idComponente(transacaoDireitos(), idForm, nomeComponente);
}

bool TfrmClassePrincipal::VerificaCaptionFormulario(int idForm, const QString& caption)
{
    return shell::direitos::captionFormulario(transacaoDireitos(), idForm) != caption;
}

bool TfrmClassePrincipal::VerificaCaptionComponente(int idComponente, const QString& caption)
{
    return shell::direitos::captionComponente(transacaoDireitos(), idComponente) != caption;
}

void TfrmClassePrincipal::IncluiObjetos(QWidget* form)
{
    if (!form)
        form = ActiveMDIChild();
    if (!form)
        return;
    setControlPanelVisible(false);
    IncluiForm(form);
    IncluiEventos(form);
}

void TfrmClassePrincipal::IncluiForm(QWidget* form)
{
    if (!form)
        return;
    const QString chave = shell::ChaveFormulario(form->objectName());
    // Captions are compared as they are stored: cleaned and cut to the column.
    const QString caption = RetiraCaracteresEspeciais(shell::CaptionFormulario(form->windowTitle())).left(100);
    const int id = idFormulario(chave);
    if (id == 0)
        shell::direitos::insereFormulario(transacaoDireitos(), RetornaIDNegativo(QStringLiteral("sis_formulario"), QStringLiteral("id_form")),
                                          chave, caption);
    else if (VerificaCaptionFormulario(id, caption))
        shell::direitos::atualizaFormulario(transacaoDireitos(), id, chave, caption);
}

void TfrmClassePrincipal::IncluiEventos(QWidget* form)
{
    if (!form)
        return;
    const QString chave = shell::ChaveFormulario(form->objectName());
    const int id = idFormulario(chave);
    // Without the screen's row there is nothing to hang the buttons on.
    if (id == 0)
        return;

    // Every button row is inactive until its button is found on the screen.
    platform::db::Transaction& tr = transacaoDireitos();
    shell::direitos::desativaComponentes(tr, id);
    for (QAbstractButton* b : shell::BotoesFormulario(form)) {
        const QString caption = RetiraCaracteresEspeciais(shell::CaptionBotao(b)).left(100);
        if (caption.isEmpty())
            continue;  // neither a caption nor a hint: nothing to show in the rights editor
        const int idComponente = RetornaIDComponente(id, b->objectName());
        if (idComponente == 0) {
            shell::direitos::insereComponente(tr, RetornaIDNegativo(QStringLiteral("sis_componente"), QStringLiteral("id_componente")),
                                              id, b->objectName(), shell::ClasseBotao(b), caption);
            continue;
        }
        if (VerificaCaptionComponente(idComponente, caption))
            shell::direitos::atualizaCaptionComponente(tr, idComponente, caption);
        shell::direitos::ativaComponente(tr, idComponente);
    }

    // Register forms, and the commercial operation whose toolbar checks
    // them too, carry the standard operations as components, so a group can
    // be granted insert, change, delete and export.
    if (dynamic_cast<shell::ChecksStandardOperations*>(form) || chave == QLatin1String("frmNFComercio"))
        registraDireitosPadrao(id);

    // The rows of buttons that no longer exist go; one that still carries
    // grants stays, and the whole delete is left for a later registration.
    try {
        shell::direitos::excluiComponentesInativos(tr, id);
    } catch (const platform::db::DatabaseError&) {
    }
}

void TfrmClassePrincipal::registraDireitosPadrao(int idForm)
{
    for (const shell::DireitoPadrao& direito : shell::kDireitosPadrao) {
        const QString nome = QString::fromLatin1(direito.nome);
        const int idComponente = RetornaIDComponente(idForm, nome);
        if (idComponente != 0) {
            shell::direitos::ativaComponente(transacaoDireitos(), idComponente);
            continue;
        }
        shell::direitos::insereComponente(transacaoDireitos(),
                                          RetornaIDNegativo(QStringLiteral("sis_componente"), QStringLiteral("id_componente")),
                                          idForm, nome, nome, QString::fromUtf16(direito.caption));
    }
}
