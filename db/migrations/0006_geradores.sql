-- Generators behind the code and key procedures. A procedure returns the
-- next value in its output parameter ID; callers that need a code read it
-- as text and skip codes that users already typed by hand.

create generator GEN_CAD_PESSOA_CD_PESSOA;
create generator GEN_CAD_PRODUTO_CD_PRODUTO;

set term ^ ;

create procedure SP_GEN_CAD_PESSOA_CD_PESSOA
returns (ID integer)
as
begin
  ID = gen_id(GEN_CAD_PESSOA_CD_PESSOA, 1);
end^

create procedure SP_GEN_CAD_PRODUTO_CD_PRODUTO
returns (ID integer)
as
begin
  ID = gen_id(GEN_CAD_PRODUTO_CD_PRODUTO, 1);
end^

set term ; ^
