#pragma once

#include "data/UnDmFinanceiro.h"

#include <QString>
#include <functional>

// The rules of the current accounts (dmFinanceiro.IBQ_CAD_CONTA) and of
// their movements (IBQ_MOV_CONTA). A movement may settle financial
// documents: a document points to it through ID_MOV_CONTA and the movement
// points back to one document through ID_MOV_FINANC. These rules keep the
// two sides in step from the movement's side: a movement that documents
// point to keeps their settled sum, date and side; a first link copies the
// movement's date to the document's settlement date; a delete clears both
// pointers in the delete's own unit of work.

namespace finance {

// What the account rules read of the current-accounts register while it is
// open; without a register the row's own values stand for its edits.
class TelaContasCorrentes {
public:
    virtual ~TelaContasCorrentes() = default;
    // The displayed text of the "convênio líder" and collection-type edits.
    virtual QString convenioLider(const platform::db::DataSet& ds);
    virtual QString tipoCobranca(const platform::db::DataSet& ds);
};
void setTelaContasCorrentes(TelaContasCorrentes* tela);

// The financial documents' side: after a movement changed a document's
// link or settlement date, the documents' dataset (IBQ_Financeiro of the
// movement's data module) is read again and set on the document. A closed
// dataset stays closed (no screen shows it), one in edit or with unsaved
// changes is left alone. A routine set here takes its place.
struct ServicosMovContaFinanceiro {
    std::function<void(int idFinanceiro)> ReposicionaFinanceiro;
};
void setServicosMovContaFinanceiro(ServicosMovContaFinanceiro servicos);

// Attaches the rules to IBQ_MOV_CONTA and IBQ_CAD_CONTA.
void InstalaRegrasContaCorrente(TdmFinanceiro& dm);

// Saves the current movement: post (the checks, and the documents' link
// and settlement date written on IBTransaction), apply and commit, all
// under one savepoint; a refused or failed save leaves the documents as
// they were and the row in the cache.
void SalvaMovConta(TdmFinanceiro& dm);
// Deletes the current movement: the question when documents point to it,
// then the documents unlinked, the settled document's pointer cleared and
// the row deleted as one unit of work, committed. A refusal or a failure
// leaves the movement and every link in place.
void ExcluiMovConta(TdmFinanceiro& dm);

}  // namespace finance
