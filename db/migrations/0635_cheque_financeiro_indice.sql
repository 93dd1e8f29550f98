-- The cheques linked to a financial document are counted and listed by
-- the document (its movement screen and the cheque register).
create index IX_CAD_CHEQUE_FINANCEIRO on CAD_CHEQUE (ID_FINANCEIRO);
