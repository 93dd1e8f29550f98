-- What the bank's answer codes to the identified-deposit file mean; the
-- identifier register shows the description of the code an identifier got.
create table FIX_EDI_OCORRENCIA_DEPOSITO (
    CD_OCORRENCIA                   varchar(3) not null,
    DS_OCORRENCIA                   varchar(100),
    constraint PK_FIX_EDI_OCORRENCIA_DEPOSITO primary key (CD_OCORRENCIA)
);
