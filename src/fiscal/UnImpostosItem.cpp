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
// base x rate / 100 computed whole and rounded once: a four-place rate keeps
// all its digits (33,3333 % of 10.000,00 is 3.333,33, not 3.333,00).
Decimal percentual(Decimal rate, Decimal base) { return shared::proportionHalfEven(base, rate, Decimal(100)); }
Decimal vezesRazao(Decimal amount, double ratio)  // the calculation's ratios are binary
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

[[noreturn]] void recusaItem(const QString& texto, Icon icone, int idItem, bool aba = false, bool detalhes = false)
{
    RecusaCalculo r;
    r.texto = texto;
    r.icone = icone;
    r.abaProdutos = aba;
    r.detalhesProduto = detalhes;
    r.idNfComercioItem = idItem;
    throw RecusaLancada{r};
}

// base x (100 - percent) / 100, rounded once.
Decimal reduzida(Decimal base, Decimal percent)
{
    return shared::proportionHalfEven(base, Decimal(100) - percent, Decimal(100));
}

// base x (100 + percent) / 100, rounded once (the value added to an ST base).
Decimal acrescida(Decimal base, Decimal percent)
{
    return shared::proportionHalfEven(base, Decimal(100) + percent, Decimal(100));
}

// value / (1 - rate / 100) as value x 100 / (100 - rate), rounded once: the
// base that holds its own tax.
Decimal porDentro(Decimal value, Decimal rate) { return shared::proportionHalfEven(value, Decimal(100), Decimal(100) - rate); }

// The CFOP kinds' refusals when the operation type lacks the CFOP, with the
// field of the operation type that holds it (its register labels them by
// number) and the way to it from the open document.
QString mensagemCfop(const QString& tipo)
{
    struct Texto {
        const char* tipo;
        const char* mensagem;
        const char* campo;
    };
    static const Texto textos[] = {
        {"1", "Informe o CFOP desta Natureza de Operação para Produto de Terceiros s/ ST", "CFOP"},
        {"2", "Informe o CFOP desta Natureza de Operação para Produto de Terceiros c/ ST", "2º CFOP"},
        {"3", "Informe o CFOP desta Natureza de Operação para Serviços", "3º CFOP (Serviços)"},
        {"4", "Informe o CFOP desta Natureza de Operação para Produção Própria s/ ST", "4º CFOP"},
        {"5", "Informe o CFOP desta Natureza de Operação para Produção Própria c/ ST", "5º CFOP"},
    };
    for (const Texto& t : textos)
        if (tipo == QLatin1String(t.tipo))
            return QString::fromUtf8(t.mensagem)
                   + QStringLiteral(" no campo \"%1\" da aba \"4. Opções para Impressão\" (botão \"Consultar\" ao lado da"
                                    " Natureza de Operação).")
                         .arg(QString::fromUtf8(t.campo));
    return {};
}

// The line's tax computation as it goes: what the document gives, what
// each block leaves for the next, and the line's result.
struct ImpostosEmCalculo {
    ImpostosEmCalculo(const LinhaCalculo& l, const ProdutoCalculo& p, const CabecalhoCalculo& h,
                      const NaturezaCalculo& n, const DestinatarioCalculo& d, const ParametrosCalculo& pr,
                      ConsultasFiscais& q, EstadoCalculo& e, ImpostosLinha& o)
        : linha(l), produto(p), cab(h), nat(n), dest(d), par(pr), consultas(q), st(e), out(o)
    {
    }

    const LinhaCalculo& linha;
    const ProdutoCalculo& produto;
    const CabecalhoCalculo& cab;
    const NaturezaCalculo& nat;
    const DestinatarioCalculo& dest;
    const ParametrosCalculo& par;
    ConsultasFiscais& consultas;
    EstadoCalculo& st;
    ImpostosLinha& out;
    const QString S = QStringLiteral("S");
    bool icmsTributado = false;
    int regime = 0;

