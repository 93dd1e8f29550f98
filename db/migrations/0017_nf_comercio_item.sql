-- Product lines of a commercial operation and their satellites: the
-- storage documents kept in step with the lines, weighing tickets,
-- packaging loans, the seller commission per manufacturer and the rule
-- applications that choose the ICMS and IBS/CBS rules of a line.

-- Product lines: one row per product of a commercial operation, with its
-- kit grouping, client order reference, lots, delivery forecast, costs and
-- the taxes the calculation stores on the line.
create generator GEN_MOV_NF_COMERCIO_ITEM_ID;

create table MOV_NF_COMERCIO_ITEM (
    ID_NF_COMERCIO_ITEM             integer not null,
    ID_NF_COMERCIO                  integer not null,
    ID_PRODUTO                      integer not null,
    -- description printed on the document
    NM_PRODUTO                      varchar(120) not null,
    TX_ESPECIFICACOES               blob sub_type text,
    -- sequence number of the line inside the operation
    NO_ITEM                         integer,
    QT_PRODUTO                      numeric(9,3),
    VL_UNITARIO                     numeric(18,4),
    VL_TOTAL                        numeric(18,2),
    -- unit price of the price table when the line was priced
    VL_UNIT_TABELA                  numeric(18,4),
    VL_DESCONTO                     numeric(18,2),
    -- "S": the unit price was typed and is kept by the calculation
    ST_MANTER_PRECO                 char(1),

    -- kit: number, kits in the group, quantity per kit, place of application
    NO_KIT                          integer,
    QT_KIT                          integer,
    QT_PRODUTO_KIT                  numeric(15,3),
    DS_OBSERVACOES                  varchar(40),
    -- the client's order number and order line
    DS_PEDIDO_CLIENTE               varchar(15),
    NO_ITEM_PEDIDO_CLIENTE          integer,
    ID_CENTRO_CUSTO                 integer,
    -- production item of a consumption line (the item it was copied from)
    ID_ITEM_ORIGEM                  integer,
    ID_ORDEM_CARREGAMENTO           integer,

    -- commission %, "S" when fixed by hand, supervisor %, unit reduction
    PO_COMISSAO                     numeric(4,2) not null,
    ST_MANTER_COMISSAO              char(1),
    PO_COMISSAO_SUPERVISOR          numeric(15,4),
    VL_UNIT_REDUCAO_COMISSAO        numeric(18,4),
    -- unit freight and "S" when it is included in the unit price
    VL_FRETE_UNIT                   numeric(18,4),
    ST_FRETE_INCLUSO                char(1),

    -- costs: unit cost at the sale and real cost of the whole line
    VL_CUSTO_VENDA                  numeric(18,4),
    VL_CUSTO_REAL                   numeric(18,4),
    -- "S": the line is marked as an atypical sale
    ST_VENDA_ATIPICA                char(1),

    -- delivery days, planned date, pending movement (+ in, - out) and delivery
    QT_DIAS_PRAZO_ENTREGA           integer,
    DT_MOV_PREVISTO                 date,
    QT_MOV_PENDENTE                 numeric(15,3),
    QT_ENTREGA_PENDENTE             numeric(15,3),

    -- manufacturing lot and sale lot carried by the line
    NO_LOTE_FABRICACAO              varchar(20),
    DT_FABRICACAO                   date,
    DT_VALIDADE                     date,
    NO_LOTE_VENDA                   varchar(20),
    DT_CRIACAO_LOTE_VENDA           date,
    DT_VALIDADE_VENDA               date,

    -- use of the goods: "C" final consumption, "R" resale, "I" industry
    CT_REVENDEDOR                   char(1),
    -- which CFOP of the operation type applies (1 to 5) and the CFOP used
    NO_CFOP                         char(1),
    CD_CFOP                         varchar(4),
    -- "S": the line keeps its CFOP
    ST_FIXAR_CFOP                   char(1),

    -- ICMS: origin digit, situation, rule applied, CST (origin + situation)
    ID_ORIGEM_MERC                  integer,
    ID_TRIBUT_ICMS                  integer,
    ID_REGRA_ICMS                   integer,
    CD_SITUACAO_TRIBUTARIA          varchar(3),
    CD_CSOSN                        varchar(3),
    CD_BENEF                        varchar(10),
    -- fiscal classification letter of the NCM in the document's list
    CD_IPI                          varchar(2),
    -- code of the fiscal message of the rule applied
    CD_REGRA                        varchar(5),
    PO_ALIQ_ICMS                    numeric(15,2),
    PO_REDUCAO_ICMS                 numeric(15,4),
    -- ICMS bases: taxed, exempt and other
    VL_BASE_TOTAL_ICMS              numeric(18,2),
    VL_BASE_ISENTO_ICMS             numeric(18,2),
    VL_BASE_OUTRAS_ICMS             numeric(18,2),
    VL_ICMS                         numeric(18,2),
    -- ICMS value truncated to cents
    VL_ICMS_MIN                     numeric(18,2),
    -- deferral: ICMS of the operation, deferred percentage and value
    VL_ICMS_OP                      numeric(18,2),
    PO_DIF_ICMS                     numeric(15,4),
    VL_ICMS_DIF                     numeric(18,2),
    -- ICMS-ST: added-value margin (MVA), base, rate and value
    PO_VAL_AGREGADO                 numeric(15,4),
    VL_BASE_ICMS_SUBST              numeric(18,2),
    PO_ICMS_SUBST                   numeric(15,4),
    VL_ICMS_SUBST                   numeric(18,2),
    -- poverty fund (FCP), FCP-ST and FCP of the destination state
    VL_BCFCP                        numeric(18,2),
    PO_FCP                          numeric(15,4),
    VL_FCP                          numeric(18,2),
    VL_BCFCPST                      numeric(18,2),
    PO_FCPST                        numeric(15,4),
    VL_FCPST                        numeric(18,2),
    VL_BCFCPUFDEST                  numeric(18,2),
    PO_FCPUFDEST                    numeric(15,4),
    VL_FCPUFDEST                    numeric(18,2),
    -- ICMS shared with the destination state (interstate final consumer)
    PO_ICMS_INTER                   numeric(15,4),
    PO_ICMS_UF_DEST                 numeric(15,4),
    VL_BASE_ICMS_UF_DESTINO         numeric(18,2),
    VL_ICMS_UF_DEST                 numeric(18,2),
    VL_ICMS_UF_REMET                numeric(18,2),

    -- IPI
    CD_CST_IPI                      varchar(2),
    CD_ENQUADRAMENTO_IPI            varchar(3),
    VL_BASE_IPI                     numeric(18,2),
    VL_BASE_ISENTO_IPI              numeric(18,2),
    VL_BASE_OUTRAS_IPI              numeric(18,2),
    PO_ALIQ_IPI                     numeric(15,2),
    VL_IPI                          numeric(18,2),
    -- IPI of returned goods: returned percentage and value
    PO_DEVOL                        numeric(15,4),
    VL_IPIDEVOL                     numeric(18,2),

    -- PIS and COFINS
    CD_CST_PIS                      varchar(2),
    VL_BC_PIS                       numeric(18,2),
    PO_PIS                          numeric(15,4),
    VL_PIS                          numeric(18,2),
    CD_CST_COFINS                   varchar(2),
    VL_BC_COFINS                    numeric(18,2),
    PO_COFINS                       numeric(15,4),
    VL_COFINS                       numeric(18,2),

    -- import: declaration addition and item, import tax, customs, IOF, AFRMM
    NO_ADICAO                       integer,
    NO_ITEM_ADICAO                  integer,
    VL_BC_IMPOSTO_IMPORTACAO        numeric(18,2),
    VL_IMPOSTO_IMPORTACAO           numeric(18,2),
    VL_DESPESAS_ADUANEIRAS_IMPORT   numeric(18,2),
    VL_DESP_ADU                     numeric(18,2),
    VL_IMPOSTO_OP_FINANCEIRAS       numeric(18,2),
    VL_AFRMM                        numeric(18,2),
    -- export: drawback act, export registration, key of the NF-e received
    NO_ACDRAW_EXP                   varchar(11),
    NO_REGISTRO_EXP                 varchar(12),
    CD_CHAVE_ACESSO_EXP             varchar(44),

    -- approximate federal (national or imported) and state taxes
    VL_OUTROS_TRIBUTOS              numeric(18,2),
    VL_OUTROS_TRIBUTOS_EST          numeric(18,2),

    -- the line's shares of the document's expenses and discount, its total
    VL_FRETE_AJUSTADO               numeric(18,2),
    VL_SEGURO_AJUSTADO              numeric(18,2),
    VL_OUTRAS_AJUSTADO              numeric(18,2),
    VL_DESCONTO_AJUSTADO            numeric(18,2),
    VL_TOTAL_AJUSTADO               numeric(18,2),
    VL_BASE_PRODUTO                 numeric(18,2),
    VL_BASE_DESPESAS                numeric(18,2),

    -- "S" when the line goes into Sintegra, its fiscal date and its ICMS
    ST_GERAR_SINTEGRA               char(1),
    DT_SINTEGRA                     date,
    VL_ICMS_SINTEGRA                numeric(18,2),
    constraint PK_MOV_NF_COMERCIO_ITEM primary key (ID_NF_COMERCIO_ITEM)
);

