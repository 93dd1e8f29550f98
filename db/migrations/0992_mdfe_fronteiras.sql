-- The states that share a border, for the route of an MDF-e: a pair
-- counts in either order. Installation data, kept by the firm.

create table TAB_UF_FRONTEIRA (
    SG_ESTADO_A                     varchar(2) not null,
    SG_ESTADO_B                     varchar(2) not null,
    constraint PK_TAB_UF_FRONTEIRA primary key (SG_ESTADO_A, SG_ESTADO_B)
);

-- The notice shown when an MDF-e is closed without a CIOT.
alter table TAB_PARAMETRO add DS_AVISO_CIOT_MDFE varchar(250);
