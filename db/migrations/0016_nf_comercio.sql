-- Commercial operations: the header of a quote, order, sale, purchase,
-- return, transfer or service order, and the extra expenses of an
-- operation. Item, service and serial-number lines live in their own tables.

-- Header of a commercial operation. Keys come from GEN_MOV_NF_COMERCIO_ID
-- through SP_GEN_MOV_NF_COMERCIO_ID; a few tools take the largest key plus
-- one instead.
create generator GEN_MOV_NF_COMERCIO_ID;

create table MOV_NF_COMERCIO (
    ID_NF_COMERCIO                  integer not null,

    -- identification
    -- the firm's own company that issues or receives the document
    ID_EMPRESA                      integer not null,
    ID_NAT_OPERACAO                 integer not null,
    -- client, supplier or other party
    ID_DESTINATARIO_REMETENTE       integer not null,
    -- situation (fix_st_nf): 1 open, 2 calculated, 3 printed, 4 cancelled,
    -- 5 archived, 6 being edited, 7 deleted
    ID_ST_NF                        integer not null,
    -- copied from the operation type: stock direction (odd entries, even
    -- exits), financial effect, print model and fiscal model (55 NF-e, 99 NFS-e)
    ID_TP_MOV_ESTOQUE               integer,
    ST_FINANCEIRO                   char(1),
    ID_MODELO_DOC                   integer,
    ID_MODELO_DOC_FISCAL            integer,
    DS_SERIE_NF                     varchar(3),
    NR_NOTA_FISCAL                  integer,
    -- serial of the fiscal printer that issued a coupon
    NO_PDV_SERIE                    varchar(20),
    -- sequence number of documents of model NF18
    NO_NSU                          integer,
    -- moment the document was printed
    HR_IMPRESSAO                    timestamp,
    -- our reference and the client's or supplier's reference
    DS_NOSSO_PEDIDO                 varchar(30),
    DS_PEDIDO_CLIENTE               varchar(30),
    -- key of the operation in the installation it was imported from
    ID_EXTERNO                      integer,
    -- id of the order in the sales-force app
    ID_APP_FORCA_VENDA              varchar(50),

    -- dates
    DT_EMISSAO                      date not null,
    DT_SAIDA_ENTRADA                date,
    DT_SOLICITACAO                  date,
    HR_SOLICITACAO                  time,
    -- date under which the fiscal books report the document
    DT_SINTEGRA                     date,
    -- month and year of the ICMS assessment
    NO_MES_APURACAO_ICMS            integer,
    NO_ANO_APURACAO_ICMS            integer,

    -- sellers and commissions: five commissioned persons, the seller first
    ID_VENDEDOR                     integer,
    ID_VENDEDOR2                    integer,
    ID_VENDEDOR3                    integer,
    ID_VENDEDOR4                    integer,
    ID_VENDEDOR5                    integer,
    PO_COMISSAO                     numeric(4,2),
    PO_COMISSAO2                    numeric(4,2),
    PO_COMISSAO3                    numeric(4,2),
    PO_COMISSAO4                    numeric(4,2),
    PO_COMISSAO5                    numeric(4,2),
    -- "S": the commission of person 2 to 5 is additional (outside the
    -- products commission total)
    ST_COMISSAO_AD2                 char(1),
    ST_COMISSAO_AD3                 char(1),
    ST_COMISSAO_AD4                 char(1),
    ST_COMISSAO_AD5                 char(1),
    -- "S": part of the commission is advanced at invoicing, and that part in %
    ST_CREDITO_FAT                  char(1),
    ST_CREDITO_FAT2                 char(1),
    ST_CREDITO_FAT3                 char(1),
    ST_CREDITO_FAT4                 char(1),
    ST_CREDITO_FAT5                 char(1),
    PO_CREDITO_FAT                  numeric(9,2),
    PO_CREDITO_FAT2                 numeric(9,2),
    PO_CREDITO_FAT3                 numeric(9,2),
    PO_CREDITO_FAT4                 numeric(9,2),
    PO_CREDITO_FAT5                 numeric(9,2),
    -- "S": the advance percentages are fixed by hand and never recomputed
    ST_FIXAR_ANTECIPACAO            char(1),
    -- "C": the commission value is the base of persons 2 to 5
    TP_BASE_COMISSAO_OUTROS         char(1),
    VL_BASE_COMISSAO                numeric(18,2),
    -- result of the sale over the products' minimum prices
    VL_RESULTADO_VENDA              numeric(18,2),
    VL_COMISSAO                     numeric(18,2),
    -- total commission as a percentage of the commission base
    VL_PO_PRODUTO_TOTAL             numeric(18,2),
    -- tax expense of the sale, used by the sale result
    VL_DESPESA_IMPOSTO              numeric(18,2),
    -- "S": the commission is to be recomputed; "S": the reversal likewise
    ST_CALC_COMISSAO                char(1),
    ST_CALC_ESTORNO                 char(1),
    ST_ESTORNAR_COMISSAO            char(1),
    -- protocol of the commission payment that included the document
    ID_COMISSAO_GERADA              integer,

    -- payment
    ID_PLANO_PAGTO                  integer,
    ID_TP_PAGTO                     integer,
    -- account for collection
    ID_CONTA                        integer,
    VL_PRIMEIRA_PARC                numeric(18,2),
    DT_VENCTO1                      date,
    ST_INCLUIR_FRETE_PARC           char(1),
    -- "S": the taxes go into the first installment
    ST_IMPOSTO_ANTEC                char(1),
    -- "S": the NF-e references an advance payment
    ST_REF_NFE_ANTECIPACAO_PAGTO    char(1),
    -- "S": the client's previous balance is deducted from the amount to pay
    ST_USAR_SALDO                   char(1),
    VL_SALDO_ANTERIOR               numeric(18,2),

    -- billing and delivery addresses (cad_end_pessoa) with their city and state
    ID_END_FATURAMENTO              integer,
    ID_CIDADE                       integer,
    SG_ESTADO                       varchar(2),
    ID_END_ENTREGA                  integer,
    ID_CIDADE_ENTREGA               integer,
    SG_ESTADO_ENTREGA               varchar(2),

    -- contact at the client
    NM_CONTATO                      varchar(40),
    DS_DEPARTAMENTO                 varchar(30),
    NO_FONE                         varchar(20),
    NO_FAX                          varchar(20),
    DS_EMAIL                        varchar(250),

    -- transport
    ID_TRANSPORTADORA               integer,
    ID_TP_FRETE                     integer,
    DS_PLACA_VEICULO                varchar(10),
    DS_UF_PLACA                     varchar(2),
    -- volumes: quantity, species, brand and numbering
    NO_VOLUMES                      integer,
    DS_ESPECIE                      varchar(30),
    DS_MARCA                        varchar(30),
    DS_NUMERO                       varchar(30),
    VL_TOTAL_PESO_BRUT              numeric(18,4),
    VL_TOTAL_PESO_LIQ               numeric(18,4),
    -- sum of the lines' volume quantities
    VL_VOLUME_PROD_TOTAL            numeric(18,4),
    -- "S": keep the typed weights ("Manter Peso Informado")
    CT_CALCULAR_PESO                char(1),
    -- "S": keep the typed freight value
    ST_MANTER_FRETE                 char(1),
    -- freight paid to the carrier and freight included in the prices
    VL_FRETE_PAGO                   numeric(18,2),
    VL_FRETE_INCLUSO                numeric(18,2),
    -- loader and driver
    DS_CARREGAMENTO                 varchar(60),
    DS_MOTORISTA                    varchar(60),
    -- freight bill (CT-e) that carried the document
    ID_C_TRANSPORTE                 integer,
    CD_RASTREAMENTO                 varchar(20),
    -- event or trip number, copied to the installments
    ID_ATUALIZA_KIT                 integer,

    -- totals
    VL_PRODUTOS                     numeric(18,2),
    VL_SERVICO                      numeric(18,2),
    VL_FRETE                        numeric(18,2),
    VL_SEGURO                       numeric(18,2),
    VL_OUT_DESPESAS                 numeric(18,2),
    -- total of the extra expenses of the document
    VL_DESPESA_EXTRA                numeric(18,2),
    VL_DESCONTO                     numeric(18,2),
    VL_BASE_ICMS                    numeric(18,2),
    VL_ICMS                         numeric(18,2),
    VL_BASE_ICMS_SUBST              numeric(18,2),
    VL_ICMS_SUBST                   numeric(18,2),
    VL_IPI                          numeric(18,2),
    -- returned IPI
    VL_IPIDEVOL                     numeric(18,2),
    -- poverty-fight fund: own, by tax substitution, of the destination state
    VL_FCP                          numeric(18,2),
    VL_FCPST                        numeric(18,2),
    VL_FCPUFDEST                    numeric(18,2),
    VL_PIS                          numeric(18,2),
    VL_COFINS                       numeric(18,2),
    VL_PIS_ST                       numeric(18,2),
    VL_COFINS_ST                    numeric(18,2),
    VL_CSLL                         numeric(18,2),
    VL_IR                           numeric(18,2),
    VL_INSS                         numeric(18,2),
    VL_IMPOSTO_IMPORTACAO           numeric(18,2),
    VL_TOTAL_NF                     numeric(18,2),
    VL_LIQUIDO                      numeric(18,2),
    -- value that the installments must add up to
    VL_FINANCEIRO                   numeric(18,2),

    -- product and service discounts: type ("P" percentage, "V" value),
    -- percentage, value and reason of discounts 1 and 2
    TP_DESC1                        char(1),
    TP_DESC2                        char(1),
    PO_DESCONTO_1                   numeric(15,4),
    PO_DESCONTO_2                   numeric(15,4),
    VL_DESC1                        numeric(18,2),
    VL_DESC2                        numeric(18,2),
    DS_MOTIVO_DESC1                 varchar(50),
    DS_MOTIVO_DESC2                 varchar(50),
    TP_DESC1_S                      char(1),
    TP_DESC2_S                      char(1),
    PO_DESCONTO_1_S                 numeric(15,4),
    PO_DESCONTO_2_S                 numeric(15,4),
    VL_DESC1_S                      numeric(18,2),
    VL_DESC2_S                      numeric(18,2),
    DS_MOTIVO_DESC1_S               varchar(50),
    DS_MOTIVO_DESC2_S               varchar(50),

    -- service taxes and retentions
    PO_ALIQUOTA_ISS                 numeric(15,4),
    VL_ISS                          numeric(18,2),
    VL_IMPOSTOS_SERVICO             numeric(18,2),
    -- services of the client in the month, for the retention thresholds
    VL_TOT_SERV_MES                 numeric(18,2),
    VL_RETENCAO_ISS                 numeric(18,2),
    VL_RETENCAO_IR                  numeric(18,2),
    VL_BC_IRRF                      numeric(18,2),
    VL_RETENCAO_PIS                 numeric(18,2),
    VL_RETENCAO_COFINS              numeric(18,2),
    VL_RETENCAO_CSLL                numeric(18,2),

    -- interstate ICMS share for final consumers (destination rate, share %)
    PO_ICMS_UF_DEST                 numeric(15,4),
    PO_ICMS_INTER_PART              numeric(15,4),
    VL_ICMS_UF_DEST                 numeric(18,2),

    -- purchases by public bodies
    ID_TP_ENTE_GOVERNAMENTAL        integer,
    ID_TP_OPERACAO_GOVERNAMENTAL    integer,
    PO_REDUCAO_ALIQ_ENTE_GOVERN     numeric(15,4),

    -- IBS and CBS totals
    VL_BC_IBS_CBS                   numeric(18,2),
    VL_DIF_UF                       numeric(18,2),
    VL_DEV_TRIB_UF                  numeric(18,2),
    VL_IBS_UF                       numeric(18,2),
    VL_DIF_MUN                      numeric(18,2),
    VL_DEV_TRIB_MUN                 numeric(18,2),
    VL_IBS_MUN                      numeric(18,2),
    VL_IBS                          numeric(18,2),
    VL_CRED_PRES_IBS                numeric(18,2),
    VL_CRED_PRES_COND_SUS_IBS       numeric(18,2),
    VL_DIF_CBS                      numeric(18,2),
    VL_DEV_TRIB_CBS                 numeric(18,2),
    VL_CBS                          numeric(18,2),
    VL_CRED_PRES_CBS                numeric(18,2),
    VL_CRED_PRES_COND_SUS_CBS       numeric(18,2),
    -- document total with IBS and CBS
    VL_NF_TOT                       numeric(18,2),

    -- import declaration
    DS_DI                           varchar(20),
    NO_DI                           varchar(20),
    DT_DI                           date,
    NM_LOCAL_DESEMBARACO            varchar(60),
    SG_ESTADO_DESEMBARACO           varchar(2),
    DT_DESEMBARACO                  date,
    -- 0 import declaration, 1 simplified declaration
    TP_DI                           integer,
    -- drawback concession act
    NO_ACDRAW                       varchar(20),
    -- international transport route and form of import (option rows)
    ID_VIA_TRANSP_IMP               integer,
    ID_INTERMEDIO_IMP               integer,
    VL_AFRMM_IMP                    numeric(18,2),
    VL_DESPESAS_NACIONALIZACAO      numeric(18,2),
    -- acquirer or ordering party of the import
    NO_CNPJ_IMP                     varchar(18),
    SG_UF_TERCEIRO_IMP              varchar(2),
    VL_PIS_IMP                      numeric(18,2),
    VL_COFINS_IMP                   numeric(18,2),

    -- export
    SG_ESTADO_EMBARQUE              varchar(2),
    DS_LOCAL_EMBARQUE               varchar(60),
    NO_REGISTRO_EXPORTACAO          varchar(20),

    -- fiscal documents
    -- access key of a received or referenced NF-e
    CD_CHAVE_ACESSO_NFE             varchar(47),
    NO_COD_NUMERICO_NFE             varchar(10),
    NO_PROTOCOLO_NFE                varchar(20),
    DH_CANCEL_NFE                   timestamp,
    ID_MOTIVO_CANCEL_NFE            integer,
    -- "S" the document enters the Sintegra file, "N" not, "C" re-apportion
    ST_GERAR_SINTEGRA               char(1),
    -- 0 for a cancelled document, else 1
    VL_FATOR_SINTEGRA               numeric(15,4),
    -- accounting account code stamped for the contributions file
    CD_CTA                          varchar(255),

    -- texts
    TX_OBS_NF                       blob sub_type text,
    -- message to the tax authorities
    TX_MSG_FISCO                    blob sub_type text,
    -- complementary information printed on the document
    TX_INFORMACAO_IMPRESSAO         blob sub_type text,
    TX_USO_INTERNO                  blob sub_type text,

    -- print options ("S"/"N")
    CT_GARANTIA                     char(1),
    CT_INTERNET                     char(1),
    CT_ESPECIFICACOES_TECNICAS      char(1),
    CT_MOSTRAR_FOTO                 char(1),
    CT_CUSTO_MARGEM                 char(1),
    CT_MOSTRAR_COMISSAO             char(1),
    CT_FRETE                        char(1),
    ST_OMITIR_VL_PRODUTO            char(1),
    ST_OMITIR_VL_SERVICO            char(1),
    -- omit the manufacturer's codes
    ST_OMITIR_COD_FAB               char(1),

    -- commercial conditions, request and scheduling
    QT_DIAS_VALIDADE                integer,
    QT_DIAS_GARANTIA                integer,
    DS_PRAZO_ENTREGA                varchar(30),
    -- requester (or call number) and request mode (fix_solicitacao)
    NM_SOLICITANTE                  varchar(60),
    ID_SOLICITACAO                  integer,
    ST_EMERGENCIA                   char(1),
    ST_INDICACAO                    char(1),
    ST_VERIFICACAO                  char(1),
    ST_AGENDAMENTO                  char(1),
    DT_AGENDAMENTO                  date,
    HR_AGENDAMENTO                  time,
    DS_OBS_AGENDAMENTO              varchar(250),
    -- market-research channel that brought the sale
    ID_CANAL_DIVULGACAO             integer,
    -- process phase (fix_situacao_orcamento), its date and the closing remark
    ID_SITUACAO_ORCAMENTO           integer,
    DT_SITUACAO_ORCAMENTO           date,
    DS_MOTIVO_FINALIZACAO           varchar(40),

    -- technical details of a service order
    ID_TECNICO_ORCAMENTO            integer,
    -- kind of service (fix_tp_operacao)
    ID_TP_OPERACAO                  integer,
    ID_TECNICO_CONSERTO             integer,
    QT_HORAS_TRABALHADAS            numeric(15,4),
    -- numbers and date of the parts and services invoices
    NO_NF_PECAS                     integer,
    DT_EMISSAO_NF                   date,
    NO_NF_SERVICOS                  integer,
    DT_ENTREGA                      date,

    -- storage location chosen for the separation and its complement
    ID_LOCAL_ARMAZENA               integer,
    DS_LOCAL_COMPLEMENTAR           varchar(100),

    -- origin, copies and summaries
    -- origin of a copy
    ID_NF_COMERCIO_ORIGEM           integer,
    -- origin document shown by "Mostrar Doc. Origem" and its emission date
    ID_DOC_ORIGEM                   integer,
    DT_DOC_ORIGEM                   date,
    -- date and moment the document was copied
    DT_DOC_GERADO                   date,
    DH_DUPLICADO                    timestamp,
    -- documents generated with the first and second copy suggestions
    ID_DOC_DUPLICA1                 integer,
    ID_DOC_DUPLICA2                 integer,
    -- product summary that took this document, with the adjusted date and type
    ID_DOC_GERADO                   integer,
    DT_EMISSAO_AJUSTADA             date,
    ID_NAT_OPER_AJUSTADA            integer,

    -- marks
    -- "S": returned
    ST_DEVOLVIDO                    char(1),
    -- "S": to be exported to the companion client-relationship program
    ST_ENVIAR_TRALVENA              char(1),
    -- "S": check the document's integrity before it may go on
    ST_VERIFICAR_INTEGRIDADE_DOC    char(1),

    -- task in the outside field-service system: empty none requested, 0 being
    -- created, -1 failed, above 0 the task's id; its status and last answer
    CD_INTERNO_AUVO                 integer,
    CD_STATUS_TAREFA_AUVO           integer,
    DS_RETORNO_AUVO                 varchar(250),

    constraint PK_MOV_NF_COMERCIO primary key (ID_NF_COMERCIO)
);

