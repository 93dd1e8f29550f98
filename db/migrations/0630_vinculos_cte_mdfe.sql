-- The NF-e of commercial operations that a CT-e carries and that an MDF-e
-- lists: one row per document linked. The operation form finds the CT-e or
-- MDF-e of an NF-e by the operation's key.

create table MOV_CTE_NFE (
    ID_CTE_NFE                      integer not null,
    ID_CTE                          integer not null,
    ID_NF_COMERCIO                  integer not null,
    constraint PK_MOV_CTE_NFE primary key (ID_CTE_NFE)
);

create index IX_MOV_CTE_NFE_NF on MOV_CTE_NFE (ID_NF_COMERCIO);
create index IX_MOV_CTE_NFE_CTE on MOV_CTE_NFE (ID_CTE);

create table MOV_MDF_DOC (
    ID_MDF_DOC                      integer not null,
    ID_MDF                          integer not null,
    ID_NF_COMERCIO                  integer not null,
    constraint PK_MOV_MDF_DOC primary key (ID_MDF_DOC)
);

create index IX_MOV_MDF_DOC_NF on MOV_MDF_DOC (ID_NF_COMERCIO);
create index IX_MOV_MDF_DOC_MDF on MOV_MDF_DOC (ID_MDF);
