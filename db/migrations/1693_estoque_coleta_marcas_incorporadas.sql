-- What the fold before deleted is collected here, once it has committed,
-- by one reading of the marks: not by the first reader after the upgrade.
set term ^ ;

execute block
as
declare variable N bigint;
begin
  select count(*) from MOV_PRODUTO_ESTOQUE_MARCA into :N;
end^

set term ; ^
