-- The units of measure a Brazilian firm writes on its invoices, so that a
-- new database has the units its products carry (the product register and
-- the NF-e capture give "UN" by default) and the SPED Fiscal finds them. A
-- code the firm already registered is left as it is; the keys come from the
-- table's generator.
merge into TAB_UNID_MEDIDA t
using (
  select 'UN' CD, 'UNIDADE' DS from RDB$DATABASE
  union all select 'PC', 'PEÇA' from RDB$DATABASE
  union all select 'CX', 'CAIXA' from RDB$DATABASE
  union all select 'CJ', 'CONJUNTO' from RDB$DATABASE
  union all select 'JG', 'JOGO' from RDB$DATABASE
  union all select 'KIT', 'KIT' from RDB$DATABASE
  union all select 'PAR', 'PAR' from RDB$DATABASE
  union all select 'DZ', 'DÚZIA' from RDB$DATABASE
  union all select 'PCT', 'PACOTE' from RDB$DATABASE
  union all select 'FD', 'FARDO' from RDB$DATABASE
  union all select 'SC', 'SACO' from RDB$DATABASE
  union all select 'RL', 'ROLO' from RDB$DATABASE
  union all select 'BD', 'BALDE' from RDB$DATABASE
  union all select 'LT', 'LATA' from RDB$DATABASE
  union all select 'GL', 'GALÃO' from RDB$DATABASE
  union all select 'FR', 'FRASCO' from RDB$DATABASE
  union all select 'CT', 'CARTELA' from RDB$DATABASE
  union all select 'EMB', 'EMBALAGEM' from RDB$DATABASE
  union all select 'KG', 'QUILOGRAMA' from RDB$DATABASE
  union all select 'G', 'GRAMA' from RDB$DATABASE
  union all select 'TON', 'TONELADA' from RDB$DATABASE
  union all select 'L', 'LITRO' from RDB$DATABASE
  union all select 'ML', 'MILILITRO' from RDB$DATABASE
  union all select 'M', 'METRO' from RDB$DATABASE
  union all select 'CM', 'CENTÍMETRO' from RDB$DATABASE
  union all select 'MM', 'MILÍMETRO' from RDB$DATABASE
  union all select 'M2', 'METRO QUADRADO' from RDB$DATABASE
  union all select 'M3', 'METRO CÚBICO' from RDB$DATABASE
  union all select 'H', 'HORA' from RDB$DATABASE
  union all select 'KWH', 'QUILOWATT-HORA' from RDB$DATABASE
) s on t.CD_UNID_MEDIDA = s.CD
when not matched then insert (CD_UNID_MEDIDA, DS_UNID_MEDIDA) values (s.CD, s.DS);

-- The SPED register an operation type produces (list 87, "Tipo de Registro
-- do SPED" of the operation types): the rows whose keys the block K rules
-- compare.
insert into TAB_OPCAO_TABELA (ID_OPCAO_TABELA, ID_TABELA, CD_OPCAO_TABELA, DS_OPCAO_TABELA)
  values (-351, 87, 'K230', 'K230 - Itens Produzidos');
insert into TAB_OPCAO_TABELA (ID_OPCAO_TABELA, ID_TABELA, CD_OPCAO_TABELA, DS_OPCAO_TABELA)
  values (-352, 87, 'K235', 'K235 - Insumos Consumidos');
insert into TAB_OPCAO_TABELA (ID_OPCAO_TABELA, ID_TABELA, CD_OPCAO_TABELA, DS_OPCAO_TABELA)
  values (-353, 87, 'K280', 'K280 - Correção de Apontamento');
