-- The units of a product's shelf life (list 49), which the product register
-- offers and the package labels print beside the number in its small box
-- ("12 M"). The register kept 1, 2 and 3 for days, months and years, keys
-- that belong to another list: a product's unit moves to the row of its own
-- list.

update or insert into TAB_OPCAO_TABELA (ID_OPCAO_TABELA, ID_TABELA, CD_OPCAO_TABELA, DS_OPCAO_TABELA)
  values (-49001, 49, 'D', 'Dias') matching (ID_OPCAO_TABELA);
update or insert into TAB_OPCAO_TABELA (ID_OPCAO_TABELA, ID_TABELA, CD_OPCAO_TABELA, DS_OPCAO_TABELA)
  values (-49002, 49, 'M', 'Meses') matching (ID_OPCAO_TABELA);
update or insert into TAB_OPCAO_TABELA (ID_OPCAO_TABELA, ID_TABELA, CD_OPCAO_TABELA, DS_OPCAO_TABELA)
  values (-49003, 49, 'A', 'Anos') matching (ID_OPCAO_TABELA);

update CAD_PRODUTO p set p.ID_TP_VALIDADE = -49000 - p.ID_TP_VALIDADE
  where p.ID_TP_VALIDADE in (1, 2, 3)
    and not exists (select 1 from TAB_OPCAO_TABELA o where o.ID_OPCAO_TABELA = p.ID_TP_VALIDADE and o.ID_TABELA = 49);
