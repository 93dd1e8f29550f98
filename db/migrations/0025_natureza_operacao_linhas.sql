-- Stock movement kinds the system relies on by number: odd keys are
-- entries, even keys exits; 1 and 2 move the stock, 3 and 4 are pending
-- (forecast entry, reservation), 5 and 6 move nothing.

insert into FIX_TP_MOV_ESTOQUE (ID_TP_MOV_ESTOQUE, DS_TP_MOV_ESTOQUE) values (1, 'Entrada');
insert into FIX_TP_MOV_ESTOQUE (ID_TP_MOV_ESTOQUE, DS_TP_MOV_ESTOQUE) values (2, 'Saída');
insert into FIX_TP_MOV_ESTOQUE (ID_TP_MOV_ESTOQUE, DS_TP_MOV_ESTOQUE) values (3, 'Entrada Pendente');
insert into FIX_TP_MOV_ESTOQUE (ID_TP_MOV_ESTOQUE, DS_TP_MOV_ESTOQUE) values (4, 'Saída Pendente');
insert into FIX_TP_MOV_ESTOQUE (ID_TP_MOV_ESTOQUE, DS_TP_MOV_ESTOQUE) values (5, 'Entrada sem Movimento');
insert into FIX_TP_MOV_ESTOQUE (ID_TP_MOV_ESTOQUE, DS_TP_MOV_ESTOQUE) values (6, 'Saída sem Movimento');
