-- The key generator of the fourth task level and the rows of the fixed
-- task situations and priorities.

execute procedure SIS_GERADOR_CHAVE('TAB_ACAO_TAREFA_4', 'ID_ACAO_TAREFA_4', 'GEN_TAB_ACAO_TAREFA_4_ID', 'TAB_ACAO_TAREFA_4_BI', 1);

insert into FIX_ST_TAREFA (ID_ST_TAREFA, DS_ST_TAREFA) values (1, 'Aberta');
insert into FIX_ST_TAREFA (ID_ST_TAREFA, DS_ST_TAREFA) values (2, 'Iniciada');
insert into FIX_ST_TAREFA (ID_ST_TAREFA, DS_ST_TAREFA) values (3, 'Concluída');
insert into FIX_ST_TAREFA (ID_ST_TAREFA, DS_ST_TAREFA) values (4, 'Cancelada');

insert into FIX_PRIORIDADE_TAREFA (ID_PRIORIDADE_TAREFA, DS_PRIORIDADE_TAREFA) values (1, 'Normal');
insert into FIX_PRIORIDADE_TAREFA (ID_PRIORIDADE_TAREFA, DS_PRIORIDADE_TAREFA) values (2, 'Alta');
insert into FIX_PRIORIDADE_TAREFA (ID_PRIORIDADE_TAREFA, DS_PRIORIDADE_TAREFA) values (3, 'Urgente');
