#include "banking/UnRemessaReal240.h"

#include "banking/UnCnab240.h"
#include "shared/UnNumeros.h"

using platform::Decimal;

namespace banking {

namespace {

QString reRecusa(const ContaRemessa& c, const TituloRemessa& t)
{
    if (c.imprimeBoleto == QLatin1String("E") && t.docCobranca.size() != 13)
        return QStringLiteral("Nosso número fora do padrão");
    if (t.docCobranca.isEmpty())
        return QStringLiteral("Número do Documento de Cobrança não informado, ou boleto não impresso");
    // Segment P 221 holds one digit: a longer code would reach the bank as
    // another instruction.
    if (!t.codInstrucao1.isNull() && t.codInstrucao1.toString().trimmed().size() != 1)
        return QStringLiteral("Código de protesto da instrução de cobrança fora do padrão");
    return {};
}

Campos reSegmentoP(const ContaRemessa& c, const TituloRemessa& t)
{
    const QString identificacao = t.identificacao.trimmed();
    return {
        {23, 1, 'X', {}},
        {36, 2, 'X', {}},
        {38, 2, '9', c.carteira},
        {40, 5, '9', {}},
        {45, 13, '9', t.docCobranca},
        {58, 3, '9', {}},
        {61, 1, '9', c.imprimeBoleto == QLatin1String("B") ? QStringLiteral("1") : QStringLiteral("2")},
        {62, 1, '9', QStringLiteral("0")},
        {109, 1, '9', identificacao.isEmpty() ? QStringLiteral("0") : identificacao},
        {118, 1, '9', QStringLiteral("1")},
        {119, 8, '9', data240(t.vencto)},
        {127, 15, '9', centavos240(jurosDiariosReal(t, c.poJuros))},
        {142, 1, '9', QStringLiteral("1")},
        {143, 8, '9', data240(t.vencto)},
        {151, 45, '9', {}},
        {221, 1, '9', t.codInstrucao1.isNull() ? QStringLiteral("0") : t.codInstrucao1.toString()},
        {222, 2, '9', t.dias1.isNull() ? QString() : t.dias1.toString()},
        {224, 1, '9', QStringLiteral("0")},
        {225, 3, 'X', {}},
    };
}

// Segment R: discounts of zero up to the due date, before the fine.
Campos reSegmentoR(const TituloRemessa& t)
{
    return {
        {18, 1, '9', QStringLiteral("1")},
        {19, 8, '9', data240(t.vencto)},
        {27, 15, '9', QStringLiteral("000000000000000")},
        {42, 1, '9', QStringLiteral("1")},
        {43, 8, '9', data240(t.vencto)},
        {51, 15, '9', QStringLiteral("000000000000000")},
    };
}

}  // namespace

Decimal jurosDiariosReal(const TituloRemessa& t, Decimal poJuros)
{
    return TruncaDuasCasas(shared::proportionRoundedHalfUp(t.vlDocumento, poJuros, Decimal(3000), 4));
}

ArquivoRemessa remessaReal240(const ContaRemessa& conta, const std::vector<TituloRemessa>& titulos, const CabecalhoRemessa& cabecalho)
{
    Banco240 real{QStringLiteral("356"), QStringLiteral("BANCO REAL"), QStringLiteral("040"), QStringLiteral("040")};
    real.cabecalhoArquivo = [](const ContaRemessa& c, const CabecalhoRemessa&) {
        return Campos{
            {33, 20, 'X', c.cedente},
            {71, 2, '9', c.dvConta},
            {167, 5, '9', QStringLiteral("06250")},
            {172, 54, 'X', {}},
            {226, 3, '9', QStringLiteral("000")},
            {229, 12, 'X', {}},
        };
    };
    real.cabecalhoLote = [](const ContaRemessa&, const CabecalhoRemessa&) { return Campos{{59, 1, 'X', {}}, {72, 2, 'X', {}}}; };
    real.recusa = reRecusa;
    real.segmentos = [](const ContaRemessa& c, const TituloRemessa& t) {
        return std::vector<Segmento240>{{'P', reSegmentoP(c, t)}, {'Q', {}}, {'R', reSegmentoR(t)}};
    };
    real.trailerLote = [](const Lote240&) { return Campos{{24, 92, '9', {}}}; };
    real.trailerArquivo = [](const Lote240&) { return Campos{{30, 6, '9', QStringLiteral("000001")}}; };
    return remessa240(real, conta, titulos, cabecalho);
}

}  // namespace banking
