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

insert into FIX_TP_PRECO (ID_TP_PRECO, DS_TP_PRECO) values (1, 'PREÇO DE COMPRA');
insert into FIX_TP_PRECO (ID_TP_PRECO, DS_TP_PRECO) values (2, 'PREÇO DE CUSTO');
insert into FIX_TP_PRECO (ID_TP_PRECO, DS_TP_PRECO) values (3, 'PREÇO MÍNIMO');
insert into FIX_TP_PRECO (ID_TP_PRECO, DS_TP_PRECO) values (4, 'PREÇO MÁXIMO');
insert into FIX_TP_PRECO (ID_TP_PRECO, DS_TP_PRECO) values (5, 'PREÇO DE ATACADO');
insert into FIX_TP_PRECO (ID_TP_PRECO, DS_TP_PRECO) values (6, 'PREÇO DE VENDA');
insert into FIX_TP_PRECO (ID_TP_PRECO, DS_TP_PRECO) values (7, 'TABELA DE PREÇO DO CLIENTE');
insert into FIX_TP_PRECO (ID_TP_PRECO, DS_TP_PRECO) values (8, 'PREÇO POR QUANTIDADE');
