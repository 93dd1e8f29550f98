-- The MAPA statement's report models (option list 53) start with one model
-- titled as the statement itself, so a new installation can print it. A
-- firm that keeps models of its own keeps them alone: nothing is added to a
-- list that already holds a row.
insert into TAB_OPCAO_TABELA (ID_OPCAO_TABELA, ID_TABELA, CD_OPCAO_TABELA, DS_OPCAO_TABELA)
  select -53001, 53, '1', 'Relatório de Comercialização do MAPA' from RDB$DATABASE
   where not exists (select 1 from TAB_OPCAO_TABELA where ID_TABELA = 53)
     and not exists (select 1 from TAB_OPCAO_TABELA where ID_OPCAO_TABELA = -53001);
