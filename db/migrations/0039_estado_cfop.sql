-- States of the federation and the fixed list of CFOP codes.

-- States, keyed by their abbreviation.
create table TAB_ESTADO (
    SG_ESTADO                       char(2) not null,
    NM_ESTADO                       varchar(20) not null,
    -- the firm's substitute-taxpayer registration in the state
    NO_IE_SUBST                     varchar(18),
    -- kind of state (fix_st_estado); 2 for the states of the country,
    -- 3 for abroad
    ID_ST_ESTADO                    integer not null,
    -- internal ICMS rate and the rate for transport
    PO_ALIQ_ICMS                    decimal(4,2),
    PO_ALIQ_ICMS_CT                 decimal(4,2),
    -- poverty-fund (FCP) rate
    PO_FCP                          decimal(9,2),
    ID_PAIS                         integer,
    -- IBGE code of the state
    CD_ESTADO                       integer,
    constraint PK_TAB_ESTADO primary key (SG_ESTADO)
);

-- CFOP codes with the financial type of the operations they describe:
-- 1 and 2 ordinary entries and exits, 3 and 4 returns.
create table FIX_CFOP (
    CD_CFOP                         varchar(4) not null,
    DS_CFOP                         blob sub_type text,
    TP_FINANC_CFOP                  integer,
    constraint PK_FIX_CFOP primary key (CD_CFOP)
);
