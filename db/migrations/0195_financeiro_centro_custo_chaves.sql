-- Keys of MOV_FINANCEIRO_CENTRO_CUSTO. The procedure hands out one key; a
-- writer of many shares at once may take a block of keys from the
-- generator in one step (gen_id with the count gives the last of the block).
create generator GEN_MOV_FINANC_CENTRO_CUSTO_ID;

set term ^ ;

create procedure SP_MOV_FINANC_CENTRO_CUSTO_ID
returns (ID integer)
as
begin
  ID = gen_id(GEN_MOV_FINANC_CENTRO_CUSTO_ID, 1);
end^

set term ; ^
