-- A product list captured into an operation finds its products by the
-- manufacturer's code as well as by the internal one.
create index IX_CAD_PRODUTO_CD_PRODUTO_FAB on CAD_PRODUTO (CD_PRODUTO_FAB);
