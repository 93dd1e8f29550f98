-- Collection models 1 to 21 with the bank of their accounts, and the coded
-- instructions the models rely on by id.

insert into FIX_MODELO_COB_BANCO values (1, '001', 'Banco do Brasil - convênio de 7 posições');
insert into FIX_MODELO_COB_BANCO values (2, '001', 'Banco do Brasil - convênio de 6 posições');
insert into FIX_MODELO_COB_BANCO values (3, '399', 'HSBC - cobrança CNR');
insert into FIX_MODELO_COB_BANCO values (4, '237', 'Bradesco');
insert into FIX_MODELO_COB_BANCO values (5, '409', 'Unibanco');
insert into FIX_MODELO_COB_BANCO values (6, '399', 'HSBC - cobrança com vencimento');
insert into FIX_MODELO_COB_BANCO values (7, '341', 'Itaú');
insert into FIX_MODELO_COB_BANCO values (8, '748', 'Sicredi');
insert into FIX_MODELO_COB_BANCO values (9, '341', 'Itaú - carteira escritural');
insert into FIX_MODELO_COB_BANCO values (10, '356', 'Banco Real');
insert into FIX_MODELO_COB_BANCO values (11, '001', 'Banco do Brasil - nosso número livre');
insert into FIX_MODELO_COB_BANCO values (12, '033', 'Santander');
insert into FIX_MODELO_COB_BANCO values (13, '104', 'Caixa Econômica Federal - SIGCB');
insert into FIX_MODELO_COB_BANCO values (14, '000', 'Reservado');
insert into FIX_MODELO_COB_BANCO values (15, '104', 'Caixa Econômica Federal - SICOB');
insert into FIX_MODELO_COB_BANCO values (16, '748', 'Sicredi - CNAB 240');
insert into FIX_MODELO_COB_BANCO values (17, '756', 'Sicoob');
insert into FIX_MODELO_COB_BANCO values (18, '085', 'Ailos');
insert into FIX_MODELO_COB_BANCO values (19, '274', 'BMP Money Plus');
insert into FIX_MODELO_COB_BANCO values (20, '000', 'Boleto impresso pelo banco');
insert into FIX_MODELO_COB_BANCO values (21, '099', 'Uniprime');

-- Banco do Brasil
insert into FIX_EDI_INSTRUCOES_COBRANCA values (40, 1, 0, 'Sem instruções');
insert into FIX_EDI_INSTRUCOES_COBRANCA values (45, 1, 6, 'Protestar');
insert into FIX_EDI_INSTRUCOES_COBRANCA values (46, 1, 7, 'Não protestar');
insert into FIX_EDI_INSTRUCOES_COBRANCA values (47, 1, 44, 'Baixar');
-- Bradesco
insert into FIX_EDI_INSTRUCOES_COBRANCA values (75, 237, 6, 'Protestar');
insert into FIX_EDI_INSTRUCOES_COBRANCA values (76, 237, 18, 'Baixar por decurso de prazo');
insert into FIX_EDI_INSTRUCOES_COBRANCA values (77, 237, 0, 'Sem instruções');
-- Itaú
insert into FIX_EDI_INSTRUCOES_COBRANCA values (84, 341, 9, 'Protestar');
insert into FIX_EDI_INSTRUCOES_COBRANCA values (88, 341, 10, 'Não protestar');
-- Santander
insert into FIX_EDI_INSTRUCOES_COBRANCA values (125, 33, 6, 'Protestar');
insert into FIX_EDI_INSTRUCOES_COBRANCA values (126, 33, 0, 'Não há instruções');
-- Caixa Econômica Federal
insert into FIX_EDI_INSTRUCOES_COBRANCA values (129, 104, 2, 'Devolver / baixar');
insert into FIX_EDI_INSTRUCOES_COBRANCA values (130, 104, 1, 'Protestar');
insert into FIX_EDI_INSTRUCOES_COBRANCA values (131, 104, 3, 'Não protestar');
-- Sicredi
insert into FIX_EDI_INSTRUCOES_COBRANCA values (145, 748, 0, 'Sem instruções');
insert into FIX_EDI_INSTRUCOES_COBRANCA values (146, 748, 1, 'Pedido de baixa');
insert into FIX_EDI_INSTRUCOES_COBRANCA values (147, 748, 3, 'Protestar');
insert into FIX_EDI_INSTRUCOES_COBRANCA values (148, 748, 6, 'Alteração de vencimento');
insert into FIX_EDI_INSTRUCOES_COBRANCA values (149, 748, 8, 'Negativar');
insert into FIX_EDI_INSTRUCOES_COBRANCA values (150, 748, 2, 'Concessão de abatimento');
insert into FIX_EDI_INSTRUCOES_COBRANCA values (151, 748, 9, 'Sustar protesto e baixar');
-- Uniprime
insert into FIX_EDI_INSTRUCOES_COBRANCA values (155, 99, 6, 'Protestar');
insert into FIX_EDI_INSTRUCOES_COBRANCA values (156, 99, 7, 'Negativar');
insert into FIX_EDI_INSTRUCOES_COBRANCA values (157, 99, 8, 'Protesto falimentar');
insert into FIX_EDI_INSTRUCOES_COBRANCA values (158, 99, 0, 'Sem instruções');
insert into FIX_EDI_INSTRUCOES_COBRANCA values (166, 99, 9, 'Decurso de prazo');
