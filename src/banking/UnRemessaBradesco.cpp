#include "banking/UnRemessaBradesco.h"
#include "banking/UnRemessaCampos.h"

#include "banking/UnCalculoBoleto.h"
#include "shared/UnCampoFixo.h"

namespace banking {

namespace {

// Instruction 2's place: the days of instruction 1 when it is 05, 06 or 18.
QString brSegundaInstrucao(const TituloRemessa& t)
{
    const int c = t.codInstrucao1.isNull() ? -1 : t.codInstrucao1.toInt();
    if (c == 5 || c == 6 || c == 18)
        return remessaVariante(t.dias1);
    return remessaVariante(t.codInstrucao2);
}

}  // namespace

Campos cabecalhoBradesco400(const ContaRemessa& c, const CabecalhoRemessa& cab)
{
    return {
        {27, 20, '9', c.cedente.trimmed()},
        {101, 8, 'X', {}},
        {109, 2, 'X', QStringLiteral("MX")},
        {111, 7, '9', QString::number(cab.noArquivo)},
        {118, 277, 'X', {}},
    };
}

Campos detalheBradesco400(const ContaRemessa& c, const TituloRemessa& t)
{
    const bool bancoImprime = c.imprimeBoleto == QLatin1String("B");
    return {
        {1, 1, '9', QStringLiteral("1")},
        {2, 5, '9', t.ediAgencia},
        {7, 1, '9', QStringLiteral("0")},
        {8, 5, '9', QStringLiteral("00000")},
        {13, 7, '9', t.ediConta.left(7)},
        {20, 1, '9', t.ediDvConta.left(1)},
        {21, 1, '9', QStringLiteral("0")},
        {22, 3, '9', c.carteira.trimmed()},
        {25, 5, '9', c.agencia.trimmed().left(5)},
        {30, 7, '9', c.conta.trimmed().left(7)},
        {37, 1, '9', c.dvConta.trimmed().left(1)},
        {38, 25, 'X', QString::number(t.idFinanceiro)},
        {63, 3, '9', t.ediBanco},
        {66, 5, '9', remessaMulta(c.poMulta)},
        {71, 11, '9', bancoImprime ? QString() : t.docCobranca.mid(3, 11)},
        {82, 1, '9', bancoImprime ? QString() : t.docCobranca.mid(15, 1)},
        {83, 10, '9', {}},
        {93, 1, '9', bancoImprime ? QStringLiteral("1") : QStringLiteral("2")},
        {94, 1, 'X', QStringLiteral("N")},
        {95, 10, 'X', {}},
        {105, 1, 'X', {}},
        {106, 1, '9', QStringLiteral("2")},
        {107, 2, 'X', {}},
        {109, 2, '9', QStringLiteral("01")},
        // The title's document number, which the bank returns at 117-126
        // and the return compares with the title's.
        {111, 10, 'X', t.documento.trimmed()},
        {121, 6, '9', remessaData(t.vencto)},
        {127, 13, '9', remessaCentavos(t.valor)},
        {140, 8, '9', {}},
        {148, 2, '9', t.especie.left(2)},
        {150, 1, 'X', t.identificacao.left(1)},
        {151, 6, '9', remessaData(t.emissao)},
        {157, 2, '9', remessaVariante(t.codInstrucao1)},
        {159, 2, '9', brSegundaInstrucao(t)},
        {161, 13, '9', remessaCentavos(jurosDiarios(t.valor, c.poJuros))},
        {174, 6, '9', {}},
        {180, 13, '9', {}},
        {193, 13, '9', {}},
        {206, 13, '9', {}},
        {219, 2, '9', remessaInscricao(t.devedorCnpj)},
        {221, 14, '9', t.devedorCnpj.trimmed().left(14)},
        {235, 40, 'X', t.devedorNome.trimmed()},
        {275, 40, 'X', enderecoBradesco(t)},
        {315, 12, 'X', {}},
        {327, 5, '9', t.cep.trimmed().left(5)},
        {332, 3, '9', t.cep.trimmed().mid(5, 3)},
        {335, 60, 'X', c.instrucaoCob.left(60).trimmed()},
    };
}

ArquivoRemessa remessaBradesco400(const ContaRemessa& conta, const std::vector<TituloRemessa>& titulos,
                                  const CabecalhoRemessa& cabecalho)
{
    Banco400 bradesco{QStringLiteral("237"), QStringLiteral("Bradesco")};
    bradesco.cabecalho = cabecalhoBradesco400;
    bradesco.avalia = [](const ContaRemessa& c, const TituloRemessa& t) {
        if (c.imprimeBoleto == QLatin1String("E") && t.docCobranca.size() != 16)
            return Avaliacao400{QStringLiteral("Nosso número fora do padrão"), t.docCobranca};
        if (c.imprimeBoleto != QLatin1String("B") && t.docCobranca.isEmpty())
            return Avaliacao400{QStringLiteral("Número do Documento de Cobrança não informado"), t.docCobranca};
        return Avaliacao400{{}, t.docCobranca};
    };
    bradesco.registros = [](const ContaRemessa& c, const TituloRemessa& t, const QString&) {
        return std::vector<Campos>{detalheBradesco400(c, t)};
    };
    return remessa400(bradesco, conta, titulos, cabecalho);
}

}  // namespace banking
