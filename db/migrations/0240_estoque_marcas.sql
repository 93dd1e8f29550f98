-- Stock upkeep by the database.
--
-- Saving an operation never updates a shared stock row: the triggers of the
-- items and of the header only insert, into MOV_PRODUTO_ESTOQUE_MARCA, the
-- product, its company, the earliest day whose daily rows must be
-- recomputed and the signed changes of the current and pending quantities.
-- Two workstations saving the same product therefore never wait on each
-- other. The readers see the summary rows plus the changes not folded yet
-- (the views below); the recalculation and ATUALIZA_ESTOQUE fold them.
--
-- The current quantity counts the items of operations of movement type 1
-- (in) and 2 (out) that have a stock date (DT_SAIDA_ENTRADA); the pending
-- quantities count the items of types 3 (entries) and 4 (exits).

create table MOV_PRODUTO_ESTOQUE_MARCA (
    ID_MARCA                        bigint not null,
    ID_PRODUTO                      integer not null,
    ID_EMPRESA                      integer,
    -- earliest day whose daily rows the change affects; null when it
    -- touches only the pending quantities
    DT_ATUALIZAR                    date,
    -- signed changes of the quantities
    QT_ESTOQUE_ATUAL                numeric(15,3) default 0 not null,
    QT_ENTRADA_PEND                 numeric(15,3) default 0 not null,
    QT_SAIDA_PEND                   numeric(15,3) default 0 not null,
    constraint PK_MOV_PRODUTO_ESTOQUE_MARCA primary key (ID_MARCA)
);

create index IX_MOV_PRODUTO_ESTOQUE_MARCA_PE on MOV_PRODUTO_ESTOQUE_MARCA (ID_PRODUTO, ID_EMPRESA);
create index IX_MOV_PRODUTO_ESTOQUE_MARCA_DT on MOV_PRODUTO_ESTOQUE_MARCA (DT_ATUALIZAR);

-- The current and pending quantities of a product in one own company, kept
-- like CAD_PRODUTO_ESTOQUE (whose quantities are their sums).
create table CAD_PRODUTO_ESTOQUE_EMPRESA (
    ID_PRODUTO                      integer not null,
    ID_EMPRESA                      integer not null,
    QT_ESTOQUE_ATUAL                numeric(15,3),
    QT_ENTRADA_PEND                 numeric(15,3),
    QT_SAIDA_PEND                   numeric(15,3),
    constraint PK_CAD_PRODUTO_ESTOQUE_EMPRESA primary key (ID_PRODUTO, ID_EMPRESA)
);

-- One row, 'RECALCULO': a recalculation holds it, on a transaction of its own, for as
-- long as it runs, so that runs of several workstations follow each other.
create table SIS_TRAVA_ESTOQUE (
    NM_TRAVA                        varchar(20) not null,
    DH_INICIO                       timestamp,
    constraint PK_SIS_TRAVA_ESTOQUE primary key (NM_TRAVA)
);

create index IX_CAD_PRODUTO_ESTOQUE_DT_AUX on CAD_PRODUTO_ESTOQUE (DT_AUXILIAR);
create descending index IX_MOV_PRODUTO_ESTOQUE_POS_DESC on MOV_PRODUTO_ESTOQUE (ID_PRODUTO, ID_EMPRESA, DT_MOVIMENTO);

-- What readers see: the summary plus the changes not folded yet.
create view VW_PRODUTO_ESTOQUE (ID_PRODUTO, QT_ESTOQUE_ATUAL, QT_ENTRADA_PEND, QT_SAIDA_PEND,
                                DT_ATUALIZAR, DT_AUXILIAR) as
select e.ID_PRODUTO,
       coalesce(e.QT_ESTOQUE_ATUAL, 0)
         + coalesce((select sum(m.QT_ESTOQUE_ATUAL) from MOV_PRODUTO_ESTOQUE_MARCA m
                      where m.ID_PRODUTO = e.ID_PRODUTO), 0),
       coalesce(e.QT_ENTRADA_PEND, 0)
         + coalesce((select sum(m.QT_ENTRADA_PEND) from MOV_PRODUTO_ESTOQUE_MARCA m
                      where m.ID_PRODUTO = e.ID_PRODUTO), 0),
       coalesce(e.QT_SAIDA_PEND, 0)
         + coalesce((select sum(m.QT_SAIDA_PEND) from MOV_PRODUTO_ESTOQUE_MARCA m
                      where m.ID_PRODUTO = e.ID_PRODUTO), 0),
       nullif(minvalue(coalesce(e.DT_ATUALIZAR, date '9999-12-31'),
                       coalesce((select min(m.DT_ATUALIZAR) from MOV_PRODUTO_ESTOQUE_MARCA m
                                  where m.ID_PRODUTO = e.ID_PRODUTO), date '9999-12-31')),
              date '9999-12-31'),
       e.DT_AUXILIAR
  from CAD_PRODUTO_ESTOQUE e
