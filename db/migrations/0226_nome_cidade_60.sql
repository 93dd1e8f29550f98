-- City names as long as the official list's: the postal-code and CNPJ
-- services and the IBGE list carry names beyond 30 characters, which the
-- register could not store.
alter table TAB_CIDADE alter column NM_CIDADE type varchar(60);
