-- A line number belongs to one line of a product's composition list: two
-- workstations adding lines to one product at once cannot both store the
-- same number (the later save takes the next one). Lines without a number,
-- which older saves may have left, stay as they are.
create unique index UQ_TAB_PRODUTO_MAT_PRIMA_ITEM on TAB_PRODUTO_MATERIA_PRIMA
  computed by (case when NO_ITEM is not null then ID_PRODUTO || ':' || NO_ITEM end);
create unique index UQ_TAB_PRODUTO_INSUMO_ITEM on TAB_PRODUTO_INSUMO
  computed by (case when NO_ITEM is not null then ID_PRODUTO || ':' || NO_ITEM end);
create unique index UQ_TAB_PRODUTO_MAO_OBRA_ITEM on TAB_PRODUTO_MAO_OBRA
  computed by (case when NO_ITEM is not null then ID_PRODUTO || ':' || NO_ITEM end);
