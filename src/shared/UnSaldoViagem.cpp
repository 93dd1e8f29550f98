#include "shared/UnSaldoViagem.h"
#include "shared/UnDatas.h"

#include "platform/db/Error.h"
#include "platform/db/Sql.h"
#include "shared/MainConnection.h"

using platform::Decimal;
using platform::db::Params;

namespace {

bool informada(const QDate& data) { return data.isValid() && data > platform::db::zeroDate(); }

// One of the sums: its statement and the values of its conditions, each
// bound under a name of its own.
struct Soma {
    QString sql;
    Params params;

    // " and <coluna> <operador> :pN", the value bound.
    Soma& e(const char* coluna, const char* operador, const QVariant& valor)
    {
        const QString nome = QStringLiteral("p%1").arg(params.size());
        sql += QStringLiteral(" and %1 %2 :%3").arg(QLatin1String(coluna), QLatin1String(operador), nome);
        params.emplace_back(nome, valor);
        return *this;
    }
    // The trip's condition (none for trip 0) on the column given.
    Soma& viagem(const char* coluna, int idAtualizaKit)
    {
        return idAtualizaKit <= 0 ? *this : e(coluna, "=", idAtualizaKit);
    }
    Soma& aPartirDe(const char* coluna, const QDate& inicio)
    {
        return informada(inicio) ? e(coluna, ">=", inicio) : *this;
    }
    // A date that is not valid bounds at 30/12/1899.
    Soma& ate(const char* coluna, const QDate& fim)
    {
        return e(coluna, "<=", fim.isValid() ? fim : platform::db::zeroDate());
    }
    Soma& ateSeInformada(const char* coluna, const QDate& fim) { return informada(fim) ? ate(coluna, fim) : *this; }

    // Read on the forms' transaction; no row or a null sum is 0.
    Decimal valor() const
    {
        return platform::db::scalarOr<Decimal>(shared::mainConnection().IBTransaction, sql, params, Decimal());
    }
};

const char* tipoPagto(int tipo)
{
    switch (tipo) {
    case 1: return "-4";
    case 2: return "-5";
    case 3: return "-6";
    }
    throw platform::db::DatabaseError(QStringLiteral("Payment kind unknown: %1").arg(tipo));
}

// Loose payments and receipts (kinds given), not from operations, of motives
// shown in the financial closing.
Soma avulsos(const char* tipos, const char* colunas = "Sum(mf.vl_baixa)")
{
    return {QStringLiteral("select %2 from mov_financeiro mf"
                           " inner join tab_motivo_financ tmf on (tmf.id_motivo_financ = mf.id_motivo_financ)"
                           " where mf.id_tp_mov_financ in (%1) and mf.id_nf_comercio is null"
                           " and tmf.st_mostrar_fechamento_financ = 'S'")
                .arg(QLatin1String(tipos), QLatin1String(colunas)),
            {}};
}

// Cash withdrawals of motives shown in the closing.
Soma retiradas()
{
    return {QStringLiteral("select Sum(mf.vl_baixa) from mov_financeiro mf"
                           " inner join tab_motivo_financ tmf on (tmf.id_motivo_financ = mf.id_motivo_financ)"
                           " where mf.id_tp_mov_financ = 3 and tmf.st_mostrar_fechamento_financ = 'S'"
                           " and mf.id_tp_pagto = -4"),
            {}};
}

// Settled receivables collected by the trip's own seller in the payment
// types (a fixed list of the routines' own).
Soma cobrados(const char* tiposPagto)
{
    return {QStringLiteral("select Sum(mf.vl_baixa) from mov_financeiro mf"
                           " inner join mov_atualiza_kit mak on (mak.id_atualiza_kit = mf.id_atualiza_kit)"
                           " where mf.id_tp_mov_financ = 2 and mf.dt_baixa is not null"
                           " and mf.id_cobrador = mak.id_vendedor and mf.id_tp_pagto in (%1)")
                .arg(QLatin1String(tiposPagto)),
            {}};
}

// Receivables of issued operations of a trip, paid with the payment types.
Soma vendas(const char* tiposPagto)
{
    return {QStringLiteral("select Sum(mf.vl_baixa) from mov_financeiro mf"
                           " inner join mov_nf_comercio mc on (mc.id_nf_comercio = mf.id_nf_comercio)"
                           " where mf.id_tp_mov_financ = 2 and mf.id_nf_comercio is not null"
                           " and mc.id_st_nf in (3,5) and mc.id_atualiza_kit is not null"
                           " and mc.id_tp_pagto in (%1)")
                .arg(QLatin1String(tiposPagto)),
            {}};
}

}  // namespace

