-- Two lines of one product's composition list with one number, added by two
-- workstations at once: the oldest line keeps the number, each later one
-- takes the product's next free number, so the number can become unique.
set term ^ ;

execute block
as
declare variable ID integer;
declare variable PRODUTO integer;
begin
  for select l.ID_PRODUTO_MATERIA_PRIMA, l.ID_PRODUTO from TAB_PRODUTO_MATERIA_PRIMA l
      where exists (select 1 from TAB_PRODUTO_MATERIA_PRIMA o
                    where o.ID_PRODUTO = l.ID_PRODUTO and o.NO_ITEM = l.NO_ITEM
                      and o.ID_PRODUTO_MATERIA_PRIMA < l.ID_PRODUTO_MATERIA_PRIMA)
      order by l.ID_PRODUTO_MATERIA_PRIMA
      into :ID, :PRODUTO do
    update TAB_PRODUTO_MATERIA_PRIMA
      set NO_ITEM = (select coalesce(max(NO_ITEM), 0) + 1 from TAB_PRODUTO_MATERIA_PRIMA where ID_PRODUTO = :PRODUTO)
      where ID_PRODUTO_MATERIA_PRIMA = :ID;

  for select l.ID_PRODUTO_INSUMO, l.ID_PRODUTO from TAB_PRODUTO_INSUMO l
      where exists (select 1 from TAB_PRODUTO_INSUMO o
                    where o.ID_PRODUTO = l.ID_PRODUTO and o.NO_ITEM = l.NO_ITEM
                      and o.ID_PRODUTO_INSUMO < l.ID_PRODUTO_INSUMO)
      order by l.ID_PRODUTO_INSUMO
      into :ID, :PRODUTO do
    update TAB_PRODUTO_INSUMO
      set NO_ITEM = (select coalesce(max(NO_ITEM), 0) + 1 from TAB_PRODUTO_INSUMO where ID_PRODUTO = :PRODUTO)
      where ID_PRODUTO_INSUMO = :ID;

  for select l.ID_PRODUTO_MAO_OBRA, l.ID_PRODUTO from TAB_PRODUTO_MAO_OBRA l
      where exists (select 1 from TAB_PRODUTO_MAO_OBRA o
                    where o.ID_PRODUTO = l.ID_PRODUTO and o.NO_ITEM = l.NO_ITEM
                      and o.ID_PRODUTO_MAO_OBRA < l.ID_PRODUTO_MAO_OBRA)
      order by l.ID_PRODUTO_MAO_OBRA
      into :ID, :PRODUTO do
    update TAB_PRODUTO_MAO_OBRA
      set NO_ITEM = (select coalesce(max(NO_ITEM), 0) + 1 from TAB_PRODUTO_MAO_OBRA where ID_PRODUTO = :PRODUTO)
      where ID_PRODUTO_MAO_OBRA = :ID;
end^

set term ; ^
