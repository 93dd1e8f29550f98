-- The logged tables, the events the system writes by number and the fields
-- compared by the field-change log.

insert into FIX_LOG_TABELA (ID_LOG_TABELA, NM_TABELA, NM_LOG_TABELA) values (1, 'MOV_NF_COMERCIO', 'Operações Comerciais');
insert into FIX_LOG_TABELA (ID_LOG_TABELA, NM_TABELA, NM_LOG_TABELA) values (2, 'CAD_PESSOA', 'Pessoas');
insert into FIX_LOG_TABELA (ID_LOG_TABELA, NM_TABELA, NM_LOG_TABELA) values (3, 'MOV_FINANCEIRO', 'Financeiro');
insert into FIX_LOG_TABELA (ID_LOG_TABELA, NM_TABELA, NM_LOG_TABELA) values (4, 'CAD_CONTATO_PESSOA', 'Contatos de Pessoas');
insert into FIX_LOG_TABELA (ID_LOG_TABELA, NM_TABELA, NM_LOG_TABELA) values (5, 'CAD_END_PESSOA', 'Endereços de Pessoas');
insert into FIX_LOG_TABELA (ID_LOG_TABELA, NM_TABELA, NM_LOG_TABELA) values (6, 'TAB_TAREFA', 'Tarefas');
insert into FIX_LOG_TABELA (ID_LOG_TABELA, NM_TABELA, NM_LOG_TABELA) values (7, 'CAD_PRODUTO', 'Produtos');
insert into FIX_LOG_TABELA (ID_LOG_TABELA, NM_TABELA, NM_LOG_TABELA) values (8, 'MOV_PESAGEM', 'Pesagens');
insert into FIX_LOG_TABELA (ID_LOG_TABELA, NM_TABELA, NM_LOG_TABELA) values (9, 'TAB_PARAMETRO', 'Parâmetros do Sistema');
insert into FIX_LOG_TABELA (ID_LOG_TABELA, NM_TABELA, NM_LOG_TABELA) values (10, 'TAB_TABELA_PRECO', 'Tabelas de Preço');
insert into FIX_LOG_TABELA (ID_LOG_TABELA, NM_TABELA, NM_LOG_TABELA) values (11, 'TAB_PRECO_TABELA', 'Preços das Tabelas');

insert into FIX_LOG_EVENTO (ID_LOG_EVENTO, ID_LOG_TABELA, NM_EVENTO, ST_LOG_ATIVO) values (1, 2, 'Registro Importado', 'S');
insert into FIX_LOG_EVENTO (ID_LOG_EVENTO, ID_LOG_TABELA, NM_EVENTO, ST_LOG_ATIVO) values (13, 1, 'Mudança de Fase', 'S');
insert into FIX_LOG_EVENTO (ID_LOG_EVENTO, ID_LOG_TABELA, NM_EVENTO, ST_LOG_ATIVO) values (19, 1, 'Importado de XML', 'S');
insert into FIX_LOG_EVENTO (ID_LOG_EVENTO, ID_LOG_TABELA, NM_EVENTO, ST_LOG_ATIVO) values (21, 2, 'Alteração de Situação de Crédito', 'S');
insert into FIX_LOG_EVENTO (ID_LOG_EVENTO, ID_LOG_TABELA, NM_EVENTO, ST_LOG_ATIVO) values (24, 1, 'Alteração do Número da Viagem', 'S');
insert into FIX_LOG_EVENTO (ID_LOG_EVENTO, ID_LOG_TABELA, NM_EVENTO, ST_LOG_ATIVO) values (25, 1, 'Alteração no Campo', 'S');
insert into FIX_LOG_EVENTO (ID_LOG_EVENTO, ID_LOG_TABELA, NM_EVENTO, ST_LOG_ATIVO) values (26, 2, 'Alteração no Campo', 'S');
insert into FIX_LOG_EVENTO (ID_LOG_EVENTO, ID_LOG_TABELA, NM_EVENTO, ST_LOG_ATIVO) values (27, 4, 'Alteração no Campo', 'S');
insert into FIX_LOG_EVENTO (ID_LOG_EVENTO, ID_LOG_TABELA, NM_EVENTO, ST_LOG_ATIVO) values (28, 5, 'Alteração no Campo', 'S');
insert into FIX_LOG_EVENTO (ID_LOG_EVENTO, ID_LOG_TABELA, NM_EVENTO, ST_LOG_ATIVO) values (38, 2, 'Inclusão de Pessoa', 'S');
insert into FIX_LOG_EVENTO (ID_LOG_EVENTO, ID_LOG_TABELA, NM_EVENTO, ST_LOG_ATIVO) values (39, 2, 'Exclusão de Pessoa', 'S');
insert into FIX_LOG_EVENTO (ID_LOG_EVENTO, ID_LOG_TABELA, NM_EVENTO, ST_LOG_ATIVO) values (40, 1, 'Inclusão de Documento', 'S');
insert into FIX_LOG_EVENTO (ID_LOG_EVENTO, ID_LOG_TABELA, NM_EVENTO, ST_LOG_ATIVO) values (41, 1, 'Exclusão de Documento', 'S');

