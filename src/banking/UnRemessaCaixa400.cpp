#include "banking/UnRemessaCaixa400.h"

#include "banking/UnCalculoBoleto.h"
#include "banking/UnRegistroFixo.h"
#include "shared/UnCampoFixo.h"

#include <algorithm>

using platform::Decimal;

namespace banking {

namespace {

QString cxData(const QDate& d) { return d.toString(QStringLiteral("ddMMyy")); }
QString cxCentavos(Decimal v) { return QString::number(v.rounded(2).toScaled(-2)); }
QString cxSequencia(int n) { return CompletaZerosEsquerda(QString::number(n), 6); }

QString cxEndereco(const TituloRemessa& t)
{
    const QString sufixo = QStringLiteral(", Nº ") + t.numero.trimmed() + QStringLiteral(" - ") + t.complemento.trimmed();
    const qsizetype cabe = std::max<qsizetype>(0, 40 - sufixo.size());
    return (t.logradouro.trimmed().left(cabe) + sufixo).left(40);
}

QString cxHeader(const ContaRemessa& c, int noArquivo, const QDate& hoje)
{
    return textoArquivoBanco(montaRegistro(
        {
            {1, 2, '9', QStringLiteral("01")},
            {3, 7, 'X', c.transmissao.trimmed().left(7)},
            {10, 2, '9', QStringLiteral("01")},
            {12, 15, 'X', QStringLiteral("COBRANCA")},
            {27, 16, '9', c.cedente.trimmed()},
            {43, 4, 'X', {}},
            {47, 30, 'X', c.pesquisaTitular.trimmed().left(30)},
            {77, 3, '9', QStringLiteral("104")},
            {80, 15, 'X', QStringLiteral("C ECON FEDERAL")},
            {95, 6, '9', cxData(hoje)},
            {101, 289, 'X', {}},
            {390, 5, '9', QString::number(noArquivo)},
            {395, 6, '9', QStringLiteral("000001")},
        },
        400));
}

QString cxDetalhe(const ContaRemessa& c, const TituloRemessa& t, const QString& nosso, int sequencia)
{
    const QString cnpj = t.devedorCnpj.trimmed();
    const bool inscrito = cnpj.size() == 14 || cnpj.size() == 11;
    const QString tipo = cnpj.size() == 14 ? QStringLiteral("02") : cnpj.size() == 11 ? QStringLiteral("01") : QStringLiteral("00");
    const QString cep = t.cep.trimmed();
    const int codigo1 = t.codInstrucao1.isNull() ? 0 : t.codInstrucao1.toInt();
    const QString dias = (codigo1 == 1 || codigo1 == 2) && !t.dias1.isNull() ? t.dias1.toString() : QStringLiteral("00");
    const Decimal base = t.valor + t.outros;
    return textoArquivoBanco(montaRegistro(
        {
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
            {121, 6, '9', cxData(t.vencto)},
            {127, 13, '9', cxCentavos(t.valor)},
            {140, 3, '9', QStringLiteral("104")},
            {143, 5, '9', QStringLiteral("00000")},
            {148, 2, '9', t.especie},
            {150, 1, 'X', t.identificacao},
            {151, 6, '9', cxData(t.emissao)},
            {157, 2, '9', t.codInstrucao1.isNull() ? QString() : t.codInstrucao1.toString()},
            {159, 2, '9', QStringLiteral("00")},
            {161, 13, '9', cxCentavos(jurosDiarios(base, c.poJuros))},
            {174, 6, '9', cxData(t.vencto)},
            {180, 39, '9', {}},
            {219, 2, '9', tipo},
            {221, 14, '9', inscrito ? cnpj : QString()},
            {235, 40, 'X', t.devedorNome.trimmed().left(40)},
            {275, 40, 'X', cxEndereco(t)},
            {315, 12, 'X', t.bairro.trimmed().left(12)},
            {327, 8, '9', cep.left(5) + cep.mid(5, 3)},
            {335, 15, 'X', t.cidade.trimmed().left(15)},
            {350, 2, 'X', t.uf.trimmed()},
            {352, 6, '9', cxData(t.vencto)},
            {358, 10, '9', cxCentavos(base * c.poMulta / Decimal(100))},
            {368, 22, 'X', t.idEmpresa != c.idTitular ? t.empresaNome.trimmed().left(22) : QString()},
            {390, 2, '9', QStringLiteral("00")},
            {392, 2, '9', dias},
            {394, 1, '9', QStringLiteral("1")},
            {395, 6, '9', cxSequencia(sequencia)},
        },
        400));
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
    ArquivoRemessa a;
    a.nome = nomeArquivoRemessa(cabecalho.hoje, cabecalho.noArquivo, QStringLiteral("REM"));
    a.log = cabecalhoLogRemessa(cabecalho);
    a.registros << cxHeader(conta, cabecalho.noArquivo, cabecalho.hoje);
    int sequencia = 1;
    for (const TituloRemessa& t : titulos) {
        ++a.lidos;
        if (t.docCobranca.trimmed().isEmpty()) {
            a.log << linhaLogRemessa(QStringLiteral("Número do Documento de Cobrança não informado, ou boleto não impresso"), t, {});
            continue;
        }
        const QString nosso = nossoNumeroCaixa400(t.docCobranca);
        if (nosso.isEmpty()) {
            a.log << linhaLogRemessa(QStringLiteral("Nosso número fora do padrão"), t, t.docCobranca);
            continue;
        }
        a.registros << cxDetalhe(conta, t, nosso, ++sequencia);
        a.log << linhaLogRemessa(QStringLiteral("Documento incluido na remessa"), t, nosso);
        a.aceitos.push_back(t.idFinanceiro);
        a.total += t.valor;
    }
    a.log << fechamentoLogRemessa(static_cast<int>(a.aceitos.size()), a.total, {.tracos = 223});
    a.registros << montaRegistro({{1, 1, '9', QStringLiteral("9")}, {2, 393, 'X', {}}, {395, 6, '9', cxSequencia(++sequencia)}}, 400);
    return a;
}

}  // namespace banking
