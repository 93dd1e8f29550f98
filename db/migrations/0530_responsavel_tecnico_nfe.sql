-- The responsible technician of the NF-e requests and its CSRT tokens (one
-- for production, one for the other environments), kept encrypted. Empty:
-- the requests carry no technician group.
alter table TAB_PARAMETRO add NO_CNPJ_RESP_TEC varchar(14);
alter table TAB_PARAMETRO add NM_CONTATO_RESP_TEC varchar(60);
alter table TAB_PARAMETRO add DS_EMAIL_RESP_TEC varchar(60);
alter table TAB_PARAMETRO add NO_FONE_RESP_TEC varchar(14);
alter table TAB_PARAMETRO add DS_CSRT_PRODUCAO varchar(200);
alter table TAB_PARAMETRO add DS_CSRT_HOMOLOGACAO varchar(200);