    // 1 to 4
    Decimal cVL_PRO;
    double f = 0.0;  // the line's share of the products: a ratio, binary by definition
    Decimal frete, seguro, outras, descontoLinha;
    int enquadramento = 0;
    Decimal importacao;
    // 5, 6
    QString cstIpi, cstPis, cstCofins;
    Decimal poPis, bcPis, vlPis, poCofins, bcCofins, vlCofins;
    Decimal cAL_IPI, cVL_IPI, baseIpi, isentoIpi;
    // 7 to 17
    ConsultasFiscais::ResultadoRegra achada;
    RegraICMS regra;
    bool semRegra = false;
    Decimal aliqIcms, baseIcms, icmsTruncado, isentoIcms, cVL_ICMS, icmsOperacao, difPercentual, icmsDiferido;
    Decimal cAL_REDUCAO_ICMS, cAL_VALOR_AGREGADO, cAL_ICMS_REGRA, cAL_REDUCAO_BC_ICMS, cAL_ICMS_REGRA_ST,
        cAL_REDUCAO_ICMS_ST;
    int iTRIBUTACAO_ICMS = 0;
    int iREGRA_ICMS = 0;
    QString cargaMedia, baseReal, origem, cst, tipoCfop, cfop, sCodigo;
    QString sTipoTributacao;
    QString csosn;
    // 19
    Decimal cVL_BASE2;
};

// 1. Line total and the apportionment factor.
void TotalEFatorLinha(ImpostosEmCalculo& c)
{
    c.cVL_PRO = c.linha.vlTotal;
    c.f = c.cab.vlProdutos > Decimal(0) ? c.cVL_PRO.toDouble() / c.cab.vlProdutos.toDouble() : 0.0;  // a ratio
}

// 2. Expense shares, carrying the rounding remainders from line to line;
// only the freight's remainder is dropped once it reaches a cent.
void ParcelasDespesas(ImpostosEmCalculo& c)
{
    EstadoCalculo& st = c.st;
    if (R2(st.cRestoValorFreteAjust) >= Decimal::fromUnits(100))
        st.cRestoValorFreteAjust = Decimal(0);
    auto parcela = [&](Decimal h, Decimal& resto) {
        const Decimal hf = vezesRazao(h, c.f);
        const Decimal share = R2(R2(hf) + resto);
        resto = resto + hf - R2(hf);
        return share;
    };
    c.frete = parcela(c.cab.vlFrete, st.cRestoValorFreteAjust);
    c.seguro = parcela(c.cab.vlSeguro, st.cRestoValorSeguroAjust);
    c.outras = parcela(c.cab.vlOutDespesas, st.cRestoOutrasDespAjust);
    c.descontoLinha = vezesRazao(c.cab.vlDesconto, c.f);
}

// 3. The line's flags and the product's IPI classification.
void FlagsLinha(ImpostosEmCalculo& c)
{
    c.out.stManterPreco = c.linha.stManterPreco.isEmpty() ? QStringLiteral("N") : c.linha.stManterPreco;
    c.out.stFixarCfop = c.linha.stFixarCfop.isEmpty() ? QStringLiteral("N") : c.linha.stFixarCfop;
    c.enquadramento =
        c.produto.cdEnquadramentoIpi.trimmed().isEmpty() ? 999 : c.produto.cdEnquadramentoIpi.trimmed().toInt();
}

