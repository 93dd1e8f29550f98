-- The motives of current-account movements a firm starts with: a payment
-- leaves the account and a receipt comes into it, so the movement of a
-- settled document, a bank fee and a deposit can be written on a new
-- database. The firm adds or renames its own in "Motivos de Movimento de
-- Conta Corrente"; a database that holds motives already keeps its own.

set term ^ ;

execute block
as
begin
  if (not exists(select 1 from TAB_MOTIVO_CONTA)) then
  begin
    insert into TAB_MOTIVO_CONTA (DS_MOTIVO_CONTA, ID_TP_MOV_CONTA, DS_HISTORICO) values ('PAGAMENTO', 1, 'PAGAMENTO');
    insert into TAB_MOTIVO_CONTA (DS_MOTIVO_CONTA, ID_TP_MOV_CONTA, DS_HISTORICO) values ('RECEBIMENTO', 2, 'RECEBIMENTO');
    insert into TAB_MOTIVO_CONTA (DS_MOTIVO_CONTA, ID_TP_MOV_CONTA, DS_HISTORICO) values ('TARIFA BANCARIA', 1, 'TARIFA BANCARIA');
    insert into TAB_MOTIVO_CONTA (DS_MOTIVO_CONTA, ID_TP_MOV_CONTA, DS_HISTORICO) values ('DEPOSITO', 2, 'DEPOSITO');
  end
end^

set term ; ^
