-- The documents a freight bill carried, a fiscal printer's sales of a day
-- and the partial totals of the period's days are found by the bill, by
-- the printer's serial and by the day.
create index IX_MOV_NF_COMERCIO_TRANSPORTE on MOV_NF_COMERCIO (ID_C_TRANSPORTE);
create index IX_MOV_NF_COMERCIO_PDV on MOV_NF_COMERCIO (NO_PDV_SERIE, DT_EMISSAO);
create index IX_MOV_PDV_TRIBUTOS_DATA on MOV_PDV_TRIBUTOS (DT_EMISSAO);
