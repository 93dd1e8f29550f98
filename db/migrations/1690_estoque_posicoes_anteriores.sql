-- The recalculation reads and mends a product's daily rows company by
-- company through the index of product, company and day: the row before the
-- day it starts from is found in a few index steps, and the rows it
-- rewrites are those from that day on, whatever the length of the
-- product's history. Before, each row of the product looked for the
-- latest of its company again (a product's rows read once per row) and
-- every row of the product was read to delete or mend a few.

set term ^ ;

-- The companies in which a product has daily rows, in order, each found by
-- one step along the index (rows without company left out).
create procedure ESTOQUE_EMPRESAS_PRODUTO (I_PRODUTO integer)
returns (ID_EMPRESA integer)
as
declare variable PROXIMA integer;
begin
  PROXIMA = null;
  select first 1 m.ID_EMPRESA from MOV_PRODUTO_ESTOQUE m
   where m.ID_PRODUTO = :I_PRODUTO and m.ID_EMPRESA >= -2147483648
   order by m.ID_PRODUTO, m.ID_EMPRESA
    into :PROXIMA;
  while (PROXIMA is not null) do
  begin
    ID_EMPRESA = PROXIMA;
    suspend;
    PROXIMA = null;
    select first 1 m.ID_EMPRESA from MOV_PRODUTO_ESTOQUE m
     where m.ID_PRODUTO = :I_PRODUTO and m.ID_EMPRESA > :ID_EMPRESA
     order by m.ID_PRODUTO, m.ID_EMPRESA
      into :PROXIMA;
  end
end^

-- The daily row of a product in force in each company on the day before
-- I_DATA: the company's latest row before that day (the newest of its
-- day). One row per company that has one.
create procedure ESTOQUE_POSICOES_ANTERIORES (I_PRODUTO integer, I_DATA date)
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

-- As before: the first piece deletes the product's rows from I_DESDE on,
-- the last one mends the last day of each company's row before I_DESDE and
-- clears the product's taken mark; now each through the company's own
-- stretch of the index.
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
       order by m.ID_PRODUTO desc, m.ID_EMPRESA desc, m.DT_MOVIMENTO desc
        into :ULTIMA;
      if (ULTIMA is not null) then
      begin
        PROXIMA = null;
        select first 1 m.DT_MOVIMENTO from MOV_PRODUTO_ESTOQUE m
         where m.ID_PRODUTO = :I_PRODUTO and m.ID_EMPRESA = :EMPRESA and m.DT_MOVIMENTO > :ULTIMA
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

set term ; ^
