-- The two operation classes a new installation starts with: -1 the purchases
-- and -2 the sales, the classes the product register's purchase and sales
-- histories ask for. Their names are the firm's to change; a database that
-- already holds either key keeps its row.
insert into TAB_CLASSE_OPERACAO (ID_CLASSE_OPERACAO, DS_CLASSE_OPERACAO)
  select -1, 'COMPRAS' from RDB$DATABASE
   where not exists (select 1 from TAB_CLASSE_OPERACAO where ID_CLASSE_OPERACAO = -1);
insert into TAB_CLASSE_OPERACAO (ID_CLASSE_OPERACAO, DS_CLASSE_OPERACAO)
  select -2, 'VENDAS' from RDB$DATABASE
   where not exists (select 1 from TAB_CLASSE_OPERACAO where ID_CLASSE_OPERACAO = -2);