union all
select m.ID_PRODUTO, sum(m.QT_ESTOQUE_ATUAL), sum(m.QT_ENTRADA_PEND), sum(m.QT_SAIDA_PEND),
       min(m.DT_ATUALIZAR), cast(null as date)
  from MOV_PRODUTO_ESTOQUE_MARCA m
 where not exists (select 1 from CAD_PRODUTO_ESTOQUE e where e.ID_PRODUTO = m.ID_PRODUTO)
 group by m.ID_PRODUTO;

create view VW_PRODUTO_ESTOQUE_EMPRESA (ID_PRODUTO, ID_EMPRESA, QT_ESTOQUE_ATUAL, QT_ENTRADA_PEND,
                                        QT_SAIDA_PEND) as
select e.ID_PRODUTO, e.ID_EMPRESA,
       coalesce(e.QT_ESTOQUE_ATUAL, 0)
         + coalesce((select sum(m.QT_ESTOQUE_ATUAL) from MOV_PRODUTO_ESTOQUE_MARCA m
                      where m.ID_PRODUTO = e.ID_PRODUTO and m.ID_EMPRESA = e.ID_EMPRESA), 0),
       coalesce(e.QT_ENTRADA_PEND, 0)
         + coalesce((select sum(m.QT_ENTRADA_PEND) from MOV_PRODUTO_ESTOQUE_MARCA m
                      where m.ID_PRODUTO = e.ID_PRODUTO and m.ID_EMPRESA = e.ID_EMPRESA), 0),
       coalesce(e.QT_SAIDA_PEND, 0)
         + coalesce((select sum(m.QT_SAIDA_PEND) from MOV_PRODUTO_ESTOQUE_MARCA m
                      where m.ID_PRODUTO = e.ID_PRODUTO and m.ID_EMPRESA = e.ID_EMPRESA), 0)
  from CAD_PRODUTO_ESTOQUE_EMPRESA e
union all
select m.ID_PRODUTO, m.ID_EMPRESA, sum(m.QT_ESTOQUE_ATUAL), sum(m.QT_ENTRADA_PEND), sum(m.QT_SAIDA_PEND)
  from MOV_PRODUTO_ESTOQUE_MARCA m
 where m.ID_EMPRESA is not null
   and not exists (select 1 from CAD_PRODUTO_ESTOQUE_EMPRESA e
                    where e.ID_PRODUTO = m.ID_PRODUTO and e.ID_EMPRESA = m.ID_EMPRESA)
 group by m.ID_PRODUTO, m.ID_EMPRESA;

-- The products whose daily rows are due for recalculation, by the day they
-- are due from: marks folded or not, and the marks taken by a run that has
-- not finished them.
create view VW_ESTOQUE_ATUALIZAR (ID_PRODUTO, DT_ATUALIZAR) as
select e.ID_PRODUTO, e.DT_ATUALIZAR from CAD_PRODUTO_ESTOQUE e where e.DT_ATUALIZAR is not null
union all
select e.ID_PRODUTO, e.DT_AUXILIAR from CAD_PRODUTO_ESTOQUE e where e.DT_AUXILIAR is not null
union all
select m.ID_PRODUTO, m.DT_ATUALIZAR from MOV_PRODUTO_ESTOQUE_MARCA m where m.DT_ATUALIZAR is not null;

set term ^ ;

-- One mark: the share of I_QT units of a product in an operation of
-- movement type I_TIPO dated I_DATA, added (I_SINAL 1) or taken away (-1).
create procedure ESTOQUE_MARCA (
    I_PRODUTO integer,
    I_EMPRESA integer,
    I_TIPO integer,
    I_DATA date,
    I_QT numeric(15,3),
    I_SINAL integer)
