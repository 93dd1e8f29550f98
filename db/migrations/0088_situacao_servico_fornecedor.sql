-- Situations of a commercial operation, its service lines and the
-- suppliers of a product.

-- Situation of a commercial document: 1 open, 6 being edited; the names of
-- the others are rows of the installation.
create table FIX_ST_NF (
    ID_ST_NF                        integer not null,
    NM_ST_NF                        varchar(30),
    constraint PK_FIX_ST_NF primary key (ID_ST_NF)
);

-- One service line of a commercial operation.
create table MOV_NF_COMERCIO_SERVICO (
    ID_NF_COMERCIO_SERVICO          integer not null,
    ID_NF_COMERCIO                  integer not null,
    ID_SERVICO                      integer,
    -- description for the fiscal document
    DS_SERVICO_NF                   varchar(80),
    -- complementary text (technical specifications)
    TX_COMPLEMENTAR                 blob sub_type text,
    QT_SERVICO                      numeric(18,4),
    VL_UNITARIO                     numeric(18,4),
    VL_TOTAL_SERVICO                numeric(18,2),
    PO_COMISSAO                     numeric(9,2),
    VL_IMPOSTOS                     numeric(18,2),
    -- the person who performed the service
    ID_PESSOA                       integer,
    DH_INICIO                       timestamp,
    DH_FINAL                        timestamp,
    -- planned time in hours
    VL_TEMPO_PREVISTO               numeric(9,1),
    -- approximate taxes: federal, state, municipal
    VL_OUTROS_TRIBUTOS              numeric(18,2),
    VL_OUTROS_TRIBUTOS_EST          numeric(18,2),
    VL_OUTROS_TRIBUTOS_MUN          numeric(18,2),
    ID_CENTRO_CUSTO                 integer,
    constraint PK_MOV_NF_COMERCIO_SERVICO primary key (ID_NF_COMERCIO_SERVICO)
);

create index IX_MOV_NF_COM_SERVICO_NF on MOV_NF_COMERCIO_SERVICO (ID_NF_COMERCIO);

-- The suppliers of a product and the share of each.
create table TAB_PRODUTO_FORNECEDOR (
    ID_PRODUTO_FORNECEDOR           integer not null,
    ID_PRODUTO                      integer,
    ID_FORNECEDOR                   integer not null,
    PO_PARTICIPACAO                 numeric(9,4),
    -- "S": the supplier earns royalties on the product
    ST_GERAR_ROYALTIES              char(1),
    constraint PK_TAB_PRODUTO_FORNECEDOR primary key (ID_PRODUTO_FORNECEDOR)
);

create index IX_TAB_PRODUTO_FORNECEDOR_PROD on TAB_PRODUTO_FORNECEDOR (ID_PRODUTO);
