-- System parameters: a single row (ID_PARAMETRO = 1), one column per setting.

create table tab_parametro (
    ID_PARAMETRO                    integer not null,

    -- General data: editing, quick search, GED, events
    ST_USAR_ENTER                   char(1),
    -- "S": save a pending edit without asking when leaving the record
    ST_CONFIRMA_SAIR                char(1),
    ST_PESQUISA_EXATA_PESSOA        char(1),
    ST_PESQUISA_EXATA_PRODUTO       char(1),
    -- GED folder or cloud link of the digital documents
    NM_PASTA_EDI                    varchar(250),
    ST_EXIGIR_CADASTRO_EVENTO       char(1),

    -- Pictures (JPEG)
    LOGO_EMPRESA                    blob sub_type binary,
    IMAGEM_CARTEIRINHA              blob sub_type binary,

    -- E-mail control folder (outbox and e-mail text files)
    NM_PASTA_EMAIL                  varchar(250),
    ST_AVISAR_FINANCEIRO_ASSIST     char(1),

    -- Titles of the four task actions
    DS_ACAO_TAREFA_1                varchar(20),
    DS_ACAO_TAREFA_2                varchar(20),
    DS_ACAO_TAREFA_3                varchar(20),
    DS_ACAO_TAREFA_4                varchar(20),

    -- People: display names of the person categories
    NM_CT_CLIENTE                   varchar(15),
    NM_CT_FORNECEDOR                varchar(15),
    NM_CT_FABRICA                   varchar(15),
    NM_CT_TRANSPORT                 varchar(15),
    NM_CT_EMPRESA                   varchar(15),
    NM_CT_FUNCIONARIO               varchar(15),
    NM_CT_REPRESENT                 varchar(15),
    NM_CT_OUTROS                    varchar(15),
    -- Display names of segments 1 to 8
    NM_CT_OUTROS_2                  varchar(15),
    NM_CT_OUTROS_3                  varchar(15),
    NM_CT_OUTROS_4                  varchar(15),
    NM_CT_OUTROS_5                  varchar(15),
    NM_CT_OUTROS_6                  varchar(15),
    NM_CT_OUTROS_7                  varchar(15),
    NM_CT_OUTROS_8                  varchar(15),
    NM_CT_OUTROS_9                  varchar(15),
    -- Captions of the person's financial group and status
    NM_GR_PESSOA                    varchar(15),
    NM_ST_PESSOA                    varchar(15),

    -- Addresses of public consultation sites
    NM_LINK_CONSULTA_CPF            varchar(250),
    NM_LINK_CONSULTA_CNPJ           varchar(250),
    NM_LINK_CONSULTA_IE             varchar(250),
    NM_LINK_CONSULTA_SIMEI          varchar(250),
    NM_LINK_CONSULTA_SUFRAMA        varchar(250),
    NM_LINK_GOOGLE_MAPS             varchar(250),
    NM_LINK_CONSULTA_CCC            varchar(250),

    -- Sales-potential ratings and their weights
    NM_AVALIACAO_1                  varchar(30),
    NM_AVALIACAO_2                  varchar(30),
    NM_AVALIACAO_3                  varchar(30),
    VL_FATOR_AVALIACAO_1            numeric(18,4),
    VL_FATOR_AVALIACAO_2            numeric(18,4),
    VL_FATOR_AVALIACAO_3            numeric(18,4),
    NM_AVALIACAO_GERAL              varchar(30),

    -- Credit: default text of a batch client block
    TX_BLOQUEIO                     blob sub_type text,
    QT_DIAS_ATRASO_BLOQ_CRED        integer,
    QT_DIAS_VALIDA_CREDITO          integer,
    -- CPF/CNPJ already in use: 1 accept, 2 warn, 3 administrator authorises, 4 refuse
    TP_TRATAMENTO_CNPJ_CPF          char(1),

    -- Products: stock management (percentages and days)
    PO_CUSTO_EXTRA_COMPRA           numeric(9,2),
    PO_DESPESA_EXTRA_VENDA          numeric(9,2),
    PO_CUSTO_FIXO                   numeric(9,2),
    QT_DIAS_COMPRA                  integer,
    QT_DIAS_GIRO                    integer,
    -- Product label model (tab_opcao_tabela, table 68)
    ID_ETIQUETA_PRODUTO             integer,
    -- Display masks of prices, product quantities and service quantities
    FM_MASCARA_VALOR                varchar(20),
    FM_MASCARA_QUANTIDADE           varchar(20),
    FM_MASCARA_QTDE_SERV            varchar(20),
    -- Suggested and maximum days between price updates
    PZ_ATUALIZA_PRECO               integer,
    PZ_MAX_ATUALIZA_PRECO           integer,
    -- Captions of the product fields
    DS_INDICACAO_FINALIDADE         varchar(40),
    DS_ESPECIFICACAO_ADICIONAL      varchar(40),

    -- Commercial operations: defaults of new documents
    -- Suggested own company
    ID_EMPRESA                      integer,
    ID_TP_FRETE                     integer,
    ID_TP_PAGTO                     integer,
    ID_PLANO_PAGTO                  integer,
    ID_CONTA                        integer,
    ID_NAT_OPERACAO_SUG_OP_COM      integer,
    -- Financial motives of payments and receipts made in advance
    ID_MOTIVO_PAGO_ANTEC            integer,
    ID_MOTIVO_RECEBIDO_ANTEC        integer,
    -- Presentation and quality standard (table 51) of storage entries
    ID_APRES_PRODUTO                integer,
    ID_PADRAO_QUALIDADE             integer,
    ST_GRAVA_LOTE_DT_EMISSAO        char(1),
    QT_DIAS_ATUALIZA_PRECO          integer,
    ST_CONVERTER_PRODUTO_COMPOSTO   char(1),
    ST_CONTROLAR_ESTOQUE_PREVISTO   char(1),
    ST_DIVIDIR_VENDA_VENDEDOR       char(1),
    -- Duplication: second suggested operation only after the first is printed
    ST_VERIFICA_IMPRESSAO1          char(1),
    -- Commission base: "P" net product value, "C" product commission value
    TP_BASE_COMISSAO_OUTROS         char(1),
    -- Part of the commission advanced at billing
    PO_CREDITO_FAT                  numeric(9,2),
    PO_COMISSAO_MAX                 numeric(4,2),
    ST_COMISSAO_FRETE_DESPESA       char(1),
    ST_COMISSAO_IPI_ICMSST          char(1),
    DS_SOLICITANTE                  varchar(20),
    DS_MODO_SOLICITACAO             varchar(20),
    DS_SUPERVISOR                   varchar(15),
    -- "S" disables the warning of pending financial documents
    ST_AVISO_PENDENCIA_FINANCEIRA   char(1),
    ST_EXIGIR_PAGTO_DIA_VENDA_CRED  char(1),

    -- Fiscal documents: NF-e (option ids of tab_opcao_tabela)
    ID_FORMATO_IMP_DANFE            integer,
    ID_AMBIENTE_NFE                 integer,
    NO_VERSAO_EMISSOR_NFE           varchar(20),
    ID_FORMA_EMISSAO_NFE            integer,
    -- Write the total tax value tag in the NF-e XML
    ST_TAG_VTOTTRIB                 char(1),
    -- Hours after issue within which an NF-e may be cancelled
    QT_HORAS_CANCELAR               integer,
    NM_CAMINHO_RAIZ_NFE             varchar(250),
    ID_FUSO_HORARIO                 integer,
    ST_HORARIO_DE_VERAO             char(1),
    ST_EXCLUIR_TRANSPORTA_XML       char(1),
    ST_AJUSTE_AUTO_HR_VERAO         char(1),
    ST_ENVIAR_NFE_EMPRESA           char(1),
    ST_ENVIAR_NFE_CONTAB            char(1),
    ST_ENVIAR_NFE_TRANSP            char(1),
    ST_INCLUIR_USO_PRODUTO_DANFE    char(1),
    ST_PERMITIR_NF_DATA_RETROATIVA  char(1),
    NM_SITE_SERVICOS_NFE            varchar(200),
    NM_SITE_CONSULTA_NFE            varchar(200),

    -- NFS-e
    QT_HORAS_CANCELAR_NFSE          integer,
    NM_CAMINHO_RAIZ_NFSE            varchar(250),
    ID_AMBIENTE_NFSE                integer,
    NO_VERSAO_EMISSOR_NFSE          varchar(20),

    -- Folders of XML files to import
    NM_PASTA_NFE                    varchar(250),
    NM_PASTA_CTE                    varchar(250),

    -- MDF-e and CT-e
    NM_CAMINHO_RAIZ_MDFE            varchar(250),
    NO_VERSAO_EMISSOR_CTE           varchar(20),
    ID_FORMATO_IMP_CTE              integer,
    ID_AMBIENTE_CTE                 integer,
    ID_FORMA_EMISSAO_CTE            integer,
    NM_CAMINHO_RAIZ_CTE             varchar(250),

    -- Finance: renegotiation and bank collection
    PO_MULTA                        numeric(9,2),
    -- Monthly interest
    PO_JUROS                        numeric(9,2),
    VL_REEMISSAO_BOLETO             numeric(18,2),
    -- Business days to wait before sending titles to the bank
    QT_DIAS_REGISTRAR_COB           integer,
    -- Refuse a collection account held by another company than the document's
    ST_TITULAR_DIFERENTE_NF         char(1),
    -- Refuse printing boletos before every duplicated document is printed
    ST_VERIFICA_IMPRESSAO2          char(1),
    -- Move due dates to a bank business day
    ST_VENCTO_CONTA_PAGAR_RECEBER   char(1),
    -- Daily due-date notice e-mail
    ST_ENVIAR_EMAIL_AVISO_VENCTO    char(1),
    HR_ENVIAR_EMAIL_VENCTO          time,
    QT_DIAS_ENVIAR_EMAIL_VENCTO     integer,
    DS_ASSUNTO_EMAIL_AVISO_VENCTO   varchar(250),
    DT_ULTIMO_EMAIL_AVISO_ENVIADO   date,

    -- Outside systems: point of sale
    ID_EMPRESA_MT                   integer,
    ID_OPER_VENDA_MT                integer,
    ID_CONSUMIDOR_MT                integer,
    ID_TP_PAGTO_MT                  integer,
    DS_DESPESA1_PDV                 varchar(20),
    DS_DESPESA2_PDV                 varchar(20),
    PO_DESPESA1_PDV                 numeric(9,2),
    VL_DESPESA2_PDV                 numeric(18,2),
    ST_ALTERAR_PRECO                char(1),

    -- Mobile sales integration
    ID_EMPRESA_WSSIM                integer,
    ID_NAT_OPERACAO_WSSIM           integer,
    ID_NAT_OPERACAO_WSSIM_BON       integer,
    ID_USUARIO_WSSIM                integer,

    -- Sales-force app
    ST_SINCRONIZAR_APP_FORCA_VENDA  char(1),
    ID_EMPRESA_APP_FORCA_VENDA      integer,
    -- Company access token of the sales-force app
    DS_TOKEN_APP_FORCA_VENDA        varchar(500),
    ID_NAT_OPER_SUG_OP_COM_APP_VEND integer,

    -- Online store orders
    NM_PASTA_PEDIDO_LOJA            varchar(200),
    ID_EMPRESA_LOJA                 integer,
    ID_NAT_OPERACAO_LOJA            integer,
    ID_VENDEDOR_LOJA                integer,
    ID_USUARIO_LOJA                 integer,

    -- BI export
    HR_ATUALIZAR_Z2E                time,
    -- Export model (tab_opcao_tabela, table 72)
    ID_MODELO_EXPORTACAO_Z2E        integer,
    DT_EXPORTACAO_Z2E               date,

    -- Daily export to the head office
    ST_EXPORTAR_DIARIAMENTE         char(1),
    -- Last-export mark
    DH_ULTIMA_EXPORTACAO            timestamp,

    -- CRM, labels and scale
    NM_PASTA_ARQUIVO_FTP            varchar(250),
    -- Folder watched by the label-printer monitor
    NM_PASTA_LEITURA_ARGOX          varchar(250),
    NM_PASTA_LEITURA_PESO_BALANCA   varchar(250),
    NM_ARQUIVO_PESO_BALANCA         varchar(250),

    -- Identity of the installation
    NM_EMPRESA                      varchar(51),
    NM_SISTEMA                      varchar(40),
    NO_CNPJCPF                      varchar(14),
    NM_CONTATO                      varchar(30),
    NO_FONE                         varchar(20),
    DS_E_MAIL                       varchar(50),
    -- Commercial conditions printed by report layouts
    DS_COND_COMERCIAL               blob sub_type text,
    NM_COMPRADOR                    varchar(50),
    NM_E_MAIL_COMPRA                varchar(50),

    -- Print margins of envelopes and letters
    VL_MARGEM_ENV_DEST_SUP          integer,
    VL_MARGEM_ENV_DEST_ESQ          integer,
    VL_MARGEM_ENV_REME_SUP          integer,
    VL_MARGEM_ENV_REME_ESQ          integer,
    VL_MARGEM_CART_DEST_SUP         integer,
    VL_MARGEM_CART_DEST_ESQ         integer,

    -- Captions of the product pricing percentages
    DS_IMPOSTO1                     varchar(20),
    DS_IMPOSTO2                     varchar(20),
    DS_IMPOSTO3                     varchar(20),
    DS_IMPOSTO4                     varchar(20),
    DS_OUTROS_CUSTOS1               varchar(30),
    DS_OUTROS_CUSTOS2               varchar(30),
    DS_OUTROS_CUSTOS3               varchar(30),
    DS_OUTROS_CUSTOS4               varchar(30),
    DS_OUTROS_CUSTOS5               varchar(30),
    DS_OUTROS_CUSTOS6               varchar(30),
    DS_OUTROS_CUSTOS_7              varchar(30),
    DS_OUTROS_CUSTOS_8              varchar(30),
    DS_OUTROS_CUSTOS_9              varchar(30),
    DS_OUTROS_CUSTOS_10             varchar(30),
    DS_OUTROS_CUSTOS_11             varchar(30),
    DS_OUTROS_CUSTOS_12             varchar(30),
    -- Captions of storage places and product fields
    NM_LOCAL_ARM                    varchar(20),
    NM_DIVISAO_ARM                  varchar(20),
    NM_SUB_DIVISAO_ARM              varchar(20),
    DS_APRESENTACAO                 varchar(40),
    NM_ESPECIFICACAO_TECNICA        varchar(30),
    NM_LOTE_PRODUTO                 varchar(20),
    NM_PADRAO_PRODUTO               varchar(20),
    NM_GRUPO_PRODUTO                varchar(20),

    -- Motives and defaults
    ID_MOTIVO_SAIDA                 integer,
    ID_MOTIVO_ENTRADA               integer,
    -- Financial motives of balance transfers between trips
    ID_MOTIVO_FINANC_SAIDA_SALDO    integer,
    ID_MOTIVO_FINANC_ENTRADA_SALDO  integer,
    -- Motives of the batch actions on financial documents
    ID_MOTIVO_ANTECIPACAO_DOC       integer,
    ID_MOTIVO_RECEBTO_CRIADO        integer,
    ID_EMPRESA_CLIENTE_NOVO         integer,
    ID_TABELA_PRECO_CLIENTE_NOVO    integer,
    ID_PLANO_PAGTO_CAR_CREDITO      integer,
    ID_PLANO_PAGTO_CAR_DEBITO       integer,
    ID_CONTA_CAR_DEBITO             integer,
    ID_CONTA_CAR_CREDITO            integer,

    -- Sales representatives and outside sales systems
    ID_USUARIO_CENTRAL              integer,
    ID_NAT_OPERACAO_NF_VENDEDOR     integer,
    ID_NAT_OPERACAO_PEDIDO_VENDEDOR integer,
    -- Price table published to the sales-force app
    ID_TABELA_PRECO                 integer,
    ID_NAT_OPERACAO_FORA            integer,
    ID_NAT_OPERACAO_PEDIDO_NFE      integer,
    ID_NAT_OPERACAO_BONIFICACAO     integer,
    -- Last choices of the outside sales sheet import
    ID_EMPRESA_PED_SM               integer,
    ID_NAT_OPERACAO_PED_SM          integer,
    ID_VENDEDOR_SM                  integer,
    ID_USUARIO_SM                   integer,
    NM_PASTA_FTP_VENDEDOR           varchar(250),
    DH_ATUALIZACAO_INICIAL          timestamp,
    DH_ATUALIZACAO_FINAL            timestamp,

    -- Operation summaries
    ID_PESSOA_RESUMIR               integer,
    ID_NAT_OPERACAO_RESUMIR         integer,
    ID_NAT_OPERACAO_RESUMIR_2       integer,
    ST_APENAS_HORARIO_RESUMIR       char(1),
    ST_USAR_CUSTO_PRODUTO           char(1),
    HR_INI_RESUMIR                  time,
    HR_FIM_RESUMIR                  time,

    -- Sales and receipt forecast: average billing of weekday 1 (Sunday) to 7
    VL_FAT_MEDIO_1                  numeric(18,2),
    VL_FAT_MEDIO_2                  numeric(18,2),
    VL_FAT_MEDIO_3                  numeric(18,2),
    VL_FAT_MEDIO_4                  numeric(18,2),
    VL_FAT_MEDIO_5                  numeric(18,2),
    VL_FAT_MEDIO_6                  numeric(18,2),
    VL_FAT_MEDIO_7                  numeric(18,2),
    PO_VENDA_CREDITO                numeric(9,2),
    PO_VENDA_DEBITO                 numeric(9,2),
    QT_PRAZO_CREDITO                integer,
    QT_PRAZO_DEBITO                 integer,
    QT_PRAZO_DINHEIRO               integer,

    TX_RESTRICAO                    blob sub_type text,

    -- Fiscal books and tax table
    NO_VERSAO_SPED                  integer,
    NO_VERSAO_SPED_CONTRIB          integer,
    -- Date the chart of accounts was included or changed
    DT_ALT_INC_CTA                  date,
    -- Version key and end of validity of the loaded IBPT tax table
    CD_CHAVE_IBPT                   varchar(6),
    DT_FINAL_IBPT                   date,
    DS_DIRETORIO_ENVIO_NFE          varchar(200),

    -- Accounting: tolerances of forecast versus realised
    PO_VARIACAO_DESPESAS            numeric(9,2),
    PO_VARIACAO_RECEITAS            numeric(9,2),

    -- SMS batch files
    DS_SMS_TEXTO                    varchar(160),
    CD_SMS_AREA                     varchar(2),
    NM_SMS_REMETENTE                varchar(40),

    -- Factory stock-forecast FTP
    NM_SERVIDOR_FTP_FAB             varchar(250),
    NO_PORTA_FTP_FAB                integer,
    NM_CONTA_FTP_FAB                varchar(250),
    DS_SENHA_FTP_FAB                varchar(50),

    -- Working hours and schedules
    HR_INICIAL_TRABALHO             time,
    HR_FINAL_TRABALHO               time,
    HR_ATUALIZAR_COMISSAO           integer,
    -- "S" while a user runs the commission monitor
    ST_MONITOR_COMISSAO_ATIVO       char(1),

    -- Schema state: last database update script run and system version
    SCRIPT_RODADO                   integer,
    VERSAO_ERP                      varchar(30),

    -- Promotions
    ID_PRODUTO_PRINCIPAL            integer,
    VL_PRODUTO_PROMO1               numeric(18,2),
    VL_PRODUTO_PROMO2               numeric(18,2),

    -- Others
    NO_FATURA                       integer,
    ID_ATUALIZA_KIT                 integer,
    NO_VERSAO                       integer,
    NO_EXECUCAO                     integer,
    ST_LOGIN_USUARIO_WINDOWS        char(1),
    -- "S": show the map after a person is included
    ST_VER_MAPA_INC_PESSOA          char(1),
    TX_LAUDO_TECNICO                blob sub_type text,
    DS_SENHA_EXC_PRO                varchar(20),
    DS_SENHA_CAN_VEN                varchar(20),

    constraint PK_TAB_PARAMETRO primary key (ID_PARAMETRO)
);
