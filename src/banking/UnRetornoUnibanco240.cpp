#include "banking/UnRetornoUnibanco240.h"

#include "banking/UnRetornoCaixa240.h"

namespace banking {

QString verificaCabecalhoUnibanco(const QString& linha)
{
    if (linha.mid(7, 1) == QLatin1String("0") && linha.left(3) != QLatin1String("409"))
        return QStringLiteral("Este não é um arquivo de retorno do Unibanco.");
    return {};
}

LinhaRetorno leSegmentosUnibanco240(const QString& t, const QString& u)
{
    LinhaRetorno l;
    LeitorPosicoes pt(t);
    // The log quotes the identification as the file has it; the title is
    // looked up by it as a number.
    l.nossoNumero = pt.texto(106, 25);
    l.idFinanceiro = idFinanceiroDaLinha(l.nossoNumero);
    l.nossoNumeroBanco = pt.texto(38, 20);
    l.numeroDocumento = pt.texto(114, 6);
    const std::optional<QDate> vencto = pt.data8(74, QStringLiteral("vencimento"));
    l.dataVencto = vencto ? vencto->toString(QStringLiteral("ddMMyy")) : QString();
    l.valorOriginal = pt.valor(82, 13, QStringLiteral("valor nominal"));
    l.tarifa = pt.valor(199, 13, QStringLiteral("tarifa/custas"));
    LeitorPosicoes pu(u);
    l.comando = pu.texto(16, 2);
    l.valorJuros = pu.valor(18, 13, QStringLiteral("juros/multa/encargos"));
    l.desconto = pu.valor(33, 13, QStringLiteral("desconto"));
    l.abatimento = pu.valor(48, 13, QStringLiteral("abatimento"));
    l.valorRecebido = pu.valor(78, 13, QStringLiteral("valor pago"));
    l.valorLiquido = pu.valor(93, 13, QStringLiteral("valor líquido"));
    l.geracao = pu.data8(138, QStringLiteral("data da ocorrência"));
    l.dataGeracao = l.geracao ? l.geracao->toString(QStringLiteral("ddMMyy")) : QString();
    l.credito = pu.data8(146, QStringLiteral("data do crédito"));
    // The title is settled on the day it was paid; the account is credited
    // on the bank's credit date.
    l.liquidacao = l.geracao;
    l.dataLiquidacao = l.dataGeracao;
    if (codigoOcorrencia(l.comando) < 0 && pu.falha().isEmpty())
        l.falha = QStringLiteral("código de ocorrência \"%1\" não é um número").arg(l.comando);
    if (l.falha.isEmpty())
        l.falha = !pt.falha().isEmpty() ? pt.falha() : pu.falha();
    return l;
}

void retornoUnibanco240(ExecucaoRetorno& e, const QStringList& linhas)
{
    // The header was checked before the run (verificaArquivoRetorno).
    e.ids.clear();
    e.log << cabecalhoLogProprio(e.pedido.arquivo, e.pedido.hoje);
    Regras240 regras;
    regras.seisPrimeiros = true;
    regras.creditoLiquidoAbaixo = true;
    regras.tarifaNoCredito = true;
    // Without the id, the bank's nosso número (T 038-057): the eleven
    // characters of the stored one the remittance sends from its third.
    regras.porNossoNumero = true;
    regras.nossoNumeroDe = 3;
    regras.dataRetornoIncorreta = QStringLiteral("Data do retorno incorreta.");
    percorrePares240(e, linhas, leSegmentosUnibanco240, 74, regras);
}

}  // namespace banking
