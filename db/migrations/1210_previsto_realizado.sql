-- The planned-versus-realised comparison: per own company, day and
-- financial motive the planned amount (cash-flow forecast), the realised
-- one (settled documents by cash-flow day), their difference, the
-- variation in percent and the tolerance indicator ("1" within, "2", "3").
-- Rebuilt a period and company at a time by the comparison run; a row
-- without motive holds the amounts of documents and forecasts stored
-- without one.
create table MOV_PREVISTO_REALIZADO (
    ID_PREVISTO_REALIZADO           integer not null,
    ID_EMPRESA                      integer not null,
    DT_MOVIMENTO                    date not null,
    ID_MOTIVO_FINANC                integer,
    VL_PREVISTO                     numeric(18,2) default 0 not null,
    VL_REALIZADO                    numeric(18,2) default 0 not null,
    VL_DIFERENCA                    numeric(18,2) default 0 not null,
    PO_VARIACAO                     numeric(18,4) default 0 not null,
    CD_INDICADOR                    char(1) default '0' not null,
    constraint PK_MOV_PREVISTO_REALIZADO primary key (ID_PREVISTO_REALIZADO)
);
create index IX_MOV_PREVISTO_REALIZADO_DIA on MOV_PREVISTO_REALIZADO (ID_EMPRESA, DT_MOVIMENTO);

-- The realised amounts are grouped by the documents' cash-flow day.
create index IX_MOV_FINANC_FLUXO_CAIXA on MOV_FINANCEIRO (DT_FLUXO_CAIXA);
