-- The four task types; the users may rename them but not add or remove any.

insert into FIX_TP_TAREFA (ID_TP_TAREFA, DS_TP_TAREFA) values (1, 'Serviço Interno');
insert into FIX_TP_TAREFA (ID_TP_TAREFA, DS_TP_TAREFA) values (2, 'Captar Clientes');
insert into FIX_TP_TAREFA (ID_TP_TAREFA, DS_TP_TAREFA) values (3, 'Pós Venda');
insert into FIX_TP_TAREFA (ID_TP_TAREFA, DS_TP_TAREFA) values (4, 'Cobrança');
