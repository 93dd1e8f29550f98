-- The copy of the names starts from the persons already registered; the
-- trigger keeps it from then on (a person deleted takes its row along).
insert into CAD_PESSOA_BUSCA (ID_PESSOA, NM_PESQUISA, NM_PESQUISA_MAIUSC, NM_PESSOA_MAIUSC)
select ID_PESSOA, NM_PESQUISA, upper(NM_PESQUISA), upper(NM_PESSOA) from CAD_PESSOA;

set term ^ ;

create trigger CAD_PESSOA_BUSCA_AIU for CAD_PESSOA
active after insert or update position 100
as
begin
  if (inserting or new.NM_PESQUISA is distinct from old.NM_PESQUISA or new.NM_PESSOA is distinct from old.NM_PESSOA) then
    update or insert into CAD_PESSOA_BUSCA (ID_PESSOA, NM_PESQUISA, NM_PESQUISA_MAIUSC, NM_PESSOA_MAIUSC)
    values (new.ID_PESSOA, new.NM_PESQUISA, upper(new.NM_PESQUISA), upper(new.NM_PESSOA))
    matching (ID_PESSOA);
end^

set term ; ^
