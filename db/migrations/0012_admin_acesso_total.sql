-- Rights are grants, and a new database holds none: the built-in
-- administrator belongs to the group with every right, so the first
-- administrator can open every screen (the rights editor included) and
-- grant the others their rights.
update SIS_GR_USUARIO set NM_GR_USUARIO = 'ACESSO TOTAL' where ID_GR_USUARIO = -1;
update SIS_USUARIO set ID_GR_USUARIO = -1 where ID_USUARIO = 0;
