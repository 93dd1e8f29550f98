-- The CEP search by street of the addresses form checks the group's rights
-- as the other processing dialogs do: its catalogue block. A screen or
-- button a database holds already keeps its row; new rows take negative
-- keys from their generators. The groups that may use the addresses form
-- (and the administrators' group) are granted it, so nobody loses the
-- search he had.

set term ^ ;

execute block
as
declare variable F integer;
begin
  select ID_FORM from SIS_FORMULARIO where NM_FORM = 'frmPesquisarCEP' and ID_APLICATIVO = 1 into :F;
  if (F is null) then
  begin
    F = gen_id(GEN_SIS_FORMULARIO_NEG, -1);
    insert into SIS_FORMULARIO (ID_FORM, NM_FORM, DS_CAPTION, ID_APLICATIVO) values (:F, 'frmPesquisarCEP', 'Pesquisar CEP', 1);
  end
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnConfirmar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnConfirmar', 'TBitBtn', 'Confirmar', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnFechar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnFechar', 'TBitBtn', 'Fechar', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnLocalizar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnLocalizar', 'TBitBtn', 'Pesquisar CEP', 'S');
end^


execute block
as
declare variable G integer;
declare variable C integer;
begin
  for select distinct g.ID_GR_USUARIO from SIS_GR_USUARIO g
       where g.ID_GR_USUARIO = 1
          or exists (select 1 from SIS_EVENTO_AUTORIZADO a
                       join SIS_COMPONENTE c on c.ID_COMPONENTE = a.ID_COMPONENTE
                       join SIS_FORMULARIO f on f.ID_FORM = c.ID_FORM
                      where a.ID_GR_USUARIO = g.ID_GR_USUARIO and f.NM_FORM = 'frmCadastroEnderecoPessoas'
                        and f.ID_APLICATIVO = 1)
       into :G do
    for select c.ID_COMPONENTE from SIS_COMPONENTE c join SIS_FORMULARIO f on f.ID_FORM = c.ID_FORM
         where f.NM_FORM = 'frmPesquisarCEP' and f.ID_APLICATIVO = 1
           and not exists (select 1 from SIS_EVENTO_AUTORIZADO a
                           where a.ID_GR_USUARIO = :G and a.ID_COMPONENTE = c.ID_COMPONENTE)
         into :C do
      insert into SIS_EVENTO_AUTORIZADO (ID_EVENTO_AUTORIZADO, ID_GR_USUARIO, ID_COMPONENTE)
        values (gen_id(GEN_SIS_EVENTO_AUTORIZADO_ID, 1), :G, :C);
end^

set term ; ^