-- People
insert into FIX_LOG_CAMPO (ID_LOG_CAMPO, ID_LOG_TABELA, NM_CAMPO, DS_CAMPO, CD_TP_CAMPO, ST_REGISTRAR_ALTERACAO) values (1, 2, 'NM_PESSOA', 'Nome', 'S', 'S');
insert into FIX_LOG_CAMPO (ID_LOG_CAMPO, ID_LOG_TABELA, NM_CAMPO, DS_CAMPO, CD_TP_CAMPO, ST_REGISTRAR_ALTERACAO) values (2, 2, 'NM_PESQUISA', 'Nome de Pesquisa', 'S', 'S');
insert into FIX_LOG_CAMPO (ID_LOG_CAMPO, ID_LOG_TABELA, NM_CAMPO, DS_CAMPO, CD_TP_CAMPO, ST_REGISTRAR_ALTERACAO) values (3, 2, 'NO_CNPJ_CPF', 'CNPJ/CPF', 'S', 'S');
insert into FIX_LOG_CAMPO (ID_LOG_CAMPO, ID_LOG_TABELA, NM_CAMPO, DS_CAMPO, CD_TP_CAMPO, ST_REGISTRAR_ALTERACAO) values (4, 2, 'NO_IE_RG', 'Inscrição Estadual/RG', 'S', 'S');
insert into FIX_LOG_CAMPO (ID_LOG_CAMPO, ID_LOG_TABELA, NM_CAMPO, DS_CAMPO, CD_TP_CAMPO, ST_REGISTRAR_ALTERACAO) values (5, 2, 'ST_ATIVO_INATIVO', 'Ativo/Inativo', 'S', 'S');
insert into FIX_LOG_CAMPO (ID_LOG_CAMPO, ID_LOG_TABELA, NM_CAMPO, DS_CAMPO, CD_TP_CAMPO, ST_REGISTRAR_ALTERACAO) values (6, 2, 'DT_NASCIMENTO', 'Data de Nascimento', 'D', 'S');
insert into FIX_LOG_CAMPO (ID_LOG_CAMPO, ID_LOG_TABELA, NM_CAMPO, DS_CAMPO, CD_TP_CAMPO, ST_REGISTRAR_ALTERACAO) values (7, 2, 'ID_REGIME_TRIBUTARIO', 'Regime Tributário', 'I', 'S');
insert into FIX_LOG_CAMPO (ID_LOG_CAMPO, ID_LOG_TABELA, NM_CAMPO, DS_CAMPO, CD_TP_CAMPO, ST_REGISTRAR_ALTERACAO) values (8, 2, 'PO_ALIQUOTA_SIMPLES', 'Alíquota do Simples', 'N', 'S');
insert into FIX_LOG_CAMPO (ID_LOG_CAMPO, ID_LOG_TABELA, NM_CAMPO, DS_CAMPO, CD_TP_CAMPO, ST_REGISTRAR_ALTERACAO) values (9, 2, 'TX_OBS_PESSOA', 'Observações', 'B', 'S');
insert into FIX_LOG_CAMPO (ID_LOG_CAMPO, ID_LOG_TABELA, NM_CAMPO, DS_CAMPO, CD_TP_CAMPO, ST_REGISTRAR_ALTERACAO) values (10, 2, 'DT_CADASTRO', 'Data de Cadastro', 'D', 'N');

-- Contacts
insert into FIX_LOG_CAMPO (ID_LOG_CAMPO, ID_LOG_TABELA, NM_CAMPO, DS_CAMPO, CD_TP_CAMPO, ST_REGISTRAR_ALTERACAO) values (11, 4, 'NO_FONE', 'Telefone', 'S', 'S');
insert into FIX_LOG_CAMPO (ID_LOG_CAMPO, ID_LOG_TABELA, NM_CAMPO, DS_CAMPO, CD_TP_CAMPO, ST_REGISTRAR_ALTERACAO) values (12, 4, 'NM_E_MAIL', 'E-mail', 'S', 'S');
insert into FIX_LOG_CAMPO (ID_LOG_CAMPO, ID_LOG_TABELA, NM_CAMPO, DS_CAMPO, CD_TP_CAMPO, ST_REGISTRAR_ALTERACAO) values (13, 4, 'ST_FONE_PRINCIPAL', 'Telefone Principal', 'S', 'S');

-- Addresses
insert into FIX_LOG_CAMPO (ID_LOG_CAMPO, ID_LOG_TABELA, NM_CAMPO, DS_CAMPO, CD_TP_CAMPO, ST_REGISTRAR_ALTERACAO) values (14, 5, 'NM_LOGRADOURO', 'Logradouro', 'S', 'S');
insert into FIX_LOG_CAMPO (ID_LOG_CAMPO, ID_LOG_TABELA, NM_CAMPO, DS_CAMPO, CD_TP_CAMPO, ST_REGISTRAR_ALTERACAO) values (15, 5, 'NM_BAIRRO', 'Bairro', 'S', 'S');
insert into FIX_LOG_CAMPO (ID_LOG_CAMPO, ID_LOG_TABELA, NM_CAMPO, DS_CAMPO, CD_TP_CAMPO, ST_REGISTRAR_ALTERACAO) values (16, 5, 'NO_CEP', 'CEP', 'S', 'S');
insert into FIX_LOG_CAMPO (ID_LOG_CAMPO, ID_LOG_TABELA, NM_CAMPO, DS_CAMPO, CD_TP_CAMPO, ST_REGISTRAR_ALTERACAO) values (17, 5, 'ID_CIDADE', 'Cidade', 'I', 'S');
insert into FIX_LOG_CAMPO (ID_LOG_CAMPO, ID_LOG_TABELA, NM_CAMPO, DS_CAMPO, CD_TP_CAMPO, ST_REGISTRAR_ALTERACAO) values (18, 5, 'ST_FATURA', 'Endereço de Faturamento', 'S', 'S');
insert into FIX_LOG_CAMPO (ID_LOG_CAMPO, ID_LOG_TABELA, NM_CAMPO, DS_CAMPO, CD_TP_CAMPO, ST_REGISTRAR_ALTERACAO) values (19, 5, 'ST_ENTREGA', 'Endereço de Entrega', 'S', 'S');
