#include "commercial/UnAlterarFaseProcesso.h"

#include "finance/UnFuncoesComissao.h"
#include "platform/core/Messages.h"
#include "platform/db/Sql.h"
#include "shared/MainConnection.h"
#include "shared/UnLog.h"

using platform::db::exec;
using platform::db::open;
using platform::db::Rows;
using platform::db::Transaction;

namespace commercial {

FaseProcesso LeFaseProcesso(Transaction& tr, int idNfComercio)
{
    FaseProcesso f;
    const Rows r = open(tr,
                        QStringLiteral("select id_situacao_orcamento, dt_situacao_orcamento, ds_motivo_finalizacao"
                                       " from mov_nf_comercio where id_nf_comercio = :id"),
                        {{"id", idNfComercio}});
    if (r.eof())
        return f;
    f.fase = r[0].asInteger();
    f.data = r[1].isNull() ? QDate() : r[1].asDate();
    f.observacoes = r[2].asString();
    return f;
}

std::optional<QString> ValidaFaseProcesso(const FaseProcesso& f)
{
    if (f.fase == 3 && !f.data.isValid())
        return QStringLiteral("Informe a data do Arquivamento");
    if (f.fase == 3 && f.observacoes.trimmed().isEmpty())
        return QStringLiteral("Informe o motivo do Arquivamento no campo de observações");
    if (f.fase == 2 && !f.data.isValid())
        return QStringLiteral("Informe a data da Aprovação");
    return std::nullopt;
}

std::optional<QDate> NovaDataReservaEstoque(bool reservaEstoque, int situacao, const QDate& emissao,
                                            const QDate& saidaEntrada, const QDate& hoje)
{
    if (situacao != 1 && situacao != 2)
        return std::nullopt;
    const QDate parada = DataReservaEstoque();
    if (reservaEstoque) {
        if (emissao == parada && saidaEntrada == parada)
            return std::nullopt;
        return parada;
    }
    if (emissao == parada || saidaEntrada == parada)
        return hoje;
    return std::nullopt;
}

void GravaFaseProcesso(int idNfComercio, int faseLida, const FaseProcesso& nova, const QDate& hoje)
{
    if (const auto recusa = ValidaFaseProcesso(nova))
        platform::ui::refuse(*recusa);
    Transaction tr(&shared::mainConnection().IBDezeridi, Transaction::EndAction::Rollback);
    // The log, the commissions and the dates first, the header last: one unit.
    if (nova.fase != faseLida)
        GravaLogMudancaFase(13, nova.fase, faseLida, idNfComercio, &tr);
    finance::AtualizaEntregaComissao(tr, idNfComercio, nova.fase != 0 ? QString::number(nova.fase) : QString());
    std::optional<QDate> data;
    if (nova.fase != 0) {
        const Rows r = open(tr,
                            QStringLiteral("select fso.st_reservar_estoque, mc.id_st_nf, mc.dt_emissao, mc.dt_saida_entrada"
                                           " from mov_nf_comercio mc left join fix_situacao_orcamento fso"
                                           " on (fso.id_situacao_orcamento = :fase) where mc.id_nf_comercio = :id"),
                            {{"fase", nova.fase}, {"id", idNfComercio}});
        if (!r.eof())
            data = NovaDataReservaEstoque(r[0].asString() == QLatin1String("S"), r[1].asInteger(), r[2].asDate(),
                                          r[3].asDate(), hoje);
    }
    if (data) {
        exec(tr,
             QStringLiteral("update mov_nf_comercio set dt_emissao = :data, dt_saida_entrada = :data"
                            " where id_nf_comercio = :id"),
             {{"data", *data}, {"id", idNfComercio}});
        exec(tr,
             QStringLiteral("update mov_armazena ma set ma.dt_movimento = :data, ma.dt_referencia = :data"
                            " where ma.id_nf_comercio = :id"),
             {{"data", *data}, {"id", idNfComercio}});
    }
    exec(tr,
         QStringLiteral("update mov_nf_comercio set id_situacao_orcamento = :fase, dt_situacao_orcamento = :data,"
                        " ds_motivo_finalizacao = :obs where id_nf_comercio = :id"),
         {{"fase", nova.fase != 0 ? QVariant(nova.fase) : QVariant()},
          {"data", nova.data.isValid() ? QVariant(nova.data) : QVariant()},
          {"obs", nova.observacoes.trimmed().isEmpty() ? QVariant() : QVariant(nova.observacoes)},
          {"id", idNfComercio}});
    tr.commit();
}

}  // namespace commercial
