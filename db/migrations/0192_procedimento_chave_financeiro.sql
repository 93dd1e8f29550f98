-- Keys of MOV_FINANCEIRO drawn before a row is written, so the installment
-- save knows the key of the row it stores (its split and log rows use it).
set term ^ ;

create procedure SP_GEN_MOV_FINANCEIRO_ID_PRY
returns (ID integer)
as
begin
  ID = gen_id(GEN_MOV_FINANCEIRO_ID_PRY, 1);
end^

set term ; ^
