-- Keys of the phase configuration of operation types. The generator starts
-- above the rows already stored; a row inserted with a key of its own above
-- the generator (tools that still take the largest key plus one) moves the
-- generator up to it, so the generator never hands out a key in use.
create generator GEN_MOV_ATUALIZACAO_FASE_DOC_ID;

set term ^ ;

execute block
as
declare variable MAIOR bigint;
begin
  select coalesce(max(ID_ATUALIZACAO_FASE_DOC), 0) from MOV_ATUALIZACAO_FASE_DOC into :MAIOR;
  if (MAIOR > 0) then
    MAIOR = gen_id(GEN_MOV_ATUALIZACAO_FASE_DOC_ID, MAIOR);
end^

create trigger MOV_ATUALIZACAO_FASE_DOC_BI for MOV_ATUALIZACAO_FASE_DOC
active before insert position 0
as
declare variable ATUAL bigint;
begin
  if (new.ID_ATUALIZACAO_FASE_DOC is null or new.ID_ATUALIZACAO_FASE_DOC = 0) then
    new.ID_ATUALIZACAO_FASE_DOC = gen_id(GEN_MOV_ATUALIZACAO_FASE_DOC_ID, 1);
  else
  begin
    ATUAL = gen_id(GEN_MOV_ATUALIZACAO_FASE_DOC_ID, 0);
    if (new.ID_ATUALIZACAO_FASE_DOC > ATUAL) then
      ATUAL = gen_id(GEN_MOV_ATUALIZACAO_FASE_DOC_ID, new.ID_ATUALIZACAO_FASE_DOC - ATUAL);
  end
end^

set term ; ^
