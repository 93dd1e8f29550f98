-- Keys of products, of their suppliers and of their identification codes;
-- the code table kept in step with the product's own codes; the copy of a
-- product under a new key.
--
-- Each generator starts above the rows already stored; a row inserted with a
-- key of its own above the generator (tools that still take the largest key
-- plus one) moves the generator up to it, and a row inserted without a key
-- takes the generator's next one.
create generator GEN_CAD_PRODUTO_ID;
create generator GEN_TAB_PRODUTO_FORNECEDOR_ID;
create generator GEN_CAD_PRODUTO_CODIGO_ID;

create exception E_DUPLICA_PRODUTO_ORIGEM 'Produto de origem inexistente';

set term ^ ;

execute block
as
declare variable MAIOR bigint;
begin
  select coalesce(max(ID_PRODUTO), 0) from CAD_PRODUTO into :MAIOR;
  if (MAIOR > 0) then
    MAIOR = gen_id(GEN_CAD_PRODUTO_ID, MAIOR);
  select coalesce(max(ID_PRODUTO_FORNECEDOR), 0) from TAB_PRODUTO_FORNECEDOR into :MAIOR;
  if (MAIOR > 0) then
    MAIOR = gen_id(GEN_TAB_PRODUTO_FORNECEDOR_ID, MAIOR);
  select coalesce(max(ID_PRODUTO_CODIGO), 0) from CAD_PRODUTO_CODIGO into :MAIOR;
  if (MAIOR > 0) then
    MAIOR = gen_id(GEN_CAD_PRODUTO_CODIGO_ID, MAIOR);
end^

create trigger CAD_PRODUTO_BI for CAD_PRODUTO
active before insert position 0
as
declare variable ATUAL bigint;
begin
  if (new.ID_PRODUTO is null or new.ID_PRODUTO = 0) then
    new.ID_PRODUTO = gen_id(GEN_CAD_PRODUTO_ID, 1);
  else
  begin
    ATUAL = gen_id(GEN_CAD_PRODUTO_ID, 0);
    if (new.ID_PRODUTO > ATUAL) then
      ATUAL = gen_id(GEN_CAD_PRODUTO_ID, new.ID_PRODUTO - ATUAL);
  end
end^

create trigger TAB_PRODUTO_FORNECEDOR_BI for TAB_PRODUTO_FORNECEDOR
active before insert position 0
as
declare variable ATUAL bigint;
begin
  if (new.ID_PRODUTO_FORNECEDOR is null or new.ID_PRODUTO_FORNECEDOR = 0) then
    new.ID_PRODUTO_FORNECEDOR = gen_id(GEN_TAB_PRODUTO_FORNECEDOR_ID, 1);
  else
  begin
    ATUAL = gen_id(GEN_TAB_PRODUTO_FORNECEDOR_ID, 0);
    if (new.ID_PRODUTO_FORNECEDOR > ATUAL) then
      ATUAL = gen_id(GEN_TAB_PRODUTO_FORNECEDOR_ID, new.ID_PRODUTO_FORNECEDOR - ATUAL);
  end
end^

create trigger CAD_PRODUTO_CODIGO_BI for CAD_PRODUTO_CODIGO
active before insert position 0
as
declare variable ATUAL bigint;
begin
  if (new.ID_PRODUTO_CODIGO is null or new.ID_PRODUTO_CODIGO = 0) then
    new.ID_PRODUTO_CODIGO = gen_id(GEN_CAD_PRODUTO_CODIGO_ID, 1);
  else
  begin
    ATUAL = gen_id(GEN_CAD_PRODUTO_CODIGO_ID, 0);
    if (new.ID_PRODUTO_CODIGO > ATUAL) then
      ATUAL = gen_id(GEN_CAD_PRODUTO_CODIGO_ID, new.ID_PRODUTO_CODIGO - ATUAL);
  end
end^

-- The product's internal code is its "I" row; its code for invoices, when it
-- differs from the internal code, is its "N" row. Whoever writes the product
-- (the register, a copy, a recoding, a bulk change) leaves the code table
-- matching it. A code row written by the code rules before the product keeps
-- its key: the rows are updated in place, and only a missing one is added.
create trigger CAD_PRODUTO_CODIGOS_AI for CAD_PRODUTO
active after insert position 10
as
begin
  if (coalesce(trim(new.CD_PRODUTO), '') <> '') then
    insert into CAD_PRODUTO_CODIGO (ID_PRODUTO, ID_PROPRIETARIO, CT_CATEGORIA, CD_PRODUTO)
    values (new.ID_PRODUTO, null, 'I', upper(new.CD_PRODUTO));
  if (coalesce(trim(new.CD_PRODUTO_FAB), '') <> ''
      and upper(new.CD_PRODUTO_FAB) <> upper(coalesce(new.CD_PRODUTO, ''))) then
    insert into CAD_PRODUTO_CODIGO (ID_PRODUTO, ID_PROPRIETARIO, CT_CATEGORIA, CD_PRODUTO)
    values (new.ID_PRODUTO, null, 'N', upper(new.CD_PRODUTO_FAB));
