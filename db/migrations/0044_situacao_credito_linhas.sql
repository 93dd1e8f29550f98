-- The credit situations the code acts on.

insert into FIX_ST_CREDITO (ID_ST_CREDITO, DS_ST_CREDITO) values (1, 'Liberado');
insert into FIX_ST_CREDITO (ID_ST_CREDITO, DS_ST_CREDITO) values (2, 'Crédito com Restrições');
insert into FIX_ST_CREDITO (ID_ST_CREDITO, DS_ST_CREDITO) values (3, 'Crédito Bloqueado');
