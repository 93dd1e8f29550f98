-- The stock kinds, presentations and storage place a firm's first use of
-- the storage needs ("Detalhes da Armazenagem" of an operation, the
-- operation type's entry and exit places). No screen keeps these tables,
-- so the installation ships what a Brazilian firm expects: the stock for
-- sale (1), a seller's own places (2, listed only to that seller's
-- operations), blocked stock (3), goods awaiting arrival (4) beside the
-- shortage kind 5 "EM FALTA"; the presentations unit, box and pack; and
-- one warehouse of stock for sale. A database that holds its own rows
-- keeps them: a kind is added only under a number nobody uses, the
-- presentations and the place only into an empty table.

insert into TAB_TP_ESTOQUE (ID_TP_ESTOQUE, DS_TP_ESTOQUE, ST_DISPONIVEL_VENDA)
    select 1, 'DISPONÍVEL PARA VENDA', 'S' from RDB$DATABASE
    where not exists (select 1 from TAB_TP_ESTOQUE where ID_TP_ESTOQUE = 1);
insert into TAB_TP_ESTOQUE (ID_TP_ESTOQUE, DS_TP_ESTOQUE, ST_DISPONIVEL_VENDA)
    select 2, 'ESTOQUE DO VENDEDOR', 'S' from RDB$DATABASE
    where not exists (select 1 from TAB_TP_ESTOQUE where ID_TP_ESTOQUE = 2);
insert into TAB_TP_ESTOQUE (ID_TP_ESTOQUE, DS_TP_ESTOQUE, ST_DISPONIVEL_VENDA)
    select 3, 'BLOQUEADO', 'N' from RDB$DATABASE
    where not exists (select 1 from TAB_TP_ESTOQUE where ID_TP_ESTOQUE = 3);
insert into TAB_TP_ESTOQUE (ID_TP_ESTOQUE, DS_TP_ESTOQUE, ST_DISPONIVEL_VENDA)
    select 4, 'AGUARDANDO CHEGADA', 'N' from RDB$DATABASE
    where not exists (select 1 from TAB_TP_ESTOQUE where ID_TP_ESTOQUE = 4);

set term ^ ;

execute block
as
begin
  if (not exists(select 1 from TAB_APRES_PRODUTO)) then
  begin
    insert into TAB_APRES_PRODUTO (ID_APRES_PRODUTO, DS_APRES_PRODUTO, SG_APRES_PRODUTO) values (1, 'UNIDADE', 'UN');
    insert into TAB_APRES_PRODUTO (ID_APRES_PRODUTO, DS_APRES_PRODUTO, SG_APRES_PRODUTO) values (2, 'CAIXA', 'CX');
    insert into TAB_APRES_PRODUTO (ID_APRES_PRODUTO, DS_APRES_PRODUTO, SG_APRES_PRODUTO) values (3, 'PACOTE', 'PCT');
  end
  -- The shortage place (-1) is the storage's own: it does not count.
  if (not exists(select 1 from TAB_LOCAL_ARMAZENA where ID_LOCAL_ARMAZENA > 0)) then
    insert into TAB_LOCAL_ARMAZENA (ID_LOCAL_ARMAZENA, DS_LOCAL_ARMAZENA, SG_LOCAL_ARMAZENA, ID_TP_ESTOQUE)
      values (1, 'DEPÓSITO', 'DEP', 1);
end^

set term ; ^

-- The next key of each table follows the rows shipped.
execute procedure SIS_GERADOR_CHAVE('TAB_TP_ESTOQUE', 'ID_TP_ESTOQUE', 'GEN_TAB_TP_ESTOQUE_ID', 'TAB_TP_ESTOQUE_BI', 1);
execute procedure SIS_GERADOR_CHAVE('TAB_LOCAL_ARMAZENA', 'ID_LOCAL_ARMAZENA', 'GEN_TAB_LOCAL_ARMAZENA_ID', 'TAB_LOCAL_ARMAZENA_BI', 1);
execute procedure SIS_GERADOR_CHAVE('TAB_APRES_PRODUTO', 'ID_APRES_PRODUTO', 'GEN_TAB_APRES_PRODUTO_ID', 'TAB_APRES_PRODUTO_BI', 1);
