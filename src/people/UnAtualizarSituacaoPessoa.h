#pragma once

#include <QDate>
#include <functional>

namespace people {

// The kinds of movement that make a person active.
struct TiposMovimentoSituacao {
    bool operacaoComercial = true;  // client, carrier, seller and own company of an operation
    bool movimentoFinanceiro = false;  // person and own company of a financial document
    bool agendaTarefas = false;        // person of a task created in the period
    bool ocorrencias = false;          // person of an occurrence
};

// Recomputes cad_pessoa.st_ativo_inativo of every person: "N" for all, then
// "S" for each person with a movement of the ticked kinds between the two
// days (both included; a task counts up to 00:00 of the day after the
// last). One unit of work on a transaction of its own, committed at the
// end; an error leaves every flag as before. Refuses no kind ticked and a
// first day after the last before anything changes. `passo(n)` follows the
// four steps. The number of persons made active.
int AtualizaSituacaoPessoas(const QDate& inicio, const QDate& fim, const TiposMovimentoSituacao& tipos,
                            const std::function<void(int)>& passo = {});

}  // namespace people
