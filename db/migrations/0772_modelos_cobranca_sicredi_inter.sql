-- Model 8 is Sicredi's CNAB 240 collection and model 16 its CNAB 400; model
-- 20 is Banco Inter's (bank 077), offered to the accounts of that bank.
update FIX_MODELO_COB_BANCO set DS_MODELO_COB_BANCO = 'Sicredi - CNAB 240' where ID_MODELO_COB_BANCO = 8;
update FIX_MODELO_COB_BANCO set DS_MODELO_COB_BANCO = 'Sicredi - CNAB 400' where ID_MODELO_COB_BANCO = 16;
update FIX_MODELO_COB_BANCO set CD_BANCO = '077', DS_MODELO_COB_BANCO = 'Banco Inter' where ID_MODELO_COB_BANCO = 20;
