-- The control panel's shortcuts, the internal messages between users and
-- the identification codes of products.

-- One row per shortcut of the panel's list "O que você gostaria de fazer?":
-- the text shown, the form name that says what it runs, its place in the
-- list and the areas it belongs to (a number other than 0 means the area).
create table SIS_MENU_FAZER (
    ID_MENU_FAZER                   integer not null,
    DS_OPCAO                        varchar(50),
    NM_FORM                         varchar(60),
    NO_ORDEM                        integer,
    -- "N" hides the shortcut
    ATIVO                           char(1),
    NS_COMERCIAL                    integer,
    NS_OPERACIONAL                  integer,
    NS_ADMINISTRATIVO               integer,
    NS_FINANCEIRO                   integer,
    NS_COMPRAS                      integer,
    constraint PK_SIS_MENU_FAZER primary key (ID_MENU_FAZER)
);

-- A message from one user to another; DT_RECEB stays empty while unread.
create table SIS_COMUNICACAO (
    ID_COMUNICACAO                  integer not null,
    DT_COMUNICACAO                  date not null,
    HO_COMUNICACAO                  time not null,
    ID_REMETENTE                    integer not null,
    ID_DESTINATARIO                 integer not null,
    DS_ASSUNTO                      varchar(50) not null,
    DS_COMUNICACAO                  blob sub_type text,
    DT_RECEB                        date,
    HO_RECEB                        time,
    constraint PK_SIS_COMUNICACAO primary key (ID_COMUNICACAO)
);

create index IX_SIS_COMUNICACAO_DEST on SIS_COMUNICACAO (ID_DESTINATARIO, DT_RECEB);

-- Every code a product is known by, one row per code: "I" the internal
-- code, "N" the code for invoices, "O" any other (optionally per owner).
create table CAD_PRODUTO_CODIGO (
    ID_PRODUTO_CODIGO               integer not null,
    ID_PRODUTO                      integer not null,
    -- the person who owns the code, for example a supplier
    ID_PROPRIETARIO                 integer,
    CT_CATEGORIA                    char(1) not null,
    CD_PRODUTO                      varchar(60) not null,
    constraint PK_CAD_PRODUTO_CODIGO primary key (ID_PRODUTO_CODIGO)
);

create index IX_CAD_PRODUTO_CODIGO_PRODUTO on CAD_PRODUTO_CODIGO (ID_PRODUTO);
create index IX_CAD_PRODUTO_CODIGO_CODIGO on CAD_PRODUTO_CODIGO computed by (upper(CD_PRODUTO));

-- The quick search's code and document-number prefixes.
create index IX_CAD_PESSOA_UPPER_CD_PESSOA on CAD_PESSOA computed by (upper(CD_PESSOA));
create index IX_CAD_PESSOA_NO_CNPJ_CPF on CAD_PESSOA (NO_CNPJ_CPF);
create index IX_TAB_TAREFA_DT_AVISO on TAB_TAREFA (DT_AVISO);

