insert into FIX_SITUACAO_APP_FORCA_VENDA values (1, '1', 'Incluído no APP');
insert into FIX_SITUACAO_APP_FORCA_VENDA values (2, '2', 'Alterado no APP');
insert into FIX_SITUACAO_APP_FORCA_VENDA values (3, '3', 'Alterado, a enviar ao APP');
insert into FIX_SITUACAO_APP_FORCA_VENDA values (4, '4', 'Excluído no APP');
insert into FIX_SITUACAO_APP_FORCA_VENDA values (5, '5', 'Falha na inclusão no APP');
insert into FIX_SITUACAO_APP_FORCA_VENDA values (6, '6', 'Falha na alteração no APP');
insert into FIX_SITUACAO_APP_FORCA_VENDA values (7, '7', 'Falha na exclusão no APP');
