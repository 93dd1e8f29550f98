#pragma once

#include "platform/core/Decimal.h"

#include <QDate>
#include <QString>
#include <QVariant>

#include <vector>

namespace fiscal {
class DecisoesCalculo;
}
namespace platform::db {
class Transaction;
}

// "Sugerir os Produtos" and "Atualizar Preço dos Produtos" of the operation
// form: item lines computed from the registers (assembly or dismantling that
// rebalances assembled products, the client's price table, a purchase by the
// supplier's order frequency, the products whose stock is negative) and the
// re-pricing of every line by the operation type's price kind; and the four
// readers of pending quantities the calculation's delivery forecast uses.
//
// Each suggestion and the re-pricing is one unit of work on a transaction of
// its own: every line of it is stored, or none. The stock of the assembly
// suggestion is computed by one statement over derived tables (nothing is
// created in the database). Amounts go to the statements as bound decimals,
// at the scale of their column. Questions and warnings go through the
// decisions interface; refusals are message boxes followed by the silent
// abort (platform::ui::refuse).

namespace commercial {

// Suggestion kinds of the operation type (tab_nat_operacao.id_sugestao_produto).
constexpr int kSugestaoMontagem = -142;
constexpr int kSugestaoTabelaPreco = -143;
constexpr int kSugestaoFornecedor = -144;
constexpr int kSugestaoEstoqueNegativo = -455;

// The line the cursor is on when the suggestion starts: the price-table
// suggestion copies its kit context to the new lines.
struct LinhaAtualSugestao {
    int noItem = 1;
    int noKit = 1;
    int qtKit = 1;
    QString dsObservacoes;
};

// Which suggestion ran and how many lines it stored (0 also when it was
// answered No or found nothing).
struct ResultadoSugestao {
    int idSugestao = 0;
    int linhas = 0;
};

// btnSugerirProdutoClick after the pending line is saved: the situation
// must be ABERTO or EM EDIÇÃO, the user confirms, and the operation type's
// suggestion runs. The assembly and the negative stock recompute the stock
// and average costs due up to the issue date first.
ResultadoSugestao SugereProdutos(int idNfComercio, const LinhaAtualSugestao& atual, fiscal::DecisoesCalculo& decisoes);

// Each suggestion on the caller's transaction (the unit of work is the
// caller's); each answers the number of lines inserted.
int SugereProdutosMontagem(platform::db::Transaction& tr, int idNfComercio);
int SugereProdutosTabelaPreco(platform::db::Transaction& tr, int idNfComercio, const LinhaAtualSugestao& atual);
int SugereProdutosFornecedor(platform::db::Transaction& tr, int idNfComercio);
int SugereProdutosEstoqueNegativo(platform::db::Transaction& tr, int idNfComercio, fiscal::DecisoesCalculo& decisoes);

// The assembly suggestion's figures of one assembled product, as the
// statement computes them.
struct SugestaoMontagem {
    int idProduto = 0;
    int idProdutoMontagem = 0;
    int quantidade = 0;  // positive: units to assemble; negative: to dismantle
    platform::Decimal qtUtilizada;
    QVariant nome;                       // the product's name on the fiscal document
    platform::Decimal custoMontagem;     // the base's cost on the day x qtUtilizada
    platform::Decimal custoDesmontagem;  // the product's own cost on the day
};

// BitBtn15Click: re-prices every line of the document by the operation
// type's price kind (1 to 6 a product price, 7 the client's table, any other
// the sale price into VL_UNIT_TABELA), times the multiplier; answers the
// lines changed.
int AtualizaPrecoProdutos(int idNfComercio, int idNatOperacao, fiscal::DecisoesCalculo& decisoes);

// The readers of the delivery forecast (the calculation's hooks), on the
// given transaction. A sum over no rows is 0.
platform::Decimal RetornaQtdePendenteAteData(platform::db::Transaction& tr, int idProduto, const QDate& data);
platform::Decimal RetornaQtdeDocumentoAntesData(platform::db::Transaction& tr, int idProduto, int idNfComercio,
                                                const QDate& data);
int RetornaPrazoEntregaCompra(platform::db::Transaction& tr, int idProduto);
platform::Decimal RetornaQtdeDocumentoNaData(platform::db::Transaction& tr, int idProduto, int idNfComercio, int noItem,
                                             platform::Decimal qtProduto, const QDate& data);

// Sets the four readers into the calculation's hooks (on the forms'
// transaction, which the calculation uses).
void InstalaLeitoresPrevisao();

}  // namespace commercial
