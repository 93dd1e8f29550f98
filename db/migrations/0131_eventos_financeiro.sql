-- The trip-number change, field change, insert and delete events written
-- for financial documents belong to the financial documents' log table, so
-- the change-log list of a document finds them.
update FIX_LOG_EVENTO set ID_LOG_TABELA = 3 where ID_LOG_EVENTO in (24, 25, 40, 41);
