-- The fold of every mark (a recalculation of all products, the upgrade's
-- catch-up) reads the marks in the table's own order and deletes each where
-- it stands, adding it to its product and company's sums in a temporary
-- table: before, it walked the marks' index and fetched and deleted each
-- mark by its key, visiting the table's pages at random once per mark. The
-- fold of one product's marks is unchanged.

create global temporary table TMP_ESTOQUE_SOMA_MARCAS (
    ID_PRODUTO                      integer not null,
    ID_EMPRESA                      integer,
    DT_ATUALIZAR                    date,
    QT_ESTOQUE_ATUAL                numeric(15,3),
    QT_ENTRADA_PEND                 numeric(15,3),
    QT_SAIDA_PEND                   numeric(15,3),
    QT_SEM_DATA                     numeric(15,3)
) on commit delete rows;

create index IX_TMP_ESTOQUE_SOMA_MARCAS on TMP_ESTOQUE_SOMA_MARCAS (ID_PRODUTO, ID_EMPRESA);

set term ^ ;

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
  if (I_PRODUTO is null) then
  begin
    -- Every mark: read in the table's own order, each deleted where it
    -- stands and added to its product and company's sums, which are then
    -- applied in order.
    delete from TMP_ESTOQUE_SOMA_MARCAS;
    for select m.ID_PRODUTO, m.ID_EMPRESA, m.DT_ATUALIZAR, m.QT_ESTOQUE_ATUAL, m.QT_ENTRADA_PEND, m.QT_SAIDA_PEND,
               m.QT_SEM_DATA
          from MOV_PRODUTO_ESTOQUE_MARCA m
          into :PRODUTO, :EMPRESA, :DATA, :Q, :E, :S, :U
          as cursor MARCA
    do
    begin
      delete from MOV_PRODUTO_ESTOQUE_MARCA where current of MARCA;
      if (row_count > 0) then
      begin
        update TMP_ESTOQUE_SOMA_MARCAS t
           set t.QT_ESTOQUE_ATUAL = t.QT_ESTOQUE_ATUAL + :Q, t.QT_ENTRADA_PEND = t.QT_ENTRADA_PEND + :E,
               t.QT_SAIDA_PEND = t.QT_SAIDA_PEND + :S, t.QT_SEM_DATA = t.QT_SEM_DATA + :U,
               t.DT_ATUALIZAR = iif(:DATA is not null and (t.DT_ATUALIZAR is null or :DATA < t.DT_ATUALIZAR), :DATA,
                                    t.DT_ATUALIZAR)
         where t.ID_PRODUTO = :PRODUTO and t.ID_EMPRESA is not distinct from :EMPRESA;
        if (row_count = 0) then
          insert into TMP_ESTOQUE_SOMA_MARCAS (ID_PRODUTO, ID_EMPRESA, DT_ATUALIZAR, QT_ESTOQUE_ATUAL, QT_ENTRADA_PEND,
                                               QT_SAIDA_PEND, QT_SEM_DATA)
          values (:PRODUTO, :EMPRESA, :DATA, :Q, :E, :S, :U);
      end
    end
    for select t.ID_PRODUTO, t.ID_EMPRESA, t.QT_ESTOQUE_ATUAL, t.QT_ENTRADA_PEND, t.QT_SAIDA_PEND, t.QT_SEM_DATA,
               t.DT_ATUALIZAR
          from TMP_ESTOQUE_SOMA_MARCAS t
         order by t.ID_PRODUTO, t.ID_EMPRESA
          into :P_ATUAL, :E_ATUAL, :SOMA_Q, :SOMA_E, :SOMA_S, :SOMA_U, :MENOR
    do
    begin
      execute procedure ESTOQUE_SOMA_RESUMO(:P_ATUAL, :E_ATUAL, :SOMA_Q, :SOMA_E, :SOMA_S, :MENOR);
      execute procedure ESTOQUE_SOMA_SEM_DATA(:P_ATUAL, :E_ATUAL, :SOMA_U);
    end
    delete from TMP_ESTOQUE_SOMA_MARCAS;
    exit;
  end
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

set term ; ^
