-- The current-account motive (a debit) under which a collection account's
-- bank fees are booked when a return's fee is not covered by the amount
-- paid; chosen on the account's page "2.Cobrança Bancária".
alter table CAD_CONTA add ID_MOTIVO_CONTA_TARIFA integer;
