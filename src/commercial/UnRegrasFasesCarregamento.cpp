#include "commercial/UnRegrasFasesCarregamento.h"
#include "shared/UnDatas.h"
#include "platform/db/Campos.h"

#include "platform/core/Messages.h"
#include "platform/db/Error.h"
#include "platform/db/Keys.h"
#include "platform/db/Sql.h"
#include "shared/MainConnection.h"
#include "shared/UnLog.h"
#include "shared/UnLogAcesso.h"

#include <QMap>

using platform::Decimal;
using platform::db::DataSet;
using platform::db::Rows;
using platform::db::Transaction;
using platform::ui::Icon;

namespace commercial {

namespace {

void faseDepoisInserir(DataSet& ds)
{
    for (const char* flag : {"ST_PAGAR_COMISSAO", "ST_LIBERADO_COMERCIAL", "ST_NAO_PERMITE_EDITAR_DOC", "ST_RESERVAR_ESTOQUE"})
        poe(ds, flag, QStringLiteral("N"));
}

void faseAntesGravar(DataSet& ds)
{
    if (txt(ds, "DS_SITUACAO_ORCAMENTO").trimmed().isEmpty())
        platform::ui::refuse(QStringLiteral("Informe a Fase do Processo"), Icon::Error);
}

void ordemDepoisInserir(DataSet& ds) { poe(ds, "ID_OPERADOR", shared::logUser()); }

// A moment of zero (30/12/1899, how older tools write "none") is no cancellation.
bool momentoCancelamento(const QDateTime& momento) { return momento.isValid() && momento.date() > QDate(1899, 12, 30); }

void ordemCalculos(DataSet& ds)
{
    const bool cancelada = momentoCancelamento(ds.fieldByName(QStringLiteral("DH_CANCELAMENTO")).asDateTime());
    ds.setFieldValue(QStringLiteral("calcSituacaoCancelada"), cancelada ? QStringLiteral("Cancelada") : QStringLiteral("Normal"));
}

platform::db::Database& banco() { return shared::mainConnection().IBDezeridi; }

Decimal decimalOuZero(const platform::db::Field& f) { return f.isNull() ? Decimal() : f.asDecimal(); }

QString mensagemJaCancelada() { return QStringLiteral("Esta Ordem de Carregamento já foi cancelada."); }

}  // namespace

void InstalaRegrasFasesCarregamento(TdmProdutos& dm)
{
    dm.IBQ_Situacao_Orcamento.AfterInsert = faseDepoisInserir;
    dm.IBQ_Situacao_Orcamento.BeforePost = faseAntesGravar;
    dm.IBQ_OrdemCarregamento.AfterInsert = ordemDepoisInserir;
    dm.IBQ_OrdemCarregamento.OnCalcFields = ordemCalculos;
}

QString MensagemItensComOrdem()
{
    return QStringLiteral("Geração não realizada pois alguns dos produtos marcados já  tem Ordem de Carregamento");
}

int GeraOrdemCarregamento(const QList<int>& itens, int usuario)
{
    Transaction tr(&banco(), Transaction::EndAction::Rollback);
    const int id = int(platform::db::nextKey(tr, QStringLiteral("GEN_MOV_ORDEM_CARREGAMENTO_ID")));
    platform::db::exec(tr,
                       QStringLiteral("insert into mov_ordem_carregamento (id_ordem_carregamento, nr_ordem_carregamento, dt_emissao,"
                                      " hr_emissao, id_veiculo, id_condutor, nm_responsavel, ds_observacoes, id_operador,"
                                      " id_usuario_cancelamento, dh_cancelamento) values (:id, :id, ") + shared::hojeSql() + QStringLiteral(", ") + shared::horaSql() + QStringLiteral(","
                                      " null, null, null, null, :usuario, null, null)"),
                       {{QStringLiteral("id"), id}, {QStringLiteral("usuario"), usuario}});
    // The item is taken only while it has no order: one another dispatcher
    // took (committed, or still being written) refuses the whole order.
    try {
        for (int item : itens) {
            const int n = platform::db::exec(tr,
                                             QStringLiteral("update mov_nf_comercio_item set id_ordem_carregamento = :id"
                                                            " where id_nf_comercio_item = :item and id_ordem_carregamento is null"),
                                             {{QStringLiteral("id"), id}, {QStringLiteral("item"), item}});
            if (n != 1) {
                tr.rollback();
                platform::ui::refuse(MensagemItensComOrdem());
            }
        }
    } catch (const platform::db::DatabaseError& e) {
        if (!e.isUpdateConflict())
            throw;
        tr.rollback();
        platform::ui::refuse(MensagemItensComOrdem());
    }
    tr.commit();
    return id;
}

ProdutosOrdemCarregamento CarregaProdutosOrdem(int idOrdem)
{
    ProdutosOrdemCarregamento p;
    if (idOrdem == 0)
        return p;
    Transaction tr(&banco(), Transaction::EndAction::Rollback);
    QMap<QString, Decimal> porProduto;
    for (Rows r = platform::db::stream(
             tr,
             QStringLiteral("select mci.id_nf_comercio, mc.nr_nota_fiscal, tco.ds_classe_operacao, mci.qt_produto, mci.nm_produto,"
                            " cp.peso_bruto from mov_nf_comercio_item mci"
                            " inner join mov_nf_comercio mc on (mc.id_nf_comercio = mci.id_nf_comercio)"
                            " left join tab_nat_operacao tno on (tno.id_nat_operacao = mc.id_nat_operacao)"
                            " left join tab_classe_operacao tco on (tco.id_classe_operacao = tno.id_classe_operacao)"
                            " left join cad_produto cp on (cp.id_produto = mci.id_produto)"
                            " where mci.id_ordem_carregamento = :ordem order by mc.nr_nota_fiscal, mci.nm_produto"),
             {{QStringLiteral("ordem"), idOrdem}});
         !r.eof(); r.next()) {
        ItemOrdemCarregamento i;
        i.idNfComercio = r[0].asInteger();
        i.documento = r[1].isNull() ? QString() : r[1].asString().trimmed();
        i.motivo = r[2].asString().trimmed();
        i.quantidade = decimalOuZero(r[3]);
        i.produto = r[4].asString().trimmed();
        i.peso = i.quantidade * decimalOuZero(r[5]);
        p.volumes += i.quantidade;
        p.peso += i.peso;
        porProduto[i.produto] += i.quantidade;
        p.itens.append(i);
    }
    for (auto it = porProduto.cbegin(); it != porProduto.cend(); ++it)
        p.resumo.append({it.key(), it.value()});
    return p;
}

bool OrdemCarregamentoCancelada(int idOrdem)
{
    Transaction tr(&banco(), Transaction::EndAction::Rollback);
    const Rows r = platform::db::firstRow(
        tr, QStringLiteral("select dh_cancelamento from mov_ordem_carregamento where id_ordem_carregamento = :id"),
        {{QStringLiteral("id"), idOrdem}});
    return !r.eof() && !r[0].isNull() && momentoCancelamento(r[0].asDateTime());
}

QString TextoCancelamentoOrdem(int idOrdem)
{
    Transaction tr(&banco(), Transaction::EndAction::Rollback);
    const Rows r = platform::db::firstRow(
        tr,
        QStringLiteral("select dh_cancelamento, id_usuario_cancelamento from mov_ordem_carregamento where id_ordem_carregamento = :id"),
        {{QStringLiteral("id"), idOrdem}});
    if (r.eof() || r[0].isNull() || !momentoCancelamento(r[0].asDateTime()))
        return {};
    return QStringLiteral("Cancelado em ") + r[0].asDateTime().toString(QStringLiteral("dd/MM/yyyy hh:mm")) + QStringLiteral(" por ")
           + RetornaLoginUsuario(r[1].isNull() ? 0 : r[1].asInteger(), banco());
}

void DesvinculaOrdemCarregamento(int idOrdem, int usuario)
{
    Transaction tr(&banco(), Transaction::EndAction::Rollback);
    int n = 0;
    try {
        n = platform::db::exec(tr,
                               QStringLiteral("update mov_ordem_carregamento set dh_cancelamento = ") + shared::agoraSql() + QStringLiteral(","
                                              " id_usuario_cancelamento = :usuario"
                                              " where id_ordem_carregamento = :id and dh_cancelamento is null"),
                               {{QStringLiteral("usuario"), usuario}, {QStringLiteral("id"), idOrdem}});
    } catch (const platform::db::DatabaseError& e) {
        if (!e.isUpdateConflict())
            throw;
    }
    if (n != 1) {
        tr.rollback();
        platform::ui::refuse(mensagemJaCancelada(), Icon::Error);
    }
    platform::db::exec(tr, QStringLiteral("update mov_nf_comercio_item set id_ordem_carregamento = null where id_ordem_carregamento = :id"),
                       {{QStringLiteral("id"), idOrdem}});
    tr.commit();
}

QList<LinhaImpressaoOrdem> LinhasImpressaoOrdem(int idOrdem)
{
    Transaction tr(&banco(), Transaction::EndAction::Rollback);
    QList<LinhaImpressaoOrdem> out;
    // Vehicle and driver joined inner: an order without them prints no line.
    for (Rows r = platform::db::stream(
             tr,
             QStringLiteral("select oc.nr_ordem_carregamento, mot.nm_pesquisa, v.ds_placa_veiculo, oc.dt_emissao, oc.hr_emissao,"
                            " mc.nr_nota_fiscal, tco.ds_classe_operacao, mci.qt_produto, mci.nm_produto, cp.peso_bruto,"
                            " ope.nm_acesso as nm_expedicao, can.nm_usuario as nm_cancelamento, oc.nm_responsavel,"
                            " oc.ds_observacoes, oc.dh_cancelamento, mci.id_nf_comercio_item"
                            " from mov_ordem_carregamento oc"
                            " inner join cad_veiculo v on (v.id_veiculo = oc.id_veiculo)"
                            " inner join cad_pessoa mot on (mot.id_pessoa = oc.id_condutor)"
                            " left join mov_nf_comercio_item mci on (mci.id_ordem_carregamento = oc.id_ordem_carregamento)"
                            " left join mov_nf_comercio mc on (mc.id_nf_comercio = mci.id_nf_comercio)"
                            " left join tab_nat_operacao tno on (tno.id_nat_operacao = mc.id_nat_operacao)"
                            " left join tab_classe_operacao tco on (tco.id_classe_operacao = tno.id_classe_operacao)"
                            " left join cad_produto cp on (cp.id_produto = mci.id_produto)"
                            " left join sis_usuario ope on (ope.id_usuario = oc.id_operador)"
                            " left join sis_usuario can on (can.id_usuario = oc.id_usuario_cancelamento)"
                            " where oc.id_ordem_carregamento = :id order by mc.nr_nota_fiscal, mci.nm_produto"),
             {{QStringLiteral("id"), idOrdem}});
         !r.eof(); r.next()) {
        LinhaImpressaoOrdem l;
        l.numero = r[0].asString().trimmed();
        l.motorista = r[1].asString().trimmed();
        l.placa = r[2].asString().trimmed();
        l.emissao = r[3].isNull() ? QDate() : r[3].asDate();
        l.hora = r[4].isNull() ? QTime() : r[4].asTime();
        l.documento = r[5].isNull() ? QString() : r[5].asString().trimmed();
        l.motivo = r[6].asString().trimmed();
        l.quantidade = decimalOuZero(r[7]);
        l.produto = r[8].asString().trimmed();
        l.peso = l.quantidade * decimalOuZero(r[9]);
        l.expedicao = r[10].asString().trimmed();
        l.cancelamento = r[11].asString().trimmed();
        l.responsavel = r[12].asString().trimmed();
        l.observacoes = r[13].asString();
        if (!r[14].isNull() && momentoCancelamento(r[14].asDateTime()))
            l.cancelada = r[14].asDateTime();
        l.temItem = !r[15].isNull();
        out.append(l);
    }
    return out;
}

}  // namespace commercial
