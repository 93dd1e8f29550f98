#include "commercial/UnTarefasOperacao.h"

#include "platform/core/Format.h"
#include "platform/core/Messages.h"
#include "shared/MainConnection.h"
#include "shared/UnFuncoes.h"
#include "shared/UnValorUnico.h"
#include "shared/UnValoresOperacao.h"
#include "shared/UnValoresProduto.h"

using shared::sqlId;
using shared::sqlText;

void CriaTarefaEstoqueZerado(int idUsuario, int idNfComercio, int idProduto)
{
    const QString descricao = QStringLiteral("O produto ") + RetornaCdProduto(idProduto)
                              + QStringLiteral(" zerou o estoque disponível");

    // One task per operation and product: issuing again adds none.
    Query q(&shared::mainConnection().IBDezeridi);
    AbreConsulta(q, QStringLiteral(" select count(*) as qtde from tab_tarefa where ID_NF_COMERCIO = ") + sqlId(idNfComercio)
                        + QStringLiteral(" and ds_tarefa = ") + sqlText(descricao));
    if (q.fieldByName(QStringLiteral("qtde")).asInteger() != 0)
        return;

    const int idTarefa = GeraIDProcedure(QStringLiteral("SP_GEN_TAB_TAREFA_ID"));
    ExecutaComando(q,
                   QStringLiteral(" INSERT INTO TAB_TAREFA (ID_TAREFA, ID_USUARIO_CRIACAO, ID_PESSOA, ID_USUARIO_AVISO,"
                                  "ID_USUARIO_CONCLUSAO, ID_USUARIO_INICIO, DS_TAREFA, ST_COMERCIAL,ST_OPERACIONAL,"
                                  " ST_ADMINISTRATIVO, ST_FINANCEIRO, ST_COMPRAS,DH_CRIACAO, DT_AVISO, DH_INICIO,"
                                  " DH_CONCLUSAO, ID_NF_COMERCIO, TX_DETALHE) VALUES (")
                       + sqlId(idTarefa) + QStringLiteral(", ") + sqlId(idUsuario)
                       + QStringLiteral(", NULL, NULL, NULL, NULL, ") + sqlText(descricao)
                       + QStringLiteral(", 'N', 'N', 'N', 'N', 'S', current_timestamp, current_timestamp, NULL, NULL, ")
                       + sqlId(idNfComercio) + QStringLiteral(", ") + sqlText(QStringLiteral("Tomar as providências necessárias"))
                       + QStringLiteral(")"),
                   true);
}

void ExcluiTarefasDocumento(int idNfComercio)
{
    Query q(&shared::mainConnection().IBDezeridi);
    ExecutaComando(q, QStringLiteral(" delete from tab_tarefa where ID_NF_COMERCIO = ") + sqlId(idNfComercio), true);
}

void AvisaPedidosPendentesPessoa(int idNfComercio)
{
    Query q(&shared::mainConnection().IBDezeridi);
    AbreConsulta(q, QStringLiteral(" select mc.id_nf_comercio, mc.id_destinatario_remetente, tno.st_avisar_operacao_pendente_cli"
                                   " from mov_nf_comercio mc inner join tab_nat_operacao tno on (tno.id_nat_operacao = mc.id_nat_operacao)"
                                   " where mc.id_nf_comercio = ")
                        + sqlId(idNfComercio));
    if (q.eof() || q.fieldByName(QStringLiteral("st_avisar_operacao_pendente_cli")).asString() != QLatin1String("S"))
        return;
    const int pendentes =
        ContaPedidosPendentesPessoa(q.fieldByName(QStringLiteral("id_destinatario_remetente")).asInteger(), idNfComercio);
    if (pendentes >= 1)
        platform::ui::showWarning(QStringLiteral("ATENÇÃO: Existem ") + platform::formatFloat(double(pendentes), QStringLiteral("###,###,##0"))
                                  + QStringLiteral(" pedidos pendentes desta mesma pessoa"));
}

void MarcaPessoaEnviarTralvena(int idPessoa)
{
    Query q(&shared::mainConnection().IBDezeridi);
    AbreConsulta(q, QStringLiteral(" select st_enviar_tralvena from cad_pessoa where id_pessoa =") + sqlId(idPessoa));
    if (q.eof() || !q.fieldByName(QStringLiteral("st_enviar_tralvena")).isNull())
        return;
    ExecutaComando(q, QStringLiteral(" update cad_pessoa set st_enviar_tralvena = ") + sqlText(QStringLiteral("S"))
                          + QStringLiteral(" where id_pessoa =") + sqlId(idPessoa),
                   true);
}

void MarcaProdutosEnviarTralvena(int idNfComercio)
{
    Query q(&shared::mainConnection().IBDezeridi);
    ExecutaComando(q, QStringLiteral(" update cad_produto set st_enviar_tralvena = ") + sqlText(QStringLiteral("S"))
                          + QStringLiteral(" where st_enviar_tralvena is null and id_produto in"
                                           " (select mci.id_produto from mov_nf_comercio_item mci where mci.id_nf_comercio = ")
                          + sqlId(idNfComercio) + QStringLiteral(")"),
                   true);
}
