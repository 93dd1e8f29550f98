-- The tax situation codes the registers offer from the option lists: the
-- CSOSN of the Simples Nacional (list 91), the CST of the IPI (88), of the
-- PIS (89) and of the COFINS (90), as the NF-e layout's tables give them
-- (Manual de Orientação do Contribuinte, layout 4.00: CSOSN of the ICMS
-- group, CST of the IPI, PIS and COFINS groups; PIS and COFINS share one
-- table). The code is what fiscal files carry; long texts are shortened to
-- fit, their meaning kept. Keys: minus (list x 1000 + position).

insert into TAB_OPCAO_TABELA (ID_OPCAO_TABELA, ID_TABELA, CD_OPCAO_TABELA, DS_OPCAO_TABELA) values (-91001, 91, '101', '101 - Tributada pelo Simples Nacional com permissão de crédito');
insert into TAB_OPCAO_TABELA (ID_OPCAO_TABELA, ID_TABELA, CD_OPCAO_TABELA, DS_OPCAO_TABELA) values (-91002, 91, '102', '102 - Tributada pelo Simples Nacional sem permissão de crédito');
insert into TAB_OPCAO_TABELA (ID_OPCAO_TABELA, ID_TABELA, CD_OPCAO_TABELA, DS_OPCAO_TABELA) values (-91003, 91, '103', '103 - Isenção do ICMS no Simples Nacional para faixa de receita bruta');
insert into TAB_OPCAO_TABELA (ID_OPCAO_TABELA, ID_TABELA, CD_OPCAO_TABELA, DS_OPCAO_TABELA) values (-91004, 91, '201', '201 - Tributada pelo Simples Nacional com permissão de crédito e com cobrança do ICMS por ST');
insert into TAB_OPCAO_TABELA (ID_OPCAO_TABELA, ID_TABELA, CD_OPCAO_TABELA, DS_OPCAO_TABELA) values (-91005, 91, '202', '202 - Tributada pelo Simples Nacional sem permissão de crédito e com cobrança do ICMS por ST');
insert into TAB_OPCAO_TABELA (ID_OPCAO_TABELA, ID_TABELA, CD_OPCAO_TABELA, DS_OPCAO_TABELA) values (-91006, 91, '203', '203 - Isenção do ICMS no Simples Nacional para faixa de receita bruta e com cobrança do ICMS por ST');
insert into TAB_OPCAO_TABELA (ID_OPCAO_TABELA, ID_TABELA, CD_OPCAO_TABELA, DS_OPCAO_TABELA) values (-91007, 91, '300', '300 - Imune');
insert into TAB_OPCAO_TABELA (ID_OPCAO_TABELA, ID_TABELA, CD_OPCAO_TABELA, DS_OPCAO_TABELA) values (-91008, 91, '400', '400 - Não tributada pelo Simples Nacional');
insert into TAB_OPCAO_TABELA (ID_OPCAO_TABELA, ID_TABELA, CD_OPCAO_TABELA, DS_OPCAO_TABELA) values (-91009, 91, '500', '500 - ICMS cobrado anteriormente por substituição tributária (substituído) ou por antecipação');
insert into TAB_OPCAO_TABELA (ID_OPCAO_TABELA, ID_TABELA, CD_OPCAO_TABELA, DS_OPCAO_TABELA) values (-91010, 91, '900', '900 - Outros');

