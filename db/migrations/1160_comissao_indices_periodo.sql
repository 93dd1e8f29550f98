-- The commission statement and the payment run find a company's postings
-- of a period by credit day; the future-commissions report finds them by
-- emission day too.
create index IX_MOV_COMISSAO_EMPRESA_CREDITO on MOV_COMISSAO (ID_EMPRESA, DT_CREDITO);
create index IX_MOV_COMISSAO_EMISSAO on MOV_COMISSAO (DT_EMISSAO);
