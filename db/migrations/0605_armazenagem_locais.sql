-- The person responsible for a storage place (a seller's own places are of
-- stock kind 2), and stock kind 5, the kind of the shortage place "EM
-- FALTA" that the storage documents create on first need.

alter table TAB_LOCAL_ARMAZENA add ID_RESPONSAVEL integer;
alter table TAB_LOCAL_ARMAZENA add constraint FK_TAB_LOCAL_ARMAZENA_RESP
    foreign key (ID_RESPONSAVEL) references CAD_PESSOA (ID_PESSOA);

insert into TAB_TP_ESTOQUE (ID_TP_ESTOQUE, DS_TP_ESTOQUE, ST_DISPONIVEL_VENDA)
    select 5, 'EM FALTA', 'N' from RDB$DATABASE
    where not exists (select 1 from TAB_TP_ESTOQUE where ID_TP_ESTOQUE = 5);
