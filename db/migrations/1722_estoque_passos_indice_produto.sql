-- The steps the recalculation and the daily rows' triggers take along a
-- product's rows (its companies, the row before a day, the row after it)
-- walk the index of product, company and day alone, their plan written
-- out. Left to the engine, which has no statistics of these indexes, the
-- step that looks for a company's row before a day could also gather every
-- row of that company (of every product) through the index of company and
-- last day, once per product written: a run then cost more per row the
-- longer the history. The next company is looked for from the company after
-- the last one, not by reading that one's rows, and the rows without company
-- are deleted only when the product has some (found in one index step).

set term ^ ;

create or alter procedure ESTOQUE_EMPRESAS_PRODUTO (I_PRODUTO integer)
returns (ID_EMPRESA integer)
as
declare variable PROXIMA integer;
begin
  PROXIMA = null;
  select first 1 m.ID_EMPRESA from MOV_PRODUTO_ESTOQUE m
   where m.ID_PRODUTO = :I_PRODUTO and m.ID_EMPRESA >= -2147483648
   plan (M order IX_MOV_PRODUTO_ESTOQUE_POSICAO)
   order by m.ID_PRODUTO, m.ID_EMPRESA
    into :PROXIMA;
  while (PROXIMA is not null) do
  begin
    ID_EMPRESA = PROXIMA;
    suspend;
    PROXIMA = null;
    if (ID_EMPRESA < 2147483647) then
      select first 1 m.ID_EMPRESA from MOV_PRODUTO_ESTOQUE m
       where m.ID_PRODUTO = :I_PRODUTO and m.ID_EMPRESA >= cast(:ID_EMPRESA + 1 as integer)
       plan (M order IX_MOV_PRODUTO_ESTOQUE_POSICAO)
       order by m.ID_PRODUTO, m.ID_EMPRESA
        into :PROXIMA;
  end
end^

create or alter procedure ESTOQUE_POSICOES_ANTERIORES (I_PRODUTO integer, I_DATA date)
returns (
    ID_EMPRESA integer,
    QT_ESTOQUE_ATUAL numeric(9,3),
    VL_CUSTO_MEDIO numeric(18,4))
as
declare variable ULTIMA date;
declare variable ID_LINHA integer;
declare variable MAIOR integer;
declare variable QT numeric(9,3);
declare variable VL numeric(18,4);
begin
  for select e.ID_EMPRESA from ESTOQUE_EMPRESAS_PRODUTO(:I_PRODUTO) e into :ID_EMPRESA do
  begin
    ULTIMA = null;
    select first 1 m.DT_MOVIMENTO from MOV_PRODUTO_ESTOQUE m
     where m.ID_PRODUTO = :I_PRODUTO and m.ID_EMPRESA = :ID_EMPRESA and m.DT_MOVIMENTO < :I_DATA
     plan (M order IX_MOV_PRODUTO_ESTOQUE_POS_DESC)
     order by m.ID_PRODUTO desc, m.ID_EMPRESA desc, m.DT_MOVIMENTO desc
      into :ULTIMA;
    if (ULTIMA is not null) then
    begin
      MAIOR = null;
      for select m.ID_PRODUTO_ESTOQUE, m.QT_ESTOQUE_ATUAL, m.VL_CUSTO_MEDIO from MOV_PRODUTO_ESTOQUE m
           where m.ID_PRODUTO = :I_PRODUTO and m.ID_EMPRESA = :ID_EMPRESA and m.DT_MOVIMENTO = :ULTIMA
           plan (M index (IX_MOV_PRODUTO_ESTOQUE_POSICAO))
            into :ID_LINHA, :QT, :VL
      do
        if (MAIOR is null or ID_LINHA > MAIOR) then
        begin
          MAIOR = ID_LINHA;
          QT_ESTOQUE_ATUAL = QT;
          VL_CUSTO_MEDIO = VL;
        end
      suspend;
    end
  end
end^

create or alter procedure ESTOQUE_GRAVA_DIAS (
    I_PRODUTO integer,
    I_DESDE date,
    I_PRIMEIRO smallint,
    I_ULTIMO smallint,
    I_LINHAS varchar(32760))
