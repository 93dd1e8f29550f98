-- Events of the parameters, the commercial operation and the product, and
-- the fields of the parameters and products that the change log compares.
-- The secrets among the parameters are never compared, whatever this
-- configuration says.

insert into FIX_LOG_EVENTO (ID_LOG_EVENTO, ID_LOG_TABELA, NM_EVENTO, ST_LOG_ATIVO) values (2, 1, 'Alteração de Documento', 'S');
insert into FIX_LOG_EVENTO (ID_LOG_EVENTO, ID_LOG_TABELA, NM_EVENTO, ST_LOG_ATIVO) values (11, 1, 'Exclusão de Documento', 'S');
insert into FIX_LOG_EVENTO (ID_LOG_EVENTO, ID_LOG_TABELA, NM_EVENTO, ST_LOG_ATIVO) values (43, 7, 'Alteração no Campo', 'S');
insert into FIX_LOG_EVENTO (ID_LOG_EVENTO, ID_LOG_TABELA, NM_EVENTO, ST_LOG_ATIVO) values (46, 9, 'Alteração no Campo', 'S');
insert into FIX_LOG_EVENTO (ID_LOG_EVENTO, ID_LOG_TABELA, NM_EVENTO, ST_LOG_ATIVO) values (58, 1, 'Alteração do Cliente', 'S');
insert into FIX_LOG_EVENTO (ID_LOG_EVENTO, ID_LOG_TABELA, NM_EVENTO, ST_LOG_ATIVO) values (59, 1, 'Alteração da Natureza de Operação', 'S');
insert into FIX_LOG_EVENTO (ID_LOG_EVENTO, ID_LOG_TABELA, NM_EVENTO, ST_LOG_ATIVO) values (60, 1, 'Alteração do Vendedor', 'S');
insert into FIX_LOG_EVENTO (ID_LOG_EVENTO, ID_LOG_TABELA, NM_EVENTO, ST_LOG_ATIVO) values (61, 1, 'Alteração da Empresa', 'S');
insert into FIX_LOG_EVENTO (ID_LOG_EVENTO, ID_LOG_TABELA, NM_EVENTO, ST_LOG_ATIVO) values (62, 1, 'Alteração da Transportadora', 'S');
insert into FIX_LOG_EVENTO (ID_LOG_EVENTO, ID_LOG_TABELA, NM_EVENTO, ST_LOG_ATIVO) values (63, 1, 'Alteração do Tipo de Frete', 'S');
insert into FIX_LOG_EVENTO (ID_LOG_EVENTO, ID_LOG_TABELA, NM_EVENTO, ST_LOG_ATIVO) values (64, 1, 'Alteração do Valor Total', 'S');
insert into FIX_LOG_EVENTO (ID_LOG_EVENTO, ID_LOG_TABELA, NM_EVENTO, ST_LOG_ATIVO) values (65, 1, 'Alteração do Tipo de Movimento', 'S');
insert into FIX_LOG_EVENTO (ID_LOG_EVENTO, ID_LOG_TABELA, NM_EVENTO, ST_LOG_ATIVO) values (66, 1, 'Alteração do Plano de Pagamento', 'S');
insert into FIX_LOG_EVENTO (ID_LOG_EVENTO, ID_LOG_TABELA, NM_EVENTO, ST_LOG_ATIVO) values (67, 1, 'Alteração da Forma de Pagamento', 'S');
insert into FIX_LOG_EVENTO (ID_LOG_EVENTO, ID_LOG_TABELA, NM_EVENTO, ST_LOG_ATIVO) values (68, 1, 'Alteração da Conta', 'S');

insert into FIX_LOG_CAMPO (ID_LOG_CAMPO, ID_LOG_TABELA, NM_CAMPO, DS_CAMPO, CD_TP_CAMPO, ST_REGISTRAR_ALTERACAO) values (86, 9, 'ID_EMPRESA', 'Nossa Zodurad', 'I', 'S');
insert into FIX_LOG_CAMPO (ID_LOG_CAMPO, ID_LOG_TABELA, NM_CAMPO, DS_CAMPO, CD_TP_CAMPO, ST_REGISTRAR_ALTERACAO) values (87, 9, 'NM_CAMINHO_RAIZ_NFE', 'Pasta para controle de NF-e', 'S', 'S');
insert into FIX_LOG_CAMPO (ID_LOG_CAMPO, ID_LOG_TABELA, NM_CAMPO, DS_CAMPO, CD_TP_CAMPO, ST_REGISTRAR_ALTERACAO) values (88, 9, 'ST_SINCRONIZAR_APP_FORCA_VENDA', 'Sincronizar APP Força de Vendas', 'S', 'S');
insert into FIX_LOG_CAMPO (ID_LOG_CAMPO, ID_LOG_TABELA, NM_CAMPO, DS_CAMPO, CD_TP_CAMPO, ST_REGISTRAR_ALTERACAO) values (89, 7, 'NM_PRODUTO', 'Nome do Produto', 'S', 'S');
insert into FIX_LOG_CAMPO (ID_LOG_CAMPO, ID_LOG_TABELA, NM_CAMPO, DS_CAMPO, CD_TP_CAMPO, ST_REGISTRAR_ALTERACAO) values (90, 7, 'CD_PRODUTO', 'Código Interno', 'S', 'S');
insert into FIX_LOG_CAMPO (ID_LOG_CAMPO, ID_LOG_TABELA, NM_CAMPO, DS_CAMPO, CD_TP_CAMPO, ST_REGISTRAR_ALTERACAO) values (91, 7, 'VL_VENDA', 'Preço de Venda', 'N', 'S');
