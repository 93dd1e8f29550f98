#pragma once

#include "platform/db/Connection.h"

#include <QString>

// The screen and button registry (SIS_FORMULARIO, SIS_COMPONENTE) and the
// grants of the user groups over it (SIS_EVENTO_AUTORIZADO), read and
// written on the transaction given. Screens are those of this application
// (ID_APLICATIVO 1). Each write of the registry is committed on
// its own, so what was registered stays even when a later write fails.

namespace shell {

// The group that holds every right.
inline constexpr int kGrupoTodosDireitos = -1;

// A screen's key: its component name without an instance suffix. When the
// name has a "_" followed by at most two characters, it is cut before that
// "_" ("frmCadastroPessoas_1" is "frmCadastroPessoas";
// "frmCentrosCusto_MovFinanceiro" stays whole).
QString ChaveFormulario(const QString& nomeComponente);

// Does the group hold the grant on that component of that screen (of this
// application)? The screen is looked up by its key (ChaveFormulario), so a
// second instance finds the grants of the first. kGrupoTodosDireitos holds
// every right.
// Runs on the general transaction.
bool GrupoTemDireito(int grupo, const QString& nomeFormulario, const QString& nomeComponente);

namespace direitos {

// The same on the transaction given, with the screen's key.
bool grupoTemDireito(platform::db::Transaction& tr, int grupo, const QString& chaveFormulario, const QString& componente);
// How many grants the group holds on the screen's components.
int direitosNoFormulario(platform::db::Transaction& tr, int grupo, const QString& chaveFormulario);

// The screen's key in the registry; 0 when it is not registered.
int idFormulario(platform::db::Transaction& tr, const QString& chave);
// The button's key in the screen; 0 when it is not registered.
int idComponente(platform::db::Transaction& tr, int idForm, const QString& nome);
// The captions registered; empty when there is no such row.
QString captionFormulario(platform::db::Transaction& tr, int idForm);
QString captionComponente(platform::db::Transaction& tr, int idComponente);

// Registers a screen, or renames it and marks it changed.
void insereFormulario(platform::db::Transaction& tr, int id, const QString& chave, const QString& caption);
void atualizaFormulario(platform::db::Transaction& tr, int id, const QString& chave, const QString& caption);
// Marks every button of the screen inactive, until each is found again.
void desativaComponentes(platform::db::Transaction& tr, int idForm);
// Registers a button, active and changed.
void insereComponente(platform::db::Transaction& tr, int id, int idForm, const QString& nome, const QString& classe,
                      const QString& caption);
void atualizaCaptionComponente(platform::db::Transaction& tr, int idComponente, const QString& caption);
void ativaComponente(platform::db::Transaction& tr, int idComponente);
// Deletes the screen's buttons still inactive.
void excluiComponentesInativos(platform::db::Transaction& tr, int idForm);

}  // namespace direitos
}  // namespace shell
