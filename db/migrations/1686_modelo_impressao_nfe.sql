-- The NF-e's own print model: a sale of model 55 printed on it writes the
-- request into the transmitter's folder and follows it on the NF-e's
-- details window, then prints the DANFE once authorised. XML01 stays for
-- those who only want the request's preview file.
insert into FIX_MODELO_DOC (ID_MODELO_DOC, CD_MODELO_DOC, DS_MODELO_DOC, QT_MAX_ITEM, QT_MAX_PARCELA, QT_MAX_SERVICO, QT_COPIAS, TP_IMPRESSORA, ID_TP_DOCUMENTO)
  select coalesce(max(ID_MODELO_DOC), 0) + 1, 'NFE55', 'NF-E - NOTA FISCAL ELETRÔNICA (MODELO 55)', 990, 120, 0, 1, 'L', 4 from FIX_MODELO_DOC
  having not exists (select 1 from FIX_MODELO_DOC where CD_MODELO_DOC = 'NFE55');
update FIX_MODELO_DOC set DS_MODELO_DOC = 'NF-E - PRÉVIA DA SOLICITAÇÃO (ARQUIVO XML)'
  where CD_MODELO_DOC = 'XML01' and DS_MODELO_DOC = 'NF-E - NOTA FISCAL ELETRÔNICA (MODELO 55)';
