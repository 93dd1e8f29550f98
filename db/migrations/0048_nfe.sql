-- NF-e requests of a commercial operation: one row per request, the latest
-- with the largest key. The ID_ option columns point to tab_opcao_tabela.
create generator GEN_MOV_NFE;

create table MOV_NFE (
    ID_NFE                          integer not null,
    ID_NF_COMERCIO                  integer,
    ID_FORMATO_IMP_DANFE            integer,
    ID_FORMA_EMISSAO_NFE            integer,
    ID_AMBIENTE_NFE                 integer,
    ID_FINALIDADE_NFE               integer,
    ID_PROCESSO_EMISSAO_NFE         integer,
    NO_VERSAO_EMISSOR_NFE           varchar(20),
    -- final-consumer operation: 1 yes, 0 no
    CD_OP_CONSUMIDOR_FINAL          integer,
    ID_INDIC_PRES_COMPRADOR         integer,
    -- the eight-digit random code of the access key
    NO_COD_NUMERICO_NFE             varchar(8),
    -- the access key with the prefix "NFe"
    CD_CHAVE_ACESSO_NFE             varchar(47),
    NO_LOTE_NFE                     varchar(15),
    CD_ST_LOTE_NFE                  integer,
    NO_RECIBO_NFE                   varchar(15),
    DH_RECEBTO_NFE                  timestamp,
    -- average answer time of the service; -1 marks a discarded request
    QT_MEDIA_RESPOSTA_NFE           integer,
    CD_ST_RECEBTO_NFE               integer,
    DH_PROCESSA_NFE                 timestamp,
    NO_PROTOCOLO_NFE                varchar(15),
    CD_ST_NFE                       integer,
    ID_MOTIVO_CANCEL_NFE            integer,
    CD_ST_CANCEL_NFE                integer,
    DH_CANCEL_NFE                   timestamp,
    NO_PROT_CANCEL_NFE              varchar(15),
    -- moment of the first logged action; empty until then
    DH_REMESSA_NFE                  timestamp,
    -- what the system did with the request: lines "dd/mm/yyyy hh:mm:ss - text"
    -- separated by a carriage return
    TX_LOG_PROCESSO                 blob sub_type text,
    constraint PK_MOV_NFE primary key (ID_NFE)
);

create descending index IX_MOV_NFE_ID_DESC on MOV_NFE (ID_NFE);
create index IX_MOV_NFE_NF_COMERCIO on MOV_NFE (ID_NF_COMERCIO);

set term ^ ;

create trigger MOV_NFE_BI for MOV_NFE
active before insert position 0
as
begin
  if (new.ID_NFE is null) then
    new.ID_NFE = gen_id(GEN_MOV_NFE, 1);
end^

set term ; ^
