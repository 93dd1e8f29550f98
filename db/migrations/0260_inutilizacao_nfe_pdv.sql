-- Requests to void skipped NF-e numbers with the tax authority, and the
-- daily summaries of the fiscal printers at the points of sale (filled by
-- the point-of-sale programs, read by the fiscal files).

create table MOV_NFE_INUTIL (
    ID_NFE_INUTIL                   integer not null,
    -- the own company
    ID_EMPRESA                      integer not null,
    -- NF-e environment: an option of list 42 of tab_opcao_tabela
    ID_AMBIENTE_NFE                 integer not null,
    DT_INUTIL                       date not null,
    NO_SERIE_NFE                    integer not null,
    NO_NFE_INICIAL                  integer not null,
    NO_NFE_FINAL                    integer not null,
    -- justification sent to the authority
    DS_MOTIVO_INUTIL                varchar(255) not null,
    -- written by the NF-e exchange when the request goes to the transmitter
    CD_IDENTIFICADOR                varchar(41),
    -- answer of the authority (102: voiding accepted; 0: none yet)
    CD_RESPOSTA                     integer,
    DS_RESPOSTA                     varchar(255),
    NO_PROTOCOLO                    varchar(15),
    DH_PROCESSAMENTO                timestamp,
    ID_LOG_INC                      integer,
    DH_LOG_INC                      timestamp,
    ID_LOG_ALT                      integer,
    DH_LOG_ALT                      timestamp,
    constraint PK_MOV_NFE_INUTIL primary key (ID_NFE_INUTIL)
);

create descending index IX_MOV_NFE_INUTIL_DATA on MOV_NFE_INUTIL (DT_INUTIL);
create index IX_MOV_NFE_INUTIL_SERIE on MOV_NFE_INUTIL (ID_EMPRESA, NO_SERIE_NFE, NO_NFE_INICIAL);

-- One row per reduction Z of a fiscal printer.
create table MOV_PDV_RESUMO (
    ID_PDV_RESUMO                   integer not null,
    DT_EMISSAO                      date,
    -- serial number of the printer
    NO_PDV_SERIE                    varchar(20),
    -- order number of the printer
    NO_ECF                          integer,
    NO_REDUCAO_Z                    integer,
    -- restart counter
    NO_REINICIO                     integer,
    -- operation counter at the start and at the end of the day
    NO_CONTADOR_INICIAL             integer,
    NO_CONTADOR_FINAL               integer,
    VL_VENDA_BRUTA                  numeric(18,2),
    -- grand-total register
    VL_TOTAL_GERAL                  numeric(18,2),
    -- document model, such as "2D"
    TP_MODELO_DOC_FISCAL            char(2),
    constraint PK_MOV_PDV_RESUMO primary key (ID_PDV_RESUMO)
);

create index IX_MOV_PDV_RESUMO_DATA on MOV_PDV_RESUMO (DT_EMISSAO);
create index IX_MOV_PDV_RESUMO_SERIE on MOV_PDV_RESUMO (NO_PDV_SERIE, DT_EMISSAO);

-- The partial totals of a printer's day, one row per tax situation or rate.
create table MOV_PDV_TRIBUTOS (
    ID_PDV_TRIBUTOS                 integer not null,
    NO_PDV_SERIE                    varchar(20),
    DT_EMISSAO                      date,
    -- a rate such as "1700" or a situation code ("F", "I", "CANC", "DESC")
    CD_SITUACAO_TRIB                varchar(4),
    VL_ACUMULADO                    numeric(18,2),
    constraint PK_MOV_PDV_TRIBUTOS primary key (ID_PDV_TRIBUTOS)
);

create index IX_MOV_PDV_TRIBUTOS_SERIE on MOV_PDV_TRIBUTOS (NO_PDV_SERIE, DT_EMISSAO);
