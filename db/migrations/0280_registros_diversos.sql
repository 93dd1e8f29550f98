-- Small registers kept through the registers data module: scheduled
-- expenses, identified deposits, the accounting chart, advertising
-- channels, product demand history and forecast, and the lists the other
-- registers edit (duplicata models, DOC/TED purposes, price bands, freight
-- tables, received deposits, stock types, transport modalities and request
-- modes).

-- Expenses that recur on a schedule: once (kind 1), on a day of every month
-- (kind 4), on a day and month of every year (kind 5), or as the kind's
-- option row says. The kind is the CD_OPCAO_TABELA of ID_TP_PROGRAMA.
create table TAB_DESPESA_PROG (
    ID_DESPESA_PROG                 integer not null,
    ID_EMPRESA                      integer not null,
    ID_MOTIVO_FINANC                integer not null,
    DS_MOTIVO_DESPESA               varchar(50),
    VL_DESPESA                      numeric(18,2) not null,
    PO_DESPESA                      numeric(9,2),
    ID_TP_PROGRAMA                  integer not null,
    -- also on Saturdays, on Sundays
    ST_SABADO                       char(1),
    ST_DOMINGO                      char(1),
    NO_DIA_SEMANA                   integer,
    NO_DIA                          integer,
    NO_MES                          integer,
    DT_INICIAL                      date not null,
    DT_FINAL                        date,
    ST_ATIVO                        char(1) not null,
    -- how the expenses are generated ("V" for a new row)
    CD_METODO_GERACAO               char(1),
    constraint PK_TAB_DESPESA_PROG primary key (ID_DESPESA_PROG),
    constraint FK_TAB_DESPESA_PROG_EMPRESA foreign key (ID_EMPRESA) references CAD_PESSOA (ID_PESSOA),
    constraint FK_TAB_DESPESA_PROG_MOTIVO foreign key (ID_MOTIVO_FINANC) references TAB_MOTIVO_FINANC (ID_MOTIVO_FINANC),
    constraint FK_TAB_DESPESA_PROG_TIPO foreign key (ID_TP_PROGRAMA) references TAB_OPCAO_TABELA (ID_OPCAO_TABELA)
);

-- Deposits a payer is told to make with an identification code the bank
-- reports back.
create table MOV_DEPOSITO_IDENTIFICADO (
    ID_DEPOSITO_IDENTIFICADO        integer not null,
    -- the depositor
    ID_PESSOA                       integer not null,
    NO_DOCUMENTO                    varchar(10),
    VL_DEPOSITAR                    numeric(18,2) not null,
    -- the value, the date must match
    ST_VALOR_IGUAL                  char(1),
    DT_VALIDADE                     date not null,
    ST_DATA_IGUAL                   char(1),
    -- identification code, 17 digits zero-filled on the left
    CD_DEPOSITO_INICIAL             varchar(17) not null,
    ST_ACEITA_REUTILIZACAO          char(1),
    ST_ENVIAR_BANCO                 char(1),
    TX_OBSERVACAO                   blob sub_type text,
    DT_REMESSA                      date,
    NO_REMESSA                      integer,
    DT_RETORNO                      date,
    TP_RETORNO                      char(1),
    CD_RETORNO                      varchar(3),
    constraint PK_MOV_DEPOSITO_IDENTIFICADO primary key (ID_DEPOSITO_IDENTIFICADO),
    constraint FK_MOV_DEPOSITO_IDENT_PESSOA foreign key (ID_PESSOA) references CAD_PESSOA (ID_PESSOA)
);

-- the bank's return names the deposit by its code
create index IX_MOV_DEPOSITO_IDENT_CODIGO on MOV_DEPOSITO_IDENTIFICADO (CD_DEPOSITO_INICIAL);

