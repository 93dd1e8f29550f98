-- Electronic payment (bank 341): the payment types and forms of payment a
-- payable may carry (MOV_FINANCEIRO.ID_EDI_TP_PAGTO, ID_EDI_FORMA_PAGTO), the
-- occurrence codes of the bank's payment return, and the number of the
-- payment files (a generator: a cancelled number is never taken again).
create table FIX_EDI_TP_PAGTO (
    ID_EDI_TP_PAGTO                 integer not null,
    DS_EDI_TP_PAGTO                 varchar(60),
    constraint PK_FIX_EDI_TP_PAGTO primary key (ID_EDI_TP_PAGTO)
);

create table FIX_EDI_FORMA_PAGTO (
    ID_EDI_FORMA_PAGTO              integer not null,
    DS_EDI_FORMA_PAGTO              varchar(80),
    constraint PK_FIX_EDI_FORMA_PAGTO primary key (ID_EDI_FORMA_PAGTO)
);

create table FIX_EDI_OCORRENCIA (
    CD_EDI_OCORRENCIA               char(2) not null,
    DS_EDI_OCORRENCIA               varchar(120),
    constraint PK_FIX_EDI_OCORRENCIA primary key (CD_EDI_OCORRENCIA)
);

create generator GEN_EDI_ARQUIVO_PAGTO;
