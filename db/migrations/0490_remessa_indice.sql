-- The remittance numbering, the selection of the titles to send and the
-- cancellation look up the titles of one account by file number.
create index IX_MOV_FINANC_CONTA_REMESSA on MOV_FINANCEIRO (ID_CONTA, NO_EDI_ARQUIVO_COB);
