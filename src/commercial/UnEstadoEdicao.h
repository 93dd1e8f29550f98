#pragma once

#include "platform/db/Connection.h"

#include <QString>

// The edit lock of the operation form and its "Abrir": which controls follow
// the document's situation, which never do, and what reopening a closed
// document checks and writes. The form walks its controls and asks here;
// nothing in this unit knows a widget.

namespace commercial {

// The kinds of control the lock acts on; any other kind is never touched.
enum class PapelControle { Editor, Lookup, Memo, Data, Valor, CaixaMarcacao, Botao };

// The controls the lock never touches (the quick search, the situation and
// key, the carrier, the discount, the document buttons, the print options,
// the tasks, the NF-e queries and the notes the staff keep after issuing).
bool ControleSempreLivre(const QString& nome);
// The twenty line buttons: the only buttons the lock closes.
bool BotaoDeLinha(const QString& nome);
// Header controls closed again for a document being edited (situation 6).
bool CabecalhoFechadoEmEdicao(const QString& nome);
// Line buttons opened again for a document being edited, each by its right.
bool BotaoReabertoEmEdicao(const QString& nome);

// ComponenteEditavel: whether a control takes part in the lock run with
// `abre` (true opens, false closes).
bool ComponenteEditavel(const QString& nome, PapelControle papel, bool abre);

// What the lock does to one control.
struct AcaoTrava {
    bool muda = false;       // false: the control is left as it is
    bool habilitado = false;
};

// HabilitaEdicaoDocumento for one control. `walk` is the form's flag
// (bTestarCamposNota): with it down only the situation-6 part acts.
// `administrador`: the user's group is 1; `marcado`: the button's right mark.
AcaoTrava DecideTrava(const QString& nome, PapelControle papel, bool abre, bool walk, int situacao, bool administrador,
                      bool marcado);

// --- "Abrir" ------------------------------------------------------------------------------

// The situation a document goes to when reopened: 1 from 1 and 2, 6 from 3,
// 4, 5 and 7; 0 for no document.
int SituacaoAoAbrir(int situacao);

// What the reopening did.
struct ResultadoAbrir {
    bool reaberto = false;  // commissions deleted, movement types restored where due, situation to set
    int situacao = 0;       // the situation to set (1 or 6)
};

// btnAbrirClick's checks and writes before the situation changes, on the
// forms' transaction (committed):
// refuses (warning, then the silent abort) when the commission payment was
// generated, when the NF-e is authorised, or, from 3 and 5, when the
// document's phase forbids editing; then deletes the commissions (whose own
// refusal, paid rows, answers not reopened with nothing written) and, for
// 3, 4, 5 and 7, restores the stock and financial movement types from the
// operation type. The checks come before any write: a refusal changes
// nothing. The caller sets the situation it answers.
ResultadoAbrir PreparaAbrirDocumento(int idNfComercio);

}  // namespace commercial
