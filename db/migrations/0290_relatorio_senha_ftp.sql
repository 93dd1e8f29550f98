-- The FTP password of a spreadsheet model is kept encrypted: the stored
-- form is longer than the typed one.
alter table TAB_RELATORIO alter column DS_SENHA_FTP type varchar(255);
