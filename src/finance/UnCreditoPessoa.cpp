#include "finance/UnCreditoPessoa.h"

#include "platform/core/Abort.h"
#include "platform/core/Format.h"
#include "platform/core/Messages.h"
#include "platform/db/Query.h"
#include "shared/MainConnection.h"
#include "shared/UnValorUnico.h"
#include "shared/UnValoresFinanceiro.h"
#include "shared/UnValoresPessoa.h"

#include <cstdlib>

using platform::Decimal;
using shared::SingleRow;
using shared::sqlId;

namespace finance {

namespace {

JanelasCredito* janelasInstaladas = nullptr;

}  // namespace

void setJanelasCredito(JanelasCredito* janelas) { janelasInstaladas = janelas; }

bool semData(const QDateTime& valor)
{
    return !valor.isValid() || valor.date() <= QDate(1899, 12, 30);
}

LegendaValidadeCredito legendaValidadeCredito(const QDateTime& validade, const QDate& hoje)
{
    if (semData(validade))
        return {};
    const QDate data = validade.date();
    const QString dias = platform::formatFloat(Decimal(static_cast<int>(std::abs(hoje.daysTo(data)))),
                                               QStringLiteral("###,###,##0"));
    if (data > hoje)
        return {QStringLiteral("Válido por mais ") + dias + QStringLiteral(" dias"), LegendaValidadeCredito::Cor::Verde};
    if (data == hoje)
        return {QStringLiteral("Válido apenas para hoje"), LegendaValidadeCredito::Cor::Verde};
    return {QStringLiteral("Venceu a ") + dias + QStringLiteral(" dias"), LegendaValidadeCredito::Cor::Vermelha};
}

}  // namespace finance

namespace {

void mostraRestricao(const finance::AvisoRestricaoCredito& aviso)
{
    if (finance::janelasInstaladas)
        finance::janelasInstaladas->mostraRestricao(aviso);
    else
        platform::ui::showWarning(aviso.titulo);
}

}  // namespace

bool VerificaRestricaoCreditoPessoa(int idPessoa, int tipo)
{
    const QString id = sqlId(idPessoa);
    const SingleRow pessoa(
        QStringLiteral(" SELECT  PE.VL_LIMITE_CREDITO,  PE.TX_RESTRICAO, pe.ID_ST_CREDITO, "
                       " (SELECT SUM(vl_baixa) FROM MOV_FINANCEIRO  WHERE ID_PESSOA = %1 AND DT_BAIXA IS NULL "
                       " AND ID_TP_MOV_FINANC = 2 ) AS VL_PENDENCIA "
                       " FROM   CAD_PESSOA PE "
                       " LEFT JOIN FIX_ST_CREDITO ON (fix_st_credito.ID_ST_CREDITO = PE.ID_ST_CREDITO) "
                       " WHERE ID_PESSOA = %1")
            .arg(id));
    // NULL reads as 0: no pending sum, no limit, and a status that matches nothing.
    const Decimal limite = pessoa.amount(QStringLiteral("VL_LIMITE_CREDITO"));
    const Decimal pendencia = pessoa.amount(QStringLiteral("VL_PENDENCIA"));
    const int situacao = pessoa.integer(QStringLiteral("ID_ST_CREDITO"));

    finance::AvisoRestricaoCredito aviso;
    aviso.idPessoa = idPessoa;
    switch (tipo) {
    case finance::kLimiteUltrapassado:
        if (!(limite > Decimal() && pendencia > limite))
            return false;
        aviso.titulo = QStringLiteral("ULTRAPASSOU O LIMITE DE CRÉDITO");
        break;
    case finance::kCreditoComRestricoes:
        if (situacao != 2)
            return false;
        aviso.titulo = QStringLiteral("CRÉDITO COM RESTRIÇÕES");
        aviso.amarelo = true;
        aviso.iconeAlerta = true;
        break;
    case finance::kCreditoBloqueado:
        if (situacao != 3)
            return false;
        aviso.titulo = QStringLiteral("CRÉDITO BLOQUEADO");
        break;
    default:
        return false;
    }
    mostraRestricao(aviso);
    return true;
}

