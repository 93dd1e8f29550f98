-- The zone of Acre and the south-west of Amazonas (UTC-05:00, no daylight
-- saving) joins the time zones of list 77, so a firm there can state its own
-- offset in its fiscal documents. Nothing is added where the list already
-- holds that offset.
insert into TAB_OPCAO_TABELA (ID_OPCAO_TABELA, ID_TABELA, CD_OPCAO_TABELA, DS_OPCAO_TABELA)
  select -77001, 77, '-05:00', 'Acre' from RDB$DATABASE
   where not exists (select 1 from TAB_OPCAO_TABELA where ID_TABELA = 77 and trim(CD_OPCAO_TABELA) = '-05:00')
     and not exists (select 1 from TAB_OPCAO_TABELA where ID_OPCAO_TABELA = -77001);
