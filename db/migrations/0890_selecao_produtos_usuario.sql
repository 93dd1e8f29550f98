-- The products a user selected in the stock rebuild (option 4) for its
-- complete update (option 5): each user's own list, apart from the shared
-- selection mark of the product register.
create table TMP_PRODUTO_SELECIONADO_USUARIO (
    ID_USUARIO                      integer not null,
    ID_PRODUTO                      integer not null,
    constraint PK_TMP_PRODUTO_SEL_USUARIO primary key (ID_USUARIO, ID_PRODUTO)
);
