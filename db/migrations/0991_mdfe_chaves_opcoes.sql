-- Keys of the MDF-e's CIOT and driver rows from generators of their own.

execute procedure SIS_GERADOR_CHAVE('MOV_MDF_CIOT', 'ID_MDF_CIOT', 'GEN_MOV_MDF_CIOT_ID', 'MOV_MDF_CIOT_BI', 1);
execute procedure SIS_GERADOR_CHAVE('MOV_MDF_CONDUTOR', 'ID_MDF_CONDUTOR', 'GEN_MOV_MDF_CONDUTOR_ID', 'MOV_MDF_CONDUTOR_BI', 1);

-- The option lists of the road vehicles: wheel type (81), body type (82)
-- and owner type (83). The code is the value the MDF-e's road modal
-- carries.
update or insert into TAB_OPCAO_TABELA (ID_OPCAO_TABELA, ID_TABELA, CD_OPCAO_TABELA, DS_OPCAO_TABELA) values (-81001, 81, '01', 'Truck') matching (ID_OPCAO_TABELA);
update or insert into TAB_OPCAO_TABELA (ID_OPCAO_TABELA, ID_TABELA, CD_OPCAO_TABELA, DS_OPCAO_TABELA) values (-81002, 81, '02', 'Toco') matching (ID_OPCAO_TABELA);
update or insert into TAB_OPCAO_TABELA (ID_OPCAO_TABELA, ID_TABELA, CD_OPCAO_TABELA, DS_OPCAO_TABELA) values (-81003, 81, '03', 'Cavalo Mecânico') matching (ID_OPCAO_TABELA);
update or insert into TAB_OPCAO_TABELA (ID_OPCAO_TABELA, ID_TABELA, CD_OPCAO_TABELA, DS_OPCAO_TABELA) values (-81004, 81, '04', 'VAN') matching (ID_OPCAO_TABELA);
update or insert into TAB_OPCAO_TABELA (ID_OPCAO_TABELA, ID_TABELA, CD_OPCAO_TABELA, DS_OPCAO_TABELA) values (-81005, 81, '05', 'Utilitário') matching (ID_OPCAO_TABELA);
update or insert into TAB_OPCAO_TABELA (ID_OPCAO_TABELA, ID_TABELA, CD_OPCAO_TABELA, DS_OPCAO_TABELA) values (-81006, 81, '06', 'Outros') matching (ID_OPCAO_TABELA);
update or insert into TAB_OPCAO_TABELA (ID_OPCAO_TABELA, ID_TABELA, CD_OPCAO_TABELA, DS_OPCAO_TABELA) values (-82000, 82, '00', 'Não aplicável') matching (ID_OPCAO_TABELA);
update or insert into TAB_OPCAO_TABELA (ID_OPCAO_TABELA, ID_TABELA, CD_OPCAO_TABELA, DS_OPCAO_TABELA) values (-82001, 82, '01', 'Aberta') matching (ID_OPCAO_TABELA);
update or insert into TAB_OPCAO_TABELA (ID_OPCAO_TABELA, ID_TABELA, CD_OPCAO_TABELA, DS_OPCAO_TABELA) values (-82002, 82, '02', 'Fechada/Baú') matching (ID_OPCAO_TABELA);
update or insert into TAB_OPCAO_TABELA (ID_OPCAO_TABELA, ID_TABELA, CD_OPCAO_TABELA, DS_OPCAO_TABELA) values (-82003, 82, '03', 'Granelera') matching (ID_OPCAO_TABELA);
update or insert into TAB_OPCAO_TABELA (ID_OPCAO_TABELA, ID_TABELA, CD_OPCAO_TABELA, DS_OPCAO_TABELA) values (-82004, 82, '04', 'Porta Container') matching (ID_OPCAO_TABELA);
update or insert into TAB_OPCAO_TABELA (ID_OPCAO_TABELA, ID_TABELA, CD_OPCAO_TABELA, DS_OPCAO_TABELA) values (-82005, 82, '05', 'Sider') matching (ID_OPCAO_TABELA);
update or insert into TAB_OPCAO_TABELA (ID_OPCAO_TABELA, ID_TABELA, CD_OPCAO_TABELA, DS_OPCAO_TABELA) values (-83000, 83, '0', 'TAC Agregado') matching (ID_OPCAO_TABELA);
update or insert into TAB_OPCAO_TABELA (ID_OPCAO_TABELA, ID_TABELA, CD_OPCAO_TABELA, DS_OPCAO_TABELA) values (-83001, 83, '1', 'TAC Independente') matching (ID_OPCAO_TABELA);
update or insert into TAB_OPCAO_TABELA (ID_OPCAO_TABELA, ID_TABELA, CD_OPCAO_TABELA, DS_OPCAO_TABELA) values (-83002, 83, '2', 'Outros') matching (ID_OPCAO_TABELA);