-- The accounting chart.
create table TAB_PLANO_CONTA_CONTAB (
    ID_PLANO_CONTA_CONTAB           integer not null,
    -- nature of the account
    CD_NAT_CC                       varchar(2) not null,
    -- "A" analytic, "S" synthetic
    CD_IND_CTA                      varchar(1) not null,
    NO_NIVEL_CTA                    integer not null,
    CD_CTA                          varchar(255) not null,
    NM_CTA                          varchar(60) not null,
    -- the account of the federal revenue's referenced chart
    CD_CTA_REF                      varchar(60),
    -- an account of one establishment only
    ST_CTA_EMPRESA                  char(1),
    constraint PK_TAB_PLANO_CONTA_CONTAB primary key (ID_PLANO_CONTA_CONTAB)
);

-- How a client came to know the firm.
create table TAB_CANAL_DIVULGACAO (
    ID_CANAL_DIVULGACAO             integer not null,
    DS_CANAL_DIVULGACAO             varchar(40) not null,
    ST_ATIVO                        char(1) not null,
    constraint PK_TAB_CANAL_DIVULGACAO primary key (ID_CANAL_DIVULGACAO)
);

-- Sales history of a product, one row per month.
create table MOV_DEMANDA_PRODUTO (
    ID_MOV_DEMANDA_PRODUTO          integer not null,
    ID_PRODUTO                      integer not null,
    NO_MES                          integer not null,
    NO_ANO                          integer not null,
    -- number of sale operations, all and wholesale
    QT_OPERACAO_VENDA               integer,
    QT_OPERACAO_VENDA_ATACADO       integer,
    QT_VENDA                        numeric(9,3),
    QT_VENDA_ATACADO                numeric(9,3),
    QT_VENDA_ATIPICA                numeric(9,3),
    QT_PERDA                        numeric(9,3),
    QT_VENDA_PERDIDA                numeric(9,3),
    QT_PERDA_ESTOQUE                numeric(9,3),
    QT_DEMANDA_CONSIDERADA          numeric(9,3),
    -- sales value and cost of the goods sold
    VL_VENDA                        numeric(18,2),
    VL_CMV                          numeric(18,2),
    -- days of the month without stock
    QT_DIAS_ZERADO                  integer,
    constraint PK_MOV_DEMANDA_PRODUTO primary key (ID_MOV_DEMANDA_PRODUTO),
    constraint UQ_MOV_DEMANDA_PRODUTO_MES unique (ID_PRODUTO, NO_ANO, NO_MES),
    constraint FK_MOV_DEMANDA_PRODUTO_PRODUTO foreign key (ID_PRODUTO) references CAD_PRODUTO (ID_PRODUTO)
);

-- Forecast demand of a product for a month: the quantity, the method that
-- gave it (option list 61) and its situation (option list 65).
create table MOV_DEMANDA_PREVISTA (
    ID_DEMANDA_PRODUTO              integer not null,
    ID_PRODUTO                      integer not null,
    NO_MES                          integer not null,
    NO_ANO                          integer not null,
    QT_DEMANDA_PREVISTA             numeric(9,3),
    ID_PREVISAO_DEMANDA             integer,
    ID_SITUACAO_PREVISAO            integer,
    constraint PK_MOV_DEMANDA_PREVISTA primary key (ID_DEMANDA_PRODUTO),
    constraint FK_MOV_DEMANDA_PREVISTA_PRODUTO foreign key (ID_PRODUTO) references CAD_PRODUTO (ID_PRODUTO)
);

create index IX_MOV_DEMANDA_PREVISTA_MES on MOV_DEMANDA_PREVISTA (ID_PRODUTO, NO_ANO, NO_MES);

-- Duplicata print models: the code (its next-to-last character picks the
-- layout), the printer port and family, and the margins.
create table FIX_MODELO_DUP (
    ID_MODELO_DUP                   integer not null,
    CD_MODELO_DUP                   char(5),
    DS_MODELO_DUP                   varchar(60),
    NM_IMPRESSORA                   varchar(50),
    ID_IMPRESSORA                   integer,
    VL_MARGEM_SUPERIOR              integer,
    VL_MARGEM_ESQUERDA              integer,
    TP_IMPRESSORA                   char(1),
    constraint PK_FIX_MODELO_DUP primary key (ID_MODELO_DUP)
);

