#include "banking/UnRetornoUniprime.h"
#include "banking/UnRetornoBradesco.h"
#include "banking/UnRetornoOcorrencia.h"

using platform::Decimal;

namespace banking {

QString verificaCabecalhoUniprime(const QString& linha)
{
    return verificaCabecalhoCobranca400(linha, QStringLiteral("099"), QStringLiteral("da Uniprime"));
}

LinhaRetorno leDetalheUniprime400(const QString& linha)
{
    LeitorPosicoes p(linha);
    LinhaRetorno l;
    // The company's own identification of the title (038-062, "uso da
    // empresa"): the id the remittance sent there, whatever its width. A
    // field holding more than a number gives way to its first ten
    // characters, where the id was always looked for.
    l.idFinanceiro = idFinanceiroDaLinha(p.texto(38, 25));
    if (l.idFinanceiro == QLatin1String("0"))
        l.idFinanceiro = idFinanceiroDaLinha(p.texto(38, 10));
    l.nossoNumero = p.texto(71, 11);
    l.comando = p.texto(109, 2);
    l.numeroDocumento = p.texto(117, 10);
    l.dataVencto = p.texto(147, 6);
    valoresLeiauteBradesco400(p, l);
    l.complemento = p.texto(319, 10);
    l.liquidacao = p.data(111, QStringLiteral("data da ocorrência"));
    l.geracao = l.liquidacao;
    if (!linha.mid(295, 2).trimmed().isEmpty())
        l.credito = p.data(296, QStringLiteral("data do crédito"));
    l.falha = p.falha();
    return l;
}

void liquidacaoUniprime(TituloRetorno& t, const LinhaRetorno& l)
{
    // The line's rebate, discount and interest on the title's current
    // amount; what the payment differs from that, to the other additions or
    // reductions.
    t.abatimento += l.abatimento;
    t.descontoTit += l.desconto;
    t.juros += l.valorJuros;
    const Decimal esperado = (t.vlBaixa - l.abatimento - l.desconto + l.valorJuros).rounded(2);
    const Decimal pago = l.valorRecebido.rounded(2);
    if (esperado < pago)
        t.outrosAcrescimos += pago - esperado;
    else if (esperado > pago)
        t.outrasReducoes += esperado - pago;
    t.vlBaixa = pago;
}

void retornoUniprime400(ExecucaoRetorno& e, const QStringList& linhas)
{
    const QString dataGeracao = linhas.value(0).mid(94, 6);
    percorreRetorno400(e, linhas, [&](const QString& linha) {
        LinhaRetorno l = leDetalheUniprime400(linha);
        l.dataGeracao = dataGeracao;
        return l;
    }, [&](LinhaRetorno& l, const QString& linha) {
        // The id the remittance sent (038-062), else the nosso número as the
        // bank returns it (071-082), the stored one without its separators.
        std::optional<TituloRetorno> t = tituloDaLinha400(e, l, linha.mid(70, 12).trimmed(), ComparaNossoNumero::SemSeparadores);
        if (!t)
            return;
        RegrasOcorrencia regras;
        regras.dataBaixa = l.liquidacao;
        regras.gravaDesconhecida = true;
        regras.codigoDesconhecido = l.comando;
        regras.exigeGeracao = false;
        regras.liquidacao = [](TituloRetorno& t, const LinhaRetorno& linha) {
            // Without a credit date the statement date keeps its value.
            t.extrato = linha.credito;
            t.manterExtrato = !linha.credito;
            liquidacaoUniprime(t, linha);
        };
        // The bank's fee (176-188) and other charges (189-201) debited on the
        // account beside the amount paid, on the credit date (296-301); a
        // fee debited by its own notice (28) too.
        regras.tarifaNoCredito = true;
        regras.codigoDebitoTarifa = 28;
        regras.dataCredito = l.credito;
        trataOcorrencia(e, l, *t, regras);
    });
}

}  // namespace banking
