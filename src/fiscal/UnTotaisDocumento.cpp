#include "fiscal/UnImpostosItem.h"

#include "shared/UnNumeros.h"

using platform::Decimal;

namespace fiscal {

void AtualizaTotaisCabecalho(const CabecalhoCalculo& cab, const NaturezaCalculo& nat, const EmpresaCalculo& empresa,
                             const DestinatarioCalculo& dest, const ParametrosCalculo& par,
                             const std::vector<LinhaCalculo>& linhas, const std::vector<ProdutoCalculo>& produtos,
                             const std::vector<ImpostosLinha>& impostos, const EstadoCalculo& st,
                             ResultadoCalculo::Cabecalho& r)
{
    if (st.sCalcularImpostos != QLatin1String("S"))
        return;
    r.totais = true;

    // 2. Taxes from the accumulators; the IPI from the lines as they will
    // stand (a line of an import addition keeps its own).
    r.vlBaseIcmsSubst = st.cVT_BASE_ICMS_SUBST;
    r.vlIcmsSubst = st.nVl_ICMS_Sub;
    r.vlBaseIcms = st.cVT_BASE_ICMS;
    r.vlIcms = st.cVT_ICMS;
    Decimal ipi;
    for (size_t i = 0; i < linhas.size(); ++i) {
        const bool calculada = i < impostos.size() && impostos[i].gravaIpiPisCofins;
        ipi += calculada ? impostos[i].vlIpi : linhas[i].vlIpi;
    }
    r.vlIpi = ipi;
    r.vlProdutos = st.cSomaTotalProdutos;

    // 3. Weights and volumes; typed weights stay when the user keeps them.
    Decimal pesoBruto = r.vlTotalPesoBrut.value_or(cab.vlTotalPesoBrut);
    if (cab.ctCalcularPeso == QLatin1String("N")) {
        r.vlTotalPesoBrut = st.cSomaTotalPesoBruto;
        r.vlTotalPesoLiq = st.cSomaTotalPesoLiq;
        pesoBruto = st.cSomaTotalPesoBruto;
    }
    r.vlVolumeProdTotal = st.cSomaQtdeVolumes;
    switch (nat.idVolume) {
    case 1: r.noVolumes = st.iSomaTotalProdutos; break;
    case 2: r.noVolumes = int(st.cSomaTotalQtdeProduto.truncated()); break;
    case 3: r.noVolumes = 1; break;
    default: break;
    }

    // 4. Freight by the operation type's kind, unless fixed on the header.
    Decimal frete = r.vlFrete.value_or(cab.vlFrete);
    if (cab.stManterFrete != QLatin1String("S")) {
        if (nat.ctFrete == QLatin1String("C"))
            frete = st.cSomaTotalFrete;
        else if (nat.ctFrete == QLatin1String("P"))
            frete = shared::proportionHalfEven(dest.vlFreteTonelada, pesoBruto, Decimal(1000));
        r.vlFrete = frete;
    }

    // 5. The document total.
    r.vlTotalNf = r.vlIcmsSubst + st.cSomaTotalProdutos + frete + cab.vlSeguro + cab.vlOutDespesas + r.vlIpi
                  + st.cVT_IPIDEVOL + st.cVT_FCPST;

    // 6. Freight included in the prices.
    Decimal incluso;
    for (const LinhaCalculo& l : linhas)
        if (l.stFreteIncluso == QLatin1String("S"))
            incluso += vezes(l.qtProduto, l.vlFreteUnit);
    r.vlFreteIncluso = incluso;

    // 7. Tax expense over the goods' total of step 5 (the discount,
    // services and extra expenses are settled later and stay out of it).
    const Decimal total = r.vlTotalNf;
    const Decimal aliquotas = empresa.idRegimeTributario == kRegimeSimplesNacional
                                  ? empresa.poAliquotaSimples
                                  : empresa.poAliquotaPis + empresa.poAliquotaCofins + empresa.poAliquotaCsll
                                        + empresa.poAliquotaIr;
    r.vlDespesaImposto = shared::proportionHalfEven(total, aliquotas, Decimal(100)) + r.vlIpi + r.vlIcmsSubst + r.vlIcms;

    // 8. Sale result over the minimum prices, when every product has one.
    bool semMinimo = false;
    Decimal minimos;
    for (size_t i = 0; i < linhas.size() && i < produtos.size(); ++i) {
        if (produtos[i].vlMinimo <= Decimal(0))
            semMinimo = true;
        minimos += vezes(linhas[i].qtProduto, produtos[i].vlMinimo);
    }
    if (semMinimo) {
        r.vlResultadoVenda = Decimal(0);
    } else if (ganchoPronto(ganchosCalculo().CalculaBaseComissao, "CalculaBaseComissao")) {
        if (const auto base = ganchosCalculo().CalculaBaseComissao(cab.idNfComercio)) {
            r.vlBaseComissao = *base;
            r.vlResultadoVenda = *base - r.vlDespesaImposto
                                 - shared::proportionHalfEven(total, par.poDespesaExtraVenda + par.poDespesaFinancPlano,
                                                              Decimal(100))
                                 - minimos;
        }
    }
}

AjusteItem CalculaValoresAjustadosItem(const EntradaAjusteItem& e)
{
    AjusteItem a;
    const double k = e.vlProdutos.isZero() ? 0.0 : e.vlTotal.toDouble() / e.vlProdutos.toDouble();  // a ratio the calculation defines on the binary value
    a.vlDescontoAjustado = R2(vezesRazao(e.vlDesconto, k));
    a.vlFreteAjustado = R2(vezesRazao(e.vlFrete, k));
    a.vlSeguroAjustado = R2(vezesRazao(e.vlSeguro, k));
    a.vlOutrasAjustado = R2(vezesRazao(e.vlOutDespesas + e.despesasGerais, k));
    Decimal t = e.despesasLinha
                + R2(e.vlTotal + e.vlIpi + e.vlIcmsSubst + a.vlFreteAjustado + a.vlSeguroAjustado + a.vlOutrasAjustado
                     + e.vlFcpSt - a.vlDescontoAjustado);
    if (e.sSomarICMSTotalDocumento == QLatin1String("S"))
        t += e.vlPis + e.vlCofins + e.vlImpostoImportacao + e.vlIcms;
    a.vlTotalAjustado = R2(t);
    if (e.sCalcularImpostos == QLatin1String("S") && e.sSomarICMSTotalDocumento != QLatin1String("S"))
        a.vlBaseOutrasIcms = R2(t - e.vlBaseTotalIcms - e.vlBaseIsentoIcms);
    if (e.impostosAproximados) {
        if (!e.idOrigemMerc.isEmpty()) {
            const bool nacional = e.idOrigemMerc == QLatin1String("0") || e.idOrigemMerc == QLatin1String("3")
                                  || e.idOrigemMerc == QLatin1String("4") || e.idOrigemMerc == QLatin1String("5");
            a.vlOutrosTributos = R2(percentual(nacional ? e.aliquotas.nacional : e.aliquotas.importado, e.vlTotal));
        }
        a.vlOutrosTributosEst = R2(percentual(e.aliquotas.estadual, e.vlTotal));
    }
    return a;
}

}  // namespace fiscal