create descending index IX_MOV_NF_COMERCIO_ID_DESC on MOV_NF_COMERCIO (ID_NF_COMERCIO);
create index IX_MOV_NF_COMERCIO_EMISSAO on MOV_NF_COMERCIO (DT_EMISSAO);
create index IX_MOV_NF_COMERCIO_DOCUMENTO on MOV_NF_COMERCIO (ID_EMPRESA, DS_SERIE_NF, NR_NOTA_FISCAL);
create index IX_MOV_NF_COMERCIO_DEST on MOV_NF_COMERCIO (ID_DESTINATARIO_REMETENTE);
create index IX_MOV_NF_COMERCIO_NAT on MOV_NF_COMERCIO (ID_NAT_OPERACAO);
create index IX_MOV_NF_COMERCIO_SINTEGRA on MOV_NF_COMERCIO (DT_SINTEGRA);
create index IX_MOV_NF_COMERCIO_CHAVE on MOV_NF_COMERCIO (CD_CHAVE_ACESSO_NFE);
create index IX_MOV_NF_COMERCIO_PEDIDO_CLI on MOV_NF_COMERCIO (DS_PEDIDO_CLIENTE);
create index IX_MOV_NF_COMERCIO_EXTERNO on MOV_NF_COMERCIO (ID_EXTERNO);
create index IX_MOV_NF_COMERCIO_DOC_GERADO on MOV_NF_COMERCIO (ID_DOC_GERADO);

