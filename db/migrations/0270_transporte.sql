-- Transport documents and vehicles: the loading orders of the expedition,
-- the CT-e the firm issues as a carrier, the freight bills it receives from
-- carriers, the MDF-e with its electronic control row, the trailers, and the
-- situation lists of CT-e and MDF-e.

create table MOV_ORDEM_CARREGAMENTO (
    ID_ORDEM_CARREGAMENTO           integer not null,
    NR_ORDEM_CARREGAMENTO           integer,
    DT_EMISSAO                      date,
    HR_EMISSAO                      time,
    -- vehicle (cad_veiculo) and driver (a person)
    ID_VEICULO                      integer,
    ID_CONDUTOR                     integer,
    DS_OBSERVACOES                  blob sub_type text,
    -- user of the expedition who issued the order
    ID_OPERADOR                     integer,
    -- who loads
    NM_RESPONSAVEL                  varchar(50),
    -- set when the order is cancelled
    ID_USUARIO_CANCELAMENTO         integer,
    DH_CANCELAMENTO                 timestamp,
    constraint PK_MOV_ORDEM_CARREGAMENTO primary key (ID_ORDEM_CARREGAMENTO)
);

create table FIX_ST_CTE (
    ID_ST_CTE                       integer not null,
    NM_ST_CTE                       varchar(30),
    constraint PK_FIX_ST_CTE primary key (ID_ST_CTE)
);

create table MOV_CTE (
    ID_CTE                          integer not null,
    -- issuer: a carrier or own company that issues CT-e
    ID_EMPRESA_CTE                  integer,
    DT_EMISSAO_CTE                  date,
    -- series and number, given at issue
    DS_SERIE_CTE                    varchar(3),
    NO_DOC_CTE                      integer,
    ID_REMETENTE_CTE                integer,
    ID_DESTINATARIO_CTE             integer,
    ID_NAT_OPERACAO_CTE             integer,
    -- cities of the issuer, of the start and of the end of the service
    ID_CIDADE_EMIT_CTE              integer,
    ID_CIDADE_INICIAL_CTE           integer,
    ID_CIDADE_FINAL_CTE             integer,
    -- value of the service, to receive, of the cargo
    VL_TOTAL_PREST                  numeric(18,2),
    VL_REC                          numeric(18,2),
    VL_TOTAL_CARGA                  numeric(18,2),
    -- predominant product and transport service (tab_servico)
    DS_PRODUTO_PRED                 varchar(60),
    ID_SERVICO                      integer,
    -- ICMS partition of the destination state
    VL_BC_UF_FIM                    numeric(18,2),
    PO_FCP_UF_FIM                   numeric(18,2),
    PO_ICMS_UF_FIM                  numeric(18,2),
    PO_ICMS_INTER                   numeric(18,2),
    VL_FCP_UF_FIM                   numeric(18,2),
    VL_ICMS_UF_FIM                  numeric(18,2),
    VL_ICMS_UF_INI                  numeric(18,2),
    -- fix_st_cte: 1 open, 2 calculated, 3 authorised, 4 cancelled
    ID_ST_CTE                       integer,
    -- linked NF-e: count, gross weight in kg, volumes
    QT_NFE                          integer,
    VL_TOTAL_PESO_BRUT              numeric(18,4),
    VL_TOTAL_VOLUMES                numeric(18,4),
    CD_CST_ICMS                     varchar(2),
    -- role of the service taker (tab_opcao_tabela of list 92)
    ID_PAPEL_TOMADOR_SERV           integer,
    constraint PK_MOV_CTE primary key (ID_CTE)
);

