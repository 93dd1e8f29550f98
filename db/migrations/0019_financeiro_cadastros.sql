-- Financial registers: payment forms, financial motives and their groups,
-- payment plans, the firm's current accounts with their bank collection
-- settings, the movements of those accounts and the sales trips.

-- Payment forms. Negative keys are the system's own forms, shipped with the
-- database; the register adds others with the largest key plus one.
create table FIX_TP_PAGTO (
    ID_TP_PAGTO                     integer not null,
    DS_TP_PAGTO                     varchar(20) not null,
    -- NF-e payment kind (tab_opcao_tabela of table 84); -454 is customer credit
    ID_TP_PAGTO_NFE                 integer,
    ST_USO_VENDEDOR                 char(1),
    -- offered to the online store and the sales-force app
    ST_USO_PDV                      char(1),
    ST_USO_PAGTO                    char(1),
    ST_USO_RECEBTO                  char(1),
    -- installments of this form may not be changed by the commercial side
    ST_BLOQUEIO_COMERCIAL           char(1),
    DS_LOJA_VIRTUAL                 varchar(250),
    -- show the installments on the printed invoice
    ST_MOSTRA_DUP_NA_NF             char(1),
    ST_ENVIAR_EMAIL_AVISO_VENCTO    char(1),
    -- guaranteed payment: neither needs nor uses the client's credit limit
    ST_PAGTO_GARANTIDO              char(1),
    -- statement date written at settlement: 1 none, 2 the settlement date,
    -- 3 the settlement date plus the account's float days
    ID_GRAVA_DT_EXTRATO             integer,
    -- sales-force app: its id for the row, last reply and situation
    ID_APP_FORCA_VENDA              varchar(50),
    DS_RETORNO_API_APP              varchar(6),
    DS_MENSAGEM_API_APP             varchar(100),
    ST_SITUACAO_APP                 char(1),

    constraint PK_FIX_TP_PAGTO primary key (ID_TP_PAGTO)
);

create descending index IX_FIX_TP_PAGTO_ID_DESC on FIX_TP_PAGTO (ID_TP_PAGTO);


-- Groups of financial motives.
create table TAB_GRUPO_MOTIVO (
    ID_GRUPO_MOTIVO                 integer not null,
    NM_GRUPO_MOTIVO                 varchar(30) not null,
    -- accounting class: "A" asset, "P" liability, "R" result
    CD_GRUPO_CONTABIL               char(1),

    constraint PK_TAB_GRUPO_MOTIVO primary key (ID_GRUPO_MOTIVO)
);

create descending index IX_TAB_GRUPO_MOTIVO_ID_DESC on TAB_GRUPO_MOTIVO (ID_GRUPO_MOTIVO);


-- Financial motives: what a payable or receivable is about, with the
-- suggestions a new document of the motive takes.
create table TAB_MOTIVO_FINANC (
    ID_MOTIVO_FINANC                integer not null,
    DS_MOTIVO_FINANC                varchar(30) not null,
    ID_GRUPO_MOTIVO                 integer not null,
    -- type and side of the motive's documents (fix_tp_mov_financ)
    ID_TP_MOV_FINANC                integer,
    -- income-statement class (tab_opcao_tabela of table 58)
    ID_GR_CONTABIL                  integer,
    DS_HISTORICO                    varchar(50),
    ID_CENTRO_CUSTO                 integer,
    VL_BRUTO_DOCUMENTO              numeric(18,2),
    VL_IRRF                         numeric(18,2),
    VL_DESCONTO                     numeric(18,2),
    -- suggested day of the month for the due date
    DIA_VENCIMENTO                  integer,
    -- motive suggested for a copy of the document; the counterpart motive of a transfer
    ID_MOTIVO_MOVIMENTO_DUP         integer,
    -- warn when the document number already exists
    ST_DOC_DUPLICADO                char(1),
    ST_EXPORTA_CONTAB               char(1),
    ST_EXIGIR_OPERACAO_VINCULADA    char(1),
    ST_USO_VENDEDOR                 char(1),
    -- the motive's documents appear in the trip financial closing
    ST_MOSTRAR_FECHAMENTO_FINANC    char(1),
    -- released motive: visible to users restricted to released motives
    ST_CATEGORIA_LIBERADO           char(1),
    -- used for transfers between accounts, and between accounts of one holder
    CT_TRANSFERENCIA                char(1),
    CT_TRANSFERENCIA_MESMO_TITULAR  char(1),
    PO_DESPESAS_CAMBIAIS            numeric(9,3),

    constraint PK_TAB_MOTIVO_FINANC primary key (ID_MOTIVO_FINANC)
);

