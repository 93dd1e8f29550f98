#pragma once

#include "data/UnDmDezeridi.h"

#include <QDate>

// The rules of DmDezeridi's task, task action, occurrence and internal-mail
// datasets: defaults of new rows, the checks of a post and the delete of a
// task. What they show on the task agenda goes through TelaAgendaTarefas,
// which the agenda registers while it is open; unset, nothing is shown.

namespace people {

class TelaAgendaTarefas {
public:
    virtual ~TelaAgendaTarefas() = default;
    // The situation's name (FIX_ST_TAREFA).
    virtual void pc_MostrarSituacaoTarefa(int idSituacao) = 0;
    // "EM ATRASO (n dias)", "PARA HOJE" or "PARA AMANHÃ" for the situation
    // and the warning date.
    virtual void pc_MostrarLegendaPrazoExecucao(int idSituacao, const QDate& aviso) = 0;
    virtual void focaDataAviso() = 0;       // the agenda's date edit
    virtual void limpaTarefaPermitida() = 0;  // bTarefaPermitida := false
};
void setTelaAgendaTarefas(TelaAgendaTarefas* tela);

// The occurrence register and the internal mail tell the rules while they
// are open: a new occurrence or message gets its date and user only then.
void setRegistroOcorrenciasAberto(bool aberto);
bool RegistroOcorrenciasAberto();
void setCorreioInternoAberto(bool aberto);
bool CorreioInternoAberto();

// The situation of a task from its moments: 4 cancelled, else 3 concluded,
// else 2 started, else 1 open.
int SituacaoTarefa(bool iniciada, bool concluida, bool cancelada);

// Attaches the rules to the datasets of the module.
void InstalaRegrasTarefas(TDmDezeridi& dm);

}  // namespace people
