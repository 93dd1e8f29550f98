#include "banking/UnRemessaItau.h"

#include "banking/UnCalculoBoleto.h"
#include "banking/UnRegistroFixo.h"
#include "shared/UnCampoFixo.h"

using platform::Decimal;

namespace banking {

namespace {

QString itData(const QDate& d) { return d.toString(QStringLiteral("ddMMyy")); }
QString itCentavos(Decimal v) { return QString::number(v.rounded(2).toScaled(-2)); }
QString itVariante(const QVariant& v) { return v.isNull() ? QString() : v.toString(); }
QString itSequencia(int n) { return CompletaZerosEsquerda(QString::number(n), 6); }

QString itInscricao(const QString& cnpjCpf)
{
    const qsizetype n = cnpjCpf.trimmed().size();
    return n == 14 ? QStringLiteral("02") : n == 11 ? QStringLiteral("01") : QStringLiteral("00");
}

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
        return itVariante(t.dias1);
    if (comDias(t.codInstrucao2))
        return itVariante(t.dias2);
    return QStringLiteral("00");
}

// The street with both separators, whatever number and complement hold.
QString itEndereco(const TituloRemessa& t)
{
    return t.logradouro.trimmed() + QStringLiteral(", n.") + t.numero.trimmed() + QStringLiteral(", ") + t.complemento.trimmed();
}

QString itHeader(const ContaRemessa& c, const QDate& hoje)
{
    return textoArquivoBanco(montaRegistro(
        {
            {1, 11, 'X', QStringLiteral("01REMESSA01")},
            {12, 15, 'X', QStringLiteral("COBRANCA")},
            {27, 4, '9', c.agencia.trimmed()},
            {31, 2, '9', QStringLiteral("00")},
            {33, 5, '9', c.conta.trimmed()},
            {38, 1, '9', c.dvConta.trimmed()},
            {39, 8, 'X', {}},
            {47, 30, 'X', c.nmTitular.trimmed()},
            {77, 3, '9', QStringLiteral("341")},
            {80, 15, 'X', QStringLiteral("BANCO ITAU SA")},
            {95, 6, '9', itData(hoje)},
            {101, 294, 'X', {}},
            {395, 6, '9', QStringLiteral("000001")},
        },
        400));
}

QString itDetalhe(const ContaRemessa& c, const TituloRemessa& t, int sequencia)
{
    // The drawer: the title's own company when it is not the account's holder.
    const QString sacador = t.idEmpresa != c.idTitular ? t.empresaNome.trimmed() : QString();
    return textoArquivoBanco(montaRegistro(
        {
            {1, 1, '9', QStringLiteral("1")},
            {2, 2, '9', itInscricao(c.cnpjTitular)},
            {4, 14, '9', c.cnpjTitular.trimmed()},
            {18, 4, '9', c.agencia.trimmed()},
            {22, 2, '9', QStringLiteral("00")},
            {24, 5, '9', c.conta.trimmed()},
            {29, 1, '9', c.dvConta.trimmed()},
            {30, 4, 'X', {}},
            {34, 4, '9', QStringLiteral("0000")},
            {38, 25, 'X', QString::number(t.idFinanceiro)},
            {63, 8, '9', t.docCobranca.mid(4, 8).trimmed()},
            {71, 13, '9', {}},
            {84, 3, '9', c.carteira.trimmed()},
            {87, 21, 'X', {}},
            {108, 1, 'X', codigoCarteiraItau(c.carteira)},
            {109, 2, '9', QStringLiteral("01")},
            {111, 10, 'X', t.documento.trimmed()},
            {121, 6, '9', itData(t.vencto)},
            {127, 13, '9', itCentavos(t.valor)},
            {140, 3, '9', QStringLiteral("341")},
            {143, 5, '9', QStringLiteral("00000")},
            {148, 2, '9', QStringLiteral("01")},
            {150, 1, 'X', c.identificacao.trimmed()},
            {151, 6, '9', itData(t.emissao)},
            {157, 2, '9', itVariante(t.codInstrucao1)},
            {159, 2, '9', itVariante(t.codInstrucao2)},
            {161, 13, '9', itCentavos(jurosDiarios(t.valor, c.poJuros))},
            {174, 6, '9', QStringLiteral("000000")},
            {180, 13, '9', itCentavos(t.desconto)},
            {193, 13, '9', {}},
            {206, 13, '9', itCentavos(t.abatimento)},
            {219, 2, '9', itInscricao(t.devedorCnpj)},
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
            {395, 6, '9', itSequencia(sequencia)},
        },
        400));
}

QString itMulta(const ContaRemessa& c, const TituloRemessa& t, int sequencia)
{
    return montaRegistro(
        {
            {1, 2, '9', QStringLiteral("22")},
            {3, 8, '9', t.vencto.toString(QStringLiteral("ddMMyyyy"))},
            {11, 13, '9', itCentavos(c.poMulta)},
            {24, 371, 'X', {}},
            {395, 6, '9', itSequencia(sequencia)},
        },
        400);
}

}  // namespace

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

ArquivoRemessa remessaItau400(const ContaRemessa& conta, const std::vector<TituloRemessa>& titulos, const CabecalhoRemessa& cabecalho)
{
    ArquivoRemessa a;
    a.nome = nomeArquivoRemessa(cabecalho.hoje, cabecalho.noArquivo, QStringLiteral("REM"));
    a.log = cabecalhoLogRemessa(cabecalho);
    a.registros << itHeader(conta, cabecalho.hoje);
    int sequencia = 1;
    const bool multa = conta.poMulta > Decimal();
    for (const TituloRemessa& t : titulos) {
        ++a.lidos;
        if (conta.imprimeBoleto == QLatin1String("E") && t.docCobranca.size() != 14) {
            a.log << linhaLogRemessa(QStringLiteral("Nosso número fora do padrão"), t, t.docCobranca);
            continue;
        }
        a.registros << itDetalhe(conta, t, ++sequencia);
        if (multa)
            a.registros << itMulta(conta, t, ++sequencia);
        a.log << linhaLogRemessa(QStringLiteral("Documento incluido na remessa"), t, t.docCobranca);
        a.aceitos.push_back(t.idFinanceiro);
        a.total += t.valor;
    }
    a.log << fechamentoLogRemessa(static_cast<int>(a.aceitos.size()), a.total, {.tracos = 222, .valorTotal = 66});
    a.registros << montaRegistro({{1, 1, '9', QStringLiteral("9")}, {2, 393, 'X', {}}, {395, 6, '9', itSequencia(++sequencia)}}, 400);
    return a;
}

}  // namespace banking