as
declare variable P integer = 1;
declare variable N integer;
declare variable EMPRESA integer;
declare variable ULTIMA date;
declare variable PROXIMA date;
declare variable R varchar(130);
declare variable X integer;
begin
  X = rdb$set_context('USER_TRANSACTION', 'ESTOQUE_GRAVA_DIAS', '1');
  if (I_PRIMEIRO = 1) then
  begin
    for select e.ID_EMPRESA from ESTOQUE_EMPRESAS_PRODUTO(:I_PRODUTO) e into :EMPRESA do
      delete from MOV_PRODUTO_ESTOQUE m
       where m.ID_PRODUTO = :I_PRODUTO and m.ID_EMPRESA = :EMPRESA and m.DT_MOVIMENTO >= :I_DESDE
       plan (M index (IX_MOV_PRODUTO_ESTOQUE_POSICAO));
    -- Rows without company come first in the index: the product's first
    -- row says whether it has any.
    EMPRESA = 0;
    select first 1 m.ID_EMPRESA from MOV_PRODUTO_ESTOQUE m
     where m.ID_PRODUTO = :I_PRODUTO
     plan (M order IX_MOV_PRODUTO_ESTOQUE_POSICAO)
     order by m.ID_PRODUTO, m.ID_EMPRESA
      into :EMPRESA;
    if (row_count > 0 and EMPRESA is null) then
      delete from MOV_PRODUTO_ESTOQUE m
       where m.ID_PRODUTO = :I_PRODUTO and m.ID_EMPRESA is null and m.DT_MOVIMENTO >= :I_DESDE
       plan (M index (IX_MOV_PRODUTO_ESTOQUE_POSICAO));
  end
  N = char_length(coalesce(I_LINHAS, ''));
  while (P + 129 <= N) do
  begin
    R = substring(I_LINHAS from P for 130);
    insert into MOV_PRODUTO_ESTOQUE (ID_PRODUTO, ID_EMPRESA, DT_MOVIMENTO, QT_TOTAL_ENTRADA, QT_TOTAL_SAIDA,
                                     VL_CUSTO_REAL_ENTRADA, QT_ESTOQUE_ATUAL, VL_CUSTO_MEDIO, DT_FIM_POSICAO)
    values (:I_PRODUTO, cast(trim(substring(:R from 1 for 10)) as integer),
            cast(substring(:R from 11 for 10) as date),
            cast(trim(substring(:R from 21 for 20)) as numeric(18,4)),
            cast(trim(substring(:R from 41 for 20)) as numeric(18,4)),
            cast(trim(substring(:R from 61 for 20)) as numeric(18,4)),
            cast(trim(substring(:R from 81 for 20)) as numeric(18,4)),
            cast(trim(substring(:R from 101 for 20)) as numeric(18,4)),
            cast(substring(:R from 121 for 10) as date));
    P = P + 130;
  end
  if (I_ULTIMO = 1) then
  begin
    for select e.ID_EMPRESA from ESTOQUE_EMPRESAS_PRODUTO(:I_PRODUTO) e into :EMPRESA do
    begin
      ULTIMA = null;
      select first 1 m.DT_MOVIMENTO from MOV_PRODUTO_ESTOQUE m
       where m.ID_PRODUTO = :I_PRODUTO and m.ID_EMPRESA = :EMPRESA and m.DT_MOVIMENTO < :I_DESDE
       plan (M order IX_MOV_PRODUTO_ESTOQUE_POS_DESC)
       order by m.ID_PRODUTO desc, m.ID_EMPRESA desc, m.DT_MOVIMENTO desc
        into :ULTIMA;
      if (ULTIMA is not null) then
      begin
        PROXIMA = null;
        select first 1 m.DT_MOVIMENTO from MOV_PRODUTO_ESTOQUE m
         where m.ID_PRODUTO = :I_PRODUTO and m.ID_EMPRESA = :EMPRESA and m.DT_MOVIMENTO > :ULTIMA
         plan (M order IX_MOV_PRODUTO_ESTOQUE_POSICAO)
         order by m.ID_PRODUTO, m.ID_EMPRESA, m.DT_MOVIMENTO
          into :PROXIMA;
        update MOV_PRODUTO_ESTOQUE m set m.DT_FIM_POSICAO = coalesce(:PROXIMA - 1, date '3000-12-31')
         where m.ID_PRODUTO = :I_PRODUTO and m.ID_EMPRESA = :EMPRESA and m.DT_MOVIMENTO = :ULTIMA
         plan (M index (IX_MOV_PRODUTO_ESTOQUE_POSICAO));
      end
    end
    update CAD_PRODUTO_ESTOQUE set DT_AUXILIAR = null where ID_PRODUTO = :I_PRODUTO;
  end
  X = rdb$set_context('USER_TRANSACTION', 'ESTOQUE_GRAVA_DIAS', null);
