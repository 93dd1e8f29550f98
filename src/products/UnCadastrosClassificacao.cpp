#include "products/UnCadastrosClassificacao.h"
#include "people/UnAppForcaVenda.h"
#include "people/UnAppForcaVendaProduto.h"
#include "platform/core/Abort.h"
#include "platform/core/Messages.h"
#include "platform/db/DataSet.h"
#include "platform/db/Sql.h"
#include "shared/MainConnection.h"
#include "shared/UnWeb.h"

using platform::db::Rows;

namespace products {

namespace {

[[noreturn]] void recusaGrupoApp(const QString& texto)
{
    platform::ui::messageBox(texto, platform::ui::Icon::Error);
    throw platform::SilentAbort{};
}

QString textoGrupoApp(const Rows& r, const char* coluna)
{
    return r.eof() || r[coluna].isNull() ? QString() : r[coluna].asString().trimmed();
}

Rows grupoApp(int idGrupo)
{
    return platform::db::firstRow(shared::mainConnection().IBTransaction,
                                  QStringLiteral("select NM_GR_PRODUTO, ID_APP_FORCA_VENDA, ST_SITUACAO_APP"
                                                 " from tab_grupo_produto where id_gr_produto = :id"),
                                  {{"id", idGrupo}});
}

}  // namespace

QString SqlGruposIBSCBS() { return QStringLiteral("select * from TAB_GRUPO_IBS_CBS order by DS_GRUPO_IBS_CBS"); }
QString SqlProdutosBase() { return QStringLiteral("select * from CAD_PRODUTO_BASE order by NM_PRODUTO_BASE"); }
QString SqlUnidadesMedida() { return QStringLiteral("select * from TAB_UNID_MEDIDA order by CD_UNID_MEDIDA"); }

void VerificaCodigoUnidadeMedida(platform::db::DataSet& unidade)
{
    const QString codigo = unidade.fieldByName(QStringLiteral("CD_UNID_MEDIDA")).asString().trimmed();
    const int id = unidade.fieldByName(QStringLiteral("ID_UNID_MEDIDA")).asInteger();
    if (codigo.isEmpty() || !unidade.transaction())
        return;
    if (platform::db::exists(*unidade.transaction(),
                             QStringLiteral("select 1 from TAB_UNID_MEDIDA where upper(trim(CD_UNID_MEDIDA)) = :codigo"
                                            " and ID_UNID_MEDIDA <> :id and sign(ID_UNID_MEDIDA) = sign(:id)"),
                             {{QStringLiteral("codigo"), codigo.toUpper()}, {QStringLiteral("id"), id}}))
        platform::ui::refuse(QStringLiteral("Já existe uma Unidade de Medida com o código %1.").arg(codigo));
}
QString SqlEspecificacoesAdicionais()
{
    return QStringLiteral("select * from TAB_ESPECIFICACAO_ADICIONAL order by NM_ESPECIFICACAO_ADICIONAL");
}
QString SqlTiposServico() { return QStringLiteral("select * from FIX_TP_OPERACAO order by DS_TP_OPERACAO"); }
QString SqlListaCentrosCusto()
{
    return QStringLiteral("select id_centro_custo, nm_centro_custo from tab_centro_custo order by nm_centro_custo");
}
QString SqlListaTributacaoISSQN()
{
    return QStringLiteral("select id_opcao_tabela, ds_opcao_tabela from tab_opcao_tabela where id_tabela = 97"
                          " order by ds_opcao_tabela");
}

QString RotuloEspecificacaoAdicional(platform::db::Transaction& tr, const QString& padrao)
{
    const QString texto =
        platform::db::scalarOr<QString>(tr, QStringLiteral("select first 1 DS_ESPECIFICACAO_ADICIONAL from TAB_PARAMETRO"), {},
                                        QString())
            .trimmed();
    return texto.isEmpty() ? padrao : texto;
}

void EnviaGrupoApp(int idGrupo)
{
    people::VerificaAppForcaVendaHabilitado();
    const Rows r = grupoApp(idGrupo);
    if (r.eof())
        return;
    const QString idApp = textoGrupoApp(r, "ID_APP_FORCA_VENDA");
    if (!idApp.isEmpty())
        people::AlteraCategoriaAppForcaVenda(idGrupo, idApp, textoGrupoApp(r, "NM_GR_PRODUTO"));
    else
        people::IncluiCategoriaAppForcaVenda(idGrupo, textoGrupoApp(r, "NM_GR_PRODUTO"));
}

void ExcluiGrupoApp(int idGrupo)
{
    people::VerificaAppForcaVendaHabilitado();
    const Rows r = grupoApp(idGrupo);
    const QString situacao = textoGrupoApp(r, "ST_SITUACAO_APP");
    if (situacao.isEmpty())
        recusaGrupoApp(QStringLiteral("Este registro não foi cadastrado no APP"));
    if (situacao == QLatin1String("4"))
        recusaGrupoApp(QStringLiteral("Este registro já foi excluído no APP"));
    const QString idApp = textoGrupoApp(r, "ID_APP_FORCA_VENDA");
    if (!idApp.isEmpty())
        people::ExcluiCategoriaAppForcaVenda(idGrupo, idApp);
}

QString SomenteDigitosISSQN(const QString& texto)
{
    QString digitos;
    for (const QChar c : texto)
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            digitos += c;
    return digitos;
}

QString CodigoZPLImagem(const QString& arquivoPng, const QString& anterior, QString* erro)
{
    const QString codigo = ConverteImagemZPL(arquivoPng);
    const bool falhou = codigo.trimmed().isEmpty() || codigo.startsWith(QLatin1String("Erro:"));
    if (erro)
        *erro = falhou ? (codigo.trimmed().isEmpty() ? QStringLiteral("Erro: resposta vazia") : codigo) : QString();
    return falhou ? anterior : codigo;
}

}  // namespace products

