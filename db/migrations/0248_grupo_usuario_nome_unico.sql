-- A user group's name belongs to one group: the register checks it on every
-- save, and the constraint keeps two workstations saving one name at once
-- from both storing it (the later save is refused).
alter table SIS_GR_USUARIO add constraint UQ_SIS_GR_USUARIO_NOME unique (NM_GR_USUARIO);