end^

create or alter procedure ESTOQUE_FIM_ANTERIOR (I_PRODUTO integer, I_EMPRESA integer, I_DATA date)
as
declare variable ANTERIOR date;
declare variable PROXIMA date;
declare variable FIM date;
begin
  select first 1 m.DT_MOVIMENTO from MOV_PRODUTO_ESTOQUE m
   where m.ID_PRODUTO = :I_PRODUTO and m.ID_EMPRESA = :I_EMPRESA and m.DT_MOVIMENTO < :I_DATA
   plan (M order IX_MOV_PRODUTO_ESTOQUE_POS_DESC)
   order by m.ID_PRODUTO desc, m.ID_EMPRESA desc, m.DT_MOVIMENTO desc
    into :ANTERIOR;
  if (row_count = 0) then
    exit;
  select first 1 m.DT_MOVIMENTO from MOV_PRODUTO_ESTOQUE m
   where m.ID_PRODUTO = :I_PRODUTO and m.ID_EMPRESA = :I_EMPRESA and m.DT_MOVIMENTO > :ANTERIOR
   plan (M order IX_MOV_PRODUTO_ESTOQUE_POSICAO)
   order by m.ID_PRODUTO, m.ID_EMPRESA, m.DT_MOVIMENTO
    into :PROXIMA;
  FIM = iif(row_count = 0, date '3000-12-31', PROXIMA - 1);
  update MOV_PRODUTO_ESTOQUE m set m.DT_FIM_POSICAO = :FIM
   where m.ID_PRODUTO = :I_PRODUTO and m.ID_EMPRESA = :I_EMPRESA and m.DT_MOVIMENTO = :ANTERIOR
     and m.DT_FIM_POSICAO is distinct from :FIM
   plan (M index (IX_MOV_PRODUTO_ESTOQUE_POSICAO));
end^

create or alter trigger MOV_PRODUTO_ESTOQUE_FIM_B for MOV_PRODUTO_ESTOQUE
active before insert or update position 10
as
declare variable PROXIMA date;
begin
  -- The recalculation writes whole runs of rows with their last day and
  -- mends the row before them itself (ESTOQUE_GRAVA_DIAS).
  if (rdb$get_context('USER_TRANSACTION', 'ESTOQUE_GRAVA_DIAS') is not null) then
    exit;
  if (inserting
      or new.ID_PRODUTO is distinct from old.ID_PRODUTO
      or new.ID_EMPRESA is distinct from old.ID_EMPRESA
      or new.DT_MOVIMENTO is distinct from old.DT_MOVIMENTO) then
  begin
    select first 1 m.DT_MOVIMENTO from MOV_PRODUTO_ESTOQUE m
     where m.ID_PRODUTO = new.ID_PRODUTO and m.ID_EMPRESA = new.ID_EMPRESA and m.DT_MOVIMENTO > new.DT_MOVIMENTO
     plan (M order IX_MOV_PRODUTO_ESTOQUE_POSICAO)
     order by m.ID_PRODUTO, m.ID_EMPRESA, m.DT_MOVIMENTO
      into :PROXIMA;
    new.DT_FIM_POSICAO = iif(row_count = 0, date '3000-12-31', PROXIMA - 1);
  end
end^

set term ; ^
