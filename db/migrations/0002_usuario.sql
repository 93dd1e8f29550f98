-- Users who may log in and the user groups that carry their rights.
-- Built-in users have keys of 0 or below; group -1 holds every right and
-- group 1 is the administrators. New keys are the largest key plus one.

create table SIS_GR_USUARIO (
    ID_GR_USUARIO                   integer not null,
    NM_GR_USUARIO                   varchar(30) not null,
    constraint PK_SIS_GR_USUARIO primary key (ID_GR_USUARIO)
);

create descending index IX_SIS_GR_USUARIO_ID_DESC on SIS_GR_USUARIO (ID_GR_USUARIO);

create table SIS_USUARIO (
    ID_USUARIO                      integer not null,
    -- full name, taken from the linked employee
    NM_USUARIO                      varchar(40),
    ID_GR_USUARIO                   integer not null,
    -- login name
    NM_ACESSO                       varchar(15) not null,
    -- salted password hash (Argon2id string), never the password itself
    DS_SENHA                        varchar(128),
    -- the employee (person) this user is
    ID_PESSOA                       integer,
    -- departments the user takes part in ("S"/"N")
    ST_OPERACIONAL                  char(1),
    ST_COMERCIAL                    char(1),
    ST_ADMINISTRATIVO               char(1),
    -- payables
    ST_FINANCEIRO                   char(1),
    ST_COMPRA                       char(1),
    -- receivables
    ST_FATURAMENTO                  char(1),
    -- production / service orders
    ST_OS                           char(1),
    ST_RH                           char(1),
    -- segments the user works in ("S"/"N")
    CT_OUTROS_2                     char(1),
    CT_OUTROS_3                     char(1),
    CT_OUTROS_4                     char(1),
    CT_OUTROS_5                     char(1),
    CT_OUTROS_6                     char(1),
    CT_OUTROS_7                     char(1),
    CT_OUTROS_8                     char(1),
    CT_OUTROS_9                     char(1),
    -- price types shown by the quick product search; 0 when none
    CD_PRECO1                       integer,
    CD_PRECO2                       integer,
    -- suggest only the products available for sale
    ST_RESTRICAO_PRO                char(1),
    -- only financial motives of the category "Liberado"
    ST_CATEGORIA_LIBERADO           char(1),
    -- only the products available for sale
    ST_RESTRICAO_PRO_VENDA          char(1),
    -- only the products of the user's segments
    ST_RESTRICAO_PRO_SEG            char(1),
    -- warn about new pending items of the user's department
    ST_AVISAR_PEND_DEPTO            char(1),
    -- "S" blocks changing item prices in commercial operations
    ST_PERMITIR_EDITAR_PRECO_OP_COM char(1),
    -- "S" blocks seeing product costs in commercial operations
    ST_PERMITIR_ACESSO_CUSTO_OP_COM char(1),
    -- may use price tables of restricted use
    ST_PERMITIR_ACESSO_TAB_PRECO    char(1),
    -- seller only: access only to this seller's clients
    ST_RESTRICAO_CLI                char(1),
    -- seller only: access only to this seller's commercial operations
    ST_RESTRICAO_NF                 char(1),
    -- seller only: change only this seller's clients
    ST_PERMITIR_ALTERAR_CLIENTE_VEN char(1),
    ID_REPRESENTANTE                integer,
    ST_ACESSO_CLIENTE_REPRES        char(1),
    constraint PK_SIS_USUARIO primary key (ID_USUARIO)
);

create descending index IX_SIS_USUARIO_ID_USUARIO_DESC on SIS_USUARIO (ID_USUARIO);
