-- Commission settings (payment condition, price-band tables, escalated
-- tables), the manual commission adjustments, the commission movements and
-- the monthly escalated results. New keys are the largest plus one, so each
-- table has a descending index on its key.

-- Ways of suggesting an item's commission, chosen by the operation type.
create table FIX_SUGERIR_COMISSAO (
    ID_SUGERIR_COMISSAO             integer not null,
    DS_SUGERIR_COMISSAO             varchar(20),
    constraint PK_FIX_SUGERIR_COMISSAO primary key (ID_SUGERIR_COMISSAO)
);

-- A manual addition to ("A") or deduction from ("D") a seller's commission.
create table MOV_ACERTO_COMISSAO (
    ID_ACERTO_COMISSAO              integer not null,
    DT_PAGAMENTO                    date,
    ID_VENDEDOR                     integer,
    VL_ACERTO                       numeric(18,2),
    TP_ACERTO                       char(1),
    ST_IRRF                         char(1),
    DS_ACERTO                       varchar(50),
    ID_EMPRESA                      integer,
    -- protocol of the commission payment that paid it; null: not paid
    ID_COMISSAO_GERADA              integer,
    ST_CALC_COMISSAO                char(1),
    -- set when the adjustment reverses an advance commission
    ID_COMISSAO_ESTORNADA           integer,
    constraint PK_MOV_ACERTO_COMISSAO primary key (ID_ACERTO_COMISSAO)
);

create descending index IX_MOV_ACERTO_COMISSAO_DESC on MOV_ACERTO_COMISSAO (ID_ACERTO_COMISSAO);

-- One commission posting: of an operation (TP_REGISTRO 1), of one of its
-- installments (2) or of an adjustment (3).
create table MOV_COMISSAO (
    ID_COMISSAO                     integer not null,
    TP_REGISTRO                     char(1),
    ID_NF_COMERCIO                  integer,
    ID_FINANCEIRO                   integer,
    ID_ACERTO_COMISSAO              integer,
    ID_EMPRESA                      integer,
    ID_VENDEDOR                     integer,
    DS_SERIE                        varchar(3),
    NO_DOCUMENTO                    varchar(10),
    DT_EMISSAO                      date,
    ID_CLIENTE                      integer,
    NM_CLIENTE                      varchar(50),
    VL_OPERACAO                     numeric(18,2),
    VL_BASE_COMISSAO                numeric(18,2),
    PO_COMISSAO                     numeric(9,2),
    VL_COMISSAO                     numeric(18,2),
    ST_IRRF                         char(1),
    DT_CREDITO                      date,
    ST_RECEBIMENTO                  char(1),
    ST_ENTREGA                      char(1),
    -- protocol of the commission payment that paid it; a paid posting is
    -- never deleted
    ID_COMISSAO_GERADA              integer,
    ST_CANCELADA                    char(1),
    ST_PAGAR                        char(1),
    ST_BLOQUEIO_1                   char(1),
    ST_ESTORNO_1                    char(1),
    constraint PK_MOV_COMISSAO primary key (ID_COMISSAO)
);

create descending index IX_MOV_COMISSAO_DESC on MOV_COMISSAO (ID_COMISSAO);
create index IX_MOV_COMISSAO_ACERTO on MOV_COMISSAO (ID_ACERTO_COMISSAO);
create index IX_MOV_COMISSAO_FINANCEIRO on MOV_COMISSAO (ID_FINANCEIRO);
create index IX_MOV_COMISSAO_NF_COMERCIO on MOV_COMISSAO (ID_NF_COMERCIO);

-- Commission by payment condition: a missing seller or plan stands for
-- every seller or plan, a missing maximum discount for any discount.
create table TAB_COMISSAO_COND_PAGTO (
    ID_COMISSAO_COND_PAGTO          integer not null,
    ID_EMPRESA                      integer,
    ID_VENDEDOR                     integer,
    ID_PLANO_PAGTO                  integer,
    PO_DESCONTO_MAX                 numeric(4,2),
    PO_COMISSAO                     numeric(4,2),
    constraint PK_TAB_COMISSAO_COND_PAGTO primary key (ID_COMISSAO_COND_PAGTO)
);

create descending index IX_TAB_COMISSAO_COND_PAGTO_DESC on TAB_COMISSAO_COND_PAGTO (ID_COMISSAO_COND_PAGTO);

-- Price-band commission tables and their rows (one percentage per band
-- letter).
create table TAB_COMISSAO_VENDEDOR (
    ID_COMISSAO_VENDEDOR            integer not null,
    NM_COMISSAO_VENDEDOR            varchar(30),
    constraint PK_TAB_COMISSAO_VENDEDOR primary key (ID_COMISSAO_VENDEDOR)
);

