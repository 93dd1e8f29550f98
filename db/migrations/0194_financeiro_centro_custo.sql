-- Cost-centre shares of a financial document: one row per document and
-- centre, the amount and percentage of the document charged to it. A
-- document's ID_TP_RATEIO tells where its shares come from (-1 its own
-- centre, -2 a split made by hand or from an operation's lines, a positive
-- value an apportionment type).
create table MOV_FINANCEIRO_CENTRO_CUSTO (
    ID_FINANCEIRO_CENTRO_CUSTO      integer not null,
    ID_FINANCEIRO                   integer not null,
    ID_CENTRO_CUSTO                 integer not null,
    VL_RATEIO                       numeric(18,2) not null,
    -- percentage of the document
    PO_RATEIO                       numeric(9,2) not null,
    constraint PK_MOV_FINANCEIRO_CENTRO_CUSTO primary key (ID_FINANCEIRO_CENTRO_CUSTO),
    -- deleting a document takes its shares with it
    constraint FK_MOV_FIN_CENTRO_CUSTO_FIN foreign key (ID_FINANCEIRO)
        references MOV_FINANCEIRO (ID_FINANCEIRO) on delete cascade,
    constraint FK_MOV_FIN_CENTRO_CUSTO_CC foreign key (ID_CENTRO_CUSTO)
        references TAB_CENTRO_CUSTO (ID_CENTRO_CUSTO)
);
