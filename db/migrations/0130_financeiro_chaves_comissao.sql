-- Keys and document numbers of financial documents, and the commission
-- postings a document's save clears.

-- Keys of MOV_FINANCEIRO. A row stored without a key (null or 0) takes the
-- next value; a key written by hand pushes the generator past it, so the
-- generator never hands out a key already in use.
create generator GEN_MOV_FINANCEIRO_ID_PRY;

-- Document numbers given to a financial document saved without one.
create generator GEN_MOV_FINANCEIRO_DOC;

set term ^ ;

execute block
as
declare variable MAIOR bigint;
begin
  select coalesce(max(ID_FINANCEIRO), 0) from MOV_FINANCEIRO into :MAIOR;
  if (MAIOR > 0) then
    MAIOR = gen_id(GEN_MOV_FINANCEIRO_ID_PRY, MAIOR);
end^

create trigger MOV_FINANCEIRO_BI for MOV_FINANCEIRO
active before insert position 0
as
declare variable ATUAL bigint;
begin
  if (new.ID_FINANCEIRO is null or new.ID_FINANCEIRO = 0) then
    new.ID_FINANCEIRO = gen_id(GEN_MOV_FINANCEIRO_ID_PRY, 1);
  else
  begin
    ATUAL = gen_id(GEN_MOV_FINANCEIRO_ID_PRY, 0);
    if (new.ID_FINANCEIRO > ATUAL) then
      ATUAL = gen_id(GEN_MOV_FINANCEIRO_ID_PRY, new.ID_FINANCEIRO - ATUAL);
  end
end^

create procedure SP_GEN_MOV_FINANCEIRO_DOC
returns (ID integer)
as
begin
  ID = gen_id(GEN_MOV_FINANCEIRO_DOC, 1);
end^

-- Commission postings: one row per seller and document, installment or
-- settlement. The commission area may have created the table already; it is
-- created here only when missing.
execute block
as
begin
  if (not exists(select 1 from RDB$RELATIONS where RDB$RELATION_NAME = 'MOV_COMISSAO')) then
    execute statement
      'create table MOV_COMISSAO (
         ID_COMISSAO integer not null,
         TP_REGISTRO char(1),
         ID_NF_COMERCIO integer,
         ID_FINANCEIRO integer,
         ID_ACERTO_COMISSAO integer,
         ID_EMPRESA integer,
         ID_VENDEDOR integer,
         DS_SERIE varchar(3),
         NO_DOCUMENTO varchar(10),
         DT_EMISSAO date,
         ID_CLIENTE integer,
         NM_CLIENTE varchar(50),
         VL_OPERACAO numeric(18,2),
         VL_BASE_COMISSAO numeric(18,2),
         PO_COMISSAO numeric(9,2),
         VL_COMISSAO numeric(18,2),
         ST_IRRF char(1),
         DT_CREDITO date,
         ST_RECEBIMENTO char(1),
         ST_ENTREGA char(1),
         ID_COMISSAO_GERADA integer,
         ST_CANCELADA char(1),
         ST_PAGAR char(1),
         ST_BLOQUEIO_1 char(1),
         ST_ESTORNO_1 char(1),
         constraint PK_MOV_COMISSAO primary key (ID_COMISSAO)
       )';
end^

set term ; ^
