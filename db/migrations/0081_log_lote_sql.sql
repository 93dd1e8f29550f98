-- Every run of a statement batch is an event of the log.
insert into FIX_LOG_TABELA (ID_LOG_TABELA, NM_TABELA, NM_LOG_TABELA) values (95, null, 'Lotes de Instruções SQL');
insert into FIX_LOG_EVENTO (ID_LOG_EVENTO, ID_LOG_TABELA, NM_EVENTO, ST_LOG_ATIVO) values (950, 95, 'Execução de Lote de Instruções SQL', 'S');
