#pragma once

#include "commercial/UnAcessoDados.h"

#include <QString>

class QComboBox;
class QLineEdit;
class QPushButton;
class QWidget;

namespace platform::db {
class DataSet;
}

// Small helpers the pages of the operation form share: named controls, the
// state of a dataset's current row, lists filled from a statement and the
// group's right to a button.

namespace commercial::forms::componentes {

QPushButton* botao(const char* nome, const QString& texto);
QLineEdit* edit(const char* nome);
QComboBox* lista(const char* nome);

bool emEdicao(const platform::db::DataSet& ds);
// The dataset stands on a row (or is inserting one).
bool temLinha(const platform::db::DataSet& ds);
// An integer column of the current row; 0 without a row.
int campoInteiro(const platform::db::DataSet& ds, const char* campo);

// The options (integer keys) into the list, the first item empty (or
// showing `vazio`, such as "<Todas>" for a search); the choice stays when it
// is still listed.
void carregaLista(QComboBox* combo, const commercial::OpcoesLista& opcoes, const QString& vazio = QString());

// Where the group holds the button (the base form's mark).
bool permitido(const QWidget* w);
// Puts a group on a page the form's parts share: below what the page shows
// already, or above it when `primeiro`.
void poeNaPagina(QWidget* pagina, QWidget* grupo, bool primeiro = false);

}  // namespace commercial::forms::componentes
