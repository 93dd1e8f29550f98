-- Reads the marks of the products of one operation, each through its
-- marks' index: run after a fold has committed, it lets the engine collect
-- the versions the fold deleted there instead of in the next Calcular.
set term ^ ;

create procedure ESTOQUE_LE_MARCAS_OPERACAO (I_NF_COMERCIO integer)
returns (QT_MARCAS integer)
as
declare variable PRODUTO integer;
declare variable N integer;
begin
  QT_MARCAS = 0;
  for select distinct i.ID_PRODUTO from MOV_NF_COMERCIO_ITEM i
       where i.ID_NF_COMERCIO = :I_NF_COMERCIO and i.ID_PRODUTO is not null
        into :PRODUTO
  do
  begin
    select count(*) from MOV_PRODUTO_ESTOQUE_MARCA m where m.ID_PRODUTO = :PRODUTO into :N;
    QT_MARCAS = QT_MARCAS + N;
  end
  suspend;
end^

set term ; ^
