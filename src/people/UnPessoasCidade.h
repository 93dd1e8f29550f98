#pragma once

#include <QList>
#include <QString>

// The persons who serve a city (cad_pessoa_cidade): representatives,
// carriers, technicians the cities register lists on its second page.

namespace people {

struct PessoaAtendeCidade {
    int idPessoa = 0;
    QString cdPessoa;
    QString nmPesquisa;
};

// The persons serving the city, by short name.
QList<PessoaAtendeCidade> PessoasQueAtendemCidade(int idCidade);

// Adds the person to the city's list under the table's largest key plus
// one and commits. A row the database refuses (a person already
// listed, a person or city that is gone, a key another workstation took)
// is undone and false comes back, without a message; anything the
// transaction held before stays as it was.
bool IncluiPessoaCidade(int idCidade, int idPessoa);

// Takes the person off the city's list and commits.
void ExcluiPessoaCidade(int idCidade, int idPessoa);

}  // namespace people
