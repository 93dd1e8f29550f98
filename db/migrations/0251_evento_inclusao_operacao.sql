-- Event 1 is written for a commercial operation's key (its creation, a copy,
-- an imported order), so it belongs to the operations' log table: the
-- change-log list of a person no longer shows an operation's creation, and
-- the operation's list shows it. Stored rows keep their number.
update FIX_LOG_EVENTO set ID_LOG_TABELA = 1, NM_EVENTO = 'Inclusão de Operação' where ID_LOG_EVENTO = 1;
