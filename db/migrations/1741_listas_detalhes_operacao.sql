-- The request modes and the kinds of service of the operation form's
-- commercial and technical tabs, so that a new firm can fill a service
-- order from the first day. The firm renames them or adds its own; only a
-- database without any row of the list gets them, with keys from the
-- list's generator.

set term ^ ;

execute block
as
begin
  if (not exists(select 1 from FIX_SOLICITACAO)) then
  begin
    insert into FIX_SOLICITACAO (DS_SOLICITACAO) values ('TELEFONE');
    insert into FIX_SOLICITACAO (DS_SOLICITACAO) values ('E-MAIL');
    insert into FIX_SOLICITACAO (DS_SOLICITACAO) values ('WHATSAPP');
    insert into FIX_SOLICITACAO (DS_SOLICITACAO) values ('PESSOALMENTE');
    insert into FIX_SOLICITACAO (DS_SOLICITACAO) values ('SITE');
  end
  if (not exists(select 1 from FIX_TP_OPERACAO)) then
  begin
    insert into FIX_TP_OPERACAO (DS_TP_OPERACAO) values ('ORÇAMENTO');
    insert into FIX_TP_OPERACAO (DS_TP_OPERACAO) values ('CONSERTO');
    insert into FIX_TP_OPERACAO (DS_TP_OPERACAO) values ('GARANTIA');
    insert into FIX_TP_OPERACAO (DS_TP_OPERACAO) values ('INSTALAÇÃO');
    insert into FIX_TP_OPERACAO (DS_TP_OPERACAO) values ('MANUTENÇÃO');
  end
end^

set term ; ^

-- Printing belongs to the firm's own document: an operation type of another
-- one's document ("Usar Documento Próprio" unticked) was stored with
-- "Imprimir Documento" ticked though its register shows it unticked and no
-- print model can be chosen for it, and its operations could not be
-- calculated. It is stored as the register shows it.
update TAB_NAT_OPERACAO set ST_IMPRIME_NOTA = 'N'
  where ST_IMPRIME_NOTA = 'S' and coalesce(ST_NOTA_EMPRESA, 'N') <> 'S';
