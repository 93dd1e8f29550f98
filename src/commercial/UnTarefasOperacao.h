#pragma once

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
// Deletes the operation's tasks.
void ExcluiTarefasDocumento(int idNfComercio);
// When the operation's type asks for it, warns that the client has other
// orders (every other forecast document of his, whatever its status). The
// action goes on.
void AvisaPedidosPendentesPessoa(int idNfComercio);
// Marks the person for export unless he was ever marked (a mark "N" stays).
void MarcaPessoaEnviarTralvena(int idPessoa);
// Marks for export the operation's products never marked.
void MarcaProdutosEnviarTralvena(int idNfComercio);
