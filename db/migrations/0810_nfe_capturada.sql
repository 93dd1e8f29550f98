-- The access keys of the NF-e captured from XML files, one row a key: two
-- workstations capturing the same file meet on the primary key, so one
-- operation is written. The row goes with its operation.
create table MOV_NFE_CAPTURADA (
    -- the 44 digits of the access key
    CD_CHAVE_ACESSO_NFE             char(44) not null,
    ID_NF_COMERCIO                  integer not null,
    DT_CAPTURA                      timestamp,
    constraint PK_MOV_NFE_CAPTURADA primary key (CD_CHAVE_ACESSO_NFE),
    constraint FK_MOV_NFE_CAPTURADA_NF foreign key (ID_NF_COMERCIO) references MOV_NF_COMERCIO (ID_NF_COMERCIO)
        on delete cascade
);

create index IX_MOV_NFE_CAPTURADA_NF on MOV_NFE_CAPTURADA (ID_NF_COMERCIO);
