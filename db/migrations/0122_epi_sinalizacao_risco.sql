-- Personal protective equipment and risk signs printed on packaging labels.
-- Each has a picture file named after it and, for the label printers, the
-- picture as ZPL graphic-field data (what follows "^GFA,").

create table TAB_EPI (
    ID_EPI                          integer not null,
    NM_EPI                          varchar(50) not null,
    TX_DESCRICAO_EPI                blob sub_type text,
    TX_CODIGO_IMAGEM_ZPL            blob sub_type text,
    constraint PK_TAB_EPI primary key (ID_EPI)
);

create descending index IX_TAB_EPI_ID_DESC on TAB_EPI (ID_EPI);

create table TAB_SINALIZACAO_RISCO (
    ID_SINALIZACAO_RISCO            integer not null,
    NM_RISCO                        varchar(50) not null,
    TX_DESCRICAO_RISCO              blob sub_type text,
    TX_CODIGO_IMAGEM_ZPL            blob sub_type text,
    constraint PK_TAB_SINALIZACAO_RISCO primary key (ID_SINALIZACAO_RISCO)
);

create descending index IX_TAB_SINAL_RISCO_ID_DESC on TAB_SINALIZACAO_RISCO (ID_SINALIZACAO_RISCO);
