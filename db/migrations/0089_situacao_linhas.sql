-- The situations the operation rules name.

insert into FIX_ST_NF (ID_ST_NF, NM_ST_NF) values (1, 'ABERTO');
insert into FIX_ST_NF (ID_ST_NF, NM_ST_NF) values (6, 'EM EDIÇÃO');
