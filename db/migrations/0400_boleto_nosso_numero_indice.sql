-- The boleto's uniqueness test looks a collection number up among the
-- titles of one account.
create index IX_MOV_FINANC_CONTA_COBRANCA on MOV_FINANCEIRO (ID_CONTA, NO_DOC_COBRANCA);
