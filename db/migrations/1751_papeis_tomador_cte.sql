-- The roles of the CT-e's service taker (list 92), the codes the CT-e's
-- "toma3" group takes: a firm whose freight the recipient pays chooses
-- "Destinatário" on its CT-e operation type. The sender (code 0) keeps
-- its key -447; a code the firm already registered is left as it is; new
-- keys come from the table's generator.
merge into TAB_OPCAO_TABELA t
using (
  select '1' CD, 'Expedidor' DS from RDB$DATABASE
  union all select '2', 'Recebedor' from RDB$DATABASE
  union all select '3', 'Destinatário' from RDB$DATABASE
) s on t.ID_TABELA = 92 and t.CD_OPCAO_TABELA = s.CD
when not matched then insert (ID_TABELA, CD_OPCAO_TABELA, DS_OPCAO_TABELA) values (92, trim(s.CD), trim(s.DS));