-- Purposes of DOC and TED transfers (CAD_PESSOA.ID_EDI_FINALIDADE_DOC/TED).
create table TAB_EDI_FINALIDADE_DOC (
    ID_EDI_FINALIDADE_DOC           integer not null,
    CD_EDI_FINALIDADE_DOC           integer,
    DS_EDI_FINALIDADE_DOC           varchar(50),
    constraint PK_TAB_EDI_FINALIDADE_DOC primary key (ID_EDI_FINALIDADE_DOC)
);

create table TAB_EDI_FINALIDADE_TED (
    ID_EDI_FINALIDADE_TED           integer not null,
    CD_EDI_FINALIDADE_TED           integer,
    DS_EDI_FINALIDADE_TED           varchar(50),
    constraint PK_TAB_EDI_FINALIDADE_TED primary key (ID_EDI_FINALIDADE_TED)
);

-- Price bands of a product: from VL_FAIXA_PRECO up, the band's letter.
create table TAB_FAIXA_PRECO (
    ID_FAIXA_PRECO                  integer not null,
    ID_PRODUTO                      integer,
    VL_FAIXA_PRECO                  numeric(18,4),
    DS_FAIXA_PRECO                  char(1),
    constraint PK_TAB_FAIXA_PRECO primary key (ID_FAIXA_PRECO)
);

create index IX_TAB_FAIXA_PRECO_PRODUTO on TAB_FAIXA_PRECO (ID_PRODUTO);

create table TAB_FRETE (
    ID_FRETE                        integer not null,
    DS_FRETE                        varchar(50),
    VL_FRETE                        numeric(18,2),
    constraint PK_TAB_FRETE primary key (ID_FRETE)
);

-- Deposits the bank reports as received, one row per deposit or per
-- cheque of a deposit.
create table MOV_DEPOSITO_RECEBIDO (
    ID_DEPOSITO_RECEBIDO            integer not null,
    CD_DEPOSITO                     varchar(17),
    TP_DEPOSITO                     varchar(1),
    DT_DEPOSITO                     date,
    VL_DEPOSITO                     numeric(18,2),
    CD_AGENCIA_RECEBEDORA           varchar(4),
    CD_BANCO_CHEQUE                 varchar(3),
    CD_AGENCIA_CHEQUE               varchar(5),
    NO_CHEQUE                       varchar(7),
    VL_CHEQUE                       numeric(18,2),
    QT_DIAS_BLOQUEIO                integer,
    constraint PK_MOV_DEPOSITO_RECEBIDO primary key (ID_DEPOSITO_RECEBIDO)
);

create index IX_MOV_DEPOSITO_RECEBIDO_DATA on MOV_DEPOSITO_RECEBIDO (DT_DEPOSITO);

-- Kinds of stock a storage place holds, and whether it may be sold.
create table TAB_TP_ESTOQUE (
    ID_TP_ESTOQUE                   integer not null,
    DS_TP_ESTOQUE                   varchar(40),
    ST_DISPONIVEL_VENDA             char(1),
    constraint PK_TAB_TP_ESTOQUE primary key (ID_TP_ESTOQUE)
);

-- Transport modalities of a carrier with their range of tracking codes
-- (prefix, number, suffix).
create table TAB_MODALIDADE_TRANSPORTE (
    ID_MODALIDADE_TRANSPORTE        integer not null,
    NM_MODALIDADE                   varchar(30) not null,
    ID_TRANSPORTADOR                integer not null,
    CD_PREFIXO                      varchar(2) not null,
    NO_PROXIMO_NUMERO               integer not null,
    CD_SUFIXO                       varchar(2) not null,
    NO_MAXIMO                       integer,
    constraint PK_TAB_MODALIDADE_TRANSPORTE primary key (ID_MODALIDADE_TRANSPORTE),
    constraint FK_TAB_MODALIDADE_TRANSP_PESSOA foreign key (ID_TRANSPORTADOR) references CAD_PESSOA (ID_PESSOA)
);

-- Ways a client places a request.
create table FIX_SOLICITACAO (
    ID_SOLICITACAO                  integer not null,
    DS_SOLICITACAO                  varchar(15) not null,
    constraint PK_FIX_SOLICITACAO primary key (ID_SOLICITACAO)
);
