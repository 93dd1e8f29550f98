-- A product has one price per price table: the rules check it on every
-- save, and the constraint keeps two workstations saving at once from
-- storing the pair twice.
alter table TAB_PRECO_TABELA add constraint UQ_TAB_PRECO_TABELA_PRODUTO unique (ID_TABELA_PRECO, ID_PRODUTO);
