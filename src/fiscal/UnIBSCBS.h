#pragma once

#include "platform/core/Decimal.h"

#include <QString>
#include <QVariant>
#include <map>
#include <set>
#include <vector>

namespace platform::db {
class Transaction;
}

// IBS and CBS of the product lines: one MOV_NF_COMERCIO_IBS_CBS row per line
// with its rule, classification, rates, base and values, and their sums on
// the header. The computation is over plain values; the routines below load
// and write them on the transaction they are given (the calculation's).

namespace fiscal {

using platform::Decimal;

// Fixed rules: the fallbacks when no rule matches a line, and the rules of
// an operation type that neither calculates taxes nor takes them typed in.
constexpr int kRegraIBSCBSTributada = -1;
constexpr int kRegraIBSCBSNaoTributada = -2;
constexpr int kRegraIBSCBSManualTributada = 1;
constexpr int kRegraIBSCBSManualNaoTributada = 101;
// The fixed rules of a taxed line for 2027 and 2028 (-1 and 1 end on
// 2026-12-31). Of the fixed rules of a taxed line the one whose validity
// holds the emission date applies.
constexpr int kRegraIBSCBSTributada2027 = -3;
constexpr int kRegraIBSCBSManualTributada2027 = -4;

// What a line's IBS/CBS values are computed from.
struct EntradaIBSCBS {
    Decimal vlTotal, vlTotalAjustado, vlDescontoAjustado, vlIcmsSubst, vlPis, vlCofins, vlIcms, vlFcpst;
    Decimal vlFreteAjustado, vlSeguroAjustado, vlOutrasAjustado, vlImpostoImportacao, vlIpi, vlIpiDevol;
    Decimal vlFcp, vlIcmsUfDest, vlFcpUfDest;
    Decimal poIbsUf, poIbsMun, poCbs, poRedIbs, poRedCbs;
    Decimal poDifUf, poDifMun, poDifCbs;  // deferred share of each tax (percent)
    bool tributado = false;               // ST_TRIBUTADO = "S"
    bool stRetido = false;                // the line's ICMS-ST was retained before (CST 60, CSOSN 500)
    int anoEmissao = 0;                   // the document's emission year
};

struct ValoresIBSCBS {
    Decimal vlBc, vlIbsUf, vlIbsMun, vlCbs, vlItem;
    Decimal vlDifUf, vlDifMun, vlDifCbs;
};

// The NF-e's rules (NT 2025.002-RTC, see README): the base of UB16-10, each
// tax at the effective rate of four places less its deferral (UB35-10,
// UB54-10, UB67-10), and the line's share of the invoice of VB01-10, with
// the IBS and the CBS in it from 2027 on.
ValoresIBSCBS CalculaIBSCBS(const EntradaIBSCBS& e);

// The year from which the item value carries the IBS and the CBS.
constexpr int kAnoIBSCBSNoValorItem = 2027;

// The company is under IBS/CBS: regime -160 or flagged hybrid.
bool EmpresaRegimeIBSCBS(int idRegimeTributario, const QString& stHibrido);

// Calcular writes the IBS/CBS values of every line of a document whose
// operation type issues model 55 for a company under IBS/CBS.
bool DocumentoValoresIBSCBS(int idModeloDocFiscal, int idRegimeTributario, const QString& stHibrido);

// Deletes the IBS/CBS rows of every line of the document, for the rules to
// be applied again. The rows of `regrasSeguem` (the lines whose rules are
// applied next, in the same unit of work) stay on a document whose values
// Calcular writes after the rules: the rules' merge rewrites every column
// but the values and Calcular every value, so they end as a new row would,
// without a delete, an insert and an update for every line at each run.
void ExcluiIBSCBSDocumento(platform::db::Transaction& tr, int idNfComercio, const std::vector<int>& regrasSeguem = {});
// Finds the line's rule (the fallback -1 or -2 when none matches, a taxed
// line's by the emission date) and copies it, its classification and rates
// into the line's row. A missing rule, classification or CFOP of the
// operation type refuses the calculation, naming the line; so does, for a
// company under IBS/CBS, a taxed line that falls to the fixed rules when
// none holds the emission date or the one that does lacks a rate. Nothing
// is written then.
void AplicarRegrasIBSCBS(platform::db::Transaction& tr, int idNfComercioItem);
// The same for the lines named of one document, in their order: the
// document's facts and rules read once, the rows written in batches. Every
// line is checked before any row is written.
void AplicarRegrasIBSCBSItens(platform::db::Transaction& tr, int idNfComercio, const std::vector<int>& itens);
// The row a line takes from its rule, found and checked as
// AplicarRegrasIBSCBSItens does but not yet written: its rule's columns
// (the key first) and the rates its values are computed from.
struct RegraIBSCBSLinha {
    std::vector<QVariant> colunas;
    int classe = 0;
    bool tributado = false;
    Decimal uf, mun, cbs, redIbs, redCbs;  // as the row keeps them (four places)
};
using RegrasIBSCBSLinhas = std::map<int, RegraIBSCBSLinha>;
// The rules of the lines named of one document, every line checked (the
// first that cannot take its rule refuses, as AplicarRegrasIBSCBSItens).
RegrasIBSCBSLinhas RegrasIBSCBSItens(platform::db::Transaction& tr, int idNfComercio, const std::vector<int>& itens);
// Writes those rows' rule columns (the values untouched), in batches.
void GravaRegrasIBSCBS(platform::db::Transaction& tr, const RegrasIBSCBSLinhas& regras);
// The lines' base, the three values and their value in the document total
// (a line without a row gets one), for the lines named of one document, read
// at once and written in batches. A line of `regras` takes that rule's rates, and its row gets the
// rule's columns with the values in the same write (the rule and the values
// of the line in one row write, as the rules' write and then the values'
// would leave it); the lines of `regras` not named get the rule alone.
void CalculaValoresIBSCBSDocumento(platform::db::Transaction& tr, int idNfComercio, const std::vector<int>& itens,
                                   const RegrasIBSCBSLinhas& regras = {});
// The lines of the document that have a row with a classification.
std::set<int> ItensClassificadosIBSCBS(platform::db::Transaction& tr, int idNfComercio);
// The rows' sums on the header.
void AtualizaTotaisIBSCBS(platform::db::Transaction& tr, int idNfComercio);

}  // namespace fiscal
