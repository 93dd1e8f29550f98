#include "banking/UnRemessaUniprime.h"
#include "banking/UnRemessaCampos.h"

#include "banking/UnCalculoBoleto.h"
#include "banking/UnRegistroFixo.h"
#include "banking/UnRemessaBradesco.h"
#include "shared/UnCampoFixo.h"

using platform::Decimal;

namespace banking {

namespace {

QString upNossoNumero(const QString& docCobranca)
{
    QString n = docCobranca.trimmed();
    n.remove(QLatin1Char('-'));
    n.remove(QLatin1Char('/'));
    return n;
}

QString upHeader(const ContaRemessa& c, int noArquivo, const QDate& hoje)
{
    return textoArquivoBanco(montaRegistro(
        {
            {1, 11, 'X', QStringLiteral("01REMESSA01")},
            {12, 15, 'X', QStringLiteral("COBRANCA")},
            {27, 20, '9', c.cedente.trimmed()},
            {47, 30, 'X', c.nmTitular.trimmed()},
            {77, 3, '9', QStringLiteral("099")},
            {80, 15, 'X', QStringLiteral("UNIPRIME")},
            {95, 6, '9', remessaData(hoje)},
            {101, 8, 'X', {}},
            {109, 2, 'X', QStringLiteral("MX")},
            {111, 7, '9', QString::number(noArquivo)},
            {118, 277, 'X', {}},
            {395, 6, '9', QStringLiteral("000001")},
        },
        400));
}

QString upDetalhe(const ContaRemessa& c, const TituloRemessa& t, int sequencia)
{
    const int codigo1 = t.codInstrucao1.isNull() ? -1 : t.codInstrucao1.toInt();
    const QString segunda = codigo1 == 5 || codigo1 == 6 || codigo1 == 7 || codigo1 == 18 ? remessaVariante(t.dias1)
                                                                                             : remessaVariante(t.codInstrucao2);
    const QString cnpj = t.devedorCnpj.trimmed();
    return textoArquivoBanco(montaRegistro(
        {
            {1, 1, '9', QStringLiteral("1")},
            {2, 5, '9', {}},
            {7, 1, 'X', {}},
            {8, 12, '9', {}},
            {20, 1, 'X', {}},
            {21, 1, '9', QStringLiteral("0")},
            {22, 3, '9', c.carteira.trimmed()},
            {25, 1, '9', QStringLiteral("0")},
            {26, 4, '9', c.agencia.trimmed().left(4)},
            {30, 7, '9', c.conta.trimmed().left(7)},
            {37, 1, '9', c.dvConta.trimmed().left(1)},
            {38, 25, 'X', QString::number(t.idFinanceiro)},
            {63, 3, '9', QStringLiteral("000")},
            {66, 5, '9', remessaMulta(c.poMulta)},
            {71, 12, 'X', upNossoNumero(t.docCobranca)},
            {83, 10, '9', {}},
            {93, 1, 'X', QStringLiteral("2")},
            {94, 12, 'X', {}},
            {106, 1, 'X', QStringLiteral("2")},
            {107, 2, 'X', {}},
            {109, 2, 'X', QStringLiteral("01")},
            {111, 10, 'X', t.documento.trimmed()},
            {121, 6, '9', remessaData(t.vencto)},
            {127, 13, '9', remessaCentavos(t.valor)},
            {140, 8, '9', {}},
            {148, 2, '9', t.especie.left(2)},
            {150, 1, 'X', QStringLiteral("N")},
            {151, 6, '9', remessaData(t.emissao)},
            {157, 2, '9', remessaVariante(t.codInstrucao1)},
            {159, 2, '9', segunda},
            {161, 13, '9', remessaCentavos(jurosDiarios(t.valor, c.poJuros))},
            {174, 45, '9', {}},
            {219, 2, '9', remessaInscricao(cnpj)},
            {221, 14, '9', cnpj.left(14)},
            {235, 40, 'X', t.devedorNome.trimmed().left(40)},
            {275, 40, 'X', enderecoBradesco(t)},
            {315, 12, 'X', {}},
            {327, 5, '9', t.cep.trimmed().left(5)},
            {332, 3, '9', t.cep.trimmed().mid(5, 3)},
            {335, 60, 'X', c.instrucaoCob.trimmed().left(60)},
            {395, 6, '9', remessaSequencia(sequencia)},
        },
        400));
}

}  // namespace

ArquivoRemessa remessaUniprime400(const ContaRemessa& conta, const std::vector<TituloRemessa>& titulos,
                                  const CabecalhoRemessa& cabecalho)
{
    ArquivoRemessa a;
    a.nome = nomeArquivoRemessa(cabecalho.hoje, cabecalho.noArquivo, QStringLiteral("REM"));
    a.log = cabecalhoLogRemessa(cabecalho);
    a.registros << upHeader(conta, cabecalho.noArquivo, cabecalho.hoje);
    int sequencia = 1;
    for (const TituloRemessa& t : titulos) {
        ++a.lidos;
        if (t.docCobranca.size() != 13 && conta.imprimeBoleto == QLatin1String("E")) {
            a.log << linhaLogRemessa(QStringLiteral("Nosso número fora do padrão"), t, t.docCobranca);
            continue;
        }
        if (conta.imprimeBoleto != QLatin1String("B") && t.docCobranca.isEmpty()) {
            a.log << linhaLogRemessa(QStringLiteral("Número do Documento de Cobrança não informado"), t, {});
            continue;
        }
        a.registros << upDetalhe(conta, t, ++sequencia);
        a.log << linhaLogRemessa(QStringLiteral("Documento incluido na remessa"), t, upNossoNumero(t.docCobranca));
        a.aceitos.push_back(t.idFinanceiro);
        a.total += t.valor;
    }
    a.log << fechamentoLogRemessa(static_cast<int>(a.aceitos.size()), a.total);
    a.registros << trailerRemessa400(++sequencia);
    return a;
}

}  // namespace banking
