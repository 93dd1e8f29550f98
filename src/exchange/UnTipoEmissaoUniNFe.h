#pragma once

#include "shared/UnComandos.h"

#include <QString>

#include <chrono>
#include <functional>

// The emission-type change file of the NF-e transmitter: when the firm
// switches between normal issuing and a contingency mode, the file
// "uninfe-alt-con.xml" in each issuing company's sending folder
// (<root>/<CNPJ>/Envio) tells the transmitter the new emission type.

// Writes the change file for the issuing companies (selector "T": all of
// them; otherwise the one with that CNPJ), replacing a pending one; a type
// id of 0 only removes pending files. With "T" the NF-e validated in
// contingency are sent again, company by company (modes "S" first, "N",
// "U" last). Folder and file errors raise std::runtime_error.
void AlteraTipoEmissaoUniNFe(const QString& pastaRaiz, const QString& empresas, int idTipoEmissao);


// Moves the company's NF-e validated in contingency (<root>/<company>/Validar/
// Validado) back to sending (<root>/<company>/Envio), once per company when
// the emission type goes back to normal: mode "S" for the first company
// (the opening notice first), "N" for the others, "U" for the last (the
// summary after). A file whose name already stands in the sending folder
// stays where it is; every file found is counted for the summary. The
// company names a folder: only letters and digits are accepted.
void ReenviaNFeContingencia(const QString& pastaRaiz, const QString& empresa, const QString& modo);

// The exact content of the change file.
QByteArray conteudoAlteracaoUniNFe(int codigoTipoEmissao);

namespace exchange {
// How long the change waits after each file so the transmitter takes it
// before the next one (3 seconds); tests shorten it.
void setEmissionTypePause(std::chrono::milliseconds pause);
// Where the contingency files are sent again (ReenviaNFeContingencia by
// default; tests watch the calls).
void setContingencyResender(std::function<void(const QString&, const QString&, const QString&)> resender);

// How the resend's notices reach the user: the text, and whether OK waits
// for the acknowledgement to be ticked. The forms register the
// acknowledgement box; without it the text goes through the message gate.
using ContingencyNotice = std::function<void(const QString& texto, bool exigeCiencia)>;
void setContingencyNotice(ContingencyNotice notice);

// The NF-e files found by the resends of one change, over all companies;
// the change sets it to 0 before its company loop.
int& contingencyFilesFound();
}  // namespace exchange
