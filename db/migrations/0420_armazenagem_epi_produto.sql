-- Storage places and presentations of a product, the quantities kept in
-- each place by lot, the manufacturer's production forecast, and the links
-- of a product to its protective equipment and risk signs.

create table TAB_LOCAL_ARMAZENA (
    ID_LOCAL_ARMAZENA               integer not null,
    DS_LOCAL_ARMAZENA               varchar(60) not null,
    SG_LOCAL_ARMAZENA               varchar(10),
    ID_TP_ESTOQUE                   integer not null,
    constraint PK_TAB_LOCAL_ARMAZENA primary key (ID_LOCAL_ARMAZENA),
    constraint FK_TAB_LOCAL_ARMAZENA_TP foreign key (ID_TP_ESTOQUE) references TAB_TP_ESTOQUE (ID_TP_ESTOQUE)
);

create table TAB_APRES_PRODUTO (
    ID_APRES_PRODUTO                integer not null,
    DS_APRES_PRODUTO                varchar(60) not null,
    SG_APRES_PRODUTO                varchar(10),
    constraint PK_TAB_APRES_PRODUTO primary key (ID_APRES_PRODUTO)
);

create table MOV_EST_ARMAZENA (
    ID_EST_ARMAZENA                 integer not null,
    ID_PRODUTO                      integer not null,
    ID_APRES_PRODUTO                integer not null,
    ID_LOCAL_ARMAZENA               integer not null,
    ID_PADRAO_QUALIDADE             integer,
    NO_LOTE                         varchar(30),
    DT_LOTE                         date,
    QT_EST_ARMAZENA                 numeric(15,4) default 0 not null,
    constraint PK_MOV_EST_ARMAZENA primary key (ID_EST_ARMAZENA),
    constraint FK_MOV_EST_ARMAZENA_PRODUTO foreign key (ID_PRODUTO) references CAD_PRODUTO (ID_PRODUTO),
    constraint FK_MOV_EST_ARMAZENA_APRES foreign key (ID_APRES_PRODUTO) references TAB_APRES_PRODUTO (ID_APRES_PRODUTO),
    constraint FK_MOV_EST_ARMAZENA_LOCAL foreign key (ID_LOCAL_ARMAZENA) references TAB_LOCAL_ARMAZENA (ID_LOCAL_ARMAZENA)
);

create table MOV_ESTOQUE_FAB (
    ID_ESTOQUE_FAB                  integer not null,
    ID_PRODUTO                      integer not null,
    DT_PREVISTA                     date not null,
    QT_PRODUCAO_PREV                numeric(15,4),
    QT_VENDA_PREV                   numeric(15,4),
    QT_ESTOQUE_PREV                 numeric(15,4),
    constraint PK_MOV_ESTOQUE_FAB primary key (ID_ESTOQUE_FAB),
    constraint FK_MOV_ESTOQUE_FAB_PRODUTO foreign key (ID_PRODUTO) references CAD_PRODUTO (ID_PRODUTO)
);

create index IX_MOV_ESTOQUE_FAB_PRODUTO on MOV_ESTOQUE_FAB (ID_PRODUTO, DT_PREVISTA);

-- One row per link: adding a link twice keeps one.
create table CAD_PRODUTO_EPI (
    ID_PRODUTO                      integer not null,
    ID_EPI                          integer not null,
    constraint PK_CAD_PRODUTO_EPI primary key (ID_PRODUTO, ID_EPI),
    constraint FK_CAD_PRODUTO_EPI_PRODUTO foreign key (ID_PRODUTO) references CAD_PRODUTO (ID_PRODUTO) on delete cascade,
    constraint FK_CAD_PRODUTO_EPI_EPI foreign key (ID_EPI) references TAB_EPI (ID_EPI)
);

create table CAD_PRODUTO_SINAL_RISCO (
    ID_PRODUTO                      integer not null,
    ID_SINALIZACAO_RISCO            integer not null,
    constraint PK_CAD_PRODUTO_SINAL_RISCO primary key (ID_PRODUTO, ID_SINALIZACAO_RISCO),
    constraint FK_CAD_PRODUTO_SINAL_PRODUTO foreign key (ID_PRODUTO) references CAD_PRODUTO (ID_PRODUTO) on delete cascade,
    constraint FK_CAD_PRODUTO_SINAL_RISCO foreign key (ID_SINALIZACAO_RISCO) references TAB_SINALIZACAO_RISCO (ID_SINALIZACAO_RISCO)
);
