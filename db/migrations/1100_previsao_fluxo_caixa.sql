-- The daily cash-flow forecast: per company, due date, expected date and
-- financial motive, the scheduled and booked expenses and the expected and
-- booked receipts. Rebuilt by the expense and receipt generations.
create table MOV_PREVISAO_DESPESA (
    ID_PREVISAO_DESPESA             integer not null,
    ID_EMPRESA                      integer not null,
    -- the due date
    DT_MOVIMENTO                    date not null,
    -- the date the money is expected (off the weekend, float added)
    DT_AJUSTADA                     date not null,
    ID_MOTIVO_FINANC                integer,
    VL_PROGRAMADO                   numeric(18,2) default 0 not null,
    VL_LANCADO                      numeric(18,2) default 0 not null,
    VL_REC_PREVISTA                 numeric(18,2) default 0 not null,
    VL_REC_LANCADA                  numeric(18,2) default 0 not null,
    constraint PK_MOV_PREVISAO_DESPESA primary key (ID_PREVISAO_DESPESA)
);
create index IX_MOV_PREVISAO_DESPESA_DATA on MOV_PREVISAO_DESPESA (ID_EMPRESA, DT_MOVIMENTO);
create index IX_MOV_PREVISAO_DESPESA_AJUST on MOV_PREVISAO_DESPESA (DT_AJUSTADA);

-- One row, 'FLUXO_CAIXA': the expense generation, the billing-term
-- calculation and the receipt generation hold it in their unit of work, so
-- runs of several workstations follow each other over the tables they
-- empty and refill.
create table SIS_TRAVA_PREVISAO (
    NM_TRAVA                        varchar(20) not null,
    DH_INICIO                       timestamp,
    constraint PK_SIS_TRAVA_PREVISAO primary key (NM_TRAVA)
);
