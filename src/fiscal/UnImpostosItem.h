#pragma once

#include "fiscal/UnMotorFiscal.h"

// The taxes of one product line and the document totals they add up to,
// computed on plain values (no database): ICMS with base reduction, import
// gross-up and deferral; ICMS-ST by added-value margin, by the recipient's
// average load or by the real-base method; FCP and FCP-ST; IPI and the IPI
// of returns; PIS/COFINS with their CSTs; the CST or CSOSN and the CFOP.

namespace fiscal {

// A refusal raised while computing; the entry point shows it.
struct RecusaLancada {
    RecusaCalculo recusa;
};

// The rounding of the calculation: R2 is Arredonda to cents, T2 truncation
// to cents; products and quotients of amounts come back to four places
// with ties to the even digit, and so does an amount times a ratio.
Decimal R2(Decimal value);
Decimal T2(Decimal value);
Decimal vezes(Decimal a, Decimal b);
Decimal dividido(Decimal a, Decimal b);
Decimal percentual(Decimal rate, Decimal base);  // base x rate / 100, rounded once
Decimal vezesRazao(Decimal amount, double ratio);  // the ratio stays binary; the product comes back to four places

// The per-line tax step (`CalcularImpostosItens`): computes the line's
// taxes and CFOP, adds them to the accumulators of the state and returns
// the values of its three updates. Throws RecusaLancada.
ImpostosLinha CalcularImpostosItens(const LinhaCalculo& linha, const ProdutoCalculo& produto,
                                    const CabecalhoCalculo& cabecalho, const NaturezaCalculo& natureza,
                                    const DestinatarioCalculo& destinatario, const ParametrosCalculo& parametros,
                                    ConsultasFiscais& consultas, EstadoCalculo& estado);

// The header totals of a calculated-tax operation
// (`AtualizaTotaisCabecalho`). `linhas` and `impostos` are the lines as
// computed; the commission base comes through the hook when one is set.
void AtualizaTotaisCabecalho(const CabecalhoCalculo& cabecalho, const NaturezaCalculo& natureza,
                             const EmpresaCalculo& empresa, const DestinatarioCalculo& destinatario,
                             const ParametrosCalculo& parametros, const std::vector<LinhaCalculo>& linhas,
                             const std::vector<ProdutoCalculo>& produtos, const std::vector<ImpostosLinha>& impostos,
                             const EstadoCalculo& estado, ResultadoCalculo::Cabecalho& resultado);

// The adjusted values of one line (`CalculaValoresAjustadosItem`).
struct EntradaAjusteItem {
    Decimal vlTotal, vlIpi, vlIcmsSubst, vlBaseTotalIcms, vlBaseIsentoIcms, vlFcpSt, vlPis, vlCofins,
        vlImpostoImportacao, vlIcms;
    QString idOrigemMerc;  // empty when null
    QString dsCodigoIpi;
    Decimal despesasLinha;   // X: the line's own expenses included in the value
    Decimal despesasGerais;  // G: the document's expenses without a product
    // header
    Decimal vlDesconto, vlFrete, vlSeguro, vlOutDespesas, vlProdutos;
    QString sCalcularImpostos, sSomarICMSTotalDocumento;
    // the approximate taxes apply (NCM, operation and CFOP checked by the caller)
    bool impostosAproximados = false;
    AliquotasIBPT aliquotas;
};
struct AjusteItem {
    Decimal vlTotalAjustado, vlBaseOutrasIcms, vlBaseOutrasIpi, vlDescontoAjustado, vlFreteAjustado,
        vlSeguroAjustado, vlOutrasAjustado, vlOutrosTributos, vlOutrosTributosEst;
};
AjusteItem CalculaValoresAjustadosItem(const EntradaAjusteItem& entrada);

}  // namespace fiscal
