-- The category flags of a product type ("S" or "N"; other rules test them,
-- e.g. costing takes only goods for resale, products in process and
-- finished products) and whether products of the type must carry a detailed description.
alter table TAB_TIPO_PRODUTO add CT_MAT_PRIMA char(1);
alter table TAB_TIPO_PRODUTO add CT_MERCADORIA char(1);
alter table TAB_TIPO_PRODUTO add CT_EMBALAGEM char(1);
alter table TAB_TIPO_PRODUTO add CT_ELABORACAO char(1);
alter table TAB_TIPO_PRODUTO add CT_ACABADO char(1);
alter table TAB_TIPO_PRODUTO add CT_EM_USO char(1);
alter table TAB_TIPO_PRODUTO add CT_CONSUMO char(1);
alter table TAB_TIPO_PRODUTO add CT_EQUIPAMENTO char(1);
alter table TAB_TIPO_PRODUTO add CT_MAT_DIRETO char(1);
alter table TAB_TIPO_PRODUTO add CT_MAT_INDIRETO char(1);
alter table TAB_TIPO_PRODUTO add CT_MAT_SEGURANCA char(1);
alter table TAB_TIPO_PRODUTO add CT_FERRAMENTA char(1);
alter table TAB_TIPO_PRODUTO add ST_EXIGE_ESPECIFICACAO char(1);
