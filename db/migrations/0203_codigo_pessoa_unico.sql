-- A person's code belongs to one person: the rules check it on every save,
-- and the constraint keeps two workstations saving the same code at once
-- from both storing it (the later save is refused and may be saved again).
-- Persons without a code (null) are not affected.
drop index IX_CAD_PESSOA_CD_PESSOA;
alter table CAD_PESSOA add constraint UQ_CAD_PESSOA_CD_PESSOA unique (CD_PESSOA);
