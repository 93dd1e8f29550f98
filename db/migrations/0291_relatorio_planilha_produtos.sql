-- The fixed sheet of the products for sale, published from the products
-- menu: a model of type 2, whose only settings are its publication.
insert into TAB_RELATORIO (ID_RELATORIO, NM_RELATORIO, ST_ATIVO, HO_PUBLICACAO, QT_MESES_PUBLICACAO, ID_TP_RELATORIO)
values (-1, 'Produtos Disponíveis para Venda', 'N', '00:00', 0, 2);
