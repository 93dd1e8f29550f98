-- The municipal special tax regimes (option list 74) a company picks for the
-- municipal service invoice, with the codes the municipal layout states.
-- A firm that keeps regimes of its own keeps them alone: nothing is added to
-- a list that already holds a row.
insert into TAB_OPCAO_TABELA (ID_OPCAO_TABELA, ID_TABELA, CD_OPCAO_TABELA, DS_OPCAO_TABELA)
  select -74001, 74, '1', 'Microempresa Municipal' from RDB$DATABASE
   where not exists (select 1 from TAB_OPCAO_TABELA where ID_TABELA = 74);
insert into TAB_OPCAO_TABELA (ID_OPCAO_TABELA, ID_TABELA, CD_OPCAO_TABELA, DS_OPCAO_TABELA)
  select -74002, 74, '2', 'Estimativa' from RDB$DATABASE
   where exists (select 1 from TAB_OPCAO_TABELA where ID_OPCAO_TABELA = -74001)
     and not exists (select 1 from TAB_OPCAO_TABELA where ID_OPCAO_TABELA = -74002);
insert into TAB_OPCAO_TABELA (ID_OPCAO_TABELA, ID_TABELA, CD_OPCAO_TABELA, DS_OPCAO_TABELA)
  select -74003, 74, '3', 'Sociedade de Profissionais' from RDB$DATABASE
   where exists (select 1 from TAB_OPCAO_TABELA where ID_OPCAO_TABELA = -74001)
     and not exists (select 1 from TAB_OPCAO_TABELA where ID_OPCAO_TABELA = -74003);
insert into TAB_OPCAO_TABELA (ID_OPCAO_TABELA, ID_TABELA, CD_OPCAO_TABELA, DS_OPCAO_TABELA)
  select -74004, 74, '4', 'Cooperativa' from RDB$DATABASE
   where exists (select 1 from TAB_OPCAO_TABELA where ID_OPCAO_TABELA = -74001)
     and not exists (select 1 from TAB_OPCAO_TABELA where ID_OPCAO_TABELA = -74004);
insert into TAB_OPCAO_TABELA (ID_OPCAO_TABELA, ID_TABELA, CD_OPCAO_TABELA, DS_OPCAO_TABELA)
  select -74005, 74, '5', 'Microempresário Individual (MEI)' from RDB$DATABASE
   where exists (select 1 from TAB_OPCAO_TABELA where ID_OPCAO_TABELA = -74001)
     and not exists (select 1 from TAB_OPCAO_TABELA where ID_OPCAO_TABELA = -74005);
insert into TAB_OPCAO_TABELA (ID_OPCAO_TABELA, ID_TABELA, CD_OPCAO_TABELA, DS_OPCAO_TABELA)
  select -74006, 74, '6', 'Microempresário e Empresa de Pequeno Porte (ME EPP)' from RDB$DATABASE
   where exists (select 1 from TAB_OPCAO_TABELA where ID_OPCAO_TABELA = -74001)
     and not exists (select 1 from TAB_OPCAO_TABELA where ID_OPCAO_TABELA = -74006);
