-- People register: one row for every party (clients, suppliers, manufacturers,
-- carriers, the firm's own companies, employees, sellers and segments).
-- Addresses, contacts and accounting codes live in their own tables.

create table CAD_PESSOA (
    ID_PESSOA                       integer not null,
    -- code shown to users; drawn from SP_GEN_CAD_PESSOA_CD_PESSOA when left empty
    CD_PESSOA                       varchar(15),
    NM_PESSOA                       varchar(50) not null,
    -- trade name or short name: the search and sort name
    NM_PESQUISA                     varchar(40),
    -- "F" natural person, "J" legal entity
    TP_PESSOA                       char(1),
    -- CPF (11 digits) or CNPJ (14 characters), without punctuation
    NO_CNPJ_CPF                     varchar(14),
    -- state registration (legal entity) or identity card (natural person)
    NO_IE_RG                        varchar(18),
    DT_CADASTRO                     date,
    ST_ATIVO_INATIVO                char(1),
    -- situation of the person (tab_st_pessoa)
    ID_ST_PESSOA                    integer,
    DT_SITUACAO                     date,
    -- client situation code
    ID_ST_CLIENTE                   integer,
    -- marked for a batch action
    ST_SELECIONADO                  char(1),
    ST_AUDITORIA                    char(1),
    NM_WEB_SITE                     varchar(200),
    -- path of an attached document
    NM_DOC_ANEXO                    varchar(200),
    TX_OBS_PESSOA                   blob sub_type text,
    CD_CONTABIL                     varchar(20),
    -- second accounting code
    CD_CONTABEL                     varchar(20),
    -- origin of the row
    SG_ORIGEM_CAD                   char(1),
    -- key of the person in an imported system
    ID_PESSOA_SIM                   integer,
    -- user who inserted the row
    ID_LOG_INC                      integer,
    DH_LOG_INC                      timestamp,
    -- user of the last change
    ID_LOG                          integer,
    DH_LOG                          timestamp,
    -- last refresh from the company-registry lookup; 01/01/1900 means never refreshed
    DH_ULTIMA_ATUALIZACAO_RFB       timestamp default '1900-01-01 00:00:00',
    CT_CLIENTE                      char(1),
    CT_FORNECEDOR                   char(1),
    -- manufacturer
    CT_FABRICA                      char(1),
    -- carrier
    CT_TRANSPORT                    char(1),
    -- one of the firm's own companies
    CT_EMPRESA                      char(1),
    CT_FUNCIONARIO                  char(1),
    -- seller
    CT_REPRESENT                    char(1),
    CT_SUPERVISOR                   char(1),
    -- segments: "other" and eight configurable segments 2 to 9
    CT_OUTROS                       char(1),
    CT_OUTROS_2                     char(1),
    CT_OUTROS_3                     char(1),
    CT_OUTROS_4                     char(1),
    CT_OUTROS_5                     char(1),
    CT_OUTROS_6                     char(1),
    CT_OUTROS_7                     char(1),
    CT_OUTROS_8                     char(1),
    CT_OUTROS_9                     char(1),
    -- monthly contract client
    CT_MENSALISTA                   char(1),
    -- birth date, or foundation date of a company
    DT_NASCIMENTO                   date,
    TP_SEXO                         char(1),
    ID_ESTADO_CIVIL                 integer,
    DS_NATURALIDADE                 varchar(30),
    NM_PAI                          varchar(50),
    NM_MAE                          varchar(50),
    DS_EMISSOR_RG                   varchar(6),
    -- state of the identity card or registration
    UF_EMISSOR_RG_IE                char(2),
    NO_REGISTRO_CNH                 varchar(11),
    -- driver licence category
    CT_CNH                          varchar(2),
    DT_EMISSAO_CNH                  date,
    DT_VALIDADE_CNH                 date,
    -- date of the first licence
    DT_HABILITACAO1_CNH             date,
    TX_OBS_CNH                      blob sub_type text,
    DS_PLACA_VEICULO                char(7),
    DS_UF_PLACA                     char(2),
    NO_INSC_MUNICIPAL               varchar(20),
    -- municipal registration (second form)
    DS_INSCRICAO_MUNICIPAL          varchar(20),
    -- commercial registry number
    NO_NIRE                         varchar(18),
    NO_REG_SUFRAMA                  varchar(9),
    -- registration at the agriculture ministry
    NO_REG_MAPA                     varchar(10),
    -- registration at a professional council
    NO_REG_CONS_REGIONAL            varchar(15),
    CD_CNAE_FISCAL                  varchar(7),
    -- rural producer registration
    CD_PRODUTOR                     varchar(20),
    -- road-carrier registration
    CD_RNTRC                        varchar(8),
    NM_PESSOA_SINTEGRA              varchar(28),
    DS_FONE_SINTEGRA                varchar(12),
    -- ICMS taxpayer category (option code of tab_opcao_tabela)
    CT_CONTRIBUINTE_ICMS            char(1),
    -- consumer category (option code of tab_opcao_tabela)
    CT_CATEGORIA                    char(1),
    CT_TRIBUTACAO_ICMS              char(1),
    CT_TRIBUTACAO_IPI               char(1),
    -- complementary text for the fiscal documents of this person
    TX_MSG_FISCO                    blob sub_type text,
    -- tax regimes: options of tab_opcao_tabela
    ID_REGIME_TRIBUTARIO            integer,
    ID_REGIME_TRIBUTARIO_FEDERAL    integer,
    ID_REGIME_ESPECIAL_TRIBUTACAO   integer,
    ID_REGIME_ESPECIAL_TRIBUT_MUN   integer,
    ID_REGIME_TRIBUTACAO_SERVICOS   integer,
    ID_REGIME_APUR_TRIBUT_SIMP_NAC  integer,
    ST_REGIME_TRIBUT_SIMPLES_HIBRID char(1),
    PO_ALIQUOTA_SIMPLES             decimal(4,2),
    -- ICMS credit rate of a Simples issuer
    PO_CREDITO_ICMS                 decimal(9,2),
    -- Simples taxpayer that pays the rate difference
    ST_OPTANTE_SIMPLES_COM_DIFAL    char(1),
    -- clause 23 of ICMS agreement 52/2017 applies
    ST_CLAU_23_CONV_52_2017         char(1),
    -- deduct ICMS from the cost of purchases
    ST_DEDUZIR_ICMS_CUSTO           char(1),
    -- use the generic product when importing this supplier's NF-e XML
    ST_GENERICO_CAPTURA_XML         char(1),
    PO_ALIQUOTA_ISS                 decimal(4,2),
    -- retentions on services
    ST_TRIB_ISS                     char(1),
    -- products' value belongs to the ISS base
    ST_INCLUIR_VALOR_PROD_BASE_ISS  char(1),
    PO_ALIQUOTA_IR                  decimal(4,2),
    PO_RETENCAO_IR                  decimal(4,2),
    PO_ALIQUOTA_PIS                 decimal(4,2),
    PO_RETENCAO_PIS                 decimal(4,2),
    PO_ALIQUOTA_COFINS              decimal(4,2),
    PO_RETENCAO_COFINS              decimal(4,2),
    PO_ALIQUOTA_CSLL                decimal(4,2),
    PO_RETENCAO_CSLL                decimal(4,2),
    ST_TRIB_PIS                     char(1),
    ST_TRIB_COFINS                  char(1),
    ST_TRIB_CSLL                    char(1),
    ST_TRIB_IRPJ                    char(1),
    VL_MINIMO_RETENCAO              decimal(18,2),
    -- minimum invoiced value for PIS/COFINS/CSLL retention
    VL_FAT_MIN_PCCS                 decimal(18,2),
    -- minimum PIS/COFINS/CSLL retention
    VL_MIN_RET_PCCS                 decimal(18,2),
    -- income tax withheld on the monthly document
    VL_IRRF                         decimal(18,2),
    -- own company as issuer of fiscal documents
    ST_EMITENTE_NFE                 char(1),
    ST_EMITENTE_NFSE                char(1),
    ST_EMITENTE_NFCE                char(1),
    ST_EMITENTE_MDFE                char(1),
    ST_EMITENTE_CTE                 char(1),
    -- uses the national NFS-e issuer
    ST_EMISSOR_NACIONAL_NFSE        char(1),
    NO_INDICADOR_MUNICIPAL_NFSE     varchar(15),
    -- next NSU to ask for in the distribution of fiscal documents
    NO_PROXIMO_NSU                  integer,
    -- CNPJ/CPF authorised to download the NF-e XML
    NO_CNPJ_CPF_XML_NFE             varchar(14),
    -- company code in the outside accounting system
    CD_EMPRESA_SISTEMA_CONTABIL     varchar(20),
    -- controlling company (a person)
    ID_CONTROLADORA                 integer,
    -- financial group of companies (tab_grupo_empresa)
    ID_GRUPO_EMPRESA                integer,
    -- commercial defaults: own company suggested for this person's operations
    ID_EMPRESA                      integer,
    ID_NAT_OPERACAO                 integer,
    -- seller of the client (a person with CT_REPRESENT = S)
    ID_VENDEDOR                     integer,
    -- supervisor of the seller
    ID_REPRESENTANTE                integer,
    ID_TRANSPORTADORA               integer,
    ID_TP_FRETE                     integer,
    ID_PLANO_PAGTO                  integer,
    ID_TP_PAGTO                     integer,
    -- current account for collection
    ID_CONTA                        integer,
    ID_TABELA_PRECO                 integer,
    -- price to use: "N" normal, "1" promotional price 1, "2" promotional price 2
    CD_OP_PRECO_PRODUTO             char(1),
    VL_DESCONTO                     decimal(18,2),
    -- days between orders
    QT_DIAS_PEDIDO                  integer,
    QT_DIAS_ENTREGA                 integer,
    ID_REGIAO_VENDA                 integer,
    ID_REGIAO_VENDA2                integer,
    ID_ATIVIDADE                    integer,
    -- purchase potential
    ID_POTENCIAL                    integer,
    ID_TP_TRANSPORTE                integer,
    VL_FRETE_TONELADA               decimal(9,2),
    PO_CARGA_MEDIA                  decimal(9,2),
    -- defaults for this person's CT-e
    ID_NAT_OPERACAO_CT              integer,
    ID_PLANO_PAGTO_CT               integer,
    ID_TP_PAGTO_CT                  integer,
    ID_CONTA_CT                     integer,
    -- kit-update setting
    ID_ATUALIZA_KIT                 integer,
    PO_COMISSAO                     decimal(4,2),
    -- commission % of the supervisor
    PO_COMISS_SUPER                 decimal(9,2),
    -- commissioned persons 3 to 5
    ID_COMISSIONADO3                integer,
    ID_COMISSIONADO4                integer,
    ID_COMISSIONADO5                integer,
    PO_COMISSAO3                    decimal(4,2),
    PO_COMISSAO4                    decimal(4,2),
    PO_COMISSAO5                    decimal(4,2),
    -- "S": commission of commissioned 2 to 5 is paid in addition to the seller's
    ST_COMIISAO_AD2                 char(1),
    ST_COMIISAO_AD3                 char(1),
    ST_COMIISAO_AD4                 char(1),
    ST_COMIISAO_AD5                 char(1),
    -- commission of the seller (then 2 to 5) credited on invoicing
    ST_CREDITO_FAT                  char(1),
    ST_CREDITO_FAT2                 char(1),
    ST_CREDITO_FAT3                 char(1),
    ST_CREDITO_FAT4                 char(1),
    ST_CREDITO_FAT5                 char(1),
    -- price-band commission table of the seller (tab_comissao_vendedor)
    ID_COMISSAO_VENDEDOR            integer,
    -- escalated commission table of the seller
    ID_COMISSAO_ESCALONAMENTO       integer,
    -- credit situation (fix_st_credito)
    ID_ST_CREDITO                   integer,
    VL_LIMITE_CREDITO               decimal(18,2),
    DT_VALIDADE_CREDITO             date,
    -- reason of the credit restriction or block
    TX_RESTRICAO                    blob sub_type text,
    -- default rate on sales
    PO_INADIMPLENCIA_VENDAS         decimal(9,2),
    VL_SALDO                        decimal(18,2),
    -- monthly financial document
    ID_TP_COBRANCA                  integer,
    ID_MOTIVO_FINANC                integer,
    ID_CENTRO_CUSTO                 integer,
    -- own company of the monthly document
    ID_EMPRESA_PARA_FINANCEIRO      integer,
    DS_HISTORICO                    varchar(50),
    -- due day, 0 to 30; 30 stands for the last day of the month
    DIA_VENCIMENTO                  integer,
    VL_DOCUMENTO                    decimal(18,2),
    -- move a due date on a non-working day to the previous working day
    ST_ANTECIPAR_VENCTO_DIA_UTIL    char(1),
    TX_INSTRUCOES_PAGTO             blob sub_type text,
    DS_LINK_INSTRUCAO_PAGTO         varchar(250),
    -- electronic payments to this person
    ID_EDI_TP_PAGTO                 integer,
    ID_EDI_FORMA_PAGTO              integer,
    ID_EDI_FINALIDADE_TED           integer,
    ID_EDI_FINALIDADE_DOC           integer,
    CD_EDI_BANCO                    char(3),
    CD_EDI_AGENCIA                  char(5),
    CD_EDI_CONTA                    varchar(12),
    DV_EDI_CONTA                    char(2),
    -- revenue code for tax payments
    CD_EDI_RECEITA                  char(4),
    -- reference number for tax payments
    NO_EDI_REFERENCIA               varchar(20),
    -- contract and monthly billing: service billed monthly
    ID_SERVICO                      integer,
    DS_SERVICO_NF                   varchar(80),
    QT_SERVICO                      decimal(18,1),
    VL_UNITARIO                     decimal(9,4),
    -- complementary text of the monthly invoice
    TX_COMPLEMENTAR                 blob sub_type text,
    ST_CONTRATO                     char(1),
    DS_OBJETO_CONTRATO              varchar(50),
    DT_INI_CONTRATO                 date,
    DT_FIM_CONTRATO                 date,
    ST_RENOVACAO_AUTOMATICA         char(1),
    VL_CONTRATO                     decimal(18,2),
    -- "M" monthly, "A" yearly, "U" single
    TP_VALOR_CONTRATO               char(1),
    NM_RESPONSAVEL_CONTRATO         varchar(40),
    DS_OBSERVACAO_CONTRATO          blob sub_type text,
    -- adjustment index
    DS_INDICE_CORRECAO              varchar(20),
    -- contract type letter
    TP_CONTRATO                     char(1),
    ID_TP_CONTRATO                  integer,
    -- cost code and abbreviation of the outsourcing contract
    CD_CUSTO                        char(6),
    SG_CUSTO                        char(6),
    -- black-and-white page count
    QT_PRETO_BRANCO                 integer,
    QT_COLOR                        integer,
    DS_VENCTO_FATURA                varchar(20),
    -- software rental value
    VL_LOCACAO_SOFT                 decimal(9,2),
    ST_OUTSOURCING                  char(1),
    -- outsourcing with own equipment
    ST_OUTSOURCING_PROP             char(1),
    -- supplier of the contract
    ID_FORNECEDOR                   integer,
    DT_ENCERRAMENTO_FATURA          date,
    -- closing day of the month
    NO_DIA_FECHA                    integer,
    -- evaluation scores; the overall one is computed on every post
    VL_AVALIACAO_1                  integer,
    VL_AVALIACAO_2                  integer,
    VL_AVALIACAO_3                  integer,
    VL_AVALIACAO_GERAL              integer,
    -- update these data with the client periodically
    ST_ATUALIZAR_POTENCIAL          char(1),
    -- include in the sales targets
    CT_AVALIACAO_META_VENDA         char(1),
    QT_FUNCIONARIOS                 integer,
    -- yearly revenue
    VL_FATURAMENTO                  decimal(18,2),
    -- the seller uses the sibling client-relationship program
    ST_VENDEDOR_TRALVENA            char(1),
    -- send this person to the sibling client-relationship program
    ST_ENVIAR_TRALVENA              char(1),
    -- code of the person in the outside field-service system
    CD_INTERNO_AUVO                 integer,
    -- last answer of the field-service system
    DS_RETORNO_AUVO                 varchar(250),
    -- seller id in the sales-force app
    ID_VENDEDOR_APP_FORCA_VENDA     varchar(50),
    ID_APP_FORCA_VENDA              varchar(50),
    DS_RETORNO_API_APP              varchar(6),
    DS_MENSAGEM_API_APP             varchar(100),
    -- sync state with the sales-force app (fix_situacao_app_forca_venda)
    ST_SITUACAO_APP                 char(1),
    -- series of the orders coming from the sales-force app
    DS_SERIE_PEDIDO_APP_FORCA_VENDA varchar(3),
    constraint PK_CAD_PESSOA primary key (ID_PESSOA)
);

-- new keys are the largest key plus one
create descending index IX_CAD_PESSOA_ID_PESSOA_DESC on CAD_PESSOA (ID_PESSOA);
-- code lookups and the duplicate-code check
create index IX_CAD_PESSOA_CD_PESSOA on CAD_PESSOA (CD_PESSOA);
