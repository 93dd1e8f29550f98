-- Product register: one row per product, with its codes, descriptions,
-- fiscal data, prices and their history, stock and purchase settings,
-- royalty participation and the state of its publication to the
-- sales-force app. Codes, compositions, quantity prices and suppliers live
-- in their own tables.

create table CAD_PRODUTO (
    ID_PRODUTO                      integer not null,
    -- internal code, drawn from SP_GEN_CAD_PRODUTO_CD_PRODUTO when left empty
    CD_PRODUTO                      varchar(60),
    -- code printed on fiscal documents, defaults to the internal code
    CD_PRODUTO_FAB                  varchar(60),
    -- registration number
    NO_REGISTRO                     varchar(15),
    NM_PRODUTO                      varchar(120) not null,
    -- description printed on fiscal documents
    DS_PRODUTO_NF                   varchar(120),
    NM_PRODUTO_REDUZIDO             varchar(29),
    -- stock unit
    DS_UNIDADE                      varchar(3) not null,
    -- package quantity as free text
    DS_QTDE_EMBALAGEM               varchar(20),
    ID_TP_PRODUTO                   integer,
    ID_GR_PRODUTO                   integer,
    -- application of the product (tab_atividade)
    ID_ATIVIDADE                    integer,
    ID_CENTRO_CUSTO                 integer,
    -- client the product belongs to (cad_pessoa)
    ID_CLIENTE                      integer,
    DT_CADASTRO                     date,
    -- mark of the product selection list, shared by every user
    ST_SELECIONADO                  char(1),
    -- eight market segments
    CT_OUTROS_2                     char(1),
    CT_OUTROS_3                     char(1),
    CT_OUTROS_4                     char(1),
    CT_OUTROS_5                     char(1),
    CT_OUTROS_6                     char(1),
    CT_OUTROS_7                     char(1),
    CT_OUTROS_8                     char(1),
    CT_OUTROS_9                     char(1),

    -- unit weights in kg
    PESO_BRUTO                      numeric(9,3),
    PESO_LIQUIDO                    numeric(9,3),
    -- package dimensions in cm
    VL_COMPRIMENTO                  numeric(9,1),
    VL_LARGURA                      numeric(9,1),
    VL_ALTURA                       numeric(9,1),
    -- unit volume in cm3, length x width x height
    VL_VOLUME_UNIT                  numeric(18,1),
    -- units per box
    QT_DA_CAIXA                     integer,
    -- label model for the package (fix_modelo_doc)
    ID_MODELO_ETIQUETA              integer,
    -- indication / purpose
    DS_FINALIDADE                   varchar(80),
    ID_ESPECIFICACAO_ADICIONAL      integer,
    -- shelf life and its unit (option list)
    QT_VALIDADE                     integer,
    ID_TP_VALIDADE                  integer,
    QT_MESES_GARANTIA               integer,
    -- track the product by serial number
    ST_RASTREAR_NO_SERIE            char(1),
    -- internal notes
    TX_DADOS_ADICIONAIS             blob sub_type text,
    -- technical data of the product
    TX_ESPECIFICACOES               blob sub_type text,
    DS_MODO_USAR                    blob sub_type text,
    DS_COMPOSICAO                   blob sub_type text,
    TX_PRECAUCOES                   blob sub_type text,
    -- text copied into commercial operations
    TX_OBS_NF                       blob sub_type text,

    -- goods origin (fix_origem_merc)
    ID_ORIGEM_MERC                  integer,
    -- NCM code, formatted 0000.00.00
    DS_CODIGO_IPI                   varchar(10),
    ID_GRUPO_ICMS                   integer,
    ID_GRUPO_IBS_CBS                integer,
    CD_CEST                         varchar(7),
    -- listed in annex XXVII of ICMS agreement 52/2017
    ST_ANEXO_27_CONV_52_2017        char(1),
    -- state tax-benefit code
    CD_BENEF_FISCAL                 varchar(10),
    CD_CST_IPI_ENT                  varchar(2),
    CD_CST_IPI_SAI                  varchar(2),
    PO_ALIQUOTA_IPI                 numeric(4,2),
    -- IPI legal-framework code
    CD_ENQUADRAMENTO_IPI            varchar(3),
    -- "T" bought from third parties, "P" own production
    CD_FORMA_OBTENCAO               char(1),
    -- taxation unit (tab_unid_medida) and the factor from the stock unit
    ID_UNID_TRIB                    integer,
    VL_FATOR_UNID_TRIB              numeric(18,6),
    CD_GTIN                         varchar(14),
    -- TIPI exception code
    CD_EX_TIPI                      varchar(3),
    -- social-security contribution on revenue: activity code and rate
    CD_ATIVIDADE_PREVIDENCIA        varchar(8),
    PO_CONTRIB_PREVIDENCIA          numeric(9,4),
    -- revenue nature by CST
    CD_NATUREZA_RECEITA_CST_PIS     varchar(3),
    CD_NATUREZA_RECEITA_CST_COFINS  varchar(3),
    -- IBS classification in the free-trade zone (option list)
    ID_CLAS_IBS_ZFM                 integer,
    -- PIS and COFINS of exits and entries: CST, rate, base reduction,
    -- ST rate and ST base reduction
    CD_CST_PIS_SAI                  varchar(2),
    PO_PIS_SAI                      numeric(9,4),
    PO_RED_BC_PIS_SAI               numeric(9,4),
    PO_PIS_ST_SAI                   numeric(9,4),
    PO_RED_BC_PIS_ST_SAI            numeric(9,4),
    CD_CST_COFINS_SAI               varchar(2),
    PO_COFINS_SAI                   numeric(9,4),
    PO_RED_BC_COFINS_SAI            numeric(9,4),
    PO_COFINS_ST_SAI                numeric(9,4),
    PO_RED_BC_COFINS_ST_SAI         numeric(9,4),
    CD_CST_PIS_ENT                  varchar(2),
    PO_PIS_ENT                      numeric(9,4),
    PO_RED_BC_PIS_ENT               numeric(9,4),
    PO_PIS_ST_ENT                   numeric(9,4),
    PO_RED_BC_PIS_ST_ENT            numeric(9,4),
    CD_CST_COFINS_ENT               varchar(2),
    PO_COFINS_ENT                   numeric(9,4),
    PO_RED_BC_COFINS_ENT            numeric(9,4),
    PO_COFINS_ST_ENT                numeric(9,4),
    PO_RED_BC_COFINS_ST_ENT         numeric(9,4),

    -- the seven prices: VL_VENDA is the retail price, VL_PRECO_BASE the
    -- price the product is costed with
    VL_COMPRA                       numeric(18,4),
    VL_CUSTO                        numeric(18,4),
    VL_MINIMO                       numeric(18,4),
    VL_MAXIMO                       numeric(18,4),
    VL_ATACADO                      numeric(18,4),
    VL_VENDA                        numeric(18,4),
    VL_PRECO_BASE                   numeric(18,4),
    -- value of each price before its last change
    VL_COMPRA_ANT                   numeric(18,4),
    VL_CUSTO_ANT                    numeric(18,4),
    VL_MINIMO_ANT                   numeric(18,4),
    VL_MAXIMO_ANT                   numeric(18,4),
    VL_ATACADO_ANT                  numeric(18,4),
    VL_VENDA_ANT                    numeric(18,4),
    VL_PRECO_BASE_ANT               numeric(18,4),
    -- when each price last changed
    DH_PRECO_COMPRA                 timestamp,
    DH_PRECO_CUSTO                  timestamp,
    DH_PRECO_MINIMO                 timestamp,
    DH_PRECO_MAXIMO                 timestamp,
    DH_PRECO_ATACADO                timestamp,
    DH_PRECO_VAREJO                 timestamp,
    DH_PRECO_BASE                   timestamp,
    -- user who last changed each price
    ID_USUARIO_PC_COMPRA            integer,
    ID_USUARIO_PC_CUSTO             integer,
    ID_USUARIO_PC_MINIMO            integer,
    ID_USUARIO_PC_MAXIMO            integer,
    ID_USUARIO_PC_ATACADO           integer,
    ID_USUARIO_PC_VAREJO            integer,
    ID_USUARIO_PC_BASE              integer,
    -- multipliers of the base price for the wholesale, retail and minimum prices
    VL_MARKUP_ATACADO               numeric(9,6),
    VL_MARKUP_VAREJO                numeric(9,6),
    VL_MARKUP_MINIMO                numeric(9,6),
    VL_PROMOCAO                     numeric(18,4),
    DT_INI_PROMOCAO                 date,
    DT_FIM_PROMOCAO                 date,
    -- discount allowed on sale
    ST_DESCONTO_VENDA               char(1),
    PO_COMISSAO                     numeric(4,2),
    PO_COMISSAO_SUPERVISOR          numeric(4,2),

    -- storage place
    CD_LOCAL                        varchar(20),
    -- suggested stock action (option list)
    ID_ACAO_SUGERIDA_ESTOQUE        integer,
    -- manufacturing lot control
    ST_CONTROLAR_LOTE_FABRIC        char(1),
    NO_LOTE                         varchar(20),
    DT_FABRICACAO                   date,
    DT_VALIDADE                     date,
    -- sale lot control
    ST_CONTROLAR_LOTE_VENDA         char(1),
    NO_LOTE_VENDA                   varchar(20),
    DT_CRIACAO_LOTE_VENDA           date,
    DT_VALIDADE_VENDA               date,
    -- purchase lead time in days
    QT_PRAZO_ENTREGA_COMPRA         integer,
    ST_CONTROLAR_ESTOQUE            char(1),
    -- show the stock in the online store
    ST_MOSTRA_ESTOQUE_LOJA_VIRTUAL  char(1),
    -- show the stock as given by the composition
    ST_MOSTRAR_ESTOQUE_COMPOSICAO   char(1),
    -- taken into kit assembly and disassembly
    ST_MONTAGEM                     char(1),
    QT_ESTOQUE_MIN                  integer,
    QT_ESTOQUE_MAX                  integer,
    -- stock loss percentage
    PO_PERDA_ESTOQUE                numeric(9,2),
    -- how the stock is published to the sales-force app: "1" not published,
    -- "2" real stock, "3" real stock up to QT_LIMITE_APP, "4" fixed QT_FIXA_APP
    CD_PUBLICAR_ESTOQUE_APP         char(1),
    QT_LIMITE_APP                   integer,
    QT_FIXA_APP                     integer,
    -- stock last accepted by the app
    QT_ESTOQUE_PUBLICADO_APP        integer,
    -- stock to be sent next
    QT_NOVO_ESTOQUE_APP             integer,
    -- answer code and message of the last stock publication
    DS_RETORNO_API_ESTOQUE_APP      varchar(6),
    DS_MENSAGEM_API_ESTOQUE_APP     varchar(100),
    -- publish the entries expected from open purchases
    ST_PUBLICAR_ENTRADA_PREVISTA    char(1),
    -- expected-entries text last accepted by the app
    TX_ENTRADA_PREVISTA_PUBLIC_APP  blob sub_type text,
    -- expected-entries text to be sent next
    TX_NOVA_ENTRADA_PREV_PUBLIC_APP blob sub_type text,
    -- answer code and message of the last expected-entries publication
    DS_RETORNO_API_ENT_PREV_APP     varchar(6),
    DS_MENSAGEM_API_ENT_PREV_APP    varchar(100),

    -- substitute product whose stock receives this product's entries,
    -- and the multiplier of the entry quantity
    ID_PRODUTO_ENTRADA_ESTOQUE      integer,
    QT_PRODUTO_ENTRADA_ESTOQUE      numeric(18,6),
    -- demand forecast method (option list)
    ID_PREVISAO_DEMANDA             integer,
    -- period in days for which stock is to be provided
    QT_DIAS_PROVISAO_ESTOQUE        integer,
    ST_DISPONIVEL_COMPRA            char(1),
    -- days of stock cover and suggested purchase, written by the stock evaluation
    QT_DIAS_ESTOQUE                 integer,
    QT_SUGESTAO_COMPRA              numeric(9,3),

    -- loss added to sold quantities, as a percentage or a quantity
    PO_PERDA_INCLUIR                numeric(9,2),
    QT_PERDA_INCLUIR                numeric(9,3),
    -- minimum quantity required in a sale
    QT_MINIMA_EXIGIR                numeric(9,3),
    -- quantity calculation on sale: "N" none, "Q" quantity, "C" length,
    -- "A" area, "P" perimeter
    TP_CALCULO_QTDE                 char(1),
    -- average monthly sales
    QT_VENDA_MEDIA                  integer,
    -- demand type and ABC class (option lists)
    ID_TP_DEMANDA                   integer,
    ID_CLASSE_ABC                   integer,
    -- available for sale
    ST_VENDA                        char(1),
    -- offered in the online store and the sales-force app
    ST_LOJA_VIRTUAL                 char(1),
    -- base product for sales statistics and the package quantity converting to it
    ID_PRODUTO_BASE                 integer,
    QT_EMBALAGEM                    numeric(9,3),

    -- royalty participation: -1 fixed, -2 variable
    ID_TP_PARTICIPACAO              integer,
    PO_PARTICIPACAO_FIXA            numeric(9,2),
    -- participation per R$ 1,00
    PO_PARTICIPACAO_POR1            numeric(9,2),
    PO_PARTICIPACAO_MIN             numeric(9,2),
    PO_PARTICIPACAO_MAX             numeric(9,2),
    -- reductions of the royalty base (expense 1 in R$, expense 2 in US$)
    VL_ROY_DESPESA1                 numeric(18,2),
    VL_ROY_DESPESA2                 numeric(18,2),
    -- manufacturer (cad_pessoa)
    ID_FABRICA                      integer,

    -- attached document: a web address or a file path
    NM_WEB_SITE                     varchar(200),
    -- whether the technical data, photo and attachment were checked (option lists)
    ID_SITUACAO_ESPECIFICACAO       integer,
    ID_SITUACAO_FOTO                integer,
    ID_SITUACAO_ANEXO               integer,

    -- product id in the sales-force app, empty while the app does not know it
    ID_APP_FORCA_VENDA              varchar(50),
    DS_RETORNO_API_APP              varchar(6),
    DS_MENSAGEM_API_APP             varchar(100),
    -- sync state with the sales-force app (fix_situacao_app_forca_venda)
    ST_SITUACAO_APP                 char(1),

    DS_COMPLEMENTO                  varchar(40),
    ST_PRODUTO_ATIVO                char(1),
    ST_PEDIR_QTDE                   char(1),
    ST_GERAR_SINTEGRA               char(1),
    -- marks for updating the online store
    ST_ATUALIZAR_SITE               char(1),
    ST_ATUALIZAR_PESO_MEDIDA_SITE   char(1),
    ST_ATUALIZAR_PROMOCAO_SITE      char(1),
    -- to be exported to the client-relationship program
    ST_ENVIAR_TRALVENA              char(1),
    -- price composition: four taxes, twelve other costs and the margins, in per cent
    PO_IMPOSTO1                     numeric(9,2),
    PO_IMPOSTO2                     numeric(9,2),
    PO_IMPOSTO3                     numeric(9,2),
    PO_IMPOSTO4                     numeric(9,2),
    PO_OUTROS_CUSTOS1               numeric(9,2),
    PO_OUTROS_CUSTOS2               numeric(9,2),
    PO_OUTROS_CUSTOS3               numeric(9,2),
    PO_OUTROS_CUSTOS4               numeric(9,2),
    PO_OUTROS_CUSTOS5               numeric(9,2),
    PO_OUTROS_CUSTOS6               numeric(9,2),
    PO_OUTROS_CUSTOS_7              numeric(9,2),
    PO_OUTROS_CUSTOS_8              numeric(9,2),
    PO_OUTROS_CUSTOS_9              numeric(9,2),
    PO_OUTROS_CUSTOS_10             numeric(9,2),
    PO_OUTROS_CUSTOS_11             numeric(9,2),
    PO_OUTROS_CUSTOS_12             numeric(9,2),
    -- retail and wholesale margins
    PO_MARGEM                       numeric(9,2),
    PO_MARGEM_ATACADO               numeric(9,2),
    -- competitor's and negotiated prices
    VL_CONCORRENTE                  numeric(18,4),
    VL_NEGOCIADO                    numeric(18,4),
    QT_ENTRADA_PENDENTE             numeric(9,3),
    QT_SAIDA_PENDENTE               numeric(9,3),
    -- minimum and current stock of an assembled product in base units,
    -- and the same as percentages
    QT_MINIMO_UNIT                  numeric(9,3),
    QT_ATUAL_UNIT                   numeric(9,3),
    PO_ESTOQUE_MINIMO               numeric(9,2),
    PO_ESTOQUE_ATUAL                numeric(9,2),
    -- product this one is assembled into (set by a composition row)
    ID_PRODUTO_MONTAGEM             integer,
    -- moment of the last stock evaluation
    DH_AVALIACAO_ESTOQUE            timestamp,
    QT_ESTOQUE_LOJA_VIRTUAL         numeric(9,3),
    VL_VENDA_LOJA_VIRTUAL           numeric(18,4),
    VL_ATACADO_LOJA_VIRTUAL         numeric(18,4),
    VL_CUSTO_LOJA_VIRTUAL           numeric(18,4),
    VL_MINIMO_LOJA_VIRTUAL          numeric(18,4),
    constraint PK_CAD_PRODUTO primary key (ID_PRODUTO)
);

-- new keys are the largest key plus one
create descending index IX_CAD_PRODUTO_ID_PRODUTO_DESC on CAD_PRODUTO (ID_PRODUTO);
-- code lookups and the duplicate-code check
create index IX_CAD_PRODUTO_CD_PRODUTO on CAD_PRODUTO (CD_PRODUTO);
