-- The next number of each printed document, one row per own company, print
-- model and series. Printing reserves a number by incrementing the row in
-- the statement that reads it, so two workstations never take the same one.
create table TAB_NUM_DOCUMENTO (
    ID_NUM_DOCUMENTO                integer not null,
    -- the own company (a person of the own-company category)
    ID_EMPRESA                      integer not null,
    -- the print model (fix_modelo_doc)
    ID_MODELO_DOC                   integer not null,
    DS_SERIE_NF                     char(3),
    NO_PROXIMO_NUM                  integer not null,
    constraint PK_TAB_NUM_DOCUMENTO primary key (ID_NUM_DOCUMENTO)
);

create index IX_TAB_NUM_DOCUMENTO_CHAVE on TAB_NUM_DOCUMENTO (ID_EMPRESA, ID_MODELO_DOC, DS_SERIE_NF);
