-- The balance-sheet tables' keys through their generators' before-insert
-- triggers, as every table keyed by one integer column has them.
execute procedure SIS_GERADOR_CHAVE('TAB_ITEM_AVAL_PATRIMONIO', 'ID_ITEM_AVAL_PATRIMONIO', 'GEN_TAB_ITEM_AVAL_PATRIMONIO_ID', 'TAB_ITEM_AVAL_PATRIMONIO_BI', 1);
execute procedure SIS_GERADOR_CHAVE('MOV_AVAL_PATRIMONIO', 'ID_AVAL_PATRIMONIO', 'GEN_MOV_AVAL_PATRIMONIO_ID', 'MOV_AVAL_PATRIMONIO_BI', 1);
