-- Events of the price tables and of their product prices.
insert into FIX_LOG_EVENTO (ID_LOG_EVENTO, ID_LOG_TABELA, NM_EVENTO, ST_LOG_ATIVO) values (47, 10, 'Inclusão de Tabela de Preço', 'S');
insert into FIX_LOG_EVENTO (ID_LOG_EVENTO, ID_LOG_TABELA, NM_EVENTO, ST_LOG_ATIVO) values (48, 10, 'Alteração no Campo', 'S');
insert into FIX_LOG_EVENTO (ID_LOG_EVENTO, ID_LOG_TABELA, NM_EVENTO, ST_LOG_ATIVO) values (49, 10, 'Exclusão de Tabela de Preço', 'S');
insert into FIX_LOG_EVENTO (ID_LOG_EVENTO, ID_LOG_TABELA, NM_EVENTO, ST_LOG_ATIVO) values (51, 11, 'Inclusão de Produto na Tabela', 'S');
insert into FIX_LOG_EVENTO (ID_LOG_EVENTO, ID_LOG_TABELA, NM_EVENTO, ST_LOG_ATIVO) values (52, 11, 'Alteração no Campo', 'S');
insert into FIX_LOG_EVENTO (ID_LOG_EVENTO, ID_LOG_TABELA, NM_EVENTO, ST_LOG_ATIVO) values (53, 11, 'Exclusão de Produto da Tabela', 'S');
