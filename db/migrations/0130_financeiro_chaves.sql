-- Keys and document numbers of financial documents.

-- Keys of MOV_FINANCEIRO. A row stored without a key (null or 0) takes the
-- next value; a key written by hand pushes the generator past it, so the
-- generator never hands out a key already in use.
create generator GEN_MOV_FINANCEIRO_ID_PRY;

-- Document numbers given to a financial document saved without one.
create generator GEN_MOV_FINANCEIRO_DOC;

set term ^ ;

execute block
as
declare variable MAIOR bigint;
begin
  select coalesce(max(ID_FINANCEIRO), 0) from MOV_FINANCEIRO into :MAIOR;
  if (MAIOR > 0) then
    MAIOR = gen_id(GEN_MOV_FINANCEIRO_ID_PRY, MAIOR);
end^

create trigger MOV_FINANCEIRO_BI for MOV_FINANCEIRO
active before insert position 0
as
declare variable ATUAL bigint;
begin
  if (new.ID_FINANCEIRO is null or new.ID_FINANCEIRO = 0) then
    new.ID_FINANCEIRO = gen_id(GEN_MOV_FINANCEIRO_ID_PRY, 1);
  else
  begin
    ATUAL = gen_id(GEN_MOV_FINANCEIRO_ID_PRY, 0);
    if (new.ID_FINANCEIRO > ATUAL) then
      ATUAL = gen_id(GEN_MOV_FINANCEIRO_ID_PRY, new.ID_FINANCEIRO - ATUAL);
  end
end^

create procedure SP_GEN_MOV_FINANCEIRO_DOC
returns (ID integer)
as
begin
  ID = gen_id(GEN_MOV_FINANCEIRO_DOC, 1);
end^

set term ; ^
