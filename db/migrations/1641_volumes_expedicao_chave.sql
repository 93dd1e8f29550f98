-- The key generator of the shipping volumes.
execute procedure SIS_GERADOR_CHAVE('MOV_NF_EXPEDICAO', 'ID_NF_EXPEDICAO', 'GEN_MOV_NF_EXPEDICAO_ID', 'MOV_NF_EXPEDICAO_BI', 1);
