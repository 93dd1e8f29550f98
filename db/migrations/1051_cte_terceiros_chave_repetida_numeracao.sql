-- The bills that shared a key: each later one (by key) numbered 2, 3, ...
set term ^ ;

execute block
as
declare variable ID integer;
declare variable CHAVE varchar(44);
declare variable ANTERIOR varchar(44) = '';
declare variable N integer = 1;
begin
  for select t.ID_C_TRANSPORTE, t.NO_CHV_CTE from MOV_C_TRANSPORTE t
      where t.NO_CHV_CTE is not null
        and exists (select 1 from MOV_C_TRANSPORTE o
                    where o.NO_CHV_CTE = t.NO_CHV_CTE and o.ID_C_TRANSPORTE < t.ID_C_TRANSPORTE)
      order by t.NO_CHV_CTE, t.ID_C_TRANSPORTE
      into :ID, :CHAVE do
  begin
    if (CHAVE is distinct from ANTERIOR) then
      N = 1;
    N = N + 1;
    ANTERIOR = CHAVE;
    update MOV_C_TRANSPORTE set NO_REPETICAO_CHV_CTE = :N where ID_C_TRANSPORTE = :ID;
  end
end^

set term ; ^
