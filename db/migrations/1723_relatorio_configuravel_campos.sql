-- The rest of the spreadsheet models' field catalogue: every field the
-- report engine joins a table for, plus the document's own columns a firm
-- puts in a sheet. The names are prefixed by the part they come from (A
-- the client, B the seller, C the operation type, D the document, E the
-- product and its items), so the model register lists them together; the
-- expressions use the aliases of the engine's joins. The person-category
-- fields (88 to 103) are renamed after the firm's category names by the
-- spreadsheet screen.

insert into FIX_RELATORIO_CAMPO (ID_RELATORIO_CAMPO, NM_RELATORIO_CAMPO, NM_CAMPO_TABELA, DS_LEGENDA_COLUNA, ID_RELATORIO_TABELA)
  values (2, 'A02. Cliente: Código', 'cp_cli.cd_pessoa as CD_CLIENTE', 'Cód. Cliente', 1);
insert into FIX_RELATORIO_CAMPO (ID_RELATORIO_CAMPO, NM_RELATORIO_CAMPO, NM_CAMPO_TABELA, DS_LEGENDA_COLUNA, ID_RELATORIO_TABELA)
  values (3, 'A03. Cliente: Razão Social', 'cp_cli.nm_pessoa as NM_RAZAO_SOCIAL_CLIENTE', 'Razão Social', 1);
insert into FIX_RELATORIO_CAMPO (ID_RELATORIO_CAMPO, NM_RELATORIO_CAMPO, NM_CAMPO_TABELA, DS_LEGENDA_COLUNA, ID_RELATORIO_TABELA)
  values (4, 'A04. Cliente: CNPJ/CPF', 'cp_cli.no_cnpj_cpf as NO_CNPJ_CPF_CLIENTE', 'CNPJ/CPF', 1);
insert into FIX_RELATORIO_CAMPO (ID_RELATORIO_CAMPO, NM_RELATORIO_CAMPO, NM_CAMPO_TABELA, DS_LEGENDA_COLUNA, ID_RELATORIO_TABELA)
  values (5, 'A05. Cliente: Região de Venda', 'trv_cli.nm_regiao_venda as NM_REGIAO_VENDA_CLIENTE', 'Região de Venda', 1);
insert into FIX_RELATORIO_CAMPO (ID_RELATORIO_CAMPO, NM_RELATORIO_CAMPO, NM_CAMPO_TABELA, DS_LEGENDA_COLUNA, ID_RELATORIO_TABELA)
  values (6, 'A06. Cliente: Ramo de Atividade', 'ta.nm_atividade as NM_ATIVIDADE_CLIENTE', 'Ramo de Atividade', 1);
insert into FIX_RELATORIO_CAMPO (ID_RELATORIO_CAMPO, NM_RELATORIO_CAMPO, NM_CAMPO_TABELA, DS_LEGENDA_COLUNA, ID_RELATORIO_TABELA)
  values (7, 'A07. Cliente: Grupo de Empresas', 'tge.nm_grupo_empresa as NM_GRUPO_EMPRESA_CLIENTE', 'Grupo de Empresas', 1);
insert into FIX_RELATORIO_CAMPO (ID_RELATORIO_CAMPO, NM_RELATORIO_CAMPO, NM_CAMPO_TABELA, DS_LEGENDA_COLUNA, ID_RELATORIO_TABELA)
  values (43, 'A10. Cliente: Endereço', 'cep_cli.nm_logradouro as NM_LOGRADOURO_CLIENTE', 'Endereço', 1);
insert into FIX_RELATORIO_CAMPO (ID_RELATORIO_CAMPO, NM_RELATORIO_CAMPO, NM_CAMPO_TABELA, DS_LEGENDA_COLUNA, ID_RELATORIO_TABELA)
  values (128, 'A11. Cliente: Número do Endereço', 'cep_cli.ds_numero as DS_NUMERO_CLIENTE', 'Número', 1);
insert into FIX_RELATORIO_CAMPO (ID_RELATORIO_CAMPO, NM_RELATORIO_CAMPO, NM_CAMPO_TABELA, DS_LEGENDA_COLUNA, ID_RELATORIO_TABELA)
  values (44, 'A12. Cliente: Bairro', 'cep_cli.nm_bairro as NM_BAIRRO_CLIENTE', 'Bairro', 1);
insert into FIX_RELATORIO_CAMPO (ID_RELATORIO_CAMPO, NM_RELATORIO_CAMPO, NM_CAMPO_TABELA, DS_LEGENDA_COLUNA, ID_RELATORIO_TABELA)
  values (45, 'A13. Cliente: CEP', 'cep_cli.no_cep as NO_CEP_CLIENTE', 'CEP', 1);
insert into FIX_RELATORIO_CAMPO (ID_RELATORIO_CAMPO, NM_RELATORIO_CAMPO, NM_CAMPO_TABELA, DS_LEGENDA_COLUNA, ID_RELATORIO_TABELA)
  values (46, 'A14. Cliente: Telefone Principal', 'ccp_cli.no_fone as NO_FONE_CLIENTE', 'Telefone', 1);
insert into FIX_RELATORIO_CAMPO (ID_RELATORIO_CAMPO, NM_RELATORIO_CAMPO, NM_CAMPO_TABELA, DS_LEGENDA_COLUNA, ID_RELATORIO_TABELA)
  values (48, 'A15. Cliente: Contato do Telefone Principal', 'ccp_cli.nm_contato as NM_CONTATO_FONE_CLIENTE', 'Contato', 1);
