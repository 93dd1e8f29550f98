-- Login log: one row per login, written when the password is accepted; the
-- main window stamps the logoff time on the row when it closes. New keys are
-- the largest key plus one.

create table SIS_LOG_LOGIN (
    ID_LOG_LOGIN                    integer not null,
    ID_USUARIO                      integer,
    ID_GR_USUARIO                   integer,
    -- the application that logged in
    NM_APLICATIVO                   varchar(50),
    DH_LOGIN                        timestamp,
    -- null while the user is still in (or the run ended abnormally)
    DH_LOGOFF                       timestamp,
    -- IPv4 address of the workstation, dotted
    CD_IP                           varchar(15),
    constraint PK_SIS_LOG_LOGIN primary key (ID_LOG_LOGIN)
);

create descending index IX_SIS_LOG_LOGIN_ID_DESC on SIS_LOG_LOGIN (ID_LOG_LOGIN);
