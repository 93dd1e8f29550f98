-- The CIOT numbers of an MDF-e's trip (each with the party that contracted
-- the freight) and the drivers included after its authorisation, each with
-- the answer to its inclusion event.

create table MOV_MDF_CIOT (
    ID_MDF_CIOT                     integer not null,
    ID_MDF                          integer not null,
    DS_NUMERO_CIOT                  varchar(12),
    -- the contracting party (a person)
    ID_TOMADOR_SERVICO              integer,
    constraint PK_MOV_MDF_CIOT primary key (ID_MDF_CIOT)
);

create index IX_MOV_MDF_CIOT_MDF on MOV_MDF_CIOT (ID_MDF);

create table MOV_MDF_CONDUTOR (
    ID_MDF_CONDUTOR                 integer not null,
    ID_MDF                          integer not null,
    ID_CONDUTOR                     integer,
    DH_PROCESSA_CONDUTOR            timestamp,
    NO_PROTOCOLO_CONDUTOR           varchar(15),
    -- 135: the inclusion was registered
    CD_ST_CONDUTOR                  varchar(10),
    -- the event's sequence: the drivers added before it plus one
    NO_SEQ_EVENTO                   integer,
    constraint PK_MOV_MDF_CONDUTOR primary key (ID_MDF_CONDUTOR)
);

create index IX_MOV_MDF_CONDUTOR_MDF on MOV_MDF_CONDUTOR (ID_MDF);

-- When the MDF-e's request was handed to the transmitter: from then on its
-- key stays and it can no longer be reopened.
alter table MOV_MDFE add DH_ENVIO_MDFE timestamp;
