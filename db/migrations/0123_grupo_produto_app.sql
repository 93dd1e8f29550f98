-- A product group's cost centre and the last answer of the sales-force app
-- about it (a return code and its message).
alter table TAB_GRUPO_PRODUTO add ID_CENTRO_CUSTO integer;
alter table TAB_GRUPO_PRODUTO add DS_RETORNO_API_APP varchar(6);
alter table TAB_GRUPO_PRODUTO add DS_MENSAGEM_API_APP varchar(100);
