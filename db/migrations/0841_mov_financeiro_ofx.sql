-- A document made from a bank statement line in OFX keeps the line's id in
-- the statement (FITID) and the mark of its origin: the same line is not
-- imported twice into the account, and deleting an import removes only
-- what an import made.
alter table MOV_FINANCEIRO add NO_FITID_OFX varchar(100);
alter table MOV_FINANCEIRO add ST_ORIGEM_OFX char(1);
create index IX_MOV_FINANC_CONTA_FITID on MOV_FINANCEIRO (ID_CONTA, NO_FITID_OFX);