// 5. PIS, COFINS and the default CSTs.
void PisCofins(ImpostosEmCalculo& c)
{
    const QString& S = c.S;
    const ProdutoCalculo& produto = c.produto;
    const EstadoCalculo& st = c.st;
    if (c.regime != kRegimePisCofinsItem) {
        c.cstPis = QStringLiteral("99");
        c.cstCofins = QStringLiteral("99");
    } else {
        const bool entrada = in(QString::number(c.cab.idTpMovEstoque), {"1", "3", "5"});
        c.cstIpi = st.sOperacaoTributaIPI == S ? (entrada ? produto.cdCstIpiEnt : produto.cdCstIpiSai)
                                               : QString::fromLatin1(entrada ? "49" : "99");
        if (PisCofinsExtintos(c.cab.dtEmissao)) {
            // Extinct whatever the flags say: no incidence, no value.
            c.cstPis = c.cstCofins = QString::fromLatin1(entrada ? "74" : "08");
            return;
        }
        auto tributo = [&](const QString& flag, const QString& cstEnt, const QString& cstSai, Decimal poEnt,
                           Decimal poSai, QString& cst, Decimal& po, Decimal& bc, Decimal& vl) {
            if (flag == S) {
                cst = entrada ? cstEnt : cstSai;
                po = entrada ? poEnt : poSai;
                bc = po > Decimal(0) ? c.cVL_PRO : Decimal(0);
                vl = percentual(po, bc);
            } else {
                cst = QString::fromLatin1(entrada ? "98" : "49");
            }
        };
        tributo(st.sOperacaoTributaPIS, produto.cdCstPisEnt, produto.cdCstPisSai, produto.poPisEnt, produto.poPisSai,
                c.cstPis, c.poPis, c.bcPis, c.vlPis);
        tributo(st.sOperacaoTributaCOFINS, produto.cdCstCofinsEnt, produto.cdCstCofinsSai, produto.poCofinsEnt,
                produto.poCofinsSai, c.cstCofins, c.poCofins, c.bcCofins, c.vlCofins);
    }
}

// 6. IPI.
void Ipi(ImpostosEmCalculo& c)
{
    if (c.st.sOperacaoTributaIPI == c.S && c.st.sEmpresaTributaIPI == c.S) {
        c.cAL_IPI = c.produto.poAliquotaIpi;
        if (c.cAL_IPI > Decimal(0))
            c.cVL_IPI = R2(percentual(c.cAL_IPI, c.cVL_PRO + c.importacao));
    }
    if (c.cAL_IPI > Decimal(0))
        c.baseIpi = c.cVL_PRO + c.importacao;
    else
        c.isentoIpi = c.cVL_PRO + c.importacao;
}

// 7. The line's ICMS rule.
void RegraLinha(ImpostosEmCalculo& c)
{
    c.achada = c.consultas.regraICMS(c.linha, c.produto);
    // A line without a rule carries no value of another line's rule.
    c.regra = c.achada.regra.value_or(RegraICMS());
    c.st.sST_SUBST_TRIB = c.regra.sST_SUBST_TRIB;
    c.st.sCD_CSOSN_RegraICMS = c.regra.sCD_CSOSN_RegraICMS;
}

// 8. A refused rule stops a taxed or fiscal operation; elsewhere the
// line goes on without ICMS, ST, CST, origin or CFOP.
void RecusaSemRegra(ImpostosEmCalculo& c)
{
    c.semRegra = !c.achada.erro.isEmpty();
    if (c.semRegra && (c.st.sOperacaoTributaICMS == c.S || c.cab.idModeloDocFiscal != 0))
        recusaItem(c.achada.erro, Icon::Error, c.linha.idNfComercioItem, true, true);
}

// 9. The rule's values, when ICMS is taxed.
void ValoresRegra(ImpostosEmCalculo& c)
{
    const RegraICMS& regra = c.regra;
    c.sTipoTributacao = regra.sTipoTributacao;
    if (c.icmsTributado) {
        c.iTRIBUTACAO_ICMS = regra.idTributICMS;
        c.cAL_REDUCAO_ICMS = regra.nRedutorICMS;
        c.cAL_VALOR_AGREGADO = regra.nMVA;
        c.cAL_ICMS_REGRA = regra.nAliquotaICMS;
        c.cAL_REDUCAO_BC_ICMS = regra.nRedutorBC;
        c.cAL_ICMS_REGRA_ST = regra.nAliquotaICMS_ST;
        c.cAL_REDUCAO_ICMS_ST = regra.nRedutorICMS_ST;
        c.iREGRA_ICMS = regra.idRegraICMS;
        c.cargaMedia = regra.sCarga_Media_Regra_ICMS;
        c.baseReal = regra.sBaseRealICMSST;
    }
}

