-- The commission tables hold one row per key of their lookup (a seller's
-- margin, a product's price, a table's band letter, a company's seller and
-- plan with its maximum discount, a company's seller and manufacturer, a
-- discount threshold, a table's name): a second row would make the lookup
-- ambiguous. The registers refuse a duplicate before saving; the unique
-- index refuses one two workstations save at once. An empty column counts
-- as one value. A table that already holds duplicates keeps working
-- without the index, and the register's check keeps new ones out.
set term ^ ;

execute block
as
declare variable TABELA varchar(63);
declare variable INDICE varchar(63);
declare variable CHAVE varchar(400);
declare variable REPETIDOS integer;
begin
  for select t, i, c from (
        select 'TAB_COMISSAO' as t, 'UQ_TAB_COMISSAO_MARGEM' as i,
               'coalesce(ID_VENDEDOR, 0) || ''|'' || coalesce(PO_MARGEM, -1)' as c from RDB$DATABASE
        union all
        select 'TAB_FAIXA_PRECO', 'UQ_TAB_FAIXA_PRECO_VALOR',
               'coalesce(ID_PRODUTO, 0) || ''|'' || coalesce(VL_FAIXA_PRECO, -1)' from RDB$DATABASE
        union all
        select 'TAB_COMISSAO_VENDEDOR_FAIXA', 'UQ_TAB_COMISSAO_VEND_FAIXA',
               'coalesce(ID_COMISSAO_VENDEDOR, 0) || ''|'' || upper(coalesce(DS_FAIXA_PRECO, ''''))' from RDB$DATABASE
        union all
        select 'TAB_COMISSAO_COND_PAGTO', 'UQ_TAB_COMISSAO_COND_PAGTO',
               'coalesce(ID_EMPRESA, 0) || ''|'' || coalesce(ID_VENDEDOR, 0) || ''|'' || coalesce(ID_PLANO_PAGTO, 0) || ''|'' || coalesce(PO_DESCONTO_MAX, -1)'
          from RDB$DATABASE
        union all
        select 'TAB_COMISSAO_POR_VENDEDOR', 'UQ_TAB_COMISSAO_POR_VENDEDOR',
               'coalesce(ID_EMPRESA, 0) || ''|'' || coalesce(ID_VENDEDOR, 0) || ''|'' || coalesce(ID_FABRICANTE, 0)' from RDB$DATABASE
        union all
        select 'TAB_COMISSAO_REDUCAO', 'UQ_TAB_COMISSAO_REDUCAO',
               'coalesce(PO_DESCONTO_MAXIMO, -1) || ''''' from RDB$DATABASE
        union all
        select 'TAB_COMISSAO_VENDEDOR', 'UQ_TAB_COMISSAO_VENDEDOR_NOME',
               'upper(trim(coalesce(NM_COMISSAO_VENDEDOR, '''')))' from RDB$DATABASE)
      into :TABELA, :INDICE, :CHAVE do
  begin
    TABELA = trim(TABELA);
    INDICE = trim(INDICE);
    CHAVE = trim(CHAVE);
    execute statement 'select count(*) from (select ' || CHAVE || ' as k from "' || TABELA || '" group by 1 having count(*) > 1)'
      into :REPETIDOS;
    if (REPETIDOS = 0) then
      execute statement 'create unique index "' || INDICE || '" on "' || TABELA || '" computed by (' || CHAVE || ')';
  end
end^

set term ; ^
