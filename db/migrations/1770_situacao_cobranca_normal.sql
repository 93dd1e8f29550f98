-- Every financial document starts in collection situation 0 (its insert
-- defaults, the operation's installments, the CT-e's and the captured
-- purchase's receivables and payables). A new database holds that
-- situation, so the lists show its name and the reports that join the
-- situation (receivables by seller) find the documents. A database that
-- holds a situation 0 already keeps its own.

-- The key's trigger reads a key of 0 as "no key" (a new situation typed
-- in its register takes the next key): the row is written with its own
-- key and then given 0.

set term ^ ;

execute block
as
declare variable NOVA integer;
begin
  if (not exists(select 1 from TAB_SITUACAO_COBRANCA where ID_SITUACAO_COBRANCA = 0)) then
  begin
    insert into TAB_SITUACAO_COBRANCA (DS_SITUACAO_COBRANCA, ST_LIBERADO_FINANCEIRO) values ('NORMAL', 'N')
      returning ID_SITUACAO_COBRANCA into :NOVA;
    update TAB_SITUACAO_COBRANCA set ID_SITUACAO_COBRANCA = 0 where ID_SITUACAO_COBRANCA = :NOVA;
  end
end^

set term ; ^
