-- A line whose real cost alone changed (its product, quantity and operation
-- as they were) leaves one mark of its day and no quantity: the mark taken
-- away and the mark added back that it left before cancelled out, and only
-- their day counted (the day's rows are due for recalculation with the new
-- cost). Calcular, which writes every line's real cost, leaves one mark a
-- line instead of two, and folds half as many.

set term ^ ;

create or alter trigger MOV_NF_COMERCIO_ITEM_ESTOQUE for MOV_NF_COMERCIO_ITEM
active after insert or update or delete position 10
as
declare variable EMPRESA integer;
declare variable TIPO integer;
declare variable DATA date;
begin
  if (updating
      and new.ID_PRODUTO is not distinct from old.ID_PRODUTO
      and new.QT_PRODUTO is not distinct from old.QT_PRODUTO
      and new.ID_NF_COMERCIO is not distinct from old.ID_NF_COMERCIO) then
  begin
    if (new.VL_CUSTO_REAL is distinct from old.VL_CUSTO_REAL) then
    begin
      select n.ID_EMPRESA, n.ID_TP_MOV_ESTOQUE, n.DT_SAIDA_ENTRADA
        from MOV_NF_COMERCIO n where n.ID_NF_COMERCIO = new.ID_NF_COMERCIO
        into :EMPRESA, :TIPO, :DATA;
      if (row_count > 0) then
        execute procedure ESTOQUE_MARCA(new.ID_PRODUTO, :EMPRESA, :TIPO, :DATA, 0, 1);
    end
    exit;
  end
  -- A line whose operation is gone (deleted before its lines) counts nowhere.
  if (not inserting) then
  begin
    select n.ID_EMPRESA, n.ID_TP_MOV_ESTOQUE, n.DT_SAIDA_ENTRADA
      from MOV_NF_COMERCIO n where n.ID_NF_COMERCIO = old.ID_NF_COMERCIO
      into :EMPRESA, :TIPO, :DATA;
    if (row_count > 0) then
      execute procedure ESTOQUE_MARCA(old.ID_PRODUTO, :EMPRESA, :TIPO, :DATA, old.QT_PRODUTO, -1);
  end
  if (not deleting) then
  begin
    select n.ID_EMPRESA, n.ID_TP_MOV_ESTOQUE, n.DT_SAIDA_ENTRADA
      from MOV_NF_COMERCIO n where n.ID_NF_COMERCIO = new.ID_NF_COMERCIO
      into :EMPRESA, :TIPO, :DATA;
    if (row_count > 0) then
      execute procedure ESTOQUE_MARCA(new.ID_PRODUTO, :EMPRESA, :TIPO, :DATA, new.QT_PRODUTO, 1);
  end
end^

set term ; ^
