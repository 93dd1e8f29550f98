-- The issuing row of a CT-e: the emission settings copied from the
-- parameters, the access key composed once, and the answers of the
-- authorities that the outside CT-e monitor writes.
create table MOV_CTE_RET (
    ID_CTE_RET                      integer not null,
    ID_CTE                          integer,
    -- the random numeric code of the key, without leading zeros
    NO_COD_NUMERICO_CTE             integer,
    -- print format (list 40), emission form (list 41), environment (list 42)
    ID_FORMATO_IMP_CTE              integer,
    ID_FORMA_EMISSAO_CTE            integer,
    NO_DIGITO_VERIFIC_CTE           integer,
    ID_AMBIENTE_CTE                 integer,
    -- "CTe" followed by the 44 digits of the key
    CD_CHAVE_ACESSO_CTE             varchar(47),
    NO_LOTE_CTE                     integer,
    NO_RECIBO_CTE                   varchar(15),
    DH_RECEBTO_CTE                  timestamp,
    QT_MEDIA_RESPOSTA_CTE           integer,
    CD_ST_RECEBTO_CTE               varchar(10),
    DH_PROCESSA_CTE                 timestamp,
    NO_PROTOCOLO_CTE                varchar(15),
    CD_ST_CTE                       varchar(10),
    CD_ST_LOTE_CTE                  varchar(10),
    CD_ST_CAN_CTE                   varchar(10),
    NO_PROTOCOLO_CAN_CTE            varchar(15),
    DH_PROCESSA_CAN_CTE             timestamp,
    constraint PK_MOV_CTE_RET primary key (ID_CTE_RET)
);

create index IX_MOV_CTE_RET_CTE on MOV_CTE_RET (ID_CTE);
create index IX_MOV_CTE_RET_CHAVE on MOV_CTE_RET (CD_CHAVE_ACESSO_CTE);
