-- Balances of the current accounts, summed over MOV_CONTA: a credit (kind 2)
-- adds its value, a debit (kind 1) subtracts it, any other kind counts
-- nowhere. An account of 0 sums every account.

create index IX_MOV_CONTA_CONTA_EXTRATO on MOV_CONTA (ID_CONTA, DT_EXTRATO);

set term ^ ;

-- Movements dated on or before the reference date.
create procedure ATUALIZA_SALDO_DISPONIVEL (CONTA integer, DT_REFERENCIA date)
returns (SALDO_ATUAL numeric(18,2))
as
begin
  if (coalesce(CONTA, 0) = 0) then
    select coalesce(sum(VL_MOVIMENTO * (2 * ID_TP_MOV_CONTA - 3)), 0) from MOV_CONTA
     where ID_TP_MOV_CONTA in (1, 2) and DT_MOVIMENTO <= :DT_REFERENCIA
      into :SALDO_ATUAL;
  else
    select coalesce(sum(VL_MOVIMENTO * (2 * ID_TP_MOV_CONTA - 3)), 0) from MOV_CONTA
     where ID_CONTA = :CONTA and ID_TP_MOV_CONTA in (1, 2) and DT_MOVIMENTO <= :DT_REFERENCIA
      into :SALDO_ATUAL;
  suspend;
end^

-- Every movement, later dates included.
create procedure ATUALIZA_SALDO_FUTURO (CONTA integer)
returns (SALDO_FUTURO numeric(18,2))
as
begin
  if (coalesce(CONTA, 0) = 0) then
    select coalesce(sum(VL_MOVIMENTO * (2 * ID_TP_MOV_CONTA - 3)), 0) from MOV_CONTA
     where ID_TP_MOV_CONTA in (1, 2)
      into :SALDO_FUTURO;
  else
    select coalesce(sum(VL_MOVIMENTO * (2 * ID_TP_MOV_CONTA - 3)), 0) from MOV_CONTA
     where ID_CONTA = :CONTA and ID_TP_MOV_CONTA in (1, 2)
      into :SALDO_FUTURO;
  suspend;
end^

-- Movements with a statement date on or before the reference date.
create procedure ATUALIZA_SALDO_EXTRATO (CONTA integer, DT_REFERENCIA date)
returns (SALDO_EXTRATO numeric(18,2))
as
begin
  if (coalesce(CONTA, 0) = 0) then
    select coalesce(sum(VL_MOVIMENTO * (2 * ID_TP_MOV_CONTA - 3)), 0) from MOV_CONTA
     where ID_TP_MOV_CONTA in (1, 2) and DT_EXTRATO <= :DT_REFERENCIA
      into :SALDO_EXTRATO;
  else
    select coalesce(sum(VL_MOVIMENTO * (2 * ID_TP_MOV_CONTA - 3)), 0) from MOV_CONTA
     where ID_CONTA = :CONTA and ID_TP_MOV_CONTA in (1, 2) and DT_EXTRATO <= :DT_REFERENCIA
      into :SALDO_EXTRATO;
  suspend;
end^

set term ; ^
