-- The tax workbook finds the period's freight bills by their issue day.
create index IX_MOV_C_TRANSPORTE_EMISSAO on MOV_C_TRANSPORTE (DT_EMISSAO);
