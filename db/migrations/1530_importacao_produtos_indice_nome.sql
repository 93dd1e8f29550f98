-- The product import finds a product of the sheet by its name when no
-- product has its code.
create index IX_CAD_PRODUTO_NM_PRODUTO on CAD_PRODUTO (NM_PRODUTO);
