-- The events the system writes to the event log and that the catalogue did
-- not list yet. Without their rows the log viewer and the registers' event
-- lists (which choose events by table) never showed them, the log-event
-- configuration could not switch them, and an event written only while
-- active (the price import's) was never written.

-- Commercial operations
update or insert into FIX_LOG_EVENTO (ID_LOG_EVENTO, ID_LOG_TABELA, NM_EVENTO, ST_LOG_ATIVO)
  values (3, 1, 'Cálculo de Documento', 'S') matching (ID_LOG_EVENTO);
update or insert into FIX_LOG_EVENTO (ID_LOG_EVENTO, ID_LOG_TABELA, NM_EVENTO, ST_LOG_ATIVO)
  values (4, 1, 'Impressão de Documento', 'S') matching (ID_LOG_EVENTO);
update or insert into FIX_LOG_EVENTO (ID_LOG_EVENTO, ID_LOG_TABELA, NM_EVENTO, ST_LOG_ATIVO)
  values (5, 1, 'Cancelamento de Documento', 'S') matching (ID_LOG_EVENTO);
update or insert into FIX_LOG_EVENTO (ID_LOG_EVENTO, ID_LOG_TABELA, NM_EVENTO, ST_LOG_ATIVO)
  values (6, 1, 'Marcado como Devolvido', 'S') matching (ID_LOG_EVENTO);
update or insert into FIX_LOG_EVENTO (ID_LOG_EVENTO, ID_LOG_TABELA, NM_EVENTO, ST_LOG_ATIVO)
  values (7, 1, 'Desmarcado como Devolvido', 'S') matching (ID_LOG_EVENTO);
update or insert into FIX_LOG_EVENTO (ID_LOG_EVENTO, ID_LOG_TABELA, NM_EVENTO, ST_LOG_ATIVO)
  values (8, 1, 'Criada Entrada/Saída Pendente', 'S') matching (ID_LOG_EVENTO);
update or insert into FIX_LOG_EVENTO (ID_LOG_EVENTO, ID_LOG_TABELA, NM_EVENTO, ST_LOG_ATIVO)
  values (9, 1, 'Cancelada Entrada/Saída Pendente', 'S') matching (ID_LOG_EVENTO);
update or insert into FIX_LOG_EVENTO (ID_LOG_EVENTO, ID_LOG_TABELA, NM_EVENTO, ST_LOG_ATIVO)
  values (10, 1, 'Documento Copiado', 'S') matching (ID_LOG_EVENTO);
update or insert into FIX_LOG_EVENTO (ID_LOG_EVENTO, ID_LOG_TABELA, NM_EVENTO, ST_LOG_ATIVO)
  values (16, 1, 'Importação da Lista de Produtos', 'S') matching (ID_LOG_EVENTO);
update or insert into FIX_LOG_EVENTO (ID_LOG_EVENTO, ID_LOG_TABELA, NM_EVENTO, ST_LOG_ATIVO)
  values (17, 1, 'Exportação da Lista de Produtos', 'S') matching (ID_LOG_EVENTO);
update or insert into FIX_LOG_EVENTO (ID_LOG_EVENTO, ID_LOG_TABELA, NM_EVENTO, ST_LOG_ATIVO)
  values (22, 1, 'Gerado Novo Documento', 'S') matching (ID_LOG_EVENTO);
update or insert into FIX_LOG_EVENTO (ID_LOG_EVENTO, ID_LOG_TABELA, NM_EVENTO, ST_LOG_ATIVO)
  values (23, 1, 'Agrupamento de Documentos', 'S') matching (ID_LOG_EVENTO);
update or insert into FIX_LOG_EVENTO (ID_LOG_EVENTO, ID_LOG_TABELA, NM_EVENTO, ST_LOG_ATIVO)
  values (29, 1, 'Recuperação de NF-e', 'S') matching (ID_LOG_EVENTO);
update or insert into FIX_LOG_EVENTO (ID_LOG_EVENTO, ID_LOG_TABELA, NM_EVENTO, ST_LOG_ATIVO)
  values (30, 1, 'Resumo dos Produtos de Documentos', 'S') matching (ID_LOG_EVENTO);
update or insert into FIX_LOG_EVENTO (ID_LOG_EVENTO, ID_LOG_TABELA, NM_EVENTO, ST_LOG_ATIVO)
  values (31, 1, 'Gerado Resumo dos Produtos', 'S') matching (ID_LOG_EVENTO);
update or insert into FIX_LOG_EVENTO (ID_LOG_EVENTO, ID_LOG_TABELA, NM_EVENTO, ST_LOG_ATIVO)
  values (34, 1, 'Exclusão Doc Armazenagem', 'S') matching (ID_LOG_EVENTO);
update or insert into FIX_LOG_EVENTO (ID_LOG_EVENTO, ID_LOG_TABELA, NM_EVENTO, ST_LOG_ATIVO)
  values (35, 1, 'Reedição', 'S') matching (ID_LOG_EVENTO);

-- People
update or insert into FIX_LOG_EVENTO (ID_LOG_EVENTO, ID_LOG_TABELA, NM_EVENTO, ST_LOG_ATIVO)
  values (57, 2, 'Atualização pela Receita Federal', 'S') matching (ID_LOG_EVENTO);

-- Financial documents
update or insert into FIX_LOG_EVENTO (ID_LOG_EVENTO, ID_LOG_TABELA, NM_EVENTO, ST_LOG_ATIVO)
  values (42, 3, 'Agrupamento de Documentos', 'S') matching (ID_LOG_EVENTO);
update or insert into FIX_LOG_EVENTO (ID_LOG_EVENTO, ID_LOG_TABELA, NM_EVENTO, ST_LOG_ATIVO)
  values (45, 3, 'Impressão de Recibo', 'S') matching (ID_LOG_EVENTO);

-- Price tables
update or insert into FIX_LOG_EVENTO (ID_LOG_EVENTO, ID_LOG_TABELA, NM_EVENTO, ST_LOG_ATIVO)
  values (50, 10, 'Cópia de Produtos de Outra Tabela', 'S') matching (ID_LOG_EVENTO);
update or insert into FIX_LOG_EVENTO (ID_LOG_EVENTO, ID_LOG_TABELA, NM_EVENTO, ST_LOG_ATIVO)
  values (54, 10, 'Importação de Preços', 'S') matching (ID_LOG_EVENTO);
update or insert into FIX_LOG_EVENTO (ID_LOG_EVENTO, ID_LOG_TABELA, NM_EVENTO, ST_LOG_ATIVO)
  values (55, 10, 'Exclusão de Todos os Produtos da Tabela', 'S') matching (ID_LOG_EVENTO);
