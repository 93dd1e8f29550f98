-- Workflow phases that events move a commercial operation to, and the
-- serial numbers of the equipment an operation concerns.

-- Per operation type and phase event (fixed negative ids), the phase the
-- operation moves to. The operation-type screen inserts rows by position,
-- so the column order is part of the table's contract.
create table MOV_ATUALIZACAO_FASE_DOC (
    ID_ATUALIZACAO_FASE_DOC         integer not null,
    ID_NAT_OPERACAO                 integer,
    ID_EVENTO_FASE                  integer,
    -- the phase (fix_situacao_orcamento)
    ID_SITUACAO_ORCAMENTO           integer,
    constraint PK_MOV_ATUALIZACAO_FASE_DOC primary key (ID_ATUALIZACAO_FASE_DOC)
);

create index IX_MOV_ATUALIZACAO_FASE_DOC_NAT on MOV_ATUALIZACAO_FASE_DOC (ID_NAT_OPERACAO, ID_EVENTO_FASE);

-- One row per unit of a tracked product of an operation: the piece of
-- equipment, its serial number and what the service order records about it.
-- New keys are the largest key plus one.
create table MOV_NF_COMERCIO_SERIE (
    ID_NF_COMERCIO_SERIE            integer not null,
    ID_NF_COMERCIO                  integer,
    ID_PRODUTO                      integer,
    NO_SERIE                        varchar(20),
    DS_PRODUTO                      varchar(120),
    NM_MODELO                       varchar(20),
    DS_VOLTAGEM                     char(6),
    DS_ACESSORIOS                   varchar(80),
    -- defect found, services performed and the defect the client reported
    TX_INFORMACOES_TECNICAS         blob sub_type text,
    TX_SERVICOS_EXECUTADOS          blob sub_type text,
    TX_DEFEITO_CLIENTE              blob sub_type text,
    constraint PK_MOV_NF_COMERCIO_SERIE primary key (ID_NF_COMERCIO_SERIE)
);

create index IX_MOV_NF_COMERCIO_SERIE_NF on MOV_NF_COMERCIO_SERIE (ID_NF_COMERCIO);
create descending index IX_MOV_NF_COMERCIO_SERIE_DESC on MOV_NF_COMERCIO_SERIE (ID_NF_COMERCIO_SERIE);
