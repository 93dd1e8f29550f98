-- Shares of an installment written with a key of their own (by hand, or by
-- a routine that numbers them itself) move the key generator up to that key,
-- so the keys drawn afterwards never meet them; a share written without a
-- key takes the next one.
set term ^ ;

create trigger MOV_FINANC_CENTRO_CUSTO_BI for MOV_FINANCEIRO_CENTRO_CUSTO
active before insert position 0
as
declare variable ATUAL bigint;
begin
  if (new.ID_FINANCEIRO_CENTRO_CUSTO is null or new.ID_FINANCEIRO_CENTRO_CUSTO = 0) then
    new.ID_FINANCEIRO_CENTRO_CUSTO = gen_id(GEN_MOV_FINANC_CENTRO_CUSTO_ID, 1);
  else
  begin
    ATUAL = gen_id(GEN_MOV_FINANC_CENTRO_CUSTO_ID, 0);
    if (new.ID_FINANCEIRO_CENTRO_CUSTO > ATUAL) then
      ATUAL = gen_id(GEN_MOV_FINANC_CENTRO_CUSTO_ID, new.ID_FINANCEIRO_CENTRO_CUSTO - ATUAL);
  end
end^

set term ; ^
