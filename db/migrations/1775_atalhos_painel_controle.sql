-- The shortcuts of the control panel's list "O que você gostaria de
-- fazer?" a firm starts with: each one opens a screen of the main menu and
-- belongs to the departments that use it (a number other than 0 in
-- NS_COMERCIAL "Vendas", NS_OPERACIONAL "Estoque", NS_ADMINISTRATIVO
-- "Administração", NS_FINANCEIRO "Financeiro", NS_COMPRAS "Compras"); a user
-- sees those of the departments ticked for him in "Usuários". NM_FORM says
-- what the shortcut runs. Key 37 is the technical-information inquiry of the
-- commercial history, which the panel hands the chosen product as such. A
-- database that holds shortcuts already keeps its own.
--
-- The built-in administrator (user 0), whom the users register does not
-- list, works in every department until someone says otherwise, so the
-- first login of a new firm finds the shortcuts and the tasks of all.

set term ^ ;

execute block
as
begin
  if (not exists(select 1 from SIS_MENU_FAZER)) then
  begin
    insert into SIS_MENU_FAZER (ID_MENU_FAZER, DS_OPCAO, NM_FORM, NO_ORDEM, ATIVO, NS_COMERCIAL, NS_OPERACIONAL, NS_ADMINISTRATIVO, NS_FINANCEIRO, NS_COMPRAS)
      values (1, 'Lançar OPERAÇÃO COMERCIAL', 'frmNFComercio', 1, 'S', 1, 1, 1, 0, 1);
    insert into SIS_MENU_FAZER (ID_MENU_FAZER, DS_OPCAO, NM_FORM, NO_ORDEM, ATIVO, NS_COMERCIAL, NS_OPERACIONAL, NS_ADMINISTRATIVO, NS_FINANCEIRO, NS_COMPRAS)
      values (2, 'Lançar MOVIMENTO FINANCEIRO', 'frmMovimentoFinanceiro', 2, 'S', 0, 0, 1, 1, 0);
    insert into SIS_MENU_FAZER (ID_MENU_FAZER, DS_OPCAO, NM_FORM, NO_ORDEM, ATIVO, NS_COMERCIAL, NS_OPERACIONAL, NS_ADMINISTRATIVO, NS_FINANCEIRO, NS_COMPRAS)
      values (3, 'Consultar HISTÓRICO COMERCIAL', 'frmConsultarHistoricoMovimento', 3, 'S', 1, 1, 1, 0, 1);
    insert into SIS_MENU_FAZER (ID_MENU_FAZER, DS_OPCAO, NM_FORM, NO_ORDEM, ATIVO, NS_COMERCIAL, NS_OPERACIONAL, NS_ADMINISTRATIVO, NS_FINANCEIRO, NS_COMPRAS)
      values (4, 'Consultar HISTÓRICO FINANCEIRO', 'frmConsultarHistoricoFinanceiro', 4, 'S', 0, 0, 1, 1, 0);
    insert into SIS_MENU_FAZER (ID_MENU_FAZER, DS_OPCAO, NM_FORM, NO_ORDEM, ATIVO, NS_COMERCIAL, NS_OPERACIONAL, NS_ADMINISTRATIVO, NS_FINANCEIRO, NS_COMPRAS)
      values (5, 'Consultar PENDÊNCIAS FINANCEIRAS', 'frmConsultarHistoricoFinanceiro', 5, 'S', 1, 0, 1, 1, 0);
    insert into SIS_MENU_FAZER (ID_MENU_FAZER, DS_OPCAO, NM_FORM, NO_ORDEM, ATIVO, NS_COMERCIAL, NS_OPERACIONAL, NS_ADMINISTRATIVO, NS_FINANCEIRO, NS_COMPRAS)
      values (6, 'BAIXAR CONTAS A RECEBER', 'frmMovimentoFinanceiro', 6, 'S', 0, 0, 0, 1, 0);
    insert into SIS_MENU_FAZER (ID_MENU_FAZER, DS_OPCAO, NM_FORM, NO_ORDEM, ATIVO, NS_COMERCIAL, NS_OPERACIONAL, NS_ADMINISTRATIVO, NS_FINANCEIRO, NS_COMPRAS)
      values (7, 'BAIXAR CONTAS A PAGAR', 'frmMovimentoFinanceiro', 7, 'S', 0, 0, 0, 1, 0);
    insert into SIS_MENU_FAZER (ID_MENU_FAZER, DS_OPCAO, NM_FORM, NO_ORDEM, ATIVO, NS_COMERCIAL, NS_OPERACIONAL, NS_ADMINISTRATIVO, NS_FINANCEIRO, NS_COMPRAS)
      values (8, 'Gestão FINANCEIRA', 'frmSelecionarFormaPagto', 8, 'S', 0, 0, 1, 1, 0);
    insert into SIS_MENU_FAZER (ID_MENU_FAZER, DS_OPCAO, NM_FORM, NO_ORDEM, ATIVO, NS_COMERCIAL, NS_OPERACIONAL, NS_ADMINISTRATIVO, NS_FINANCEIRO, NS_COMPRAS)
      values (9, 'Cadastrar nova PESSOA', 'frmCadastroPessoas', 9, 'S', 1, 1, 1, 1, 1);
    insert into SIS_MENU_FAZER (ID_MENU_FAZER, DS_OPCAO, NM_FORM, NO_ORDEM, ATIVO, NS_COMERCIAL, NS_OPERACIONAL, NS_ADMINISTRATIVO, NS_FINANCEIRO, NS_COMPRAS)
      values (10, 'Consultar PRODUTOS', 'frmCadastroProdutos', 10, 'S', 1, 1, 1, 0, 1);
    insert into SIS_MENU_FAZER (ID_MENU_FAZER, DS_OPCAO, NM_FORM, NO_ORDEM, ATIVO, NS_COMERCIAL, NS_OPERACIONAL, NS_ADMINISTRATIVO, NS_FINANCEIRO, NS_COMPRAS)
      values (11, 'Consultar PREÇOS do Produto', 'frmConsultarPrecoProduto', 11, 'S', 1, 0, 1, 0, 1);
    insert into SIS_MENU_FAZER (ID_MENU_FAZER, DS_OPCAO, NM_FORM, NO_ORDEM, ATIVO, NS_COMERCIAL, NS_OPERACIONAL, NS_ADMINISTRATIVO, NS_FINANCEIRO, NS_COMPRAS)
      values (12, 'Pesquisar OPERAÇÕES PENDENTES', 'frmPesquisaOperacaoComercial', 12, 'S', 1, 1, 1, 0, 1);
    insert into SIS_MENU_FAZER (ID_MENU_FAZER, DS_OPCAO, NM_FORM, NO_ORDEM, ATIVO, NS_COMERCIAL, NS_OPERACIONAL, NS_ADMINISTRATIVO, NS_FINANCEIRO, NS_COMPRAS)
      values (13, 'Agendar TAREFA', 'frmAgendaTarefas', 13, 'S', 1, 1, 1, 1, 1);
    insert into SIS_MENU_FAZER (ID_MENU_FAZER, DS_OPCAO, NM_FORM, NO_ORDEM, ATIVO, NS_COMERCIAL, NS_OPERACIONAL, NS_ADMINISTRATIVO, NS_FINANCEIRO, NS_COMPRAS)
      values (14, 'Registrar OCORRÊNCIA', 'frmRegistroOcorrencias', 14, 'S', 1, 1, 1, 0, 1);
    insert into SIS_MENU_FAZER (ID_MENU_FAZER, DS_OPCAO, NM_FORM, NO_ORDEM, ATIVO, NS_COMERCIAL, NS_OPERACIONAL, NS_ADMINISTRATIVO, NS_FINANCEIRO, NS_COMPRAS)
      values (15, 'Cadastrar CHEQUE Pré-Datado', 'frmCadastroCheque', 15, 'S', 0, 0, 0, 1, 0);
    insert into SIS_MENU_FAZER (ID_MENU_FAZER, DS_OPCAO, NM_FORM, NO_ORDEM, ATIVO, NS_COMERCIAL, NS_OPERACIONAL, NS_ADMINISTRATIVO, NS_FINANCEIRO, NS_COMPRAS)
      values (16, 'Lançar MOVIMENTO DE CONTA CORRENTE', 'frmMovimentoContas', 16, 'S', 0, 0, 0, 1, 0);
    insert into SIS_MENU_FAZER (ID_MENU_FAZER, DS_OPCAO, NM_FORM, NO_ORDEM, ATIVO, NS_COMERCIAL, NS_OPERACIONAL, NS_ADMINISTRATIVO, NS_FINANCEIRO, NS_COMPRAS)
      values (17, 'Consultar SALDO das Contas Correntes', 'frmConsultaSaldoContasCorrentes', 17, 'S', 0, 0, 1, 1, 0);
    insert into SIS_MENU_FAZER (ID_MENU_FAZER, DS_OPCAO, NM_FORM, NO_ORDEM, ATIVO, NS_COMERCIAL, NS_OPERACIONAL, NS_ADMINISTRATIVO, NS_FINANCEIRO, NS_COMPRAS)
      values (18, 'Relatório de OPERAÇÕES COMERCIAIS', 'frmParRelatorioEntradaSaida', 18, 'S', 1, 0, 1, 0, 0);
    insert into SIS_MENU_FAZER (ID_MENU_FAZER, DS_OPCAO, NM_FORM, NO_ORDEM, ATIVO, NS_COMERCIAL, NS_OPERACIONAL, NS_ADMINISTRATIVO, NS_FINANCEIRO, NS_COMPRAS)
      values (19, 'Relatório de PESSOAS', 'frmParRelPessoas', 19, 'S', 1, 0, 1, 0, 0);
    insert into SIS_MENU_FAZER (ID_MENU_FAZER, DS_OPCAO, NM_FORM, NO_ORDEM, ATIVO, NS_COMERCIAL, NS_OPERACIONAL, NS_ADMINISTRATIVO, NS_FINANCEIRO, NS_COMPRAS)
      values (20, 'Relatório de PRODUTOS', 'frmParRelProdutos', 20, 'S', 1, 1, 0, 0, 1);
    insert into SIS_MENU_FAZER (ID_MENU_FAZER, DS_OPCAO, NM_FORM, NO_ORDEM, ATIVO, NS_COMERCIAL, NS_OPERACIONAL, NS_ADMINISTRATIVO, NS_FINANCEIRO, NS_COMPRAS)
      values (21, 'Relatório da POSIÇÃO DO ESTOQUE', 'frmParRelPosicaoEstoque', 21, 'S', 0, 1, 1, 0, 1);
    insert into SIS_MENU_FAZER (ID_MENU_FAZER, DS_OPCAO, NM_FORM, NO_ORDEM, ATIVO, NS_COMERCIAL, NS_OPERACIONAL, NS_ADMINISTRATIVO, NS_FINANCEIRO, NS_COMPRAS)
      values (22, 'Imprimir ETIQUETA DE PRODUTO', 'frmParRelEtiquetaProduto', 22, 'S', 0, 1, 0, 0, 0);
    insert into SIS_MENU_FAZER (ID_MENU_FAZER, DS_OPCAO, NM_FORM, NO_ORDEM, ATIVO, NS_COMERCIAL, NS_OPERACIONAL, NS_ADMINISTRATIVO, NS_FINANCEIRO, NS_COMPRAS)
      values (23, 'Relatório de CONTAS A RECEBER', 'frmParRelContasAReceber', 23, 'S', 0, 0, 1, 1, 0);
    insert into SIS_MENU_FAZER (ID_MENU_FAZER, DS_OPCAO, NM_FORM, NO_ORDEM, ATIVO, NS_COMERCIAL, NS_OPERACIONAL, NS_ADMINISTRATIVO, NS_FINANCEIRO, NS_COMPRAS)
      values (24, 'Relatório de CONTAS A PAGAR', 'frmParRelContasAPagar', 24, 'S', 0, 0, 1, 1, 0);
    insert into SIS_MENU_FAZER (ID_MENU_FAZER, DS_OPCAO, NM_FORM, NO_ORDEM, ATIVO, NS_COMERCIAL, NS_OPERACIONAL, NS_ADMINISTRATIVO, NS_FINANCEIRO, NS_COMPRAS)
      values (25, 'Relatório de CONTAS RECEBIDAS', 'frmParRelContasRecebidas', 25, 'S', 0, 0, 1, 1, 0);
    insert into SIS_MENU_FAZER (ID_MENU_FAZER, DS_OPCAO, NM_FORM, NO_ORDEM, ATIVO, NS_COMERCIAL, NS_OPERACIONAL, NS_ADMINISTRATIVO, NS_FINANCEIRO, NS_COMPRAS)
      values (26, 'Relatório de CONTAS PAGAS', 'frmParRelContasPagas', 26, 'S', 0, 0, 1, 1, 0);
    insert into SIS_MENU_FAZER (ID_MENU_FAZER, DS_OPCAO, NM_FORM, NO_ORDEM, ATIVO, NS_COMERCIAL, NS_OPERACIONAL, NS_ADMINISTRATIVO, NS_FINANCEIRO, NS_COMPRAS)
      values (27, 'Relatório de FLUXO DE CAIXA', 'frmParRelFluxoCaixaPrevisto', 27, 'S', 0, 0, 1, 1, 0);
    insert into SIS_MENU_FAZER (ID_MENU_FAZER, DS_OPCAO, NM_FORM, NO_ORDEM, ATIVO, NS_COMERCIAL, NS_OPERACIONAL, NS_ADMINISTRATIVO, NS_FINANCEIRO, NS_COMPRAS)
      values (28, 'Relatório de LIVRO CAIXA', 'frmParRelLivroCaixa', 28, 'S', 0, 0, 1, 1, 0);
    insert into SIS_MENU_FAZER (ID_MENU_FAZER, DS_OPCAO, NM_FORM, NO_ORDEM, ATIVO, NS_COMERCIAL, NS_OPERACIONAL, NS_ADMINISTRATIVO, NS_FINANCEIRO, NS_COMPRAS)
      values (29, 'Relatório de CHEQUES Pré-Datados', 'frmParRelCheque', 29, 'S', 0, 0, 0, 1, 0);
    insert into SIS_MENU_FAZER (ID_MENU_FAZER, DS_OPCAO, NM_FORM, NO_ORDEM, ATIVO, NS_COMERCIAL, NS_OPERACIONAL, NS_ADMINISTRATIVO, NS_FINANCEIRO, NS_COMPRAS)
      values (30, 'Relatório de MOVIMENTOS de Contas Correntes', 'frmParRelMovimentoContaCorrente', 30, 'S', 0, 0, 1, 1, 0);
    insert into SIS_MENU_FAZER (ID_MENU_FAZER, DS_OPCAO, NM_FORM, NO_ORDEM, ATIVO, NS_COMERCIAL, NS_OPERACIONAL, NS_ADMINISTRATIVO, NS_FINANCEIRO, NS_COMPRAS)
      values (31, 'EXTRATO de Conta Corrente', 'frmParRelExtratoContaCorrente', 31, 'S', 0, 0, 1, 1, 0);
    insert into SIS_MENU_FAZER (ID_MENU_FAZER, DS_OPCAO, NM_FORM, NO_ORDEM, ATIVO, NS_COMERCIAL, NS_OPERACIONAL, NS_ADMINISTRATIVO, NS_FINANCEIRO, NS_COMPRAS)
      values (32, 'Registrar PESAGEM', 'frmRegistroPesagem', 32, 'S', 0, 1, 0, 0, 0);
    insert into SIS_MENU_FAZER (ID_MENU_FAZER, DS_OPCAO, NM_FORM, NO_ORDEM, ATIVO, NS_COMERCIAL, NS_OPERACIONAL, NS_ADMINISTRATIVO, NS_FINANCEIRO, NS_COMPRAS)
      values (37, 'Consultar INFORMAÇÕES TÉCNICAS vendidas', 'frmConsultarHistoricoMovimento', 33, 'S', 1, 0, 1, 0, 0);
  end
  update SIS_USUARIO set ST_COMERCIAL = 'S', ST_OPERACIONAL = 'S', ST_ADMINISTRATIVO = 'S', ST_FINANCEIRO = 'S',
      ST_FATURAMENTO = 'S', ST_COMPRA = 'S'
    where ID_USUARIO = 0 and ST_COMERCIAL is null and ST_OPERACIONAL is null and ST_ADMINISTRATIVO is null
      and ST_FINANCEIRO is null and ST_FATURAMENTO is null and ST_COMPRA is null;
end^

set term ; ^
