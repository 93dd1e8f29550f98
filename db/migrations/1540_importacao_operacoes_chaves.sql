-- Operation kinds created by the operation import take their keys from a
-- generator.
execute procedure SIS_GERADOR_CHAVE('FIX_TP_OPERACAO', 'ID_TP_OPERACAO', 'GEN_FIX_TP_OPERACAO_ID', 'FIX_TP_OPERACAO_BI', 1);
