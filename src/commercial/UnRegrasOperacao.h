#pragma once

#include "data/UnDmProdutos.h"

#include <QList>
#include <functional>
#include <QString>

// The rules of the commercial-operation datasets of dmProdutos: the header
// (defaults, the checks and derived values of a post, its logs and phase,
// the forecast stock after it, the refusals and side effects of a delete,
// the calculated values) and its item, service and expense rows. They are
// attached to the datasets' events by InstalaRegrasOperacao.

namespace commercial {

// What the rules share with the operation form while it is open. The screen
// implements it and registers itself; without a screen the rules use a
// plain instance (no controls to move, no header to store first).
class TelaNFComercio {
public:
    virtual ~TelaNFComercio() = default;

    // The form's state that the rules read and write.
    int iIdNfComercio = 0;        // the operation being edited; 0 for a new one
    int idNatOperacao = 0;        // the operation type last copied into the record
    QString sLancarNF;            // "S": the document number is typed in
    bool bLogAlteracao = false;   // edits of a stored operation are logged
    bool bDuplicatasBaixadas = false;
    QString stcomissao;           // commission flag of the operation type shown

    virtual void preparaNovaOperacao() {}            // data page, client controls cleared, DBEdit34Change
    virtual void StatusBotoes(int /*idStNf*/) {}
    // The header has no key yet: the form shows its buttons and the data page
    // and stores the header through the toolbar's Save.
    virtual void salvaCabecalho() {}
    virtual void habilitaGradeItens(bool /*sim*/) {}     // RxDBGrid1
    virtual void habilitaGradeServicos(bool /*sim*/) {}  // RxDBGrid3
    virtual void habilitaGradeDespesas(bool /*sim*/) {}  // RxDBGrid4
    virtual void habilitaExcluirServico(bool /*sim*/) {} // BtnExcluirServico
    virtual bool comissaoInformada() { return true; }    // DBEdit33 not empty
    // The operation form is the active screen and shows the page of item
    // locations (TabSheet4).
    virtual bool mostraLocalizacaoItens() { return false; }
    virtual int naturezaEscolhida() { return 0; }        // RxDBLookupCombo9's key (0: none)
    virtual void focaNatureza() {}
    virtual int operacaoMostrada() { return 0; }          // ID_NF_COMERCIO of dsPadrao's row
    virtual void selecionaPagina(int /*aba*/) {}          // the page (commercial::Aba) made active
};

void setTelaNFComercio(TelaNFComercio* tela);
TelaNFComercio& telaNFComercio();

// Attaches the rules to the operation datasets of the module.
void InstalaRegrasOperacao(TdmProdutos& dm);

// Saves the operation being inserted or edited as one unit of work on
// IBTransaction: the key of a new operation (SP_GEN_MOV_NF_COMERCIO_ID),
// the post with its checks and log rows, the row applied, then commit.
// A refusal or failure leaves nothing written (the row stays in
// the dataset with the user's values) and is raised. `naUnidade`, when set,
// runs inside the unit after the row was posted and applied, just before the
// commit (a write that must stand or fall with the row, such as the
// document number taken from its counter, whose row it then holds only for
// the commit).
void SalvaOperacao(TdmProdutos& dm, const std::function<void(platform::db::Transaction&)>& naUnidade = {});

// Deletes the current operation. The refusals change nothing; a document
// being edited (situation 6) is archived as 7 instead. Otherwise the row,
// its lines, serial numbers, services, expenses, participants and open
// installments, its tasks, the phase of its origin document, its storage
// documents and the delete's log row are one unit of work: a failure in any leaves the
// operation and all of them as they were (the row back in the dataset).
void ExcluiOperacao(TdmProdutos& dm);

// The other operations with the same own company, document number and
// series (and the same models, where the operation has them): the
// duplicate-number list of a save whose number is typed in. Empty when the
// number is blank or the fiscal model is 99. Every value goes in as a
// parameter.
QList<int> OperacoesMesmoNumero(const platform::db::DataSet& operacao);

}  // namespace commercial
