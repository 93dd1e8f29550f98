#include "data/UnDmProdutos.h"

#include "data/UnCamposLista.h"
#include "data/UnDmDezeridi.h"
#include "data/UndmLookUp.h"
#include "platform/db/Sql.h"
#include "shared/MainConnection.h"

using platform::db::DataSet;

TdmProdutos* dmProdutos = nullptr;

namespace {

platform::db::Database* bancoProdutos() { return &shared::mainConnection().IBDezeridi; }
platform::db::Transaction* transacaoProdutos() { return &shared::mainConnection().IBTransaction; }

}  // namespace

TdmProdutos::TdmProdutos()
    : IBQ_NF_Comercio(bancoProdutos(), transacaoProdutos()),
      IBQ_ST_NF(bancoProdutos(), transacaoProdutos()),
      IBQ_NF_Comercio_Item(bancoProdutos(), transacaoProdutos()),
      IBQ_Comercio_Servico(bancoProdutos(), transacaoProdutos()),
      IBQ_NF_Comercio_Despesa(bancoProdutos(), transacaoProdutos()),
      IBQ_CadastroDesepesasNF(bancoProdutos(), transacaoProdutos()),
      IBQ_FIX_MODELO_DOC(bancoProdutos(), transacaoProdutos()),
      IBQ_Produto(bancoProdutos(), transacaoProdutos()),
      IBQ_Produtos(bancoProdutos(), transacaoProdutos()),
      IBQ_Tabela_Preco(bancoProdutos(), transacaoProdutos()),
      IBQ_Tabela_Preco_Produto(bancoProdutos(), transacaoProdutos()),
      IBQ_CodigoIdentificacaoProduto(bancoProdutos(), transacaoProdutos()),
      IBQ_ProdutoFornecedor(bancoProdutos(), transacaoProdutos()),
      IBQ_ProdutoPrecoQtd(bancoProdutos(), transacaoProdutos()),
      IBQ_ProdutoMateriaPrima(bancoProdutos(), transacaoProdutos()),
      IBQ_ProdutoInsumo(bancoProdutos(), transacaoProdutos()),
      IBQ_ProdutoMaoObra(bancoProdutos(), transacaoProdutos()),
      IBQ_ComponenteProduto(bancoProdutos(), transacaoProdutos()),
      IBQ_ComponenteServico(bancoProdutos(), transacaoProdutos()),
      IBQ_TipoProduto(bancoProdutos(), transacaoProdutos()),
      IBQ_GrupoProduto(bancoProdutos(), transacaoProdutos()),
      IBQ_EPI(bancoProdutos(), transacaoProdutos()),
      IBQ_SinalizacaoRisco(bancoProdutos(), transacaoProdutos()),
      IBQ_ReducaoComissao(bancoProdutos(), transacaoProdutos()),
      IBQ_MetaVenda(bancoProdutos(), transacaoProdutos()),
      IBQ_Gen(bancoProdutos(), transacaoProdutos()),
      IBQ_Procura(bancoProdutos(), transacaoProdutos()),
      IBQ_PesquisaCodigoProduto(bancoProdutos(), transacaoProdutos()),
      IBS_GEN_CD_PRODUTO(bancoProdutos(), transacaoProdutos())
{
    struct Declaracao {
        DataSet* ds;
        const char* nome;
        const char* sql;
    };
    const Declaracao declaracoes[] = {
        {&IBQ_NF_Comercio, "IBQ_NF_Comercio", "select * from Mov_nf_Comercio"},
        {&IBQ_ST_NF, "IBQ_ST_NF", "select * from FIX_ST_NF order by nm_st_nf"},
        {&IBQ_NF_Comercio_Item, "IBQ_NF_Comercio_Item",
         "select * from mov_nf_comercio_item where id_nf_comercio = :id_nf_comercio "
         "order by ds_observacoes, no_kit, no_item, id_nf_comercio_item"},
        {&IBQ_Comercio_Servico, "IBQ_Comercio_Servico",
         "select * from mov_nf_comercio_servico where id_nf_comercio = :id_nf_comercio"},
        {&IBQ_NF_Comercio_Despesa, "IBQ_NF_Comercio_Despesa",
         "select * from mov_nf_comercio_despesa where id_nf_comercio = :id_nf_comercio order by 1 desc"},
        {&IBQ_CadastroDesepesasNF, "IBQ_CadastroDesepesasNF",
         "select * from mov_nf_comercio_despesa where st_incluir_valor <> 'S' order by 1 desc"},
        {&IBQ_Produto, "IBQ_Produto", "select * from cad_produto order by nm_produto"},
        {&IBQ_Produtos, "IBQ_Produtos", "select * from CAD_PRODUTO order by nm_produto"},
        {&IBQ_Tabela_Preco, "IBQ_Tabela_Preco", "select * from TAB_TABELA_PRECO order by ds_tabela_preco"},
        {&IBQ_Tabela_Preco_Produto, "IBQ_Tabela_Preco_Produto", "select tpt.* from TAB_PRECO_TABELA tpt"},
        {&IBQ_CodigoIdentificacaoProduto, "IBQ_CodigoIdentificacaoProduto",
         "select * from cad_produto_codigo cpc order by cpc.ct_categoria, cpc.cd_produto"},
        {&IBQ_ProdutoFornecedor, "IBQ_ProdutoFornecedor", "select * from tab_produto_fornecedor"},
        {&IBQ_ProdutoPrecoQtd, "IBQ_ProdutoPrecoQtd", "select * from cad_produto_preco_qtd order by qt_minima"},
        {&IBQ_ProdutoMateriaPrima, "IBQ_ProdutoMateriaPrima",
         "select * from tab_produto_materia_prima where id_produto = :idProduto order by no_item"},
        {&IBQ_ProdutoInsumo, "IBQ_ProdutoInsumo", "select * from tab_produto_insumo where id_produto = :idProduto"},
        {&IBQ_ProdutoMaoObra, "IBQ_ProdutoMaoObra", "select * from tab_produto_mao_obra where id_produto = :idProduto"},
        {&IBQ_TipoProduto, "IBQ_TipoProduto", "select * from TAB_TIPO_PRODUTO order by nm_tp_produto"},
        {&IBQ_GrupoProduto, "IBQ_GrupoProduto", "select * from TAB_GRUPO_PRODUTO order by nm_gr_produto"},
        {&IBQ_EPI, "IBQ_EPI", "select * from tab_epi order by nm_epi"},
        {&IBQ_SinalizacaoRisco, "IBQ_SinalizacaoRisco", "select * from TAB_SINALIZACAO_RISCO order by nm_risco"},
        {&IBQ_ReducaoComissao, "IBQ_ReducaoComissao", "select * from tab_comissao_reducao order by po_desconto_maximo"},
        {&IBQ_MetaVenda, "IBQ_MetaVenda", "select * from tab_meta_venda"},
    };
    for (const Declaracao& d : declaracoes) {
        d.ds->objectName = QString::fromLatin1(d.nome);
        d.ds->setSql(QString::fromLatin1(d.sql));
    }
    IBQ_Produtos.setUpdateObject(false);
    IBQ_NF_Comercio_Item.setGenerator(
        {QStringLiteral("GEN_MOV_NF_COMERCIO_ITEM_ID"), QStringLiteral("ID_NF_COMERCIO_ITEM"), 1, DataSet::GeneratorApply::OnServer});
    IBQ_FIX_MODELO_DOC.setSql(QStringLiteral("select * from fix_modelo_doc"));
    IBQ_ComponenteProduto.setSql(QStringLiteral("select id_produto, nm_produto, ds_unidade, vl_preco_base from cad_produto"));
    IBQ_ComponenteServico.setSql(QStringLiteral("select id_servico, nm_servico, ds_unidade, vl_servico from tab_servico"));
    IBS_GEN_CD_PRODUTO.setProcedureName(QStringLiteral("SP_GEN_CAD_PRODUTO_CD_PRODUTO"));
    PreparaTransporte();
    if (shared::mainConnection().IBDezeridi.connected())
        DeclaraCampos();
}

