-- The NFS-e consults and cancellations find their row by the key the
-- request was sent under and by the key of the authorised NFS-e.
set term ^ ;

execute block
as
begin
  if (not exists(select 1 from RDB$INDICES where RDB$INDEX_NAME = 'IX_MOV_NFSE_CHAVE_ENVIO')) then
    execute statement 'create index IX_MOV_NFSE_CHAVE_ENVIO on MOV_NFSE (CD_CHAVE_ENVIO_DPS)';
  if (not exists(select 1 from RDB$INDICES where RDB$INDEX_NAME = 'IX_MOV_NFSE_CHAVE_ACESSO')) then
    execute statement 'create index IX_MOV_NFSE_CHAVE_ACESSO on MOV_NFSE (CD_CHAVE_ACESSO_NFSE)';
end^

set term ; ^
