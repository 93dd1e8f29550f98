-- The names of every person as the quick search reads them: a narrow copy
-- of CAD_PESSOA kept by its trigger. A search by part of a name scans and
-- sorts these small rows and reads the full register only for the rows it
-- shows. NM_PESQUISA keeps the name as typed (the order of the result); the
-- two upper-case columns are what a typed word is looked for in.
create table CAD_PESSOA_BUSCA (
    ID_PESSOA                       integer not null,
    NM_PESQUISA                     varchar(40),
    NM_PESQUISA_MAIUSC              varchar(40),
    NM_PESSOA_MAIUSC                varchar(50),
    constraint PK_CAD_PESSOA_BUSCA primary key (ID_PESSOA),
    constraint FK_CAD_PESSOA_BUSCA_PESSOA foreign key (ID_PESSOA) references CAD_PESSOA (ID_PESSOA)
        on update cascade on delete cascade
);
