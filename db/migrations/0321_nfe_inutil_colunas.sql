-- The columns of MOV_NFE_INUTIL, each added only when the table does not
-- have it yet (the table may come with some of them).
set term ^ ;

execute block
as
begin
  if (not exists(select 1 from RDB$RELATION_FIELDS
                  where RDB$RELATION_NAME = 'MOV_NFE_INUTIL' and RDB$FIELD_NAME = 'ID_EMPRESA')) then
    execute statement 'alter table MOV_NFE_INUTIL add ID_EMPRESA integer';
  if (not exists(select 1 from RDB$RELATION_FIELDS
                  where RDB$RELATION_NAME = 'MOV_NFE_INUTIL' and RDB$FIELD_NAME = 'ID_AMBIENTE_NFE')) then
    execute statement 'alter table MOV_NFE_INUTIL add ID_AMBIENTE_NFE integer';
  if (not exists(select 1 from RDB$RELATION_FIELDS
                  where RDB$RELATION_NAME = 'MOV_NFE_INUTIL' and RDB$FIELD_NAME = 'DT_INUTIL')) then
    execute statement 'alter table MOV_NFE_INUTIL add DT_INUTIL date';
  if (not exists(select 1 from RDB$RELATION_FIELDS
                  where RDB$RELATION_NAME = 'MOV_NFE_INUTIL' and RDB$FIELD_NAME = 'NO_SERIE_NFE')) then
    execute statement 'alter table MOV_NFE_INUTIL add NO_SERIE_NFE integer';
  if (not exists(select 1 from RDB$RELATION_FIELDS
                  where RDB$RELATION_NAME = 'MOV_NFE_INUTIL' and RDB$FIELD_NAME = 'NO_NFE_INICIAL')) then
    execute statement 'alter table MOV_NFE_INUTIL add NO_NFE_INICIAL integer';
  if (not exists(select 1 from RDB$RELATION_FIELDS
                  where RDB$RELATION_NAME = 'MOV_NFE_INUTIL' and RDB$FIELD_NAME = 'NO_NFE_FINAL')) then
    execute statement 'alter table MOV_NFE_INUTIL add NO_NFE_FINAL integer';
  if (not exists(select 1 from RDB$RELATION_FIELDS
                  where RDB$RELATION_NAME = 'MOV_NFE_INUTIL' and RDB$FIELD_NAME = 'DS_MOTIVO_INUTIL')) then
    execute statement 'alter table MOV_NFE_INUTIL add DS_MOTIVO_INUTIL varchar(255)';
  if (not exists(select 1 from RDB$RELATION_FIELDS
                  where RDB$RELATION_NAME = 'MOV_NFE_INUTIL' and RDB$FIELD_NAME = 'ID_LOG_INC')) then
    execute statement 'alter table MOV_NFE_INUTIL add ID_LOG_INC integer';
  if (not exists(select 1 from RDB$RELATION_FIELDS
                  where RDB$RELATION_NAME = 'MOV_NFE_INUTIL' and RDB$FIELD_NAME = 'DH_LOG_INC')) then
    execute statement 'alter table MOV_NFE_INUTIL add DH_LOG_INC timestamp';
  if (not exists(select 1 from RDB$RELATION_FIELDS
                  where RDB$RELATION_NAME = 'MOV_NFE_INUTIL' and RDB$FIELD_NAME = 'ID_LOG_ALT')) then
    execute statement 'alter table MOV_NFE_INUTIL add ID_LOG_ALT integer';
  if (not exists(select 1 from RDB$RELATION_FIELDS
                  where RDB$RELATION_NAME = 'MOV_NFE_INUTIL' and RDB$FIELD_NAME = 'DH_LOG_ALT')) then
    execute statement 'alter table MOV_NFE_INUTIL add DH_LOG_ALT timestamp';
  if (not exists(select 1 from RDB$RELATION_FIELDS
                  where RDB$RELATION_NAME = 'MOV_NFE_INUTIL' and RDB$FIELD_NAME = 'CD_IDENTIFICADOR')) then
    execute statement 'alter table MOV_NFE_INUTIL add CD_IDENTIFICADOR varchar(41)';
  if (not exists(select 1 from RDB$RELATION_FIELDS
                  where RDB$RELATION_NAME = 'MOV_NFE_INUTIL' and RDB$FIELD_NAME = 'CD_RESPOSTA')) then
    execute statement 'alter table MOV_NFE_INUTIL add CD_RESPOSTA integer';
  if (not exists(select 1 from RDB$RELATION_FIELDS
                  where RDB$RELATION_NAME = 'MOV_NFE_INUTIL' and RDB$FIELD_NAME = 'DS_RESPOSTA')) then
    execute statement 'alter table MOV_NFE_INUTIL add DS_RESPOSTA varchar(255)';
  if (not exists(select 1 from RDB$RELATION_FIELDS
                  where RDB$RELATION_NAME = 'MOV_NFE_INUTIL' and RDB$FIELD_NAME = 'DH_PROCESSAMENTO')) then
    execute statement 'alter table MOV_NFE_INUTIL add DH_PROCESSAMENTO timestamp';
  if (not exists(select 1 from RDB$RELATION_FIELDS
                  where RDB$RELATION_NAME = 'MOV_NFE_INUTIL' and RDB$FIELD_NAME = 'NO_PROTOCOLO')) then
    execute statement 'alter table MOV_NFE_INUTIL add NO_PROTOCOLO varchar(15)';
end^

set term ; ^
