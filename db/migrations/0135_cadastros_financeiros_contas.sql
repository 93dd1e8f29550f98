-- The small finance registers: account-movement types and motives, account
-- groups, collection types and situations, statement-history conversions,
-- cheques, foreign currencies and their quotes, the billing forecasts and
-- the apportionment types with their cost-centre shares.

-- Kinds of an account movement: 1 debit, 2 credit (rows shipped with the
-- database).
create table FIX_TP_MOV_CONTA (
    ID_TP_MOV_CONTA                 integer not null,
    DS_TP_MOV_CONTA                 varchar(30) not null,
    constraint PK_FIX_TP_MOV_CONTA primary key (ID_TP_MOV_CONTA)
);

-- Motives of account movements, with the kind and history a new movement
-- of the motive takes.
create table TAB_MOTIVO_CONTA (
    ID_MOTIVO_CONTA                 integer not null,
    DS_MOTIVO_CONTA                 varchar(30) not null,
    ID_TP_MOV_CONTA                 integer,
    DS_HISTORICO                    varchar(50),
    constraint PK_TAB_MOTIVO_CONTA primary key (ID_MOTIVO_CONTA)
);

-- Groups of current accounts; the group -1 holds accounts of the firm's own
-- companies only.
create table TAB_GRUPO_CONTA (
    ID_GRUPO_CONTA                  integer not null,
    NM_GRUPO_CONTA                  varchar(30) not null,
    constraint PK_TAB_GRUPO_CONTA primary key (ID_GRUPO_CONTA)
);

create table TAB_TP_COBRANCA (
    ID_TP_COBRANCA                  integer not null,
    DS_TP_COBRANCA                  varchar(30) not null,
    constraint PK_TAB_TP_COBRANCA primary key (ID_TP_COBRANCA)
);

create table TAB_SITUACAO_COBRANCA (
    ID_SITUACAO_COBRANCA            integer not null,
    DS_SITUACAO_COBRANCA            varchar(30) not null,
    -- documents in this situation are released by the finance department
    ST_LIBERADO_FINANCEIRO          char(1),
    constraint PK_TAB_SITUACAO_COBRANCA primary key (ID_SITUACAO_COBRANCA)
);

-- How a bank statement's history becomes a financial document: the
-- statement text of a bank and the motive and type it stands for.
create table TAB_CONVERTE_HISTORICO_CONTA (
    ID_CONVERTE_HISTORICO_CONTA     integer not null,
    CD_BANCO                        char(3),
    DS_HISTORICO                    varchar(50) not null,
    ID_MOTIVO_FINANC                integer,
    ID_TP_MOV_FINANC                integer,
    constraint PK_TAB_CONVERTE_HISTORICO_CONTA primary key (ID_CONVERTE_HISTORICO_CONTA)
);

-- Cheques received from and handed to persons.
create table CAD_CHEQUE (
    ID_CHEQUE                       integer not null,
    CD_BANCO                        integer not null,
    CD_AGENCIA                      varchar(4) not null,
    CD_CONTA                        varchar(10) not null,
    NR_CHEQUE                       double precision not null,
    VL_CHEQUE                       numeric(18,2) not null,
    DT_EMISSAO                      date,
    DT_VENCIMENTO                   date,
    DT_RECEBIMENTO                  date,
    DT_ENTREGA                      date,
    ID_PESSOA_RECEBIDO              integer,
    ID_PESSOA_ENTREGUE              integer,
    NM_EMITENTE                     varchar(50) not null,
    NO_CNPJ_CPF                     varchar(14),
    ID_EMPRESA                      integer not null,
    DS_OBSERVACAO                   blob sub_type text,
    -- the financial document the cheque pays or settles
    ID_FINANCEIRO                   integer,
    constraint PK_CAD_CHEQUE primary key (ID_CHEQUE)
);

create table TAB_MOEDA (
    ID_MOEDA                        integer not null,
    CD_MOEDA                        varchar(3),
    SB_MOEDA                        varchar(10),
    NM_MOEDA                        varchar(40),
    constraint PK_TAB_MOEDA primary key (ID_MOEDA)
);

