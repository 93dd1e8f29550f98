-- The document numbering of the electronic documents the transmitter sends,
-- under the print-model keys their issue reads: 97 the CT-e, 94 the MDF-e
-- (both by series) and 95 the NFS-e lots (one counter a company, no
-- series). "Numerações de Documentos" offers them, so a firm gives each its
-- next number there. Their document kinds are the two the numbering lists
-- besides the printed ones: 5 numbered by series, 8 numbered without one
-- (its series is cleared on saving). A key a firm already keeps is kept.
insert into FIX_TP_DOCUMENTO (ID_TP_DOCUMENTO, DS_TP_DOCUMENTO)
  select 5, 'CT-E / MDF-E' from RDB$DATABASE where not exists (select 1 from FIX_TP_DOCUMENTO where ID_TP_DOCUMENTO = 5);
insert into FIX_TP_DOCUMENTO (ID_TP_DOCUMENTO, DS_TP_DOCUMENTO)
  select 8, 'NUMERAÇÃO SEM SÉRIE' from RDB$DATABASE where not exists (select 1 from FIX_TP_DOCUMENTO where ID_TP_DOCUMENTO = 8);

insert into FIX_MODELO_DOC (ID_MODELO_DOC, CD_MODELO_DOC, DS_MODELO_DOC, QT_MAX_ITEM, QT_MAX_PARCELA, QT_MAX_SERVICO, QT_COPIAS, TP_IMPRESSORA, ID_TP_DOCUMENTO)
  select 97, 'CTE57', 'CT-E - CONHECIMENTO DE TRANSPORTE ELETRÔNICO (MODELO 57)', 0, 0, 0, 1, 'L', 5 from RDB$DATABASE
   where not exists (select 1 from FIX_MODELO_DOC where ID_MODELO_DOC = 97);
insert into FIX_MODELO_DOC (ID_MODELO_DOC, CD_MODELO_DOC, DS_MODELO_DOC, QT_MAX_ITEM, QT_MAX_PARCELA, QT_MAX_SERVICO, QT_COPIAS, TP_IMPRESSORA, ID_TP_DOCUMENTO)
  select 94, 'MDF58', 'MDF-E - MANIFESTO ELETRÔNICO DE DOC. FISCAIS (MODELO 58)', 0, 0, 0, 1, 'L', 5 from RDB$DATABASE
   where not exists (select 1 from FIX_MODELO_DOC where ID_MODELO_DOC = 94);
insert into FIX_MODELO_DOC (ID_MODELO_DOC, CD_MODELO_DOC, DS_MODELO_DOC, QT_MAX_ITEM, QT_MAX_PARCELA, QT_MAX_SERVICO, QT_COPIAS, TP_IMPRESSORA, ID_TP_DOCUMENTO)
  select 95, 'LTNFS', 'NFS-E - LOTE DE ENVIO', 0, 0, 0, 1, 'L', 8 from RDB$DATABASE
   where not exists (select 1 from FIX_MODELO_DOC where ID_MODELO_DOC = 95);