insert into FIX_RELATORIO_CAMPO (ID_RELATORIO_CAMPO, NM_RELATORIO_CAMPO, NM_CAMPO_TABELA, DS_LEGENDA_COLUNA, ID_RELATORIO_TABELA)
  values (47, 'A16. Cliente: E-mail Principal', 'ccp_cli_e.nm_e_mail as NM_E_MAIL_CLIENTE', 'E-mail', 1);
insert into FIX_RELATORIO_CAMPO (ID_RELATORIO_CAMPO, NM_RELATORIO_CAMPO, NM_CAMPO_TABELA, DS_LEGENDA_COLUNA, ID_RELATORIO_TABELA)
  values (87, 'A17. Cliente: Contato Comercial', 'ccp_cli_cc.nm_contato as NM_CONTATO_COMERCIAL_CLIENTE', 'Contato Comercial', 1);
insert into FIX_RELATORIO_CAMPO (ID_RELATORIO_CAMPO, NM_RELATORIO_CAMPO, NM_CAMPO_TABELA, DS_LEGENDA_COLUNA, ID_RELATORIO_TABELA)
  values (49, 'A18. Cliente: Endereço de Entrega', 'cep_cli_entrega.nm_logradouro as NM_LOGRADOURO_ENTREGA_CLIENTE', 'Endereço de Entrega', 1);
insert into FIX_RELATORIO_CAMPO (ID_RELATORIO_CAMPO, NM_RELATORIO_CAMPO, NM_CAMPO_TABELA, DS_LEGENDA_COLUNA, ID_RELATORIO_TABELA)
  values (129, 'A19. Cliente: Número do Endereço de Entrega', 'cep_cli_entrega.ds_numero as DS_NUMERO_ENTREGA_CLIENTE', 'Número de Entrega', 1);
insert into FIX_RELATORIO_CAMPO (ID_RELATORIO_CAMPO, NM_RELATORIO_CAMPO, NM_CAMPO_TABELA, DS_LEGENDA_COLUNA, ID_RELATORIO_TABELA)
  values (50, 'A20. Cliente: Bairro de Entrega', 'cep_cli_entrega.nm_bairro as NM_BAIRRO_ENTREGA_CLIENTE', 'Bairro de Entrega', 1);
insert into FIX_RELATORIO_CAMPO (ID_RELATORIO_CAMPO, NM_RELATORIO_CAMPO, NM_CAMPO_TABELA, DS_LEGENDA_COLUNA, ID_RELATORIO_TABELA)
  values (51, 'A21. Cliente: CEP de Entrega', 'cep_cli_entrega.no_cep as NO_CEP_ENTREGA_CLIENTE', 'CEP de Entrega', 1);
insert into FIX_RELATORIO_CAMPO (ID_RELATORIO_CAMPO, NM_RELATORIO_CAMPO, NM_CAMPO_TABELA, DS_LEGENDA_COLUNA, ID_RELATORIO_TABELA)
  values (52, 'A22. Cliente: Cidade de Entrega', 'tc_cli_entrega.nm_cidade as NM_CIDADE_ENTREGA_CLIENTE', 'Cidade de Entrega', 1);
insert into FIX_RELATORIO_CAMPO (ID_RELATORIO_CAMPO, NM_RELATORIO_CAMPO, NM_CAMPO_TABELA, DS_LEGENDA_COLUNA, ID_RELATORIO_TABELA)
  values (53, 'A23. Cliente: Estado de Entrega', 'tc_cli_entrega.sg_estado as SG_ESTADO_ENTREGA_CLIENTE', 'UF de Entrega', 1);
insert into FIX_RELATORIO_CAMPO (ID_RELATORIO_CAMPO, NM_RELATORIO_CAMPO, NM_CAMPO_TABELA, DS_LEGENDA_COLUNA, ID_RELATORIO_TABELA)
  values (59, 'A24. Cliente: Data do Cadastro', 'cp_cli.dt_cadastro as DT_CADASTRO_CLIENTE', 'Cadastro', 1);
insert into FIX_RELATORIO_CAMPO (ID_RELATORIO_CAMPO, NM_RELATORIO_CAMPO, NM_CAMPO_TABELA, DS_LEGENDA_COLUNA, ID_RELATORIO_TABELA)
  values (60, 'A25. Cliente: Ativo', 'cp_cli.st_ativo_inativo as ST_ATIVO_CLIENTE', 'Ativo', 1);
insert into FIX_RELATORIO_CAMPO (ID_RELATORIO_CAMPO, NM_RELATORIO_CAMPO, NM_CAMPO_TABELA, DS_LEGENDA_COLUNA, ID_RELATORIO_TABELA)
  values (61, 'A26. Cliente: Inscrição Estadual/RG', 'cp_cli.no_ie_rg as NO_IE_RG_CLIENTE', 'Inscrição Estadual/RG', 1);
insert into FIX_RELATORIO_CAMPO (ID_RELATORIO_CAMPO, NM_RELATORIO_CAMPO, NM_CAMPO_TABELA, DS_LEGENDA_COLUNA, ID_RELATORIO_TABELA)
  values (62, 'A27. Cliente: Limite de Crédito', 'cp_cli.vl_limite_credito as VL_LIMITE_CREDITO_CLIENTE', 'Limite de Crédito', 1);
insert into FIX_RELATORIO_CAMPO (ID_RELATORIO_CAMPO, NM_RELATORIO_CAMPO, NM_CAMPO_TABELA, DS_LEGENDA_COLUNA, ID_RELATORIO_TABELA)
  values (63, 'A28. Cliente: Quantidade de Clientes', 'count(distinct cp_cli.id_pessoa) as QT_CLIENTES', 'Clientes', 1);
