-- Credit situations of a person (cad_pessoa.ID_ST_CREDITO): the fixed list
-- the credit-situation log and the lookup lists describe.
create table FIX_ST_CREDITO (
    ID_ST_CREDITO                   integer not null,
    DS_ST_CREDITO                   varchar(30),
    constraint PK_FIX_ST_CREDITO primary key (ID_ST_CREDITO)
);
