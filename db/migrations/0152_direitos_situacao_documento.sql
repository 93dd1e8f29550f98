-- The administrative moves of a commercial operation to ABERTO and to
-- IMPRESSO: their log events, and their rights. Each move is a button of
-- the operation form ("frmNFComercio") in the rights catalogue, which the
-- catalogue registers itself under keys of its own; the administrators'
-- group (1) is granted each button as it enters the catalogue (trigger),
-- and now when it is there already. Other groups get them only by an
-- explicit grant.
insert into FIX_LOG_EVENTO (ID_LOG_EVENTO, ID_LOG_TABELA, NM_EVENTO, ST_LOG_ATIVO)
  values (36, 1, 'Alterada Situação para Aberto', 'S');
insert into FIX_LOG_EVENTO (ID_LOG_EVENTO, ID_LOG_TABELA, NM_EVENTO, ST_LOG_ATIVO)
  values (37, 1, 'Alterada Situação para Impresso', 'S');

set term ^ ;

create trigger SIS_COMPONENTE_AI_SITUACAO_NF for SIS_COMPONENTE
active after insert position 10
as
begin
  if (new.NM_COMPONENTE in ('btnAlterarSituacaoAberto', 'btnAlterarSituacaoImpresso')
      and exists (select 1 from SIS_FORMULARIO f
                  where f.ID_FORM = new.ID_FORM and f.NM_FORM = 'frmNFComercio' and f.ID_APLICATIVO = 1)
      and exists (select 1 from SIS_GR_USUARIO g where g.ID_GR_USUARIO = 1)
      and not exists (select 1 from SIS_EVENTO_AUTORIZADO a
                      where a.ID_GR_USUARIO = 1 and a.ID_COMPONENTE = new.ID_COMPONENTE)) then
    insert into SIS_EVENTO_AUTORIZADO (ID_EVENTO_AUTORIZADO, ID_GR_USUARIO, ID_COMPONENTE)
      select coalesce(max(ID_EVENTO_AUTORIZADO), 0) + 1, 1, new.ID_COMPONENTE from SIS_EVENTO_AUTORIZADO;
end^

execute block
as
declare variable COMP integer;
begin
  if (exists (select 1 from SIS_GR_USUARIO where ID_GR_USUARIO = 1)) then
    for select c.ID_COMPONENTE from SIS_COMPONENTE c join SIS_FORMULARIO f on f.ID_FORM = c.ID_FORM
        where f.NM_FORM = 'frmNFComercio' and f.ID_APLICATIVO = 1
          and c.NM_COMPONENTE in ('btnAlterarSituacaoAberto', 'btnAlterarSituacaoImpresso')
          and not exists (select 1 from SIS_EVENTO_AUTORIZADO a
                          where a.ID_GR_USUARIO = 1 and a.ID_COMPONENTE = c.ID_COMPONENTE)
        into :COMP do
      insert into SIS_EVENTO_AUTORIZADO (ID_EVENTO_AUTORIZADO, ID_GR_USUARIO, ID_COMPONENTE)
        select coalesce(max(ID_EVENTO_AUTORIZADO), 0) + 1, 1, :COMP from SIS_EVENTO_AUTORIZADO;
end^

set term ; ^