insert into FIX_RELATORIO_CAMPO (ID_RELATORIO_CAMPO, NM_RELATORIO_CAMPO, NM_CAMPO_TABELA, DS_LEGENDA_COLUNA, ID_RELATORIO_TABELA)
  values (64, 'A29. Cliente: Data de Nascimento', 'cp_cli.dt_nascimento as DT_NASCIMENTO_CLIENTE', 'Nascimento', 1);
insert into FIX_RELATORIO_CAMPO (ID_RELATORIO_CAMPO, NM_RELATORIO_CAMPO, NM_CAMPO_TABELA, DS_LEGENDA_COLUNA, ID_RELATORIO_TABELA)
  values (65, 'A30. Cliente: Site', 'cp_cli.nm_web_site as NM_WEB_SITE_CLIENTE', 'Site', 1);
insert into FIX_RELATORIO_CAMPO (ID_RELATORIO_CAMPO, NM_RELATORIO_CAMPO, NM_CAMPO_TABELA, DS_LEGENDA_COLUNA, ID_RELATORIO_TABELA)
  values (88, 'A31. Cliente: Categoria Cliente', 'cp_cli.ct_cliente as CT_CLIENTE_CLIENTE', 'Categoria Cliente', 1);
insert into FIX_RELATORIO_CAMPO (ID_RELATORIO_CAMPO, NM_RELATORIO_CAMPO, NM_CAMPO_TABELA, DS_LEGENDA_COLUNA, ID_RELATORIO_TABELA)
  values (89, 'A32. Cliente: Categoria Fornecedor', 'cp_cli.ct_fornecedor as CT_FORNECEDOR_CLIENTE', 'Categoria Fornecedor', 1);
insert into FIX_RELATORIO_CAMPO (ID_RELATORIO_CAMPO, NM_RELATORIO_CAMPO, NM_CAMPO_TABELA, DS_LEGENDA_COLUNA, ID_RELATORIO_TABELA)
  values (90, 'A33. Cliente: Categoria Fabricante', 'cp_cli.ct_fabrica as CT_FABRICA_CLIENTE', 'Categoria Fabricante', 1);
insert into FIX_RELATORIO_CAMPO (ID_RELATORIO_CAMPO, NM_RELATORIO_CAMPO, NM_CAMPO_TABELA, DS_LEGENDA_COLUNA, ID_RELATORIO_TABELA)
  values (91, 'A34. Cliente: Categoria Transportadora', 'cp_cli.ct_transport as CT_TRANSPORT_CLIENTE', 'Categoria Transportadora', 1);
insert into FIX_RELATORIO_CAMPO (ID_RELATORIO_CAMPO, NM_RELATORIO_CAMPO, NM_CAMPO_TABELA, DS_LEGENDA_COLUNA, ID_RELATORIO_TABELA)
  values (92, 'A35. Cliente: Categoria Nossa Empresa', 'cp_cli.ct_empresa as CT_EMPRESA_CLIENTE', 'Categoria Nossa Empresa', 1);
insert into FIX_RELATORIO_CAMPO (ID_RELATORIO_CAMPO, NM_RELATORIO_CAMPO, NM_CAMPO_TABELA, DS_LEGENDA_COLUNA, ID_RELATORIO_TABELA)
  values (93, 'A36. Cliente: Categoria Funcionário', 'cp_cli.ct_funcionario as CT_FUNCIONARIO_CLIENTE', 'Categoria Funcionário', 1);
insert into FIX_RELATORIO_CAMPO (ID_RELATORIO_CAMPO, NM_RELATORIO_CAMPO, NM_CAMPO_TABELA, DS_LEGENDA_COLUNA, ID_RELATORIO_TABELA)
  values (94, 'A37. Cliente: Categoria Vendedor', 'cp_cli.ct_represent as CT_REPRESENT_CLIENTE', 'Categoria Vendedor', 1);
insert into FIX_RELATORIO_CAMPO (ID_RELATORIO_CAMPO, NM_RELATORIO_CAMPO, NM_CAMPO_TABELA, DS_LEGENDA_COLUNA, ID_RELATORIO_TABELA)
  values (95, 'A38. Cliente: Categoria Outros', 'cp_cli.ct_outros as CT_OUTROS_CLIENTE', 'Categoria Outros', 1);
insert into FIX_RELATORIO_CAMPO (ID_RELATORIO_CAMPO, NM_RELATORIO_CAMPO, NM_CAMPO_TABELA, DS_LEGENDA_COLUNA, ID_RELATORIO_TABELA)
  values (96, 'A39. Cliente: Categoria Outros 2', 'cp_cli.ct_outros_2 as CT_OUTROS_2_CLIENTE', 'Categoria Outros 2', 1);
insert into FIX_RELATORIO_CAMPO (ID_RELATORIO_CAMPO, NM_RELATORIO_CAMPO, NM_CAMPO_TABELA, DS_LEGENDA_COLUNA, ID_RELATORIO_TABELA)
  values (97, 'A40. Cliente: Categoria Outros 3', 'cp_cli.ct_outros_3 as CT_OUTROS_3_CLIENTE', 'Categoria Outros 3', 1);
insert into FIX_RELATORIO_CAMPO (ID_RELATORIO_CAMPO, NM_RELATORIO_CAMPO, NM_CAMPO_TABELA, DS_LEGENDA_COLUNA, ID_RELATORIO_TABELA)
  values (98, 'A41. Cliente: Categoria Outros 4', 'cp_cli.ct_outros_4 as CT_OUTROS_4_CLIENTE', 'Categoria Outros 4', 1);
