-- The people of a seller, which the seller pair substitution changes.
create index IX_CAD_PESSOA_VENDEDOR on CAD_PESSOA (ID_VENDEDOR);
