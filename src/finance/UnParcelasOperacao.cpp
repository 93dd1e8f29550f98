#include "finance/UnParcelasOperacao.h"
#include "platform/db/Campos.h"

#include "data/UnDmFinanceiro.h"
#include "finance/UnParcelasPlano.h"
#include "finance/UnRegrasFinanceiro.h"
#include "platform/core/Abort.h"
#include "platform/core/Decimal.h"
#include "platform/core/Messages.h"
#include "platform/db/Connection.h"
#include "platform/db/DataSet.h"
#include "platform/db/Sql.h"
#include "shared/MainConnection.h"
#include "shared/UnNumeros.h"
#include "shared/UnValoresFinanceiro.h"

#include <QStringList>
#include <stdexcept>

using platform::ui::refuse;

namespace finance {

using platform::Decimal;
using platform::db::DataSet;
using platform::db::DataSetState;
using platform::db::Rows;
using platform::db::Transaction;
using platform::db::exists;
using platform::db::exec;
using platform::db::firstRow;
using platform::db::open;
using platform::db::scalarOr;
using platform::ui::Icon;

namespace {

DataSet& parcelas()
{
    if (!dmFinanceiro)
        throw std::logic_error("the finance data module is not created");
    return dmFinanceiro->IBQ_Financeiro_NF;
}

bool emEdicao(const DataSet& ds) { return ds.state() == DataSetState::Edit || ds.state() == DataSetState::Insert; }

QVariant nuloSeZero(int v) { return v == 0 ? QVariant() : QVariant(v); }

Transaction& transacaoParcelas() { return shared::mainConnection().IBTransaction; }

// The payment type the guards test: the stored one of an existing row, the
// header's for a new one.
int tipoPagtoGuardado(const DataSet& ds, const FormularioParcela& form)
{
    if (ds.state() == DataSetState::Insert)
        return form.idTpPagto;
    return scalarOr<int>(transacaoParcelas(), QStringLiteral("select mf.ID_TP_PAGTO from MOV_FINANCEIRO mf where mf.ID_FINANCEIRO = :id"),
                         {{"id", ds.fieldByName(QStringLiteral("ID_FINANCEIRO")).asInteger()}}, 0);
}

bool temPagamento(const DataSet& ds) { return !ds.fieldByName(QStringLiteral("DT_BAIXA")).isNull(); }

}  // namespace

bool RetornaBloqueioComercialTipoPagto(int idTpPagto)
{
    return scalarOr<QString>(transacaoParcelas(), QStringLiteral("select ST_BLOQUEIO_COMERCIAL from FIX_TP_PAGTO where ID_TP_PAGTO = :id"),
                             {{"id", idTpPagto}}, QString())
        == QLatin1String("S");
}

FormularioParcela FormularioDoDocumento(int idNfComercio)
{
    FormularioParcela f;
    f.idNfComercio = idNfComercio;
    Rows q = firstRow(transacaoParcelas(),
                      QStringLiteral("select c.ID_DESTINATARIO_REMETENTE, c.ID_EMPRESA, c.DT_EMISSAO, c.ID_NAT_OPERACAO, "
                                     "c.ID_PLANO_PAGTO, c.ID_TP_PAGTO, n.ID_MOTIVO_FINANC, m.ID_TP_MOV_FINANC, m.ID_CENTRO_CUSTO "
                                     "from MOV_NF_COMERCIO c left join TAB_NAT_OPERACAO n on n.ID_NAT_OPERACAO = c.ID_NAT_OPERACAO "
                                     "left join TAB_MOTIVO_FINANC m on m.ID_MOTIVO_FINANC = n.ID_MOTIVO_FINANC "
                                     "where c.ID_NF_COMERCIO = :id"),
                      {{"id", idNfComercio}});
    if (q.eof())
        return f;
    f.idPessoa = q["ID_DESTINATARIO_REMETENTE"].asInteger();
    f.idEmpresa = q["ID_EMPRESA"].asInteger();
    f.dtEmissao = q["DT_EMISSAO"].asDate();
    f.idNatOperacao = q["ID_NAT_OPERACAO"].asInteger();
    f.idPlanoPagto = q["ID_PLANO_PAGTO"].asInteger();
    f.idTpPagto = q["ID_TP_PAGTO"].asInteger();
    f.idMotivoFinanc = q["ID_MOTIVO_FINANC"].asInteger();
    f.idTpMovFinanc = q["ID_TP_MOV_FINANC"].asInteger();
    f.idCentroCusto = q["ID_CENTRO_CUSTO"].asInteger();
    return f;
}

void SalvaParcelaOperacao(const FormularioParcela& form, OrigemParcela origem, bool commit)
{
    DataSet& ds = parcelas();
    auto& con = shared::mainConnection();
    // 1. A row whose earlier save failed to apply is taken up again.
    if (ds.state() == DataSetState::Browse && ds.active() && !ds.isEmpty()
        && ds.updateStatus() != platform::db::UpdateStatus::Unmodified)
        ds.edit();
    if (!emEdicao(ds))
        throw platform::SilentAbort{};
    // 2. The user may not touch a paid installment nor one of a blocked
    // payment type; the generation only refuses to settle a blocked one.
    const bool bloqueada = RetornaBloqueioComercialTipoPagto(tipoPagtoGuardado(ds, form));
    const bool paga = temPagamento(ds);
    const bool recusada = origem == OrigemParcela::Usuario ? (bloqueada || paga) : (bloqueada && paga);
    if (recusada) {
        platform::ui::messageBox(
            QStringLiteral("Não permite alterar parcela baixada ou com forma de pagto bloqueada para o Comercial"),
            Icon::Warning);
        ds.cancel();
        telaParcelasOperacao().habilitaGradeParcelas(true);
        throw platform::SilentAbort{};
    }
    // 3.
    if (ds.state() == DataSetState::Insert && ds.fieldByName(QStringLiteral("ID_FINANCEIRO")).asInteger() == 0) {
        platform::db::StoredProc sp(&con.IBDezeridi, &con.IBTransaction);
        sp.setProcedureName(QStringLiteral("SP_GEN_MOV_FINANCEIRO_ID_PRY"));
        sp.execProc();
        poe(ds, "ID_FINANCEIRO", sp.output(QStringLiteral("ID")).asInteger());
    }
    // 4.
    poe(ds, "DT_EMISSAO", form.dtEmissao.isValid() ? QVariant(form.dtEmissao) : QVariant());
    poe(ds, "ID_PESSOA", form.idPessoa);
    poe(ds, "ID_EMPRESA", form.idEmpresa);
    poe(ds, "ID_NF_COMERCIO", form.idNfComercio);
    if (ds.fieldByName(QStringLiteral("ID_SITUACAO_COBRANCA")).isNull())
        poe(ds, "ID_SITUACAO_COBRANCA", 0);
    // 5. A down payment ("/A"), or every installment when the plan says so,
    // takes the plan's first motive and its account.
    const QString numero = ds.fieldByName(QStringLiteral("NO_DOCUMENTO")).asString();
    const bool entrada = numero.contains(QLatin1String("/A"));
    if (!entrada && RetornaAplicarMotivoTodas(form.idPlanoPagto) != QLatin1String("S")) {
        poe(ds, "ID_MOTIVO_FINANC", nuloSeZero(form.idMotivoFinanc));
        poe(ds, "ID_TP_MOV_FINANC", nuloSeZero(form.idTpMovFinanc));
    } else {
        const int tipoAtual = ds.fieldByName(QStringLiteral("ID_TP_MOV_FINANC")).asInteger();
        const bool receber = tipoAtual == 2 || tipoAtual == 4 || tipoAtual == 6;
        const int motivoPlano = RetornaCampoPlanoPagto(
            form.idPlanoPagto, receber ? QStringLiteral("ID_MOTIVO_RECEBTO1") : QStringLiteral("ID_MOTIVO_PAGTO1"));
        if (motivoPlano != 0) {
            poe(ds, "ID_MOTIVO_FINANC", motivoPlano);
            poe(ds, "DS_HISTORICO", RetornaHistoricoMotivo(motivoPlano));
            poe(ds, "ID_TP_MOV_FINANC", RetornaTipoMovFinancMotivo(motivoPlano));
        } else {
            poe(ds, "ID_MOTIVO_FINANC", nuloSeZero(form.idMotivoFinanc));
            if (form.idMotivoFinanc != 0)
                poe(ds, "DS_HISTORICO", RetornaHistoricoMotivo(form.idMotivoFinanc));
            poe(ds, "ID_TP_MOV_FINANC", nuloSeZero(form.idTpMovFinanc));
        }
        const int contaPlano = RetornaCampoPlanoPagto(
            form.idPlanoPagto, entrada ? QStringLiteral("ID_CONTA1") : QStringLiteral("ID_CONTA_OUTRAS"));
        if (contaPlano != 0)
            poe(ds, "ID_CONTA", contaPlano);
    }
    // 6.
    if (form.idCentroCusto > 0)
        poe(ds, "ID_CENTRO_CUSTO", form.idCentroCusto);
    // 7. The net value, less the plan's collection expense.
    Decimal liquido = valor(ds, "VL_DOCUMENTO");
    for (const char* c : {"VL_ABATIMENTO", "VL_DESCONTO", "VL_IRRF", "VL_PIS_RETIDO", "VL_COFINS_RETIDO", "VL_CS_RETIDO",
                          "VL_ISS_RETIDO"})
        liquido -= valor(ds, c);
    for (const char* c : {"VL_MULTA", "VL_JUROS", "VL_MONETARIA", "VL_OUTROS_ACRESCIMOS", "VL_OUTROS"})
        liquido += valor(ds, c);
    if (form.idPlanoPagto != 0) {
        const Decimal despesa = scalarOr<Decimal>(con.IBTransaction,
                                                  QStringLiteral("select PO_DESPESA_COBRANCA from TAB_PLANO_PAGTO where ID_PLANO_PAGTO = :id"),
                                                  {{"id", form.idPlanoPagto}}, Decimal());
        const Decimal reducoes = shared::proportionRoundedHalfUp(liquido, despesa, Decimal::fromInt64(100), 4);
        poe(ds, "VL_OUTRAS_REDUCOES", QVariant::fromValue(reducoes));
        liquido -= reducoes;
    }
    poe(ds, "VL_BAIXA", QVariant::fromValue(liquido));
    // 8.
    if (ds.fieldByName(QStringLiteral("ID_TP_PAGTO")).isNull()) {
        telaParcelasOperacao().mostraAbaParcelas();
        refuse(QStringLiteral("Informe a Forma de Pagto da Parcela"));
    }
    // 9. A failure to apply leaves the row in edit with the user's values.
    platform::db::postAndApply(ds, con.IBTransaction);
    if (commit)
        con.IBTransaction.commitWork();
    telaParcelasOperacao().habilitaGradeParcelas(true);
}

void IncluiParcelaOperacao(const FormularioParcela& form)
{
    DataSet& ds = parcelas();
    if (emEdicao(ds))
        SalvaParcelaOperacao(form, OrigemParcela::Usuario, true);
    if (!ds.active()) {
        ds.setParam(QStringLiteral("id_nf_comercio"), form.idNfComercio);
        ds.open();
    }
    ds.insert();
    poe(ds, "ID_NF_COMERCIO", form.idNfComercio);
    poe(ds, "ID_PESSOA", form.idPessoa);
    Rows nat = firstRow(transacaoParcelas(),
                        QStringLiteral("select id_motivo_financ, id_tp_mov_estoque from tab_nat_operacao where id_nat_operacao = :id"),
                        {{"id", form.idNatOperacao}});
    const int motivo = nat["ID_MOTIVO_FINANC"].asInteger();
    const int tipoEstoque = nat["ID_TP_MOV_ESTOQUE"].asInteger();
    poe(ds, "ID_MOTIVO_FINANC", nuloSeZero(motivo));
    poe(ds, "ID_TP_MOV_FINANC", tipoEstoque != 0 ? tipoEstoque : 2);
    poe(ds, "DT_EMISSAO", form.dtEmissao.isValid() ? QVariant(form.dtEmissao) : QVariant());
    poe(ds, "ID_EMPRESA", form.idEmpresa);
    if (motivo != 0) {
        poe(ds, "ID_CENTRO_CUSTO",
            nuloSeZero(scalarOr<int>(transacaoParcelas(),
                                     QStringLiteral("select id_centro_custo from tab_motivo_financ where id_motivo_financ = :id"),
                                     {{"id", motivo}}, 0)));
    }
    poe(ds, "ID_TP_PAGTO", nuloSeZero(form.idTpPagto));
    poe(ds, "ID_SITUACAO_COBRANCA", 0);
}

bool ExcluiParcelaOperacao()
{
    DataSet& ds = parcelas();
    if (!ds.active() || ds.isEmpty())
        return false;
    if (!platform::ui::askYesNo(QStringLiteral("Excluir este registro ?"), platform::ui::No))
        return false;
    if (emEdicao(ds))
        ds.cancel();
    const bool bloqueada = RetornaBloqueioComercialTipoPagto(ds.fieldByName(QStringLiteral("ID_TP_PAGTO")).asInteger());
    if (bloqueada || temPagamento(ds))
        refuse(QStringLiteral("Não permite excluir parcela baixada ou com forma de pagto bloqueada para o Comercial"));
    auto& con = shared::mainConnection();
    platform::db::UnitOfWork unidade(con.IBTransaction, {&ds});
    ds.remove();
    try {
        ds.applyUpdates();
    } catch (...) {
        unidade.rollback();
        // The installment comes back as the database still holds it.
        ds.refresh();
        throw;
    }
    unidade.commit();
    return true;
}

MudancaPlano MudancaPlanoPagto(int idPlanoNovo, int idPlanoGravado)
{
    MudancaPlano m;
    if (idPlanoNovo != 0) {
        m.consultarPlanoHabilitado = true;
        Rows plano = firstRow(transacaoParcelas(),
                              QStringLiteral("select st_frete_antecipado, st_imposto_antec from tab_plano_pagto where id_plano_pagto = :id"),
                              {{"id", idPlanoNovo}});
        m.stIncluirFreteParc = plano["ST_FRETE_ANTECIPADO"].asString() == QLatin1String("S") ? QStringLiteral("S") : QStringLiteral("N");
        m.stImpostoAntec = plano["ST_IMPOSTO_ANTEC"].asString() == QLatin1String("S") ? QStringLiteral("S") : QStringLiteral("N");
    }
    m.mudouPlanoPagto = idPlanoNovo != idPlanoGravado;
    return m;
}

void RenumeraParcelasDocumento(int idNfComercio, const QString& nrNotaFiscal)
{
    auto& con = shared::mainConnection();
    Rows q = open(con.IBTransaction,
                  QStringLiteral("select f.ID_FINANCEIRO, f.NO_DOCUMENTO, f.DT_BAIXA, t.ST_BLOQUEIO_COMERCIAL "
                                 "from MOV_FINANCEIRO f left join FIX_TP_PAGTO t on t.ID_TP_PAGTO = f.ID_TP_PAGTO "
                                 "where f.ID_NF_COMERCIO = :id order by f.NO_DOCUMENTO"),
                  {{"id", idNfComercio}});
    q.query().fetchAll();
    QStringList mantidas;
    platform::db::Savepoint ponto(con.IBTransaction);
    for (q.query().first(); !q.eof(); q.next()) {
        const QString antigo = q["NO_DOCUMENTO"].asString();
        const QString novo = nrNotaFiscal + QLatin1Char('/') + FcNUmeroParcelaDoc(antigo);
        if (novo == antigo)
            continue;
        // Paid or blocked installments are the finance side's: their number
        // stays as it is known there (named only when it would have changed).
        if (!q["DT_BAIXA"].isNull() || q["ST_BLOQUEIO_COMERCIAL"].asString() == QLatin1String("S")) {
            mantidas << antigo.trimmed();
            continue;
        }
        exec(con.IBTransaction, QStringLiteral("update MOV_FINANCEIRO set NO_DOCUMENTO = :no where ID_FINANCEIRO = :id"),
             {{"no", novo}, {"id", q["ID_FINANCEIRO"].asInteger()}});
    }
    ponto.release();
    con.IBTransaction.commitWork();
    if (dmFinanceiro && dmFinanceiro->IBQ_Financeiro_NF.active()) {
        DataSet& ds = dmFinanceiro->IBQ_Financeiro_NF;
        if (emEdicao(ds))
            ds.cancel();
        ds.cancelUpdates();
        ds.close();
        ds.setParam(QStringLiteral("id_nf_comercio"), idNfComercio);
        ds.open();
    }
    if (!mantidas.isEmpty())
        platform::ui::messageBox(QStringLiteral("As parcelas baixadas ou com forma de pagto bloqueada para o Comercial "
                                                "mantiveram o número: ")
                                     + mantidas.join(QStringLiteral(", ")),
                                 Icon::Warning);
}

bool VerificaDuplicatas(int idNfComercio)
{
    return exists(transacaoParcelas(), QStringLiteral(" SELECT 1 FROM mov_financeiro WHERE id_nf_comercio = :id and dt_baixa is not null"),
                  {{"id", idNfComercio}});
}

}  // namespace finance
