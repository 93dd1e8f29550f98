-- The small lists the people register, the contacts and the operation types
-- choose from, the stock movements' motives and the product assemblies.
-- Their rows come in the next script, once the tables are committed.

-- Marital status of a person (Pessoas, "Estado Civil").
create table FIX_ESTADO_CIVIL (
    ID_ESTADO_CIVIL                 integer not null,
    DS_ESTADO_CIVIL                 varchar(30) not null,
    constraint PK_FIX_ESTADO_CIVIL primary key (ID_ESTADO_CIVIL)
);

-- Kind of a person's contact ("Tipo de Contato"): the department or role the
-- firm talks to.
create table FIX_TP_CONTATO (
    ID_TP_CONTATO                   integer not null,
    DS_TP_CONTATO                   varchar(30) not null,
    constraint PK_FIX_TP_CONTATO primary key (ID_TP_CONTATO)
);

-- How an operation type counts the volumes of a document (Naturezas de
-- Operação, "Volume"): the calculation reads the key. 1 the number of
-- product lines, 2 the sum of the quantities, 3 always one volume; 4 (or
-- none) keeps the number typed on the document.
create table FIX_VOLUME (
    ID_VOLUME                       integer not null,
    DS_VOLUME                       varchar(40) not null,
    constraint PK_FIX_VOLUME primary key (ID_VOLUME)
);

-- Motives of the stock movements, entries ('E') and exits ('S').
create table TAB_MOTIVO_MOV (
    ID_MOTIVO_MOV                   integer not null,
    DS_MOTIVO_MOV                   varchar(50) not null,
    TP_MOV                          char(1) not null,
    constraint PK_TAB_MOTIVO_MOV primary key (ID_MOTIVO_MOV),
    constraint CK_TAB_MOTIVO_MOV_TP_MOV check (TP_MOV in ('E', 'S'))
);

-- Product assembly: the products made of others (a kit). The list of
-- assembled products reads the product of each row.
create table CAD_KIT (
    ID_KIT                          integer not null,
    ID_PRODUTO                      integer not null,
    constraint PK_CAD_KIT primary key (ID_KIT),
    constraint FK_CAD_KIT_PRODUTO foreign key (ID_PRODUTO) references CAD_PRODUTO (ID_PRODUTO)
);

create index IX_CAD_KIT_ID_PRODUTO on CAD_KIT (ID_PRODUTO);
