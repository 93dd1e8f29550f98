#include "banking/UnRemessaCaixa240.h"

#include "banking/UnCalculoBoleto.h"
#include "banking/UnCnab240.h"

namespace banking {

namespace {

QString sgCedente(const ContaRemessa& c) { return c.cedente.trimmed().left(6); }

bool sgBancoImprime(const ContaRemessa& c) { return c.imprimeBoleto == QLatin1String("B"); }

// The 15 digits between the two-digit prefix and the check digit.
QString sgNossoNumero(const ContaRemessa& c, const TituloRemessa& t)
{
    if (sgBancoImprime(c))
        return QString(15, QLatin1Char('0'));
    return QString(t.docCobranca).remove(QLatin1Char('-')).mid(2, 15);
}

QString sgVariante(const QVariant& v) { return v.isNull() ? QString() : v.toString(); }

QString sgRecusa(const ContaRemessa& c, const TituloRemessa& t)
{
    if (sgBancoImprime(c))
        return {};
    if (t.docCobranca.isEmpty())
        return QStringLiteral("Número do Documento de Cobrança não informado, ou boleto não impresso");
    if (t.docCobranca.size() != 19)
        return QStringLiteral("Nosso número fora do padrão");
    return {};
}

Campos sgSegmentoP(const ContaRemessa& c, const TituloRemessa& t)
{
    const bool protesto = t.idInstrucao1 == 129 || t.idInstrucao2 == 129;
    const bool baixa = t.idInstrucao1 == 130 || t.idInstrucao2 == 130;
    // The protest term (02 to 90 days) is the one of the instruction that asks
    // for protest, first or second: with protest asked the bank refuses a
    // title without it.
    const QString diasProtesto = t.idInstrucao1 == 129                                   ? sgVariante(t.dias1)
                                 : t.idInstrucao2 == 129                                 ? sgVariante(t.dias2)
                                 : sgVariante(t.codInstrucao1) == QLatin1String("1") ? sgVariante(t.dias1)
                                                                                     : QString();
    const QString diasBaixa = t.idInstrucao2 == 130 ? sgVariante(t.dias2) : t.idInstrucao1 == 130 ? sgVariante(t.dias1) : QString();
    return {
        {24, 6, 'X', sgCedente(c)},
        {30, 11, '9', {}},
        // The modality of the nosso número: registered ("1"), issued by the
        // bank ("1") or by the beneficiary ("4").
        {41, 2, '9', sgBancoImprime(c) ? QStringLiteral("11") : QStringLiteral("14")},
        {43, 15, 'X', sgNossoNumero(c, t)},
        {58, 1, '9', QStringLiteral("1")},
        {59, 1, '9', QStringLiteral("1")},  // registered: with the bank's record
        {60, 1, '9', QStringLiteral("2")},
        {61, 1, '9', sgBancoImprime(c) ? QStringLiteral("1") : QStringLiteral("2")},
        {62, 1, '9', sgBancoImprime(c) ? QStringLiteral("1") : QStringLiteral("0")},
        {63, 11, 'X', t.documento},
        {74, 4, 'X', {}},
        {106, 1, '9', QStringLiteral("0")},
        {118, 1, '9', QStringLiteral("1")},
        {119, 8, '9', {}},
        {127, 15, '9', centavos240(jurosDiarios(t.valor + t.outros, c.poJuros))},
        {142, 1, '9', QStringLiteral("1")},
        {143, 8, '9', data240(t.vencto)},
        {151, 45, '9', {}},
        {221, 1, '9', protesto ? QStringLiteral("1") : QStringLiteral("3")},
        {222, 2, '9', diasProtesto},
        {224, 1, '9', baixa ? QStringLiteral("1") : QStringLiteral("2")},
        {225, 3, '9', diasBaixa},
    };
}

Campos sgSegmentoR(const TituloRemessa& t)
{
    return {
        {18, 1, '9', QStringLiteral("1")},
        {19, 8, '9', data240(t.vencto)},
        {27, 15, '9', centavos240(t.vlReducoes)},
        {42, 1, '9', QStringLiteral("0")},
        {43, 23, '9', {}},
        {90, 151, 'X', {}},
    };
}

}  // namespace

ArquivoRemessa remessaCaixa240(const ContaRemessa& conta, const std::vector<TituloRemessa>& titulos,
                               const CabecalhoRemessa& cabecalho)
{
    Banco240 caixa{QStringLiteral("104"), QStringLiteral("CAIXA ECONOMICA FEDERAL"), QStringLiteral("050"), QStringLiteral("030")};
    caixa.cabecalhoArquivo = [](const ContaRemessa& c, const CabecalhoRemessa&) {
        return Campos{
            {33, 20, '9', {}},
            {59, 6, '9', c.cedente},
            {65, 8, '9', {}},
            {172, 20, 'X', {}},
            {192, 20, 'X', c.transmissao.left(20)},
            {212, 29, 'X', {}},
        };
    };
    caixa.cabecalhoLote = [](const ContaRemessa& c, const CabecalhoRemessa&) {
        return Campos{
            {12, 2, '9', QStringLiteral("00")},
            {34, 6, 'X', sgCedente(c)},
            {40, 14, '9', {}},
            {60, 6, 'X', sgCedente(c)},
            {66, 7, '9', {}},
            {73, 1, '9', QStringLiteral("0")},
        };
    };
    caixa.recusa = sgRecusa;
    caixa.segmentos = [](const ContaRemessa& c, const TituloRemessa& t) {
        return std::vector<Segmento240>{{'P', sgSegmentoP(c, t)}, {'Q', {}}, {'R', sgSegmentoR(t)}};
    };
    // The batch total sums the document and its other charges, not the open amount.
    caixa.valorLote = [](const TituloRemessa& t) { return t.vlDocumento + t.outros; };
    caixa.trailerLote = [](const Lote240&) { return Campos{{47, 46, '9', {}}, {93, 148, 'X', {}}}; };
    caixa.trailerArquivo = [](const Lote240&) { return Campos{{30, 211, 'X', {}}}; };
    caixa.fechamento = {222, 10, 66};
    return remessa240(caixa, conta, titulos, cabecalho);
}

}  // namespace banking
