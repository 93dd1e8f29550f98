#include "finance/UnBaixaFinanceiro.h"
#include "shared/UnDatas.h"

#include "finance/UnBaixaAgrupados.h"
#include "finance/UnCentrosCustoFinanceiro.h"
#include "finance/UnDiasUteis.h"
#include "finance/UnRegrasFinanceiro.h"
#include "fiscal/UnLeitoresFiscais.h"
#include "platform/core/Messages.h"
#include "platform/db/Campos.h"
#include "platform/db/Error.h"
#include "platform/db/Sql.h"
#include "shared/MainConnection.h"
#include "shared/UnLog.h"
#include "shared/UnValoresFinanceiro.h"
#include "shared/UnValoresPessoa.h"

#include <QDateTime>

using platform::Decimal;
using platform::db::DataSet;
using platform::db::DataSetState;
using platform::db::Rows;
using platform::db::Transaction;
using platform::ui::Icon;
using platform::ui::refuse;

namespace {

Transaction& transacaoBaixa() { return shared::mainConnection().IBTransaction; }

const QString kJaBaixado = QStringLiteral("Este documento já foi baixado em outra estação. Atualize a tela antes de baixá-lo.");

}  // namespace

namespace finance {

Decimal CalculaPercentual(Decimal parte, Decimal total)
{
    if (total.isZero())
        return Decimal();
    return parte * Decimal(100) / total;
}

QString textoPercentual(Decimal percentual) { return percentual.toBrazilian(2, true) + QLatin1Char('%'); }

bool CalcularValorDescontoAcrescimoBaixa(DataSet& ds, Decimal anterior)
{
    const Decimal novo = valor(ds, "VL_BAIXA");
    if (novo == anterior)
        return false;
    if (!editando(ds))
        ds.edit();
    const Decimal diferenca = (novo - anterior).abs();
    const char* campo = novo > anterior ? "VL_OUTROS_ACRESCIMOS" : "VL_OUTRAS_REDUCOES";
    poe(ds, campo, QVariant::fromValue(valor(ds, campo) + diferenca));
    return true;
}

std::optional<Decimal> CalculaVariacaoValor(Transaction& tr, int idFinanceiro, Decimal principal)
{
    Rows d = platform::db::firstRow(tr,
                                    QStringLiteral("select mf.id_empresa, mf.id_pessoa, mf.id_motivo_financ from mov_financeiro mf"
                                                   " where mf.id_financeiro = :id"),
                                    {{"id", idFinanceiro}});
    if (d.eof())
        return std::nullopt;
    Rows anterior = platform::db::firstRow(
        tr,
        QStringLiteral("select first 1 mf.vl_documento from mov_financeiro mf where mf.id_empresa = :empresa and mf.id_pessoa = :pessoa"
                       " and mf.id_motivo_financ = :motivo and mf.dt_vencto < ") + shared::hojeSql() + QStringLiteral(" and mf.id_financeiro <> :id"
                       " order by mf.dt_vencto desc"),
        {{"empresa", d[0].value()}, {"pessoa", d[1].value()}, {"motivo", d[2].value()}, {"id", idFinanceiro}});
    if (anterior.eof())
        return std::nullopt;
    const Decimal valorAnterior = anterior[0].asDecimal();
    // A previous principal of zero leaves nothing to compare with.
    if (valorAnterior.isZero())
        return std::nullopt;
    return (principal - valorAnterior) * Decimal(100) / valorAnterior;
}

QString textoVariacaoValor(const std::optional<Decimal>& variacao)
{
    if (!variacao)
        return QStringLiteral("Não existem valores anteriores");
    if (variacao->isZero())
        return QStringLiteral("Manteve o valor anterior");
    if (*variacao > Decimal())
        return QStringLiteral("Aumentou ") + textoPercentual(*variacao) + QStringLiteral(" sobre o valor anterior");
    return QStringLiteral("Reduziu ") + textoPercentual(variacao->abs()) + QStringLiteral(" sobre o valor anterior");
}

std::optional<QDate> DataExtratoDaBaixa(int idTpPagto, int idConta, int idPessoa, const QDate& baixa)
{
    if (!baixa.isValid())
        return std::nullopt;
    switch (RetornaGravaDataExtrato(idTpPagto)) {
    case 2:
        return baixa;
    case 3: {
        if (baixa <= QDate(1899, 12, 30))
            return std::nullopt;
        if (idConta == 0)
            return baixa;
        auto& banco = shared::mainConnection().IBDezeridi;
        const int floating = RetornaDiasFloating(idConta);
        const bool antecipa = RetornaAnteciparVenctoDiaUtilPessoa(idPessoa) == QLatin1String("S");
        return antecipa ? SubtraiDiasVencimento(floating, QStringLiteral("S"), banco, baixa)
                        : AdicionaDiasVencimento(floating, QStringLiteral("S"), banco, baixa);
    }
    default:
        return std::nullopt;
    }
}

ResultadoBaixa GravaBaixaDocumento(Transaction& tr, const BaixaDocumento& b)
{
    ResultadoBaixa res;
    if (!b.data.isValid())
        return res;
    // The payment form, account and person the statement rule reads, when
    // the writer leaves the statement date to that rule.
    const bool pelaForma = b.modoExtrato == BaixaDocumento::Extrato::PelaFormaPagto;
    int idTpPagto = 0, idConta = 0, idPessoa = 0;
    if (pelaForma) {
        Rows d = platform::db::firstRow(tr,
                                        QStringLiteral("select id_tp_pagto, id_conta, id_pessoa from mov_financeiro"
                                                       " where id_financeiro = :id and dt_baixa is null"),
                                        {{"id", b.idFinanceiro}});
        if (d.eof())
            return res;
        idTpPagto = d[0].isNull() ? 0 : d[0].asInteger();
        idConta = d[1].isNull() ? 0 : d[1].asInteger();
        idPessoa = d[2].isNull() ? 0 : d[2].asInteger();
    }
    QString sets = QStringLiteral("dt_baixa = :baixa_data");
    platform::db::Params p{{QStringLiteral("baixa_data"), b.data}, {QStringLiteral("baixa_id"), b.idFinanceiro}};
    bool comValor = false;
    for (const auto& [coluna, valor] : b.colunas) {
        const QString nome = QStringLiteral("c%1").arg(p.size());
        sets += QStringLiteral(", %1 = :%2").arg(coluna, nome);
        p.emplace_back(nome, valor);
        const QString c = coluna.toUpper();
        comValor = comValor || c == QLatin1String("VL_BAIXA");
        // The statement date follows the payment form and account the settlement writes.
        if (c == QLatin1String("ID_TP_PAGTO"))
            idTpPagto = valor.isNull() ? 0 : valor.toInt();
        if (c == QLatin1String("ID_CONTA"))
            idConta = valor.isNull() ? 0 : valor.toInt();
    }
    switch (b.modoExtrato) {
    case BaixaDocumento::Extrato::Informado:
        sets += QStringLiteral(", dt_extrato = :baixa_extrato");
        p.emplace_back(QStringLiteral("baixa_extrato"), b.extrato.isValid() ? QVariant(b.extrato) : QVariant());
        break;
    case BaixaDocumento::Extrato::PelaFormaPagto:
        if (const auto extrato = DataExtratoDaBaixa(idTpPagto, idConta, idPessoa, b.data)) {
            sets += QStringLiteral(", dt_extrato = coalesce(dt_extrato, :baixa_extrato)");
            p.emplace_back(QStringLiteral("baixa_extrato"), *extrato);
        }
        break;
    case BaixaDocumento::Extrato::Mantido:
        break;
    }
    // Still open as this statement runs: a workstation that settled it in
    // between leaves this one with nothing written.
    if (platform::db::exec(tr, QStringLiteral("update mov_financeiro set ") + sets
                                   + QStringLiteral(" where id_financeiro = :baixa_id and dt_baixa is null"),
                           p)
        != 1)
        return res;
    if (!comValor)
        platform::db::exec(tr,
                           QStringLiteral("update mov_financeiro mf set mf.vl_baixa = %1 where mf.id_financeiro = :id")
                               .arg(ExpressaoValorLiquido()),
                           {{"id", b.idFinanceiro}});
    res.baixado = true;
    res.comissaoPaga = EfeitosBaixaDocumento(tr, b.idFinanceiro);
    return res;
}

void GravaDataExtratoDaBaixa(Transaction& tr, int id)
{
    Rows d = platform::db::firstRow(tr,
                                    QStringLiteral("select id_tp_pagto, id_conta, id_pessoa, dt_baixa from mov_financeiro"
                                                   " where id_financeiro = :id and dt_baixa is not null and dt_extrato is null"),
                                    {{"id", id}});
    if (d.eof())
        return;
    const auto inteiroOu0 = [&](int i) { return d[i].isNull() ? 0 : d[i].asInteger(); };
    if (const auto extrato = DataExtratoDaBaixa(inteiroOu0(0), inteiroOu0(1), inteiroOu0(2), d[3].asDate()))
        platform::db::exec(tr, QStringLiteral("update mov_financeiro set dt_extrato = :extrato where id_financeiro = :id"),
                           {{"extrato", *extrato}, {"id", id}});
}

bool EfeitosBaixaDocumento(Transaction& tr, int id)
{
    GeraCentrosCustoFinanceiro(tr, id);
    const bool paga = comissaoPaga(id, tr);
    if (!paga) {
        platform::db::exec(tr, QStringLiteral("delete from mov_comissao where id_financeiro = :id"), {{"id", id}});
        DefineCalculoComissaoFinanceiro(id, &tr);
    }
    BaixaDocumentosAgrupados(tr, id);
    return paga;
}

void VerificaContaInformada(const DataSet& ds)
{
    if (inteiro(ds, "ID_CONTA") <= 0)
        refuse(QStringLiteral("Informe a Conta Corrente para Débito/Crédito"), Icon::Error);
}

void ConfirmaBaixa(TdmFinanceiro& dm, const QDate& data)
{
    auto& ds = dm.IBQ_Financeiro;
    auto& tr = transacaoBaixa();
    VerificaContaInformada(ds);
    if (!data.isValid())
        refuse(QStringLiteral("Informe a data da baixa."));
    const int id = inteiro(ds, "ID_FINANCEIRO");
    platform::db::UnitOfWork unidade(tr, {&ds});
    // The document as the database holds it, locked until this unit ends: a
    // second workstation settling it waits here and then finds it settled.
    bool aberto = false;
    try {
        Rows r = platform::db::firstRow(tr, QStringLiteral("select dt_baixa from mov_financeiro where id_financeiro = :id with lock"),
                                        {{"id", id}});
        aberto = !r.eof() && r[0].isNull();
    } catch (const platform::db::DatabaseError& e) {
        if (!e.isUpdateConflict())
            throw;
    }
    if (!aberto)
        refuse(kJaBaixado);
    if (!editando(ds))
        ds.edit();
    poe(ds, "DT_BAIXA", data);
    try {
        ds.post();
    } catch (...) {
        // A refused post keeps the row as its checks left it.
        unidade.leaveDataSets();
        throw;
    }
    ds.applyUpdates();
    EfeitosBaixaDocumento(tr, id);
    unidade.commit();
    ds.refresh();
}

void ExcluiComissaoRecebimentoCancelado(Transaction& tr, int idFinanceiro)
{
    platform::db::exec(tr, QStringLiteral("delete from mov_comissao where id_financeiro = :id and id_comissao_gerada is null"),
                       {{"id", idFinanceiro}});
}

void CancelaBaixa(TdmFinanceiro& dm)
{
    auto& ds = dm.IBQ_Financeiro;
    auto& tr = transacaoBaixa();
    if (RetornaTransferenciaMotivo(inteiro(ds, "ID_MOTIVO_FINANC")) == QLatin1String("S"))
        refuse(QStringLiteral("Cancelamento não permitido. A Transferência Financeira só pode ser cancelada pela rotina de Gestão "
                              "Financeira."),
               Icon::Error);
    const int id = inteiro(ds, "ID_FINANCEIRO");
    platform::db::UnitOfWork unidade(tr, {&ds});
    Rows r = platform::db::firstRow(tr, QStringLiteral("select dt_baixa, id_mov_conta from mov_financeiro where id_financeiro = :id with lock"),
                                    {{"id", id}});
    if (r.eof() || r[0].isNull())
        return;  // nothing settled to cancel
    const QString dataAnterior = r[0].asDate().toString(QStringLiteral("dd/MM/yyyy"));
    const int idMovConta = r[1].isNull() ? 0 : r[1].asInteger();
    if (idMovConta > 0
        && platform::db::exists(tr, QStringLiteral("select 1 from mov_conta where id_mov_conta = :id"), {{"id", idMovConta}}))
        refuse(QStringLiteral("Alteração não permitida. Este lançamento está vinculado a um movimento de conta corrente. Exclua antes o "
                              "movimento de conta corrente que está vinculado."));
    platform::db::exec(tr, QStringLiteral("update mov_financeiro set dt_baixa = null, dt_extrato = null where id_financeiro = :id"),
                       {{"id", id}});
    ExcluiComissaoRecebimentoCancelado(tr, id);
    GravaLogControle(25, shared::logUser(), id, 0, QDateTime(), shared::agoraEmpresa(),
                     dataAnterior + QStringLiteral(" ==> ") + QStringLiteral("Nulo"), QString(), 9, &tr);
    unidade.commit();
    ds.refresh();
}

bool HabilitaBtnCancelarPagtoComissao(Transaction& tr, const DataSet& ds)
{
    if (nulo(ds, "DT_BAIXA") || inteiro(ds, "ID_COMISSAO_GERADA") == 0)
        return false;
    const QString tipo = platform::db::scalarOr<QString>(
        tr,
        QStringLiteral("select first 1 fmf.ds_tp_mov_financ from fix_tp_mov_financ fmf inner join mov_financeiro mf"
                       " on mf.id_tp_mov_financ = fmf.id_tp_mov_financ where mf.id_financeiro = :id"),
        {{"id", inteiro(ds, "ID_FINANCEIRO")}}, QString());
    return tipo.trimmed().toUpper() == QLatin1String("RECEBIMENTO");
}

void CancelaPagamentoComissao(TdmFinanceiro& dm)
{
    auto& ds = dm.IBQ_Financeiro;
    auto& tr = transacaoBaixa();
    const int id = inteiro(ds, "ID_FINANCEIRO");
    struct Marcas {
        TdmFinanceiro& dm;
        ~Marcas()
        {
            dm.CancelarPagamentoComissao = false;
            dm.BAixado = true;
        }
    } marcas{dm};
    dm.BAixado = false;
    dm.CancelarPagamentoComissao = true;
    platform::db::UnitOfWork unidade(tr, {&ds});
    if (!editando(ds))
        ds.edit();
    poe(ds, "ID_COMISSAO_GERADA", QVariant());
    ds.post();
    ds.applyUpdates();
    platform::db::exec(tr, QStringLiteral("update mov_comissao c set c.id_comissao_gerada = null where c.id_financeiro = :id"),
                       {{"id", id}});
    unidade.commit();
}

QString mensagemSaldoCredito(Decimal saldo, const QString& empresa)
{
    if (saldo > Decimal())
        return QStringLiteral("Este cliente ficou com um crédito de R$ ") + saldo.toBrazilian(2, true) + QStringLiteral(" com a ")
             + empresa + QStringLiteral(", que pode ser utilizado para futuros pagamentos.");
    if (saldo.isZero())
        return QStringLiteral("Este cliente não ficou com nenhum saldo ou crédito disponível com a ") + empresa
             + QStringLiteral(", para usar nos próximos pagamentos.");
    return QStringLiteral("Este cliente ficou com um saldo NEGATIVO de R$ ") + saldo.abs().toBrazilian(2, true)
         + QStringLiteral(" com a ") + empresa + QStringLiteral(", que precisa ser regularizado.");
}

bool formaPagtoCreditoCliente(int idTpPagto) { return idTpPagto != 0 && RetornaFormaPagtoNFe(idTpPagto) == -454; }

}  // namespace finance
