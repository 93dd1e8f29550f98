insert into SIS_TRAVA_IBPT (NM_TRAVA, DH_INICIO) values ('IBPT', null);