as
declare variable DQ numeric(15,3) = 0;
declare variable DE numeric(15,3) = 0;
declare variable DS numeric(15,3) = 0;
declare variable DT date = null;
begin
  if (I_PRODUTO is null) then
    exit;
  I_QT = coalesce(I_QT, 0) * I_SINAL;
  if (I_TIPO in (1, 2) and I_DATA is not null) then
  begin
    DT = I_DATA;
    DQ = iif(I_TIPO = 1, I_QT, -I_QT);
  end
  else if (I_TIPO = 3) then
    DE = I_QT;
  else if (I_TIPO = 4) then
    DS = I_QT;
  if (DT is not null or DE <> 0 or DS <> 0) then
    insert into MOV_PRODUTO_ESTOQUE_MARCA (ID_PRODUTO, ID_EMPRESA, DT_ATUALIZAR, QT_ESTOQUE_ATUAL, QT_ENTRADA_PEND,
                                           QT_SAIDA_PEND)
    values (:I_PRODUTO, :I_EMPRESA, :DT, :DQ, :DE, :DS);
end^

create trigger MOV_NF_COMERCIO_ITEM_ESTOQUE for MOV_NF_COMERCIO_ITEM
active after insert or update or delete position 10
as
declare variable EMPRESA integer;
declare variable TIPO integer;
declare variable DATA date;
begin
  if (updating
      and new.ID_PRODUTO is not distinct from old.ID_PRODUTO
      and new.QT_PRODUTO is not distinct from old.QT_PRODUTO
      and new.VL_CUSTO_REAL is not distinct from old.VL_CUSTO_REAL
      and new.ID_NF_COMERCIO is not distinct from old.ID_NF_COMERCIO) then
    exit;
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

create trigger MOV_NF_COMERCIO_ESTOQUE for MOV_NF_COMERCIO
active after insert or update or delete position 10
as
declare variable PRODUTO integer;
declare variable QT numeric(15,3);
begin
  if (updating
      and new.ID_NF_COMERCIO is not distinct from old.ID_NF_COMERCIO
      and new.ID_EMPRESA is not distinct from old.ID_EMPRESA
      and new.ID_TP_MOV_ESTOQUE is not distinct from old.ID_TP_MOV_ESTOQUE
      and new.DT_SAIDA_ENTRADA is not distinct from old.DT_SAIDA_ENTRADA) then
    exit;
  if (not inserting) then
    for select i.ID_PRODUTO, sum(i.QT_PRODUTO) from MOV_NF_COMERCIO_ITEM i
         where i.ID_NF_COMERCIO = old.ID_NF_COMERCIO
         group by i.ID_PRODUTO
          into :PRODUTO, :QT
    do
      execute procedure ESTOQUE_MARCA(:PRODUTO, old.ID_EMPRESA, old.ID_TP_MOV_ESTOQUE, old.DT_SAIDA_ENTRADA, :QT, -1);
  if (not deleting) then
    for select i.ID_PRODUTO, sum(i.QT_PRODUTO) from MOV_NF_COMERCIO_ITEM i
         where i.ID_NF_COMERCIO = new.ID_NF_COMERCIO
         group by i.ID_PRODUTO
          into :PRODUTO, :QT
    do
      execute procedure ESTOQUE_MARCA(:PRODUTO, new.ID_EMPRESA, new.ID_TP_MOV_ESTOQUE, new.DT_SAIDA_ENTRADA, :QT, 1);
end^

-- Adds folded changes to the summary rows (creating them when missing).
create procedure ESTOQUE_SOMA_RESUMO (
    I_PRODUTO integer,
    I_EMPRESA integer,
    I_QT numeric(15,3),
    I_ENTRADA numeric(15,3),
    I_SAIDA numeric(15,3),
    I_DATA date)
as
begin
  update CAD_PRODUTO_ESTOQUE
     set QT_ESTOQUE_ATUAL = coalesce(QT_ESTOQUE_ATUAL, 0) + :I_QT,
         QT_ENTRADA_PEND = coalesce(QT_ENTRADA_PEND, 0) + :I_ENTRADA,
         QT_SAIDA_PEND = coalesce(QT_SAIDA_PEND, 0) + :I_SAIDA,
         DT_ATUALIZAR = iif(:I_DATA is null, DT_ATUALIZAR,
                            iif(DT_ATUALIZAR is null or :I_DATA < DT_ATUALIZAR, :I_DATA, DT_ATUALIZAR))
   where ID_PRODUTO = :I_PRODUTO;
  if (row_count = 0) then
    insert into CAD_PRODUTO_ESTOQUE (ID_PRODUTO, QT_ESTOQUE_ATUAL, QT_ENTRADA_PEND, QT_SAIDA_PEND, DT_ATUALIZAR)
    values (:I_PRODUTO, :I_QT, :I_ENTRADA, :I_SAIDA, :I_DATA);
  if (I_EMPRESA is not null) then
  begin
    update CAD_PRODUTO_ESTOQUE_EMPRESA
       set QT_ESTOQUE_ATUAL = coalesce(QT_ESTOQUE_ATUAL, 0) + :I_QT,
           QT_ENTRADA_PEND = coalesce(QT_ENTRADA_PEND, 0) + :I_ENTRADA,
           QT_SAIDA_PEND = coalesce(QT_SAIDA_PEND, 0) + :I_SAIDA
     where ID_PRODUTO = :I_PRODUTO and ID_EMPRESA = :I_EMPRESA;
    if (row_count = 0) then
      insert into CAD_PRODUTO_ESTOQUE_EMPRESA (ID_PRODUTO, ID_EMPRESA, QT_ESTOQUE_ATUAL, QT_ENTRADA_PEND, QT_SAIDA_PEND)
      values (:I_PRODUTO, :I_EMPRESA, :I_QT, :I_ENTRADA, :I_SAIDA);
  end
