-- The agenda's pending lists search tasks by situation and by the user to
-- warn; the batch screens read the marked persons.
create index IX_TAB_TAREFA_ID_ST_TAREFA on TAB_TAREFA (ID_ST_TAREFA);
create index IX_TAB_TAREFA_USUARIO_AVISO on TAB_TAREFA (ID_USUARIO_AVISO);
create index IX_CAD_PESSOA_ST_SELECIONADO on CAD_PESSOA (ST_SELECIONADO);