create descending index IX_TAB_MOTIVO_FINANC_ID_DESC on TAB_MOTIVO_FINANC (ID_MOTIVO_FINANC);


-- Payment plans: number of installments and the days to each due date.
create table TAB_PLANO_PAGTO (
    ID_PLANO_PAGTO                  integer not null,
    NM_PLANO_PAGTO                  varchar(30) not null,
    QT_PARCELAS                     integer not null,
    -- days from the base date to installments 1 to 24; later installments
    -- repeat the step between days 23 and 24
    QT_PRAZO1                       integer,
    QT_PRAZO2                       integer,
    QT_PRAZO3                       integer,
    QT_PRAZO4                       integer,
    QT_PRAZO5                       integer,
    QT_PRAZO6                       integer,
    QT_PRAZO7                       integer,
    QT_PRAZO8                       integer,
    QT_PRAZO9                       integer,
    QT_PRAZO10                      integer,
    QT_PRAZO11                      integer,
    QT_PRAZO12                      integer,
    QT_PRAZO13                      integer,
    QT_PRAZO14                      integer,
    QT_PRAZO15                      integer,
    QT_PRAZO16                      integer,
    QT_PRAZO17                      integer,
    QT_PRAZO18                      integer,
    QT_PRAZO19                      integer,
    QT_PRAZO20                      integer,
    QT_PRAZO21                      integer,
    QT_PRAZO22                      integer,
    QT_PRAZO23                      integer,
    QT_PRAZO24                      integer,
    -- first due date: 1 calendar days, 2 after the week, 3 after the
    -- fortnight, 4 after the month
    ID_CALC_VENCTO1                 integer,
    -- monthly due dates keep the same day of the month
    ST_MESMO_DIA                    char(1),
    -- taxes and freight go into the first installment
    ST_IMPOSTO_ANTEC                char(1),
    ST_FRETE_ANTECIPADO             char(1),
    -- first installment as a percentage of the value
    ST_CALC_VALOR1                  char(1),
    PO_CALC_VALOR1                  numeric(4,2),
    -- financial expense, % a month, for the sales result
    PO_DESPESA_FINANC               numeric(4,2),
    -- collection expense, % deducted from each installment's settlement
    PO_DESPESA_COBRANCA             numeric(4,2),
    -- share of the commission paid in advance, 0 to 100 %
    PO_CREDITO_FAT                  numeric(9,2),
    -- reverse the advanced commission after this many days of delay
    ST_ESTORNA_COMISSAO             char(1),
    QT_DIAS_ESTORNA_COMISSAO        integer,
    ST_USO_VENDEDOR                 char(1),
    -- offered to the online store and the sales-force app
    ST_USO_PDV                      char(1),
    -- financial motives of the first receivable and payable installment
    ID_MOTIVO_RECEBTO1              integer,
    ID_MOTIVO_PAGTO1                integer,
    ST_APLICAR_MOTIVO_TODAS         char(1),
    -- current accounts of the first and of the other installments
    ID_CONTA1                       integer,
    ID_CONTA_OUTRAS                 integer,
    -- NF-e payment indicator: 0 cash, 1 on credit
    ID_FORMA_PAGTO_NFE              integer,
    -- sales-force app: its id for the row, last reply and situation
    ID_APP_FORCA_VENDA              varchar(50),
    DS_RETORNO_API_APP              varchar(6),
    DS_MENSAGEM_API_APP             varchar(100),
    ST_SITUACAO_APP                 char(1),

    constraint PK_TAB_PLANO_PAGTO primary key (ID_PLANO_PAGTO)
);

