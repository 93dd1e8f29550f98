/*
 * Answers questions about payment plans, motives, accounts and financial rows by building select
 * statements as text and reading a single value from each. Helpers in the unnamed namespace return
 * a statement or a condition and touch no database; the public functions hand that text to
 * LeInteiro, LeValor, LeTexto or LeDataHora, which run it and convert the result. Ids in the
 * statements spelled out here are written in through sqlId, while RetornaSaldoInicial and the
 * RetornaQtdeParcelas that takes a transaction bind parameters instead. Nothing here writes to the
 * database, and the code keeps no state of its own between calls.
 */
#include "shared/UnValoresFinanceiro.h"
#include "shared/UnDatas.h"

#include "platform/db/Error.h"
#include "platform/db/Sql.h"
#include "shared/MainConnection.h"
#include "shared/UnValorUnico.h"
#include "shared/UnValoresNatureza.h"

using platform::Decimal;
using shared::checkedChoice;
using shared::LeDataHora;
using shared::LeInteiro;
using shared::LeTexto;
using shared::LeValor;
using shared::OnTransaction;
using shared::sqlId;
using shared::sqlText;

namespace {

// Returns the text of a select, not the value: the Le function wrapped around it runs the
// statement and decides the type. The column name becomes part of the SQL, so it must stay a
// constant from the code.
QString motivo(const char* column, int idMotivoFinanc) { return shared::columnById(column, "TAB_MOTIVO_FINANC", "ID_MOTIVO_FINANC", idMotivoFinanc); }
QString conta(const char* column, int idConta) { return shared::columnById(column, "CAD_CONTA", "ID_CONTA", idConta); }
QString financeiro(const char* column, int idFinanceiro) { return shared::columnById(column, "mov_financeiro", "id_financeiro", idFinanceiro); }

QString sim() { return sqlText(QStringLiteral("S")); }

// Rows whose payment type is not a guaranteed one; the inner join leaves out
// rows without a payment type, and "<>" leaves out a NULL mark.
QString naoGarantido() { return QStringLiteral(" and ftp.st_pagto_garantido <> ") + sim(); }

// Open, not guaranteed receivables of the person.
QString pendenciaPessoa(int idPessoa)
{
    // The text ends inside its where clause, so callers can append further " and ..." conditions.
    // The id is filled in before naoGarantido() is added, because .arg binds tighter than +.
    return QStringLiteral("select Sum(mf.vl_baixa) from mov_financeiro mf"
                          " inner join fix_tp_pagto ftp on (ftp.id_tp_pagto = mf.id_tp_pagto)"
                          " where mf.id_pessoa = %1 and mf.id_tp_mov_financ = 2 and mf.dt_baixa is null")
               .arg(sqlId(idPessoa))
           + naoGarantido();
}

// "select <what> from mov_financeiro mf where <condition>" for the dashboard.
QString painel(const char* what, const QString& condition)
{
    // Both markers are replaced in a single arg call, so the condition must arrive with its own
    // numbers already filled in, as the three helpers below deliver it.
    return QStringLiteral("select %1 from mov_financeiro mf where %2").arg(QLatin1String(what), condition);
}

QString vencendoHoje(int tipo)
{
    // The outer parentheses matter: without them .arg would apply to the result of hojeSql()
    // alone, and %1 would stay in the statement.
    return (QStringLiteral("mf.id_tp_mov_financ = %1 and mf.dt_baixa is null and mf.dt_vencto = ") + shared::hojeSql()).arg(tipo);
}

QString baixadoHoje(int tipo)
{
    // The equality also leaves out open rows, since a NULL dt_baixa is never equal to today.
    return (QStringLiteral("mf.id_tp_mov_financ = %1 and mf.dt_baixa = ") + shared::hojeSql()).arg(tipo);
}

// Due from n days before today to yesterday; n = 0 gives an empty window.
QString vencidoDias(int tipo, int dias)
{
    // With dias = 5 on the 10th the window runs from the 5th to the 9th; with dias = 1 it is
    // yesterday alone. Rows due today stay out, so they do not overlap with vencendoHoje.
    return (QStringLiteral("mf.id_tp_mov_financ = %1 and mf.dt_baixa is null and mf.dt_vencto between (") + shared::hojeSql()
            + QStringLiteral(" - %2) and (") + shared::hojeSql() + QStringLiteral(" - 1)"))
        .arg(QString::number(tipo), sqlId(dias));
}

}  // namespace

