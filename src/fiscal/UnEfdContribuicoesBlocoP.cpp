#include "fiscal/UnEfdContribuicoesBlocoP.h"

#include "fiscal/UnEfdContribuicoesBlocos.h"
#include "fiscal/UnSpedFiscalLinha.h"
#include "platform/db/Sql.h"
#include "shared/UnNumeros.h"

#include <QCoreApplication>
#include <vector>

namespace fiscal::efdcontrib {

namespace {

using namespace campo;
using platform::Decimal;
using platform::db::Rows;

// The period's sales (stock movements 2, 4 and 6) of products with an
// activity code and a rate above zero.
const char* const itensContribuicao =
    " from mov_nf_comercio_item mci inner join mov_nf_comercio mc on (mc.id_nf_comercio = mci.id_nf_comercio)"
    " inner join tab_nat_operacao tno on (tno.id_nat_operacao = mc.id_nat_operacao)"
    " inner join cad_produto cp on (cp.id_produto = mci.id_produto)"
    " where mc.id_empresa = :empresa and mc.id_tp_mov_estoque in (2, 4, 6) and mc.id_st_nf in (3, 5)"
    " and tno.st_sped_pis_cofins = 'S' and mc.dt_sintegra between :ini and :fim"
    " and cp.cd_atividade_previdencia is not null and coalesce(cp.po_contrib_previdencia, 0) > 0";

// P100 by activity and rate, each with its contribution rounded to the cent
// as written; `total` gets their sum, which P200 carries.
std::vector<QStringList> leRegistroP100(GeracaoEfdContrib& g, Decimal& total)
{
    std::vector<QStringList> linhas;
    for (Rows r = platform::db::open(
             *g.tr,
             QStringLiteral("select cp.cd_atividade_previdencia, cp.po_contrib_previdencia, sum(mci.vl_total_ajustado) as vl_total_ajustado,"
                            " sum(mci.vl_total) as vl_total")
                 + QLatin1String(itensContribuicao)
                 + QLatin1String(" group by cp.cd_atividade_previdencia, cp.po_contrib_previdencia"
                                 " order by cp.cd_atividade_previdencia, cp.po_contrib_previdencia"),
             ParametrosPeriodoEfdContrib(g));
         !r.eof(); r.next()) {
        const Decimal base = r["VL_TOTAL"].asDecimal();
        const Decimal aliquota = r["PO_CONTRIB_PREVIDENCIA"].asDecimal();
        // Exact: the base times the rate, over 100, rounded once.
        const Decimal contribuicao = shared::proportionRoundedHalfUp(base, aliquota, Decimal(100), 2);
        total += contribuicao;
        linhas.push_back({d(g.dtInicial), d(g.dtFinal), n(fiscal::sped::campo::valor(r, "VL_TOTAL_AJUSTADO"), 2),
                         c(r["CD_ATIVIDADE_PREVIDENCIA"].asString(), 8), n(QVariant::fromValue(base), 2), QString(),
                         n(QVariant::fromValue(base), 2), n(QVariant::fromValue(aliquota), 2), n(QVariant::fromValue(contribuicao), 2),
                         QString(), QString()});
    }
    return linhas;
}

}  // namespace

void GeraBlocoP(GeracaoEfdContrib& g)
{
    if (g.arquivo.linhasRegistro(QStringLiteral("0145")) == 0)
        return;
    if (QCoreApplication::instance())
        QCoreApplication::processEvents();
    // P010 opens the establishment's P100 lines: without any, the block has
    // no data (IND_MOV 1) and no P010.
    if (!g.arquivoContabil.isEmpty()) {
        // The accountant's lines as they are.
        const QStringList p100 = LinhasArquivoContabil(g, QStringLiteral("P100"), true);
        g.arquivo.grava(QStringLiteral("P001"), {c(p100.isEmpty() ? QStringLiteral("1") : QStringLiteral("0"), 1)});
        if (!p100.isEmpty()) {
            g.arquivo.grava(QStringLiteral("P010"), {c(g.sCnpjEmpresa, 14)});
            CopiaLinhas(g, QStringLiteral("P100"), p100);
            CopiaLinhas(g, QStringLiteral("P200"), LinhasArquivoContabil(g, QStringLiteral("P200"), true));
        }
    } else {
        Decimal total;
        const std::vector<QStringList> p100 = leRegistroP100(g, total);
        g.arquivo.grava(QStringLiteral("P001"), {c(p100.empty() ? QStringLiteral("1") : QStringLiteral("0"), 1)});
        if (!p100.empty()) {
            g.arquivo.grava(QStringLiteral("P010"), {c(g.sCnpjEmpresa, 14)});
            for (const QStringList& linha : p100)
                g.arquivo.grava(QStringLiteral("P100"), linha);
            // The company's revenue code; without EFD settings no P200.
            Rows r = platform::db::open(*g.tr, QStringLiteral("select cd_contrib_previdencia from cad_pessoa_efd where id_nossa_empresa = :empresa"),
                                        {{QStringLiteral("empresa"), g.idEmpresa}});
            if (!r.eof())
                g.arquivo.grava(QStringLiteral("P200"), {c(g.dtInicial.toString(QStringLiteral("MMyyyy")), 6), n(QVariant::fromValue(total), 2),
                                                         QString(), QString(), n(QVariant::fromValue(total), 2),
                                                         c(r[0].asString(), 6)});
        }
    }
    GravaEncerramentoBloco(g, QLatin1Char('P'));
}

}  // namespace fiscal::efdcontrib
