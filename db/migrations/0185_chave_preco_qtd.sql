-- Keys of the prices by minimum quantity. The generator starts above the
-- rows already stored; a row inserted with a key of its own above the
-- generator (imports that still take the largest key plus one) moves the
-- generator up to it, so it never hands out a key in use; a row inserted
-- without a key takes the generator's next one.
create generator GEN_CAD_PRODUTO_PRECO_QTD_ID;

set term ^ ;

execute block
as
declare variable MAIOR bigint;
begin
  select coalesce(max(ID_PRODUTO_PRECO_QTD), 0) from CAD_PRODUTO_PRECO_QTD into :MAIOR;
  if (MAIOR > 0) then
    MAIOR = gen_id(GEN_CAD_PRODUTO_PRECO_QTD_ID, MAIOR);
end^

create trigger CAD_PRODUTO_PRECO_QTD_BI for CAD_PRODUTO_PRECO_QTD
active before insert position 0
as
declare variable ATUAL bigint;
begin
  if (new.ID_PRODUTO_PRECO_QTD is null or new.ID_PRODUTO_PRECO_QTD = 0) then
    new.ID_PRODUTO_PRECO_QTD = gen_id(GEN_CAD_PRODUTO_PRECO_QTD_ID, 1);
  else
  begin
    ATUAL = gen_id(GEN_CAD_PRODUTO_PRECO_QTD_ID, 0);
    if (new.ID_PRODUTO_PRECO_QTD > ATUAL) then
      ATUAL = gen_id(GEN_CAD_PRODUTO_PRECO_QTD_ID, new.ID_PRODUTO_PRECO_QTD - ATUAL);
  end
end^

set term ; ^
