-- The monthly balance sheet, results statement, sales-goal figures and
-- cost-of-goods-sold summary: the lines (items) and one value per item,
-- year, month and company scope (ID_EMPRESA null: all own companies).
-- Keys from generators. A created item stands for one row of another
-- register (ID_DETALHE); one line per group, subgroup and detail.
create table TAB_ITEM_AVAL_PATRIMONIO (
    ID_ITEM_AVAL_PATRIMONIO         integer not null,
    ID_GRUPO                        integer not null,
    ID_SUB_GRUPO                    integer not null,
    ID_DETALHE                      integer default 0 not null,
    DS_ITEM_AVAL_PATRIMONIO         varchar(100),
    NO_ORDEM                        integer default 0 not null,
    VL_FATOR_PLANILHA               numeric(15,4) default 1 not null,
    constraint PK_TAB_ITEM_AVAL_PATRIMONIO primary key (ID_ITEM_AVAL_PATRIMONIO),
    constraint UQ_TAB_ITEM_AVAL_PATRIMONIO unique (ID_GRUPO, ID_SUB_GRUPO, ID_DETALHE)
);

create generator GEN_TAB_ITEM_AVAL_PATRIMONIO_ID;

create table MOV_AVAL_PATRIMONIO (
    ID_AVAL_PATRIMONIO              integer not null,
    NO_ANO                          integer not null,
    NO_MES                          integer not null,
    ID_ITEM_AVAL_PATRIMONIO         integer not null,
    VL_ITEM                         numeric(18,2) default 0 not null,
    PO_ITEM                         numeric(18,4) default 0 not null,
    VL_FATOR_MOV                    integer default 1 not null,
    ID_EMPRESA                      integer,
    constraint PK_MOV_AVAL_PATRIMONIO primary key (ID_AVAL_PATRIMONIO),
    constraint FK_MOV_AVAL_PATRIMONIO_ITEM foreign key (ID_ITEM_AVAL_PATRIMONIO)
        references TAB_ITEM_AVAL_PATRIMONIO (ID_ITEM_AVAL_PATRIMONIO),
    constraint FK_MOV_AVAL_PATRIMONIO_EMPRESA foreign key (ID_EMPRESA) references CAD_PESSOA (ID_PESSOA)
);

create index IX_MOV_AVAL_PATRIMONIO_MES on MOV_AVAL_PATRIMONIO (NO_ANO, NO_MES, ID_ITEM_AVAL_PATRIMONIO);

create generator GEN_MOV_AVAL_PATRIMONIO_ID;

-- The update of a month takes this row first, so runs of several
-- workstations follow each other.
create table SIS_TRAVA_BALANCO (
    NM_TRAVA                        varchar(20) not null,
    DH_INICIO                       timestamp,
    constraint PK_SIS_TRAVA_BALANCO primary key (NM_TRAVA)
);
