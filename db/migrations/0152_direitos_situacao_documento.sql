-- The administrative moves of a commercial operation to ABERTO and to
-- IMPRESSO: their log events, their buttons in the rights catalogue (so a
-- group can be granted each one on its own) and their grant to the
-- administrators' group (1). Other groups get them only by an explicit
-- grant. Catalogue rows take negative keys like the ones the catalogue
-- registers itself; the screen's row is reused when it is there already.
insert into FIX_LOG_EVENTO (ID_LOG_EVENTO, ID_LOG_TABELA, NM_EVENTO, ST_LOG_ATIVO)
  values (36, 1, 'Alterada Situação para Aberto', 'S');
insert into FIX_LOG_EVENTO (ID_LOG_EVENTO, ID_LOG_TABELA, NM_EVENTO, ST_LOG_ATIVO)
  values (37, 1, 'Alterada Situação para Impresso', 'S');

set term ^ ;

execute block
as
declare variable FORM integer;
declare variable COMP integer;
declare variable NOME varchar(50);
declare variable CAPTION varchar(100);
declare variable I integer;
begin
  select first 1 ID_FORM from SIS_FORMULARIO where NM_FORM = 'frmNFComercio' and ID_APLICATIVO = 1 into :FORM;
  if (FORM is null) then
  begin
    select coalesce(min(ID_FORM), 0) - 1 from SIS_FORMULARIO into :FORM;
    if (FORM >= 0) then FORM = -1;
    insert into SIS_FORMULARIO (ID_FORM, NM_FORM, DS_CAPTION, ID_APLICATIVO, ST_MODIFICADO)
      values (:FORM, 'frmNFComercio', 'Operações Comerciais', 1, 'S');
  end
  I = 1;
  while (I <= 2) do
  begin
    if (I = 1) then
    begin
      NOME = 'btnAlterarSituacaoAberto';
      CAPTION = 'Alterar Situação para Aberto';
    end
    else
    begin
      NOME = 'btnAlterarSituacaoImpresso';
      CAPTION = 'Alterar Situação para Impresso';
    end
    COMP = null;
    select first 1 ID_COMPONENTE from SIS_COMPONENTE where ID_FORM = :FORM and NM_COMPONENTE = :NOME into :COMP;
    if (COMP is null) then
    begin
      select coalesce(min(ID_COMPONENTE), 0) - 1 from SIS_COMPONENTE into :COMP;
      if (COMP >= 0) then COMP = -1;
      insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO, ST_MODIFICADO)
        values (:COMP, :FORM, :NOME, 'TBitBtn', :CAPTION, 'S', 'S');
    end
    if (not exists (select 1 from SIS_EVENTO_AUTORIZADO where ID_GR_USUARIO = 1 and ID_COMPONENTE = :COMP)) then
      insert into SIS_EVENTO_AUTORIZADO (ID_EVENTO_AUTORIZADO, ID_GR_USUARIO, ID_COMPONENTE)
        select coalesce(max(ID_EVENTO_AUTORIZADO), 0) + 1, 1, :COMP from SIS_EVENTO_AUTORIZADO;
    I = I + 1;
  end
end^

set term ; ^
