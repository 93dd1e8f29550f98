-- The secrets the program hands to a server are stored encrypted, which is
-- longer than the text typed.
alter table TAB_PARAMETRO alter DS_TOKEN_APP_FORCA_VENDA type varchar(1000);
alter table TAB_PARAMETRO alter DS_SENHA_FTP_FAB type varchar(255);