int RetornaQtdeParcelas(int idPlanoPagto) { return LeInteiro(shared::columnById("qt_parcelas", "TAB_PLANO_PAGTO", "id_plano_pagto", idPlanoPagto)); }
int RetornaQtdeParcelas(platform::db::Transaction& tr, int idPlanoPagto)
{
    // Runs on the caller's transaction instead of going through LeInteiro; the final 0 is the
    // fallback value, in line with the other overload's answer for a plan that is not found.
    return platform::db::scalarOr<int>(tr, QStringLiteral("select qt_parcelas from TAB_PLANO_PAGTO where id_plano_pagto = :id"),
                                       {{QStringLiteral("id"), idPlanoPagto}}, 0);
}
QString RetornaNomePlanoPagto(int idPlanoPagto) { return LeTexto(shared::columnById("NM_PLANO_PAGTO", "TAB_PLANO_PAGTO", "id_plano_pagto", idPlanoPagto)); }
int RetornaTipoMovFinancMotivo(int idMotivoFinanc) { return LeInteiro(motivo("ID_TP_MOV_FINANC", idMotivoFinanc)); }
QString RetornaHistoricoMotivo(int idMotivoFinanc) { return LeTexto(motivo("DS_HISTORICO", idMotivoFinanc)); }
// LeValor keeps the amount as a Decimal. A NULL column and a missing motive both come back as 0,
// so the caller cannot tell them from a stored zero.
Decimal RetornaValorBrutoMotivo(int idMotivoFinanc) { return LeValor(motivo("VL_BRUTO_DOCUMENTO", idMotivoFinanc)); }
int RetornaDiaVencimentoMotivo(int idMotivoFinanc) { return LeInteiro(motivo("DIA_VENCIMENTO", idMotivoFinanc)); }
int RetornaMotivoDuplicataMotivo(int idMotivoFinanc) { return LeInteiro(motivo("ID_MOTIVO_MOVIMENTO_DUP", idMotivoFinanc)); }
QString RetornaTransferenciaMotivo(int idMotivoFinanc) { return LeTexto(motivo("CT_TRANSFERENCIA", idMotivoFinanc)); }
QString RetornaTransferenciaMesmoTitularMotivo(int idMotivoFinanc) { return LeTexto(motivo("CT_TRANSFERENCIA_MESMO_TITULAR", idMotivoFinanc)); }
QString RetornaNomeGrupoMotivo(int idGrupoMotivo) { return LeTexto(shared::columnById("NM_GRUPO_MOTIVO", "TAB_GRUPO_MOTIVO", "ID_GRUPO_MOTIVO", idGrupoMotivo)); }

// Chains two reads: the operation type gives its motive, and the motive gives the kind. A type
// without a motive yields 0, and the second read then looks for motive 0, which gives 0 unless
// such a row exists.
int RetornaTipoMovFinancNatOperacao(int idNatOperacao)
{
    return RetornaTipoMovFinancMotivo(RetornaMotivoFinancNatOperacao(idNatOperacao));
}

QString RetornaNomeConta(int idConta) { return LeTexto(conta("NM_CONTA", idConta)); }
int RetornaTitularConta(int idConta) { return LeInteiro(conta("ID_TITULAR", idConta)); }
int RetornaBancoConta(int idConta) { return LeInteiro(conta("ID_BANCO", idConta)); }
int RetornaModeloCobranca(int idConta) { return LeInteiro(conta("id_modelo_cob_banco", idConta)); }
int RetornaDiasFloating(int idConta) { return LeInteiro(conta("QT_DIAS_FLOATING", idConta)); }
QString RetornaImprimeBoletoConta(int idConta) { return LeTexto(conta("ST_IMPRIME_BOLETO", idConta)); }
int RetornaContaMovConta(int idMovConta) { return LeInteiro(shared::columnById("id_conta", "mov_conta", "id_mov_conta", idMovConta)); }
QDateTime RetornaDataExtratoMovConta(int idMovConta) { return LeDataHora(shared::columnById("DT_EXTRATO", "mov_conta", "id_mov_conta", idMovConta)); }

