-- The stock of every product of one company at the end of a day, as
-- RPE_SEM_PRODUTO gives it (mode 4): the daily row whose position covers
-- the day (DT_MOVIMENTO <= day <= DT_FIM_POSICAO), found through the index
-- of company and last day, so the rows read are those of the products'
-- positions from that day on, not the whole daily history. The fiscal
-- books read a whole company at once.
create index IX_MOV_PRODUTO_ESTOQUE_EMP_FIM on MOV_PRODUTO_ESTOQUE (ID_EMPRESA, DT_FIM_POSICAO);

set term ^ ;

create procedure RPE_POSICOES_EMPRESA (I_EMPRESA integer, D_DATA date)
returns (
    ID_PRODUTO integer,
    QT_ESTOQUE_ATUAL numeric(18,3),
    VL_CUSTO_MEDIO numeric(18,4),
    VL_CUSTO_MEDIO_UNIT numeric(18,4))
as
declare variable PRODUTO integer;
declare variable QT_LINHA numeric(9,3);
declare variable VL_LINHA numeric(18,4);
begin
  ID_PRODUTO = null;
  -- Should a day hold two rows, the newest one counts: the last row of
  -- each product in this order.
  for select m.ID_PRODUTO, coalesce(m.QT_ESTOQUE_ATUAL, 0), coalesce(m.VL_CUSTO_MEDIO, 0)
        from MOV_PRODUTO_ESTOQUE m
       where m.ID_EMPRESA = :I_EMPRESA and m.DT_FIM_POSICAO >= :D_DATA and m.DT_MOVIMENTO <= :D_DATA
       order by m.ID_PRODUTO, m.DT_MOVIMENTO, m.ID_PRODUTO_ESTOQUE
        into :PRODUTO, :QT_LINHA, :VL_LINHA
  do
  begin
    if (ID_PRODUTO is not null and PRODUTO <> ID_PRODUTO) then
      suspend;
    ID_PRODUTO = PRODUTO;
    QT_ESTOQUE_ATUAL = QT_LINHA;
    VL_CUSTO_MEDIO = 0 + QT_LINHA * VL_LINHA;
    VL_CUSTO_MEDIO_UNIT = VL_LINHA;
  end
  if (ID_PRODUTO is not null) then
    suspend;
end^

set term ; ^
