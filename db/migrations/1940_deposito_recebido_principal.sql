-- The deposit a cheque row of a received deposit belongs to: the row of
-- the line of the deposit itself (null on that row), so two deposits of the same
-- day, code, branch and total are told apart from the cheques of one deposit.
alter table MOV_DEPOSITO_RECEBIDO add ID_DEPOSITO_PRINCIPAL integer;
