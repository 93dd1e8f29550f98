-- Screens and buttons the program checks that joined the rights catalogue
-- after the last additions: their catalogue blocks, run again. A screen or
-- button a database holds already keeps its row; new rows take negative
-- keys from their generators. The administrators' group is granted every
-- component, as on a new installation.

set term ^ ;

execute block
as
declare variable F integer;
begin
  select ID_FORM from SIS_FORMULARIO where NM_FORM = 'frmAlterarOperacaoComercial' and ID_APLICATIVO = 1 into :F;
  if (F is null) then
  begin
    F = gen_id(GEN_SIS_FORMULARIO_NEG, -1);
    insert into SIS_FORMULARIO (ID_FORM, NM_FORM, DS_CAPTION, ID_APLICATIVO) values (:F, 'frmAlterarOperacaoComercial', 'Alterar Operações Comerciais', 1);
  end
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'BitBtn1')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'BitBtn1', 'TBitBtn', 'Selecionar Todas', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'BitBtn2')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'BitBtn2', 'TBitBtn', 'Desmarcar Todas', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'BitBtn3')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'BitBtn3', 'TBitBtn', 'Atualizar Operações Comerciais', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'BitBtn4')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'BitBtn4', 'TBitBtn', 'Pesquisar', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnConfirmar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnConfirmar', 'TBitBtn', 'Processar', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnFechar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnFechar', 'TBitBtn', 'Fechar', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnPesquisarNaturezaOperacao')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnPesquisarNaturezaOperacao', 'TBitBtn', 'Pesquisar Natureza de Operacao', 'S');
end^

execute block
as
declare variable C integer;
begin
  if (exists (select 1 from SIS_GR_USUARIO where ID_GR_USUARIO = 1)) then
    for select c.ID_COMPONENTE from SIS_COMPONENTE c join SIS_FORMULARIO f on f.ID_FORM = c.ID_FORM
        where f.ID_APLICATIVO = 1
          and not exists (select 1 from SIS_EVENTO_AUTORIZADO a
                          where a.ID_GR_USUARIO = 1 and a.ID_COMPONENTE = c.ID_COMPONENTE)
        into :C do
      insert into SIS_EVENTO_AUTORIZADO (ID_EVENTO_AUTORIZADO, ID_GR_USUARIO, ID_COMPONENTE)
        values (gen_id(GEN_SIS_EVENTO_AUTORIZADO_ID, 1), 1, :C);
end^

set term ; ^
