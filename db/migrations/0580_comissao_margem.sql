-- Commission by sale margin: from PO_MARGEM up, the seller earns
-- PO_COMISSAO on a line.

create table TAB_COMISSAO (
    ID_COMISSAO                     integer not null,
    ID_VENDEDOR                     integer,
    PO_MARGEM                       numeric(18,2),
    PO_COMISSAO                     numeric(18,2),
    constraint PK_TAB_COMISSAO primary key (ID_COMISSAO)
);

create index IX_TAB_COMISSAO_VENDEDOR on TAB_COMISSAO (ID_VENDEDOR, PO_MARGEM);
create descending index IX_TAB_COMISSAO_DESC on TAB_COMISSAO (ID_COMISSAO);
