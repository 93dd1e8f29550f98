-- Satellite tables of the people register: addresses, contacts, cities,
-- person situations and potentials, the fiscal-book settings of an own
-- company, vehicles, and the accounting codes kept per own company.

-- Addresses of a person. At most one billing, one delivery and one
-- collection address per person.
create table CAD_END_PESSOA (
    ID_END_PESSOA                   integer not null,
    ID_PESSOA                       integer,
    -- postal code, 8 digits without punctuation
    NO_CEP                          char(8) not null,
    ID_CIDADE                       integer not null,
    NM_LOGRADOURO                   varchar(60) not null,
    DS_NUMERO                       varchar(60),
    DS_COMPLEMENTO                  varchar(60),
    NM_BAIRRO                       varchar(60),
    -- use of the address: billing, delivery (or service), collection, correspondence
    ST_FATURA                       char(1),
    ST_ENTREGA                      char(1),
    ST_COBRANCA                     char(1),
    ST_CORRESP                      char(1),
    ST_RESIDENCIAL                  char(1),
    ST_COMERCIAL                    char(1),
    -- spouse's address
    ST_CONJUGE                      char(1),
    -- payment place of the boletos (a city of tab_cidade)
    ID_PRACA_PAGTO                  integer,
    -- directions to the place
    TXT_REFERENCIA                  blob sub_type text,
    -- years at this address
    QT_TEMPO_ENDERECO               integer,
    -- kind of property: "P" owned, "A" rented, "O" other
    TP_IMOVEL                       char(1),
    -- installation address
    ST_INSTALA                      char(1),
    -- cost code and abbreviation
    CD_CUSTO                        char(6),
    SG_CUSTO                        char(6),
    -- head-office code
    CD_SEDE                         char(2),
    -- map zoom, 3 to 21
    VL_ZOOM_MAP                     decimal(4,2),
    NO_LATITUDE_MAP                 decimal(9,7),
    NO_LONGITUDE_MAP                decimal(9,7),
    -- construction-site identification (CNO or CEI) for service invoices
    CD_IDENTIFICACAO_OBRA           varchar(30),
    -- property tax registration of the site
    CD_INSC_IMOBILIARIA_FISCAL      varchar(30),
    -- key of the address in an imported system
    ID_END_PESSOA_SIM               integer,
    -- origin of the row
    SG_ORIGEM_CAD                   char(1),
    -- user and moment of the insert and of the last change
    ID_LOG_INC                      integer,
    DH_LOG_INC                      timestamp,
    ID_LOG                          integer,
    DH_LOG                          timestamp,
    constraint PK_CAD_END_PESSOA primary key (ID_END_PESSOA)
);

-- new keys are the largest key plus one
create descending index IX_CAD_END_PESSOA_ID_DESC on CAD_END_PESSOA (ID_END_PESSOA);
create index IX_CAD_END_PESSOA_ID_PESSOA on CAD_END_PESSOA (ID_PESSOA);
create index IX_CAD_END_PESSOA_ID_CIDADE on CAD_END_PESSOA (ID_CIDADE);

-- Cities, with their state and IBGE municipality code.
create table TAB_CIDADE (
    ID_CIDADE                       integer not null,
    NM_CIDADE                       varchar(30) not null,
    SG_ESTADO                       char(2) not null,
    -- IBGE municipality code, 7 digits
    CD_MUNICIPIO                    integer,
    -- percentage of ISS withheld in the municipality
    PO_RETENCAO_ISS                 decimal(18,2),
    constraint PK_TAB_CIDADE primary key (ID_CIDADE)
);

-- new keys are the largest key plus one
create descending index IX_TAB_CIDADE_ID_CIDADE_DESC on TAB_CIDADE (ID_CIDADE);
create index IX_TAB_CIDADE_SG_ESTADO on TAB_CIDADE (SG_ESTADO);

-- Official list of municipalities; the key is the IBGE municipality code.
create table TAB_MUNICIPIO (
    ID_MUNICIPIO                    integer not null,
    NM_CIDADE                       varchar(250),
    SG_ESTADO                       char(2),
    constraint PK_TAB_MUNICIPIO primary key (ID_MUNICIPIO)
);

create index IX_TAB_MUNICIPIO_SG_ESTADO on TAB_MUNICIPIO (SG_ESTADO);

