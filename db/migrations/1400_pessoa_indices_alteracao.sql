-- The people created or changed since a moment, which the daily export reads.
create index IX_CAD_PESSOA_DH_LOG_INC on CAD_PESSOA (DH_LOG_INC);
create index IX_CAD_PESSOA_DH_LOG on CAD_PESSOA (DH_LOG);
