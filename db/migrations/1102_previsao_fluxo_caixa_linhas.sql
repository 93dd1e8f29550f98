-- The lock row of the cash-flow forecast runs.
insert into SIS_TRAVA_PREVISAO (NM_TRAVA, DH_INICIO) values ('FLUXO_CAIXA', null);

-- The weekdays of the weekly scheduled expenses (list 47 of the option
-- lists): 1 Sunday up to 7 Saturday. Keys: minus (list x 1000 + code).
insert into TAB_OPCAO_TABELA (ID_OPCAO_TABELA, ID_TABELA, CD_OPCAO_TABELA, DS_OPCAO_TABELA) values (-47001, 47, '1', 'Domingo');
insert into TAB_OPCAO_TABELA (ID_OPCAO_TABELA, ID_TABELA, CD_OPCAO_TABELA, DS_OPCAO_TABELA) values (-47002, 47, '2', 'Segunda-feira');
insert into TAB_OPCAO_TABELA (ID_OPCAO_TABELA, ID_TABELA, CD_OPCAO_TABELA, DS_OPCAO_TABELA) values (-47003, 47, '3', 'Terça-feira');
insert into TAB_OPCAO_TABELA (ID_OPCAO_TABELA, ID_TABELA, CD_OPCAO_TABELA, DS_OPCAO_TABELA) values (-47004, 47, '4', 'Quarta-feira');
insert into TAB_OPCAO_TABELA (ID_OPCAO_TABELA, ID_TABELA, CD_OPCAO_TABELA, DS_OPCAO_TABELA) values (-47005, 47, '5', 'Quinta-feira');
insert into TAB_OPCAO_TABELA (ID_OPCAO_TABELA, ID_TABELA, CD_OPCAO_TABELA, DS_OPCAO_TABELA) values (-47006, 47, '6', 'Sexta-feira');
insert into TAB_OPCAO_TABELA (ID_OPCAO_TABELA, ID_TABELA, CD_OPCAO_TABELA, DS_OPCAO_TABELA) values (-47007, 47, '7', 'Sábado');
