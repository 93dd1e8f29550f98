#include "commercial/UnTarefasOperacao.h"

#include "platform/core/Format.h"
#include "platform/core/Messages.h"
#include "platform/db/Sql.h"
#include "shared/MainConnection.h"
#include "shared/UnFuncoes.h"
#include "shared/UnValorUnico.h"
#include "shared/UnValoresOperacao.h"
#include "shared/UnValoresProduto.h"

using platform::db::Rows;
using platform::db::Transaction;

void CriaTarefaEstoqueZerado(int idUsuario, int idNfComercio, int idProduto)
{
    const QString descricao = QStringLiteral("O produto ") + RetornaCdProduto(idProduto)
                              + QStringLiteral(" zerou o estoque disponível");

    // One task per operation and product: issuing again adds none.
    Transaction& geral = shared::mainConnection().IBT_Gen;
    if (exists(geral, QStringLiteral("select 1 from tab_tarefa where id_nf_comercio = :doc and ds_tarefa = :ds"),
               {{"doc", idNfComercio}, {"ds", descricao}}))
        return;

    const int idTarefa = GeraIDProcedure(QStringLiteral("SP_GEN_TAB_TAREFA_ID"));
    exec(geral,
         QStringLiteral("insert into tab_tarefa (id_tarefa, id_usuario_criacao, id_pessoa, id_usuario_aviso,"
                        " id_usuario_conclusao, id_usuario_inicio, ds_tarefa, st_comercial, st_operacional,"
                        " st_administrativo, st_financeiro, st_compras, dh_criacao, dt_aviso, dh_inicio,"
                        " dh_conclusao, id_nf_comercio, tx_detalhe) values (:id, :usuario, null, null, null, null, :ds,"
                        " 'N', 'N', 'N', 'N', 'S', current_timestamp, current_timestamp, null, null, :doc, :detalhe)"),
         {{"id", idTarefa},
          {"usuario", idUsuario},
          {"ds", descricao},
          {"doc", idNfComercio},
          {"detalhe", QStringLiteral("Tomar as providências necessárias")}});
    geral.commitRetaining();
}

void ExcluiTarefasDocumento(int idNfComercio)
{
    Transaction& geral = shared::mainConnection().IBT_Gen;
    exec(geral, QStringLiteral("delete from tab_tarefa where id_nf_comercio = :doc"), {{"doc", idNfComercio}});
    geral.commitRetaining();
}

void AvisaPedidosPendentesPessoa(int idNfComercio)
{
    Rows r = firstRow(
        shared::mainConnection().IBT_Gen,
        QStringLiteral("select mc.id_destinatario_remetente, tno.st_avisar_operacao_pendente_cli"
                       " from mov_nf_comercio mc inner join tab_nat_operacao tno on (tno.id_nat_operacao = mc.id_nat_operacao)"
                       " where mc.id_nf_comercio = :doc"),
        {{"doc", idNfComercio}});
    if (r.eof() || r["ST_AVISAR_OPERACAO_PENDENTE_CLI"].asString() != QLatin1String("S"))
        return;
    const int pendentes = ContaPedidosPendentesPessoa(r["ID_DESTINATARIO_REMETENTE"].asInteger(), idNfComercio);
    if (pendentes >= 1)
        platform::ui::showWarning(QStringLiteral("ATENÇÃO: Existem ")
                                  + platform::formatFloat(platform::Decimal(pendentes), QStringLiteral("###,###,##0"))
                                  + QStringLiteral(" pedidos pendentes desta mesma pessoa"));
}

void MarcaPessoaEnviarTralvena(int idPessoa)
{
    Transaction& geral = shared::mainConnection().IBT_Gen;
    Rows r =
        firstRow(geral, QStringLiteral("select st_enviar_tralvena from cad_pessoa where id_pessoa = :id"), {{"id", idPessoa}});
    if (r.eof() || !r[0].isNull())
        return;
    exec(geral, QStringLiteral("update cad_pessoa set st_enviar_tralvena = 'S' where id_pessoa = :id"), {{"id", idPessoa}});
    geral.commitRetaining();
}

void MarcaProdutosEnviarTralvena(int idNfComercio)
{
    Transaction& geral = shared::mainConnection().IBT_Gen;
    exec(geral,
         QStringLiteral("update cad_produto set st_enviar_tralvena = 'S' where st_enviar_tralvena is null and id_produto in"
                        " (select mci.id_produto from mov_nf_comercio_item mci where mci.id_nf_comercio = :doc)"),
         {{"doc", idNfComercio}});
    geral.commitRetaining();
}
