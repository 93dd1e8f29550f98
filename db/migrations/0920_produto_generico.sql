-- The generic product: key -99, internal code "-99". The NF-e capture puts
-- on it the items that no registered product stands for (a supplier marked
-- for it, or "Usar Produto Genérico" in the product picker), and the
-- document checks count the items that carry it. A database that already
-- holds a product -99 keeps it as it is.
insert into CAD_PRODUTO (ID_PRODUTO, CD_PRODUTO, CD_PRODUTO_FAB, NM_PRODUTO, DS_PRODUTO_NF, NM_PRODUTO_REDUZIDO, DS_UNIDADE,
                         ST_PRODUTO_ATIVO, ST_DISPONIVEL_COMPRA, ST_VENDA, ST_CONTROLAR_ESTOQUE, ST_GERAR_SINTEGRA,
                         ST_ATUALIZAR_SITE, ST_LOJA_VIRTUAL, ST_SELECIONADO, DT_CADASTRO)
select -99, '-99', '-99', 'PRODUTO GENÉRICO', 'PRODUTO GENÉRICO', 'PRODUTO GENÉRICO', 'UN',
       'S', 'S', 'N', 'N', 'N',
       'N', 'N', 'N', current_date
from RDB$DATABASE
where not exists (select 1 from CAD_PRODUTO where ID_PRODUTO = -99);
