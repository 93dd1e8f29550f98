-- Financial documents: one row per payable or receivable title, or per
-- installment of a larger debt or credit. Odd movement types are payables,
-- even types receivables. Keys come from a generator procedure.

create table MOV_FINANCEIRO (
    ID_FINANCEIRO                   integer not null,
    -- document number shown to users
    NO_DOCUMENTO                    varchar(10),

    -- parties, classification and texts
    -- creditor (payables) or debtor (receivables)
    ID_PESSOA                       integer not null,
    -- the firm's own company that owns the title
    ID_EMPRESA                      integer not null,
    ID_MOTIVO_FINANC                integer not null,
    -- type and side, 1 to 8 (fix_tp_mov_financ)
    ID_TP_MOV_FINANC                integer not null,
    DS_HISTORICO                    varchar(50),
    DS_OBSERVACAO                   blob sub_type text,
    ID_CENTRO_CUSTO                 integer,
    -- apportionment: -1 single cost centre, -2 manual split, >0 a tab_tp_rateio row
    ID_TP_RATEIO                    integer,
    -- collection type (tab_tp_cobranca)
    ID_TP_COBRANCA                  integer,
    NO_REFERENCIA                   integer,
    NO_REFERENCIA_ORIGINAL          integer,

    -- dates
    DT_EMISSAO                      date not null,
    DT_VENCTO                       date not null,
    -- due date before the first renegotiation
    DT_VENCTO_ORIG                  date,
    -- settlement date; null while the document is open
    DT_BAIXA                        date,
    -- settlement date on the bank statement
    DT_EXTRATO                      date,
    DT_LIMITE_PAGTO                 date,
    -- date under which the planned-versus-realised cash flow counts the document
    DT_FLUXO_CAIXA                  date,
    DT_SITUACAO_COBRANCA            date,
    DT_EMAIL_ENVIADO_AVISO_VENCTO   date,
    DT_IMPRESSAO_RECIBO             date,
    -- settlement date kept by the batch grouping tools before they change it
    DT_BAIXA_OLD                    date,

    -- amounts
    -- principal
    VL_DOCUMENTO                    numeric(18,2) not null,
    -- complementary value (an addition)
    VL_OUTROS                       numeric(18,2),
    -- monetary update (an addition)
    VL_MONETARIA                    numeric(18,2),
    VL_MULTA                        numeric(18,2),
    VL_JUROS                        numeric(18,2),
    VL_OUTROS_ACRESCIMOS            numeric(18,2),
    VL_DESCONTO                     numeric(18,2),
    VL_ABATIMENTO                   numeric(18,2),
    VL_OUTRAS_REDUCOES              numeric(18,2),
    VL_ISS_RETIDO                   numeric(18,2),
    VL_IRRF                         numeric(18,2),
    VL_PIS_RETIDO                   numeric(18,2),
    VL_COFINS_RETIDO                numeric(18,2),
    -- withheld CSLL
    VL_CS_RETIDO                    numeric(18,2),
    -- exchange-rate variation, added to the net amount with its sign
    VL_VARIACAO_CAMBIAL             numeric(18,2),
    -- net amount to pay or receive; after settlement the amount paid or received
    VL_BAIXA                        numeric(18,2),
    -- base value and percentage from which the principal was derived
    VL_BASE_CALCULO                 numeric(18,2),
    PO_BASE_CALCULO                 numeric(9,2),
    -- commission values of the representative and of the supervisor
    VL_COMISS_REPRE                 numeric(18,2),
    VL_COMISS_SUPER                 numeric(18,2),

    -- payment and bank collection
    -- payment form (fix_tp_pagto); 0 on a new document
    ID_TP_PAGTO                     integer,
    -- the firm's current account credited or debited
    ID_CONTA                        integer,
    ID_SITUACAO_COBRANCA            integer not null,
    ID_COBRADOR                     integer,
    -- cheque number, payment-receipt number or card transaction code
    NO_CHEQUE                       varchar(12),
    -- the counterpart's bank, agency and account
    CD_EDI_BANCO                    char(3),
    CD_EDI_AGENCIA                  char(5),
    CD_EDI_CONTA                    varchar(12),
    DV_EDI_CONTA                    char(2),
    -- collection number (the bank's "nosso numero")
    NO_DOC_COBRANCA                 varchar(48),
    CD_BARRAS                       varchar(44),
    DS_LINHA_DIGITAVEL              varchar(54),
    -- agency and beneficiary code as printed on the boleto
    CD_AGENCIA_CEDENTE              varchar(40),
    -- "S" marks the title for the batch boleto print
    ST_IMPRIMIR_BOLETO              char(1),
    -- "S" while the title is to go into the next remittance or payment file
    ST_EDI_GERAR_ARQUIVO            char(1),
    -- collection remittance file that carried the title
    NO_EDI_ARQUIVO_COB              integer,
    -- electronic payment file that carried a payable
    NO_EDI_ARQUIVO                  integer,
    DT_EDI_REMESSA                  date,
    DT_EDI_RETORNO                  date,
    -- last bank return occurrence code
    CD_EDI_RETORNO                  varchar(20),
    -- number that the bank gave the title
    NO_EDI_ATRIB_BANCO              varchar(15),
    -- batch number within the electronic payment file
    NO_EDI_LOTE                     integer,
    ID_EDI_TP_PAGTO                 integer,
    ID_EDI_FORMA_PAGTO              integer,
    -- coded collection instructions (fix_edi_instrucoes_cobranca) and their days
    ID_EDI_INSTRUCOES_COBRANCA_1    integer,
    ID_EDI_INSTRUCOES_COBRANCA_2    integer,
    NO_EDI_DIAS_INSTRUCAO_1         smallint,
    NO_EDI_DIAS_INSTRUCAO_2         smallint,
    CD_EDI_ESPECIE_TITULO           char(2),
    CD_EDI_IDENTIFICACAO            char(1),
    -- instruction text printed on the boleto
    DS_EDI_INSTRUCOES_COBRANCA      blob sub_type text,
    -- when the receivable last went into the credit bureau's receivables file
    DH_REMESSA_EQUIFAX              timestamp,
    -- current account for the installments after the first
    ID_CONTA_OUTRAS                 integer,

    -- links and commission
    -- the commercial operation whose installment this is
    ID_NF_COMERCIO                  integer,
    -- operation kept by the batch grouping tools before they change it
    ID_NF_COMERCIO_OLD              integer,
    -- CT-e issued by the firm that produced this title
    ID_CTE                          integer,
    -- another carrier's freight bill that produced this title
    ID_CT_TRANSPORTE                integer,
    -- current-account movement that records the settlement
    ID_MOV_CONTA                    integer,
    -- financial document this one was generated from
    ID_DOC_ORIGEM                   integer,
    -- event (trip) number, a mov_atualiza_kit row
    ID_ATUALIZA_KIT                 integer,
    -- commission payment run that covered the document
    ID_COMISSAO_GERADA              integer,
    ST_CALC_COMISSAO                char(1),
    ST_ESTORNAR_COMISSAO            char(1),
    -- paths or links of the attached files
    DS_DOC_ANEXO                    varchar(200),
    DS_DOC_PAGAR_RECEBER            varchar(200),
    DS_DOC_PAGO_RECEBIDO            varchar(200),
    DS_DOC_FISCAL                   varchar(200),

    -- audit: user and time of creation and of the last change
    ID_LOG_INC                      integer,
    DH_LOG_INC                      timestamp,
    ID_LOG                          integer,
    DH_LOG                          timestamp,

    constraint PK_MOV_FINANCEIRO primary key (ID_FINANCEIRO)
);

create index IX_MOV_FINANCEIRO_NF_COMERCIO on MOV_FINANCEIRO (ID_NF_COMERCIO);
create index IX_MOV_FINANCEIRO_ID_PESSOA on MOV_FINANCEIRO (ID_PESSOA);
