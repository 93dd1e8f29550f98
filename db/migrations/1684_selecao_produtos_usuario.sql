-- The product selection list belongs to the user who makes it: two users
-- choosing products at the same time no longer undo each other's marks,
-- and a demand run over "the selected products" takes its own user's.
create table TAB_PRODUTO_SELECIONADO (
    ID_USUARIO                      integer not null,
    ID_PRODUTO                      integer not null,
    constraint PK_TAB_PRODUTO_SELECIONADO primary key (ID_USUARIO, ID_PRODUTO),
    constraint FK_TAB_PRODUTO_SELECIONADO_PRO foreign key (ID_PRODUTO) references CAD_PRODUTO (ID_PRODUTO)
        on delete cascade
);
