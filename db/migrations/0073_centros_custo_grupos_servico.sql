-- Cost groups and cost centres, service groups and the fixed list of
-- financial movement types: the registers the search dialogs list.

-- Financial movement types. Odd keys are the payment side, even keys the
-- receipt side; the rows are shipped with the database.
create table FIX_TP_MOV_FINANC (
    ID_TP_MOV_FINANC                integer not null,
    DS_TP_MOV_FINANC                varchar(30) not null,
    SG_TP_MOV_FINANC                char(3),
    constraint PK_FIX_TP_MOV_FINANC primary key (ID_TP_MOV_FINANC)
);

create table TAB_GRUPO_CUSTO (
    ID_GRUPO_CUSTO                  integer not null,
    NM_GRUPO_CUSTO                  varchar(30) not null,
    constraint PK_TAB_GRUPO_CUSTO primary key (ID_GRUPO_CUSTO)
);

create table TAB_CENTRO_CUSTO (
    ID_CENTRO_CUSTO                 integer not null,
    NM_CENTRO_CUSTO                 varchar(30) not null,
    ID_GRUPO_CUSTO                  integer not null,
    -- accounting code, upper case
    CD_CENTRO_CUSTO                 varchar(15),
    constraint PK_TAB_CENTRO_CUSTO primary key (ID_CENTRO_CUSTO)
);

create index IX_TAB_CENTRO_CUSTO_NM on TAB_CENTRO_CUSTO (NM_CENTRO_CUSTO);
create index IX_TAB_CENTRO_CUSTO_CD on TAB_CENTRO_CUSTO (CD_CENTRO_CUSTO);

create table TAB_GRUPO_SERVICO (
    ID_GRUPO_SERVICO                integer not null,
    NM_GRUPO_SERVICO                varchar(30) not null,
    -- the group's services are transport services billed by CT-e, "S"/"N"
    ST_SERVICO_TRANSP_CTE           char(1),
    constraint PK_TAB_GRUPO_SERVICO primary key (ID_GRUPO_SERVICO)
);

-- Fiscal document models and the document kinds of the ISS books, which an
-- operation type names; their rows are installation data.
create table FIX_MODELO_DOC_FISCAL (
    ID_MODELO_DOC_FISCAL            integer not null,
    DS_MODELO_DOC_FISCAL            varchar(60),
    constraint PK_FIX_MODELO_DOC_FISCAL primary key (ID_MODELO_DOC_FISCAL)
);

create table FIX_TP_DOC_ISS (
    ID_TP_DOC_ISS                   integer not null,
    DS_TP_DOC_ISS                   varchar(60),
    constraint PK_FIX_TP_DOC_ISS primary key (ID_TP_DOC_ISS)
);
