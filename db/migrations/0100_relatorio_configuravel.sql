-- Spreadsheet models over the commercial operations: the model, its chosen
-- columns, sort keys and filter values, and the catalogues they choose
-- from. The catalogues belong to the database: their rows come with the
-- migrations and no screen writes them, so the select expressions of
-- FIX_RELATORIO_CAMPO and the column names of FIX_RELATORIO_CATEGORIA and
-- FIX_RELATORIO_TP_OPERACAO are the only SQL a model brings into its
-- statement.

create table TAB_RELATORIO (
    ID_RELATORIO                    integer not null,
    NM_RELATORIO                    varchar(50) not null,
    ID_USUARIO                      integer,
    DT_CRIACAO                      date,
    -- "S": a client must have every chosen category, not any of them
    ST_EXIGIR_CATEGORIA             char(1),
    ST_ATIVO                        char(1),
    HO_PUBLICACAO                   time,
    ID_EMPRESA                      integer,
    QT_MESES_PUBLICACAO             integer,
    DS_PASTA_FTP                    varchar(250),
    DS_SERVIDOR_FTP                 varchar(250),
    DS_USUARIO_FTP                  varchar(250),
    DS_SENHA_FTP                    varchar(250),
    NO_PORTA_FTP                    integer,
    DH_ULTIMA_PUBLIC                timestamp,
    DH_PROXIMA_PUBLIC               timestamp,
    -- "S": no totals row under the numeric columns
    ST_NAO_TOTALIZAR                char(1),
    -- 1 a model the user configures, 2 a fixed sheet of the system
    ID_TP_RELATORIO                 integer,
    TP_AGENDAMENTO                  char(1),
    QT_HORAS_CRONOMETRO             integer,
    TP_PUBLICACAO                   char(1),
    DS_PASTA_SALVAR                 varchar(250),
    constraint PK_TAB_RELATORIO primary key (ID_RELATORIO)
);

create descending index IX_TAB_RELATORIO_ID_DESC on TAB_RELATORIO (ID_RELATORIO);

-- The information a sheet can show. NM_CAMPO_TABELA is a select
-- expression, optionally followed by " as " and its alias, over the aliases
-- the report statement provides; ID_RELATORIO_TABELA 2 marks product fields.
create table FIX_RELATORIO_CAMPO (
    ID_RELATORIO_CAMPO              integer not null,
    NM_RELATORIO_CAMPO              varchar(90) not null,
    NM_CAMPO_TABELA                 varchar(500) not null,
    DS_LEGENDA_COLUNA               varchar(60),
    ID_RELATORIO_TABELA             integer,
    constraint PK_FIX_RELATORIO_CAMPO primary key (ID_RELATORIO_CAMPO),
    constraint UK_FIX_RELATORIO_CAMPO_NOME unique (NM_RELATORIO_CAMPO)
);

-- The model's columns, numbered 1 to n without gaps.
create table TAB_RELATORIO_COLUNA (
    ID_RELATORIO_COLUNA             integer not null,
    ID_RELATORIO                    integer not null,
    ID_RELATORIO_CAMPO              integer not null,
    NO_COLUNA                       integer not null,
    constraint PK_TAB_RELATORIO_COLUNA primary key (ID_RELATORIO_COLUNA),
    constraint FK_TAB_RELATORIO_COLUNA_REL foreign key (ID_RELATORIO) references TAB_RELATORIO (ID_RELATORIO) on delete cascade,
    constraint FK_TAB_RELATORIO_COLUNA_CAMPO foreign key (ID_RELATORIO_CAMPO) references FIX_RELATORIO_CAMPO (ID_RELATORIO_CAMPO)
);

create descending index IX_TAB_RELATORIO_COLUNA_ID_DESC on TAB_RELATORIO_COLUNA (ID_RELATORIO_COLUNA);

-- The model's sort keys, the smallest NO_ORDEM first.
create table TAB_RELATORIO_ORDEM (
    ID_RELATORIO_ORDEM              integer not null,
    ID_RELATORIO                    integer not null,
    ID_RELATORIO_CAMPO              integer not null,
    NO_ORDEM                        integer not null,
    ST_DESCENDENTE                  char(1),
    constraint PK_TAB_RELATORIO_ORDEM primary key (ID_RELATORIO_ORDEM),
    constraint FK_TAB_RELATORIO_ORDEM_REL foreign key (ID_RELATORIO) references TAB_RELATORIO (ID_RELATORIO) on delete cascade,
    constraint FK_TAB_RELATORIO_ORDEM_CAMPO foreign key (ID_RELATORIO_CAMPO) references FIX_RELATORIO_CAMPO (ID_RELATORIO_CAMPO)
);

