-- The lists that classify products: their types, groups and applications
-- (the activity a product serves). New rows take the largest key plus one.

create table TAB_TIPO_PRODUTO (
    ID_TP_PRODUTO                   integer not null,
    NM_TP_PRODUTO                   varchar(60),
    -- item type of the fiscal books
    ID_TIPO_ITEM_EFD                integer,
    -- "S": products of the type count in the stock inventory
    ST_INVENTARIO                   char(1),
    CT_AVALIACAO_META_VENDA         char(1),
    constraint PK_TAB_TIPO_PRODUTO primary key (ID_TP_PRODUTO)
);

create descending index IX_TAB_TIPO_PRODUTO_ID_DESC on TAB_TIPO_PRODUTO (ID_TP_PRODUTO);

create table TAB_GRUPO_PRODUTO (
    ID_GR_PRODUTO                   integer not null,
    NM_GR_PRODUTO                   varchar(60),
    SG_GR_PRODUTO                   varchar(10),
    -- the group's key in the sales-force app, once it knows it
    ID_APP_FORCA_VENDA              integer,
    ST_SITUACAO_APP                 char(1),
    QT_MINIMA_VENDA_ATACADO         numeric(18,4),
    constraint PK_TAB_GRUPO_PRODUTO primary key (ID_GR_PRODUTO)
);

create descending index IX_TAB_GRUPO_PRODUTO_ID_DESC on TAB_GRUPO_PRODUTO (ID_GR_PRODUTO);

create table TAB_ATIVIDADE (
    ID_ATIVIDADE                    integer not null,
    NM_ATIVIDADE                    varchar(60),
    constraint PK_TAB_ATIVIDADE primary key (ID_ATIVIDADE)
);

create descending index IX_TAB_ATIVIDADE_ID_DESC on TAB_ATIVIDADE (ID_ATIVIDADE);