create index IX_MOV_NF_COMERCIO_ITEM_NF on MOV_NF_COMERCIO_ITEM (ID_NF_COMERCIO);
create index IX_MOV_NF_COMERCIO_ITEM_PROD on MOV_NF_COMERCIO_ITEM (ID_PRODUTO);
create index IX_MOV_NF_COMERCIO_ITEM_ORIGEM on MOV_NF_COMERCIO_ITEM (ID_ITEM_ORIGEM);
create descending index IX_MOV_NF_COMERCIO_ITEM_DESC on MOV_NF_COMERCIO_ITEM (ID_NF_COMERCIO_ITEM);

set term ^ ;

-- A line inserted without a key, or with key 0, takes the generator's next
-- value.
create trigger MOV_NF_COMERCIO_ITEM_BI for MOV_NF_COMERCIO_ITEM
active before insert position 0
as
begin
  if (new.ID_NF_COMERCIO_ITEM is null or new.ID_NF_COMERCIO_ITEM = 0) then
    new.ID_NF_COMERCIO_ITEM = gen_id(GEN_MOV_NF_COMERCIO_ITEM_ID, 1);
end^

create procedure SP_GEN_MOV_NF_COMERCIO_ITEM_ID
returns (ID integer)
as
begin
  ID = gen_id(GEN_MOV_NF_COMERCIO_ITEM_ID, 1);
