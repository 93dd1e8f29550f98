-- Task agenda with its types and the lists of follow-up actions,
-- occurrences about people and products, services, price tables and their
-- product prices, units of measure, and the stock of each product: daily
-- rows per own company, one summary row per product and the procedure that
-- gives positions at a date.

-- Tasks. Keys come from a generator procedure.
create table TAB_TAREFA (
    ID_TAREFA                       integer not null,
    -- subject; sized for the texts the system writes itself (product code
    -- plus message)
    DS_TAREFA                       varchar(100) not null,
    TX_DETALHE                      blob sub_type text,
    -- person and commercial operation the task refers to
    ID_PESSOA                       integer,
    ID_NF_COMERCIO                  integer,
    ID_USUARIO_CRIACAO              integer,
    DH_CRIACAO                      timestamp,
    -- user to warn; empty means every user of the flagged departments
    ID_USUARIO_AVISO                integer,
    -- departments to warn, "S"/"N"
    ST_COMERCIAL                    char(1),
    ST_OPERACIONAL                  char(1),
    ST_ADMINISTRATIVO               char(1),
    ST_FINANCEIRO                   char(1),
    ST_COMPRAS                      char(1),
    -- day of the warning (the task's due date)
    DT_AVISO                        date,
    ID_USUARIO_INICIO               integer,
    DH_INICIO                       timestamp,
    ID_USUARIO_CONCLUSAO            integer,
    DH_CONCLUSAO                    timestamp,
    ID_USUARIO_CANCELAMENTO         integer,
    DH_CANCELAMENTO                 timestamp,
    -- 1 open, 2 started, 3 concluded, 4 cancelled (fix_st_tarefa)
    ID_ST_TAREFA                    integer,
    ID_TP_TAREFA                    integer,
    -- 1 normal, 2 high, 3 urgent
    ID_PRIORIDADE_TAREFA            integer,
    -- the four follow-up levels: action 1, result (action 2), actions 3 and 4
    ID_ACAO_TAREFA                  integer,
    ID_RESULTADO_TAREFA             integer,
    ID_ACAO_TAREFA_3                integer,
    ID_ACAO_TAREFA_4                integer,
    constraint PK_TAB_TAREFA primary key (ID_TAREFA)
);

create index IX_TAB_TAREFA_NF_COMERCIO on TAB_TAREFA (ID_NF_COMERCIO);
create index IX_TAB_TAREFA_ID_PESSOA on TAB_TAREFA (ID_PESSOA);

-- Task types: fixed rows 1 to 4, whose names and action-1 requirement are
-- editable.
create table FIX_TP_TAREFA (
    ID_TP_TAREFA                    integer not null,
    DS_TP_TAREFA                    varchar(30) not null,
    -- "S": a task of this type must name an action 1
    ST_EXIGIR_INFORMAR_ACAO         char(1),
    constraint PK_FIX_TP_TAREFA primary key (ID_TP_TAREFA)
);

-- Follow-up levels 1, 2 (the result) and 3 of a task. The four usage flags
-- say for which task types (internal service, client capture, after-sales,
-- collection) an entry is offered.
create table TAB_ACAO_TAREFA (
    ID_ACAO_TAREFA                  integer not null,
    DS_ACAO_TAREFA                  varchar(50) not null,
    ST_SERVICO_INTERNO              char(1),
    ST_CAPTACAO_CLIENTE             char(1),
    ST_POS_VENDA                    char(1),
    ST_COBRANCA                     char(1),
    -- "S": a task using this entry must also name the next level
    ST_EXIGIR_INFORMAR_ACAO         char(1),
    constraint PK_TAB_ACAO_TAREFA primary key (ID_ACAO_TAREFA)
);

create descending index IX_TAB_ACAO_TAREFA_ID_DESC on TAB_ACAO_TAREFA (ID_ACAO_TAREFA);

create table TAB_RESULTADO_TAREFA (
    ID_RESULTADO_TAREFA             integer not null,
    DS_RESULTADO_TAREFA             varchar(50) not null,
    ST_SERVICO_INTERNO              char(1),
    ST_CAPTACAO_CLIENTE             char(1),
    ST_POS_VENDA                    char(1),
    ST_COBRANCA                     char(1),
    -- "S": a task using this entry must also name the next level
    ST_EXIGIR_INFORMAR_ACAO         char(1),
    constraint PK_TAB_RESULTADO_TAREFA primary key (ID_RESULTADO_TAREFA)
);

create descending index IX_TAB_RESULTADO_TAREFA_ID_DESC on TAB_RESULTADO_TAREFA (ID_RESULTADO_TAREFA);

create table TAB_ACAO_TAREFA_3 (
    ID_ACAO_TAREFA_3                integer not null,
    DS_ACAO_TAREFA_3                varchar(50) not null,
    ST_SERVICO_INTERNO              char(1),
    ST_CAPTACAO_CLIENTE             char(1),
    ST_POS_VENDA                    char(1),
    ST_COBRANCA                     char(1),
    -- "S": a task using this entry must also name the next level
    ST_EXIGIR_INFORMAR_ACAO         char(1),
    constraint PK_TAB_ACAO_TAREFA_3 primary key (ID_ACAO_TAREFA_3)
);

create descending index IX_TAB_ACAO_TAREFA_3_ID_DESC on TAB_ACAO_TAREFA_3 (ID_ACAO_TAREFA_3);

-- Occurrences: dated notes about a person, a product or both. Rows with
-- CT_ALERTA = "S" are alerts shown when the person or product is picked.
create table MOV_OCORRENCIA (
    ID_OCORRENCIA                   integer not null,
    ID_PRODUTO                      integer,
    ID_PESSOA                       integer,
    -- user who registered it
    ID_USUARIO                      integer,
    -- kinds, "S"/"N"; several may be set
    CT_SUGESTAO                     char(1),
    CT_RECLAMACAO                   char(1),
    CT_INFORMATIVO                  char(1),
    CT_SOLITACAO                    char(1),
    CT_CONTATO                      char(1),
    CT_VISITA                       char(1),
    CT_ALERTA                       char(1),
    TX_OCORRENCIA                   blob sub_type text not null,
    DT_REGISTRO                     date,
    -- situation and motive: options of lists 63 and 64 of tab_opcao_tabela
    ID_SITUACAO                     integer,
    ID_MOTIVO                       integer,
    constraint PK_MOV_OCORRENCIA primary key (ID_OCORRENCIA)
);

create descending index IX_MOV_OCORRENCIA_ID_DESC on MOV_OCORRENCIA (ID_OCORRENCIA);
create index IX_MOV_OCORRENCIA_ID_PESSOA on MOV_OCORRENCIA (ID_PESSOA);
create index IX_MOV_OCORRENCIA_ID_PRODUTO on MOV_OCORRENCIA (ID_PRODUTO);

-- Services used by commercial operations, service orders and NFS-e.
create table TAB_SERVICO (
    ID_SERVICO                      integer not null,
    CD_SERVICO                      varchar(13) not null,
    NM_SERVICO                      varchar(80) not null,
    -- description printed on invoices
    DS_SERVICO_NF                   varchar(80) not null,
    ID_GRUPO_SERVICO                integer not null,
    VL_SERVICO                      numeric(18,4),
    DS_UNIDADE                      char(3) not null,
    -- technical details printed with the service
    TX_COMPLEMENTAR                 blob sub_type text,
    -- PIS, COFINS and CSLL retained, "S"/"N"
    ST_RETENCAO_PIS                 char(1),
    ST_RETENCAO_COFINS              char(1),
    ST_RETENCAO_CSLL                char(1),
    PO_COMISSAO                     numeric(4,2),
    -- item of the national service list, digits only
    CD_SERVICO_NFE                  varchar(6),
    CD_NBS                          varchar(12),
    ID_CENTRO_CUSTO                 integer,
    -- municipality where the service is rendered / where the tax is due:
    -- "P" provider, "T" taker
    CD_TP_PRESTADOR_SERVICO         char(1),
    CD_TP_INCIDENCIA_IMPOSTO        char(1),
    -- ISSQN taxation: an option of list 97 of tab_opcao_tabela
    ID_TRIBUTACAO_ISSQN             integer,
    CD_ISSQN_MUNICIPAL              varchar(3),
    -- write the construction-site data on the NFS-e
    ST_INCLUIR_DADOS_OBRA_NFSE      varchar(1),
    constraint PK_TAB_SERVICO primary key (ID_SERVICO)
);

create descending index IX_TAB_SERVICO_ID_SERVICO_DESC on TAB_SERVICO (ID_SERVICO);

-- Price tables. The app columns hold the table's publication in the
-- sales-force app; ST_SITUACAO_APP: 1 included, 2 altered, 3 to be sent
-- again, 4 deleted, 5 to 7 inclusion / alteration / deletion failed.
create table TAB_TABELA_PRECO (
    ID_TABELA_PRECO                 integer not null,
    DS_TABELA_PRECO                 varchar(40) not null,
    -- available for use in sales
    ST_TABELA_ATIVA                 char(1),
    PO_DESCONTO                     numeric(4,2),
    -- only users allowed restricted tables may use it
    ST_RESTRITO_USER_CREDENCIADO    char(1),
    DT_VALIDADE_INICIAL             date,
    DT_VALIDADE_FINAL               date,
    ID_APP_FORCA_VENDA              varchar(50),
    DS_RETORNO_API_APP              varchar(6),
    DS_MENSAGEM_API_APP             varchar(100),
    ST_SITUACAO_APP                 char(1),
    constraint PK_TAB_TABELA_PRECO primary key (ID_TABELA_PRECO)
);

create descending index IX_TAB_TABELA_PRECO_ID_DESC on TAB_TABELA_PRECO (ID_TABELA_PRECO);

-- One product's price in one price table (at most one row per pair).
create table TAB_PRECO_TABELA (
    ID_PRECO_TABELA                 integer not null,
    ID_TABELA_PRECO                 integer not null,
    ID_PRODUTO                      integer not null,
    VL_PRECO                        numeric(18,4) not null,
    PO_DESCONTO                     numeric(9,2),
    ST_ATIVO                        char(1),
    -- the price holds up to this day
    DT_VALIDADE_PRECO               date,
    DT_ULTIMO_REAJUSTE              timestamp,
    -- user of the last change
    ID_USUARIO                      integer,
    -- price before the last change
    VL_ULTIMO_PRECO                 numeric(18,4),
    -- the product's base price when the row was last saved
    VL_PRECO_BASE                   numeric(18,4),
    ID_APP_FORCA_VENDA              varchar(50),
    DS_RETORNO_API_APP              varchar(6),
    DS_MENSAGEM_API_APP             varchar(100),
    ST_SITUACAO_APP                 char(1),
    constraint PK_TAB_PRECO_TABELA primary key (ID_PRECO_TABELA)
);

create descending index IX_TAB_PRECO_TABELA_ID_DESC on TAB_PRECO_TABELA (ID_PRECO_TABELA);
create index IX_TAB_PRECO_TABELA_TAB_PROD on TAB_PRECO_TABELA (ID_TABELA_PRECO, ID_PRODUTO);
create index IX_TAB_PRECO_TABELA_ID_PRODUTO on TAB_PRECO_TABELA (ID_PRODUTO);

-- Units of measure; the taxable units are the rows with negative keys.
create table TAB_UNID_MEDIDA (
    ID_UNID_MEDIDA                  integer not null,
    CD_UNID_MEDIDA                  varchar(6) not null,
    DS_UNID_MEDIDA                  varchar(50) not null,
    constraint PK_TAB_UNID_MEDIDA primary key (ID_UNID_MEDIDA)
);

create descending index IX_TAB_UNID_MEDIDA_ID_DESC on TAB_UNID_MEDIDA (ID_UNID_MEDIDA);
create index IX_TAB_UNID_MEDIDA_CD on TAB_UNID_MEDIDA (CD_UNID_MEDIDA);

-- Daily stock rows: one per product, own company and day on which the
-- product moved, recomputed from the commercial operations.
create table MOV_PRODUTO_ESTOQUE (
    ID_PRODUTO_ESTOQUE              integer not null,
    ID_PRODUTO                      integer,
    -- the own company
    ID_EMPRESA                      integer,
    DT_MOVIMENTO                    date,
    -- quantities entered and left that day
    QT_TOTAL_ENTRADA                numeric(9,3),
    QT_TOTAL_SAIDA                  numeric(9,3),
    -- real cost of that day's entries
    VL_CUSTO_REAL_ENTRADA           numeric(18,4),
    -- stock in the company at the end of the day
    QT_ESTOQUE_ATUAL                numeric(9,3),
    -- weighted average unit cost after the day
    VL_CUSTO_MEDIO                  numeric(18,4),
    -- last day covered by the row's position
    DT_FIM_POSICAO                  date,
    constraint PK_MOV_PRODUTO_ESTOQUE primary key (ID_PRODUTO_ESTOQUE)
);

create descending index IX_MOV_PRODUTO_ESTOQUE_ID_DESC on MOV_PRODUTO_ESTOQUE (ID_PRODUTO_ESTOQUE);
create index IX_MOV_PRODUTO_ESTOQUE_POSICAO on MOV_PRODUTO_ESTOQUE (ID_PRODUTO, ID_EMPRESA, DT_MOVIMENTO);
create index IX_MOV_PRODUTO_ESTOQUE_DATA on MOV_PRODUTO_ESTOQUE (DT_MOVIMENTO);

-- Stock summary: one row per product.
create table CAD_PRODUTO_ESTOQUE (
    ID_PRODUTO                      integer not null,
    -- current stock over all companies
    QT_ESTOQUE_ATUAL                numeric(9,3),
    -- quantities of open purchase and sales orders
    QT_ENTRADA_PEND                 numeric(9,3),
    QT_SAIDA_PEND                   numeric(9,3),
    -- earliest day from which the product's daily rows must be recomputed;
    -- null when nothing is due
    DT_ATUALIZAR                    date,
    -- the mark taken over by the running recalculation
    DT_AUXILIAR                     date,
    constraint PK_CAD_PRODUTO_ESTOQUE primary key (ID_PRODUTO)
);

create index IX_CAD_PRODUTO_ESTOQUE_DT_ATU on CAD_PRODUTO_ESTOQUE (DT_ATUALIZAR);

-- Stock position at the end of a day, one row per product.
--   I_EMPRESA: one own company, or null for all of them.
--   I_PRODUTO: one product, or null for all products.
--   D_DATA:    the day.
--   I_MODO:    0 rows with stock <> 0, 1 stock = 0, 2 stock > 0, 3 stock < 0,
--              any other value (4 as a rule) every row.
-- For each company in scope the product's latest daily row on or before the
-- day gives the company's stock (QT_ESTOQUE_ATUAL) and unit average cost
-- (VL_CUSTO_MEDIO). ESTOQUEATUAL is the sum of those stocks, CUSTOMEDIO the
-- sum of stock times unit cost (the value of the stock) and CUSTOMEDIOUNIT
-- the unit cost of the latest of those rows. A product without any daily row
-- on or before the day gives no row.
set term ^ ;

create procedure RETORNA_POSICAO_ESTOQUE (
    I_EMPRESA integer,
    I_PRODUTO integer,
    D_DATA date,
    I_MODO integer)
returns (
    IIDPRODUTO integer,
    ESTOQUEATUAL numeric(18,3),
    CUSTOMEDIO numeric(18,4),
    CUSTOMEDIOUNIT numeric(18,4))
as
declare variable EMPRESA_DE integer;
declare variable EMPRESA_ATE integer;
declare variable PRODUTO_DE integer;
declare variable PRODUTO_ATE integer;
declare variable ID_EMPRESA integer;
declare variable DT_ULTIMA date;
declare variable ID_LINHA integer;
declare variable QT_LINHA numeric(9,3);
declare variable VL_LINHA numeric(18,4);
declare variable DT_MAIS_RECENTE date;
declare variable ID_MAIS_RECENTE integer;
begin
  -- A null filter becomes the full key range, so that both cases run on the
  -- index of product, company and day.
  EMPRESA_DE = coalesce(I_EMPRESA, -2147483648);
  EMPRESA_ATE = coalesce(I_EMPRESA, 2147483647);
  PRODUTO_DE = coalesce(I_PRODUTO, -2147483648);
  PRODUTO_ATE = coalesce(I_PRODUTO, 2147483647);

  for select m.ID_PRODUTO
        from MOV_PRODUTO_ESTOQUE m
       where m.ID_PRODUTO between :PRODUTO_DE and :PRODUTO_ATE
         and m.ID_EMPRESA between :EMPRESA_DE and :EMPRESA_ATE
         and m.DT_MOVIMENTO <= :D_DATA
       group by m.ID_PRODUTO
       order by m.ID_PRODUTO
        into :IIDPRODUTO
  do
  begin
    ESTOQUEATUAL = 0;
    CUSTOMEDIO = 0;
    CUSTOMEDIOUNIT = 0;
    DT_MAIS_RECENTE = null;
    ID_MAIS_RECENTE = null;

    for select m.ID_EMPRESA, max(m.DT_MOVIMENTO)
          from MOV_PRODUTO_ESTOQUE m
         where m.ID_PRODUTO = :IIDPRODUTO
           and m.ID_EMPRESA between :EMPRESA_DE and :EMPRESA_ATE
           and m.DT_MOVIMENTO <= :D_DATA
         group by m.ID_EMPRESA
          into :ID_EMPRESA, :DT_ULTIMA
    do
    begin
      -- The company's row of that day; should a day hold two rows, the
      -- newest one counts.
      select first 1 m.ID_PRODUTO_ESTOQUE, coalesce(m.QT_ESTOQUE_ATUAL, 0),
             coalesce(m.VL_CUSTO_MEDIO, 0)
        from MOV_PRODUTO_ESTOQUE m
       where m.ID_PRODUTO = :IIDPRODUTO
         and m.ID_EMPRESA = :ID_EMPRESA
         and m.DT_MOVIMENTO = :DT_ULTIMA
       order by m.ID_PRODUTO_ESTOQUE desc
        into :ID_LINHA, :QT_LINHA, :VL_LINHA;

      ESTOQUEATUAL = ESTOQUEATUAL + QT_LINHA;
      CUSTOMEDIO = CUSTOMEDIO + QT_LINHA * VL_LINHA;

      if (DT_MAIS_RECENTE is null
          or DT_ULTIMA > DT_MAIS_RECENTE
          or (DT_ULTIMA = DT_MAIS_RECENTE and ID_LINHA > ID_MAIS_RECENTE)) then
      begin
        DT_MAIS_RECENTE = DT_ULTIMA;
        ID_MAIS_RECENTE = ID_LINHA;
        CUSTOMEDIOUNIT = VL_LINHA;
      end
    end

    if ((I_MODO = 0 and ESTOQUEATUAL <> 0)
        or (I_MODO = 1 and ESTOQUEATUAL = 0)
        or (I_MODO = 2 and ESTOQUEATUAL > 0)
        or (I_MODO = 3 and ESTOQUEATUAL < 0)
        or I_MODO is null
        or I_MODO not in (0, 1, 2, 3)) then
      suspend;
  end
end^

set term ; ^
