-- Base products (the product a family of products derives from, with its
-- unit) and the firm's own extra attribute of a product, whose caption
-- is the parameter DS_ESPECIFICACAO_ADICIONAL.

create table CAD_PRODUTO_BASE (
    ID_PRODUTO_BASE                 integer not null,
    NM_PRODUTO_BASE                 varchar(100) not null,
    DS_UNIDADE                      varchar(6) not null,
    constraint PK_CAD_PRODUTO_BASE primary key (ID_PRODUTO_BASE)
);

create index IX_CAD_PRODUTO_BASE_NM on CAD_PRODUTO_BASE (NM_PRODUTO_BASE);

create table TAB_ESPECIFICACAO_ADICIONAL (
    ID_ESPECIFICACAO_ADICIONAL      integer not null,
    NM_ESPECIFICACAO_ADICIONAL      varchar(100) not null,
    constraint PK_TAB_ESPECIFICACAO_ADICIONAL primary key (ID_ESPECIFICACAO_ADICIONAL)
);

create index IX_TAB_ESPECIFICACAO_ADIC_NM on TAB_ESPECIFICACAO_ADICIONAL (NM_ESPECIFICACAO_ADICIONAL);
