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
    valoresSegmentoU240(pu, l);
    // Settled on the day paid, credited on the bank's credit date.
    datasSegmentoU240(pu, l);
    l.falha = falhaPar240(l, pt, pu);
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
    regras.codigoDebitoTarifa = 28;  // "Débito de tarifas/custas"
    // Without the id, the bank's nosso número (T 038-057): the eleven
    // characters of the stored one the remittance sends from its third.
    regras.porNossoNumero = true;
    regras.nossoNumeroDe = 3;
    regras.dataRetornoIncorreta = QStringLiteral("Data do retorno incorreta.");
    // A found title's line shows its settled value and due date.
    regras.logDoTitulo = true;
    percorrePares240(e, linhas, leSegmentosUnibanco240, 74, regras);
}

}  // namespace banking
