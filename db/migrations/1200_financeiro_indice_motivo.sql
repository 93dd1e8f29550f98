-- Whether titles of a kind refer to a motive is asked motive by motive
-- (the consolidated cash flow lists every motive group in use).
create index IX_MOV_FINANCEIRO_MOTIVO_TIPO on MOV_FINANCEIRO (ID_MOTIVO_FINANC, ID_TP_MOV_FINANC);
