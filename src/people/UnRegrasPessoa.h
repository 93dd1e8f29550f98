#pragma once

#include "data/UnDmDezeridi.h"

#include <QString>
#include <functional>

// The rules of the person datasets of DmDezeridi (persons, addresses,
// contacts): the seller restriction, the defaults of new rows, the checks
// and derived columns of a post, the person code, one flagged row per
// person, the sales-force app marks, the change and event logs and the
// refusals of a delete. They are attached to the datasets' events by
// InstalaRegrasPessoa; no other code calls them.

namespace people {

// What the rules ask of the people register while it is open. The screen
// implements it and registers itself; without a screen the rules do without
// (no page to reset, no focus to move, the normal price).
class TelaCadastroPessoas {
public:
    virtual ~TelaCadastroPessoas() = default;
    virtual void voltaPrimeiraPagina() {}              // pc to its first page
    virtual bool alterarDadosGeraisHabilitado() { return false; }
    virtual void alterarDadosGerais() {}               // btnAlterarDadosGeraisClick
    virtual void mudancaLabel() {}                     // name captions follow TP_PESSOA
    virtual void focaNome() {}                         // DBEdit2
    virtual void focaCodigo() {}                       // DBEdit1
    virtual int opcaoPreco() { return 0; }             // cbOpcaoPreco's item
    virtual void botaoEmail() {}                       // e-mail button of the current contact
};
// The contacts form's part: the focus on its CPF/CNPJ edit before a refusal.
class TelaContatos {
public:
    virtual ~TelaContatos() = default;
    virtual void focaCpfCnpj() {}
};

void setTelaCadastroPessoas(TelaCadastroPessoas* tela);
void setTelaContatos(TelaContatos* tela);

// The user's condition on cad_pessoa built at login (empty for users
// without the seller restriction); the shell points it at the login.
void setRestricaoCadPessoaSource(std::function<QString()> source);

// What the rules keep between events for the rest of the program.
struct EstadoPessoas {
    // A person was saved: person lists elsewhere reopen and clear it.
    bool bAlteracaoPessoa = false;
    // The people the user inserted while the register is open, whom he may
    // go on editing without the edit right (the register clears it).
    QList<int> pessoasInseridas;
    // CPF/CNPJ before the post and before the edit.
    QString it_sCNPJ_CPF_Anterior;
    QString it_sValorAnteriorEdicaoNO_CNPJ_CPF;
    // The restriction stored before the current post.
    QString itMotivoCreditoPessoa;
};
EstadoPessoas& estadoPessoas();

// The register's edit without the "alterar" right: only for a row this user
// inserted while the register is open.
bool PermiteEditarSemDireito(int idPessoa);

// Attaches the rules to the module's person, address and contact datasets.
void InstalaRegrasPessoa(TDmDezeridi& dm);

// Restricts the persons' dataset to the user's condition (BeforeOpen of the
// persons): its statement, whatever it holds, runs inside a select that
// keeps the rows meeting the condition (alias cad_pessoa); the statement's
// own text is left as the register built it. An empty condition removes the
// restriction.
void AplicaRestricaoPessoas(platform::db::DataSet& ds, const QString& condicao);

// Saves the person with its addresses and contacts as one unit of work on
// IBTransaction: keys for new rows, the flags of the other stored rows
// cleared where a row of this save holds them, the cached updates applied,
// then commit. A failure rolls the transaction back, puts the
// datasets back as they were (the rows typed in edit or insert, what the
// user typed kept) and is raised.
void SalvaPessoa(TDmDezeridi& dm);
// The addresses register's save: the current address, with the billing,
// delivery and collection flags it takes over cleared on the person's other
// addresses, in one unit of work.
void SalvaEnderecoPessoa(TDmDezeridi& dm);

}  // namespace people
