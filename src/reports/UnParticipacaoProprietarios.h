#pragma once

#include "platform/core/Decimal.h"
#include "platform/db/Connection.h"

#include <QDate>
#include <QString>
#include <functional>
#include <optional>

// Product owners: the suppliers with a positive share of a product
// (tab_produto_fornecedor.po_participacao > 0) are paid a participation in
// every sale of it. The product's rule (cad_produto.ID_TP_PARTICIPACAO, a
// row of list 48) is fixed (code "1", id -1) or variable (code "2", id -2):
// PO_PARTICIPACAO_POR1 percent for each R$ 1,00 of the net unit value,
// bounded by PO_PARTICIPACAO_MIN and PO_PARTICIPACAO_MAX when given.

namespace reports::participacao {

enum class TipoParticipacao { Nenhuma, Fixa, Variavel };

// The type of a list-48 code ("1", "2"; anything else: none) and of the id
// the product register stores (-1, -2).
TipoParticipacao TipoPorCodigo(const QString& codigo);
TipoParticipacao TipoPorId(const QVariant& id);

struct RegraParticipacao {
    TipoParticipacao tipo = TipoParticipacao::Nenhuma;
    platform::Decimal fixa;
    platform::Decimal por1;
    std::optional<platform::Decimal> minimo;
    std::optional<platform::Decimal> maximo;
};

// The participation percentage for a net unit value: the fixed percentage;
// or POR1 x the unit value (to four places), raised to the minimum, then
// lowered to the maximum (a maximum under the minimum wins); 0 without a
// type.
platform::Decimal PercentualParticipacao(const RegraParticipacao& regra, platform::Decimal unitarioLiquido);

// "mm/yyyy" of the month before the date's (December of the year before in
// January): the month the update proposes.
QString MesAnteriorAtualizacao(const QDate& hoje);
// The first and last day of a "mm/yyyy" text; an invalid pair when the
// text is not a month.
std::pair<QDate, QDate> PeriodoDoMes(const QString& mesAno);

// The value of one sold item line to one owner.
struct ItemParticipacao {
    platform::Decimal vlTotal;     // the item's total, gross
    platform::Decimal qtProduto;   // the item's quantity
    platform::Decimal vlProdutos;  // the operation's products total
    platform::Decimal vlRecebido;  // the operation's net installments brought to its products' share
};
// Net item value V = vl_total x received / products (four places); net
// unit value U = V / quantity (two places, half up); percentage P of the
// rule for U; the owner's value = share/100 x P/100 x V, to two places.
// A products total or a quantity of 0 gives V or U 0, not a failure.
struct ValorParticipacao {
    platform::Decimal liquido;   // V
    platform::Decimal unitario;  // U
    platform::Decimal percentual;  // P
    platform::Decimal valor;     // VL_PARTICIPA
};
ValorParticipacao CalculaParticipacao(const ItemParticipacao& item, const RegraParticipacao& regra,
                                      platform::Decimal poProprietario);

struct ResultadoAtualizacao {
    int itens = 0;   // sold item lines of the month with a participation type
    int linhas = 0;  // rows written to mov_participa_nf
};
using ProgressoAtualizacao = std::function<void(int feitos, int total)>;

// Rebuilds mov_participa_nf for the month [inicial, final] (by the sale's
// issue date) in one transaction of its own: the month's rows deleted and
// the new ones inserted together, so a failure (raised) leaves the month as
// it was. Sales count when their nature counts in the sales statistics,
// they were not returned, their situation is 3 or 5 and their product has a
// participation type; every own company counts.
ResultadoAtualizacao AtualizaParticipacaoProprietarios(platform::db::Database& database, const QDate& inicial,
                                                        const QDate& final, const ProgressoAtualizacao& progresso = {});

}  // namespace reports::participacao
