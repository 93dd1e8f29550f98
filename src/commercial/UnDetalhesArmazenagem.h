#pragma once

#include "commercial/UnAcessoDados.h"
#include "platform/core/Decimal.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

// "Detalhes da Armazenagem" of an operation line: the product's rows of the
// operation's storage document (mov_armazena_pro) by presentation, lot,
// quality standard and place, the storage stock they are picked from
// (mov_est_armazena) and the totals compared. Reads take the transaction
// given (the forms' one, which sees the lines the form applied); each save
// or delete is a unit of work of its own, committed at once.
namespace commercial {

struct LinhaArmazenagem {
    int id = 0;  // ID_ARMAZENA_PRO; 0 for a new row
    int idApresentacao = 0;
    QString lote;
    int idPadrao = 0;
    int idLocal = 0;
    platform::Decimal quantidade;
};

struct EstoqueArmazenagem {
    int idEstArmazena = 0;
    int idApresentacao = 0;
    int idLocal = 0;
    int idPadrao = 0;
    QDate dataLote;
    QString apresentacao;
    QString lote;
    QString padrao;
    QString local;
    QString tipoEstoque;
    platform::Decimal quantidade;
};

// The orders of "Ordenação", in the list's order; "Data do Lote" is the
// default.
QStringList OrdensEstoqueArmazenagem();
inline QString OrdemPadraoEstoqueArmazenagem() { return QStringLiteral("Data do Lote"); }

// The lists of the row editors: presentations and places by abbreviation,
// quality standards (list 51) by code.
OpcoesLista ApresentacoesArmazenagem(platform::db::Transaction& tr);
OpcoesLista PadroesQualidadeArmazenagem(platform::db::Transaction& tr);
OpcoesLista LocaisDetalhesArmazenagem(platform::db::Transaction& tr);
// "Produto", "Cód. Interno" and "Cód. Fab." of the product.
QStringList DadosProdutoArmazenagem(platform::db::Transaction& tr, int idProduto);

// The operation's first storage document (0 when none).
int DocumentoArmazenagemOperacao(platform::db::Transaction& tr, int idNfComercio);
// The product's rows of the document, by key.
std::vector<LinhaArmazenagem> LinhasArmazenagem(platform::db::Transaction& tr, int idArmazena, int idProduto);
// "Qtde Armazenagem": the product's quantity in the document.
platform::Decimal QtdeArmazenagemProduto(platform::db::Transaction& tr, int idArmazena, int idProduto);
// "Qtde do Produto": every line of the product in the operation.
platform::Decimal QtdeProdutoOperacao(platform::db::Transaction& tr, int idNfComercio, int idProduto);
// The storage stock the product may be picked from: a place of stock kind 2
// only when its responsible person is the operation's seller.
std::vector<EstoqueArmazenagem> EstoqueDisponivelArmazenagem(platform::db::Transaction& tr, int idNfComercio,
                                                             int idProduto, const QString& ordem);

// The quantity a picked stock row proposes: the available quantity capped
// at the difference still to place, 0 when either is negative.
platform::Decimal QtdePropostaArmazenagem(platform::Decimal disponivel, platform::Decimal diferenca);

// The first check a row fails, with the field it concerns ("Apresentação",
// "Lote", "Local", "Qtde"); empty when it passes.
struct RecusaLinhaArmazenagem {
    QString campo;
    QString mensagem;
};
std::optional<RecusaLinhaArmazenagem> ValidaLinhaArmazenagem(const LinhaArmazenagem& linha);

// "Salvar": checks the row (a refusal is the warning and the silent abort),
// then inserts or updates it with the document, the product and the
// direction of the operation's stock movement; one unit of work. The row's
// key after the save.
int GravaLinhaArmazenagem(int idNfComercio, int idArmazena, int idProduto, const LinhaArmazenagem& linha);
// "Excluir": one row.
void ExcluiLinhaArmazenagem(int idArmazenaPro);
// "Excluir Todos": the rows of the product shown in the document.
void ExcluiArmazenagemProduto(int idArmazena, int idProduto);

// Whether closing warns that the quantities differ: they differ and the
// operation's situation is 1, 2, 3, 5 or 6.
bool AvisaDiferencaArmazenagem(int situacao, platform::Decimal qtdeProduto, platform::Decimal qtdeArmazenagem);
inline QString MensagemDiferencaArmazenagem()
{
    return QStringLiteral(
        "IMPORTANTE: A quantidade deste produto informada para movimentação na armazenagem está diferente da"
        " quantidade informada neste documento. Regularize esta situação para que não haja divergência entre o"
        " estoque físico e contábil.");
}

// On closing: rows in a place of stock kind 4 move the operation to the
// phase of event -152, of kind 5 to that of event -153.
void AtualizaFaseArmazenagem(int idNfComercio);

}  // namespace commercial
