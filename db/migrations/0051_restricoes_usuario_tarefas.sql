-- The products a restricted user may use, rebuilt by the product access
-- list routine. ST_SITUACAO is the row's state during a rebuild: "A" marked
-- at its start (removed when still "A" at its end), "M" kept, "I" inserted.
create table CAD_PRODUTO_USUARIO (
    ID_USUARIO                      integer not null,
    ID_PRODUTO                      integer not null,
    ST_SITUACAO                     char(1),
    constraint PK_CAD_PRODUTO_USUARIO primary key (ID_USUARIO, ID_PRODUTO)
);

-- The operation types a user may use, refilled for the user at every start
-- of the main window.
create table TMP_NAT_OPERACAO_USUARIO (
    ID_USUARIO                      integer not null,
    ID_NAT_OPERACAO                 integer not null,
    constraint PK_TMP_NAT_OPERACAO_USUARIO primary key (ID_USUARIO, ID_NAT_OPERACAO)
);

-- Keys of the task agenda.
create generator GEN_TAB_TAREFA_ID;

set term ^ ;

-- A task inserted with a key above the generator (rows from before the
-- generator, or tools that take the largest key plus one) moves the
-- generator up to that key, so the generator never hands out a key in use.
create trigger TAB_TAREFA_BI for TAB_TAREFA
active before insert position 0
as
declare variable ATUAL bigint;
begin
  if (new.ID_TAREFA is null or new.ID_TAREFA = 0) then
    new.ID_TAREFA = gen_id(GEN_TAB_TAREFA_ID, 1);
  else
  begin
    ATUAL = gen_id(GEN_TAB_TAREFA_ID, 0);
    if (new.ID_TAREFA > ATUAL) then
      ATUAL = gen_id(GEN_TAB_TAREFA_ID, new.ID_TAREFA - ATUAL);
  end
end^

create procedure SP_GEN_TAB_TAREFA_ID
returns (ID integer)
as
begin
  ID = gen_id(GEN_TAB_TAREFA_ID, 1);
end^

set term ; ^
