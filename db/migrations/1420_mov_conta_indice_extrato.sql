-- The movements of an account by their statement date, which the
-- statement reconciliation looks up beside the movement date.
create index IX_MOV_CONTA_CONTA_EXTRATO on MOV_CONTA (ID_CONTA, DT_EXTRATO);
