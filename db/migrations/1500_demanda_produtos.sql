-- The demand lists of the products (options 59 demand types, 60 ABC
-- classes, 61 forecast methods, 62 suggested actions, 65 forecast
-- situations), whose keys the demand rules rely on; the ABC ranking's work
-- table, one per attachment; and the month indexes of the demand tables.

update or insert into TAB_OPCAO_TABELA (ID_OPCAO_TABELA, ID_TABELA, CD_OPCAO_TABELA, DS_OPCAO_TABELA) values (-167, 59, '1', 'Em Avaliação') matching (ID_OPCAO_TABELA);
update or insert into TAB_OPCAO_TABELA (ID_OPCAO_TABELA, ID_TABELA, CD_OPCAO_TABELA, DS_OPCAO_TABELA) values (-168, 59, '2', 'Regular') matching (ID_OPCAO_TABELA);
update or insert into TAB_OPCAO_TABELA (ID_OPCAO_TABELA, ID_TABELA, CD_OPCAO_TABELA, DS_OPCAO_TABELA) values (-169, 59, '3', 'Irregular') matching (ID_OPCAO_TABELA);
update or insert into TAB_OPCAO_TABELA (ID_OPCAO_TABELA, ID_TABELA, CD_OPCAO_TABELA, DS_OPCAO_TABELA) values (-170, 59, '4', 'Alto Risco') matching (ID_OPCAO_TABELA);
update or insert into TAB_OPCAO_TABELA (ID_OPCAO_TABELA, ID_TABELA, CD_OPCAO_TABELA, DS_OPCAO_TABELA) values (-171, 60, 'A', 'A') matching (ID_OPCAO_TABELA);
update or insert into TAB_OPCAO_TABELA (ID_OPCAO_TABELA, ID_TABELA, CD_OPCAO_TABELA, DS_OPCAO_TABELA) values (-172, 60, 'B', 'B') matching (ID_OPCAO_TABELA);
update or insert into TAB_OPCAO_TABELA (ID_OPCAO_TABELA, ID_TABELA, CD_OPCAO_TABELA, DS_OPCAO_TABELA) values (-173, 60, 'C', 'C') matching (ID_OPCAO_TABELA);
update or insert into TAB_OPCAO_TABELA (ID_OPCAO_TABELA, ID_TABELA, CD_OPCAO_TABELA, DS_OPCAO_TABELA) values (-174, 61, '1', 'Último mês') matching (ID_OPCAO_TABELA);
update or insert into TAB_OPCAO_TABELA (ID_OPCAO_TABELA, ID_TABELA, CD_OPCAO_TABELA, DS_OPCAO_TABELA) values (-175, 61, '2', 'Média dos últimos 3 meses') matching (ID_OPCAO_TABELA);
update or insert into TAB_OPCAO_TABELA (ID_OPCAO_TABELA, ID_TABELA, CD_OPCAO_TABELA, DS_OPCAO_TABELA) values (-176, 61, '3', 'Média dos últimos 6 meses') matching (ID_OPCAO_TABELA);
update or insert into TAB_OPCAO_TABELA (ID_OPCAO_TABELA, ID_TABELA, CD_OPCAO_TABELA, DS_OPCAO_TABELA) values (-177, 61, '4', 'Média dos últimos 12 meses') matching (ID_OPCAO_TABELA);
update or insert into TAB_OPCAO_TABELA (ID_OPCAO_TABELA, ID_TABELA, CD_OPCAO_TABELA, DS_OPCAO_TABELA) values (-178, 61, '5', 'Mesmo mês do ano anterior') matching (ID_OPCAO_TABELA);
update or insert into TAB_OPCAO_TABELA (ID_OPCAO_TABELA, ID_TABELA, CD_OPCAO_TABELA, DS_OPCAO_TABELA) values (-179, 61, '6', 'Último crescimento') matching (ID_OPCAO_TABELA);
update or insert into TAB_OPCAO_TABELA (ID_OPCAO_TABELA, ID_TABELA, CD_OPCAO_TABELA, DS_OPCAO_TABELA) values (-180, 61, '7', 'Crescimento em 4 meses') matching (ID_OPCAO_TABELA);
update or insert into TAB_OPCAO_TABELA (ID_OPCAO_TABELA, ID_TABELA, CD_OPCAO_TABELA, DS_OPCAO_TABELA) values (-181, 61, '8', 'Crescimento em 7 meses') matching (ID_OPCAO_TABELA);
update or insert into TAB_OPCAO_TABELA (ID_OPCAO_TABELA, ID_TABELA, CD_OPCAO_TABELA, DS_OPCAO_TABELA) values (-182, 61, '9', 'Crescimento em 13 meses') matching (ID_OPCAO_TABELA);
update or insert into TAB_OPCAO_TABELA (ID_OPCAO_TABELA, ID_TABELA, CD_OPCAO_TABELA, DS_OPCAO_TABELA) values (-183, 61, '10', 'Sazonal') matching (ID_OPCAO_TABELA);
update or insert into TAB_OPCAO_TABELA (ID_OPCAO_TABELA, ID_TABELA, CD_OPCAO_TABELA, DS_OPCAO_TABELA) values (-184, 62, '1', 'Comprar') matching (ID_OPCAO_TABELA);
update or insert into TAB_OPCAO_TABELA (ID_OPCAO_TABELA, ID_TABELA, CD_OPCAO_TABELA, DS_OPCAO_TABELA) values (-185, 62, '2', 'Estoque normal') matching (ID_OPCAO_TABELA);
update or insert into TAB_OPCAO_TABELA (ID_OPCAO_TABELA, ID_TABELA, CD_OPCAO_TABELA, DS_OPCAO_TABELA) values (-186, 62, '3', 'Estoque em excesso') matching (ID_OPCAO_TABELA);
update or insert into TAB_OPCAO_TABELA (ID_OPCAO_TABELA, ID_TABELA, CD_OPCAO_TABELA, DS_OPCAO_TABELA) values (-187, 62, '4', 'Prazo indeterminado') matching (ID_OPCAO_TABELA);
update or insert into TAB_OPCAO_TABELA (ID_OPCAO_TABELA, ID_TABELA, CD_OPCAO_TABELA, DS_OPCAO_TABELA) values (-189, 65, '1', 'Não calculada') matching (ID_OPCAO_TABELA);
update or insert into TAB_OPCAO_TABELA (ID_OPCAO_TABELA, ID_TABELA, CD_OPCAO_TABELA, DS_OPCAO_TABELA) values (-190, 65, '2', 'Calculada pelo histórico') matching (ID_OPCAO_TABELA);
update or insert into TAB_OPCAO_TABELA (ID_OPCAO_TABELA, ID_TABELA, CD_OPCAO_TABELA, DS_OPCAO_TABELA) values (-191, 65, '3', 'Calculada com previsão anterior') matching (ID_OPCAO_TABELA);
update or insert into TAB_OPCAO_TABELA (ID_OPCAO_TABELA, ID_TABELA, CD_OPCAO_TABELA, DS_OPCAO_TABELA) values (-192, 65, '4', 'Calculada com meses sem informação') matching (ID_OPCAO_TABELA);
update or insert into TAB_OPCAO_TABELA (ID_OPCAO_TABELA, ID_TABELA, CD_OPCAO_TABELA, DS_OPCAO_TABELA) values (-193, 65, '5', 'Sem informação para calcular') matching (ID_OPCAO_TABELA);
update or insert into TAB_OPCAO_TABELA (ID_OPCAO_TABELA, ID_TABELA, CD_OPCAO_TABELA, DS_OPCAO_TABELA) values (-194, 65, '6', 'Alterada manualmente') matching (ID_OPCAO_TABELA);
update or insert into TAB_OPCAO_TABELA (ID_OPCAO_TABELA, ID_TABELA, CD_OPCAO_TABELA, DS_OPCAO_TABELA) values (-195, 65, '7', 'Resultado acima do limite') matching (ID_OPCAO_TABELA);

create global temporary table TMP_PRODUTO_ABC (
    ID_PRODUTO_ABC                  integer not null,
    VL_VENDA                        numeric(18,2),
    VL_VENDA_ACUMULADA              numeric(18,2),
    PO_VENDA_ACUMULADA              numeric(9,2),
    CT_CLASSE_ABC                   char(1),
    constraint PK_TMP_PRODUTO_ABC primary key (ID_PRODUTO_ABC)
) on commit preserve rows;

create index IX_MOV_DEMANDA_PRODUTO_MES on MOV_DEMANDA_PRODUTO (NO_ANO, NO_MES);
create index IX_MOV_DEMANDA_PREVISTA_ANO_MES on MOV_DEMANDA_PREVISTA (NO_ANO, NO_MES);
