-- The key generator of the commissions by margin.

execute procedure SIS_GERADOR_CHAVE('TAB_COMISSAO', 'ID_COMISSAO', 'GEN_TAB_COMISSAO_ID', 'TAB_COMISSAO_BI', 1);