// 10. Origin of the goods.
void OrigemMercadoria(ImpostosEmCalculo& c)
{
    if (c.produto.dsOrigemMerc.trimmed().isEmpty()) {
        if (c.st.sOperacaoTributaICMS == c.S || c.cab.idModeloDocFiscal != 0)
            recusaItem(QStringLiteral("Informe a Origem da mercadoria no cadastro do item ") + QString::number(c.st.iNoItem),
                   Icon::Error, c.linha.idNfComercioItem);
    } else {
        c.origem = c.produto.dsOrigemMerc.left(1);
    }
}

// 11. The CSOSN of the rule, for NF-e of the simplified regime.
// An imported line applies no rule (it keeps its supplier's codes),
// so there is no rule CSOSN to hold it to.
void CsosnRegra(ImpostosEmCalculo& c)
{
    if (c.regime == kRegimeSimplesNacional && c.cab.idModeloDocFiscal == 55 && !c.par.xmlImportado)
        if (const ResultadoCST falha =
                ValidaCSOSNRegraICMS(c.regra.sCD_CSOSN_RegraICMS, c.regra.dsRegraICMS, c.st.cPoCreditoICMSEmpresa))
            recusaItem(falha->mensagem, falha->icone, c.linha.idNfComercioItem);
}

// 12. Situation codes the rule imposes.
void CodigosRegra(ImpostosEmCalculo& c)
{
    const RegraICMS& regra = c.regra;
    if (c.iREGRA_ICMS != 0) {
        if (!regra.cdCstIpi.trimmed().isEmpty()) {
            c.cstIpi = regra.cdCstIpi;
            c.enquadramento = regra.cdEnquadramentoIpi.trimmed().toInt();
            c.cAL_IPI = Decimal(0);
            c.cVL_IPI = Decimal(0);
        }
        if (!regra.cdCstPis.trimmed().isEmpty()) {
            c.cstPis = regra.cdCstPis;
            c.poPis = Decimal(0);
            c.vlPis = Decimal(0);
        }
        if (!regra.cdCstCofins.trimmed().isEmpty()) {
            c.cstCofins = regra.cdCstCofins;
            c.poCofins = Decimal(0);
            c.vlCofins = Decimal(0);
        }
    }
}

// 13. ICMS.
void Icms(ImpostosEmCalculo& c)
{
    const QString& S = c.S;
    EstadoCalculo& st = c.st;
    if (c.icmsTributado && c.regime != kRegimeSimplesNacional) {
        if (c.cAL_ICMS_REGRA > Decimal(0)) {
            c.aliqIcms = c.cAL_ICMS_REGRA;
            c.baseIcms = c.cVL_PRO;
            if (c.linha.ctRevendedor == QLatin1String("C") || st.sSomarICMSTotalDocumento == S)
                c.baseIcms += c.cVL_IPI;
            if (st.sSomarICMSTotalDocumento == S)
                c.baseIcms += c.importacao + c.vlPis + c.vlCofins;
            c.baseIcms += c.seguro + c.outras - c.descontoLinha;
            if (c.cab.idTpFrete != 2)
                c.baseIcms += c.frete;
            if (!c.cAL_REDUCAO_BC_ICMS.isZero())
                c.baseIcms = R2(reduzida(c.baseIcms, c.cAL_REDUCAO_BC_ICMS));
            // ICMS inside its own base (imports): gross the base up.
            if (st.sSomarICMSTotalDocumento == S)
                c.baseIcms = R2(porDentro(c.baseIcms, c.aliqIcms));
            st.cVT_BASE_ICMS += R2(c.baseIcms);
            c.icmsTruncado = T2(percentual(c.aliqIcms, c.baseIcms));
            c.cVL_ICMS = R2(percentual(c.aliqIcms, c.baseIcms));
        } else {
            c.isentoIcms = c.cVL_PRO + c.frete + c.seguro + c.outras - c.descontoLinha;
        }
        if (c.cAL_REDUCAO_ICMS > Decimal(0)) {
            // Deferral: part of the operation's ICMS is left to a later stage.
            c.icmsOperacao = R2(percentual(c.aliqIcms, c.baseIcms));
            c.difPercentual = c.cAL_REDUCAO_ICMS;
            c.icmsDiferido = R2(percentual(c.difPercentual, c.icmsOperacao));
            c.cVL_ICMS = c.icmsOperacao - c.icmsDiferido;
        }
        st.cVT_ICMS += c.cVL_ICMS;
    } else {
        c.isentoIcms = R2(vezesRazao(c.cVL_PRO, st.cFatorAjuste));
    }
}

