#pragma once

#include "platform/core/Decimal.h"
#include "platform/db/Connection.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <vector>

// "Sugerir o Valor Unitário (1)": the unit price of an item line set
// against the product's reference prices. The margins are pure functions;
// the reads take the caller's transaction; the cost update is a unit of
// work of its own.

namespace commercial {

using platform::Decimal;

// (applied / reference - 1) x 100; 0 when the reference is not above 0.
Decimal MargemSobreReferencia(Decimal aplicado, Decimal referencia);
// The applied price a typed margin gives over the reference; the applied
// price unchanged when the reference is not above 0.
Decimal AplicadoPelaMargem(Decimal referencia, Decimal margem, Decimal aplicado);
// The line's real cost per unit; 0 for a line without quantity.
Decimal CustoRealUnitario(Decimal custoRealLinha, Decimal quantidade);
// The line's total for the chosen price, at four places.
Decimal TotalLinhaSugerida(Decimal quantidade, Decimal unitario);
// Outside ABERTO (1) and EM EDIÇÃO (6) the dialog only informs.
bool SugestaoPrecoSoInforma(int idStNf);

struct PrecosReferenciaProduto {
    Decimal compra;
    Decimal venda;
    Decimal minimo;
    Decimal atacado;
    Decimal custo;
    Decimal maximo;
};
PrecosReferenciaProduto LePrecosReferencia(platform::db::Transaction& tr, int idProduto);

// The product's average unit cost in the company on the operation's date:
// the issue date for exits (stock types 2, 4, 6), otherwise the entry date.
Decimal CustoMedioOperacao(platform::db::Transaction& tr, int idEmpresa, int idProduto, int tipoMovEstoque,
                           const QDate& emissao, const QDate& saidaEntrada);

struct TabelaPrecoSugestao {
    int id = 0;
    QString descricao;
};
// Active tables holding the product in an active row, open to the user and
// valid on `hoje`, one per table, by description.
std::vector<TabelaPrecoSugestao> TabelasPrecoSugestao(platform::db::Transaction& tr, int idProduto, int idUsuario,
                                                      const QDate& hoje);

// "Atualizar o Custo na Tabela de Produtos", after its question: the cost at
// two places, the former cost kept in VL_CUSTO_ANT, stamped with the time
// and the user. False when the product does not exist. A database failure
// is refused with "Ocorreu um problema na Atualização do Preço" and leaves
// the product as it was.
bool AtualizaCustoProduto(int idProduto, Decimal custo, int idUsuario, const QDateTime& agora);

}  // namespace commercial
