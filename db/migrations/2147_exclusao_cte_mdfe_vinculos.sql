-- The delete of a CT-e or an MDF-e takes its own rows with it: the NF-e it
-- carries or lists (so they can be carried or listed again), its return
-- rows, its CIOT and driver rows. The MDF-e's electronic records stay,
-- pointing to the negated key. One statement each, so a delete the database
-- refuses leaves every row as it was.
set term ^ ;

create or alter procedure SP_EXCLUI_CTE (ID_CTE integer)
as
begin
  delete from MOV_CTE where ID_CTE = :ID_CTE;
  if (row_count > 0) then
  begin
    delete from MOV_CTE_NFE where ID_CTE = :ID_CTE;
    delete from MOV_CTE_RET where ID_CTE = :ID_CTE;
  end
end^

create or alter procedure SP_EXCLUI_MDF (ID_MDF integer)
as
begin
  delete from MOV_MDF where ID_MDF = :ID_MDF;
  if (row_count > 0) then
  begin
    update MOV_MDFE set ID_MDF = -:ID_MDF where ID_MDF = :ID_MDF;
    delete from MOV_MDF_DOC where ID_MDF = :ID_MDF;
    delete from MOV_MDF_CIOT where ID_MDF = :ID_MDF;
    delete from MOV_MDF_CONDUTOR where ID_MDF = :ID_MDF;
  end
end^

set term ; ^
