-- Operation types and the small lists around them: operation classes, stock
-- movement kinds, freight kinds, print models, and the columns of the
-- process phases that the phases register edits.

-- Operation classes an operation type may belong to. New rows take the
-- largest key plus one.
create table TAB_CLASSE_OPERACAO (
    ID_CLASSE_OPERACAO              integer not null,
    DS_CLASSE_OPERACAO              varchar(40),
    constraint PK_TAB_CLASSE_OPERACAO primary key (ID_CLASSE_OPERACAO)
);

create descending index IX_TAB_CLASSE_OPERACAO_ID_DESC on TAB_CLASSE_OPERACAO (ID_CLASSE_OPERACAO);

-- Stock movement kinds: odd keys are entries, even keys exits.
create table FIX_TP_MOV_ESTOQUE (
    ID_TP_MOV_ESTOQUE               integer not null,
    DS_TP_MOV_ESTOQUE               varchar(30),
    constraint PK_FIX_TP_MOV_ESTOQUE primary key (ID_TP_MOV_ESTOQUE)
);

-- Freight kinds.
create table FIX_TP_FRETE (
    ID_TP_FRETE                     integer not null,
    -- its first character is the freight indicator of the fiscal books
    DS_TP_FRETE                     varchar(60),
    constraint PK_FIX_TP_FRETE primary key (ID_TP_FRETE)
);

-- Print models. The set of models is fixed; users adjust only the printer
-- settings, the copies and the margins.
create table FIX_MODELO_DOC (
    ID_MODELO_DOC                   integer not null,
    -- code by which printing picks the layout (compared trimmed)
    CD_MODELO_DOC                   varchar(5) not null,
    DS_MODELO_DOC                   varchar(60) not null,
    -- most product lines, installments and service lines one document holds
    QT_MAX_ITEM                     integer not null,
    QT_MAX_PARCELA                  integer not null,
    QT_MAX_SERVICO                  smallint,
    -- name of the printer the model prints on
    NM_IMPRESSORA                   varchar(50),
    QT_COPIAS                       integer,
    -- printer family whose control codes are sent (fix_impressora)
    ID_IMPRESSORA                   integer,
    QT_LINHAS_CABECALHO             integer,
    -- lines on a matrix printer, millimetres on a laser or inkjet printer
    VL_MARGEM_SUPERIOR              integer,
    -- millimetres
    VL_MARGEM_ESQUERDA              integer,
    -- "M" matrix, "L" laser or inkjet
    TP_IMPRESSORA                   char(1),
    NM_CLIENTE                      varchar(50),
    -- document kind (fix_tp_documento): 3 packaging label, 4 NF-e, 6 NFS-e
    ID_TP_DOCUMENTO                 integer not null,
    constraint PK_FIX_MODELO_DOC primary key (ID_MODELO_DOC)
);

