#include "finance/UnSaldosContas.h"

#include "platform/db/Sql.h"
#include "shell/UnRestricoesUsuario.h"

namespace finance {

using platform::Decimal;
using platform::db::Rows;
using platform::db::Transaction;

namespace {

QDate dataOuNada(const platform::db::Field& f)
{
    return f.isNull() ? QDate() : f.asDate();
}

void soma(LadoResumo& lado, const SaldoContaMovimento& l, int sinal)
{
    lado.qtde += sinal;
    lado.atual += sinal > 0 ? l.atual : -l.atual;
    lado.futuro += sinal > 0 ? l.futuro : -l.futuro;
    lado.extrato += sinal > 0 ? l.extrato : -l.extrato;
}

void soma(LadoResumo& lado, const SaldoContaTitulos& l, int sinal)
{
    lado.qtde += sinal;
    lado.atual += sinal > 0 ? l.atual : -l.atual;
    lado.extrato += sinal > 0 ? l.extrato : -l.extrato;
}

template <class Linha>
void mudaMarcacao(ResumoMarcacao& r, const Linha& linha)
{
    if (linha.marcada) {
        soma(r.marcadas, linha, 1);
        soma(r.desmarcadas, linha, -1);
    } else {
        soma(r.marcadas, linha, -1);
        soma(r.desmarcadas, linha, 1);
    }
}

}  // namespace

std::vector<SaldoContaMovimento> SaldosContasMovimento(Transaction& tr, const QDate& referencia, int idGrupo,
                                                       const TRestricaoAcessoFinanceiroUsuario& restricao)
{
    std::vector<SaldoContaMovimento> contas;
    if (restricao.TipoAcessoFinanceiro == opSemAcesso)
        return contas;
    QString sql = QStringLiteral("select cc.id_conta, cc.nm_conta from cad_conta cc");
    platform::db::Params params;
    if (idGrupo != 0) {
        sql += QStringLiteral(" where cc.id_grupo_conta = :grupo");
        params.push_back({"grupo", idGrupo});
    }
    sql += QStringLiteral(" order by cc.nm_conta");
    for (Rows r = platform::db::open(tr, sql, params); !r.eof(); r.next())
        contas.push_back({r[0].asInteger(), r[1].asString(), {}, {}, {}, {}, {}, {}, false});
    for (SaldoContaMovimento& c : contas) {
        const platform::db::Params p{{"conta", c.idConta}, {"data", referencia}};
        c.atual = platform::db::scalarOr<Decimal>(tr, QStringLiteral("select SALDO_ATUAL from ATUALIZA_SALDO_DISPONIVEL(:conta, :data)"),
                                                  p, Decimal());
        c.futuro = platform::db::scalarOr<Decimal>(tr, QStringLiteral("select SALDO_FUTURO from ATUALIZA_SALDO_FUTURO(:conta)"),
                                                   {{"conta", c.idConta}}, Decimal());
        c.extrato = platform::db::scalarOr<Decimal>(tr, QStringLiteral("select SALDO_EXTRATO from ATUALIZA_SALDO_EXTRATO(:conta, :data)"),
                                                    p, Decimal());
        Rows d = platform::db::open(tr,
                                    QStringLiteral("select max(case when dt_movimento <= :data then dt_movimento end), max(dt_movimento), "
                                                   "max(case when dt_extrato <= :data then dt_extrato end) from mov_conta "
                                                   "where id_conta = :conta and id_tp_mov_conta <> 0"),
                                    p);
        if (!d.eof()) {
            c.dataAtual = dataOuNada(d[0]);
            c.dataFuturo = dataOuNada(d[1]);
            c.dataExtrato = dataOuNada(d[2]);
        }
    }
    return contas;
}

std::vector<SaldoContaTitulos> SaldosContasTitulos(Transaction& tr, const QDate& referencia, int idGrupo,
                                                   const TRestricaoAcessoFinanceiroUsuario& restricao)
{
    std::vector<SaldoContaTitulos> contas;
    if (restricao.TipoAcessoFinanceiro == opSemAcesso)
        return contas;
    QString sql = QStringLiteral(
        "select tgc.nm_grupo_conta, cc.id_conta, cc.nm_conta, cc.id_banco, cc.id_titular from cad_conta cc "
        "left join tab_grupo_conta tgc on (tgc.id_grupo_conta = cc.id_grupo_conta) where 0=0");
    platform::db::Params params;
    if (idGrupo != 0) {
        sql += QStringLiteral(" and tgc.id_grupo_conta = :grupo");
        params.push_back({"grupo", idGrupo});
    }
    sql += QStringLiteral(" order by tgc.nm_grupo_conta, cc.nm_conta");
    for (Rows r = platform::db::open(tr, sql, params); !r.eof(); r.next())
        contas.push_back({r[0].asString(), r[1].asInteger(), r[2].asString(), r[3].asInteger(), r[4].asInteger(), {}, {}, false});

    // One sum per account, over its settled titles.
    QString saldos = QStringLiteral(
        "select sum(mf.vl_baixa * ((mf.id_tp_mov_financ * 2) - 3)), "
        "sum(case when mf.dt_extrato is not null and mf.dt_extrato <= :data then mf.vl_baixa * ((mf.id_tp_mov_financ * 2) - 3) end) "
        "from mov_financeiro mf left join tab_motivo_financ tmf on (tmf.id_motivo_financ = mf.id_motivo_financ) "
        "where mf.id_conta = :conta and mf.id_tp_mov_financ in (1,2) and mf.dt_baixa is not null and mf.dt_baixa <= :data");
    const QString filtro = MontaFiltroRestricaoFinanceira(restricao, QStringLiteral("mf.ID_TP_MOV_FINANC"),
                                                          QStringLiteral("tmf.ST_CATEGORIA_LIBERADO"));
    if (!filtro.isEmpty())
        saldos += QStringLiteral(" and (") + filtro + QLatin1Char(')');
    // The bank's fees a collection return debits beside the titles it
    // settles (at the account's fee motive, linked to no title): the titles
    // settle at what the payer paid, so the fees are counted here for the
    // balance to be what the bank holds. They are the cost of collecting the
    // receivables: a user who sees only the payables, or only the released
    // category, does not count them.
    const QString tarifas = QStringLiteral(
        "select sum(case when mc.dt_movimento <= :data then mc.vl_movimento end), "
        "sum(case when mc.dt_extrato is not null and mc.dt_extrato <= :data then mc.vl_movimento end) "
        "from mov_conta mc join cad_conta cc on (cc.id_conta = mc.id_conta) "
        "where mc.id_conta = :conta and mc.id_motivo_conta = cc.id_motivo_conta_tarifa and mc.id_tp_mov_conta = 1 "
        "and mc.id_mov_financ is null");
    const bool comTarifas = restricao.TipoAcessoFinanceiro != opSomentePagar && !restricao.bSomenteCategoriaLiberado;
    const auto valor = [](Rows& r, int i) { return r.eof() || r[i].isNull() ? Decimal() : r[i].asDecimal(); };
    for (SaldoContaTitulos& c : contas) {
        Rows r = platform::db::open(tr, saldos, {{"conta", c.idConta}, {"data", referencia}});
        c.atual = valor(r, 0);
        c.extrato = valor(r, 1);
        if (comTarifas) {
            Rows t = platform::db::open(tr, tarifas, {{"conta", c.idConta}, {"data", referencia}});
            c.atual -= valor(t, 0);
            c.extrato -= valor(t, 1);
        }
    }
    return contas;
}

template <class Linha>
ResumoMarcacao ResumoContas(const std::vector<Linha>& linhas)
{
    ResumoMarcacao r;
    for (const Linha& l : linhas) {
        soma(l.marcada ? r.marcadas : r.desmarcadas, l, 1);
        soma(r.total, l, 1);
    }
    return r;
}
template ResumoMarcacao ResumoContas(const std::vector<SaldoContaMovimento>&);
template ResumoMarcacao ResumoContas(const std::vector<SaldoContaTitulos>&);

void MudaMarcacao(ResumoMarcacao& r, const SaldoContaMovimento& linha)
{
    mudaMarcacao(r, linha);
}

void MudaMarcacao(ResumoMarcacao& r, const SaldoContaTitulos& linha)
{
    mudaMarcacao(r, linha);
}

ObjetivoSaldo CalculaObjetivoSaldo(const ResumoMarcacao& r, int tipoSaldo, Decimal objetivo)
{
    ObjetivoSaldo o;
    o.visivel = objetivo > Decimal();
    Decimal diferenca;
    if (tipoSaldo == 0)
        diferenca = r.marcadas.extrato - objetivo;
    else if (tipoSaldo == 1)
        diferenca = r.marcadas.atual - objetivo;
    if (diferenca.isNegative()) {
        o.mudou = true;
        o.vermelho = true;
        o.texto = QStringLiteral("Falta: ") + diferenca.abs().toBrazilian(2, true);
    } else if (!diferenca.isZero()) {
        o.mudou = true;
        o.texto = QStringLiteral("Sobra: ") + diferenca.toBrazilian(2, true);
    }
    return o;
}

DetalhesConta DetalhesDaConta(Transaction& tr, int idConta)
{
    DetalhesConta d;
    Rows r = platform::db::open(
        tr,
        QStringLiteral("select cc.id_conta, bco.nm_pesquisa as NM_BANCO, cc.cd_banco, cc.dv_banco, cc.cd_agencia, cc.dv_agencia, "
                       "cc.cd_conta, cc.dv_conta, cc.nm_conta, tit.nm_pesquisa as NM_TITULAR from cad_conta cc "
                       "left join cad_pessoa tit on (tit.id_pessoa = cc.id_titular) "
                       "left join cad_pessoa bco on (bco.id_pessoa = cc.id_banco) where cc.id_conta = :conta"),
        {{"conta", idConta}});
    if (r.eof())
        return d;
    const auto t = [&](const char* c) { return r[c].asString().trimmed(); };
    d.nome = QStringLiteral("Nome: ") + t("NM_CONTA").left(50).trimmed();
    d.banco = QStringLiteral("Banco: ") + t("CD_BANCO") + QLatin1Char('-') + t("DV_BANCO") + QLatin1Char(' ')
        + t("NM_BANCO").left(40).trimmed();
    d.dados = QStringLiteral("Agência: ") + t("CD_AGENCIA") + QLatin1Char('-') + t("DV_AGENCIA") + QStringLiteral("            C/C: ")
        + t("CD_CONTA") + QLatin1Char('-') + t("DV_CONTA");
    d.titular = QStringLiteral("Titular: ") + t("NM_TITULAR").left(50).trimmed();
    return d;
}

}  // namespace finance