insert into FIX_RELATORIO_CAMPO (ID_RELATORIO_CAMPO, NM_RELATORIO_CAMPO, NM_CAMPO_TABELA, DS_LEGENDA_COLUNA, ID_RELATORIO_TABELA)
  values (99, 'A42. Cliente: Categoria Outros 5', 'cp_cli.ct_outros_5 as CT_OUTROS_5_CLIENTE', 'Categoria Outros 5', 1);
insert into FIX_RELATORIO_CAMPO (ID_RELATORIO_CAMPO, NM_RELATORIO_CAMPO, NM_CAMPO_TABELA, DS_LEGENDA_COLUNA, ID_RELATORIO_TABELA)
  values (100, 'A43. Cliente: Categoria Outros 6', 'cp_cli.ct_outros_6 as CT_OUTROS_6_CLIENTE', 'Categoria Outros 6', 1);
insert into FIX_RELATORIO_CAMPO (ID_RELATORIO_CAMPO, NM_RELATORIO_CAMPO, NM_CAMPO_TABELA, DS_LEGENDA_COLUNA, ID_RELATORIO_TABELA)
  values (101, 'A44. Cliente: Categoria Outros 7', 'cp_cli.ct_outros_7 as CT_OUTROS_7_CLIENTE', 'Categoria Outros 7', 1);
insert into FIX_RELATORIO_CAMPO (ID_RELATORIO_CAMPO, NM_RELATORIO_CAMPO, NM_CAMPO_TABELA, DS_LEGENDA_COLUNA, ID_RELATORIO_TABELA)
  values (102, 'A45. Cliente: Categoria Outros 8', 'cp_cli.ct_outros_8 as CT_OUTROS_8_CLIENTE', 'Categoria Outros 8', 1);
insert into FIX_RELATORIO_CAMPO (ID_RELATORIO_CAMPO, NM_RELATORIO_CAMPO, NM_CAMPO_TABELA, DS_LEGENDA_COLUNA, ID_RELATORIO_TABELA)
  values (103, 'A46. Cliente: Categoria Outros 9', 'cp_cli.ct_outros_9 as CT_OUTROS_9_CLIENTE', 'Categoria Outros 9', 1);
insert into FIX_RELATORIO_CAMPO (ID_RELATORIO_CAMPO, NM_RELATORIO_CAMPO, NM_CAMPO_TABELA, DS_LEGENDA_COLUNA, ID_RELATORIO_TABELA)
  values (84, 'A47. Cliente: Quantidade de Funcionários', 'cp_cli.qt_funcionarios as QT_FUNCIONARIOS_CLIENTE', 'Funcionários', 1);
insert into FIX_RELATORIO_CAMPO (ID_RELATORIO_CAMPO, NM_RELATORIO_CAMPO, NM_CAMPO_TABELA, DS_LEGENDA_COLUNA, ID_RELATORIO_TABELA)
  values (85, 'A48. Cliente: Faturamento Anual', 'cp_cli.vl_faturamento as VL_FATURAMENTO_CLIENTE', 'Faturamento Anual', 1);
insert into FIX_RELATORIO_CAMPO (ID_RELATORIO_CAMPO, NM_RELATORIO_CAMPO, NM_CAMPO_TABELA, DS_LEGENDA_COLUNA, ID_RELATORIO_TABELA)
  values (155, 'A49. Cliente: Regime Tributário Federal', 'regime.ds_opcao_tabela as DS_REGIME_TRIBUTARIO_CLIENTE', 'Regime Tributário', 1);
insert into FIX_RELATORIO_CAMPO (ID_RELATORIO_CAMPO, NM_RELATORIO_CAMPO, NM_CAMPO_TABELA, DS_LEGENDA_COLUNA, ID_RELATORIO_TABELA)
  values (11, 'B02. Vendedor: Código', 'cp_ven.cd_pessoa as CD_VENDEDOR', 'Cód. Vendedor', 3);
insert into FIX_RELATORIO_CAMPO (ID_RELATORIO_CAMPO, NM_RELATORIO_CAMPO, NM_CAMPO_TABELA, DS_LEGENDA_COLUNA, ID_RELATORIO_TABELA)
  values (12, 'B03. Vendedor: Cidade', 'tc_ven.nm_cidade as NM_CIDADE_VENDEDOR', 'Cidade do Vendedor', 3);
insert into FIX_RELATORIO_CAMPO (ID_RELATORIO_CAMPO, NM_RELATORIO_CAMPO, NM_CAMPO_TABELA, DS_LEGENDA_COLUNA, ID_RELATORIO_TABELA)
  values (13, 'B04. Vendedor: Estado', 'tc_ven.sg_estado as SG_ESTADO_VENDEDOR', 'UF do Vendedor', 3);
insert into FIX_RELATORIO_CAMPO (ID_RELATORIO_CAMPO, NM_RELATORIO_CAMPO, NM_CAMPO_TABELA, DS_LEGENDA_COLUNA, ID_RELATORIO_TABELA)
  values (14, 'B05. Supervisor', 'cp_sup.nm_pesquisa as NM_SUPERVISOR', 'Supervisor', 3);
insert into FIX_RELATORIO_CAMPO (ID_RELATORIO_CAMPO, NM_RELATORIO_CAMPO, NM_CAMPO_TABELA, DS_LEGENDA_COLUNA, ID_RELATORIO_TABELA)
  values (15, 'B06. Supervisor: Código', 'cp_sup.cd_pessoa as CD_SUPERVISOR', 'Cód. Supervisor', 3);
