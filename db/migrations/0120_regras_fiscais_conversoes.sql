-- Operation kinds, the conversions of suppliers' natures and CFOPs into the
-- firm's own, ICMS groups and ICMS rule bodies, kinds of state and NCM
-- classifications.

-- Operation kinds.
create table FIX_TP_OPERACAO (
    ID_TP_OPERACAO                  integer not null,
    DS_TP_OPERACAO                  varchar(30),
    constraint PK_FIX_TP_OPERACAO primary key (ID_TP_OPERACAO)
);

-- A supplier's nature of operation, as written on its documents, and the
-- firm's operation type it becomes when the document is imported.
create table TAB_CONVERTE_NATUREZA (
    ID_CONVERTE_NATUREZA            integer not null,
    -- the supplier's CNPJ, digits (or letters) only
    NO_CNPJ_CPF                     varchar(14) not null,
    DS_NATUREZA                     varchar(60) not null,
    ID_NAT_OPERACAO                 integer not null,
    constraint PK_TAB_CONVERTE_NATUREZA primary key (ID_CONVERTE_NATUREZA)
);

create descending index IX_TAB_CONVERTE_NATUREZA_DESC on TAB_CONVERTE_NATUREZA (ID_CONVERTE_NATUREZA);

-- A supplier's CFOP and the firm's CFOP it becomes.
create table TAB_CONVERTE_CFOP (
    ID_CONVERTE_CFOP                integer not null,
    NO_CNPJ_CPF                     varchar(14) not null,
    CD_CFOP                         varchar(4) not null,
    CD_NOSSO_CFOP                   varchar(4) not null,
    constraint PK_TAB_CONVERTE_CFOP primary key (ID_CONVERTE_CFOP)
);

create descending index IX_TAB_CONVERTE_CFOP_DESC on TAB_CONVERTE_CFOP (ID_CONVERTE_CFOP);

-- ICMS groups of products, mirrored by the sales-force app.
create table TAB_GRUPO_ICMS (
    ID_GRUPO_ICMS                   integer not null,
    DS_GRUPO_ICMS                   varchar(50) not null,
    ID_APP_FORCA_VENDA              varchar(50),
    DS_RETORNO_API_APP              varchar(6),
    DS_MENSAGEM_API_APP             varchar(100),
    -- "3": to be sent again; a row may be deleted while empty or "4"
    ST_SITUACAO_APP                 char(1),
    constraint PK_TAB_GRUPO_ICMS primary key (ID_GRUPO_ICMS)
);

create descending index IX_TAB_GRUPO_ICMS_ID_DESC on TAB_GRUPO_ICMS (ID_GRUPO_ICMS);

-- ICMS rule bodies: rates, reductions, situation codes and the text for the
-- fiscal document; applied through tab_regra_grupo. Rates in percent.
create table TAB_REGRA_ICMS (
    ID_REGRA_ICMS                   integer not null,
    DS_REGRA_ICMS                   varchar(50) not null,
    -- ICMS taxation type (fix_tribut_icms)
    ID_TRIBUT_ICMS                  integer not null,
    -- CSOSN for issuers under the Simples Nacional
    CD_CSOSN                        varchar(3),
    PO_ALIQ_ICMS                    decimal(4,2),
    -- deferral percentage
    PO_REDUCAO_ICMS                 decimal(9,4),
    -- added-value margin (MVA)
    PO_VAL_AGREGADO                 decimal(9,4),
    PO_ALIQ_ICMS_ST                 decimal(4,2),
    PO_REDUCAO_ICMS_ST              decimal(9,4),
    PO_REDUCAO_BC_ICMS              decimal(9,4),
    -- effective internal rate of the destination state (DIFAL)
    PO_ICMS_UF_DEST                 decimal(4,2),
    PO_ICMS_INTER                   decimal(4,2),
    DT_VALIDADE                     date,
    TX_MSG_FISCO                    blob sub_type text,
    ST_CARGA_MEDIA                  char(1),
    ST_BASE_REAL_ICMS_ST            char(1),
    ST_BASE_REAL_DIFAL              char(1),
    ST_USAR_ALIQ_EFET_ICMS_DIFAL    char(1),
    ST_EXISTE_CONVENIO_PROTOCOLO    char(1),
    -- situation codes that replace the product's
    CD_CST_IPI                      char(2),
    CD_CST_PIS                      char(2),
    CD_CST_COFINS                   char(2),
    -- legal IPI classification, 001 to 999
    CD_ENQUADRAMENTO_IPI            varchar(3),
    -- fiscal benefit code (cBenef)
    CD_BENEF                        varchar(10),
    constraint PK_TAB_REGRA_ICMS primary key (ID_REGRA_ICMS)
);

create descending index IX_TAB_REGRA_ICMS_ID_DESC on TAB_REGRA_ICMS (ID_REGRA_ICMS);

-- Kinds of state (tab_estado.id_st_estado).
create table FIX_ST_ESTADO (
    ID_ST_ESTADO                    integer not null,
    DS_ST_ESTADO                    varchar(30),
    constraint PK_FIX_ST_ESTADO primary key (ID_ST_ESTADO)
);

-- NCM classifications with their default situation codes.
create table TAB_CLASSIFICACAO_NCM (
    ID_CLASSIFICACAO_NCM            integer not null,
    CD_NCM                          varchar(10),
    CD_EX_TIPI                      varchar(3),
    ID_CST_IPI_ENTRADA              integer,
    ID_CST_IPI_SAIDA                integer,
    ID_CST_PIS_ENTRADA              integer,
    ID_CST_PIS_SAIDA                integer,
    ID_CST_COFINS_ENTRADA           integer,
    ID_CST_COFINS_SAIDA             integer,
    constraint PK_TAB_CLASSIFICACAO_NCM primary key (ID_CLASSIFICACAO_NCM)
);
