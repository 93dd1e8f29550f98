-- The marks' key generator, the recalculation's lock row, the last day of
-- the positions already stored, and the per-company quantities of the
-- products already moved.

execute procedure SIS_GERADOR_CHAVE('MOV_PRODUTO_ESTOQUE_MARCA', 'ID_MARCA', 'GEN_PRODUTO_ESTOQUE_MARCA_ID', 'MOV_PRODUTO_ESTOQUE_MARCA_BI', 1);

insert into SIS_TRAVA_ESTOQUE (NM_TRAVA, DH_INICIO) values ('RECALCULO', null);

update MOV_PRODUTO_ESTOQUE m
   set m.DT_FIM_POSICAO = coalesce(
         (select min(p.DT_MOVIMENTO) from MOV_PRODUTO_ESTOQUE p
           where p.ID_PRODUTO = m.ID_PRODUTO and p.ID_EMPRESA = m.ID_EMPRESA
             and p.DT_MOVIMENTO > m.DT_MOVIMENTO) - 1,
         date '3000-12-31');

set term ^ ;

execute block
as
declare variable PRODUTO integer;
begin
  for select distinct i.ID_PRODUTO from MOV_NF_COMERCIO_ITEM i into :PRODUTO do
    execute procedure ATUALIZA_ESTOQUE(:PRODUTO);
end^

set term ; ^
