-- Price kinds: which of a product's prices an operation type proposes for
-- its lines (TAB_NAT_OPERACAO.ID_TP_PRECO) and which two the quick product
-- search shows a user (SIS_USUARIO.CD_PRECO1 and CD_PRECO2). The keys
-- carry the behaviour: 1 to 6 read the product's own columns (VL_COMPRA,
-- VL_CUSTO, VL_MINIMO, VL_MAXIMO, VL_ATACADO, VL_VENDA), 7 the client's
-- price table, 8 the quantity band the line's quantity reaches.
create table FIX_TP_PRECO (
    ID_TP_PRECO                     integer not null,
    DS_TP_PRECO                     varchar(40) not null,
    constraint PK_FIX_TP_PRECO primary key (ID_TP_PRECO)
);
