-- A bank may give one occurrence code other meanings in each of its file
-- layouts (Sicredi's 24 and 27 among them): each row of the occurrence codes
-- belongs to one layout, 400 or 240, and a return reads the rows of its own.
-- The column comes here when the database has none yet.
set term ^ ;

execute block
as
begin
  if (not exists(select 1 from RDB$RELATION_FIELDS where RDB$RELATION_NAME = 'FIX_EDI_OCORRENCIAS_COBRANCA'
                 and RDB$FIELD_NAME = 'NR_LAYOUT_CNAB')) then
  begin
    execute statement 'alter table FIX_EDI_OCORRENCIAS_COBRANCA add NR_LAYOUT_CNAB smallint default 400 not null';
    if (exists(select 1 from RDB$INDICES where RDB$INDEX_NAME = 'UX_EDI_OCORRENCIAS_COB_CODIGO')) then
      execute statement 'drop index UX_EDI_OCORRENCIAS_COB_CODIGO';
    execute statement 'create unique index UX_EDI_OCORRENCIAS_COB_LAYOUT on FIX_EDI_OCORRENCIAS_COBRANCA'
                      || ' (CD_EDI_BANCO, NR_LAYOUT_CNAB, CD_EDI_OCORRENCIA_COBRANCA)';
  end
end^

set term ; ^
