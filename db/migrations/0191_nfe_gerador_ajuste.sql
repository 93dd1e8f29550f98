-- NF-e request keys: a row written with a key of its own above the
-- generator moves the generator up to it, so a later row drawn from the
-- generator never repeats that key.
set term ^ ;

execute block
as
declare variable MAIOR bigint;
declare variable ATUAL bigint;
begin
  select coalesce(max(ID_NFE), 0) from MOV_NFE into :MAIOR;
  ATUAL = gen_id(GEN_MOV_NFE, 0);
  if (MAIOR > ATUAL) then
    ATUAL = gen_id(GEN_MOV_NFE, MAIOR - ATUAL);
end^

alter trigger MOV_NFE_BI
as
declare variable ATUAL bigint;
begin
  if (new.ID_NFE is null or new.ID_NFE = 0) then
    new.ID_NFE = gen_id(GEN_MOV_NFE, 1);
  else
  begin
    ATUAL = gen_id(GEN_MOV_NFE, 0);
    if (new.ID_NFE > ATUAL) then
      ATUAL = gen_id(GEN_MOV_NFE, new.ID_NFE - ATUAL);
  end
end^

set term ; ^
