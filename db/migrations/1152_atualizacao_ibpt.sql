-- The IBPT tax-rate update: the account's token (kept encrypted like the
-- other secrets handed to a server), a version key of any length the
-- service sends, the lock row that lets one workstation update at a time,
-- and the work table the new rates are gathered in before they replace
-- TAB_NCM_NBS.
alter table TAB_PARAMETRO add DS_TOKEN_IBPT varchar(200);
alter table TAB_PARAMETRO alter CD_CHAVE_IBPT type varchar(20);

create table SIS_TRAVA_IBPT (
    NM_TRAVA                        varchar(20) not null,
    DH_INICIO                       timestamp,
    constraint PK_SIS_TRAVA_IBPT primary key (NM_TRAVA)
);

create global temporary table TMP_NCM_NBS_IBPT (
    CD_NCM_NBS                      varchar(12) not null,
    CD_EX_TIPI                      varchar(3),
    CD_TABELA                       char(1) not null,
    PO_ALIQ_NAC                     decimal(9,2),
    PO_ALIQ_IMP                     decimal(9,2),
    PO_ALIQ_EST                     decimal(9,2),
    PO_ALIQ_MUN                     decimal(9,2),
    SG_ESTADO                       char(2),
    PO_ALIQ_SIMPLES_NAC             decimal(9,2)
) on commit delete rows;
