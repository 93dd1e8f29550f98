-- The procedures that keep and read the undated share of the stock, and
-- the share of the lines already saved.
--
-- ATUALIZA_ESTOQUE also stops trusting that nothing commits while it
-- reads: it sums the lines between two readings of the product's marks and
-- sums again when they differ.

set term ^ ;

create or alter procedure ESTOQUE_MARCA (
    I_PRODUTO integer,
    I_EMPRESA integer,
    I_TIPO integer,
    I_DATA date,
    I_QT numeric(15,3),
    I_SINAL integer)
as
declare variable DQ numeric(15,3) = 0;
declare variable DU numeric(15,3) = 0;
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
  else if (I_TIPO in (1, 2)) then
    DU = iif(I_TIPO = 1, I_QT, -I_QT);
  else if (I_TIPO = 3) then
    DE = I_QT;
  else if (I_TIPO = 4) then
    DS = I_QT;
  if (DT is not null or DU <> 0 or DE <> 0 or DS <> 0) then
    insert into MOV_PRODUTO_ESTOQUE_MARCA (ID_PRODUTO, ID_EMPRESA, DT_ATUALIZAR, QT_ESTOQUE_ATUAL, QT_ENTRADA_PEND,
                                           QT_SAIDA_PEND, QT_SEM_DATA)
    values (:I_PRODUTO, :I_EMPRESA, :DT, :DQ, :DE, :DS, :DU);
end^

-- Adds a folded change of the undated share to the company's row (which
-- ESTOQUE_SOMA_RESUMO has just made sure exists).
create procedure ESTOQUE_SOMA_SEM_DATA (I_PRODUTO integer, I_EMPRESA integer, I_QT numeric(15,3))
as
begin
  if (I_EMPRESA is null or I_QT = 0) then
    exit;
  update CAD_PRODUTO_ESTOQUE_EMPRESA set QT_SEM_DATA = coalesce(QT_SEM_DATA, 0) + :I_QT
   where ID_PRODUTO = :I_PRODUTO and ID_EMPRESA = :I_EMPRESA;
end^

create or alter procedure ESTOQUE_INCORPORA_MARCAS (I_PRODUTO integer)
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
declare variable U numeric(15,3);
declare variable P_ATUAL integer = null;
declare variable E_ATUAL integer = null;
declare variable SOMA_Q numeric(15,3) = 0;
declare variable SOMA_E numeric(15,3) = 0;
declare variable SOMA_S numeric(15,3) = 0;
declare variable SOMA_U numeric(15,3) = 0;
declare variable MENOR date = null;
begin
  PRODUTO_DE = coalesce(I_PRODUTO, -2147483648);
  PRODUTO_ATE = coalesce(I_PRODUTO, 2147483647);
  for select m.ID_MARCA, m.ID_PRODUTO, m.ID_EMPRESA, m.DT_ATUALIZAR, m.QT_ESTOQUE_ATUAL, m.QT_ENTRADA_PEND,
             m.QT_SAIDA_PEND, m.QT_SEM_DATA
        from MOV_PRODUTO_ESTOQUE_MARCA m
       where m.ID_PRODUTO between :PRODUTO_DE and :PRODUTO_ATE
       order by m.ID_PRODUTO, m.ID_EMPRESA
        into :ID_MARCA, :PRODUTO, :EMPRESA, :DATA, :Q, :E, :S, :U
  do
  begin
    if (P_ATUAL is not null and (PRODUTO <> P_ATUAL or EMPRESA is distinct from E_ATUAL)) then
    begin
      execute procedure ESTOQUE_SOMA_RESUMO(:P_ATUAL, :E_ATUAL, :SOMA_Q, :SOMA_E, :SOMA_S, :MENOR);
      execute procedure ESTOQUE_SOMA_SEM_DATA(:P_ATUAL, :E_ATUAL, :SOMA_U);
      SOMA_Q = 0;
      SOMA_E = 0;
      SOMA_S = 0;
      SOMA_U = 0;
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
      SOMA_U = SOMA_U + U;
      if (DATA is not null and (MENOR is null or DATA < MENOR)) then
        MENOR = DATA;
    end
  end
  if (P_ATUAL is not null) then
  begin
    execute procedure ESTOQUE_SOMA_RESUMO(:P_ATUAL, :E_ATUAL, :SOMA_Q, :SOMA_E, :SOMA_S, :MENOR);
    execute procedure ESTOQUE_SOMA_SEM_DATA(:P_ATUAL, :E_ATUAL, :SOMA_U);
  end
