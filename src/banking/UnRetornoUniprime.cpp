#include "banking/UnRetornoUniprime.h"

#include "platform/db/Sql.h"
#include "shared/MainConnection.h"

using platform::Decimal;
using platform::db::Transaction;

namespace banking {

QString verificaCabecalhoUniprime(const QString& linha)
{
    if (linha.size() != 400)
        return QStringLiteral("Este arquivo está fora do padrão esperado");
    if (linha.mid(0, 2) != QLatin1String("02"))
        return QStringLiteral("Este arquivo não é de retorno de cobrança da Uniprime");
    if (linha.mid(9, 2) != QLatin1String("01"))
        return QStringLiteral("Este arquivo não é de serviço de cobrança da Uniprime");
    if (linha.mid(76, 3) != QLatin1String("099"))
        return QStringLiteral("Este arquivo não é da Uniprime");
    return {};
}

LinhaRetorno leDetalheUniprime400(const QString& linha)
{
    LeitorPosicoes p(linha);
    LinhaRetorno l;
    l.idFinanceiro = idFinanceiroDaLinha(p.texto(38, 10));
    l.nossoNumero = p.texto(71, 11);
    l.comando = p.texto(109, 2);
    l.numeroDocumento = p.texto(117, 10);
    l.dataVencto = p.texto(147, 6);
    l.valorOriginal = p.valor(153, 11, QStringLiteral("valor do título"));
    l.valorRecebido = p.valor(254, 11, QStringLiteral("valor pago"));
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
    const Decimal pago = l.valorRecebido.rounded(2);
    if (t.vlBaixa < pago)
        t.outrosAcrescimos += pago - t.vlBaixa;
    else if (t.vlBaixa > pago)
        t.outrasReducoes += t.vlBaixa - pago;
    t.vlBaixa = pago;
}

void retornoUniprime400(ExecucaoRetorno& e, const QStringList& linhas)
{
    e.ids.clear();
    if (const QString m = verificaCabecalhoUniprime(linhas.value(0)); !m.isEmpty())
        throw CabecalhoRecusado(m.toStdString());
    const QString dataGeracao = linhas.value(0).mid(94, 6);
    e.log << cabecalhoLogRetorno(e.pedido.conta, e.pedido.arquivo, e.pedido.hoje);
    const int total = static_cast<int>(linhas.size());
    for (int n = 1; n < total; ++n) {
        if (e.pedido.progresso)
            e.pedido.progresso(n, total);
        const QString& linha = linhas[n];
        if (linha.trimmed().left(1) != QLatin1String("1"))
            continue;
        LinhaRetorno l = leDetalheUniprime400(linha);
        l.dataGeracao = dataGeracao;
        e.ids << l.idFinanceiro;
        if (!l.falha.isEmpty()) {
            e.registra(l, {}, QStringLiteral("ERRO"), QStringLiteral("Linha %1 não pôde ser lida: %2.").arg(n + 1).arg(l.falha));
            continue;
        }
        std::optional<TituloRetorno> t;
        {
            Transaction tr(&shared::mainConnection().IBDezeridi, Transaction::EndAction::Rollback);
            if (platform::db::exists(tr,
                                     QStringLiteral("select 1 from MOV_FINANCEIRO where ID_FINANCEIRO = :id and ID_CONTA + 0 = :conta"
                                                    " and ID_TP_MOV_FINANC in (2, 8)"),
                                     {{QStringLiteral("id"), l.idFinanceiro.toInt()}, {QStringLiteral("conta"), e.pedido.idConta}}))
                t = carregaTituloRetorno(tr, l.idFinanceiro.toInt());
        }
        if (!t) {
            e.registra(l, {}, QStringLiteral("ERRO"), QStringLiteral("Título não encontrado"));
            continue;
        }
        const auto o = e.ocorrencias.find(codigoOcorrencia(l.comando));
        const QString categoria = o == e.ocorrencias.end() ? QString() : o->second.categoria;
        t->cdRetorno = l.comando + QLatin1Char('-') + l.complemento;
        QString motivo;
        if (categoria != QLatin1String("A") && categoria != QLatin1String("B") && categoria != QLatin1String("E")) {
            // Only the return code is recorded.
            e.unidadeTitulo([&](Transaction& tr) { gravaTituloRetorno(tr, *t, false); }, motivo);
            e.registra(l, t->devedor, QStringLiteral("ERRO"), QStringLiteral("Código de Retorno não identificado: ") + l.comando);
            continue;
        }
        const bool liquida = categoria == QLatin1String("B");
        if (liquida) {
            if (t->baixa) {
                e.registra(l, t->devedor, QStringLiteral("AVISO"), QStringLiteral("Movimento Financeiro já baixado"));
                continue;
            }
            if (l.valorOriginal.isZero()) {
                e.registra(l, t->devedor, QStringLiteral("ERRO"), QStringLiteral("Documento não baixado - Valor Zerado"));
                continue;
            }
            t->baixa = e.pedido.dataBaixa ? e.pedido.dataBaixa : l.liquidacao;
            if (!t->baixa) {
                e.registra(l, t->devedor, QStringLiteral("ERRO"), QStringLiteral("Data da baixa incorreta."));
                continue;
            }
            t->extrato = l.credito;
            liquidacaoUniprime(*t, l);
        }
        // A date of zeros leaves the return date as it was.
        if (l.geracao)
            t->dtRetorno = l.geracao;
        t->gerarArquivo = categoria == QLatin1String("E") ? QStringLiteral("S") : QStringLiteral("N");
        const bool ok = e.unidadeTitulo(
            [&](Transaction& tr) {
                gravaTituloRetorno(tr, *t, liquida);
                if (liquida)
                    e.depoisDaLiquidacao(tr, t->idFinanceiro, l.valorRecebido, l.credito);
            },
            motivo);
        if (!ok)
            e.registra(l, t->devedor, QStringLiteral("ERRO"), QStringLiteral("Título não alterado: ") + motivo);
        else if (liquida)
            e.registra(l, t->devedor, QStringLiteral("BAIXA"), QStringLiteral("Título Baixado"));
        else if (categoria == QLatin1String("E"))
            e.registra(l, t->devedor, QStringLiteral("ERRO"), QStringLiteral("Existe algum erro que impediu o recebimento"));
        else
            e.registra(l, t->devedor, QStringLiteral("AVISO"), QStringLiteral("Aviso sobre o documento"));
    }
    if (!e.ids.isEmpty()) {
        Transaction tr(&shared::mainConnection().IBDezeridi, Transaction::EndAction::Rollback);
        e.log << resumoRetorno(tr, e.pedido.idConta, e.ids, e.ocorrencias);
    }
}

}  // namespace banking
