-- The protocol of a commission payment run, drawn before its row is
-- written.
set term ^ ;

create procedure SP_GEN_MOV_COMISSAO_GERADA_ID
returns (ID integer)
as
begin
  ID = gen_id(GEN_MOV_COMISSAO_GERADA_ID, 1);
end^

set term ; ^
