-- Keys of the NF-e event tables from generators (a key written by hand
-- moves its generator past it), and the indexes by which the answers of
-- the transmitter find their rows: the access key of an NF-e, the
-- operation and sequence of a correction letter, the identifier of a
-- voiding request.
execute procedure SIS_GERADOR_CHAVE('MOV_NFE_CORRECAO', 'ID_NFE_CORRECAO', 'GEN_MOV_NFE_CORRECAO_ID', 'MOV_NFE_CORRECAO_BI', 1);
execute procedure SIS_GERADOR_CHAVE('MOV_NFE_INUTIL', 'ID_NFE_INUTIL', 'GEN_MOV_NFE_INUTIL_ID', 'MOV_NFE_INUTIL_BI', 1);

set term ^ ;

execute block
as
begin
  if (not exists(select 1 from RDB$INDICES where RDB$INDEX_NAME = 'IX_MOV_NFE_CHAVE_ACESSO')) then
    execute statement 'create index IX_MOV_NFE_CHAVE_ACESSO on MOV_NFE (CD_CHAVE_ACESSO_NFE)';
  if (not exists(select 1 from RDB$INDICES where RDB$INDEX_NAME = 'IX_MOV_NFE_CORRECAO_NF_SEQ')) then
    execute statement 'create index IX_MOV_NFE_CORRECAO_NF_SEQ on MOV_NFE_CORRECAO (ID_NF_COMERCIO, NO_SEQUENCIAL)';
  if (not exists(select 1 from RDB$INDICES where RDB$INDEX_NAME = 'IX_MOV_NFE_INUTIL_IDENTIFICADOR')) then
    execute statement 'create index IX_MOV_NFE_INUTIL_IDENTIFICADOR on MOV_NFE_INUTIL (CD_IDENTIFICADOR)';
  if (not exists(select 1 from RDB$INDICES where RDB$INDEX_NAME = 'IX_MOV_NFE_INUTIL_DT')) then
    execute statement 'create descending index IX_MOV_NFE_INUTIL_DT on MOV_NFE_INUTIL (DT_INUTIL)';
end^

set term ; ^
