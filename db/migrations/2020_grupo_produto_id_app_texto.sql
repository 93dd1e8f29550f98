-- A product group's key in the sales-force app is held as text, as every
-- other register's is: the app's ids are not always numbers, and a group
-- whose id could not be kept was published again as a new category.
alter table TAB_GRUPO_PRODUTO alter column ID_APP_FORCA_VENDA type varchar(50);