// 14. The classification letter: the NCM's place in the document's list.
void LetraClassificacao(ImpostosEmCalculo& c)
{
    const QString ncm = c.produto.dsCodigoIpi.trimmed();
    if (!ncm.isEmpty()) {
        for (int i = 0; i < c.st.sCodigoFiscal.size() && i < 20; ++i) {
            if (c.st.sCodigoFiscal.at(i) == ncm) {
                c.sCodigo = QString(QChar(QLatin1Char('A').unicode() + i));
                break;
            }
        }
    }
}

// 16. CFOP by the product's obtention and the substitution of the rule.
void CfopLinha(ImpostosEmCalculo& c)
{
    const NaturezaCalculo& nat = c.nat;
    c.tipoCfop = QStringLiteral("1");
    const bool fixo = c.linha.stFixarCfop == c.S;
    const bool producao = c.produto.cdFormaObtencao == QLatin1String("P");
    if (fixo) {
        c.cfop = c.linha.cdCfop;
    } else if (producao) {
        c.tipoCfop = QStringLiteral("4");
        c.cfop = nat.cdCfop4;
    } else {
        c.cfop = nat.cdCfop;
    }
    if (c.st.sST_SUBST_TRIB == c.S) {
        c.tipoCfop = QStringLiteral("2");
        if (!fixo) {
            if (producao) {
                c.tipoCfop = QStringLiteral("5");
                c.cfop = nat.cdCfop5;
            } else {
                c.cfop = nat.cdCfop2;
            }
        }
    }
    if (c.cfop.trimmed().isEmpty() && nat.idModeloDocFiscal != 0)
        recusaItem(mensagemCfop(c.tipoCfop), Icon::Warning, c.linha.idNfComercioItem);
}

// 17. CST or CSOSN, never both.
void CstOuCsosn(ImpostosEmCalculo& c)
{
    c.csosn = c.st.sCD_CSOSN_RegraICMS;
    if (c.st.sST_OPERACAO_SIMPLES_NACIONAL == c.S)
        c.cst.clear();
    else
        c.csosn.clear();
}

