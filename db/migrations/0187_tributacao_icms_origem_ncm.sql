-- ICMS taxation situations and goods origins that the tax calculation reads
-- by number, and the approximate-tax rates per NCM/NBS code.

-- ICMS taxation situations: ds_tribut_icms begins with the two-digit
-- situation; st_subst_trib "S" where the situation carries substitution.
create table FIX_TRIBUT_ICMS (
    ID_TRIBUT_ICMS                  integer not null,
    DS_TRIBUT_ICMS                  varchar(100) not null,
    TX_TRIBUT_ICMS                  varchar(250),
    ST_SUBST_TRIB                   char(1),
    TP_TRIBUT_SINTEGRA              char(1),
    constraint PK_FIX_TRIBUT_ICMS primary key (ID_TRIBUT_ICMS)
);

-- Goods origins: ds_origem_merc begins with the origin digit.
create table FIX_ORIGEM_MERC (
    ID_ORIGEM_MERC                  integer not null,
    DS_ORIGEM_MERC                  varchar(150) not null,
    constraint PK_FIX_ORIGEM_MERC primary key (ID_ORIGEM_MERC)
);

-- Approximate-tax rates (IBPT) per NCM or NBS code, table kind and state.
create table TAB_NCM_NBS (
    ID_NCM_NBS                      integer not null,
    CD_NCM_NBS                      varchar(12) not null,
    CD_EX_TIPI                      varchar(3),
    -- "0" products (NCM), "1" services (NBS), "2" services of LC 116
    CD_TABELA                       char(1) not null,
    PO_ALIQ_NAC                     decimal(9,2),
    PO_ALIQ_IMP                     decimal(9,2),
    PO_ALIQ_EST                     decimal(9,2),
    PO_ALIQ_MUN                     decimal(9,2),
    SG_ESTADO                       char(2),
    PO_ALIQ_SIMPLES_NAC             decimal(9,2),
    constraint PK_TAB_NCM_NBS primary key (ID_NCM_NBS)
);

create descending index IX_TAB_NCM_NBS_ID_DESC on TAB_NCM_NBS (ID_NCM_NBS);
create index IX_TAB_NCM_NBS_CODIGO on TAB_NCM_NBS (CD_NCM_NBS, SG_ESTADO);

create index IX_TAB_PRODUTO_FORNECEDOR_FORN on TAB_PRODUTO_FORNECEDOR (ID_FORNECEDOR, ID_PRODUTO);