end^

set term ; ^

-- Storage documents: one header per document; an operation has its own
-- document (kind 1) and at most one counterpart (kind 2).
create table MOV_ARMAZENA (
    ID_ARMAZENA                     integer not null,
    -- the operation's series, or "ID" when it has no number
    TP_DOCUMENTO                    varchar(10),
    -- the operation's number, or its key when it has no number
    NO_DOCUMENTO                    integer,
    -- storage movement reason
    ID_MOTIVO                       integer,
    DT_MOVIMENTO                    date,
    DT_REFERENCIA                   date,
    -- client or supplier (our company for an entry counterpart)
    ID_CLI_FOR                      integer,
    -- the client's order number
    NO_REFERENCIA                   varchar(30),
    ID_VENDEDOR                     integer,
    ID_NF_COMERCIO                  integer,
    -- 1 the operation's own document, 2 the counterpart
    TP_NF_COMERCIO                  integer,
    constraint PK_MOV_ARMAZENA primary key (ID_ARMAZENA)
);

create index IX_MOV_ARMAZENA_NF on MOV_ARMAZENA (ID_NF_COMERCIO);
create descending index IX_MOV_ARMAZENA_ID_DESC on MOV_ARMAZENA (ID_ARMAZENA);

-- Storage lines: each moves a quantity of a product into or out of a
-- storage location, by presentation, quality standard and lot.
create table MOV_ARMAZENA_PRO (
    ID_ARMAZENA_PRO                 integer not null,
    ID_ARMAZENA                     integer,
    ID_PRODUTO                      integer,
    -- presentation (packaging unit)
    ID_APRES_PRODUTO                integer,
    ID_LOCAL_ARMAZENA               integer,
    -- quality standard (tab_opcao_tabela)
    ID_PADRAO_QUALIDADE             integer,
    -- quantity, always positive
    QT_ARMAZENA_PRO                 numeric(15,3),
    -- 1 entry, -1 exit
    VL_FATOR_MOV                    integer,
    NO_LOTE                         varchar(20),
    constraint PK_MOV_ARMAZENA_PRO primary key (ID_ARMAZENA_PRO)
);

