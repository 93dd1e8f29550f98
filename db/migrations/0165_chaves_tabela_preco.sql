-- Keys of the price tables and of the product prices of each table. Each
-- generator starts above the rows already stored; a row inserted with a key
-- of its own above the generator (tools that still take the largest key
-- plus one) moves the generator up to it, so it never hands out a key in
-- use; a row inserted without a key takes the generator's next one.
create generator GEN_TAB_TABELA_PRECO_ID;
create generator GEN_TAB_PRECO_TABELA_ID;

set term ^ ;

execute block
as
declare variable MAIOR bigint;
begin
  select coalesce(max(ID_TABELA_PRECO), 0) from TAB_TABELA_PRECO into :MAIOR;
  if (MAIOR > 0) then
    MAIOR = gen_id(GEN_TAB_TABELA_PRECO_ID, MAIOR);
  select coalesce(max(ID_PRECO_TABELA), 0) from TAB_PRECO_TABELA into :MAIOR;
  if (MAIOR > 0) then
    MAIOR = gen_id(GEN_TAB_PRECO_TABELA_ID, MAIOR);
end^

create trigger TAB_TABELA_PRECO_BI for TAB_TABELA_PRECO
active before insert position 0
as
declare variable ATUAL bigint;
begin
  if (new.ID_TABELA_PRECO is null or new.ID_TABELA_PRECO = 0) then
    new.ID_TABELA_PRECO = gen_id(GEN_TAB_TABELA_PRECO_ID, 1);
  else
  begin
    ATUAL = gen_id(GEN_TAB_TABELA_PRECO_ID, 0);
    if (new.ID_TABELA_PRECO > ATUAL) then
      ATUAL = gen_id(GEN_TAB_TABELA_PRECO_ID, new.ID_TABELA_PRECO - ATUAL);
  end
end^

create trigger TAB_PRECO_TABELA_BI for TAB_PRECO_TABELA
active before insert position 0
as
declare variable ATUAL bigint;
begin
  if (new.ID_PRECO_TABELA is null or new.ID_PRECO_TABELA = 0) then
    new.ID_PRECO_TABELA = gen_id(GEN_TAB_PRECO_TABELA_ID, 1);
  else
  begin
    ATUAL = gen_id(GEN_TAB_PRECO_TABELA_ID, 0);
    if (new.ID_PRECO_TABELA > ATUAL) then
      ATUAL = gen_id(GEN_TAB_PRECO_TABELA_ID, new.ID_PRECO_TABELA - ATUAL);
  end
end^

set term ; ^