create descending index IX_TAB_RELATORIO_ORDEM_ID_DESC on TAB_RELATORIO_ORDEM (ID_RELATORIO_ORDEM);

-- The filters a model can use: ID_RELATORIO_TABELA is the tab (1 clients,
-- 2 products, 3 sellers, 4 operation types), NO_ITEM_COMBO the filter's
-- place in it, 0, 1, 2 ... without gaps.
create table FIX_RELATORIO_FILTRO (
    ID_RELATORIO_FILTRO             integer not null,
    ID_RELATORIO_TABELA             integer not null,
    NO_ITEM_COMBO                   integer not null,
    NM_RELATORIO_FILTRO             varchar(40),
    CT_TABELA                       char(1),
    constraint PK_FIX_RELATORIO_FILTRO primary key (ID_RELATORIO_FILTRO),
    constraint UK_FIX_RELATORIO_FILTRO_ITEM unique (ID_RELATORIO_TABELA, NO_ITEM_COMBO)
);

-- The chosen values of a model's filters, one row per chosen option.
create table TAB_RELATORIO_PARAMETRO (
    ID_RELATORIO_PARAMETRO          integer not null,
    ID_RELATORIO                    integer not null,
    ID_RELATORIO_FILTRO             integer not null,
    ID_OPCAO_FILTRO                 integer,
    DT_INICIAL                      date,
    DT_FINAL                        date,
    SG_ESTADO                       char(2),
    ST_DISPONIVEL_VENDA             char(1),
    constraint PK_TAB_RELATORIO_PARAMETRO primary key (ID_RELATORIO_PARAMETRO),
    constraint FK_TAB_RELATORIO_PARAMETRO_REL foreign key (ID_RELATORIO) references TAB_RELATORIO (ID_RELATORIO) on delete cascade,
    constraint FK_TAB_RELATORIO_PARAMETRO_FIL foreign key (ID_RELATORIO_FILTRO) references FIX_RELATORIO_FILTRO (ID_RELATORIO_FILTRO)
);

create descending index IX_TAB_RELATORIO_PARAMETRO_DESC on TAB_RELATORIO_PARAMETRO (ID_RELATORIO_PARAMETRO);
create index IX_TAB_RELATORIO_PARAMETRO_FIL on TAB_RELATORIO_PARAMETRO (ID_RELATORIO, ID_RELATORIO_FILTRO);

-- Person categories: NM_CATEGORIA names the "S"/"N" flag column of
-- CAD_PESSOA that marks a person of the category.
create table FIX_RELATORIO_CATEGORIA (
    ID_RELATORIO_CATEGORIA          integer not null,
    DS_RELATORIO_CATEGORIA          varchar(40),
    NM_CATEGORIA                    varchar(31) not null,
    constraint PK_FIX_RELATORIO_CATEGORIA primary key (ID_RELATORIO_CATEGORIA)
);

-- Situations of a person: 1 active, any other inactive.
create table FIX_RELATORIO_SITUACAO (
    ID_RELATORIO_SITUACAO           integer not null,
    DS_RELATORIO_SITUACAO           varchar(40),
    constraint PK_FIX_RELATORIO_SITUACAO primary key (ID_RELATORIO_SITUACAO)
);

-- Kinds of operation type: NM_TP_OPERACAO names the "S"/"N" flag column of
-- TAB_NAT_OPERACAO that marks the kind.
create table FIX_RELATORIO_TP_OPERACAO (
    ID_RELATORIO_TP_OPERACAO        integer not null,
    DS_RELATORIO_TP_OPERACAO        varchar(40),
    NM_TP_OPERACAO                  varchar(31) not null,
    constraint PK_FIX_RELATORIO_TP_OPERACAO primary key (ID_RELATORIO_TP_OPERACAO)
);

-- One row per operation with the number of sellers that share its
-- commission (the seller slots filled), for the model's fields.
set term ^ ;

create procedure QTDE_COMISSIONADOS (
    I_NF_COMERCIO integer)
returns (
    QTDE_COMISSIONADOS integer)
as
begin
  QTDE_COMISSIONADOS = 0;
  select iif(mc.ID_VENDEDOR is null, 0, 1) + iif(mc.ID_VENDEDOR2 is null, 0, 1)
         + iif(mc.ID_VENDEDOR3 is null, 0, 1) + iif(mc.ID_VENDEDOR4 is null, 0, 1)
         + iif(mc.ID_VENDEDOR5 is null, 0, 1)
    from MOV_NF_COMERCIO mc
   where mc.ID_NF_COMERCIO = :I_NF_COMERCIO
    into :QTDE_COMISSIONADOS;
  suspend;
end^

set term ; ^
