#include "banking/UnRemessaBmp.h"

#include "banking/UnCalculoBoleto.h"
#include "banking/UnRegistroFixo.h"
#include "banking/UnRemessaCampos.h"
#include "shared/UnCampoFixo.h"

using platform::Decimal;

namespace banking {

namespace {

QString bmpNossoNumero(const QString& doc)
{
    QString n = doc;
    n.remove(QLatin1Char('-'));
    n.remove(QLatin1Char('/'));
    return n;
}

// The drawer of 335-394: the registration rearranged as the bank reads it
// (characters 13-14, 9-12, "0", 1-8), two blanks and the name.
QString bmpSacador(const TituloRemessa& t)
{
    const QString n = t.empresaCnpj.trimmed();
    const QString inscricao = n.mid(12, 2) + n.mid(8, 4) + QLatin1Char('0') + n.left(8);
    return CompletaEspacosDireitaTexto(inscricao, 15) + QStringLiteral("  ") + t.empresaNome.trimmed().left(43);
}

QString bmpHeader(const ContaRemessa& c, const CabecalhoRemessa& cab)
{
    return textoArquivoBanco(montaRegistro(
        {
            {1, 2, '9', QStringLiteral("01")},
            {3, 7, 'X', QStringLiteral("REMESSA")},
            {10, 2, '9', QStringLiteral("01")},
            {12, 15, 'X', QStringLiteral("COBRANCA")},
            {27, 20, '9', c.conta.trimmed()},
            {47, 30, 'X', c.nmTitular},
            {77, 3, '9', QStringLiteral("274")},
            {80, 15, 'X', QStringLiteral("BMPMONEYPLUS")},
            {95, 6, '9', remessaData(cab.hoje)},
            {101, 8, 'X', {}},
            {109, 2, 'X', QStringLiteral("MX")},
            {111, 7, '9', QString::number(cab.noArquivo)},
            {118, 277, 'X', {}},
            {395, 6, '9', QStringLiteral("000001")},
        },
        400));
}

QString bmpDetalhe(const ContaRemessa& c, const TituloRemessa& t, const QString& nossoNumero, int sequencia)
{
    const bool multa = c.poMulta > Decimal();
    const QString cep = t.cep.trimmed();
    return textoArquivoBanco(montaRegistro(
        {
            {1, 1, '9', QStringLiteral("1")},
            {2, 19, 'X', {}},
            {21, 1, '9', QStringLiteral("0")},
            {22, 3, '9', c.carteira.trimmed()},
            {25, 5, '9', c.agencia.trimmed()},
            {30, 7, '9', c.conta.trimmed()},
            {37, 1, '9', c.dvConta.trimmed()},
            {38, 25, 'X', QString::number(t.idFinanceiro)},
            {63, 3, '9', QStringLiteral("274")},
            {66, 1, '9', multa ? QStringLiteral("2") : QStringLiteral("0")},
            {67, 4, '9', remessaCentavos(c.poMulta)},
            {71, 12, 'X', nossoNumero},
            {83, 10, '9', {}},
            {93, 14, 'X', {}},
            {107, 2, '9', QStringLiteral("01")},
            {109, 2, '9', QStringLiteral("01")},
            {111, 10, 'X', t.documento},
            {121, 6, '9', remessaData(t.vencto)},
            {127, 13, '9', remessaCentavos(t.valor)},
            {140, 8, '9', {}},
            {148, 2, '9', QStringLiteral("01")},
            {150, 1, 'X', QStringLiteral("N")},
            {151, 6, '9', remessaData(t.emissao)},
            {157, 4, 'X', {}},
            {161, 13, '9', remessaCentavos(jurosDiarios(t.vlDocumento, c.poJuros))},
            {174, 45, '9', {}},
            {219, 2, '9', t.devedorTipo == QLatin1String("J") ? QStringLiteral("02") : QStringLiteral("01")},
            {221, 14, '9', t.devedorCnpj.trimmed()},
            {235, 40, 'X', t.devedorNome},
            {275, 40, 'X', t.logradouro.trimmed().left(30) + QStringLiteral(", n.") + t.numero.trimmed().left(7)},
            {315, 12, 'X', {}},
            {327, 5, '9', cep.left(5)},
            {332, 3, '9', cep.mid(5, 3)},
            {335, 60, 'X', t.idEmpresa != c.idTitular ? bmpSacador(t) : QString()},
            {395, 6, '9', remessaSequencia(sequencia)},
        },
        400));
}

QString bmpEnderecoSacador(const ContaRemessa& c, const TituloRemessa& t, const QString& nossoNumero, int sequencia)
{
    return textoArquivoBanco(montaRegistro(
        {
            {1, 1, '9', QStringLiteral("7")},
            {2, 45, 'X',
             t.empresaLogradouro.trimmed() + QStringLiteral(", ") + t.empresaNumero.trimmed() + QStringLiteral(", ") +
                 t.empresaComplemento.trimmed()},
            {47, 8, 'X', t.empresaCep},
            {55, 20, 'X', t.empresaCidade},
            {75, 2, 'X', t.empresaUf},
            {77, 290, 'X', {}},
            {367, 3, '9', c.carteira.trimmed()},
            {370, 5, '9', c.agencia.trimmed()},
            {375, 7, '9', c.conta.trimmed()},
            {382, 1, '9', c.dvConta.trimmed()},
            {383, 12, 'X', nossoNumero},
            {395, 6, '9', remessaSequencia(sequencia)},
        },
        400));
}

}  // namespace

QString nomeBaseBmp(const QDate& hoje, const QString& codigoTitular, int noArquivo)
{
    return QStringLiteral("CG") + hoje.toString(QStringLiteral("ddMMyyyy")) + codigoTitular.left(9).trimmed() +
           QString::number(noArquivo).right(1);
}

ArquivoRemessa remessaBmp400(const ContaRemessa& conta, const std::vector<TituloRemessa>& titulos, const CabecalhoRemessa& cabecalho)
{
    ArquivoRemessa a;
    const QString base = nomeBaseBmp(cabecalho.hoje, conta.codigoTitular, cabecalho.noArquivo);
    a.nome = base + QStringLiteral(".rem");
    a.nomeLog = base + QStringLiteral(".log");
    a.preservaExistente = true;
    a.log = cabecalhoLogRemessa(cabecalho);
    a.registros << bmpHeader(conta, cabecalho);
    int sequencia = 1;
    for (const TituloRemessa& t : titulos) {
        ++a.lidos;
        if (t.docCobranca.isEmpty()) {
            a.log << linhaLogRemessa(QStringLiteral("Número do Documento de Cobrança não informado, ou boleto não impresso"), t,
                                     t.docCobranca);
            continue;
        }
        const QString nossoNumero = bmpNossoNumero(t.docCobranca);
        if (nossoNumero.size() != 12 && conta.imprimeBoleto == QLatin1String("E")) {
            a.log << linhaLogRemessa(QStringLiteral("Nosso número fora do padrão"), t, nossoNumero);
            continue;
        }
        a.registros << bmpDetalhe(conta, t, nossoNumero, ++sequencia);
        if (t.idEmpresa != conta.idTitular)
            a.registros << bmpEnderecoSacador(conta, t, nossoNumero, ++sequencia);
        a.log << linhaLogRemessa(QStringLiteral("Documento incluido na remessa"), t, nossoNumero);
        a.aceitos.push_back(t.idFinanceiro);
        a.total += t.valor;
    }
    a.log << fechamentoLogRemessa(static_cast<int>(a.aceitos.size()), a.total, {.tracos = 223, .brancos = 22});
    a.registros << trailerRemessa400(++sequencia);
    return a;
}

}  // namespace banking
