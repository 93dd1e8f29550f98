-- Screens and buttons the program registers itself in the rights catalogue
-- take negative keys, counting down from their own generators; rows written
-- with a key of their own move the matching generator past it (up for a
-- positive key, down for a negative one), so two workstations registering
-- at once never draw the same key. The button trigger that grants the
-- administrators' group takes its key from the grants' generator.
create generator GEN_SIS_FORMULARIO_NEG;
create generator GEN_SIS_COMPONENTE_NEG;

set term ^ ;

execute block
as
declare variable MENOR bigint;
begin
  select coalesce(min(ID_FORM), 0) from SIS_FORMULARIO into :MENOR;
  if (MENOR < 0) then
    MENOR = gen_id(GEN_SIS_FORMULARIO_NEG, MENOR);
  select coalesce(min(ID_COMPONENTE), 0) from SIS_COMPONENTE into :MENOR;
  if (MENOR < 0) then
    MENOR = gen_id(GEN_SIS_COMPONENTE_NEG, MENOR);
end^

create or alter trigger SIS_FORMULARIO_BI for SIS_FORMULARIO
active before insert position 0
as
declare variable ATUAL bigint;
begin
  if (new.ID_FORM is null or new.ID_FORM = 0) then
    new.ID_FORM = gen_id(GEN_SIS_FORMULARIO_ID, 1);
  else if (new.ID_FORM > 0) then
  begin
    ATUAL = gen_id(GEN_SIS_FORMULARIO_ID, 0);
    if (new.ID_FORM > ATUAL) then
      ATUAL = gen_id(GEN_SIS_FORMULARIO_ID, new.ID_FORM - ATUAL);
  end
  else
  begin
    ATUAL = gen_id(GEN_SIS_FORMULARIO_NEG, 0);
    if (new.ID_FORM < ATUAL) then
      ATUAL = gen_id(GEN_SIS_FORMULARIO_NEG, new.ID_FORM - ATUAL);
  end
end^

create or alter trigger SIS_COMPONENTE_BI for SIS_COMPONENTE
active before insert position 0
as
declare variable ATUAL bigint;
begin
  if (new.ID_COMPONENTE is null or new.ID_COMPONENTE = 0) then
    new.ID_COMPONENTE = gen_id(GEN_SIS_COMPONENTE_ID, 1);
  else if (new.ID_COMPONENTE > 0) then
  begin
    ATUAL = gen_id(GEN_SIS_COMPONENTE_ID, 0);
    if (new.ID_COMPONENTE > ATUAL) then
      ATUAL = gen_id(GEN_SIS_COMPONENTE_ID, new.ID_COMPONENTE - ATUAL);
  end
  else
  begin
    ATUAL = gen_id(GEN_SIS_COMPONENTE_NEG, 0);
    if (new.ID_COMPONENTE < ATUAL) then
      ATUAL = gen_id(GEN_SIS_COMPONENTE_NEG, new.ID_COMPONENTE - ATUAL);
  end
end^

alter trigger SIS_COMPONENTE_AI_SITUACAO_NF
as
begin
  if (new.NM_COMPONENTE in ('btnAlterarSituacaoAberto', 'btnAlterarSituacaoImpresso')
      and exists (select 1 from SIS_FORMULARIO f
                  where f.ID_FORM = new.ID_FORM and f.NM_FORM = 'frmNFComercio' and f.ID_APLICATIVO = 1)
      and exists (select 1 from SIS_GR_USUARIO g where g.ID_GR_USUARIO = 1)
      and not exists (select 1 from SIS_EVENTO_AUTORIZADO a
                      where a.ID_GR_USUARIO = 1 and a.ID_COMPONENTE = new.ID_COMPONENTE)) then
    insert into SIS_EVENTO_AUTORIZADO (ID_EVENTO_AUTORIZADO, ID_GR_USUARIO, ID_COMPONENTE)
      values (gen_id(GEN_SIS_EVENTO_AUTORIZADO_ID, 1), 1, new.ID_COMPONENTE);
end^

set term ; ^
