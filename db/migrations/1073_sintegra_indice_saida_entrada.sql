-- The Sintegra preparation finds the period's documents by the day they
-- left or entered as well as by the issue day.
create index IX_MOV_NF_COMERCIO_SAIDA_ENT on MOV_NF_COMERCIO (DT_SAIDA_ENTRADA);
