-- The participation of product owners in the items sold: one row per sold
-- item line and owner, with the sale's data and the value due to the owner.
-- Rebuilt a month at a time (by DT_EMISSAO) by the participation update.
create table MOV_PARTICIPA_NF (
    ID_PARTICIPA_NF                 integer not null,
    ID_FORNECEDOR                   integer,
    ID_PRODUTO                      integer,
    ID_NF_COMERCIO                  integer,
    DT_EMISSAO                      date,
    NO_NF                           integer,
    ID_CLIENTE                      integer,
    ID_PLANO_PAGTO                  integer,
    QT_VENDA                        numeric(9,3),
    VL_UNITARIO                     numeric(18,4),
    VL_TOTAL                        numeric(18,2),
    VL_PARTICIPA                    numeric(18,2),
    constraint PK_MOV_PARTICIPA_NF primary key (ID_PARTICIPA_NF)
);
create index IX_MOV_PARTICIPA_NF_EMISSAO on MOV_PARTICIPA_NF (DT_EMISSAO);
create index IX_MOV_PARTICIPA_NF_FORNEC on MOV_PARTICIPA_NF (ID_FORNECEDOR);

-- List 48, the participation types of a product: the product register
-- stores the ids, the participation runs read the codes.
update or insert into TAB_OPCAO_TABELA (ID_OPCAO_TABELA, ID_TABELA, CD_OPCAO_TABELA, DS_OPCAO_TABELA) values (-1, 48, '1', 'Fixa') matching (ID_OPCAO_TABELA);
update or insert into TAB_OPCAO_TABELA (ID_OPCAO_TABELA, ID_TABELA, CD_OPCAO_TABELA, DS_OPCAO_TABELA) values (-2, 48, '2', 'Variável') matching (ID_OPCAO_TABELA);
