-- The shipping volumes of a commercial operation, each with its postal
-- tracking code, the invoice number as printed and the day its label was
-- first printed (the posting date). The label reprint lists them per
-- operation; deleting the operation takes its volumes.
create table MOV_NF_EXPEDICAO (
    ID_NF_EXPEDICAO                 integer not null,
    ID_NF_COMERCIO                  integer not null,
    CD_RASTREAMENTO                 varchar(13) not null,
    -- the volume's number and the number of volumes of the shipment
    NO_VOLUME                       integer,
    QT_VOLUME                       integer,
    -- acknowledgement of receipt requested ("S"/"N")
    ST_AR                           char(1),
    DS_NUMERO_NF                    varchar(10),
    DT_IMPRESSAO                    date,
    ID_MODALIDADE_TRANSPORTE        integer not null,
    ST_CANCELADA                    char(1),
    constraint PK_MOV_NF_EXPEDICAO primary key (ID_NF_EXPEDICAO),
    constraint FK_MOV_NF_EXPEDICAO_NF foreign key (ID_NF_COMERCIO)
        references MOV_NF_COMERCIO (ID_NF_COMERCIO) on delete cascade,
    constraint FK_MOV_NF_EXPEDICAO_MODALIDADE foreign key (ID_MODALIDADE_TRANSPORTE)
        references TAB_MODALIDADE_TRANSPORTE (ID_MODALIDADE_TRANSPORTE)
);
