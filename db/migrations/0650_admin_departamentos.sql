-- The built-in administrator takes part in every department: without its
-- flags it saw no financial document at all (payables and receivables are
-- granted by ST_FINANCEIRO and ST_FATURAMENTO), so a new firm's first user
-- could not reach the installments of its own sales. A flag an
-- administrator already set stays as it is.
update SIS_USUARIO set
    ST_OPERACIONAL = coalesce(ST_OPERACIONAL, 'S'),
    ST_COMERCIAL = coalesce(ST_COMERCIAL, 'S'),
    ST_ADMINISTRATIVO = coalesce(ST_ADMINISTRATIVO, 'S'),
    ST_FINANCEIRO = coalesce(ST_FINANCEIRO, 'S'),
    ST_COMPRA = coalesce(ST_COMPRA, 'S'),
    ST_FATURAMENTO = coalesce(ST_FATURAMENTO, 'S'),
    ST_OS = coalesce(ST_OS, 'S'),
    ST_RH = coalesce(ST_RH, 'S')
where ID_USUARIO = 0;