void TdmProdutos::DeclaraCampos()
{
    if (declarados_)
        return;
    data::declareTableFields(IBQ_NF_Comercio, QStringLiteral("MOV_NF_COMERCIO"));
    // The totals and taxes of the header, as tab 1 shows them.
    for (const char* total : {"VL_PRODUTOS", "VL_SERVICO", "VL_FRETE", "VL_SEGURO", "VL_OUT_DESPESAS", "VL_IPI", "VL_DESCONTO",
                              "VL_BASE_ICMS", "VL_ICMS", "VL_BASE_ICMS_SUBST", "VL_ICMS_SUBST", "VL_TOTAL_NF"})
        IBQ_NF_Comercio.fieldDef(QLatin1String(total)).displayFormat = QStringLiteral("###,###,##0.00");
    data::declareTableFields(IBQ_ST_NF, QStringLiteral("FIX_ST_NF"));
    data::declareTableFields(IBQ_NF_Comercio_Item, QStringLiteral("MOV_NF_COMERCIO_ITEM"));
    data::declareTableFields(IBQ_Comercio_Servico, QStringLiteral("MOV_NF_COMERCIO_SERVICO"));
    data::declareTableFields(IBQ_NF_Comercio_Despesa, QStringLiteral("MOV_NF_COMERCIO_DESPESA"));
    data::declareTableFields(IBQ_CadastroDesepesasNF, QStringLiteral("MOV_NF_COMERCIO_DESPESA"));
    data::declareTableFields(IBQ_Produto, QStringLiteral("CAD_PRODUTO"));
    data::declareTableFields(IBQ_Produtos, QStringLiteral("CAD_PRODUTO"));
    // The product selection is each user's own (tab_produto_selecionado):
    // the product's former mark is no column of the register's grid nor of
    // the workbook the toolbar writes from it.
    for (DataSet* produto : {&IBQ_Produto, &IBQ_Produtos})
        produto->fieldDef(QStringLiteral("ST_SELECIONADO")).visible = false;
    data::declareTableFields(IBQ_Tabela_Preco, QStringLiteral("TAB_TABELA_PRECO"));
    data::declareTableFields(IBQ_Tabela_Preco_Produto, QStringLiteral("TAB_PRECO_TABELA"));
    data::declareTableFields(IBQ_CodigoIdentificacaoProduto, QStringLiteral("CAD_PRODUTO_CODIGO"));
    data::declareTableFields(IBQ_ProdutoFornecedor, QStringLiteral("TAB_PRODUTO_FORNECEDOR"));
    data::declareTableFields(IBQ_ProdutoPrecoQtd, QStringLiteral("CAD_PRODUTO_PRECO_QTD"));
    data::declareTableFields(IBQ_ProdutoMateriaPrima, QStringLiteral("TAB_PRODUTO_MATERIA_PRIMA"));
    data::declareTableFields(IBQ_ProdutoInsumo, QStringLiteral("TAB_PRODUTO_INSUMO"));
    data::declareTableFields(IBQ_ProdutoMaoObra, QStringLiteral("TAB_PRODUTO_MAO_OBRA"));
    data::declareTableFields(IBQ_TipoProduto, QStringLiteral("TAB_TIPO_PRODUTO"));
    data::declareTableFields(IBQ_GrupoProduto, QStringLiteral("TAB_GRUPO_PRODUTO"));
    // The app situation shows by its description, on the forms and in the
    // grids, where the rows keep its code.
    for (DataSet* ds : {&IBQ_Produto, &IBQ_Tabela_Preco, &IBQ_GrupoProduto}) {
        data::declaraCamposLista(*ds, data::camposListaSituacaoApp());
        platform::db::FieldDef& situacao = ds->fieldDef(QStringLiteral("lkDescricaoSituacaoApp"));
        situacao.displayLabel = QStringLiteral("Situação no APP");
        situacao.readOnly = true;
        ds->fieldDef(QStringLiteral("ST_SITUACAO_APP")).visible = false;
    }
    data::declareTableFields(IBQ_EPI, QStringLiteral("TAB_EPI"));
    data::declareTableFields(IBQ_SinalizacaoRisco, QStringLiteral("TAB_SINALIZACAO_RISCO"));
    data::declareTableFields(IBQ_ReducaoComissao, QStringLiteral("TAB_COMISSAO_REDUCAO"));
    data::declareTableFields(IBQ_MetaVenda, QStringLiteral("TAB_META_VENDA"));
    for (const char* campo : {"VL_META_VENDA", "VL_META_PRECO", "VL_OBTIDO_VENDA", "VL_OBTIDO_PRECO", "PO_META_VENDA",
                              "PO_META_UNIDADE", "PO_META_PRECO"})
        IBQ_MetaVenda.fieldDef(QLatin1String(campo)).displayFormat = QStringLiteral("###,###,##0.00");
    for (const char* campo : {"VL_META_PRECO", "VL_OBTIDO_VENDA", "QT_OBTIDA_UNIDADE", "VL_OBTIDO_PRECO", "PO_META_VENDA",
                              "PO_META_UNIDADE", "PO_META_PRECO"})
        IBQ_MetaVenda.fieldDef(QLatin1String(campo)).readOnly = true;
    declarados_ = true;
    DeclaraCamposComposicaoClassificacao();
    DeclaraCamposTransporte();
    using platform::db::FieldDef;
    using platform::db::FieldKind;
    using platform::db::FieldType;
    auto calculado = [](DataSet& ds, const char* nome, FieldType tipo, int tamanho = 20) {
        FieldDef def;
        def.name = QString::fromLatin1(nome);
        def.kind = FieldKind::Calculated;
        def.type = tipo;
        def.size = tamanho;
        if (tipo == FieldType::Numeric) {
            def.precision = 18;
            def.scale = 4;
        }
        ds.addField(def);
    };
    calculado(IBQ_NF_Comercio, "RazaoSocial", FieldType::VarChar, 50);
    calculado(IBQ_NF_Comercio, "Cidade", FieldType::VarChar, 30);
    calculado(IBQ_NF_Comercio, "Estado", FieldType::VarChar, 2);
    calculado(IBQ_NF_Comercio, "ModeloDocumento", FieldType::VarChar, 5);
    calculado(IBQ_NF_Comercio, "nmSTNF", FieldType::VarChar, 30);
    for (const char* valor : {"VL_COMISSAOVENDEDOR", "VL_COMISSAO2", "VL_COMISSAO3", "VL_COMISSAO4", "VL_COMISSAO5",
                              "VL_COMISSAOTOTAL", "VL_PO_TOTAL", "VL_COMISSAO_PRODUTOSTOTAL", "calcValorPagar"})
        calculado(IBQ_NF_Comercio, valor, FieldType::Numeric);
    IBQ_NF_Comercio.fieldDef(QStringLiteral("nmSTNF")).displayLabel = QStringLiteral("Situação do Documento");
    calculado(IBQ_NF_Comercio_Item, "vlTotal", FieldType::Numeric);
    calculado(IBQ_NF_Comercio_Item, "origmerctribicms", FieldType::VarChar, 8);
    calculado(IBQ_NF_Comercio_Item, "LocalProduto", FieldType::VarChar, 10);
    calculado(IBQ_NF_Comercio_Item, "cdProduto", FieldType::VarChar, 60);
    calculado(IBQ_NF_Comercio_Item, "lkCodigoProdutoNF", FieldType::VarChar, 60);
    calculado(IBQ_NF_Comercio_Item, "calcVL_CUSTO_REAL_GRID", FieldType::Numeric);
    IBQ_NF_Comercio_Item.fieldDef(QStringLiteral("calcVL_CUSTO_REAL_GRID")).displayFormat = QStringLiteral("#,##0.0000");
    // The items grid of the operation form.
    IBQ_NF_Comercio_Item.showFields({{QStringLiteral("NO_ITEM"), QStringLiteral("Item")},
                                     {QStringLiteral("cdProduto"), QStringLiteral("Código Interno")},
                                     {QStringLiteral("lkCodigoProdutoNF"), QStringLiteral("Código p/ NF")},
                                     {QStringLiteral("NM_PRODUTO"), QStringLiteral("Descrição p/ NF")},
                                     {QStringLiteral("QT_PRODUTO"), QStringLiteral("Qtde")},
                                     {QStringLiteral("VL_UNITARIO"), QStringLiteral("Valor Unitário")},
                                     {QStringLiteral("CD_SITUACAO_TRIBUTARIA"), QStringLiteral("CST")},
                                     {QStringLiteral("CD_CSOSN"), QStringLiteral("CSOSN")},
                                     {QStringLiteral("CD_CFOP"), QStringLiteral("CFOP")},
                                     {QStringLiteral("PO_ALIQ_ICMS"), QStringLiteral("% ICMS")},
                                     {QStringLiteral("PO_ALIQ_IPI"), QStringLiteral("% IPI")},
                                     {QStringLiteral("CT_REVENDEDOR"), QStringLiteral("Uso")},
                                     {QStringLiteral("PO_COMISSAO"), QStringLiteral("% Comissão Venda")},
                                     {QStringLiteral("PO_COMISSAO_SUPERVISOR"), QStringLiteral("% Comissão Supervisor")},
                                     {QStringLiteral("DS_OBSERVACOES"), QStringLiteral("Local  de Aplicação")},
                                     {QStringLiteral("NO_KIT"), QStringLiteral("Nº do Kit")},
                                     {QStringLiteral("QT_KIT"), QStringLiteral("Qtde de Kits")},
                                     {QStringLiteral("QT_PRODUTO_KIT"), QStringLiteral("Qtde Usado no Kit")},
                                     {QStringLiteral("ID_NF_COMERCIO_ITEM"), QStringLiteral("ID do Item")},
                                     {QStringLiteral("ID_ITEM_ORIGEM"), QStringLiteral("ID do Item de Origem")},
                                     {QStringLiteral("ID_ORDEM_CARREGAMENTO"), QStringLiteral("Nº Carregamento")},
                                     {QStringLiteral("NO_ADICAO"), QStringLiteral("Adição DI")},
                                     {QStringLiteral("NO_ITEM_ADICAO"), QStringLiteral("Item Adição DI")},
                                     {QStringLiteral("calcVL_CUSTO_REAL_GRID"), QStringLiteral("Custo Real")}});
    for (DataSet* detalhe : {&IBQ_NF_Comercio_Item, &IBQ_Comercio_Servico, &IBQ_NF_Comercio_Despesa, &IBQ_CadastroDesepesasNF})
        detalhe->fieldDef(QStringLiteral("ID_NF_COMERCIO")).required = true;
}