insert into FIX_RELATORIO_CAMPO (ID_RELATORIO_CAMPO, NM_RELATORIO_CAMPO, NM_CAMPO_TABELA, DS_LEGENDA_COLUNA, ID_RELATORIO_TABELA)
  values (79, 'B07. Segundo Vendedor', 'vend2.nm_pesquisa as NM_VENDEDOR2', 'Vendedor 2', 3);
insert into FIX_RELATORIO_CAMPO (ID_RELATORIO_CAMPO, NM_RELATORIO_CAMPO, NM_CAMPO_TABELA, DS_LEGENDA_COLUNA, ID_RELATORIO_TABELA)
  values (17, 'C02. Tipo de Operação: Código', 'tno.cd_interno as CD_INTERNO_OPERACAO', 'Cód. Operação', 4);
insert into FIX_RELATORIO_CAMPO (ID_RELATORIO_CAMPO, NM_RELATORIO_CAMPO, NM_CAMPO_TABELA, DS_LEGENDA_COLUNA, ID_RELATORIO_TABELA)
  values (18, 'C03. Tipo de Operação: CFOP', 'tno.cd_cfop as CD_CFOP_OPERACAO', 'CFOP', 4);
insert into FIX_RELATORIO_CAMPO (ID_RELATORIO_CAMPO, NM_RELATORIO_CAMPO, NM_CAMPO_TABELA, DS_LEGENDA_COLUNA, ID_RELATORIO_TABELA)
  values (117, 'C05. Tipo de Operação: Movimento de Estoque', 'ftmn.ds_tp_mov_estoque as DS_TP_MOV_ESTOQUE_OPERACAO', 'Movimento do Tipo', 4);
insert into FIX_RELATORIO_CAMPO (ID_RELATORIO_CAMPO, NM_RELATORIO_CAMPO, NM_CAMPO_TABELA, DS_LEGENDA_COLUNA, ID_RELATORIO_TABELA)
  values (41, 'C06. Valor das Devoluções', 'sum(case when tno.st_devolucao = ''S'' then mc.vl_total_nf else 0 end) as VL_DEVOLUCOES', 'Devoluções', 4);
insert into FIX_RELATORIO_CAMPO (ID_RELATORIO_CAMPO, NM_RELATORIO_CAMPO, NM_CAMPO_TABELA, DS_LEGENDA_COLUNA, ID_RELATORIO_TABELA)
  values (42, 'C07. Valor Faturado', 'sum(case when tno.st_faturamento = ''S'' then mc.vl_total_nf else 0 end) as VL_FATURADO', 'Faturado', 4);
insert into FIX_RELATORIO_CAMPO (ID_RELATORIO_CAMPO, NM_RELATORIO_CAMPO, NM_CAMPO_TABELA, DS_LEGENDA_COLUNA, ID_RELATORIO_TABELA)
  values (24, 'D05. Empresa Emitente', 'emp.nm_pesquisa as NM_EMPRESA', 'Empresa', 4);
insert into FIX_RELATORIO_CAMPO (ID_RELATORIO_CAMPO, NM_RELATORIO_CAMPO, NM_CAMPO_TABELA, DS_LEGENDA_COLUNA, ID_RELATORIO_TABELA)
  values (35, 'D06. Série da Nota Fiscal', 'mc.ds_serie_nf as DS_SERIE_NF', 'Série', 4);
insert into FIX_RELATORIO_CAMPO (ID_RELATORIO_CAMPO, NM_RELATORIO_CAMPO, NM_CAMPO_TABELA, DS_LEGENDA_COLUNA, ID_RELATORIO_TABELA)
  values (36, 'D07. Chave de Acesso da NF-e', 'nfe.cd_chave_acesso_nfe as CD_CHAVE_ACESSO_NFE', 'Chave de Acesso', 4);
insert into FIX_RELATORIO_CAMPO (ID_RELATORIO_CAMPO, NM_RELATORIO_CAMPO, NM_CAMPO_TABELA, DS_LEGENDA_COLUNA, ID_RELATORIO_TABELA)
  values (38, 'D08. Pedido do Cliente', 'mc.ds_pedido_cliente as DS_PEDIDO_CLIENTE', 'Pedido do Cliente', 4);
insert into FIX_RELATORIO_CAMPO (ID_RELATORIO_CAMPO, NM_RELATORIO_CAMPO, NM_CAMPO_TABELA, DS_LEGENDA_COLUNA, ID_RELATORIO_TABELA)
  values (54, 'D09. Data de Saída/Entrada', 'mc.dt_saida_entrada as DT_SAIDA_ENTRADA', 'Saída/Entrada', 4);
insert into FIX_RELATORIO_CAMPO (ID_RELATORIO_CAMPO, NM_RELATORIO_CAMPO, NM_CAMPO_TABELA, DS_LEGENDA_COLUNA, ID_RELATORIO_TABELA)
  values (76, 'D10. Plano de Pagamento', 'plano.nm_plano_pagto as NM_PLANO_PAGTO', 'Plano de Pagamento', 4);
insert into FIX_RELATORIO_CAMPO (ID_RELATORIO_CAMPO, NM_RELATORIO_CAMPO, NM_CAMPO_TABELA, DS_LEGENDA_COLUNA, ID_RELATORIO_TABELA)
  values (77, 'D11. Forma de Pagamento', 'Frm.ds_tp_pagto as DS_TP_PAGTO', 'Forma de Pagamento', 4);
insert into FIX_RELATORIO_CAMPO (ID_RELATORIO_CAMPO, NM_RELATORIO_CAMPO, NM_CAMPO_TABELA, DS_LEGENDA_COLUNA, ID_RELATORIO_TABELA)
  values (78, 'D12. Conta Corrente', 'conta.nm_conta as NM_CONTA', 'Conta', 4);
