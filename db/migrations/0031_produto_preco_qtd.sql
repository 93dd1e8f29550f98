-- Prices by minimum quantity: from QT_MINIMA units on, a product sells at
-- PC_VENDA. The unit price, the discount from the retail price and the
-- markup over the base price are three views of one price and are kept
-- consistent by the screens that write them. New rows take the largest key
-- plus one.
create table CAD_PRODUTO_PRECO_QTD (
    ID_PRODUTO_PRECO_QTD            integer not null,
    ID_PRODUTO                      integer not null,
    -- quantity from which the price applies
    QT_MINIMA                       integer,
    -- unit price
    PC_VENDA                        numeric(18,4),
    -- discount of the unit price from the product's retail price, in per cent
    PO_DESCONTO                     numeric(9,2),
    -- unit price divided by the product's base price
    VL_MARKUP                       double precision,
    -- "S": the price is offered in the online store
    ST_LOJA_VIRTUAL                 char(1),
    constraint PK_CAD_PRODUTO_PRECO_QTD primary key (ID_PRODUTO_PRECO_QTD)
);

create index IX_CAD_PRODUTO_PRECO_QTD_PROD on CAD_PRODUTO_PRECO_QTD (ID_PRODUTO, QT_MINIMA);
create descending index IX_CAD_PRODUTO_PRECO_QTD_DESC on CAD_PRODUTO_PRECO_QTD (ID_PRODUTO_PRECO_QTD);
