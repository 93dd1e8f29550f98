-- The financial documents by inclusion and by last change, and the
-- cheques by each of the dates their report selects on.
create index IX_MOV_FINANCEIRO_DH_LOG on MOV_FINANCEIRO (DH_LOG);
create index IX_MOV_FINANCEIRO_DH_LOG_INC on MOV_FINANCEIRO (DH_LOG_INC);
create index IX_CAD_CHEQUE_DT_VENCIMENTO on CAD_CHEQUE (DT_VENCIMENTO);
create index IX_CAD_CHEQUE_DT_EMISSAO on CAD_CHEQUE (DT_EMISSAO);
create index IX_CAD_CHEQUE_DT_RECEBIMENTO on CAD_CHEQUE (DT_RECEBIMENTO);
create index IX_CAD_CHEQUE_DT_ENTREGA on CAD_CHEQUE (DT_ENTREGA);
