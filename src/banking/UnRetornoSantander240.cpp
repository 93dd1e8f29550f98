#include "banking/UnRetornoSantander240.h"

#include "banking/UnRetornoCaixa240.h"

namespace banking {

LinhaRetorno leSegmentosSantander240(const QString& t, const QString& u)
{
    LinhaRetorno l;
    LeitorPosicoes pt(t);
    l.nossoNumero = pt.texto(41, 13);
    l.numeroDocumento = pt.texto(55, 15);
    const std::optional<QDate> vencto = pt.data8(70, QStringLiteral("vencimento"));
    l.dataVencto = vencto ? vencto->toString(QStringLiteral("ddMMyy")) : QString();
    l.valorOriginal = pt.valor(78, 13, QStringLiteral("valor nominal"));
    l.idFinanceiro = idFinanceiroDaLinha(pt.texto(101, 25));
    l.tarifa = pt.valor(194, 13, QStringLiteral("tarifa/custas"));
    LeitorPosicoes pu(u);
    l.comando = pu.texto(16, 2);
    valoresSegmentoU240(pu, l);
    // Settled on the day paid, credited on the bank's credit date.
    datasSegmentoU240(pu, l);
    l.falha = falhaPar240(l, pt, pu);
    return l;
}

void retornoSantander240(ExecucaoRetorno& e, const QStringList& linhas)
{
    e.ids.clear();
    e.log << cabecalhoLogProprio(e.pedido.arquivo, e.pedido.hoje);
    Regras240 regras;
    regras.seisPrimeiros = true;
    regras.creditoLiquidoAbaixo = true;
    regras.porNossoNumero = true;
    regras.tarifaNoCredito = true;
    regras.codigoDebitoTarifa = 28;  // "Débito de tarifas/custas"
    regras.avisoDocumento = QStringLiteral("Aviso sobre o documento.");
    regras.dataRetornoIncorreta = QStringLiteral("Data do retorno incorreta.");
    percorrePares240(e, linhas, leSegmentosSantander240, 70, regras);
}

}  // namespace banking
