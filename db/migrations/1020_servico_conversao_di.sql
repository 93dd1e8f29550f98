-- The access token of the DI conversion service (the import declaration
-- capture sends it with each XML file), kept encrypted like the other
-- secrets handed to a server. Empty: only JSON files are captured.
alter table TAB_PARAMETRO add DS_TOKEN_SERVICO_DI varchar(200);
