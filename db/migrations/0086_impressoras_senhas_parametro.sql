-- Printer families, document kinds, and room for password hashes among the
-- system parameters.

-- A family of printers that share a command language. Each code column holds
-- one command as the decimal values of its bytes, each followed by ";"
-- ("27;69;" is ESC E); printing sends one character per value, in order.
create table FIX_IMPRESSORA (
    ID_IMPRESSORA                   integer not null,
    NM_IMPRESSORA                   varchar(20),
    CD_RESET                        varchar(100),
    CD_10CPI                        varchar(100),
    CD_12CPI                        varchar(100),
    CD_15CPI                        varchar(100),
    CD_17CPI                        varchar(100),
    CD_20CPI                        varchar(100),
    CD_EXPANDIDO                    varchar(100),
    CD_DESEXPANDIDO                 varchar(100),
    CD_ENFANTIZADO                  varchar(100),
    CD_DESENFANTIZADO               varchar(100),
    CD_NEGRITO                      varchar(100),
    CD_DESNEGRITO                   varchar(100),
    CD_8LPI                         varchar(100),
    CD_6LPI                         varchar(100),
    constraint PK_FIX_IMPRESSORA primary key (ID_IMPRESSORA)
);

-- Kinds of printed document a print model belongs to.
create table FIX_TP_DOCUMENTO (
    ID_TP_DOCUMENTO                 integer not null,
    DS_TP_DOCUMENTO                 varchar(40),
    constraint PK_FIX_TP_DOCUMENTO primary key (ID_TP_DOCUMENTO)
);

-- The passwords that are only compared (product deletion, sale
-- cancellation) are kept as salted hashes, longer than the plain texts were.
alter table TAB_PARAMETRO alter DS_SENHA_EXC_PRO type varchar(128);
alter table TAB_PARAMETRO alter DS_SENHA_CAN_VEN type varchar(128);
