-- The owners' receipts and pending-receipt reports reach the participation
-- rows from the installments of an operation.
create index IX_MOV_PARTICIPA_NF_NF on MOV_PARTICIPA_NF (ID_NF_COMERCIO);