// 18. The first update.
void PrimeiraAtualizacao(ImpostosEmCalculo& c)
{
    ImpostosLinha& out = c.out;
    const bool semRegra = c.semRegra;
    out.idTributIcms = c.iTRIBUTACAO_ICMS;
    out.cdIpi = c.sCodigo;
    out.cdRegra = semRegra ? QString() : c.regra.sCodigoRegra;
    out.poAliqIcms = c.aliqIcms;
    out.cdSituacaoTributaria = c.cst;
    out.idOrigemMerc = c.origem;
    out.cdCsosn = c.csosn.trimmed();
    out.cdBenef = semRegra ? QString() : c.regra.sCD_BENEF_RegraICMS.trimmed();
    out.vlBaseTotalIcms = R2(c.baseIcms);
    out.poReducaoIcms = c.cAL_REDUCAO_BC_ICMS;
    out.vlIcms = R2(c.cVL_ICMS);
    out.vlIcmsMin = c.icmsTruncado;
    out.poValAgregado = c.cAL_VALOR_AGREGADO;
    out.cdCstIpi = c.cstIpi;
    out.cdCstPis = c.cstPis;
    out.cdCstCofins = c.cstCofins;
    out.cdEnquadramentoIpi = c.enquadramento;
    out.vlIcmsOp = R2(c.icmsOperacao);
    out.vlIcmsDif = R2(c.icmsDiferido);
    out.poDifIcms = R2(c.difPercentual);
    out.vlBaseIpi = R2(c.baseIpi);
    out.vlIpi = R2(c.cVL_IPI);
    out.poAliqIpi = c.cAL_IPI;
    out.vlBcPis = R2(c.bcPis);
    out.poPis = R2(c.poPis);
    out.vlPis = R2(c.vlPis);
    out.vlBcCofins = R2(c.bcCofins);
    out.poCofins = R2(c.poCofins);
    out.vlCofins = R2(c.vlCofins);
    out.vlBaseIsentoIpi = R2(c.isentoIpi);
    out.vlBaseIsentoIcms = R2(c.isentoIcms);
    out.noCfop = semRegra ? QString() : c.tipoCfop;
    out.cdCfop = c.cfop.trimmed();
    out.idRegraIcms = semRegra ? 0 : c.regra.idRegraICMS;
}

// 19. ICMS-ST.
void IcmsSt(ImpostosEmCalculo& c)
{
    const QString& S = c.S;
    EstadoCalculo& st = c.st;
    const Decimal cVL_PRO = c.cVL_PRO;
    if (c.icmsTributado) {
        if (c.cargaMedia == S && c.dest.poCargaMedia.isZero())
            recusaItem(QStringLiteral("Não foi possível calcular o ICMS ST do item ") + QString::number(st.iNoItem)
                       + QStringLiteral(" pois não foi informada a Carga Média, no Cadastro do Cliente / Outras "
                                        "Informações / Tributação. "),
                   Icon::Error, c.linha.idNfComercioItem);
        // The line's share of the document expenses, in proportion to its value.
        const Decimal cVL_DESP =
            st.cVT_PRO > Decimal(0) ? R2(shared::proportionHalfEven(st.cVT_DESP, cVL_PRO, st.cVT_PRO)) : Decimal(0);
        if (st.sST_SUBST_TRIB == S) {
            const Decimal aliq = c.cAL_ICMS_REGRA;
            const Decimal aliqSt = c.cAL_ICMS_REGRA_ST;
            Decimal valorSt;
            if (c.baseReal == S) {
                // Real base: the price already holds the whole chain's ICMS.
                const Decimal proprio = R2(percentual(aliq, cVL_PRO));
                c.cVL_BASE2 = R2(porDentro(cVL_PRO - proprio, aliqSt));
                valorSt = R2(percentual(aliqSt, c.cVL_BASE2) - proprio);
            } else {
                // The line's discount leaves both bases as it leaves the
                // own ICMS base: the buyer never pays it.
                const Decimal liquido = cVL_PRO + cVL_DESP - c.descontoLinha;
                const Decimal base1 = R2(reduzida(liquido, c.cAL_REDUCAO_BC_ICMS));
                const Decimal baseP = R2(reduzida(liquido + c.cVL_IPI, c.cAL_REDUCAO_ICMS_ST));
                c.cVL_BASE2 = aliqSt > Decimal(0)
                                  ? R2(acrescida(baseP, c.cAL_VALOR_AGREGADO))
                                  : Decimal(0);
                if (c.cargaMedia != S) {
                    valorSt = R2(percentual(aliqSt, c.cVL_BASE2) - percentual(aliq, base1));
                } else {
                    // Average load: the recipient's rate over the line's value.
                    valorSt = R2(percentual(c.dest.poCargaMedia,
                                            cVL_PRO + c.cVL_IPI + c.frete + c.seguro + c.outras - c.descontoLinha));
                    c.cVL_BASE2 = aliqSt > Decimal(0)
                                      ? shared::proportionHalfEven(c.cVL_ICMS + valorSt, Decimal(100), aliqSt)
                                      : Decimal(0);
                }
            }
            st.cVT_BASE_ICMS_SUBST += c.cVL_BASE2;
            st.cVL_ICMS_PREVISTO += valorSt;
            c.out.vlBaseIcmsSubst = R2(c.cVL_BASE2);
            c.out.poIcmsSubst = aliqSt;
            c.out.vlIcmsSubst = valorSt;
        }
    }
}

