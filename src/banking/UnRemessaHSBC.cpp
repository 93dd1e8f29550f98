#include "banking/UnRemessaHSBC.h"
#include "banking/UnCnab400.h"
#include "banking/UnRemessaCampos.h"

#include "banking/UnBoleto.h"
#include "banking/UnCalculoBoleto.h"
#include "platform/core/Abort.h"
#include "platform/core/Messages.h"
#include "shared/UnNumeros.h"

using platform::Decimal;

namespace banking {

namespace {

// The registration type: "02" CNPJ, "01" CPF, "98" neither.
QString hsInscricao(const QString& cnpjCpf) { return remessaInscricao(cnpjCpf, QStringLiteral("98")); }

int hsCodigo(const QVariant& codigo) { return codigo.isNull() ? -1 : codigo.toInt(); }

// The days of the first instruction whose code is in the group: protest
// codes 71 and 72 (313-314), the others 75, 76, 77 and 84 (392-393); blank
// when neither instruction is.
QString hsDiasGrupo(const TituloRemessa& t, std::initializer_list<int> grupo)
{
    auto noGrupo = [&grupo](const QVariant& c) { return std::find(grupo.begin(), grupo.end(), hsCodigo(c)) != grupo.end(); };
    if (noGrupo(t.codInstrucao1))
        return CompletaZerosEsquerda(remessaVariante(t.dias1), 2);
    if (noGrupo(t.codInstrucao2))
        return CompletaZerosEsquerda(remessaVariante(t.dias2), 2);
    return QStringLiteral("  ");
}

Campos hsDetalhe(const ContaRemessa& c, const TituloRemessa& t)
{
    const MultaHSBC multa = multaHSBC(c, t);
    // The drawer: blank for the account holder's own titles.
    const QString sacador = t.idEmpresa == c.idTitular ? QString() : t.empresaNome.trimmed();
    return {
        {1, 1, '9', QStringLiteral("1")},
        {2, 2, '9', hsInscricao(c.cnpjTitular)},
        {4, 14, '9', t.empresaCnpj.trimmed().left(14)},
        {18, 1, '9', QStringLiteral("0")},
        {19, 4, '9', c.agencia.trimmed().left(4)},
        {23, 2, '9', QStringLiteral("55")},
        {25, 4, '9', c.agencia.trimmed().left(4)},
        {29, 5, '9', c.conta.trimmed().left(5)},
        {34, 2, '9', c.dvConta.trimmed().left(2)},
        {36, 2, 'X', {}},
        {38, 25, 'X', QString::number(t.idFinanceiro)},
        {63, 11, '9', nossoNumeroHSBC(c, t)},
        {74, 6, '9', {}},
        {80, 11, '9', {}},
        {91, 6, '9', {}},
        {97, 11, '9', {}},
        {108, 1, 'X', c.carteira.trimmed().left(1)},
        {109, 2, '9', QStringLiteral("01")},
        {111, 10, 'X', t.documento.trimmed()},
        {121, 6, '9', remessaData(t.vencto)},
        {127, 13, '9', remessaCentavos(t.valor)},
        {140, 3, '9', QStringLiteral("399")},
        {143, 5, '9', {}},
        {148, 2, '9', t.especie.trimmed()},
        {150, 1, 'X', t.identificacao.left(1)},
        {151, 6, '9', remessaData(t.emissao)},
        {157, 2, '9', t.codInstrucao1.isNull() ? QStringLiteral("00") : remessaVariante(t.codInstrucao1)},
        {159, 2, '9', t.codInstrucao2.isNull() ? QStringLiteral("00") : remessaVariante(t.codInstrucao2)},
        {161, 13, '9', remessaCentavos(jurosDiarios(t.valor, c.poJuros))},
        {174, 6, '9', {}},
        {180, 13, '9', {}},
        {193, 13, '9', {}},
        {206, 10, '9', remessaCentavos(multa.valor)},
        {216, 3, '9', QString::number(multa.dias)},
        {219, 2, '9', hsInscricao(t.devedorCnpj)},
        {221, 14, '9', t.devedorCnpj.trimmed().left(14)},
        {235, 40, 'X', t.devedorNome.trimmed()},
        {275, 27, 'X', t.logradouro.trimmed()},
        {302, 4, 'X', QStringLiteral(", n.")},
        {306, 7, 'X', t.numero.trimmed()},
        {313, 2, 'X', hsDiasGrupo(t, {71, 72})},
        {315, 12, 'X', t.bairro.trimmed()},
        {327, 8, '9', t.cep.trimmed().left(8)},
        {335, 15, 'X', t.cidade.trimmed()},
        {350, 2, 'X', t.uf.trimmed()},
        {352, 39, 'X', sacador},
        {391, 1, 'X', {}},
        {392, 2, 'X', hsDiasGrupo(t, {75, 76, 77, 84})},
        {394, 1, '9', QStringLiteral("9")},
    };
}

// Position 108 carries the carteira's first character: without one the
// records would be a character short. Refused before any title.
void hsVerificaCarteira(const ContaRemessa& conta)
{
    if (conta.carteira.trimmed().isEmpty())
        platform::ui::refuse(QStringLiteral("Informe a carteira de cobrança no cadastro desta conta corrente."));
}

}  // namespace

void numeraTitulosHSBC(platform::db::Database& db, const ContaRemessa& conta, std::vector<TituloRemessa>& titulos)
{
    hsVerificaCarteira(conta);
    for (TituloRemessa& t : titulos) {
        if (conta.imprimeBoleto == QLatin1String("E") && t.docCobranca.size() != 11)
            continue;
        // The bank numbers the boletos it prints: the file sends zeros, and
        // a number the title already holds, of whatever length, is kept.
        if (conta.imprimeBoleto == QLatin1String("B") && !t.docCobranca.trimmed().isEmpty())
            continue;
        try {
            // The file names no contact: a payer with two is billed all the same.
            Boleto b = CarregaBoleto(db, t.idFinanceiro, ContatoCobranca::OPrimeiro);
            MontaBoleto(db, b);
            t.docCobranca = b.noDocCobranca.trimmed();
        } catch (const platform::SilentAbort&) {
            // The engine told the user why (a number another title carries,
            // a payer it cannot bill); the file goes on without the title.
            t.recusa = QStringLiteral("Nosso número não gerado");
        }
    }
}

QString nossoNumeroHSBC(const ContaRemessa& conta, const TituloRemessa& t)
{
    if (conta.imprimeBoleto == QLatin1String("B"))
        return QStringLiteral("00000000000");
    const QString base = t.docCobranca.trimmed().left(10);
    if (conta.carteira.trimmed().startsWith(QLatin1Char('1')))
        return base + CalculaDVNossoNumero(QStringLiteral("399"), 3, base, {}, {});
    return CompletaZerosEsquerda(base + QLatin1Char('0'), 11);
}

MultaHSBC multaHSBC(const ContaRemessa& conta, const TituloRemessa& t)
{
    MultaHSBC m;
    bool adicional = false;
    for (const auto& [codigo, dias] : {std::pair{t.codInstrucao1, t.dias1}, std::pair{t.codInstrucao2, t.dias2}}) {
        const int c = hsCodigo(codigo);
        if (c == 19 || c == 22) {
            m.dias = dias.isNull() ? 0 : dias.toInt();
            adicional = true;
        }
    }
    m.valor = shared::proportionRoundedHalfUp(t.valor, conta.poMulta, Decimal(100), 2);
    if (adicional)
        m.valor += conta.vlAdicionalMulta;
    return m;
}

ArquivoRemessa remessaHSBC400(const ContaRemessa& conta, const std::vector<TituloRemessa>& titulos, const CabecalhoRemessa& cabecalho)
{
    hsVerificaCarteira(conta);
    Banco400 hsbc{QStringLiteral("399"), QStringLiteral("HSBC")};
    hsbc.cabecalho = [](const ContaRemessa& c, const CabecalhoRemessa&) {
        return Campos{
            {27, 1, '9', QStringLiteral("0")},
            {28, 4, 'X', c.agencia.trimmed().left(4)},
            {32, 2, '9', QStringLiteral("55")},
            {34, 11, 'X', (c.agencia.trimmed() + c.conta.trimmed() + c.dvConta.trimmed()).left(11)},
            {45, 2, 'X', {}},
            {47, 30, 'X', c.nmTitular.left(30)},
            {101, 5, '9', QStringLiteral("01600")},
            {106, 3, 'X', QStringLiteral("BPI")},
            {109, 2, 'X', {}},
            {111, 7, 'X', QStringLiteral("LANCV08")},
            {118, 277, 'X', {}},
        };
    };
    hsbc.avalia = [](const ContaRemessa& c, const TituloRemessa& t) {
        if (c.imprimeBoleto == QLatin1String("E") && t.docCobranca.size() != 11)
            return Avaliacao400{QStringLiteral("Nosso número fora do padrão"), t.docCobranca};
        return Avaliacao400{t.recusa, t.docCobranca};
    };
    hsbc.registros = [](const ContaRemessa& c, const TituloRemessa& t, const QString&) { return std::vector<Campos>{hsDetalhe(c, t)}; };
    return remessa400(hsbc, conta, titulos, cabecalho);
}

}  // namespace banking
