-- The balances count a movement as the current-account reports list it:
-- type 1 is a debit, any other type a credit, type 0 (and no type) never
-- takes part. An opening balance plus the movements a report lists then
-- gives the balance at the end of its period whatever the type written.

set term ^ ;

create or alter procedure ATUALIZA_SALDO_DISPONIVEL (CONTA integer, DT_REFERENCIA date)
returns (SALDO_ATUAL numeric(18,2))
as
begin
  if (coalesce(CONTA, 0) = 0) then
    select coalesce(sum(iif(ID_TP_MOV_CONTA = 1, -VL_MOVIMENTO, VL_MOVIMENTO)), 0) from MOV_CONTA
     where ID_TP_MOV_CONTA <> 0 and DT_MOVIMENTO <= :DT_REFERENCIA
      into :SALDO_ATUAL;
  else
    select coalesce(sum(iif(ID_TP_MOV_CONTA = 1, -VL_MOVIMENTO, VL_MOVIMENTO)), 0) from MOV_CONTA
     where ID_CONTA = :CONTA and ID_TP_MOV_CONTA <> 0 and DT_MOVIMENTO <= :DT_REFERENCIA
      into :SALDO_ATUAL;
  suspend;
end^

create or alter procedure ATUALIZA_SALDO_FUTURO (CONTA integer)
returns (SALDO_FUTURO numeric(18,2))
as
begin
  if (coalesce(CONTA, 0) = 0) then
    select coalesce(sum(iif(ID_TP_MOV_CONTA = 1, -VL_MOVIMENTO, VL_MOVIMENTO)), 0) from MOV_CONTA
     where ID_TP_MOV_CONTA <> 0
      into :SALDO_FUTURO;
  else
    select coalesce(sum(iif(ID_TP_MOV_CONTA = 1, -VL_MOVIMENTO, VL_MOVIMENTO)), 0) from MOV_CONTA
     where ID_CONTA = :CONTA and ID_TP_MOV_CONTA <> 0
      into :SALDO_FUTURO;
  suspend;
end^

create or alter procedure ATUALIZA_SALDO_EXTRATO (CONTA integer, DT_REFERENCIA date)
returns (SALDO_EXTRATO numeric(18,2))
as
begin
  if (coalesce(CONTA, 0) = 0) then
    select coalesce(sum(iif(ID_TP_MOV_CONTA = 1, -VL_MOVIMENTO, VL_MOVIMENTO)), 0) from MOV_CONTA
     where ID_TP_MOV_CONTA <> 0 and DT_EXTRATO <= :DT_REFERENCIA
      into :SALDO_EXTRATO;
  else
    select coalesce(sum(iif(ID_TP_MOV_CONTA = 1, -VL_MOVIMENTO, VL_MOVIMENTO)), 0) from MOV_CONTA
     where ID_CONTA = :CONTA and ID_TP_MOV_CONTA <> 0 and DT_EXTRATO <= :DT_REFERENCIA
      into :SALDO_EXTRATO;
  suspend;
end^

set term ; ^