create index IX_MOV_ARMAZENA_PRO_ARMAZENA on MOV_ARMAZENA_PRO (ID_ARMAZENA);
create index IX_MOV_ARMAZENA_PRO_PRODUTO on MOV_ARMAZENA_PRO (ID_PRODUTO);
create descending index IX_MOV_ARMAZENA_PRO_ID_DESC on MOV_ARMAZENA_PRO (ID_ARMAZENA_PRO);

set term ^ ;

-- The lines of a storage document go with it.
create trigger MOV_ARMAZENA_AD for MOV_ARMAZENA
active after delete position 0
as
begin
  delete from MOV_ARMAZENA_PRO where ID_ARMAZENA = old.ID_ARMAZENA;
end^

set term ; ^

-- Weighing tickets: a vehicle weighed at entry and at exit; weights are
-- whole units of the scale (kg).
create table MOV_PESAGEM (
    ID_PESAGEM                      integer not null,
    -- issuing company
    ID_EMPRESA                      integer not null,
    -- ticket number, given at the first print
    NR_TICKET                       integer,
    -- fix_st_pesagem: 1 to 3 by the weights, 4 archived, 5 cancelled
    ID_SITUACAO                     integer,
    ID_VEICULO                      integer not null,
    -- driver
    NM_CONDUTOR                     varchar(50) not null,
    ID_TRANSPORTADORA               integer not null,
    ID_CLIENTE_FORNECEDOR           integer not null,
    ID_PRODUTO                      integer not null,
    DT_ENTRADA                      date not null,
    HR_ENTRADA                      time not null,
    DT_SAIDA                        date,
    HR_SAIDA                        time,
    VL_PESO_INICIAL                 integer,
    VL_PESO_FINAL                   integer,
    VL_PESO_DESCONTO                integer,
    -- corrected net weight
    VL_PESO_LIQUIDO                 integer,
    -- user who operated the scale
    ID_OPERADOR                     integer,
    -- commercial operation generated from the ticket
    ID_NF_COMERCIO                  integer,
    DS_OBSERVACAO                   blob sub_type text,
    constraint PK_MOV_PESAGEM primary key (ID_PESAGEM)
);

create index IX_MOV_PESAGEM_NF on MOV_PESAGEM (ID_NF_COMERCIO);
create descending index IX_MOV_PESAGEM_ID_DESC on MOV_PESAGEM (ID_PESAGEM);

-- Packagings lent to sellers; a packaging not yet returned has no return
-- date.
create table MOV_EMBALAGEM (
    ID_EMBALAGEM                    integer not null,
    -- the packaging (a product)
    ID_TP_EMBALAGEM                 integer,
    ID_VENDEDOR                     integer,
    DT_RETORNO                      date,
    constraint PK_MOV_EMBALAGEM primary key (ID_EMBALAGEM)
);

