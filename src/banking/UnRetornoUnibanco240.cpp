#include "banking/UnRetornoUnibanco240.h"

#include "banking/UnRetornoCaixa240.h"
#include "banking/UnRetornoHSBC.h"
#include "platform/core/Format.h"
#include "shared/UnCampoFixo.h"

namespace banking {

namespace {

bool ruSegmento(const QString& linha, QChar letra) { return linha.mid(13, 1) == letra; }

QString ruData(const std::optional<QDate>& d) { return d ? d->toString(QStringLiteral("dd/MM/yyyy")) : QString(); }

QString ruLinhaLog(const LinhaRetorno& l, const QString& devedor, const QString& mensagem)
{
    const QString pago = platform::formatFloat(l.valorRecebido, QStringLiteral("##,###,###,##0.00"));
    const QString data = CompletaEspacosDireitaTexto(ruData(l.geracao), 10);
    return CompletaEspacosDireitaTexto(devedor.left(40), 40) + CompletaEspacosEsquerda(pago, 18) + QString(4, QLatin1Char(' ')) + data +
           QString(8, QLatin1Char(' ')) + CompletaEspacosDireitaTexto(l.nossoNumero, 21) + QLatin1Char(' ') +
           (pago.size() >= 10 ? pago : CompletaEspacosEsquerda(pago, 10)) + QString(5, QLatin1Char(' ')) + data +
           QString(9, QLatin1Char(' ')) + mensagem;
}

}  // namespace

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
    l.numeroDocumento = pt.texto(114, 6);
    const std::optional<QDate> vencto = pt.data8(74, QStringLiteral("vencimento"));
    l.dataVencto = vencto ? vencto->toString(QStringLiteral("ddMMyy")) : QString();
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
    l.liquidacao = l.credito;
    l.dataLiquidacao = l.credito ? l.credito->toString(QStringLiteral("ddMMyy")) : QString();
    if (codigoOcorrencia(l.comando) < 0 && pu.falha().isEmpty())
        l.falha = QStringLiteral("código de ocorrência \"%1\" não é um número").arg(l.comando);
    if (l.falha.isEmpty())
        l.falha = !pt.falha().isEmpty() ? pt.falha() : pu.falha();
    return l;
}

void retornoUnibanco240(ExecucaoRetorno& e, const QStringList& linhas)
{
    e.ids.clear();
    if (const QString m = verificaCabecalhoUnibanco(linhas.value(0)); !m.isEmpty())
        throw CabecalhoRecusado(m.toStdString());
    e.log << cabecalhoLogHSBC(e.pedido.arquivo, e.pedido.hoje);
    Regras240 regras;
    regras.seisPrimeiros = true;
    regras.creditoLiquidoAbaixo = true;
    regras.dataRetornoIncorreta = QStringLiteral("Data do retorno incorreta.");
    regras.registra = [&e](const LinhaRetorno& l, const QString& devedor, const QString& mensagem) {
        e.log << ruLinhaLog(l, devedor, mensagem);
    };
    const int total = static_cast<int>(linhas.size());
    for (int n = 0; n < total; ++n) {
        if (e.pedido.progresso)
            e.pedido.progresso(n, total);
        if (!ruSegmento(linhas[n], QLatin1Char('T')))
            continue;
        // Only the segment U right after completes the T.
        if (n + 1 >= total || !ruSegmento(linhas[n + 1], QLatin1Char('U'))) {
            LinhaRetorno l = leSegmentosUnibanco240(linhas[n], QString());
            e.log << ruLinhaLog(l, {}, QStringLiteral("Linha %1: segmento T sem o segmento U que o completa.").arg(n + 1));
            continue;
        }
        LinhaRetorno l = leSegmentosUnibanco240(linhas[n], linhas[n + 1]);
        ++n;
        if (!l.falha.isEmpty()) {
            e.log << ruLinhaLog(l, {}, QStringLiteral("Linhas %1 e %2 não puderam ser lidas: %3.").arg(n).arg(n + 1).arg(l.falha));
            continue;
        }
        const std::optional<QDate> vencto = LeitorPosicoes(linhas[n - 1]).data8(74, {});
        trataPar240(e, l, vencto, l.credito, regras);
    }
}

}  // namespace banking
