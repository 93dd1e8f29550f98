#include "shell/forms/UnDireitos.h"

#include "platform/db/Error.h"
#include "platform/db/Keys.h"
#include "platform/db/Query.h"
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

namespace ui = platform::ui;
using platform::db::DatabaseError;
using platform::db::quotedSql;

namespace {

platform::db::Query& consulta() { return shared::mainConnection().IBQ_Gen; }

QString numero(int value) { return QString::number(value); }

// The first column of the statement's first row as an integer; 0 for none.
int primeiroInteiro(const QString& sql)
{
    AbreConsulta(consulta(), sql);
    return consulta().eof() ? 0 : consulta().field(0).asInteger();
}

QString primeiroTexto(const QString& sql)
{
    AbreConsulta(consulta(), sql);
    return consulta().eof() ? QString() : consulta().field(0).asString();
}

// Every registration statement is committed on its own, so what was
// registered stays even when a later statement fails.
void executa(const QString& sql) { ExecutaComando(consulta(), sql, true); }

}  // namespace

// --- rules shared with the base forms --------------------------------------------------

namespace shell {

QString ChaveFormulario(const QString& nomeComponente)
{
    const qsizetype sublinhado = nomeComponente.lastIndexOf(QLatin1Char('_'));
    if (sublinhado >= 0 && nomeComponente.size() - sublinhado - 1 <= 2)
        return nomeComponente.left(sublinhado);
    return nomeComponente;
}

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
    const QString texto = button->text().trimmed();
    if (texto.isEmpty() || texto == QLatin1String("..."))
        return button->toolTip().trimmed();
    return texto;
}

bool GrupoTemDireito(int grupo, const QString& nomeFormulario, const QString& nomeComponente)
{
    if (grupo == kGrupoTodosDireitos)
        return true;
    AbreConsulta(consulta(),
                 QStringLiteral(" select sea.id_evento_autorizado as total  from sis_evento_autorizado sea, sis_componente sc, "
                                "sis_formulario sf  where sea.id_gr_usuario = ")
                     + numero(grupo) + QStringLiteral(" and   sea.id_componente = sc.id_componente ")
                     + QStringLiteral(" and    sc.id_form       = sf.id_form ") + QStringLiteral(" and nm_form = ")
                     + quotedSql(ChaveFormulario(nomeFormulario)) + QStringLiteral(" and sc.nm_componente = ")
                     + quotedSql(nomeComponente) + QStringLiteral(" and sf.id_aplicativo = 1"));
    return !consulta().eof();
}

int TagComponente(const QObject* component) { return component ? component->property("Tag").toInt() : 0; }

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
    AbreConsulta(consulta(),
                 QStringLiteral(" select count(*) as total  from sis_evento_autorizado sea,       sis_componente sc,              "
                                "sis_formulario sf  where sea.id_gr_usuario = ")
                     + numero(grupousuario) + QStringLiteral(" and sea.id_componente = sc.id_componente ")
                     + QStringLiteral(" and sc.id_form = sf.id_form ") + QStringLiteral(" and sf.nm_form = ")
                     + quotedSql(shell::ChaveFormulario(NomeForm)) + QStringLiteral(" and sf.id_aplicativo = 1"));
    return consulta().fieldByName(QStringLiteral("total")).asInteger() != 0;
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
    platform::db::Transaction* tr = consulta().transaction();
    if (!tr)
        throw DatabaseError(QStringLiteral("RetornaIDNegativo: no transaction"));
    return int(platform::db::nextKey(*tr, gerador, -1));
}

int TfrmClassePrincipal::idFormulario(const QString& chave)
{
    return primeiroInteiro(QStringLiteral(" select id_form  from sis_formulario  where nm_form = ") + quotedSql(chave)
                           + QStringLiteral(" and id_aplicativo = 1"));
}

int TfrmClassePrincipal::RetornaIDComponente(int idForm, const QString& nomeComponente)
{
    return primeiroInteiro(QStringLiteral(" select id_componente  from sis_componente  where nm_componente = ")
                           + quotedSql(nomeComponente) + QStringLiteral(" and   id_form = ") + numero(idForm));
}

bool TfrmClassePrincipal::VerificaCaptionFormulario(int idForm, const QString& caption)
{
    return primeiroTexto(QStringLiteral(" select sf.DS_CAPTION from sis_formulario sf where sf.id_form = ") + numero(idForm))
           != caption;
}

