-- The key generator of the returns generated from remittances.

execute procedure SIS_GERADOR_CHAVE('MOV_NF_RETORNO_REMESSA', 'ID_RETORNO_REMESSA', 'GEN_MOV_NF_RETORNO_REMESSA_ID', 'MOV_NF_RETORNO_REMESSA_BI', 1);