create table MOV_C_TRANSPORTE (
    ID_C_TRANSPORTE                 integer not null,
    -- own company that received the service
    ID_EMPRESA                      integer,
    -- carrier that issued the bill
    ID_TRANSPORTADORA               integer,
    ID_NAT_OPERACAO                 integer,
    -- access key of the carrier's CT-e
    NO_CHV_CTE                      varchar(44),
    DS_SERIE_CT                     varchar(3),
    NO_CT                           integer,
    DT_EMISSAO                      date,
    HR_EMISSAO                      time,
    -- date of acquisition or service: places the bill in a fiscal period
    DT_AQUISICAO_PRESTACAO          date,
    -- date the row was entered
    DT_INCLUSAO                     date,
    ID_REMETENTE                    integer,
    ID_DESTINATARIO                 integer,
    ID_MOTORISTA                    integer,
    -- fix_tp_frete
    ID_TP_FRETE                     integer,
    ID_PRODUTO                      integer,
    VL_PRODUTO                      numeric(18,2),
    DS_NATUREZA_PRODUTO             varchar(60),
    VL_LIQ_FRETE                    numeric(18,2),
    VL_SERVICO                      numeric(18,2),
    CD_CST_ICMS                     varchar(3),
    PO_ALIQ_ICMS                    numeric(4,2),
    VL_BC_ICMS                      numeric(18,2),
    VL_ICMS                         numeric(18,2),
    DT_VENCTO                       date,
    ST_FRETE_PAGO                   char(1),
    ST_REDESPACHO_PAGO              char(1),
    TX_OBSERVACAO                   blob sub_type text,
    -- air freight
    DS_IDENTIFICACAO_AERONAVE       varchar(20),
    DS_NUMERO_VOO                   varchar(20),
    ID_IND_TFA                      integer,
    VL_PESO_TAX                     numeric(18,2),
    VL_TX_TERR                      numeric(18,2),
    VL_TX_RED                       numeric(18,2),
    VL_OUT_AEREO                    numeric(18,2),
    VL_TX_ADV                       numeric(18,2),
    constraint PK_MOV_C_TRANSPORTE primary key (ID_C_TRANSPORTE)
);

create table FIX_ST_MDF (
    ID_ST_MDF                       integer not null,
    NM_ST_MDF                       varchar(30),
    constraint PK_FIX_ST_MDF primary key (ID_ST_MDF)
);

create table MOV_MDF (
    ID_MDF                          integer not null,
    -- issuing own company
    ID_EMPRESA                      integer,
    DS_SERIE_MDF                    varchar(3),
    NO_DOC_MDF                      integer,
    -- states of the issuer, of loading and of unloading
    SG_ESTADO_EMIT                  varchar(2),
    SG_ESTADO_INI                   varchar(2),
    SG_ESTADO_FIM                   varchar(2),
    ID_CIDADE_CARREGAMENTO          integer,
    ID_CIDADE_DESCARREGAMENTO       integer,
    -- the issuer's address row (cad_end_pessoa)
    ID_END_PESSOA_EMIT              integer,
    ID_VEICULO                      integer,
    ID_VEICULO_REBOQUE              integer,
    ID_CONDUTOR                     integer,
    ID_TRANSPORTADORA               integer,
    ID_PROPRIETARIO                 integer,
    ID_TP_PROPRIETARIO              integer,
    VL_TARA_VEICULO                 integer,
    ID_TIPO_CARROCERIA              integer,
    SG_ESTADO_LICENCIADO            varchar(2),
    VL_TOTAL_CARGA                  numeric(18,2),
    VL_PESO_TOTAL_TRANSP            numeric(18,4),
    QT_NFE                          integer,
    DT_EMISSAO_MDF                  date,
    HR_EMISSAO_MDF                  time,
    -- planned start of the trip
    DT_PREV_VIAGEM                  date,
    HR_PREV_VIAGEM                  time,
    TX_MSG_FISCO                    blob sub_type text,
    TX_OBSERVACOES                  blob sub_type text,
    -- the states crossed, separated by ";"
    DS_PERCURSO                     varchar(100),
    -- fix_st_mdf: 1 open, 2 closed, 3 printed, 4 cancelled, 5 ended
    ID_ST_MDF                       integer,
    constraint PK_MOV_MDF primary key (ID_MDF)
);

