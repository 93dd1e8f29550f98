-- The verdicts the goods-receipt conference writes into the product register
-- (option lists 69, 70 and 71), under the keys it writes: the register's
-- "Situação das especificações", "Situação da Foto" and "Situação do Anexo"
-- and the product search show and choose them. A row a firm already keeps
-- under one of these keys is kept.
insert into TAB_OPCAO_TABELA (ID_OPCAO_TABELA, ID_TABELA, CD_OPCAO_TABELA, DS_OPCAO_TABELA)
  select -221, 69, '1', 'Especificações OK' from RDB$DATABASE where not exists (select 1 from TAB_OPCAO_TABELA where ID_OPCAO_TABELA = -221);
insert into TAB_OPCAO_TABELA (ID_OPCAO_TABELA, ID_TABELA, CD_OPCAO_TABELA, DS_OPCAO_TABELA)
  select -222, 69, '2', 'Especificações Divergentes' from RDB$DATABASE where not exists (select 1 from TAB_OPCAO_TABELA where ID_OPCAO_TABELA = -222);
insert into TAB_OPCAO_TABELA (ID_OPCAO_TABELA, ID_TABELA, CD_OPCAO_TABELA, DS_OPCAO_TABELA)
  select -223, 69, '3', 'Sem Especificações' from RDB$DATABASE where not exists (select 1 from TAB_OPCAO_TABELA where ID_OPCAO_TABELA = -223);
insert into TAB_OPCAO_TABELA (ID_OPCAO_TABELA, ID_TABELA, CD_OPCAO_TABELA, DS_OPCAO_TABELA)
  select -224, 70, '1', 'Foto OK' from RDB$DATABASE where not exists (select 1 from TAB_OPCAO_TABELA where ID_OPCAO_TABELA = -224);
insert into TAB_OPCAO_TABELA (ID_OPCAO_TABELA, ID_TABELA, CD_OPCAO_TABELA, DS_OPCAO_TABELA)
  select -225, 70, '2', 'Foto Divergente' from RDB$DATABASE where not exists (select 1 from TAB_OPCAO_TABELA where ID_OPCAO_TABELA = -225);
insert into TAB_OPCAO_TABELA (ID_OPCAO_TABELA, ID_TABELA, CD_OPCAO_TABELA, DS_OPCAO_TABELA)
  select -226, 70, '3', 'Foto Provisória' from RDB$DATABASE where not exists (select 1 from TAB_OPCAO_TABELA where ID_OPCAO_TABELA = -226);
insert into TAB_OPCAO_TABELA (ID_OPCAO_TABELA, ID_TABELA, CD_OPCAO_TABELA, DS_OPCAO_TABELA)
  select -227, 70, '4', 'Sem Foto' from RDB$DATABASE where not exists (select 1 from TAB_OPCAO_TABELA where ID_OPCAO_TABELA = -227);
insert into TAB_OPCAO_TABELA (ID_OPCAO_TABELA, ID_TABELA, CD_OPCAO_TABELA, DS_OPCAO_TABELA)
  select -228, 71, '1', 'Anexo OK' from RDB$DATABASE where not exists (select 1 from TAB_OPCAO_TABELA where ID_OPCAO_TABELA = -228);
insert into TAB_OPCAO_TABELA (ID_OPCAO_TABELA, ID_TABELA, CD_OPCAO_TABELA, DS_OPCAO_TABELA)
  select -229, 71, '2', 'Anexo Divergente' from RDB$DATABASE where not exists (select 1 from TAB_OPCAO_TABELA where ID_OPCAO_TABELA = -229);
insert into TAB_OPCAO_TABELA (ID_OPCAO_TABELA, ID_TABELA, CD_OPCAO_TABELA, DS_OPCAO_TABELA)
  select -230, 71, '3', 'Sem Anexo' from RDB$DATABASE where not exists (select 1 from TAB_OPCAO_TABELA where ID_OPCAO_TABELA = -230);
