-- Folds the marks of the products of one operation (each through its own
-- marks' index), as the program does right after the operation's unit of
-- work commits.
set term ^ ;

create procedure ESTOQUE_INCORPORA_OPERACAO (I_NF_COMERCIO integer)
as
declare variable PRODUTO integer;
begin
  for select distinct i.ID_PRODUTO from MOV_NF_COMERCIO_ITEM i
       where i.ID_NF_COMERCIO = :I_NF_COMERCIO and i.ID_PRODUTO is not null
        into :PRODUTO
  do
    execute procedure ESTOQUE_INCORPORA_MARCAS(:PRODUTO);
end^

set term ; ^
