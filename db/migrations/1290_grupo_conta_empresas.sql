-- The system group of current accounts: its accounts must belong to one of
-- the firm's own companies.
update or insert into TAB_GRUPO_CONTA (ID_GRUPO_CONTA, NM_GRUPO_CONTA) values (-1, 'CONTAS DAS EMPRESAS') matching (ID_GRUPO_CONTA);