end^

-- Folds the marks of one product (or of all, I_PRODUTO null) into the
-- summary rows: each mark read is deleted by its key and counted once; a
-- mark committed meanwhile is left for the next fold.
create procedure ESTOQUE_INCORPORA_MARCAS (I_PRODUTO integer)
as
declare variable PRODUTO_DE integer;
declare variable PRODUTO_ATE integer;
declare variable ID_MARCA bigint;
declare variable PRODUTO integer;
declare variable EMPRESA integer;
declare variable DATA date;
declare variable Q numeric(15,3);
declare variable E numeric(15,3);
declare variable S numeric(15,3);
declare variable P_ATUAL integer = null;
declare variable E_ATUAL integer = null;
declare variable SOMA_Q numeric(15,3) = 0;
declare variable SOMA_E numeric(15,3) = 0;
declare variable SOMA_S numeric(15,3) = 0;
declare variable MENOR date = null;
begin
  PRODUTO_DE = coalesce(I_PRODUTO, -2147483648);
  PRODUTO_ATE = coalesce(I_PRODUTO, 2147483647);
  for select m.ID_MARCA, m.ID_PRODUTO, m.ID_EMPRESA, m.DT_ATUALIZAR, m.QT_ESTOQUE_ATUAL, m.QT_ENTRADA_PEND,
             m.QT_SAIDA_PEND
        from MOV_PRODUTO_ESTOQUE_MARCA m
       where m.ID_PRODUTO between :PRODUTO_DE and :PRODUTO_ATE
       order by m.ID_PRODUTO, m.ID_EMPRESA
        into :ID_MARCA, :PRODUTO, :EMPRESA, :DATA, :Q, :E, :S
  do
  begin
    if (P_ATUAL is not null and (PRODUTO <> P_ATUAL or EMPRESA is distinct from E_ATUAL)) then
    begin
      execute procedure ESTOQUE_SOMA_RESUMO(:P_ATUAL, :E_ATUAL, :SOMA_Q, :SOMA_E, :SOMA_S, :MENOR);
      SOMA_Q = 0;
      SOMA_E = 0;
      SOMA_S = 0;
      MENOR = null;
    end
    P_ATUAL = PRODUTO;
    E_ATUAL = EMPRESA;
    delete from MOV_PRODUTO_ESTOQUE_MARCA where ID_MARCA = :ID_MARCA;
    if (row_count > 0) then
    begin
      SOMA_Q = SOMA_Q + Q;
      SOMA_E = SOMA_E + E;
      SOMA_S = SOMA_S + S;
      if (DATA is not null and (MENOR is null or DATA < MENOR)) then
        MENOR = DATA;
    end
  end
  if (P_ATUAL is not null) then
    execute procedure ESTOQUE_SOMA_RESUMO(:P_ATUAL, :E_ATUAL, :SOMA_Q, :SOMA_E, :SOMA_S, :MENOR);
end^

-- Phase 1 of a recalculation (the caller holds SIS_TRAVA_ESTOQUE): the
-- marks a run left taken go back to due, the marks are folded and those due
-- by I_DATA (of one product, or of all when I_PRODUTO is null) are taken
-- into DT_AUXILIAR. Returns how many products were taken.
create procedure ESTOQUE_TOMA_MARCAS (I_PRODUTO integer, I_DATA date)
returns (QT_PRODUTOS integer)
as
begin
  update CAD_PRODUTO_ESTOQUE
     set DT_ATUALIZAR = iif(DT_ATUALIZAR is null or DT_AUXILIAR < DT_ATUALIZAR, DT_AUXILIAR, DT_ATUALIZAR),
         DT_AUXILIAR = null
   where DT_AUXILIAR is not null;
  execute procedure ESTOQUE_INCORPORA_MARCAS(:I_PRODUTO);
  if (I_PRODUTO is null) then
    update CAD_PRODUTO_ESTOQUE
       set DT_AUXILIAR = DT_ATUALIZAR, DT_ATUALIZAR = null
     where DT_ATUALIZAR <= :I_DATA;
  else
    update CAD_PRODUTO_ESTOQUE
       set DT_AUXILIAR = DT_ATUALIZAR, DT_ATUALIZAR = null
     where ID_PRODUTO = :I_PRODUTO and DT_ATUALIZAR <= :I_DATA;
  QT_PRODUTOS = row_count;
