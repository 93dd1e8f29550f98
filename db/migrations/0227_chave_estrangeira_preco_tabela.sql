-- A product's price belongs to an existing price table: deleting a table
-- that still has prices is refused by the database (the register says
-- why). Prices of a table already gone are dropped first.
delete from TAB_PRECO_TABELA p
 where not exists (select 1 from TAB_TABELA_PRECO t where t.ID_TABELA_PRECO = p.ID_TABELA_PRECO);

alter table TAB_PRECO_TABELA add constraint FK_TAB_PRECO_TABELA_TABELA
  foreign key (ID_TABELA_PRECO) references TAB_TABELA_PRECO (ID_TABELA_PRECO);
