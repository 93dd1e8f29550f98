#pragma once

#include "shell/UnDireitos.h"
#include "shell/UnExecutarInstrucaoSQL.h"

#include <QList>
#include <QString>
#include <QStringList>

class QAbstractButton;
class QObject;
class QWidget;

// Rights of the user groups over screens and buttons (tables
// SIS_FORMULARIO, SIS_COMPONENTE and SIS_EVENTO_AUTORIZADO). A grant row
// lets a group use one component; group -1 holds every right without rows.
// The checks and the self-registration of screens belong to the main
// window (TfrmClassePrincipal, defined in UnDireitos.cpp); these are the
// rules they share with the base forms.

namespace shell {

// The maker's support user (kUsuarioSuporte): while it is logged in,
// screens register themselves and their buttons.

// The caption a screen registers under: up to its first " -" (exclusive).
QString CaptionFormulario(const QString& caption);

// The buttons the rights apply to, in creation order: the push and tool
// buttons of the form itself (exactly those classes) that carry a component
// name, not those inside another window or inside a compound control of
// the toolkit (a tab bar's scroll arrows).
QList<QAbstractButton*> BotoesFormulario(QWidget* form);

// What the catalogue calls a button's class: "TBitBtn" for a push button,
// "TSpeedButton" for a tool button.
QString ClasseBotao(const QAbstractButton* button);

// The caption a button registers under: its text trimmed, or its hint when
// that text is empty or "...".
QString CaptionBotao(const QAbstractButton* button);

// The standard rights of the register forms, in registration order.
struct DireitoPadrao {
    const char* nome;      // NM_COMPONENTE and NM_CLASSE
    const char16_t* caption;
};
inline constexpr DireitoPadrao kDireitosPadrao[] = {
    {"cpfIncluir", u"Incluir"},       {"cpfAlterar", u"Alterar"},
    {"cpfExcluir", u"Excluir"},       {"cpfConsulta", u"Consulta"},
    {"cpfExportaExcel", u"Exportar para Excel"},
};

// The tag a component carries; buttons the group may use carry 1, which
// code that enables buttons later respects (the dynamic property "Tag").
int TagComponente(const QObject* component);
void setTagComponente(QObject* component, int tag);

// The edit lock of a document screen over its push buttons: locking
// disables each; unlocking enables those the user's group may use (group 1
// every one, any other the ones carrying the tag 1) and leaves the rest as
// they are. Buttons named in `livres` are never touched.
void HabilitaBotoesEdicao(QWidget* form, bool liberar, int grupousuario, const QStringList& livres);

}  // namespace shell
