-- The key generators of the voiding requests and of the point-of-sale
-- summaries.

execute procedure SIS_GERADOR_CHAVE('MOV_NFE_INUTIL', 'ID_NFE_INUTIL', 'GEN_MOV_NFE_INUTIL_ID', 'MOV_NFE_INUTIL_BI', 1);
execute procedure SIS_GERADOR_CHAVE('MOV_PDV_RESUMO', 'ID_PDV_RESUMO', 'GEN_MOV_PDV_RESUMO_ID', 'MOV_PDV_RESUMO_BI', 1);
execute procedure SIS_GERADOR_CHAVE('MOV_PDV_TRIBUTOS', 'ID_PDV_TRIBUTOS', 'GEN_MOV_PDV_TRIBUTOS_ID', 'MOV_PDV_TRIBUTOS_BI', 1);
