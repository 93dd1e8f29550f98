#include "data/UnDMEstoque.h"

#include "data/UnCamposConsulta.h"
#include "shared/MainConnection.h"

using data::CampoConsulta;
using platform::db::DataSet;
using platform::db::FieldType;

TdmEstoque* dmEstoque = nullptr;

namespace {

constexpr FieldType kEstoqueInteiro = FieldType::Integer;
constexpr FieldType kEstoqueTexto = FieldType::VarChar;
constexpr FieldType kEstoqueDecimal = FieldType::Numeric;

void preparaConsultaEstoque(DataSet& ds, const char* nome, const char* sql, std::initializer_list<CampoConsulta> campos)
{
    auto& c = shared::mainConnection();
    ds.setDatabase(&c.IBDezeridi);
    ds.setTransaction(&c.IBTransaction);
    ds.objectName = QString::fromLatin1(nome);
    ds.setSql(QString::fromLatin1(sql));
    ds.cachedUpdates = false;
    ds.setUpdateObject(false);
    data::declaraCamposConsulta(ds, campos);
}

// Every row the procedure gives, also one whose product no longer exists.
const char* const kPosicaoEstoque =
    "select p.id_produto, p.cd_produto, p.nm_produto, p.ds_unidade, p.vl_custo, p.ds_produto_nf, p.cd_produto_fab,"
    " e.estoqueatual"
    " from retorna_posicao_estoque(:idEmpresa, null, :DataMovimento, 4) e"
    " left join cad_produto p on p.id_produto = e.iidproduto ";

}  // namespace

TdmEstoque::TdmEstoque()
{
    auto& c = shared::mainConnection();
    IBQ_Aux.setDatabase(&c.IBDezeridi);
    IBQ_Aux.setTransaction(&c.IBTransaction);
    preparaConsultaEstoque(IBQ_NossaEmpresa, "IBQ_NossaEmpresa",
                           "select id_pessoa, nm_pesquisa from cad_pessoa where ct_empresa = 'S' order by nm_pesquisa",
                           {{"ID_PESSOA", kEstoqueInteiro}, {"NM_PESQUISA", kEstoqueTexto, 40}});
    preparaConsultaEstoque(IBQ_Fabricante, "IBQ_Fabricante",
                           "select id_pessoa, nm_pesquisa from cad_pessoa where ct_fabrica = 'S' order by nm_pesquisa",
                           {{"ID_PESSOA", kEstoqueInteiro}, {"NM_PESQUISA", kEstoqueTexto, 40}});
    preparaConsultaEstoque(IBQ_TipoProduto, "IBQ_TipoProduto",
                           "select id_tp_produto, nm_tp_produto from tab_tipo_produto order by nm_tp_produto",
                           {{"ID_TP_PRODUTO", kEstoqueInteiro}, {"NM_TP_PRODUTO", kEstoqueTexto, 30}});
    preparaConsultaEstoque(IBQ_GrupoProduto, "IBQ_GrupoProduto",
                           "select id_gr_produto, nm_gr_produto, sg_gr_produto, id_centro_custo from tab_grupo_produto"
                           " order by nm_gr_produto",
                           {{"ID_GR_PRODUTO", kEstoqueInteiro},
                            {"NM_GR_PRODUTO", kEstoqueTexto, 40},
                            {"SG_GR_PRODUTO", kEstoqueTexto, 5},
                            {"ID_CENTRO_CUSTO", kEstoqueInteiro}});
    // Product applications are the activities.
    preparaConsultaEstoque(IBQ_AplicacaoProduto, "IBQ_AplicacaoProduto",
                           "select id_atividade, nm_atividade from tab_atividade order by nm_atividade",
                           {{"ID_ATIVIDADE", kEstoqueInteiro}, {"NM_ATIVIDADE", kEstoqueTexto, 30}});
    const QByteArray porNome = QByteArray(kPosicaoEstoque) + "order by p.nm_produto";
    preparaConsultaEstoque(IBQ_Produtos, "IBQ_Produtos", porNome.constData(),
                           {{"ID_PRODUTO", kEstoqueInteiro},
                            {"CD_PRODUTO", kEstoqueTexto, 60},
                            {"NM_PRODUTO", kEstoqueTexto, 120},
                            {"DS_UNIDADE", kEstoqueTexto, 3},
                            {"VL_CUSTO", kEstoqueDecimal, 18, 4},
                            {"DS_PRODUTO_NF", kEstoqueTexto, 120},
                            {"CD_PRODUTO_FAB", kEstoqueTexto, 60}});
    const QByteArray porFabricante = QByteArray(kPosicaoEstoque) + "order by p.cd_produto_fab";
    preparaConsultaEstoque(IBQ_Produtos_Fabricante, "IBQ_Produtos_Fabricante", porFabricante.constData(),
                           {{"ID_PRODUTO", kEstoqueInteiro},
                            {"CD_PRODUTO", kEstoqueTexto, 60},
                            {"NM_PRODUTO", kEstoqueTexto, 120},
                            {"DS_UNIDADE", kEstoqueTexto, 3},
                            {"VL_CUSTO", kEstoqueDecimal, 18, 4},
                            {"ESTOQUEATUAL", kEstoqueDecimal, 9, 3},
                            {"CD_PRODUTO_FAB", kEstoqueTexto, 60},
                            {"DS_PRODUTO_NF", kEstoqueTexto, 120}});
}