end^

-- Recomputes a product's summary rows from its operations' lines (marks
-- folded first, so the days they name stay due). The lines are summed
-- between two readings of the product's marks: a save that commits in
-- between shows in the second, and the sums are taken again, so no line is
-- counted twice or missed.
create or alter procedure ATUALIZA_ESTOQUE (ID_PRODUTO integer)
as
declare variable EMPRESA integer;
declare variable Q numeric(15,3);
declare variable E numeric(15,3);
declare variable S numeric(15,3);
declare variable U numeric(15,3);
declare variable MQ numeric(15,3);
declare variable ME numeric(15,3);
declare variable MS numeric(15,3);
declare variable MU numeric(15,3);
declare variable TQ numeric(15,3);
declare variable TE numeric(15,3);
declare variable TS numeric(15,3);
declare variable ANTES_N integer;
declare variable ANTES_SOMA bigint;
declare variable ANTES_MAIOR bigint;
declare variable DEPOIS_N integer;
declare variable DEPOIS_SOMA bigint;
declare variable DEPOIS_MAIOR bigint;
declare variable TENTATIVAS integer = 0;
begin
  execute procedure ESTOQUE_INCORPORA_MARCAS(:ID_PRODUTO);
  while (1 = 1) do
  begin
    select count(*), coalesce(sum(m.ID_MARCA), 0), coalesce(max(m.ID_MARCA), 0)
      from MOV_PRODUTO_ESTOQUE_MARCA m where m.ID_PRODUTO = :ID_PRODUTO
      into :ANTES_N, :ANTES_SOMA, :ANTES_MAIOR;
    TQ = 0;
    TE = 0;
    TS = 0;
    delete from CAD_PRODUTO_ESTOQUE_EMPRESA where ID_PRODUTO = :ID_PRODUTO;
    for select n.ID_EMPRESA,
               coalesce(sum(iif(n.ID_TP_MOV_ESTOQUE = 1 and n.DT_SAIDA_ENTRADA is not null, i.QT_PRODUTO, 0)), 0)
                 - coalesce(sum(iif(n.ID_TP_MOV_ESTOQUE = 2 and n.DT_SAIDA_ENTRADA is not null, i.QT_PRODUTO, 0)), 0),
               coalesce(sum(iif(n.ID_TP_MOV_ESTOQUE = 3, i.QT_PRODUTO, 0)), 0),
               coalesce(sum(iif(n.ID_TP_MOV_ESTOQUE = 4, i.QT_PRODUTO, 0)), 0),
               coalesce(sum(iif(n.ID_TP_MOV_ESTOQUE = 1 and n.DT_SAIDA_ENTRADA is null, i.QT_PRODUTO, 0)), 0)
                 - coalesce(sum(iif(n.ID_TP_MOV_ESTOQUE = 2 and n.DT_SAIDA_ENTRADA is null, i.QT_PRODUTO, 0)), 0)
          from MOV_NF_COMERCIO_ITEM i
          join MOV_NF_COMERCIO n on n.ID_NF_COMERCIO = i.ID_NF_COMERCIO
         where i.ID_PRODUTO = :ID_PRODUTO
         group by n.ID_EMPRESA
          into :EMPRESA, :Q, :E, :S, :U
    do
    begin
      -- Less what lines saved meanwhile marked: their marks still add it.
      select coalesce(sum(m.QT_ESTOQUE_ATUAL), 0), coalesce(sum(m.QT_ENTRADA_PEND), 0),
             coalesce(sum(m.QT_SAIDA_PEND), 0), coalesce(sum(m.QT_SEM_DATA), 0)
        from MOV_PRODUTO_ESTOQUE_MARCA m
       where m.ID_PRODUTO = :ID_PRODUTO and m.ID_EMPRESA = :EMPRESA
        into :MQ, :ME, :MS, :MU;
      Q = Q - MQ;
      E = E - ME;
      S = S - MS;
      U = U - MU;
      insert into CAD_PRODUTO_ESTOQUE_EMPRESA (ID_PRODUTO, ID_EMPRESA, QT_ESTOQUE_ATUAL, QT_ENTRADA_PEND,
                                               QT_SAIDA_PEND, QT_SEM_DATA)
      values (:ID_PRODUTO, :EMPRESA, :Q, :E, :S, :U);
      TQ = TQ + Q;
      TE = TE + E;
      TS = TS + S;
    end
    select count(*), coalesce(sum(m.ID_MARCA), 0), coalesce(max(m.ID_MARCA), 0)
      from MOV_PRODUTO_ESTOQUE_MARCA m where m.ID_PRODUTO = :ID_PRODUTO
      into :DEPOIS_N, :DEPOIS_SOMA, :DEPOIS_MAIOR;
    if (DEPOIS_N = ANTES_N and DEPOIS_SOMA = ANTES_SOMA and DEPOIS_MAIOR = ANTES_MAIOR) then
      leave;
    TENTATIVAS = TENTATIVAS + 1;
    if (TENTATIVAS >= 50) then
      exception E_ESTOQUE_INSTAVEL 'O estoque do produto ' || :ID_PRODUTO
                                   || ' muda a todo instante; tente atualizá-lo de novo em seguida.';
  end
  update or insert into CAD_PRODUTO_ESTOQUE (ID_PRODUTO, QT_ESTOQUE_ATUAL, QT_ENTRADA_PEND, QT_SAIDA_PEND)
  values (:ID_PRODUTO, :TQ, :TE, :TS)
  matching (ID_PRODUTO);
