-- The work tables of the customer ABC curve, of the customers who did not
-- buy and of the new customers. Private to the attachment that fills them
-- (a run and its workbooks use one), so two workstations running at once
-- never see each other's rows; kept until the attachment ends.
create generator GEN_TMP_ABC_PLANILHA;
create generator GEN_TMP_ABC_CLIENTE;
create generator GEN_TMP_ABC_PRODUTO;

create global temporary table TMP_ABC_PLANILHA (
    ID_ABC_PLANILHA                 integer not null,
    ID_VENDEDOR                     integer,
    SG_ESTADO_ENTREGA               char(2),
    ID_REGIAO                       integer,
    NM_ARQUIVO                      varchar(80),
    constraint PK_TMP_ABC_PLANILHA primary key (ID_ABC_PLANILHA)
) on commit preserve rows;

create global temporary table TMP_ABC_CLIENTE (
    ID_ABC_CLIENTE                  integer not null,
    ID_ABC_PLANILHA                 integer,
    ID_CLIENTE                      integer,
    NO_FONE                         varchar(20),
    DT_ULTIMA_COMPRA                date,
    QT_MESES_SEM_COMPRA             integer,
    VL_ULTIMA_COMPRA                numeric(18,2),
    CD_CLASSE_COMPRA                char(1),
    QT_VENDA                        numeric(9,3),
    VL_VENDA                        numeric(18,2),
    NO_RANKING                      integer,
    CD_GRUPO_ABC                    char(1),
    ID_CIDADE_ENTREGA               integer,
    SG_ESTADO_ENTREGA               char(2),
    QT_COMISSIONADOS                smallint,
    DT_PRIMEIRA_COMPRA              date,
    VL_PRIMEIRA_COMPRA              numeric(18,2),
    constraint PK_TMP_ABC_CLIENTE primary key (ID_ABC_CLIENTE)
) on commit preserve rows;

create index IX_TMP_ABC_CLIENTE_PLANILHA on TMP_ABC_CLIENTE (ID_ABC_PLANILHA, CD_GRUPO_ABC);

create global temporary table TMP_ABC_PRODUTO (
    ID_ABC_PRODUTO                  integer not null,
    ID_ABC_CLIENTE                  integer,
    ID_ABC_PLANILHA                 integer,
    ID_CIDADE_ENTREGA               integer,
    SG_ESTADO_ENTREGA               char(2),
    ID_TP_PRODUTO                   integer,
    ID_GR_PRODUTO                   integer,
    ID_CENTRO_CUSTO                 integer,
    QT_VENDA                        numeric(9,3),
    VL_VENDA                        numeric(18,2),
    constraint PK_TMP_ABC_PRODUTO primary key (ID_ABC_PRODUTO)
) on commit preserve rows;

create index IX_TMP_ABC_PRODUTO_PLANILHA on TMP_ABC_PRODUTO (ID_ABC_PLANILHA);

-- The customers' purchases in time: the last and first purchase of a person
-- and the "new customer" test read through it.
create index IX_MOV_NF_COMERCIO_DEST_EMISSAO on MOV_NF_COMERCIO (ID_DESTINATARIO_REMETENTE, DT_EMISSAO);

set term ^ ;

-- The number of people commissioned on a customer: the set ones among
-- its seller, representative and third to fifth commissioned people.
create procedure QTDE_COMISSIONADOS_CLI (I_PESSOA integer)
returns (QTDE integer)
as
begin
  for select iif(p.ID_VENDEDOR is null, 0, 1) + iif(p.ID_REPRESENTANTE is null, 0, 1)
           + iif(p.ID_COMISSIONADO3 is null, 0, 1) + iif(p.ID_COMISSIONADO4 is null, 0, 1)
           + iif(p.ID_COMISSIONADO5 is null, 0, 1)
        from CAD_PESSOA p where p.ID_PESSOA = :I_PESSOA
        into :QTDE
  do
    suspend;
end^

set term ; ^