-- Contacts of a person (phones, e-mails and the people to talk to).
create table CAD_CONTATO_PESSOA (
    ID_CONTATO_PESSOA               integer not null,
    ID_PESSOA                       integer,
    NM_CONTATO                      varchar(40) not null,
    NO_FONE                         varchar(20),
    -- one address or a list of addresses
    NM_E_MAIL                       varchar(250),
    DT_NASCIMENTO                   date,
    DS_DEPARTAMENTO                 varchar(30),
    -- company of the contact
    NM_EMPRESA                      varchar(40),
    DS_CARGO                        varchar(30),
    CD_SEXO                         char(1),
    -- contact type (fix_tp_contato)
    ID_TP_CONTATO                   integer,
    VL_RENDIMENTO                   decimal(18,2),
    -- time in the company
    QT_TEMPO_EMPRESA                integer,
    -- date the data were confirmed
    DT_CONFIRMACAO                  date,
    TXT_OBSERVACAO                  blob sub_type text,
    NO_CNPJ_CPF                     varchar(14),
    NO_IE_RG                        varchar(18),
    -- code in an outside system
    CD_EXTERNO                      varchar(20),
    -- roles of the contact; each one flagged on at most one contact of a
    -- person, except the delivery contact
    ST_FONE_PRINCIPAL               char(1),
    -- second phone
    ST_FAX_PRINCIPAL                char(1),
    ST_EMAIL_PRINCIPAL              char(1),
    -- e-mail that receives the NF-e
    ST_EMAIL_NFE                    char(1),
    -- e-mail for other documents
    ST_EMAIL_COMISSAO               char(1),
    -- financial contact (boletos, due-date notices)
    ST_CONTATO_COBRANCA             char(1),
    -- commercial contact (quotes and orders)
    ST_CONTATO_COMERCIAL            char(1),
    ST_RECEBEDOR_ENTREGA            char(1),
    ST_CONTATO_ENTREGA              char(1),
    -- role of the contact in the company
    CT_CONTROLADOR                  char(1),
    CT_ADMINISTRADOR                char(1),
    -- attorney
    CT_PROCURADOR                   char(1),
    CT_CONTROLADORA                 char(1),
    CT_CONTROLADA                   char(1),
    -- affiliate
    CT_COLIGADA                     char(1),
    -- key of the contact in an imported system
    ID_CONTATO_PESSOA_SIM           integer,
    -- origin of the row
    SG_ORIGEM_CAD                   char(1),
    -- user and moment of the insert and of the last change
    ID_LOG_INC                      integer,
    DH_LOG_INC                      timestamp,
    ID_LOG                          integer,
    DH_LOG                          timestamp,
    constraint PK_CAD_CONTATO_PESSOA primary key (ID_CONTATO_PESSOA)
);

-- new keys are the largest key plus one
create descending index IX_CAD_CONTATO_PESSOA_ID_DESC on CAD_CONTATO_PESSOA (ID_CONTATO_PESSOA);
create index IX_CAD_CONTATO_PESSOA_ID_PESSOA on CAD_CONTATO_PESSOA (ID_PESSOA);

-- Fiscal-book settings of an own company: one row per company.
create table CAD_PESSOA_EFD (
    ID_PESSOA_EFD                   integer not null,
    -- the own company (cad_pessoa)
    ID_NOSSA_EMPRESA                integer,
    -- profile "A", "B" or "C"
    CD_PERFIL_EFD                   char(1),
    -- main activity: 0, 1, 2, 3, 4 or 9
    CD_ATIVIDADE_EFD                char(1),
    -- the accountant and the accounting office (persons)
    ID_CONTABILISTA                 integer,
    ID_ESCRITORIO_CONTAB            integer,
    -- accounting code of the inventory products
    CD_CONTABIL_PROD_INVENT         varchar(20),
    -- write block K (production and stock control) and block H (inventory)
    ST_BLOCO_K                      char(1),
    ST_BLOCO_H                      char(1),
    -- nature of the legal person: 0, 1 or 2
    NO_IND_NAT_PJ                   integer,
    -- tax incidence: 1 non-cumulative, 2 cumulative, 3 both
    NO_COD_INC_TRIB                 integer,
    -- apportionment of common credits: 0 none, 1 direct, 2 proportional
    NO_IND_APRO_CRED                integer,
    -- type of contribution: 1 basic rate, 2 specific rates
    NO_COD_TIPO_CONT                integer,
    -- criterion of the cumulative regime: 1, 2 or 9
    NO_IND_REG_CUM                  integer,
    -- revenue code of the social-security contribution on revenue
    CD_CONTRIB_PREVIDENCIA          varchar(6),
    -- incidence of that contribution: 0 none, 1 gross revenue, 2 revenue and payroll
    CD_INC_TRIB                     char(1),
    -- gross revenue: total, subject to the contribution on revenue, on payroll
    VL_REC_TOT                      numeric(18,2),
    VL_REC_ATIV                     numeric(18,2),
    VL_REC_DEMAIS_ATIV              numeric(18,2),
    -- defaults of the PIS (M200) and COFINS (M600) contribution records
    NO_CAMPO_REG_M200               integer,
    CD_RECEITA_PIS                  varchar(6),
    CD_CONTRIBUICAO_SOCIAL_PIS      integer,
    NO_CAMPO_REG_M600               integer,
    CD_RECEITA_COFINS               varchar(6),
    CD_CONTRIBUICAO_SOCIAL_COFINS   integer,
    constraint PK_CAD_PESSOA_EFD primary key (ID_PESSOA_EFD)
);

-- new keys are the largest key plus one
create descending index IX_CAD_PESSOA_EFD_ID_DESC on CAD_PESSOA_EFD (ID_PESSOA_EFD);
create index IX_CAD_PESSOA_EFD_EMPRESA on CAD_PESSOA_EFD (ID_NOSSA_EMPRESA);

