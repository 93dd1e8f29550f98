-- Short name of a fiscal document model, as the accounting system's invoice
-- file writes it beside the model's number.
alter table FIX_MODELO_DOC_FISCAL add SG_MODELO_DOC_FISCAL varchar(5);
