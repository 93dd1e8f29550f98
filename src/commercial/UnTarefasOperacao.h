#pragma once

#include <QString>
#include <QVariant>

namespace platform::db {
class Transaction;
}

// Side effects of working on a commercial operation: the purchasing task
// when a sale leaves a product without available stock, the removal of an
// operation's tasks, the warning about the client's other open orders and
// the marks that queue people and products for export to the
// client-relationship program. Each write is committed at once on the
// general transaction.

// A task for the purchasing area saying that the product's available stock
// ran out with the operation; one task per operation and product (a second
// call creates nothing).
void CriaTarefaEstoqueZerado(int idUsuario, int idNfComercio, int idProduto);
// Deletes the operation's tasks on the caller's unit of work (the
// operation's delete commits them with the rest).
void ExcluiTarefasDocumento(platform::db::Transaction& tr, int idNfComercio);
// When the operation's type asks for it, warns that the client has other
// orders (every other forecast document of his, whatever its status). The
// action goes on.
void AvisaPedidosPendentesPessoa(int idNfComercio);
// Marks the person for export unless he was ever marked (a mark "N" stays).
void MarcaPessoaEnviarTralvena(int idPessoa);
// Marks for export the operation's products never marked.
void MarcaProdutosEnviarTralvena(int idNfComercio);
// Both inside the caller's unit of work; nothing committed.
void MarcaPessoaEnviarTralvena(platform::db::Transaction& tr, int idPessoa);
void MarcaProdutosEnviarTralvena(platform::db::Transaction& tr, int idNfComercio);

// --- the operation's field-service task -------------------------------------------------------
//
// The operation asks an outside synchroniser for a task in the field-service
// system by a mark on its header: CD_INTERNO_AUVO empty means no request, 0
// requested, -1 the creation failed (DS_RETORNO_AUVO says why), above 0 the
// task's id there. The synchroniser writes the id, the status
// (CD_STATUS_TAREFA_AUVO) and its last answer.

namespace commercial {

// What a request is checked against.
struct DadosTarefaAuvo {
    QString sincronizar;      // the type's ST_SINCRONIZAR_SISTEMA_AUVO
    int tipoTarefa = 0;       // the type's CD_TIPO_TAREFA_AUVO
    int usuarioTarefa = 0;    // the type's CD_USUARIO_CRIA_TAREFA_AUVO
    QVariant codigoInterno;   // the operation's CD_INTERNO_AUVO (null: none)
    int codigoCliente = 0;    // the client's CD_INTERNO_AUVO
    int situacao = 0;         // ID_ST_NF
};
// The type's settings and the client's code read for an operation's header values.
DadosTarefaAuvo LeDadosTarefaAuvo(int idNatOperacao, int idCliente, const QVariant& codigoInterno, int situacao);
// The request's refusals, in order (an error or warning box and the abort):
// the type not synchronised, a task already there, one being created, a
// client unknown to the field-service system (skipped for a failed
// request), a situation other than IMPRESSO or ARQUIVADO, no task type, no
// creating user.
void VerificaInclusaoTarefaAuvo(const DadosTarefaAuvo& dados);
// The warning after a request was marked.
QString AvisoTarefaAuvoSolicitada();

// The print's request, without messages: marks an operation whose
// CD_INTERNO_AUVO is empty as requested (0, status 0), committed at once
// on a transaction of its own. The print calls it when the type asks.
void MarcaTarefaAuvoImpressao(int idNfComercio);

// The consultation: refuses without a task (empty), while it is created (0)
// and when it failed (-1, with the reason); otherwise shows the last answer
// when there is one and returns the task page's address.
QString ConsultaTarefaAuvo(const QVariant& codigoInterno, const QString& retorno);
// The task page: setting "AtendimentoExterno/Site" (http or https) +
// "relatorioTarefas/DetalheTarefa/" + the id; empty unless the id is a
// positive integer and the site a web address.
QString EnderecoTarefaAuvo(const QVariant& codigoInterno);
// The status label's text for CD_STATUS_TAREFA_AUVO.
QString TextoStatusTarefaAuvo(const QVariant& status);

}  // namespace commercial
