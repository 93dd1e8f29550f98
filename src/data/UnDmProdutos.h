#pragma once

#include "platform/db/DataSet.h"

// The products data module: the commercial operation with its item, service
// and expense rows, and the product. Its datasets run on the main
// connection's IBTransaction; the rules are attached by the areas that own
// them (src/commercial for the operation, src/products for the product).

class TdmProdutos {
public:
    // Builds the datasets on the main connection (closed); their fields are
    // declared from the catalogue at once when the connection is attached,
    // else by DeclaraCampos once it is.
    TdmProdutos();
    void DeclaraCampos();
    TdmProdutos(const TdmProdutos&) = delete;
    TdmProdutos& operator=(const TdmProdutos&) = delete;

    // The operation (mov_nf_comercio), keys from SP_GEN_MOV_NF_COMERCIO_ID
    // given by the save; its situations (fix_st_nf).
    platform::db::DataSet IBQ_NF_Comercio;
    platform::db::DataSet IBQ_ST_NF;
    // The detail rows of the operation (param id_nf_comercio): items (keys
    // from the database generator), services and expenses; and the indirect
    // expenses of every operation.
    platform::db::DataSet IBQ_NF_Comercio_Item;
    platform::db::DataSet IBQ_Comercio_Servico;
    platform::db::DataSet IBQ_NF_Comercio_Despesa;
    platform::db::DataSet IBQ_CadastroDesepesasNF;
    // The print models, for the number of services a model holds.
    platform::db::Query IBQ_FIX_MODELO_DOC;

    // The product (cad_product) by name, and a second dataset of products
    // without update statements.
    platform::db::DataSet IBQ_Produto;
    platform::db::DataSet IBQ_Produtos;

    // The price tables (tab_tabela_preco, by name) and the product prices of
    // the tables (tab_preco_tabela).
    platform::db::DataSet IBQ_Tabela_Preco;
    platform::db::DataSet IBQ_Tabela_Preco_Produto;
    // A product's identification codes (cad_produto_codigo), its suppliers
    // (tab_produto_fornecedor) and its prices by quantity
    // (cad_produto_preco_qtd).
    platform::db::DataSet IBQ_CodigoIdentificacaoProduto;
    platform::db::DataSet IBQ_ProdutoFornecedor;
    platform::db::DataSet IBQ_ProdutoPrecoQtd;
    // A product's composition (param idProduto): its raw materials (by line
    // number), inputs and labour; each line shows its component's name, unit
    // and unit value (lookups over the two lists below, reopened by the
    // rules whenever a composition opens) and the calculated calcValorTotal.
    platform::db::DataSet IBQ_ProdutoMateriaPrima;
    platform::db::DataSet IBQ_ProdutoInsumo;
    platform::db::DataSet IBQ_ProdutoMaoObra;
    platform::db::Query IBQ_ComponenteProduto;  // id_produto, nm_produto, ds_unidade, vl_preco_base
    platform::db::Query IBQ_ComponenteServico;  // id_servico, nm_servico, ds_unidade, vl_servico

    // The registers that classify products: types (TAB_TIPO_PRODUTO),
    // groups (TAB_GRUPO_PRODUTO), protective equipment (tab_epi) and risk
    // signs (TAB_SINALIZACAO_RISCO), each by name.
    platform::db::DataSet IBQ_TipoProduto;
    platform::db::DataSet IBQ_GrupoProduto;
    platform::db::DataSet IBQ_EPI;
    platform::db::DataSet IBQ_SinalizacaoRisco;
    platform::db::DataSet IBQ_ReducaoComissao;  // the commission reductions by discount
    // The sales targets of each seller per month (tab_meta_venda); the
    // average prices and evaluations are the database's.
    platform::db::DataSet IBQ_MetaVenda;

    // False when another row than `idPrecoTabela` (<= 0: none, a new row)
    // already prices the product in the table; true otherwise.
    bool ExisteProdutoTabelaPreco(int idTabelaPreco, int idProduto, int idPrecoTabela);

    // Work queries of the handlers, on IBTransaction.
    platform::db::Query IBQ_Gen;
    platform::db::Query IBQ_Procura;
    platform::db::Query IBQ_PesquisaCodigoProduto;
    // The next product code (SP_GEN_CAD_PRODUTO_CD_PRODUTO, output ID).
    platform::db::StoredProc IBS_GEN_CD_PRODUTO;

    // --- phases, loading orders, weighing, transport documents, vehicles ---
    // The process phases (fix_situacao_orcamento, by name) and the loading
    // orders of the expedition (mov_ordem_carregamento, with the calculated
    // calcSituacaoCancelada and the users' names lkOperador and
    // lkUsuarioCancelamento).
    platform::db::DataSet IBQ_Situacao_Orcamento;
    platform::db::DataSet IBQ_OrdemCarregamento;
    // The weighing tickets (mov_pesagem).
    platform::db::DataSet IBQ_RegistroPesagem;
    // The CT-e the firm issues (mov_cte), the freight bills it receives from
    // carriers (mov_c_transporte), the MDF-e (mov_mdf), the vehicles
    // (cad_veiculo) and the trailers (cad_veiculo_reboque).
    platform::db::DataSet IBQ_MOV_CTE;
    platform::db::DataSet IBQ_Mov_c_Transporte;
    platform::db::DataSet IBQ_MOV_MDF;
    platform::db::DataSet IBQ_CAD_VEICULO;
    platform::db::DataSet IBQ_CAD_VEICULO_REBOQUE;

private:
    void PreparaTransporte();
    void DeclaraCamposTransporte();
    void DeclaraCamposComposicaoClassificacao();
    bool declarados_ = false;
};

// The one instance, created by the program after DmDezeridi (null before and
// after).
extern TdmProdutos* dmProdutos;
