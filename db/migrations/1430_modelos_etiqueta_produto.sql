-- The product label models (options table 68): the label sheets, the
-- matrix-printer text labels and the thermal printers' jobs. The key says
-- what each model prints; a row already present (same key) is rewritten.

update or insert into TAB_OPCAO_TABELA (ID_OPCAO_TABELA, ID_TABELA, CD_OPCAO_TABELA, DS_OPCAO_TABELA, DS_OBS) values (-212, 68, '1', 'Folha A4 - 3 colunas (margem superior 8,0 mm)', null) matching (ID_OPCAO_TABELA);
update or insert into TAB_OPCAO_TABELA (ID_OPCAO_TABELA, ID_TABELA, CD_OPCAO_TABELA, DS_OPCAO_TABELA, DS_OBS) values (-213, 68, '2', 'Folha A4 - 3 colunas (margem superior 8,5 mm)', null) matching (ID_OPCAO_TABELA);
update or insert into TAB_OPCAO_TABELA (ID_OPCAO_TABELA, ID_TABELA, CD_OPCAO_TABELA, DS_OPCAO_TABELA, DS_OBS) values (-214, 68, '3', 'Folha 210 x 305 mm - 3 colunas (margem esquerda 10,5 mm)', null) matching (ID_OPCAO_TABELA);
update or insert into TAB_OPCAO_TABELA (ID_OPCAO_TABELA, ID_TABELA, CD_OPCAO_TABELA, DS_OPCAO_TABELA, DS_OBS) values (-215, 68, '4', 'Folha 210 x 305 mm - 3 colunas (margem esquerda 7,0 mm)', null) matching (ID_OPCAO_TABELA);
update or insert into TAB_OPCAO_TABELA (ID_OPCAO_TABELA, ID_TABELA, CD_OPCAO_TABELA, DS_OPCAO_TABELA, DS_OBS) values (-216, 68, '5', 'Impressora matricial', null) matching (ID_OPCAO_TABELA);
update or insert into TAB_OPCAO_TABELA (ID_OPCAO_TABELA, ID_TABELA, CD_OPCAO_TABELA, DS_OPCAO_TABELA, DS_OBS) values (-217, 68, '6', 'Impressora térmica Zebra (EPL2)', null) matching (ID_OPCAO_TABELA);
update or insert into TAB_OPCAO_TABELA (ID_OPCAO_TABELA, ID_TABELA, CD_OPCAO_TABELA, DS_OPCAO_TABELA, DS_OBS) values (-218, 68, '7', 'Folha A4 - 2 colunas com foto', null) matching (ID_OPCAO_TABELA);
update or insert into TAB_OPCAO_TABELA (ID_OPCAO_TABELA, ID_TABELA, CD_OPCAO_TABELA, DS_OPCAO_TABELA, DS_OBS) values (-219, 68, '8', 'Ficha de prateleira - 2 por página', null) matching (ID_OPCAO_TABELA);
update or insert into TAB_OPCAO_TABELA (ID_OPCAO_TABELA, ID_TABELA, CD_OPCAO_TABELA, DS_OPCAO_TABELA, DS_OBS) values (-220, 68, '9', 'Impressora térmica Argox (PPLA)', null) matching (ID_OPCAO_TABELA);