// The table name cannot be a bound parameter and goes straight into the SQL, so checkedChoice
// limits it to the two names before the text is built. For mov_conta the compared column is the
// one RetornaContaMovConta looks rows up by, so there the answer amounts to whether that row is
// present.
bool ContaVinculosMovConta(const QString& tabela, int idMovConta)
{
    const QString& nome = checkedChoice(tabela, {"mov_conta", "mov_financeiro"}, "Table");
    return LeInteiro(QStringLiteral(" select count(*) as qtde from %1 mc where mc.ID_MOV_CONTA = %2")
                         .arg(nome, sqlId(idMovConta)))
           > 0;
}

int RetornaGravaDataExtrato(int idTpPagto) { return LeInteiro(shared::columnById("id_grava_dt_extrato", "fix_tp_pagto", "id_tp_pagto", idTpPagto)); }

int RetornaContaFinanceiro(int idFinanceiro) { return LeInteiro(financeiro("id_conta", idFinanceiro)); }
int RetornaTipoPagtoFinanceiro(int idFinanceiro) { return LeInteiro(financeiro("id_tp_pagto", idFinanceiro)); }
QString RetornaDocAnexoFinanceiro(int idFinanceiro) { return LeTexto(financeiro("DS_DOC_ANEXO", idFinanceiro)); }
QString RetornaDocPagarReceberFinanceiro(int idFinanceiro) { return LeTexto(financeiro("ds_doc_pagar_receber", idFinanceiro)); }
QString RetornaDocPagoRecebidoFinanceiro(int idFinanceiro) { return LeTexto(financeiro("ds_doc_pago_recebido", idFinanceiro)); }

// Counts rows of whatever kind, open or settled, guaranteed or not; it therefore need not match
// the sum of ContaParcelasBaixadas and ContaParcelasAbertasOperacao, the latter being narrower.
Decimal ContaParcelasOperacao(int idNfComercio)
{
    return Decimal(LeInteiro(QStringLiteral("select count(mf.id_financeiro) from mov_financeiro mf where mf.id_nf_comercio = %1")
                                 .arg(sqlId(idNfComercio))));
}

// Looks at the settlement date alone, with no filter on kind or payment type. Being read on the
// forms' transaction, it also counts settlements written there and not yet committed.
int ContaParcelasBaixadas(int idNfComercio)
{
    return LeInteiro(QStringLiteral("select count(*) from mov_financeiro mf where mf.id_nf_comercio = %1 and mf.dt_baixa is not null")
                         .arg(sqlId(idNfComercio)),
                     OnTransaction::Forms);
}

// Takes kind 2 only, whereas RetornaParcelasAbertasOperacao also takes 4 and 6. An operation whose
// single open, not guaranteed row is of kind 4 with 50.00 gives 0 here and 50.00 there, so a zero
// count does not prove a zero sum.
int ContaParcelasAbertasOperacao(int idNfComercio)
{
    return LeInteiro(QStringLiteral("select count(*) from mov_financeiro mf"
                                    " inner join fix_tp_pagto ftp on (ftp.id_tp_pagto = mf.id_tp_pagto)"
                                    " where mf.id_nf_comercio = %1 and mf.id_tp_mov_financ = 2 and mf.dt_baixa is null")
                         .arg(sqlId(idNfComercio))
                     + naoGarantido());
}

Decimal RetornaParcelasAbertasOperacao(int idNfComercio)
{
    // The left join keeps no extra rows: a row without a payment type has a NULL mark, and the
    // "<>" added by naoGarantido() drops it, just as the inner join does elsewhere.
    return LeValor(QStringLiteral("select Sum(mf.vl_baixa) from mov_financeiro mf"
                                  " left join fix_tp_pagto ftp on (ftp.id_tp_pagto = mf.id_tp_pagto)"
                                  " where mf.id_nf_comercio = %1 and mf.id_tp_mov_financ in (2,4,6) and mf.dt_baixa is null")
                       .arg(sqlId(idNfComercio))
                   + naoGarantido());
}

// Neither the kind nor the settlement date is checked, so one already settled row of that payment
// type is enough for true.
bool DocumentoTemBoleto(int idNfComercio)
{
    return LeInteiro(QStringLiteral("select count(*) from mov_financeiro mf where mf.id_nf_comercio = %1 and mf.id_tp_pagto = -2")
                         .arg(sqlId(idNfComercio)))
           > 0;
}

