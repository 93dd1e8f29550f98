-- The customer requests report reads the documents of a period of request
-- dates, and the seller contacts report the tasks concluded in a period.
create index IX_MOV_NF_COMERCIO_SOLICITACAO on MOV_NF_COMERCIO (DT_SOLICITACAO);
create index IX_TAB_TAREFA_CONCLUSAO on TAB_TAREFA (DH_CONCLUSAO);
