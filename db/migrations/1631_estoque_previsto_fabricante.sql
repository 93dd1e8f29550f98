-- The manufacturer whose forecast workbook brought the row: each import
-- replaces that manufacturer's rows.
alter table MOV_ESTOQUE_FAB add ID_FABRICA integer;
create index IX_MOV_ESTOQUE_FAB_FABRICA on MOV_ESTOQUE_FAB (ID_FABRICA);
