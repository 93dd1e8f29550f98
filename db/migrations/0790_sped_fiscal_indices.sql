-- The documents a freight bill carried, and a fiscal printer's sales of a
-- day, are found by the bill and by the printer's serial.
create index IX_MOV_NF_COMERCIO_TRANSPORTE on MOV_NF_COMERCIO (ID_C_TRANSPORTE);
create index IX_MOV_NF_COMERCIO_PDV on MOV_NF_COMERCIO (NO_PDV_SERIE, DT_EMISSAO);
