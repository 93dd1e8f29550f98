-- Copy of a commercial operation, row by row: the header, an item, a
-- service line, a serial-number row, an expense and an installment. Each
-- procedure inserts one row that repeats every stored column of the source
-- row (read from the catalogue, so a column added later is copied too)
-- under the new key and the new operation it is given. A key given as 0 or
-- null is drawn from the table's generator. Table, key and generator names
-- come only from the procedures below, never from a caller's text.

create exception E_DUPLICA_NF_COMERCIO_ORIGEM 'Registro de origem inexistente';

set term ^ ;

-- One row of TABELA (key CHAVE, operation column PAI) under a new key.
create procedure DUPLICA_LINHA_NF_COMERCIO (
    TABELA varchar(63),
    CHAVE varchar(63),
    PAI varchar(63),
    GERADOR varchar(63),
    CHAVE_ANTIGA integer,
    NOVA_CHAVE integer,
    NOVO_PAI integer)
returns (ID integer)
as
declare variable COLUNAS varchar(16000) = '';
declare variable CAMPO varchar(63);
begin
  for select trim(rf.RDB$FIELD_NAME)
        from RDB$RELATION_FIELDS rf
        join RDB$FIELDS f on f.RDB$FIELD_NAME = rf.RDB$FIELD_SOURCE
       where rf.RDB$RELATION_NAME = :TABELA
         and f.RDB$COMPUTED_SOURCE is null
         and trim(rf.RDB$FIELD_NAME) not in (:CHAVE, :PAI)
       order by rf.RDB$FIELD_POSITION
        into :CAMPO do
    COLUNAS = COLUNAS || ', "' || CAMPO || '"';

  ID = NOVA_CHAVE;
  if (ID is null or ID = 0) then
    execute statement 'select gen_id("' || GERADOR || '", 1) from RDB$DATABASE' into :ID;

  execute statement ('insert into "' || TABELA || '" ("' || CHAVE || '", "' || PAI || '"' || COLUNAS || ') select ?, ?'
                     || COLUNAS || ' from "' || TABELA || '" where "' || CHAVE || '" = ?')
    (:ID, :NOVO_PAI, :CHAVE_ANTIGA);
  suspend;
end^

-- Every row of TABELA of operation ID_ORIGEM under operation ID_NOVO, in
-- one statement, each under a key drawn from GERADOR in the order of the
-- source keys: the copy of a whole document's lines.
create procedure DUPLICA_LINHAS_NF_COMERCIO (
    TABELA varchar(63),
    CHAVE varchar(63),
    GERADOR varchar(63),
    ID_ORIGEM integer,
    ID_NOVO integer)
as
declare variable COLUNAS varchar(16000) = '';
declare variable CAMPO varchar(63);
begin
  for select trim(rf.RDB$FIELD_NAME)
        from RDB$RELATION_FIELDS rf
        join RDB$FIELDS f on f.RDB$FIELD_NAME = rf.RDB$FIELD_SOURCE
       where rf.RDB$RELATION_NAME = :TABELA
         and f.RDB$COMPUTED_SOURCE is null
         and trim(rf.RDB$FIELD_NAME) not in (:CHAVE, 'ID_NF_COMERCIO')
       order by rf.RDB$FIELD_POSITION
        into :CAMPO do
    COLUNAS = COLUNAS || ', "' || CAMPO || '"';

  execute statement ('insert into "' || TABELA || '" ("' || CHAVE || '", ID_NF_COMERCIO' || COLUNAS || ')'
                     || ' select gen_id("' || GERADOR || '", 1), ?' || COLUNAS || ' from "' || TABELA || '"'
                     || ' where ID_NF_COMERCIO = ? order by "' || CHAVE || '"')
    (:ID_NOVO, :ID_ORIGEM);
end^

-- The operation row: every column of ID_NF_COMERCIO under NOVO_ID.
create procedure DUPLICA_NF_COMERCIO (
    ID_NF_COMERCIO integer,
    NOVO_ID integer)
