-- The products listed in record 75 of a Sintegra file, one set of rows per
-- run (its key from the generator), so that workstations generating at the
-- same time each list their own; a run deletes its rows as it ends.
create table TMP_SINTEGRA_PRODUTO (
    ID_EXECUCAO                     integer not null,
    ID_PRODUTO                      integer not null,
    constraint PK_TMP_SINTEGRA_PRODUTO primary key (ID_EXECUCAO, ID_PRODUTO)
);

create generator GEN_TMP_SINTEGRA_EXECUCAO;
