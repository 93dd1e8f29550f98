-- The products by their name in capitals: the operation's line list reads
-- the products whose name starts with what is typed, capitals or not, a page
-- at a time, through this index rather than over the whole register.
create index IX_CAD_PRODUTO_NM_PRODUTO_UPPER on CAD_PRODUTO computed by (upper(NM_PRODUTO));