end^

-- Recomputes a product's summary rows from its operations' lines (marks
-- folded first, so the days they name stay due).
create procedure ATUALIZA_ESTOQUE (ID_PRODUTO integer)
as
declare variable EMPRESA integer;
declare variable Q numeric(15,3);
declare variable E numeric(15,3);
declare variable S numeric(15,3);
declare variable MQ numeric(15,3);
declare variable ME numeric(15,3);
declare variable MS numeric(15,3);
declare variable TQ numeric(15,3) = 0;
declare variable TE numeric(15,3) = 0;
declare variable TS numeric(15,3) = 0;
begin
  execute procedure ESTOQUE_INCORPORA_MARCAS(:ID_PRODUTO);
  delete from CAD_PRODUTO_ESTOQUE_EMPRESA where ID_PRODUTO = :ID_PRODUTO;
  for select n.ID_EMPRESA,
             coalesce(sum(iif(n.ID_TP_MOV_ESTOQUE = 1 and n.DT_SAIDA_ENTRADA is not null, i.QT_PRODUTO, 0)), 0)
               - coalesce(sum(iif(n.ID_TP_MOV_ESTOQUE = 2 and n.DT_SAIDA_ENTRADA is not null, i.QT_PRODUTO, 0)), 0),
             coalesce(sum(iif(n.ID_TP_MOV_ESTOQUE = 3, i.QT_PRODUTO, 0)), 0),
             coalesce(sum(iif(n.ID_TP_MOV_ESTOQUE = 4, i.QT_PRODUTO, 0)), 0)
        from MOV_NF_COMERCIO_ITEM i
        join MOV_NF_COMERCIO n on n.ID_NF_COMERCIO = i.ID_NF_COMERCIO
       where i.ID_PRODUTO = :ID_PRODUTO
       group by n.ID_EMPRESA
        into :EMPRESA, :Q, :E, :S
  do
  begin
    -- Less what lines saved meanwhile marked: their marks still add it.
    select coalesce(sum(m.QT_ESTOQUE_ATUAL), 0), coalesce(sum(m.QT_ENTRADA_PEND), 0),
           coalesce(sum(m.QT_SAIDA_PEND), 0)
      from MOV_PRODUTO_ESTOQUE_MARCA m
     where m.ID_PRODUTO = :ID_PRODUTO and m.ID_EMPRESA = :EMPRESA
      into :MQ, :ME, :MS;
    Q = Q - MQ;
    E = E - ME;
    S = S - MS;
    insert into CAD_PRODUTO_ESTOQUE_EMPRESA (ID_PRODUTO, ID_EMPRESA, QT_ESTOQUE_ATUAL, QT_ENTRADA_PEND, QT_SAIDA_PEND)
    values (:ID_PRODUTO, :EMPRESA, :Q, :E, :S);
    TQ = TQ + Q;
    TE = TE + E;
    TS = TS + S;
  end
  update or insert into CAD_PRODUTO_ESTOQUE (ID_PRODUTO, QT_ESTOQUE_ATUAL, QT_ENTRADA_PEND, QT_SAIDA_PEND)
  values (:ID_PRODUTO, :TQ, :TE, :TS)
  matching (ID_PRODUTO);
end^

