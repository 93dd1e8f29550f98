#pragma once

#include "platform/report/Report.h"

#include <QString>
#include <optional>

class QComboBox;
class QDateEdit;
class QLabel;
class QWidget;
class TfrmRelatorioPadrao;

// What the parameter forms of the commercial reports share: the keys of
// lookups whose "all" entry has key 0, date edits and the category captions.
namespace reports::forms::comercio {

QComboBox* combo(QWidget* pai, const char* nome, int largura = 360);
QDateEdit* data(QWidget* pai, const char* nome);
// A caption with its mnemonic pointing at `buddy`.
QLabel* rotulo(QWidget* pai, const QString& texto, QWidget* buddy);
// The chosen key; empty for the "all" entry.
std::optional<int> chave(const QComboBox* c);
void defineChave(QComboBox* c, int chave);
// The configured caption of a person category, or the one given.
QString categoria(const char* chave, const char* padrao);
// The run button's right for the user's group, when the main window knows
// it.
bool direitoConfirmar(QWidget* form);
// The seller whose operations alone the logged user sees (0: every
// seller); refuses the run of a user so restricted without a linked
// seller.
int vendedorRestrito();
// Shows the layout's preview; the layout goes with it.
void mostra(TfrmRelatorioPadrao* layout);
// Lays the standard header and footer of a base layout out again over a
// landscape page.
void paisagem(TfrmRelatorioPadrao* layout);

}  // namespace reports::forms::comercio
