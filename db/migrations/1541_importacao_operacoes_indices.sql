-- The operation item import finds a product by its code in capitals.
create index IX_CAD_PRODUTO_CD_PRODUTO_UPPER on CAD_PRODUTO computed by (upper(CD_PRODUTO));