-- The stock of a product in one company now (every committed movement,
-- whatever its date, plus the changes not folded yet), without the share of
-- one operation line (I_ITEM null: none). Reads the product's summary row,
-- its unfolded marks and the one line: no history.
create procedure ESTOQUE_ATUAL_SEM_ITEM (I_PRODUTO integer, I_EMPRESA integer, I_ITEM integer)
returns (QT_ESTOQUE_ATUAL numeric(18,3))
as
declare variable QT numeric(15,3);
declare variable TIPO integer;
declare variable DATA date;
begin
  QT_ESTOQUE_ATUAL = 0;
  select v.QT_ESTOQUE_ATUAL from VW_PRODUTO_ESTOQUE_EMPRESA v
   where v.ID_PRODUTO = :I_PRODUTO and v.ID_EMPRESA = :I_EMPRESA
    into :QT_ESTOQUE_ATUAL;
  QT_ESTOQUE_ATUAL = coalesce(QT_ESTOQUE_ATUAL, 0);
  if (I_ITEM is not null) then
  begin
    select i.QT_PRODUTO, n.ID_TP_MOV_ESTOQUE, n.DT_SAIDA_ENTRADA
      from MOV_NF_COMERCIO_ITEM i
      join MOV_NF_COMERCIO n on n.ID_NF_COMERCIO = i.ID_NF_COMERCIO
     where i.ID_NF_COMERCIO_ITEM = :I_ITEM and i.ID_PRODUTO = :I_PRODUTO and n.ID_EMPRESA = :I_EMPRESA
      into :QT, :TIPO, :DATA;
    if (row_count > 0 and DATA is not null) then
      QT_ESTOQUE_ATUAL = QT_ESTOQUE_ATUAL - iif(TIPO = 1, coalesce(QT, 0), iif(TIPO = 2, -coalesce(QT, 0), 0));
  end
  suspend;
end^

-- The last day each daily row's position holds: the day before the next
-- row of its product and company, 31.12.3000 for the last one.
create procedure ESTOQUE_FIM_ANTERIOR (I_PRODUTO integer, I_EMPRESA integer, I_DATA date)
as
declare variable ANTERIOR date;
declare variable PROXIMA date;
declare variable FIM date;
begin
  select first 1 m.DT_MOVIMENTO from MOV_PRODUTO_ESTOQUE m
   where m.ID_PRODUTO = :I_PRODUTO and m.ID_EMPRESA = :I_EMPRESA and m.DT_MOVIMENTO < :I_DATA
   order by m.ID_PRODUTO desc, m.ID_EMPRESA desc, m.DT_MOVIMENTO desc
    into :ANTERIOR;
  if (row_count = 0) then
    exit;
  select first 1 m.DT_MOVIMENTO from MOV_PRODUTO_ESTOQUE m
   where m.ID_PRODUTO = :I_PRODUTO and m.ID_EMPRESA = :I_EMPRESA and m.DT_MOVIMENTO > :ANTERIOR
   order by m.ID_PRODUTO, m.ID_EMPRESA, m.DT_MOVIMENTO
    into :PROXIMA;
  FIM = iif(row_count = 0, date '3000-12-31', PROXIMA - 1);
  update MOV_PRODUTO_ESTOQUE m set m.DT_FIM_POSICAO = :FIM
   where m.ID_PRODUTO = :I_PRODUTO and m.ID_EMPRESA = :I_EMPRESA and m.DT_MOVIMENTO = :ANTERIOR
     and m.DT_FIM_POSICAO is distinct from :FIM;
end^

create trigger MOV_PRODUTO_ESTOQUE_FIM_B for MOV_PRODUTO_ESTOQUE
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
     order by m.ID_PRODUTO, m.ID_EMPRESA, m.DT_MOVIMENTO
      into :PROXIMA;
    new.DT_FIM_POSICAO = iif(row_count = 0, date '3000-12-31', PROXIMA - 1);
  end
end^

create trigger MOV_PRODUTO_ESTOQUE_FIM_A for MOV_PRODUTO_ESTOQUE
active after insert or update or delete position 10
as
begin
  if (rdb$get_context('USER_TRANSACTION', 'ESTOQUE_GRAVA_DIAS') is not null) then
    exit;
  if (updating
      and new.ID_PRODUTO is not distinct from old.ID_PRODUTO
      and new.ID_EMPRESA is not distinct from old.ID_EMPRESA
      and new.DT_MOVIMENTO is not distinct from old.DT_MOVIMENTO) then
    exit;
  if (not inserting) then
    execute procedure ESTOQUE_FIM_ANTERIOR(old.ID_PRODUTO, old.ID_EMPRESA, old.DT_MOVIMENTO);
  if (not deleting) then
    execute procedure ESTOQUE_FIM_ANTERIOR(new.ID_PRODUTO, new.ID_EMPRESA, new.DT_MOVIMENTO);
end^

