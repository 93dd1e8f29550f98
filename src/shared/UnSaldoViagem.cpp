#include "shared/UnSaldoViagem.h"

#include "platform/db/Error.h"
#include "platform/db/Query.h"
#include "shared/MainConnection.h"
#include "shared/UnValorUnico.h"

using platform::Decimal;
using shared::OnTransaction;
using shared::SingleRow;
using shared::sqlId;
using shared::sqlText;

namespace {

bool informada(const QDate& data) { return data.isValid() && data > platform::db::zeroDate(); }

QString dataSql(const QDate& data)
{
    return sqlText((data.isValid() ? data : platform::db::zeroDate()).toString(QStringLiteral("yyyy-MM-dd")));
}

// The trip's condition (none for trip 0) on the column given.
QString viagem(const char* coluna, int idAtualizaKit)
{
    if (idAtualizaKit <= 0)
        return QString();
    return QStringLiteral(" and %1 = %2").arg(QLatin1String(coluna), sqlId(idAtualizaKit));
}

QString aPartirDe(const char* coluna, const QDate& inicio)
{
    return informada(inicio) ? QStringLiteral(" and %1 >= %2").arg(QLatin1String(coluna), dataSql(inicio)) : QString();
}

QString ate(const char* coluna, const QDate& fim)
{
    return QStringLiteral(" and %1 <= %2").arg(QLatin1String(coluna), dataSql(fim));
}

QString ateSeInformada(const char* coluna, const QDate& fim) { return informada(fim) ? ate(coluna, fim) : QString(); }

QString tipoPagto(int tipo)
{
    switch (tipo) {
    case 1: return QStringLiteral("-4");
    case 2: return QStringLiteral("-5");
    case 3: return QStringLiteral("-6");
    }
    throw platform::db::DatabaseError(QStringLiteral("Payment kind unknown: %1").arg(tipo));
}

QString sim() { return sqlText(QStringLiteral("S")); }

// Loose payments and receipts (kinds given), not from operations, of motives
// shown in the financial closing.
QString avulsos(const char* tipos, const char* colunas = "Sum(mf.vl_baixa)")
{
    return QStringLiteral("select %3 from mov_financeiro mf"
                          " inner join tab_motivo_financ tmf on (tmf.id_motivo_financ = mf.id_motivo_financ)"
                          " where mf.id_tp_mov_financ in (%1) and mf.id_nf_comercio is null"
                          " and tmf.st_mostrar_fechamento_financ = %2")
        .arg(QLatin1String(tipos), sim(), QLatin1String(colunas));
}

// Cash withdrawals of motives shown in the closing.
QString retiradas()
{
    return QStringLiteral("select Sum(mf.vl_baixa) from mov_financeiro mf"
                          " inner join tab_motivo_financ tmf on (tmf.id_motivo_financ = mf.id_motivo_financ)"
                          " where mf.id_tp_mov_financ = 3 and tmf.st_mostrar_fechamento_financ = %1"
                          " and mf.id_tp_pagto = -4")
        .arg(sim());
}

// Settled receivables collected by the trip's own seller in the payment types.
QString cobrados(const QString& tiposPagto)
{
    return QStringLiteral("select Sum(mf.vl_baixa) from mov_financeiro mf"
                          " inner join mov_atualiza_kit mak on (mak.id_atualiza_kit = mf.id_atualiza_kit)"
                          " where mf.id_tp_mov_financ = 2 and mf.dt_baixa is not null"
                          " and mf.id_cobrador = mak.id_vendedor and mf.id_tp_pagto in (%1)")
        .arg(tiposPagto);
}

// Receivables of issued operations of a trip, paid with the payment types.
QString vendas(const QString& tiposPagto)
{
    return QStringLiteral("select Sum(mf.vl_baixa) from mov_financeiro mf"
                          " inner join mov_nf_comercio mc on (mc.id_nf_comercio = mf.id_nf_comercio)"
                          " where mf.id_tp_mov_financ = 2 and mf.id_nf_comercio is not null"
                          " and mc.id_st_nf in (3,5) and mc.id_atualiza_kit is not null"
                          " and mc.id_tp_pagto in (%1)")
        .arg(tiposPagto);
}

Decimal soma(const QString& sql) { return SingleRow(sql, OnTransaction::Forms).amount(); }

}  // namespace

