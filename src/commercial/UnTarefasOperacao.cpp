#include "commercial/UnTarefasOperacao.h"
#include "shared/UnSituacaoDocumento.h"
#include "shared/UnDatas.h"

#include "platform/core/Format.h"
#include "platform/core/Messages.h"
#include "platform/db/Sql.h"
#include "shared/MainConnection.h"
#include "shared/UnFuncoes.h"
#include "shared/UnValorUnico.h"
#include "shared/UnValoresOperacao.h"
#include "shared/UnValoresProduto.h"
#include "shared/UnShell.h"
#include "shared/UnValoresNatureza.h"
#include "shared/UnValoresPessoa.h"
#include "shared/UnValoresTarefa.h"
#include "shared/UnWeb.h"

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
                        " 'N', 'N', 'N', 'N', 'S', ") + shared::agoraSql() + QStringLiteral(", ") + shared::agoraSql() + QStringLiteral(", null, null, :doc, :detalhe)"),
         {{"id", idTarefa},
          {"usuario", idUsuario},
          {"ds", descricao},
          {"doc", idNfComercio},
          {"detalhe", QStringLiteral("Tomar as providências necessárias")}});
    geral.commitWork();
}

void ExcluiTarefasDocumento(Transaction& tr, int idNfComercio)
{
    exec(tr, QStringLiteral("delete from tab_tarefa where id_nf_comercio = :doc"), {{"doc", idNfComercio}});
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
    MarcaPessoaEnviarTralvena(geral, idPessoa);
    geral.commitWork();
}

void MarcaProdutosEnviarTralvena(int idNfComercio)
{
    Transaction& geral = shared::mainConnection().IBT_Gen;
    MarcaProdutosEnviarTralvena(geral, idNfComercio);
    geral.commitWork();
}

void MarcaPessoaEnviarTralvena(Transaction& tr, int idPessoa) { shared::MarcaPessoaExportacao(tr, idPessoa); }

void MarcaProdutosEnviarTralvena(Transaction& tr, int idNfComercio) { shared::MarcaProdutosExportacao(tr, idNfComercio); }

// --- the operation's field-service task ---------------------------------------------------------

