#pragma once

#include "people/UnTabelasPessoa.h"
#include "platform/db/DataSet.h"

#include <QDate>
#include <QDateTime>
#include <QString>

// The task agenda's logic: the legend of the warning date, the situation's
// label, the action choices by task type, the pending lists, concluding a
// whole list, the start / conclusion / cancellation moves and their undoing,
// the contacts workbook and the two person changes made from a task.
// Today and now are values the callers pass.

namespace people {

// What the foot of the agenda shows about the warning date.
struct LegendaPrazo {
    bool visivel = false;
    QString texto;
    QString cor;  // colour name: "red", "blue", "yellow", "green", "black"
};
// Pending or started tasks only: "EM ATRASO (n dias)" in red before today,
// "PARA HOJE" and "PARA AMANHÃ" in blue; otherwise hidden.
LegendaPrazo LegendaPrazoExecucao(int situacao, const QDate& aviso, const QDate& hoje);

// The situation's name (FIX_ST_TAREFA) and its colour: 1 yellow, 2 green,
// 3 black, 4 red.
struct SituacaoMostrada {
    QString texto;
    QString cor;  // colour name: "red", "blue", "yellow", "green", "black"
};
SituacaoMostrada SituacaoTarefaMostrada(int situacao);

// The choices of action 1 (nivel 1) or action 2 (nivel 2) for a task type
// (1 internal service, 2 prospecting, 3 after-sales, 4 collection): only the
// entries marked for that type, by description. Levels 3 and 4 list all.
ItensLista AcoesTipoTarefa(int nivel, int tipoTarefa);

// The agenda's pending lists (situations 1 and 2, by warning date).
enum class ListaTarefas {
    MinhasPendentes,       // addressed to the user
    MeuDepartamento,       // a department marked in both the task and the user
    TodasPendentes,
    PendentesDaPessoa,     // of a person
};
// Reopens the tasks dataset on the list. A person's list without rows
// refuses with "Não existe nenhuma tarefa pendente desta pessoa" and leaves
// the dataset as it was; no person (0) does nothing and returns false.
bool AbreListaTarefas(platform::db::DataSet& tarefas, ListaTarefas lista, int usuario, int idPessoa = 0);

// "Marcar Todas estas Tarefas como Concluídas": every listed task without a
// conclusion gets it (now, the user) with the situation the stamps give,
// committed on the dataset's transaction as one unit; the list is reopened.
// Returns how many tasks changed.
int ConcluiTodasTarefas(platform::db::DataSet& tarefas, int usuario, const QDateTime& agora);

// The moves of the current task. Marca puts the row in editing and stamps
// the moment and the user; Desfaz clears them, refused (and nothing changed)
// unless the user is the one who made the move. Saving is the caller's.
enum class MovimentoTarefa { Inicio, Conclusao, Cancelamento };
void MarcaMovimentoTarefa(platform::db::DataSet& tarefa, MovimentoTarefa movimento, int usuario, const QDateTime& agora);
void DesfazMovimentoTarefa(platform::db::DataSet& tarefa, MovimentoTarefa movimento, int usuario);

// Phones of the person's main-phone, commercial and billing contacts,
// joined by "; ", and the delivery address as one line.
QString RetornaTelefonesPessoa(int idPessoa);
QString RetornaEnderecoEntregaPessoa(int idPessoa);

// "Tarefas para Contato": one row per listed task at `caminho`. An empty
// list refuses with "Nenhum registro encontrado!" and writes nothing.
void GeraPlanilhaContatos(platform::db::DataSet& tarefas, const QString& caminho);

// The person dialogs of a task: the commercial potential and the situation
// of the person, committed at once. Nothing chosen (0) refuses with
// "Informe o " / "Informe a " and the dialog's label.
void AlteraPotencialPessoa(int idPessoa, int idPotencial, const QString& rotulo);
void AlteraSituacaoPessoa(int idPessoa, int idSituacao, const QString& rotulo);
ItensLista ListaPotenciais();
ItensLista ListaSituacoesPessoa();
QString NomePotencial(int idPotencial);
QString NomeSituacaoPessoa(int idSituacao);

// The task types (1 to 4), priorities and a user's name.
ItensLista ListaTiposTarefa();
ItensLista ListaPrioridadesTarefa();
QString NomeUsuarioTarefa(int idUsuario);

// The operation a task is linked to: type's internal name, "Documento: " +
// series and number, "Emissão: " + issue date; empty texts without one.
struct OperacaoTarefa {
    QString natureza;
    QString documento;
    QString emissao;
};
OperacaoTarefa RetornaOperacaoTarefa(int idNfComercio);

}  // namespace people
