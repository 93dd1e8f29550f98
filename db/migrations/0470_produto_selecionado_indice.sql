-- The product selection list is read and counted by its mark.
create index IX_CAD_PRODUTO_ST_SELECIONADO on CAD_PRODUTO (ST_SELECIONADO);
