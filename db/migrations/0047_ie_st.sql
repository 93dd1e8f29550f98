-- State registrations of a person in other states (substitute-taxpayer
-- registrations of an own company, or those the company registry lists).
create table TAB_IE_ST (
    ID_IE_ST                        integer not null,
    -- the person (an own company or a client)
    ID_NOSSA_EMPRESA                integer not null,
    SG_ESTADO                       char(2) not null,
    NO_IE                           varchar(18),
    constraint PK_TAB_IE_ST primary key (ID_IE_ST)
);

-- new keys are the largest key plus one
create descending index IX_TAB_IE_ST_ID_DESC on TAB_IE_ST (ID_IE_ST);
create index IX_TAB_IE_ST_EMPRESA on TAB_IE_ST (ID_NOSSA_EMPRESA, SG_ESTADO);
