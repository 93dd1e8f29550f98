-- The NF-e register's answers and its two event tables.
-- MOV_NFE keeps the answer of the last situation query. MOV_NFE_CORRECAO
-- holds one row per correction-letter sending, MOV_NFE_INUTIL one row per
-- number-voiding request. MOV_NFE_INUTIL may already exist with some of
-- these columns: each table and column is created only when missing, and
-- nothing that exists is dropped or retyped.
set term ^ ;

execute block
as
begin
  if (not exists(select 1 from RDB$RELATION_FIELDS
                  where RDB$RELATION_NAME = 'MOV_NFE' and RDB$FIELD_NAME = 'CD_ST_SIT_NFE')) then
    execute statement 'alter table MOV_NFE add CD_ST_SIT_NFE integer';
  if (not exists(select 1 from RDB$RELATION_FIELDS
                  where RDB$RELATION_NAME = 'MOV_NFE' and RDB$FIELD_NAME = 'DH_SITUACAO_NFE')) then
    execute statement 'alter table MOV_NFE add DH_SITUACAO_NFE timestamp';
  if (not exists(select 1 from RDB$RELATION_FIELDS
                  where RDB$RELATION_NAME = 'MOV_NFE' and RDB$FIELD_NAME = 'NO_PROT_SIT_NFE')) then
    execute statement 'alter table MOV_NFE add NO_PROT_SIT_NFE varchar(15)';

  if (not exists(select 1 from RDB$RELATIONS where RDB$RELATION_NAME = 'MOV_NFE_CORRECAO')) then
    execute statement
         'create table MOV_NFE_CORRECAO ('
      || '  ID_NFE_CORRECAO integer not null,'
      || '  ID_NF_COMERCIO integer,'
      || '  NO_SEQUENCIAL integer,'
      || '  DH_ENVIO timestamp,'
      || '  DS_CORRECAO varchar(1000),'
      || '  CD_ST_CORRECAO varchar(3),'
      || '  DH_AUTORIZACAO timestamp,'
      || '  DS_MOTIVO varchar(255),'
      || '  NO_PROTOCOLO varchar(15),'
      || '  constraint PK_MOV_NFE_CORRECAO primary key (ID_NFE_CORRECAO))';

  if (not exists(select 1 from RDB$RELATIONS where RDB$RELATION_NAME = 'MOV_NFE_INUTIL')) then
    execute statement
         'create table MOV_NFE_INUTIL ('
      || '  ID_NFE_INUTIL integer not null,'
      || '  constraint PK_MOV_NFE_INUTIL primary key (ID_NFE_INUTIL))';
end^

set term ; ^