insert into TAB_OPCAO_TABELA (ID_OPCAO_TABELA, ID_TABELA, CD_OPCAO_TABELA, DS_OPCAO_TABELA) values (-88001, 88, '00', '00 - Entrada com recuperação de crédito');
insert into TAB_OPCAO_TABELA (ID_OPCAO_TABELA, ID_TABELA, CD_OPCAO_TABELA, DS_OPCAO_TABELA) values (-88002, 88, '01', '01 - Entrada tributada com alíquota zero');
insert into TAB_OPCAO_TABELA (ID_OPCAO_TABELA, ID_TABELA, CD_OPCAO_TABELA, DS_OPCAO_TABELA) values (-88003, 88, '02', '02 - Entrada isenta');
insert into TAB_OPCAO_TABELA (ID_OPCAO_TABELA, ID_TABELA, CD_OPCAO_TABELA, DS_OPCAO_TABELA) values (-88004, 88, '03', '03 - Entrada não tributada');
insert into TAB_OPCAO_TABELA (ID_OPCAO_TABELA, ID_TABELA, CD_OPCAO_TABELA, DS_OPCAO_TABELA) values (-88005, 88, '04', '04 - Entrada imune');
insert into TAB_OPCAO_TABELA (ID_OPCAO_TABELA, ID_TABELA, CD_OPCAO_TABELA, DS_OPCAO_TABELA) values (-88006, 88, '05', '05 - Entrada com suspensão');
insert into TAB_OPCAO_TABELA (ID_OPCAO_TABELA, ID_TABELA, CD_OPCAO_TABELA, DS_OPCAO_TABELA) values (-88007, 88, '49', '49 - Outras entradas');
insert into TAB_OPCAO_TABELA (ID_OPCAO_TABELA, ID_TABELA, CD_OPCAO_TABELA, DS_OPCAO_TABELA) values (-88008, 88, '50', '50 - Saída tributada');
insert into TAB_OPCAO_TABELA (ID_OPCAO_TABELA, ID_TABELA, CD_OPCAO_TABELA, DS_OPCAO_TABELA) values (-88009, 88, '51', '51 - Saída tributada com alíquota zero');
insert into TAB_OPCAO_TABELA (ID_OPCAO_TABELA, ID_TABELA, CD_OPCAO_TABELA, DS_OPCAO_TABELA) values (-88010, 88, '52', '52 - Saída isenta');
insert into TAB_OPCAO_TABELA (ID_OPCAO_TABELA, ID_TABELA, CD_OPCAO_TABELA, DS_OPCAO_TABELA) values (-88011, 88, '53', '53 - Saída não tributada');
insert into TAB_OPCAO_TABELA (ID_OPCAO_TABELA, ID_TABELA, CD_OPCAO_TABELA, DS_OPCAO_TABELA) values (-88012, 88, '54', '54 - Saída imune');
insert into TAB_OPCAO_TABELA (ID_OPCAO_TABELA, ID_TABELA, CD_OPCAO_TABELA, DS_OPCAO_TABELA) values (-88013, 88, '55', '55 - Saída com suspensão');
insert into TAB_OPCAO_TABELA (ID_OPCAO_TABELA, ID_TABELA, CD_OPCAO_TABELA, DS_OPCAO_TABELA) values (-88014, 88, '99', '99 - Outras saídas');

