#pragma once

#include "platform/core/Decimal.h"

#include <QString>
#include <functional>
#include <vector>

namespace platform::db {
class Transaction;
}

// Operation types whose taxes are typed on the header: the typed totals
// (ICMS base and value, ICMS-ST base and value, freight, insurance, other
// expenses, discount, document total) are spread over the product lines, and
// what rounding leaves goes to chosen lines so that the lines meet the
// header. `RecalcularICMSST` spreads everything (operation types that add
// the ICMS to the total); `ValidarTotaisICMS` first asks, for each ICMS
// amount whose lines disagree with the header, whether to spread it.

namespace fiscal {

using platform::Decimal;

struct CabecalhoDigitado {
    Decimal vlProdutos, vlFrete, vlSeguro, vlOutDespesas, vlDesconto, vlIcms, vlBaseIcms, vlBaseIcmsSubst, vlIcmsSubst,
        vlTotalNf;
    int idTpMovEstoque = 0;
    int idFinalidadeNfe = 0;
    QString cfopNatureza;
};

struct LinhaDigitada {
    int id = 0;
    Decimal vlTotal, vlTotalAjustado, poAliqIpi, poAliqIcms, vlIpi, vlBaseTotalIcms, vlIcms, vlBaseIcmsSubst,
        vlIcmsSubst;
    int idTributIcms = 0;
    QString noCfop, cdSituacaoTributaria, cdCfop, stFixarCfop, cdCsosn;
    int noAdicao = 0, noItemAdicao = 0;
    // the product
    QString idOrigemMerc;
    QString cstIpiSai, cstIpiEnt, cstPisSai, cstPisEnt, cstCofinsSai, cstCofinsEnt;
    Decimal poPisSai, poPisEnt, poCofinsSai, poCofinsEnt;
};

// The calculation's flags the spreading reads.
struct OpcoesDigitados {
    QString sSomarICMSTotalDocumento, sST_OPERACAO_SIMPLES_NACIONAL, sOperacaoTributaIPI, sOperacaoTributaPIS,
        sOperacaoTributaCOFINS, sST_SAIDA_DEVOLUCAO;
    bool pisCofinsExtintos = false;  // the document issued from 2027 (PisCofinsExtintos): borne by no type
};

// What is written on a line.
struct LinhaRateada {
    int id = 0;
    QString cst, csosn, noCfop, cdCfop, cstIpi, cstPis, cstCofins;
    bool escreveCfop = true;       // the typed-ICMS check does not write the CFOP
    bool escreveImportacao = true; // not a line of an import addition
    QString idOrigemMerc;
    Decimal vlTotalAjustado, vlBaseIpi, vlBaseIsentoIpi, poAliqIpi, vlIpi;
    Decimal vlBaseIcms, vlBaseIsentoIcms, vlIcms, vlBaseIcmsSubst, vlIcmsSubst;
    bool escreveBase = true, escreveIcms = true, escreveBaseSt = true, escreveSt = true;
    bool escreveAliqIpi = false;
    Decimal vlFrete, vlSeguro, vlOutras, vlDesconto;
    Decimal vlBcPis, poPis, vlPis, vlBcCofins, poCofins, vlCofins;
    Decimal vlBaseOutrasIcms;
};

struct ResultadoDigitados {
    std::vector<LinhaRateada> linhas;
    Decimal vlIpiSimplesNacional;  // IPI of a Simples exit return moved into other expenses
};

// The ICMS amounts the user accepted to spread (the check's questions).
struct AceitesDigitados {
    bool base = true, valor = true, baseSt = true, valorSt = true;
};

// Spreads all typed totals (every amount accepted, the ICMS remainder cent
// by cent).
ResultadoDigitados RateiaImpostosDigitados(const CabecalhoDigitado& cab, const std::vector<LinhaDigitada>& linhas,
                                            const OpcoesDigitados& op);
// The check's spreading of the accepted amounts; refuses (message, abort)
// when an accepted amount is positive on the header and no line took it.
ResultadoDigitados ValidaImpostosDigitados(const CabecalhoDigitado& cab, const std::vector<LinhaDigitada>& linhas,
                                           const OpcoesDigitados& op, const AceitesDigitados& aceites);

// Loaded, computed and written on the calculation's transaction.
void RecalcularICMSST(platform::db::Transaction& tr, int idNfComercio, const OpcoesDigitados& op);
void ValidarTotaisICMS(platform::db::Transaction& tr, int idNfComercio, const OpcoesDigitados& op);

}  // namespace fiscal
