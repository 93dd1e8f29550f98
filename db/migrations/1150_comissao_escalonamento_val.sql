-- The band slices of a month's escalated commission: they belong to their
-- month row and go with it when the month is deleted or generated again.
create table MOV_COMISSAO_ESCALONAMENTO_VAL (
    ID_COMISSAO_ESCALONAMENTO_VAL   integer not null,
    ID_MOV_COMISSAO_ESCALONAMENTO   integer not null,
    VL_INICIO_FAIXA                 numeric(18,2),
    VL_FINAL_FAIXA                  numeric(18,2),
    VL_TAMANHO_FAIXA                numeric(18,2),
    PO_COMISSAO                     numeric(9,2),
    VL_TOTAL_VENDA                  numeric(18,2),
    VL_COMISSAO                     numeric(18,2),
    constraint PK_MOV_COMISSAO_ESCALON_VAL primary key (ID_COMISSAO_ESCALONAMENTO_VAL),
    constraint FK_MOV_COMISSAO_ESCALON_VAL foreign key (ID_MOV_COMISSAO_ESCALONAMENTO)
        references MOV_COMISSAO_ESCALONAMENTO (ID_MOV_COMISSAO_ESCALONAMENTO) on delete cascade
);

-- A month's rows are found and replaced by month and person.
create index IX_MOV_COMISSAO_ESCALON_MES on MOV_COMISSAO_ESCALONAMENTO (NO_ANO_COMPETENCIA, NO_MES_COMPETENCIA, ID_COMISSIONADO);

-- The documents cancelled in a month are found by their cancellation time.
create index IX_MOV_NF_COMERCIO_CANCEL_NFE on MOV_NF_COMERCIO (DH_CANCEL_NFE);

-- Two bands of one table never share an end: the chain of bands would
-- overlap.
alter table TAB_COMISSAO_ESCALONAMENTO_FAIX add constraint UQ_TAB_COMISSAO_ESC_FAIX_FINAL
    unique (ID_COMISSAO_ESCALONAMENTO, VL_FAIXA_VALOR_FINAL);
