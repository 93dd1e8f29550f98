#include "banking/UnRetornoSantander240.h"

#include "banking/UnRetornoCaixa240.h"
#include "platform/core/Format.h"
#include "shared/UnCampoFixo.h"

namespace banking {

namespace {

bool rsSegmento(const QString& linha, QChar letra) { return linha.mid(13, 1) == letra; }

QString rsData(const std::optional<QDate>& d) { return d ? d->toString(QStringLiteral("dd/MM/yyyy")) : QString(); }

QStringList rsCabecalhoLog(const PedidoRetorno& p)
{
    QString colunas(147, QLatin1Char(' '));
    const std::pair<int, const char*> titulos[] = {{1, "Devedor"},      {54, "Valor"},       {63, "Data do vencto"},
                                                   {81, "Nº documento"}, {103, "Valor Pago"}, {118, "Data Ocorrência"},
                                                   {137, "Ocorrências"}};
    for (const auto& [coluna, titulo] : titulos) {
        const QString t = QString::fromUtf8(titulo);
        colunas.replace(coluna - 1, t.size(), t);
    }
    return {QStringLiteral("Arquivo de retorno"), QString(),
            QStringLiteral("Data: ") + p.hoje.toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral("      Arquivo: ") + p.arquivo,
            QString(), QString(), colunas};
}

QString rsLinhaLog(const LinhaRetorno& l, const QString& devedor, const QString& mensagem)
{
    const QString pago = platform::formatFloat(l.valorRecebido, QStringLiteral("##,###,###,##0.00"));
    const QString data = CompletaEspacosDireitaTexto(rsData(l.geracao), 10);
    return CompletaEspacosDireitaTexto(devedor.left(40), 40) + CompletaEspacosEsquerda(pago, 18) + QString(4, QLatin1Char(' ')) +
           data + QString(8, QLatin1Char(' ')) + CompletaEspacosDireitaTexto(l.nossoNumero, 21) + QLatin1Char(' ') +
           (pago.size() >= 10 ? pago : CompletaEspacosEsquerda(pago, 10)) + QString(5, QLatin1Char(' ')) + data +
           QString(9, QLatin1Char(' ')) + mensagem;
}

}  // namespace

LinhaRetorno leSegmentosSantander240(const QString& t, const QString& u)
{
    LinhaRetorno l;
    LeitorPosicoes pt(t);
    l.nossoNumero = pt.texto(41, 13);
    l.numeroDocumento = pt.texto(55, 15);
    const std::optional<QDate> vencto = pt.data8(70, QStringLiteral("vencimento"));
    l.dataVencto = vencto ? vencto->toString(QStringLiteral("ddMMyy")) : QString();
    l.idFinanceiro = idFinanceiroDaLinha(pt.texto(101, 25));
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

void retornoSantander240(ExecucaoRetorno& e, const QStringList& linhas)
{
    e.ids.clear();
    e.log << rsCabecalhoLog(e.pedido);
    Regras240 regras;
    regras.seisPrimeiros = true;
    regras.creditoLiquidoAbaixo = true;
    regras.avisoDocumento = QStringLiteral("Aviso sobre o documento.");
    regras.dataRetornoIncorreta = QStringLiteral("Data do retorno incorreta.");
    regras.registra = [&e](const LinhaRetorno& l, const QString& devedor, const QString& mensagem) {
        e.log << rsLinhaLog(l, devedor, mensagem);
    };
    const int total = static_cast<int>(linhas.size());
    for (int n = 0; n < total; ++n) {
        if (e.pedido.progresso)
            e.pedido.progresso(n, total);
        if (!rsSegmento(linhas[n], QLatin1Char('T')))
            continue;
        // Only the segment U right after completes the T.
        if (n + 1 >= total || !rsSegmento(linhas[n + 1], QLatin1Char('U'))) {
            LinhaRetorno l = leSegmentosSantander240(linhas[n], QString());
            e.log << rsLinhaLog(l, {}, QStringLiteral("Linha %1: segmento T sem o segmento U que o completa.").arg(n + 1));
            continue;
        }
        LinhaRetorno l = leSegmentosSantander240(linhas[n], linhas[n + 1]);
        ++n;
        if (!l.falha.isEmpty()) {
            e.log << rsLinhaLog(l, {}, QStringLiteral("Linhas %1 e %2 não puderam ser lidas: %3.").arg(n).arg(n + 1).arg(l.falha));
            continue;
        }
        const std::optional<QDate> vencto = LeitorPosicoes(linhas[n - 1]).data8(70, {});
        trataPar240(e, l, vencto, l.credito, regras);
    }
}

}  // namespace banking
