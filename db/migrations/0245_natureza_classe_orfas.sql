-- An operation type belongs to an existing operation class or to none: a
-- type whose class key names no class (0 was written for "no class") has
-- none, so the next step can make the database hold to it.
update TAB_NAT_OPERACAO n set ID_CLASSE_OPERACAO = null
 where n.ID_CLASSE_OPERACAO is not null
   and not exists (select 1 from TAB_CLASSE_OPERACAO c where c.ID_CLASSE_OPERACAO = n.ID_CLASSE_OPERACAO);