set term ^ ;

-- A header inserted without a key, or with key 0, takes the generator's next
-- value. A header inserted with a key above the generator (the tools that
-- take the largest key plus one) moves the generator up to that key, so
-- that the generator never hands out a key already in use.
create trigger MOV_NF_COMERCIO_BI for MOV_NF_COMERCIO
active before insert position 0
as
declare variable ATUAL bigint;
begin
  if (new.ID_NF_COMERCIO is null or new.ID_NF_COMERCIO = 0) then
    new.ID_NF_COMERCIO = gen_id(GEN_MOV_NF_COMERCIO_ID, 1);
  else
  begin
    ATUAL = gen_id(GEN_MOV_NF_COMERCIO_ID, 0);
    if (new.ID_NF_COMERCIO > ATUAL) then
      ATUAL = gen_id(GEN_MOV_NF_COMERCIO_ID, new.ID_NF_COMERCIO - ATUAL);
  end
end^

create procedure SP_GEN_MOV_NF_COMERCIO_ID
returns (ID integer)
as
begin
  ID = gen_id(GEN_MOV_NF_COMERCIO_ID, 1);
end^

set term ; ^

-- Extra expenses of an operation, general or of one of its products. A
-- direct expense (ST_INCLUIR_VALOR "S") is added to the document total; an
-- indirect one only adds cost to the products. New rows take the largest
-- key plus one.
create table MOV_NF_COMERCIO_DESPESA (
    ID_NF_COMERCIO_DESPESA          integer not null,
    ID_NF_COMERCIO                  integer not null,
    -- the product line the expense refers to; empty for the whole document
    ID_PRODUTO                      integer,
    DS_DESPESA                      varchar(50) not null,
    VL_DESPESA                      numeric(18,2) not null,
    DT_DESPESA                      date not null,
    -- voucher number
    NO_DOC_COMPROVANTE              varchar(10),
    ST_INCLUIR_VALOR                char(1),
    constraint PK_MOV_NF_COMERCIO_DESPESA primary key (ID_NF_COMERCIO_DESPESA)
);

create index IX_MOV_NF_COM_DESPESA_NF on MOV_NF_COMERCIO_DESPESA (ID_NF_COMERCIO);
create descending index IX_MOV_NF_COM_DESPESA_ID_DESC on MOV_NF_COMERCIO_DESPESA (ID_NF_COMERCIO_DESPESA);