void VerificaLimiteCreditoOperacao(int idNfComercio)
{
    // 1. The operation; its recipient is the client.
    const SingleRow operacao(
        QStringLiteral(" select mc.id_nf_comercio, mc.vl_total_nf, mc.id_destinatario_remetente from mov_nf_comercio mc"
                       " inner join tab_nat_operacao tno on (tno.id_nat_operacao = mc.id_nat_operacao)"
                       " where mc.id_nf_comercio = %1")
            .arg(sqlId(idNfComercio)));
    const int idCliente = operacao.integer(QStringLiteral("id_destinatario_remetente"));

    // 2. Credit in use by the client's other open, not guaranteed receivables
    // (refuses an operation that does not exist or has no recipient).
    const Decimal creditoUtilizado = RetornaCreditoUtilizadoPessoa(idNfComercio);

    // 3. What this operation uses: its open, not guaranteed installments, or
    // its total while it has none.
    const Decimal valorOperacao = ContaParcelasOperacao(idNfComercio) > Decimal()
                                      ? RetornaParcelasAbertasOperacao(idNfComercio)
                                      : operacao.amount(QStringLiteral("vl_total_nf"));

    // 4. The client's limit and validity.
    const QDateTime validade = RetornaValidadeCreditoPessoa(idCliente);
    const Decimal limite = RetornaLimiteCreditoPessoa(idCliente);

    // 5. What the operation asks beyond the credit available.
    const Decimal excesso = valorOperacao - (limite - creditoUtilizado);

    // 6. A short limit, or an expired analysis not covered by guaranteed
    // payments, shows the window.
    const bool limiteInsuficiente = limite < creditoUtilizado + valorOperacao;
    const bool validadeVencida = !finance::semData(validade) && QDate::currentDate() > validade.date();
    if (!limiteInsuficiente && !(validadeVencida && !VerificaPagtoGarantidoOperacao(idNfComercio)))
        return;

    // 7. The window only informs.
    if (finance::janelasInstaladas)
        finance::janelasInstaladas->mostraLimiteVencido(idCliente, creditoUtilizado, valorOperacao);
    else
        platform::ui::showWarning(QStringLiteral("Limite de Crédito Vencido ou Insuficiente"));

    // 8. Only a real excess stops the calculation; an expired validity alone
    // warns.
    if (excesso > Decimal() && valorOperacao > Decimal())
        throw platform::SilentAbort();
}

bool VerificaPagtoGarantidoOperacao(int idNfComercio)
{
    const QString id = sqlId(idNfComercio);
    const bool propriaGarantida =
        SingleRow(QStringLiteral(" select ftp.st_pagto_garantido from mov_nf_comercio mc"
                                 " left join fix_tp_pagto ftp on (ftp.id_tp_pagto = mc.id_tp_pagto)"
                                 " where mc.id_nf_comercio = %1")
                      .arg(id))
            .flag();

    // The installments grouped by the guaranteed flag of their payment type.
    platform::db::Query grupos(&shared::mainConnection().IBDezeridi, &shared::mainConnection().IBT_Gen);
    grupos.setSql(QStringLiteral(" select ftp.st_pagto_garantido, count(mf.id_financeiro) as qtde from mov_financeiro mf"
                                 " left join fix_tp_pagto ftp on (ftp.id_tp_pagto = mf.id_tp_pagto)"
                                 " where mf.id_nf_comercio = %1 group by ftp.st_pagto_garantido")
                      .arg(id));
    grupos.open();
    grupos.fetchAll();
    if (grupos.recordCount() == 0)
        return propriaGarantida;
    grupos.first();
    return grupos.recordCount() == 1 && grupos.fieldByName(QStringLiteral("st_pagto_garantido")).asString() == QStringLiteral("S")
           && propriaGarantida;
}

void MostraLimiteCreditoUtilizado(int idPessoa)
{
    if (finance::janelasInstaladas)
        finance::janelasInstaladas->mostraLimiteUtilizado(idPessoa);
    else
        platform::ui::showWarning(QStringLiteral("Limite de Crédito do Cliente"));
}

void MostraLimiteCreditoVencido(int idPessoa, Decimal creditoUtilizado, Decimal creditoAUtilizar)
{
    if (finance::janelasInstaladas)
        finance::janelasInstaladas->mostraLimiteVencido(idPessoa, creditoUtilizado, creditoAUtilizar);
    else
        platform::ui::showWarning(QStringLiteral("Limite de Crédito Vencido ou Insuficiente"));
}
