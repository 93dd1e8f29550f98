#include "finance/UnCreditoPessoa.h"

#include "platform/core/Abort.h"
#include "platform/core/Format.h"
#include "platform/core/Messages.h"
#include "platform/db/Error.h"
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

namespace {

// What the credit check of an operation judges, read in one statement on the
// caller's unit of work: the total and installments a calculation has just
// written count.
struct FatosCreditoOperacao {
    int idCliente = 0;
    Decimal vlTotalNf;
    int parcelas = 0;               // every installment of the operation
    Decimal parcelasAbertas;        // its open, not guaranteed rows of kinds 2, 4 and 6
    Decimal creditoUtilizado;       // the client's other open, not guaranteed receivables
    Decimal limite;
    QDateTime validade;
};

FatosCreditoOperacao leFatosCredito(int idNfComercio, platform::db::Transaction& transacao)
{
    const SingleRow r(
        QStringLiteral(
            "select mc.id_destinatario_remetente, mc.vl_total_nf, cli.vl_limite_credito, cli.dt_validade_credito,"
            " (select count(mf.id_financeiro) from mov_financeiro mf where mf.id_nf_comercio = mc.id_nf_comercio)"
            " as parcelas,"
            " (select sum(mf.vl_baixa) from mov_financeiro mf left join fix_tp_pagto ftp on"
            " (ftp.id_tp_pagto = mf.id_tp_pagto) where mf.id_nf_comercio = mc.id_nf_comercio"
            " and mf.id_tp_mov_financ in (2, 4, 6) and mf.dt_baixa is null and ftp.st_pagto_garantido <> 'S')"
            " as abertas,"
            " (select sum(mf.vl_baixa) from mov_financeiro mf inner join fix_tp_pagto ftp on"
            " (ftp.id_tp_pagto = mf.id_tp_pagto) where mf.id_pessoa = mc.id_destinatario_remetente"
            " and mf.id_tp_mov_financ = 2 and mf.dt_baixa is null and ftp.st_pagto_garantido <> 'S'"
            " and coalesce(mf.id_nf_comercio, 0) <> mc.id_nf_comercio) as utilizado"
            " from mov_nf_comercio mc"
            " inner join tab_nat_operacao tno on (tno.id_nat_operacao = mc.id_nat_operacao)"
            " left join cad_pessoa cli on (cli.id_pessoa = mc.id_destinatario_remetente)"
            " where mc.id_nf_comercio = %1")
            .arg(sqlId(idNfComercio)),
        *transacao.database(), &transacao);
    // Without a recipient there is no person to check: say so instead of
    // judging an empty key.
    if (!r.found() || r.text(QStringLiteral("id_destinatario_remetente")).isEmpty())
        throw platform::db::DatabaseError(
            QStringLiteral("Commercial operation %1 has no recipient to check credit for").arg(idNfComercio));
    FatosCreditoOperacao f;
    f.idCliente = r.integer(QStringLiteral("id_destinatario_remetente"));
    f.vlTotalNf = r.amount(QStringLiteral("vl_total_nf"));
    f.parcelas = r.integer(QStringLiteral("parcelas"));
    f.parcelasAbertas = r.amount(QStringLiteral("abertas"));
    f.creditoUtilizado = r.amount(QStringLiteral("utilizado"));
    f.limite = r.amount(QStringLiteral("vl_limite_credito"));
    f.validade = r.dateTime(QStringLiteral("dt_validade_credito"));
    return f;
}

}  // namespace

void VerificaLimiteCreditoOperacao(int idNfComercio, platform::db::Transaction& transacao)
{
    // 1, 2, 4. The operation, its client, the client's credit in use
    // elsewhere, limit and validity (refuses an operation that does not
    // exist or has no recipient).
    const FatosCreditoOperacao f = leFatosCredito(idNfComercio, transacao);

    // 3. What this operation uses: its open, not guaranteed installments, or
    // its total while it has none.
    const Decimal valorOperacao = f.parcelas > 0 ? f.parcelasAbertas : f.vlTotalNf;

    // 5. What the operation asks beyond the credit available.
    const Decimal excesso = valorOperacao - (f.limite - f.creditoUtilizado);

    // 6. A short limit, or an expired analysis not covered by guaranteed
    // payments, shows the window.
    const bool limiteInsuficiente = f.limite < f.creditoUtilizado + valorOperacao;
    const bool validadeVencida = !finance::semData(f.validade) && QDate::currentDate() > f.validade.date();
    if (!limiteInsuficiente && !(validadeVencida && !VerificaPagtoGarantidoOperacao(idNfComercio, transacao)))
        return;

    // 7. The window only informs.
    if (finance::janelasInstaladas)
        finance::janelasInstaladas->mostraLimiteVencido(f.idCliente, f.creditoUtilizado, valorOperacao);
    else
        platform::ui::showWarning(QStringLiteral("Limite de Crédito Vencido ou Insuficiente"));

    // 8. Only a real excess stops the calculation; an expired validity alone
    // warns.
    if (excesso > Decimal() && valorOperacao > Decimal())
        throw platform::SilentAbort();
}

bool VerificaPagtoGarantidoOperacao(int idNfComercio)
{
    return VerificaPagtoGarantidoOperacao(idNfComercio, shared::mainConnection().IBT_Gen);
}

bool VerificaPagtoGarantidoOperacao(int idNfComercio, platform::db::Transaction& transacao)
{
    const QString id = sqlId(idNfComercio);
    platform::db::Database& database = *transacao.database();
    const bool propriaGarantida =
        SingleRow(QStringLiteral(" select ftp.st_pagto_garantido from mov_nf_comercio mc"
                                 " left join fix_tp_pagto ftp on (ftp.id_tp_pagto = mc.id_tp_pagto)"
                                 " where mc.id_nf_comercio = %1")
                      .arg(id),
                  database, &transacao)
            .flag();

    // The installments grouped by the guaranteed flag of their payment type.
    platform::db::Query grupos(&database, &transacao);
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
