#pragma once

#include "commercial/UnAcessoDados.h"
#include "platform/core/Decimal.h"

#include <QString>
#include <functional>

namespace platform::db {
class Transaction;
}

// The storage documents of a commercial operation (mov_armazena with its
// lines in mov_armazena_pro): the operation's own document (kind 1) and
// its counterpart (kind 2) kept in step with the product lines while the
// operation is calculated, the check that the kept quantities match the
// lines, the default separation place and the deletion of an operation's
// storage documents.
//
// Every routine takes the transaction it runs on: inside Calcular it is the
// calculation's unit of work, so a refusal at any line leaves the storage
// documents as they were before the click. Keys come from the tables'
// generators; texts and numbers reach the statements as parameters.

namespace commercial {

// An entry when the stock movement kind is 1, 3 or 5; anything else is an exit.
bool EntradaArmazenagem(int idTpMovEstoque);

// RetornaIdArmazenagem (by kind): the operation's document of that kind (the first
// when there are several), 0 when none.
int RetornaIdArmazenagemOperacao(platform::db::Transaction& tr, int idNfComercio, int tipo);

// DefineLocaisArmazenagem (SugereLocalArmazenagem): an operation of a
// type that keeps storage and has no separation place takes the type's
// entry place when it is an exit and the type's exit place otherwise, when
// that place is at least 1.
void DefineLocaisArmazenagem(platform::db::Transaction& tr, int idNfComercio);

// AtualizaDocArmazenagem: rewrites a kind 1 header from its operation.
void AtualizaDocArmazenagem(platform::db::Transaction& tr, int idArmazena);
// ExcluiDocArmazenagem: deletes one document (its lines go with it).
void ExcluiDocArmazenagem(platform::db::Transaction& tr, int idArmazena);

// What the calculation's storage step left: the form's iidArmazenagem,
// iidArmazenagemSaida and iidArmazenagemEntrada.
struct DocumentosArmazenagem {
    int idArmazenagem = 0;
    int idArmazenagemSaida = 0;
    int idArmazenagemEntrada = 0;
};

// The storage step of the product lines, run once the product step has
// rewritten the kept kind 1 document (or deleted it when its lines moved
// the other way) and dropped the lines of products the operation no longer
// has: the counterpart is deleted; then for each product line a new kind 1
// document gets its lines (InsereDocArmazenagem, InsereItensArmazenagem),
// a kept one has its quantities checked (ValidaQtdeArmazenagem, kind 1),
// and the counterpart of an entry (InsereDocArmazenagemDestinatario,
// InsereItensArmazenagemLocalSaida) or of an exit
// (InsereDocArmazenagemEmpresa, CopiaItensArmazenagem) is rebuilt.
// The stock rows of an exit are read in one statement for the whole
// operation; each line takes what the lines before it left.
DocumentosArmazenagem AtualizaDocumentosArmazenagem(platform::db::Transaction& tr, int idNfComercio);

// ValidaQtdeArmazenagem: the operation's quantity of the product against
// the quantity of its kind 1 documents (and, for check kind 2, of its kind
// 2 documents when it has any). A difference refuses with the check
// kind's message when the situation is 1 or no auxiliary document is being
// printed (`imprimirDocAux` false); otherwise it passes.
void ValidaQtdeArmazenagem(platform::db::Transaction& tr, int idNfComercio, int situacao, int idProduto, int noItem,
                           int tipoVerificacao, bool imprimirDocAux);

// The first steps of "Detalhes da Armazenagem" for an operation of a type
// that keeps storage: the motive of its direction must be set ("Esta
// operação não pode ser realizada. Informe o Motivo do Movimento de
// Armazenagem nesta Natureza de Operação.", error); an operation without
// any storage document gets its own document. Committed at once.
void PreparaDetalhesArmazenagem(int idNfComercio);

// The storage places the separation place is chosen from, by abbreviation.
OpcoesLista LocaisArmazenagem(platform::db::Transaction& tr);

// BotaoExcluirDocArmaenagem: deletes every storage document of the
// operation in a unit of work of its own and logs event 34. With
// `mensagem`, `confirma` is asked first (false aborts), the success is told,
// and an operation without documents is told so and aborts.
void BotaoExcluirDocArmazenagem(int idNfComercio, bool mensagem, int usuario, const std::function<bool()>& confirma);

}  // namespace commercial
