-- The situations of a weighing ticket, as its register shows them.
create table FIX_ST_PESAGEM (
    ID_ST_PESAGEM                   integer not null,
    NM_ST_PESAGEM                   varchar(30) not null,
    constraint PK_FIX_ST_PESAGEM primary key (ID_ST_PESAGEM)
);

insert into FIX_ST_PESAGEM (ID_ST_PESAGEM, NM_ST_PESAGEM) values (1, 'ABERTO');
insert into FIX_ST_PESAGEM (ID_ST_PESAGEM, NM_ST_PESAGEM) values (2, 'PESAGEM INICIAL');
insert into FIX_ST_PESAGEM (ID_ST_PESAGEM, NM_ST_PESAGEM) values (3, 'PESAGEM FINAL');
insert into FIX_ST_PESAGEM (ID_ST_PESAGEM, NM_ST_PESAGEM) values (4, 'ARQUIVADO');
insert into FIX_ST_PESAGEM (ID_ST_PESAGEM, NM_ST_PESAGEM) values (5, 'CANCELADO');

-- A ticket number belongs to one ticket of the company.
alter table MOV_PESAGEM add constraint UQ_MOV_PESAGEM_TICKET unique (ID_EMPRESA, NR_TICKET);
