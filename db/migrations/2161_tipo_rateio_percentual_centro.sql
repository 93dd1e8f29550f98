-- The percentage of a cost centre in an apportionment type is
-- PO_CENTRO_CUSTO; PO_RATEIO stays the column of a document's share in
-- MOV_FINANCEIRO_CENTRO_CUSTO.
alter table TAB_TP_RATEIO_VALORES alter column PO_RATEIO to PO_CENTRO_CUSTO;
