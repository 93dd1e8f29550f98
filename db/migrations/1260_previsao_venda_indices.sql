-- The forecast workbooks sum the forecast receipts of a period by each of
-- their dates, and replace a period's rows by sale date.
create index IX_PREV_VENDA_RECEB_VENDA on MOV_PREV_VENDA_RECEB (DT_VENDA);
create index IX_PREV_VENDA_RECEB_CREDITO on MOV_PREV_VENDA_RECEB (DT_RECEB_CREDITO);
create index IX_PREV_VENDA_RECEB_DEBITO on MOV_PREV_VENDA_RECEB (DT_RECEB_DEBITO);
create index IX_PREV_VENDA_RECEB_DINHEIRO on MOV_PREV_VENDA_RECEB (DT_RECEB_DINHEIRO);