Decimal SomaRecebimentosCobradorViagem(int tipo, int idAtualizaKit, const QDate& inicio, const QDate& fim)
{
    return cobrados(tipoPagto(tipo))
        .viagem("mf.id_atualiza_kit", idAtualizaKit)
        .aPartirDe("mf.dt_baixa", inicio)
        .ateSeInformada("mf.dt_baixa", fim)
        .valor();
}

Decimal SomaRecebimentosDocumentosViagem(int tipo, int idAtualizaKit, const QDate& inicio, const QDate& fim)
{
    return vendas(tipoPagto(tipo))
        .viagem("mc.id_atualiza_kit", idAtualizaKit)
        .aPartirDe("mf.dt_emissao", inicio)
        .ateSeInformada("mf.dt_emissao", fim)
        .valor();
}

Decimal CalculaSaldoAnteriorViagem(int idAtualizaKit, const QDate& inicio)
{
    if (!informada(inicio))
        return Decimal();
    const QDate corte = inicio.addDays(-1);

    // Loose payments (S1) and receipts (S2), one row per kind.
    Decimal pagamentos;
    Decimal recebimentos;
    Soma porTipo = avulsos("1,2", "mf.id_tp_mov_financ, Sum(mf.vl_baixa) as valor");
    porTipo.viagem("mf.id_atualiza_kit", idAtualizaKit).ate("mf.dt_baixa", corte);
    porTipo.sql += QStringLiteral(" group by mf.id_tp_mov_financ");
    for (platform::db::Rows r = platform::db::open(shared::mainConnection().IBTransaction, porTipo.sql, porTipo.params);
         !r.eof(); r.next()) {
        const Decimal v = r["valor"].asDecimal();
        if (r[0].asInteger() == 1)
            pagamentos = v;
        else
            recebimentos = v;
    }
    // The trip's sales by issue date, as the period counts them: a sale issued
    // before the start belongs to the balance before it whenever it is paid.
    const Decimal vendasCaixa = vendas("-4,-5").viagem("mc.id_atualiza_kit", idAtualizaKit).ate("mf.dt_emissao", corte).valor();
    const Decimal retirado = retiradas().viagem("mf.id_atualiza_kit", idAtualizaKit).ate("mf.dt_baixa", corte).valor();
    const Decimal cobrado = cobrados("-4,-5").viagem("mf.id_atualiza_kit", idAtualizaKit).ate("mf.dt_baixa", corte).valor();
    return pagamentos - recebimentos + vendasCaixa - retirado + cobrado;
}

Decimal CalculaSaldoViagem(int idAtualizaKit, bool comSaldoAnterior, const QDate& inicio, const QDate& fim)
{
    // Every sum of the period: the kit's rows from the start on.
    const auto doPeriodo = [&](Soma s) {
        s.viagem("mf.id_atualiza_kit", idAtualizaKit).aPartirDe("mf.dt_baixa", inicio);
        return s;
    };
    const Decimal anterior = comSaldoAnterior ? CalculaSaldoAnteriorViagem(idAtualizaKit, inicio) : Decimal();
    const Decimal pagamentos = doPeriodo(avulsos("1")).ate("mf.dt_baixa", fim).valor();
    // Receipts from the seller count up to today, also after the end date.
    const Decimal recebimentos = doPeriodo(avulsos("2")).ate("mf.dt_baixa", shared::hoje()).valor();
    const Decimal retirado = doPeriodo(retiradas()).ate("mf.dt_baixa", fim).valor();
    const Decimal cobrado = SomaRecebimentosCobradorViagem(1, idAtualizaKit, inicio, fim)
                            + SomaRecebimentosCobradorViagem(2, idAtualizaKit, inicio, fim);
    const Decimal vendido = SomaRecebimentosDocumentosViagem(1, idAtualizaKit, inicio, fim)
                            + SomaRecebimentosDocumentosViagem(2, idAtualizaKit, inicio, fim);
    return anterior + pagamentos - recebimentos + vendido - retirado + cobrado;
}
