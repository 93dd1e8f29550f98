-- The stock of every product of one company at the end of a day, as
-- RPE_SEM_PRODUTO gives it (mode 4), found product by product through the
-- index of product, company and day: one probe per product however long
-- the daily history is. The fiscal books read a whole company at once.
set term ^ ;

create procedure RPE_POSICOES_EMPRESA (I_EMPRESA integer, D_DATA date)
returns (
    ID_PRODUTO integer,
    QT_ESTOQUE_ATUAL numeric(18,3),
    VL_CUSTO_MEDIO numeric(18,4),
    VL_CUSTO_MEDIO_UNIT numeric(18,4))
as
declare variable DT_ULTIMA date;
declare variable QT_LINHA numeric(9,3);
declare variable VL_LINHA numeric(18,4);
begin
  for select p.ID_PRODUTO from CAD_PRODUTO p order by p.ID_PRODUTO into :ID_PRODUTO
  do
  begin
    DT_ULTIMA = null;
    select first 1 m.DT_MOVIMENTO from MOV_PRODUTO_ESTOQUE m
     where m.ID_PRODUTO = :ID_PRODUTO and m.ID_EMPRESA = :I_EMPRESA and m.DT_MOVIMENTO <= :D_DATA
     order by m.ID_PRODUTO desc, m.ID_EMPRESA desc, m.DT_MOVIMENTO desc
      into :DT_ULTIMA;
    if (DT_ULTIMA is not null) then
    begin
      -- Should a day hold two rows, the newest one counts.
      select first 1 coalesce(m.QT_ESTOQUE_ATUAL, 0), coalesce(m.VL_CUSTO_MEDIO, 0)
        from MOV_PRODUTO_ESTOQUE m
       where m.ID_PRODUTO = :ID_PRODUTO and m.ID_EMPRESA = :I_EMPRESA and m.DT_MOVIMENTO = :DT_ULTIMA
       order by m.ID_PRODUTO_ESTOQUE desc
        into :QT_LINHA, :VL_LINHA;
      QT_ESTOQUE_ATUAL = QT_LINHA;
      VL_CUSTO_MEDIO = 0 + QT_LINHA * VL_LINHA;
      VL_CUSTO_MEDIO_UNIT = VL_LINHA;
      suspend;
    end
  end
end^

set term ; ^
