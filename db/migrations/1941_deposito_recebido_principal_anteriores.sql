-- The rows loaded before: the first row of the day, code, branch and
-- total is the deposit, the others its cheques, as they were counted.
update MOV_DEPOSITO_RECEBIDO r set ID_DEPOSITO_PRINCIPAL = (
    select min(p.ID_DEPOSITO_RECEBIDO) from MOV_DEPOSITO_RECEBIDO p
    where p.DT_DEPOSITO is not distinct from r.DT_DEPOSITO and p.CD_DEPOSITO is not distinct from r.CD_DEPOSITO
      and p.CD_AGENCIA_RECEBEDORA is not distinct from r.CD_AGENCIA_RECEBEDORA
      and p.VL_DEPOSITO is not distinct from r.VL_DEPOSITO)
where exists (
    select 1 from MOV_DEPOSITO_RECEBIDO p
    where p.ID_DEPOSITO_RECEBIDO < r.ID_DEPOSITO_RECEBIDO
      and p.DT_DEPOSITO is not distinct from r.DT_DEPOSITO and p.CD_DEPOSITO is not distinct from r.CD_DEPOSITO
      and p.CD_AGENCIA_RECEBEDORA is not distinct from r.CD_AGENCIA_RECEBEDORA
      and p.VL_DEPOSITO is not distinct from r.VL_DEPOSITO);