insert into TAB_OPCAO_TABELA (ID_OPCAO_TABELA, ID_TABELA, CD_OPCAO_TABELA, DS_OPCAO_TABELA) values (-89001, 89, '01', '01 - Operação tributável com alíquota básica');
insert into TAB_OPCAO_TABELA (ID_OPCAO_TABELA, ID_TABELA, CD_OPCAO_TABELA, DS_OPCAO_TABELA) values (-89002, 89, '02', '02 - Operação tributável com alíquota diferenciada');
insert into TAB_OPCAO_TABELA (ID_OPCAO_TABELA, ID_TABELA, CD_OPCAO_TABELA, DS_OPCAO_TABELA) values (-89003, 89, '03', '03 - Operação tributável com alíquota por unidade de medida de produto');
insert into TAB_OPCAO_TABELA (ID_OPCAO_TABELA, ID_TABELA, CD_OPCAO_TABELA, DS_OPCAO_TABELA) values (-89004, 89, '04', '04 - Operação tributável monofásica - revenda a alíquota zero');
insert into TAB_OPCAO_TABELA (ID_OPCAO_TABELA, ID_TABELA, CD_OPCAO_TABELA, DS_OPCAO_TABELA) values (-89005, 89, '05', '05 - Operação tributável por substituição tributária');
insert into TAB_OPCAO_TABELA (ID_OPCAO_TABELA, ID_TABELA, CD_OPCAO_TABELA, DS_OPCAO_TABELA) values (-89006, 89, '06', '06 - Operação tributável a alíquota zero');
insert into TAB_OPCAO_TABELA (ID_OPCAO_TABELA, ID_TABELA, CD_OPCAO_TABELA, DS_OPCAO_TABELA) values (-89007, 89, '07', '07 - Operação isenta da contribuição');
insert into TAB_OPCAO_TABELA (ID_OPCAO_TABELA, ID_TABELA, CD_OPCAO_TABELA, DS_OPCAO_TABELA) values (-89008, 89, '08', '08 - Operação sem incidência da contribuição');
insert into TAB_OPCAO_TABELA (ID_OPCAO_TABELA, ID_TABELA, CD_OPCAO_TABELA, DS_OPCAO_TABELA) values (-89009, 89, '09', '09 - Operação com suspensão da contribuição');
insert into TAB_OPCAO_TABELA (ID_OPCAO_TABELA, ID_TABELA, CD_OPCAO_TABELA, DS_OPCAO_TABELA) values (-89010, 89, '49', '49 - Outras operações de saída');
insert into TAB_OPCAO_TABELA (ID_OPCAO_TABELA, ID_TABELA, CD_OPCAO_TABELA, DS_OPCAO_TABELA) values (-89011, 89, '50', '50 - Crédito vinculado exclusivamente a receita tributada no mercado interno');
insert into TAB_OPCAO_TABELA (ID_OPCAO_TABELA, ID_TABELA, CD_OPCAO_TABELA, DS_OPCAO_TABELA) values (-89012, 89, '51', '51 - Crédito vinculado exclusivamente a receita não tributada no mercado interno');
insert into TAB_OPCAO_TABELA (ID_OPCAO_TABELA, ID_TABELA, CD_OPCAO_TABELA, DS_OPCAO_TABELA) values (-89013, 89, '52', '52 - Crédito vinculado exclusivamente a receita de exportação');
insert into TAB_OPCAO_TABELA (ID_OPCAO_TABELA, ID_TABELA, CD_OPCAO_TABELA, DS_OPCAO_TABELA) values (-89014, 89, '53', '53 - Crédito vinculado a receitas tributadas e não tributadas no mercado interno');
insert into TAB_OPCAO_TABELA (ID_OPCAO_TABELA, ID_TABELA, CD_OPCAO_TABELA, DS_OPCAO_TABELA) values (-89015, 89, '54', '54 - Crédito vinculado a receitas tributadas, interno e exportação');
insert into TAB_OPCAO_TABELA (ID_OPCAO_TABELA, ID_TABELA, CD_OPCAO_TABELA, DS_OPCAO_TABELA) values (-89016, 89, '55', '55 - Crédito vinculado a receitas não tributadas, interno e exportação');
insert into TAB_OPCAO_TABELA (ID_OPCAO_TABELA, ID_TABELA, CD_OPCAO_TABELA, DS_OPCAO_TABELA) values (-89017, 89, '56', '56 - Crédito vinculado a receitas tributadas e não tributadas no mercado interno e de exportação');
insert into TAB_OPCAO_TABELA (ID_OPCAO_TABELA, ID_TABELA, CD_OPCAO_TABELA, DS_OPCAO_TABELA) values (-89018, 89, '60', '60 - Créd. presumido - aquisição vinculada só a receita tributada no mercado interno');
insert into TAB_OPCAO_TABELA (ID_OPCAO_TABELA, ID_TABELA, CD_OPCAO_TABELA, DS_OPCAO_TABELA) values (-89019, 89, '61', '61 - Créd. presumido - aquisição vinculada só a receita não tributada no mercado interno');
insert into TAB_OPCAO_TABELA (ID_OPCAO_TABELA, ID_TABELA, CD_OPCAO_TABELA, DS_OPCAO_TABELA) values (-89020, 89, '62', '62 - Créd. presumido - aquisição vinculada só a receita de exportação');
insert into TAB_OPCAO_TABELA (ID_OPCAO_TABELA, ID_TABELA, CD_OPCAO_TABELA, DS_OPCAO_TABELA) values (-89021, 89, '63', '63 - Créd. presumido - aquisição vinculada a receitas tributadas e não tributadas no mercado interno');
insert into TAB_OPCAO_TABELA (ID_OPCAO_TABELA, ID_TABELA, CD_OPCAO_TABELA, DS_OPCAO_TABELA) values (-89022, 89, '64', '64 - Créd. presumido - aquisição vinculada a receitas tributadas, interno e exportação');
insert into TAB_OPCAO_TABELA (ID_OPCAO_TABELA, ID_TABELA, CD_OPCAO_TABELA, DS_OPCAO_TABELA) values (-89023, 89, '65', '65 - Créd. presumido - aquisição vinculada a receitas não tributadas, interno e exportação');
insert into TAB_OPCAO_TABELA (ID_OPCAO_TABELA, ID_TABELA, CD_OPCAO_TABELA, DS_OPCAO_TABELA) values (-89024, 89, '66', '66 - Créd. presumido - aquisição vinculada a receitas trib. e não trib., interno e exportação');
insert into TAB_OPCAO_TABELA (ID_OPCAO_TABELA, ID_TABELA, CD_OPCAO_TABELA, DS_OPCAO_TABELA) values (-89025, 89, '67', '67 - Crédito presumido - outras operações');
insert into TAB_OPCAO_TABELA (ID_OPCAO_TABELA, ID_TABELA, CD_OPCAO_TABELA, DS_OPCAO_TABELA) values (-89026, 89, '70', '70 - Operação de aquisição sem direito a crédito');
insert into TAB_OPCAO_TABELA (ID_OPCAO_TABELA, ID_TABELA, CD_OPCAO_TABELA, DS_OPCAO_TABELA) values (-89027, 89, '71', '71 - Operação de aquisição com isenção');
insert into TAB_OPCAO_TABELA (ID_OPCAO_TABELA, ID_TABELA, CD_OPCAO_TABELA, DS_OPCAO_TABELA) values (-89028, 89, '72', '72 - Operação de aquisição com suspensão');
insert into TAB_OPCAO_TABELA (ID_OPCAO_TABELA, ID_TABELA, CD_OPCAO_TABELA, DS_OPCAO_TABELA) values (-89029, 89, '73', '73 - Operação de aquisição a alíquota zero');
insert into TAB_OPCAO_TABELA (ID_OPCAO_TABELA, ID_TABELA, CD_OPCAO_TABELA, DS_OPCAO_TABELA) values (-89030, 89, '74', '74 - Operação de aquisição sem incidência da contribuição');
insert into TAB_OPCAO_TABELA (ID_OPCAO_TABELA, ID_TABELA, CD_OPCAO_TABELA, DS_OPCAO_TABELA) values (-89031, 89, '75', '75 - Operação de aquisição por substituição tributária');
insert into TAB_OPCAO_TABELA (ID_OPCAO_TABELA, ID_TABELA, CD_OPCAO_TABELA, DS_OPCAO_TABELA) values (-89032, 89, '98', '98 - Outras operações de entrada');
insert into TAB_OPCAO_TABELA (ID_OPCAO_TABELA, ID_TABELA, CD_OPCAO_TABELA, DS_OPCAO_TABELA) values (-89033, 89, '99', '99 - Outras operações');

