-- Copy of a person with its satellites, and the generator of person keys.
--
-- SP_GEN_CAD_PESSOA_ID_PESSOA hands out keys that no other caller gets:
-- the generator moves outside transactions, and when rows were given the
-- largest key plus one meanwhile it is first moved past them.
create generator GEN_CAD_PESSOA_ID_PESSOA;

set term ^ ;

create procedure SP_GEN_CAD_PESSOA_ID_PESSOA
returns (ID integer)
as
declare variable MAIOR integer;
begin
  select coalesce(max(ID_PESSOA), 0) from CAD_PESSOA into :MAIOR;
  ID = gen_id(GEN_CAD_PESSOA_ID_PESSOA, 1);
  if (ID <= MAIOR) then
    ID = gen_id(GEN_CAD_PESSOA_ID_PESSOA, MAIOR - ID + 1);
end^

-- Copies the rows of one satellite table of a person to another person,
-- each under a new key (largest plus one). Table and key names come only
-- from DUPLICA_PESSOA below, never from a caller's text.
create procedure DUPLICA_LINHAS_PESSOA (
    TABELA varchar(63),
    CHAVE varchar(63),
    ID_PESSOA integer,
    NOVO_ID integer)
as
declare variable COLUNAS varchar(16000) = '';
declare variable CAMPO varchar(63);
declare variable ANTIGA integer;
declare variable NOVA integer;
begin
  for select trim(rf.RDB$FIELD_NAME)
        from RDB$RELATION_FIELDS rf
        join RDB$FIELDS f on f.RDB$FIELD_NAME = rf.RDB$FIELD_SOURCE
       where rf.RDB$RELATION_NAME = :TABELA
         and f.RDB$COMPUTED_SOURCE is null
         and trim(rf.RDB$FIELD_NAME) not in (:CHAVE, 'ID_PESSOA')
       order by rf.RDB$FIELD_POSITION
        into :CAMPO do
    COLUNAS = COLUNAS || ', "' || CAMPO || '"';

  for execute statement ('select "' || CHAVE || '" from "' || TABELA || '" where ID_PESSOA = ? order by 1') (:ID_PESSOA)
      into :ANTIGA do
  begin
    execute statement ('select coalesce(max("' || CHAVE || '"), 0) + 1 from "' || TABELA || '"') into :NOVA;
    execute statement ('insert into "' || TABELA || '" ("' || CHAVE || '", ID_PESSOA' || COLUNAS || ') select ?, ?'
                       || COLUNAS || ' from "' || TABELA || '" where "' || CHAVE || '" = ?') (:NOVA, :NOVO_ID, :ANTIGA);
  end
end^

-- A new person NOVO_ID with code CD_PESSOA carrying the data of ID_PESSOA:
-- the person row and its addresses, contacts and accounting codes.
create procedure DUPLICA_PESSOA (
    ID_PESSOA integer,
    NOVO_ID integer,
    CD_PESSOA varchar(15))
as
declare variable COLUNAS varchar(16000) = '';
declare variable CAMPO varchar(63);
begin
  for select trim(rf.RDB$FIELD_NAME)
        from RDB$RELATION_FIELDS rf
        join RDB$FIELDS f on f.RDB$FIELD_NAME = rf.RDB$FIELD_SOURCE
       where rf.RDB$RELATION_NAME = 'CAD_PESSOA'
         and f.RDB$COMPUTED_SOURCE is null
         and trim(rf.RDB$FIELD_NAME) not in ('ID_PESSOA', 'CD_PESSOA')
       order by rf.RDB$FIELD_POSITION
        into :CAMPO do
    COLUNAS = COLUNAS || ', "' || CAMPO || '"';

  execute statement ('insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA' || COLUNAS || ') select ?, ?' || COLUNAS
                     || ' from CAD_PESSOA where ID_PESSOA = ?') (:NOVO_ID, :CD_PESSOA, :ID_PESSOA);

  execute procedure DUPLICA_LINHAS_PESSOA('CAD_END_PESSOA', 'ID_END_PESSOA', :ID_PESSOA, :NOVO_ID);
  execute procedure DUPLICA_LINHAS_PESSOA('CAD_CONTATO_PESSOA', 'ID_CONTATO_PESSOA', :ID_PESSOA, :NOVO_ID);
  execute procedure DUPLICA_LINHAS_PESSOA('CAD_PESSOA_CONTABIL', 'ID_PESSOA_CONTABIL', :ID_PESSOA, :NOVO_ID);
end^

set term ; ^
