#pragma once

#include <QList>
#include <QString>

// The state registrations an own company holds as tax substitute in other
// states (TAB_IE_ST rows of the company), kept by their own dialog: each
// save and delete is committed at once.

namespace people {

struct InscricaoST {
    int id = 0;          // 0: a new row
    QString estado;      // may be empty
    QString inscricao;   // required, kept in upper case
};

QList<InscricaoST> ListaInscricoesST(int idEmpresa);
// "Salvar": refuses an empty number with "Informe a Inscrição Estadual."
// (warning) and aborts; a new row takes the largest key plus one. Returns
// the row's key.
int SalvaInscricaoST(int idEmpresa, const InscricaoST& inscricao);
// "Excluir": asks "Tem certeza que deseja excluir este registro?"; true
// when the row was deleted.
bool ExcluiInscricaoST(int idInscricao);

}  // namespace people