#include "shell/UnProdutosUsuario.h"

namespace products {

QString SqlListaGruposServico()
{
    return QStringLiteral("select id_grupo_servico, nm_grupo_servico from tab_grupo_servico order by nm_grupo_servico");
}

QString AtualizaListaProdutos(int idUsuario, bool forcar)
{
    QString resultado;
    try {
        resultado = AtualizaProdutosUsuario(idUsuario, forcar ? QStringLiteral("S") : QStringLiteral("N"),
                                            shared::mainConnection().IBDezeridi);
    } catch (const std::exception&) {
        return QStringLiteral("Ocorreram erros na atualização. Entre em contato com o Administrador do sistema.");
    }
    if (resultado == QLatin1String("OK"))
        return QStringLiteral("Processamento concluído com sucesso");
    return QStringLiteral("ATENÇÃO: Não foi possível atualizar as restrições de acesso por produto. Se for necessário, marque "
                          "a opção Forçar a atualização e execute novamente este processo.");
}

}  // namespace products

namespace products {

QString SqlFornecedoresDoProduto(int idProduto)
{
    return QStringLiteral("select * from tab_produto_fornecedor where id_produto = %1 order by id_produto_fornecedor").arg(idProduto);
}

QString SqlListaFornecedores()
{
    return QStringLiteral("select id_pessoa, nm_pesquisa from cad_pessoa where ct_fornecedor = 'S' order by nm_pesquisa");
}

}  // namespace products

namespace products {

QString RotuloUnidadeConversao(platform::db::Transaction& tr, int idSubstituto, const QString& unidadePropria)
{
    const QString propria = unidadePropria.trimmed();
    if (idSubstituto <= 0)
        return QStringLiteral("(") + propria + QStringLiteral(")");
    const QString substituta =
        platform::db::scalarOr<QString>(tr, QStringLiteral("select ds_unidade from cad_produto where id_produto = :id"),
                                        {{"id", idSubstituto}}, QString())
            .trimmed();
    return QStringLiteral("(") + substituta + QStringLiteral(" / ") + propria + QStringLiteral(")");
}

QString UnidadeProdutoBase(platform::db::Transaction& tr, int idProdutoBase)
{
    if (idProdutoBase <= 0)
        return QString();
    return platform::db::scalarOr<QString>(tr, QStringLiteral("select ds_unidade from cad_produto_base where id_produto_base = :id"),
                                           {{"id", idProdutoBase}}, QString())
        .trimmed();
}

}  // namespace products
