-- "Gestão Financeira" searches the documents by their dates, by a number
-- that may be the document's, the cheque's or the bank's ("Nº Doc"), by
-- reference and by a person's company group: each of these reads the rows
-- it finds, not the whole history.
create index IX_MOV_FINANC_GF_VENCTO on MOV_FINANCEIRO (DT_VENCTO);
create index IX_MOV_FINANC_GF_BAIXA on MOV_FINANCEIRO (DT_BAIXA);
create index IX_MOV_FINANC_GF_EXTRATO on MOV_FINANCEIRO (DT_EXTRATO);
create index IX_MOV_FINANC_GF_DOCUMENTO on MOV_FINANCEIRO (NO_DOCUMENTO);
create index IX_MOV_FINANC_GF_CHEQUE on MOV_FINANCEIRO (NO_CHEQUE);
create index IX_MOV_FINANC_GF_COBRANCA on MOV_FINANCEIRO (NO_DOC_COBRANCA);
create index IX_MOV_FINANC_GF_REFERENCIA on MOV_FINANCEIRO (NO_REFERENCIA);
create index IX_CAD_PESSOA_GRUPO_EMPRESA on CAD_PESSOA (ID_GRUPO_EMPRESA);
