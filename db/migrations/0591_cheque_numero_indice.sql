-- A cheque is found by its bank, agency, account and number (the copies
-- look for the next number before writing).
create index IX_CAD_CHEQUE_NUMERO on CAD_CHEQUE (CD_BANCO, CD_AGENCIA, CD_CONTA, NR_CHEQUE);