Decimal SomaRecebimentosCobradorViagem(int tipo, int idAtualizaKit, const QDate& inicio, const QDate& fim)
{
    return soma(cobrados(tipoPagto(tipo)) + viagem("mf.id_atualiza_kit", idAtualizaKit)
                + aPartirDe("mf.dt_baixa", inicio) + ateSeInformada("mf.dt_baixa", fim));
}

Decimal SomaRecebimentosDocumentosViagem(int tipo, int idAtualizaKit, const QDate& inicio, const QDate& fim)
{
    return SingleRow(vendas(tipoPagto(tipo)) + viagem("mc.id_atualiza_kit", idAtualizaKit)
                         + aPartirDe("mf.dt_emissao", inicio) + ateSeInformada("mf.dt_emissao", fim),
                     OnTransaction::Forms)
        .amount();
}

Decimal CalculaSaldoAnteriorViagem(int idAtualizaKit, const QDate& inicio)
{
    if (!informada(inicio))
        return Decimal();
    const QDate corte = inicio.addDays(-1);
    const QString kit = viagem("mf.id_atualiza_kit", idAtualizaKit);
    const QString ateCorte = ate("mf.dt_baixa", corte);

    // Loose payments (S1) and receipts (S2), one row per kind.
    Decimal pagamentos;
    Decimal recebimentos;
    {
        auto& main = shared::mainConnection();
        platform::db::Query q(&main.IBDezeridi, &main.IBTransaction);
        q.setSql(avulsos("1,2", "mf.id_tp_mov_financ, Sum(mf.vl_baixa) as valor") + kit + ateCorte
                 + QStringLiteral(" group by mf.id_tp_mov_financ"));
        q.open();
        for (; !q.eof(); q.next()) {
            const Decimal v = q.fieldByName(QStringLiteral("valor")).asDecimal();
            if (q.field(0).asInteger() == 1)
                pagamentos = v;
            else
                recebimentos = v;
        }
        q.close();
    }
    const Decimal vendasCaixa = soma(vendas(QStringLiteral("-4,-5")) + viagem("mc.id_atualiza_kit", idAtualizaKit) + ateCorte);
    const Decimal retirado = soma(retiradas() + kit + ateCorte);
    const Decimal cobrado = soma(cobrados(QStringLiteral("-4,-5")) + kit + ateCorte);
    return pagamentos - recebimentos + vendasCaixa - retirado + cobrado;
}

Decimal CalculaSaldoViagem(int idAtualizaKit, bool comSaldoAnterior, const QDate& inicio, const QDate& fim)
{
    const QString kit = viagem("mf.id_atualiza_kit", idAtualizaKit);
    const QString desde = aPartirDe("mf.dt_baixa", inicio);

    const Decimal anterior = comSaldoAnterior ? CalculaSaldoAnteriorViagem(idAtualizaKit, inicio) : Decimal();
    const Decimal pagamentos = soma(avulsos("1") + kit + desde + ate("mf.dt_baixa", fim));
    // Receipts from the seller count up to today, also after the end date.
    const Decimal recebimentos = soma(avulsos("2") + kit + desde + ate("mf.dt_baixa", QDate::currentDate()));
    const Decimal retirado = soma(retiradas() + kit + desde + ate("mf.dt_baixa", fim));
    const Decimal cobrado = SomaRecebimentosCobradorViagem(1, idAtualizaKit, inicio, fim)
                            + SomaRecebimentosCobradorViagem(2, idAtualizaKit, inicio, fim);
    const Decimal vendido = SomaRecebimentosDocumentosViagem(1, idAtualizaKit, inicio, fim)
                            + SomaRecebimentosDocumentosViagem(2, idAtualizaKit, inicio, fim);
    return anterior + pagamentos - recebimentos + vendido - retirado + cobrado;
}
