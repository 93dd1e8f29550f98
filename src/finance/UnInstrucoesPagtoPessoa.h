#pragma once

#include "platform/db/Connection.h"

#include <QString>

// A person's payment instructions ("Instruções p/ Pagto"): the link or
// content where the documents to pay are fetched and the free text of the
// steps (cad_pessoa.DS_LINK_INSTRUCAO_PAGTO, TX_INSTRUCOES_PAGTO).
namespace finance {

struct InstrucoesPagtoPessoa {
    QString nomePesquisa;
    QString instrucoes;
    QString link;
};

InstrucoesPagtoPessoa LeInstrucoesPagtoPessoa(platform::db::Transaction& tr, int idPessoa);
// Both columns bound (the text as a blob), on the caller's transaction.
void GravaInstrucoesPagtoPessoa(platform::db::Transaction& tr, int idPessoa, const QString& instrucoes,
                                const QString& link);

// "Abrir Link de Acesso": the trimmed text is opened through the desktop
// only when it is an http or https address; anything else (a local file, a
// program, a "file:" address) is copied to the clipboard with a note, so
// nothing stored in a register can start a program. An empty link does
// nothing. Answers the note shown, empty when the address was opened.
QString AbreLinkInstrucao(const QString& link);
extern const char* const kAvisoLinkCopiado;

}  // namespace finance
