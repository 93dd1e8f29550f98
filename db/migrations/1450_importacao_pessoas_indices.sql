-- The people import finds a person by name and a city by its name in
-- capitals within its state.
create index IX_CAD_PESSOA_NM_PESSOA on CAD_PESSOA (NM_PESSOA);
create index IX_TAB_CIDADE_UPPER_NM on TAB_CIDADE computed by (upper(NM_CIDADE));
