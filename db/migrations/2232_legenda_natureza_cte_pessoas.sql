-- The people register's two operation-type searches, the sale's and the
-- CT-e's, are told apart in the rights catalogue.

update SIS_COMPONENTE set DS_CAPTION = 'Pesquisar Natureza de Operacao do CT-e'
    where NM_COMPONENTE = 'btnPesquisarNaturezaOperacaoTransp' and DS_CAPTION = 'Pesquisar Natureza de Operacao'
      and ID_FORM in (select ID_FORM from SIS_FORMULARIO where NM_FORM = 'frmCadastroPessoas' and ID_APLICATIVO = 1);
