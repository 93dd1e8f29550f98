-- Every user's product selection starts from the list the installation
-- had when it was one for everybody.
insert into TAB_PRODUTO_SELECIONADO (ID_USUARIO, ID_PRODUTO)
    select u.ID_USUARIO, p.ID_PRODUTO from SIS_USUARIO u cross join CAD_PRODUTO p where p.ST_SELECIONADO = 'S';
