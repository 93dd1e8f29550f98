-- A bank may use other meanings for one occurrence code in each of its file
-- layouts (Caixa's 06 settles a CNAB 240 title and only notes a change of
-- the company's field in CNAB 400): each code belongs to one layout, 400 or
-- 240, and a return reads the rows of its own.
alter table FIX_EDI_OCORRENCIAS_COBRANCA add NR_LAYOUT_CNAB smallint default 400 not null;
drop index UX_EDI_OCORRENCIAS_COB_CODIGO;
create unique index UX_EDI_OCORRENCIAS_COB_LAYOUT on FIX_EDI_OCORRENCIAS_COBRANCA (CD_EDI_BANCO, NR_LAYOUT_CNAB, CD_EDI_OCORRENCIA_COBRANCA);
