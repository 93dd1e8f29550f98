-- The value mask of the parameter row: a new database (and one whose mask
-- was never set) shows and prints amounts with two decimals and thousands
-- separators, as the parameters screen saves them for two price decimals.
update TAB_PARAMETRO set FM_MASCARA_VALOR = '#,##0.00'
  where FM_MASCARA_VALOR is null or trim(FM_MASCARA_VALOR) = '';
