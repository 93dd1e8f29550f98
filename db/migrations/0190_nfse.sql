-- NFS-e control row of a commercial operation: one per operation, created
-- or relinked when the operation is calculated; the lot and answer columns
-- are filled by the NFS-e exchange. Keys come from GEN_MOV_NFSE, so two
-- workstations calculating at once never draw the same key; a row written
-- with a key of its own above the generator moves the generator up to it.
create generator GEN_MOV_NFSE;

create table MOV_NFSE (
    ID_NFSE                         integer not null,
    ID_NF_COMERCIO                  integer,
    -- access key of the authorised NFS-e
    CD_CHAVE_ACESSO_NFSE            varchar(53),
    -- key under which the request was sent
    CD_CHAVE_ENVIO_DPS              varchar(53),
    NO_LOTE_NFSE                    varchar(15),
    DH_ENVIO_LOTE                   timestamp,
    DH_RECEBTO_LOTE                 timestamp,
    NO_PROTOCOLO_LOTE               varchar(50),
    CD_ST_LOTE                      varchar(5),
    DS_MENSAGEM_LOTE                varchar(350),
    DS_CORRECAO_LOTE                varchar(350),
    CD_VERIFICACAO_NFSE             varchar(60),
    DS_LINK_NFSE                    varchar(350),
    -- number the municipality gave the NFS-e
    NR_NOTA_FISCAL                  integer,
    CD_ST_NFSE                      integer,
    DH_AUTORIZACAO_NFSE             timestamp,
    DH_AUTORIZACAO_CANCEL_NFSE      timestamp,
    NO_RPS                          integer,
    DS_SERIE_RPS                    varchar(3),
    DT_EMISSAO_RPS                  date,
    -- environment (tab_opcao_tabela)
    ID_AMBIENTE_NFSE                integer,
    constraint PK_MOV_NFSE primary key (ID_NFSE)
);

create descending index IX_MOV_NFSE_ID_DESC on MOV_NFSE (ID_NFSE);
create index IX_MOV_NFSE_NF_COMERCIO on MOV_NFSE (ID_NF_COMERCIO);

set term ^ ;

create trigger MOV_NFSE_BI for MOV_NFSE
active before insert position 0
as
declare variable ATUAL bigint;
begin
  if (new.ID_NFSE is null or new.ID_NFSE = 0) then
    new.ID_NFSE = gen_id(GEN_MOV_NFSE, 1);
  else
  begin
    ATUAL = gen_id(GEN_MOV_NFSE, 0);
    if (new.ID_NFSE > ATUAL) then
      ATUAL = gen_id(GEN_MOV_NFSE, new.ID_NFSE - ATUAL);
  end
end^

set term ; ^
