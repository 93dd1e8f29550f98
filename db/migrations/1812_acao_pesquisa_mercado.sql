-- The market-research actions an operation type picks (option list 54):
-- -140 asks for the advertising channel when the operation is calculated,
-- -141 asks for it and does not go on without one. The calculation reads
-- these two keys; a row a firm already keeps under one of them is kept.
insert into TAB_OPCAO_TABELA (ID_OPCAO_TABELA, ID_TABELA, CD_OPCAO_TABELA, DS_OPCAO_TABELA)
  select -140, 54, '1', 'Solicitar o Canal de Divulgação' from RDB$DATABASE
   where not exists (select 1 from TAB_OPCAO_TABELA where ID_OPCAO_TABELA = -140);
insert into TAB_OPCAO_TABELA (ID_OPCAO_TABELA, ID_TABELA, CD_OPCAO_TABELA, DS_OPCAO_TABELA)
  select -141, 54, '2', 'Exigir o Canal de Divulgação' from RDB$DATABASE
   where not exists (select 1 from TAB_OPCAO_TABELA where ID_OPCAO_TABELA = -141);

-- The service invoice's operation code (option list 73) a municipal layout
-- reads: -234, taxed in the provider's municipality (code 1, the code the
-- layouts write when an operation type names none), is the one Castro's
-- document marks as "tributa_municipio_prestador".
insert into TAB_OPCAO_TABELA (ID_OPCAO_TABELA, ID_TABELA, CD_OPCAO_TABELA, DS_OPCAO_TABELA)
  select -234, 73, '1', 'Tributação no município' from RDB$DATABASE
   where not exists (select 1 from TAB_OPCAO_TABELA where ID_OPCAO_TABELA = -234);
