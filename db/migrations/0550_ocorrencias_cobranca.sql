-- The occurrence codes a bank writes into its collection return files, per
-- bank: what the code means and how a return treats it (CT_CATEGORIA "B"
-- settles the title, "E" the bank refused it, "A" a notice).
create table FIX_EDI_OCORRENCIAS_COBRANCA (
    ID_EDI_OCORENCIAS_COBRANCA      integer not null,
    -- the bank code as written in the files ("001")
    CD_EDI_BANCO                    char(3) not null,
    CD_EDI_OCORRENCIA_COBRANCA      integer not null,
    DS_EDI_OCORRENCIAS_COBRANCA     varchar(80),
    CT_CATEGORIA                    char(1),
    constraint PK_FIX_EDI_OCORRENCIAS_COB primary key (ID_EDI_OCORENCIAS_COBRANCA)
);
create unique index UX_EDI_OCORRENCIAS_COB_CODIGO on FIX_EDI_OCORRENCIAS_COBRANCA (CD_EDI_BANCO, CD_EDI_OCORRENCIA_COBRANCA);

-- A return looks a title up by its document number among the titles of one
-- account.
create index IX_MOV_FINANC_CONTA_DOCUMENTO on MOV_FINANCEIRO (ID_CONTA, NO_DOCUMENTO);
