#include "banking/UnRetornoHSBC.h"
#include "banking/UnRetornoCaixa240.h"

#include "platform/core/Format.h"
#include "platform/db/Sql.h"
#include "shared/MainConnection.h"
#include "shared/UnCampoFixo.h"

using platform::Decimal;
using platform::db::Rows;
using platform::db::Transaction;

namespace banking {

namespace {

QString rhDDMMYY(const QString& s) { return s.mid(0, 2) + QLatin1Char('/') + s.mid(2, 2) + QLatin1Char('/') + s.mid(4, 2); }

QString rhValor(const QString& linha, int inicio)
{
    LeitorPosicoes p(linha);
    return platform::formatFloat(p.valor(inicio, 11, QString()), QStringLiteral("##,###,###,##0.00"));
}

}  // namespace

QString verificaCabecalhoHSBC(const QString& linha)
{
    if (linha.trimmed().left(1) == QLatin1String("0") && linha.mid(76, 3) != QLatin1String("399"))
        return QStringLiteral("Este não é um arquivo de retorno do Banco HSBC.");
    return {};
}

QString linhaLogHSBC(const QString& linha, const QString& devedor, const QString& observacao)
{
    return CompletaEspacosDireitaTexto(devedor.left(40), 40) + CompletaEspacosEsquerda(rhValor(linha, 153), 18) + QString(4, QLatin1Char(' '))
           + rhDDMMYY(linha.mid(146, 6)) + QString(8, QLatin1Char(' ')) + CompletaEspacosDireitaTexto(linha.mid(37, 25).trimmed(), 21)
           + QLatin1Char(' ') + CompletaEspacosEsquerda(rhValor(linha, 254), 10) + QString(5, QLatin1Char(' '))
           + rhDDMMYY(linha.mid(110, 6)) + QString(9, QLatin1Char(' ')) + observacao;
}

LinhaRetorno leDetalheHSBC400(const QString& linha, const std::optional<QDate>& credito)
{
    LeitorPosicoes p(linha);
    LinhaRetorno l;
    l.comando = p.texto(109, 2);
    l.geracao = p.data(111, QStringLiteral("data da ocorrência"));
    l.liquidacao = l.geracao;
    l.dataGeracao = linha.mid(110, 6);
    l.dataLiquidacao = l.dataGeracao;
    l.dataVencto = p.texto(147, 6);
    l.credito = credito;
    l.valorOriginal = p.valor(153, 11, QStringLiteral("valor do título"));
    l.tarifa = p.valor(176, 11, QStringLiteral("despesa de cobrança"));
    l.abatimento = p.valor(228, 11, QStringLiteral("abatimento"));
    l.desconto = p.valor(241, 11, QStringLiteral("desconto"));
    l.valorRecebido = p.valor(254, 11, QStringLiteral("valor pago"));
    l.valorJuros = p.valor(267, 11, QStringLiteral("juros"));
    l.falha = p.falha();
    return l;
}

void retornoHSBC400(ExecucaoRetorno& e, const QStringList& linhas)
{
    e.ids.clear();
    if (const QString m = verificaCabecalhoHSBC(linhas.value(0)); !m.isEmpty())
        throw CabecalhoRecusado(m.toStdString());
    e.log << cabecalhoLogProprio(e.pedido.arquivo, e.pedido.hoje);
    // The day the bank credits the account: the header's (120-125); without
    // one, the settlement's.
    std::optional<QDate> dataCredito;
    const int total = static_cast<int>(linhas.size());
    for (int n = 0; n < total; ++n) {
        if (e.pedido.progresso)
            e.pedido.progresso(n, total);
        const QString& linha = linhas[n];
        const QString tipo = linha.trimmed().left(1);
        if (tipo == QLatin1String("0")) {
            LeitorPosicoes p(linha);
            dataCredito = p.data(120, QString());
            continue;
        }
        if (tipo != QLatin1String("1"))
            continue;
        LeitorPosicoes p(linha);
        const QString idTexto = p.texto(38, 25);
        const QString vencimento = linha.mid(146, 6);
        std::optional<TituloRetorno> t;
        if (!idTexto.isEmpty()) {
            LinhaRetorno busca;
            busca.idFinanceiro = idFinanceiroDaLinha(idTexto);
            // Without a due date only the id is looked up; a line it does
            // not find is left without a log line.
            const bool semVencto = vencimento == QLatin1String("000000");
            if (!semVencto)
                busca.numeroDocumento = p.texto(46, 6);
            Transaction tr(&shared::mainConnection().IBDezeridi, Transaction::EndAction::Rollback);
            if (const auto id = localizaTituloRetorno(tr, e.pedido.idConta, busca, LeitorPosicoes(linha).data(147, {}), true))
                t = carregaTituloRetorno(tr, *id);
            if (!t && semVencto)
                continue;
        }
        if (linha.mid(110, 6) == QLatin1String("000000"))
            continue;
        e.ids << (t ? QString::number(t->idFinanceiro) : QStringLiteral("0"));
        if (!t) {
            e.log << linhaLogHSBC(linha, {}, e.anotaLinha(QStringLiteral("Título não encontrado: ") + idTexto));
            continue;
        }
        LinhaRetorno l = leDetalheHSBC400(linha, dataCredito);
        l.idFinanceiro = QString::number(t->idFinanceiro);
        const QString devedor = t->devedor;
        auto registra = [&](const QString& observacao) { e.log << linhaLogHSBC(linha, devedor, e.anotaLinha(observacao)); };
        if (!l.falha.isEmpty() && !l.falha.startsWith(QLatin1String("data da ocorrência"))) {
            registra(QStringLiteral("Linha %1 não pôde ser lida: %2.").arg(n + 1).arg(l.falha));
            continue;
        }
        const auto o = e.ocorrencias.find(codigoOcorrencia(l.comando));
        const QString categoria = o == e.ocorrencias.end() ? QString() : o->second.categoria.left(1);
        if (categoria != QLatin1String("A") && categoria != QLatin1String("B") && categoria != QLatin1String("E")) {
            registra(QStringLiteral("Código de Retorno não identificado: ") + linha.mid(108, 2));
            continue;
        }
        const bool liquida = categoria == QLatin1String("B");
        if (liquida) {
            if (t->baixa) {
                registra(QStringLiteral("Movimento Financeiro já baixado"));
                continue;
            }
            // Settled on the day paid (111-116) at the amount paid, nothing
            // paid too (the whole amount to the reductions, nothing
            // credited); the bank's fee (176-188) the account's, on the
            // header's credit date.
            if (!l.geracao) {
                registra(QStringLiteral("Data do arquivo de retorno incorreta."));
                continue;
            }
            t->baixa = e.pedido.dataBaixa ? e.pedido.dataBaixa : l.geracao;
            liquidacaoPadrao(*t, l);
            try {
                verificaTarifaBanco(l);
            } catch (const RecusaTitulo& r) {
                registra(QString::fromStdString(r.what()));
                continue;
            }
            t->extrato = l.credito ? l.credito : t->baixa;
        } else if (!l.geracao) {
            // A rejection or a notice whose date does not read leaves the title as it was.
            registra(QStringLiteral("Data do retorno incorreta."));
            continue;
        }
        t->cdRetorno = l.comando;
        t->dtRetorno = l.geracao;
        t->gerarArquivo = categoria == QLatin1String("E") ? QStringLiteral("S") : QStringLiteral("N");
        QString motivo;
        const bool ok = e.unidadeTitulo(
            [&](Transaction& tr) {
                e.gravaTitulo(tr, *t, liquida);
                if (liquida)
                    e.creditaLiquidacao(tr, t->idFinanceiro, l, l.credito);
            },
            motivo);
        if (!ok)
            registra(QStringLiteral("Título não alterado: ") + motivo);
        else if (liquida)
            registra(QStringLiteral("Título Baixado"));
        else if (categoria == QLatin1String("E"))
            registra(QStringLiteral("Existe algum erro que impediu o recebimento"));
        else
            registra(QStringLiteral("Aviso sobre o documento"));
    }
}

}  // namespace banking