create index IX_MOV_EMBALAGEM_VENDEDOR on MOV_EMBALAGEM (ID_VENDEDOR);

-- Commission of a seller per own company and manufacturer; a row without
-- manufacturer serves every manufacturer.
create table TAB_COMISSAO_POR_VENDEDOR (
    ID_COMISSAO_POR_VENDEDOR        integer not null,
    ID_EMPRESA                      integer,
    ID_VENDEDOR                     integer,
    ID_FABRICANTE                   integer,
    PO_COMISSAO                     numeric(9,2),
    constraint PK_TAB_COMISSAO_POR_VENDEDOR primary key (ID_COMISSAO_POR_VENDEDOR)
);

create descending index IX_TAB_COMISSAO_POR_VEND_DESC on TAB_COMISSAO_POR_VENDEDOR (ID_COMISSAO_POR_VENDEDOR);

-- Applications of the ICMS rules: which rule (tab_regra_icms) applies to a
-- combination of product group, origin, issuer, recipient, operation type
-- and period. An empty condition, or "T", matches every line; the matching
-- application with the smallest priority wins.
create table TAB_REGRA_GRUPO (
    ID_REGRA_GRUPO                  integer not null,
    NO_PRIORIDADE                   integer,
    -- "S": the priority was typed and is kept; otherwise computed on saving
    ST_FIXAR_PRIORIDADE             char(1),
    ID_GRUPO_ICMS                   integer,
    ID_REGRA_ICMS                   integer not null,
    -- use of the goods: "C", "R", "I" or "T" for any
    CT_CONSUMIDOR_REVENDEDOR        char(1),
    -- recipient pays ICMS: "S", "N" or "T" for any
    CT_CONTRIBUINTE_ICMS            char(1),
    -- destination and origin states as "SP;RJ;"
    CD_SG_ESTADO                    varchar(250),
    CD_SG_ESTADO_ORIGEM             varchar(250),
    -- internal codes of operation types as ";101;102;"
    CD_NAT_OPERACAO                 varchar(250),
    -- goods origin digits separated by ";"
    CD_ORIGEM_MERC                  varchar(250),
    ID_REGIME_TRIBUT_DEST           integer,
    ID_REGIME_TRIBUT_EMIT           integer,
    DT_VALIDADE_INICIAL             date,
    DT_VALIDADE_FINAL               date,
    constraint PK_TAB_REGRA_GRUPO primary key (ID_REGRA_GRUPO)
);

create descending index IX_TAB_REGRA_GRUPO_ID_DESC on TAB_REGRA_GRUPO (ID_REGRA_GRUPO);

-- Applications of the IBS/CBS rules: the tax classification and rates that
-- apply to a product group, issuer regime, operation type and period.
create table TAB_REGRA_IBS_CBS (
    ID_REGRA_IBS_CBS                integer not null,
    ID_GRUPO_IBS_CBS                integer,
    ID_REGIME_TRIB_EMIT             integer,
    -- internal codes of operation types as ";101;102;"
    CD_NAT_OPERACAO                 varchar(250),
    DT_VALIDADE_INICIAL             date,
    DT_VALIDADE_FINAL               date,
    ID_CLASS_TRIB_IBS_CBS           integer not null,
    PO_ALIQUOTA_IBS_UF              numeric(9,4),
    PO_ALIQUOTA_IBS_MUN             numeric(9,4),
    PO_ALIQUOTA_CBS                 numeric(9,4),
    NO_PRIORIDADE                   integer,
    -- "S": the priority was typed and is kept; otherwise computed on saving
    ST_FIXAR_PRIORIDADE             char(1),
    constraint PK_TAB_REGRA_IBS_CBS primary key (ID_REGRA_IBS_CBS)
);

create descending index IX_TAB_REGRA_IBS_CBS_ID_DESC on TAB_REGRA_IBS_CBS (ID_REGRA_IBS_CBS);