// The payment type is matched by its id_tp_pagto_nfe, not by its own key. An account without a
// group counts as group 0 and is included, while a row with no account at all is dropped by the
// inner join and not counted.
int ContaParcelasSaldoClienteSemConta(int idNfComercio)
{
    return LeInteiro(QStringLiteral("select count(*) from mov_financeiro mf"
                                    " inner join cad_conta cc on (cc.id_conta = mf.id_conta)"
                                    " inner join fix_tp_pagto ftp on (ftp.id_tp_pagto = mf.id_tp_pagto)"
                                    " where mf.id_nf_comercio = %1 and ftp.id_tp_pagto_nfe = -454"
                                    " and Coalesce(cc.id_grupo_conta, 0) <> -1")
                         .arg(sqlId(idNfComercio)));
}

// For rows marked 7, 9 and NULL, passing 7 gives 2, because the unmarked row is compared as 0.
// Passing 0 also gives 2, now the rows marked 7 and 9. Without Coalesce the unmarked row would
// never be counted.
int ContaFinanceiroOutroKit(int idNfComercio, int idAtualizaKit)
{
    return LeInteiro(QStringLiteral("select count(*) from mov_financeiro mf where mf.id_nf_comercio = %1"
                                    " and Coalesce(mf.id_atualiza_kit, 0) <> %2")
                         .arg(sqlId(idNfComercio), sqlId(idAtualizaKit)));
}

// Filters on id_cte, while ExisteFinanceiroCTe below filters on id_ct_transporte; these are
// separate columns, so the two functions' arguments are not interchangeable.
int ContaFinanceiroCTe(int idCte)
{
    return LeInteiro(QStringLiteral("select count(*) from mov_financeiro mf where mf.id_cte = %1").arg(sqlId(idCte)));
}

int ExisteFinanceiroCTe(int idCtTransporte)
{
    // "first 1" ends the read at the first match, and the selected column is the one searched for,
    // so a hit returns the argument itself. An argument of 0 gives 0 whether or not a row matches.
    return LeInteiro(QStringLiteral("select first 1 mf.ID_CT_TRANSPORTE from mov_financeiro mf where mf.id_ct_transporte = %1")
                         .arg(sqlId(idCtTransporte)));
}

Decimal RetornaPendenciaReceberPessoa(int idPessoa) { return LeValor(pendenciaPessoa(idPessoa)); }

Decimal RetornaPendenciaReceberPessoaExceto(int idFinanceiro, int idPessoa)
{
    // Passing 0 leaves out only a row whose id is 0 or NULL, so for a document not yet saved the
    // result is in practice the full total.
    return LeValor(pendenciaPessoa(idPessoa)
                   + QStringLiteral(" and Coalesce(mf.id_financeiro, 0) <> %1").arg(sqlId(idFinanceiro)));
}

// Works in two steps: finds the operation's recipient, then sums that person's open receivables
// without the operation's own rows. If the recipient has open rows of 100 under this operation, 40
// under another and 25 under none, the result is 65.
Decimal RetornaCreditoUtilizadoPessoa(int idNfComercio)
{
    // Read as text so that a missing recipient stays apart from an id of 0: no row or a NULL gives
    // empty text, which toInt rejects below. No column of tab_nat_operacao is used, but the inner
    // join requires the operation type to exist.
    const QString pessoa = LeTexto(QStringLiteral("select mc.id_destinatario_remetente from mov_nf_comercio mc"
                                                  " inner join tab_nat_operacao tno on (tno.id_nat_operacao = mc.id_nat_operacao)"
                                                  " where mc.id_nf_comercio = %1")
                                       .arg(sqlId(idNfComercio)));
    // Without a recipient there is no person to check: say so instead of
    // sending a statement with an empty key.
    bool numero = false;
    const int idPessoa = pessoa.toInt(&numero);
    if (!numero)
        throw platform::db::DatabaseError(
            QStringLiteral("Commercial operation %1 has no recipient to check credit for").arg(idNfComercio));
    // Coalesce keeps receivables that belong to no operation; a bare NULL compared with "<>" would
    // be unknown, and they would vanish from the credit in use.
    return LeValor(pendenciaPessoa(idPessoa)
                   + QStringLiteral(" and Coalesce(mf.id_nf_comercio, 0) <> %1").arg(sqlId(idNfComercio)));
}

