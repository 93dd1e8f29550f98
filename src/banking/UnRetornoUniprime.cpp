#include "banking/UnRetornoUniprime.h"
#include "banking/UnRetornoOcorrencia.h"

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
    l.tarifa = p.valor(176, 11, QStringLiteral("despesas de cobrança"));
    l.outrasDespesas = p.valor(189, 11, QStringLiteral("outras despesas"));
    l.abatimento = p.valor(228, 11, QStringLiteral("abatimento"));
    l.desconto = p.valor(241, 11, QStringLiteral("desconto"));
    l.valorRecebido = p.valor(254, 11, QStringLiteral("valor pago"));
    l.valorJuros = p.valor(267, 11, QStringLiteral("juros de mora"));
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
    e.ids.clear();
    if (const QString m = verificaCabecalhoUniprime(linhas.value(0)); !m.isEmpty())
        throw CabecalhoRecusado(m.toStdString());
    const QString dataGeracao = linhas.value(0).mid(94, 6);
    e.log << cabecalhoLogRetorno(e.pedido.conta, e.pedido.arquivo, e.pedido.hoje);
    percorreDetalhes400(e, linhas, [&](const QString& linha) {
        LinhaRetorno l = leDetalheUniprime400(linha);
        l.dataGeracao = dataGeracao;
        return l;
    }, [&](LinhaRetorno& l, const QString& linha) {
        // The id the remittance sent (038-047), else the nosso número as the
        // bank returns it (071-082), the stored one without its separators.
        int encontrados = 0;
        std::optional<TituloRetorno> t =
            localizaTitulo400(e.pedido.idConta, l, linha.mid(70, 12).trimmed(), ComparaNossoNumero::SemSeparadores, encontrados);
        if (!t) {
            e.registra(l, {}, QStringLiteral("ERRO"),
                       encontrados > 1 ? QStringLiteral("Diversos títulos encontrados") : QStringLiteral("Título não encontrado"));
            return;
        }
        e.ids.back() = QString::number(t->idFinanceiro);
        RegrasOcorrencia regras;
        regras.dataBaixa = l.liquidacao;
        regras.gravaDesconhecida = true;
        regras.codigoDesconhecido = l.comando;
        regras.exigeGeracao = false;
        regras.liquidacao = [](TituloRetorno& t, const LinhaRetorno& linha) {
            t.extrato = linha.credito;
            liquidacaoUniprime(t, linha);
        };
        // The bank's fee (176-188) in the title's other reductions: settled
        // and credited at the net amount, on the credit date (296-301).
        regras.tarifaNoCredito = true;
        regras.dataCredito = l.credito;
        trataOcorrencia(e, l, *t, regras);
    });
}

}  // namespace banking
