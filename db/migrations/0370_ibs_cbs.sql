-- IBS and CBS: the official CST and tax-classification lists, the product
-- groups the rules apply to, and one row of rates, base and values per
-- product line of an operation (it goes with its line).

create table FIX_CST_IBS_CBS (
    ID_CST_IBS_CBS                  integer not null,
    CD_CST_IBS_CBS                  char(3) not null,
    DS_CST_IBS_CBS                  varchar(150),
    -- the fiscal document groups the situation requires ("1")
    IND_GIBSCBS                     char(1),
    IND_GIBSCBSMONO                 char(1),
    IND_GRED                        char(1),
    IND_GDIF                        char(1),
    IND_GTRANSFCRED                 char(1),
    IND_GCREDPRESIBSZFM             char(1),
    IND_GAJUSTECOMPET               char(1),
    IND_REDUTORBC                   char(1),
    constraint PK_FIX_CST_IBS_CBS primary key (ID_CST_IBS_CBS)
);
create unique index FIX_CST_IBS_CBS_CODIGO on FIX_CST_IBS_CBS (CD_CST_IBS_CBS);

-- The classification's key is its six-digit code read as a number.
create table FIX_CLASS_TRIB_IBS_CBS (
    ID_CLASS_TRIB_IBS_CBS           integer not null,
    CD_CLASS_TRIB_IBS_CBS           char(6) not null,
    ID_CST_IBS_CBS                  integer not null,
    NM_CLASS_TRIB_IBS_CBS           varchar(256),
    DS_CLASS_TRIB_IBS_CBS           blob sub_type text,
    TX_REDACAO_LC                   blob sub_type text,
    DS_ARTIGO_LC                    varchar(256),
    -- rate type (tab_opcao_tabela, list 100)
    ID_TIPO_ALIQUOTA                integer,
    -- rate reductions in percent; the IBS one serves both IBS shares
    PO_RED_IBS                      numeric(9,4) default 0,
    PO_RED_CBS                      numeric(9,4) default 0,
    DT_INI_VIGENCIA                 date,
    DT_FIN_VIGENCIA                 date,
    DT_ATUALIZACAO                  date,
    NO_ANEXO                        integer,
    DS_LINK                         varchar(500),
    -- the document groups and the document models the classification may
    -- be used on ("1")
    IND_GTRIBREGULAR                char(1),
    IND_GCREDPRESOPER               char(1),
    IND_GMONOPADRAO                 char(1),
    IND_GMONORETEN                  char(1),
    IND_GMONORET                    char(1),
    IND_GMONODIF                    char(1),
    IND_GESTORNOCRED                char(1),
    INDNFEABI                       char(1),
    INDNFE                          char(1),
    INDNFCE                         char(1),
    INDCTE                          char(1),
    INDCTEOS                        char(1),
    INDBPE                          char(1),
    INDBPETA                        char(1),
    INDBPETM                        char(1),
    INDNF3E                         char(1),
    INDNFSE                         char(1),
    INDNFSEVIA                      char(1),
    INDNFCOM                        char(1),
    INDNFAG                         char(1),
    INDNFGAS                        char(1),
    INDDERE                         char(1),
    constraint PK_FIX_CLASS_TRIB_IBS_CBS primary key (ID_CLASS_TRIB_IBS_CBS),
    constraint FK_CLASS_TRIB_IBS_CBS_CST foreign key (ID_CST_IBS_CBS) references FIX_CST_IBS_CBS (ID_CST_IBS_CBS)
);

create table TAB_GRUPO_IBS_CBS (
    ID_GRUPO_IBS_CBS                integer not null,
    DS_GRUPO_IBS_CBS                varchar(60),
    constraint PK_TAB_GRUPO_IBS_CBS primary key (ID_GRUPO_IBS_CBS)
);

create table MOV_NF_COMERCIO_IBS_CBS (
    ID_NF_COMERCIO_ITEM             integer not null,
    ID_REGRA_IBS_CBS                integer,
    ID_CLASS_TRIB_IBS_CBS           integer,
    INDDOACAO                       integer,
    ST_TRIBUTADO                    char(1),
    ID_CST_IBS_CBS                  integer,
    PO_ALIQUOTA_IBS_UF              numeric(9,4),
    PO_ALIQUOTA_IBS_MUN             numeric(9,4),
    PO_ALIQUOTA_CBS                 numeric(9,4),
    PO_RED_IBS                      numeric(9,4),
    PO_RED_CBS                      numeric(9,4),
    PO_DIF_UF                       numeric(9,4),
    VL_DIF_UF                       numeric(18,2),
    PO_ALIQ_EFETIVA_IBS_UF          numeric(9,4),
    PO_DIF_MUN                      numeric(9,4),
    VL_DIF_MUN                      numeric(18,2),
    PO_ALIQ_EFETIVA_IBS_MUN         numeric(9,4),
    PO_DIF_CBS                      numeric(9,4),
    VL_DIF_CBS                      numeric(18,2),
    PO_ALIQ_EFETIVA_CBS             numeric(9,4),
    PO_IBS_UF_GOV                   numeric(9,4),
    PO_IBS_MUN_GOV                  numeric(9,4),
    PO_CBS_GOV                      numeric(9,4),
    VL_IBS_UF_GOV                   numeric(18,2),
    VL_IBS_MUN_GOV                  numeric(18,2),
    VL_CBS_GOV                      numeric(18,2),
    -- assessment period of a competence adjustment (yyyy-mm)
    COMPET_APUR                     varchar(7),
    VL_IBS_APUR                     numeric(18,2),
    VL_CBS_APUR                     numeric(18,2),
    CHAVE_ACESSO_DFE_REF            varchar(44),
    NR_ITEM_DFE_REF                 integer,
    VL_BC_IBS_CBS                   numeric(18,2),
    VL_IBS_UF                       numeric(18,2),
    VL_IBS_MUN                      numeric(18,2),
    VL_CBS                          numeric(18,2),
    -- the line's value in the document total
    VL_ITEM                         numeric(18,2),
    constraint PK_MOV_NF_COMERCIO_IBS_CBS primary key (ID_NF_COMERCIO_ITEM),
    constraint FK_MOV_NF_COMERCIO_IBS_CBS_ITEM foreign key (ID_NF_COMERCIO_ITEM)
        references MOV_NF_COMERCIO_ITEM (ID_NF_COMERCIO_ITEM) on delete cascade
);
