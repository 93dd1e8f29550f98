-- The about box ("Sobre o Quorvel Zodurad") checks the group's right as it
-- shows, and the addresses and operation-type screens gained their tutorial
-- buttons: they join the rights catalogue. A screen or button a database
-- holds already keeps its row; new rows take negative keys from their
-- generators. The administrators' group is granted every new component, as
-- on a new installation.

set term ^ ;

execute block
as
declare variable F integer;
begin
  select ID_FORM from SIS_FORMULARIO where NM_FORM = 'frmSobre' and ID_APLICATIVO = 1 into :F;
  if (F is null) then
  begin
    F = gen_id(GEN_SIS_FORMULARIO_NEG, -1);
    insert into SIS_FORMULARIO (ID_FORM, NM_FORM, DS_CAPTION, ID_APLICATIVO) values (:F, 'frmSobre', 'Sobre o Quorvel Zodurad', 1);
  end
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnFechar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnFechar', 'TBitBtn', 'Fechar', 'S');
end^

execute block
as
declare variable F integer;
begin
  select ID_FORM from SIS_FORMULARIO where NM_FORM = 'frmCadastroEnderecoPessoas' and ID_APLICATIVO = 1 into :F;
  if (F is null) then
  begin
    F = gen_id(GEN_SIS_FORMULARIO_NEG, -1);
    insert into SIS_FORMULARIO (ID_FORM, NM_FORM, DS_CAPTION, ID_APLICATIVO) values (:F, 'frmCadastroEnderecoPessoas', 'Endereços', 1);
  end
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'Image2')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'Image2', 'TSpeedButton', '?', 'S');
end^

execute block
as
declare variable F integer;
begin
  select ID_FORM from SIS_FORMULARIO where NM_FORM = 'frmNaturezaOperacao' and ID_APLICATIVO = 1 into :F;
  if (F is null) then
  begin
    F = gen_id(GEN_SIS_FORMULARIO_NEG, -1);
    insert into SIS_FORMULARIO (ID_FORM, NM_FORM, DS_CAPTION, ID_APLICATIVO) values (:F, 'frmNaturezaOperacao', 'Naturezas de Operação', 1);
  end
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'imgTutorial')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'imgTutorial', 'TSpeedButton', '?', 'S');
end^

execute block
as
declare variable C integer;
begin
  if (exists (select 1 from SIS_GR_USUARIO where ID_GR_USUARIO = 1)) then
    for select c.ID_COMPONENTE from SIS_COMPONENTE c join SIS_FORMULARIO f on f.ID_FORM = c.ID_FORM
        where f.ID_APLICATIVO = 1
          and ((f.NM_FORM = 'frmSobre' and c.NM_COMPONENTE = 'btnFechar')
            or (f.NM_FORM = 'frmCadastroEnderecoPessoas' and c.NM_COMPONENTE = 'Image2')
            or (f.NM_FORM = 'frmNaturezaOperacao' and c.NM_COMPONENTE = 'imgTutorial'))
          and not exists (select 1 from SIS_EVENTO_AUTORIZADO a
                          where a.ID_GR_USUARIO = 1 and a.ID_COMPONENTE = c.ID_COMPONENTE)
        into :C do
      insert into SIS_EVENTO_AUTORIZADO (ID_EVENTO_AUTORIZADO, ID_GR_USUARIO, ID_COMPONENTE)
        values (gen_id(GEN_SIS_EVENTO_AUTORIZADO_ID, 1), 1, :C);
end^

set term ; ^