-- Operation types: how a commercial operation of the type moves stock and
-- money, which taxes apply, what it requires, proposes, copies and prints.
-- Flags hold "S" or "N". New rows take the largest key plus one.
create table TAB_NAT_OPERACAO (
    ID_NAT_OPERACAO                 integer not null,

    -- Base register
    CD_INTERNO                      varchar(5) not null,
    NM_NATUREZA_INTERNO             varchar(50) not null,
    -- fiscal document model: 55 NF-e, 57 CT-e, 99 NFS-e
    ID_MODELO_DOC_FISCAL            integer,
    -- ISS document kind
    ID_TP_DOC_ISS                   integer,
    -- stock movement kind (fix_tp_mov_estoque)
    ID_TP_MOV_ESTOQUE               integer not null,
    ID_CLASSE_OPERACAO              integer,
    ST_ATIVA                        char(1),
    -- departments that may use the type
    ST_COMPRA                       char(1),
    ST_COMERCIAL                    char(1),
    ST_OPERACIONAL                  char(1),
    ST_CONTA_PAGAR                  char(1),
    ST_FATURAMENTO                  char(1),
    ST_OS                           char(1),
    ST_ADMINISTRATIVO               char(1),
    ST_RH                           char(1),
    -- special kinds
    ST_SERVICO_REQUISITADO          char(1),
    ST_SERVICO_PRESTADO             char(1),
    ST_SERVICO_TRANSPORTE           char(1),
    ST_VENDA_ATACADO                char(1),
    -- purchase: counts in the purchase history
    ST_HIST_COMPRA                  char(1),
    -- sale return
    ST_DEVOLUCAO                    char(1),
    ST_RETORNO                      char(1),
    -- sale: counts in the sales statistics
    ST_ESTAT_VENDA                  char(1),
    -- loss or discard
    ST_PERDA                        char(1),
    ST_REMESSA                      char(1),
    ST_BONIFICACAO                  char(1),
    ST_DOACAO                       char(1),
    -- import: the ICMS is added to the document total
    ST_SOMAR_ICMS                   char(1),
    ST_DEVOLUCAO_COMPRA             char(1),

    -- NF-e and NFS-e options (option rows of tab_opcao_tabela)
    -- purpose of the NF-e: -292 return, -265 complementary
    ID_FINALIDADE_NFE               integer,
    ST_NFE_DENEGADA                 char(1),
    -- buyer presence indicator
    ID_INDIC_PRES_COMPRADOR         integer,
    ID_INDIC_INTERMEDIADOR          integer,
    NO_CNPJ_INTERMEDIADOR           varchar(14),
    -- the buyer's user name at the intermediary
    NM_USUARIO_INTERMEDIADOR        varchar(60),
    ID_TP_NF_DEBITO                 integer,
    ID_TP_NF_CREDITO                integer,
    ID_TP_ENTE_GOVERNAMENTAL        integer,
    PO_REDUCAO_ALIQ_ENTE_GOVERN     numeric(15,4),
    ID_TP_OPERACAO_GOVERNAMENTAL    integer,
    -- NFS-e operation code; its option code is the ISS liability
    ID_CODIGO_OPERACAO_NFSE         integer,
    -- the NFS-e replaces an earlier one
    ST_NFSE_SUBSTITUTA              char(1),

    -- Data the document requires
    ST_EXIGIR_CNPJ_CPF              char(1),
    ST_EXIGIR_IE_RG                 char(1),
    ST_EXIGIR_FONE                  char(1),
    ST_EXIGIR_EMAIL                 char(1),
    ST_EXIGIR_DT_NASCIMENTO         char(1),
    -- billing address
    ST_EXIGIR_ENDERECO              char(1),
    ST_EXIGIR_END_ENTREGA           char(1),
    ST_EXIGIR_END_COBRANCA          char(1),
    ST_EXIGIR_REGIAO_1              char(1),
    ST_EXIGIR_REGIAO_2              char(1),
    ST_EXIGIR_TRANSPORTADORA        char(1),
    ST_EXIGIR_TP_PAGTO              char(1),
    ST_QTDE_VOLUMES                 char(1),
    ST_EXIGIR_FASE                  char(1),
    ST_EXIGIR_LOTE_FABRIC           char(1),
    ST_EXIGIR_LOTE_VENDA            char(1),

    -- Taxes
    ST_TRIB_ICMS                    char(1),
    ST_TRIB_ISS                     char(1),
    ST_TRIB_PIS                     char(1),
    ST_TRIB_CSLL                    char(1),
    ST_TRIB_IPI                     char(1),
    ST_TRIB_IRPJ                    char(1),
    ST_TRIB_COFINS                  char(1),
    ST_TRIB_IBS_CBS                 char(1),
    -- deduct the ICMS from the PIS and COFINS base
    ST_SUBTRAIR_ICMS_PIS_COFINS     char(1),
    -- the user may edit the tax values and codes
    ST_ALTERAR_IMPOSTOS             char(1),
    ST_CALCULAR_IMPOSTOS            char(1),
    -- taxes typed by hand, never calculated
    ST_INFORMAR_IMPOSTOS_MANUAL     char(1),

    -- Stock
    ST_ATUALIZAR_LOTE_VENDA         char(1),
    -- warn when the stock is short for an exit
    ST_VERIFICA_ESTOQUE             char(1),
    -- atypical sales: marked when above the average quantity times the factor
    ST_MARCAR_ATIPICA               char(1),
    VL_FATOR_ATIPICA                decimal(9,2),
    ST_CONFIRMAR_ATIPICA            char(1),
    ST_ATUALIZAR_LOTE_FABRI         char(1),
    ST_GERAR_TAREFA_ESTOQUE_ZERO    char(1),
    -- require available stock for an exit
    ST_ESTOQUE_DISPONIVEL           char(1),
    ST_AVISAR_RESERVA_INSUFIC       char(1),

    -- Finance
    -- the document creates installments
    ST_FINANCEIRO                   char(1),
    -- write off cash installments at once
    ST_BAIXA_A_VISTA                char(1),
    ID_MOTIVO_FINANC                integer,
    -- warn the finance department on cancellation or return
    ST_AVISAR_CANCELA               char(1),
    -- write off every installment on its due date
    ST_BAIXAR_PARC_DT_VENCTO        char(1),
    -- keep FOB freight in the installments
    ST_SOMAR_FRETE_FOB_FINANC       char(1),
    ST_AVISA_CREDITO_VENCIDO        char(1),
    ST_EXIGE_CREDITO_VALIDO         char(1),
    ST_MOSTRAR_LIMITE_CRED_DISP     char(1),
    ST_EXIGIR_CRED_SUFICIENTE       char(1),
    ST_PAGAR_ROYALTIES              char(1),

    -- Commissions
    ST_COMISSAO                     char(1),
    -- how item commissions are suggested (fix_sugerir_comissao)
    ID_SUGERIR_COMISSAO             integer,
    -- credit the commission
    ST_COMISSAO_PAGAR               char(1),
    ST_ALTERAR_COMISSAO             char(1),
    -- the commission is generated on the origin document
    ST_GERA_COMIS_DOC_ORIGEM        char(1),
    -- the commission waits for the process phase
    ST_VERIFICA_FASE                char(1),
    -- the supervisor's percentage comes from the product lines
    ST_COMISSAO_SUPERV_VARIA_PROD   char(1),
    -- debit the commission
    ST_DESCONTAR_COMISSAO           char(1),

    -- Storage
    ST_ATUALIZA_ESTOQUE_ARMAZENAGEM char(1),
    ID_MOTIVO_SAIDA_ARMAZENAGEM     integer,
    ID_LOCAL_ARMAZENA_SAIDA         integer,
    ID_MOTIVO_ENTRADA_ARMAZENAGEM   integer,
    ID_LOCAL_ARMAZENA_ENTRADA       integer,
    -- warn about packaging not returned
    ST_AVISAR_EMBAL_NAO_DEVOL       char(1),

    -- Accounting and fiscal files
    -- include in the EFD-Contribuicoes file
    ST_SPED_PIS_COFINS              char(1),
    -- accounting accounts for cash and for term operations
    ID_PLANO_CONTA_CONTAB           integer,
    ID_PLANO_CONTA_CONTAB_PRAZO     integer,
    ST_SPED_FISCAL                  char(1),
    -- SPED register produced: -351 K230, -352 K235, -353 K280
    ID_TP_REGISTRO_SPED             integer,

    -- Other checks
    -- bind copies to their origin by the integrity control
    ST_VERIFICAR_INTEGRIDADE_DOC    char(1),
    -- only products available for sale / for purchase
    ST_APENAS_PROD_DISP_VENDA       char(1),
    ST_APENAS_PROD_DISP_COMPRA      char(1),
    ST_EXIGIR_QTDE_MIN              char(1),
    ST_EXIGIR_CUSTO_ATUALIZADO      char(1),
    -- refuse prices below the minimum price
    ST_VERIFICA_MINIMO              char(1),
    ST_VERIFICA_SEGMENTO_EMPRESA    char(1),
    ST_VERIFICA_SEGMENTO_VENDEDOR   char(1),
    -- refuse zero prices
    ST_VERIFICA_PRECO_ZERO          char(1),

    -- Other actions
    ST_ATUALIZA_FORNECEDOR          char(1),
    ST_AVISA_CUSTO_DESATUALIZADO    char(1),
    ST_PEDIR_MEDIDAS                char(1),
    ST_INCLUIR_PERDAS               char(1),
    -- check the goods on entry
    ST_CONFERENCIA_ENTRADA          char(1),
    ST_MOSTRAR_DOC_ORIGEM           char(1),
    ST_AVISA_PRECO_TAB_CLIENTE      char(1),
    ST_EXPORTAR_TRALVENA            char(1),
    ST_SUGERIR_SERVICO_CLIENTE_CALC char(1),
    ST_USAR_ID_OPER_COM_EVENTO      char(1),
    -- warn about the client's other pending orders
    ST_AVISAR_OPERACAO_PENDENTE_CLI char(1),
    ST_ATUALIZAR_CADASTRO_PJ_RFB    char(1),
    -- market-research action: -140 ask for the channel, -141 require it
    ID_OPCAO_ACAO                   integer,
    -- tasks in the outside field-service system
    ST_SINCRONIZAR_SISTEMA_AUVO     char(1),
    CD_TIPO_TAREFA_AUVO             integer,
    CD_USUARIO_CRIA_TAREFA_AUVO     integer,

    -- Prices
    -- price kind proposed for items, 1 to 8
    ID_TP_PRECO                     integer,
    VL_MULTIPLICADOR_PRECO          decimal(9,6),
    -- update the product register from the document
    ST_ATUALIZA_PRODUTO             char(1),
    ST_ATUALIZA_PRECO               char(1),
    ST_ATUALIZA_MINIMO              char(1),
    ST_ATUALIZA_ATACADO             char(1),
    ST_ATUALIZA_CUSTO               char(1),
    ST_DEDUZIR_ICMS_CUSTO_REAL      char(1),
    ST_DEDUZIR_IPI_CUSTO_REAL       char(1),
    ST_ATUALIZAR_PRECO_BASE         char(1),
    ST_DEDUZIR_ICMS_PRECO_BASE      char(1),
    ST_DEDUZIR_IPI_PRECO_BASE       char(1),

    -- Copying a document
    -- operation types proposed for the first copy and for later copies
    ID_NAT_OPER_DUP                 integer,
    ID_NAT_OPER_DUP_2               integer,
    -- build the copy from the products' compositions
    ST_COMPOSICAO_DUP               char(1),
    ST_ZERAR_QTDE                   char(1),
    ST_NAO_DUPLICAR_PARCELAS        char(1),
    ST_DUPLICAR_SEM_CONFIRMACAO     char(1),
    ST_IMPRIMIR_APOS_DUPLICAR       char(1),
    ST_INCLUIR_PERDA_DUPLICA        char(1),
    ST_APENAS_PCE_DUPLICA           char(1),
    -- transfer between the firm's own companies
    ST_OPERACAO_ENTRE_EMPRESAS      char(1),
    -- copy only the quantities still missing
    ST_INCLUIR_SALDO_PRODUTO        char(1),
    ST_USAR_PROD_SUBSTITUTO_ESTOQUE char(1),
    ST_NAO_COPIAR_REF_DOC_ORIGEM    char(1),
    ST_NAO_CRIAR_VINCULO_DO_ORIGEM  char(1),
    ST_COPIAR_TEXTO_INF_COMPLEMENT  char(1),

    -- Texts
    -- text proposed for the document's printed information
    TX_INFORMACAO_IMPRESSAO         blob sub_type text,
    TX_USO_INTERNO                  blob sub_type text,

    -- Transport
    -- freight value kind: "I" typed by the user, "C" or "P" not editable
    CT_FRETE                        char(1),
    ID_TP_FRETE                     integer,
    ID_VOLUME                       integer,
    -- species and brand of the volumes proposed for the document
    DS_ESPECIE                      varchar(21),
    DS_MARCA                        varchar(10),

    -- CT-e
    -- transport service (tab_servico)
    ID_SERVICO                      integer,
    -- predominant product of the freight
    DS_PRODUTO_PRED                 varchar(60),
    -- role of the service taker (an option row)
    ID_PAPEL_TOMADOR_SERV           integer,

    -- Other suggestions
    -- product suggestion kind (-142 assembly, ...)
    ID_SUGESTAO_PRODUTO             integer,
    -- observations proposed for documents
    TX_OBSERVACOES                  blob sub_type text,

    -- Printing
    -- the firm issues its own document
    ST_NOTA_EMPRESA                 char(1),
    ST_IMPRIME_NOTA                 char(1),
    -- print model (fix_modelo_doc)
    ID_MODELO_DOC                   integer,
    -- document name printed as the title
    NM_IMPRESSAO                    varchar(60),
    -- a printed document may still be changed
    ST_ALTERAR_DOCUMENTO            char(1),
    -- series proposed for new documents
    DS_SERIE_NF                     varchar(3),
    QT_COPIAS                       integer,
    ST_EDITAR_SERIE_NUMERO          char(1),
    CD_CFOP                         varchar(4),
    -- name of the nature written on the fiscal document
    NM_CFOP                         varchar(60),
    -- the second CFOP is the tax-substitution one
    CD_CFOP2                        varchar(4),
    -- services CFOP
    CD_CFOP3                        varchar(4),
    -- CFOPs of the firm's own production (normal and tax substitution)
    CD_CFOP4                        varchar(4),
    CD_CFOP5                        varchar(4),
    ST_CFOP2_ST                     char(1),
    -- message to the tax office
    TX_MSG_FISCO                    blob sub_type text,
    -- send the company and series as the DANFE printer configuration
    ST_CONFIG_UNIDANFE              char(1),
    -- packaging label, trade bill and auxiliary print models
    ID_MODELO_ETIQUETA_EMB          integer,
    ID_MODELO_DUP                   integer,
    ID_MODELO_DOC_AUX               integer,
    NM_IMPRESSAO_AUX                varchar(60),
    -- optional parts of the printed document
    ST_IMPRIMIR_DATA_ENT_SAI        char(1),
    ST_IMPRIMIR_HORA_SAIDA          char(1),
    ST_IMPRIMIR_PL_PAGTO            char(1),
    ST_IMPRIMIR_FM_PAGTO            char(1),
    ST_IMPRIMIR_REF_CLI             char(1),
    ST_IMPRIMIR_NOSSA_REF           char(1),
    ST_IMPRIMIR_VALOR               char(1),
    ST_IMPRIMIR_VEND                char(1),
    ST_IMPRIMIR_COMISSAO            char(1),
    ST_IMPRIMIR_LOCAL               char(1),
    ST_IMPRIMIR_OBJETO_CONTRATO     char(1),
    ST_IMPRIMIR_ESPEC_TECNICAS      char(1),

    -- Texts printed before and after the body
    TX_INICIAL                      blob sub_type text,
    TX_FINAL                        blob sub_type text,
    ST_IMPRIMIR_USO_INTERNO         char(1),

    constraint PK_TAB_NAT_OPERACAO primary key (ID_NAT_OPERACAO)
);

create descending index IX_TAB_NAT_OPERACAO_ID_DESC on TAB_NAT_OPERACAO (ID_NAT_OPERACAO);
create index IX_TAB_NAT_OPERACAO_CD_INTERNO on TAB_NAT_OPERACAO (CD_INTERNO);

-- Process phases: the columns the phases register edits besides the
-- description and the two flags the log already needed. New phases take the
-- largest key plus one.
alter table FIX_SITUACAO_ORCAMENTO
    -- documents in the phase may not be edited
    add ST_NAO_PERMITE_EDITAR_DOC   char(1),
    -- the phase reserves the stock of the document's products
    add ST_RESERVAR_ESTOQUE         char(1),
    -- department that gets a pending action (option rows of list 86)
    add ID_DEPTO_EMPRESA            integer;

create descending index IX_FIX_SIT_ORCAMENTO_ID_DESC on FIX_SITUACAO_ORCAMENTO (ID_SITUACAO_ORCAMENTO);