create descending index IX_TAB_COMISSAO_VENDEDOR_DESC on TAB_COMISSAO_VENDEDOR (ID_COMISSAO_VENDEDOR);

create table TAB_COMISSAO_VENDEDOR_FAIXA (
    ID_COMISSAO_VENDEDOR_FAIXA      integer not null,
    ID_COMISSAO_VENDEDOR            integer,
    DS_FAIXA_PRECO                  char(1),
    PO_COMISSAO                     numeric(4,2),
    constraint PK_TAB_COMISSAO_VENDEDOR_FAIXA primary key (ID_COMISSAO_VENDEDOR_FAIXA)
);

create descending index IX_TAB_COMISSAO_VEND_FAIXA_DESC on TAB_COMISSAO_VENDEDOR_FAIXA (ID_COMISSAO_VENDEDOR_FAIXA);
create index IX_TAB_COMISSAO_VEND_FAIXA_TAB on TAB_COMISSAO_VENDEDOR_FAIXA (ID_COMISSAO_VENDEDOR);

-- Escalated commission tables and their value bands.
create table TAB_COMISSAO_ESCALONAMENTO (
    ID_COMISSAO_ESCALONAMENTO       integer not null,
    DS_COMISSAO_ESCALONAMENTO       varchar(50),
    constraint PK_TAB_COMISSAO_ESCALONAMENTO primary key (ID_COMISSAO_ESCALONAMENTO)
);

create descending index IX_TAB_COMISSAO_ESCALON_DESC on TAB_COMISSAO_ESCALONAMENTO (ID_COMISSAO_ESCALONAMENTO);

create table TAB_COMISSAO_ESCALONAMENTO_FAIX (
    ID_COMISSAO_ESCALONAMENTO_FAIX  integer not null,
    ID_COMISSAO_ESCALONAMENTO       integer,
    VL_FAIXA_VALOR                  numeric(18,2),
    VL_FAIXA_VALOR_FINAL            numeric(18,2),
    VL_TAMANHO_FAIXA                numeric(18,2),
    PO_COMISSAO                     numeric(9,2),
    constraint PK_TAB_COMISSAO_ESCALON_FAIX primary key (ID_COMISSAO_ESCALONAMENTO_FAIX)
);

create descending index IX_TAB_COMISSAO_ESC_FAIX_DESC on TAB_COMISSAO_ESCALONAMENTO_FAIX (ID_COMISSAO_ESCALONAMENTO_FAIX);
create index IX_TAB_COMISSAO_ESC_FAIX_TAB on TAB_COMISSAO_ESCALONAMENTO_FAIX (ID_COMISSAO_ESCALONAMENTO);

-- A commissioned person's escalated commission of one month.
create table MOV_COMISSAO_ESCALONAMENTO (
    ID_MOV_COMISSAO_ESCALONAMENTO   integer not null,
    NO_ANO_COMPETENCIA              integer,
    NO_MES_COMPETENCIA              integer,
    ID_COMISSIONADO                 integer,
    ID_TABELA_COMISSAO_ESCALONAMENT integer,
    QT_DOC_EMITIDOS                 integer,
    QT_DOC_CANCELADOS               integer,
    QT_DOC_VALIDOS                  integer,
    QT_DOC_DEVOLVIDOS               integer,
    QT_DOC_DEV_CANCELADAS           integer,
    VL_TOTAL_OPERACOES              numeric(18,2),
    VL_TOTAL_CANCELAMENTOS          numeric(18,2),
    VL_TOTAL_DEVOLUCOES             numeric(18,2),
    VL_TOTAL_DEV_CANCELADAS         numeric(18,2),
    VL_BASE_COMISSAO                numeric(18,2),
    VL_TICKET_MEDIO                 numeric(18,2),
    VL_TOTAL_COMISSAO               numeric(18,2),
    VL_ANTERIOR_COMISSAO            numeric(18,2),
    VL_ACERTO_COMISSAO_PROX_MES     numeric(18,2),
    PO_COMISSAO_MEDIA               numeric(9,2),
    constraint PK_MOV_COMISSAO_ESCALONAMENTO primary key (ID_MOV_COMISSAO_ESCALONAMENTO)
);

create descending index IX_MOV_COMISSAO_ESCALON_DESC on MOV_COMISSAO_ESCALONAMENTO (ID_MOV_COMISSAO_ESCALONAMENTO);
