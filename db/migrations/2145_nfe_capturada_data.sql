-- The NF-e captured on a day: the fiscal files of a period look up the
-- captures of its days to tell those dated outside it.
create index IX_MOV_NFE_CAPTURADA_DATA on MOV_NFE_CAPTURADA (DT_CAPTURA);