end^

create trigger CAD_PRODUTO_CODIGOS_AU for CAD_PRODUTO
active after update position 10
as
begin
  if (new.CD_PRODUTO is distinct from old.CD_PRODUTO and coalesce(trim(new.CD_PRODUTO), '') <> '') then
  begin
    update CAD_PRODUTO_CODIGO set CD_PRODUTO = upper(new.CD_PRODUTO)
     where ID_PRODUTO = new.ID_PRODUTO and CT_CATEGORIA = 'I';
    if (row_count = 0) then
      insert into CAD_PRODUTO_CODIGO (ID_PRODUTO, ID_PROPRIETARIO, CT_CATEGORIA, CD_PRODUTO)
      values (new.ID_PRODUTO, null, 'I', upper(new.CD_PRODUTO));
  end
  if (new.CD_PRODUTO_FAB is distinct from old.CD_PRODUTO_FAB or new.CD_PRODUTO is distinct from old.CD_PRODUTO) then
  begin
    if (coalesce(trim(new.CD_PRODUTO_FAB), '') = ''
        or upper(new.CD_PRODUTO_FAB) = upper(coalesce(new.CD_PRODUTO, ''))) then
      delete from CAD_PRODUTO_CODIGO where ID_PRODUTO = new.ID_PRODUTO and CT_CATEGORIA = 'N';
    else
    begin
      update CAD_PRODUTO_CODIGO set CD_PRODUTO = upper(new.CD_PRODUTO_FAB)
       where ID_PRODUTO = new.ID_PRODUTO and CT_CATEGORIA = 'N';
      if (row_count = 0) then
        insert into CAD_PRODUTO_CODIGO (ID_PRODUTO, ID_PROPRIETARIO, CT_CATEGORIA, CD_PRODUTO)
        values (new.ID_PRODUTO, null, 'N', upper(new.CD_PRODUTO_FAB));
    end
  end
end^

-- A deleted product's codes are free again.
create trigger CAD_PRODUTO_CODIGOS_AD for CAD_PRODUTO
active after delete position 10
as
begin
  delete from CAD_PRODUTO_CODIGO where ID_PRODUTO = old.ID_PRODUTO;
end^

-- A new product ID_PRODUTO with the given codes and name carrying the other
-- columns of ID_PRODUTO_ANT. Only the product row is copied; its suppliers
-- are copied by the caller in the same unit of work, and the code table
-- follows through the triggers above. The sales-force app's marks stay
-- behind: the app does not know the copy.
create procedure DUPLICA_PRODUTO (
    ID_PRODUTO_ANT integer,
    ID_PRODUTO integer,
    CD_PRODUTO varchar(60),
    CD_PRODUTO_FAB varchar(60),
    NM_PRODUTO varchar(120))
as
declare variable COLUNAS varchar(16000) = '';
declare variable CAMPO varchar(63);
begin
  if (not exists(select 1 from CAD_PRODUTO where ID_PRODUTO = :ID_PRODUTO_ANT)) then
    exception E_DUPLICA_PRODUTO_ORIGEM;
  for select trim(rf.RDB$FIELD_NAME)
        from RDB$RELATION_FIELDS rf
        join RDB$FIELDS f on f.RDB$FIELD_NAME = rf.RDB$FIELD_SOURCE
       where rf.RDB$RELATION_NAME = 'CAD_PRODUTO'
         and f.RDB$COMPUTED_SOURCE is null
         and trim(rf.RDB$FIELD_NAME) not in ('ID_PRODUTO', 'CD_PRODUTO', 'CD_PRODUTO_FAB', 'NM_PRODUTO',
                                             'ID_APP_FORCA_VENDA', 'ST_SITUACAO_APP',
                                             'DS_RETORNO_API_APP', 'DS_MENSAGEM_API_APP')
       order by rf.RDB$FIELD_POSITION
        into :CAMPO do
    COLUNAS = COLUNAS || ', "' || CAMPO || '"';

  execute statement ('insert into CAD_PRODUTO (ID_PRODUTO, CD_PRODUTO, CD_PRODUTO_FAB, NM_PRODUTO' || COLUNAS
                     || ') select ?, ?, ?, ?' || COLUNAS || ' from CAD_PRODUTO where ID_PRODUTO = ?')
      (:ID_PRODUTO, :CD_PRODUTO, :CD_PRODUTO_FAB, :NM_PRODUTO, :ID_PRODUTO_ANT);
end^

set term ; ^
