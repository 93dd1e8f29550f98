-- The documents of one import declaration, found by its number.
create index IX_MOV_NF_COMERCIO_DI on MOV_NF_COMERCIO (DS_DI);