// 20. FCP for interstate sales to final consumers, and the IPI of returns.
void FcpEIpiDevolucao(ImpostosEmCalculo& c)
{
    const QString& S = c.S;
    const DestinatarioCalculo& dest = c.dest;
    EstadoCalculo& st = c.st;
    ImpostosLinha& out = c.out;
    const bool consumidorFinalInterestadual = dest.idStEstadoEntrega == 2 && dest.ctCategoria == QLatin1String("C")
                                              && dest.ctContribuinteIcms != S;
    const Decimal bcFcp = c.baseIcms;
    Decimal poFcp, vlFcp, bcFcpUfDest;
    if (in(c.sTipoTributacao, {"00", "10", "20", "51", "70", "90"}) && consumidorFinalInterestadual) {
        poFcp = bcFcp.isZero() ? Decimal(0) : c.consultas.percentualFCP(c.cab.sgEstado);
        vlFcp = R2(percentual(poFcp, bcFcp));
        bcFcpUfDest = bcFcp;
    }
    Decimal bcFcpSt = c.cVL_BASE2, poFcpSt, vlFcpSt;
    if ((in(c.sTipoTributacao, {"10", "30", "70", "90"}) || in(st.sCD_CSOSN_RegraICMS, {"201", "202", "203"}))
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
        vlIpiDevol = R2(percentual(c.produto.poAliquotaIpi, c.cVL_PRO + c.importacao));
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
}

}  // namespace

ImpostosLinha CalcularImpostosItens(const LinhaCalculo& linha, const ProdutoCalculo& produto,
                                    const CabecalhoCalculo& cab, const NaturezaCalculo& nat,
                                    const DestinatarioCalculo& dest, const ParametrosCalculo& par,
                                    ConsultasFiscais& consultas, EstadoCalculo& st)
{
    ImpostosLinha out;
    ImpostosEmCalculo c(linha, produto, cab, nat, dest, par, consultas, st, out);
    c.icmsTributado = st.sOperacaoTributaICMS == c.S && st.sEmpresaTributaICMS == c.S;
    c.regime = st.iIdRegimeTributarioEmpresa;
    out.idNfComercioItem = linha.idNfComercioItem;
    out.gravaRegraEValores = !par.xmlImportado;
    out.gravaIpiPisCofins = linha.noAdicao == 0 && linha.noItemAdicao == 0;

    TotalEFatorLinha(c);
    ParcelasDespesas(c);
    FlagsLinha(c);
    // 4. Import tax.
    c.importacao = linha.vlImpostoImportacao;
    PisCofins(c);
    Ipi(c);
    RegraLinha(c);
    RecusaSemRegra(c);
    if (!c.semRegra) {
        ValoresRegra(c);
        OrigemMercadoria(c);
        CsosnRegra(c);
        CodigosRegra(c);
        Icms(c);
        LetraClassificacao(c);
        // 15. CST.
        c.cst = c.origem + c.sTipoTributacao;
        CfopLinha(c);
    }
    CstOuCsosn(c);
    PrimeiraAtualizacao(c);
    IcmsSt(c);
    FcpEIpiDevolucao(c);
    // 22. IBS/CBS of the regimes that carry it.
    out.aplicarIBSCBS = (c.regime == kRegimePisCofinsItem || st.sRegimeSimplesHibrido == c.S)
                        && nat.stTribIbsCbs == c.S && nat.stCalcularImpostos == c.S;
    return out;
}

}  // namespace fiscal