-- Quotes of a currency; a quote is never edited, a new one is added.
create table MOV_COTACAO_MOEDA (
    ID_COTACAO_MOEDA                integer not null,
    ID_MOEDA                        integer not null,
    DT_COTACAO_MOEDA                date not null,
    VL_COTACAO_MOEDA                numeric(18,10) not null,
    constraint PK_MOV_COTACAO_MOEDA primary key (ID_COTACAO_MOEDA)
);

create index IX_MOV_COTACAO_MOEDA_DT on MOV_COTACAO_MOEDA (ID_MOEDA, DT_COTACAO_MOEDA);

-- Billing forecast of an own company for a month, with its working days.
create table TAB_FATURA_PREVISTO (
    ID_FATURA_PREVISTO              integer not null,
    ID_EMPRESA                      integer not null,
    NO_MES                          integer not null,
    NO_ANO                          integer not null,
    VL_FATURA                       numeric(18,2) not null,
    QT_DIAS_UTEIS                   integer,
    DT_INICIAL                      date,
    DT_FINAL                        date,
    PO_FATURADO                     numeric(9,2),
    PO_DESPESA                      numeric(9,2),
    VL_REC_PREVISTA                 numeric(18,2),
    VL_REC_LANCADA                  numeric(18,2),
    constraint PK_TAB_FATURA_PREVISTO primary key (ID_FATURA_PREVISTO)
);

-- Billing of an own company by payment term.
create table TAB_FATURA_POR_PRAZO (
    ID_FATURA_POR_PRAZO             integer not null,
    ID_EMPRESA                      integer not null,
    QT_PRAZO                        integer not null,
    VL_FATURADO                     numeric(18,2) not null,
    PO_FATURADO                     numeric(9,2),
    DT_INICIAL                      date,
    DT_FINAL                        date,
    constraint PK_TAB_FATURA_POR_PRAZO primary key (ID_FATURA_POR_PRAZO)
);

-- Sales and receipt forecast per sales day: the share sold on credit card,
-- debit card and in cash, and when each is received.
create table MOV_PREV_VENDA_RECEB (
    ID_PREV_VENDA_RECEB             integer not null,
    DT_VENDA                        date not null,
    -- 1 Sunday to 7 Saturday
    NO_DIA_SEMANA                   integer not null,
    VL_FAT_MEDIO                    numeric(18,2) not null,
    PO_FAT_MEDIO                    numeric(9,2) not null,
    VL_PROJECAO_VENDA               numeric(18,2) not null,
    PO_VENDA_CREDITO                numeric(9,2) not null,
    VL_VENDA_CREDITO                numeric(18,2) not null,
    QT_PRAZO_CREDITO                integer not null,
    DT_RECEB_CREDITO                date not null,
    PO_VENDA_DEBITO                 numeric(9,2) not null,
    VL_VENDA_DEBITO                 numeric(18,2) not null,
    QT_PRAZO_DEBITO                 integer not null,
    DT_RECEB_DEBITO                 date not null,
    VL_VENDA_DINHEIRO               numeric(18,2) not null,
    QT_PRAZO_DINHEIRO               integer not null,
    DT_RECEB_DINHEIRO               date not null,
    constraint PK_MOV_PREV_VENDA_RECEB primary key (ID_PREV_VENDA_RECEB)
);

-- Apportionment types and the cost-centre shares of each.
create table TAB_TP_RATEIO (
    ID_TP_RATEIO                    integer not null,
    DS_TP_RATEIO                    varchar(30),
    constraint PK_TAB_TP_RATEIO primary key (ID_TP_RATEIO)
);

create table TAB_TP_RATEIO_VALORES (
    ID_TP_RATEIO_VALORES            integer not null,
    ID_TP_RATEIO                    integer not null,
    ID_CENTRO_CUSTO                 integer not null,
    PO_RATEIO                       numeric(9,2),
    constraint PK_TAB_TP_RATEIO_VALORES primary key (ID_TP_RATEIO_VALORES)
);

create index IX_TAB_TP_RATEIO_VALORES_TP on TAB_TP_RATEIO_VALORES (ID_TP_RATEIO);
