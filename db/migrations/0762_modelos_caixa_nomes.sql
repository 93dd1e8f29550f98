-- Caixa's two collection models by the files they write: model 13 the
-- CNAB 400 layout (nosso número of ten digits and a check digit), model 15
-- the SIGCB CNAB 240 layout (nosso número of 17 digits); the installed
-- names had them the other way round. A name the firm changed stays.
update FIX_MODELO_COB_BANCO set DS_MODELO_COB_BANCO = 'Caixa Econômica Federal - CNAB 400'
    where ID_MODELO_COB_BANCO = 13 and DS_MODELO_COB_BANCO = 'Caixa Econômica Federal - SIGCB';
update FIX_MODELO_COB_BANCO set DS_MODELO_COB_BANCO = 'Caixa Econômica Federal - SIGCB CNAB 240'
    where ID_MODELO_COB_BANCO = 15 and DS_MODELO_COB_BANCO = 'Caixa Econômica Federal - SICOB';
