-- Keys of the product groups for IBS and CBS from their generator.
execute procedure SIS_GERADOR_CHAVE('TAB_GRUPO_IBS_CBS', 'ID_GRUPO_IBS_CBS', 'GEN_TAB_GRUPO_IBS_CBS_ID', 'TAB_GRUPO_IBS_CBS_BI', 1);
