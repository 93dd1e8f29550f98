-- The operations of pending movements (entries 3, exits 4), the only
-- entries with a value: the purchase suggestion reads them without walking
-- every operation of the history.
create index IX_MOV_NF_COMERCIO_PENDENTE on MOV_NF_COMERCIO
  computed by (iif(ID_TP_MOV_ESTOQUE in (3, 4), ID_TP_MOV_ESTOQUE, null));
