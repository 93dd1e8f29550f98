#pragma once

#include <QString>
#include <QStringList>

// The copy of a person: a new key from the person-key generator
// (SP_GEN_CAD_PESSOA_ID_PESSOA), a new code that no person holds, the row
// and its addresses, contacts and accounting codes copied by DUPLICA_PESSOA,
// then the copy's stamps, names and document corrected. Every typed value
// reaches SQL as a parameter.

namespace people {

// The warnings of names already in use (the copied person counts), each
// text as the dialog shows it: "<label> já cadastrada/cadastrado".
QStringList AvisosDuplicidadeCopia(const QString& nome, const QString& nomeReduzido, bool pessoaJuridica);

// What the copy dialog starts from: the person's names, document and kind,
// read on IBT_Gen; all empty when there is no such person.
struct PessoaParaCopia {
    QString nome;
    QString nomeReduzido;
    QString documento;
    bool juridica = false;
};
PessoaParaCopia LePessoaParaCopia(int idPessoa);

struct ResultadoCopia {
    int novoId = 0;
    QString codigo;
};

// Copies the person and commits on IBT_Gen; the name, short name and
// document replace the copied ones when not empty (the document: empty
// stores null). Throws platform::db::DatabaseError when the copy fails.
ResultadoCopia DuplicaPessoa(int idPessoa, const QString& nome, const QString& nomeReduzido,
                             const QString& documento, int idUsuario);

}  // namespace people
