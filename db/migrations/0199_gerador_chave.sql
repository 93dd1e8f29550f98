-- SIS_GERADOR_CHAVE gives a table's integer key a generator of its own:
-- it creates the generator when missing, moves it past the largest key
-- stored, and (re)writes the table's before-insert trigger so that a row
-- written without a key takes the next value and a row written with a key
-- of its own above the generator moves the generator up to it. Two
-- workstations inserting at once then never draw the same key, and a key
-- written by hand is never handed out again.
--
-- ZERO_SEM_CHAVE = 1 reads a key of 0 as "no key" (for tables where no row
-- has key 0); 0 keeps a key of 0 as written.
--
-- Names come only from the migrations that call it, never from a user.
set term ^ ;

create procedure SIS_GERADOR_CHAVE (
    TABELA varchar(63),
    COLUNA varchar(63),
    GERADOR varchar(63),
    GATILHO varchar(63),
    ZERO_SEM_CHAVE smallint)
as
declare variable MAIOR bigint;
declare variable ATUAL bigint;
declare variable SEM_CHAVE varchar(200);
begin
  if (not exists(select 1 from RDB$GENERATORS where RDB$GENERATOR_NAME = :GERADOR)) then
    execute statement 'create generator "' || GERADOR || '"';

  execute statement 'select coalesce(max("' || COLUNA || '"), 0) from "' || TABELA || '"' into :MAIOR;
  execute statement 'select gen_id("' || GERADOR || '", 0) from RDB$DATABASE' into :ATUAL;
  if (MAIOR > ATUAL) then
    execute statement 'select gen_id("' || GERADOR || '", ' || (MAIOR - ATUAL) || ') from RDB$DATABASE' into :ATUAL;

  SEM_CHAVE = 'new."' || COLUNA || '" is null';
  if (ZERO_SEM_CHAVE = 1) then
    SEM_CHAVE = SEM_CHAVE || ' or new."' || COLUNA || '" = 0';

  execute statement
       'create or alter trigger "' || GATILHO || '" for "' || TABELA || '" active before insert position 0 '
    || 'as declare variable ATUAL bigint; '
    || 'begin '
    || '  if (' || SEM_CHAVE || ') then '
    || '    new."' || COLUNA || '" = gen_id("' || GERADOR || '", 1); '
    || '  else '
    || '  begin '
    || '    ATUAL = gen_id("' || GERADOR || '", 0); '
    || '    if (new."' || COLUNA || '" > ATUAL) then '
    || '      ATUAL = gen_id("' || GERADOR || '", new."' || COLUNA || '" - ATUAL); '
    || '  end '
    || 'end';
end^

set term ; ^
