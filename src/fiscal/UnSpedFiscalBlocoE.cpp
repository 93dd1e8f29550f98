#include "fiscal/UnSpedFiscalBlocoE.h"

#include "fiscal/UnSpedFiscalLinha.h"
#include "platform/db/Sql.h"

#include <QCoreApplication>

namespace fiscal::sped {

namespace {

using namespace campo;
using platform::Decimal;

QString valorE(const Decimal& v) { return n(QVariant::fromValue(v), 2); }

}  // namespace

Decimal DebitosICMSSped(GeracaoSped& g)
{
    return platform::db::scalarOr<Decimal>(
        *g.tr,
        QStringLiteral("select sum(mci.vl_icms) from mov_nf_comercio_item mci"
                       " join mov_nf_comercio mc on mc.id_nf_comercio = mci.id_nf_comercio"
                       " join tab_nat_operacao tno on tno.id_nat_operacao = mc.id_nat_operacao"
                       " where mc.id_st_nf in (3, 5) and mc.id_modelo_doc_fiscal in (1, 4, 55) and tno.st_sped_fiscal = 'S'"
                       " and mc.id_empresa = :empresa and mc.dt_sintegra between :ini and :fim and mc.id_tp_mov_estoque in (2, 4, 6)"),
        ParametrosPeriodo(g), Decimal());
}

void GeraBlocoE(GeracaoSped& g)
{
    if (QCoreApplication::instance())
        QCoreApplication::processEvents();
    ArquivoSped& a = g.arquivo;
    const Decimal zero;
    const Decimal debitos = DebitosICMSSped(g);
    const Decimal creditos = g.cValorTotalICMSE110;
    const Decimal saldo = debitos - creditos;
    const bool aRecolher = saldo > zero;

    a.grava(QStringLiteral("E001"), {c(QStringLiteral("0"), 1)});
    a.grava(QStringLiteral("E100"), {d(g.dtInicial), d(g.dtFinal)});
    a.grava(QStringLiteral("E110"), {valorE(debitos), valorE(zero), valorE(zero), valorE(zero), valorE(creditos), valorE(zero),
                                     valorE(zero), valorE(zero), valorE(zero), valorE(aRecolher ? saldo : zero), valorE(zero),
                                     valorE(aRecolher ? saldo : zero), valorE(aRecolher ? zero : saldo.abs()), valorE(zero)});
    // The E116 lines add up to VL_ICMS_RECOLHER: none when nothing is due.
    if (aRecolher)
        a.grava(QStringLiteral("E116"), {c(QStringLiteral("000"), 3), valorE(saldo), d(g.dtFinal.addDays(10)),
                                         c(QStringLiteral("1015"), 4), QString(), QString(), QString(), QString(),
                                         c(g.dtFinal.toString(QStringLiteral("MMyyyy")), 6)});
    if (g.sCdAtividadeEfd == QLatin1String("0")) {
        a.grava(QStringLiteral("E500"), {c(QStringLiteral("0"), 1), d(g.dtInicial), d(g.dtFinal)});
        a.grava(QStringLiteral("E520"), QStringList(7, valorE(zero)));
    }
    a.gravaEncerramento(QStringLiteral("E990"));
}

}  // namespace fiscal::sped
