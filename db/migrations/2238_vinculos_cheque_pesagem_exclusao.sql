-- A deleted financial document leaves no cheque pointing at it: the cheque
-- stays and forgets the link, so "Consultar o Movimento Financeiro
-- Vinculado" says it has none. A deleted commercial operation leaves no
-- weighing ticket pointing at it: the ticket is free to generate its
-- operation again instead of showing one that is gone. Each in the unit of
-- work of the delete, whichever routine deletes.
set term ^ ;

create trigger MOV_FINANCEIRO_AD_CHEQUE for MOV_FINANCEIRO
active after delete position 10
as
begin
  update CAD_CHEQUE set ID_FINANCEIRO = null where ID_FINANCEIRO = old.ID_FINANCEIRO;
end^

create trigger MOV_NF_COMERCIO_AD_PESAGEM for MOV_NF_COMERCIO
active after delete position 10
as
begin
  update MOV_PESAGEM set ID_NF_COMERCIO = null where ID_NF_COMERCIO = old.ID_NF_COMERCIO;
end^

set term ; ^
