-- The kinds of an account movement.

insert into FIX_TP_MOV_CONTA (ID_TP_MOV_CONTA, DS_TP_MOV_CONTA) values (1, 'DÉBITO');
insert into FIX_TP_MOV_CONTA (ID_TP_MOV_CONTA, DS_TP_MOV_CONTA) values (2, 'CRÉDITO');