create descending index IX_TAB_PLANO_PAGTO_ID_DESC on TAB_PLANO_PAGTO (ID_PLANO_PAGTO);


-- Current accounts: the firm's bank, cash and card accounts, with what bank
-- collection, boletos, bank files, cheques and identified deposits need.
create table CAD_CONTA (
    ID_CONTA                        integer not null,
    NM_CONTA                        varchar(30) not null,
    -- holder (cad_pessoa)
    ID_TITULAR                      integer not null,
    -- group -1: the holder must be one of the firm's own companies
    ID_GRUPO_CONTA                  integer,
    -- the bank as a person (cad_pessoa)
    ID_BANCO                        integer,

    -- bank data
    CD_BANCO                        char(3),
    DV_BANCO                        char(1),
    CD_AGENCIA                      char(5),
    DV_AGENCIA                      char(2),
    CD_CONTA                        char(12),
    DV_CONTA                        char(2),
    -- web address of the bank's internet banking
    NM_INTERNET_BANKING             varchar(50),
    CD_CONTA_CONTABIL               varchar(20),

    -- bank collection
    -- collection model (fix_modelo_cob_banco): boleto layout, remittance
    -- writer and return parser
    ID_MODELO_COB_BANCO             integer,
    -- wallet code
    CD_CARTEIRA                     char(4),
    -- species of the title in the bank files
    CD_EDI_ESPECIE_TITULO           char(2),
    -- beneficiary or agreement code at the bank
    CD_CEDENTE                      char(20),
    -- wallet variation, application code, registration option or modality
    CD_APLICACAO                    char(4),
    CD_OPERACAO                     varchar(5),
    -- leading agreement, agreement or operation number
    CD_CONVENIO_LIDER               char(20),
    TP_COBRANCA                     varchar(20),
    -- acceptance: "A" accepted, "N" not accepted
    CD_EDI_IDENTIFICACAO            char(1),
    -- the bank's transmission code
    CD_TRANSMISSAO                  varchar(20),
    -- default coded instructions (fix_edi_instrucoes_cobranca) and their days
    ID_EDI_INSTRUCOES_COBRANCA_1    integer,
    ID_EDI_INSTRUCOES_COBRANCA_2    integer,
    NO_EDI_DIAS_INSTRUCAO_1         smallint,
    NO_EDI_DIAS_INSTRUCAO_2         smallint,
    -- motive (tab_motivo_conta) of the credit written when a bank return
    -- settles a title
    ID_MOTIVO_CONTA_COBRANCA        integer,
    -- collection float in days, used by the cash-flow forecasts
    QT_DIAS_FLOATING                integer,

    -- boleto
    -- further instructions printed on the boleto
    DS_INSTRUCAO_COB                blob sub_type text,
    DS_LOCAL_PAGTO                  blob sub_type text,
    -- wallet and species as printed on the boleto
    SG_CARTEIRA                     char(8),
    SG_EDI_ESPECIE_TITULO           char(2),
    -- fine in whole percent
    PO_MULTA                        integer,
    -- interest, percent a month
    PO_JUROS                        numeric(18,2),
    VL_ADICIONAL_MULTA              numeric(18,2),
    -- who prints the boletos: "E" the firm, "B" the bank
    ST_IMPRIME_BOLETO               char(1),
    -- collection number: fixed first part and the next variable part
    NO_NOSSONUMERO_FIXO             varchar(11),
    NO_PROXIMO_NUM                  integer,

    -- collection files
    DS_DIRETORIO_ENVIO              varchar(100),
    DS_DIRETORIO_RECEB              varchar(100),
    -- number of the next remittance file
    NO_PROX_REMESSA                 integer,
    NO_EDI_COBRANCA_PROX            integer,

    -- electronic payment: motive (tab_motivo_conta) of the debit it writes
    ID_MOTIVO_CONTA                 integer,

    -- identified deposit
    -- the bank's customer code
    CD_MCI                          varchar(9),
    NO_CONTRATO                     varchar(9),
    -- number of the next identified-deposit remittance, from 1
    NO_DEPOSITO_RETIFICADO          varchar(3),
    DS_DIR_DEPOSITO_ENVIO           varchar(100),
    DS_DIR_DEPOSITO_RECEBTO         varchar(100),

    -- cheque printing: 1 single cheque, 2 continuous form; margins in mm
    ID_MODELO_CHEQUE                integer,
    VL_MARGEM_SUPERIOR              integer,
    VL_MARGEM_ESQUERDA              smallint,

    constraint PK_CAD_CONTA primary key (ID_CONTA)
);