insert into FIX_RELATORIO_CAMPO (ID_RELATORIO_CAMPO, NM_RELATORIO_CAMPO, NM_CAMPO_TABELA, DS_LEGENDA_COLUNA, ID_RELATORIO_TABELA)
  values (106, 'D13. Situação do Orçamento', 'fso.ds_situacao_orcamento as DS_SITUACAO_ORCAMENTO', 'Situação do Orçamento', 4);
insert into FIX_RELATORIO_CAMPO (ID_RELATORIO_CAMPO, NM_RELATORIO_CAMPO, NM_CAMPO_TABELA, DS_LEGENDA_COLUNA, ID_RELATORIO_TABELA)
  values (171, 'D14. Canal de Divulgação', 'tcd.ds_canal_divulgacao as DS_CANAL_DIVULGACAO', 'Canal de Divulgação', 4);
insert into FIX_RELATORIO_CAMPO (ID_RELATORIO_CAMPO, NM_RELATORIO_CAMPO, NM_CAMPO_TABELA, DS_LEGENDA_COLUNA, ID_RELATORIO_TABELA)
  values (174, 'D15. Movimento de Estoque', 'ftmf.ds_tp_mov_estoque as DS_TP_MOV_ESTOQUE', 'Movimento de Estoque', 4);
insert into FIX_RELATORIO_CAMPO (ID_RELATORIO_CAMPO, NM_RELATORIO_CAMPO, NM_CAMPO_TABELA, DS_LEGENDA_COLUNA, ID_RELATORIO_TABELA)
  values (135, 'D16. Transportadora', 'transp.nm_pesquisa as NM_TRANSPORTADORA', 'Transportadora', 4);
insert into FIX_RELATORIO_CAMPO (ID_RELATORIO_CAMPO, NM_RELATORIO_CAMPO, NM_CAMPO_TABELA, DS_LEGENDA_COLUNA, ID_RELATORIO_TABELA)
  values (161, 'D17. Endereço de Faturamento', 'cep_cli_fat.nm_logradouro as NM_LOGRADOURO_FATURAMENTO', 'Endereço de Faturamento', 4);
insert into FIX_RELATORIO_CAMPO (ID_RELATORIO_CAMPO, NM_RELATORIO_CAMPO, NM_CAMPO_TABELA, DS_LEGENDA_COLUNA, ID_RELATORIO_TABELA)
  values (162, 'D18. Número do Endereço de Faturamento', 'cep_cli_fat.ds_numero as DS_NUMERO_FATURAMENTO', 'Número de Faturamento', 4);
insert into FIX_RELATORIO_CAMPO (ID_RELATORIO_CAMPO, NM_RELATORIO_CAMPO, NM_CAMPO_TABELA, DS_LEGENDA_COLUNA, ID_RELATORIO_TABELA)
  values (163, 'D19. Bairro de Faturamento', 'cep_cli_fat.nm_bairro as NM_BAIRRO_FATURAMENTO', 'Bairro de Faturamento', 4);
insert into FIX_RELATORIO_CAMPO (ID_RELATORIO_CAMPO, NM_RELATORIO_CAMPO, NM_CAMPO_TABELA, DS_LEGENDA_COLUNA, ID_RELATORIO_TABELA)
  values (164, 'D20. Cidade de Faturamento', 'tc_cli_fat.nm_cidade as NM_CIDADE_FATURAMENTO', 'Cidade de Faturamento', 4);
insert into FIX_RELATORIO_CAMPO (ID_RELATORIO_CAMPO, NM_RELATORIO_CAMPO, NM_CAMPO_TABELA, DS_LEGENDA_COLUNA, ID_RELATORIO_TABELA)
  values (165, 'D21. Estado de Faturamento', 'tc_cli_fat.sg_estado as SG_ESTADO_FATURAMENTO', 'UF de Faturamento', 4);
insert into FIX_RELATORIO_CAMPO (ID_RELATORIO_CAMPO, NM_RELATORIO_CAMPO, NM_CAMPO_TABELA, DS_LEGENDA_COLUNA, ID_RELATORIO_TABELA)
  values (166, 'D22. Endereço de Entrega do Documento', 'cep_cli_ent.nm_logradouro as NM_LOGRADOURO_ENTREGA', 'Endereço de Entrega', 4);
insert into FIX_RELATORIO_CAMPO (ID_RELATORIO_CAMPO, NM_RELATORIO_CAMPO, NM_CAMPO_TABELA, DS_LEGENDA_COLUNA, ID_RELATORIO_TABELA)
  values (167, 'D23. Número do Endereço de Entrega do Documento', 'cep_cli_ent.ds_numero as DS_NUMERO_ENTREGA', 'Número de Entrega', 4);
insert into FIX_RELATORIO_CAMPO (ID_RELATORIO_CAMPO, NM_RELATORIO_CAMPO, NM_CAMPO_TABELA, DS_LEGENDA_COLUNA, ID_RELATORIO_TABELA)
  values (168, 'D24. Bairro de Entrega do Documento', 'cep_cli_ent.nm_bairro as NM_BAIRRO_ENTREGA', 'Bairro de Entrega', 4);
insert into FIX_RELATORIO_CAMPO (ID_RELATORIO_CAMPO, NM_RELATORIO_CAMPO, NM_CAMPO_TABELA, DS_LEGENDA_COLUNA, ID_RELATORIO_TABELA)
  values (169, 'D25. Cidade de Entrega do Documento', 'tc_cli_ent.nm_cidade as NM_CIDADE_ENTREGA', 'Cidade de Entrega', 4);
