-- The returns generated from remittances ("Geração do Retorno da Remessa"):
-- one row per remittance whose return was made, written with the return in
-- one unit of work. The unique remittance refuses a second return, also
-- from another workstation at the same time. Deleting the remittance takes
-- its row; deleting the return leaves the remittance marked.
create generator GEN_MOV_NF_RETORNO_REMESSA_ID;

create table MOV_NF_RETORNO_REMESSA (
    ID_RETORNO_REMESSA              integer not null,
    ID_NF_COMERCIO_REMESSA          integer not null,
    ID_NF_COMERCIO_RETORNO          integer,
    DH_GERACAO                      timestamp not null,
    ID_USUARIO                      integer,
    constraint PK_MOV_NF_RETORNO_REMESSA primary key (ID_RETORNO_REMESSA),
    constraint UQ_MOV_NF_RETORNO_REMESSA unique (ID_NF_COMERCIO_REMESSA),
    constraint FK_MOV_NF_RETORNO_REMESSA_REM foreign key (ID_NF_COMERCIO_REMESSA)
        references MOV_NF_COMERCIO (ID_NF_COMERCIO) on delete cascade,
    constraint FK_MOV_NF_RETORNO_REMESSA_RET foreign key (ID_NF_COMERCIO_RETORNO)
        references MOV_NF_COMERCIO (ID_NF_COMERCIO) on delete set null
);
