-- The collection models a current account may use and the coded
-- collection instructions of each bank: fixed lists delivered with the
-- database, read by the current-accounts register and the boletos.

create table FIX_MODELO_COB_BANCO (
    ID_MODELO_COB_BANCO             integer not null,
    CD_BANCO                        char(3),
    DS_MODELO_COB_BANCO             varchar(50),
    constraint PK_FIX_MODELO_COB_BANCO primary key (ID_MODELO_COB_BANCO)
);
create index FIX_MODELO_COB_BANCO_BANCO on FIX_MODELO_COB_BANCO (CD_BANCO);

create table FIX_EDI_INSTRUCOES_COBRANCA (
    ID_EDI_INSTRUCOES_COBRANCA      integer not null,
    -- the bank code as a number
    CD_EDI_BANCO                    integer,
    -- the bank's own instruction code
    CD_EDI_INSTRUCOES_COBRANCA      integer,
    DS_EDI_INSTRUCOES_COBRANCA      varchar(80),
    constraint PK_FIX_EDI_INSTRUCOES_COBRANCA primary key (ID_EDI_INSTRUCOES_COBRANCA)
);
create index FIX_EDI_INSTRUCOES_COB_BANCO on FIX_EDI_INSTRUCOES_COBRANCA (CD_EDI_BANCO);
