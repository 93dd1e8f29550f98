-- How far the run of a return file has committed. A run settles its titles
-- in groups, each title whole in its own savepoint, and commits each group
-- with this row: the lines up to NO_LINHA are in the database. The row goes
-- when the run ends; one left behind names a run that was cut short, and
-- the next run of the same file says so in its log.
create table MOV_RETORNO_ANDAMENTO (
    ID_CONTA                        integer not null,
    -- SHA-256 of the file's lines, in hexadecimal
    CD_ARQUIVO                      varchar(64) not null,
    NM_ARQUIVO                      varchar(255),
    NO_LINHA                        integer not null,
    DH_GRAVACAO                     timestamp not null,
    constraint PK_MOV_RETORNO_ANDAMENTO primary key (ID_CONTA, CD_ARQUIVO)
);