bool TfrmClassePrincipal::VerificaCaptionComponente(int idComponente, const QString& caption)
{
    return primeiroTexto(QStringLiteral(" select sc.DS_CAPTION from sis_componente sc where sc.id_componente = ")
                         + numero(idComponente))
           != caption;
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
    if (id == 0) {
        executa(QStringLiteral(" insert into sis_formulario (ID_FORM, NM_FORM, DS_CAPTION, ID_APLICATIVO, ST_MODIFICADO) "
                               "values ( ")
                + numero(RetornaIDNegativo(QStringLiteral("sis_formulario"), QStringLiteral("id_form"))) + QLatin1Char(',')
                + quotedSql(chave) + QLatin1Char(',') + quotedSql(caption) + QStringLiteral(", 1,") + quotedSql(QStringLiteral("S"))
                + QStringLiteral(" )"));
    } else if (VerificaCaptionFormulario(id, caption)) {
        executa(QStringLiteral(" update sis_formulario set nm_form =") + quotedSql(chave) + QLatin1Char(',')
                + QStringLiteral(" ds_Caption = ") + quotedSql(caption) + QLatin1Char(',') + QStringLiteral(" st_modificado = ")
                + quotedSql(QStringLiteral("S")) + QStringLiteral(" where id_form = ") + numero(id));
    }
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
    executa(QStringLiteral(" update sis_componente  set st_ativo = 'N' where id_form = ") + numero(id));
    for (QAbstractButton* b : shell::BotoesFormulario(form)) {
        const QString caption = RetiraCaracteresEspeciais(shell::CaptionBotao(b)).left(100);
        if (caption.isEmpty())
            continue;  // neither a caption nor a hint: nothing to show in the rights editor
        const int idComponente = RetornaIDComponente(id, b->objectName());
        if (idComponente == 0) {
            executa(QStringLiteral(" insert into sis_componente (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, "
                                   "ST_ATIVO, ST_MODIFICADO) values ( ")
                    + numero(RetornaIDNegativo(QStringLiteral("sis_componente"), QStringLiteral("id_componente")))
                    + QLatin1Char(',') + numero(id) + QLatin1Char(',') + quotedSql(b->objectName()) + QLatin1Char(',')
                    + quotedSql(shell::ClasseBotao(b)) + QLatin1Char(',') + quotedSql(caption) + QLatin1Char(',')
                    + quotedSql(QStringLiteral("S")) + QLatin1Char(',') + quotedSql(QStringLiteral("S")) + QStringLiteral(" ) "));
            continue;
        }
        if (VerificaCaptionComponente(idComponente, caption))
            executa(QStringLiteral(" update sis_componente  set ds_caption = ") + quotedSql(caption) + QLatin1Char(',')
                    + QStringLiteral(" st_modificado = ") + quotedSql(QStringLiteral("S"))
                    + QStringLiteral(" where id_componente = ") + numero(idComponente));
        executa(QStringLiteral(" update sis_componente  set st_ativo = ") + quotedSql(QStringLiteral("S"))
                + QStringLiteral(" where id_componente = ") + numero(idComponente));
    }

    // Register forms carry the standard operations as components too, so a
    // group can be granted insert, change, delete and export.
    if (dynamic_cast<shell::ChecksStandardOperations*>(form))
        registraDireitosPadrao(id);

    // The rows of buttons that no longer exist go; one that still carries
    // grants stays, and the whole delete is left for a later registration.
    try {
        executa(QStringLiteral(" delete from sis_componente  where id_form = ") + numero(id) + QStringLiteral(" and st_ativo = ")
                + quotedSql(QStringLiteral("N")));
    } catch (const platform::db::DatabaseError&) {
    }
}

void TfrmClassePrincipal::registraDireitosPadrao(int idForm)
{
    for (const shell::DireitoPadrao& direito : shell::kDireitosPadrao) {
        const QString nome = QString::fromLatin1(direito.nome);
        const int idComponente = RetornaIDComponente(idForm, nome);
        if (idComponente != 0) {
            executa(QStringLiteral(" update sis_componente  set st_ativo = ") + quotedSql(QStringLiteral("S"))
                    + QStringLiteral(" where id_componente = ") + numero(idComponente));
            continue;
        }
        executa(QStringLiteral(" insert into sis_componente (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, "
                               "ST_ATIVO, ST_MODIFICADO) values ( ")
                + numero(RetornaIDNegativo(QStringLiteral("sis_componente"), QStringLiteral("id_componente"))) + QLatin1Char(',')
                + numero(idForm) + QLatin1Char(',') + quotedSql(nome) + QLatin1Char(',') + quotedSql(nome) + QLatin1Char(',')
                + quotedSql(QString::fromUtf16(direito.caption)) + QLatin1Char(',') + quotedSql(QStringLiteral("S"))
                + QLatin1Char(',') + quotedSql(QStringLiteral("S")) + QLatin1Char(')'));
    }
}
