-- The payment-forms register adds the firm's own forms (positive keys; the
-- system's forms keep their negative ones): their keys come from a
-- generator through the table's before-insert trigger.
execute procedure SIS_GERADOR_CHAVE('FIX_TP_PAGTO', 'ID_TP_PAGTO', 'GEN_FIX_TP_PAGTO_ID', 'FIX_TP_PAGTO_BI', 1);