insert into FIX_RELATORIO_CAMPO (ID_RELATORIO_CAMPO, NM_RELATORIO_CAMPO, NM_CAMPO_TABELA, DS_LEGENDA_COLUNA, ID_RELATORIO_TABELA)
  values (170, 'D26. Estado de Entrega do Documento', 'tc_cli_ent.sg_estado as SG_ESTADO_ENTREGA', 'UF de Entrega', 4);
insert into FIX_RELATORIO_CAMPO (ID_RELATORIO_CAMPO, NM_RELATORIO_CAMPO, NM_CAMPO_TABELA, DS_LEGENDA_COLUNA, ID_RELATORIO_TABELA)
  values (82, 'D27. Peso Líquido Total', 'sum(mc.vl_total_peso_liq) as VL_TOTAL_PESO_LIQ', 'Peso Líquido', 4);
insert into FIX_RELATORIO_CAMPO (ID_RELATORIO_CAMPO, NM_RELATORIO_CAMPO, NM_CAMPO_TABELA, DS_LEGENDA_COLUNA, ID_RELATORIO_TABELA)
  values (28, 'E03. Produto: Unidade', 'pro.ds_unidade as DS_UNIDADE', 'Unidade', 2);
insert into FIX_RELATORIO_CAMPO (ID_RELATORIO_CAMPO, NM_RELATORIO_CAMPO, NM_CAMPO_TABELA, DS_LEGENDA_COLUNA, ID_RELATORIO_TABELA)
  values (29, 'E04. Produto: Código do Fabricante', 'pro.cd_produto_fab as CD_PRODUTO_FAB', 'Cód. Fabricante', 2);
insert into FIX_RELATORIO_CAMPO (ID_RELATORIO_CAMPO, NM_RELATORIO_CAMPO, NM_CAMPO_TABELA, DS_LEGENDA_COLUNA, ID_RELATORIO_TABELA)
  values (30, 'E05. Produto: Fabricante', 'cp_fab.nm_pesquisa as NM_FABRICANTE', 'Fabricante', 2);
insert into FIX_RELATORIO_CAMPO (ID_RELATORIO_CAMPO, NM_RELATORIO_CAMPO, NM_CAMPO_TABELA, DS_LEGENDA_COLUNA, ID_RELATORIO_TABELA)
  values (31, 'E06. Produto: Tipo', 'ttp.nm_tp_produto as NM_TP_PRODUTO', 'Tipo de Produto', 2);
insert into FIX_RELATORIO_CAMPO (ID_RELATORIO_CAMPO, NM_RELATORIO_CAMPO, NM_CAMPO_TABELA, DS_LEGENDA_COLUNA, ID_RELATORIO_TABELA)
  values (32, 'E07. Produto: Grupo', 'tgp.nm_gr_produto as NM_GR_PRODUTO', 'Grupo de Produto', 2);
insert into FIX_RELATORIO_CAMPO (ID_RELATORIO_CAMPO, NM_RELATORIO_CAMPO, NM_CAMPO_TABELA, DS_LEGENDA_COLUNA, ID_RELATORIO_TABELA)
  values (33, 'E08. Produto: Aplicação', 'ta_pro.nm_atividade as NM_APLICACAO_PRODUTO', 'Aplicação', 2);
insert into FIX_RELATORIO_CAMPO (ID_RELATORIO_CAMPO, NM_RELATORIO_CAMPO, NM_CAMPO_TABELA, DS_LEGENDA_COLUNA, ID_RELATORIO_TABELA)
  values (34, 'E09. Produto: Centro de Custo', 'tcc.nm_centro_custo as NM_CENTRO_CUSTO_PRODUTO', 'Centro de Custo', 2);
insert into FIX_RELATORIO_CAMPO (ID_RELATORIO_CAMPO, NM_RELATORIO_CAMPO, NM_CAMPO_TABELA, DS_LEGENDA_COLUNA, ID_RELATORIO_TABELA)
  values (132, 'E10. Produto: Classe ABC', 'clas.ds_opcao_tabela as DS_CLASSE_ABC', 'Classe ABC', 2);
insert into FIX_RELATORIO_CAMPO (ID_RELATORIO_CAMPO, NM_RELATORIO_CAMPO, NM_CAMPO_TABELA, DS_LEGENDA_COLUNA, ID_RELATORIO_TABELA)
  values (58, 'E11. Produto: Peso Bruto', 'pro.peso_bruto as PESO_BRUTO', 'Peso Bruto Unitário', 2);
insert into FIX_RELATORIO_CAMPO (ID_RELATORIO_CAMPO, NM_RELATORIO_CAMPO, NM_CAMPO_TABELA, DS_LEGENDA_COLUNA, ID_RELATORIO_TABELA)
  values (118, 'E12. Produto: Código de Barras (GTIN)', 'pro.cd_gtin as CD_GTIN', 'GTIN', 2);
insert into FIX_RELATORIO_CAMPO (ID_RELATORIO_CAMPO, NM_RELATORIO_CAMPO, NM_CAMPO_TABELA, DS_LEGENDA_COLUNA, ID_RELATORIO_TABELA)
  values (119, 'E13. Produto: NCM', 'pro.ds_codigo_ipi as DS_CODIGO_IPI', 'NCM', 2);
insert into FIX_RELATORIO_CAMPO (ID_RELATORIO_CAMPO, NM_RELATORIO_CAMPO, NM_CAMPO_TABELA, DS_LEGENDA_COLUNA, ID_RELATORIO_TABELA)
  values (120, 'E14. Produto: Nome Reduzido', 'pro.nm_produto_reduzido as NM_PRODUTO_REDUZIDO', 'Nome Reduzido', 2);
