-- The payables and receivables reports read open documents by due date.
create index IX_MOV_FINANCEIRO_DT_VENCTO on MOV_FINANCEIRO (DT_VENCTO);
create index IX_MOV_FINANCEIRO_TIPO_BAIXA on MOV_FINANCEIRO (ID_TP_MOV_FINANC, DT_BAIXA);