create descending index IX_CAD_CONTA_ID_CONTA_DESC on CAD_CONTA (ID_CONTA);


-- Current-account movements: one debit or credit on an account. Balances
-- are sums of VL_MOVIMENTO signed by ID_TP_MOV_CONTA (1 debit, 2 credit;
-- other kinds count in no balance).
create table MOV_CONTA (
    ID_MOV_CONTA                    integer not null,
    ID_CONTA                        integer not null,
    DT_MOVIMENTO                    date not null,
    -- day the movement shows on the bank statement; null while unreconciled
    DT_EXTRATO                      date,
    -- motive (tab_motivo_conta)
    ID_MOTIVO_CONTA                 integer not null,
    -- 1 debit, 2 credit (fix_tp_mov_conta), copied from the motive
    ID_TP_MOV_CONTA                 integer,
    -- document or cheque number
    NO_DOCUMENTO                    char(10),
    -- always positive; the kind gives the sign
    VL_MOVIMENTO                    numeric(18,2) not null,
    DS_HISTORICO                    varchar(50),
    -- payee of a debit or payer of a credit (cad_pessoa)
    ID_FAVORECIDO                   integer,
    TX_OBSERVACAO                   blob sub_type text,
    -- financial document (mov_financeiro) the movement was made from or for
    ID_MOV_FINANC                   integer,
    -- "I" for a movement created from an imported bank statement line
    ST_OFX                          char(1),
    -- transaction id of the statement line reconciled with the movement
    ID_OFX                          varchar(255),

    constraint PK_MOV_CONTA primary key (ID_MOV_CONTA)
);

create descending index IX_MOV_CONTA_ID_MOV_CONTA_DESC on MOV_CONTA (ID_MOV_CONTA);
create index IX_MOV_CONTA_CONTA_DT on MOV_CONTA (ID_CONTA, DT_MOVIMENTO);
create index IX_MOV_CONTA_MOV_FINANC on MOV_CONTA (ID_MOV_FINANC);
create index IX_MOV_CONTA_ID_OFX on MOV_CONTA (ID_OFX);

set term ^ ;

-- A movement stored without a key (null or 0) takes the largest key plus one.
create trigger TG_MOV_CONTA_BI for MOV_CONTA
active before insert position 0
as
begin
  if (new.ID_MOV_CONTA is null or new.ID_MOV_CONTA = 0) then
    new.ID_MOV_CONTA = (select coalesce(max(ID_MOV_CONTA), 0) + 1 from MOV_CONTA);
end^

set term ; ^


-- Sales trips (events): a seller travelling for a company with goods and
-- money. Operations and financial documents carry the trip in
-- ID_ATUALIZA_KIT. The key is the trip number the users type.
create table MOV_ATUALIZA_KIT (
    ID_ATUALIZA_KIT                 integer not null,
    -- own company
    ID_EMPRESA                      integer,
    -- the seller who travels (cad_pessoa)
    ID_VENDEDOR                     integer,
    -- kit number
    NO_KIT                          integer,
    ID_REGIAO_VENDA                 integer,
    -- start and end of the trip; the end stays null while the trip is open
    DH_ATUALIZA_INICIAL             timestamp,
    DH_ATUALIZA_FINAL               timestamp,

    constraint PK_MOV_ATUALIZA_KIT primary key (ID_ATUALIZA_KIT)
);