-- The electronic control row of an MDF-e. Its ID_MDF turns negative when
-- the MDF-e is deleted, so the transmitted record stays.
create table MOV_MDFE (
    ID_MDFE                         integer not null,
    ID_MDF                          integer,
    ID_FORMA_EMISSAO_MDFE           integer,
    ID_AMBIENTE_MDFE                integer,
    ID_TP_EMITENTE_MDFE             integer,
    -- "MDFe" followed by the 44 digits of the access key
    CD_CHAVE_ACESSO_MDFE            varchar(48),
    NO_VERSAO_LAYOUT_MDFE           varchar(10),
    NO_COD_NUMERICO_MDFE            integer,
    ID_MODALIDADE_TRANSP            integer,
    ID_PROCESSO_EMISSAO_MDFE        integer,
    NO_PROCESSO_EMISSAO_MDFE        varchar(20),
    NO_LOTE_MDFE                    integer,
    NO_RECIBO_MDFE                  varchar(15),
    DH_RECEBTO_MDFE                 timestamp,
    QT_MEDIA_RESPOSTA_MDFE          integer,
    CD_ST_RECEBTO_MDFE              varchar(10),
    DH_PROCESSA_MDFE                timestamp,
    NO_PROTOCOLO_MDFE               varchar(15),
    CD_ST_MDFE                      varchar(10),
    CD_ST_LOTE_MDFE                 varchar(10),
    CD_ST_ENC_MDFE                  varchar(10),
    NO_PROTOCOLO_ENC_MDFE           varchar(15),
    DH_PROCESSA_ENC_MDFE            timestamp,
    CD_ST_CAN_MDFE                  varchar(10),
    NO_PROTOCOLO_CAN_MDFE           varchar(15),
    DH_PROCESSA_CAN_MDFE            timestamp,
    constraint PK_MOV_MDFE primary key (ID_MDFE)
);

create table CAD_VEICULO_REBOQUE (
    ID_VEICULO_REBOQUE              integer not null,
    DS_PLACA_VEICULO                varchar(7),
    -- tare and capacity in kg
    VL_TARA_VEICULO                 integer,
    VL_CAPACIDADE_VEIC              integer,
    -- body type and owner type: options of tab_opcao_tabela
    ID_TIPO_CARROCERIA              integer,
    SG_ESTADO_LICENCIADO            varchar(2),
    ID_PROPRIETARIO                 integer,
    ID_TP_PROPRIETARIO              integer,
    constraint PK_CAD_VEICULO_REBOQUE primary key (ID_VEICULO_REBOQUE)
);

create index IX_MOV_ORDEM_CARREG_NR on MOV_ORDEM_CARREGAMENTO (NR_ORDEM_CARREGAMENTO);
create index IX_MOV_CTE_EMISSAO on MOV_CTE (DT_EMISSAO_CTE);
create index IX_MOV_C_TRANSPORTE_CHAVE on MOV_C_TRANSPORTE (NO_CHV_CTE);
create index IX_MOV_C_TRANSPORTE_AQUISICAO on MOV_C_TRANSPORTE (DT_AQUISICAO_PRESTACAO);
create index IX_MOV_C_TRANSPORTE_INCLUSAO on MOV_C_TRANSPORTE (DT_INCLUSAO);
create index IX_MOV_MDF_EMISSAO on MOV_MDF (DT_EMISSAO_MDF);
create index IX_MOV_MDFE_MDF on MOV_MDFE (ID_MDF);
create index IX_MOV_MDFE_CHAVE on MOV_MDFE (CD_CHAVE_ACESSO_MDFE);
create index IX_CAD_VEICULO_REBOQUE_PLACA on CAD_VEICULO_REBOQUE (DS_PLACA_VEICULO);
-- whether a financial movement pays a received freight bill
create index IX_MOV_FINANCEIRO_CT_TRANSPORTE on MOV_FINANCEIRO (ID_CT_TRANSPORTE);
