-- The lock row of the commission posting run.
insert into SIS_TRAVA_COMISSAO (NM_TRAVA, DH_INICIO) values ('LANCAMENTOS', null);
