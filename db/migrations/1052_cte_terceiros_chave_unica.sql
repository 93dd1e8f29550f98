-- One freight bill per CT-e key: two workstations capturing one CT-e at
-- once meet here and the later one is refused (the capture files its copy
-- as the key already found). Bills without a key (null) are not affected;
-- an empty key is stored as null.
drop index IX_MOV_C_TRANSPORTE_CHAVE;
alter table MOV_C_TRANSPORTE add constraint UQ_MOV_C_TRANSPORTE_CHV_CTE unique (NO_CHV_CTE, NO_REPETICAO_CHV_CTE);

set term ^ ;

create trigger MOV_C_TRANSPORTE_CHV_CTE_BIU for MOV_C_TRANSPORTE active before insert or update position 1
as
begin
  if (trim(new.NO_CHV_CTE) = '') then
    new.NO_CHV_CTE = null;
end^

set term ; ^
