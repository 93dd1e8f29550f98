-- Sales regions, financial groups of companies and the persons who serve a
-- city.

-- Sales regions a person belongs to (CAD_PESSOA.ID_REGIAO_VENDA).
create table TAB_REGIAO_VENDA (
    ID_REGIAO_VENDA                 integer not null,
    NM_REGIAO_VENDA                 varchar(30) not null,
    -- days between visits to the region's clients
    QT_FREQUENCIA_VISITA            integer,
    constraint PK_TAB_REGIAO_VENDA primary key (ID_REGIAO_VENDA)
);

-- new keys are the largest key plus one
create descending index IX_TAB_REGIAO_VENDA_ID_DESC on TAB_REGIAO_VENDA (ID_REGIAO_VENDA);

-- Financial groups of companies (CAD_PESSOA.ID_GRUPO_EMPRESA).
create table TAB_GRUPO_EMPRESA (
    ID_GRUPO_EMPRESA                integer not null,
    NM_GRUPO_EMPRESA                varchar(40) not null,
    constraint PK_TAB_GRUPO_EMPRESA primary key (ID_GRUPO_EMPRESA)
);

create descending index IX_TAB_GRUPO_EMPRESA_ID_DESC on TAB_GRUPO_EMPRESA (ID_GRUPO_EMPRESA);

-- Persons who serve a city (representatives, carriers, technicians). A
-- person serves a city once; a city or person in use here cannot go.
create table CAD_PESSOA_CIDADE (
    ID_PESSOA_CIDADE                integer not null,
    ID_PESSOA                       integer not null,
    ID_CIDADE                       integer not null,
    constraint PK_CAD_PESSOA_CIDADE primary key (ID_PESSOA_CIDADE),
    constraint UQ_CAD_PESSOA_CIDADE unique (ID_CIDADE, ID_PESSOA),
    constraint FK_CAD_PESSOA_CIDADE_PESSOA foreign key (ID_PESSOA) references CAD_PESSOA (ID_PESSOA),
    constraint FK_CAD_PESSOA_CIDADE_CIDADE foreign key (ID_CIDADE) references TAB_CIDADE (ID_CIDADE)
);

create descending index IX_CAD_PESSOA_CIDADE_ID_DESC on CAD_PESSOA_CIDADE (ID_PESSOA_CIDADE);
create index IX_CAD_PESSOA_CIDADE_PESSOA on CAD_PESSOA_CIDADE (ID_PESSOA);
