#pragma once

#include "platform/core/Decimal.h"
#include "platform/db/Connection.h"

#include <QDate>
#include <QSet>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <vector>

// "Planilha de Pagamento de Royalties": for a period and a dollar rate, one
// workbook per owner and product in "Excel/Pagto de Royalties", one row per
// operation that sold the product, with the royalty base price and
// percentage, the owner's royalty and the part of it that the buyer's
// payments made due. Nothing is written to the database.

namespace reports::royalties {

struct FiltroRoyalties {
    QDate inicial;
    QDate final;
    int idProprietario = 0;  // 0: every owner
    int idProduto = 0;       // 0: every product
    platform::Decimal cotacao;  // the dollar rate in reais
};

// The first and last day of the month before the date's.
std::pair<QDate, QDate> PeriodoPadraoRoyalties(const QDate& hoje);

// A part of a file name: RemoveCaracteresEspeciais, then without quotes,
// path separators, characters a file system refuses, control characters
// and leading dots, cut to `corte` characters and trimmed.
QString ParteNomeArquivo(const QString& texto, int corte);

// One owner and one product with a positive share, the product having a
// participation type.
struct ParRoyalties {
    int idProprietario = 0;
    QString nomeProprietario, codigoProprietario;
    int idProduto = 0;
    QString nomeProduto, codigoProduto;
};
std::vector<ParRoyalties> LeParesRoyalties(platform::db::Transaction& tr, const FiltroRoyalties& filtro);

// The workbook's name of a pair: "Royalties - " owner (30) " - " period
// " - " product (30) ".xlsx". A name already in `usados` (compared without
// case) gets the owner's and product's codes; the name is added to it.
QString NomePlanilhaRoyalties(const ParRoyalties& par, const FiltroRoyalties& filtro, QSet<QString>& usados);

// One operation of the pair.
struct LinhaRoyalties {
    QString tipoComprador;  // "Sem Royalties", "Consumidor Final", "Revendedor"
    QString nomeComprador;
    QVariant numero;
    QDate emissao, primeiroVencto, ultimoVencto;
    platform::Decimal quantidade, precoVenda, precoTabela, despesas, precoBase, valorTotal;
    platform::Decimal poRoyalties, poParticipacao, valorRoyalties, liquidado, pago, saldo;
};

// The operations of the pair: issued or archived, not returned, of a type
// that pays royalties, with an installment settled in the period or one
// still open that fell due before its last day. "Valor Pago" counts what
// was settled before the period's first day, "Valor Liquidado" what was
// settled up to its last day.
std::vector<LinhaRoyalties> LeLinhasRoyalties(platform::db::Transaction& tr, const FiltroRoyalties& filtro, int idProprietario,
                                              int idProduto);

// Writes the workbook (sheet "Royalties", Calibri, the totals row only when
// there are rows). `mascaraQuantidade` is the main window's quantity mask.
void EscrevePlanilhaRoyalties(const QString& caminho, const std::vector<LinhaRoyalties>& linhas, const QString& mascaraQuantidade);

struct ResultadoRoyalties {
    QString pasta;
    QStringList arquivos;
};
using ProgressoRoyalties = std::function<void(int feitos, int total)>;

// The whole run: the folder made under the program folder (an error
// "Não pode ser Criado o Diretório ..." when it cannot be), one workbook
// per pair.
ResultadoRoyalties GeraPlanilhasRoyalties(platform::db::Transaction& tr, const FiltroRoyalties& filtro, const QString& pastaPrograma,
                                          const QString& mascaraQuantidade, const ProgressoRoyalties& progresso = {});

}  // namespace reports::royalties
