-- The price kinds (see 0224).

insert into FIX_TP_PRECO (ID_TP_PRECO, DS_TP_PRECO) values (1, 'PREÇO DE COMPRA');
insert into FIX_TP_PRECO (ID_TP_PRECO, DS_TP_PRECO) values (2, 'PREÇO DE CUSTO');
insert into FIX_TP_PRECO (ID_TP_PRECO, DS_TP_PRECO) values (3, 'PREÇO MÍNIMO');
insert into FIX_TP_PRECO (ID_TP_PRECO, DS_TP_PRECO) values (4, 'PREÇO MÁXIMO');
insert into FIX_TP_PRECO (ID_TP_PRECO, DS_TP_PRECO) values (5, 'PREÇO DE ATACADO');
insert into FIX_TP_PRECO (ID_TP_PRECO, DS_TP_PRECO) values (6, 'PREÇO DE VENDA');
insert into FIX_TP_PRECO (ID_TP_PRECO, DS_TP_PRECO) values (7, 'TABELA DE PREÇO DO CLIENTE');
insert into FIX_TP_PRECO (ID_TP_PRECO, DS_TP_PRECO) values (8, 'PREÇO POR QUANTIDADE');
