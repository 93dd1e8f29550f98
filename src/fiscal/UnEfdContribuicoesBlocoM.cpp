#include "fiscal/UnEfdContribuicoesBlocoM.h"

#include "fiscal/UnEfdContribuicoesBlocos.h"
#include "fiscal/UnSpedFiscalLinha.h"
#include "platform/db/Sql.h"

#include <QCoreApplication>
#include <algorithm>
#include <vector>

namespace fiscal::efdcontrib {

namespace {

using namespace campo;
using platform::Decimal;
using platform::db::Rows;

// The columns and registers of one contribution.
struct Contribuicao {
    const char* tributo;        // "pis" or "cofins": the item's cd_cst_, po_, vl_bc_, vl_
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

// The items of the period's documents that enter the file ("mci", "mc",
// "tno", product "cp").
const char* const itensDoPeriodo =
    " from mov_nf_comercio_item mci inner join mov_nf_comercio mc on (mc.id_nf_comercio = mci.id_nf_comercio)"
    " inner join tab_nat_operacao tno on (tno.id_nat_operacao = mc.id_nat_operacao)"
    " inner join cad_produto cp on (cp.id_produto = mci.id_produto)"
    " %1"
    " where mc.id_st_nf in (3, 5) and mc.id_modelo_doc_fiscal in (1, 4, 55) and tno.st_sped_pis_cofins = 'S'"
    " and mc.id_empresa = :empresa and mc.dt_sintegra between :ini and :fim";

QString sql(const Contribuicao& t, const QString& texto) { return QString(texto).replace(QStringLiteral("$t"), QLatin1String(t.tributo)); }

// Items taxed at a rate: CST 01, 02, 03 and 05 above zero.
const char* const comAliquota = " and mci.cd_cst_$t in ('01', '02', '03', '05') and mci.po_$t > 0";

QString reg(const char* r) { return QString::fromLatin1(r); }

// M200 (M600), M205 (M605) and M210 (M610) from one statement: the items
// at a rate by CST and rate; their sum is the period's contribution.
void gravaContribuicao(GeracaoEfdContrib& g, const Contribuicao& t)
{
    if (QCoreApplication::instance())
        QCoreApplication::processEvents();
    struct Grupo {
        QString cst;
        QVariant aliquota, base, receita, valor;
    };
    std::vector<Grupo> grupos;
    Decimal s;
    for (Rows r = platform::db::open(
             *g.tr,
             sql(t, QStringLiteral("select mci.cd_cst_$t as cst, mci.po_$t as aliquota, sum(mci.vl_bc_$t) as base,"
                                   " sum(mci.vl_total_ajustado) as receita, sum(mci.vl_$t) as valor")
                        + QString::fromLatin1(itensDoPeriodo).arg(QString()) + QLatin1String(comAliquota)
                        + QStringLiteral(" group by mci.cd_cst_$t, mci.po_$t order by mci.cd_cst_$t, mci.po_$t")),
             ParametrosPeriodoEfdContrib(g));
         !r.eof(); r.next()) {
        using fiscal::sped::campo::valor;
        grupos.push_back({r["CST"].asString(), valor(r, "ALIQUOTA"), valor(r, "BASE"), valor(r, "RECEITA"), valor(r, "VALOR")});
        s += r["VALOR"].asDecimal();
    }

    const TotaisM200 m = CalculaTotaisM200(s, t.codigo, t.retidoNc, t.outrasNc, t.retidoCum, t.outrasCum);
    g.arquivo.grava(reg(t.registroTotal),
                    {n(QVariant::fromValue(m.naoCumulativo), 2), n(0, 2), n(0, 2), n(QVariant::fromValue(m.naoCumulativo), 2),
                     n(QVariant::fromValue(t.retidoNc), 2), n(QVariant::fromValue(t.outrasNc), 2),
                     n(QVariant::fromValue(m.liquidoNaoCumulativo), 2), n(QVariant::fromValue(m.cumulativo), 2),
                     n(QVariant::fromValue(t.retidoCum), 2), n(QVariant::fromValue(t.outrasCum), 2),
                     n(QVariant::fromValue(m.liquidoCumulativo), 2), n(QVariant::fromValue(m.total), 2)});

    const Decimal debito = m.total.rounded(2);
    if (!t.codigoReceita.trimmed().isEmpty() && !debito.isZero())
        g.arquivo.grava(reg(t.registroDebito), {c(QString::number(t.numeroCampo).left(2).rightJustified(2, QLatin1Char('0')), 2),
                                                c(t.codigoReceita, 6), n(QVariant::fromValue(debito), 2)});

    // One line a CST and rate, every one with the typed code.
    const QString codigo = QStringLiteral("%1").arg(t.codigo, 2, 10, QLatin1Char('0'));
    for (const Grupo& r : grupos) {
        const QString base = n(r.base, 2);
        const QString valor = n(r.valor, 2);
        g.arquivo.grava(reg(t.registroCst), {c(codigo, 2), n(r.receita, 2), base, n(0, 2), n(0, 2), base, n(r.aliquota, 2), n(0, 2),
                                             QString(), valor, n(0, 2), n(0, 2), n(0, 2), n(0, 2), valor});
    }
}

// M400 (M800): one line a CST without contribution and account, documents
// without an account forming a group of their own with COD_CTA empty. A
// CST 05 group enters only when one of its products has no output rate.
// Its total and its M410 (M810) lines by nature of revenue count the items
// whose product has a nature code. One statement.
void gravaSemContribuicao(GeracaoEfdContrib& g, const Contribuicao& t)
{
    if (QCoreApplication::instance())
        QCoreApplication::processEvents();
    struct Natureza {
        QString codigo;
        Decimal valor;
    };
    struct Grupo {
        QString conta, cst;
        bool produtoSemAliquota = false;
        std::vector<Natureza> naturezas;
    };
    std::vector<Grupo> grupos;
    for (Rows r = platform::db::open(
             *g.tr,
             sql(t, QStringLiteral("select coalesce(mc.cd_cta, '') as conta, mci.cd_cst_$t as cst, cp.cd_natureza_receita_cst_$t as natureza,"
                                   " sum(mci.vl_total) as valor, sum(iif(coalesce(cp.po_$t_sai, 0) = 0, 1, 0)) as sem_aliquota")
                        + QString::fromLatin1(itensDoPeriodo).arg(QStringLiteral("inner join cad_pessoa_efd efd on (efd.id_nossa_empresa = mc.id_empresa)"))
                        + QStringLiteral(" and mci.cd_cst_$t in ('04', '05', '06', '07', '08', '09')"
                                         " group by 1, 2, 3 order by 1, 2, 3")),
             ParametrosPeriodoEfdContrib(g));
         !r.eof(); r.next()) {
        const QString conta = r["CONTA"].asString();
        const QString cst = r["CST"].asString();
        if (grupos.empty() || grupos.back().conta != conta || grupos.back().cst != cst)
            grupos.push_back({conta, cst, false, {}});
        Grupo& grupo = grupos.back();
        grupo.produtoSemAliquota = grupo.produtoSemAliquota || r["SEM_ALIQUOTA"].asInteger() > 0;
        if (!r["NATUREZA"].isNull())
            grupo.naturezas.push_back({r["NATUREZA"].asString(), r["VALOR"].asDecimal()});
    }
    for (const Grupo& grupo : grupos) {
        if (grupo.cst == QLatin1String("05") && !grupo.produtoSemAliquota)
            continue;
        Decimal total;
        for (const Natureza& d : grupo.naturezas)
            total += d.valor;
        g.arquivo.grava(reg(t.registroSemContribuicao), {c(grupo.cst, 2), n(QVariant::fromValue(total), 2), c(grupo.conta, 255), QString()});
        for (const Natureza& d : grupo.naturezas)
            g.arquivo.grava(reg(t.registroNatureza), {c(d.codigo, 3), n(QVariant::fromValue(d.valor), 2), c(grupo.conta, 255), QString()});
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
    const ParametrosBlocoM& p = g.blocoM;
    const Contribuicao pis{"pis", "M200", "M205", "M210", "M400", "M410", p.contribSocialPIS, p.vlRetNcM200, p.vlOutDedNcM200,
                           p.vlRetCumM200, p.vlOutDedCumM200, p.numeroCampoM205, p.codRecM205};
    const Contribuicao cofins{"cofins", "M600", "M605", "M610", "M800", "M810", p.contribSocialCOFINS, p.vlRetNcM600, p.vlOutDedNcM600,
                              p.vlRetCumM600, p.vlOutDedCumM600, p.numeroCampoM605, p.codRecM605};
    g.arquivo.grava(QStringLiteral("M001"), {c(QStringLiteral("0"), 1)});
    gravaContribuicao(g, pis);
    gravaSemContribuicao(g, pis);
    gravaContribuicao(g, cofins);
    gravaSemContribuicao(g, cofins);
    GravaEncerramentoBloco(g, QLatin1Char('M'));
}

}  // namespace fiscal::efdcontrib
