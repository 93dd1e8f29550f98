-- The activity status update reads the movements of a period by date.
create index IX_MOV_FINANCEIRO_DT_EMISSAO on MOV_FINANCEIRO (DT_EMISSAO);
create index IX_TAB_TAREFA_DH_CRIACAO on TAB_TAREFA (DH_CRIACAO);
