-- Keys of the CT-e and MDF-e links from generators of their own.

execute procedure SIS_GERADOR_CHAVE('MOV_CTE_NFE', 'ID_CTE_NFE', 'GEN_MOV_CTE_NFE_ID', 'MOV_CTE_NFE_BI', 1);
execute procedure SIS_GERADOR_CHAVE('MOV_MDF_DOC', 'ID_MDF_DOC', 'GEN_MOV_MDF_DOC_ID', 'MOV_MDF_DOC_BI', 1);
