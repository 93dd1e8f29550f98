-- The composition of a product for pricing: the products it is made of
-- (raw materials), the products it consumes (inputs) and the services of
-- its labour. NO_ITEM numbers the lines of each list of a product from 1.
-- Quantities and shares are exact decimals (shares are per cent).

create table TAB_PRODUTO_MATERIA_PRIMA (
    ID_PRODUTO_MATERIA_PRIMA        integer not null,
    -- the composed product
    ID_PRODUTO                      integer not null,
    -- the component (a product)
    ID_MATERIA_PRIMA                integer,
    -- units of the component per unit of the product
    QT_UTILIZADA                    numeric(18,6),
    PO_MATERIA_PRIMA                numeric(9,4),
    NO_ITEM                         integer,
    -- share of the component in the product's weight
    PO_PESO                         numeric(9,4),
    constraint PK_TAB_PRODUTO_MATERIA_PRIMA primary key (ID_PRODUTO_MATERIA_PRIMA)
);

create index IX_TAB_PRODUTO_MAT_PRIMA_PRO on TAB_PRODUTO_MATERIA_PRIMA (ID_PRODUTO);
create descending index IX_TAB_PRODUTO_MAT_PRIMA_DESC on TAB_PRODUTO_MATERIA_PRIMA (ID_PRODUTO_MATERIA_PRIMA);

create table TAB_PRODUTO_INSUMO (
    ID_PRODUTO_INSUMO               integer not null,
    ID_PRODUTO                      integer not null,
    -- the input (a product)
    ID_INSUMO                       integer,
    QT_UTILIZADO                    numeric(18,6),
    PO_INSUMO                       numeric(9,4),
    NO_ITEM                         integer,
    PO_PESO                         numeric(9,4),
    constraint PK_TAB_PRODUTO_INSUMO primary key (ID_PRODUTO_INSUMO)
);

create index IX_TAB_PRODUTO_INSUMO_PRO on TAB_PRODUTO_INSUMO (ID_PRODUTO);
create descending index IX_TAB_PRODUTO_INSUMO_ID_DESC on TAB_PRODUTO_INSUMO (ID_PRODUTO_INSUMO);

create table TAB_PRODUTO_MAO_OBRA (
    ID_PRODUTO_MAO_OBRA             integer not null,
    ID_PRODUTO                      integer not null,
    -- the service (TAB_SERVICO)
    ID_SERVICO                      integer,
    QT_UTILIZADO                    numeric(18,6),
    PO_MAO_OBRA                     numeric(9,4),
    NO_ITEM                         integer,
    constraint PK_TAB_PRODUTO_MAO_OBRA primary key (ID_PRODUTO_MAO_OBRA)
);

create index IX_TAB_PRODUTO_MAO_OBRA_PRO on TAB_PRODUTO_MAO_OBRA (ID_PRODUTO);
create descending index IX_TAB_PRODUTO_MAO_OBRA_ID_DESC on TAB_PRODUTO_MAO_OBRA (ID_PRODUTO_MAO_OBRA);