-- Situations a person can be in.
create table TAB_ST_PESSOA (
    ID_ST_PESSOA                    integer not null,
    DS_ST_PESSOA                    varchar(40) not null,
    constraint PK_TAB_ST_PESSOA primary key (ID_ST_PESSOA)
);

-- new keys are the largest key plus one
create descending index IX_TAB_ST_PESSOA_ID_DESC on TAB_ST_PESSOA (ID_ST_PESSOA);

-- Commercial potentials of a person.
create table FIX_POTENCIAL (
    ID_POTENCIAL                    integer not null,
    DS_POTENCIAL                    varchar(40),
    constraint PK_FIX_POTENCIAL primary key (ID_POTENCIAL)
);

-- Road vehicles (traction units). Negative keys are rows for the system's
-- own use.
create table CAD_VEICULO (
    ID_VEICULO                      integer not null,
    DS_PLACA_VEICULO                varchar(7) not null,
    -- tare in kg
    VL_TARA_VEICULO                 integer,
    -- wheel type, body type and owner type: options of tab_opcao_tabela
    ID_TIPO_RODADO                  integer,
    ID_TIPO_CARROCERIA              integer,
    -- state where the vehicle is licensed
    SG_ESTADO_LICENCIADO            varchar(2),
    -- usual driver (a person)
    ID_CONDUTOR                     integer,
    -- owner (a person)
    ID_PROPRIETARIO                 integer,
    ID_TP_PROPRIETARIO              integer,
    constraint PK_CAD_VEICULO primary key (ID_VEICULO)
);

-- new keys are the largest key plus one
create descending index IX_CAD_VEICULO_ID_VEICULO_DESC on CAD_VEICULO (ID_VEICULO);
create index IX_CAD_VEICULO_PLACA on CAD_VEICULO (DS_PLACA_VEICULO);

-- Client and supplier accounts of a person in the accounting system, per
-- own company.
create table CAD_PESSOA_CONTABIL (
    ID_PESSOA_CONTABIL              integer not null,
    ID_PESSOA                       integer not null,
    -- the own company
    ID_EMPRESA                      integer not null,
    CD_CONTA_CONTABIL_CLIENTE       varchar(20),
    CD_CONTA_CONTABIL_FORNECEDOR    varchar(20),
    constraint PK_CAD_PESSOA_CONTABIL primary key (ID_PESSOA_CONTABIL)
);

-- new keys are the largest key plus one
create descending index IX_CAD_PESSOA_CONTABIL_ID_DESC on CAD_PESSOA_CONTABIL (ID_PESSOA_CONTABIL);
create index IX_CAD_PESSOA_CONTABIL_PESSOA on CAD_PESSOA_CONTABIL (ID_PESSOA, ID_EMPRESA);

-- Account of a financial motive in the accounting system, per own company.
create table CAD_MOTIVO_CONTABIL (
    ID_MOTIVO_CONTABIL              integer not null,
    -- the own company
    ID_EMPRESA                      integer not null,
    ID_MOTIVO_FINANC                integer not null,
    CD_CONTA_CONTABIL               varchar(20) not null,
    constraint PK_CAD_MOTIVO_CONTABIL primary key (ID_MOTIVO_CONTABIL)
);

-- new keys are the largest key plus one
create descending index IX_CAD_MOTIVO_CONTABIL_ID_DESC on CAD_MOTIVO_CONTABIL (ID_MOTIVO_CONTABIL);
create index IX_CAD_MOTIVO_CONTABIL_MOTIVO on CAD_MOTIVO_CONTABIL (ID_MOTIVO_FINANC, ID_EMPRESA);

-- Payment and receipt accounts of an accounting item, per own company.
create table CAD_CONTA_CONTABIL_ESPECIFICA (
    ID_CONTA_CONTABIL_ESPECIFICA    integer not null,
    -- the own company
    ID_EMPRESA                      integer,
    -- the accounting item (fix_informacao_contabil)
    ID_INFORMACAO_CONTABIL          integer,
    CD_CONTA_CONTABIL_PAGTO         varchar(20),
    CD_CONTA_CONTABIL_RECEBTO       varchar(20),
    constraint PK_CAD_CONTA_CONTABIL_ESPEC primary key (ID_CONTA_CONTABIL_ESPECIFICA)
);

-- new keys are the largest key plus one
create descending index IX_CAD_CONTA_CONTAB_ESP_ID_DESC on CAD_CONTA_CONTABIL_ESPECIFICA (ID_CONTA_CONTABIL_ESPECIFICA);
create index IX_CAD_CONTA_CONTAB_ESP_INFO on CAD_CONTA_CONTABIL_ESPECIFICA (ID_INFORMACAO_CONTABIL, ID_EMPRESA);

-- Accounting items (discounts, rebates, fines, interest, exchange variation
-- and so on) that the accounting export posts to their own accounts.
create table FIX_INFORMACAO_CONTABIL (
    ID_INFORMACAO_CONTABIL          integer not null,
    DS_INFORMACAO_CONTABIL          varchar(30),
    constraint PK_FIX_INFORMACAO_CONTABIL primary key (ID_INFORMACAO_CONTABIL)
);
