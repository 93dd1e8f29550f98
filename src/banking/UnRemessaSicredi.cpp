#include "banking/UnRemessaSicredi.h"

#include "banking/UnCalculoBoleto.h"
#include "banking/UnCnab240.h"
#include "banking/UnCnab400.h"
#include "banking/UnRemessaCampos.h"
#include "shared/UnCampoFixo.h"
#include "shared/UnNumeros.h"

using platform::Decimal;

namespace banking {

namespace {

// The last character of a trimmed field ("" when empty: the numeric field gives "0").
QString rmsiUltimo(const QString& s) { return s.trimmed().right(1); }

QString rmsiVariante(const QVariant& v) { return v.isNull() ? QString() : v.toString().trimmed(); }

// The nine digits YYBNNNNND of the stored YY/BNNNNN-D.
QString rmsiNoveDigitos(const QString& doc) { return doc.mid(0, 2) + doc.mid(3, 6) + doc.mid(10, 1); }

QString rmsiProtesto(const TituloRemessa& t)
{
    const QString codigo = rmsiVariante(t.codInstrucao1);
    return codigo.isEmpty() ? QStringLiteral("3") : codigo;
}

QString rmsiDiasProtesto(const TituloRemessa& t)
{
    return !t.codInstrucao1.isNull() && t.codInstrucao1.toInt() == 1 ? CompletaZerosEsquerda(rmsiVariante(t.dias1), 2)
                                                                       : QStringLiteral("00");
}

// Interest a day on the open amount and other charges, kept at four places
// (a tie to the even neighbour) and at least one cent.
Decimal rmsiJurosDia240(const ContaRemessa& c, const TituloRemessa& t)
{
    const Decimal juros = shared::proportionHalfEven(t.valor + t.outros, c.poJuros, Decimal(3000));
    const Decimal minimo = Decimal::fromScaled(1, -2);
    return (juros < minimo ? minimo : juros).rounded(2);
}

Campos rmsiSegmentoP(const ContaRemessa& c, const TituloRemessa& t)
{
    const bool juros = c.poJuros > Decimal();
    const bool desconto = t.desconto > Decimal();
    return {
        {23, 1, 'X', {}},  // the agency's digit: blank at Sicredi
        {38, 20, 'X', RetiraZerosEsquerda(rmsiNoveDigitos(t.docCobranca))},
        {58, 1, '9', rmsiUltimo(c.carteira)},
        {59, 1, '9', QStringLiteral("1")},
        {60, 1, '9', rmsiUltimo(c.aplicacao)},
        {61, 2, '9', QStringLiteral("22")},
        {86, 15, '9', centavos240(t.valor.rounded(2))},
        {106, 1, '9', c.dvAgencia},
        {118, 1, '9', juros ? QStringLiteral("1") : QStringLiteral("0")},
        {119, 8, '9', juros ? data240(t.vencto.addDays(1)) : QString()},
        {127, 15, '9', juros ? centavos240(rmsiJurosDia240(c, t)) : QString()},
        {142, 1, '9', desconto ? QStringLiteral("1") : QStringLiteral("0")},
        {143, 8, '9', desconto ? data240(t.vencto) : QString()},
        {151, 15, '9', desconto ? centavos240(t.desconto.rounded(2)) : QString()},
        {166, 30, '9', {}},
        {221, 1, '9', rmsiProtesto(t)},
        {222, 2, '9', rmsiDiasProtesto(t)},
        {224, 1, '9', QStringLiteral("1")},
        {225, 3, '9', QStringLiteral("060")},
    };
}

// --- CNAB 400 ----------------------------------------------------------------

QString rmsiData8(const QDate& d) { return d.toString(QStringLiteral("yyyyMMdd")); }

QString rmsiTipoPagador400(const QString& cnpjCpf)
{
    const qsizetype n = cnpjCpf.trimmed().size();
    return n == 14 ? QStringLiteral("2") : n == 11 ? QStringLiteral("1") : QStringLiteral("0");
}

QString rmsiEnderecoCompleto(const QString& logradouro, const QString& numero, const QString& complemento)
{
    return logradouro.trimmed() + QStringLiteral(", ") + numero.trimmed() + QStringLiteral(", ") + complemento.trimmed();
}

Campos rmsiDetalhe400(const ContaRemessa& c, const TituloRemessa& t, const QString& nossoNumero)
{
    const bool sacador = t.idEmpresa != c.idTitular;
    const QString cep = t.cep.trimmed();
    const QString juros = c.poJuros > Decimal() ? remessaCentavos(jurosDiarios(t.vlDocumento, c.poJuros)) : QString();
    return {
        {1, 4, 'X', QStringLiteral("1AAA")},
        {5, 12, 'X', {}},
        {17, 3, 'X', QStringLiteral("AAA")},
        {20, 28, 'X', {}},
        {48, 9, 'X', nossoNumero},
        {57, 6, 'X', {}},
        {63, 8, '9', rmsiData8(t.vencto)},
        {71, 1, 'X', {}},
        {72, 1, 'X', QStringLiteral("N")},
        {73, 1, 'X', {}},
        {74, 1, 'X', QStringLiteral("B")},
        {75, 8, 'X', {}},
        {83, 10, '9', {}},
        {93, 4, '9', remessaCentavos(c.poMulta)},
        {97, 12, 'X', {}},
        {109, 2, '9', QStringLiteral("01")},
        {111, 10, 'X', QString::number(t.idFinanceiro)},
        {121, 6, '9', remessaData(t.vencto)},
        {127, 13, '9', remessaCentavos(t.valor)},
        {140, 9, 'X', {}},
        {149, 1, 'X', t.especie.trimmed()},
        {150, 1, 'X', t.identificacao.trimmed() == QLatin1String("A") ? QStringLiteral("S") : QStringLiteral("N")},
        {151, 6, '9', remessaData(t.emissao)},
        {157, 2, '9', t.codInstrucao1.isNull() ? QStringLiteral("00") : rmsiVariante(t.codInstrucao1)},
        {159, 2, '9', rmsiVariante(t.dias1)},
        {161, 13, '9', juros},
        {174, 45, '9', {}},
        {219, 1, 'X', rmsiTipoPagador400(t.devedorCnpj)},
        {220, 1, '9', QStringLiteral("0")},
        {221, 14, '9', t.devedorCnpj.trimmed()},
        {235, 40, 'X', t.devedorNome.trimmed()},
        {275, 40, 'X', rmsiEnderecoCompleto(t.logradouro, t.numero, t.complemento)},
        {315, 11, '9', {}},
        {326, 1, 'X', {}},
        {327, 8, '9', cep.left(5) + cep.mid(5, 3)},
        {335, 5, '9', {}},
        {340, 14, '9', sacador ? t.empresaCnpj.trimmed() : QString()},
        {354, 41, 'X', sacador ? t.empresaNome.trimmed() : QString()},
    };
}

Campos rmsiSacador400(const TituloRemessa& t, const QString& nossoNumero)
{
    return {
        {1, 1, '9', QStringLiteral("6")},
        {2, 15, 'X', nossoNumero},
        {17, 10, 'X', QString::number(t.idFinanceiro)},
        {27, 5, '9', {}},
        {32, 14, '9', t.empresaCnpj.trimmed()},
        {46, 41, 'X', t.empresaNome.trimmed()},
        {87, 45, 'X', rmsiEnderecoCompleto(t.empresaLogradouro, t.empresaNumero, t.empresaComplemento)},
        {132, 20, 'X', t.empresaCidade.trimmed()},
        {152, 8, 'X', t.empresaCep.trimmed()},
        {160, 2, 'X', t.empresaUf.trimmed()},
        {162, 233, 'X', {}},
    };
}

void rmsiNomes(ArquivoRemessa& a, const ContaRemessa& c, const CabecalhoRemessa& cab)
{
    const QString base = nomeBaseSicredi(c.cedente, cab.hoje);
    const auto [remessa, log] = extensoesSicredi(cab.remessasDoDia);
    a.nome = base + QLatin1Char('.') + remessa;
    a.nomeLog = base + QLatin1Char('.') + log;
}

}  // namespace

QString nomeBaseSicredi(const QString& cedente, const QDate& hoje)
{
    static const char meses[] = "123456789OND";
    return CompletaZerosEsquerda(cedente.trimmed(), 5) + QLatin1Char(meses[hoje.month() - 1]) +
           hoje.toString(QStringLiteral("dd"));
}

std::pair<QString, QString> extensoesSicredi(int outrasDoDia)
{
    if (outrasDoDia <= 0)
        return {QStringLiteral("CRM"), QStringLiteral("LOG")};
    const QString n = outrasDoDia >= 9 ? QStringLiteral("0") : QString::number(outrasDoDia + 1);
    return {QStringLiteral("RM") + n, QStringLiteral("LG") + n};
}

QString RetiraZerosEsquerda(const QString& texto)
{
    qsizetype i = 0;
    while (i < texto.size() && texto[i] == QLatin1Char('0'))
        ++i;
    return texto.mid(i).trimmed();
}

ArquivoRemessa remessaSicredi240(const ContaRemessa& conta, const std::vector<TituloRemessa>& titulos,
                                 const CabecalhoRemessa& cabecalho)
{
    Banco240 sicredi{QStringLiteral("748"), QStringLiteral("SICREDI"), QStringLiteral("081"), QStringLiteral("040")};
    sicredi.cabecalhoArquivo = [](const ContaRemessa&, const CabecalhoRemessa&) {
        return Campos{{58, 1, 'X', {}}, {167, 5, '9', QStringLiteral("01600")}};
    };
    sicredi.recusa = [](const ContaRemessa& c, const TituloRemessa& t) { return recusaTitulo240(c, t, 11, rmsiProtesto(t)); };
    sicredi.segmentos = [](const ContaRemessa& c, const TituloRemessa& t) {
        std::vector<Segmento240> s{{'P', rmsiSegmentoP(c, t)}, {'Q', {}}};
        // R only with a fine; its 229-230, a debit account's digits, stay blank.
        if (c.poMulta > Decimal())
            s.push_back({'R', {{75, 15, '9', centavos240(c.poMulta.rounded(2))}}});
        return s;
    };
    sicredi.trailerLote = [](const Lote240&) { return Campos{{24, 92, '9', {}}}; };
    ArquivoRemessa a = remessa240(sicredi, conta, titulos, cabecalho);
    rmsiNomes(a, conta, cabecalho);
    return a;
}

ArquivoRemessa remessaSicredi400(const ContaRemessa& conta, const std::vector<TituloRemessa>& titulos,
                                 const CabecalhoRemessa& cabecalho)
{
    Banco400 sicredi{QStringLiteral("748"), QStringLiteral("SICREDI")};
    sicredi.cabecalho = [](const ContaRemessa& c, const CabecalhoRemessa& cab) {
        return Campos{
            {27, 5, '9', c.cedente.trimmed()},
            {32, 14, '9', c.cnpjTitular.trimmed()},
            {46, 31, 'X', {}},
            {95, 8, '9', rmsiData8(cab.hoje)},
            {103, 8, 'X', {}},
            {111, 7, '9', QString::number(cab.noArquivo)},
            {118, 273, 'X', {}},
            {391, 4, 'X', QStringLiteral("2.00")},
        };
    };
    sicredi.avalia = [](const ContaRemessa& c, const TituloRemessa& t) { return avaliaNossoNumero400(c, t, 9); };
    // The drawer (type 6) follows another company's title.
    sicredi.registros = [](const ContaRemessa& c, const TituloRemessa& t, const QString& nossoNumero) {
        std::vector<Campos> r{rmsiDetalhe400(c, t, nossoNumero)};
        if (t.idEmpresa != c.idTitular)
            r.push_back(rmsiSacador400(t, nossoNumero));
        return r;
    };
    sicredi.trailer = [](const ContaRemessa& c, const ArquivoRemessa&) {
        return Campos{{1, 5, '9', QStringLiteral("91748")}, {6, 5, '9', c.cedente.trimmed()}, {11, 384, 'X', {}}};
    };
    sicredi.fechamento = {.tracos = 223, .brancos = 22};
    ArquivoRemessa a = remessa400(sicredi, conta, titulos, cabecalho);
    rmsiNomes(a, conta, cabecalho);
    return a;
}

}  // namespace banking
