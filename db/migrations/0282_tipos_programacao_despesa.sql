-- The schedule types of the scheduled expenses (list 46 of the option
-- lists). The code decides the recurrence and which fields of the schedule
-- count: 1 once, on the start date; 2 every day (also Saturdays, Sundays
-- when marked); 3 every week on one weekday; 4 every month on one day; 5
-- every year on one day and month. Keys follow the lists' convention:
-- minus (list x 1000 + code).
insert into TAB_OPCAO_TABELA (ID_OPCAO_TABELA, ID_TABELA, CD_OPCAO_TABELA, DS_OPCAO_TABELA) values (-46001, 46, '1', 'Uma Vez');
insert into TAB_OPCAO_TABELA (ID_OPCAO_TABELA, ID_TABELA, CD_OPCAO_TABELA, DS_OPCAO_TABELA) values (-46002, 46, '2', 'Diária');
insert into TAB_OPCAO_TABELA (ID_OPCAO_TABELA, ID_TABELA, CD_OPCAO_TABELA, DS_OPCAO_TABELA) values (-46003, 46, '3', 'Semanal');
insert into TAB_OPCAO_TABELA (ID_OPCAO_TABELA, ID_TABELA, CD_OPCAO_TABELA, DS_OPCAO_TABELA) values (-46004, 46, '4', 'Mensal');
insert into TAB_OPCAO_TABELA (ID_OPCAO_TABELA, ID_TABELA, CD_OPCAO_TABELA, DS_OPCAO_TABELA) values (-46005, 46, '5', 'Anual');
