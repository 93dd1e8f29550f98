#include "fiscal/UnImpostosItem.h"

#include "fiscal/UnValidacoesCST.h"
#include "shared/UnNumeros.h"

using platform::Decimal;
using platform::ui::Icon;

namespace fiscal {

Decimal R2(Decimal value) { return Arredonda(value, 2); }
Decimal T2(Decimal value) { return TruncaDecimais(2, value); }
Decimal vezes(Decimal a, Decimal b) { return shared::productHalfEven(a, b); }
Decimal dividido(Decimal a, Decimal b) { return shared::proportionHalfEven(a, Decimal(1), b); }
Decimal percentual(Decimal rate, Decimal base) { return vezes(dividido(rate, Decimal(100)), base); }
Decimal vezesRazao(Decimal amount, double ratio)
{
    return Decimal::fromDouble(amount.toDouble() * ratio, Decimal::Rounding::HalfEven);
}

namespace {

bool in(const QString& value, std::initializer_list<const char*> list)
{
    for (const char* item : list)
        if (value == QLatin1String(item))
            return true;
    return false;
}

[[noreturn]] void recusa(const QString& texto, Icon icone, int idItem, bool aba = false, bool detalhes = false)
{
    RecusaCalculo r;
    r.texto = texto;
    r.icone = icone;
    r.abaProdutos = aba;
    r.detalhesProduto = detalhes;
    r.idNfComercioItem = idItem;
    throw RecusaLancada{r};
}

// base x (1 - percent / 100), each step back on the four-place grid.
Decimal reduzida(Decimal base, Decimal percent) { return vezes(base, Decimal(1) - dividido(percent, Decimal(100))); }

// The CFOP kinds' refusals when the operation type lacks the CFOP.
QString mensagemCfop(const QString& tipo)
{
    static const QHash<QString, QString> textos = {
        {QStringLiteral("1"), QStringLiteral("Informe o CFOP desta Natureza de Operação para Produto de Terceiros s/ ST")},
        {QStringLiteral("2"), QStringLiteral("Informe o CFOP desta Natureza de Operação para Produto de Terceiros c/ ST")},
        {QStringLiteral("3"), QStringLiteral("Informe o CFOP desta Natureza de Operação para Serviços")},
        {QStringLiteral("4"), QStringLiteral("Informe o CFOP desta Natureza de Operação para Produção Própria s/ ST")},
        {QStringLiteral("5"), QStringLiteral("Informe o CFOP desta Natureza de Operação para Produção Própria c/ ST")},
    };
    return textos.value(tipo);
}

}  // namespace

ImpostosLinha CalcularImpostosItens(const LinhaCalculo& linha, const ProdutoCalculo& produto,
                                    const CabecalhoCalculo& cab, const NaturezaCalculo& nat,
                                    const DestinatarioCalculo& dest, const ParametrosCalculo& par,
                                    ConsultasFiscais& consultas, EstadoCalculo& st)
{
    const QString S = QStringLiteral("S");
    const bool icmsTributado = st.sOperacaoTributaICMS == S && st.sEmpresaTributaICMS == S;
    const int regime = st.iIdRegimeTributarioEmpresa;
    ImpostosLinha out;
    out.idNfComercioItem = linha.idNfComercioItem;
    out.gravaRegraEValores = !par.xmlImportado;
    out.gravaIpiPisCofins = linha.noAdicao == 0 && linha.noItemAdicao == 0;

    // 1. Line total and the apportionment factor.
    const Decimal cVL_PRO = linha.vlTotal;
    const double f = cab.vlProdutos > Decimal(0) ? cVL_PRO.toDouble() / cab.vlProdutos.toDouble() : 0.0;

    // 2. Expense shares, carrying the rounding remainders from line to line;
    // only the freight's remainder is dropped once it reaches a cent.
    if (R2(st.cRestoValorFreteAjust) >= Decimal::fromUnits(100))
        st.cRestoValorFreteAjust = Decimal(0);
    auto parcela = [&](Decimal h, Decimal& resto) {
        const Decimal hf = vezesRazao(h, f);
        const Decimal share = R2(R2(hf) + resto);
        resto = resto + hf - R2(hf);
        return share;
    };
    const Decimal frete = parcela(cab.vlFrete, st.cRestoValorFreteAjust);
    const Decimal seguro = parcela(cab.vlSeguro, st.cRestoValorSeguroAjust);
    const Decimal outras = parcela(cab.vlOutDespesas, st.cRestoOutrasDespAjust);
    const Decimal descontoLinha = vezesRazao(cab.vlDesconto, f);

    // 3. The line's flags and the product's IPI classification.
    out.stManterPreco = linha.stManterPreco.isEmpty() ? QStringLiteral("N") : linha.stManterPreco;
    out.stFixarCfop = linha.stFixarCfop.isEmpty() ? QStringLiteral("N") : linha.stFixarCfop;
    int enquadramento = produto.cdEnquadramentoIpi.trimmed().isEmpty() ? 999 : produto.cdEnquadramentoIpi.trimmed().toInt();

    // 4. Import tax.
    const Decimal importacao = linha.vlImpostoImportacao;

    // 5. PIS, COFINS and the default CSTs.
    QString cstIpi, cstPis, cstCofins;
    Decimal poPis, bcPis, vlPis, poCofins, bcCofins, vlCofins;
    if (regime != kRegimePisCofinsItem) {
        cstPis = QStringLiteral("99");
        cstCofins = QStringLiteral("99");
    } else {
        const bool entrada = in(QString::number(cab.idTpMovEstoque), {"1", "3", "5"});
        cstIpi = st.sOperacaoTributaIPI == S ? (entrada ? produto.cdCstIpiEnt : produto.cdCstIpiSai)
                                             : QString::fromLatin1(entrada ? "49" : "99");
        auto tributo = [&](const QString& flag, const QString& cstEnt, const QString& cstSai, Decimal poEnt,
                           Decimal poSai, QString& cst, Decimal& po, Decimal& bc, Decimal& vl) {
            if (flag == S) {
                cst = entrada ? cstEnt : cstSai;
                po = entrada ? poEnt : poSai;
                bc = po > Decimal(0) ? cVL_PRO : Decimal(0);
                vl = percentual(po, bc);
            } else {
                cst = QString::fromLatin1(entrada ? "98" : "49");
            }
        };
        tributo(st.sOperacaoTributaPIS, produto.cdCstPisEnt, produto.cdCstPisSai, produto.poPisEnt, produto.poPisSai,
                cstPis, poPis, bcPis, vlPis);
        tributo(st.sOperacaoTributaCOFINS, produto.cdCstCofinsEnt, produto.cdCstCofinsSai, produto.poCofinsEnt,
                produto.poCofinsSai, cstCofins, poCofins, bcCofins, vlCofins);
    }

    // 6. IPI.
    Decimal cAL_IPI, cVL_IPI, baseIpi, isentoIpi;
    if (st.sOperacaoTributaIPI == S && st.sEmpresaTributaIPI == S) {
        cAL_IPI = produto.poAliquotaIpi;
        if (cAL_IPI > Decimal(0))
            cVL_IPI = R2(percentual(cAL_IPI, cVL_PRO + importacao));
    }
    if (cAL_IPI > Decimal(0))
        baseIpi = cVL_PRO + importacao;
    else
        isentoIpi = cVL_PRO + importacao;

    // 7. The line's ICMS rule.
    const ConsultasFiscais::ResultadoRegra achada = consultas.regraICMS(linha, produto);
    // A line without a rule carries no value of another line's rule.
    const RegraICMS regra = achada.regra.value_or(RegraICMS());
    st.sST_SUBST_TRIB = regra.sST_SUBST_TRIB;
    st.sCD_CSOSN_RegraICMS = regra.sCD_CSOSN_RegraICMS;

    Decimal aliqIcms, baseIcms, icmsTruncado, isentoIcms, cVL_ICMS, icmsOperacao, difPercentual, icmsDiferido;
    Decimal cAL_REDUCAO_ICMS, cAL_VALOR_AGREGADO, cAL_ICMS_REGRA, cAL_REDUCAO_BC_ICMS, cAL_ICMS_REGRA_ST,
        cAL_REDUCAO_ICMS_ST;
    int iTRIBUTACAO_ICMS = 0;
    int iREGRA_ICMS = 0;
    QString cargaMedia, baseReal, origem, cst, tipoCfop, cfop, sCodigo;
    QString sTipoTributacao;

    // 8. A refused rule stops a taxed or fiscal operation; elsewhere the
    // line goes on without ICMS, ST, CST, origin or CFOP.
    const bool semRegra = !achada.erro.isEmpty();
    if (semRegra && (st.sOperacaoTributaICMS == S || cab.idModeloDocFiscal != 0))
        recusa(achada.erro, Icon::Error, linha.idNfComercioItem, true, true);

    if (!semRegra) {
        sTipoTributacao = regra.sTipoTributacao;
        // 9. The rule's values, when ICMS is taxed.
        if (icmsTributado) {
            iTRIBUTACAO_ICMS = regra.idTributICMS;
            cAL_REDUCAO_ICMS = regra.nRedutorICMS;
            cAL_VALOR_AGREGADO = regra.nMVA;
            cAL_ICMS_REGRA = regra.nAliquotaICMS;
            cAL_REDUCAO_BC_ICMS = regra.nRedutorBC;
            cAL_ICMS_REGRA_ST = regra.nAliquotaICMS_ST;
            cAL_REDUCAO_ICMS_ST = regra.nRedutorICMS_ST;
            iREGRA_ICMS = regra.idRegraICMS;
            cargaMedia = regra.sCarga_Media_Regra_ICMS;
            baseReal = regra.sBaseRealICMSST;
        }

        // 10. Origin of the goods.
        if (produto.dsOrigemMerc.trimmed().isEmpty()) {
            if (st.sOperacaoTributaICMS == S || cab.idModeloDocFiscal != 0)
                recusa(QStringLiteral("Informe a Origem da mercadoria no cadastro do item ") + QString::number(st.iNoItem),
                       Icon::Error, linha.idNfComercioItem);
        } else {
            origem = produto.dsOrigemMerc.left(1);
        }

        // 11. The CSOSN of the rule, for NF-e of the simplified regime.
        // An imported line applies no rule (it keeps its supplier's codes),
        // so there is no rule CSOSN to hold it to.
        if (regime == kRegimeSimplesNacional && cab.idModeloDocFiscal == 55 && !par.xmlImportado)
            if (const ResultadoCST falha =
                    ValidaCSOSNRegraICMS(regra.sCD_CSOSN_RegraICMS, regra.dsRegraICMS, st.cPoCreditoICMSEmpresa))
                recusa(falha->mensagem, falha->icone, linha.idNfComercioItem);

        // 12. Situation codes the rule imposes.
        if (iREGRA_ICMS != 0) {
            if (!regra.cdCstIpi.trimmed().isEmpty()) {
                cstIpi = regra.cdCstIpi;
                enquadramento = regra.cdEnquadramentoIpi.trimmed().toInt();
                cAL_IPI = Decimal(0);
                cVL_IPI = Decimal(0);
            }
            if (!regra.cdCstPis.trimmed().isEmpty()) {
                cstPis = regra.cdCstPis;
                poPis = Decimal(0);
                vlPis = Decimal(0);
            }
            if (!regra.cdCstCofins.trimmed().isEmpty()) {
                cstCofins = regra.cdCstCofins;
                poCofins = Decimal(0);
                vlCofins = Decimal(0);
            }
        }

        // 13. ICMS.
        if (icmsTributado && regime != kRegimeSimplesNacional) {
            if (cAL_ICMS_REGRA > Decimal(0)) {
                aliqIcms = cAL_ICMS_REGRA;
                baseIcms = cVL_PRO;
                if (linha.ctRevendedor == QLatin1String("C") || st.sSomarICMSTotalDocumento == S)
                    baseIcms += cVL_IPI;
                if (st.sSomarICMSTotalDocumento == S)
                    baseIcms += importacao + vlPis + vlCofins;
                baseIcms += seguro + outras - descontoLinha;
                if (cab.idTpFrete != 2)
                    baseIcms += frete;
                if (!cAL_REDUCAO_BC_ICMS.isZero())
                    baseIcms = R2(reduzida(baseIcms, cAL_REDUCAO_BC_ICMS));
                // ICMS inside its own base (imports): gross the base up.
                if (st.sSomarICMSTotalDocumento == S)
                    baseIcms = R2(dividido(baseIcms, Decimal(1) - dividido(aliqIcms, Decimal(100))));
                st.cVT_BASE_ICMS += R2(baseIcms);
                icmsTruncado = T2(percentual(aliqIcms, baseIcms));
                cVL_ICMS = R2(percentual(aliqIcms, baseIcms));
            } else {
                isentoIcms = cVL_PRO + frete + seguro + outras - descontoLinha;
            }
            if (cAL_REDUCAO_ICMS > Decimal(0)) {
                // Deferral: part of the operation's ICMS is left to a later stage.
                icmsOperacao = R2(percentual(aliqIcms, baseIcms));
                difPercentual = cAL_REDUCAO_ICMS;
                icmsDiferido = R2(percentual(difPercentual, icmsOperacao));
                cVL_ICMS = icmsOperacao - icmsDiferido;
            }
            st.cVT_ICMS += cVL_ICMS;
        } else {
            isentoIcms = R2(vezesRazao(cVL_PRO, st.cFatorAjuste));
        }

        // 14. The classification letter: the NCM's place in the document's list.
        const QString ncm = produto.dsCodigoIpi.trimmed();
        if (!ncm.isEmpty()) {
            for (int i = 0; i < st.sCodigoFiscal.size() && i < 20; ++i) {
                if (st.sCodigoFiscal.at(i) == ncm) {
                    sCodigo = QString(QChar(QLatin1Char('A').unicode() + i));
                    break;
                }
            }
        }

        // 15. CST.
        cst = origem + sTipoTributacao;

        // 16. CFOP by the product's obtention and the substitution of the rule.
        tipoCfop = QStringLiteral("1");
        const bool fixo = linha.stFixarCfop == S;
        const bool producao = produto.cdFormaObtencao == QLatin1String("P");
        if (fixo) {
            cfop = linha.cdCfop;
        } else if (producao) {
            tipoCfop = QStringLiteral("4");
            cfop = nat.cdCfop4;
        } else {
            cfop = nat.cdCfop;
        }
        if (st.sST_SUBST_TRIB == S) {
            tipoCfop = QStringLiteral("2");
            if (!fixo) {
                if (producao) {
                    tipoCfop = QStringLiteral("5");
                    cfop = nat.cdCfop5;
                } else {
                    cfop = nat.cdCfop2;
                }
            }
        }
        if (cfop.trimmed().isEmpty() && nat.idModeloDocFiscal != 0)
            recusa(mensagemCfop(tipoCfop), Icon::Warning, linha.idNfComercioItem);
    }

    // 17. CST or CSOSN, never both.
    QString csosn = st.sCD_CSOSN_RegraICMS;
    if (st.sST_OPERACAO_SIMPLES_NACIONAL == S)
        cst.clear();
    else
        csosn.clear();

    // 18. The first update.
    out.idTributIcms = iTRIBUTACAO_ICMS;
    out.cdIpi = sCodigo;
    out.cdRegra = semRegra ? QString() : regra.sCodigoRegra;
    out.poAliqIcms = aliqIcms;
    out.cdSituacaoTributaria = cst;
    out.idOrigemMerc = origem;
    out.cdCsosn = csosn.trimmed();
    out.cdBenef = semRegra ? QString() : regra.sCD_BENEF_RegraICMS.trimmed();
    out.vlBaseTotalIcms = R2(baseIcms);
    out.poReducaoIcms = cAL_REDUCAO_BC_ICMS;
    out.vlIcms = R2(cVL_ICMS);
    out.vlIcmsMin = icmsTruncado;
    out.poValAgregado = cAL_VALOR_AGREGADO;
    out.cdCstIpi = cstIpi;
    out.cdCstPis = cstPis;
    out.cdCstCofins = cstCofins;
    out.cdEnquadramentoIpi = enquadramento;
    out.vlIcmsOp = R2(icmsOperacao);
    out.vlIcmsDif = R2(icmsDiferido);
    out.poDifIcms = R2(difPercentual);
    out.vlBaseIpi = R2(baseIpi);
    out.vlIpi = R2(cVL_IPI);
    out.poAliqIpi = cAL_IPI;
    out.vlBcPis = R2(bcPis);
    out.poPis = R2(poPis);
    out.vlPis = R2(vlPis);
    out.vlBcCofins = R2(bcCofins);
    out.poCofins = R2(poCofins);
    out.vlCofins = R2(vlCofins);
    out.vlBaseIsentoIpi = R2(isentoIpi);
    out.vlBaseIsentoIcms = R2(isentoIcms);
    out.noCfop = semRegra ? QString() : tipoCfop;
    out.cdCfop = cfop.trimmed();
    out.idRegraIcms = semRegra ? 0 : regra.idRegraICMS;

    // 19. ICMS-ST.
    Decimal cVL_BASE2;
    if (icmsTributado) {
        if (cargaMedia == S && dest.poCargaMedia.isZero())
            recusa(QStringLiteral("Não foi possível calcular o ICMS ST do item ") + QString::number(st.iNoItem)
                       + QStringLiteral(" pois não foi informada a Carga Média, no Cadastro do Cliente / Outras "
                                        "Informações / Tributação. "),
                   Icon::Error, linha.idNfComercioItem);
        const Decimal cFatorICMS = st.cVT_PRO > Decimal(0) ? dividido(cVL_PRO, st.cVT_PRO) : Decimal(0);
        const Decimal cVL_DESP = R2(vezes(st.cVT_DESP, cFatorICMS));
        if (st.sST_SUBST_TRIB == S) {
            const Decimal aliq = cAL_ICMS_REGRA;
            const Decimal aliqSt = cAL_ICMS_REGRA_ST;
            Decimal valorSt;
            if (baseReal == S) {
                // Real base: the price already holds the whole chain's ICMS.
                const Decimal proprio = R2(percentual(aliq, cVL_PRO));
                cVL_BASE2 = R2(dividido(cVL_PRO - proprio, Decimal(1) - dividido(aliqSt, Decimal(100))));
                valorSt = R2(percentual(aliqSt, cVL_BASE2) - proprio);
            } else {
                const Decimal base1 = R2(reduzida(cVL_PRO + cVL_DESP, cAL_REDUCAO_BC_ICMS));
                const Decimal baseP = R2(reduzida(cVL_PRO + cVL_DESP + cVL_IPI, cAL_REDUCAO_ICMS_ST));
                cVL_BASE2 = aliqSt > Decimal(0)
                                ? R2(vezes(baseP, Decimal(1) + dividido(cAL_VALOR_AGREGADO, Decimal(100))))
                                : Decimal(0);
                if (cargaMedia != S) {
                    valorSt = R2(percentual(aliqSt, cVL_BASE2) - percentual(aliq, base1));
                } else {
                    // Average load: the recipient's rate over the line's value.
                    valorSt = R2(percentual(dest.poCargaMedia,
                                            cVL_PRO + cVL_IPI + frete + seguro + outras - descontoLinha));
                    cVL_BASE2 = aliqSt > Decimal(0) ? dividido(cVL_ICMS + valorSt, dividido(aliqSt, Decimal(100)))
                                                    : Decimal(0);
                }
            }
            st.cVT_BASE_ICMS_SUBST += cVL_BASE2;
            st.cVL_ICMS_PREVISTO += valorSt;
            out.vlBaseIcmsSubst = R2(cVL_BASE2);
            out.poIcmsSubst = aliqSt;
            out.vlIcmsSubst = valorSt;
        }
    }

    // 20. FCP for interstate sales to final consumers, and the IPI of returns.
    const bool consumidorFinalInterestadual = dest.idStEstadoEntrega == 2 && dest.ctCategoria == QLatin1String("C")
                                              && dest.ctContribuinteIcms != S;
    const Decimal bcFcp = baseIcms;
    Decimal poFcp, vlFcp, bcFcpUfDest;
    if (in(sTipoTributacao, {"00", "10", "20", "51", "70", "90"}) && consumidorFinalInterestadual) {
        poFcp = bcFcp.isZero() ? Decimal(0) : consultas.percentualFCP(cab.sgEstado);
        vlFcp = R2(percentual(poFcp, bcFcp));
        bcFcpUfDest = bcFcp;
    }
    Decimal bcFcpSt = cVL_BASE2, poFcpSt, vlFcpSt;
    if ((in(sTipoTributacao, {"10", "30", "70", "90"}) || in(st.sCD_CSOSN_RegraICMS, {"201", "202", "203"}))
        && consumidorFinalInterestadual) {
        poFcpSt = bcFcpSt.isZero() ? Decimal(0) : poFcp;
        vlFcpSt = R2(percentual(poFcp, bcFcpSt) - vlFcp);
        st.cVT_FCPST += vlFcpSt;
    } else {
        bcFcpSt = Decimal(0);
    }
    Decimal poDevol, vlIpiDevol;
    if (st.iidFinalidadeEmissao == 4 && st.sEmpresaTributaIPI == QLatin1String("N")) {
        // A company that does not levy IPI returns the IPI its supplier
        // charged: the product's rate over the line and its import tax.
        poDevol = Decimal(100);
        vlIpiDevol = R2(percentual(produto.poAliquotaIpi, cVL_PRO + importacao));
        st.cVT_IPIDEVOL += vlIpiDevol;
    }
    out.vlBcFcp = Decimal(0);
    out.poFcp = Decimal(0);
    out.vlFcp = Decimal(0);
    out.vlBcFcpSt = bcFcpSt;
    out.poFcpSt = poFcpSt;
    out.vlFcpSt = vlFcpSt;
    out.vlBcFcpUfDest = bcFcpUfDest;
    out.poDevol = poDevol;
    out.vlIpiDevol = vlIpiDevol;
    out.poFcpUfDest = poFcp;
    out.vlFcpUfDest = vlFcp;

    // 22. IBS/CBS of the regimes that carry it.
    out.aplicarIBSCBS = (regime == kRegimePisCofinsItem || st.sRegimeSimplesHibrido == S) && nat.stTribIbsCbs == S
                        && nat.stCalcularImpostos == S;
    return out;
}

}  // namespace fiscal
