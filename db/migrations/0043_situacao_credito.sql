-- Credit situations of persons (CAD_PESSOA.ID_ST_CREDITO): a fixed list
-- shipped with the database. Only 1 (released), 2 (with restrictions) and
-- 3 (blocked) carry behaviour in the code.

create table FIX_ST_CREDITO (
    ID_ST_CREDITO                   integer not null,
    DS_ST_CREDITO                   varchar(50) not null,

    constraint PK_FIX_ST_CREDITO primary key (ID_ST_CREDITO)
);
