-- RETORNA_POSICAO_ESTOQUE, unchanged in what it returns, reads the rows of
-- the products and companies asked through their index: a bound on the day
-- alone let the engine walk the day index over the whole history.
set term ^ ;

create or alter procedure RETORNA_POSICAO_ESTOQUE (
    I_EMPRESA integer,
    I_PRODUTO integer,
    D_DATA date,
    I_MODO integer)
returns (
    IIDPRODUTO integer,
    ESTOQUEATUAL numeric(18,3),
    CUSTOMEDIO numeric(18,4),
    CUSTOMEDIOUNIT numeric(18,4))
as
declare variable EMPRESA_DE integer;
declare variable EMPRESA_ATE integer;
declare variable PRODUTO_DE integer;
declare variable PRODUTO_ATE integer;
declare variable ID_EMPRESA integer;
declare variable DT_ULTIMA date;
declare variable ID_LINHA integer;
declare variable QT_LINHA numeric(9,3);
declare variable VL_LINHA numeric(18,4);
declare variable DT_MAIS_RECENTE date;
declare variable ID_MAIS_RECENTE integer;
begin
  -- A null filter becomes the full key range, so that both cases run on the
  -- index of product, company and day.
  EMPRESA_DE = coalesce(I_EMPRESA, -2147483648);
  EMPRESA_ATE = coalesce(I_EMPRESA, 2147483647);
  PRODUTO_DE = coalesce(I_PRODUTO, -2147483648);
  PRODUTO_ATE = coalesce(I_PRODUTO, 2147483647);

  for select m.ID_PRODUTO
        from MOV_PRODUTO_ESTOQUE m
       where m.ID_PRODUTO between :PRODUTO_DE and :PRODUTO_ATE
         and m.ID_EMPRESA between :EMPRESA_DE and :EMPRESA_ATE
         and m.DT_MOVIMENTO + 0 <= :D_DATA
       group by m.ID_PRODUTO
       order by m.ID_PRODUTO
        into :IIDPRODUTO
  do
  begin
    ESTOQUEATUAL = 0;
    CUSTOMEDIO = 0;
    CUSTOMEDIOUNIT = 0;
    DT_MAIS_RECENTE = null;
    ID_MAIS_RECENTE = null;

    for select m.ID_EMPRESA, max(m.DT_MOVIMENTO)
          from MOV_PRODUTO_ESTOQUE m
         where m.ID_PRODUTO = :IIDPRODUTO
           and m.ID_EMPRESA between :EMPRESA_DE and :EMPRESA_ATE
           and m.DT_MOVIMENTO + 0 <= :D_DATA
         group by m.ID_EMPRESA
          into :ID_EMPRESA, :DT_ULTIMA
    do
    begin
      -- The company's row of that day; should a day hold two rows, the
      -- newest one counts.
      select first 1 m.ID_PRODUTO_ESTOQUE, coalesce(m.QT_ESTOQUE_ATUAL, 0),
             coalesce(m.VL_CUSTO_MEDIO, 0)
        from MOV_PRODUTO_ESTOQUE m
       where m.ID_PRODUTO = :IIDPRODUTO
         and m.ID_EMPRESA = :ID_EMPRESA
         and m.DT_MOVIMENTO = :DT_ULTIMA
       order by m.ID_PRODUTO_ESTOQUE desc
        into :ID_LINHA, :QT_LINHA, :VL_LINHA;

      ESTOQUEATUAL = ESTOQUEATUAL + QT_LINHA;
      CUSTOMEDIO = CUSTOMEDIO + QT_LINHA * VL_LINHA;

      if (DT_MAIS_RECENTE is null
          or DT_ULTIMA > DT_MAIS_RECENTE
          or (DT_ULTIMA = DT_MAIS_RECENTE and ID_LINHA > ID_MAIS_RECENTE)) then
      begin
        DT_MAIS_RECENTE = DT_ULTIMA;
        ID_MAIS_RECENTE = ID_LINHA;
        CUSTOMEDIOUNIT = VL_LINHA;
      end
    end

    if ((I_MODO = 0 and ESTOQUEATUAL <> 0)
        or (I_MODO = 1 and ESTOQUEATUAL = 0)
        or (I_MODO = 2 and ESTOQUEATUAL > 0)
        or (I_MODO = 3 and ESTOQUEATUAL < 0)
        or I_MODO is null
        or I_MODO not in (0, 1, 2, 3)) then
      suspend;
  end
end^

set term ; ^
