-- The Sintegra run of one company and period takes this row first: a second
-- workstation preparing the same company and period is told so at once
-- instead of waiting on the first one's rows.
create table SIS_TRAVA_SINTEGRA (
    NM_TRAVA                        varchar(40) not null,
    DH_INICIO                       timestamp,
    constraint PK_SIS_TRAVA_SINTEGRA primary key (NM_TRAVA)
);
