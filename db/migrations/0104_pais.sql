-- Countries; each state names its country in TAB_ESTADO.ID_PAIS (the maps
-- tell a Brazilian address from a foreign one by it).
create table TAB_PAIS (
    ID_PAIS                         integer not null,
    NM_PAIS                         varchar(40) not null,
    -- the country's BACEN code
    CD_PAIS                         integer,
    constraint PK_TAB_PAIS primary key (ID_PAIS)
);
