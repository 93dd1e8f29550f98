#include "fiscal/UnSpedFiscalBlocoE.h"

#include "fiscal/UnSpedFiscalBlocoC.h"
#include "fiscal/UnSpedFiscalLinha.h"
#include "platform/db/Sql.h"

#include <QCoreApplication>

namespace fiscal::sped {

namespace {

using namespace campo;
using platform::Decimal;

QString valorE(const Decimal& v) { return n(QVariant::fromValue(v), 2); }

}  // namespace

void GeraBlocoE(GeracaoSped& g)
{
    if (QCoreApplication::instance())
        QCoreApplication::processEvents();
    ArquivoSped& a = g.arquivo;
    const Decimal zero;
    // The Guia's E110: VL_TOT_DEBITOS is the ICMS of the exits' analytic
    // lines (C190 and D190 of CFOP 5, 6 and 7, and the printers' C490),
    // VL_TOT_CREDITOS that of the entries (CFOP 1, 2 and 3); blocks C and D
    // gathered both as they wrote those lines.
    const Decimal debitos = g.cDebitosICMSE110;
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
        // IPI of an industrial company: E510 by CFOP and CST_IPI of the
        // items, E520 with the exits' IPI as debits and the entries' as
        // credits.
        LeIpiE510(g);
        a.grava(QStringLiteral("E500"), {c(QStringLiteral("0"), 1), d(g.dtInicial), d(g.dtFinal)});
        Decimal debitosIpi;
        Decimal creditosIpi;
        for (const auto& [chave, valores] : g.ipiE510) {
            a.grava(QStringLiteral("E510"), {c(chave.first, 4), c(chave.second, 2), valorE(valores[0]), valorE(valores[1]),
                                             valorE(valores[2])});
            if (CfopSaidaSped(chave.first))
                debitosIpi += valores[2];
            else
                creditosIpi += valores[2];
        }
        const Decimal saldoIpi = debitosIpi - creditosIpi;
        a.grava(QStringLiteral("E520"), {valorE(zero), valorE(debitosIpi), valorE(creditosIpi), valorE(zero), valorE(zero),
                                         valorE(saldoIpi < zero ? saldoIpi.abs() : zero), valorE(saldoIpi > zero ? saldoIpi : zero)});
    }
    a.gravaEncerramento(QStringLiteral("E990"));
}

}  // namespace fiscal::sped
