-- Who made each financial document and who changed it last, whoever writes
-- it: the financial form, Calcular, the imports, the bank returns, the
-- batch tools. A writer that fills the columns itself keeps what it wrote;
-- otherwise the row takes the user the program named on its attachment
-- (USER_SESSION ID_USUARIO, set as the program connects) and the server's
-- time. A change is one of the document's own data (person, motive, dates,
-- amounts, payment and collection); the marks the system keeps on it
-- (remittance and mailing stamps, commission and print marks) are none, so
-- a remittance that follows the last change is not sent again by its own
-- mark.

set term ^ ;

create trigger MOV_FINANCEIRO_LOG_BIU for MOV_FINANCEIRO
active before insert or update position 10
as
declare variable USUARIO integer;
begin
  USUARIO = cast(rdb$get_context('USER_SESSION', 'ID_USUARIO') as integer);
  if (inserting) then
  begin
    if (new.DH_LOG_INC is null) then
      new.DH_LOG_INC = current_timestamp;
    if (new.ID_LOG_INC is null) then
      new.ID_LOG_INC = USUARIO;
  end
  else
  begin
    -- The creation stays as it was made.
    if (new.DH_LOG_INC is null and old.DH_LOG_INC is not null) then
      new.DH_LOG_INC = old.DH_LOG_INC;
    if (new.ID_LOG_INC is null and old.ID_LOG_INC is not null) then
      new.ID_LOG_INC = old.ID_LOG_INC;
    if (new.DH_LOG is not distinct from old.DH_LOG and new.ID_LOG is not distinct from old.ID_LOG
      and (new.ID_PESSOA is distinct from old.ID_PESSOA
      or new.ID_EMPRESA is distinct from old.ID_EMPRESA
      or new.ID_MOTIVO_FINANC is distinct from old.ID_MOTIVO_FINANC
      or new.ID_TP_MOV_FINANC is distinct from old.ID_TP_MOV_FINANC
      or new.NO_DOCUMENTO is distinct from old.NO_DOCUMENTO
      or new.DS_HISTORICO is distinct from old.DS_HISTORICO
      or new.DS_OBSERVACAO is distinct from old.DS_OBSERVACAO
      or new.ID_CENTRO_CUSTO is distinct from old.ID_CENTRO_CUSTO
      or new.ID_TP_RATEIO is distinct from old.ID_TP_RATEIO
      or new.DT_EMISSAO is distinct from old.DT_EMISSAO
      or new.DT_VENCTO is distinct from old.DT_VENCTO
      or new.DT_BAIXA is distinct from old.DT_BAIXA
      or new.DT_EXTRATO is distinct from old.DT_EXTRATO
      or new.DT_LIMITE_PAGTO is distinct from old.DT_LIMITE_PAGTO
      or new.VL_DOCUMENTO is distinct from old.VL_DOCUMENTO
      or new.VL_OUTROS is distinct from old.VL_OUTROS
      or new.VL_MONETARIA is distinct from old.VL_MONETARIA
      or new.VL_MULTA is distinct from old.VL_MULTA
      or new.VL_JUROS is distinct from old.VL_JUROS
      or new.VL_OUTROS_ACRESCIMOS is distinct from old.VL_OUTROS_ACRESCIMOS
      or new.VL_DESCONTO is distinct from old.VL_DESCONTO
      or new.VL_ABATIMENTO is distinct from old.VL_ABATIMENTO
      or new.VL_OUTRAS_REDUCOES is distinct from old.VL_OUTRAS_REDUCOES
      or new.VL_ISS_RETIDO is distinct from old.VL_ISS_RETIDO
      or new.VL_IRRF is distinct from old.VL_IRRF
      or new.VL_PIS_RETIDO is distinct from old.VL_PIS_RETIDO
      or new.VL_COFINS_RETIDO is distinct from old.VL_COFINS_RETIDO
      or new.VL_CS_RETIDO is distinct from old.VL_CS_RETIDO
      or new.VL_VARIACAO_CAMBIAL is distinct from old.VL_VARIACAO_CAMBIAL
      or new.VL_BAIXA is distinct from old.VL_BAIXA
      or new.ID_TP_PAGTO is distinct from old.ID_TP_PAGTO
      or new.ID_CONTA is distinct from old.ID_CONTA
      or new.ID_SITUACAO_COBRANCA is distinct from old.ID_SITUACAO_COBRANCA
      or new.ID_COBRADOR is distinct from old.ID_COBRADOR
      or new.NO_CHEQUE is distinct from old.NO_CHEQUE
      or new.NO_DOC_COBRANCA is distinct from old.NO_DOC_COBRANCA)) then
    begin
      new.DH_LOG = current_timestamp;
      new.ID_LOG = USUARIO;
    end
  end
end^

set term ; ^
