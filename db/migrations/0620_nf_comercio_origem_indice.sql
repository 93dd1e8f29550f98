-- The copies of an operation found by their origin: what earlier copies
-- carried is read in proportion to the copies, not to the history.
create index IX_MOV_NF_COMERCIO_COPIA_ORIGEM on MOV_NF_COMERCIO (ID_DOC_ORIGEM);