insert into FIX_RELATORIO_CAMPO (ID_RELATORIO_CAMPO, NM_RELATORIO_CAMPO, NM_CAMPO_TABELA, DS_LEGENDA_COLUNA, ID_RELATORIO_TABELA)
  values (121, 'E15. Produto: Preço de Venda Atual', 'pro.vl_venda as VL_VENDA_ATUAL', 'Preço de Venda', 2);
insert into FIX_RELATORIO_CAMPO (ID_RELATORIO_CAMPO, NM_RELATORIO_CAMPO, NM_CAMPO_TABELA, DS_LEGENDA_COLUNA, ID_RELATORIO_TABELA)
  values (122, 'E16. Produto: Custo Atual', 'pro.vl_custo as VL_CUSTO_ATUAL', 'Custo Atual', 2);
insert into FIX_RELATORIO_CAMPO (ID_RELATORIO_CAMPO, NM_RELATORIO_CAMPO, NM_CAMPO_TABELA, DS_LEGENDA_COLUNA, ID_RELATORIO_TABELA)
  values (123, 'E17. Produto: Localização no Estoque', 'pro.cd_local as CD_LOCAL', 'Localização', 2);
insert into FIX_RELATORIO_CAMPO (ID_RELATORIO_CAMPO, NM_RELATORIO_CAMPO, NM_CAMPO_TABELA, DS_LEGENDA_COLUNA, ID_RELATORIO_TABELA)
  values (124, 'E18. Itens: Custo Total', 'sum(mci.qt_produto * mci.vl_custo_venda) as VL_CUSTO_TOTAL', 'Custo Total', 2);
insert into FIX_RELATORIO_CAMPO (ID_RELATORIO_CAMPO, NM_RELATORIO_CAMPO, NM_CAMPO_TABELA, DS_LEGENDA_COLUNA, ID_RELATORIO_TABELA)
  values (125, 'E19. Itens: Desconto Total', 'sum(mci.vl_desconto) as VL_DESCONTO_ITENS', 'Desconto', 2);
insert into FIX_RELATORIO_CAMPO (ID_RELATORIO_CAMPO, NM_RELATORIO_CAMPO, NM_CAMPO_TABELA, DS_LEGENDA_COLUNA, ID_RELATORIO_TABELA)
  values (126, 'E20. Itens: Margem sobre o Custo', 'sum(mci.vl_total - mci.qt_produto * mci.vl_custo_venda) as VL_MARGEM', 'Margem', 2);
insert into FIX_RELATORIO_CAMPO (ID_RELATORIO_CAMPO, NM_RELATORIO_CAMPO, NM_CAMPO_TABELA, DS_LEGENDA_COLUNA, ID_RELATORIO_TABELA)
  values (130, 'E21. Itens: Quantidade de Produtos Diferentes', 'count(distinct mci.id_produto) as QT_PRODUTOS', 'Produtos', 2);
insert into FIX_RELATORIO_CAMPO (ID_RELATORIO_CAMPO, NM_RELATORIO_CAMPO, NM_CAMPO_TABELA, DS_LEGENDA_COLUNA, ID_RELATORIO_TABELA)
  values (145, 'E22. Itens: Valor do ICMS', 'sum(mci.vl_icms) as VL_ICMS_ITENS', 'ICMS', 2);
insert into FIX_RELATORIO_CAMPO (ID_RELATORIO_CAMPO, NM_RELATORIO_CAMPO, NM_CAMPO_TABELA, DS_LEGENDA_COLUNA, ID_RELATORIO_TABELA)
  values (151, 'E23. Itens: Valor do IPI', 'sum(mci.vl_ipi) as VL_IPI_ITENS', 'IPI', 2);
insert into FIX_RELATORIO_CAMPO (ID_RELATORIO_CAMPO, NM_RELATORIO_CAMPO, NM_CAMPO_TABELA, DS_LEGENDA_COLUNA, ID_RELATORIO_TABELA)
  values (152, 'E24. Itens: Valor do ICMS ST', 'sum(mci.vl_icms_subst) as VL_ICMS_SUBST_ITENS', 'ICMS ST', 2);
insert into FIX_RELATORIO_CAMPO (ID_RELATORIO_CAMPO, NM_RELATORIO_CAMPO, NM_CAMPO_TABELA, DS_LEGENDA_COLUNA, ID_RELATORIO_TABELA)
  values (153, 'E25. Itens: Alíquota Média do ICMS', 'avg(mci.po_aliq_icms) as PO_ALIQ_ICMS', 'Alíquota ICMS', 2);
insert into FIX_RELATORIO_CAMPO (ID_RELATORIO_CAMPO, NM_RELATORIO_CAMPO, NM_CAMPO_TABELA, DS_LEGENDA_COLUNA, ID_RELATORIO_TABELA)
  values (154, 'E26. Itens: Alíquota Média do IPI', 'avg(mci.po_aliq_ipi) as PO_ALIQ_IPI', 'Alíquota IPI', 2);
insert into FIX_RELATORIO_CAMPO (ID_RELATORIO_CAMPO, NM_RELATORIO_CAMPO, NM_CAMPO_TABELA, DS_LEGENDA_COLUNA, ID_RELATORIO_TABELA)
  values (160, 'E27. Itens: Valor do PIS e da COFINS', 'sum(coalesce(mci.vl_pis, 0) + coalesce(mci.vl_cofins, 0)) as VL_PIS_COFINS_ITENS', 'PIS/COFINS', 2);
