#include "banking/UnRemessaSantander240.h"

#include "banking/UnCalculoBoleto.h"
#include "banking/UnCnab240.h"
#include "banking/UnRemessaCampos.h"

namespace banking {

namespace {

QString stVariante(const QVariant& v) { return v.isNull() ? QString() : v.toString().trimmed(); }

// The days of the protest instruction (ids 125 and 126), the second
// instruction's when both are.
QString stDiasProtesto(const TituloRemessa& t)
{
    const auto protesto = [](int id) { return id == 125 || id == 126; };
    if (protesto(t.idInstrucao2))
        return stVariante(t.dias2);
    if (protesto(t.idInstrucao1))
        return stVariante(t.dias1);
    return QStringLiteral("00");
}

QString stProtesto(const TituloRemessa& t)
{
    const QString codigo = stVariante(t.codInstrucao1);
    return codigo.isEmpty() ? QStringLiteral("3") : codigo;
}

Campos stSegmentoP(const ContaRemessa& c, const TituloRemessa& t)
{
    const QString tpCobranca = c.tpCobranca.trimmed();
    return {
        {18, 4, '9', c.agencia},
        {22, 1, '9', c.dvAgencia},
        {23, 9, '9', c.conta},
        {32, 1, '9', c.dvConta},
        {33, 9, '9', c.conta},
        {42, 1, '9', c.dvConta},
        {43, 2, 'X', {}},
        {45, 13, '9', t.docCobranca},
        {58, 1, '9', tpCobranca.isEmpty() ? QStringLiteral("0") : tpCobranca},
        {59, 1, '9', QStringLiteral("1")},
        {60, 1, '9', QStringLiteral("2")},
        {61, 2, 'X', {}},
        {101, 4, '9', c.agencia},
        {105, 1, '9', c.dvAgencia},
        {118, 1, '9', QStringLiteral("1")},
        {119, 8, '9', data240(t.vencto)},
        {127, 15, '9', centavos240(jurosDiarios(t.valor + t.outros, c.poJuros))},
        {142, 1, '9', QStringLiteral("1")},
        {143, 8, '9', data240(t.vencto)},
        {151, 45, '9', {}},
        {221, 1, '9', stProtesto(t)},
        {222, 2, '9', stDiasProtesto(t)},
        {224, 1, '9', QStringLiteral("2")},
        {225, 1, '9', QStringLiteral("0")},
        {226, 2, '9', QStringLiteral("00")},
        {228, 2, '9', QStringLiteral("00")},
        {230, 11, 'X', {}},
    };
}

Campos stSegmentoR(const TituloRemessa& t)
{
    const QString instrucoes = instrucoesUmaLinha(t.instrucoesTexto).trimmed();
    return {
        {18, 1, '9', QStringLiteral("0")},
        {19, 8, '9', data240(t.vencto)},
        {27, 15, '9', {}},
        {42, 24, 'X', {}},
        {90, 10, 'X', {}},
        {100, 40, 'X', instrucoes.left(40)},
        {140, 40, 'X', instrucoes.mid(40, 40)},
        {180, 61, 'X', {}},
    };
}

}  // namespace

ArquivoRemessa remessaSantander240(const ContaRemessa& conta, const std::vector<TituloRemessa>& titulos,
                                   const CabecalhoRemessa& cabecalho)
{
    Banco240 santander{QStringLiteral("033"), QStringLiteral("Banco Santander"), QStringLiteral("040"), QStringLiteral("030")};
    santander.cabecalhoArquivo = [](const ContaRemessa& c, const CabecalhoRemessa&) {
        return Campos{
            {9, 8, 'X', {}},
            {17, 1, '9', c.tpTitular == QLatin1String("J") ? QStringLiteral("2") : QStringLiteral("1")},
            {18, 15, '9', c.cnpjTitular},
            {33, 15, '9', c.transmissao},
            {48, 25, 'X', {}},
            {152, 6, 'X', {}},
            {167, 74, 'X', {}},
        };
    };
    santander.cabecalhoLote = [](const ContaRemessa& c, const CabecalhoRemessa&) {
        return Campos{{54, 15, '9', c.transmissao}, {69, 5, 'X', {}}, {200, 41, 'X', {}}};
    };
    santander.recusa = [](const ContaRemessa& c, const TituloRemessa& t) { return recusaTitulo240(c, t, 13, stProtesto(t)); };
    santander.segmentos = [](const ContaRemessa& c, const TituloRemessa& t) {
        // The street keeps ", Nº " number " - " complement whole; 213-221 are zeros.
        return std::vector<Segmento240>{
            {'P', stSegmentoP(c, t)},
            {'Q', {{74, 40, 'X', enderecoBradesco(t)}, {213, 9, '9', {}}, {222, 19, 'X', {}}}},
            {'R', stSegmentoR(t)},
        };
    };
    santander.trailerLote = [](const Lote240&) { return Campos{{24, 217, 'X', {}}}; };
    santander.trailerArquivo = [](const Lote240&) { return Campos{{30, 211, 'X', {}}}; };
    santander.fechamento = {223, 22, 54};
    return remessa240(santander, conta, titulos, cabecalho);
}

}  // namespace banking
