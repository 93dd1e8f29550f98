#include "banking/UnRetornoInter.h"

#include "banking/UnRetornoOcorrencia.h"

using platform::Decimal;

namespace banking {

QString verificaCabecalhoInter(const QString& linha)
{
    return verificaCabecalhoCobranca400(linha, QStringLiteral("077"), QStringLiteral("do Inter"));
}

LinhaRetorno leDetalheInter400(const QString& linha)
{
    LeitorPosicoes p(linha);
    LinhaRetorno l;
    l.numeroDocumento = p.texto(38, 10);
    l.nossoNumero = p.texto(71, 11);
    l.comando = p.texto(90, 2);
    l.dataGeracao = p.texto(92, 6);
    l.geracao = p.data(92, QStringLiteral("data da ocorrência"));
    l.idFinanceiro = idFinanceiroDaLinha(p.texto(98, 10));
    l.dataVencto = p.texto(119, 6);
    l.valorOriginal = p.valor(125, 11, QStringLiteral("valor do título"));
    l.valorRecebido = p.valor(160, 11, QStringLiteral("valor pago"));
    // Settled on the day of the occurrence (the payment); the account is
    // credited on the credit date.
    l.dataLiquidacao = l.dataGeracao;
    l.liquidacao = l.geracao;
    l.credito = p.data(173, QStringLiteral("data do crédito"));
    l.complemento = p.texto(241, 17);
    if (codigoOcorrencia(l.comando) < 0 && p.falha().isEmpty())
        l.falha = QStringLiteral("código de ocorrência \"%1\" não é um número").arg(l.comando);
    if (l.falha.isEmpty())
        l.falha = p.falha();
    return l;
}

void liquidacaoInter(TituloRetorno& t, const LinhaRetorno& l)
{
    const Decimal pago = l.valorRecebido.rounded(2);
    if (pago > t.vlBaixa)
        t.outrosAcrescimos += pago - t.vlBaixa;
    else if (pago < t.vlBaixa)
        t.outrasReducoes += t.vlBaixa - pago;
    t.vlBaixa = pago;
}

void retornoInter400(ExecucaoRetorno& e, const QStringList& linhas)
{
    percorreRetorno400(e, linhas, leDetalheInter400, [&](LinhaRetorno& l, const QString& linha) {
        // The title is the one whose id the remittance sent as seu número.
        std::optional<TituloRetorno> t = tituloDaLinha400(e, l, {}, ComparaNossoNumero::Igual);
        if (!t)
            return;
        // The bank's nosso número goes with every occurrence the system knows.
        const auto o = e.ocorrencias.find(codigoOcorrencia(l.comando));
        const QString categoria = o == e.ocorrencias.end() ? QString() : o->second.categoria;
        if (categoria == QLatin1String("A") || categoria == QLatin1String("B") || categoria == QLatin1String("E"))
            t->novoDocCobranca = linha.mid(107, 11).trimmed();
        RegrasOcorrencia regras;
        regras.dataBaixa = l.liquidacao;
        regras.gravaDesconhecida = true;
        regras.codigoDesconhecido = linha.mid(89, 2);
        regras.exigeGeracao = false;
        regras.liquidacao = [](TituloRetorno& titulo, const LinhaRetorno& linha) {
            liquidacaoInter(titulo, linha);
            titulo.extrato = linha.credito;
        };
        regras.dataCredito = l.credito;
        trataOcorrencia(e, l, *t, regras);
    });
}

}  // namespace banking
