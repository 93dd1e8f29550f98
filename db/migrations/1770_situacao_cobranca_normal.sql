-- Every financial document starts in collection situation 0 (its insert
-- defaults, the operation's installments, the CT-e's and the captured
-- purchase's receivables and payables). A new database holds that
-- situation, so the lists show its name and the reports that join the
-- situation (receivables by seller) find the documents. A database that
-- holds a situation 0 already keeps its own.

insert into TAB_SITUACAO_COBRANCA (ID_SITUACAO_COBRANCA, DS_SITUACAO_COBRANCA, ST_LIBERADO_FINANCEIRO)
select 0, 'NORMAL', 'N' from RDB$DATABASE
where not exists (select 1 from TAB_SITUACAO_COBRANCA where ID_SITUACAO_COBRANCA = 0);
