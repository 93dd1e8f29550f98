#include "fiscal/UnEfdContribuicoesBlocoM.h"

#include "fiscal/UnEfdContribuicoesBlocoA.h"
#include "fiscal/UnEfdContribuicoesBlocos.h"
#include "platform/db/Sql.h"

#include <QCoreApplication>
#include <algorithm>
#include <map>
#include <tuple>
#include <utility>

namespace fiscal::efdcontrib {

namespace {

using namespace campo;
using platform::Decimal;
using platform::db::Rows;

// M210 (M610): the items at a rate by CST and rate.
struct GrupoAliquota {
    Decimal base, receita, valor;
};
// M400 (M800): the items without contribution by account and CST, with
// their totals by nature of revenue.
struct GrupoSemContribuicao {
    bool produtoSemAliquota = false;
    std::map<QString, Decimal> naturezas;
};

// What one contribution's registers need, summed over the period's items.
struct Apuracao {
    std::map<std::pair<QString, Decimal>, GrupoAliquota> comAliquota;
    std::map<std::pair<QString, QString>, GrupoSemContribuicao> semContribuicao;
};

// The columns and registers of one contribution.
struct Contribuicao {
    const char* registroTotal;  // M200 or M600; then M205/M605, M210/M610
    const char* registroDebito;
    const char* registroCst;
    const char* registroSemContribuicao;  // M400 or M800; its detail M410/M810
    const char* registroNatureza;
    int codigo;
    Decimal retidoNc, outrasNc, retidoCum, outrasCum;
    int numeroCampo;
    QString codigoReceita;
};

QString reg(const char* r) { return QString::fromLatin1(r); }
QString valorN2(const Decimal& v) { return n(QVariant::fromValue(v), 2); }

// One item's share of one contribution: CST 01, 02, 03 and 05 at a rate
// above zero are taxed (M210); CST 04 to 09 are revenue without
// contribution (M400), counted by nature when the product has one.
void soma(Apuracao& a, const Rows& r, const char* cst, const char* aliquota, const char* base, const char* valor,
          const char* aliquotaSaida, const char* natureza)
{
    if (r[cst].isNull())
        return;
    static const QStringList tributados{QStringLiteral("01"), QStringLiteral("02"), QStringLiteral("03"), QStringLiteral("05")};
    static const QStringList semContribuicao{QStringLiteral("04"), QStringLiteral("05"), QStringLiteral("06"),
                                             QStringLiteral("07"), QStringLiteral("08"), QStringLiteral("09")};
    const QString codigo = r[cst].asString();
    const Decimal taxa = r[aliquota].asDecimal();
    if (tributados.contains(codigo) && taxa > Decimal()) {
        GrupoAliquota& grupo = a.comAliquota[{codigo, taxa}];
        grupo.base += r[base].asDecimal();
        grupo.receita += r["VL_TOTAL_AJUSTADO"].asDecimal();
        grupo.valor += r[valor].asDecimal();
    }
    if (semContribuicao.contains(codigo) && !r["ID_PESSOA_EFD"].isNull()) {
        GrupoSemContribuicao& grupo = a.semContribuicao[{r["CD_CTA"].asString(), codigo}];
        grupo.produtoSemAliquota = grupo.produtoSemAliquota || r[aliquotaSaida].asDecimal().isZero();
        if (!r[natureza].isNull())
            grupo.naturezas[r[natureza].asString()] += r["VL_TOTAL"].asDecimal();
    }
}

// M200 (M600), M205 (M605) and M210 (M610); the sum of the groups at a
// rate is the period's contribution.
void gravaContribuicao(GeracaoEfdContrib& g, const Contribuicao& t, const Apuracao& a)
{
    Decimal s;
    for (const auto& [chave, grupo] : a.comAliquota)
        s += grupo.valor;
    const TotaisM200 m = CalculaTotaisM200(s, t.codigo, t.retidoNc, t.outrasNc, t.retidoCum, t.outrasCum);
    g.arquivo.grava(reg(t.registroTotal),
                    {valorN2(m.naoCumulativo), n(0, 2), n(0, 2), valorN2(m.naoCumulativo), valorN2(t.retidoNc), valorN2(t.outrasNc),
                     valorN2(m.liquidoNaoCumulativo), valorN2(m.cumulativo), valorN2(t.retidoCum), valorN2(t.outrasCum),
                     valorN2(m.liquidoCumulativo), valorN2(m.total)});

    if (!t.codigoReceita.trimmed().isEmpty() && !m.total.isZero())
        g.arquivo.grava(reg(t.registroDebito), {c(QString::number(t.numeroCampo).left(2).rightJustified(2, QLatin1Char('0')), 2),
                                                c(t.codigoReceita, 6), valorN2(m.total)});

    // One line a CST and rate, every one with the typed code.
    const QString codigo = QStringLiteral("%1").arg(t.codigo, 2, 10, QLatin1Char('0'));
    for (const auto& [chave, grupo] : a.comAliquota) {
        const QString base = valorN2(grupo.base);
        const QString valor = valorN2(grupo.valor);
        g.arquivo.grava(reg(t.registroCst), {c(codigo, 2), valorN2(grupo.receita), base, n(0, 2), n(0, 2), base,
                                             valorN2(chave.second), n(0, 2), QString(), valor, n(0, 2), n(0, 2), n(0, 2), n(0, 2), valor});
    }
}

// M400 (M800): one line a CST without contribution and account, documents
// without an account forming a group of their own with COD_CTA empty. A
// CST 05 group enters only when one of its products has no output rate.
// Its total and its M410 (M810) lines by nature of revenue count the items
// whose product has a nature code.
void gravaSemContribuicao(GeracaoEfdContrib& g, const Contribuicao& t, const Apuracao& a)
{
    for (const auto& [chave, grupo] : a.semContribuicao) {
        const auto& [conta, cst] = chave;
        if (cst == QLatin1String("05") && !grupo.produtoSemAliquota)
            continue;
        Decimal total;
        for (const auto& [codigo, valor] : grupo.naturezas)
            total += valor;
        g.arquivo.grava(reg(t.registroSemContribuicao), {c(cst, 2), valorN2(total), c(conta, 255), QString()});
        for (const auto& [codigo, valor] : grupo.naturezas)
            g.arquivo.grava(reg(t.registroNatureza), {c(codigo, 3), valorN2(valor), c(conta, 255), QString()});
    }
}

}  // namespace

TotaisM200 CalculaTotaisM200(Decimal contribuicao, int codigo, Decimal retidoNc, Decimal outrasNc, Decimal retidoCum, Decimal outrasCum)
{
    static const int naoCumulativos[] = {1, 2, 3, 4, 32, 71};
    static const int cumulativos[] = {31, 32, 51, 52, 53, 54, 72};
    const auto em = [codigo](const auto& lista) { return std::find(std::begin(lista), std::end(lista), codigo) != std::end(lista); };
    TotaisM200 m;
    m.naoCumulativo = em(naoCumulativos) ? contribuicao : Decimal();
    m.cumulativo = em(cumulativos) ? contribuicao : Decimal();
    m.liquidoNaoCumulativo = m.naoCumulativo - retidoNc - outrasNc;
    m.liquidoCumulativo = m.cumulativo - retidoCum - outrasCum;
    m.total = m.liquidoCumulativo + m.liquidoNaoCumulativo;
    return m;
}

void GeraBlocoM(GeracaoEfdContrib& g)
{
    if (QCoreApplication::instance())
        QCoreApplication::processEvents();
    // The period's items of the documents block C writes, read once, in
    // no order, and summed here (the engine would sort the month's rows).
    // M400 and M800 need the company's EFD settings.
    Apuracao pis, cofins;
    for (Rows r = platform::db::stream(
             *g.tr,
             QStringLiteral("select coalesce(mc.cd_cta, '') as cd_cta, mci.vl_total, mci.vl_total_ajustado, efd.id_pessoa_efd,"
                            " mci.cd_cst_pis, mci.po_pis, mci.vl_bc_pis, mci.vl_pis, cp.po_pis_sai, cp.cd_natureza_receita_cst_pis,"
                            " mci.cd_cst_cofins, mci.po_cofins, mci.vl_bc_cofins, mci.vl_cofins, cp.po_cofins_sai,"
                            " cp.cd_natureza_receita_cst_cofins"
                            " from mov_nf_comercio_item mci inner join mov_nf_comercio mc on (mc.id_nf_comercio = mci.id_nf_comercio)"
                            " inner join tab_nat_operacao tno on (tno.id_nat_operacao = mc.id_nat_operacao)"
                            " inner join cad_produto cp on (cp.id_produto = mci.id_produto)"
                            " left join cad_pessoa_efd efd on (efd.id_nossa_empresa = mc.id_empresa)"
                            " where mc.id_st_nf in (3, 5) and mc.id_modelo_doc_fiscal in (1, 4, 55) and tno.st_sped_pis_cofins = 'S'"
                            " and mc.id_empresa = :empresa and mc.dt_sintegra between :ini and :fim"
                            " and (mci.cd_cst_pis is not null or mci.cd_cst_cofins is not null)"),
             ParametrosPeriodoEfdContrib(g));
         !r.eof(); r.next()) {
        soma(pis, r, "CD_CST_PIS", "PO_PIS", "VL_BC_PIS", "VL_PIS", "PO_PIS_SAI", "CD_NATUREZA_RECEITA_CST_PIS");
        soma(cofins, r, "CD_CST_COFINS", "PO_COFINS", "VL_BC_COFINS", "VL_COFINS", "PO_COFINS_SAI", "CD_NATUREZA_RECEITA_CST_COFINS");
    }

    // The service lines of block A, each taxed at the company's rates.
    for (const ItemServicoEfd& item : LeItensServicoEfd(g)) {
        const QString cst = QString::fromLatin1(kCstServicoEfd);
        for (auto [a, aliquota, valor] : {std::tuple{&pis, item.aliquotaPis, item.pis}, std::tuple{&cofins, item.aliquotaCofins, item.cofins}}) {
            GrupoAliquota& grupo = a->comAliquota[{cst, aliquota}];
            grupo.base += item.valor;
            grupo.receita += item.valor;
            grupo.valor += valor;
        }
    }

    const ParametrosBlocoM& p = g.blocoM;
    const Contribuicao contribuicaoPis{"M200", "M205", "M210", "M400", "M410", p.contribSocialPIS, p.vlRetNcM200, p.vlOutDedNcM200,
                                       p.vlRetCumM200, p.vlOutDedCumM200, p.numeroCampoM205, p.codRecM205};
    const Contribuicao contribuicaoCofins{"M600", "M605", "M610", "M800", "M810", p.contribSocialCOFINS, p.vlRetNcM600, p.vlOutDedNcM600,
                                          p.vlRetCumM600, p.vlOutDedCumM600, p.numeroCampoM605, p.codRecM605};
    g.arquivo.grava(QStringLiteral("M001"), {c(QStringLiteral("0"), 1)});
    gravaContribuicao(g, contribuicaoPis, pis);
    gravaSemContribuicao(g, contribuicaoPis, pis);
    gravaContribuicao(g, contribuicaoCofins, cofins);
    gravaSemContribuicao(g, contribuicaoCofins, cofins);
    GravaEncerramentoBloco(g, QLatin1Char('M'));
}

}  // namespace fiscal::efdcontrib
