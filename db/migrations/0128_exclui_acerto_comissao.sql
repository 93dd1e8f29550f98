-- Deletes a commission adjustment together with its commission movements.
-- One statement: when the adjustment's delete is refused (a lock held by
-- another workstation, a constraint), its movements stay as they were.
-- The callers refuse an adjustment with a paid movement beforehand.

set term ^ ;

create procedure SP_EXCLUI_ACERTO_COMISSAO (ACERTO integer)
as
begin
  delete from MOV_COMISSAO where ID_ACERTO_COMISSAO = :ACERTO;
  delete from MOV_ACERTO_COMISSAO where ID_ACERTO_COMISSAO = :ACERTO;
end^

set term ; ^
