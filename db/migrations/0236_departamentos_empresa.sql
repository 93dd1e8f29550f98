-- The firm's departments (list 86 of the option lists), one for each
-- department mark of a user, under the mark's caption in the users
-- register. The keys are fixed: a user's marks stand for these keys
-- (RetornaModulosUsuario), and the phases of the commercial process name the
-- department a pending document waits on (FIX_SITUACAO_ORCAMENTO.
-- ID_DEPTO_EMPRESA), so "pending in my department" finds the documents of
-- the user's departments.
insert into TAB_OPCAO_TABELA (ID_OPCAO_TABELA, ID_TABELA, DS_OPCAO_TABELA) values (-343, 86, 'Compras');
insert into TAB_OPCAO_TABELA (ID_OPCAO_TABELA, ID_TABELA, DS_OPCAO_TABELA) values (-344, 86, 'Vendas');
insert into TAB_OPCAO_TABELA (ID_OPCAO_TABELA, ID_TABELA, DS_OPCAO_TABELA) values (-345, 86, 'Conta a Pagar');
insert into TAB_OPCAO_TABELA (ID_OPCAO_TABELA, ID_TABELA, DS_OPCAO_TABELA) values (-346, 86, 'Conta a Receber');
insert into TAB_OPCAO_TABELA (ID_OPCAO_TABELA, ID_TABELA, DS_OPCAO_TABELA) values (-347, 86, 'Produção');
insert into TAB_OPCAO_TABELA (ID_OPCAO_TABELA, ID_TABELA, DS_OPCAO_TABELA) values (-348, 86, 'Administração');
insert into TAB_OPCAO_TABELA (ID_OPCAO_TABELA, ID_TABELA, DS_OPCAO_TABELA) values (-349, 86, 'Estoque');
insert into TAB_OPCAO_TABELA (ID_OPCAO_TABELA, ID_TABELA, DS_OPCAO_TABELA) values (-350, 86, 'RH');
