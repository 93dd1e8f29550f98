-- The key of the CT-e issuing rows from a generator of its own.

execute procedure SIS_GERADOR_CHAVE('MOV_CTE_RET', 'ID_CTE_RET', 'GEN_MOV_CTE_RET_ID', 'MOV_CTE_RET_BI', 1);