end^

-- The stock of a product in one company as a sale's warning reads it:
-- every line of operations of movement type 1 and 2, dated or not. Reads
-- the company's row and the product's unfolded marks, never the history.
create procedure ESTOQUE_LANCADO (I_PRODUTO integer, I_EMPRESA integer)
returns (QT_LANCADO numeric(18,3))
as
declare variable MARCAS numeric(18,3);
begin
  QT_LANCADO = 0;
  select coalesce(e.QT_ESTOQUE_ATUAL, 0) + coalesce(e.QT_SEM_DATA, 0) from CAD_PRODUTO_ESTOQUE_EMPRESA e
   where e.ID_PRODUTO = :I_PRODUTO and e.ID_EMPRESA = :I_EMPRESA
    into :QT_LANCADO;
  QT_LANCADO = coalesce(QT_LANCADO, 0);
  select coalesce(sum(m.QT_ESTOQUE_ATUAL + m.QT_SEM_DATA), 0) from MOV_PRODUTO_ESTOQUE_MARCA m
   where m.ID_PRODUTO = :I_PRODUTO and m.ID_EMPRESA = :I_EMPRESA
    into :MARCAS;
  QT_LANCADO = QT_LANCADO + MARCAS;
  suspend;
end^

set term ; ^

-- The undated share of the lines already saved (the marks made before
-- this change carry none of it).
update CAD_PRODUTO_ESTOQUE_EMPRESA set QT_SEM_DATA = 0;

set term ^ ;

execute block
as
declare variable PRODUTO integer;
declare variable EMPRESA integer;
declare variable U numeric(15,3);
begin
  for select i.ID_PRODUTO, n.ID_EMPRESA,
             sum(iif(n.ID_TP_MOV_ESTOQUE = 1, i.QT_PRODUTO, -i.QT_PRODUTO))
        from MOV_NF_COMERCIO_ITEM i
        join MOV_NF_COMERCIO n on n.ID_NF_COMERCIO = i.ID_NF_COMERCIO
       where n.ID_TP_MOV_ESTOQUE in (1, 2) and n.DT_SAIDA_ENTRADA is null and i.ID_PRODUTO is not null
         and n.ID_EMPRESA is not null
       group by i.ID_PRODUTO, n.ID_EMPRESA
        into :PRODUTO, :EMPRESA, :U
  do
    update or insert into CAD_PRODUTO_ESTOQUE_EMPRESA (ID_PRODUTO, ID_EMPRESA, QT_SEM_DATA)
    values (:PRODUTO, :EMPRESA, coalesce(:U, 0))
    matching (ID_PRODUTO, ID_EMPRESA);
end^

set term ; ^
