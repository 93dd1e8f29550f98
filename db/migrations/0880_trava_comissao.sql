-- One row, 'LANCAMENTOS': the run that posts commissions holds it, on a
-- transaction of its own, for as long as it runs, so that runs of several
-- workstations follow each other.
create table SIS_TRAVA_COMISSAO (
    NM_TRAVA                        varchar(20) not null,
    DH_INICIO                       timestamp,
    constraint PK_SIS_TRAVA_COMISSAO primary key (NM_TRAVA)
);

-- The run reads the settlements of a period by their settlement date.
create index IX_MOV_ACERTO_COMISSAO_PAGTO on MOV_ACERTO_COMISSAO (DT_PAGAMENTO);
