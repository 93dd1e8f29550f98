-- The situations of a weighing ticket, as its register shows them.
create table FIX_ST_PESAGEM (
    ID_ST_PESAGEM                   integer not null,
    NM_ST_PESAGEM                   varchar(30) not null,
    constraint PK_FIX_ST_PESAGEM primary key (ID_ST_PESAGEM)
);

-- A ticket number belongs to one ticket of the company; tickets not yet
-- printed have none.
create unique index UQ_MOV_PESAGEM_TICKET on MOV_PESAGEM
    computed by (iif(NR_TICKET is null, null, ID_EMPRESA || '/' || NR_TICKET));
