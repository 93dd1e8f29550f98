-- Two user groups of one name, stored by two workstations at once: the
-- oldest group keeps the name, each later one takes the name followed by
-- " (2)", " (3)", ... (the first such name no group holds), so the name can
-- become unique.
set term ^ ;

execute block
as
declare variable ID integer;
declare variable NOME varchar(30);
declare variable NOVO varchar(30);
declare variable SUFIXO varchar(12);
declare variable N integer;
begin
  for select g.ID_GR_USUARIO, g.NM_GR_USUARIO from SIS_GR_USUARIO g
      where exists (select 1 from SIS_GR_USUARIO o
                    where o.NM_GR_USUARIO = g.NM_GR_USUARIO and o.ID_GR_USUARIO < g.ID_GR_USUARIO)
      order by g.ID_GR_USUARIO
      into :ID, :NOME do
  begin
    N = 1;
    NOVO = NOME;
    while (exists (select 1 from SIS_GR_USUARIO where NM_GR_USUARIO = :NOVO)) do
    begin
      N = N + 1;
      SUFIXO = ' (' || N || ')';
      NOVO = left(trim(NOME), 30 - char_length(SUFIXO)) || SUFIXO;
    end
    update SIS_GR_USUARIO set NM_GR_USUARIO = :NOVO where ID_GR_USUARIO = :ID;
  end
end^

set term ; ^
