-- The reduction of a commission by the discount given, the commission
-- payment runs and the indexes the runs and their cancelling read by.

-- From a discount above PO_DESCONTO_MAXIMO, the commission is reduced by
-- PO_REDUCAO_COMISSAO.
create table TAB_COMISSAO_REDUCAO (
    ID_COMISSAO_REDUCAO             integer not null,
    PO_DESCONTO_MAXIMO              numeric(9,2),
    PO_REDUCAO_COMISSAO             numeric(9,2),
    constraint PK_TAB_COMISSAO_REDUCAO primary key (ID_COMISSAO_REDUCAO)
);

-- One commission payment run: its key is the protocol stamped on the
-- postings, documents, installments and settlements it paid and on the
-- payables it created.
create table MOV_COMISSAO_GERADA (
    ID_COMISSAO_GERADA              integer not null,
    DT_COMISSAO_GERADA              date,
    ID_USUARIO                      integer,
    DT_INICIAL                      date,
    DT_FINAL                        date,
    ID_EMPRESA                      integer,
    DT_VENCTO                       date,
    constraint PK_MOV_COMISSAO_GERADA primary key (ID_COMISSAO_GERADA)
);

create descending index IX_MOV_COMISSAO_GERADA_DESC on MOV_COMISSAO_GERADA (ID_COMISSAO_GERADA);

-- A run reads the open postings and a seller's postings of a period;
-- cancelling a run reads every row stamped with its protocol.
create index IX_MOV_COMISSAO_PROTOCOLO on MOV_COMISSAO (ID_COMISSAO_GERADA);
create index IX_MOV_COMISSAO_VEND_CREDITO on MOV_COMISSAO (ID_VENDEDOR, DT_CREDITO);
create index IX_MOV_FINANCEIRO_PROTOCOLO on MOV_FINANCEIRO (ID_COMISSAO_GERADA);
create index IX_MOV_NF_COMERCIO_PROTOCOLO on MOV_NF_COMERCIO (ID_COMISSAO_GERADA);
create index IX_MOV_ACERTO_COMISSAO_PROT on MOV_ACERTO_COMISSAO (ID_COMISSAO_GERADA);

-- The period updates of the operations' commissions select by the order's
-- date as well as by the issue date.
create index IX_MOV_NF_COMERCIO_DOC_ORIGEM on MOV_NF_COMERCIO (DT_DOC_ORIGEM);
