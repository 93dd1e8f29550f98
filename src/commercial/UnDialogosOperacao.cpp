#include "commercial/UnDialogosOperacao.h"

#include "platform/core/Messages.h"
#include "platform/db/Sql.h"
#include "shared/MainConnection.h"
#include "shared/UnLog.h"
#include "shared/UnValidaDocumento.h"

#include <QDateTime>

using platform::Decimal;
using platform::db::exec;
using platform::db::open;
using platform::db::Rows;
using platform::db::Transaction;

namespace commercial {

std::vector<EquipamentoCliente> EquipamentosCliente(Transaction& tr, int idCliente)
{
    std::vector<EquipamentoCliente> lista;
    for (Rows r = open(tr,
                       QStringLiteral("select id_produto, cd_produto, no_registro, nm_produto from cad_produto"
                                      " where id_cliente = :cliente order by cd_produto"),
                       {{"cliente", idCliente}});
         !r.eof(); r.next())
        lista.push_back({r[0].asInteger(), r[1].asString(), r[2].asString(), r[3].asString()});
    return lista;
}

namespace {

QVariant textoOuNulo(const QString& texto)
{
    const QString t = texto.trimmed();
    return t.isEmpty() ? QVariant() : QVariant(t);
}

}  // namespace

DetalhesExportacao LeDetalhesExportacao(Transaction& tr, int idNfComercio)
{
    DetalhesExportacao d;
    const Rows r = open(tr,
                        QStringLiteral("select mc.sg_estado_embarque, mc.ds_local_embarque, mc.id_st_nf,"
                                       " mc.no_registro_exportacao from mov_nf_comercio mc where mc.id_nf_comercio = :id"),
                        {{"id", idNfComercio}});
    if (r.eof())
        return d;
    d.estado = r[0].asString().trimmed();
    d.local = r[1].asString();
    d.situacao = r[2].asInteger();
    d.registro = r[3].asString();
    return d;
}

std::vector<std::pair<QString, QString>> EstadosEmbarque(Transaction& tr)
{
    std::vector<std::pair<QString, QString>> estados;
    for (Rows r = open(tr, QStringLiteral("select sg_estado, nm_estado from tab_estado order by nm_estado")); !r.eof(); r.next())
        estados.emplace_back(r[0].asString().trimmed(), r[1].asString());
    return estados;
}

bool ExportacaoIncompleta(const DetalhesExportacao& d)
{
    return d.estado.trimmed().isEmpty() != d.local.trimmed().isEmpty();
}

void GravaDetalhesExportacao(int idNfComercio, const DetalhesExportacao& d)
{
    Transaction tr(&shared::mainConnection().IBDezeridi, Transaction::EndAction::Rollback);
    exec(tr,
         QStringLiteral("update mov_nf_comercio set ds_local_embarque = :local, sg_estado_embarque = :estado,"
                        " no_registro_exportacao = :registro where id_nf_comercio = :id"),
         {{"local", textoOuNulo(d.local)},
          {"estado", textoOuNulo(d.estado)},
          {"registro", textoOuNulo(d.registro)},
          {"id", idNfComercio}});
    tr.commit();
}

QString LeNumeroSerie(Transaction& tr, int idNfComercioSerie)
{
    return platform::db::scalarOr<QString>(
        tr, QStringLiteral("select no_serie from mov_nf_comercio_serie where id_nf_comercio_serie = :id"),
        {{"id", idNfComercioSerie}}, QString());
}

void GravaNumeroSerie(int idNfComercioSerie, const QString& numero)
{
    Transaction tr(&shared::mainConnection().IBDezeridi, Transaction::EndAction::Rollback);
    exec(tr, QStringLiteral("update mov_nf_comercio_serie set no_serie = :serie where id_nf_comercio_serie = :id"),
         {{"serie", textoOuNulo(numero.toUpper())}, {"id", idNfComercioSerie}});
    tr.commit();
}

TransportePlaca LeTransportePlaca(Transaction& tr, int idNfComercio)
{
    TransportePlaca t;
    const Rows r = open(tr,
                        QStringLiteral("select mc.ds_placa_veiculo, mc.ds_uf_placa, mc.id_transportadora, pe.nm_pesquisa"
                                       " from mov_nf_comercio mc left join cad_pessoa pe on"
                                       " (pe.id_pessoa = mc.id_transportadora) where mc.id_nf_comercio = :id"),
                        {{"id", idNfComercio}});
    if (r.eof())
        return t;
    t.placa = r[0].asString().trimmed();
    t.uf = r[1].asString().trimmed();
    t.idTransportador = r[2].asInteger();
    t.nomeTransportador = r[3].asString().trimmed();
    return t;
}

std::optional<RecusaPlaca> ValidaPlacaVeiculoNF(const QString& placa, const QString& uf)
{
    const QString p = placa.trimmed().toUpper();
    if (!p.isEmpty() && PlacaVeiculoInvalida(p))
        return RecusaPlaca{false, QStringLiteral("Placa inválida")};
    const QString u = uf.trimmed().toUpper();
    if (!u.isEmpty() && !SiglaEstadoValida(u))
        return RecusaPlaca{true, QStringLiteral("UF da placa inválida")};
    return std::nullopt;
}

void GravarPlacaVeiculoNF(int idNfComercio, int idTransportadorAntigo, const TransportePlaca& t, int usuario)
{
    if (const auto recusa = ValidaPlacaVeiculoNF(t.placa, t.uf))
        platform::ui::refuse(recusa->mensagem);
    Transaction tr(&shared::mainConnection().IBDezeridi, Transaction::EndAction::Rollback);
    exec(tr,
         QStringLiteral("update mov_nf_comercio mc set mc.ds_placa_veiculo = :placa, mc.ds_uf_placa = :uf,"
                        " mc.id_transportadora = :transportador where mc.id_nf_comercio = :id"),
         {{"placa", textoOuNulo(t.placa.toUpper())},
          {"uf", textoOuNulo(t.uf.toUpper())},
          {"transportador", t.idTransportador != 0 ? QVariant(t.idTransportador) : QVariant()},
          {"id", idNfComercio}});
    if (t.idTransportador != idTransportadorAntigo)
        GravaLogEvento(62, usuario, idNfComercio, idTransportadorAntigo, t.idTransportador, QDateTime(),
                       QDateTime::currentDateTime(), QString(), QString(), &tr);
    tr.commit();
}

}  // namespace commercial