-- Writes a product's recomputed daily rows from I_DESDE on, in pieces of
-- fixed-width records (company 10, day 10 as YYYY-MM-DD, in, out, cost
-- in, stock, average 20 each, last day of the position 10: 130 characters).
-- The first piece deletes the rows from I_DESDE on; the last one mends the
-- last day of each company's row before I_DESDE and clears the product's
-- taken mark. The caller commits after the last piece.
create procedure ESTOQUE_GRAVA_DIAS (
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
    -- "+ 0": the rows of the product, not the whole history by day
    delete from MOV_PRODUTO_ESTOQUE where ID_PRODUTO = :I_PRODUTO and DT_MOVIMENTO + 0 >= :I_DESDE;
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
    for select m.ID_EMPRESA, max(m.DT_MOVIMENTO) from MOV_PRODUTO_ESTOQUE m
         where m.ID_PRODUTO = :I_PRODUTO and m.DT_MOVIMENTO + 0 < :I_DESDE
         group by m.ID_EMPRESA
          into :EMPRESA, :ULTIMA
    do
    begin
      PROXIMA = null;
      select min(m.DT_MOVIMENTO) from MOV_PRODUTO_ESTOQUE m
       where m.ID_PRODUTO = :I_PRODUTO and m.ID_EMPRESA = :EMPRESA and m.DT_MOVIMENTO > :ULTIMA
        into :PROXIMA;
      update MOV_PRODUTO_ESTOQUE m set m.DT_FIM_POSICAO = coalesce(:PROXIMA - 1, date '3000-12-31')
       where m.ID_PRODUTO = :I_PRODUTO and m.ID_EMPRESA = :EMPRESA and m.DT_MOVIMENTO = :ULTIMA;
    end
    update CAD_PRODUTO_ESTOQUE set DT_AUXILIAR = null where ID_PRODUTO = :I_PRODUTO;
  end
  X = rdb$set_context('USER_TRANSACTION', 'ESTOQUE_GRAVA_DIAS', null);
end^

-- Positions. I_MODO filters rows as RETORNA_POSICAO_ESTOQUE does (0 stock
-- <> 0, 1 = 0, 2 > 0, 3 < 0, any other value every row); the values never
-- depend on it. VL_CUSTO_MEDIO is the value of the stock at average cost,
-- VL_CUSTO_MEDIO_UNIT the unit cost of the latest daily row in scope; the
-- pending quantities are the open orders' lines.
create procedure ESTOQUE_FILTRO_MODO (I_MODO integer, I_QT numeric(18,3))
returns (PASSA smallint)
as
begin
  PASSA = iif((I_MODO = 0 and I_QT <> 0) or (I_MODO = 1 and I_QT = 0) or (I_MODO = 2 and I_QT > 0)
              or (I_MODO = 3 and I_QT < 0) or I_MODO is null or I_MODO not in (0, 1, 2, 3), 1, 0);
end^

-- The product in one company at the end of the day: at most one row.
create procedure RPE_INDIVIDUAL (I_EMPRESA integer, I_PRODUTO integer, D_DATA date, I_MODO integer)
returns (
    ID_PRODUTO integer,
    QT_ESTOQUE_ATUAL numeric(18,3),
    VL_CUSTO_MEDIO numeric(18,4),
    VL_CUSTO_MEDIO_UNIT numeric(18,4),
    QT_ENTRADA_PEND numeric(18,3),
    QT_SAIDA_PEND numeric(18,3))
as
declare variable PASSA smallint;
begin
  ID_PRODUTO = I_PRODUTO;
  QT_ESTOQUE_ATUAL = 0;
  VL_CUSTO_MEDIO = 0;
  VL_CUSTO_MEDIO_UNIT = 0;
  QT_ENTRADA_PEND = 0;
  QT_SAIDA_PEND = 0;
  select p.ESTOQUEATUAL, p.CUSTOMEDIO, p.CUSTOMEDIOUNIT
    from RETORNA_POSICAO_ESTOQUE(:I_EMPRESA, :I_PRODUTO, :D_DATA, 4) p
    into :QT_ESTOQUE_ATUAL, :VL_CUSTO_MEDIO, :VL_CUSTO_MEDIO_UNIT;
  if (I_EMPRESA is null) then
    select v.QT_ENTRADA_PEND, v.QT_SAIDA_PEND from VW_PRODUTO_ESTOQUE v
     where v.ID_PRODUTO = :I_PRODUTO
      into :QT_ENTRADA_PEND, :QT_SAIDA_PEND;
  else
    select v.QT_ENTRADA_PEND, v.QT_SAIDA_PEND from VW_PRODUTO_ESTOQUE_EMPRESA v
     where v.ID_PRODUTO = :I_PRODUTO and v.ID_EMPRESA = :I_EMPRESA
      into :QT_ENTRADA_PEND, :QT_SAIDA_PEND;
  QT_ESTOQUE_ATUAL = coalesce(QT_ESTOQUE_ATUAL, 0);
  VL_CUSTO_MEDIO = coalesce(VL_CUSTO_MEDIO, 0);
  VL_CUSTO_MEDIO_UNIT = coalesce(VL_CUSTO_MEDIO_UNIT, 0);
  QT_ENTRADA_PEND = coalesce(QT_ENTRADA_PEND, 0);
  QT_SAIDA_PEND = coalesce(QT_SAIDA_PEND, 0);
  execute procedure ESTOQUE_FILTRO_MODO(:I_MODO, :QT_ESTOQUE_ATUAL) returning_values :PASSA;
  if (PASSA = 1) then
    suspend;
end^

-- The product over every company at the end of the day: at most one row.
create procedure RPE_SEM_EMPRESA (I_PRODUTO integer, D_DATA date, I_MODO integer)
returns (
    ID_PRODUTO integer,
    QT_ESTOQUE_ATUAL numeric(18,3),
    VL_CUSTO_MEDIO numeric(18,4),
    VL_CUSTO_MEDIO_UNIT numeric(18,4),
    QT_ENTRADA_PEND numeric(18,3),
    QT_SAIDA_PEND numeric(18,3))
as
begin
  for select r.ID_PRODUTO, r.QT_ESTOQUE_ATUAL, r.VL_CUSTO_MEDIO, r.VL_CUSTO_MEDIO_UNIT, r.QT_ENTRADA_PEND,
             r.QT_SAIDA_PEND
        from RPE_INDIVIDUAL(null, :I_PRODUTO, :D_DATA, :I_MODO) r
        into :ID_PRODUTO, :QT_ESTOQUE_ATUAL, :VL_CUSTO_MEDIO, :VL_CUSTO_MEDIO_UNIT, :QT_ENTRADA_PEND, :QT_SAIDA_PEND
  do
    suspend;
end^

-- Every product that has daily rows in the company, at the end of the day.
create procedure RPE_SEM_PRODUTO (I_EMPRESA integer, D_DATA date, I_MODO integer)
returns (
    ID_PRODUTO integer,
    QT_ESTOQUE_ATUAL numeric(18,3),
    VL_CUSTO_MEDIO numeric(18,4),
    VL_CUSTO_MEDIO_UNIT numeric(18,4))
as
begin
  for select p.IIDPRODUTO, p.ESTOQUEATUAL, p.CUSTOMEDIO, p.CUSTOMEDIOUNIT
        from RETORNA_POSICAO_ESTOQUE(:I_EMPRESA, null, :D_DATA, :I_MODO) p
        into :ID_PRODUTO, :QT_ESTOQUE_ATUAL, :VL_CUSTO_MEDIO, :VL_CUSTO_MEDIO_UNIT
  do
    suspend;
end^

-- The product's latest daily row in each company, whatever its day: one
-- row per company.
create procedure RPE_SEM_EMPRESA_DATA (I_PRODUTO integer, I_MODO integer)
returns (
    ID_EMPRESA integer,
    QT_ESTOQUE_ATUAL numeric(18,3),
    VL_CUSTO_MEDIO numeric(18,4),
    VL_CUSTO_MEDIO_UNIT numeric(18,4))
as
declare variable ULTIMA date;
declare variable PASSA smallint;
begin
  for select m.ID_EMPRESA, max(m.DT_MOVIMENTO) from MOV_PRODUTO_ESTOQUE m
       where m.ID_PRODUTO = :I_PRODUTO
       group by m.ID_EMPRESA
        into :ID_EMPRESA, :ULTIMA
  do
  begin
    select first 1 coalesce(m.QT_ESTOQUE_ATUAL, 0), coalesce(m.VL_CUSTO_MEDIO, 0)
      from MOV_PRODUTO_ESTOQUE m
     where m.ID_PRODUTO = :I_PRODUTO and m.ID_EMPRESA = :ID_EMPRESA and m.DT_MOVIMENTO = :ULTIMA
     order by m.ID_PRODUTO_ESTOQUE desc
      into :QT_ESTOQUE_ATUAL, :VL_CUSTO_MEDIO_UNIT;
    VL_CUSTO_MEDIO = QT_ESTOQUE_ATUAL * VL_CUSTO_MEDIO_UNIT;
    execute procedure ESTOQUE_FILTRO_MODO(:I_MODO, :QT_ESTOQUE_ATUAL) returning_values :PASSA;
    if (PASSA = 1) then
      suspend;
  end
end^

set term ; ^
