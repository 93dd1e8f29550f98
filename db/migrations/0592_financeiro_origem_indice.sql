-- The documents grouped under another are found by their origin on every
-- settlement of it.
create index IX_MOV_FINANCEIRO_DOC_ORIGEM on MOV_FINANCEIRO (ID_DOC_ORIGEM);
