#pragma once

#include <QString>
#include <QStringList>

// The check of a person's register before an NF-e (kind 1) or a CT-e
// (kind 2) names it: one line per missing or inconsistent item.

namespace people {

// The problems of the person's register, in the order the user fixes them.
QStringList ListaProblemasPessoaNFe(int idPessoa);

// With no problem: shows "Tudo certo. ..." when asked and returns false.
// With problems: writes them to "ValidarNFe.txt" of the folder (the
// server's data folder when empty; the file is replaced whole), shows the
// heading when given, opens the file with the desktop's viewer and returns
// true (the caller then stops). A file that cannot be written is reported
// and still answers true.
bool ValidarDadosPessoaNFe(int idPessoa, int tipo, const QString& mensagemErro, bool avisarSeCorreto,
                           const QString& pasta = {});

}  // namespace people
