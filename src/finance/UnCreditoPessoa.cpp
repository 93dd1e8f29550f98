#include "finance/UnCreditoPessoa.h"
#include "fiscal/UnValidacoesDestinatario.h"
#include "shared/UnDatas.h"

#include "platform/core/Abort.h"
#include "platform/core/Format.h"
#include "platform/core/Messages.h"
#include "platform/db/Error.h"
#include "platform/db/Sql.h"
#include "shared/MainConnection.h"
#include "shared/UnValoresFinanceiro.h"
#include "shared/UnValoresPessoa.h"

#include <cstdlib>

using platform::Decimal;
using platform::db::Rows;
using platform::db::firstRow;
using platform::db::open;
using platform::db::scalarOr;

namespace finance {

namespace {

JanelasCredito* janelasInstaladas = nullptr;

}  // namespace

void setJanelasCredito(JanelasCredito* janelas) { janelasInstaladas = janelas; }

QString sqlRestricaoCreditoPessoa()
{
    return QStringLiteral("SELECT  VL_LIMITE_CREDITO, TX_RESTRICAO, ds_ST_CREDITO FROM CAD_PESSOA"
                          " LEFT JOIN FIX_ST_CREDITO ON (FIX_ST_CREDITO.ID_ST_CREDITO = CAD_PESSOA.ID_ST_CREDITO)"
                          " WHERE id_pessoa = :id_pessoa");
}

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
    Rows pessoa = firstRow(shared::mainConnection().IBT_Gen,
                           QStringLiteral(" SELECT  PE.VL_LIMITE_CREDITO,  PE.TX_RESTRICAO, pe.ID_ST_CREDITO, "
                                          " (SELECT SUM(vl_baixa) FROM MOV_FINANCEIRO  WHERE ID_PESSOA = :id AND DT_BAIXA IS NULL "
                                          " AND ID_TP_MOV_FINANC = 2 ) AS VL_PENDENCIA "
                                          " FROM   CAD_PESSOA PE "
                                          " LEFT JOIN FIX_ST_CREDITO ON (fix_st_credito.ID_ST_CREDITO = PE.ID_ST_CREDITO) "
                                          " WHERE ID_PESSOA = :id"),
                           {{"id", idPessoa}});
    // NULL (or no row) reads as 0: no pending sum, no limit, and a status that matches nothing.
    const Decimal limite = pessoa["VL_LIMITE_CREDITO"].asDecimal();
    const Decimal pendencia = pessoa["VL_PENDENCIA"].asDecimal();
    const int situacao = pessoa["ID_ST_CREDITO"].asInteger();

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
    Rows r = firstRow(
        transacao,
        QStringLiteral(
            "select mc.id_destinatario_remetente, mc.vl_total_nf, cli.vl_limite_credito, cli.dt_validade_credito,"
            " (select count(mf.id_financeiro) from mov_financeiro mf where mf.id_nf_comercio = mc.id_nf_comercio)"
            " as parcelas,"
            " (select sum(mf.vl_baixa) from mov_financeiro mf left join fix_tp_pagto ftp on"
            " (ftp.id_tp_pagto = mf.id_tp_pagto) where mf.id_nf_comercio = mc.id_nf_comercio"
            " and mf.id_tp_mov_financ in (2, 4, 6) and mf.dt_baixa is null and coalesce(ftp.st_pagto_garantido, 'N') <> 'S')"
            " as abertas,"
            " (select sum(mf.vl_baixa) from mov_financeiro mf inner join fix_tp_pagto ftp on"
            " (ftp.id_tp_pagto = mf.id_tp_pagto) where mf.id_pessoa = mc.id_destinatario_remetente"
            " and mf.id_tp_mov_financ = 2 and mf.dt_baixa is null and coalesce(ftp.st_pagto_garantido, 'N') <> 'S'"
            " and coalesce(mf.id_nf_comercio, 0) <> mc.id_nf_comercio) as utilizado"
            " from mov_nf_comercio mc"
            " inner join tab_nat_operacao tno on (tno.id_nat_operacao = mc.id_nat_operacao)"
            " left join cad_pessoa cli on (cli.id_pessoa = mc.id_destinatario_remetente)"
            " where mc.id_nf_comercio = :id"),
        {{"id", idNfComercio}});
    // Without a recipient there is no person to check: say so instead of
    // judging an empty key.
    if (r.eof() || r["id_destinatario_remetente"].isNull())
        throw platform::db::DatabaseError(
            QStringLiteral("Commercial operation %1 has no recipient to check credit for").arg(idNfComercio));
    FatosCreditoOperacao f;
    f.idCliente = r["id_destinatario_remetente"].asInteger();
    f.vlTotalNf = r["vl_total_nf"].asDecimal();
    f.parcelas = r["parcelas"].asInteger();
    f.parcelasAbertas = r["abertas"].asDecimal();
    f.creditoUtilizado = r["utilizado"].asDecimal();
    f.limite = r["vl_limite_credito"].asDecimal();
    f.validade = r["dt_validade_credito"].asDateTime();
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
    const bool validadeVencida = !finance::semData(f.validade) && shared::hoje() > f.validade.date();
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
    return fiscal::PagamentoGarantidoOperacao(transacao, idNfComercio);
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