as
declare variable COLUNAS varchar(16000) = '';
declare variable CAMPO varchar(63);
begin
  if (not exists(select 1 from MOV_NF_COMERCIO where ID_NF_COMERCIO = :ID_NF_COMERCIO)) then
    exception E_DUPLICA_NF_COMERCIO_ORIGEM;
  for select trim(rf.RDB$FIELD_NAME)
        from RDB$RELATION_FIELDS rf
        join RDB$FIELDS f on f.RDB$FIELD_NAME = rf.RDB$FIELD_SOURCE
       where rf.RDB$RELATION_NAME = 'MOV_NF_COMERCIO'
         and f.RDB$COMPUTED_SOURCE is null
         and trim(rf.RDB$FIELD_NAME) <> 'ID_NF_COMERCIO'
       order by rf.RDB$FIELD_POSITION
        into :CAMPO do
    COLUNAS = COLUNAS || ', "' || CAMPO || '"';

  execute statement ('insert into MOV_NF_COMERCIO (ID_NF_COMERCIO' || COLUNAS || ') select ?' || COLUNAS
                     || ' from MOV_NF_COMERCIO where ID_NF_COMERCIO = ?') (:NOVO_ID, :ID_NF_COMERCIO);
end^

create procedure DUPLICA_NF_COMERCIO_ITEM (
    ID_NF_COMERCIO integer,
    ID_NF_COMERCIO_ITEM integer,
    ID_NF_COMERCIO_ITEM_ANT integer)
as
declare variable ID integer;
begin
  select ID from DUPLICA_LINHA_NF_COMERCIO('MOV_NF_COMERCIO_ITEM', 'ID_NF_COMERCIO_ITEM', 'ID_NF_COMERCIO',
                                           'GEN_MOV_NF_COMERCIO_ITEM_ID', :ID_NF_COMERCIO_ITEM_ANT,
                                           :ID_NF_COMERCIO_ITEM, :ID_NF_COMERCIO)
    into :ID;
end^

create procedure DUPLICA_NF_COMERCIO_SERVICO (
    ID_NF_COMERCIO integer,
    ID_NF_COMERCIO_SERVICO integer,
    ID_NF_COMERCIO_SERVICO_ANT integer)
as
declare variable ID integer;
begin
  select ID from DUPLICA_LINHA_NF_COMERCIO('MOV_NF_COMERCIO_SERVICO', 'ID_NF_COMERCIO_SERVICO', 'ID_NF_COMERCIO',
                                           'GEN_MOV_NF_COMERCIO_SERVICO_ID', :ID_NF_COMERCIO_SERVICO_ANT,
                                           :ID_NF_COMERCIO_SERVICO, :ID_NF_COMERCIO)
    into :ID;
end^

create procedure DUPLICA_NF_COMERCIO_SERIE (
    ID_NF_COMERCIO integer,
    ID_NF_COMERCIO_SERIE integer,
    ID_NF_COMERCIO_SERIE_ANT integer)
as
declare variable ID integer;
begin
  select ID from DUPLICA_LINHA_NF_COMERCIO('MOV_NF_COMERCIO_SERIE', 'ID_NF_COMERCIO_SERIE', 'ID_NF_COMERCIO',
                                           'GEN_MOV_NF_COMERCIO_SERIE_ID', :ID_NF_COMERCIO_SERIE_ANT,
                                           :ID_NF_COMERCIO_SERIE, :ID_NF_COMERCIO)
    into :ID;
end^

create procedure DUPLICA_NF_COMERCIO_DESPESA (
    ID_NF_COMERCIO integer,
    ID_NF_COMERCIO_DESPESA integer,
    ID_NF_COMERCIO_DESPESA_ANT integer)
as
declare variable ID integer;
begin
  select ID from DUPLICA_LINHA_NF_COMERCIO('MOV_NF_COMERCIO_DESPESA', 'ID_NF_COMERCIO_DESPESA', 'ID_NF_COMERCIO',
                                           'GEN_MOV_NF_COMERCIO_DESPESA_ID', :ID_NF_COMERCIO_DESPESA_ANT,
                                           :ID_NF_COMERCIO_DESPESA, :ID_NF_COMERCIO)
    into :ID;
end^

create procedure DUPLICA_NF_COMERCIO_DUPLICATAS (
    NOVO_ID integer,
    ID_NF_COMERCIO integer,
    ID_FINANCEIRO_ANT integer)
as
declare variable ID integer;
begin
  select ID from DUPLICA_LINHA_NF_COMERCIO('MOV_FINANCEIRO', 'ID_FINANCEIRO', 'ID_NF_COMERCIO',
                                           'GEN_MOV_FINANCEIRO_ID_PRY', :ID_FINANCEIRO_ANT, :NOVO_ID, :ID_NF_COMERCIO)
    into :ID;
end^

set term ; ^
