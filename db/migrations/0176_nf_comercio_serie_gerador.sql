-- Keys of the equipment serial numbers of an operation. The generator starts
-- above the rows already stored, so two workstations adding at once each
-- draw a key of their own; a row written with a key of its own above the
-- generator moves the generator up to it, and a row written without one
-- takes the next.
create generator GEN_MOV_NF_COMERCIO_SERIE_ID;

set term ^ ;

execute block
as
declare variable MAIOR bigint;
begin
  select coalesce(max(ID_NF_COMERCIO_SERIE), 0) from MOV_NF_COMERCIO_SERIE into :MAIOR;
  if (MAIOR > 0) then
    MAIOR = gen_id(GEN_MOV_NF_COMERCIO_SERIE_ID, MAIOR);
end^

create trigger MOV_NF_COMERCIO_SERIE_BI for MOV_NF_COMERCIO_SERIE
active before insert position 0
as
declare variable ATUAL bigint;
begin
  if (new.ID_NF_COMERCIO_SERIE is null or new.ID_NF_COMERCIO_SERIE = 0) then
    new.ID_NF_COMERCIO_SERIE = gen_id(GEN_MOV_NF_COMERCIO_SERIE_ID, 1);
  else
  begin
    ATUAL = gen_id(GEN_MOV_NF_COMERCIO_SERIE_ID, 0);
    if (new.ID_NF_COMERCIO_SERIE > ATUAL) then
      ATUAL = gen_id(GEN_MOV_NF_COMERCIO_SERIE_ID, new.ID_NF_COMERCIO_SERIE - ATUAL);
  end
end^

set term ; ^
