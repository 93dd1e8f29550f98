-- The copies bound to an operation are found by their origin.
create index IX_MOV_NF_COMERCIO_NF_ORIGEM on MOV_NF_COMERCIO (ID_NF_COMERCIO_ORIGEM);