namespace commercial {

namespace {

[[noreturn]] void recusaTarefaAuvo(const QString& texto, platform::ui::Icon icone) { platform::ui::refuse(texto, icone); }

bool codigoNulo(const QVariant& v) { return !v.isValid() || v.isNull() || v.toString().trimmed().isEmpty(); }

}  // namespace

DadosTarefaAuvo LeDadosTarefaAuvo(int idNatOperacao, int idCliente, const QVariant& codigoInterno, int situacao)
{
    DadosTarefaAuvo d;
    d.sincronizar = RetornaNatOperacaoSincronizarAuvo(idNatOperacao);
    d.tipoTarefa = RetornaTipoTarefaAuvoNatOperacao(idNatOperacao);
    d.usuarioTarefa = RetornaUsuarioTarefaAuvoNatOperacao(idNatOperacao);
    d.codigoInterno = codigoInterno;
    d.codigoCliente = idCliente > 0 ? RetornaCodigoAuvoPessoa(idCliente) : 0;
    d.situacao = situacao;
    return d;
}

void VerificaInclusaoTarefaAuvo(const DadosTarefaAuvo& d)
{
    using platform::ui::Icon;
    if (d.sincronizar != QLatin1String("S"))
        recusaTarefaAuvo(QStringLiteral("Operação não realizada. Esta Natureza de Operação não está habilitada para integração com o "
                                        "Sistema Auvo."),
                         Icon::Error);
    const bool vazio = codigoNulo(d.codigoInterno);
    const qint64 codigo = vazio ? 0 : d.codigoInterno.toLongLong();
    if (!vazio && codigo > 0)
        recusaTarefaAuvo(QStringLiteral("Esta tarefa já foi incluída no Sistema Auvo. Clique no botão para consultar."), Icon::Warning);
    if (!vazio && codigo == 0)
        recusaTarefaAuvo(QStringLiteral("Esta tarefa já está sendo incluída no Sistema Auvo. Aguarde alguns instantes e clique no botão "
                                        "para consultar."),
                         Icon::Warning);
    // A failed request (-1) is asked again whatever the client's code.
    if (vazio && d.codigoCliente <= 0)
        recusaTarefaAuvo(QStringLiteral("Inclusão não realizada. Para fazer a inclusão da tarefa no Sistema Auvo é necessário que o "
                                        "cliente esteja cadastrado no Sistema Auvo."),
                         Icon::Error);
    if (d.situacao != 3 && d.situacao != 5)
        recusaTarefaAuvo(QStringLiteral("Operação não realizada. Para incluir uma tarefa no Sistema Auvo a situação do documento "
                                        "precisar ser IMPRESSO ou ARQUIVADO."),
                         Icon::Error);
    if (d.tipoTarefa == 0)
        recusaTarefaAuvo(QStringLiteral("Operação não realizada. Para incluir uma tarefa no sistema Auvo precisa indicar o Código do "
                                        "Tipo de Tarefa na tabela de naturezas de operação, na aba de Ações Diversas."),
                         Icon::Error);
    if (d.usuarioTarefa == 0)
        recusaTarefaAuvo(QStringLiteral("Operação não realizada. Para incluir uma tarefa no sistema Auvo precisa indicar o ID do "
                                        "Usuário que cria as Tarefas na tabela de naturezas de operação, na aba de Ações Diversas."),
                         Icon::Error);
}

QString AvisoTarefaAuvoSolicitada()
{
    return QStringLiteral("Uma tarefa será incluída automaticamente no Sistema Auvo. Aguarde alguns instantes e clique no botão para "
                          "consultar.");
}

void MarcaTarefaAuvoImpressao(int idNfComercio)
{
    Transaction tr(&shared::mainConnection().IBDezeridi, Transaction::EndAction::Rollback);
    exec(tr,
         QStringLiteral("update mov_nf_comercio set cd_interno_auvo = 0, cd_status_tarefa_auvo = 0 where id_nf_comercio = :id and "
                        "cd_interno_auvo is null"),
         {{"id", idNfComercio}});
    tr.commit();
}

QString ConsultaTarefaAuvo(const QVariant& codigoInterno, const QString& retorno)
{
    using platform::ui::Icon;
    if (codigoNulo(codigoInterno))
        recusaTarefaAuvo(QStringLiteral("Não existe nenhuma tarefa no sistema Auvo vinculada a esta operação."), Icon::Warning);
    const qint64 codigo = codigoInterno.toLongLong();
    if (codigo == 0)
        recusaTarefaAuvo(QStringLiteral("Esta tarefa está sendo criada no sistema Auvo. Aguarde alguns instantes e tente novamente."),
                         Icon::Warning);
    if (codigo < 0)
        recusaTarefaAuvo(QStringLiteral("Esta tarefa não foi incluída no Sistema Auvo.") + QLatin1Char('\r') + QStringLiteral("Motivo: ")
                             + QLatin1Char('\r') + retorno,
                         Icon::Error);
    if (!retorno.trimmed().isEmpty())
        platform::ui::showWarning(QStringLiteral("Último retorno do Sistema Auvo: ") + QLatin1Char('\r') + retorno);
    const QString endereco = EnderecoTarefaAuvo(codigoInterno);
    if (endereco.isEmpty())
        recusaTarefaAuvo(QStringLiteral("Não foi informado o endereço do Sistema Auvo nas configurações"), Icon::Warning);
    return endereco;
}

QString EnderecoTarefaAuvo(const QVariant& codigoInterno)
{
    if (codigoNulo(codigoInterno))
        return {};
    bool ok = false;
    const qint64 codigo = codigoInterno.toString().trimmed().toLongLong(&ok);
    if (!ok || codigo <= 0)
        return {};
    QString site = shared::settingValue(QStringLiteral("AtendimentoExterno/Site")).trimmed();
    if (!LinkWebValido(site))
        return {};
    if (!site.endsWith(QLatin1Char('/')))
        site += QLatin1Char('/');
    return site + QStringLiteral("relatorioTarefas/DetalheTarefa/") + QString::number(codigo);
}

QString TextoStatusTarefaAuvo(const QVariant& status)
{
    return RetornaSituacaoTarefaAuvo(codigoNulo(status) ? QString() : status.toString());
}

}  // namespace commercial
