-- Person keys come straight from their generator: the trigger of
-- CAD_PESSOA moves it past any key written by hand, so the scan for the
-- largest key is gone. The satellite rows copied with a person take their
-- keys from their tables' triggers.
set term ^ ;

alter procedure SP_GEN_CAD_PESSOA_ID_PESSOA
returns (ID integer)
as
begin
  ID = gen_id(GEN_CAD_PESSOA_ID_PESSOA, 1);
end^

alter procedure DUPLICA_LINHAS_PESSOA (
    TABELA varchar(63),
    CHAVE varchar(63),
    ID_PESSOA integer,
    NOVO_ID integer)
as
declare variable COLUNAS varchar(16000) = '';
declare variable CAMPO varchar(63);
declare variable ANTIGA integer;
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
    execute statement ('insert into "' || TABELA || '" (ID_PESSOA' || COLUNAS || ') select ?'
                       || COLUNAS || ' from "' || TABELA || '" where "' || CHAVE || '" = ?') (:NOVO_ID, :ANTIGA);
end^

set term ; ^
