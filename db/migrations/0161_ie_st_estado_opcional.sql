-- A substitute state registration may be kept before its state is chosen.
alter table TAB_IE_ST alter SG_ESTADO drop not null;
