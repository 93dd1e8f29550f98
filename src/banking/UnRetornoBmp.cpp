#include "banking/UnRetornoBmp.h"

#include "banking/UnRetornoBradesco.h"
#include "banking/UnRetornoOcorrencia.h"
#include "shared/UnCampoFixo.h"

namespace banking {

QString verificaCabecalhoBmp(const QString& linha, const QString& conta)
{
    if (QString m = verificaCabecalhoCobranca400(linha, QStringLiteral("274"), QStringLiteral("do Grafeno")); !m.isEmpty())
        return m;
    if (linha.mid(26, 20).trimmed() != CompletaZerosEsquerda(conta, 20))
        return QStringLiteral("Este arquivo de retorno não é da conta informada");
    return {};
}

LinhaRetorno leDetalheBmp400(const QString& linha)
{
    LeitorPosicoes p(linha);
    LinhaRetorno l;
    l.idFinanceiro = idFinanceiroDaLinha(p.texto(38, 25));
    l.nossoNumero = p.texto(71, 11) + QLatin1Char('-') + p.texto(82, 1);
    l.comando = p.texto(109, 2);
    l.dataGeracao = p.texto(111, 6);
    l.dataLiquidacao = l.dataGeracao;
    l.geracao = p.data(111, QStringLiteral("data da ocorrência"));
    l.liquidacao = l.geracao;
    l.numeroDocumento = p.texto(117, 10);
    l.dataVencto = p.texto(147, 6);
    valoresLeiauteBradesco400(p, l);
    l.complemento = p.texto(241, 17);
    l.credito = p.data(296, QStringLiteral("data do crédito"));
    if (codigoOcorrencia(l.comando) < 0 && p.falha().isEmpty())
        l.falha = QStringLiteral("código de ocorrência \"%1\" não é um número").arg(l.comando);
    if (l.falha.isEmpty())
        l.falha = p.falha();
    return l;
}

void retornoBmp400(ExecucaoRetorno& e, const QStringList& linhas)
{
    percorreRetorno400(e, linhas, leDetalheBmp400, [&](LinhaRetorno& l, const QString&) {
        // The id the remittance sent (038-062), else the nosso número.
        std::optional<TituloRetorno> t = tituloDaLinha400(e, l, l.nossoNumero, ComparaNossoNumero::Igual);
        if (!t)
            return;
        RegrasOcorrencia regras;
        // Settled on the day paid (111-116); the bank's fee (176-188) and
        // other charges (189-201) booked, the account credited at the net
        // amount on the credit date (296-301); the fee of a notice 28
        // ("Débito de tarifas/custas") debited on its own, as Bradesco's.
        regras.dataBaixa = l.liquidacao;
        regras.tarifaNoCredito = true;
        regras.codigoDebitoTarifa = 28;
        regras.gravaDesconhecida = true;
        regras.codigoDesconhecido = l.comando;
        regras.codigoSemComplemento = true;
        trataOcorrencia(e, l, *t, regras);
    });
}

}  // namespace banking