// The comparison is strict, so an installment due today is not yet overdue, and a row without a
// due date is never counted.
int ContaParcelasVencidasPessoa(int idPessoa)
{
    return LeInteiro((QStringLiteral("select count(*) from mov_financeiro mf"
                                     " inner join fix_tp_pagto ftp on (ftp.id_tp_pagto = mf.id_tp_pagto)"
                                     " where mf.id_pessoa = %1 and mf.id_tp_mov_financ = 2 and mf.dt_baixa is null"
                                     " and mf.dt_vencto < ")
                      + shared::hojeSql())
                         .arg(sqlId(idPessoa))
                     + naoGarantido());
}

// In this group each total shares its condition helper with the count next to it, so a change in
// the helper moves both figures together. Guaranteed payment types are included here, unlike in
// the pending receivables above.
Decimal RetornaTotalPagarVencendoHoje() { return LeValor(painel("Sum(mf.vl_baixa)", vencendoHoje(1))); }
int ContaPagarVencendoHoje() { return LeInteiro(painel("count(*)", vencendoHoje(1))); }
Decimal RetornaTotalReceberVencendoHoje() { return LeValor(painel("Sum(mf.vl_baixa)", vencendoHoje(2))); }
int ContaReceberVencendoHoje() { return LeInteiro(painel("count(*)", vencendoHoje(2))); }
Decimal RetornaTotalPagoHoje() { return LeValor(painel("Sum(mf.vl_baixa)", baixadoHoje(1))); }
int ContaPagosHoje() { return LeInteiro(painel("count(*)", baixadoHoje(1))); }
Decimal RetornaTotalRecebidoHoje() { return LeValor(painel("Sum(mf.vl_baixa)", baixadoHoje(2))); }
int ContaRecebidosHoje() { return LeInteiro(painel("count(*)", baixadoHoje(2))); }
// When no row falls in the window Sum yields NULL, which LeValor turns into 0, matching the count
// of 0.
Decimal RetornaTotalPagarVencidoDias(int dias) { return LeValor(painel("Sum(mf.vl_baixa)", vencidoDias(1, dias))); }
int ContaPagarVencidoDias(int dias) { return LeInteiro(painel("count(*)", vencidoDias(1, dias))); }
Decimal RetornaTotalReceberVencidoDias(int dias) { return LeValor(painel("Sum(mf.vl_baixa)", vencidoDias(2, dias))); }
int ContaReceberVencidoDias(int dias) { return LeInteiro(painel("count(*)", vencidoDias(2, dias))); }

// A receipt of 100 gives 100 * 1 - 100 * 0 = 100 and a payment of 30 gives 30 * 0 - 30 * 1 = -30,
// so the balance is 70. The formula holds for kinds 1 and 2 alone: a kind 4 row of 10 would add 30
// + 20 = 50, which is why the filter must stay. Rows settled on the date itself are not included.
Decimal RetornaSaldoInicial(int idEmpresa, const QDate& data)
{
    // Each receipt (kind 2) adds its settled value, each payment (kind 1)
    // subtracts it.
    QString sql = QStringLiteral("select ( Sum(mf.vl_baixa * (mf.id_tp_mov_financ - 1))"
                                 " - Sum(mf.vl_baixa * ( 2 - mf.id_tp_mov_financ))) as Saldo_inicial"
                                 " from mov_financeiro mf"
                                 " where mf.id_tp_mov_financ in (1,2) and mf.dt_baixa < :data");
    platform::db::Params params{{QStringLiteral("data"), data}};
    if (idEmpresa != 0) {
        // The condition and its parameter are added together, so the list holds exactly the names
        // present in the statement.
        sql += QStringLiteral(" and mf.id_empresa = :empresa");
        params.emplace_back(QStringLiteral("empresa"), idEmpresa);
    }
    // The name passed to amount() must match the alias given in the select.
    return shared::SingleRow(sql, shared::mainConnection().IBT_Gen, params).amount(QStringLiteral("Saldo_inicial"));
}
