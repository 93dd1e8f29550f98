-- The rule applications of the tax reform's two taxes are IBS and CBS: the
-- rights catalogue names the register as its menu entry and title do.

update SIS_FORMULARIO set DS_CAPTION = 'Aplicações das Regras de IBS e CBS'
    where NM_FORM = 'frmTabelaRegrasGrupoIBSeCBS' and DS_CAPTION = 'Aplicações das Regras de IBS e CSB';
