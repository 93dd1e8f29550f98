-- Audit log: business events and field-level changes of the main registers,
-- and the fixed tables that say which events are logged, which table each
-- concerns and which of its fields are compared.

create table FIX_LOG_TABELA (
    ID_LOG_TABELA                   integer not null,
    -- the physical table name
    NM_TABELA                       varchar(50),
    -- the caption shown in the log screens
    NM_LOG_TABELA                   varchar(50),
    constraint PK_FIX_LOG_TABELA primary key (ID_LOG_TABELA)
);

create table FIX_LOG_EVENTO (
    ID_LOG_EVENTO                   integer not null,
    ID_LOG_TABELA                   integer,
    NM_EVENTO                       varchar(100),
    -- "S" when the event is logged
    ST_LOG_ATIVO                    char(1),
    constraint PK_FIX_LOG_EVENTO primary key (ID_LOG_EVENTO),
    constraint FK_FIX_LOG_EVENTO_TABELA foreign key (ID_LOG_TABELA) references FIX_LOG_TABELA (ID_LOG_TABELA)
);

create table FIX_LOG_CAMPO (
    ID_LOG_CAMPO                    integer not null,
    ID_LOG_TABELA                   integer,
    -- the column (and dataset field) compared
    NM_CAMPO                        varchar(50),
    -- its caption
    DS_CAMPO                        varchar(50),
    -- D date, I integer, N numeric, B long text, T time; any other letter (S) text
    CD_TP_CAMPO                     char(1),
    -- "S" when changes of the field are recorded
    ST_REGISTRAR_ALTERACAO          char(1),
    -- for a foreign key: the referenced table, its key column and the column
    -- whose text is recorded instead of the key
    NM_FK_TABELA                    varchar(50),
    NM_FK_CAMPO                     varchar(50),
    NM_CAMPO_GRAVAR                 varchar(50),
    constraint PK_FIX_LOG_CAMPO primary key (ID_LOG_CAMPO),
    constraint FK_FIX_LOG_CAMPO_TABELA foreign key (ID_LOG_TABELA) references FIX_LOG_TABELA (ID_LOG_TABELA)
);

create index IX_FIX_LOG_CAMPO_TABELA on FIX_LOG_CAMPO (ID_LOG_TABELA, ST_REGISTRAR_ALTERACAO);

-- One row per logged event or field change. The key comes from the
-- generator when the insert leaves it empty.
create generator GEN_MOV_LOG_CONTROLE;

create table MOV_LOG_CONTROLE (
    ID_LOG_CONTROLE                 integer not null,
    ID_LOG_EVENTO                   integer,
    DH_LOG_EVENTO                   timestamp,
    ID_LOG_USUARIO                  integer,
    -- key of the record concerned (0 when the table has no known key)
    ID_LOG_REGISTRO                 integer,
    -- short description; for a field change the old text, " ==> ", the new
    DS_LOG_OBSERVACAO               varchar(200),
    -- old and new key values (a previous and a new phase, say)
    ID_ANTIGO_CONTEUDO              integer,
    ID_NOVO_CONTEUDO                integer,
    -- when the record was last sent to the online store
    DH_ATUALIZACAO_MAGENTO          timestamp,
    -- the full texts when they do not fit the description; lines end in CR
    TX_LOG_CONTROLE                 blob sub_type text,
    -- the field whose change the row records
    ID_LOG_CAMPO                    integer,
    constraint PK_MOV_LOG_CONTROLE primary key (ID_LOG_CONTROLE)
);

create index IX_MOV_LOG_CONTROLE_REGISTRO on MOV_LOG_CONTROLE (ID_LOG_REGISTRO);
create index IX_MOV_LOG_CONTROLE_DH on MOV_LOG_CONTROLE (DH_LOG_EVENTO);
create index IX_MOV_LOG_CONTROLE_EVENTO on MOV_LOG_CONTROLE (ID_LOG_EVENTO);

set term ^ ;

create trigger MOV_LOG_CONTROLE_BI for MOV_LOG_CONTROLE
active before insert position 0
as
begin
  if (new.ID_LOG_CONTROLE is null) then
    new.ID_LOG_CONTROLE = gen_id(GEN_MOV_LOG_CONTROLE, 1);
end^

set term ; ^

-- Process phases of the commercial documents; the phase-change log reads
-- their descriptions.
create table FIX_SITUACAO_ORCAMENTO (
    ID_SITUACAO_ORCAMENTO           integer not null,
    DS_SITUACAO_ORCAMENTO           varchar(50),
    -- "S" when the phase releases the commission
    ST_PAGAR_COMISSAO               char(1),
    -- "S" when the phase releases the document commercially
    ST_LIBERADO_COMERCIAL           char(1),
    constraint PK_FIX_SITUACAO_ORCAMENTO primary key (ID_SITUACAO_ORCAMENTO)
);
