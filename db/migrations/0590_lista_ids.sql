-- A comma-separated list of ids as rows, so that a bulk change joins its
-- products through the primary key instead of testing a long IN list on
-- every row it reads.
set term ^ ;
create procedure SP_LISTA_IDS (LISTA varchar(32000))
returns (ID integer)
as
declare variable I integer = 1;
declare variable J integer;
declare variable N integer;
begin
  N = char_length(coalesce(LISTA, ''));
  while (I <= N) do
  begin
    J = position(',', LISTA, I);
    if (J = 0) then
      J = N + 1;
    if (J > I) then
    begin
      ID = cast(substring(LISTA from I for J - I) as integer);
      suspend;
    end
    I = J + 1;
  end
end^
set term ; ^
