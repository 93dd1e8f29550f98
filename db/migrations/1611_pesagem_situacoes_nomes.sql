-- The names of the weighing tickets' situations.
insert into FIX_ST_PESAGEM (ID_ST_PESAGEM, NM_ST_PESAGEM) values (1, 'ABERTO');
insert into FIX_ST_PESAGEM (ID_ST_PESAGEM, NM_ST_PESAGEM) values (2, 'PESAGEM INICIAL');
insert into FIX_ST_PESAGEM (ID_ST_PESAGEM, NM_ST_PESAGEM) values (3, 'PESAGEM FINAL');
insert into FIX_ST_PESAGEM (ID_ST_PESAGEM, NM_ST_PESAGEM) values (4, 'ARQUIVADO');
insert into FIX_ST_PESAGEM (ID_ST_PESAGEM, NM_ST_PESAGEM) values (5, 'CANCELADO');
