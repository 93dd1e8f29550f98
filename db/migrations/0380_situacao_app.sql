-- The descriptions of the sales-force app situations (ST_SITUACAO_APP of
-- the records sent to the app).
create table FIX_SITUACAO_APP_FORCA_VENDA (
    ID_SITUACAO_APP_FORCA_VENDA     integer not null,
    CD_SITUACAO_APP_FORCA_VENDA     char(1),
    DS_SITUACAO_APP_FORCA_VENDA     varchar(40),
    constraint PK_FIX_SITUACAO_APP_FORCA_VENDA primary key (ID_SITUACAO_APP_FORCA_VENDA)
);
