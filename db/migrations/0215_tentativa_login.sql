-- Failed logins, one row each, kept in the database so that the limit of
-- attempts holds across restarts and workstations. A successful login
-- removes the rows of its name; a failure drops the rows older than the
-- window.
create table SIS_TENTATIVA_LOGIN (
    -- the name as typed (it need not be a user's)
    NM_ACESSO                       varchar(60) not null,
    DH_TENTATIVA                    timestamp not null
);

create index IX_SIS_TENTATIVA_LOGIN on SIS_TENTATIVA_LOGIN (NM_ACESSO, DH_TENTATIVA);
