-- The fourth follow-up level of a task, the fixed lists of task situations
-- and priorities, and the indexes the internal mail and the occurrences'
-- period lists search by.

create table TAB_ACAO_TAREFA_4 (
    ID_ACAO_TAREFA_4                integer not null,
    DS_ACAO_TAREFA_4                varchar(50) not null,
    ST_SERVICO_INTERNO              char(1),
    ST_CAPTACAO_CLIENTE             char(1),
    ST_POS_VENDA                    char(1),
    ST_COBRANCA                     char(1),
    constraint PK_TAB_ACAO_TAREFA_4 primary key (ID_ACAO_TAREFA_4)
);

-- 1 open, 2 started, 3 concluded, 4 cancelled
create table FIX_ST_TAREFA (
    ID_ST_TAREFA                    integer not null,
    DS_ST_TAREFA                    varchar(30) not null,
    constraint PK_FIX_ST_TAREFA primary key (ID_ST_TAREFA)
);

create table FIX_PRIORIDADE_TAREFA (
    ID_PRIORIDADE_TAREFA            integer not null,
    DS_PRIORIDADE_TAREFA            varchar(30) not null,
    constraint PK_FIX_PRIORIDADE_TAREFA primary key (ID_PRIORIDADE_TAREFA)
);

create index IX_SIS_COMUNICACAO_REMET on SIS_COMUNICACAO (ID_REMETENTE);
create index IX_MOV_OCORRENCIA_DT_REGISTRO on MOV_OCORRENCIA (DT_REGISTRO);
create index IX_MOV_OCORRENCIA_ID_USUARIO on MOV_OCORRENCIA (ID_USUARIO);

set term ^ ;

-- The messages a user may see, each once (a message to oneself is both
-- sent and received), read through the sender's and the recipient's
-- indexes. LISTA: 0 every message the user sent or received, 1 the unread
-- ones addressed to the user, 2 those addressed to the user, 3 those the
-- user sent.
create procedure SP_CORREIO_INTERNO (ID_USUARIO integer, LISTA integer)
returns (
    ID_COMUNICACAO integer,
    DT_COMUNICACAO date,
    HO_COMUNICACAO time,
    ID_REMETENTE integer,
    ID_DESTINATARIO integer,
    DS_ASSUNTO varchar(50),
    DS_COMUNICACAO blob sub_type text,
    DT_RECEB date,
    HO_RECEB time)
as
begin
  if (LISTA in (0, 3)) then
    for select ID_COMUNICACAO, DT_COMUNICACAO, HO_COMUNICACAO, ID_REMETENTE, ID_DESTINATARIO, DS_ASSUNTO,
               DS_COMUNICACAO, DT_RECEB, HO_RECEB
        from SIS_COMUNICACAO where ID_REMETENTE = :ID_USUARIO
        into :ID_COMUNICACAO, :DT_COMUNICACAO, :HO_COMUNICACAO, :ID_REMETENTE, :ID_DESTINATARIO, :DS_ASSUNTO,
             :DS_COMUNICACAO, :DT_RECEB, :HO_RECEB
    do
      suspend;
  if (LISTA = 1) then
    for select ID_COMUNICACAO, DT_COMUNICACAO, HO_COMUNICACAO, ID_REMETENTE, ID_DESTINATARIO, DS_ASSUNTO,
               DS_COMUNICACAO, DT_RECEB, HO_RECEB
        from SIS_COMUNICACAO where ID_DESTINATARIO = :ID_USUARIO and DT_RECEB is null
        into :ID_COMUNICACAO, :DT_COMUNICACAO, :HO_COMUNICACAO, :ID_REMETENTE, :ID_DESTINATARIO, :DS_ASSUNTO,
             :DS_COMUNICACAO, :DT_RECEB, :HO_RECEB
    do
      suspend;
  if (LISTA in (0, 2)) then
    for select ID_COMUNICACAO, DT_COMUNICACAO, HO_COMUNICACAO, ID_REMETENTE, ID_DESTINATARIO, DS_ASSUNTO,
               DS_COMUNICACAO, DT_RECEB, HO_RECEB
        from SIS_COMUNICACAO where ID_DESTINATARIO = :ID_USUARIO
        into :ID_COMUNICACAO, :DT_COMUNICACAO, :HO_COMUNICACAO, :ID_REMETENTE, :ID_DESTINATARIO, :DS_ASSUNTO,
             :DS_COMUNICACAO, :DT_RECEB, :HO_RECEB
    do
      if (LISTA = 2 or ID_REMETENTE <> :ID_USUARIO) then
        suspend;
end^

set term ; ^