insert into TAB_OPCAO_TABELA (ID_OPCAO_TABELA, ID_TABELA, CD_OPCAO_TABELA, DS_OPCAO_TABELA) values (-90001, 90, '01', '01 - Operação tributável com alíquota básica');
insert into TAB_OPCAO_TABELA (ID_OPCAO_TABELA, ID_TABELA, CD_OPCAO_TABELA, DS_OPCAO_TABELA) values (-90002, 90, '02', '02 - Operação tributável com alíquota diferenciada');
insert into TAB_OPCAO_TABELA (ID_OPCAO_TABELA, ID_TABELA, CD_OPCAO_TABELA, DS_OPCAO_TABELA) values (-90003, 90, '03', '03 - Operação tributável com alíquota por unidade de medida de produto');
insert into TAB_OPCAO_TABELA (ID_OPCAO_TABELA, ID_TABELA, CD_OPCAO_TABELA, DS_OPCAO_TABELA) values (-90004, 90, '04', '04 - Operação tributável monofásica - revenda a alíquota zero');
insert into TAB_OPCAO_TABELA (ID_OPCAO_TABELA, ID_TABELA, CD_OPCAO_TABELA, DS_OPCAO_TABELA) values (-90005, 90, '05', '05 - Operação tributável por substituição tributária');
insert into TAB_OPCAO_TABELA (ID_OPCAO_TABELA, ID_TABELA, CD_OPCAO_TABELA, DS_OPCAO_TABELA) values (-90006, 90, '06', '06 - Operação tributável a alíquota zero');
insert into TAB_OPCAO_TABELA (ID_OPCAO_TABELA, ID_TABELA, CD_OPCAO_TABELA, DS_OPCAO_TABELA) values (-90007, 90, '07', '07 - Operação isenta da contribuição');
insert into TAB_OPCAO_TABELA (ID_OPCAO_TABELA, ID_TABELA, CD_OPCAO_TABELA, DS_OPCAO_TABELA) values (-90008, 90, '08', '08 - Operação sem incidência da contribuição');
insert into TAB_OPCAO_TABELA (ID_OPCAO_TABELA, ID_TABELA, CD_OPCAO_TABELA, DS_OPCAO_TABELA) values (-90009, 90, '09', '09 - Operação com suspensão da contribuição');
insert into TAB_OPCAO_TABELA (ID_OPCAO_TABELA, ID_TABELA, CD_OPCAO_TABELA, DS_OPCAO_TABELA) values (-90010, 90, '49', '49 - Outras operações de saída');
insert into TAB_OPCAO_TABELA (ID_OPCAO_TABELA, ID_TABELA, CD_OPCAO_TABELA, DS_OPCAO_TABELA) values (-90011, 90, '50', '50 - Crédito vinculado exclusivamente a receita tributada no mercado interno');
insert into TAB_OPCAO_TABELA (ID_OPCAO_TABELA, ID_TABELA, CD_OPCAO_TABELA, DS_OPCAO_TABELA) values (-90012, 90, '51', '51 - Crédito vinculado exclusivamente a receita não tributada no mercado interno');
insert into TAB_OPCAO_TABELA (ID_OPCAO_TABELA, ID_TABELA, CD_OPCAO_TABELA, DS_OPCAO_TABELA) values (-90013, 90, '52', '52 - Crédito vinculado exclusivamente a receita de exportação');
insert into TAB_OPCAO_TABELA (ID_OPCAO_TABELA, ID_TABELA, CD_OPCAO_TABELA, DS_OPCAO_TABELA) values (-90014, 90, '53', '53 - Crédito vinculado a receitas tributadas e não tributadas no mercado interno');
insert into TAB_OPCAO_TABELA (ID_OPCAO_TABELA, ID_TABELA, CD_OPCAO_TABELA, DS_OPCAO_TABELA) values (-90015, 90, '54', '54 - Crédito vinculado a receitas tributadas, interno e exportação');
insert into TAB_OPCAO_TABELA (ID_OPCAO_TABELA, ID_TABELA, CD_OPCAO_TABELA, DS_OPCAO_TABELA) values (-90016, 90, '55', '55 - Crédito vinculado a receitas não tributadas, interno e exportação');
insert into TAB_OPCAO_TABELA (ID_OPCAO_TABELA, ID_TABELA, CD_OPCAO_TABELA, DS_OPCAO_TABELA) values (-90017, 90, '56', '56 - Crédito vinculado a receitas tributadas e não tributadas no mercado interno e de exportação');
insert into TAB_OPCAO_TABELA (ID_OPCAO_TABELA, ID_TABELA, CD_OPCAO_TABELA, DS_OPCAO_TABELA) values (-90018, 90, '60', '60 - Créd. presumido - aquisição vinculada só a receita tributada no mercado interno');
insert into TAB_OPCAO_TABELA (ID_OPCAO_TABELA, ID_TABELA, CD_OPCAO_TABELA, DS_OPCAO_TABELA) values (-90019, 90, '61', '61 - Créd. presumido - aquisição vinculada só a receita não tributada no mercado interno');
insert into TAB_OPCAO_TABELA (ID_OPCAO_TABELA, ID_TABELA, CD_OPCAO_TABELA, DS_OPCAO_TABELA) values (-90020, 90, '62', '62 - Créd. presumido - aquisição vinculada só a receita de exportação');
insert into TAB_OPCAO_TABELA (ID_OPCAO_TABELA, ID_TABELA, CD_OPCAO_TABELA, DS_OPCAO_TABELA) values (-90021, 90, '63', '63 - Créd. presumido - aquisição vinculada a receitas tributadas e não tributadas no mercado interno');
insert into TAB_OPCAO_TABELA (ID_OPCAO_TABELA, ID_TABELA, CD_OPCAO_TABELA, DS_OPCAO_TABELA) values (-90022, 90, '64', '64 - Créd. presumido - aquisição vinculada a receitas tributadas, interno e exportação');
insert into TAB_OPCAO_TABELA (ID_OPCAO_TABELA, ID_TABELA, CD_OPCAO_TABELA, DS_OPCAO_TABELA) values (-90023, 90, '65', '65 - Créd. presumido - aquisição vinculada a receitas não tributadas, interno e exportação');
insert into TAB_OPCAO_TABELA (ID_OPCAO_TABELA, ID_TABELA, CD_OPCAO_TABELA, DS_OPCAO_TABELA) values (-90024, 90, '66', '66 - Créd. presumido - aquisição vinculada a receitas trib. e não trib., interno e exportação');
insert into TAB_OPCAO_TABELA (ID_OPCAO_TABELA, ID_TABELA, CD_OPCAO_TABELA, DS_OPCAO_TABELA) values (-90025, 90, '67', '67 - Crédito presumido - outras operações');
insert into TAB_OPCAO_TABELA (ID_OPCAO_TABELA, ID_TABELA, CD_OPCAO_TABELA, DS_OPCAO_TABELA) values (-90026, 90, '70', '70 - Operação de aquisição sem direito a crédito');
insert into TAB_OPCAO_TABELA (ID_OPCAO_TABELA, ID_TABELA, CD_OPCAO_TABELA, DS_OPCAO_TABELA) values (-90027, 90, '71', '71 - Operação de aquisição com isenção');
insert into TAB_OPCAO_TABELA (ID_OPCAO_TABELA, ID_TABELA, CD_OPCAO_TABELA, DS_OPCAO_TABELA) values (-90028, 90, '72', '72 - Operação de aquisição com suspensão');
insert into TAB_OPCAO_TABELA (ID_OPCAO_TABELA, ID_TABELA, CD_OPCAO_TABELA, DS_OPCAO_TABELA) values (-90029, 90, '73', '73 - Operação de aquisição a alíquota zero');
insert into TAB_OPCAO_TABELA (ID_OPCAO_TABELA, ID_TABELA, CD_OPCAO_TABELA, DS_OPCAO_TABELA) values (-90030, 90, '74', '74 - Operação de aquisição sem incidência da contribuição');
insert into TAB_OPCAO_TABELA (ID_OPCAO_TABELA, ID_TABELA, CD_OPCAO_TABELA, DS_OPCAO_TABELA) values (-90031, 90, '75', '75 - Operação de aquisição por substituição tributária');
insert into TAB_OPCAO_TABELA (ID_OPCAO_TABELA, ID_TABELA, CD_OPCAO_TABELA, DS_OPCAO_TABELA) values (-90032, 90, '98', '98 - Outras operações de entrada');
insert into TAB_OPCAO_TABELA (ID_OPCAO_TABELA, ID_TABELA, CD_OPCAO_TABELA, DS_OPCAO_TABELA) values (-90033, 90, '99', '99 - Outras operações');
