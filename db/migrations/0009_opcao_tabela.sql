-- Option lists: many small lists of choices in one table, each told apart
-- by ID_TABELA. Registers and documents store the key of the row; fiscal
-- files carry its code. Rows delivered with the database have negative
-- keys; rows added by users take the largest key of the whole table plus one.

create table TAB_OPCAO_TABELA (
    ID_OPCAO_TABELA                 integer not null,
    -- number of the list the option belongs to
    ID_TABELA                       integer,
    -- code of the option in the list (the value written into fiscal files)
    CD_OPCAO_TABELA                 varchar(15),
    DS_OPCAO_TABELA                 varchar(100) not null,
    -- further text of the option (for NF-e status codes: the advised action)
    DS_OBS                          varchar(250),
    constraint PK_TAB_OPCAO_TABELA primary key (ID_OPCAO_TABELA)
);

create descending index IX_TAB_OPCAO_TABELA_ID_DESC on TAB_OPCAO_TABELA (ID_OPCAO_TABELA);

create index IX_TAB_OPCAO_TABELA_ID_TABELA on TAB_OPCAO_TABELA (ID_TABELA);