void TdmProdutos::DeclaraCamposComposicaoClassificacao()
{
    using platform::db::FieldDef;
    using platform::db::FieldKind;
    using platform::db::FieldType;
    struct Composicao {
        DataSet* ds;
        const char* componente;
        const char* nome;  // lookup name of the component
        platform::db::Query* lista;
        const char* chaveLista;
        const char* nomeLista;
        const char* valorLista;
    };
    const Composicao composicoes[] = {
        {&IBQ_ProdutoMateriaPrima, "ID_MATERIA_PRIMA", "lkMateriaPrima", &IBQ_ComponenteProduto, "ID_PRODUTO", "NM_PRODUTO", "VL_PRECO_BASE"},
        {&IBQ_ProdutoInsumo, "ID_INSUMO", "lkInsumo", &IBQ_ComponenteProduto, "ID_PRODUTO", "NM_PRODUTO", "VL_PRECO_BASE"},
        {&IBQ_ProdutoMaoObra, "ID_SERVICO", "lkServico", &IBQ_ComponenteServico, "ID_SERVICO", "NM_SERVICO", "VL_SERVICO"},
    };
    for (const Composicao& c : composicoes) {
        auto lookup = [&c](const char* nome, const char* resultado, FieldType tipo, int tamanho) {
            FieldDef def;
            def.name = QString::fromLatin1(nome);
            def.kind = FieldKind::Lookup;
            def.type = tipo;
            def.size = tamanho;
            if (tipo == FieldType::Numeric) {
                def.precision = 18;
                def.scale = 4;
            }
            def.keyFields = QString::fromLatin1(c.componente);
            def.lookupDataSet = c.lista;
            def.lookupKeyFields = QString::fromLatin1(c.chaveLista);
            def.lookupResultField = QString::fromLatin1(resultado);
            c.ds->addField(def);
        };
        lookup(c.nome, c.nomeLista, FieldType::VarChar, 100);
        lookup("lkUnidade", "DS_UNIDADE", FieldType::VarChar, 6);
        lookup("lkValorUnitario", c.valorLista, FieldType::Numeric, 20);
        FieldDef total;
        total.name = QStringLiteral("calcValorTotal");
        total.kind = FieldKind::Calculated;
        total.type = FieldType::Numeric;
        total.precision = 18;
        total.scale = 4;
        total.displayFormat = QStringLiteral("###,##0.00");
        c.ds->addField(total);
    }
    IBQ_TipoProduto.fieldDef(QStringLiteral("NM_TP_PRODUTO")).required = true;
    IBQ_TipoProduto.fieldDef(QStringLiteral("NM_TP_PRODUTO")).displayLabel = QStringLiteral("Nome do Tipo de Produto");
    IBQ_TipoProduto.fieldDef(QStringLiteral("CT_AVALIACAO_META_VENDA")).displayLabel = QStringLiteral("Incluir na Meta de Venda");
    IBQ_GrupoProduto.fieldDef(QStringLiteral("NM_GR_PRODUTO")).required = true;
    IBQ_EPI.fieldDef(QStringLiteral("NM_EPI")).required = true;
    IBQ_EPI.fieldDef(QStringLiteral("NM_EPI")).displayLabel = QStringLiteral("Nome do EPI");
    IBQ_SinalizacaoRisco.fieldDef(QStringLiteral("NM_RISCO")).required = true;
    IBQ_SinalizacaoRisco.fieldDef(QStringLiteral("NM_RISCO")).displayLabel = QStringLiteral("Nome do Risco");
    IBQ_ReducaoComissao.fieldDef(QStringLiteral("PO_DESCONTO_MAXIMO")).displayLabel = QStringLiteral("Desconto Acima de");
    IBQ_ReducaoComissao.fieldDef(QStringLiteral("PO_REDUCAO_COMISSAO")).displayLabel = QStringLiteral("Redução da Comissão");
    // The category flags other screens test; the types register does not show them.
    for (const char* c : {"CT_MAT_PRIMA", "CT_MERCADORIA", "CT_EMBALAGEM", "CT_ELABORACAO", "CT_ACABADO", "CT_EM_USO",
                          "CT_CONSUMO", "CT_EQUIPAMENTO", "CT_MAT_DIRETO", "CT_MAT_INDIRETO", "CT_MAT_SEGURANCA", "CT_FERRAMENTA"})
        IBQ_TipoProduto.fieldDef(QString::fromLatin1(c)).visible = false;
    auto rotulo = [](DataSet& ds, const char* campo, const char* texto) {
        ds.fieldDef(QString::fromLatin1(campo)).displayLabel = QString::fromUtf8(texto);
    };
    rotulo(IBQ_ProdutoPrecoQtd, "QT_MINIMA", "Qtde. Mínima");
    rotulo(IBQ_ProdutoPrecoQtd, "PC_VENDA", "Preço Unitário");
    rotulo(IBQ_ProdutoPrecoQtd, "PO_DESCONTO", "% Desconto");
    rotulo(IBQ_ProdutoPrecoQtd, "VL_MARKUP", "Mark-Up");
    rotulo(IBQ_ProdutoPrecoQtd, "ST_LOJA_VIRTUAL", "Disponível na Loja Virtual");
    IBQ_ProdutoPrecoQtd.fieldDef(QStringLiteral("ID_PRODUTO")).visible = false;
    // The price rows' grid: table, product, prices and dates; the user, the
    // discount and the sales-force app's marks stay off it.
    rotulo(IBQ_Tabela_Preco_Produto, "ST_ATIVO", "Ativo");
    rotulo(IBQ_Tabela_Preco_Produto, "DT_ULTIMO_REAJUSTE", "Último Reajuste");
    rotulo(IBQ_Tabela_Preco_Produto, "VL_ULTIMO_PRECO", "Preço Anterior");
    rotulo(IBQ_Tabela_Preco_Produto, "VL_PRECO_BASE", "Preço Base");
    for (const char* c : {"ID_USUARIO", "PO_DESCONTO", "ID_APP_FORCA_VENDA", "DS_RETORNO_API_APP", "DS_MENSAGEM_API_APP",
                          "ST_SITUACAO_APP"})
        IBQ_Tabela_Preco_Produto.fieldDef(QString::fromLatin1(c)).visible = false;
    // The product's code for invoices, through the product codes list; kept
    // off the grid, which shows the internal code.
    if (dmLookUp && dmLookUp->possui(QStringLiteral("IBQ_CodigoNFProduto"))) {
        FieldDef codigoNF;
        codigoNF.name = QStringLiteral("lkCodigoProdutoNF");
        codigoNF.kind = FieldKind::Lookup;
        codigoNF.size = 60;
        codigoNF.visible = false;
        codigoNF.displayLabel = QStringLiteral("Código p/ NF");
        codigoNF.keyFields = QStringLiteral("ID_PRODUTO");
        codigoNF.lookupDataSet = &dmLookUp->lista(QStringLiteral("IBQ_CodigoNFProduto"));
        codigoNF.lookupKeyFields = QStringLiteral("id_produto");
        codigoNF.lookupResultField = QStringLiteral("cd_produto_fab");
        IBQ_Tabela_Preco_Produto.addField(codigoNF);
    }
}

bool TdmProdutos::ExisteProdutoTabelaPreco(int idTabelaPreco, int idProduto, int idPrecoTabela)
{
    // Read on the forms' transaction, where the price rows are edited; true
    // when no other row prices the product.
    return !platform::db::exists(*transacaoProdutos(),
                                QStringLiteral("select 1 from tab_preco_tabela where id_tabela_preco = :tabela "
                                               "and id_produto = :produto and id_preco_tabela <> :chave"),
                                {{"tabela", idTabelaPreco}, {"produto", idProduto}, {"chave", idPrecoTabela}});
}
