-- The print model of the weighing ticket: the ticket takes its number from
-- the numbering of print model 99 of its company, and the numbering register
-- offers only the print models the database holds. Without it no firm could
-- number, and so print, a weighing ticket; the firm now adds the company's
-- numbering on Tabelas > Numerações de Documentos. Kept when the key is
-- already taken.
insert into FIX_MODELO_DOC (ID_MODELO_DOC, CD_MODELO_DOC, DS_MODELO_DOC, QT_MAX_ITEM, QT_MAX_PARCELA, QT_MAX_SERVICO, QT_COPIAS,
                            TP_IMPRESSORA, ID_TP_DOCUMENTO)
  select 99, 'PES', 'TICKET DE PESAGEM', 1, 0, 0, 1, 'L', 1 from RDB$DATABASE
  where not exists (select 1 from FIX_MODELO_DOC where ID_MODELO_DOC = 99);
