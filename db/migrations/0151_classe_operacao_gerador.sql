-- Keys of the operation classes. The generator starts above the rows
-- already stored; a row inserted with a key of its own above the generator
-- (tools that still take the largest key plus one) moves the generator up
-- to it, so the generator never hands out a key in use.
create generator GEN_TAB_CLASSE_OPERACAO_ID;

set term ^ ;

execute block
as
declare variable MAIOR bigint;
begin
  select coalesce(max(ID_CLASSE_OPERACAO), 0) from TAB_CLASSE_OPERACAO into :MAIOR;
  if (MAIOR > 0) then
    MAIOR = gen_id(GEN_TAB_CLASSE_OPERACAO_ID, MAIOR);
end^

create trigger TAB_CLASSE_OPERACAO_BI for TAB_CLASSE_OPERACAO
active before insert position 0
as
declare variable ATUAL bigint;
begin
  if (new.ID_CLASSE_OPERACAO is null or new.ID_CLASSE_OPERACAO = 0) then
    new.ID_CLASSE_OPERACAO = gen_id(GEN_TAB_CLASSE_OPERACAO_ID, 1);
  else
  begin
    ATUAL = gen_id(GEN_TAB_CLASSE_OPERACAO_ID, 0);
    if (new.ID_CLASSE_OPERACAO > ATUAL) then
      ATUAL = gen_id(GEN_TAB_CLASSE_OPERACAO_ID, new.ID_CLASSE_OPERACAO - ATUAL);
  end
end^

set term ; ^
