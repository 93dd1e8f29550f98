#include "banking/UnRemessaCaixa400.h"

#include "banking/UnCalculoBoleto.h"
#include "banking/UnCnab400.h"
#include "banking/UnRemessaCampos.h"
#include "shared/UnCampoFixo.h"

using platform::Decimal;

namespace banking {

namespace {

Campos cxDetalhe(const ContaRemessa& c, const TituloRemessa& t, const QString& nosso)
{
    const QString cnpj = t.devedorCnpj.trimmed();
    const bool inscrito = cnpj.size() == 14 || cnpj.size() == 11;
    const QString cep = t.cep.trimmed();
    const int codigo1 = t.codInstrucao1.isNull() ? 0 : t.codInstrucao1.toInt();
    const QString dias = (codigo1 == 1 || codigo1 == 2) && !t.dias1.isNull() ? t.dias1.toString() : QStringLiteral("00");
    const Decimal base = t.valor + t.outros;
    return {
        {1, 3, '9', QStringLiteral("102")},
        {4, 14, '9', c.cnpjTitular.trimmed()},
        {18, 16, '9', c.cedente.trimmed()},
        {34, 2, 'X', {}},
        {36, 2, '9', QStringLiteral("00")},
        {38, 25, 'X', QString::number(t.idFinanceiro)},
        {63, 11, 'X', nosso},
        {74, 3, 'X', {}},
        {77, 30, 'X', RemoveQuebrasLinha(t.observacao).trimmed().left(30)},
        {107, 2, '9', c.carteira.trimmed()},
        {109, 2, '9', QStringLiteral("01")},
        {111, 10, 'X', t.documento.trimmed()},
        {121, 6, '9', remessaData(t.vencto)},
        {127, 13, '9', remessaCentavos(t.valor)},
        {140, 3, '9', QStringLiteral("104")},
        {143, 5, '9', QStringLiteral("00000")},
        {148, 2, '9', t.especie},
        {150, 1, 'X', t.identificacao},
        {151, 6, '9', remessaData(t.emissao)},
        {157, 2, '9', t.codInstrucao1.isNull() ? QString() : t.codInstrucao1.toString()},
        {159, 2, '9', QStringLiteral("00")},
        {161, 13, '9', remessaCentavos(jurosDiarios(base, c.poJuros))},
        {174, 6, '9', remessaData(t.vencto)},
        {180, 39, '9', {}},
        {219, 2, '9', remessaInscricao(cnpj, QStringLiteral("00"))},
        {221, 14, '9', inscrito ? cnpj : QString()},
        {235, 40, 'X', t.devedorNome.trimmed().left(40)},
        {275, 40, 'X', enderecoBradesco(t)},
        {315, 12, 'X', t.bairro.trimmed().left(12)},
        {327, 8, '9', cep.left(5) + cep.mid(5, 3)},
        {335, 15, 'X', t.cidade.trimmed().left(15)},
        {350, 2, 'X', t.uf.trimmed()},
        {352, 6, '9', remessaData(t.vencto)},
        {358, 10, '9', remessaCentavos(base * c.poMulta / Decimal(100))},
        {368, 22, 'X', t.idEmpresa != c.idTitular ? t.empresaNome.trimmed().left(22) : QString()},
        {390, 2, '9', QStringLiteral("00")},
        {392, 2, '9', dias},
        {394, 1, '9', QStringLiteral("1")},
    };
}

}  // namespace

QString nossoNumeroCaixa400(const QString& docCobranca)
{
    QString digitos = docCobranca.trimmed();
    digitos.remove(QLatin1Char('-'));
    if (digitos.size() > 11)
        return {};
    return CompletaZerosEsquerda(digitos, 11);
}

ArquivoRemessa remessaCaixa400(const ContaRemessa& conta, const std::vector<TituloRemessa>& titulos, const CabecalhoRemessa& cabecalho)
{
    Banco400 caixa{QStringLiteral("104"), QStringLiteral("C ECON FEDERAL")};
    caixa.cabecalho = [](const ContaRemessa& c, const CabecalhoRemessa& cab) {
        return Campos{
            {3, 7, 'X', c.transmissao.trimmed().left(7)},
            {27, 16, '9', c.cedente.trimmed()},
            {43, 4, 'X', {}},
            {47, 30, 'X', c.pesquisaTitular.trimmed().left(30)},
            {101, 289, 'X', {}},
            {390, 5, '9', QString::number(cab.noArquivo)},
        };
    };
    caixa.avalia = [](const ContaRemessa&, const TituloRemessa& t) {
        if (t.docCobranca.trimmed().isEmpty())
            return Avaliacao400{QStringLiteral("Número do Documento de Cobrança não informado, ou boleto não impresso"), {}};
        const QString nosso = nossoNumeroCaixa400(t.docCobranca);
        if (nosso.isEmpty())
            return Avaliacao400{QStringLiteral("Nosso número fora do padrão"), t.docCobranca};
        return Avaliacao400{{}, nosso};
    };
    caixa.registros = [](const ContaRemessa& c, const TituloRemessa& t, const QString& nosso) {
        return std::vector<Campos>{cxDetalhe(c, t, nosso)};
    };
    caixa.fechamento = {.tracos = 223, .brancos = 22};
    return remessa400(caixa, conta, titulos, cabecalho);
}

}  // namespace banking
