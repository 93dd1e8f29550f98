#pragma once

#include "platform/db/DataSet.h"
#include "shared/UnDatas.h"

#include <QDate>
#include <QString>

// The lists of the occurrence register and the alert counts of the forms
// that pick a person or a product. Every list is the occurrences' base
// statement (TDmDezeridi::SqlBaseOcorrencias) with its condition, the keys
// and dates bound; the dataset is closed and reopened on it.

namespace people {

enum class ListaOcorrencia {
    MesmaPessoa,    // of a person, newest first
    MesmoProduto,   // of a product, newest first
    MesmoUsuario,   // registered by a user
    Hoje,           // of today
    Ultimos7Dias,   // from seven days before today up to today
    Ultimos30Dias,  // from thirty days before today up to today
    AvisosAlerta,   // every alert
};

// Reopens the dataset on the list; `chave` is the person, product or user
// (unused by the others); `hoje` is the day the periods end.
void AbreListaOcorrencias(platform::db::DataSet& ds, ListaOcorrencia lista, int chave,
                          const QDate& hoje = shared::hoje());

// The alerts of the product, of the person, or of either when both are set,
// oldest first. Neither set: false, and the dataset is left as it is.
bool AbreAvisosAlerta(platform::db::DataSet& ds, int idProduto, int idPessoa);

// Alert occurrences of a person.
int ContaAlertasPessoa(int idPessoa);

}  // namespace people
