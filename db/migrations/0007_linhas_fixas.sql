-- Rows the system relies on by number.

-- The single parameter row.
insert into TAB_PARAMETRO (ID_PARAMETRO) values (1);

-- Group -1 holds every right without grant rows; group 1 is the
-- administrators' group.
insert into SIS_GR_USUARIO (ID_GR_USUARIO, NM_GR_USUARIO) values (-1, 'SUPORTE');
insert into SIS_GR_USUARIO (ID_GR_USUARIO, NM_GR_USUARIO) values (1, 'ADMINISTRADORES');

-- Built-in users (keys of 0 or below), delivered without a password: the
-- first start asks for the administrator's.
insert into SIS_USUARIO (ID_USUARIO, NM_USUARIO, ID_GR_USUARIO, NM_ACESSO, DS_SENHA)
  values (0, 'ADMINISTRADOR', 1, 'ADMIN', null);
insert into SIS_USUARIO (ID_USUARIO, NM_USUARIO, ID_GR_USUARIO, NM_ACESSO, DS_SENHA)
  values (-1, 'SISTEMA', -1, 'SISTEMA', null);
insert into SIS_USUARIO (ID_USUARIO, NM_USUARIO, ID_GR_USUARIO, NM_ACESSO, DS_SENHA)
  values (-2, 'SUPORTE', -1, 'SUPORTE', null);
