#include "fiscal/UnImpostosDigitados.h"

#include "platform/core/Messages.h"
#include "platform/db/Sql.h"

#include <QStringList>

namespace fiscal {

using platform::db::dec;
using platform::db::exec;
using platform::db::open;
using platform::db::Rows;

namespace {

using LargoDigitado = __int128;

// Amounts are worked exactly on their ten-thousandths; the ratios of the
// spreading are kept at six places (millionths), as the calculation defines
// them, and each share comes back to cents by one rounding.
std::int64_t unidadesDigitado(Decimal v) { return v.toScaled(-Decimal::places); }

// n / d in cents: half up (away from zero on a tie) or truncated.
Decimal centavosDigitado(LargoDigitado n, LargoDigitado d, bool trunca)
{
    if (d == 0)
        return Decimal();
    if (d < 0) {
        n = -n;
        d = -d;
    }
    const bool negativo = n < 0;
    const LargoDigitado a = negativo ? -n : n;
    LargoDigitado c = trunca ? a / d : (a * 2 + d) / (2 * d);
    if (negativo)
        c = -c;
    return Decimal::fromScaled(static_cast<std::int64_t>(c), -2);
}

// R6(parte / todo) in millionths; 0 when todo is not positive.
std::int64_t fatorDigitado(Decimal parte, Decimal todo)
{
    const LargoDigitado t = unidadesDigitado(todo);
    if (t <= 0)
        return 0;
    const LargoDigitado n = LargoDigitado(unidadesDigitado(parte)) * 1000000;
    const bool negativo = n < 0;
    const LargoDigitado a = negativo ? -n : n;
    const LargoDigitado f = (a * 2 + t) / (2 * t);
    return static_cast<std::int64_t>(negativo ? -f : f);
}

// R2(v x fator) with the factor in millionths.
Decimal r2FatorDigitado(Decimal v, std::int64_t fator)
{
    return centavosDigitado(LargoDigitado(unidadesDigitado(v)) * fator, LargoDigitado(100000000), false);
}

// v x parte / todo in cents, exact before the rounding.
Decimal razaoDigitado(Decimal v, Decimal parte, Decimal todo, bool trunca)
{
    return centavosDigitado(LargoDigitado(unidadesDigitado(v)) * unidadesDigitado(parte),
                            LargoDigitado(unidadesDigitado(todo)) * 100, trunca);
}

bool tributoSTDigitado(int t) { return t == 10 || t == 30 || t == 60 || t == 70; }
bool tributoProprioDigitado(int t) { return t == 0 || t == 10 || t == 20 || t == 70; }

const Decimal kCentavoDigitado = Decimal::fromScaled(1, -2);

ResultadoDigitados rateiaDigitados(const CabecalhoDigitado& cab, const std::vector<LinhaDigitada>& linhas,
                                   const OpcoesDigitados& op, bool verificacao, const AceitesDigitados& ac)
{
    const QString S = QStringLiteral("S");
    ResultadoDigitados r;
    const Decimal e = cab.vlFrete + cab.vlSeguro + cab.vlOutDespesas;
    Decimal somaIcms, somaSt;
    for (const LinhaDigitada& l : linhas) {
        if (l.poAliqIcms > Decimal())
            somaIcms += l.vlTotalAjustado;
        if (tributoSTDigitado(l.idTributIcms))
            somaSt += l.vlTotal;
    }
    const std::int64_t fAjuste = fatorDigitado(cab.vlProdutos + e - cab.vlDesconto, cab.vlProdutos);
    Decimal x = e - cab.vlDesconto;
    if (op.sSomarICMSTotalDocumento == S)
        x += cab.vlIcms;
    const bool icmsAceito = ac.base || ac.valor;
    const bool stAceito = ac.baseSt || ac.valorSt;
    const bool entrada = cab.idTpMovEstoque == 1 || cab.idTpMovEstoque == 3 || cab.idTpMovEstoque == 5;
    const bool simples = op.sST_OPERACAO_SIMPLES_NACIONAL == S;

    Decimal sAjustado, sBase, sIcms, sBaseSt, sSt, sDesconto, sFrete, sSeguro, sOutras;
    int iBase = -1, iIcms = -1, iBaseSt = -1, iSt = -1;
    for (const LinhaDigitada& l : linhas) {
        LinhaRateada o;
        o.id = l.id;
        const int i = int(r.linhas.size());
        const std::int64_t fLinha = cab.vlProdutos.isZero() ? 0 : fatorDigitado(l.vlTotal, cab.vlProdutos);
        const bool comIcms = l.poAliqIcms > Decimal() && somaIcms > Decimal();
        const bool st = tributoSTDigitado(l.idTributIcms);
        const std::int64_t fSt = st && somaSt > Decimal() && stAceito ? fatorDigitado(l.vlTotal, somaSt) : 0;
        if (l.poAliqIcms > Decimal() && icmsAceito)
            iBase = iIcms = i;
        if (st && stAceito)
            iBaseSt = iSt = i;
        // The ICMS share of the line: exact in the spreading of everything,
        // at six places in the check.
        auto parteIcms = [&](Decimal v, bool trunca) {
            if (!comIcms)
                return Decimal();
            if (!verificacao)
                return razaoDigitado(v, l.vlTotalAjustado, somaIcms, trunca);
            const std::int64_t f = fatorDigitado(l.vlTotalAjustado, somaIcms);
            return centavosDigitado(LargoDigitado(unidadesDigitado(v)) * f, LargoDigitado(100000000), trunca);
        };

        // IPI
        o.poAliqIpi = l.poAliqIpi;
        o.vlIpi = l.vlIpi;
        if (l.poAliqIpi > Decimal()) {
            o.vlBaseIpi = l.vlTotal;
            if (verificacao && cab.idFinalidadeNfe != -265)
                o.vlIpi = razaoDigitado(l.poAliqIpi, l.vlTotal, Decimal(100), false);
        } else {
            o.vlBaseIsentoIpi = l.vlTotal;
            if (verificacao && cab.idFinalidadeNfe != -265)
                o.vlIpi = Decimal();
        }
        o.escreveAliqIpi = verificacao;
        o.vlTotalAjustado = centavosDigitado(
            (LargoDigitado(unidadesDigitado(l.vlTotal + l.vlIpi)) * 1000000) + LargoDigitado(unidadesDigitado(x)) * fLinha
                + LargoDigitado(unidadesDigitado(cab.vlIcmsSubst)) * fSt,
            LargoDigitado(100000000), false);

        // CST and CFOP
        o.cst = l.cdSituacaoTributaria.trimmed();
        if (!verificacao && o.cst.isEmpty())
            o.cst = l.idOrigemMerc + QStringLiteral("%1").arg(l.idTributIcms, 2, 10, QLatin1Char('0'));
        o.idOrigemMerc = l.idOrigemMerc;  // the product's, written by the check
        o.noCfop = l.noCfop.trimmed().isEmpty() ? QStringLiteral("1") : l.noCfop;
        o.escreveCfop = !verificacao;
        const QString cfop = l.stFixarCfop == S ? l.cdCfop : cab.cfopNatureza;
        o.cdCfop = cfop.trimmed().isEmpty() ? cab.cfopNatureza : cfop;

        // ICMS
        o.escreveBase = !verificacao || ac.base;
        o.escreveIcms = !verificacao || ac.valor;
        o.escreveBaseSt = !verificacao || ac.baseSt;
        o.escreveSt = !verificacao || ac.valorSt;
        o.vlBaseIcms = l.vlBaseTotalIcms;
        o.vlIcms = l.vlIcms;
        o.vlBaseIcmsSubst = l.vlBaseIcmsSubst;
        o.vlIcmsSubst = l.vlIcmsSubst;
        if (o.escreveBase) {
            o.vlBaseIcms = cab.vlProdutos > Decimal() ? parteIcms(cab.vlBaseIcms, false) : l.vlBaseTotalIcms;
            o.vlBaseIsentoIcms = l.poAliqIcms > Decimal() ? Decimal() : r2FatorDigitado(l.vlTotal, fAjuste);
        }
        if (o.escreveIcms) {
            // Without the base spread, the line's own ICMS stands on its
            // stored base.
            if (tributoProprioDigitado(l.idTributIcms))
                o.vlIcms = razaoDigitado(l.poAliqIcms, o.escreveBase ? o.vlBaseIcms : l.vlBaseTotalIcms, Decimal(100),
                                         true);
            else
                o.vlIcms = parteIcms(cab.vlIcms, true);
        }
        if (o.escreveBaseSt)
            o.vlBaseIcmsSubst = r2FatorDigitado(cab.vlBaseIcmsSubst, fSt);
        if (o.escreveSt)
            o.vlIcmsSubst = r2FatorDigitado(cab.vlIcmsSubst, fSt);

        // shares
        o.vlDesconto = r2FatorDigitado(cab.vlDesconto, fLinha);
        o.vlFrete = r2FatorDigitado(cab.vlFrete, fLinha);
        o.vlSeguro = r2FatorDigitado(cab.vlSeguro, fLinha);
        o.vlOutras = r2FatorDigitado(cab.vlOutDespesas, fLinha);

        // IPI, PIS and COFINS situations
        o.escreveImportacao = l.noAdicao == 0 && l.noItemAdicao == 0;
        const Decimal cem(100);
        if (verificacao) {
            o.cstIpi = o.cstPis = o.cstCofins = QStringLiteral("99");
            if (op.sST_SAIDA_DEVOLUCAO == S && simples) {
                o.csosn = QStringLiteral("900");
                r.vlIpiSimplesNacional += o.vlIpi;
                o.vlOutras += o.vlIpi;
                o.vlBaseIpi = o.poAliqIpi = o.vlIpi = Decimal();
            } else if (simples) {
                o.csosn = l.cdCsosn;
                o.cst.clear();
            }
        } else if (simples) {
            o.cstIpi = QStringLiteral("49");
            o.cstPis = o.cstCofins = QStringLiteral("99");
        } else {
            // The type's tax flags decide both ways: a tax the type does not
            // bear takes the direction's default situation, without value.
            const bool tribIpi = op.sOperacaoTributaIPI == S;
            const bool tribPis = op.sOperacaoTributaPIS == S && !op.pisCofinsExtintos;
            const bool tribCofins = op.sOperacaoTributaCOFINS == S && !op.pisCofinsExtintos;
            const QString cstIpi = entrada ? l.cstIpiEnt : l.cstIpiSai;
            const QString cstPis = entrada ? l.cstPisEnt : l.cstPisSai;
            const QString cstCofins = entrada ? l.cstCofinsEnt : l.cstCofinsSai;
            o.cstIpi = tribIpi && !cstIpi.isEmpty() ? cstIpi : QStringLiteral("53");
            const QString semPis = entrada ? QStringLiteral("74") : QStringLiteral("08");
            if (tribPis && !cstPis.isEmpty()) {
                o.cstPis = cstPis;
                o.vlBcPis = l.vlTotal;
                o.poPis = entrada ? l.poPisEnt : l.poPisSai;
                o.vlPis = (o.poPis / cem * o.vlBcPis);
            } else {
                o.cstPis = semPis;
                o.vlBcPis = l.vlTotal;
            }
            if (tribCofins && !cstCofins.isEmpty()) {
                o.cstCofins = cstCofins;
                o.vlBcCofins = l.vlTotal;
                o.poCofins = entrada ? l.poCofinsEnt : l.poCofinsSai;
                o.vlCofins = (o.poCofins / cem * o.vlBcCofins);
            } else {
                o.cstCofins = semPis;
                o.vlBcCofins = l.vlTotal;
            }
        }

        sAjustado += o.vlTotalAjustado;
        sBase += o.vlBaseIcms;
        sIcms += o.vlIcms;
        sBaseSt += o.vlBaseIcmsSubst;
        sSt += o.vlIcmsSubst;
        sDesconto += o.vlDesconto;
        sFrete += o.vlFrete;
        sSeguro += o.vlSeguro;
        sOutras += o.vlOutras;
        r.linhas.push_back(o);
    }

    const int ultimo = int(r.linhas.size()) - 1;
    if (ultimo >= 0) {
        const LinhaRateada& u = r.linhas[ultimo];
        if ((!verificacao || ac.base) && u.vlBaseIcms > Decimal())
            iBase = ultimo;
        if ((!verificacao || ac.valor) && u.vlIcms > Decimal())
            iIcms = ultimo;
        if ((!verificacao || ac.baseSt) && u.vlBaseIcmsSubst > Decimal())
            iBaseSt = ultimo;
        if ((!verificacao || ac.valorSt) && u.vlIcmsSubst > Decimal())
            iSt = ultimo;
    }
    auto soma = [&](int alvo, Decimal LinhaRateada::*campo, Decimal diferenca) {
        if (alvo >= 0 && !diferenca.isZero())
            r.linhas[alvo].*campo += diferenca;
    };
    // An accepted amount typed on the header that no line took.
    auto exigeRateio = [&](Decimal cabecalho, Decimal somaLinhas, const char* texto) {
        if (verificacao && cabecalho > Decimal() && somaLinhas.isZero())
            platform::ui::refuse(QString::fromUtf8(texto), platform::ui::Icon::Warning);
    };

    soma(ultimo, &LinhaRateada::vlTotalAjustado, cab.vlTotalNf - sAjustado);
    if (!verificacao || ac.base) {
        exigeRateio(cab.vlBaseIcms, sBase, "Informe a % ICMS dos produtos para fazer o rateio da Base do ICMS");
        soma(iBase, &LinhaRateada::vlBaseIcms, cab.vlBaseIcms - sBase);
    }
    if (!verificacao || ac.valor) {
        exigeRateio(cab.vlIcms, sIcms, "Informe a % ICMS dos produtos para fazer o rateio do Valor do ICMS");
        const Decimal diferenca = cab.vlIcms - sIcms;
        if (verificacao) {
            soma(iIcms, &LinhaRateada::vlIcms, diferenca);
        } else if (!diferenca.isZero()) {
            // Cent by cent over the lines that carry ICMS; what is left when
            // they run out goes to the ICMS line.
            const Decimal passo = diferenca.isNegative() ? -kCentavoDigitado : kCentavoDigitado;
            std::int64_t faltam = unidadesDigitado(diferenca.abs().rounded(2)) / 100;
            for (LinhaRateada& o : r.linhas) {
                if (faltam == 0)
                    break;
                if (o.vlIcms > Decimal()) {
                    o.vlIcms += passo;
                    --faltam;
                }
            }
            if (faltam > 0)
                soma(iIcms, &LinhaRateada::vlIcms, passo * Decimal(int(faltam)));
        }
    }
    if (!verificacao || ac.baseSt) {
        exigeRateio(cab.vlBaseIcmsSubst, sBaseSt,
                    "Informe o CST 10, 30, 70 ou 90 dos produtos para fazer o rateio da Base ICMS Subst");
        soma(iBaseSt, &LinhaRateada::vlBaseIcmsSubst, cab.vlBaseIcmsSubst - sBaseSt);
    }
    if (!verificacao || ac.valorSt) {
        exigeRateio(cab.vlIcmsSubst, sSt, "Informe a CST 10, 30, 70 ou 90 dos produtos para fazer o rateio do ICMS Subst.");
        soma(iSt, &LinhaRateada::vlIcmsSubst, cab.vlIcmsSubst - sSt);
    }
    soma(ultimo, &LinhaRateada::vlDesconto, cab.vlDesconto - sDesconto);
    soma(ultimo, &LinhaRateada::vlFrete, cab.vlFrete - sFrete);
    soma(ultimo, &LinhaRateada::vlSeguro, cab.vlSeguro - sSeguro);
    soma(ultimo, &LinhaRateada::vlOutras, cab.vlOutDespesas + r.vlIpiSimplesNacional - sOutras);

    for (LinhaRateada& o : r.linhas) {
        const Decimal outras = o.vlTotalAjustado - o.vlBaseIcms - o.vlBaseIsentoIcms;
        o.vlBaseOutrasIcms = outras.isNegative() ? Decimal() : outras;
    }
    return r;
}

CabecalhoDigitado leCabecalhoDigitado(platform::db::Transaction& tr, int id)
{
    Rows h = open(tr,
                  QStringLiteral("select mc.vl_produtos, mc.vl_frete, mc.vl_seguro, mc.vl_out_despesas, mc.vl_desconto,"
                                 " mc.vl_icms, mc.vl_base_icms, mc.vl_base_icms_subst, mc.vl_icms_subst, mc.vl_total_nf,"
                                 " mc.id_tp_mov_estoque, tno.cd_cfop, tno.id_finalidade_nfe from mov_nf_comercio mc"
                                 " left join tab_nat_operacao tno on (tno.id_nat_operacao = mc.id_nat_operacao)"
                                 " where mc.id_nf_comercio = :id"),
                  {{QStringLiteral("id"), id}});
    CabecalhoDigitado c;
    if (h.eof())
        return c;
    auto d = [&](int i) { return h[i].isNull() ? Decimal() : h[i].asDecimal(); };
    c.vlProdutos = d(0);
    c.vlFrete = d(1);
    c.vlSeguro = d(2);
    c.vlOutDespesas = d(3);
    c.vlDesconto = d(4);
    c.vlIcms = d(5);
    c.vlBaseIcms = d(6);
    c.vlBaseIcmsSubst = d(7);
    c.vlIcmsSubst = d(8);
    c.vlTotalNf = d(9);
    c.idTpMovEstoque = h[10].asInteger();
    c.cfopNatureza = h[11].asString();
    c.idFinalidadeNfe = h[12].asInteger();
    return c;
}

std::vector<LinhaDigitada> leLinhasDigitadas(platform::db::Transaction& tr, int id)
{
    std::vector<LinhaDigitada> linhas;
    Rows q = open(
        tr,
        QStringLiteral(
            "select mci.id_nf_comercio_item, mci.vl_total, mci.vl_total_ajustado, mci.po_aliq_ipi, mci.po_aliq_icms,"
            " mci.vl_ipi, mci.vl_base_total_icms, mci.vl_icms, mci.vl_base_icms_subst, mci.vl_icms_subst,"
            " mci.id_tribut_icms, mci.no_cfop, mci.cd_situacao_tributaria, mci.cd_cfop, mci.st_fixar_cfop, mci.cd_csosn,"
            " mci.no_adicao, mci.no_item_adicao, cp.id_origem_merc, cp.cd_cst_ipi_sai, cp.cd_cst_ipi_ent,"
            " cp.cd_cst_pis_sai, cp.cd_cst_pis_ent, cp.cd_cst_cofins_sai, cp.cd_cst_cofins_ent, cp.po_pis_sai,"
            " cp.po_pis_ent, cp.po_cofins_sai, cp.po_cofins_ent from mov_nf_comercio_item mci"
            " inner join cad_produto cp on (cp.id_produto = mci.id_produto) where mci.id_nf_comercio = :id"
            " order by mci.ds_observacoes, mci.no_kit, mci.no_item, mci.id_nf_comercio_item"),
        {{QStringLiteral("id"), id}});
    for (; !q.eof(); q.next()) {
        auto d = [&](const char* c) { return q[c].isNull() ? Decimal() : q[c].asDecimal(); };
        auto t = [&](const char* c) { return q[c].asString().trimmed(); };
        LinhaDigitada l;
        l.id = q["id_nf_comercio_item"].asInteger();
        l.vlTotal = d("vl_total");
        l.vlTotalAjustado = d("vl_total_ajustado");
        l.poAliqIpi = d("po_aliq_ipi");
        l.poAliqIcms = d("po_aliq_icms");
        l.vlIpi = d("vl_ipi");
        l.vlBaseTotalIcms = d("vl_base_total_icms");
        l.vlIcms = d("vl_icms");
        l.vlBaseIcmsSubst = d("vl_base_icms_subst");
        l.vlIcmsSubst = d("vl_icms_subst");
        l.idTributIcms = q["id_tribut_icms"].asInteger();
        l.noCfop = t("no_cfop");
        l.cdSituacaoTributaria = t("cd_situacao_tributaria");
        l.cdCfop = t("cd_cfop");
        l.stFixarCfop = t("st_fixar_cfop");
        l.cdCsosn = t("cd_csosn");
        l.noAdicao = q["no_adicao"].asInteger();
        l.noItemAdicao = q["no_item_adicao"].asInteger();
        l.idOrigemMerc = t("id_origem_merc");
        l.cstIpiSai = t("cd_cst_ipi_sai");
        l.cstIpiEnt = t("cd_cst_ipi_ent");
        l.cstPisSai = t("cd_cst_pis_sai");
        l.cstPisEnt = t("cd_cst_pis_ent");
        l.cstCofinsSai = t("cd_cst_cofins_sai");
        l.cstCofinsEnt = t("cd_cst_cofins_ent");
        l.poPisSai = d("po_pis_sai");
        l.poPisEnt = d("po_pis_ent");
        l.poCofinsSai = d("po_cofins_sai");
        l.poCofinsEnt = d("po_cofins_ent");
        linhas.push_back(l);
    }
    return linhas;
}

QVariant textoOuNuloDigitado(const QString& s) { return s.isEmpty() ? QVariant() : QVariant(s); }

void gravaDigitados(platform::db::Transaction& tr, int id, const ResultadoDigitados& r)
{
    for (const LinhaRateada& o : r.linhas) {
        QStringList sets;
        platform::db::Params p;
        auto col = [&](const char* coluna, const QVariant& valor) {
            const QString c = QString::fromLatin1(coluna);
            sets << c + QStringLiteral(" = :") + c;
            p.push_back({c, valor});
        };
        auto valor = [&](const char* coluna, Decimal v) { col(coluna, dec(v.rounded(2))); };
        col("cd_situacao_tributaria", textoOuNuloDigitado(o.cst));
        valor("vl_base_isento_ipi", o.vlBaseIsentoIpi);
        valor("vl_total_ajustado", o.vlTotalAjustado);
        valor("vl_frete_ajustado", o.vlFrete);
        valor("vl_seguro_ajustado", o.vlSeguro);
        valor("vl_outras_ajustado", o.vlOutras);
        valor("vl_desconto_ajustado", o.vlDesconto);
        col("no_cfop", o.noCfop);
        col("cd_cst_ipi", textoOuNuloDigitado(o.cstIpi));
        col("cd_cst_pis", textoOuNuloDigitado(o.cstPis));
        col("cd_cst_cofins", textoOuNuloDigitado(o.cstCofins));
        valor("vl_base_outras_ipi", Decimal());
        if (o.escreveCfop)
            col("cd_cfop", textoOuNuloDigitado(o.cdCfop));
        else {
            col("cd_csosn", textoOuNuloDigitado(o.csosn));
            col("id_origem_merc", o.idOrigemMerc.isEmpty() ? QVariant() : QVariant(o.idOrigemMerc.toInt()));
        }
        if (o.escreveBase) {
            valor("vl_base_total_icms", o.vlBaseIcms);
            valor("vl_base_isento_icms", o.vlBaseIsentoIcms);
            valor("vl_base_outras_icms", o.vlBaseOutrasIcms);
        }
        if (o.escreveIcms)
            valor("vl_icms", o.vlIcms);
        if (o.escreveBaseSt)
            valor("vl_base_icms_subst", o.vlBaseIcmsSubst);
        if (o.escreveSt)
            valor("vl_icms_subst", o.vlIcmsSubst);
        if (o.escreveImportacao) {
            valor("vl_base_ipi", o.vlBaseIpi);
            if (o.escreveAliqIpi) {
                col("po_aliq_ipi", dec(o.poAliqIpi));
                valor("vl_ipi", o.vlIpi);
            }
            valor("vl_bc_pis", o.vlBcPis);
            col("po_pis", dec(o.poPis));
            valor("vl_pis", o.vlPis);
            valor("vl_bc_cofins", o.vlBcCofins);
            col("po_cofins", dec(o.poCofins));
            valor("vl_cofins", o.vlCofins);
        }
        p.push_back({QStringLiteral("item"), o.id});
        exec(tr, QStringLiteral("update mov_nf_comercio_item set ") + sets.join(QStringLiteral(", "))
                     + QStringLiteral(" where id_nf_comercio_item = :item"),
             p);
    }
    exec(tr,
         QStringLiteral("update mov_nf_comercio mc set mc.id_modelo_doc_fiscal = (select id_modelo_doc_fiscal from"
                        " tab_nat_operacao where id_nat_operacao = mc.id_nat_operacao), mc.id_modelo_doc = (select"
                        " id_modelo_doc from tab_nat_operacao where id_nat_operacao = mc.id_nat_operacao), mc.sg_estado ="
                        " (select first 1 tc.sg_estado from cad_end_pessoa cep inner join tab_cidade tc on"
                        " (tc.id_cidade = cep.id_cidade) where cep.st_fatura = 'S' and cep.id_pessoa ="
                        " mc.id_destinatario_remetente) where mc.id_nf_comercio = :id"),
         {{QStringLiteral("id"), id}});
}

}  // namespace

ResultadoDigitados RateiaImpostosDigitados(const CabecalhoDigitado& cab, const std::vector<LinhaDigitada>& linhas,
                                            const OpcoesDigitados& op)
{
    return rateiaDigitados(cab, linhas, op, false, AceitesDigitados{});
}

ResultadoDigitados ValidaImpostosDigitados(const CabecalhoDigitado& cab, const std::vector<LinhaDigitada>& linhas,
                                           const OpcoesDigitados& op, const AceitesDigitados& aceites)
{
    return rateiaDigitados(cab, linhas, op, true, aceites);
}

void RecalcularICMSST(platform::db::Transaction& tr, int idNfComercio, const OpcoesDigitados& op)
{
    const CabecalhoDigitado cab = leCabecalhoDigitado(tr, idNfComercio);
    const std::vector<LinhaDigitada> linhas = leLinhasDigitadas(tr, idNfComercio);
    gravaDigitados(tr, idNfComercio, RateiaImpostosDigitados(cab, linhas, op));
}

void ValidarTotaisICMS(platform::db::Transaction& tr, int idNfComercio, const OpcoesDigitados& op)
{
    const CabecalhoDigitado cab = leCabecalhoDigitado(tr, idNfComercio);
    const std::vector<LinhaDigitada> linhas = leLinhasDigitadas(tr, idNfComercio);
    // The questions come before anything is written; a no tells where to
    // type the line's value and ends the calculation.
    struct Pergunta {
        bool AceitesDigitados::*flag;
        Decimal cabecalho;
        Decimal LinhaDigitada::*coluna;
        const char* pergunta;
        const char* instrucao;
    };
    const Pergunta perguntas[] = {
        {&AceitesDigitados::base, cab.vlBaseIcms, &LinhaDigitada::vlBaseTotalIcms,
         "O valor da Base de Cálculo do ICMS da NF não confere com a soma do Valor Tributado dos Produtos. Deseja"
         " calcular o Valor Tributado aproximado para cada Produto?",
         "Informe o Valor Tributado de cada produto na aba 2 / botão Detalhes / aba Tributação / quadro ICMS / campo"
         " Valor Tributado."},
        {&AceitesDigitados::valor, cab.vlIcms, &LinhaDigitada::vlIcms,
         "O Valor ICMS da NF não confere com a soma do Valor ICMS dos Produtos. Deseja calcular o Valor ICMS aproximado"
         " para cada Produto?",
         "Informe o Valor ICMS de cada produto na aba 2 / botão Detalhes / aba Tributação / quadro ICMS / campo Valor"
         " ICMS."},
        {&AceitesDigitados::baseSt, cab.vlBaseIcmsSubst, &LinhaDigitada::vlBaseIcmsSubst,
         "O valor da Base ICMS Subst. da NF não confere com a soma do valor de Base ICMS/ST dos Produtos. Deseja"
         " calcular a Base ICMS/ST aproximado para cada Produto?",
         "Informe o de Base ICMS/ST de cada produto na aba 2 / botão Detalhes / aba Tributação / quadro ICMS"
         " Substituto Tributário / campo Base ICMS/ST."},
        {&AceitesDigitados::valorSt, cab.vlIcmsSubst, &LinhaDigitada::vlIcmsSubst,
         "O valor de ICMS Subst. da NF não confere com a soma do Valor ICMS/ST dos Produtos. Deseja calcular o Valor"
         " ICMS/ST aproximado para cada Produto?",
         "Informe o Valor ICMS de cada produto na aba 2 / botão Detalhes / aba Tributação / quadro ICMS Substituto"
         " Tributário / campo Valor ICMS/ST."},
    };
    AceitesDigitados aceites{false, false, false, false};
    if (!linhas.empty()) {
        for (const Pergunta& q : perguntas) {
            Decimal soma;
            for (const LinhaDigitada& l : linhas)
                soma += l.*(q.coluna);
            if (q.cabecalho == soma)
                continue;
            if (platform::ui::messageBox(QString::fromUtf8(q.pergunta), platform::ui::Icon::Warning,
                                         platform::ui::Yes | platform::ui::No)
                != platform::ui::Yes)
                platform::ui::refuse(QString::fromUtf8(q.instrucao), platform::ui::Icon::Warning);
            aceites.*(q.flag) = true;
        }
    }
    gravaDigitados(tr, idNfComercio, ValidaImpostosDigitados(cab, linhas, op, aceites));
}

}  // namespace fiscal
