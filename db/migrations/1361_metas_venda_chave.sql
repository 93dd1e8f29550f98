-- Keys of the sales targets from their generator.
execute procedure SIS_GERADOR_CHAVE('TAB_META_VENDA', 'ID_META_VENDA', 'GEN_TAB_META_VENDA_ID', 'TAB_META_VENDA_BI', 1);
