#include "banking/UnRemessaItau.h"

#include "banking/UnCalculoBoleto.h"
#include "banking/UnCnab400.h"
#include "banking/UnRemessaCampos.h"
#include "shared/UnCampoFixo.h"

using platform::Decimal;

namespace banking {

namespace {

// The days of a protest or limit instruction (bank codes 34, 35, 91, 92).
QString itDias(const TituloRemessa& t)
{
    const auto comDias = [](const QVariant& codigo) {
        if (codigo.isNull())
            return false;
        const int c = codigo.toInt();
        return c == 34 || c == 35 || c == 91 || c == 92;
    };
    if (comDias(t.codInstrucao1))
        return remessaVariante(t.dias1);
    if (comDias(t.codInstrucao2))
        return remessaVariante(t.dias2);
    return QStringLiteral("00");
}

// The street with both separators, whatever number and complement hold.
QString itEndereco(const TituloRemessa& t)
{
    return t.logradouro.trimmed() + QStringLiteral(", n.") + t.numero.trimmed() + QStringLiteral(", ") + t.complemento.trimmed();
}

Campos itDetalhe(const ContaRemessa& c, const TituloRemessa& t)
{
    // The drawer: the title's own company when it is not the account's holder.
    const QString sacador = t.idEmpresa != c.idTitular ? t.empresaNome.trimmed() : QString();
    return sobrepoe(contaItau400(c), {
        {38, 25, 'X', QString::number(t.idFinanceiro)},
        {63, 8, '9', t.docCobranca.mid(4, 8).trimmed()},
        {71, 13, '9', {}},
        {84, 3, '9', c.carteira.trimmed()},
        {87, 21, 'X', {}},
        {108, 1, 'X', codigoCarteiraItau(c.carteira)},
        {109, 2, '9', QStringLiteral("01")},
        {111, 10, 'X', t.documento.trimmed()},
        {121, 6, '9', remessaData(t.vencto)},
        {127, 13, '9', remessaCentavos(t.valor)},
        {140, 3, '9', QStringLiteral("341")},
        {143, 5, '9', QStringLiteral("00000")},
        {148, 2, '9', QStringLiteral("01")},
        {150, 1, 'X', c.identificacao.trimmed()},
        {151, 6, '9', remessaData(t.emissao)},
        {157, 2, '9', remessaVariante(t.codInstrucao1)},
        {159, 2, '9', remessaVariante(t.codInstrucao2)},
        {161, 13, '9', remessaCentavos(jurosDiarios(t.valor, c.poJuros))},
        {174, 6, '9', QStringLiteral("000000")},
        {180, 13, '9', remessaCentavos(t.desconto)},
        {193, 13, '9', {}},
        {206, 13, '9', remessaCentavos(t.abatimento)},
        {219, 2, '9', remessaInscricao(t.devedorCnpj, QStringLiteral("00"))},
        {221, 14, '9', t.devedorCnpj.trimmed()},
        {235, 30, 'X', t.devedorNome.trimmed()},
        {265, 10, 'X', {}},
        {275, 40, 'X', itEndereco(t)},
        {315, 12, 'X', t.bairro.trimmed()},
        {327, 8, '9', t.cep.trimmed()},
        {335, 15, 'X', t.cidade.trimmed()},
        {350, 2, 'X', t.uf.trimmed()},
        {352, 30, 'X', sacador},
        {382, 4, 'X', {}},
        {386, 6, '9', QStringLiteral("000000")},
        {392, 2, '9', itDias(t)},
        {394, 1, 'X', {}},
    });
}

// The fine record (type 2): code "2", the date from which it is due and the percentage.
Campos itMulta(const ContaRemessa& c, const TituloRemessa& t)
{
    return {{1, 2, '9', QStringLiteral("22")},
            {3, 8, '9', t.vencto.toString(QStringLiteral("ddMMyyyy"))},
            {11, 13, '9', remessaCentavos(c.poMulta)},
            {24, 371, 'X', {}}};
}

}  // namespace

Campos contaItau400(const ContaRemessa& c)
{
    return {
        {1, 1, '9', QStringLiteral("1")},
        {2, 2, '9', remessaInscricao(c.cnpjTitular, QStringLiteral("00"))},
        {4, 14, '9', c.cnpjTitular.trimmed()},
        {18, 4, '9', c.agencia.trimmed()},
        {22, 2, '9', QStringLiteral("00")},
        {24, 5, '9', c.conta.trimmed()},
        {29, 1, '9', c.dvConta.trimmed()},
        {30, 4, 'X', {}},
        {34, 4, '9', QStringLiteral("0000")},
    };
}

QString codigoCarteiraItau(const QString& carteira)
{
    const QString tres = CompletaZerosEsquerda(carteira.trimmed(), 3);
    if (tres == QLatin1String("150"))
        return QStringLiteral("U");
    if (tres == QLatin1String("191"))
        return QStringLiteral("1");
    if (tres == QLatin1String("147"))
        return QStringLiteral("E");
    return QStringLiteral("I");
}

Banco400 bancoItau400()
{
    Banco400 itau{QStringLiteral("341"), QStringLiteral("BANCO ITAU SA")};
    itau.cabecalho = [](const ContaRemessa& c, const CabecalhoRemessa&) {
        return Campos{
            {27, 4, '9', c.agencia.trimmed()},
            {31, 2, '9', QStringLiteral("00")},
            {33, 5, '9', c.conta.trimmed()},
            {38, 1, '9', c.dvConta.trimmed()},
            {39, 8, 'X', {}},
        };
    };
    itau.avalia = [](const ContaRemessa& c, const TituloRemessa& t) {
        if (c.imprimeBoleto == QLatin1String("E") && t.docCobranca.size() != 14)
            return Avaliacao400{QStringLiteral("Nosso número fora do padrão"), t.docCobranca};
        return Avaliacao400{{}, t.docCobranca};
    };
    itau.registros = [](const ContaRemessa& c, const TituloRemessa& t, const QString&) {
        std::vector<Campos> r{itDetalhe(c, t)};
        if (c.poMulta > Decimal())
            r.push_back(itMulta(c, t));
        return r;
    };
    itau.fechamento = {.tracos = 222, .valorTotal = 66};
    return itau;
}

ArquivoRemessa remessaItau400(const ContaRemessa& conta, const std::vector<TituloRemessa>& titulos, const CabecalhoRemessa& cabecalho)
{
    return remessa400(bancoItau400(), conta, titulos, cabecalho);
}

}  // namespace banking
