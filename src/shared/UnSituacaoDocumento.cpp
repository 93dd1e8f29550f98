#include "shared/UnSituacaoDocumento.h"

#include "platform/core/Abort.h"
#include "platform/core/Messages.h"
#include "platform/db/Sql.h"
#include "shared/UnDatas.h"

namespace shared {

using platform::db::Rows;

EfeitosSituacao EfeitosMudancaSituacao(int iStatus, bool naturezaExporta, bool vendedorExporta)
{
    EfeitosSituacao e;
    if (naturezaExporta && (iStatus == 3 || iStatus == 4 || iStatus == 5 || iStatus == 7)) {
        e.recusaVendedor = !vendedorExporta;
        e.marcaExportacao = vendedorExporta;
    }
    e.limpaCancelamento = iStatus == 1;
    e.marcaCancelamento = iStatus == 4;
    return e;
}

QString MensagemVendedorSemExportacao()
{
    return QStringLiteral("Não foi possível exportar esse documento para Tralvena pois o vendedor selecionado não é um "
                          "Vendedor Tralvena");
}

void MarcaPessoaExportacao(platform::db::Transaction& tr, int idPessoa)
{
    const Rows r = platform::db::firstRow(tr, QStringLiteral("select st_enviar_tralvena from cad_pessoa where id_pessoa = :id"),
                                          {{"id", idPessoa}});
    if (r.eof() || !r[0].isNull())
        return;
    platform::db::exec(tr, QStringLiteral("update cad_pessoa set st_enviar_tralvena = 'S' where id_pessoa = :id"),
                       {{"id", idPessoa}});
}

void MarcaProdutosExportacao(platform::db::Transaction& tr, int idNfComercio)
{
    platform::db::exec(tr,
                       QStringLiteral("update cad_produto set st_enviar_tralvena = 'S' where st_enviar_tralvena is null and "
                                      "id_produto in (select mci.id_produto from mov_nf_comercio_item mci where "
                                      "mci.id_nf_comercio = :doc)"),
                       {{"doc", idNfComercio}});
}

void GravaSituacaoDocumento(platform::db::Transaction& tr, int idNfComercio, int iStatus)
{
    const Rows d = platform::db::firstRow(
        tr,
        QStringLiteral("select mc.id_destinatario_remetente, coalesce(tno.st_exportar_tralvena, 'N'), "
                       "coalesce(ven.st_vendedor_tralvena, 'N') from mov_nf_comercio mc left join tab_nat_operacao tno on "
                       "(tno.id_nat_operacao = mc.id_nat_operacao) left join cad_pessoa ven on (ven.id_pessoa = "
                       "mc.id_vendedor) where mc.id_nf_comercio = :id"),
        {{"id", idNfComercio}});
    if (d.eof())
        return;
    const EfeitosSituacao e =
        EfeitosMudancaSituacao(iStatus, d[1].asString() == QLatin1String("S"), d[2].asString() == QLatin1String("S"));
    if (e.recusaVendedor) {
        platform::ui::showWarning(MensagemVendedorSemExportacao());
        throw platform::SilentAbort();
    }
    QString sets = QStringLiteral("id_st_nf = :status");
    platform::db::Params p{{"status", iStatus}, {"id", idNfComercio}};
    if (e.marcaExportacao)
        sets += QStringLiteral(", st_enviar_tralvena = 'S'");
    if (e.limpaCancelamento)
        sets += QStringLiteral(", dh_cancel_nfe = null");
    if (e.marcaCancelamento) {
        // The first cancellation's time stays (Calcular of a cancelled
        // document writes its situation again).
        sets += QStringLiteral(", dh_cancel_nfe = coalesce(dh_cancel_nfe, :agora)");
        p.emplace_back(QStringLiteral("agora"), QVariant(shared::agoraEmpresa()));
    }
    platform::db::exec(tr, QStringLiteral("update mov_nf_comercio set %1 where id_nf_comercio = :id").arg(sets), p);
    if (e.marcaExportacao) {
        MarcaPessoaExportacao(tr, d[0].asInteger());
        MarcaProdutosExportacao(tr, idNfComercio);
    }
}

}  // namespace shared
