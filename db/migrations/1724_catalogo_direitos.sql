-- The rights catalogue of this application as the program registers it:
-- every screen that checks the group's rights as it opens, its buttons
-- and, for the register screens and the commercial operation, the
-- standard operations. A screen or button a database holds already
-- keeps its row; new rows take negative keys from their generators, as
-- the delivered catalogue does. The administrators' group is granted
-- every component, so it opens every screen of a new installation.

set term ^ ;

execute block
as
declare variable F integer;
begin
  select ID_FORM from SIS_FORMULARIO where NM_FORM = 'FrmParImportacaoEstoqPrevisto' and ID_APLICATIVO = 1 into :F;
  if (F is null) then
  begin
    F = gen_id(GEN_SIS_FORMULARIO_NEG, -1);
    insert into SIS_FORMULARIO (ID_FORM, NM_FORM, DS_CAPTION, ID_APLICATIVO) values (:F, 'FrmParImportacaoEstoqPrevisto', 'Importar Estoque Previsto do Fabricante', 1);
  end
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btConectar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btConectar', 'TBitBtn', 'Testar Conexão', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnConfirmar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnConfirmar', 'TBitBtn', 'Importar', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnFechar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnFechar', 'TBitBtn', 'Fechar', 'S');
end^

execute block
as
declare variable F integer;
begin
  select ID_FORM from SIS_FORMULARIO where NM_FORM = 'frmAcaoTarefa' and ID_APLICATIVO = 1 into :F;
  if (F is null) then
  begin
    F = gen_id(GEN_SIS_FORMULARIO_NEG, -1);
    insert into SIS_FORMULARIO (ID_FORM, NM_FORM, DS_CAPTION, ID_APLICATIVO) values (:F, 'frmAcaoTarefa', 'Ações 1 das Tarefas', 1);
  end
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfAlterar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfAlterar', 'cpfAlterar', 'Alterar', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfConsulta')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfConsulta', 'cpfConsulta', 'Consulta', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfExcluir')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfExcluir', 'cpfExcluir', 'Excluir', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfExportaExcel')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfExportaExcel', 'cpfExportaExcel', 'Exportar para Excel', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfIncluir')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfIncluir', 'cpfIncluir', 'Incluir', 'S');
end^

execute block
as
declare variable F integer;
begin
  select ID_FORM from SIS_FORMULARIO where NM_FORM = 'frmAcaoTarefa3' and ID_APLICATIVO = 1 into :F;
  if (F is null) then
  begin
    F = gen_id(GEN_SIS_FORMULARIO_NEG, -1);
    insert into SIS_FORMULARIO (ID_FORM, NM_FORM, DS_CAPTION, ID_APLICATIVO) values (:F, 'frmAcaoTarefa3', 'Ações 3 das Tarefas', 1);
  end
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfAlterar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfAlterar', 'cpfAlterar', 'Alterar', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfConsulta')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfConsulta', 'cpfConsulta', 'Consulta', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfExcluir')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfExcluir', 'cpfExcluir', 'Excluir', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfExportaExcel')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfExportaExcel', 'cpfExportaExcel', 'Exportar para Excel', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfIncluir')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfIncluir', 'cpfIncluir', 'Incluir', 'S');
end^

execute block
as
declare variable F integer;
begin
  select ID_FORM from SIS_FORMULARIO where NM_FORM = 'frmAcaoTarefa4' and ID_APLICATIVO = 1 into :F;
  if (F is null) then
  begin
    F = gen_id(GEN_SIS_FORMULARIO_NEG, -1);
    insert into SIS_FORMULARIO (ID_FORM, NM_FORM, DS_CAPTION, ID_APLICATIVO) values (:F, 'frmAcaoTarefa4', 'Ações 4 das Tarefas', 1);
  end
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfAlterar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfAlterar', 'cpfAlterar', 'Alterar', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfConsulta')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfConsulta', 'cpfConsulta', 'Consulta', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfExcluir')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfExcluir', 'cpfExcluir', 'Excluir', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfExportaExcel')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfExportaExcel', 'cpfExportaExcel', 'Exportar para Excel', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfIncluir')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfIncluir', 'cpfIncluir', 'Incluir', 'S');
end^

execute block
as
declare variable F integer;
begin
  select ID_FORM from SIS_FORMULARIO where NM_FORM = 'frmAcertoComissaoVenda' and ID_APLICATIVO = 1 into :F;
  if (F is null) then
  begin
    F = gen_id(GEN_SIS_FORMULARIO_NEG, -1);
    insert into SIS_FORMULARIO (ID_FORM, NM_FORM, DS_CAPTION, ID_APLICATIVO) values (:F, 'frmAcertoComissaoVenda', 'Acertos de Comissão', 1);
  end
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnConsultarRepresentante')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnConsultarRepresentante', 'TBitBtn', 'Consultar', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfAlterar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfAlterar', 'cpfAlterar', 'Alterar', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfConsulta')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfConsulta', 'cpfConsulta', 'Consulta', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfExcluir')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfExcluir', 'cpfExcluir', 'Excluir', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfExportaExcel')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfExportaExcel', 'cpfExportaExcel', 'Exportar para Excel', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfIncluir')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfIncluir', 'cpfIncluir', 'Incluir', 'S');
end^

execute block
as
declare variable F integer;
begin
  select ID_FORM from SIS_FORMULARIO where NM_FORM = 'frmAgendaTarefas' and ID_APLICATIVO = 1 into :F;
  if (F is null) then
  begin
    F = gen_id(GEN_SIS_FORMULARIO_NEG, -1);
    insert into SIS_FORMULARIO (ID_FORM, NM_FORM, DS_CAPTION, ID_APLICATIVO) values (:F, 'frmAgendaTarefas', 'Tarefas', 1);
  end
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'BitBtn1')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'BitBtn1', 'TBitBtn', 'Consultar Operação Comercial', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'BitBtn4')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'BitBtn4', 'TBitBtn', 'Consultar', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'BtnCancelarConclusao')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'BtnCancelarConclusao', 'TBitBtn', 'Cancelar a Conclusão', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'BtnCancelarInicio')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'BtnCancelarInicio', 'TBitBtn', 'Cancelar o Início', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnAlterarPotencialComercial')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnAlterarPotencialComercial', 'TBitBtn', 'Alterar', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnAlterarSituacaoPessoa')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnAlterarSituacaoPessoa', 'TBitBtn', 'Alterar', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnCancelar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnCancelar', 'TBitBtn', 'Cancelar Tarefa', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnCancelarAviso')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnCancelarAviso', 'TBitBtn', 'Cancelar Aviso', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnCancelarCancelamento')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnCancelarCancelamento', 'TBitBtn', 'Cancelar o cancelamento', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnConcluir')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnConcluir', 'TBitBtn', 'Concluir Tarefa', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnConcluirTodas')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnConcluirTodas', 'TBitBtn', 'Marcar Todas estas Tarefas como Concluídas', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnConsultarLogEvento')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnConsultarLogEvento', 'TBitBtn', 'Consultar Log de Eventos', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnFechar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnFechar', 'TBitBtn', 'Fechar', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnGerarPlanilha')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnGerarPlanilha', 'TBitBtn', 'Gerar Planilha para Contatos', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnIniciar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnIniciar', 'TBitBtn', 'Iniciar Tarefa', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnMeuDepartamento')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnMeuDepartamento', 'TBitBtn', 'Pendências do Meu Departamento', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnMinhasTarefas')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnMinhasTarefas', 'TBitBtn', 'Minhas Tarefas Pendentes', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnPendenciasPessoa')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnPendenciasPessoa', 'TBitBtn', 'Pendências desta Pessoa', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnTodasTarefas')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnTodasTarefas', 'TBitBtn', 'Todas Tarefas Pendentes', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfAlterar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfAlterar', 'cpfAlterar', 'Alterar', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfConsulta')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfConsulta', 'cpfConsulta', 'Consulta', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfExcluir')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfExcluir', 'cpfExcluir', 'Excluir', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfExportaExcel')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfExportaExcel', 'cpfExportaExcel', 'Exportar para Excel', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfIncluir')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfIncluir', 'cpfIncluir', 'Incluir', 'S');
end^

execute block
as
declare variable F integer;
begin
  select ID_FORM from SIS_FORMULARIO where NM_FORM = 'frmAlteraVendedorCliente' and ID_APLICATIVO = 1 into :F;
  if (F is null) then
  begin
    F = gen_id(GEN_SIS_FORMULARIO_NEG, -1);
    insert into SIS_FORMULARIO (ID_FORM, NM_FORM, DS_CAPTION, ID_APLICATIVO) values (:F, 'frmAlteraVendedorCliente', 'Atualizar Pessoas', 1);
  end
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnAlterarComissao')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnAlterarComissao', 'TBitBtn', 'Alterar Comissão de Venda', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnAlterarCredito')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnAlterarCredito', 'TBitBtn', 'Alterar Situação de Crédito', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnAlterarInformacoes')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnAlterarInformacoes', 'TBitBtn', 'Alterar Informações', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnAlterarSelecao')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnAlterarSelecao', 'TBitBtn', 'Alterar Seleção de Pessoas', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnApagar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnApagar', 'TBitBtn', 'Apagar Informações', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnAtualizarApp')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnAtualizarApp', 'TBitBtn', 'Atualizar no APP', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnConfirmar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnConfirmar', 'TBitBtn', 'Imprimir', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnConsultarTabelaPreco')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnConsultarTabelaPreco', 'TBitBtn', 'Consultar a Tabela de Preços', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnFechar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnFechar', 'TBitBtn', 'Fechar', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnPesquisaNatureza')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnPesquisaNatureza', 'TBitBtn', 'Pesquisar', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnPesquisaTransportador')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnPesquisaTransportador', 'TBitBtn', 'Pesquisar', 'S');
end^

execute block
as
declare variable F integer;
begin
  select ID_FORM from SIS_FORMULARIO where NM_FORM = 'frmAlterarOperacaoComercial' and ID_APLICATIVO = 1 into :F;
  if (F is null) then
  begin
    F = gen_id(GEN_SIS_FORMULARIO_NEG, -1);
    insert into SIS_FORMULARIO (ID_FORM, NM_FORM, DS_CAPTION, ID_APLICATIVO) values (:F, 'frmAlterarOperacaoComercial', 'Alterar Operações Comerciais', 1);
  end
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'BitBtn1')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'BitBtn1', 'TBitBtn', 'Selecionar Todas', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'BitBtn2')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'BitBtn2', 'TBitBtn', 'Desmarcar Todas', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'BitBtn3')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'BitBtn3', 'TBitBtn', 'Atualizar Operações Comerciais', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'BitBtn4')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'BitBtn4', 'TBitBtn', 'Pesquisar', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnConfirmar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnConfirmar', 'TBitBtn', 'Processar', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnFechar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnFechar', 'TBitBtn', 'Fechar', 'S');
end^

execute block
as
declare variable F integer;
begin
  select ID_FORM from SIS_FORMULARIO where NM_FORM = 'frmArquivoEDIRetorno' and ID_APLICATIVO = 1 into :F;
  if (F is null) then
  begin
    F = gen_id(GEN_SIS_FORMULARIO_NEG, -1);
    insert into SIS_FORMULARIO (ID_FORM, NM_FORM, DS_CAPTION, ID_APLICATIVO) values (:F, 'frmArquivoEDIRetorno', 'Processar Arquivo EDI de Retorno ', 1);
  end
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'BitBtn1')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'BitBtn1', 'TBitBtn', 'Fechar', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'BitBtn2')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'BitBtn2', 'TBitBtn', 'Executar', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnArquivo')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnArquivo', 'TSpeedButton', 'Escolher o arquivo de retorno', 'S');
end^

execute block
as
declare variable F integer;
begin
  select ID_FORM from SIS_FORMULARIO where NM_FORM = 'frmAtualizaCodigoCidade' and ID_APLICATIVO = 1 into :F;
  if (F is null) then
  begin
    F = gen_id(GEN_SIS_FORMULARIO_NEG, -1);
    insert into SIS_FORMULARIO (ID_FORM, NM_FORM, DS_CAPTION, ID_APLICATIVO) values (:F, 'frmAtualizaCodigoCidade', 'Atualizar Código do Município para NFe', 1);
  end
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnConfirmar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnConfirmar', 'TBitBtn', 'Executar', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnFechar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnFechar', 'TBitBtn', 'Fechar', 'S');
end^

execute block
as
declare variable F integer;
begin
  select ID_FORM from SIS_FORMULARIO where NM_FORM = 'frmAtualizaComissao' and ID_APLICATIVO = 1 into :F;
  if (F is null) then
  begin
    F = gen_id(GEN_SIS_FORMULARIO_NEG, -1);
    insert into SIS_FORMULARIO (ID_FORM, NM_FORM, DS_CAPTION, ID_APLICATIVO) values (:F, 'frmAtualizaComissao', 'Atualizar Parâmetros da Comissão das Operações', 1);
  end
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnConfirmar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnConfirmar', 'TBitBtn', 'Executar', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnFechar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnFechar', 'TBitBtn', 'Fechar', 'S');
end^

execute block
as
declare variable F integer;
begin
  select ID_FORM from SIS_FORMULARIO where NM_FORM = 'frmAtualizaCustoOperacaoComercial' and ID_APLICATIVO = 1 into :F;
  if (F is null) then
  begin
    F = gen_id(GEN_SIS_FORMULARIO_NEG, -1);
    insert into SIS_FORMULARIO (ID_FORM, NM_FORM, DS_CAPTION, ID_APLICATIVO) values (:F, 'frmAtualizaCustoOperacaoComercial', 'Atualiza Custo das Operações Comerciais', 1);
  end
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnConfirmar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnConfirmar', 'TBitBtn', 'Processar', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnFechar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnFechar', 'TBitBtn', 'Fechar', 'S');
end^

execute block
as
declare variable F integer;
begin
  select ID_FORM from SIS_FORMULARIO where NM_FORM = 'frmAtualizaEstoqueProdutos2' and ID_APLICATIVO = 1 into :F;
  if (F is null) then
  begin
    F = gen_id(GEN_SIS_FORMULARIO_NEG, -1);
    insert into SIS_FORMULARIO (ID_FORM, NM_FORM, DS_CAPTION, ID_APLICATIVO) values (:F, 'frmAtualizaEstoqueProdutos2', 'Atualiza Estoque dos Produtos', 1);
  end
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnConfirmar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnConfirmar', 'TBitBtn', 'Executar', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnFechar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnFechar', 'TBitBtn', 'Fechar', 'S');
end^

execute block
as
declare variable F integer;
begin
  select ID_FORM from SIS_FORMULARIO where NM_FORM = 'frmAtualizaFaixaPreco' and ID_APLICATIVO = 1 into :F;
  if (F is null) then
  begin
    F = gen_id(GEN_SIS_FORMULARIO_NEG, -1);
    insert into SIS_FORMULARIO (ID_FORM, NM_FORM, DS_CAPTION, ID_APLICATIVO) values (:F, 'frmAtualizaFaixaPreco', 'Alteração das Faixas de Preço dos Produtos', 1);
  end
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnAnterior')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnAnterior', 'TBitBtn', 'Produto Anterior', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnCancelar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnCancelar', 'TBitBtn', 'Cancelar', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnConfirmar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnConfirmar', 'TBitBtn', 'Processar', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnFechar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnFechar', 'TBitBtn', 'Fechar', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnPesquisar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnPesquisar', 'TBitBtn', 'Pesquisar', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnSalvar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnSalvar', 'TBitBtn', 'Salvar', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnSeguinte')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnSeguinte', 'TBitBtn', 'Produto Seguinte', 'S');
end^

execute block
as
declare variable F integer;
begin
  select ID_FORM from SIS_FORMULARIO where NM_FORM = 'frmAtualizaParticipacaoProprietario' and ID_APLICATIVO = 1 into :F;
  if (F is null) then
  begin
    F = gen_id(GEN_SIS_FORMULARIO_NEG, -1);
    insert into SIS_FORMULARIO (ID_FORM, NM_FORM, DS_CAPTION, ID_APLICATIVO) values (:F, 'frmAtualizaParticipacaoProprietario', 'Atualização da Participação dos Proprietários', 1);
  end
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnConfirmar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnConfirmar', 'TBitBtn', 'Processar', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnFechar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnFechar', 'TBitBtn', 'Fechar', 'S');
end^

execute block
as
declare variable F integer;
begin
  select ID_FORM from SIS_FORMULARIO where NM_FORM = 'frmAtualizarBalancoPatrimonial' and ID_APLICATIVO = 1 into :F;
  if (F is null) then
  begin
    F = gen_id(GEN_SIS_FORMULARIO_NEG, -1);
    insert into SIS_FORMULARIO (ID_FORM, NM_FORM, DS_CAPTION, ID_APLICATIVO) values (:F, 'frmAtualizarBalancoPatrimonial', 'Balanço Patrimonial', 1);
  end
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'SpinButton1Down')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'SpinButton1Down', 'TSpeedButton', 'Mês anterior', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'SpinButton1Up')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'SpinButton1Up', 'TSpeedButton', 'Próximo mês', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'SpinButton2Down')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'SpinButton2Down', 'TSpeedButton', 'Ano anterior', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'SpinButton2Up')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'SpinButton2Up', 'TSpeedButton', 'Próximo ano', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnConfirmar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnConfirmar', 'TBitBtn', 'Processar', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnFechar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnFechar', 'TBitBtn', 'Fechar', 'S');
end^

execute block
as
declare variable F integer;
begin
  select ID_FORM from SIS_FORMULARIO where NM_FORM = 'frmAtualizarContaContabilClienteFornecedor' and ID_APLICATIVO = 1 into :F;
  if (F is null) then
  begin
    F = gen_id(GEN_SIS_FORMULARIO_NEG, -1);
    insert into SIS_FORMULARIO (ID_FORM, NM_FORM, DS_CAPTION, ID_APLICATIVO) values (:F, 'frmAtualizarContaContabilClienteFornecedor', 'Atualizar Conta Contábil de Clientes e Fornecedores', 1);
  end
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnConfirmar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnConfirmar', 'TBitBtn', 'Atualizar Contas Contábeis', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnFechar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnFechar', 'TBitBtn', 'Fechar', 'S');
end^

execute block
as
declare variable F integer;
begin
  select ID_FORM from SIS_FORMULARIO where NM_FORM = 'frmAtualizarDemandaPrevistaProdutos' and ID_APLICATIVO = 1 into :F;
  if (F is null) then
  begin
    F = gen_id(GEN_SIS_FORMULARIO_NEG, -1);
    insert into SIS_FORMULARIO (ID_FORM, NM_FORM, DS_CAPTION, ID_APLICATIVO) values (:F, 'frmAtualizarDemandaPrevistaProdutos', 'Calcular Demanda Prevista dos Produtos', 1);
  end
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnConfirmar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnConfirmar', 'TBitBtn', 'Processar', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnFechar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnFechar', 'TBitBtn', 'Fechar', 'S');
end^

execute block
as
declare variable F integer;
begin
  select ID_FORM from SIS_FORMULARIO where NM_FORM = 'frmAtualizarHistoricoDemandaProdutos' and ID_APLICATIVO = 1 into :F;
  if (F is null) then
  begin
    F = gen_id(GEN_SIS_FORMULARIO_NEG, -1);
    insert into SIS_FORMULARIO (ID_FORM, NM_FORM, DS_CAPTION, ID_APLICATIVO) values (:F, 'frmAtualizarHistoricoDemandaProdutos', 'Atualizar Histórico de Demanda dos Produtos', 1);
  end
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnConfirmar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnConfirmar', 'TBitBtn', 'Processar', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnFechar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnFechar', 'TBitBtn', 'Fechar', 'S');
end^

execute block
as
declare variable F integer;
begin
  select ID_FORM from SIS_FORMULARIO where NM_FORM = 'frmAtualizarResuladosObtidos' and ID_APLICATIVO = 1 into :F;
  if (F is null) then
  begin
    F = gen_id(GEN_SIS_FORMULARIO_NEG, -1);
    insert into SIS_FORMULARIO (ID_FORM, NM_FORM, DS_CAPTION, ID_APLICATIVO) values (:F, 'frmAtualizarResuladosObtidos', 'Atualizar Resultados Obtidos', 1);
  end
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnConfirmar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnConfirmar', 'TBitBtn', 'Executar', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnFechar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnFechar', 'TBitBtn', 'Fechar', 'S');
end^

execute block
as
declare variable F integer;
begin
  select ID_FORM from SIS_FORMULARIO where NM_FORM = 'frmAtualizarSitCredito' and ID_APLICATIVO = 1 into :F;
  if (F is null) then
  begin
    F = gen_id(GEN_SIS_FORMULARIO_NEG, -1);
    insert into SIS_FORMULARIO (ID_FORM, NM_FORM, DS_CAPTION, ID_APLICATIVO) values (:F, 'frmAtualizarSitCredito', 'Atualizar Situação de Crédito dos Clientes', 1);
  end
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnConfirmar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnConfirmar', 'TBitBtn', 'Processar', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnFechar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnFechar', 'TBitBtn', 'Fechar', 'S');
end^

execute block
as
declare variable F integer;
begin
  select ID_FORM from SIS_FORMULARIO where NM_FORM = 'frmAtualizarSituacaoPessoa' and ID_APLICATIVO = 1 into :F;
  if (F is null) then
  begin
    F = gen_id(GEN_SIS_FORMULARIO_NEG, -1);
    insert into SIS_FORMULARIO (ID_FORM, NM_FORM, DS_CAPTION, ID_APLICATIVO) values (:F, 'frmAtualizarSituacaoPessoa', 'Atualizar Situação Ativo das Pessoas', 1);
  end
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnConfirmar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnConfirmar', 'TBitBtn', 'Processar', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnFechar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnFechar', 'TBitBtn', 'Fechar', 'S');
end^

execute block
as
declare variable F integer;
begin
  select ID_FORM from SIS_FORMULARIO where NM_FORM = 'frmAtualizarTabelaImpostosIBPT' and ID_APLICATIVO = 1 into :F;
  if (F is null) then
  begin
    F = gen_id(GEN_SIS_FORMULARIO_NEG, -1);
    insert into SIS_FORMULARIO (ID_FORM, NM_FORM, DS_CAPTION, ID_APLICATIVO) values (:F, 'frmAtualizarTabelaImpostosIBPT', 'Atualizar Tabela de Impostos do IBPT', 1);
  end
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnConfirmar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnConfirmar', 'TBitBtn', 'Atualizar', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnFechar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnFechar', 'TBitBtn', 'Fechar', 'S');
end^

execute block
as
declare variable F integer;
begin
  select ID_FORM from SIS_FORMULARIO where NM_FORM = 'frmAtualzaNumeroDocumentoParcela' and ID_APLICATIVO = 1 into :F;
  if (F is null) then
  begin
    F = gen_id(GEN_SIS_FORMULARIO_NEG, -1);
    insert into SIS_FORMULARIO (ID_FORM, NM_FORM, DS_CAPTION, ID_APLICATIVO) values (:F, 'frmAtualzaNumeroDocumentoParcela', 'Atualizar Número do Documento das Parcelas', 1);
  end
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'BitBtn1')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'BitBtn1', 'TBitBtn', 'Processar', 'S');
end^

execute block
as
declare variable F integer;
begin
  select ID_FORM from SIS_FORMULARIO where NM_FORM = 'frmAutorizacaoGrupoUsuario' and ID_APLICATIVO = 1 into :F;
  if (F is null) then
  begin
    F = gen_id(GEN_SIS_FORMULARIO_NEG, -1);
    insert into SIS_FORMULARIO (ID_FORM, NM_FORM, DS_CAPTION, ID_APLICATIVO) values (:F, 'frmAutorizacaoGrupoUsuario', 'Restrições de Acesso', 1);
  end
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'BitBtn1')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'BitBtn1', 'TBitBtn', 'Selecionar Todas Rotinas', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'BitBtn2')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'BitBtn2', 'TBitBtn', 'Desmarcar Todas Rotinas', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'BitBtn3')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'BitBtn3', 'TBitBtn', 'Fechar', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'BitBtn4')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'BitBtn4', 'TBitBtn', 'Selecionar Todas Ações', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'BitBtn5')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'BitBtn5', 'TBitBtn', 'Desmarcar Todas Ações', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnCancelarPesquisaAcaoPermitida')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnCancelarPesquisaAcaoPermitida', 'TSpeedButton', 'x', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnCancelarPesquisaRotinaUtilizada')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnCancelarPesquisaRotinaUtilizada', 'TSpeedButton', 'x', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnGerarPlanilhaRestricaoAplicativo')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnGerarPlanilhaRestricaoAplicativo', 'TBitBtn', 'Gerar Planilha das Restrições de Acesso', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnIncluirGrupoUsuario')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnIncluirGrupoUsuario', 'TSpeedButton', '+', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnPesquisarAcaoPermitida')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnPesquisarAcaoPermitida', 'TSpeedButton', '?', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnPesquisarRotinaUtilizada')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnPesquisarRotinaUtilizada', 'TSpeedButton', '?', 'S');
end^

execute block
as
declare variable F integer;
begin
  select ID_FORM from SIS_FORMULARIO where NM_FORM = 'frmAvaliacaoDemanda' and ID_APLICATIVO = 1 into :F;
  if (F is null) then
  begin
    F = gen_id(GEN_SIS_FORMULARIO_NEG, -1);
    insert into SIS_FORMULARIO (ID_FORM, NM_FORM, DS_CAPTION, ID_APLICATIVO) values (:F, 'frmAvaliacaoDemanda', 'Histórico de Demanda do Produto', 1);
  end
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnAvaliarEstoque')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnAvaliarEstoque', 'TBitBtn', 'Avaliar Estoque', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnComprar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnComprar', 'TBitBtn', 'Comprar', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnFazerPromocao')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnFazerPromocao', 'TBitBtn', 'Fazer Promoção', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnGeraPlanilha')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnGeraPlanilha', 'TBitBtn', 'Gerar Planilha', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnMostrarFotoProduto')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnMostrarFotoProduto', 'TBitBtn', 'Mostrar Foto', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnSair')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnSair', 'TBitBtn', 'Fechar', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'sbPesquisar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'sbPesquisar', 'TBitBtn', 'Atualizar', 'S');
end^

execute block
as
declare variable F integer;
begin
  select ID_FORM from SIS_FORMULARIO where NM_FORM = 'frmAvaliarEstoqueProdutos' and ID_APLICATIVO = 1 into :F;
  if (F is null) then
  begin
    F = gen_id(GEN_SIS_FORMULARIO_NEG, -1);
    insert into SIS_FORMULARIO (ID_FORM, NM_FORM, DS_CAPTION, ID_APLICATIVO) values (:F, 'frmAvaliarEstoqueProdutos', 'Atualizar a Situação do Estoque dos Produtos', 1);
  end
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnConfirmar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnConfirmar', 'TBitBtn', 'Processar', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnFechar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnFechar', 'TBitBtn', 'Fechar', 'S');
end^

execute block
as
declare variable F integer;
begin
  select ID_FORM from SIS_FORMULARIO where NM_FORM = 'frmBaixarContasPendentes' and ID_APLICATIVO = 1 into :F;
  if (F is null) then
  begin
    F = gen_id(GEN_SIS_FORMULARIO_NEG, -1);
    insert into SIS_FORMULARIO (ID_FORM, NM_FORM, DS_CAPTION, ID_APLICATIVO) values (:F, 'frmBaixarContasPendentes', 'Baixar Contas Pendentes por Lote', 1);
  end
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'BitBtn1')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'BitBtn1', 'TBitBtn', 'Pesquisar', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'BitBtn2')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'BitBtn2', 'TBitBtn', 'Consultar Credor/Devedor', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'BitBtn4')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'BitBtn4', 'TBitBtn', 'Selecionar Todas', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'BitBtn5')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'BitBtn5', 'TBitBtn', 'Desmarcar Todas', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'BitBtn6')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'BitBtn6', 'TBitBtn', 'Alterar Valores', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'BitBtn7')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'BitBtn7', 'TBitBtn', 'Confirmar a Marcação', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btExecutarAcoes')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btExecutarAcoes', 'TBitBtn', 'Executar as Ações Marcadas', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnConfirmar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnConfirmar', 'TBitBtn', 'Imprimir', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnFechar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnFechar', 'TBitBtn', 'Fechar', 'S');
end^

execute block
as
declare variable F integer;
begin
  select ID_FORM from SIS_FORMULARIO where NM_FORM = 'frmCadastrarCIOTMDF' and ID_APLICATIVO = 1 into :F;
  if (F is null) then
  begin
    F = gen_id(GEN_SIS_FORMULARIO_NEG, -1);
    insert into SIS_FORMULARIO (ID_FORM, NM_FORM, DS_CAPTION, ID_APLICATIVO) values (:F, 'frmCadastrarCIOTMDF', 'Cadastrar CIOT', 1);
  end
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnConfirmar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnConfirmar', 'TBitBtn', 'Incluir', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnFechar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnFechar', 'TBitBtn', 'Fechar', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnPesquisaPessoa')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnPesquisaPessoa', 'TBitBtn', 'Pesquisar', 'S');
end^

execute block
as
declare variable F integer;
begin
  select ID_FORM from SIS_FORMULARIO where NM_FORM = 'frmCadastroCSTdoIBSCBS' and ID_APLICATIVO = 1 into :F;
  if (F is null) then
  begin
    F = gen_id(GEN_SIS_FORMULARIO_NEG, -1);
    insert into SIS_FORMULARIO (ID_FORM, NM_FORM, DS_CAPTION, ID_APLICATIVO) values (:F, 'frmCadastroCSTdoIBSCBS', 'CST do IBS e CBS', 1);
  end
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfAlterar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfAlterar', 'cpfAlterar', 'Alterar', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfConsulta')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfConsulta', 'cpfConsulta', 'Consulta', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfExcluir')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfExcluir', 'cpfExcluir', 'Excluir', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfExportaExcel')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfExportaExcel', 'cpfExportaExcel', 'Exportar para Excel', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfIncluir')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfIncluir', 'cpfIncluir', 'Incluir', 'S');
end^

execute block
as
declare variable F integer;
begin
  select ID_FORM from SIS_FORMULARIO where NM_FORM = 'frmCadastroCentroCusto' and ID_APLICATIVO = 1 into :F;
  if (F is null) then
  begin
    F = gen_id(GEN_SIS_FORMULARIO_NEG, -1);
    insert into SIS_FORMULARIO (ID_FORM, NM_FORM, DS_CAPTION, ID_APLICATIVO) values (:F, 'frmCadastroCentroCusto', 'Centros de Custo', 1);
  end
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnIncluirGrupoCusto')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnIncluirGrupoCusto', 'TBitBtn', 'Incluir novo Grupo de Custo', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfAlterar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfAlterar', 'cpfAlterar', 'Alterar', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfConsulta')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfConsulta', 'cpfConsulta', 'Consulta', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfExcluir')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfExcluir', 'cpfExcluir', 'Excluir', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfExportaExcel')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfExportaExcel', 'cpfExportaExcel', 'Exportar para Excel', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfIncluir')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfIncluir', 'cpfIncluir', 'Incluir', 'S');
end^

execute block
as
declare variable F integer;
begin
  select ID_FORM from SIS_FORMULARIO where NM_FORM = 'frmCadastroCheque' and ID_APLICATIVO = 1 into :F;
  if (F is null) then
  begin
    F = gen_id(GEN_SIS_FORMULARIO_NEG, -1);
    insert into SIS_FORMULARIO (ID_FORM, NM_FORM, DS_CAPTION, ID_APLICATIVO) values (:F, 'frmCadastroCheque', 'Cadastro de Cheques Pré-Datados', 1);
  end
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnCancelarEntrega')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnCancelarEntrega', 'TBitBtn', 'Cancelar Entrega', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnCancelarRecebimento')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnCancelarRecebimento', 'TBitBtn', 'Cancelar Recebimento', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnConsultarCliente')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnConsultarCliente', 'TBitBtn', 'Consultar Cliente', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnConsultarFinanceiro')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnConsultarFinanceiro', 'TBitBtn', 'Consultar o Movimento Financeiro Vinculado', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnConsultarFornecedor')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnConsultarFornecedor', 'TBitBtn', 'Consultar Fornecedor', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnDuplicarCheque')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnDuplicarCheque', 'TBitBtn', 'Duplicar Cheque', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnIncluirCliente')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnIncluirCliente', 'TBitBtn', 'Incluir um novo Cliente', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnIncluirEmpresa')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnIncluirEmpresa', 'TBitBtn', 'Incluir uma nova Zodurad', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnIncluirFornecedor')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnIncluirFornecedor', 'TBitBtn', 'Incluir um novo Fornecedor', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfAlterar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfAlterar', 'cpfAlterar', 'Alterar', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfConsulta')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfConsulta', 'cpfConsulta', 'Consulta', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfExcluir')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfExcluir', 'cpfExcluir', 'Excluir', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfExportaExcel')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfExportaExcel', 'cpfExportaExcel', 'Exportar para Excel', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfIncluir')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfIncluir', 'cpfIncluir', 'Incluir', 'S');
end^

execute block
as
declare variable F integer;
begin
  select ID_FORM from SIS_FORMULARIO where NM_FORM = 'frmCadastroCidades' and ID_APLICATIVO = 1 into :F;
  if (F is null) then
  begin
    F = gen_id(GEN_SIS_FORMULARIO_NEG, -1);
    insert into SIS_FORMULARIO (ID_FORM, NM_FORM, DS_CAPTION, ID_APLICATIVO) values (:F, 'frmCadastroCidades', 'Cidades', 1);
  end
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'BitBtn1')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'BitBtn1', 'TBitBtn', 'Consultar', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'BitBtn2')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'BitBtn2', 'TBitBtn', 'Excluir (1)', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'BitBtn3')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'BitBtn3', 'TBitBtn', 'Incluir (1)', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'BitBtn4')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'BitBtn4', 'TBitBtn', '?', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'BtnEstado')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'BtnEstado', 'TBitBtn', '+', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnMesmaPessoa')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnMesmaPessoa', 'TBitBtn', 'Pesquisar Código do IBGE', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfAlterar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfAlterar', 'cpfAlterar', 'Alterar', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfConsulta')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfConsulta', 'cpfConsulta', 'Consulta', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfExcluir')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfExcluir', 'cpfExcluir', 'Excluir', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfExportaExcel')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfExportaExcel', 'cpfExportaExcel', 'Exportar para Excel', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfIncluir')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfIncluir', 'cpfIncluir', 'Incluir', 'S');
end^

execute block
as
declare variable F integer;
begin
  select ID_FORM from SIS_FORMULARIO where NM_FORM = 'frmCadastroCodigoIdentificacaoProduto' and ID_APLICATIVO = 1 into :F;
  if (F is null) then
  begin
    F = gen_id(GEN_SIS_FORMULARIO_NEG, -1);
    insert into SIS_FORMULARIO (ID_FORM, NM_FORM, DS_CAPTION, ID_APLICATIVO) values (:F, 'frmCadastroCodigoIdentificacaoProduto', 'Código de Identificação do Produto', 1);
  end
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnCancelarProprietario')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnCancelarProprietario', 'TBitBtn', 'Retirar Fornecedor', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnGerarCodigo')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnGerarCodigo', 'TBitBtn', 'Gerar Código com Prefixo', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnPesquisaProprietario')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnPesquisaProprietario', 'TBitBtn', 'Pesquisar Fornecedor', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfAlterar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfAlterar', 'cpfAlterar', 'Alterar', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfConsulta')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfConsulta', 'cpfConsulta', 'Consulta', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfExcluir')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfExcluir', 'cpfExcluir', 'Excluir', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfExportaExcel')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfExportaExcel', 'cpfExportaExcel', 'Exportar para Excel', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfIncluir')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfIncluir', 'cpfIncluir', 'Incluir', 'S');
end^

execute block
as
declare variable F integer;
begin
  select ID_FORM from SIS_FORMULARIO where NM_FORM = 'frmCadastroContaContabilClienteFornecedor' and ID_APLICATIVO = 1 into :F;
  if (F is null) then
  begin
    F = gen_id(GEN_SIS_FORMULARIO_NEG, -1);
    insert into SIS_FORMULARIO (ID_FORM, NM_FORM, DS_CAPTION, ID_APLICATIVO) values (:F, 'frmCadastroContaContabilClienteFornecedor', 'Contas Contábeis para Identificação de Cliente e Fornecedor', 1);
  end
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfAlterar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfAlterar', 'cpfAlterar', 'Alterar', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfConsulta')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfConsulta', 'cpfConsulta', 'Consulta', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfExcluir')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfExcluir', 'cpfExcluir', 'Excluir', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfExportaExcel')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfExportaExcel', 'cpfExportaExcel', 'Exportar para Excel', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfIncluir')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfIncluir', 'cpfIncluir', 'Incluir', 'S');
end^

execute block
as
declare variable F integer;
begin
  select ID_FORM from SIS_FORMULARIO where NM_FORM = 'frmCadastroContaContabilEspecifica' and ID_APLICATIVO = 1 into :F;
  if (F is null) then
  begin
    F = gen_id(GEN_SIS_FORMULARIO_NEG, -1);
    insert into SIS_FORMULARIO (ID_FORM, NM_FORM, DS_CAPTION, ID_APLICATIVO) values (:F, 'frmCadastroContaContabilEspecifica', 'Contas Contábeis Específicas', 1);
  end
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfAlterar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfAlterar', 'cpfAlterar', 'Alterar', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfConsulta')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfConsulta', 'cpfConsulta', 'Consulta', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfExcluir')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfExcluir', 'cpfExcluir', 'Excluir', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfExportaExcel')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfExportaExcel', 'cpfExportaExcel', 'Exportar para Excel', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfIncluir')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfIncluir', 'cpfIncluir', 'Incluir', 'S');
end^

execute block
as
declare variable F integer;
begin
  select ID_FORM from SIS_FORMULARIO where NM_FORM = 'frmCadastroContaContabilMotivoFinanceiro' and ID_APLICATIVO = 1 into :F;
  if (F is null) then
  begin
    F = gen_id(GEN_SIS_FORMULARIO_NEG, -1);
    insert into SIS_FORMULARIO (ID_FORM, NM_FORM, DS_CAPTION, ID_APLICATIVO) values (:F, 'frmCadastroContaContabilMotivoFinanceiro', 'Cadastro Conta Contábil Motivo Financeiro', 1);
  end
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfAlterar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfAlterar', 'cpfAlterar', 'Alterar', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfConsulta')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfConsulta', 'cpfConsulta', 'Consulta', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfExcluir')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfExcluir', 'cpfExcluir', 'Excluir', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfExportaExcel')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfExportaExcel', 'cpfExportaExcel', 'Exportar para Excel', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfIncluir')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfIncluir', 'cpfIncluir', 'Incluir', 'S');
end^

execute block
as
declare variable F integer;
begin
  select ID_FORM from SIS_FORMULARIO where NM_FORM = 'frmCadastroContasCorrentes' and ID_APLICATIVO = 1 into :F;
  if (F is null) then
  begin
    F = gen_id(GEN_SIS_FORMULARIO_NEG, -1);
    insert into SIS_FORMULARIO (ID_FORM, NM_FORM, DS_CAPTION, ID_APLICATIVO) values (:F, 'frmCadastroContasCorrentes', 'Contas Correntes', 1);
  end
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnAbrirWebSite')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnAbrirWebSite', 'TBitBtn', 'Abrir Web Site', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnConsultarBanco')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnConsultarBanco', 'TBitBtn', 'Consultar o Banco', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnConsultarMotivoCredito')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnConsultarMotivoCredito', 'TBitBtn', 'Consultar o Motivo selecionado', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnConsultarMotivoDebito')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnConsultarMotivoDebito', 'TBitBtn', 'Consultar o Motivo Selecionado', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnConsultarTitular')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnConsultarTitular', 'TBitBtn', 'Consultar o Titular da Conta', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnIncluirBanco')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnIncluirBanco', 'TBitBtn', 'Incluir um novo Banco', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnIncluirGrupoConta')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnIncluirGrupoConta', 'TBitBtn', 'Incluir um novo Grupo de Conta', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnIncluirMotivoCredito')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnIncluirMotivoCredito', 'TBitBtn', 'Incluir um novo Motivo', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnIncluirMotivoDebito')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnIncluirMotivoDebito', 'TBitBtn', 'Incluir um novo Motivo do Movimento', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnIncluirTitular')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnIncluirTitular', 'TBitBtn', 'Incluir um novo Titular', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnMaisDias1')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnMaisDias1', 'TSpeedButton', '+', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnMaisDias2')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnMaisDias2', 'TSpeedButton', '+', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnMaisEsquerda')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnMaisEsquerda', 'TSpeedButton', '+', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnMaisSuperior')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnMaisSuperior', 'TSpeedButton', '+', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnMenosDias1')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnMenosDias1', 'TSpeedButton', '-', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnMenosDias2')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnMenosDias2', 'TSpeedButton', '-', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnMenosEsquerda')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnMenosEsquerda', 'TSpeedButton', '-', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnMenosSuperior')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnMenosSuperior', 'TSpeedButton', '-', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnPastaDepositoEnvio')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnPastaDepositoEnvio', 'TBitBtn', 'Selecionar Pasta de Remessa', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnPastaDepositoReceb')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnPastaDepositoReceb', 'TBitBtn', 'Selecionar Pasta de Retorno', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnPastaEnvio')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnPastaEnvio', 'TBitBtn', 'Selecionar Pasta de Remessa', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnPastaReceb')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnPastaReceb', 'TBitBtn', 'Selecionar Pasta de Retorno', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfAlterar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfAlterar', 'cpfAlterar', 'Alterar', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfConsulta')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfConsulta', 'cpfConsulta', 'Consulta', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfExcluir')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfExcluir', 'cpfExcluir', 'Excluir', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfExportaExcel')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfExportaExcel', 'cpfExportaExcel', 'Exportar para Excel', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfIncluir')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfIncluir', 'cpfIncluir', 'Incluir', 'S');
end^

execute block
as
declare variable F integer;
begin
  select ID_FORM from SIS_FORMULARIO where NM_FORM = 'frmCadastroConversaoNatureza' and ID_APLICATIVO = 1 into :F;
  if (F is null) then
  begin
    F = gen_id(GEN_SIS_FORMULARIO_NEG, -1);
    insert into SIS_FORMULARIO (ID_FORM, NM_FORM, DS_CAPTION, ID_APLICATIVO) values (:F, 'frmCadastroConversaoNatureza', 'Conversões de Naturezas de Operação', 1);
  end
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfAlterar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfAlterar', 'cpfAlterar', 'Alterar', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfConsulta')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfConsulta', 'cpfConsulta', 'Consulta', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfExcluir')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfExcluir', 'cpfExcluir', 'Excluir', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfExportaExcel')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfExportaExcel', 'cpfExportaExcel', 'Exportar para Excel', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfIncluir')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfIncluir', 'cpfIncluir', 'Incluir', 'S');
end^

execute block
as
declare variable F integer;
begin
  select ID_FORM from SIS_FORMULARIO where NM_FORM = 'frmCadastroEPI' and ID_APLICATIVO = 1 into :F;
  if (F is null) then
  begin
    F = gen_id(GEN_SIS_FORMULARIO_NEG, -1);
    insert into SIS_FORMULARIO (ID_FORM, NM_FORM, DS_CAPTION, ID_APLICATIVO) values (:F, 'frmCadastroEPI', 'EPIs', 1);
  end
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnSelecionarImagem')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnSelecionarImagem', 'TBitBtn', 'Escolher Imagem', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfAlterar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfAlterar', 'cpfAlterar', 'Alterar', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfConsulta')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfConsulta', 'cpfConsulta', 'Consulta', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfExcluir')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfExcluir', 'cpfExcluir', 'Excluir', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfExportaExcel')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfExportaExcel', 'cpfExportaExcel', 'Exportar para Excel', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfIncluir')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfIncluir', 'cpfIncluir', 'Incluir', 'S');
end^

execute block
as
declare variable F integer;
begin
  select ID_FORM from SIS_FORMULARIO where NM_FORM = 'frmCadastroEnderecoPessoas' and ID_APLICATIVO = 1 into :F;
  if (F is null) then
  begin
    F = gen_id(GEN_SIS_FORMULARIO_NEG, -1);
    insert into SIS_FORMULARIO (ID_FORM, NM_FORM, DS_CAPTION, ID_APLICATIVO) values (:F, 'frmCadastroEnderecoPessoas', 'Endereços', 1);
  end
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'BitBtn1')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'BitBtn1', 'TBitBtn', 'Fechar', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'BitBtn2')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'BitBtn2', 'TBitBtn', 'Atualizar Endereço pelo CEP', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'Btn_ImprimirEtiqueta')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'Btn_ImprimirEtiqueta', 'TBitBtn', 'Imprimir Etiqueta', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'Btn_TipoProduto')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'Btn_TipoProduto', 'TBitBtn', '+', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnAjustarZoom')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnAjustarZoom', 'TBitBtn', 'Ajustar o Zoom', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnConsultarCidade')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnConsultarCidade', 'TBitBtn', 'Consultar Cidade', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnConsultarLogEvento')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnConsultarLogEvento', 'TBitBtn', 'Consultar Log de Eventos', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnDefinirCoordenadaEndereco')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnDefinirCoordenadaEndereco', 'TBitBtn', 'Definir Coordenadas do Endereço', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnImprimeEnvelope')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnImprimeEnvelope', 'TBitBtn', 'Imprimir Envelope', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnMostrarMapaGPS')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnMostrarMapaGPS', 'TBitBtn', 'Mostrar Mapa GPS', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnVerMapa')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnVerMapa', 'TBitBtn', 'Ver no Mapa', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfAlterar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfAlterar', 'cpfAlterar', 'Alterar', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfConsulta')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfConsulta', 'cpfConsulta', 'Consulta', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfExcluir')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfExcluir', 'cpfExcluir', 'Excluir', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfExportaExcel')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfExportaExcel', 'cpfExportaExcel', 'Exportar para Excel', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfIncluir')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfIncluir', 'cpfIncluir', 'Incluir', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'sbCEP2')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'sbCEP2', 'TBitBtn', 'Pesquisar CEP', 'S');
end^

execute block
as
declare variable F integer;
begin
  select ID_FORM from SIS_FORMULARIO where NM_FORM = 'frmCadastroEspecificacaoAdicional' and ID_APLICATIVO = 1 into :F;
  if (F is null) then
  begin
    F = gen_id(GEN_SIS_FORMULARIO_NEG, -1);
    insert into SIS_FORMULARIO (ID_FORM, NM_FORM, DS_CAPTION, ID_APLICATIVO) values (:F, 'frmCadastroEspecificacaoAdicional', 'Especificações Adicionais', 1);
  end
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfAlterar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfAlterar', 'cpfAlterar', 'Alterar', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfConsulta')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfConsulta', 'cpfConsulta', 'Consulta', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfExcluir')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfExcluir', 'cpfExcluir', 'Excluir', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfExportaExcel')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfExportaExcel', 'cpfExportaExcel', 'Exportar para Excel', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfIncluir')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfIncluir', 'cpfIncluir', 'Incluir', 'S');
end^

execute block
as
declare variable F integer;
begin
  select ID_FORM from SIS_FORMULARIO where NM_FORM = 'frmCadastroEstado' and ID_APLICATIVO = 1 into :F;
  if (F is null) then
  begin
    F = gen_id(GEN_SIS_FORMULARIO_NEG, -1);
    insert into SIS_FORMULARIO (ID_FORM, NM_FORM, DS_CAPTION, ID_APLICATIVO) values (:F, 'frmCadastroEstado', 'Estados', 1);
  end
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnConsultarPais')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnConsultarPais', 'TBitBtn', 'Consultar o País', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnEstado')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnEstado', 'TBitBtn', 'Incluir um novo País', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnMesmaPessoa')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnMesmaPessoa', 'TBitBtn', 'Preencher Código do IBGE', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfAlterar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfAlterar', 'cpfAlterar', 'Alterar', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfConsulta')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfConsulta', 'cpfConsulta', 'Consulta', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfExcluir')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfExcluir', 'cpfExcluir', 'Excluir', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfExportaExcel')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfExportaExcel', 'cpfExportaExcel', 'Exportar para Excel', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfIncluir')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfIncluir', 'cpfIncluir', 'Incluir', 'S');
end^

execute block
as
declare variable F integer;
begin
  select ID_FORM from SIS_FORMULARIO where NM_FORM = 'frmCadastroFinalidadeDOC' and ID_APLICATIVO = 1 into :F;
  if (F is null) then
  begin
    F = gen_id(GEN_SIS_FORMULARIO_NEG, -1);
    insert into SIS_FORMULARIO (ID_FORM, NM_FORM, DS_CAPTION, ID_APLICATIVO) values (:F, 'frmCadastroFinalidadeDOC', 'Finalidades do DOC', 1);
  end
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfAlterar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfAlterar', 'cpfAlterar', 'Alterar', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfConsulta')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfConsulta', 'cpfConsulta', 'Consulta', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfExcluir')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfExcluir', 'cpfExcluir', 'Excluir', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfExportaExcel')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfExportaExcel', 'cpfExportaExcel', 'Exportar para Excel', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfIncluir')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfIncluir', 'cpfIncluir', 'Incluir', 'S');
end^

execute block
as
declare variable F integer;
begin
  select ID_FORM from SIS_FORMULARIO where NM_FORM = 'frmCadastroFinalidadeTED' and ID_APLICATIVO = 1 into :F;
  if (F is null) then
  begin
    F = gen_id(GEN_SIS_FORMULARIO_NEG, -1);
    insert into SIS_FORMULARIO (ID_FORM, NM_FORM, DS_CAPTION, ID_APLICATIVO) values (:F, 'frmCadastroFinalidadeTED', 'Finalidades da TED', 1);
  end
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfAlterar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfAlterar', 'cpfAlterar', 'Alterar', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfConsulta')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfConsulta', 'cpfConsulta', 'Consulta', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfExcluir')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfExcluir', 'cpfExcluir', 'Excluir', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfExportaExcel')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfExportaExcel', 'cpfExportaExcel', 'Exportar para Excel', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfIncluir')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfIncluir', 'cpfIncluir', 'Incluir', 'S');
end^

execute block
as
declare variable F integer;
begin
  select ID_FORM from SIS_FORMULARIO where NM_FORM = 'frmCadastroFonesContatos' and ID_APLICATIVO = 1 into :F;
  if (F is null) then
  begin
    F = gen_id(GEN_SIS_FORMULARIO_NEG, -1);
    insert into SIS_FORMULARIO (ID_FORM, NM_FORM, DS_CAPTION, ID_APLICATIVO) values (:F, 'frmCadastroFonesContatos', 'Contatos', 1);
  end
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'BitBtn1')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'BitBtn1', 'TBitBtn', 'Fechar', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'Image2')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'Image2', 'TSpeedButton', '?', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'SpeedButton1')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'SpeedButton1', 'TSpeedButton', 'Copiar nome da Pessoa', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnConsultarLogEvento')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnConsultarLogEvento', 'TBitBtn', 'Consultar Log de Eventos', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnEnviaEmail')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnEnviaEmail', 'TBitBtn', 'Enviar Email', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfAlterar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfAlterar', 'cpfAlterar', 'Alterar', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfConsulta')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfConsulta', 'cpfConsulta', 'Consulta', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfExcluir')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfExcluir', 'cpfExcluir', 'Excluir', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfExportaExcel')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfExportaExcel', 'cpfExportaExcel', 'Exportar para Excel', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfIncluir')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfIncluir', 'cpfIncluir', 'Incluir', 'S');
end^

execute block
as
declare variable F integer;
begin
  select ID_FORM from SIS_FORMULARIO where NM_FORM = 'frmCadastroFormasPagamento' and ID_APLICATIVO = 1 into :F;
  if (F is null) then
  begin
    F = gen_id(GEN_SIS_FORMULARIO_NEG, -1);
    insert into SIS_FORMULARIO (ID_FORM, NM_FORM, DS_CAPTION, ID_APLICATIVO) values (:F, 'frmCadastroFormasPagamento', 'Formas de Pagamento', 1);
  end
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnAtualizarApp')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnAtualizarApp', 'TBitBtn', 'Atualizar no APP', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnExcluirApp')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnExcluirApp', 'TBitBtn', 'Excluir no APP', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfAlterar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfAlterar', 'cpfAlterar', 'Alterar', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfConsulta')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfConsulta', 'cpfConsulta', 'Consulta', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfExcluir')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfExcluir', 'cpfExcluir', 'Excluir', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfExportaExcel')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfExportaExcel', 'cpfExportaExcel', 'Exportar para Excel', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfIncluir')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfIncluir', 'cpfIncluir', 'Incluir', 'S');
end^

execute block
as
declare variable F integer;
begin
  select ID_FORM from SIS_FORMULARIO where NM_FORM = 'frmCadastroGrupoConta' and ID_APLICATIVO = 1 into :F;
  if (F is null) then
  begin
    F = gen_id(GEN_SIS_FORMULARIO_NEG, -1);
    insert into SIS_FORMULARIO (ID_FORM, NM_FORM, DS_CAPTION, ID_APLICATIVO) values (:F, 'frmCadastroGrupoConta', 'Grupos de Conta Corrente', 1);
  end
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfAlterar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfAlterar', 'cpfAlterar', 'Alterar', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfConsulta')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfConsulta', 'cpfConsulta', 'Consulta', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfExcluir')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfExcluir', 'cpfExcluir', 'Excluir', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfExportaExcel')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfExportaExcel', 'cpfExportaExcel', 'Exportar para Excel', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfIncluir')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfIncluir', 'cpfIncluir', 'Incluir', 'S');
end^

execute block
as
declare variable F integer;
begin
  select ID_FORM from SIS_FORMULARIO where NM_FORM = 'frmCadastroGrupoProduto' and ID_APLICATIVO = 1 into :F;
  if (F is null) then
  begin
    F = gen_id(GEN_SIS_FORMULARIO_NEG, -1);
    insert into SIS_FORMULARIO (ID_FORM, NM_FORM, DS_CAPTION, ID_APLICATIVO) values (:F, 'frmCadastroGrupoProduto', 'Grupos de Produto', 1);
  end
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnAtualizarMensagemAPI')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnAtualizarMensagemAPI', 'TBitBtn', 'Atualizar no APP', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnCentroCusto')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnCentroCusto', 'TBitBtn', 'Incluir um novo Centro de Custo', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnExcluirGrupoAPI')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnExcluirGrupoAPI', 'TBitBtn', 'Excluir no APP', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfAlterar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfAlterar', 'cpfAlterar', 'Alterar', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfConsulta')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfConsulta', 'cpfConsulta', 'Consulta', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfExcluir')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfExcluir', 'cpfExcluir', 'Excluir', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfExportaExcel')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfExportaExcel', 'cpfExportaExcel', 'Exportar para Excel', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfIncluir')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfIncluir', 'cpfIncluir', 'Incluir', 'S');
end^

execute block
as
declare variable F integer;
begin
  select ID_FORM from SIS_FORMULARIO where NM_FORM = 'frmCadastroGrupoUsuarios' and ID_APLICATIVO = 1 into :F;
  if (F is null) then
  begin
    F = gen_id(GEN_SIS_FORMULARIO_NEG, -1);
    insert into SIS_FORMULARIO (ID_FORM, NM_FORM, DS_CAPTION, ID_APLICATIVO) values (:F, 'frmCadastroGrupoUsuarios', 'Grupos de Usuário', 1);
  end
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnDuplicarGrupo')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnDuplicarGrupo', 'TBitBtn', 'Duplicar Este Grupo', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfAlterar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfAlterar', 'cpfAlterar', 'Alterar', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfConsulta')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfConsulta', 'cpfConsulta', 'Consulta', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfExcluir')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfExcluir', 'cpfExcluir', 'Excluir', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfExportaExcel')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfExportaExcel', 'cpfExportaExcel', 'Exportar para Excel', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfIncluir')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfIncluir', 'cpfIncluir', 'Incluir', 'S');
end^

execute block
as
declare variable F integer;
begin
  select ID_FORM from SIS_FORMULARIO where NM_FORM = 'frmCadastroGruposCusto' and ID_APLICATIVO = 1 into :F;
  if (F is null) then
  begin
    F = gen_id(GEN_SIS_FORMULARIO_NEG, -1);
    insert into SIS_FORMULARIO (ID_FORM, NM_FORM, DS_CAPTION, ID_APLICATIVO) values (:F, 'frmCadastroGruposCusto', 'Grupos de Custo', 1);
  end
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfAlterar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfAlterar', 'cpfAlterar', 'Alterar', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfConsulta')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfConsulta', 'cpfConsulta', 'Consulta', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfExcluir')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfExcluir', 'cpfExcluir', 'Excluir', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfExportaExcel')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfExportaExcel', 'cpfExportaExcel', 'Exportar para Excel', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfIncluir')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfIncluir', 'cpfIncluir', 'Incluir', 'S');
end^

execute block
as
declare variable F integer;
begin
  select ID_FORM from SIS_FORMULARIO where NM_FORM = 'frmCadastroGruposMotivo' and ID_APLICATIVO = 1 into :F;
  if (F is null) then
  begin
    F = gen_id(GEN_SIS_FORMULARIO_NEG, -1);
    insert into SIS_FORMULARIO (ID_FORM, NM_FORM, DS_CAPTION, ID_APLICATIVO) values (:F, 'frmCadastroGruposMotivo', 'Grupos de Motivo do Financeiro', 1);
  end
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfAlterar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfAlterar', 'cpfAlterar', 'Alterar', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfConsulta')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfConsulta', 'cpfConsulta', 'Consulta', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfExcluir')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfExcluir', 'cpfExcluir', 'Excluir', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfExportaExcel')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfExportaExcel', 'cpfExportaExcel', 'Exportar para Excel', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfIncluir')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfIncluir', 'cpfIncluir', 'Incluir', 'S');
end^

execute block
as
declare variable F integer;
begin
  select ID_FORM from SIS_FORMULARIO where NM_FORM = 'frmCadastroImpressoras' and ID_APLICATIVO = 1 into :F;
  if (F is null) then
  begin
    F = gen_id(GEN_SIS_FORMULARIO_NEG, -1);
    insert into SIS_FORMULARIO (ID_FORM, NM_FORM, DS_CAPTION, ID_APLICATIVO) values (:F, 'frmCadastroImpressoras', 'Modelos de Documentos', 1);
  end
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnPesquisarImpressora')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnPesquisarImpressora', 'TSpeedButton', 'Selecionar Impressora', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfAlterar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfAlterar', 'cpfAlterar', 'Alterar', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfConsulta')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfConsulta', 'cpfConsulta', 'Consulta', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfExcluir')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfExcluir', 'cpfExcluir', 'Excluir', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfExportaExcel')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfExportaExcel', 'cpfExportaExcel', 'Exportar para Excel', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfIncluir')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfIncluir', 'cpfIncluir', 'Incluir', 'S');
end^

execute block
as
declare variable F integer;
begin
  select ID_FORM from SIS_FORMULARIO where NM_FORM = 'frmCadastroModeloDuplicata' and ID_APLICATIVO = 1 into :F;
  if (F is null) then
  begin
    F = gen_id(GEN_SIS_FORMULARIO_NEG, -1);
    insert into SIS_FORMULARIO (ID_FORM, NM_FORM, DS_CAPTION, ID_APLICATIVO) values (:F, 'frmCadastroModeloDuplicata', 'Modelos de Duplicatas', 1);
  end
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnPesquisarImpressora')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnPesquisarImpressora', 'TSpeedButton', 'Selecione a Impressora', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfAlterar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfAlterar', 'cpfAlterar', 'Alterar', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfConsulta')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfConsulta', 'cpfConsulta', 'Consulta', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfExcluir')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfExcluir', 'cpfExcluir', 'Excluir', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfExportaExcel')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfExportaExcel', 'cpfExportaExcel', 'Exportar para Excel', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfIncluir')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfIncluir', 'cpfIncluir', 'Incluir', 'S');
end^

execute block
as
declare variable F integer;
begin
  select ID_FORM from SIS_FORMULARIO where NM_FORM = 'frmCadastroModosSolicitacao' and ID_APLICATIVO = 1 into :F;
  if (F is null) then
  begin
    F = gen_id(GEN_SIS_FORMULARIO_NEG, -1);
    insert into SIS_FORMULARIO (ID_FORM, NM_FORM, DS_CAPTION, ID_APLICATIVO) values (:F, 'frmCadastroModosSolicitacao', 'Modos de Solicitação', 1);
  end
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfAlterar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfAlterar', 'cpfAlterar', 'Alterar', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfConsulta')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfConsulta', 'cpfConsulta', 'Consulta', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfExcluir')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfExcluir', 'cpfExcluir', 'Excluir', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfExportaExcel')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfExportaExcel', 'cpfExportaExcel', 'Exportar para Excel', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfIncluir')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfIncluir', 'cpfIncluir', 'Incluir', 'S');
end^

execute block
as
declare variable F integer;
begin
  select ID_FORM from SIS_FORMULARIO where NM_FORM = 'frmCadastroMoedasEstrangeiras' and ID_APLICATIVO = 1 into :F;
  if (F is null) then
  begin
    F = gen_id(GEN_SIS_FORMULARIO_NEG, -1);
    insert into SIS_FORMULARIO (ID_FORM, NM_FORM, DS_CAPTION, ID_APLICATIVO) values (:F, 'frmCadastroMoedasEstrangeiras', 'Moedas Estrangeiras', 1);
  end
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnTabelaBancoCentral')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnTabelaBancoCentral', 'TBitBtn', 'Consultar Tabela do Banco Central', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfAlterar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfAlterar', 'cpfAlterar', 'Alterar', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfConsulta')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfConsulta', 'cpfConsulta', 'Consulta', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfExcluir')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfExcluir', 'cpfExcluir', 'Excluir', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfExportaExcel')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfExportaExcel', 'cpfExportaExcel', 'Exportar para Excel', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfIncluir')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfIncluir', 'cpfIncluir', 'Incluir', 'S');
end^

execute block
as
declare variable F integer;
begin
  select ID_FORM from SIS_FORMULARIO where NM_FORM = 'frmCadastroMotivoFinanceiro' and ID_APLICATIVO = 1 into :F;
  if (F is null) then
  begin
    F = gen_id(GEN_SIS_FORMULARIO_NEG, -1);
    insert into SIS_FORMULARIO (ID_FORM, NM_FORM, DS_CAPTION, ID_APLICATIVO) values (:F, 'frmCadastroMotivoFinanceiro', 'Motivos de Movimento Financeiro', 1);
  end
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnAlterarConta')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnAlterarConta', 'TBitBtn', 'Alterar (4)', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnConsultarGrupo')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnConsultarGrupo', 'TBitBtn', 'Consultar o Grupo de Motivo', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnExcluirConta')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnExcluirConta', 'TBitBtn', 'Excluir (4)', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnIncluirCentroCusto')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnIncluirCentroCusto', 'TBitBtn', 'Incluir um novo Centro de Custo', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnIncluirConta')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnIncluirConta', 'TBitBtn', 'Incluir (4)', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnIncluirGrupo')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnIncluirGrupo', 'TBitBtn', 'Incluir novo Grupo de Motivo', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfAlterar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfAlterar', 'cpfAlterar', 'Alterar', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfConsulta')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfConsulta', 'cpfConsulta', 'Consulta', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfExcluir')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfExcluir', 'cpfExcluir', 'Excluir', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfExportaExcel')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfExportaExcel', 'cpfExportaExcel', 'Exportar para Excel', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfIncluir')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfIncluir', 'cpfIncluir', 'Incluir', 'S');
end^

execute block
as
declare variable F integer;
begin
  select ID_FORM from SIS_FORMULARIO where NM_FORM = 'frmCadastroPais' and ID_APLICATIVO = 1 into :F;
  if (F is null) then
  begin
    F = gen_id(GEN_SIS_FORMULARIO_NEG, -1);
    insert into SIS_FORMULARIO (ID_FORM, NM_FORM, DS_CAPTION, ID_APLICATIVO) values (:F, 'frmCadastroPais', 'Países', 1);
  end
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnProcuraCodigoPais')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnProcuraCodigoPais', 'TBitBtn', 'Pesquisar Código do BACEN', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfAlterar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfAlterar', 'cpfAlterar', 'Alterar', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfConsulta')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfConsulta', 'cpfConsulta', 'Consulta', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfExcluir')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfExcluir', 'cpfExcluir', 'Excluir', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfExportaExcel')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfExportaExcel', 'cpfExportaExcel', 'Exportar para Excel', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfIncluir')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfIncluir', 'cpfIncluir', 'Incluir', 'S');
end^

execute block
as
declare variable F integer;
begin
  select ID_FORM from SIS_FORMULARIO where NM_FORM = 'frmCadastroParametros' and ID_APLICATIVO = 1 into :F;
  if (F is null) then
  begin
    F = gen_id(GEN_SIS_FORMULARIO_NEG, -1);
    insert into SIS_FORMULARIO (ID_FORM, NM_FORM, DS_CAPTION, ID_APLICATIVO) values (:F, 'frmCadastroParametros', 'Configurações Gerais', 1);
  end
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'BitBtn1')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'BitBtn1', 'TBitBtn', 'Selecionar Imagem', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'BitBtn19')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'BitBtn19', 'TBitBtn', 'Capturar LInk da Pasta GED', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'BitBtn2')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'BitBtn2', 'TBitBtn', 'Selecionar a Pasta GED', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'BitBtn3')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'BitBtn3', 'TBitBtn', 'Manual de Instruções', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'BitBtn35')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'BitBtn35', 'TBitBtn', 'Desativar', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btEditar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btEditar', 'TBitBtn', 'Editar Texto do E-mail', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnAbrirLink1')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnAbrirLink1', 'TBitBtn', 'Abrir', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnAbrirLink2')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnAbrirLink2', 'TBitBtn', 'Abrir', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnAbrirLink3')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnAbrirLink3', 'TBitBtn', 'Abrir', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnAbrirLink4')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnAbrirLink4', 'TBitBtn', 'Abrir', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnAbrirLink5')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnAbrirLink5', 'TBitBtn', 'Abrir', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnAbrirLink6')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnAbrirLink6', 'TBitBtn', 'Abrir', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnAbrirLink7')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnAbrirLink7', 'TBitBtn', 'Abrir', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnAbrirLink8')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnAbrirLink8', 'TBitBtn', 'Abrir', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnAbrirLink9')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnAbrirLink9', 'TBitBtn', 'Abrir', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnAbrirPasta1')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnAbrirPasta1', 'TBitBtn', 'Abrir Pasta (1)', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnAbrirPasta10')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnAbrirPasta10', 'TBitBtn', 'Abrir Pasta (10)', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnAbrirPasta11')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnAbrirPasta11', 'TBitBtn', 'Abrir Pasta (11)', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnAbrirPasta2')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnAbrirPasta2', 'TBitBtn', 'Abrir Pasta (2)', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnAbrirPasta3')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnAbrirPasta3', 'TBitBtn', 'Abrir Pasta (3)', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnAbrirPasta4')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnAbrirPasta4', 'TBitBtn', 'Abrir Pasta (4)', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnAbrirPasta5')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnAbrirPasta5', 'TBitBtn', 'Abrir Pasta (5)', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnAbrirPasta6')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnAbrirPasta6', 'TBitBtn', 'Abrir Pasta (6)', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnAbrirPasta7')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnAbrirPasta7', 'TBitBtn', 'Abrir Pasta (7)', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnAbrirPasta8')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnAbrirPasta8', 'TBitBtn', 'Abrir Pasta (8)', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnAbrirPasta9')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnAbrirPasta9', 'TBitBtn', 'Abrir Pasta (9)', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnAbrirPastaGED')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnAbrirPastaGED', 'TBitBtn', 'Abrir pasta GED', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnConsultarLogEvento')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnConsultarLogEvento', 'TBitBtn', 'Consultar Log de Eventos', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnEditarTextoEmailAvisoVencto')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnEditarTextoEmailAvisoVencto', 'TBitBtn', 'Editar Texto do Aviso', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnFechar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnFechar', 'TBitBtn', 'Fechar', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnPesquisarNaturezaAppForcaVenda')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnPesquisarNaturezaAppForcaVenda', 'TBitBtn', 'Pesquisar Natureza de Operacao (2)', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnPesquisarNaturezaOperacao')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnPesquisarNaturezaOperacao', 'TBitBtn', 'Pesquisar Natureza de Operacao', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnSelecionar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnSelecionar', 'TBitBtn', 'Selecionar Logo Marca', 'S');
end^

execute block
as
declare variable F integer;
begin
  select ID_FORM from SIS_FORMULARIO where NM_FORM = 'frmCadastroPessoas' and ID_APLICATIVO = 1 into :F;
  if (F is null) then
  begin
    F = gen_id(GEN_SIS_FORMULARIO_NEG, -1);
    insert into SIS_FORMULARIO (ID_FORM, NM_FORM, DS_CAPTION, ID_APLICATIVO) values (:F, 'frmCadastroPessoas', 'Pessoas', 1);
  end
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'BitBtn10')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'BitBtn10', 'TBitBtn', 'Incluir (3)', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'BitBtn2')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'BitBtn2', 'TBitBtn', 'Incluir uma nova opção de situação', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'BitBtn4')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'BitBtn4', 'TBitBtn', 'Incluir uma nova Atividade', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'BitBtn6')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'BitBtn6', 'TBitBtn', 'Incluir um novo Grupo Financeiro', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'BitBtn9')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'BitBtn9', 'TBitBtn', 'Excluir (3)', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'BtnContato')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'BtnContato', 'TBitBtn', 'Incluir (1)', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'BtnEndereco')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'BtnEndereco', 'TBitBtn', 'Incluir (2)', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'BtnExcluiContato')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'BtnExcluiContato', 'TBitBtn', 'Excluir (1)', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'BtnExcluirEndereco')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'BtnExcluirEndereco', 'TBitBtn', 'Excluir (2)', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'BtnIncluirOcorrencia')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'BtnIncluirOcorrencia', 'TBitBtn', 'Incluir uma nova Ocorrência da Pessoa', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'BtnOcorrencias')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'BtnOcorrencias', 'TBitBtn', 'Ocorrências', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'FilenameEdit1')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'FilenameEdit1', 'TBitBtn', 'Selecionar Documento Anexo', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'Image23')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'Image23', 'TSpeedButton', '?', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btn(2A) Documentação')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btn(2A) Documentação', 'TSpeedButton', '(2A) Documentação', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btn(2B) Tributação')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btn(2B) Tributação', 'TSpeedButton', '(2B) Tributação', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btn(2C) Situação de Crédito')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btn(2C) Situação de Crédito', 'TSpeedButton', '(2C) Situação de Crédito', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btn(2D) Perfil Comercial')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btn(2D) Perfil Comercial', 'TSpeedButton', '(2D) Perfil Comercial', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btn(2E) Operações Comerciais')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btn(2E) Operações Comerciais', 'TSpeedButton', '(2E) Operações Comerciais', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btn(2F) Comissão de Venda')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btn(2F) Comissão de Venda', 'TSpeedButton', '(2F) Comissão de Venda', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btn(2G) Outras Informações')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btn(2G) Outras Informações', 'TSpeedButton', '(2G) Outras Informações', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btn(3A) Fornecedor')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btn(3A) Fornecedor', 'TSpeedButton', '(3A) Fornecedor', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btn(3B) Vendedor')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btn(3B) Vendedor', 'TSpeedButton', '(3B) Vendedor', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btn(3C) Motorista')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btn(3C) Motorista', 'TSpeedButton', '(3C) Motorista', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btn(3D) Transportador')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btn(3D) Transportador', 'TSpeedButton', '(3D) Transportador', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btn(3E) Nossa empresa')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btn(3E) Nossa empresa', 'TSpeedButton', '(3E) Nossa empresa', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btn(4A) Financeiro')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btn(4A) Financeiro', 'TSpeedButton', '(4A) Financeiro', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btn(4B) Pagamentos')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btn(4B) Pagamentos', 'TSpeedButton', '(4B) Pagamentos', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btn(4C) Serviços')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btn(4C) Serviços', 'TSpeedButton', '(4C) Serviços', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btn(4D) Contrato')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btn(4D) Contrato', 'TSpeedButton', '(4D) Contrato', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btn(4E) Cidades Atendidas')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btn(4E) Cidades Atendidas', 'TSpeedButton', '(4E) Cidades Atendidas', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btn(4F) Integração')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btn(4F) Integração', 'TSpeedButton', '(4F) Integração', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btn(4G) Contabilidade')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btn(4G) Contabilidade', 'TSpeedButton', '(4G) Contabilidade', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnAlterar (2B) Tributação')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnAlterar (2B) Tributação', 'TBitBtn', 'Alterar (2B) Tributação', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnAlterar (2C) Situação de Crédito')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnAlterar (2C) Situação de Crédito', 'TBitBtn', 'Alterar (2C) Situação de Crédito', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnAlterar (2D) Perfil Comercial')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnAlterar (2D) Perfil Comercial', 'TBitBtn', 'Alterar (2D) Perfil Comercial', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnAlterar (2E) Operações Comerciais')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnAlterar (2E) Operações Comerciais', 'TBitBtn', 'Alterar (2E) Operações Comerciais', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnAlterar (2F) Comissão de Venda')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnAlterar (2F) Comissão de Venda', 'TBitBtn', 'Alterar (2F) Comissão de Venda', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnAlterar (2G) Outras Informações')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnAlterar (2G) Outras Informações', 'TBitBtn', 'Alterar (2G) Outras Informações', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnAlterar (3A) Fornecedor')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnAlterar (3A) Fornecedor', 'TBitBtn', 'Alterar (3A) Fornecedor', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnAlterar (3B) Vendedor')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnAlterar (3B) Vendedor', 'TBitBtn', 'Alterar (3B) Vendedor', 'S');
end^

execute block
as
declare variable F integer;
begin
  select ID_FORM from SIS_FORMULARIO where NM_FORM = 'frmCadastroPessoas' and ID_APLICATIVO = 1 into :F;
  if (F is null) then
  begin
    F = gen_id(GEN_SIS_FORMULARIO_NEG, -1);
    insert into SIS_FORMULARIO (ID_FORM, NM_FORM, DS_CAPTION, ID_APLICATIVO) values (:F, 'frmCadastroPessoas', 'Pessoas', 1);
  end
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnAlterar (3C) Motorista')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnAlterar (3C) Motorista', 'TBitBtn', 'Alterar (3C) Motorista', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnAlterar (3D) Transportador')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnAlterar (3D) Transportador', 'TBitBtn', 'Alterar (3D) Transportador', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnAlterar (3E) Nossa empresa')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnAlterar (3E) Nossa empresa', 'TBitBtn', 'Alterar Dados da Nossa Zodurad', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnAlterar (4A) Financeiro')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnAlterar (4A) Financeiro', 'TBitBtn', 'Alterar (4A) Financeiro', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnAlterar (4B) Pagamentos')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnAlterar (4B) Pagamentos', 'TBitBtn', 'Alterar (4B) Pagamentos', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnAlterar (4C) Serviços')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnAlterar (4C) Serviços', 'TBitBtn', 'Alterar (4C) Serviços', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnAlterar (4D) Contrato')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnAlterar (4D) Contrato', 'TBitBtn', 'Alterar (4D) Contrato', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnAlterar (4E) Cidades Atendidas')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnAlterar (4E) Cidades Atendidas', 'TBitBtn', 'Alterar (4E) Cidades Atendidas', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnAlterar (4F) Integração')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnAlterar (4F) Integração', 'TBitBtn', 'Alterar (4F) Integração', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnAlterar (4G) Contabilidade')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnAlterar (4G) Contabilidade', 'TBitBtn', 'Alterar (4G) Contabilidade', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnAlterar Documentação PF')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnAlterar Documentação PF', 'TBitBtn', 'Alterar Documentação PF', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnAlterar Documentação PJ')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnAlterar Documentação PJ', 'TBitBtn', 'Alterar Documentação PJ', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnAlterarCodigoContaContabil')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnAlterarCodigoContaContabil', 'TBitBtn', 'Alterar (4)', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnAlterarCodigoSistemaAuvo')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnAlterarCodigoSistemaAuvo', 'TSpeedButton', 'Alterar', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnAlterarDadosGerais')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnAlterarDadosGerais', 'TBitBtn', 'Alterar Dados Gerais', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnAtualizarMensagemAPI')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnAtualizarMensagemAPI', 'TBitBtn', 'Atualizar no APP', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnCadastro')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnCadastro', 'TBitBtn', 'Imprimir Ficha Cadastral', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnConfigUninfe')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnConfigUninfe', 'TBitBtn', 'Configurações do UniNFe', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnConsultaDocumento')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnConsultaDocumento', 'TBitBtn', 'Abrir Documento Anexo', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnConsultaSite')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnConsultaSite', 'TBitBtn', 'Abrir Web Site', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnConsultarCCC')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnConsultarCCC', 'TBitBtn', 'Consultar CCC', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnConsultarCNPJ')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnConsultarCNPJ', 'TBitBtn', 'Consultar CNPJ', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnConsultarCPF')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnConsultarCPF', 'TBitBtn', 'Consultar CPF', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnConsultarCidade')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnConsultarCidade', 'TBitBtn', 'Consultar Cidade', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnConsultarFormaPagto')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnConsultarFormaPagto', 'TBitBtn', 'Consultar Forma de Pagto', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnConsultarIE')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnConsultarIE', 'TBitBtn', 'Consultar Sintegra', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnConsultarLogEvento')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnConsultarLogEvento', 'TBitBtn', 'Consultar Log de Eventos', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnConsultarPlanoPagto')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnConsultarPlanoPagto', 'TBitBtn', 'Consultar Plano de Pagamento', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnConsultarRegiao')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnConsultarRegiao', 'TBitBtn', 'Consultar Região', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnConsultarRegiao2')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnConsultarRegiao2', 'TBitBtn', 'Consultar Região 2', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnConsultarSimplesSIMEI')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnConsultarSimplesSIMEI', 'TBitBtn', 'Consultar Simples / SIMEI', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnConsultarSistemaAuvo')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnConsultarSistemaAuvo', 'TBitBtn', 'Consultar cadastro no Sistema Auvo', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnConsultarSuframa')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnConsultarSuframa', 'TBitBtn', 'Consultar SUFRAMA (1)', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnConsultarSuframa2')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnConsultarSuframa2', 'TBitBtn', 'Consultar SUFRAMA (2)', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnConsultarTabelaPreco')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnConsultarTabelaPreco', 'TBitBtn', 'Consultar os produtos desta tabela de preço', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnContaCobranca')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnContaCobranca', 'TBitBtn', 'Consultar Conta p/ Cobrança', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnCopiarCodigoExternoAuvo')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnCopiarCodigoExternoAuvo', 'TSpeedButton', 'Copiar', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnCopiarEmail')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnCopiarEmail', 'TBitBtn', 'Copiar e-mail', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnCriarTabelaPreco')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnCriarTabelaPreco', 'TBitBtn', 'Criar tabela de preço para esta pessoa', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnDesmarcarCategoriaEmpresaPessoa')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnDesmarcarCategoriaEmpresaPessoa', 'TBitBtn', 'Retirar a Categoria Nossa Zodurad desta pessoa', 'S');
end^

execute block
as
declare variable F integer;
begin
  select ID_FORM from SIS_FORMULARIO where NM_FORM = 'frmCadastroPessoas' and ID_APLICATIVO = 1 into :F;
  if (F is null) then
  begin
    F = gen_id(GEN_SIS_FORMULARIO_NEG, -1);
    insert into SIS_FORMULARIO (ID_FORM, NM_FORM, DS_CAPTION, ID_APLICATIVO) values (:F, 'frmCadastroPessoas', 'Pessoas', 1);
  end
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnDuplicar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnDuplicar', 'TBitBtn', 'Copiar os dados desta Pessoa', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnEnderecoAnterior')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnEnderecoAnterior', 'TSpeedButton', 'Endereço Anterior', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnEnderecoSeguinte')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnEnderecoSeguinte', 'TSpeedButton', 'Endereço Seguinte', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnEnderecos')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnEnderecos', 'TBitBtn', 'Alterar (2)', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnExcluirCodigoContaContabil')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnExcluirCodigoContaContabil', 'TBitBtn', 'Excluir (4)', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnExcluirFoto')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnExcluirFoto', 'TBitBtn', 'Excluir Logo / Foto', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnExcluirPessoaAPI')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnExcluirPessoaAPI', 'TBitBtn', 'Excluir no APP', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnExcluirTabelaPreco')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnExcluirTabelaPreco', 'TBitBtn', 'Excluir tabela de preço desta pessoa', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnFichaFinanceira')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnFichaFinanceira', 'TBitBtn', 'Ficha Financeira', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnFonesContatos')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnFonesContatos', 'TBitBtn', 'Alterar (1)', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnGerarCodigo')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnGerarCodigo', 'TBitBtn', 'Gerar Novo Código', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnHistoricoCompras')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnHistoricoCompras', 'TBitBtn', 'Histórico de Compras', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnHistoricoVendas')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnHistoricoVendas', 'TBitBtn', 'Histórico de Vendas', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnIncluirCodigoContaContabil')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnIncluirCodigoContaContabil', 'TBitBtn', 'Incluir (4)', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnIncluirFoto')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnIncluirFoto', 'TBitBtn', 'Incluir Logo / Foto', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnIncluirRegiao')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnIncluirRegiao', 'TBitBtn', 'Incluir uma nova Região', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnIncluirRegiao2')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnIncluirRegiao2', 'TBitBtn', 'Incluir uma nova Região 2', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnIncluirSistemaAuvo')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnIncluirSistemaAuvo', 'TBitBtn', 'Incluir este Cliente no Sistema Auvo', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnIncluirTabelaPreco')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnIncluirTabelaPreco', 'TBitBtn', 'Incluir produto nesta tabela de preço', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnIncluirTarefa')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnIncluirTarefa', 'TBitBtn', 'Incluir uma nova Tarefa da Pessoa', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnInclusaoRapidaPessoa')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnInclusaoRapidaPessoa', 'TBitBtn', 'Inclusão Rápida de PJ', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnInformacoesSPED')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnInformacoesSPED', 'TBitBtn', 'Informações para EFD', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnInscricaoEstadualST')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnInscricaoEstadualST', 'TBitBtn', 'Inscrições Estaduais / ST', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnMarcarCategoriaEmpresaPessoa')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnMarcarCategoriaEmpresaPessoa', 'TBitBtn', 'Atribuir a Categoria Nossa Zodurad para esta pessoa', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnMostrarFoto')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnMostrarFoto', 'TBitBtn', 'Mostrar Logo / Foto', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnPesquisaServico')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnPesquisaServico', 'TSpeedButton', 'Pesquisar Serviço', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnPesquisarNaturezaOperacao')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnPesquisarNaturezaOperacao', 'TSpeedButton', 'Pesquisar Natureza de Operacao', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnPesquisarNaturezaOperacaoTransp')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnPesquisarNaturezaOperacaoTransp', 'TSpeedButton', 'Pesquisar Natureza de Operacao', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnTarefas')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnTarefas', 'TBitBtn', 'Tarefas', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnTutorial1')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnTutorial1', 'TSpeedButton', '?', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnTutorial10')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnTutorial10', 'TSpeedButton', '?', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnTutorial11')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnTutorial11', 'TSpeedButton', '?', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnTutorial12')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnTutorial12', 'TSpeedButton', '?', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnTutorial13')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnTutorial13', 'TSpeedButton', '?', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnTutorial14')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnTutorial14', 'TSpeedButton', '?', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnTutorial15')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnTutorial15', 'TSpeedButton', '?', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnTutorial16')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnTutorial16', 'TSpeedButton', '?', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnTutorial17')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnTutorial17', 'TSpeedButton', '?', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnTutorial18')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnTutorial18', 'TSpeedButton', '?', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnTutorial19')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnTutorial19', 'TSpeedButton', '?', 'S');
end^

execute block
as
declare variable F integer;
begin
  select ID_FORM from SIS_FORMULARIO where NM_FORM = 'frmCadastroPessoas' and ID_APLICATIVO = 1 into :F;
  if (F is null) then
  begin
    F = gen_id(GEN_SIS_FORMULARIO_NEG, -1);
    insert into SIS_FORMULARIO (ID_FORM, NM_FORM, DS_CAPTION, ID_APLICATIVO) values (:F, 'frmCadastroPessoas', 'Pessoas', 1);
  end
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnTutorial2')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnTutorial2', 'TSpeedButton', '?', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnTutorial20')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnTutorial20', 'TSpeedButton', '?', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnTutorial2PJ')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnTutorial2PJ', 'TSpeedButton', '?', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnTutorial3')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnTutorial3', 'TSpeedButton', '?', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnTutorial4')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnTutorial4', 'TSpeedButton', '?', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnTutorial5')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnTutorial5', 'TSpeedButton', '?', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnTutorial6')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnTutorial6', 'TSpeedButton', '?', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnTutorial7')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnTutorial7', 'TSpeedButton', '?', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnTutorial8')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnTutorial8', 'TSpeedButton', '?', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnTutorial9')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnTutorial9', 'TSpeedButton', '?', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnValidarNFe')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnValidarNFe', 'TBitBtn', 'Validar o cadastro para NF-e', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnValidarProximosDias')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnValidarProximosDias', 'TBitBtn', 'Validar para os próximos dias', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnVerMapa')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnVerMapa', 'TBitBtn', 'Ver no Mapa', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnVerificarCadastroReceitaFederal')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnVerificarCadastroReceitaFederal', 'TBitBtn', 'Atualizar Cadastro com a Receita Federal', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfAlterar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfAlterar', 'cpfAlterar', 'Alterar', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfConsulta')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfConsulta', 'cpfConsulta', 'Consulta', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfExcluir')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfExcluir', 'cpfExcluir', 'Excluir', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfExportaExcel')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfExportaExcel', 'cpfExportaExcel', 'Exportar para Excel', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfIncluir')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfIncluir', 'cpfIncluir', 'Incluir', 'S');
end^

execute block
as
declare variable F integer;
begin
  select ID_FORM from SIS_FORMULARIO where NM_FORM = 'frmCadastroPlanosPagamento' and ID_APLICATIVO = 1 into :F;
  if (F is null) then
  begin
    F = gen_id(GEN_SIS_FORMULARIO_NEG, -1);
    insert into SIS_FORMULARIO (ID_FORM, NM_FORM, DS_CAPTION, ID_APLICATIVO) values (:F, 'frmCadastroPlanosPagamento', 'Planos de Pagamento', 1);
  end
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnAtualizarApp')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnAtualizarApp', 'TBitBtn', 'Atualizar no APP', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnExcluirApp')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnExcluirApp', 'TBitBtn', 'Excluir no APP', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfAlterar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfAlterar', 'cpfAlterar', 'Alterar', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfConsulta')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfConsulta', 'cpfConsulta', 'Consulta', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfExcluir')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfExcluir', 'cpfExcluir', 'Excluir', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfExportaExcel')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfExportaExcel', 'cpfExportaExcel', 'Exportar para Excel', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfIncluir')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfIncluir', 'cpfIncluir', 'Incluir', 'S');
end^

execute block
as
declare variable F integer;
begin
  select ID_FORM from SIS_FORMULARIO where NM_FORM = 'frmCadastroProdutos' and ID_APLICATIVO = 1 into :F;
  if (F is null) then
  begin
    F = gen_id(GEN_SIS_FORMULARIO_NEG, -1);
    insert into SIS_FORMULARIO (ID_FORM, NM_FORM, DS_CAPTION, ID_APLICATIVO) values (:F, 'frmCadastroProdutos', 'Produtos', 1);
  end
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnAcessarAbaAnexos')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnAcessarAbaAnexos', 'TBitBtn', 'Acessar a aba Anexos', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnAcessarAbaCodigos')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnAcessarAbaCodigos', 'TBitBtn', 'Acessar a aba Códigos', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnAcessarAbaCompra')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnAcessarAbaCompra', 'TBitBtn', 'Acessar a aba Compra', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnAcessarAbaEspecificacoes')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnAcessarAbaEspecificacoes', 'TBitBtn', 'Acessar a aba Especifcações', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnAcessarAbaEstoque')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnAcessarAbaEstoque', 'TBitBtn', 'Acessar a aba Estoque', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnAcessarAbaFornecedor')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnAcessarAbaFornecedor', 'TBitBtn', 'Acessar a aba Fornecedores', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnAcessarAbaTributacao')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnAcessarAbaTributacao', 'TBitBtn', 'Acessar a aba Tributação', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnAcessarAbaVenda')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnAcessarAbaVenda', 'TBitBtn', 'Acessar a aba Venda', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnAcessarConteudoPreco')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnAcessarConteudoPreco', 'TBitBtn', 'Acessar o conteúdo de Preços', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnAlterarAnexos')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnAlterarAnexos', 'TBitBtn', 'Alterar Anexos', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnAlterarCodigo')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnAlterarCodigo', 'TBitBtn', 'Alterar (3)', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnAlterarCompra')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnAlterarCompra', 'TBitBtn', 'Alterar Compra', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnAlterarControleLote')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnAlterarControleLote', 'TBitBtn', 'Alterar Estoque / Controle de Lote', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnAlterarDadosGerais')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnAlterarDadosGerais', 'TBitBtn', 'Alterar Dados Gerais', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnAlterarEspecificacoesGerais')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnAlterarEspecificacoesGerais', 'TBitBtn', 'Alterar Especificações / Especificações Gerais', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnAlterarEstoqueAtual')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnAlterarEstoqueAtual', 'TBitBtn', 'Alterar Estoque / Estoque Atual', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnAlterarEstoqueConfiguracoes')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnAlterarEstoqueConfiguracoes', 'TBitBtn', 'Alterar Estoque / Configurações', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnAlterarFornecedorProduto')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnAlterarFornecedorProduto', 'TBitBtn', 'Alterar (2)', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnAlterarFornecedores')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnAlterarFornecedores', 'TBitBtn', 'Alterar Fornecedores', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnAlterarPrecoQtd')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnAlterarPrecoQtd', 'TBitBtn', 'Alterar (1)', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnAlterarPrecos')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnAlterarPrecos', 'TBitBtn', 'Alterar Preços', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnAlterarTextosComplementares')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnAlterarTextosComplementares', 'TBitBtn', 'Alterar Especificações / Textos Complementares', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnAlterarTributacaoInformacoesGerais')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnAlterarTributacaoInformacoesGerais', 'TBitBtn', 'Alterar Tributação / Informações Gerais', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnAlterarTributacaoOutrasClassificacoes')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnAlterarTributacaoOutrasClassificacoes', 'TBitBtn', 'Alterar Tributação / Outras Classificações', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnAlterarTributacaoPisCofins')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnAlterarTributacaoPisCofins', 'TBitBtn', 'Alterar Tributação / PIS / COFINS', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnAlterarVenda')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnAlterarVenda', 'TBitBtn', 'Alterar Venda', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnAtualizarEntradaPrevistaProdutoAPI')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnAtualizarEntradaPrevistaProdutoAPI', 'TBitBtn', 'Atualizar Entradas Previstas no APP', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnAtualizarEstoqueProdutoAPI')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnAtualizarEstoqueProdutoAPI', 'TBitBtn', 'Atualizar Estoque no APP', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnAtualizarProdutoAPI')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnAtualizarProdutoAPI', 'TBitBtn', 'Atualizar no APP', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnConsultarAnexo')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnConsultarAnexo', 'TBitBtn', 'Consultar Documento / Site', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnConsultarFornecedor')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnConsultarFornecedor', 'TBitBtn', 'Consultar', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnConsultarLogEvento')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnConsultarLogEvento', 'TBitBtn', 'Consultar Log de Eventos', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnConsultarOcorrencias')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnConsultarOcorrencias', 'TBitBtn', 'Consultar Ocorrências', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnConsultarOutrasTabelas')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnConsultarOutrasTabelas', 'TBitBtn', 'Consultar Outras Tabelas de Preço', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnDemandaEstoque')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnDemandaEstoque', 'TBitBtn', 'Consultar Demanda e Estoque', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnDuplicar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnDuplicar', 'TBitBtn', 'Duplicar este Produto', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnExcluiCodigo')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnExcluiCodigo', 'TBitBtn', 'Excluir (3)', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnExcluirEPI')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnExcluirEPI', 'TBitBtn', 'Excluir (5)', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnExcluirFornecedor')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnExcluirFornecedor', 'TBitBtn', 'Excluir (2)', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnExcluirPrecoQtd')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnExcluirPrecoQtd', 'TBitBtn', 'Excluir (1)', 'S');
end^

execute block
as
declare variable F integer;
begin
  select ID_FORM from SIS_FORMULARIO where NM_FORM = 'frmCadastroProdutos' and ID_APLICATIVO = 1 into :F;
  if (F is null) then
  begin
    F = gen_id(GEN_SIS_FORMULARIO_NEG, -1);
    insert into SIS_FORMULARIO (ID_FORM, NM_FORM, DS_CAPTION, ID_APLICATIVO) values (:F, 'frmCadastroProdutos', 'Produtos', 1);
  end
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnExcluirProdutoAPI')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnExcluirProdutoAPI', 'TBitBtn', 'Excluir no APP', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnExcluirSinalizacaoRisco')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnExcluirSinalizacaoRisco', 'TBitBtn', 'Excluir (4)', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnFichaTecnica')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnFichaTecnica', 'TBitBtn', 'Ficha Técnica', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnGerarCodigo')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnGerarCodigo', 'TBitBtn', 'Gerar novo Código Interno', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnHistoricoCompras')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnHistoricoCompras', 'TBitBtn', 'Consultar Histórico de Compras', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnHistoricoVendas')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnHistoricoVendas', 'TBitBtn', 'Consultar Histórico de Vendas', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnImprimirEtiqueta')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnImprimirEtiqueta', 'TBitBtn', 'Imprimir Etiqueta', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnIncluirCodigo')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnIncluirCodigo', 'TBitBtn', 'Incluir (3)', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnIncluirEPI')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnIncluirEPI', 'TBitBtn', 'Incluir (5)', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnIncluirFornecedor')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnIncluirFornecedor', 'TBitBtn', 'Incluir (2)', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnIncluirFoto')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnIncluirFoto', 'TBitBtn', 'Incluir Foto', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnIncluirOcorrencia')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnIncluirOcorrencia', 'TBitBtn', 'Incluir Nova Ocorrência', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnIncluirPrecoQtd')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnIncluirPrecoQtd', 'TBitBtn', 'Incluir (1)', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnIncluirSinalizacaoRisco')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnIncluirSinalizacaoRisco', 'TBitBtn', 'Incluir (4)', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnManterCusto')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnManterCusto', 'TBitBtn', 'Manter o preço de custo atual', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnMostrarFoto')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnMostrarFoto', 'TBitBtn', 'Mostrar Foto', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnMostrarFotoAnexo')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnMostrarFotoAnexo', 'TBitBtn', 'Mostrar Foto', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnPesquisarProdutoSubstituto')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnPesquisarProdutoSubstituto', 'TBitBtn', 'Pesquisar Produto', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnResumoMovimentos')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnResumoMovimentos', 'TBitBtn', 'Consultar Resumo dos Movimentos', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnSelecionarAnexo')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnSelecionarAnexo', 'TBitBtn', 'Selecionar Documento Anexo', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfAlterar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfAlterar', 'cpfAlterar', 'Alterar', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfConsulta')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfConsulta', 'cpfConsulta', 'Consulta', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfExcluir')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfExcluir', 'cpfExcluir', 'Excluir', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfExportaExcel')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfExportaExcel', 'cpfExportaExcel', 'Exportar para Excel', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfIncluir')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfIncluir', 'cpfIncluir', 'Incluir', 'S');
end^

execute block
as
declare variable F integer;
begin
  select ID_FORM from SIS_FORMULARIO where NM_FORM = 'frmCadastroServicos' and ID_APLICATIVO = 1 into :F;
  if (F is null) then
  begin
    F = gen_id(GEN_SIS_FORMULARIO_NEG, -1);
    insert into SIS_FORMULARIO (ID_FORM, NM_FORM, DS_CAPTION, ID_APLICATIVO) values (:F, 'frmCadastroServicos', 'Serviços', 1);
  end
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'BitBtn1')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'BitBtn1', 'TBitBtn', 'Consultar a Lei Complementar 116/03', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'BitBtn2')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'BitBtn2', 'TBitBtn', 'Consultar Tabela NBS', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'BitBtn3')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'BitBtn3', 'TBitBtn', 'Novo Centro de Custo', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'BitBtn4')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'BitBtn4', 'TBitBtn', 'Consultar Centro de Custo', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'Btn_TipoProduto')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'Btn_TipoProduto', 'TBitBtn', 'Novo Grupo', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnConsultaGrupo')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnConsultaGrupo', 'TBitBtn', 'Consultar Grupo', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnConsultarListaServico')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnConsultarListaServico', 'TBitBtn', 'Consultar Lista de Serviços', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfAlterar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfAlterar', 'cpfAlterar', 'Alterar', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfConsulta')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfConsulta', 'cpfConsulta', 'Consulta', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfExcluir')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfExcluir', 'cpfExcluir', 'Excluir', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfExportaExcel')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfExportaExcel', 'cpfExportaExcel', 'Exportar para Excel', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfIncluir')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfIncluir', 'cpfIncluir', 'Incluir', 'S');
end^

execute block
as
declare variable F integer;
begin
  select ID_FORM from SIS_FORMULARIO where NM_FORM = 'frmCadastroSinalizacaoRisco' and ID_APLICATIVO = 1 into :F;
  if (F is null) then
  begin
    F = gen_id(GEN_SIS_FORMULARIO_NEG, -1);
    insert into SIS_FORMULARIO (ID_FORM, NM_FORM, DS_CAPTION, ID_APLICATIVO) values (:F, 'frmCadastroSinalizacaoRisco', 'Sinalizações de Risco', 1);
  end
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnSelecionarImagem')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnSelecionarImagem', 'TBitBtn', 'Escolher Imagem', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfAlterar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfAlterar', 'cpfAlterar', 'Alterar', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfConsulta')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfConsulta', 'cpfConsulta', 'Consulta', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfExcluir')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfExcluir', 'cpfExcluir', 'Excluir', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfExportaExcel')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfExportaExcel', 'cpfExportaExcel', 'Exportar para Excel', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfIncluir')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfIncluir', 'cpfIncluir', 'Incluir', 'S');
end^

execute block
as
declare variable F integer;
begin
  select ID_FORM from SIS_FORMULARIO where NM_FORM = 'frmCadastroTipoCobranca' and ID_APLICATIVO = 1 into :F;
  if (F is null) then
  begin
    F = gen_id(GEN_SIS_FORMULARIO_NEG, -1);
    insert into SIS_FORMULARIO (ID_FORM, NM_FORM, DS_CAPTION, ID_APLICATIVO) values (:F, 'frmCadastroTipoCobranca', 'Tabela de Contas para Cobrança', 1);
  end
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfAlterar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfAlterar', 'cpfAlterar', 'Alterar', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfConsulta')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfConsulta', 'cpfConsulta', 'Consulta', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfExcluir')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfExcluir', 'cpfExcluir', 'Excluir', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfExportaExcel')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfExportaExcel', 'cpfExportaExcel', 'Exportar para Excel', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfIncluir')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfIncluir', 'cpfIncluir', 'Incluir', 'S');
end^

execute block
as
declare variable F integer;
begin
  select ID_FORM from SIS_FORMULARIO where NM_FORM = 'frmCadastroTipoProduto' and ID_APLICATIVO = 1 into :F;
  if (F is null) then
  begin
    F = gen_id(GEN_SIS_FORMULARIO_NEG, -1);
    insert into SIS_FORMULARIO (ID_FORM, NM_FORM, DS_CAPTION, ID_APLICATIVO) values (:F, 'frmCadastroTipoProduto', 'Tipos de Produto', 1);
  end
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfAlterar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfAlterar', 'cpfAlterar', 'Alterar', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfConsulta')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfConsulta', 'cpfConsulta', 'Consulta', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfExcluir')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfExcluir', 'cpfExcluir', 'Excluir', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfExportaExcel')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfExportaExcel', 'cpfExportaExcel', 'Exportar para Excel', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfIncluir')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfIncluir', 'cpfIncluir', 'Incluir', 'S');
end^

execute block
as
declare variable F integer;
begin
  select ID_FORM from SIS_FORMULARIO where NM_FORM = 'frmCadastroTipoTarefa' and ID_APLICATIVO = 1 into :F;
  if (F is null) then
  begin
    F = gen_id(GEN_SIS_FORMULARIO_NEG, -1);
    insert into SIS_FORMULARIO (ID_FORM, NM_FORM, DS_CAPTION, ID_APLICATIVO) values (:F, 'frmCadastroTipoTarefa', 'Tipos de Tarefas', 1);
  end
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfAlterar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfAlterar', 'cpfAlterar', 'Alterar', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfConsulta')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfConsulta', 'cpfConsulta', 'Consulta', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfExcluir')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfExcluir', 'cpfExcluir', 'Excluir', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfExportaExcel')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfExportaExcel', 'cpfExportaExcel', 'Exportar para Excel', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfIncluir')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfIncluir', 'cpfIncluir', 'Incluir', 'S');
end^

execute block
as
declare variable F integer;
begin
  select ID_FORM from SIS_FORMULARIO where NM_FORM = 'frmCadastroTpRateio' and ID_APLICATIVO = 1 into :F;
  if (F is null) then
  begin
    F = gen_id(GEN_SIS_FORMULARIO_NEG, -1);
    insert into SIS_FORMULARIO (ID_FORM, NM_FORM, DS_CAPTION, ID_APLICATIVO) values (:F, 'frmCadastroTpRateio', 'Tipos de Rateio', 1);
  end
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnExcluir1')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnExcluir1', 'TBitBtn', 'Excluir (1)', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnIncluir1')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnIncluir1', 'TBitBtn', 'Incluir (1)', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnSalvar1')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnSalvar1', 'TBitBtn', 'Salvar (1)', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfAlterar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfAlterar', 'cpfAlterar', 'Alterar', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfConsulta')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfConsulta', 'cpfConsulta', 'Consulta', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfExcluir')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfExcluir', 'cpfExcluir', 'Excluir', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfExportaExcel')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfExportaExcel', 'cpfExportaExcel', 'Exportar para Excel', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfIncluir')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfIncluir', 'cpfIncluir', 'Incluir', 'S');
end^

execute block
as
declare variable F integer;
begin
  select ID_FORM from SIS_FORMULARIO where NM_FORM = 'frmCadastroUnidadeMedida' and ID_APLICATIVO = 1 into :F;
  if (F is null) then
  begin
    F = gen_id(GEN_SIS_FORMULARIO_NEG, -1);
    insert into SIS_FORMULARIO (ID_FORM, NM_FORM, DS_CAPTION, ID_APLICATIVO) values (:F, 'frmCadastroUnidadeMedida', 'Unidades de Medida', 1);
  end
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfAlterar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfAlterar', 'cpfAlterar', 'Alterar', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfConsulta')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfConsulta', 'cpfConsulta', 'Consulta', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfExcluir')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfExcluir', 'cpfExcluir', 'Excluir', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfExportaExcel')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfExportaExcel', 'cpfExportaExcel', 'Exportar para Excel', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfIncluir')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfIncluir', 'cpfIncluir', 'Incluir', 'S');
end^

execute block
as
declare variable F integer;
begin
  select ID_FORM from SIS_FORMULARIO where NM_FORM = 'frmCadastroUsuarios' and ID_APLICATIVO = 1 into :F;
  if (F is null) then
  begin
    F = gen_id(GEN_SIS_FORMULARIO_NEG, -1);
    insert into SIS_FORMULARIO (ID_FORM, NM_FORM, DS_CAPTION, ID_APLICATIVO) values (:F, 'frmCadastroUsuarios', 'Usuários', 1);
  end
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'BitBtn1')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'BitBtn1', 'TBitBtn', 'Incluir um novo Usuário', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'BtnRemetente')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'BtnRemetente', 'TBitBtn', '+', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnAlterarSenha')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnAlterarSenha', 'TBitBtn', 'Alterar Senha', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnCancelarSenha')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnCancelarSenha', 'TBitBtn', 'Manter Senha Atual', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnConsultarUsuario')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnConsultarUsuario', 'TBitBtn', 'Consultar Usuário', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfAlterar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfAlterar', 'cpfAlterar', 'Alterar', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfConsulta')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfConsulta', 'cpfConsulta', 'Consulta', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfExcluir')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfExcluir', 'cpfExcluir', 'Excluir', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfExportaExcel')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfExportaExcel', 'cpfExportaExcel', 'Exportar para Excel', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfIncluir')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfIncluir', 'cpfIncluir', 'Incluir', 'S');
end^

execute block
as
declare variable F integer;
begin
  select ID_FORM from SIS_FORMULARIO where NM_FORM = 'frmCadastroVeiculo' and ID_APLICATIVO = 1 into :F;
  if (F is null) then
  begin
    F = gen_id(GEN_SIS_FORMULARIO_NEG, -1);
    insert into SIS_FORMULARIO (ID_FORM, NM_FORM, DS_CAPTION, ID_APLICATIVO) values (:F, 'frmCadastroVeiculo', 'Veículos', 1);
  end
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'BitBtn1')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'BitBtn1', 'TBitBtn', 'Pesquisar Proprietário', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'BitBtn2')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'BitBtn2', 'TBitBtn', 'Incluir um novo Proprietário', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'BitBtn3')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'BitBtn3', 'TBitBtn', 'Consultar Proprietário', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnConsultarCondutor')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnConsultarCondutor', 'TBitBtn', 'Consultar Condutor', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnIncluirCondutor')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnIncluirCondutor', 'TBitBtn', 'Incluir um novo Condutor', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnPesquisaCondutor')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnPesquisaCondutor', 'TBitBtn', 'Pesquisar Condutor', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfAlterar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfAlterar', 'cpfAlterar', 'Alterar', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfConsulta')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfConsulta', 'cpfConsulta', 'Consulta', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfExcluir')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfExcluir', 'cpfExcluir', 'Excluir', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfExportaExcel')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfExportaExcel', 'cpfExportaExcel', 'Exportar para Excel', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfIncluir')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfIncluir', 'cpfIncluir', 'Incluir', 'S');
end^

execute block
as
declare variable F integer;
begin
  select ID_FORM from SIS_FORMULARIO where NM_FORM = 'frmCadastroVeiculoReboque' and ID_APLICATIVO = 1 into :F;
  if (F is null) then
  begin
    F = gen_id(GEN_SIS_FORMULARIO_NEG, -1);
    insert into SIS_FORMULARIO (ID_FORM, NM_FORM, DS_CAPTION, ID_APLICATIVO) values (:F, 'frmCadastroVeiculoReboque', 'Reboques', 1);
  end
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'BitBtn1')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'BitBtn1', 'TBitBtn', 'Pesquisar Proprietário', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'BitBtn2')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'BitBtn2', 'TBitBtn', 'Incluir um novo Proprietário', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'BitBtn3')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'BitBtn3', 'TBitBtn', 'Consultar Proprietário', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfAlterar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfAlterar', 'cpfAlterar', 'Alterar', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfConsulta')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfConsulta', 'cpfConsulta', 'Consulta', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfExcluir')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfExcluir', 'cpfExcluir', 'Excluir', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfExportaExcel')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfExportaExcel', 'cpfExportaExcel', 'Exportar para Excel', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfIncluir')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfIncluir', 'cpfIncluir', 'Incluir', 'S');
end^

execute block
as
declare variable F integer;
begin
  select ID_FORM from SIS_FORMULARIO where NM_FORM = 'frmCadastrogrupoempresa' and ID_APLICATIVO = 1 into :F;
  if (F is null) then
  begin
    F = gen_id(GEN_SIS_FORMULARIO_NEG, -1);
    insert into SIS_FORMULARIO (ID_FORM, NM_FORM, DS_CAPTION, ID_APLICATIVO) values (:F, 'frmCadastrogrupoempresa', 'Grupo Financeiro', 1);
  end
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfAlterar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfAlterar', 'cpfAlterar', 'Alterar', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfConsulta')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfConsulta', 'cpfConsulta', 'Consulta', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfExcluir')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfExcluir', 'cpfExcluir', 'Excluir', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfExportaExcel')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfExportaExcel', 'cpfExportaExcel', 'Exportar para Excel', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfIncluir')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfIncluir', 'cpfIncluir', 'Incluir', 'S');
end^

execute block
as
declare variable F integer;
begin
  select ID_FORM from SIS_FORMULARIO where NM_FORM = 'frmCalcularPrazoFaturamento' and ID_APLICATIVO = 1 into :F;
  if (F is null) then
  begin
    F = gen_id(GEN_SIS_FORMULARIO_NEG, -1);
    insert into SIS_FORMULARIO (ID_FORM, NM_FORM, DS_CAPTION, ID_APLICATIVO) values (:F, 'frmCalcularPrazoFaturamento', 'Calcular Prazos de Faturamento', 1);
  end
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnConfirmar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnConfirmar', 'TBitBtn', 'Calcular os Prazos', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnFechar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnFechar', 'TBitBtn', 'Fechar', 'S');
end^

execute block
as
declare variable F integer;
begin
  select ID_FORM from SIS_FORMULARIO where NM_FORM = 'frmCanalDivulgacao' and ID_APLICATIVO = 1 into :F;
  if (F is null) then
  begin
    F = gen_id(GEN_SIS_FORMULARIO_NEG, -1);
    insert into SIS_FORMULARIO (ID_FORM, NM_FORM, DS_CAPTION, ID_APLICATIVO) values (:F, 'frmCanalDivulgacao', 'Canais de Divulgação', 1);
  end
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfAlterar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfAlterar', 'cpfAlterar', 'Alterar', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfConsulta')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfConsulta', 'cpfConsulta', 'Consulta', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfExcluir')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfExcluir', 'cpfExcluir', 'Excluir', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfExportaExcel')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfExportaExcel', 'cpfExportaExcel', 'Exportar para Excel', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfIncluir')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfIncluir', 'cpfIncluir', 'Incluir', 'S');
end^

execute block
as
declare variable F integer;
begin
  select ID_FORM from SIS_FORMULARIO where NM_FORM = 'frmCancelaComissaoGerada' and ID_APLICATIVO = 1 into :F;
  if (F is null) then
  begin
    F = gen_id(GEN_SIS_FORMULARIO_NEG, -1);
    insert into SIS_FORMULARIO (ID_FORM, NM_FORM, DS_CAPTION, ID_APLICATIVO) values (:F, 'frmCancelaComissaoGerada', 'Cancelar Contas a Pagar das Comissões', 1);
  end
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'BitBtn1')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'BitBtn1', 'TBitBtn', 'Fechar', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'BitBtn2')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'BitBtn2', 'TBitBtn', 'Cancelar Comissão Gerada', 'S');
end^

execute block
as
declare variable F integer;
begin
  select ID_FORM from SIS_FORMULARIO where NM_FORM = 'frmCancelarArquivoCobranca' and ID_APLICATIVO = 1 into :F;
  if (F is null) then
  begin
    F = gen_id(GEN_SIS_FORMULARIO_NEG, -1);
    insert into SIS_FORMULARIO (ID_FORM, NM_FORM, DS_CAPTION, ID_APLICATIVO) values (:F, 'frmCancelarArquivoCobranca', 'Cancelar Arquivo de Cobrança Bancaria', 1);
  end
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'BitBtn1')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'BitBtn1', 'TBitBtn', 'Fechar', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'BitBtn2')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'BitBtn2', 'TBitBtn', 'Executar', 'S');
end^

execute block
as
declare variable F integer;
begin
  select ID_FORM from SIS_FORMULARIO where NM_FORM = 'frmCancelarArquivoEDI' and ID_APLICATIVO = 1 into :F;
  if (F is null) then
  begin
    F = gen_id(GEN_SIS_FORMULARIO_NEG, -1);
    insert into SIS_FORMULARIO (ID_FORM, NM_FORM, DS_CAPTION, ID_APLICATIVO) values (:F, 'frmCancelarArquivoEDI', 'Cancelar Arquivo de Pagto Eletrônico', 1);
  end
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'BitBtn1')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'BitBtn1', 'TBitBtn', 'Fechar', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'BitBtn2')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'BitBtn2', 'TBitBtn', 'Executar', 'S');
end^

execute block
as
declare variable F integer;
begin
  select ID_FORM from SIS_FORMULARIO where NM_FORM = 'frmCapturarPedidoLojaVirtual' and ID_APLICATIVO = 1 into :F;
  if (F is null) then
  begin
    F = gen_id(GEN_SIS_FORMULARIO_NEG, -1);
    insert into SIS_FORMULARIO (ID_FORM, NM_FORM, DS_CAPTION, ID_APLICATIVO) values (:F, 'frmCapturarPedidoLojaVirtual', 'Capturar Pedido da Loja Virtual', 1);
  end
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnConfirmar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnConfirmar', 'TBitBtn', 'Capturar Pedido', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnConsultarPedido')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnConsultarPedido', 'TBitBtn', 'Consultar Pedido', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnFechar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnFechar', 'TBitBtn', 'Fechar', 'S');
end^

execute block
as
declare variable F integer;
begin
  select ID_FORM from SIS_FORMULARIO where NM_FORM = 'frmCidadesDuplicadas' and ID_APLICATIVO = 1 into :F;
  if (F is null) then
  begin
    F = gen_id(GEN_SIS_FORMULARIO_NEG, -1);
    insert into SIS_FORMULARIO (ID_FORM, NM_FORM, DS_CAPTION, ID_APLICATIVO) values (:F, 'frmCidadesDuplicadas', 'Excluir Cidades Duplicadas', 1);
  end
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnConfirmar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnConfirmar', 'TBitBtn', 'Executar', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnFechar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnFechar', 'TBitBtn', 'Fechar', 'S');
end^

execute block
as
declare variable F integer;
begin
  select ID_FORM from SIS_FORMULARIO where NM_FORM = 'frmClasseOperacao' and ID_APLICATIVO = 1 into :F;
  if (F is null) then
  begin
    F = gen_id(GEN_SIS_FORMULARIO_NEG, -1);
    insert into SIS_FORMULARIO (ID_FORM, NM_FORM, DS_CAPTION, ID_APLICATIVO) values (:F, 'frmClasseOperacao', 'Classes de Operação', 1);
  end
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfAlterar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfAlterar', 'cpfAlterar', 'Alterar', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfConsulta')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfConsulta', 'cpfConsulta', 'Consulta', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfExcluir')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfExcluir', 'cpfExcluir', 'Excluir', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfExportaExcel')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfExportaExcel', 'cpfExportaExcel', 'Exportar para Excel', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfIncluir')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfIncluir', 'cpfIncluir', 'Incluir', 'S');
end^

execute block
as
declare variable F integer;
begin
  select ID_FORM from SIS_FORMULARIO where NM_FORM = 'frmClassificacaoTributariaIBSCBS' and ID_APLICATIVO = 1 into :F;
  if (F is null) then
  begin
    F = gen_id(GEN_SIS_FORMULARIO_NEG, -1);
    insert into SIS_FORMULARIO (ID_FORM, NM_FORM, DS_CAPTION, ID_APLICATIVO) values (:F, 'frmClassificacaoTributariaIBSCBS', 'Classificação Tributária do IBS e CBS', 1);
  end
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnAbrirLink')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnAbrirLink', 'TBitBtn', 'Abrir Link', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfAlterar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfAlterar', 'cpfAlterar', 'Alterar', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfConsulta')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfConsulta', 'cpfConsulta', 'Consulta', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfExcluir')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfExcluir', 'cpfExcluir', 'Excluir', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfExportaExcel')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfExportaExcel', 'cpfExportaExcel', 'Exportar para Excel', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfIncluir')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfIncluir', 'cpfIncluir', 'Incluir', 'S');
end^

execute block
as
declare variable F integer;
begin
  select ID_FORM from SIS_FORMULARIO where NM_FORM = 'frmComissaoCondicaoPagto' and ID_APLICATIVO = 1 into :F;
  if (F is null) then
  begin
    F = gen_id(GEN_SIS_FORMULARIO_NEG, -1);
    insert into SIS_FORMULARIO (ID_FORM, NM_FORM, DS_CAPTION, ID_APLICATIVO) values (:F, 'frmComissaoCondicaoPagto', 'Comissão por Condição de Pagamento', 1);
  end
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfAlterar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfAlterar', 'cpfAlterar', 'Alterar', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfConsulta')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfConsulta', 'cpfConsulta', 'Consulta', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfExcluir')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfExcluir', 'cpfExcluir', 'Excluir', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfExportaExcel')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfExportaExcel', 'cpfExportaExcel', 'Exportar para Excel', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfIncluir')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfIncluir', 'cpfIncluir', 'Incluir', 'S');
end^

execute block
as
declare variable F integer;
begin
  select ID_FORM from SIS_FORMULARIO where NM_FORM = 'frmComissaoPorVendedor' and ID_APLICATIVO = 1 into :F;
  if (F is null) then
  begin
    F = gen_id(GEN_SIS_FORMULARIO_NEG, -1);
    insert into SIS_FORMULARIO (ID_FORM, NM_FORM, DS_CAPTION, ID_APLICATIVO) values (:F, 'frmComissaoPorVendedor', 'Comissão por Fabricante', 1);
  end
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfAlterar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfAlterar', 'cpfAlterar', 'Alterar', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfConsulta')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfConsulta', 'cpfConsulta', 'Consulta', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfExcluir')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfExcluir', 'cpfExcluir', 'Excluir', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfExportaExcel')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfExportaExcel', 'cpfExportaExcel', 'Exportar para Excel', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfIncluir')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfIncluir', 'cpfIncluir', 'Incluir', 'S');
end^

execute block
as
declare variable F integer;
begin
  select ID_FORM from SIS_FORMULARIO where NM_FORM = 'frmComissaoTabela' and ID_APLICATIVO = 1 into :F;
  if (F is null) then
  begin
    F = gen_id(GEN_SIS_FORMULARIO_NEG, -1);
    insert into SIS_FORMULARIO (ID_FORM, NM_FORM, DS_CAPTION, ID_APLICATIVO) values (:F, 'frmComissaoTabela', 'Comissão por Tabela e Faixa de Preço', 1);
  end
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfAlterar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfAlterar', 'cpfAlterar', 'Alterar', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfConsulta')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfConsulta', 'cpfConsulta', 'Consulta', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfExcluir')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfExcluir', 'cpfExcluir', 'Excluir', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfExportaExcel')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfExportaExcel', 'cpfExportaExcel', 'Exportar para Excel', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfIncluir')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfIncluir', 'cpfIncluir', 'Incluir', 'S');
end^

execute block
as
declare variable F integer;
begin
  select ID_FORM from SIS_FORMULARIO where NM_FORM = 'frmComissaoVendedor' and ID_APLICATIVO = 1 into :F;
  if (F is null) then
  begin
    F = gen_id(GEN_SIS_FORMULARIO_NEG, -1);
    insert into SIS_FORMULARIO (ID_FORM, NM_FORM, DS_CAPTION, ID_APLICATIVO) values (:F, 'frmComissaoVendedor', 'Comissão por Margem de Venda', 1);
  end
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfAlterar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfAlterar', 'cpfAlterar', 'Alterar', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfConsulta')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfConsulta', 'cpfConsulta', 'Consulta', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfExcluir')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfExcluir', 'cpfExcluir', 'Excluir', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfExportaExcel')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfExportaExcel', 'cpfExportaExcel', 'Exportar para Excel', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfIncluir')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfIncluir', 'cpfIncluir', 'Incluir', 'S');
end^

execute block
as
declare variable F integer;
begin
  select ID_FORM from SIS_FORMULARIO where NM_FORM = 'frmConciliacaobancaria' and ID_APLICATIVO = 1 into :F;
  if (F is null) then
  begin
    F = gen_id(GEN_SIS_FORMULARIO_NEG, -1);
    insert into SIS_FORMULARIO (ID_FORM, NM_FORM, DS_CAPTION, ID_APLICATIVO) values (:F, 'frmConciliacaobancaria', 'Conciliação Bancária com OFX', 1);
  end
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btConsultar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btConsultar', 'TBitBtn', 'Consultar Movimento', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btImportaOFX')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btImportaOFX', 'TBitBtn', 'Importar arquivo OFX', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btPendente')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btPendente', 'TBitBtn', 'Alterar para Pendente', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnConfirmar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnConfirmar', 'TBitBtn', 'Conciliação Automática', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnConsultarContaCorrente')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnConsultarContaCorrente', 'TSpeedButton', 'Consultar Conta Corrente', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnFechar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnFechar', 'TBitBtn', 'Conciliação Manual', 'S');
end^

execute block
as
declare variable F integer;
begin
  select ID_FORM from SIS_FORMULARIO where NM_FORM = 'frmConfigurarLogEvento' and ID_APLICATIVO = 1 into :F;
  if (F is null) then
  begin
    F = gen_id(GEN_SIS_FORMULARIO_NEG, -1);
    insert into SIS_FORMULARIO (ID_FORM, NM_FORM, DS_CAPTION, ID_APLICATIVO) values (:F, 'frmConfigurarLogEvento', 'Configurar Log de Eventos', 1);
  end
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnConfirmar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnConfirmar', 'TBitBtn', 'Processar', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnDesmarcarTodosCampo')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnDesmarcarTodosCampo', 'TBitBtn', 'Desmarcar Todos os Campos', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnFechar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnFechar', 'TBitBtn', 'Fechar', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnMarcarTodosCampos')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnMarcarTodosCampos', 'TBitBtn', 'Marcar Todos os Campos', 'S');
end^

execute block
as
declare variable F integer;
begin
  select ID_FORM from SIS_FORMULARIO where NM_FORM = 'frmConhecimentoTransporteEletronico' and ID_APLICATIVO = 1 into :F;
  if (F is null) then
  begin
    F = gen_id(GEN_SIS_FORMULARIO_NEG, -1);
    insert into SIS_FORMULARIO (ID_FORM, NM_FORM, DS_CAPTION, ID_APLICATIVO) values (:F, 'frmConhecimentoTransporteEletronico', 'Conhecimentos de Transporte Eletrônicos', 1);
  end
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'BtnIncluirNaturezaOperacao')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'BtnIncluirNaturezaOperacao', 'TBitBtn', 'Incluir', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnAbrir')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnAbrir', 'TBitBtn', 'Abrir', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnCalcular')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnCalcular', 'TBitBtn', 'Calcular CT-e', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnCalcularValorFrete')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnCalcularValorFrete', 'TBitBtn', 'Calcular o Valor do Frete', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnCancelarCTE')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnCancelarCTE', 'TBitBtn', 'Cancelar CT-e', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnConsultarDestinatario')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnConsultarDestinatario', 'TBitBtn', 'Consultar', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnConsultarDocNFe')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnConsultarDocNFe', 'TBitBtn', 'Consultar NF-e', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnConsultarEmitente')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnConsultarEmitente', 'TBitBtn', 'Consultar', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnConsultarMovimentoFinanceiro')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnConsultarMovimentoFinanceiro', 'TBitBtn', 'Consultar Movimento Financeiro', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnConsultarNaturezaOperacao')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnConsultarNaturezaOperacao', 'TBitBtn', 'Consultar', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnConsultarRemetente')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnConsultarRemetente', 'TBitBtn', 'Consultar', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnConsultarSituacao')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnConsultarSituacao', 'TBitBtn', 'Consultar Situação', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnCopiarChaveAcesso')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnCopiarChaveAcesso', 'TBitBtn', 'Copiar Chave', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnExcluirNFe')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnExcluirNFe', 'TBitBtn', 'Excluir NF-e', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnImprimir')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnImprimir', 'TBitBtn', 'Imprimir', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnImprimirBoleto')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnImprimirBoleto', 'TBitBtn', 'Boletos', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnIncluirDestinatario')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnIncluirDestinatario', 'TBitBtn', 'Incluir', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnIncluirEmitente')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnIncluirEmitente', 'TBitBtn', 'Incluir', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnIncluirNFe')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnIncluirNFe', 'TBitBtn', 'Incluir NF-e', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnIncluirRemetente')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnIncluirRemetente', 'TBitBtn', 'Incluir', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnPesquisarDestinatario')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnPesquisarDestinatario', 'TBitBtn', 'Pesquisar', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnPesquisarEmitente')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnPesquisarEmitente', 'TBitBtn', 'Pesquisar', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnPesquisarNaturezaOperacao')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnPesquisarNaturezaOperacao', 'TBitBtn', 'Pesquisar', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnPesquisarRemetente')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnPesquisarRemetente', 'TBitBtn', 'Pesquisar', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfAlterar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfAlterar', 'cpfAlterar', 'Alterar', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfConsulta')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfConsulta', 'cpfConsulta', 'Consulta', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfExcluir')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfExcluir', 'cpfExcluir', 'Excluir', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfExportaExcel')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfExportaExcel', 'cpfExportaExcel', 'Exportar para Excel', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfIncluir')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfIncluir', 'cpfIncluir', 'Incluir', 'S');
end^

execute block
as
declare variable F integer;
begin
  select ID_FORM from SIS_FORMULARIO where NM_FORM = 'frmConhecimentoTransporteTerceiros' and ID_APLICATIVO = 1 into :F;
  if (F is null) then
  begin
    F = gen_id(GEN_SIS_FORMULARIO_NEG, -1);
    insert into SIS_FORMULARIO (ID_FORM, NM_FORM, DS_CAPTION, ID_APLICATIVO) values (:F, 'frmConhecimentoTransporteTerceiros', 'CT-e de Terceiros', 1);
  end
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'BitBtn3')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'BitBtn3', 'TBitBtn', 'Gerar Movimento Financeiro', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnConsultarEmpresa')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnConsultarEmpresa', 'TBitBtn', 'Consultar', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnConsultarMovimentoFinanceiro')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnConsultarMovimentoFinanceiro', 'TBitBtn', 'Consultar Movimento Financeiro', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnDestinatario')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnDestinatario', 'TBitBtn', 'Consultar', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnNatOperacao')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnNatOperacao', 'TBitBtn', 'Consultar', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnPesquisaDestinatario')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnPesquisaDestinatario', 'TBitBtn', 'Pesquisar', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnPesquisaPessoa')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnPesquisaPessoa', 'TBitBtn', 'Pesquisar', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnPesquisaRemetente')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnPesquisaRemetente', 'TBitBtn', 'Pesquisar', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnPesquisarNaturezaOperacao')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnPesquisarNaturezaOperacao', 'TBitBtn', 'Pesquisar', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnRemetente')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnRemetente', 'TBitBtn', 'Consultar', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnTransportador')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnTransportador', 'TBitBtn', 'Consultar', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfAlterar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfAlterar', 'cpfAlterar', 'Alterar', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfConsulta')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfConsulta', 'cpfConsulta', 'Consulta', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfExcluir')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfExcluir', 'cpfExcluir', 'Excluir', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfExportaExcel')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfExportaExcel', 'cpfExportaExcel', 'Exportar para Excel', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfIncluir')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfIncluir', 'cpfIncluir', 'Incluir', 'S');
end^

execute block
as
declare variable F integer;
begin
  select ID_FORM from SIS_FORMULARIO where NM_FORM = 'frmConsultaComissaoEscalonada' and ID_APLICATIVO = 1 into :F;
  if (F is null) then
  begin
    F = gen_id(GEN_SIS_FORMULARIO_NEG, -1);
    insert into SIS_FORMULARIO (ID_FORM, NM_FORM, DS_CAPTION, ID_APLICATIVO) values (:F, 'frmConsultaComissaoEscalonada', 'Comissões Escalonadas', 1);
  end
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnCanceladas')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnCanceladas', 'TBitBtn', 'Documentos das vendas canceladas', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnComissionado')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnComissionado', 'TBitBtn', 'Consultar o comissionado', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnDevCanceladas')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnDevCanceladas', 'TBitBtn', 'Documentos das devoluções canceladas', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnDevolvidas')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnDevolvidas', 'TBitBtn', 'Documentos das devoluções', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnExcluirComissao')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnExcluirComissao', 'TBitBtn', 'Excluir as Comissões', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnGerarComissao')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnGerarComissao', 'TBitBtn', 'Gerar as Comissões', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnPesquisar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnPesquisar', 'TBitBtn', 'Pesquisar', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnTabela')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnTabela', 'TBitBtn', 'Consultar a tabela de escalonamento', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnVendas')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnVendas', 'TBitBtn', 'Documentos das vendas', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfAlterar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfAlterar', 'cpfAlterar', 'Alterar', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfConsulta')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfConsulta', 'cpfConsulta', 'Consulta', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfExcluir')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfExcluir', 'cpfExcluir', 'Excluir', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfExportaExcel')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfExportaExcel', 'cpfExportaExcel', 'Exportar para Excel', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfIncluir')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfIncluir', 'cpfIncluir', 'Incluir', 'S');
end^

execute block
as
declare variable F integer;
begin
  select ID_FORM from SIS_FORMULARIO where NM_FORM = 'frmConsultaComissaoGerada' and ID_APLICATIVO = 1 into :F;
  if (F is null) then
  begin
    F = gen_id(GEN_SIS_FORMULARIO_NEG, -1);
    insert into SIS_FORMULARIO (ID_FORM, NM_FORM, DS_CAPTION, ID_APLICATIVO) values (:F, 'frmConsultaComissaoGerada', 'Comissões Geradas', 1);
  end
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfAlterar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfAlterar', 'cpfAlterar', 'Alterar', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfConsulta')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfConsulta', 'cpfConsulta', 'Consulta', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfExcluir')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfExcluir', 'cpfExcluir', 'Excluir', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfExportaExcel')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfExportaExcel', 'cpfExportaExcel', 'Exportar para Excel', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfIncluir')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfIncluir', 'cpfIncluir', 'Incluir', 'S');
end^

execute block
as
declare variable F integer;
begin
  select ID_FORM from SIS_FORMULARIO where NM_FORM = 'frmConsultaInstrucaoCobranca' and ID_APLICATIVO = 1 into :F;
  if (F is null) then
  begin
    F = gen_id(GEN_SIS_FORMULARIO_NEG, -1);
    insert into SIS_FORMULARIO (ID_FORM, NM_FORM, DS_CAPTION, ID_APLICATIVO) values (:F, 'frmConsultaInstrucaoCobranca', 'Instruções de Cobrança', 1);
  end
end^

execute block
as
declare variable F integer;
begin
  select ID_FORM from SIS_FORMULARIO where NM_FORM = 'frmConsultaResumoMovimento' and ID_APLICATIVO = 1 into :F;
  if (F is null) then
  begin
    F = gen_id(GEN_SIS_FORMULARIO_NEG, -1);
    insert into SIS_FORMULARIO (ID_FORM, NM_FORM, DS_CAPTION, ID_APLICATIVO) values (:F, 'frmConsultaResumoMovimento', 'Consultar Resumo dos Movimentos', 1);
  end
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnGeraPlanilha')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnGeraPlanilha', 'TBitBtn', 'Gerar Planilha', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnPesquisarProduto')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnPesquisarProduto', 'TSpeedButton', 'Pesquisar Produto', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnSugerirData')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnSugerirData', 'TSpeedButton', 'Escolha rápida do período', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'sbPesquisar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'sbPesquisar', 'TBitBtn', 'Pesquisar', 'S');
end^

execute block
as
declare variable F integer;
begin
  select ID_FORM from SIS_FORMULARIO where NM_FORM = 'frmConsultaSaldoContasCorrentes' and ID_APLICATIVO = 1 into :F;
  if (F is null) then
  begin
    F = gen_id(GEN_SIS_FORMULARIO_NEG, -1);
    insert into SIS_FORMULARIO (ID_FORM, NM_FORM, DS_CAPTION, ID_APLICATIVO) values (:F, 'frmConsultaSaldoContasCorrentes', 'Consulta Saldo das Contas Correntes', 1);
  end
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'BitBtn1')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'BitBtn1', 'TBitBtn', 'Atualizar', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'BitBtn2')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'BitBtn2', 'TBitBtn', 'Selecionar Todas', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'BitBtn3')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'BitBtn3', 'TBitBtn', 'Desmarcar Todas', 'S');
end^

execute block
as
declare variable F integer;
begin
  select ID_FORM from SIS_FORMULARIO where NM_FORM = 'frmConsultarAgendaEntregas2' and ID_APLICATIVO = 1 into :F;
  if (F is null) then
  begin
    F = gen_id(GEN_SIS_FORMULARIO_NEG, -1);
    insert into SIS_FORMULARIO (ID_FORM, NM_FORM, DS_CAPTION, ID_APLICATIVO) values (:F, 'frmConsultarAgendaEntregas2', 'Agenda de Entregas', 1);
  end
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnAlteraQtde')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnAlteraQtde', 'TBitBtn', 'Editar', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnAtualizar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnAtualizar', 'TBitBtn', 'Atualizar', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnConfirmar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnConfirmar', 'TBitBtn', 'Processar', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnConsultaDetalhes')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnConsultaDetalhes', 'TBitBtn', 'Consultar', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnDesmarcarTodos')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnDesmarcarTodos', 'TBitBtn', 'Desmarcar Todos', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnFechar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnFechar', 'TBitBtn', 'Fechar', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnGerarOrdemCarregamento')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnGerarOrdemCarregamento', 'TBitBtn', 'Gerar / Consultar Ordem de Carregamento', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnGerarPlanilha')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnGerarPlanilha', 'TBitBtn', 'Gerar Planilha', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnMarcarTodos')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnMarcarTodos', 'TBitBtn', 'Marcar Todos', 'S');
end^

execute block
as
declare variable F integer;
begin
  select ID_FORM from SIS_FORMULARIO where NM_FORM = 'frmConsultarDemandaPrevistaProduto' and ID_APLICATIVO = 1 into :F;
  if (F is null) then
  begin
    F = gen_id(GEN_SIS_FORMULARIO_NEG, -1);
    insert into SIS_FORMULARIO (ID_FORM, NM_FORM, DS_CAPTION, ID_APLICATIVO) values (:F, 'frmConsultarDemandaPrevistaProduto', 'Demandas Previstas de Produtos', 1);
  end
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfAlterar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfAlterar', 'cpfAlterar', 'Alterar', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfConsulta')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfConsulta', 'cpfConsulta', 'Consulta', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfExcluir')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfExcluir', 'cpfExcluir', 'Excluir', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfExportaExcel')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfExportaExcel', 'cpfExportaExcel', 'Exportar para Excel', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfIncluir')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfIncluir', 'cpfIncluir', 'Incluir', 'S');
end^

execute block
as
declare variable F integer;
begin
  select ID_FORM from SIS_FORMULARIO where NM_FORM = 'frmConsultarHistoricoFinanceiro' and ID_APLICATIVO = 1 into :F;
  if (F is null) then
  begin
    F = gen_id(GEN_SIS_FORMULARIO_NEG, -1);
    insert into SIS_FORMULARIO (ID_FORM, NM_FORM, DS_CAPTION, ID_APLICATIVO) values (:F, 'frmConsultarHistoricoFinanceiro', 'Consultar Histórico Financeiro', 1);
  end
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnConsultarCredorDevedor')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnConsultarCredorDevedor', 'TBitBtn', 'Consultar Credor/Devedor', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnImprimir')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnImprimir', 'TBitBtn', 'Imprimir', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'sbPesquisar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'sbPesquisar', 'TBitBtn', 'Pesquisar', 'S');
end^

execute block
as
declare variable F integer;
begin
  select ID_FORM from SIS_FORMULARIO where NM_FORM = 'frmConsultarHistoricoMovimento' and ID_APLICATIVO = 1 into :F;
  if (F is null) then
  begin
    F = gen_id(GEN_SIS_FORMULARIO_NEG, -1);
    insert into SIS_FORMULARIO (ID_FORM, NM_FORM, DS_CAPTION, ID_APLICATIVO) values (:F, 'frmConsultarHistoricoMovimento', 'Consultar Histórico Comercial', 1);
  end
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'BitBtn10')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'BitBtn10', 'TBitBtn', 'Pesquisar Serviços', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'BitBtn11')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'BitBtn11', 'TBitBtn', 'Pesquisar Equipamentos', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'BitBtn12')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'BitBtn12', 'TBitBtn', 'Imprimir o Histórico', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'BitBtn13')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'BitBtn13', 'TBitBtn', 'Saídas Pendentes dos Produtos', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'BitBtn14')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'BitBtn14', 'TBitBtn', 'Pesquisar Documentos', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'BitBtn15')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'BitBtn15', 'TBitBtn', 'Consultar Documento', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'BitBtn2')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'BitBtn2', 'TBitBtn', 'Consultar Remetente/Destinatário', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'BitBtn3')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'BitBtn3', 'TBitBtn', 'Consultar Remetente/Destinatário', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'BitBtn4')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'BitBtn4', 'TBitBtn', 'Consultar Natureza de Operação', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'BitBtn5')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'BitBtn5', 'TBitBtn', 'Consultar Comprador/Vendedor', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'BitBtn6')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'BitBtn6', 'TBitBtn', 'Consultar Natureza de Operação', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'BitBtn7')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'BitBtn7', 'TBitBtn', 'Consultar Comprador/Vendedor', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'BitBtn8')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'BitBtn8', 'TBitBtn', 'Consultar Natureza de Operação', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'BitBtn9')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'BitBtn9', 'TBitBtn', 'Pesquisar Produtos', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'BtnConsultarCompVend')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'BtnConsultarCompVend', 'TBitBtn', 'Consultar Comprador/Vendedor', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'BtnConsultarDestinatario')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'BtnConsultarDestinatario', 'TBitBtn', 'Consultar Remetente/Destinatário', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnAlteraQtde')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnAlteraQtde', 'TBitBtn', 'Alterar Qtde', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnApagarPeriodoEmissao')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnApagarPeriodoEmissao', 'TSpeedButton', 'X', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnConsultarDocumento1')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnConsultarDocumento1', 'TBitBtn', 'Consultar Documento (1)', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnConsultarDocumento2')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnConsultarDocumento2', 'TBitBtn', 'Consultar Documento (2)', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnConsultarDocumento3')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnConsultarDocumento3', 'TBitBtn', 'Consultar Documento (3)', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnEntradaPendenteProduto')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnEntradaPendenteProduto', 'TBitBtn', 'Entradas Pendentes dos Produtos', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnEstoqueDisponivel')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnEstoqueDisponivel', 'TBitBtn', 'Estoque Disponível', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnGeraPlanilha')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnGeraPlanilha', 'TBitBtn', 'Gerar planilha', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnGerarExcelDocumento')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnGerarExcelDocumento', 'TBitBtn', 'Gerar planilha do histórico de documentos', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnHistoricoTecnico')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnHistoricoTecnico', 'TSpeedButton', 'Pesquisar Equipamento', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnPesquisaNossaEmpresa')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnPesquisaNossaEmpresa', 'TSpeedButton', 'Pesquisar Nossa Zodurad', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnPesquisaPessoa')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnPesquisaPessoa', 'TSpeedButton', 'Pesquisar Remetente/Destinatário', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnPesquisaProduto')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnPesquisaProduto', 'TSpeedButton', 'Pesquisar Produto', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnPesquisaServico')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnPesquisaServico', 'TSpeedButton', 'Pesquisar Serviço', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnPesquisaVendedor')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnPesquisaVendedor', 'TSpeedButton', 'Pesquisar Vendedor', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnPesquisarNaturezaOperacao')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnPesquisarNaturezaOperacao', 'TSpeedButton', 'Pesquisar Natureza de Operação', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnSugerirDataEmissao')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnSugerirDataEmissao', 'TSpeedButton', 'Criar Período de Emissão', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnTransportador')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnTransportador', 'TBitBtn', 'Consultar Transportadora', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'sbPesquisar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'sbPesquisar', 'TBitBtn', 'Pesquisar Histórico', 'S');
end^

execute block
as
declare variable F integer;
begin
  select ID_FORM from SIS_FORMULARIO where NM_FORM = 'frmConsultarMetasVenda' and ID_APLICATIVO = 1 into :F;
  if (F is null) then
  begin
    F = gen_id(GEN_SIS_FORMULARIO_NEG, -1);
    insert into SIS_FORMULARIO (ID_FORM, NM_FORM, DS_CAPTION, ID_APLICATIVO) values (:F, 'frmConsultarMetasVenda', 'Metas de Venda', 1);
  end
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'BitBtn1')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'BitBtn1', 'TBitBtn', 'Recalcular Valores', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfAlterar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfAlterar', 'cpfAlterar', 'Alterar', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfConsulta')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfConsulta', 'cpfConsulta', 'Consulta', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfExcluir')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfExcluir', 'cpfExcluir', 'Excluir', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfExportaExcel')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfExportaExcel', 'cpfExportaExcel', 'Exportar para Excel', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfIncluir')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfIncluir', 'cpfIncluir', 'Incluir', 'S');
end^

execute block
as
declare variable F integer;
begin
  select ID_FORM from SIS_FORMULARIO where NM_FORM = 'frmConsultarPrazoFaturamento' and ID_APLICATIVO = 1 into :F;
  if (F is null) then
  begin
    F = gen_id(GEN_SIS_FORMULARIO_NEG, -1);
    insert into SIS_FORMULARIO (ID_FORM, NM_FORM, DS_CAPTION, ID_APLICATIVO) values (:F, 'frmConsultarPrazoFaturamento', 'Prazos de Faturamento', 1);
  end
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfAlterar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfAlterar', 'cpfAlterar', 'Alterar', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfConsulta')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfConsulta', 'cpfConsulta', 'Consulta', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfExcluir')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfExcluir', 'cpfExcluir', 'Excluir', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfExportaExcel')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfExportaExcel', 'cpfExportaExcel', 'Exportar para Excel', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfIncluir')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfIncluir', 'cpfIncluir', 'Incluir', 'S');
end^

execute block
as
declare variable F integer;
begin
  select ID_FORM from SIS_FORMULARIO where NM_FORM = 'frmConsultarPrecoProduto' and ID_APLICATIVO = 1 into :F;
  if (F is null) then
  begin
    F = gen_id(GEN_SIS_FORMULARIO_NEG, -1);
    insert into SIS_FORMULARIO (ID_FORM, NM_FORM, DS_CAPTION, ID_APLICATIVO) values (:F, 'frmConsultarPrecoProduto', 'Consultar Preços do Produto', 1);
  end
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnConsultarTabela')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnConsultarTabela', 'TBitBtn', 'Consultar Tabela de Preço', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnFechar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnFechar', 'TBitBtn', 'Fechar', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnPesquisarProduto')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnPesquisarProduto', 'TBitBtn', 'Pesquisar Produto', 'S');
end^

execute block
as
declare variable F integer;
begin
  select ID_FORM from SIS_FORMULARIO where NM_FORM = 'frmConsultarPrevisaoVendaRecebto' and ID_APLICATIVO = 1 into :F;
  if (F is null) then
  begin
    F = gen_id(GEN_SIS_FORMULARIO_NEG, -1);
    insert into SIS_FORMULARIO (ID_FORM, NM_FORM, DS_CAPTION, ID_APLICATIVO) values (:F, 'frmConsultarPrevisaoVendaRecebto', 'Previsões de Venda e Recebimento', 1);
  end
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfAlterar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfAlterar', 'cpfAlterar', 'Alterar', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfConsulta')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfConsulta', 'cpfConsulta', 'Consulta', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfExcluir')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfExcluir', 'cpfExcluir', 'Excluir', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfExportaExcel')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfExportaExcel', 'cpfExportaExcel', 'Exportar para Excel', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfIncluir')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfIncluir', 'cpfIncluir', 'Incluir', 'S');
end^

execute block
as
declare variable F integer;
begin
  select ID_FORM from SIS_FORMULARIO where NM_FORM = 'frmConsultarRegistroNFe' and ID_APLICATIVO = 1 into :F;
  if (F is null) then
  begin
    F = gen_id(GEN_SIS_FORMULARIO_NEG, -1);
    insert into SIS_FORMULARIO (ID_FORM, NM_FORM, DS_CAPTION, ID_APLICATIVO) values (:F, 'frmConsultarRegistroNFe', 'Registros das NF-e', 1);
  end
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnRecuperar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnRecuperar', 'TBitBtn', 'NF-e que Precisam ser Recuperadas', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfAlterar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfAlterar', 'cpfAlterar', 'Alterar', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfConsulta')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfConsulta', 'cpfConsulta', 'Consulta', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfExcluir')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfExcluir', 'cpfExcluir', 'Excluir', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfExportaExcel')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfExportaExcel', 'cpfExportaExcel', 'Exportar para Excel', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfIncluir')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfIncluir', 'cpfIncluir', 'Incluir', 'S');
end^

execute block
as
declare variable F integer;
begin
  select ID_FORM from SIS_FORMULARIO where NM_FORM = 'frmConversaoCFOp' and ID_APLICATIVO = 1 into :F;
  if (F is null) then
  begin
    F = gen_id(GEN_SIS_FORMULARIO_NEG, -1);
    insert into SIS_FORMULARIO (ID_FORM, NM_FORM, DS_CAPTION, ID_APLICATIVO) values (:F, 'frmConversaoCFOp', 'Conversões de CFOP', 1);
  end
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfAlterar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfAlterar', 'cpfAlterar', 'Alterar', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfConsulta')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfConsulta', 'cpfConsulta', 'Consulta', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfExcluir')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfExcluir', 'cpfExcluir', 'Excluir', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfExportaExcel')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfExportaExcel', 'cpfExportaExcel', 'Exportar para Excel', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfIncluir')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfIncluir', 'cpfIncluir', 'Incluir', 'S');
end^

execute block
as
declare variable F integer;
begin
  select ID_FORM from SIS_FORMULARIO where NM_FORM = 'frmConverteHistoricoConta' and ID_APLICATIVO = 1 into :F;
  if (F is null) then
  begin
    F = gen_id(GEN_SIS_FORMULARIO_NEG, -1);
    insert into SIS_FORMULARIO (ID_FORM, NM_FORM, DS_CAPTION, ID_APLICATIVO) values (:F, 'frmConverteHistoricoConta', 'Conversão do Histórico de Conta Corrente', 1);
  end
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnConsultarMotivoMovimento')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnConsultarMotivoMovimento', 'TBitBtn', 'Consultar Motivo', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnIncluirMotivoMovimento')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnIncluirMotivoMovimento', 'TBitBtn', 'Incluir Motivo', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfAlterar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfAlterar', 'cpfAlterar', 'Alterar', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfConsulta')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfConsulta', 'cpfConsulta', 'Consulta', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfExcluir')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfExcluir', 'cpfExcluir', 'Excluir', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfExportaExcel')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfExportaExcel', 'cpfExportaExcel', 'Exportar para Excel', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfIncluir')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfIncluir', 'cpfIncluir', 'Incluir', 'S');
end^

execute block
as
declare variable F integer;
begin
  select ID_FORM from SIS_FORMULARIO where NM_FORM = 'frmCopiarPrecosOutraTabela' and ID_APLICATIVO = 1 into :F;
  if (F is null) then
  begin
    F = gen_id(GEN_SIS_FORMULARIO_NEG, -1);
    insert into SIS_FORMULARIO (ID_FORM, NM_FORM, DS_CAPTION, ID_APLICATIVO) values (:F, 'frmCopiarPrecosOutraTabela', 'Copiar os Produtos de Outra Tabela', 1);
  end
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnConfirmar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnConfirmar', 'TBitBtn', 'Copiar os Preços', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnFechar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnFechar', 'TBitBtn', 'Fechar', 'S');
end^

execute block
as
declare variable F integer;
begin
  select ID_FORM from SIS_FORMULARIO where NM_FORM = 'frmCorreioInterno' and ID_APLICATIVO = 1 into :F;
  if (F is null) then
  begin
    F = gen_id(GEN_SIS_FORMULARIO_NEG, -1);
    insert into SIS_FORMULARIO (ID_FORM, NM_FORM, DS_CAPTION, ID_APLICATIVO) values (:F, 'frmCorreioInterno', 'Mensagens', 1);
  end
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnEnviadas')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnEnviadas', 'TBitBtn', 'Mensagens Enviadas', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnFechar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnFechar', 'TBitBtn', 'Fechar', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnImprimir')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnImprimir', 'TBitBtn', 'Imprimir', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnLerMensagem')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnLerMensagem', 'TBitBtn', 'Ler Mensagem', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnNaoLidas')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnNaoLidas', 'TBitBtn', 'Mensagens não lidas', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnRecebidas')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnRecebidas', 'TBitBtn', 'Mensagens Recebidas', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfAlterar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfAlterar', 'cpfAlterar', 'Alterar', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfConsulta')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfConsulta', 'cpfConsulta', 'Consulta', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfExcluir')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfExcluir', 'cpfExcluir', 'Excluir', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfExportaExcel')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfExportaExcel', 'cpfExportaExcel', 'Exportar para Excel', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfIncluir')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfIncluir', 'cpfIncluir', 'Incluir', 'S');
end^

execute block
as
declare variable F integer;
begin
  select ID_FORM from SIS_FORMULARIO where NM_FORM = 'frmCotacaoMoedaEstrangeira' and ID_APLICATIVO = 1 into :F;
  if (F is null) then
  begin
    F = gen_id(GEN_SIS_FORMULARIO_NEG, -1);
    insert into SIS_FORMULARIO (ID_FORM, NM_FORM, DS_CAPTION, ID_APLICATIVO) values (:F, 'frmCotacaoMoedaEstrangeira', 'Cotações de Moedas Estrangeiras', 1);
  end
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnCotacaoHoje')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnCotacaoHoje', 'TBitBtn', 'Cotação de Hoje', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfAlterar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfAlterar', 'cpfAlterar', 'Alterar', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfConsulta')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfConsulta', 'cpfConsulta', 'Consulta', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfExcluir')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfExcluir', 'cpfExcluir', 'Excluir', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfExportaExcel')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfExportaExcel', 'cpfExportaExcel', 'Exportar para Excel', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfIncluir')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfIncluir', 'cpfIncluir', 'Incluir', 'S');
end^

execute block
as
declare variable F integer;
begin
  select ID_FORM from SIS_FORMULARIO where NM_FORM = 'frmDepositoRecebido' and ID_APLICATIVO = 1 into :F;
  if (F is null) then
  begin
    F = gen_id(GEN_SIS_FORMULARIO_NEG, -1);
    insert into SIS_FORMULARIO (ID_FORM, NM_FORM, DS_CAPTION, ID_APLICATIVO) values (:F, 'frmDepositoRecebido', 'Depósitos Recebidos', 1);
  end
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfAlterar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfAlterar', 'cpfAlterar', 'Alterar', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfConsulta')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfConsulta', 'cpfConsulta', 'Consulta', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfExcluir')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfExcluir', 'cpfExcluir', 'Excluir', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfExportaExcel')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfExportaExcel', 'cpfExportaExcel', 'Exportar para Excel', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfIncluir')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfIncluir', 'cpfIncluir', 'Incluir', 'S');
end^

execute block
as
declare variable F integer;
begin
  select ID_FORM from SIS_FORMULARIO where NM_FORM = 'frmDespesasProgramadas' and ID_APLICATIVO = 1 into :F;
  if (F is null) then
  begin
    F = gen_id(GEN_SIS_FORMULARIO_NEG, -1);
    insert into SIS_FORMULARIO (ID_FORM, NM_FORM, DS_CAPTION, ID_APLICATIVO) values (:F, 'frmDespesasProgramadas', 'Despesas Programadas', 1);
  end
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfAlterar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfAlterar', 'cpfAlterar', 'Alterar', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfConsulta')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfConsulta', 'cpfConsulta', 'Consulta', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfExcluir')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfExcluir', 'cpfExcluir', 'Excluir', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfExportaExcel')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfExportaExcel', 'cpfExportaExcel', 'Exportar para Excel', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfIncluir')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfIncluir', 'cpfIncluir', 'Incluir', 'S');
end^

execute block
as
declare variable F integer;
begin
  select ID_FORM from SIS_FORMULARIO where NM_FORM = 'frmDetalhesRelatorio' and ID_APLICATIVO = 1 into :F;
  if (F is null) then
  begin
    F = gen_id(GEN_SIS_FORMULARIO_NEG, -1);
    insert into SIS_FORMULARIO (ID_FORM, NM_FORM, DS_CAPTION, ID_APLICATIVO) values (:F, 'frmDetalhesRelatorio', 'Configurações da Planilha', 1);
  end
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnCancelar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnCancelar', 'TBitBtn', 'Cancelar', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnCancelarPesquisa')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnCancelarPesquisa', 'TSpeedButton', 'Limpar', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnDesmarcarTodas')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnDesmarcarTodas', 'TBitBtn', 'Desmarcar Todas', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnExcluirColuna')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnExcluirColuna', 'TBitBtn', 'Excluir Coluna', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnExcluirTodas')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnExcluirTodas', 'TBitBtn', 'Excluir todas as colunas', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnFechar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnFechar', 'TBitBtn', 'Fechar', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnIncluirColuna')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnIncluirColuna', 'TBitBtn', 'Incluir Colunas', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnIncluirTodas')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnIncluirTodas', 'TBitBtn', 'Incluir todas as colunas', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnInverterSelecao')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnInverterSelecao', 'TBitBtn', 'Inverter Seleção', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnLimparPeriodo')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnLimparPeriodo', 'TSpeedButton', 'Limpar', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnMarcarTodas')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnMarcarTodas', 'TBitBtn', 'Marcar Todas', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnMoverBaixo')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnMoverBaixo', 'TBitBtn', 'Mover para Baixo', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnMoverCima')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnMoverCima', 'TBitBtn', 'Mover para Cima', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnPesquisar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnPesquisar', 'TSpeedButton', 'Pesquisar', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnSalvar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnSalvar', 'TBitBtn', 'Salvar', 'S');
end^

execute block
as
declare variable F integer;
begin
  select ID_FORM from SIS_FORMULARIO where NM_FORM = 'frmEntradaPendenteFornecedor' and ID_APLICATIVO = 1 into :F;
  if (F is null) then
  begin
    F = gen_id(GEN_SIS_FORMULARIO_NEG, -1);
    insert into SIS_FORMULARIO (ID_FORM, NM_FORM, DS_CAPTION, ID_APLICATIVO) values (:F, 'frmEntradaPendenteFornecedor', 'Entradas Pendentes Deste Fornecedor', 1);
  end
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnCancelarPendencia')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnCancelarPendencia', 'TBitBtn', 'Cancelar as Entradas Pendentes Marcadas', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnFechar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnFechar', 'TBitBtn', 'Fechar', 'S');
end^

execute block
as
declare variable F integer;
begin
  select ID_FORM from SIS_FORMULARIO where NM_FORM = 'frmEnviarBancoDadosQuorvel' and ID_APLICATIVO = 1 into :F;
  if (F is null) then
  begin
    F = gen_id(GEN_SIS_FORMULARIO_NEG, -1);
    insert into SIS_FORMULARIO (ID_FORM, NM_FORM, DS_CAPTION, ID_APLICATIVO) values (:F, 'frmEnviarBancoDadosQuorvel', 'Enviar Banco de Dados para o Suporte', 1);
  end
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnConfirmar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnConfirmar', 'TBitBtn', 'Enviar', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnFechar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnFechar', 'TBitBtn', 'Fechar', 'S');
end^

execute block
as
declare variable F integer;
begin
  select ID_FORM from SIS_FORMULARIO where NM_FORM = 'frmEnviarEmailGrupoPessoas' and ID_APLICATIVO = 1 into :F;
  if (F is null) then
  begin
    F = gen_id(GEN_SIS_FORMULARIO_NEG, -1);
    insert into SIS_FORMULARIO (ID_FORM, NM_FORM, DS_CAPTION, ID_APLICATIVO) values (:F, 'frmEnviarEmailGrupoPessoas', 'Enviar Email', 1);
  end
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'BitBtn1')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'BitBtn1', 'TBitBtn', 'Alterar Seleção de Pessoas', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnConfirmar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnConfirmar', 'TBitBtn', 'Enviar Email', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnFechar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnFechar', 'TBitBtn', 'Fechar', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'bttCriarLista')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'bttCriarLista', 'TBitBtn', 'Criar Lista de Emails', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'bttExcluirDaLista')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'bttExcluirDaLista', 'TBitBtn', 'Excluir da Lista', 'S');
end^

execute block
as
declare variable F integer;
begin
  select ID_FORM from SIS_FORMULARIO where NM_FORM = 'frmEnviarSMS' and ID_APLICATIVO = 1 into :F;
  if (F is null) then
  begin
    F = gen_id(GEN_SIS_FORMULARIO_NEG, -1);
    insert into SIS_FORMULARIO (ID_FORM, NM_FORM, DS_CAPTION, ID_APLICATIVO) values (:F, 'frmEnviarSMS', 'Enviar SMS', 1);
  end
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnAcessarSite')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnAcessarSite', 'TBitBtn', 'Acessar Site zenvia', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnConfirmar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnConfirmar', 'TBitBtn', 'Gerar Arquivo', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnFechar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnFechar', 'TBitBtn', 'Fechar', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnSelecionarPessoas')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnSelecionarPessoas', 'TBitBtn', 'Alterar Seleção de Pessoas', 'S');
end^

execute block
as
declare variable F integer;
begin
  select ID_FORM from SIS_FORMULARIO where NM_FORM = 'frmExcluirCentroCustoDuplicado' and ID_APLICATIVO = 1 into :F;
  if (F is null) then
  begin
    F = gen_id(GEN_SIS_FORMULARIO_NEG, -1);
    insert into SIS_FORMULARIO (ID_FORM, NM_FORM, DS_CAPTION, ID_APLICATIVO) values (:F, 'frmExcluirCentroCustoDuplicado', 'Excluir Centros de Custo Duplicados', 1);
  end
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnConfirmar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnConfirmar', 'TBitBtn', 'Processar', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnFechar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnFechar', 'TBitBtn', 'Fechar', 'S');
end^

execute block
as
declare variable F integer;
begin
  select ID_FORM from SIS_FORMULARIO where NM_FORM = 'frmExcluirPessoasDuplicadas' and ID_APLICATIVO = 1 into :F;
  if (F is null) then
  begin
    F = gen_id(GEN_SIS_FORMULARIO_NEG, -1);
    insert into SIS_FORMULARIO (ID_FORM, NM_FORM, DS_CAPTION, ID_APLICATIVO) values (:F, 'frmExcluirPessoasDuplicadas', 'Excluir Pessoas Duplicadas', 1);
  end
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnConfirmar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnConfirmar', 'TBitBtn', 'Processar', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnFechar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnFechar', 'TBitBtn', 'Fechar', 'S');
end^

execute block
as
declare variable F integer;
begin
  select ID_FORM from SIS_FORMULARIO where NM_FORM = 'frmExcluirlistaProdutos' and ID_APLICATIVO = 1 into :F;
  if (F is null) then
  begin
    F = gen_id(GEN_SIS_FORMULARIO_NEG, -1);
    insert into SIS_FORMULARIO (ID_FORM, NM_FORM, DS_CAPTION, ID_APLICATIVO) values (:F, 'frmExcluirlistaProdutos', 'Excluir Lista de Produtos', 1);
  end
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'BitBtn1')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'BitBtn1', 'TBitBtn', 'Excluir Todos Produtos Marcados', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'BitBtn2')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'BitBtn2', 'TBitBtn', 'Sair', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'BitBtn3')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'BitBtn3', 'TBitBtn', 'Desmarcar Todos', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'BitBtn4')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'BitBtn4', 'TBitBtn', 'Marcar Todos', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnPesquisar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnPesquisar', 'TBitBtn', 'Pesquisar', 'S');
end^

execute block
as
declare variable F integer;
begin
  select ID_FORM from SIS_FORMULARIO where NM_FORM = 'frmExecutarInstrucaoSQL' and ID_APLICATIVO = 1 into :F;
  if (F is null) then
  begin
    F = gen_id(GEN_SIS_FORMULARIO_NEG, -1);
    insert into SIS_FORMULARIO (ID_FORM, NM_FORM, DS_CAPTION, ID_APLICATIVO) values (:F, 'frmExecutarInstrucaoSQL', 'Executar instrução SQL', 1);
  end
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnConfirmar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnConfirmar', 'TBitBtn', 'Executar', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnFechar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnFechar', 'TBitBtn', 'Fechar', 'S');
end^

execute block
as
declare variable F integer;
begin
  select ID_FORM from SIS_FORMULARIO where NM_FORM = 'frmExportarDadosZ2E' and ID_APLICATIVO = 1 into :F;
  if (F is null) then
  begin
    F = gen_id(GEN_SIS_FORMULARIO_NEG, -1);
    insert into SIS_FORMULARIO (ID_FORM, NM_FORM, DS_CAPTION, ID_APLICATIVO) values (:F, 'frmExportarDadosZ2E', 'Exportar Dados para Z2E', 1);
  end
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnConfirmar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnConfirmar', 'TBitBtn', 'Gerar Arquivos', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnFechar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnFechar', 'TBitBtn', 'Fechar', 'S');
end^

execute block
as
declare variable F integer;
begin
  select ID_FORM from SIS_FORMULARIO where NM_FORM = 'frmExportarPessoas' and ID_APLICATIVO = 1 into :F;
  if (F is null) then
  begin
    F = gen_id(GEN_SIS_FORMULARIO_NEG, -1);
    insert into SIS_FORMULARIO (ID_FORM, NM_FORM, DS_CAPTION, ID_APLICATIVO) values (:F, 'frmExportarPessoas', 'Exportar Pessoas', 1);
  end
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'BitBtn1')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'BitBtn1', 'TBitBtn', 'Alterar Seleção de Pessoas', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnConfirmar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnConfirmar', 'TBitBtn', 'Exportar Pessoas', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnFechar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnFechar', 'TBitBtn', 'Fechar', 'S');
end^

execute block
as
declare variable F integer;
begin
  select ID_FORM from SIS_FORMULARIO where NM_FORM = 'frmExportarProdutosLojaVirtual' and ID_APLICATIVO = 1 into :F;
  if (F is null) then
  begin
    F = gen_id(GEN_SIS_FORMULARIO_NEG, -1);
    insert into SIS_FORMULARIO (ID_FORM, NM_FORM, DS_CAPTION, ID_APLICATIVO) values (:F, 'frmExportarProdutosLojaVirtual', 'Exportar Produtos para Loja Virtual', 1);
  end
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnConfirmar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnConfirmar', 'TBitBtn', 'Gerar Arquivo do Excel', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnFechar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnFechar', 'TBitBtn', 'Fechar', 'S');
end^

execute block
as
declare variable F integer;
begin
  select ID_FORM from SIS_FORMULARIO where NM_FORM = 'frmExportarXMLContabilidade' and ID_APLICATIVO = 1 into :F;
  if (F is null) then
  begin
    F = gen_id(GEN_SIS_FORMULARIO_NEG, -1);
    insert into SIS_FORMULARIO (ID_FORM, NM_FORM, DS_CAPTION, ID_APLICATIVO) values (:F, 'frmExportarXMLContabilidade', 'Exportar XML para Contabilidade', 1);
  end
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnConfirmar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnConfirmar', 'TBitBtn', 'Processar', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnFechar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnFechar', 'TBitBtn', 'Fechar', 'S');
end^

execute block
as
declare variable F integer;
begin
  select ID_FORM from SIS_FORMULARIO where NM_FORM = 'frmFaturamentoPrevisto' and ID_APLICATIVO = 1 into :F;
  if (F is null) then
  begin
    F = gen_id(GEN_SIS_FORMULARIO_NEG, -1);
    insert into SIS_FORMULARIO (ID_FORM, NM_FORM, DS_CAPTION, ID_APLICATIVO) values (:F, 'frmFaturamentoPrevisto', 'Faturamentos Previstos', 1);
  end
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfAlterar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfAlterar', 'cpfAlterar', 'Alterar', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfConsulta')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfConsulta', 'cpfConsulta', 'Consulta', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfExcluir')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfExcluir', 'cpfExcluir', 'Excluir', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfExportaExcel')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfExportaExcel', 'cpfExportaExcel', 'Exportar para Excel', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfIncluir')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfIncluir', 'cpfIncluir', 'Incluir', 'S');
end^

execute block
as
declare variable F integer;
begin
  select ID_FORM from SIS_FORMULARIO where NM_FORM = 'frmFechamentoFinanceiro' and ID_APLICATIVO = 1 into :F;
  if (F is null) then
  begin
    F = gen_id(GEN_SIS_FORMULARIO_NEG, -1);
    insert into SIS_FORMULARIO (ID_FORM, NM_FORM, DS_CAPTION, ID_APLICATIVO) values (:F, 'frmFechamentoFinanceiro', 'Fechamento Financeiro', 1);
  end
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnConfirmar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnConfirmar', 'TBitBtn', 'Imprimir', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnFechar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnFechar', 'TBitBtn', 'Fechar', 'S');
end^

execute block
as
declare variable F integer;
begin
  select ID_FORM from SIS_FORMULARIO where NM_FORM = 'frmGeraArquivoISS' and ID_APLICATIVO = 1 into :F;
  if (F is null) then
  begin
    F = gen_id(GEN_SIS_FORMULARIO_NEG, -1);
    insert into SIS_FORMULARIO (ID_FORM, NM_FORM, DS_CAPTION, ID_APLICATIVO) values (:F, 'frmGeraArquivoISS', 'Gerar Arquivo ISS', 1);
  end
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnConfirmar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnConfirmar', 'TBitBtn', 'Gerar Arquivo', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnFechar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnFechar', 'TBitBtn', 'Fechar', 'S');
end^

execute block
as
declare variable F integer;
begin
  select ID_FORM from SIS_FORMULARIO where NM_FORM = 'frmGeraArquivoSintegra' and ID_APLICATIVO = 1 into :F;
  if (F is null) then
  begin
    F = gen_id(GEN_SIS_FORMULARIO_NEG, -1);
    insert into SIS_FORMULARIO (ID_FORM, NM_FORM, DS_CAPTION, ID_APLICATIVO) values (:F, 'frmGeraArquivoSintegra', 'Gerar Arquivo Sintegra', 1);
  end
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnConfirmar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnConfirmar', 'TBitBtn', 'Gerar Arquivo', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnFechar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnFechar', 'TBitBtn', 'Fechar', 'S');
end^

execute block
as
declare variable F integer;
begin
  select ID_FORM from SIS_FORMULARIO where NM_FORM = 'frmGerarArquivoCobrancaRegistrada' and ID_APLICATIVO = 1 into :F;
  if (F is null) then
  begin
    F = gen_id(GEN_SIS_FORMULARIO_NEG, -1);
    insert into SIS_FORMULARIO (ID_FORM, NM_FORM, DS_CAPTION, ID_APLICATIVO) values (:F, 'frmGerarArquivoCobrancaRegistrada', 'Gerar Arquivo para Cobrança Registrada', 1);
  end
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'BitBtn1')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'BitBtn1', 'TBitBtn', 'Fechar', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnAbrirPastaRemessa')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnAbrirPastaRemessa', 'TBitBtn', 'Abrir Pasta das Remessas', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnConsultarContaCorrente')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnConsultarContaCorrente', 'TSpeedButton', 'Consultar Conta para Cobrança', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'bttGerarArquivo')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'bttGerarArquivo', 'TBitBtn', 'Gerar Arquivo', 'S');
end^

execute block
as
declare variable F integer;
begin
  select ID_FORM from SIS_FORMULARIO where NM_FORM = 'frmGerarArquivoPagtoEletronico' and ID_APLICATIVO = 1 into :F;
  if (F is null) then
  begin
    F = gen_id(GEN_SIS_FORMULARIO_NEG, -1);
    insert into SIS_FORMULARIO (ID_FORM, NM_FORM, DS_CAPTION, ID_APLICATIVO) values (:F, 'frmGerarArquivoPagtoEletronico', 'Gerar Arquivo de Pagamento Eletrônico', 1);
  end
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'BitBtn1')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'BitBtn1', 'TBitBtn', 'Fechar', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'BitBtn2')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'BitBtn2', 'TBitBtn', 'Gerar Arquivo', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'BitBtn3')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'BitBtn3', 'TBitBtn', 'Avaliar Arquivo', 'S');
end^

execute block
as
declare variable F integer;
begin
  select ID_FORM from SIS_FORMULARIO where NM_FORM = 'frmGerarCodigoPessoa' and ID_APLICATIVO = 1 into :F;
  if (F is null) then
  begin
    F = gen_id(GEN_SIS_FORMULARIO_NEG, -1);
    insert into SIS_FORMULARIO (ID_FORM, NM_FORM, DS_CAPTION, ID_APLICATIVO) values (:F, 'frmGerarCodigoPessoa', 'Gerar Novo Código da Pessoa', 1);
  end
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnConfirmar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnConfirmar', 'TBitBtn', 'Gerar Código', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnFechar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnFechar', 'TBitBtn', 'Fechar', 'S');
end^

execute block
as
declare variable F integer;
begin
  select ID_FORM from SIS_FORMULARIO where NM_FORM = 'frmGerarComparativoPrevistoRealizado' and ID_APLICATIVO = 1 into :F;
  if (F is null) then
  begin
    F = gen_id(GEN_SIS_FORMULARIO_NEG, -1);
    insert into SIS_FORMULARIO (ID_FORM, NM_FORM, DS_CAPTION, ID_APLICATIVO) values (:F, 'frmGerarComparativoPrevistoRealizado', 'Gerar Comparativo Previsto x Realizado', 1);
  end
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnConfirmar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnConfirmar', 'TBitBtn', 'Processar', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnFechar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnFechar', 'TBitBtn', 'Fechar', 'S');
end^

execute block
as
declare variable F integer;
begin
  select ID_FORM from SIS_FORMULARIO where NM_FORM = 'frmGerarContasPagarComissaoMod2' and ID_APLICATIVO = 1 into :F;
  if (F is null) then
  begin
    F = gen_id(GEN_SIS_FORMULARIO_NEG, -1);
    insert into SIS_FORMULARIO (ID_FORM, NM_FORM, DS_CAPTION, ID_APLICATIVO) values (:F, 'frmGerarContasPagarComissaoMod2', 'Gerar Contas a Pagar das Comissões', 1);
  end
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnConfirmar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnConfirmar', 'TBitBtn', 'Gerar Comissão', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnFechar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnFechar', 'TBitBtn', 'Fechar', 'S');
end^

execute block
as
declare variable F integer;
begin
  select ID_FORM from SIS_FORMULARIO where NM_FORM = 'frmGerarDepositoIdentificado' and ID_APLICATIVO = 1 into :F;
  if (F is null) then
  begin
    F = gen_id(GEN_SIS_FORMULARIO_NEG, -1);
    insert into SIS_FORMULARIO (ID_FORM, NM_FORM, DS_CAPTION, ID_APLICATIVO) values (:F, 'frmGerarDepositoIdentificado', 'Geração do Arquivo de Depósitos Identificados', 1);
  end
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnConfirmar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnConfirmar', 'TBitBtn', 'Gerar Arquivo', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnFechar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnFechar', 'TBitBtn', 'Fechar', 'S');
end^

execute block
as
declare variable F integer;
begin
  select ID_FORM from SIS_FORMULARIO where NM_FORM = 'frmGerarDespesasProgramadas' and ID_APLICATIVO = 1 into :F;
  if (F is null) then
  begin
    F = gen_id(GEN_SIS_FORMULARIO_NEG, -1);
    insert into SIS_FORMULARIO (ID_FORM, NM_FORM, DS_CAPTION, ID_APLICATIVO) values (:F, 'frmGerarDespesasProgramadas', 'Geração das Despesas Previstas', 1);
  end
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnConfirmar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnConfirmar', 'TBitBtn', 'Gerar as Despesas', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnFechar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnFechar', 'TBitBtn', 'Fechar', 'S');
end^

execute block
as
declare variable F integer;
begin
  select ID_FORM from SIS_FORMULARIO where NM_FORM = 'frmGerarLancamentoComissao' and ID_APLICATIVO = 1 into :F;
  if (F is null) then
  begin
    F = gen_id(GEN_SIS_FORMULARIO_NEG, -1);
    insert into SIS_FORMULARIO (ID_FORM, NM_FORM, DS_CAPTION, ID_APLICATIVO) values (:F, 'frmGerarLancamentoComissao', 'Gerar Lançamentos de Comissão', 1);
  end
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnConfirmar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnConfirmar', 'TBitBtn', 'Executar', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnFechar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnFechar', 'TBitBtn', 'Fechar', 'S');
end^

execute block
as
declare variable F integer;
begin
  select ID_FORM from SIS_FORMULARIO where NM_FORM = 'frmGerarPlanilhaBalancete' and ID_APLICATIVO = 1 into :F;
  if (F is null) then
  begin
    F = gen_id(GEN_SIS_FORMULARIO_NEG, -1);
    insert into SIS_FORMULARIO (ID_FORM, NM_FORM, DS_CAPTION, ID_APLICATIVO) values (:F, 'frmGerarPlanilhaBalancete', 'Balancete', 1);
  end
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnConfirmar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnConfirmar', 'TBitBtn', 'Gerar Planilha', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnFechar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnFechar', 'TBitBtn', 'Fechar', 'S');
end^

execute block
as
declare variable F integer;
begin
  select ID_FORM from SIS_FORMULARIO where NM_FORM = 'frmGerarPlanilhaBalancoPatrimonial' and ID_APLICATIVO = 1 into :F;
  if (F is null) then
  begin
    F = gen_id(GEN_SIS_FORMULARIO_NEG, -1);
    insert into SIS_FORMULARIO (ID_FORM, NM_FORM, DS_CAPTION, ID_APLICATIVO) values (:F, 'frmGerarPlanilhaBalancoPatrimonial', 'Planilha de Balanço Patrimonial', 1);
  end
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnConfirmar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnConfirmar', 'TBitBtn', 'Gerar Planilha', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnFechar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnFechar', 'TBitBtn', 'Fechar', 'S');
end^

execute block
as
declare variable F integer;
begin
  select ID_FORM from SIS_FORMULARIO where NM_FORM = 'frmGerarPlanilhaComparativoPrevistoRealizado' and ID_APLICATIVO = 1 into :F;
  if (F is null) then
  begin
    F = gen_id(GEN_SIS_FORMULARIO_NEG, -1);
    insert into SIS_FORMULARIO (ID_FORM, NM_FORM, DS_CAPTION, ID_APLICATIVO) values (:F, 'frmGerarPlanilhaComparativoPrevistoRealizado', 'Gerar Planilha Comparativa do Previsto x Realizado', 1);
  end
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnConfirmar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnConfirmar', 'TBitBtn', 'Gerar Planilha', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnFechar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnFechar', 'TBitBtn', 'Fechar', 'S');
end^

execute block
as
declare variable F integer;
begin
  select ID_FORM from SIS_FORMULARIO where NM_FORM = 'frmGerarPlanilhaFluxoCaixa' and ID_APLICATIVO = 1 into :F;
  if (F is null) then
  begin
    F = gen_id(GEN_SIS_FORMULARIO_NEG, -1);
    insert into SIS_FORMULARIO (ID_FORM, NM_FORM, DS_CAPTION, ID_APLICATIVO) values (:F, 'frmGerarPlanilhaFluxoCaixa', 'Gerar Planilha de Previsão do Fluxo de Caixa', 1);
  end
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnConfirmar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnConfirmar', 'TBitBtn', 'Gerar Planilha', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnFechar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnFechar', 'TBitBtn', 'Fechar', 'S');
end^

execute block
as
declare variable F integer;
begin
  select ID_FORM from SIS_FORMULARIO where NM_FORM = 'frmGerarPlanilhaFluxoCaixaDiario' and ID_APLICATIVO = 1 into :F;
  if (F is null) then
  begin
    F = gen_id(GEN_SIS_FORMULARIO_NEG, -1);
    insert into SIS_FORMULARIO (ID_FORM, NM_FORM, DS_CAPTION, ID_APLICATIVO) values (:F, 'frmGerarPlanilhaFluxoCaixaDiario', 'Planilha do Fluxo de Caixa Diário', 1);
  end
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnConfirmar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnConfirmar', 'TBitBtn', 'Gerar Planilha', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnFechar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnFechar', 'TBitBtn', 'Fechar', 'S');
end^

execute block
as
declare variable F integer;
begin
  select ID_FORM from SIS_FORMULARIO where NM_FORM = 'frmGerarPlanilhaImposto' and ID_APLICATIVO = 1 into :F;
  if (F is null) then
  begin
    F = gen_id(GEN_SIS_FORMULARIO_NEG, -1);
    insert into SIS_FORMULARIO (ID_FORM, NM_FORM, DS_CAPTION, ID_APLICATIVO) values (:F, 'frmGerarPlanilhaImposto', 'Planilha de Impostos', 1);
  end
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnConfirmar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnConfirmar', 'TBitBtn', 'Gerar Arquivo do Excel', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnFechar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnFechar', 'TBitBtn', 'Fechar', 'S');
end^

execute block
as
declare variable F integer;
begin
  select ID_FORM from SIS_FORMULARIO where NM_FORM = 'frmGerarPlanilhaMovimento' and ID_APLICATIVO = 1 into :F;
  if (F is null) then
  begin
    F = gen_id(GEN_SIS_FORMULARIO_NEG, -1);
    insert into SIS_FORMULARIO (ID_FORM, NM_FORM, DS_CAPTION, ID_APLICATIVO) values (:F, 'frmGerarPlanilhaMovimento', 'Planilha de Movimentos Financeiros', 1);
  end
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btmSelecaoPessoas')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btmSelecaoPessoas', 'TBitBtn', 'Alterar Seleção de Pessoas', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnConfirmar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnConfirmar', 'TBitBtn', 'Gerar Planilha', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnFechar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnFechar', 'TBitBtn', 'Fechar', 'S');
end^

execute block
as
declare variable F integer;
begin
  select ID_FORM from SIS_FORMULARIO where NM_FORM = 'frmGerarPlanilhaPrevisaoVendasRecebto' and ID_APLICATIVO = 1 into :F;
  if (F is null) then
  begin
    F = gen_id(GEN_SIS_FORMULARIO_NEG, -1);
    insert into SIS_FORMULARIO (ID_FORM, NM_FORM, DS_CAPTION, ID_APLICATIVO) values (:F, 'frmGerarPlanilhaPrevisaoVendasRecebto', 'Gerar Planilha da Previsão de Vendas e Recebimentos', 1);
  end
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnConfirmar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnConfirmar', 'TBitBtn', 'Gerar Excel', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnFechar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnFechar', 'TBitBtn', 'Fechar', 'S');
end^

execute block
as
declare variable F integer;
begin
  select ID_FORM from SIS_FORMULARIO where NM_FORM = 'frmGerarPlanilhaProjetadoRealizado' and ID_APLICATIVO = 1 into :F;
  if (F is null) then
  begin
    F = gen_id(GEN_SIS_FORMULARIO_NEG, -1);
    insert into SIS_FORMULARIO (ID_FORM, NM_FORM, DS_CAPTION, ID_APLICATIVO) values (:F, 'frmGerarPlanilhaProjetadoRealizado', 'Gerar Planilha de Recebimento Projetado x Realizado', 1);
  end
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnConfirmar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnConfirmar', 'TBitBtn', 'Gerar Planilha', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnFechar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnFechar', 'TBitBtn', 'Fechar', 'S');
end^

execute block
as
declare variable F integer;
begin
  select ID_FORM from SIS_FORMULARIO where NM_FORM = 'frmGerarPlanilhaXMLNFeNaoEncontrado' and ID_APLICATIVO = 1 into :F;
  if (F is null) then
  begin
    F = gen_id(GEN_SIS_FORMULARIO_NEG, -1);
    insert into SIS_FORMULARIO (ID_FORM, NM_FORM, DS_CAPTION, ID_APLICATIVO) values (:F, 'frmGerarPlanilhaXMLNFeNaoEncontrado', 'Planilha de XML de NF-e Não Encontrados', 1);
  end
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnConfirmar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnConfirmar', 'TBitBtn', 'Gerar Planilha', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnFechar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnFechar', 'TBitBtn', 'Fechar', 'S');
end^

execute block
as
declare variable F integer;
begin
  select ID_FORM from SIS_FORMULARIO where NM_FORM = 'frmGerarReceitasPrevistas' and ID_APLICATIVO = 1 into :F;
  if (F is null) then
  begin
    F = gen_id(GEN_SIS_FORMULARIO_NEG, -1);
    insert into SIS_FORMULARIO (ID_FORM, NM_FORM, DS_CAPTION, ID_APLICATIVO) values (:F, 'frmGerarReceitasPrevistas', 'Geração das Receitas Previstas', 1);
  end
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnConfirmar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnConfirmar', 'TBitBtn', 'Gerar Receitas', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnFechar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnFechar', 'TBitBtn', 'Fechar', 'S');
end^

execute block
as
declare variable F integer;
begin
  select ID_FORM from SIS_FORMULARIO where NM_FORM = 'frmGerarRelatorio' and ID_APLICATIVO = 1 into :F;
  if (F is null) then
  begin
    F = gen_id(GEN_SIS_FORMULARIO_NEG, -1);
    insert into SIS_FORMULARIO (ID_FORM, NM_FORM, DS_CAPTION, ID_APLICATIVO) values (:F, 'frmGerarRelatorio', 'Planilha de Operações Comerciais', 1);
  end
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnApagarPeriodoEmissao')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnApagarPeriodoEmissao', 'TBitBtn', 'X', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnConfirmar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnConfirmar', 'TBitBtn', 'Gerar Planilha', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnFechar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnFechar', 'TBitBtn', 'Fechar', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnSugerirDataEmissao')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnSugerirDataEmissao', 'TBitBtn', 'Criar Período de Emissão', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'sbDetalhes')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'sbDetalhes', 'TSpeedButton', 'Consultar o modelo de planilha de operações comerciais', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'sbIncluir')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'sbIncluir', 'TSpeedButton', '+', 'S');
end^

execute block
as
declare variable F integer;
begin
  select ID_FORM from SIS_FORMULARIO where NM_FORM = 'frmGerarSQLRestricaoFormBotaoSistema' and ID_APLICATIVO = 1 into :F;
  if (F is null) then
  begin
    F = gen_id(GEN_SIS_FORMULARIO_NEG, -1);
    insert into SIS_FORMULARIO (ID_FORM, NM_FORM, DS_CAPTION, ID_APLICATIVO) values (:F, 'frmGerarSQLRestricaoFormBotaoSistema', 'Exportar Formulários e Botões do Sistema', 1);
  end
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnConfirmar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnConfirmar', 'TBitBtn', 'Executar', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnFechar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnFechar', 'TBitBtn', 'Fechar', 'S');
end^

execute block
as
declare variable F integer;
begin
  select ID_FORM from SIS_FORMULARIO where NM_FORM = 'frmGerarSpedFiscal2' and ID_APLICATIVO = 1 into :F;
  if (F is null) then
  begin
    F = gen_id(GEN_SIS_FORMULARIO_NEG, -1);
    insert into SIS_FORMULARIO (ID_FORM, NM_FORM, DS_CAPTION, ID_APLICATIVO) values (:F, 'frmGerarSpedFiscal2', 'Gerar SPED Fiscal', 1);
  end
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnConfirmar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnConfirmar', 'TBitBtn', 'Confirmar', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnConsultarSped')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnConsultarSped', 'TBitBtn', 'EFD...', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnFechar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnFechar', 'TBitBtn', 'Fechar', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnMostrarArquivosGerados')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnMostrarArquivosGerados', 'TBitBtn', 'Mostrar Arquivos Gerados', 'S');
end^

execute block
as
declare variable F integer;
begin
  select ID_FORM from SIS_FORMULARIO where NM_FORM = 'frmGerarSpedFiscalPisCofins2' and ID_APLICATIVO = 1 into :F;
  if (F is null) then
  begin
    F = gen_id(GEN_SIS_FORMULARIO_NEG, -1);
    insert into SIS_FORMULARIO (ID_FORM, NM_FORM, DS_CAPTION, ID_APLICATIVO) values (:F, 'frmGerarSpedFiscalPisCofins2', 'Gerar Arquivo EFD Contribuições', 1);
  end
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnArquivoContabil')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnArquivoContabil', 'TBitBtn', 'Selecione o arquivo contábil', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnConfirmar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnConfirmar', 'TBitBtn', 'Gerar Arquivo', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnConsultarSped')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnConsultarSped', 'TBitBtn', 'EFD...', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnFechar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnFechar', 'TBitBtn', 'Fechar', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnLimparArquivoContabil')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnLimparArquivoContabil', 'TBitBtn', 'Limpar', 'S');
end^

execute block
as
declare variable F integer;
begin
  select ID_FORM from SIS_FORMULARIO where NM_FORM = 'frmGrupoProdutoIBSeCBS' and ID_APLICATIVO = 1 into :F;
  if (F is null) then
  begin
    F = gen_id(GEN_SIS_FORMULARIO_NEG, -1);
    insert into SIS_FORMULARIO (ID_FORM, NM_FORM, DS_CAPTION, ID_APLICATIVO) values (:F, 'frmGrupoProdutoIBSeCBS', 'Grupos de Produtos para IBS e CBS', 1);
  end
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfAlterar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfAlterar', 'cpfAlterar', 'Alterar', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfConsulta')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfConsulta', 'cpfConsulta', 'Consulta', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfExcluir')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfExcluir', 'cpfExcluir', 'Excluir', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfExportaExcel')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfExportaExcel', 'cpfExportaExcel', 'Exportar para Excel', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfIncluir')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfIncluir', 'cpfIncluir', 'Incluir', 'S');
end^

execute block
as
declare variable F integer;
begin
  select ID_FORM from SIS_FORMULARIO where NM_FORM = 'frmGrupoServico' and ID_APLICATIVO = 1 into :F;
  if (F is null) then
  begin
    F = gen_id(GEN_SIS_FORMULARIO_NEG, -1);
    insert into SIS_FORMULARIO (ID_FORM, NM_FORM, DS_CAPTION, ID_APLICATIVO) values (:F, 'frmGrupoServico', 'Grupos de Serviço', 1);
  end
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfAlterar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfAlterar', 'cpfAlterar', 'Alterar', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfConsulta')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfConsulta', 'cpfConsulta', 'Consulta', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfExcluir')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfExcluir', 'cpfExcluir', 'Excluir', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfExportaExcel')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfExportaExcel', 'cpfExportaExcel', 'Exportar para Excel', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfIncluir')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfIncluir', 'cpfIncluir', 'Incluir', 'S');
end^

execute block
as
declare variable F integer;
begin
  select ID_FORM from SIS_FORMULARIO where NM_FORM = 'frmIdentificadoresDeposito' and ID_APLICATIVO = 1 into :F;
  if (F is null) then
  begin
    F = gen_id(GEN_SIS_FORMULARIO_NEG, -1);
    insert into SIS_FORMULARIO (ID_FORM, NM_FORM, DS_CAPTION, ID_APLICATIVO) values (:F, 'frmIdentificadoresDeposito', 'Identificadores para Depósito', 1);
  end
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfAlterar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfAlterar', 'cpfAlterar', 'Alterar', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfConsulta')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfConsulta', 'cpfConsulta', 'Consulta', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfExcluir')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfExcluir', 'cpfExcluir', 'Excluir', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfExportaExcel')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfExportaExcel', 'cpfExportaExcel', 'Exportar para Excel', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfIncluir')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfIncluir', 'cpfIncluir', 'Incluir', 'S');
end^

execute block
as
declare variable F integer;
begin
  select ID_FORM from SIS_FORMULARIO where NM_FORM = 'frmImportaTabelaMovFinanceiro' and ID_APLICATIVO = 1 into :F;
  if (F is null) then
  begin
    F = gen_id(GEN_SIS_FORMULARIO_NEG, -1);
    insert into SIS_FORMULARIO (ID_FORM, NM_FORM, DS_CAPTION, ID_APLICATIVO) values (:F, 'frmImportaTabelaMovFinanceiro', 'Importar Movimentos Financeiros', 1);
  end
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnConfirmar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnConfirmar', 'TBitBtn', 'Importar', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnFechar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnFechar', 'TBitBtn', 'Fechar', 'S');
end^

execute block
as
declare variable F integer;
begin
  select ID_FORM from SIS_FORMULARIO where NM_FORM = 'frmImportaTabelaPessoas' and ID_APLICATIVO = 1 into :F;
  if (F is null) then
  begin
    F = gen_id(GEN_SIS_FORMULARIO_NEG, -1);
    insert into SIS_FORMULARIO (ID_FORM, NM_FORM, DS_CAPTION, ID_APLICATIVO) values (:F, 'frmImportaTabelaPessoas', 'Importar Tabela de Pessoas', 1);
  end
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnConfirmar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnConfirmar', 'TBitBtn', 'Importar', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnFechar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnFechar', 'TBitBtn', 'Fechar', 'S');
end^

execute block
as
declare variable F integer;
begin
  select ID_FORM from SIS_FORMULARIO where NM_FORM = 'frmImportaTabelaProdutos1' and ID_APLICATIVO = 1 into :F;
  if (F is null) then
  begin
    F = gen_id(GEN_SIS_FORMULARIO_NEG, -1);
    insert into SIS_FORMULARIO (ID_FORM, NM_FORM, DS_CAPTION, ID_APLICATIVO) values (:F, 'frmImportaTabelaProdutos1', 'Importar Tabela de Produtos', 1);
  end
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnConfirmar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnConfirmar', 'TBitBtn', 'Importar', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnFechar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnFechar', 'TBitBtn', 'Fechar', 'S');
end^

execute block
as
declare variable F integer;
begin
  select ID_FORM from SIS_FORMULARIO where NM_FORM = 'frmImportarCteXml' and ID_APLICATIVO = 1 into :F;
  if (F is null) then
  begin
    F = gen_id(GEN_SIS_FORMULARIO_NEG, -1);
    insert into SIS_FORMULARIO (ID_FORM, NM_FORM, DS_CAPTION, ID_APLICATIVO) values (:F, 'frmImportarCteXml', 'Capturar CT-e de Terceiros via XML', 1);
  end
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnAbrirPasta')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnAbrirPasta', 'TBitBtn', 'Abrir Pasta de Leitura', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnAlterarPastaLeituraXML')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnAlterarPastaLeituraXML', 'TSpeedButton', 'Alterar a pasta de leitura do XML', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnConfirmar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnConfirmar', 'TBitBtn', 'Capturar CT-e', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnConsultarListaCTe')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnConsultarListaCTe', 'TBitBtn', 'Consultar CT-e Importados no Dia', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnFechar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnFechar', 'TBitBtn', 'Fechar', 'S');
end^

execute block
as
declare variable F integer;
begin
  select ID_FORM from SIS_FORMULARIO where NM_FORM = 'frmImportarNfeXml' and ID_APLICATIVO = 1 into :F;
  if (F is null) then
  begin
    F = gen_id(GEN_SIS_FORMULARIO_NEG, -1);
    insert into SIS_FORMULARIO (ID_FORM, NM_FORM, DS_CAPTION, ID_APLICATIVO) values (:F, 'frmImportarNfeXml', 'Capturar NF-e via XML', 1);
  end
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnAbrirPasta')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnAbrirPasta', 'TBitBtn', 'Abrir Pasta de Leitura', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnAlterarPastaLeituraXML')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnAlterarPastaLeituraXML', 'TSpeedButton', 'Alterar a pasta de leitura do XML', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnConfirmar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnConfirmar', 'TBitBtn', 'Capturar NF-e', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnFechar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnFechar', 'TBitBtn', 'Fechar', 'S');
end^

execute block
as
declare variable F integer;
begin
  select ID_FORM from SIS_FORMULARIO where NM_FORM = 'frmImportarOperacaoComercial' and ID_APLICATIVO = 1 into :F;
  if (F is null) then
  begin
    F = gen_id(GEN_SIS_FORMULARIO_NEG, -1);
    insert into SIS_FORMULARIO (ID_FORM, NM_FORM, DS_CAPTION, ID_APLICATIVO) values (:F, 'frmImportarOperacaoComercial', 'Importar Operações Comerciais', 1);
  end
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnConfirmar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnConfirmar', 'TBitBtn', 'Importar', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnFechar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnFechar', 'TBitBtn', 'Sair', 'S');
end^

execute block
as
declare variable F integer;
begin
  select ID_FORM from SIS_FORMULARIO where NM_FORM = 'frmImportarPedidosSM' and ID_APLICATIVO = 1 into :F;
  if (F is null) then
  begin
    F = gen_id(GEN_SIS_FORMULARIO_NEG, -1);
    insert into SIS_FORMULARIO (ID_FORM, NM_FORM, DS_CAPTION, ID_APLICATIVO) values (:F, 'frmImportarPedidosSM', 'Importar Pedidos da Soft Marketing', 1);
  end
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnConfirmar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnConfirmar', 'TBitBtn', 'Processar', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnFechar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnFechar', 'TBitBtn', 'Fechar', 'S');
end^

execute block
as
declare variable F integer;
begin
  select ID_FORM from SIS_FORMULARIO where NM_FORM = 'frmImportarPlanilhaPreco' and ID_APLICATIVO = 1 into :F;
  if (F is null) then
  begin
    F = gen_id(GEN_SIS_FORMULARIO_NEG, -1);
    insert into SIS_FORMULARIO (ID_FORM, NM_FORM, DS_CAPTION, ID_APLICATIVO) values (:F, 'frmImportarPlanilhaPreco', 'Importar Planilha de Preços', 1);
  end
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnConfirmar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnConfirmar', 'TBitBtn', 'Importar', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnConsultarLog')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnConsultarLog', 'TBitBtn', 'Consultar Último LOG', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnFechar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnFechar', 'TBitBtn', 'Fechar', 'S');
end^

execute block
as
declare variable F integer;
begin
  select ID_FORM from SIS_FORMULARIO where NM_FORM = 'frmImportarPlanilhaPrecoVenda' and ID_APLICATIVO = 1 into :F;
  if (F is null) then
  begin
    F = gen_id(GEN_SIS_FORMULARIO_NEG, -1);
    insert into SIS_FORMULARIO (ID_FORM, NM_FORM, DS_CAPTION, ID_APLICATIVO) values (:F, 'frmImportarPlanilhaPrecoVenda', 'Importar Preços de Venda', 1);
  end
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnConfirmar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnConfirmar', 'TBitBtn', 'Processar', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnFechar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnFechar', 'TBitBtn', 'Fechar', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnGerarPlanilha')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnGerarPlanilha', 'TBitBtn', 'Gerar Planilha Modelo', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnImportar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnImportar', 'TBitBtn', 'Importar Planilha de Preços', 'S');
end^

execute block
as
declare variable F integer;
begin
  select ID_FORM from SIS_FORMULARIO where NM_FORM = 'frmImportar_produto_operacao' and ID_APLICATIVO = 1 into :F;
  if (F is null) then
  begin
    F = gen_id(GEN_SIS_FORMULARIO_NEG, -1);
    insert into SIS_FORMULARIO (ID_FORM, NM_FORM, DS_CAPTION, ID_APLICATIVO) values (:F, 'frmImportar_produto_operacao', 'Importar Produtos das Operações Comerciais', 1);
  end
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnConfirmar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnConfirmar', 'TBitBtn', 'Importar', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnFechar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnFechar', 'TBitBtn', 'Fechar', 'S');
end^

execute block
as
declare variable F integer;
begin
  select ID_FORM from SIS_FORMULARIO where NM_FORM = 'frmInutilizacaoNumeracaoNFe' and ID_APLICATIVO = 1 into :F;
  if (F is null) then
  begin
    F = gen_id(GEN_SIS_FORMULARIO_NEG, -1);
    insert into SIS_FORMULARIO (ID_FORM, NM_FORM, DS_CAPTION, ID_APLICATIVO) values (:F, 'frmInutilizacaoNumeracaoNFe', 'Inutilizações de Numeração de NF-e', 1);
  end
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnConsultarSite')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnConsultarSite', 'TBitBtn', 'Consultar Inutilizações no Site', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnSolicitar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnSolicitar', 'TBitBtn', 'Solicitar Inutilização', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfAlterar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfAlterar', 'cpfAlterar', 'Alterar', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfConsulta')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfConsulta', 'cpfConsulta', 'Consulta', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfExcluir')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfExcluir', 'cpfExcluir', 'Excluir', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfExportaExcel')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfExportaExcel', 'cpfExportaExcel', 'Exportar para Excel', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfIncluir')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfIncluir', 'cpfIncluir', 'Incluir', 'S');
end^

execute block
as
declare variable F integer;
begin
  select ID_FORM from SIS_FORMULARIO where NM_FORM = 'frmLancamentoContagemEstoque' and ID_APLICATIVO = 1 into :F;
  if (F is null) then
  begin
    F = gen_id(GEN_SIS_FORMULARIO_NEG, -1);
    insert into SIS_FORMULARIO (ID_FORM, NM_FORM, DS_CAPTION, ID_APLICATIVO) values (:F, 'frmLancamentoContagemEstoque', 'Lançamento da Contagem do Estoque', 1);
  end
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'BitBtn1')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'BitBtn1', 'TBitBtn', 'Selecionar Produtos', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'BitBtn2')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'BitBtn2', 'TBitBtn', 'Anterior', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'BitBtn3')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'BitBtn3', 'TBitBtn', 'Próximo', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'BitBtn4')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'BitBtn4', 'TBitBtn', 'Calcular Diferença', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnConfirmar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnConfirmar', 'TBitBtn', 'Gerar Acertos de Estoque', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnFechar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnFechar', 'TBitBtn', 'Fechar', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnZerarEstoque')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnZerarEstoque', 'TBitBtn', 'Zerar Estoque dos Produtos', 'S');
end^

execute block
as
declare variable F integer;
begin
  select ID_FORM from SIS_FORMULARIO where NM_FORM = 'frmManifestoDocEletronico' and ID_APLICATIVO = 1 into :F;
  if (F is null) then
  begin
    F = gen_id(GEN_SIS_FORMULARIO_NEG, -1);
    insert into SIS_FORMULARIO (ID_FORM, NM_FORM, DS_CAPTION, ID_APLICATIVO) values (:F, 'frmManifestoDocEletronico', 'Manifestos Eletrônicos de Documentos Fiscais', 1);
  end
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'BitBtn1')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'BitBtn1', 'TBitBtn', 'Excluir NF-e', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'BitBtn2')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'BitBtn2', 'TBitBtn', 'Incluir', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'BitBtn3')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'BitBtn3', 'TBitBtn', 'Consultar', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'BitBtn4')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'BitBtn4', 'TBitBtn', 'Incluir', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'BitBtn5')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'BitBtn5', 'TBitBtn', 'Consultar', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'BitBtn6')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'BitBtn6', 'TBitBtn', 'Incluir', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'BitBtn7')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'BitBtn7', 'TBitBtn', 'Consultar', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnAbrir')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnAbrir', 'TBitBtn', 'Abrir', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnCadastrarCIOT')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnCadastrarCIOT', 'TBitBtn', 'Cadastrar CIOT', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnCalcular')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnCalcular', 'TBitBtn', 'Calcular MDF-e', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnCancelarMDF')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnCancelarMDF', 'TBitBtn', 'Cancelar MDF-e', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnConsultarCondutorMDF')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnConsultarCondutorMDF', 'TBitBtn', 'Consultar', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnConsultarDoc')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnConsultarDoc', 'TBitBtn', 'Consultar Documento', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnConsultarEmitente')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnConsultarEmitente', 'TBitBtn', 'Consultar', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnConsultarSituacao')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnConsultarSituacao', 'TBitBtn', 'Consultar Situação', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnCopiarChaveAcesso')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnCopiarChaveAcesso', 'TBitBtn', 'Copiar Chave de Acesso', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnEncerrarMDF')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnEncerrarMDF', 'TBitBtn', 'Encerrar MDF-e', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnExcluirCIOT')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnExcluirCIOT', 'TBitBtn', 'Excluir CIOT', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnImprimir')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnImprimir', 'TBitBtn', 'Imprimir', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnIncluirCondutor')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnIncluirCondutor', 'TBitBtn', 'Incluir', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnIncluirCondutorMDF')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnIncluirCondutorMDF', 'TBitBtn', 'Incluir Condutor no MDF-e', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnIncluirEmitente')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnIncluirEmitente', 'TBitBtn', 'Incluir', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnIncluirNFe')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnIncluirNFe', 'TBitBtn', 'Incluir NF-e', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnPesquisaNossaEmpresa')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnPesquisaNossaEmpresa', 'TBitBtn', 'Pesquisar', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnPesquisar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnPesquisar', 'TBitBtn', 'Pesquisar', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnRegistrarAutorizacaoMDFe')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnRegistrarAutorizacaoMDFe', 'TBitBtn', 'Registrar Autorização do MDF-e', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfAlterar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfAlterar', 'cpfAlterar', 'Alterar', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfConsulta')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfConsulta', 'cpfConsulta', 'Consulta', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfExcluir')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfExcluir', 'cpfExcluir', 'Excluir', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfExportaExcel')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfExportaExcel', 'cpfExportaExcel', 'Exportar para Excel', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfIncluir')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfIncluir', 'cpfIncluir', 'Incluir', 'S');
end^

execute block
as
declare variable F integer;
begin
  select ID_FORM from SIS_FORMULARIO where NM_FORM = 'frmModalidadeTransporte' and ID_APLICATIVO = 1 into :F;
  if (F is null) then
  begin
    F = gen_id(GEN_SIS_FORMULARIO_NEG, -1);
    insert into SIS_FORMULARIO (ID_FORM, NM_FORM, DS_CAPTION, ID_APLICATIVO) values (:F, 'frmModalidadeTransporte', 'Modalidades de Transporte', 1);
  end
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnIncluirImagem')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnIncluirImagem', 'TBitBtn', 'Incluir Imagem', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfAlterar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfAlterar', 'cpfAlterar', 'Alterar', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfConsulta')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfConsulta', 'cpfConsulta', 'Consulta', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfExcluir')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfExcluir', 'cpfExcluir', 'Excluir', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfExportaExcel')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfExportaExcel', 'cpfExportaExcel', 'Exportar para Excel', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfIncluir')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfIncluir', 'cpfIncluir', 'Incluir', 'S');
end^

execute block
as
declare variable F integer;
begin
  select ID_FORM from SIS_FORMULARIO where NM_FORM = 'frmMotivoCancelamento' and ID_APLICATIVO = 1 into :F;
  if (F is null) then
  begin
    F = gen_id(GEN_SIS_FORMULARIO_NEG, -1);
    insert into SIS_FORMULARIO (ID_FORM, NM_FORM, DS_CAPTION, ID_APLICATIVO) values (:F, 'frmMotivoCancelamento', 'Motivos de Cancelamento', 1);
  end
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfAlterar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfAlterar', 'cpfAlterar', 'Alterar', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfConsulta')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfConsulta', 'cpfConsulta', 'Consulta', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfExcluir')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfExcluir', 'cpfExcluir', 'Excluir', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfExportaExcel')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfExportaExcel', 'cpfExportaExcel', 'Exportar para Excel', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfIncluir')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfIncluir', 'cpfIncluir', 'Incluir', 'S');
end^

execute block
as
declare variable F integer;
begin
  select ID_FORM from SIS_FORMULARIO where NM_FORM = 'frmMotivoMovimentoConta' and ID_APLICATIVO = 1 into :F;
  if (F is null) then
  begin
    F = gen_id(GEN_SIS_FORMULARIO_NEG, -1);
    insert into SIS_FORMULARIO (ID_FORM, NM_FORM, DS_CAPTION, ID_APLICATIVO) values (:F, 'frmMotivoMovimentoConta', 'Motivos de Movimento de Conta Corrente', 1);
  end
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfAlterar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfAlterar', 'cpfAlterar', 'Alterar', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfConsulta')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfConsulta', 'cpfConsulta', 'Consulta', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfExcluir')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfExcluir', 'cpfExcluir', 'Excluir', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfExportaExcel')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfExportaExcel', 'cpfExportaExcel', 'Exportar para Excel', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfIncluir')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfIncluir', 'cpfIncluir', 'Incluir', 'S');
end^

execute block
as
declare variable F integer;
begin
  select ID_FORM from SIS_FORMULARIO where NM_FORM = 'frmMotivoOcorrencia' and ID_APLICATIVO = 1 into :F;
  if (F is null) then
  begin
    F = gen_id(GEN_SIS_FORMULARIO_NEG, -1);
    insert into SIS_FORMULARIO (ID_FORM, NM_FORM, DS_CAPTION, ID_APLICATIVO) values (:F, 'frmMotivoOcorrencia', 'Motivo da Ocorrência', 1);
  end
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfAlterar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfAlterar', 'cpfAlterar', 'Alterar', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfConsulta')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfConsulta', 'cpfConsulta', 'Consulta', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfExcluir')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfExcluir', 'cpfExcluir', 'Excluir', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfExportaExcel')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfExportaExcel', 'cpfExportaExcel', 'Exportar para Excel', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfIncluir')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfIncluir', 'cpfIncluir', 'Incluir', 'S');
end^

execute block
as
declare variable F integer;
begin
  select ID_FORM from SIS_FORMULARIO where NM_FORM = 'frmMovimentoContas' and ID_APLICATIVO = 1 into :F;
  if (F is null) then
  begin
    F = gen_id(GEN_SIS_FORMULARIO_NEG, -1);
    insert into SIS_FORMULARIO (ID_FORM, NM_FORM, DS_CAPTION, ID_APLICATIVO) values (:F, 'frmMovimentoContas', 'Movimentos de Conta Corrente', 1);
  end
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'BitBtn1')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'BitBtn1', 'TBitBtn', 'Mesma Conta (1)', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'BitBtn2')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'BitBtn2', 'TBitBtn', 'Mesma Conta (2)', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'BitBtn3')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'BitBtn3', 'TBitBtn', 'Incluir Conta', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'BitBtn4')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'BitBtn4', 'TBitBtn', 'Consultar Conta', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'BitBtn5')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'BitBtn5', 'TBitBtn', 'Incluir Motivo', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'BitBtn6')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'BitBtn6', 'TBitBtn', 'Consultar Motivo', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'BitBtn7')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'BitBtn7', 'TBitBtn', 'Nova Pesquisa', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'Btn_Atualizar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'Btn_Atualizar', 'TBitBtn', 'Atualizar', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'Btn_CancelaData')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'Btn_CancelaData', 'TBitBtn', 'Limpar', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'Btn_Consulta')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'Btn_Consulta', 'TBitBtn', 'Pesquisar', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'Btn_ConsultarPessoa')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'Btn_ConsultarPessoa', 'TBitBtn', 'Consultar Favorecido', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'Btn_DataIgual')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'Btn_DataIgual', 'TBitBtn', '= Movimento', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'Btn_HojeMenosUm')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'Btn_HojeMenosUm', 'TBitBtn', 'Ontem', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'Btn_IncluirPessoa')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'Btn_IncluirPessoa', 'TBitBtn', 'Incluir Favorecido', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'bitConsultarCC')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'bitConsultarCC', 'TBitBtn', 'Consultar', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'bitGerar1')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'bitGerar1', 'TBitBtn', 'Gerar', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnCopiaCheque')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnCopiaCheque', 'TBitBtn', 'Imprimir Cópia de Cheque', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnGerarCheque')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnGerarCheque', 'TBitBtn', 'Gerar Cheque Pré-Datados', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnImprimirCheque')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnImprimirCheque', 'TBitBtn', 'Imprimir Cheque', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnInternetBanking')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnInternetBanking', 'TBitBtn', 'Internet Banking', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnVersoCheque')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnVersoCheque', 'TBitBtn', 'Imprimir Verso do Cheque', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfAlterar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfAlterar', 'cpfAlterar', 'Alterar', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfConsulta')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfConsulta', 'cpfConsulta', 'Consulta', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfExcluir')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfExcluir', 'cpfExcluir', 'Excluir', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfExportaExcel')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfExportaExcel', 'cpfExportaExcel', 'Exportar para Excel', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfIncluir')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfIncluir', 'cpfIncluir', 'Incluir', 'S');
end^

execute block
as
declare variable F integer;
begin
  select ID_FORM from SIS_FORMULARIO where NM_FORM = 'frmMovimentoFinanceiro' and ID_APLICATIVO = 1 into :F;
  if (F is null) then
  begin
    F = gen_id(GEN_SIS_FORMULARIO_NEG, -1);
    insert into SIS_FORMULARIO (ID_FORM, NM_FORM, DS_CAPTION, ID_APLICATIVO) values (:F, 'frmMovimentoFinanceiro', 'Movimentos Financeiros', 1);
  end
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'BitBtn4')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'BitBtn4', 'TBitBtn', 'Detalhes da Cobrança Bancária', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnAlterarCentroCusto')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnAlterarCentroCusto', 'TBitBtn', 'Alterar Centros de Custo', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnAlterarNrEvento')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnAlterarNrEvento', 'TBitBtn', 'Alterar / Copiar o Nº do Evento', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnAutenticacao')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnAutenticacao', 'TBitBtn', '4. Autenticação', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnAviso')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnAviso', 'TBitBtn', '2. Aviso', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnBoleto')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnBoleto', 'TBitBtn', '1. Boleto', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnCancelaBaixa1')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnCancelaBaixa1', 'TBitBtn', 'Cancelar Baixa', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnCancelaBaixa2')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnCancelaBaixa2', 'TBitBtn', 'Cancelar Baixa', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnCancelaBaixa3')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnCancelaBaixa3', 'TBitBtn', 'Cancelar Baixa', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnCancelaComissao1')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnCancelaComissao1', 'TBitBtn', 'Cancelar Pagamento da Comissão', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnCancelaComissao2')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnCancelaComissao2', 'TBitBtn', 'Cancelar Pagamento da Comissão', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnCancelarDataExtrato')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnCancelarDataExtrato', 'TBitBtn', 'Cancelar Data do Extrato', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnConfirmaBaixa')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnConfirmaBaixa', 'TBitBtn', 'Pagar/Receber', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnConfirmaBaixa4')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnConfirmaBaixa4', 'TBitBtn', 'Pagar/Receber', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnConfirmaBaixa5')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnConfirmaBaixa5', 'TBitBtn', 'Pagar/Receber', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnConsultarCTeTerceiros')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnConsultarCTeTerceiros', 'TBitBtn', 'Consultar CT-e de Terceiros', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnConsultarCentroCusto')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnConsultarCentroCusto', 'TBitBtn', 'Consultar Centro de Custo', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnConsultarCheques')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnConsultarCheques', 'TBitBtn', 'Consultar os Cheques Vinculados', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnConsultarMovConta')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnConsultarMovConta', 'TBitBtn', 'Consultar o Movimento de Conta Corrente', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnConsultarTipoRateio')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnConsultarTipoRateio', 'TBitBtn', 'Consultar Tipo de Rateio', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnCopiar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnCopiar', 'TBitBtn', '1. Copiar', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnCopiarDataBaixa')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnCopiarDataBaixa', 'TBitBtn', 'Copiar a Data da Baixa', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnCopiarValor1')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnCopiarValor1', 'TBitBtn', 'Copiar Valor (1)', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnCriarCheque')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnCriarCheque', 'TBitBtn', 'Criar um Cheque Vinculado', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnCriarMovConta')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnCriarMovConta', 'TBitBtn', 'Criar um Movimento de Conta Corrente', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnDetalhesPrincipal')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnDetalhesPrincipal', 'TBitBtn', 'Detalhes do Valor Principal', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnDocGerados')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnDocGerados', 'TBitBtn', '5. Doc Gerados', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnDocOrigem')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnDocOrigem', 'TBitBtn', '4. Doc. Origem', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnFeriadoBancario')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnFeriadoBancario', 'TBitBtn', 'Feriado Bancário', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnGEDC1')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnGEDC1', 'TBitBtn', 'Anexar Demonst.', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnGEDC2')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnGEDC2', 'TBitBtn', 'Anexar Documento', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnGEDC3')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnGEDC3', 'TBitBtn', 'Anexar Comprovante', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnGEDC4')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnGEDC4', 'TBitBtn', 'Anexar Nota Fiscal', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnGEDD1')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnGEDD1', 'TBitBtn', 'X', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnGEDD2')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnGEDD2', 'TBitBtn', 'X', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnGEDD3')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnGEDD3', 'TBitBtn', 'X', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnGEDD4')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnGEDD4', 'TBitBtn', 'X', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnGEDG1')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnGEDG1', 'TBitBtn', 'Nome (1)', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnGEDG2')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnGEDG2', 'TBitBtn', 'Nome (2)', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnGEDG3')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnGEDG3', 'TBitBtn', 'Nome (3)', 'S');
end^

execute block
as
declare variable F integer;
begin
  select ID_FORM from SIS_FORMULARIO where NM_FORM = 'frmMovimentoFinanceiro' and ID_APLICATIVO = 1 into :F;
  if (F is null) then
  begin
    F = gen_id(GEN_SIS_FORMULARIO_NEG, -1);
    insert into SIS_FORMULARIO (ID_FORM, NM_FORM, DS_CAPTION, ID_APLICATIVO) values (:F, 'frmMovimentoFinanceiro', 'Movimentos Financeiros', 1);
  end
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnGEDG4')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnGEDG4', 'TBitBtn', 'Nome (4)', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnGEDO1')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnGEDO1', 'TBitBtn', 'Consultar Demonst.', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnGEDO2')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnGEDO2', 'TBitBtn', 'Consultar Documento', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnGEDO3')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnGEDO3', 'TBitBtn', 'Consultar Comprovante', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnGEDO4')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnGEDO4', 'TBitBtn', 'Consultar Nota Fiscal', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnGEDS1')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnGEDS1', 'TBitBtn', 'Documento (1)', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnGEDS2')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnGEDS2', 'TBitBtn', 'Documento (2)', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnGEDS3')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnGEDS3', 'TBitBtn', 'Documento (3)', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnGEDS4')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnGEDS4', 'TBitBtn', 'Documento (4)', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnIncluirAnotacoes')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnIncluirAnotacoes', 'TBitBtn', 'Incluir Anotações', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnIncluirCentroCusto')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnIncluirCentroCusto', 'TBitBtn', 'Incluir um novo Centro de Custo', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnIncluirTipoRateio')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnIncluirTipoRateio', 'TBitBtn', 'Incluir um novo Tipo de Rateio', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnLog')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnLog', 'TBitBtn', '6. Consultar Log', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnParcelar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnParcelar', 'TBitBtn', '2. Parcelar', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnPrazoMais')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnPrazoMais', 'TBitBtn', '+', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnPrazoMenos')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnPrazoMenos', 'TBitBtn', '-', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnRateioManual')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnRateioManual', 'TBitBtn', 'Mais Centros de Custo...', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnRecibo')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnRecibo', 'TBitBtn', '3. Recibo', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnRenegociar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnRenegociar', 'TBitBtn', '3. Renegociar', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnSaldoCliente')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnSaldoCliente', 'TBitBtn', 'Consultar Saldo do Cliente', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnVenctoEmissao')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnVenctoEmissao', 'TBitBtn', 'Vencimento na Data de Emissão', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnVisao1')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnVisao1', 'TBitBtn', '1. Dados Gerais', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnVisao2')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnVisao2', 'TBitBtn', '2. Dados Adicionais', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnVisao3')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnVisao3', 'TBitBtn', '3. Cobrança', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnVisao4')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnVisao4', 'TBitBtn', '4. Deduções e Acréscimos', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnVisao5')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnVisao5', 'TBitBtn', '5. Baixa', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnVisao6')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnVisao6', 'TBitBtn', '6. Centro de Custo', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfAlterar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfAlterar', 'cpfAlterar', 'Alterar', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfConsulta')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfConsulta', 'cpfConsulta', 'Consulta', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfExcluir')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfExcluir', 'cpfExcluir', 'Excluir', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfExportaExcel')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfExportaExcel', 'cpfExportaExcel', 'Exportar para Excel', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfIncluir')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfIncluir', 'cpfIncluir', 'Incluir', 'S');
end^

execute block
as
declare variable F integer;
begin
  select ID_FORM from SIS_FORMULARIO where NM_FORM = 'frmNFComercio' and ID_APLICATIVO = 1 into :F;
  if (F is null) then
  begin
    F = gen_id(GEN_SIS_FORMULARIO_NEG, -1);
    insert into SIS_FORMULARIO (ID_FORM, NM_FORM, DS_CAPTION, ID_APLICATIVO) values (:F, 'frmNFComercio', 'Operações Comerciais', 1);
  end
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'BitBtn1')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'BitBtn1', 'TBitBtn', 'Consultar as parcelas geradas no financeiro', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'BitBtn10')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'BitBtn10', 'TBitBtn', 'Copiar E-Mail', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'BitBtn11')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'BitBtn11', 'TBitBtn', 'Comissão (2)', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'BitBtn12')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'BitBtn12', 'TBitBtn', 'Nova', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'BitBtn13')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'BitBtn13', 'TBitBtn', 'Sugerir Texto para Uso Interno', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'BitBtn14')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'BitBtn14', 'TBitBtn', 'Gerar / Consultar CT-e', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'BitBtn15')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'BitBtn15', 'TBitBtn', 'Atualizar Preço dos Produtos', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'BitBtn16')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'BitBtn16', 'TBitBtn', 'Excluir Doc Armazenagem', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'BitBtn17')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'BitBtn17', 'TBitBtn', 'Importar / Exportar Produtos', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'BitBtn4')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'BitBtn4', 'TBitBtn', 'Consultar', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'BitBtn5')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'BitBtn5', 'TBitBtn', 'Consultar', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'BitBtn6')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'BitBtn6', 'TBitBtn', 'Sugerir o Valor Unitário (Alt + V)', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'BitBtn7')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'BitBtn7', 'TBitBtn', 'Novo', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'BitBtn8')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'BitBtn8', 'TBitBtn', 'Consultar', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'BitBtn9')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'BitBtn9', 'TBitBtn', 'Consultar', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'BtnBancoCobranca')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'BtnBancoCobranca', 'TBitBtn', 'Incluir um novo Plano de Pagamento', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'BtnExcluirServico')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'BtnExcluirServico', 'TBitBtn', 'Excluir (2)', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'BtnIncluirServico')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'BtnIncluirServico', 'TBitBtn', 'Incluir (2)', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'Btn_ConsultarServico')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'Btn_ConsultarServico', 'TBitBtn', 'Consultar Serviço', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'Btn_SalvarServico')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'Btn_SalvarServico', 'TBitBtn', 'Salvar (2)', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btAlterarViagem')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btAlterarViagem', 'TBitBtn', 'Alterar / Copiar o Nº do Evento', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btMostraEquip')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btMostraEquip', 'TBitBtn', 'Mostrar os equipamentos do cliente', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnAbrir')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnAbrir', 'TBitBtn', 'Abrir', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnAlterarCodigoSistemaAuvo')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnAlterarCodigoSistemaAuvo', 'TBitBtn', 'Alterar Código Interno Auvo', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnAlterarDetalhesEquipamento')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnAlterarDetalhesEquipamento', 'TBitBtn', 'Alterar Detalhes Técnicos', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnAlterarDevolucao')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnAlterarDevolucao', 'TBitBtn', 'Marcar como Devolvido', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnAlterarFaseProcesso')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnAlterarFaseProcesso', 'TBitBtn', 'Alterar Fase', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnAlterarIntegridade')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnAlterarIntegridade', 'TBitBtn', 'Alterar Integridade', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnAlterarNoSerie')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnAlterarNoSerie', 'TBitBtn', 'Alterar Nº de Série', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnAlterarSituacaoAberto')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnAlterarSituacaoAberto', 'TBitBtn', 'Alterar Situação para Aberto', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnAlterarSituacaoImpresso')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnAlterarSituacaoImpresso', 'TBitBtn', 'Alterar Situação para Impresso', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnAnterior')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnAnterior', 'TBitBtn', '<', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnAtualizaContato')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnAtualizaContato', 'TBitBtn', 'Atualizar as informações para contato', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnAtualizaEnderecos')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnAtualizaEnderecos', 'TBitBtn', 'Atualizar os endereços deste documento', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnAtualizarCentroCusto')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnAtualizarCentroCusto', 'TBitBtn', 'Atualizar com o Centro de Custo deste Serviço', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnAtualizarDescProdNF')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnAtualizarDescProdNF', 'TBitBtn', 'Atualizar a Descrição p/ NF', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnCalcular')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnCalcular', 'TBitBtn', 'Calcular Documento', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnCancelar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnCancelar', 'TBitBtn', 'Cancelar Documento', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnCancelarDevolucao')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnCancelarDevolucao', 'TBitBtn', 'Desmarcar como Devolvido', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnCancelarPendencia')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnCancelarPendencia', 'TBitBtn', 'Cancelar E/S Pendente', 'S');
end^

execute block
as
declare variable F integer;
begin
  select ID_FORM from SIS_FORMULARIO where NM_FORM = 'frmNFComercio' and ID_APLICATIVO = 1 into :F;
  if (F is null) then
  begin
    F = gen_id(GEN_SIS_FORMULARIO_NEG, -1);
    insert into SIS_FORMULARIO (ID_FORM, NM_FORM, DS_CAPTION, ID_APLICATIVO) values (:F, 'frmNFComercio', 'Operações Comerciais', 1);
  end
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnConsultarCentroCusto')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnConsultarCentroCusto', 'TBitBtn', 'Consultar o Centro de Custo', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnConsultarFormaPagto')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnConsultarFormaPagto', 'TBitBtn', 'Consultar Forma Pagto', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnConsultarLogEvento')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnConsultarLogEvento', 'TBitBtn', 'Consultar Log de Eventos', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnConsultarNfeSEFA')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnConsultarNfeSEFA', 'TBitBtn', 'Consultar no Site da Sefaz', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnConsultarPlanoPagto')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnConsultarPlanoPagto', 'TBitBtn', 'Consultar Plano de Pagto', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnConsultarRegistroPesagem')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnConsultarRegistroPesagem', 'TBitBtn', 'Consultar Registro de Pesagem', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnConsultarSistemaAuvo')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnConsultarSistemaAuvo', 'TBitBtn', 'Consultar Tarefa no Sistema Auvo', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnConsultarSituacaoNfe')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnConsultarSituacaoNfe', 'TBitBtn', 'Consultar Situação na Sefaz', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnConsultarTarefas')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnConsultarTarefas', 'TBitBtn', 'Consultar', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnCopiarDocumento')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnCopiarDocumento', 'TBitBtn', 'Copiar Documento', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnCopiarValorFrete')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnCopiarValorFrete', 'TBitBtn', 'Copiar o valor do Frete do Documento', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnCopiarXML')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnCopiarXML', 'TBitBtn', 'Copiar Arquivo XML', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnCriarPendencia')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnCriarPendencia', 'TBitBtn', 'Criar E/S Pendente', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnDefeitoEncontrado')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnDefeitoEncontrado', 'TBitBtn', 'Alterar Defeito Encontrado ( Causa )', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnDefeitoReclamado')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnDefeitoReclamado', 'TBitBtn', 'Alterar Defeito Reclamado ( Sintoma )', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnDesconto')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnDesconto', 'TBitBtn', 'Desconto', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnDetalheComissao')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnDetalheComissao', 'TBitBtn', 'Comissão (1)', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnDetalhesArmazenagem')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnDetalhesArmazenagem', 'TBitBtn', 'Detalhes da Armazenagem', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnDetalhesDesconto')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnDetalhesDesconto', 'TBitBtn', 'Detalhes do Desconto', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnDetalhesNFe')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnDetalhesNFe', 'TBitBtn', 'Consultar Detalhes na Sefaz', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnEditarDespesas')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnEditarDespesas', 'TBitBtn', 'Despesas Indiretas', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnEspecificacoes')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnEspecificacoes', 'TBitBtn', 'Detalhes', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnEspecificacoesServico')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnEspecificacoesServico', 'TBitBtn', 'Alterar Especificações técnicas do produto (Alt + E)', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnExcluiTodosrEquipamentos')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnExcluiTodosrEquipamentos', 'TBitBtn', 'Excluir todos os equipamentos', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnExcluirDespesa')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnExcluirDespesa', 'TBitBtn', 'Excluir (3)', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnExcluirDuplicata')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnExcluirDuplicata', 'TBitBtn', 'Excluir (4)', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnExcluirItem')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnExcluirItem', 'TBitBtn', 'Excluir (1)', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnExcluirPagtos')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnExcluirPagtos', 'TBitBtn', 'Excluir todas as parcelas', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnExcluirProdutos')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnExcluirProdutos', 'TBitBtn', 'Excluir todos os produtos', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnGerarMDFe')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnGerarMDFe', 'TBitBtn', 'Gerar / Consultar MDF-e', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnGerarParc')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnGerarParc', 'TBitBtn', 'Gerar Parcelas', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnImprimir')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnImprimir', 'TBitBtn', 'Arquivar', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnImprimirBoleto')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnImprimirBoleto', 'TBitBtn', 'Boletos', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnImprimirDuplicata')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnImprimirDuplicata', 'TBitBtn', 'Duplicatas', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnImprimirEtiquetaEmbalagem')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnImprimirEtiquetaEmbalagem', 'TBitBtn', 'Etiqueta para Embalagem', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnImprimirEtiquetaProduto')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnImprimirEtiquetaProduto', 'TBitBtn', 'Etiqueta para Produtos', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnImprimirEtiquetaTransporte')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnImprimirEtiquetaTransporte', 'TBitBtn', 'Imprimir Etiqueta para Transporte', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnImprimirTarefa')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnImprimirTarefa', 'TBitBtn', 'Imprimir (2)', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnIncluirDespesa')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnIncluirDespesa', 'TBitBtn', 'Incluir (3)', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnIncluirDuplicata')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnIncluirDuplicata', 'TBitBtn', 'Incluir (4)', 'S');
end^

execute block
as
declare variable F integer;
begin
  select ID_FORM from SIS_FORMULARIO where NM_FORM = 'frmNFComercio' and ID_APLICATIVO = 1 into :F;
  if (F is null) then
  begin
    F = gen_id(GEN_SIS_FORMULARIO_NEG, -1);
    insert into SIS_FORMULARIO (ID_FORM, NM_FORM, DS_CAPTION, ID_APLICATIVO) values (:F, 'frmNFComercio', 'Operações Comerciais', 1);
  end
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnIncluirItem')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnIncluirItem', 'TBitBtn', 'Incluir (1)', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnIncluirProdutoDetalheTecnico')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnIncluirProdutoDetalheTecnico', 'TBitBtn', 'Incluir os equipamentos para rastreamento', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnIncluirTarefa')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnIncluirTarefa', 'TBitBtn', 'Incluir (6)', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnIncluirTarefaSistemaAuvo')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnIncluirTarefaSistemaAuvo', 'TBitBtn', 'Incluir Tarefa no Sistema Auvo', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnInformacaoDI')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnInformacaoDI', 'TBitBtn', 'Importação', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnInformacaoExportacao')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnInformacaoExportacao', 'TBitBtn', 'Exportação', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnMesmaPessoa')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnMesmaPessoa', 'TBitBtn', 'Mesma Pessoa', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnOutrosImpostos')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnOutrosImpostos', 'TBitBtn', 'Valores Totais', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnPesquisaNossaEmpresa')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnPesquisaNossaEmpresa', 'TBitBtn', 'Pesquisar Nossa Zodurad (Alt + E)', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnPesquisaPessoa')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnPesquisaPessoa', 'TBitBtn', 'Pesquisar Remetente/Destinatário (Alt + R)', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnPesquisaProduto')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnPesquisaProduto', 'TBitBtn', 'Pesquisar Produto (Alt + P)', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnPesquisaServico')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnPesquisaServico', 'TBitBtn', 'Pesquisar Serviço', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnPesquisaTransportador')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnPesquisaTransportador', 'TBitBtn', 'Pesquisar Transportador (Alt + T)', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnPesquisaVendedor')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnPesquisaVendedor', 'TBitBtn', 'Pesquisar Vendedor (Alt + V)', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnPesquisarEquipamento')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnPesquisarEquipamento', 'TBitBtn', 'Pesquisar Equipamento', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnPesquisarNaturezaOperacao')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnPesquisarNaturezaOperacao', 'TBitBtn', 'Pesquisar Natureza de Operação', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnProximo')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnProximo', 'TBitBtn', '>', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnRecuperarNFeExcluida')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnRecuperarNFeExcluida', 'TBitBtn', 'Recuperar NF-e Excluída', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnSalvarDespesa')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnSalvarDespesa', 'TBitBtn', 'Salvar (3)', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnSalvarDuplicata')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnSalvarDuplicata', 'TBitBtn', 'Salvar (4)', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnSalvarItem')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnSalvarItem', 'TBitBtn', 'Salvar (1)', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnServicoExecutado')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnServicoExecutado', 'TBitBtn', 'Alterar Serviço Executado ( Ação )', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnSugerirComissao')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnSugerirComissao', 'TBitBtn', 'Sugerir a comissão do produto (Alt + S)', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnSugerirProduto')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnSugerirProduto', 'TBitBtn', 'Sugerir os Produtos', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnSugerirServico')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnSugerirServico', 'TBitBtn', 'Sugerir os serviços da Pessoa (Alt + S)', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnSugerirTextoImpressao')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnSugerirTextoImpressao', 'TBitBtn', 'Sugerir Informações', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnTipoCobranca')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnTipoCobranca', 'TBitBtn', 'Incluir uma Nova Conta para Cobrança', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btn_IncluirServico')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btn_IncluirServico', 'TBitBtn', 'Incluir um novo Serviço', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'bttConsulta')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'bttConsulta', 'TBitBtn', 'Pesquisar', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'bttExcluirSerie')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'bttExcluirSerie', 'TBitBtn', 'Excluir (5)', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'bttIncluirSerie')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'bttIncluirSerie', 'TBitBtn', 'Incluir (5)', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'bttSalvarSerie')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'bttSalvarSerie', 'TBitBtn', 'Salvar (5)', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfAlterar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfAlterar', 'cpfAlterar', 'Alterar', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfConsulta')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfConsulta', 'cpfConsulta', 'Consulta', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfExcluir')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfExcluir', 'cpfExcluir', 'Excluir', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfExportaExcel')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfExportaExcel', 'cpfExportaExcel', 'Exportar para Excel', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfIncluir')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfIncluir', 'cpfIncluir', 'Incluir', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'tbnAlterarPlacaVeiculo')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'tbnAlterarPlacaVeiculo', 'TBitBtn', 'Alterar o Transportador e Placa do Veículo', 'S');
end^

execute block
as
declare variable F integer;
begin
  select ID_FORM from SIS_FORMULARIO where NM_FORM = 'frmNFRetorno' and ID_APLICATIVO = 1 into :F;
  if (F is null) then
  begin
    F = gen_id(GEN_SIS_FORMULARIO_NEG, -1);
    insert into SIS_FORMULARIO (ID_FORM, NM_FORM, DS_CAPTION, ID_APLICATIVO) values (:F, 'frmNFRetorno', 'Geração de Retorno de Remessa', 1);
  end
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnConfirmar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnConfirmar', 'TBitBtn', 'Gerar Retorno', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnFechar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnFechar', 'TBitBtn', 'Fechar', 'S');
end^

execute block
as
declare variable F integer;
begin
  select ID_FORM from SIS_FORMULARIO where NM_FORM = 'frmNaturezaOperacao' and ID_APLICATIVO = 1 into :F;
  if (F is null) then
  begin
    F = gen_id(GEN_SIS_FORMULARIO_NEG, -1);
    insert into SIS_FORMULARIO (ID_FORM, NM_FORM, DS_CAPTION, ID_APLICATIVO) values (:F, 'frmNaturezaOperacao', 'Naturezas de Operação', 1);
  end
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnClasse')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnClasse', 'TBitBtn', 'Incluir uma nova Classe de Operação', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnCopiasMais')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnCopiasMais', 'TBitBtn', '+', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnCopiasMenos')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnCopiasMenos', 'TBitBtn', '-', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnDuplicar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnDuplicar', 'TBitBtn', 'Duplicar Natureza da Operação', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnFase')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnFase', 'TBitBtn', 'Alteração da Fase do Documento', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnFechar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnFechar', 'TBitBtn', 'Fechar', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnImagemCabecalho')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnImagemCabecalho', 'TBitBtn', 'Selecionar Imagem para Cabeçalho', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnImagemRodape')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnImagemRodape', 'TBitBtn', 'Selecionar Imagem para Rodapé', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnMotivo')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnMotivo', 'TBitBtn', 'Incluir um novo Motivo Financeiro', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnPesquisaDup')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnPesquisaDup', 'TBitBtn', 'Pesquisar', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnPesquisaDup2')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnPesquisaDup2', 'TBitBtn', 'Pesquisar', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnSemImagemCabecalho')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnSemImagemCabecalho', 'TBitBtn', 'Não Usar Imagem (1)', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnSemImagemRodape')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnSemImagemRodape', 'TBitBtn', 'Não Usar Imagem (2)', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfAlterar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfAlterar', 'cpfAlterar', 'Alterar', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfConsulta')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfConsulta', 'cpfConsulta', 'Consulta', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfExcluir')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfExcluir', 'cpfExcluir', 'Excluir', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfExportaExcel')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfExportaExcel', 'cpfExportaExcel', 'Exportar para Excel', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfIncluir')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfIncluir', 'cpfIncluir', 'Incluir', 'S');
end^

execute block
as
declare variable F integer;
begin
  select ID_FORM from SIS_FORMULARIO where NM_FORM = 'frmNumDocumento' and ID_APLICATIVO = 1 into :F;
  if (F is null) then
  begin
    F = gen_id(GEN_SIS_FORMULARIO_NEG, -1);
    insert into SIS_FORMULARIO (ID_FORM, NM_FORM, DS_CAPTION, ID_APLICATIVO) values (:F, 'frmNumDocumento', 'Numerações de Documentos', 1);
  end
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfAlterar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfAlterar', 'cpfAlterar', 'Alterar', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfConsulta')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfConsulta', 'cpfConsulta', 'Consulta', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfExcluir')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfExcluir', 'cpfExcluir', 'Excluir', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfExportaExcel')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfExportaExcel', 'cpfExportaExcel', 'Exportar para Excel', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfIncluir')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfIncluir', 'cpfIncluir', 'Incluir', 'S');
end^

execute block
as
declare variable F integer;
begin
  select ID_FORM from SIS_FORMULARIO where NM_FORM = 'frmOrdemCarregamento' and ID_APLICATIVO = 1 into :F;
  if (F is null) then
  begin
    F = gen_id(GEN_SIS_FORMULARIO_NEG, -1);
    insert into SIS_FORMULARIO (ID_FORM, NM_FORM, DS_CAPTION, ID_APLICATIVO) values (:F, 'frmOrdemCarregamento', 'Ordens de Carregamento', 1);
  end
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'BitBtn4')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'BitBtn4', 'TBitBtn', 'Incluir novo Motorista', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'BitBtn5')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'BitBtn5', 'TBitBtn', 'Consultar Motorista', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnCancelar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnCancelar', 'TBitBtn', 'Cancelar Ordem de Carregamento', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnConsultarDocumento')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnConsultarDocumento', 'TBitBtn', 'Consultar Documento', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnConsultarVeiculo')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnConsultarVeiculo', 'TBitBtn', 'Consultar Veículo', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnFechar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnFechar', 'TBitBtn', 'Fechar', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnImprimir')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnImprimir', 'TBitBtn', 'Imprimir Ordem de Carregamento', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnIncluirVeiculo')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnIncluirVeiculo', 'TBitBtn', 'Incluir novo Veículo', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfAlterar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfAlterar', 'cpfAlterar', 'Alterar', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfConsulta')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfConsulta', 'cpfConsulta', 'Consulta', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfExcluir')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfExcluir', 'cpfExcluir', 'Excluir', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfExportaExcel')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfExportaExcel', 'cpfExportaExcel', 'Exportar para Excel', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfIncluir')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfIncluir', 'cpfIncluir', 'Incluir', 'S');
end^

execute block
as
declare variable F integer;
begin
  select ID_FORM from SIS_FORMULARIO where NM_FORM = 'frmOutrasAcoesOperacaoComercial' and ID_APLICATIVO = 1 into :F;
  if (F is null) then
  begin
    F = gen_id(GEN_SIS_FORMULARIO_NEG, -1);
    insert into SIS_FORMULARIO (ID_FORM, NM_FORM, DS_CAPTION, ID_APLICATIVO) values (:F, 'frmOutrasAcoesOperacaoComercial', 'Ações Individuais no Documento Selecionado', 1);
  end
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'BitBtn1')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'BitBtn1', 'TBitBtn', 'Gerar Ordem de Separação', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'BitBtn2')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'BitBtn2', 'TBitBtn', 'Consultar Códigos de Rastreamento', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'BtnGerarCopias')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'BtnGerarCopias', 'TBitBtn', 'Duplicar Documento', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'Image2')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'Image2', 'TBitBtn', 'Tutorial', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btCancelar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btCancelar', 'TBitBtn', 'Apagar Nº Evento', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btGravar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btGravar', 'TBitBtn', 'Gravar Nº Evento', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btRemessa')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btRemessa', 'TBitBtn', 'Gerar Retorno de Remessa', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnBaixarEstoque')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnBaixarEstoque', 'TBitBtn', 'Baixar Estoque de Matéria-Prima', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnConsultarCartaCorrecao')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnConsultarCartaCorrecao', 'TBitBtn', 'Consultar Cartas de Correção', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnCriarCartaCorrecao')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnCriarCartaCorrecao', 'TBitBtn', 'Criar Carta de Correção', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnEnviarEmail')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnEnviarEmail', 'TBitBtn', 'Enviar por E-mail', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnExcluirNulos')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnExcluirNulos', 'TBitBtn', 'Excluir documentos nulos', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnFechar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnFechar', 'TBitBtn', 'Fechar', 'S');
end^

execute block
as
declare variable F integer;
begin
  select ID_FORM from SIS_FORMULARIO where NM_FORM = 'frmParAtualizarListaProdutoTodosUsuarios' and ID_APLICATIVO = 1 into :F;
  if (F is null) then
  begin
    F = gen_id(GEN_SIS_FORMULARIO_NEG, -1);
    insert into SIS_FORMULARIO (ID_FORM, NM_FORM, DS_CAPTION, ID_APLICATIVO) values (:F, 'frmParAtualizarListaProdutoTodosUsuarios', 'Atualizar a lista de produtos de todos usuários', 1);
  end
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnConfirmar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnConfirmar', 'TBitBtn', 'Processar', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnFechar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnFechar', 'TBitBtn', 'Fechar', 'S');
end^

execute block
as
declare variable F integer;
begin
  select ID_FORM from SIS_FORMULARIO where NM_FORM = 'frmParAtualizarListaProdutosUsuario' and ID_APLICATIVO = 1 into :F;
  if (F is null) then
  begin
    F = gen_id(GEN_SIS_FORMULARIO_NEG, -1);
    insert into SIS_FORMULARIO (ID_FORM, NM_FORM, DS_CAPTION, ID_APLICATIVO) values (:F, 'frmParAtualizarListaProdutosUsuario', 'Atualizar a minha lista de produtos', 1);
  end
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnConfirmar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnConfirmar', 'TBitBtn', 'Processar', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnFechar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnFechar', 'TBitBtn', 'Fechar', 'S');
end^

execute block
as
declare variable F integer;
begin
  select ID_FORM from SIS_FORMULARIO where NM_FORM = 'frmParAtualizarVendedorCliente' and ID_APLICATIVO = 1 into :F;
  if (F is null) then
  begin
    F = gen_id(GEN_SIS_FORMULARIO_NEG, -1);
    insert into SIS_FORMULARIO (ID_FORM, NM_FORM, DS_CAPTION, ID_APLICATIVO) values (:F, 'frmParAtualizarVendedorCliente', 'Atualizar o Vendedor dos Clientes', 1);
  end
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnConfirmar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnConfirmar', 'TBitBtn', 'Processar', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnFechar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnFechar', 'TBitBtn', 'Fechar', 'S');
end^

execute block
as
declare variable F integer;
begin
  select ID_FORM from SIS_FORMULARIO where NM_FORM = 'frmParAvaliacaoOperacoesComerciais' and ID_APLICATIVO = 1 into :F;
  if (F is null) then
  begin
    F = gen_id(GEN_SIS_FORMULARIO_NEG, -1);
    insert into SIS_FORMULARIO (ID_FORM, NM_FORM, DS_CAPTION, ID_APLICATIVO) values (:F, 'frmParAvaliacaoOperacoesComerciais', 'Relatório de Avaliação de Operações Comerciais', 1);
  end
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnConfirmar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnConfirmar', 'TBitBtn', 'Imprimir', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnFechar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnFechar', 'TBitBtn', 'Fechar', 'S');
end^

execute block
as
declare variable F integer;
begin
  select ID_FORM from SIS_FORMULARIO where NM_FORM = 'frmParConsultaHistoricoDemandaProduto' and ID_APLICATIVO = 1 into :F;
  if (F is null) then
  begin
    F = gen_id(GEN_SIS_FORMULARIO_NEG, -1);
    insert into SIS_FORMULARIO (ID_FORM, NM_FORM, DS_CAPTION, ID_APLICATIVO) values (:F, 'frmParConsultaHistoricoDemandaProduto', 'Demandas de Produtos', 1);
  end
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfAlterar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfAlterar', 'cpfAlterar', 'Alterar', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfConsulta')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfConsulta', 'cpfConsulta', 'Consulta', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfExcluir')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfExcluir', 'cpfExcluir', 'Excluir', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfExportaExcel')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfExportaExcel', 'cpfExportaExcel', 'Exportar para Excel', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfIncluir')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfIncluir', 'cpfIncluir', 'Incluir', 'S');
end^

execute block
as
declare variable F integer;
begin
  select ID_FORM from SIS_FORMULARIO where NM_FORM = 'frmParEncerramentoMDFeAvulso' and ID_APLICATIVO = 1 into :F;
  if (F is null) then
  begin
    F = gen_id(GEN_SIS_FORMULARIO_NEG, -1);
    insert into SIS_FORMULARIO (ID_FORM, NM_FORM, DS_CAPTION, ID_APLICATIVO) values (:F, 'frmParEncerramentoMDFeAvulso', 'Encerramento de MDF-e Avulso', 1);
  end
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnAtualizarResposta')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnAtualizarResposta', 'TBitBtn', 'Atualizar Resposta', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnConfirmar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnConfirmar', 'TBitBtn', 'Solicitar Encerramento', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnFechar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnFechar', 'TBitBtn', 'Fechar', 'S');
end^

execute block
as
declare variable F integer;
begin
  select ID_FORM from SIS_FORMULARIO where NM_FORM = 'frmParExportarDados' and ID_APLICATIVO = 1 into :F;
  if (F is null) then
  begin
    F = gen_id(GEN_SIS_FORMULARIO_NEG, -1);
    insert into SIS_FORMULARIO (ID_FORM, NM_FORM, DS_CAPTION, ID_APLICATIVO) values (:F, 'frmParExportarDados', 'Exportar Operações Diárias', 1);
  end
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnConfirmar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnConfirmar', 'TBitBtn', 'Exportar', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnFechar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnFechar', 'TBitBtn', 'Fechar', 'S');
end^

execute block
as
declare variable F integer;
begin
  select ID_FORM from SIS_FORMULARIO where NM_FORM = 'frmParExportarNFEntradaSaida' and ID_APLICATIVO = 1 into :F;
  if (F is null) then
  begin
    F = gen_id(GEN_SIS_FORMULARIO_NEG, -1);
    insert into SIS_FORMULARIO (ID_FORM, NM_FORM, DS_CAPTION, ID_APLICATIVO) values (:F, 'frmParExportarNFEntradaSaida', 'Exportar NFs de Entrada e Saída', 1);
  end
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnConfirmar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnConfirmar', 'TBitBtn', 'Exportar', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnFechar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnFechar', 'TBitBtn', 'Fechar', 'S');
end^

execute block
as
declare variable F integer;
begin
  select ID_FORM from SIS_FORMULARIO where NM_FORM = 'frmParGeraArquivoCordilheira' and ID_APLICATIVO = 1 into :F;
  if (F is null) then
  begin
    F = gen_id(GEN_SIS_FORMULARIO_NEG, -1);
    insert into SIS_FORMULARIO (ID_FORM, NM_FORM, DS_CAPTION, ID_APLICATIVO) values (:F, 'frmParGeraArquivoCordilheira', 'Gerar Arquivo Cordilheira', 1);
  end
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnConfirmar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnConfirmar', 'TBitBtn', 'Processar', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnFechar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnFechar', 'TBitBtn', 'Fechar', 'S');
end^

execute block
as
declare variable F integer;
begin
  select ID_FORM from SIS_FORMULARIO where NM_FORM = 'frmParGerarLancamentosContabeis' and ID_APLICATIVO = 1 into :F;
  if (F is null) then
  begin
    F = gen_id(GEN_SIS_FORMULARIO_NEG, -1);
    insert into SIS_FORMULARIO (ID_FORM, NM_FORM, DS_CAPTION, ID_APLICATIVO) values (:F, 'frmParGerarLancamentosContabeis', 'Gerar Lançamentos Contábeis', 1);
  end
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'Image2')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'Image2', 'TBitBtn', 'Tutorial', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnConfirmar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnConfirmar', 'TBitBtn', 'Gerar Planilha', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnConsultarContaCorrente')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnConsultarContaCorrente', 'TSpeedButton', 'Consultar Conta Corrente', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnConsultarTitular')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnConsultarTitular', 'TSpeedButton', 'Consultar o Titular', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnFechar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnFechar', 'TBitBtn', 'Fechar', 'S');
end^

execute block
as
declare variable F integer;
begin
  select ID_FORM from SIS_FORMULARIO where NM_FORM = 'frmParImportacaoCidadeIBGE' and ID_APLICATIVO = 1 into :F;
  if (F is null) then
  begin
    F = gen_id(GEN_SIS_FORMULARIO_NEG, -1);
    insert into SIS_FORMULARIO (ID_FORM, NM_FORM, DS_CAPTION, ID_APLICATIVO) values (:F, 'frmParImportacaoCidadeIBGE', 'Importar Tabela de Cidades do IBGE', 1);
  end
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnConfirmar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnConfirmar', 'TBitBtn', 'Importar', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnFechar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnFechar', 'TBitBtn', 'Fechar', 'S');
end^

execute block
as
declare variable F integer;
begin
  select ID_FORM from SIS_FORMULARIO where NM_FORM = 'frmParImportacaoTabelaPrecoQtd' and ID_APLICATIVO = 1 into :F;
  if (F is null) then
  begin
    F = gen_id(GEN_SIS_FORMULARIO_NEG, -1);
    insert into SIS_FORMULARIO (ID_FORM, NM_FORM, DS_CAPTION, ID_APLICATIVO) values (:F, 'frmParImportacaoTabelaPrecoQtd', 'Importar Tabela de Preços por Quantidade', 1);
  end
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnConfirmar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnConfirmar', 'TBitBtn', 'Importar', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnFechar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnFechar', 'TBitBtn', 'Fechar', 'S');
end^

execute block
as
declare variable F integer;
begin
  select ID_FORM from SIS_FORMULARIO where NM_FORM = 'frmParImportarTabelaFabricante' and ID_APLICATIVO = 1 into :F;
  if (F is null) then
  begin
    F = gen_id(GEN_SIS_FORMULARIO_NEG, -1);
    insert into SIS_FORMULARIO (ID_FORM, NM_FORM, DS_CAPTION, ID_APLICATIVO) values (:F, 'frmParImportarTabelaFabricante', 'Importar Tabela do Fabricante', 1);
  end
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnConfirmar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnConfirmar', 'TBitBtn', 'Processar', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnFechar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnFechar', 'TBitBtn', 'Fechar', 'S');
end^

execute block
as
declare variable F integer;
begin
  select ID_FORM from SIS_FORMULARIO where NM_FORM = 'frmParImprimirBoletoCobranca' and ID_APLICATIVO = 1 into :F;
  if (F is null) then
  begin
    F = gen_id(GEN_SIS_FORMULARIO_NEG, -1);
    insert into SIS_FORMULARIO (ID_FORM, NM_FORM, DS_CAPTION, ID_APLICATIVO) values (:F, 'frmParImprimirBoletoCobranca', 'Imprimir Boletos para Cobrança', 1);
  end
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'BitBtn1')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'BitBtn1', 'TBitBtn', 'Pesquisar', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btEnviar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btEnviar', 'TBitBtn', 'Enviar por e-mail', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnConfirmar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnConfirmar', 'TBitBtn', 'Imprimir', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnFechar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnFechar', 'TBitBtn', 'Fechar', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnImprimirEnviar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnImprimirEnviar', 'TBitBtn', 'Imprimir e Enviar por e-mail', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'bttDesmarcar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'bttDesmarcar', 'TBitBtn', 'Desmarcar Todos', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'bttMarcar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'bttMarcar', 'TBitBtn', 'Marcar Todos', 'S');
end^

execute block
as
declare variable F integer;
begin
  select ID_FORM from SIS_FORMULARIO where NM_FORM = 'frmParIncluirMovimentosFinanceirosOFX' and ID_APLICATIVO = 1 into :F;
  if (F is null) then
  begin
    F = gen_id(GEN_SIS_FORMULARIO_NEG, -1);
    insert into SIS_FORMULARIO (ID_FORM, NM_FORM, DS_CAPTION, ID_APLICATIVO) values (:F, 'frmParIncluirMovimentosFinanceirosOFX', 'Conciliação Bancária via OFX', 1);
  end
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnArquivo')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnArquivo', 'TSpeedButton', 'Escolher o arquivo OFX', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnCriarMotivo')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnCriarMotivo', 'TBitBtn', 'Criar Nova Regra de Identificação', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnEditarMotivo')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnEditarMotivo', 'TBitBtn', 'Editar as Regras de Identificação', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnExcluirMovimentos')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnExcluirMovimentos', 'TBitBtn', 'Excluir os Movimentos Identificados', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnFechar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnFechar', 'TBitBtn', 'Fechar', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnImportarArquivo')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnImportarArquivo', 'TBitBtn', 'Ler Arquivo OFX', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnIncluirMovimentos')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnIncluirMovimentos', 'TBitBtn', 'Incluir Lançamentos Identificados', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnPreencherMotivo')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnPreencherMotivo', 'TBitBtn', 'Identificar Lançamentos', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnProcurarDivergencia')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnProcurarDivergencia', 'TBitBtn', 'Procurar Divergências', 'S');
end^

execute block
as
declare variable F integer;
begin
  select ID_FORM from SIS_FORMULARIO where NM_FORM = 'frmParLancamentoContabilCordilheira' and ID_APLICATIVO = 1 into :F;
  if (F is null) then
  begin
    F = gen_id(GEN_SIS_FORMULARIO_NEG, -1);
    insert into SIS_FORMULARIO (ID_FORM, NM_FORM, DS_CAPTION, ID_APLICATIVO) values (:F, 'frmParLancamentoContabilCordilheira', 'Lançamentos Contábeis para Cordilheira', 1);
  end
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnConfirmar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnConfirmar', 'TBitBtn', 'Gerar Arquivo', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnFechar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnFechar', 'TBitBtn', 'Fechar', 'S');
end^

execute block
as
declare variable F integer;
begin
  select ID_FORM from SIS_FORMULARIO where NM_FORM = 'frmParPlanilhaProdutoDisponivelVenda' and ID_APLICATIVO = 1 into :F;
  if (F is null) then
  begin
    F = gen_id(GEN_SIS_FORMULARIO_NEG, -1);
    insert into SIS_FORMULARIO (ID_FORM, NM_FORM, DS_CAPTION, ID_APLICATIVO) values (:F, 'frmParPlanilhaProdutoDisponivelVenda', 'Produtos Disponíveis para Venda', 1);
  end
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'BitBtn1')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'BitBtn1', 'TBitBtn', 'Publicar Planilha', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnConfirmar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnConfirmar', 'TBitBtn', 'Gerar Planilha', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnFechar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnFechar', 'TBitBtn', 'Fechar', 'S');
end^

execute block
as
declare variable F integer;
begin
  select ID_FORM from SIS_FORMULARIO where NM_FORM = 'frmParRelAlteracaoMovimentoFinanceiro' and ID_APLICATIVO = 1 into :F;
  if (F is null) then
  begin
    F = gen_id(GEN_SIS_FORMULARIO_NEG, -1);
    insert into SIS_FORMULARIO (ID_FORM, NM_FORM, DS_CAPTION, ID_APLICATIVO) values (:F, 'frmParRelAlteracaoMovimentoFinanceiro', 'Relatório de Atualizações no Movimento Financeiro', 1);
  end
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnConfirmar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnConfirmar', 'TBitBtn', 'Imprimir', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnFechar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnFechar', 'TBitBtn', 'Fechar', 'S');
end^

execute block
as
declare variable F integer;
begin
  select ID_FORM from SIS_FORMULARIO where NM_FORM = 'frmParRelAvaliacaoCanalDivulgacao' and ID_APLICATIVO = 1 into :F;
  if (F is null) then
  begin
    F = gen_id(GEN_SIS_FORMULARIO_NEG, -1);
    insert into SIS_FORMULARIO (ID_FORM, NM_FORM, DS_CAPTION, ID_APLICATIVO) values (:F, 'frmParRelAvaliacaoCanalDivulgacao', 'Avaliação dos Canais de Divulgação', 1);
  end
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnConfirmar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnConfirmar', 'TBitBtn', 'Imprimir', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnFechar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnFechar', 'TBitBtn', 'Fechar', 'S');
end^

execute block
as
declare variable F integer;
begin
  select ID_FORM from SIS_FORMULARIO where NM_FORM = 'frmParRelBalanceteGerencial' and ID_APLICATIVO = 1 into :F;
  if (F is null) then
  begin
    F = gen_id(GEN_SIS_FORMULARIO_NEG, -1);
    insert into SIS_FORMULARIO (ID_FORM, NM_FORM, DS_CAPTION, ID_APLICATIVO) values (:F, 'frmParRelBalanceteGerencial', 'Balancete Gerencial', 1);
  end
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnConfirmar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnConfirmar', 'TBitBtn', 'Imprimir', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnFechar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnFechar', 'TBitBtn', 'Fechar', 'S');
end^

execute block
as
declare variable F integer;
begin
  select ID_FORM from SIS_FORMULARIO where NM_FORM = 'frmParRelCheque' and ID_APLICATIVO = 1 into :F;
  if (F is null) then
  begin
    F = gen_id(GEN_SIS_FORMULARIO_NEG, -1);
    insert into SIS_FORMULARIO (ID_FORM, NM_FORM, DS_CAPTION, ID_APLICATIVO) values (:F, 'frmParRelCheque', 'Relatório de Cheques Pré-Datados', 1);
  end
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnConfirmar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnConfirmar', 'TBitBtn', 'Imprimir', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnFechar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnFechar', 'TBitBtn', 'Fechar', 'S');
end^

execute block
as
declare variable F integer;
begin
  select ID_FORM from SIS_FORMULARIO where NM_FORM = 'frmParRelClientesNovos' and ID_APLICATIVO = 1 into :F;
  if (F is null) then
  begin
    F = gen_id(GEN_SIS_FORMULARIO_NEG, -1);
    insert into SIS_FORMULARIO (ID_FORM, NM_FORM, DS_CAPTION, ID_APLICATIVO) values (:F, 'frmParRelClientesNovos', 'Clientes Novos', 1);
  end
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnConfirmar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnConfirmar', 'TBitBtn', 'Gerar Planilha', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnFechar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnFechar', 'TBitBtn', 'Fechar', 'S');
end^

execute block
as
declare variable F integer;
begin
  select ID_FORM from SIS_FORMULARIO where NM_FORM = 'frmParRelClientesquenaoCompraram' and ID_APLICATIVO = 1 into :F;
  if (F is null) then
  begin
    F = gen_id(GEN_SIS_FORMULARIO_NEG, -1);
    insert into SIS_FORMULARIO (ID_FORM, NM_FORM, DS_CAPTION, ID_APLICATIVO) values (:F, 'frmParRelClientesquenaoCompraram', 'Clientes que Não Compraram', 1);
  end
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnAbrir')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnAbrir', 'TBitBtn', 'Abrir pasta', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnConfirmar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnConfirmar', 'TBitBtn', 'Gerar Planilha', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnFechar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnFechar', 'TBitBtn', 'Fechar', 'S');
end^

execute block
as
declare variable F integer;
begin
  select ID_FORM from SIS_FORMULARIO where NM_FORM = 'frmParRelComercializacaoMAPA' and ID_APLICATIVO = 1 into :F;
  if (F is null) then
  begin
    F = gen_id(GEN_SIS_FORMULARIO_NEG, -1);
    insert into SIS_FORMULARIO (ID_FORM, NM_FORM, DS_CAPTION, ID_APLICATIVO) values (:F, 'frmParRelComercializacaoMAPA', 'Relatório de Comercialização do MAPA', 1);
  end
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnConfirmar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnConfirmar', 'TBitBtn', 'Imprimir', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnFechar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnFechar', 'TBitBtn', 'Fechar', 'S');
end^

execute block
as
declare variable F integer;
begin
  select ID_FORM from SIS_FORMULARIO where NM_FORM = 'frmParRelComissaoVendaMod2' and ID_APLICATIVO = 1 into :F;
  if (F is null) then
  begin
    F = gen_id(GEN_SIS_FORMULARIO_NEG, -1);
    insert into SIS_FORMULARIO (ID_FORM, NM_FORM, DS_CAPTION, ID_APLICATIVO) values (:F, 'frmParRelComissaoVendaMod2', 'Relatório de Comissões de Venda', 1);
  end
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnConfirmar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnConfirmar', 'TBitBtn', 'Imprimir', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnFechar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnFechar', 'TBitBtn', 'Fechar', 'S');
end^

execute block
as
declare variable F integer;
begin
  select ID_FORM from SIS_FORMULARIO where NM_FORM = 'frmParRelComissoesFuturas' and ID_APLICATIVO = 1 into :F;
  if (F is null) then
  begin
    F = gen_id(GEN_SIS_FORMULARIO_NEG, -1);
    insert into SIS_FORMULARIO (ID_FORM, NM_FORM, DS_CAPTION, ID_APLICATIVO) values (:F, 'frmParRelComissoesFuturas', 'Relatorio de Comissões Futuras', 1);
  end
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnConfirmar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnConfirmar', 'TBitBtn', 'Imprimir', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnFechar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnFechar', 'TBitBtn', 'Fechar', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnGerarExcel')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnGerarExcel', 'TBitBtn', 'Gerar Arquivo do Excel', 'S');
end^

execute block
as
declare variable F integer;
begin
  select ID_FORM from SIS_FORMULARIO where NM_FORM = 'frmParRelConciliacaoContabel' and ID_APLICATIVO = 1 into :F;
  if (F is null) then
  begin
    F = gen_id(GEN_SIS_FORMULARIO_NEG, -1);
    insert into SIS_FORMULARIO (ID_FORM, NM_FORM, DS_CAPTION, ID_APLICATIVO) values (:F, 'frmParRelConciliacaoContabel', 'Relatório de Conciliação Contábil', 1);
  end
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnConfirmar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnConfirmar', 'TBitBtn', 'Gerar Arquivo Excel', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnFechar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnFechar', 'TBitBtn', 'Fechar', 'S');
end^

execute block
as
declare variable F integer;
begin
  select ID_FORM from SIS_FORMULARIO where NM_FORM = 'frmParRelConhecimentoTransporte' and ID_APLICATIVO = 1 into :F;
  if (F is null) then
  begin
    F = gen_id(GEN_SIS_FORMULARIO_NEG, -1);
    insert into SIS_FORMULARIO (ID_FORM, NM_FORM, DS_CAPTION, ID_APLICATIVO) values (:F, 'frmParRelConhecimentoTransporte', 'Relatório dos Conhecimentos de Transporte', 1);
  end
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnConfirmar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnConfirmar', 'TBitBtn', 'Imprimir', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnFechar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnFechar', 'TBitBtn', 'Fechar', 'S');
end^

execute block
as
declare variable F integer;
begin
  select ID_FORM from SIS_FORMULARIO where NM_FORM = 'frmParRelConhecimentoTransporteSPED' and ID_APLICATIVO = 1 into :F;
  if (F is null) then
  begin
    F = gen_id(GEN_SIS_FORMULARIO_NEG, -1);
    insert into SIS_FORMULARIO (ID_FORM, NM_FORM, DS_CAPTION, ID_APLICATIVO) values (:F, 'frmParRelConhecimentoTransporteSPED', 'Relatório de Conhecimento de Transporte para SPED', 1);
  end
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnConfirmar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnConfirmar', 'TBitBtn', 'Imprimir', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnFechar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnFechar', 'TBitBtn', 'Fechar', 'S');
end^

execute block
as
declare variable F integer;
begin
  select ID_FORM from SIS_FORMULARIO where NM_FORM = 'frmParRelContasAPagar' and ID_APLICATIVO = 1 into :F;
  if (F is null) then
  begin
    F = gen_id(GEN_SIS_FORMULARIO_NEG, -1);
    insert into SIS_FORMULARIO (ID_FORM, NM_FORM, DS_CAPTION, ID_APLICATIVO) values (:F, 'frmParRelContasAPagar', 'Relatório de Contas a Pagar', 1);
  end
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'BitBtn2')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'BitBtn2', 'TBitBtn', 'Gerar Planilha', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnConfirmar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnConfirmar', 'TBitBtn', 'Gerar Relatório', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnFechar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnFechar', 'TBitBtn', 'Fechar', 'S');
end^

execute block
as
declare variable F integer;
begin
  select ID_FORM from SIS_FORMULARIO where NM_FORM = 'frmParRelContasAPagarFornecedor' and ID_APLICATIVO = 1 into :F;
  if (F is null) then
  begin
    F = gen_id(GEN_SIS_FORMULARIO_NEG, -1);
    insert into SIS_FORMULARIO (ID_FORM, NM_FORM, DS_CAPTION, ID_APLICATIVO) values (:F, 'frmParRelContasAPagarFornecedor', 'Contas a Pagar por Fornecedor', 1);
  end
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnConfirmar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnConfirmar', 'TBitBtn', 'Imprimir', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnFechar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnFechar', 'TBitBtn', 'Fechar', 'S');
end^

execute block
as
declare variable F integer;
begin
  select ID_FORM from SIS_FORMULARIO where NM_FORM = 'frmParRelContasAReceber' and ID_APLICATIVO = 1 into :F;
  if (F is null) then
  begin
    F = gen_id(GEN_SIS_FORMULARIO_NEG, -1);
    insert into SIS_FORMULARIO (ID_FORM, NM_FORM, DS_CAPTION, ID_APLICATIVO) values (:F, 'frmParRelContasAReceber', 'Relatório de Contas a Receber', 1);
  end
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'BitBtn2')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'BitBtn2', 'TBitBtn', 'Gerar Arquivo do Excel', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnConfirmar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnConfirmar', 'TBitBtn', 'Imprimir', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnFechar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnFechar', 'TBitBtn', 'Fechar', 'S');
end^

execute block
as
declare variable F integer;
begin
  select ID_FORM from SIS_FORMULARIO where NM_FORM = 'frmParRelContasAReceberCliente' and ID_APLICATIVO = 1 into :F;
  if (F is null) then
  begin
    F = gen_id(GEN_SIS_FORMULARIO_NEG, -1);
    insert into SIS_FORMULARIO (ID_FORM, NM_FORM, DS_CAPTION, ID_APLICATIVO) values (:F, 'frmParRelContasAReceberCliente', 'Contas a Receber por Cliente', 1);
  end
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnConfirmar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnConfirmar', 'TBitBtn', 'Imprimir', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnFechar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnFechar', 'TBitBtn', 'Fechar', 'S');
end^

execute block
as
declare variable F integer;
begin
  select ID_FORM from SIS_FORMULARIO where NM_FORM = 'frmParRelContasPagas' and ID_APLICATIVO = 1 into :F;
  if (F is null) then
  begin
    F = gen_id(GEN_SIS_FORMULARIO_NEG, -1);
    insert into SIS_FORMULARIO (ID_FORM, NM_FORM, DS_CAPTION, ID_APLICATIVO) values (:F, 'frmParRelContasPagas', 'Relatório de Contas Pagas', 1);
  end
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnConfirmar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnConfirmar', 'TBitBtn', 'Imprimir', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnFechar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnFechar', 'TBitBtn', 'Fechar', 'S');
end^

execute block
as
declare variable F integer;
begin
  select ID_FORM from SIS_FORMULARIO where NM_FORM = 'frmParRelContasRecebidas' and ID_APLICATIVO = 1 into :F;
  if (F is null) then
  begin
    F = gen_id(GEN_SIS_FORMULARIO_NEG, -1);
    insert into SIS_FORMULARIO (ID_FORM, NM_FORM, DS_CAPTION, ID_APLICATIVO) values (:F, 'frmParRelContasRecebidas', 'Relatório de Contas Recebidas', 1);
  end
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnConfirmar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnConfirmar', 'TBitBtn', 'Imprimir', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnFechar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnFechar', 'TBitBtn', 'Fechar', 'S');
end^

execute block
as
declare variable F integer;
begin
  select ID_FORM from SIS_FORMULARIO where NM_FORM = 'frmParRelCurvaABCClientes' and ID_APLICATIVO = 1 into :F;
  if (F is null) then
  begin
    F = gen_id(GEN_SIS_FORMULARIO_NEG, -1);
    insert into SIS_FORMULARIO (ID_FORM, NM_FORM, DS_CAPTION, ID_APLICATIVO) values (:F, 'frmParRelCurvaABCClientes', 'Curva ABC de Clientes', 1);
  end
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'BitBtn1')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'BitBtn1', 'TBitBtn', 'Alterar Seleção de Pessoas', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnConfirmar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnConfirmar', 'TBitBtn', 'Gerar Planilha', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnFechar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnFechar', 'TBitBtn', 'Fechar', 'S');
end^

execute block
as
declare variable F integer;
begin
  select ID_FORM from SIS_FORMULARIO where NM_FORM = 'frmParRelCustoEntradas' and ID_APLICATIVO = 1 into :F;
  if (F is null) then
  begin
    F = gen_id(GEN_SIS_FORMULARIO_NEG, -1);
    insert into SIS_FORMULARIO (ID_FORM, NM_FORM, DS_CAPTION, ID_APLICATIVO) values (:F, 'frmParRelCustoEntradas', 'Relatório de Custo das Entradas no Estoque', 1);
  end
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnConfirmar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnConfirmar', 'TBitBtn', 'Imprimir', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnFechar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnFechar', 'TBitBtn', 'Fechar', 'S');
end^

execute block
as
declare variable F integer;
begin
  select ID_FORM from SIS_FORMULARIO where NM_FORM = 'frmParRelCustoVendas' and ID_APLICATIVO = 1 into :F;
  if (F is null) then
  begin
    F = gen_id(GEN_SIS_FORMULARIO_NEG, -1);
    insert into SIS_FORMULARIO (ID_FORM, NM_FORM, DS_CAPTION, ID_APLICATIVO) values (:F, 'frmParRelCustoVendas', 'Relatório de Custo das Saídas do Estoque', 1);
  end
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnConfirmar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnConfirmar', 'TBitBtn', 'Imprimir', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnFechar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnFechar', 'TBitBtn', 'Fechar', 'S');
end^

execute block
as
declare variable F integer;
begin
  select ID_FORM from SIS_FORMULARIO where NM_FORM = 'frmParRelDepositoIdentificado' and ID_APLICATIVO = 1 into :F;
  if (F is null) then
  begin
    F = gen_id(GEN_SIS_FORMULARIO_NEG, -1);
    insert into SIS_FORMULARIO (ID_FORM, NM_FORM, DS_CAPTION, ID_APLICATIVO) values (:F, 'frmParRelDepositoIdentificado', 'Relatório de Identificadores para Depósito', 1);
  end
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnConfirmar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnConfirmar', 'TBitBtn', 'Imprimir', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnFechar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnFechar', 'TBitBtn', 'Fechar', 'S');
end^

execute block
as
declare variable F integer;
begin
  select ID_FORM from SIS_FORMULARIO where NM_FORM = 'frmParRelDepositosRecebidos' and ID_APLICATIVO = 1 into :F;
  if (F is null) then
  begin
    F = gen_id(GEN_SIS_FORMULARIO_NEG, -1);
    insert into SIS_FORMULARIO (ID_FORM, NM_FORM, DS_CAPTION, ID_APLICATIVO) values (:F, 'frmParRelDepositosRecebidos', 'Relatório de Depósitos Recebidos', 1);
  end
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnConfirmar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnConfirmar', 'TBitBtn', 'Imprimir', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnFechar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnFechar', 'TBitBtn', 'Fechar', 'S');
end^

execute block
as
declare variable F integer;
begin
  select ID_FORM from SIS_FORMULARIO where NM_FORM = 'frmParRelDocumentoSintegra' and ID_APLICATIVO = 1 into :F;
  if (F is null) then
  begin
    F = gen_id(GEN_SIS_FORMULARIO_NEG, -1);
    insert into SIS_FORMULARIO (ID_FORM, NM_FORM, DS_CAPTION, ID_APLICATIVO) values (:F, 'frmParRelDocumentoSintegra', 'Relatório de Documentos para Sintegra', 1);
  end
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnConfirmar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnConfirmar', 'TBitBtn', 'Imprimir', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnFechar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnFechar', 'TBitBtn', 'Fechar', 'S');
end^

execute block
as
declare variable F integer;
begin
  select ID_FORM from SIS_FORMULARIO where NM_FORM = 'frmParRelDuplicataCobranca' and ID_APLICATIVO = 1 into :F;
  if (F is null) then
  begin
    F = gen_id(GEN_SIS_FORMULARIO_NEG, -1);
    insert into SIS_FORMULARIO (ID_FORM, NM_FORM, DS_CAPTION, ID_APLICATIVO) values (:F, 'frmParRelDuplicataCobranca', 'Relatório de Duplicatas para Cobrança', 1);
  end
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnConfirmar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnConfirmar', 'TBitBtn', 'Imprimir', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnFechar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnFechar', 'TBitBtn', 'Fechar', 'S');
end^

execute block
as
declare variable F integer;
begin
  select ID_FORM from SIS_FORMULARIO where NM_FORM = 'frmParRelEstoqueSemen' and ID_APLICATIVO = 1 into :F;
  if (F is null) then
  begin
    F = gen_id(GEN_SIS_FORMULARIO_NEG, -1);
    insert into SIS_FORMULARIO (ID_FORM, NM_FORM, DS_CAPTION, ID_APLICATIVO) values (:F, 'frmParRelEstoqueSemen', 'Relatório de Estoque por Fornecedor', 1);
  end
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnConfirmar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnConfirmar', 'TBitBtn', 'Gerar Relatórios', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnFechar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnFechar', 'TBitBtn', 'Fechar', 'S');
end^

execute block
as
declare variable F integer;
begin
  select ID_FORM from SIS_FORMULARIO where NM_FORM = 'frmParRelEtiquetas' and ID_APLICATIVO = 1 into :F;
  if (F is null) then
  begin
    F = gen_id(GEN_SIS_FORMULARIO_NEG, -1);
    insert into SIS_FORMULARIO (ID_FORM, NM_FORM, DS_CAPTION, ID_APLICATIVO) values (:F, 'frmParRelEtiquetas', 'Etiquetas para Correspondência', 1);
  end
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'BitBtn1')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'BitBtn1', 'TBitBtn', 'Alterar Seleção de Pessoas', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnConfirmar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnConfirmar', 'TBitBtn', 'Imprimir', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnFechar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnFechar', 'TBitBtn', 'Fechar', 'S');
end^

execute block
as
declare variable F integer;
begin
  select ID_FORM from SIS_FORMULARIO where NM_FORM = 'frmParRelExtratoContaCorrente' and ID_APLICATIVO = 1 into :F;
  if (F is null) then
  begin
    F = gen_id(GEN_SIS_FORMULARIO_NEG, -1);
    insert into SIS_FORMULARIO (ID_FORM, NM_FORM, DS_CAPTION, ID_APLICATIVO) values (:F, 'frmParRelExtratoContaCorrente', 'Relatório de Extrato de Contas Correntes', 1);
  end
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnConfirmar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnConfirmar', 'TBitBtn', 'Imprimir', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnFechar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnFechar', 'TBitBtn', 'Fechar', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnGerarPlanilha')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnGerarPlanilha', 'TBitBtn', 'Gerar Planilha', 'S');
end^

execute block
as
declare variable F integer;
begin
  select ID_FORM from SIS_FORMULARIO where NM_FORM = 'frmParRelFaturamentoVenda' and ID_APLICATIVO = 1 into :F;
  if (F is null) then
  begin
    F = gen_id(GEN_SIS_FORMULARIO_NEG, -1);
    insert into SIS_FORMULARIO (ID_FORM, NM_FORM, DS_CAPTION, ID_APLICATIVO) values (:F, 'frmParRelFaturamentoVenda', 'Relatório de Faturamento das Vendas', 1);
  end
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnConfirmar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnConfirmar', 'TBitBtn', 'Imprimir', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnFechar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnFechar', 'TBitBtn', 'Fechar', 'S');
end^

execute block
as
declare variable F integer;
begin
  select ID_FORM from SIS_FORMULARIO where NM_FORM = 'frmParRelFluxoCaixaPrevisto' and ID_APLICATIVO = 1 into :F;
  if (F is null) then
  begin
    F = gen_id(GEN_SIS_FORMULARIO_NEG, -1);
    insert into SIS_FORMULARIO (ID_FORM, NM_FORM, DS_CAPTION, ID_APLICATIVO) values (:F, 'frmParRelFluxoCaixaPrevisto', 'Relatório de Fluxo de Caixa', 1);
  end
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'BitBtn2')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'BitBtn2', 'TBitBtn', 'Gerar Arquivo do Excel', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnConfirmar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnConfirmar', 'TBitBtn', 'Imprimir', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnFechar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnFechar', 'TBitBtn', 'Fechar', 'S');
end^

execute block
as
declare variable F integer;
begin
  select ID_FORM from SIS_FORMULARIO where NM_FORM = 'frmParRelImpressaoCarteirinha' and ID_APLICATIVO = 1 into :F;
  if (F is null) then
  begin
    F = gen_id(GEN_SIS_FORMULARIO_NEG, -1);
    insert into SIS_FORMULARIO (ID_FORM, NM_FORM, DS_CAPTION, ID_APLICATIVO) values (:F, 'frmParRelImpressaoCarteirinha', 'Imprimir Cartão de Identificação', 1);
  end
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'BitBtn1')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'BitBtn1', 'TBitBtn', 'Alterar Seleção de Pessoas', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnConfirmar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnConfirmar', 'TBitBtn', 'Imprimir', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnFechar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnFechar', 'TBitBtn', 'Fechar', 'S');
end^

execute block
as
declare variable F integer;
begin
  select ID_FORM from SIS_FORMULARIO where NM_FORM = 'frmParRelLivroCaixa' and ID_APLICATIVO = 1 into :F;
  if (F is null) then
  begin
    F = gen_id(GEN_SIS_FORMULARIO_NEG, -1);
    insert into SIS_FORMULARIO (ID_FORM, NM_FORM, DS_CAPTION, ID_APLICATIVO) values (:F, 'frmParRelLivroCaixa', 'Relatório de Livro Caixa', 1);
  end
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnConfirmar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnConfirmar', 'TBitBtn', 'Imprimir', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnFechar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnFechar', 'TBitBtn', 'Fechar', 'S');
end^

execute block
as
declare variable F integer;
begin
  select ID_FORM from SIS_FORMULARIO where NM_FORM = 'frmParRelMovCC_P_Motivo' and ID_APLICATIVO = 1 into :F;
  if (F is null) then
  begin
    F = gen_id(GEN_SIS_FORMULARIO_NEG, -1);
    insert into SIS_FORMULARIO (ID_FORM, NM_FORM, DS_CAPTION, ID_APLICATIVO) values (:F, 'frmParRelMovCC_P_Motivo', 'Relatório de Movimentos por Motivo', 1);
  end
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnConfirmar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnConfirmar', 'TBitBtn', 'Imprimir', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnFechar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnFechar', 'TBitBtn', 'Fechar', 'S');
end^

execute block
as
declare variable F integer;
begin
  select ID_FORM from SIS_FORMULARIO where NM_FORM = 'frmParRelMovimentoContaCorrente' and ID_APLICATIVO = 1 into :F;
  if (F is null) then
  begin
    F = gen_id(GEN_SIS_FORMULARIO_NEG, -1);
    insert into SIS_FORMULARIO (ID_FORM, NM_FORM, DS_CAPTION, ID_APLICATIVO) values (:F, 'frmParRelMovimentoContaCorrente', 'Relatório de Movimentos de Conta Corrente', 1);
  end
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnConfirmar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnConfirmar', 'TBitBtn', 'Imprimir', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnFechar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnFechar', 'TBitBtn', 'Fechar', 'S');
end^

execute block
as
declare variable F integer;
begin
  select ID_FORM from SIS_FORMULARIO where NM_FORM = 'frmParRelMovimentoFinanceiro' and ID_APLICATIVO = 1 into :F;
  if (F is null) then
  begin
    F = gen_id(GEN_SIS_FORMULARIO_NEG, -1);
    insert into SIS_FORMULARIO (ID_FORM, NM_FORM, DS_CAPTION, ID_APLICATIVO) values (:F, 'frmParRelMovimentoFinanceiro', 'Relatório de Movimentos Financeiros', 1);
  end
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnConfirmar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnConfirmar', 'TBitBtn', 'Imprimir', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnFechar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnFechar', 'TBitBtn', 'Fechar', 'S');
end^

execute block
as
declare variable F integer;
begin
  select ID_FORM from SIS_FORMULARIO where NM_FORM = 'frmParRelMovimentosEstoque' and ID_APLICATIVO = 1 into :F;
  if (F is null) then
  begin
    F = gen_id(GEN_SIS_FORMULARIO_NEG, -1);
    insert into SIS_FORMULARIO (ID_FORM, NM_FORM, DS_CAPTION, ID_APLICATIVO) values (:F, 'frmParRelMovimentosEstoque', 'Relatório de Movimentos no Estoque', 1);
  end
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnConfirmar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnConfirmar', 'TBitBtn', 'Imprimir', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnFechar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnFechar', 'TBitBtn', 'Fechar', 'S');
end^

execute block
as
declare variable F integer;
begin
  select ID_FORM from SIS_FORMULARIO where NM_FORM = 'frmParRelParticipacaoFornecedores' and ID_APLICATIVO = 1 into :F;
  if (F is null) then
  begin
    F = gen_id(GEN_SIS_FORMULARIO_NEG, -1);
    insert into SIS_FORMULARIO (ID_FORM, NM_FORM, DS_CAPTION, ID_APLICATIVO) values (:F, 'frmParRelParticipacaoFornecedores', 'Relatório de Participação de Fornecedores', 1);
  end
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnConfirmar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnConfirmar', 'TBitBtn', 'Gerar Planilha do Excel', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnFechar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnFechar', 'TBitBtn', 'Fechar', 'S');
end^

execute block
as
declare variable F integer;
begin
  select ID_FORM from SIS_FORMULARIO where NM_FORM = 'frmParRelPendenciaVendedor' and ID_APLICATIVO = 1 into :F;
  if (F is null) then
  begin
    F = gen_id(GEN_SIS_FORMULARIO_NEG, -1);
    insert into SIS_FORMULARIO (ID_FORM, NM_FORM, DS_CAPTION, ID_APLICATIVO) values (:F, 'frmParRelPendenciaVendedor', 'Relatório de Contas a Receber por Representante', 1);
  end
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnConfirmar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnConfirmar', 'TBitBtn', 'Imprimir', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnFechar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnFechar', 'TBitBtn', 'Fechar', 'S');
end^

execute block
as
declare variable F integer;
begin
  select ID_FORM from SIS_FORMULARIO where NM_FORM = 'frmParRelPessoas' and ID_APLICATIVO = 1 into :F;
  if (F is null) then
  begin
    F = gen_id(GEN_SIS_FORMULARIO_NEG, -1);
    insert into SIS_FORMULARIO (ID_FORM, NM_FORM, DS_CAPTION, ID_APLICATIVO) values (:F, 'frmParRelPessoas', 'Relatório de Pessoas', 1);
  end
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'BitBtn1')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'BitBtn1', 'TBitBtn', 'Alterar Seleção de Pessoas', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnConfirmar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnConfirmar', 'TBitBtn', 'Imprimir', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnFechar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnFechar', 'TBitBtn', 'Fechar', 'S');
end^

execute block
as
declare variable F integer;
begin
  select ID_FORM from SIS_FORMULARIO where NM_FORM = 'frmParRelPlanilhaArmazenagem' and ID_APLICATIVO = 1 into :F;
  if (F is null) then
  begin
    F = gen_id(GEN_SIS_FORMULARIO_NEG, -1);
    insert into SIS_FORMULARIO (ID_FORM, NM_FORM, DS_CAPTION, ID_APLICATIVO) values (:F, 'frmParRelPlanilhaArmazenagem', 'Planilha de Armazenagem', 1);
  end
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnConfirmar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnConfirmar', 'TBitBtn', 'Gerar Excel', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnFechar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnFechar', 'TBitBtn', 'Fechar', 'S');
end^

execute block
as
declare variable F integer;
begin
  select ID_FORM from SIS_FORMULARIO where NM_FORM = 'frmParRelPlanilhaOrdensCarregamento' and ID_APLICATIVO = 1 into :F;
  if (F is null) then
  begin
    F = gen_id(GEN_SIS_FORMULARIO_NEG, -1);
    insert into SIS_FORMULARIO (ID_FORM, NM_FORM, DS_CAPTION, ID_APLICATIVO) values (:F, 'frmParRelPlanilhaOrdensCarregamento', 'Planilha de Ordens de Carregamento', 1);
  end
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnConfirmar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnConfirmar', 'TBitBtn', 'Gerar Planilha', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnFechar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnFechar', 'TBitBtn', 'Fechar', 'S');
end^

execute block
as
declare variable F integer;
begin
  select ID_FORM from SIS_FORMULARIO where NM_FORM = 'frmParRelPosicaoEstoque' and ID_APLICATIVO = 1 into :F;
  if (F is null) then
  begin
    F = gen_id(GEN_SIS_FORMULARIO_NEG, -1);
    insert into SIS_FORMULARIO (ID_FORM, NM_FORM, DS_CAPTION, ID_APLICATIVO) values (:F, 'frmParRelPosicaoEstoque', 'Relatório da Posição do Estoque', 1);
  end
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnConfirmar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnConfirmar', 'TBitBtn', 'Imprimir', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnFechar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnFechar', 'TBitBtn', 'Fechar', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnGerarPlanilha')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnGerarPlanilha', 'TBitBtn', 'Gerar Planilha', 'S');
end^

execute block
as
declare variable F integer;
begin
  select ID_FORM from SIS_FORMULARIO where NM_FORM = 'frmParRelPrevisaoFinanceira' and ID_APLICATIVO = 1 into :F;
  if (F is null) then
  begin
    F = gen_id(GEN_SIS_FORMULARIO_NEG, -1);
    insert into SIS_FORMULARIO (ID_FORM, NM_FORM, DS_CAPTION, ID_APLICATIVO) values (:F, 'frmParRelPrevisaoFinanceira', 'Relatório de Pendências por Período', 1);
  end
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnConfirmar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnConfirmar', 'TBitBtn', 'Imprimir', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnFechar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnFechar', 'TBitBtn', 'Fechar', 'S');
end^

execute block
as
declare variable F integer;
begin
  select ID_FORM from SIS_FORMULARIO where NM_FORM = 'frmParRelProdutos' and ID_APLICATIVO = 1 into :F;
  if (F is null) then
  begin
    F = gen_id(GEN_SIS_FORMULARIO_NEG, -1);
    insert into SIS_FORMULARIO (ID_FORM, NM_FORM, DS_CAPTION, ID_APLICATIVO) values (:F, 'frmParRelProdutos', 'Relatório de Produtos por Fabricante', 1);
  end
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnConfirmar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnConfirmar', 'TBitBtn', 'Imprimir', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnFechar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnFechar', 'TBitBtn', 'Fechar', 'S');
end^

execute block
as
declare variable F integer;
begin
  select ID_FORM from SIS_FORMULARIO where NM_FORM = 'frmParRelProdutosDisponiveisVenda' and ID_APLICATIVO = 1 into :F;
  if (F is null) then
  begin
    F = gen_id(GEN_SIS_FORMULARIO_NEG, -1);
    insert into SIS_FORMULARIO (ID_FORM, NM_FORM, DS_CAPTION, ID_APLICATIVO) values (:F, 'frmParRelProdutosDisponiveisVenda', 'Estoque Contábil Disponível para Venda', 1);
  end
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnConfirmar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnConfirmar', 'TBitBtn', 'Imprimir', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnFechar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnFechar', 'TBitBtn', 'Fechar', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnGerarExcel')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnGerarExcel', 'TBitBtn', 'Gerar Planilha', 'S');
end^

execute block
as
declare variable F integer;
begin
  select ID_FORM from SIS_FORMULARIO where NM_FORM = 'frmParRelProdutosGrupo' and ID_APLICATIVO = 1 into :F;
  if (F is null) then
  begin
    F = gen_id(GEN_SIS_FORMULARIO_NEG, -1);
    insert into SIS_FORMULARIO (ID_FORM, NM_FORM, DS_CAPTION, ID_APLICATIVO) values (:F, 'frmParRelProdutosGrupo', 'Relatório de Produtos por Grupo', 1);
  end
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnConfirmar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnConfirmar', 'TBitBtn', 'Imprimir', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnFechar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnFechar', 'TBitBtn', 'Fechar', 'S');
end^

execute block
as
declare variable F integer;
begin
  select ID_FORM from SIS_FORMULARIO where NM_FORM = 'frmParRelRecebimentoVendas' and ID_APLICATIVO = 1 into :F;
  if (F is null) then
  begin
    F = gen_id(GEN_SIS_FORMULARIO_NEG, -1);
    insert into SIS_FORMULARIO (ID_FORM, NM_FORM, DS_CAPTION, ID_APLICATIVO) values (:F, 'frmParRelRecebimentoVendas', 'Relatório de Recebimento das Vendas', 1);
  end
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnConfirmar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnConfirmar', 'TBitBtn', 'Gerar Relatório', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnFechar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnFechar', 'TBitBtn', 'Fechar', 'S');
end^

execute block
as
declare variable F integer;
begin
  select ID_FORM from SIS_FORMULARIO where NM_FORM = 'frmParRelRecebimentosCanalDivulgacao' and ID_APLICATIVO = 1 into :F;
  if (F is null) then
  begin
    F = gen_id(GEN_SIS_FORMULARIO_NEG, -1);
    insert into SIS_FORMULARIO (ID_FORM, NM_FORM, DS_CAPTION, ID_APLICATIVO) values (:F, 'frmParRelRecebimentosCanalDivulgacao', 'Recebimentos por Canal de Divulgação', 1);
  end
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnConfirmar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnConfirmar', 'TBitBtn', 'Imprimir', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnFechar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnFechar', 'TBitBtn', 'Fechar', 'S');
end^

execute block
as
declare variable F integer;
begin
  select ID_FORM from SIS_FORMULARIO where NM_FORM = 'frmParRelRecebimentosPendentes' and ID_APLICATIVO = 1 into :F;
  if (F is null) then
  begin
    F = gen_id(GEN_SIS_FORMULARIO_NEG, -1);
    insert into SIS_FORMULARIO (ID_FORM, NM_FORM, DS_CAPTION, ID_APLICATIVO) values (:F, 'frmParRelRecebimentosPendentes', 'Relatório de Recebimentos Pendentes', 1);
  end
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnConfirmar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnConfirmar', 'TBitBtn', 'Gerar Relatório', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnFechar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnFechar', 'TBitBtn', 'Fechar', 'S');
end^

execute block
as
declare variable F integer;
begin
  select ID_FORM from SIS_FORMULARIO where NM_FORM = 'frmParRelResultadoVenda' and ID_APLICATIVO = 1 into :F;
  if (F is null) then
  begin
    F = gen_id(GEN_SIS_FORMULARIO_NEG, -1);
    insert into SIS_FORMULARIO (ID_FORM, NM_FORM, DS_CAPTION, ID_APLICATIVO) values (:F, 'frmParRelResultadoVenda', 'Relatório de Resultado das Vendas', 1);
  end
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnConfirmar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnConfirmar', 'TBitBtn', 'Imprimir', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnFechar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnFechar', 'TBitBtn', 'Fechar', 'S');
end^

execute block
as
declare variable F integer;
begin
  select ID_FORM from SIS_FORMULARIO where NM_FORM = 'frmParRelResultadoVendaProduto' and ID_APLICATIVO = 1 into :F;
  if (F is null) then
  begin
    F = gen_id(GEN_SIS_FORMULARIO_NEG, -1);
    insert into SIS_FORMULARIO (ID_FORM, NM_FORM, DS_CAPTION, ID_APLICATIVO) values (:F, 'frmParRelResultadoVendaProduto', 'Resultado das Vendas por Produto', 1);
  end
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnAbrirPasta')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnAbrirPasta', 'TBitBtn', 'Abrir Pasta', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnConfirmar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnConfirmar', 'TBitBtn', 'Gerar Planilha', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnDesmarcarTodos')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnDesmarcarTodos', 'TBitBtn', 'Desmarcar Todos', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnFechar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnFechar', 'TBitBtn', 'Fechar', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnMarcarTodos')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnMarcarTodos', 'TBitBtn', 'Marcar Todos', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnPesquisarCliente')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnPesquisarCliente', 'TBitBtn', 'Pesquisar Cliente', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnPesquisarProduto')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnPesquisarProduto', 'TBitBtn', 'Pesquisar Produto', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnPesquisarVendedor')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnPesquisarVendedor', 'TBitBtn', 'Pesquisar Vendedor', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnSugerirDataVenda')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnSugerirDataVenda', 'TBitBtn', 'Criar Período de Vendas', 'S');
end^

execute block
as
declare variable F integer;
begin
  select ID_FORM from SIS_FORMULARIO where NM_FORM = 'frmParRelResumoFluxoCaixa' and ID_APLICATIVO = 1 into :F;
  if (F is null) then
  begin
    F = gen_id(GEN_SIS_FORMULARIO_NEG, -1);
    insert into SIS_FORMULARIO (ID_FORM, NM_FORM, DS_CAPTION, ID_APLICATIVO) values (:F, 'frmParRelResumoFluxoCaixa', 'Relatório de Resumo do Fluxo de Caixa', 1);
  end
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnConfirmar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnConfirmar', 'TBitBtn', 'Imprimir', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnFechar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnFechar', 'TBitBtn', 'Fechar', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnGeraPlanilha')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnGeraPlanilha', 'TBitBtn', 'Gerar Arquivo do Excel', 'S');
end^

execute block
as
declare variable F integer;
begin
  select ID_FORM from SIS_FORMULARIO where NM_FORM = 'frmParRelResumoMovimentos' and ID_APLICATIVO = 1 into :F;
  if (F is null) then
  begin
    F = gen_id(GEN_SIS_FORMULARIO_NEG, -1);
    insert into SIS_FORMULARIO (ID_FORM, NM_FORM, DS_CAPTION, ID_APLICATIVO) values (:F, 'frmParRelResumoMovimentos', 'Relatório de Resumo do Livro Caixa', 1);
  end
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnConfirmar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnConfirmar', 'TBitBtn', 'Imprimir', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnFechar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnFechar', 'TBitBtn', 'Fechar', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnGeraPlanilha')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnGeraPlanilha', 'TBitBtn', 'Gerar Arquivo do Excel', 'S');
end^

execute block
as
declare variable F integer;
begin
  select ID_FORM from SIS_FORMULARIO where NM_FORM = 'frmParRelResumoRecebimentoPendente' and ID_APLICATIVO = 1 into :F;
  if (F is null) then
  begin
    F = gen_id(GEN_SIS_FORMULARIO_NEG, -1);
    insert into SIS_FORMULARIO (ID_FORM, NM_FORM, DS_CAPTION, ID_APLICATIVO) values (:F, 'frmParRelResumoRecebimentoPendente', 'Relatório de Resumo dos Recebimentos Pendentes', 1);
  end
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnConfirmar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnConfirmar', 'TBitBtn', 'Gerar Relatório', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnFechar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnFechar', 'TBitBtn', 'Fechar', 'S');
end^

execute block
as
declare variable F integer;
begin
  select ID_FORM from SIS_FORMULARIO where NM_FORM = 'frmParRelResumoVendaGrupoProduto' and ID_APLICATIVO = 1 into :F;
  if (F is null) then
  begin
    F = gen_id(GEN_SIS_FORMULARIO_NEG, -1);
    insert into SIS_FORMULARIO (ID_FORM, NM_FORM, DS_CAPTION, ID_APLICATIVO) values (:F, 'frmParRelResumoVendaGrupoProduto', 'Relatório de Resumo das Vendas por Grupo de Produto', 1);
  end
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnConfirmar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnConfirmar', 'TBitBtn', 'Imprimir', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnFechar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnFechar', 'TBitBtn', 'Fechar', 'S');
end^

execute block
as
declare variable F integer;
begin
  select ID_FORM from SIS_FORMULARIO where NM_FORM = 'frmParRelResumoVendasProduto' and ID_APLICATIVO = 1 into :F;
  if (F is null) then
  begin
    F = gen_id(GEN_SIS_FORMULARIO_NEG, -1);
    insert into SIS_FORMULARIO (ID_FORM, NM_FORM, DS_CAPTION, ID_APLICATIVO) values (:F, 'frmParRelResumoVendasProduto', 'Relatório de Resumo das Vendas por Produto', 1);
  end
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnConfirmar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnConfirmar', 'TBitBtn', 'Imprimir', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnFechar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnFechar', 'TBitBtn', 'Fechar', 'S');
end^

execute block
as
declare variable F integer;
begin
  select ID_FORM from SIS_FORMULARIO where NM_FORM = 'frmParRelResumoVendasVendedor' and ID_APLICATIVO = 1 into :F;
  if (F is null) then
  begin
    F = gen_id(GEN_SIS_FORMULARIO_NEG, -1);
    insert into SIS_FORMULARIO (ID_FORM, NM_FORM, DS_CAPTION, ID_APLICATIVO) values (:F, 'frmParRelResumoVendasVendedor', 'Relatório de Resumo das Vendas por Vendedor', 1);
  end
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnConfirmar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnConfirmar', 'TBitBtn', 'Imprimir', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnFechar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnFechar', 'TBitBtn', 'Fechar', 'S');
end^

execute block
as
declare variable F integer;
begin
  select ID_FORM from SIS_FORMULARIO where NM_FORM = 'frmParRelSaldoCliente' and ID_APLICATIVO = 1 into :F;
  if (F is null) then
  begin
    F = gen_id(GEN_SIS_FORMULARIO_NEG, -1);
    insert into SIS_FORMULARIO (ID_FORM, NM_FORM, DS_CAPTION, ID_APLICATIVO) values (:F, 'frmParRelSaldoCliente', 'Relatório de Saldo dos Clientes', 1);
  end
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnConfirmar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnConfirmar', 'TBitBtn', 'Confirmar', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnFechar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnFechar', 'TBitBtn', 'Fechar', 'S');
end^

execute block
as
declare variable F integer;
begin
  select ID_FORM from SIS_FORMULARIO where NM_FORM = 'frmParRelSaldoContaCorrentes' and ID_APLICATIVO = 1 into :F;
  if (F is null) then
  begin
    F = gen_id(GEN_SIS_FORMULARIO_NEG, -1);
    insert into SIS_FORMULARIO (ID_FORM, NM_FORM, DS_CAPTION, ID_APLICATIVO) values (:F, 'frmParRelSaldoContaCorrentes', 'Relatório de Saldo das Contas Correntes', 1);
  end
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnConfirmar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnConfirmar', 'TBitBtn', 'Imprimir', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnFechar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnFechar', 'TBitBtn', 'Fechar', 'S');
end^

execute block
as
declare variable F integer;
begin
  select ID_FORM from SIS_FORMULARIO where NM_FORM = 'frmParRelSolicitacaoCliente' and ID_APLICATIVO = 1 into :F;
  if (F is null) then
  begin
    F = gen_id(GEN_SIS_FORMULARIO_NEG, -1);
    insert into SIS_FORMULARIO (ID_FORM, NM_FORM, DS_CAPTION, ID_APLICATIVO) values (:F, 'frmParRelSolicitacaoCliente', 'Relatório de Solicitações de Clientes', 1);
  end
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnConfirmar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnConfirmar', 'TBitBtn', 'Imprimir', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnFechar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnFechar', 'TBitBtn', 'Fechar', 'S');
end^

execute block
as
declare variable F integer;
begin
  select ID_FORM from SIS_FORMULARIO where NM_FORM = 'frmParRelSugestaoCompra' and ID_APLICATIVO = 1 into :F;
  if (F is null) then
  begin
    F = gen_id(GEN_SIS_FORMULARIO_NEG, -1);
    insert into SIS_FORMULARIO (ID_FORM, NM_FORM, DS_CAPTION, ID_APLICATIVO) values (:F, 'frmParRelSugestaoCompra', 'Planilha de Sugestão de Compra', 1);
  end
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnAbrirClassificacaoABC')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnAbrirClassificacaoABC', 'TBitBtn', 'Atualizar a Classificação ABC dos Produtos', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnAbrirVendaMediaProduto')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnAbrirVendaMediaProduto', 'TBitBtn', 'Atualizar a Venda Média dos Produtos', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnConfirmar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnConfirmar', 'TBitBtn', 'Gerar Planilha', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnFechar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnFechar', 'TBitBtn', 'Fechar', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnMostrarPlanilha')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnMostrarPlanilha', 'TBitBtn', 'Mostrar Planilhas Geradas', 'S');
end^

execute block
as
declare variable F integer;
begin
  select ID_FORM from SIS_FORMULARIO where NM_FORM = 'frmParRelVendaProdutoBase' and ID_APLICATIVO = 1 into :F;
  if (F is null) then
  begin
    F = gen_id(GEN_SIS_FORMULARIO_NEG, -1);
    insert into SIS_FORMULARIO (ID_FORM, NM_FORM, DS_CAPTION, ID_APLICATIVO) values (:F, 'frmParRelVendaProdutoBase', 'Relatório de Vendas por Produto Base', 1);
  end
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnConfirmar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnConfirmar', 'TBitBtn', 'Imprimir', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnFechar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnFechar', 'TBitBtn', 'Fechar', 'S');
end^

execute block
as
declare variable F integer;
begin
  select ID_FORM from SIS_FORMULARIO where NM_FORM = 'frmParRelVendasPlanoPagamento' and ID_APLICATIVO = 1 into :F;
  if (F is null) then
  begin
    F = gen_id(GEN_SIS_FORMULARIO_NEG, -1);
    insert into SIS_FORMULARIO (ID_FORM, NM_FORM, DS_CAPTION, ID_APLICATIVO) values (:F, 'frmParRelVendasPlanoPagamento', 'Relatório de Vendas por Plano de Pagamento', 1);
  end
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnConfirmar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnConfirmar', 'TBitBtn', 'Imprimir', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnFechar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnFechar', 'TBitBtn', 'Fechar', 'S');
end^

execute block
as
declare variable F integer;
begin
  select ID_FORM from SIS_FORMULARIO where NM_FORM = 'frmParRelVendasPorEstado' and ID_APLICATIVO = 1 into :F;
  if (F is null) then
  begin
    F = gen_id(GEN_SIS_FORMULARIO_NEG, -1);
    insert into SIS_FORMULARIO (ID_FORM, NM_FORM, DS_CAPTION, ID_APLICATIVO) values (:F, 'frmParRelVendasPorEstado', 'Relatório de  Vendas por Estado', 1);
  end
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnConfirmar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnConfirmar', 'TBitBtn', 'Imprimir', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnFechar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnFechar', 'TBitBtn', 'Fechar', 'S');
end^

execute block
as
declare variable F integer;
begin
  select ID_FORM from SIS_FORMULARIO where NM_FORM = 'frmParRelVendasRegiao' and ID_APLICATIVO = 1 into :F;
  if (F is null) then
  begin
    F = gen_id(GEN_SIS_FORMULARIO_NEG, -1);
    insert into SIS_FORMULARIO (ID_FORM, NM_FORM, DS_CAPTION, ID_APLICATIVO) values (:F, 'frmParRelVendasRegiao', 'Relatório de Vendas por Região', 1);
  end
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnConfirmar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnConfirmar', 'TBitBtn', 'Imprimir', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnFechar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnFechar', 'TBitBtn', 'Fechar', 'S');
end^

execute block
as
declare variable F integer;
begin
  select ID_FORM from SIS_FORMULARIO where NM_FORM = 'frmParRelVendasSemen' and ID_APLICATIVO = 1 into :F;
  if (F is null) then
  begin
    F = gen_id(GEN_SIS_FORMULARIO_NEG, -1);
    insert into SIS_FORMULARIO (ID_FORM, NM_FORM, DS_CAPTION, ID_APLICATIVO) values (:F, 'frmParRelVendasSemen', 'Relatório de Vendas por Fornecedor', 1);
  end
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnConfirmar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnConfirmar', 'TBitBtn', 'Gerar Relatório', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnFechar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnFechar', 'TBitBtn', 'Fechar', 'S');
end^

execute block
as
declare variable F integer;
begin
  select ID_FORM from SIS_FORMULARIO where NM_FORM = 'frmParRelatorioEntradaSaida' and ID_APLICATIVO = 1 into :F;
  if (F is null) then
  begin
    F = gen_id(GEN_SIS_FORMULARIO_NEG, -1);
    insert into SIS_FORMULARIO (ID_FORM, NM_FORM, DS_CAPTION, ID_APLICATIVO) values (:F, 'frmParRelatorioEntradaSaida', 'Relatório de Operações Comerciais', 1);
  end
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnConfirmar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnConfirmar', 'TBitBtn', 'Imprimir', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnFechar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnFechar', 'TBitBtn', 'Fechar', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnGeraPlanilha')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnGeraPlanilha', 'TBitBtn', 'Gerar Arquivo do Excel', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnPesquisarNaturezaOperacao')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnPesquisarNaturezaOperacao', 'TSpeedButton', 'Pesquisar Natureza de Operacao', 'S');
end^

execute block
as
declare variable F integer;
begin
  select ID_FORM from SIS_FORMULARIO where NM_FORM = 'frmParRelatorioSitCredito' and ID_APLICATIVO = 1 into :F;
  if (F is null) then
  begin
    F = gen_id(GEN_SIS_FORMULARIO_NEG, -1);
    insert into SIS_FORMULARIO (ID_FORM, NM_FORM, DS_CAPTION, ID_APLICATIVO) values (:F, 'frmParRelatorioSitCredito', 'Relatório de Alterações na Situação de Crédito dos Clientes', 1);
  end
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnConfirmar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnConfirmar', 'TBitBtn', 'Imprimir', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnFechar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnFechar', 'TBitBtn', 'Fechar', 'S');
end^

execute block
as
declare variable F integer;
begin
  select ID_FORM from SIS_FORMULARIO where NM_FORM = 'frmParRelatorioVendasProduto' and ID_APLICATIVO = 1 into :F;
  if (F is null) then
  begin
    F = gen_id(GEN_SIS_FORMULARIO_NEG, -1);
    insert into SIS_FORMULARIO (ID_FORM, NM_FORM, DS_CAPTION, ID_APLICATIVO) values (:F, 'frmParRelatorioVendasProduto', 'Relatório de Vendas por Produto', 1);
  end
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnConfirmar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnConfirmar', 'TBitBtn', 'Imprimir', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnFechar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnFechar', 'TBitBtn', 'Fechar', 'S');
end^

execute block
as
declare variable F integer;
begin
  select ID_FORM from SIS_FORMULARIO where NM_FORM = 'frmParrelContatoVendedor' and ID_APLICATIVO = 1 into :F;
  if (F is null) then
  begin
    F = gen_id(GEN_SIS_FORMULARIO_NEG, -1);
    insert into SIS_FORMULARIO (ID_FORM, NM_FORM, DS_CAPTION, ID_APLICATIVO) values (:F, 'frmParrelContatoVendedor', 'Relatório de Contatos do Vendedor', 1);
  end
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnConfirmar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnConfirmar', 'TBitBtn', 'Imprimir', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnFechar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnFechar', 'TBitBtn', 'Fechar', 'S');
end^

execute block
as
declare variable F integer;
begin
  select ID_FORM from SIS_FORMULARIO where NM_FORM = 'frmPesquisaOperacaoComercial' and ID_APLICATIVO = 1 into :F;
  if (F is null) then
  begin
    F = gen_id(GEN_SIS_FORMULARIO_NEG, -1);
    insert into SIS_FORMULARIO (ID_FORM, NM_FORM, DS_CAPTION, ID_APLICATIVO) values (:F, 'frmPesquisaOperacaoComercial', 'Pesquisar Operações Comerciais', 1);
  end
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'BitBtn1')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'BitBtn1', 'TBitBtn', 'Ações em Lote', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btAtualizaPesqui')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btAtualizaPesqui', 'TBitBtn', 'Atualizar Pesquisa', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnConsultarDocumento')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnConsultarDocumento', 'TBitBtn', 'Consultar', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnDesmarcarTodos')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnDesmarcarTodos', 'TBitBtn', 'Desmarcar Todos', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnFechar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnFechar', 'TBitBtn', 'Fechar', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnIncluirDocumento')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnIncluirDocumento', 'TBitBtn', 'Incluir Nova Operação', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnLimpa1')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnLimpa1', 'TSpeedButton', 'X', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnLimpa2')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnLimpa2', 'TSpeedButton', 'X', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnLimpa3')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnLimpa3', 'TSpeedButton', 'X', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnLimpa4')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnLimpa4', 'TSpeedButton', 'X', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnMarcarTodos')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnMarcarTodos', 'TBitBtn', 'Marcar Todos', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnNovaPesquisa')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnNovaPesquisa', 'TBitBtn', 'Limpar Parâmetros', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnOutrasAcoes')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnOutrasAcoes', 'TBitBtn', 'Ações Individuais', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnPesquisaNatureza')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnPesquisaNatureza', 'TSpeedButton', 'Pesquisar Natureza de Operação', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnPesquisar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnPesquisar', 'TBitBtn', 'Pesquisar', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnSugere1')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnSugere1', 'TSpeedButton', 'Criar Período de Emissão', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnSugere2')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnSugere2', 'TSpeedButton', 'Criar Período de Entrada/Saída', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnSugere3')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnSugere3', 'TSpeedButton', 'Criar Período de Cancelamento', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnSugere4')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnSugere4', 'TSpeedButton', 'Criar Período de Doc. Origem', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnlkNossaEmpresaPesquisa')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnlkNossaEmpresaPesquisa', 'TSpeedButton', 'Pesquisar Nossa Zodurad', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnlkRemetenteDestinatarioPesquisa')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnlkRemetenteDestinatarioPesquisa', 'TSpeedButton', 'Pesquisar Remetente/Destinatário', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnlkTransportadorPesquisa')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnlkTransportadorPesquisa', 'TSpeedButton', 'Pesquisar Transportador', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnlkVendedorPesquisa')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnlkVendedorPesquisa', 'TSpeedButton', 'Pesquisar Vendedor', 'S');
end^

execute block
as
declare variable F integer;
begin
  select ID_FORM from SIS_FORMULARIO where NM_FORM = 'frmPesquisaSaldoContaCorrente' and ID_APLICATIVO = 1 into :F;
  if (F is null) then
  begin
    F = gen_id(GEN_SIS_FORMULARIO_NEG, -1);
    insert into SIS_FORMULARIO (ID_FORM, NM_FORM, DS_CAPTION, ID_APLICATIVO) values (:F, 'frmPesquisaSaldoContaCorrente', 'Saldo das Contas Correntes', 1);
  end
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnAtualizarSaldo')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnAtualizarSaldo', 'TBitBtn', 'Atualizar Saldos', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnConfirmar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnConfirmar', 'TBitBtn', 'Imprimir', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnConsultarBanco')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnConsultarBanco', 'TBitBtn', 'Banco', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnConsultarContaCorrente')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnConsultarContaCorrente', 'TBitBtn', 'Conta Corrente', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnConsultarTitular')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnConsultarTitular', 'TBitBtn', 'Titular', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnDesmarcarTodos')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnDesmarcarTodos', 'TBitBtn', 'Desmarcar Todas', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnFechar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnFechar', 'TBitBtn', 'Fechar', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnInverterSelecao')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnInverterSelecao', 'TBitBtn', 'Inverter Seleção', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnMarcarTodos')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnMarcarTodos', 'TBitBtn', 'Marcar Todas', 'S');
end^

execute block
as
declare variable F integer;
begin
  select ID_FORM from SIS_FORMULARIO where NM_FORM = 'frmPlanilhaComissaoDetalhada' and ID_APLICATIVO = 1 into :F;
  if (F is null) then
  begin
    F = gen_id(GEN_SIS_FORMULARIO_NEG, -1);
    insert into SIS_FORMULARIO (ID_FORM, NM_FORM, DS_CAPTION, ID_APLICATIVO) values (:F, 'frmPlanilhaComissaoDetalhada', 'Planilha de Comissões Detalhada', 1);
  end
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnConfirmar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnConfirmar', 'TBitBtn', 'Gerar Arquivo do Excel', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnFechar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnFechar', 'TBitBtn', 'Fechar', 'S');
end^

execute block
as
declare variable F integer;
begin
  select ID_FORM from SIS_FORMULARIO where NM_FORM = 'frmPlanilhaComissaoVenda' and ID_APLICATIVO = 1 into :F;
  if (F is null) then
  begin
    F = gen_id(GEN_SIS_FORMULARIO_NEG, -1);
    insert into SIS_FORMULARIO (ID_FORM, NM_FORM, DS_CAPTION, ID_APLICATIVO) values (:F, 'frmPlanilhaComissaoVenda', 'Planilha de Comissões por Produto', 1);
  end
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnConfirmar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnConfirmar', 'TBitBtn', 'Gerar Arquivo do Excel', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnFechar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnFechar', 'TBitBtn', 'Fechar', 'S');
end^

execute block
as
declare variable F integer;
begin
  select ID_FORM from SIS_FORMULARIO where NM_FORM = 'frmPlanilhaFluxoCaixaConsolidado' and ID_APLICATIVO = 1 into :F;
  if (F is null) then
  begin
    F = gen_id(GEN_SIS_FORMULARIO_NEG, -1);
    insert into SIS_FORMULARIO (ID_FORM, NM_FORM, DS_CAPTION, ID_APLICATIVO) values (:F, 'frmPlanilhaFluxoCaixaConsolidado', 'Planilha do Fluxo de Caixa Consolidado', 1);
  end
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnConfirmar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnConfirmar', 'TBitBtn', 'Gerar Planilha', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnFechar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnFechar', 'TBitBtn', 'Fechar', 'S');
end^

execute block
as
declare variable F integer;
begin
  select ID_FORM from SIS_FORMULARIO where NM_FORM = 'frmPlanilhaPagamentoRoyalties' and ID_APLICATIVO = 1 into :F;
  if (F is null) then
  begin
    F = gen_id(GEN_SIS_FORMULARIO_NEG, -1);
    insert into SIS_FORMULARIO (ID_FORM, NM_FORM, DS_CAPTION, ID_APLICATIVO) values (:F, 'frmPlanilhaPagamentoRoyalties', 'Planilha de Pagamento de Royalties', 1);
  end
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnConfirmar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnConfirmar', 'TBitBtn', 'Gerar Planilhas', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnFechar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnFechar', 'TBitBtn', 'Fechar', 'S');
end^

execute block
as
declare variable F integer;
begin
  select ID_FORM from SIS_FORMULARIO where NM_FORM = 'frmPlanoContaContabeis' and ID_APLICATIVO = 1 into :F;
  if (F is null) then
  begin
    F = gen_id(GEN_SIS_FORMULARIO_NEG, -1);
    insert into SIS_FORMULARIO (ID_FORM, NM_FORM, DS_CAPTION, ID_APLICATIVO) values (:F, 'frmPlanoContaContabeis', 'Contas Contábeis', 1);
  end
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfAlterar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfAlterar', 'cpfAlterar', 'Alterar', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfConsulta')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfConsulta', 'cpfConsulta', 'Consulta', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfExcluir')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfExcluir', 'cpfExcluir', 'Excluir', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfExportaExcel')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfExportaExcel', 'cpfExportaExcel', 'Exportar para Excel', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfIncluir')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfIncluir', 'cpfIncluir', 'Incluir', 'S');
end^

execute block
as
declare variable F integer;
begin
  select ID_FORM from SIS_FORMULARIO where NM_FORM = 'frmPrecificacaoProduto' and ID_APLICATIVO = 1 into :F;
  if (F is null) then
  begin
    F = gen_id(GEN_SIS_FORMULARIO_NEG, -1);
    insert into SIS_FORMULARIO (ID_FORM, NM_FORM, DS_CAPTION, ID_APLICATIVO) values (:F, 'frmPrecificacaoProduto', 'Ficha Técnica do Produto', 1);
  end
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnAtualizar2')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnAtualizar2', 'TBitBtn', 'Atualizar (2)', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnAtualizar3')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnAtualizar3', 'TBitBtn', 'Atualizar (3)', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnAtualizar4')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnAtualizar4', 'TBitBtn', 'Atualizar (4)', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnAtualizarPrecoAtacado')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnAtualizarPrecoAtacado', 'TBitBtn', 'Atualizar Preço de Atacado', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnAtualizarPrecoBase')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnAtualizarPrecoBase', 'TBitBtn', 'Atualizar Preço Base', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnAtualizarPrecoVarejo')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnAtualizarPrecoVarejo', 'TBitBtn', 'Atualizar Preço de Varejo', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnExcluir2')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnExcluir2', 'TBitBtn', 'Excluir (2)', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnExcluir3')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnExcluir3', 'TBitBtn', 'Excluir (3)', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnExcluir4')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnExcluir4', 'TBitBtn', 'Excluir (4)', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnImprimirFicha')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnImprimirFicha', 'TBitBtn', 'Imprimir a Ficha Técnica do Produto', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnIncluir2')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnIncluir2', 'TBitBtn', 'Incluir (2)', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnIncluir3')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnIncluir3', 'TBitBtn', 'Incluir (3)', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnIncluir4')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnIncluir4', 'TBitBtn', 'Incluir (4)', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnIncluirProprioProduto')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnIncluirProprioProduto', 'TBitBtn', 'Incluir o Próprio Produto', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnPesquisar2')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnPesquisar2', 'TBitBtn', 'Pesquisar Componente', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnPesquisar3')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnPesquisar3', 'TBitBtn', 'Pesquisar Insumo', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnRecalcular')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnRecalcular', 'TBitBtn', 'Recalcular', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnSalvar2')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnSalvar2', 'TBitBtn', 'Salvar (2)', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnSalvar3')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnSalvar3', 'TBitBtn', 'Salvar (3)', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnSalvar4')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnSalvar4', 'TBitBtn', 'Salvar (4)', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnSalvar6')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnSalvar6', 'TBitBtn', 'Salvar (6)', 'S');
end^

execute block
as
declare variable F integer;
begin
  select ID_FORM from SIS_FORMULARIO where NM_FORM = 'frmPrecoProQuantidade' and ID_APLICATIVO = 1 into :F;
  if (F is null) then
  begin
    F = gen_id(GEN_SIS_FORMULARIO_NEG, -1);
    insert into SIS_FORMULARIO (ID_FORM, NM_FORM, DS_CAPTION, ID_APLICATIVO) values (:F, 'frmPrecoProQuantidade', 'Preço do Produto por Quantidade', 1);
  end
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnSair')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnSair', 'TBitBtn', 'Fechar', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfAlterar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfAlterar', 'cpfAlterar', 'Alterar', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfConsulta')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfConsulta', 'cpfConsulta', 'Consulta', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfExcluir')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfExcluir', 'cpfExcluir', 'Excluir', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfExportaExcel')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfExportaExcel', 'cpfExportaExcel', 'Exportar para Excel', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfIncluir')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfIncluir', 'cpfIncluir', 'Incluir', 'S');
end^

execute block
as
declare variable F integer;
begin
  select ID_FORM from SIS_FORMULARIO where NM_FORM = 'frmProcessamentoRetornoDeposito' and ID_APLICATIVO = 1 into :F;
  if (F is null) then
  begin
    F = gen_id(GEN_SIS_FORMULARIO_NEG, -1);
    insert into SIS_FORMULARIO (ID_FORM, NM_FORM, DS_CAPTION, ID_APLICATIVO) values (:F, 'frmProcessamentoRetornoDeposito', 'Processamento do Retorno dos Depósitos', 1);
  end
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnArquivo')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnArquivo', 'TSpeedButton', 'Escolher o arquivo', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnConfirmar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnConfirmar', 'TBitBtn', 'Processar Depósitos', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnFechar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnFechar', 'TBitBtn', 'Fechar', 'S');
end^

execute block
as
declare variable F integer;
begin
  select ID_FORM from SIS_FORMULARIO where NM_FORM = 'frmProcessamentoRetornoIdentificadores' and ID_APLICATIVO = 1 into :F;
  if (F is null) then
  begin
    F = gen_id(GEN_SIS_FORMULARIO_NEG, -1);
    insert into SIS_FORMULARIO (ID_FORM, NM_FORM, DS_CAPTION, ID_APLICATIVO) values (:F, 'frmProcessamentoRetornoIdentificadores', 'Processamento do Retorno dos Identificadores', 1);
  end
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnArquivo')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnArquivo', 'TSpeedButton', 'Escolher o arquivo', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnConfirmar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnConfirmar', 'TBitBtn', 'Processar Retorno', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnFechar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnFechar', 'TBitBtn', 'Fechar', 'S');
end^

execute block
as
declare variable F integer;
begin
  select ID_FORM from SIS_FORMULARIO where NM_FORM = 'frmProcessarPrevisaoVendaRecebto' and ID_APLICATIVO = 1 into :F;
  if (F is null) then
  begin
    F = gen_id(GEN_SIS_FORMULARIO_NEG, -1);
    insert into SIS_FORMULARIO (ID_FORM, NM_FORM, DS_CAPTION, ID_APLICATIVO) values (:F, 'frmProcessarPrevisaoVendaRecebto', 'Processar Previsão de Vendas e Recebimentos', 1);
  end
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnConfirmar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnConfirmar', 'TBitBtn', 'Processar', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnFechar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnFechar', 'TBitBtn', 'Fechar', 'S');
end^

execute block
as
declare variable F integer;
begin
  select ID_FORM from SIS_FORMULARIO where NM_FORM = 'frmProcessarRetornoCobrancaRegistrada' and ID_APLICATIVO = 1 into :F;
  if (F is null) then
  begin
    F = gen_id(GEN_SIS_FORMULARIO_NEG, -1);
    insert into SIS_FORMULARIO (ID_FORM, NM_FORM, DS_CAPTION, ID_APLICATIVO) values (:F, 'frmProcessarRetornoCobrancaRegistrada', 'Processar Arquivo de Retorno da Cobrança', 1);
  end
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'BitBtn1')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'BitBtn1', 'TBitBtn', 'Fechar', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'BitBtn2')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'BitBtn2', 'TBitBtn', 'Executar', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnArquivoRetorno')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnArquivoRetorno', 'TSpeedButton', 'Escolher o arquivo de retorno', 'S');
end^

execute block
as
declare variable F integer;
begin
  select ID_FORM from SIS_FORMULARIO where NM_FORM = 'frmProcurarDivergenciasArquivoOFX' and ID_APLICATIVO = 1 into :F;
  if (F is null) then
  begin
    F = gen_id(GEN_SIS_FORMULARIO_NEG, -1);
    insert into SIS_FORMULARIO (ID_FORM, NM_FORM, DS_CAPTION, ID_APLICATIVO) values (:F, 'frmProcurarDivergenciasArquivoOFX', 'Divergências no Extrato Bancário', 1);
  end
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnAtualizarDivergencia')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnAtualizarDivergencia', 'TBitBtn', 'Atualizar Divergências', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnAtualizarLista')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnAtualizarLista', 'TBitBtn', 'Atualizar Movimentos Encontrados', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnConfirmar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnConfirmar', 'TBitBtn', 'Editar Movimento Financeiro', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnFechar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnFechar', 'TBitBtn', 'Fechar', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnIncluirMovimentoFinanceiro')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnIncluirMovimentoFinanceiro', 'TBitBtn', 'Incluir Movimento Financeiro', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnIncluirTransferenciaConta')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnIncluirTransferenciaConta', 'TBitBtn', 'Fazer Transferência entre Contas', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnPesquisarMovimentoFinanceiro')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnPesquisarMovimentoFinanceiro', 'TBitBtn', 'Pesquisar Movimentos Financeiros', 'S');
end^

execute block
as
declare variable F integer;
begin
  select ID_FORM from SIS_FORMULARIO where NM_FORM = 'frmProdutoBase' and ID_APLICATIVO = 1 into :F;
  if (F is null) then
  begin
    F = gen_id(GEN_SIS_FORMULARIO_NEG, -1);
    insert into SIS_FORMULARIO (ID_FORM, NM_FORM, DS_CAPTION, ID_APLICATIVO) values (:F, 'frmProdutoBase', 'Produtos Base', 1);
  end
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfAlterar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfAlterar', 'cpfAlterar', 'Alterar', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfConsulta')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfConsulta', 'cpfConsulta', 'Consulta', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfExcluir')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfExcluir', 'cpfExcluir', 'Excluir', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfExportaExcel')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfExportaExcel', 'cpfExportaExcel', 'Exportar para Excel', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfIncluir')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfIncluir', 'cpfIncluir', 'Incluir', 'S');
end^

execute block
as
declare variable F integer;
begin
  select ID_FORM from SIS_FORMULARIO where NM_FORM = 'frmProdutoFornecedor' and ID_APLICATIVO = 1 into :F;
  if (F is null) then
  begin
    F = gen_id(GEN_SIS_FORMULARIO_NEG, -1);
    insert into SIS_FORMULARIO (ID_FORM, NM_FORM, DS_CAPTION, ID_APLICATIVO) values (:F, 'frmProdutoFornecedor', 'Fornecedor do Produto', 1);
  end
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'Btn_Produto')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'Btn_Produto', 'TBitBtn', 'Incluir um novo fornecedor', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfAlterar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfAlterar', 'cpfAlterar', 'Alterar', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfConsulta')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfConsulta', 'cpfConsulta', 'Consulta', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfExcluir')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfExcluir', 'cpfExcluir', 'Excluir', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfExportaExcel')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfExportaExcel', 'cpfExportaExcel', 'Exportar para Excel', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfIncluir')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfIncluir', 'cpfIncluir', 'Incluir', 'S');
end^

execute block
as
declare variable F integer;
begin
  select ID_FORM from SIS_FORMULARIO where NM_FORM = 'frmProdutosDuplicados' and ID_APLICATIVO = 1 into :F;
  if (F is null) then
  begin
    F = gen_id(GEN_SIS_FORMULARIO_NEG, -1);
    insert into SIS_FORMULARIO (ID_FORM, NM_FORM, DS_CAPTION, ID_APLICATIVO) values (:F, 'frmProdutosDuplicados', 'Excluir Produtos Duplicados', 1);
  end
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnConfirmar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnConfirmar', 'TBitBtn', 'Executar', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnFechar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnFechar', 'TBitBtn', 'Fechar', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnPesquisaProdutoAntigo')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnPesquisaProdutoAntigo', 'TSpeedButton', 'Pesquisar Produto que será excluído', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnPesquisaProdutoNovo')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnPesquisaProdutoNovo', 'TSpeedButton', 'Pesquisar Produto que substituto', 'S');
end^

execute block
as
declare variable F integer;
begin
  select ID_FORM from SIS_FORMULARIO where NM_FORM = 'frmRastreamentoProdutos' and ID_APLICATIVO = 1 into :F;
  if (F is null) then
  begin
    F = gen_id(GEN_SIS_FORMULARIO_NEG, -1);
    insert into SIS_FORMULARIO (ID_FORM, NM_FORM, DS_CAPTION, ID_APLICATIVO) values (:F, 'frmRastreamentoProdutos', 'Rastreamento de Produtos', 1);
  end
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnConsultarDocumento')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnConsultarDocumento', 'TBitBtn', 'Consultar o documento', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnPesquisaAbrangente')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnPesquisaAbrangente', 'TBitBtn', 'Pesquisa Abrangente', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'sbPesquisar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'sbPesquisar', 'TBitBtn', 'Pesquisar', 'S');
end^

execute block
as
declare variable F integer;
begin
  select ID_FORM from SIS_FORMULARIO where NM_FORM = 'frmRatearDespesasIndiretasImportacao' and ID_APLICATIVO = 1 into :F;
  if (F is null) then
  begin
    F = gen_id(GEN_SIS_FORMULARIO_NEG, -1);
    insert into SIS_FORMULARIO (ID_FORM, NM_FORM, DS_CAPTION, ID_APLICATIVO) values (:F, 'frmRatearDespesasIndiretasImportacao', 'Ratear Despesas Indiretas da Importação', 1);
  end
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnConfirmar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnConfirmar', 'TBitBtn', 'Processar', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnConsultarDocumento')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnConsultarDocumento', 'TBitBtn', 'Consultar Documento', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnFechar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnFechar', 'TBitBtn', 'Fechar', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnPesquisar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnPesquisar', 'TBitBtn', 'Pesquisar', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnRatear')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnRatear', 'TBitBtn', 'Ratear Despesa', 'S');
end^

execute block
as
declare variable F integer;
begin
  select ID_FORM from SIS_FORMULARIO where NM_FORM = 'frmReajusteTabelaPrecoProduto' and ID_APLICATIVO = 1 into :F;
  if (F is null) then
  begin
    F = gen_id(GEN_SIS_FORMULARIO_NEG, -1);
    insert into SIS_FORMULARIO (ID_FORM, NM_FORM, DS_CAPTION, ID_APLICATIVO) values (:F, 'frmReajusteTabelaPrecoProduto', 'Reajuste das Tabelas de Preço', 1);
  end
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnConfirmar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnConfirmar', 'TBitBtn', 'Executar o Reajuste', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnConsultar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnConsultar', 'TBitBtn', 'Consultar Produtos que Serão Reajustados', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnFechar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnFechar', 'TBitBtn', 'Fechar', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnPesquisarProduto')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnPesquisarProduto', 'TBitBtn', 'Pesquisar Produto', 'S');
end^

execute block
as
declare variable F integer;
begin
  select ID_FORM from SIS_FORMULARIO where NM_FORM = 'frmRecalculaComissao' and ID_APLICATIVO = 1 into :F;
  if (F is null) then
  begin
    F = gen_id(GEN_SIS_FORMULARIO_NEG, -1);
    insert into SIS_FORMULARIO (ID_FORM, NM_FORM, DS_CAPTION, ID_APLICATIVO) values (:F, 'frmRecalculaComissao', 'Recalcula Valores da Comissão das Operações', 1);
  end
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnConfirmar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnConfirmar', 'TBitBtn', 'Executar', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnFechar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnFechar', 'TBitBtn', 'Fechar', 'S');
end^

execute block
as
declare variable F integer;
begin
  select ID_FORM from SIS_FORMULARIO where NM_FORM = 'frmRecalcularRateioCentroCustoProduto' and ID_APLICATIVO = 1 into :F;
  if (F is null) then
  begin
    F = gen_id(GEN_SIS_FORMULARIO_NEG, -1);
    insert into SIS_FORMULARIO (ID_FORM, NM_FORM, DS_CAPTION, ID_APLICATIVO) values (:F, 'frmRecalcularRateioCentroCustoProduto', 'Recalcular Rateio do Centro de Custo dos Produtos', 1);
  end
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnConfirmar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnConfirmar', 'TBitBtn', 'Processar', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnFechar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnFechar', 'TBitBtn', 'Fechar', 'S');
end^

execute block
as
declare variable F integer;
begin
  select ID_FORM from SIS_FORMULARIO where NM_FORM = 'frmReducaoComissao' and ID_APLICATIVO = 1 into :F;
  if (F is null) then
  begin
    F = gen_id(GEN_SIS_FORMULARIO_NEG, -1);
    insert into SIS_FORMULARIO (ID_FORM, NM_FORM, DS_CAPTION, ID_APLICATIVO) values (:F, 'frmReducaoComissao', 'Redução da Comissão Conforme Desconto', 1);
  end
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfAlterar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfAlterar', 'cpfAlterar', 'Alterar', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfConsulta')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfConsulta', 'cpfConsulta', 'Consulta', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfExcluir')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfExcluir', 'cpfExcluir', 'Excluir', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfExportaExcel')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfExportaExcel', 'cpfExportaExcel', 'Exportar para Excel', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfIncluir')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfIncluir', 'cpfIncluir', 'Incluir', 'S');
end^

execute block
as
declare variable F integer;
begin
  select ID_FORM from SIS_FORMULARIO where NM_FORM = 'frmRegiaoVenda' and ID_APLICATIVO = 1 into :F;
  if (F is null) then
  begin
    F = gen_id(GEN_SIS_FORMULARIO_NEG, -1);
    insert into SIS_FORMULARIO (ID_FORM, NM_FORM, DS_CAPTION, ID_APLICATIVO) values (:F, 'frmRegiaoVenda', 'Regiões de Venda', 1);
  end
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfAlterar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfAlterar', 'cpfAlterar', 'Alterar', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfConsulta')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfConsulta', 'cpfConsulta', 'Consulta', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfExcluir')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfExcluir', 'cpfExcluir', 'Excluir', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfExportaExcel')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfExportaExcel', 'cpfExportaExcel', 'Exportar para Excel', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfIncluir')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfIncluir', 'cpfIncluir', 'Incluir', 'S');
end^

execute block
as
declare variable F integer;
begin
  select ID_FORM from SIS_FORMULARIO where NM_FORM = 'frmRegistroAcessoSistema' and ID_APLICATIVO = 1 into :F;
  if (F is null) then
  begin
    F = gen_id(GEN_SIS_FORMULARIO_NEG, -1);
    insert into SIS_FORMULARIO (ID_FORM, NM_FORM, DS_CAPTION, ID_APLICATIVO) values (:F, 'frmRegistroAcessoSistema', 'Registros de Acesso ao Sistema', 1);
  end
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfAlterar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfAlterar', 'cpfAlterar', 'Alterar', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfConsulta')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfConsulta', 'cpfConsulta', 'Consulta', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfExcluir')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfExcluir', 'cpfExcluir', 'Excluir', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfExportaExcel')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfExportaExcel', 'cpfExportaExcel', 'Exportar para Excel', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfIncluir')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfIncluir', 'cpfIncluir', 'Incluir', 'S');
end^

execute block
as
declare variable F integer;
begin
  select ID_FORM from SIS_FORMULARIO where NM_FORM = 'frmRegistroAlteracoesDados' and ID_APLICATIVO = 1 into :F;
  if (F is null) then
  begin
    F = gen_id(GEN_SIS_FORMULARIO_NEG, -1);
    insert into SIS_FORMULARIO (ID_FORM, NM_FORM, DS_CAPTION, ID_APLICATIVO) values (:F, 'frmRegistroAlteracoesDados', 'Consultar Log de Eventos', 1);
  end
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnDetalhesComplementar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnDetalhesComplementar', 'TBitBtn', 'Texto Complementar', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnDetalhesRegistro')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnDetalhesRegistro', 'TBitBtn', 'Detalhes do Registro', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnFechar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnFechar', 'TBitBtn', 'Fechar', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnNovaPesquisa')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnNovaPesquisa', 'TBitBtn', 'Nova Pesquisa', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnPesquisar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnPesquisar', 'TBitBtn', 'Pesquisar', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnSugerirPeriodo')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnSugerirPeriodo', 'TSpeedButton', 'Escolha rápida do período', 'S');
end^

execute block
as
declare variable F integer;
begin
  select ID_FORM from SIS_FORMULARIO where NM_FORM = 'frmRegistroOcorrencias' and ID_APLICATIVO = 1 into :F;
  if (F is null) then
  begin
    F = gen_id(GEN_SIS_FORMULARIO_NEG, -1);
    insert into SIS_FORMULARIO (ID_FORM, NM_FORM, DS_CAPTION, ID_APLICATIVO) values (:F, 'frmRegistroOcorrencias', 'Ocorrências', 1);
  end
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'Btn30Dias')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'Btn30Dias', 'TBitBtn', 'Últimos 30 Dias', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'Btn7Dias')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'Btn7Dias', 'TBitBtn', 'Últimos 7 Dias', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'BtnAvisosAlerta')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'BtnAvisosAlerta', 'TBitBtn', 'Avisos de Alerta', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'BtnHoje')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'BtnHoje', 'TBitBtn', 'Hoje', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'BtnMesmaPessoa')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'BtnMesmaPessoa', 'TBitBtn', 'Mesma Pessoa', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'BtnMesmoProduto')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'BtnMesmoProduto', 'TBitBtn', 'Mesmo Produto', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'BtnMesmoUsuario')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'BtnMesmoUsuario', 'TBitBtn', 'Mesmo Usuário', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnConsultarPessoa')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnConsultarPessoa', 'TBitBtn', 'Consultar Pessoa', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnConsultarProduto')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnConsultarProduto', 'TBitBtn', 'Consultar Produto', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnIncluirMotivo')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnIncluirMotivo', 'TBitBtn', '+', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnIncluirSituacao')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnIncluirSituacao', 'TBitBtn', '+', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfAlterar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfAlterar', 'cpfAlterar', 'Alterar', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfConsulta')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfConsulta', 'cpfConsulta', 'Consulta', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfExcluir')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfExcluir', 'cpfExcluir', 'Excluir', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfExportaExcel')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfExportaExcel', 'cpfExportaExcel', 'Exportar para Excel', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfIncluir')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfIncluir', 'cpfIncluir', 'Incluir', 'S');
end^

execute block
as
declare variable F integer;
begin
  select ID_FORM from SIS_FORMULARIO where NM_FORM = 'frmRegistroPesagem' and ID_APLICATIVO = 1 into :F;
  if (F is null) then
  begin
    F = gen_id(GEN_SIS_FORMULARIO_NEG, -1);
    insert into SIS_FORMULARIO (ID_FORM, NM_FORM, DS_CAPTION, ID_APLICATIVO) values (:F, 'frmRegistroPesagem', 'Registros de Pesagem', 1);
  end
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnAtualizarSaida')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnAtualizarSaida', 'TBitBtn', 'Atualizar a data e hora da saída', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnCancelar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnCancelar', 'TBitBtn', 'Cancelar', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnCapturarPesoFinal')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnCapturarPesoFinal', 'TBitBtn', 'Capturar Peso Final', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnCapturarPesoInicial')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnCapturarPesoInicial', 'TBitBtn', 'Capturar Peso Inicial', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnConsultarClienteFornecedor')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnConsultarClienteFornecedor', 'TBitBtn', '?', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnConsultarEmitente')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnConsultarEmitente', 'TBitBtn', '?', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnConsultarOperacao')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnConsultarOperacao', 'TBitBtn', 'Consultar Operação Comercial', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnConsultarProduto')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnConsultarProduto', 'TBitBtn', '?', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnConsultarTransportadora')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnConsultarTransportadora', 'TBitBtn', '?', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnConsultarVeiculo')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnConsultarVeiculo', 'TBitBtn', '?', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnEditar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnEditar', 'TBitBtn', 'Editar', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnGerarOperacao')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnGerarOperacao', 'TBitBtn', 'Gerar Operação Comercial', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnImprimir')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnImprimir', 'TBitBtn', 'Imprimir', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnIncluirClienteFornecedor')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnIncluirClienteFornecedor', 'TBitBtn', '+', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnIncluirProduto')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnIncluirProduto', 'TBitBtn', '+', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnIncluirTransportadora')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnIncluirTransportadora', 'TBitBtn', '+', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnIncluirVeiculo')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnIncluirVeiculo', 'TBitBtn', '+', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnMostrarPendencias')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnMostrarPendencias', 'TBitBtn', 'Mostrar Pendências', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnPesquisarClienteFornecedor')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnPesquisarClienteFornecedor', 'TBitBtn', 'Pesquisar Cliente / Fornecedor', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnPesquisarProduto')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnPesquisarProduto', 'TBitBtn', 'Pesquisar Produto', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnPesquisarTransportadora')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnPesquisarTransportadora', 'TBitBtn', 'Pesquisar a Transportadora', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfAlterar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfAlterar', 'cpfAlterar', 'Alterar', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfConsulta')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfConsulta', 'cpfConsulta', 'Consulta', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfExcluir')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfExcluir', 'cpfExcluir', 'Excluir', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfExportaExcel')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfExportaExcel', 'cpfExportaExcel', 'Exportar para Excel', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfIncluir')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfIncluir', 'cpfIncluir', 'Incluir', 'S');
end^

execute block
as
declare variable F integer;
begin
  select ID_FORM from SIS_FORMULARIO where NM_FORM = 'frmReimprimirEtiquetaExpedicao' and ID_APLICATIVO = 1 into :F;
  if (F is null) then
  begin
    F = gen_id(GEN_SIS_FORMULARIO_NEG, -1);
    insert into SIS_FORMULARIO (ID_FORM, NM_FORM, DS_CAPTION, ID_APLICATIVO) values (:F, 'frmReimprimirEtiquetaExpedicao', 'Consulta Códigos de Rastreamento', 1);
  end
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnConfirmar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnConfirmar', 'TBitBtn', 'Reimprimir Etiqueta para Expedição', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnFechar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnFechar', 'TBitBtn', 'Fechar', 'S');
end^

execute block
as
declare variable F integer;
begin
  select ID_FORM from SIS_FORMULARIO where NM_FORM = 'frmRelatorioEstoquePrevisto' and ID_APLICATIVO = 1 into :F;
  if (F is null) then
  begin
    F = gen_id(GEN_SIS_FORMULARIO_NEG, -1);
    insert into SIS_FORMULARIO (ID_FORM, NM_FORM, DS_CAPTION, ID_APLICATIVO) values (:F, 'frmRelatorioEstoquePrevisto', 'Planilha do Estoque Previsto', 1);
  end
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnConfirmar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnConfirmar', 'TBitBtn', 'Gerar Arquivo Excel', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnFechar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnFechar', 'TBitBtn', 'Fechar', 'S');
end^

execute block
as
declare variable F integer;
begin
  select ID_FORM from SIS_FORMULARIO where NM_FORM = 'frmRemessaRecebimento' and ID_APLICATIVO = 1 into :F;
  if (F is null) then
  begin
    F = gen_id(GEN_SIS_FORMULARIO_NEG, -1);
    insert into SIS_FORMULARIO (ID_FORM, NM_FORM, DS_CAPTION, ID_APLICATIVO) values (:F, 'frmRemessaRecebimento', 'Remessa de Recebimentos', 1);
  end
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnConfirmar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnConfirmar', 'TBitBtn', 'Gerar Remessa', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnFechar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnFechar', 'TBitBtn', 'Fechar', 'S');
end^

execute block
as
declare variable F integer;
begin
  select ID_FORM from SIS_FORMULARIO where NM_FORM = 'frmResultadoTarefa' and ID_APLICATIVO = 1 into :F;
  if (F is null) then
  begin
    F = gen_id(GEN_SIS_FORMULARIO_NEG, -1);
    insert into SIS_FORMULARIO (ID_FORM, NM_FORM, DS_CAPTION, ID_APLICATIVO) values (:F, 'frmResultadoTarefa', 'Ações 2 das Tarefas', 1);
  end
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfAlterar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfAlterar', 'cpfAlterar', 'Alterar', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfConsulta')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfConsulta', 'cpfConsulta', 'Consulta', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfExcluir')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfExcluir', 'cpfExcluir', 'Excluir', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfExportaExcel')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfExportaExcel', 'cpfExportaExcel', 'Exportar para Excel', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfIncluir')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfIncluir', 'cpfIncluir', 'Incluir', 'S');
end^

execute block
as
declare variable F integer;
begin
  select ID_FORM from SIS_FORMULARIO where NM_FORM = 'frmSelecionarFormaPagto' and ID_APLICATIVO = 1 into :F;
  if (F is null) then
  begin
    F = gen_id(GEN_SIS_FORMULARIO_NEG, -1);
    insert into SIS_FORMULARIO (ID_FORM, NM_FORM, DS_CAPTION, ID_APLICATIVO) values (:F, 'frmSelecionarFormaPagto', 'Gestão Financeira', 1);
  end
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'BitBtn1')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'BitBtn1', 'TBitBtn', 'Recibo Agrupado', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'BitBtn10')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'BitBtn10', 'TBitBtn', 'Pagas no Dia', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'BitBtn11')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'BitBtn11', 'TBitBtn', 'A Receber no Dia', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'BitBtn12')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'BitBtn12', 'TBitBtn', 'A Receber em Atraso 30 Dias', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'BitBtn13')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'BitBtn13', 'TBitBtn', 'Recebidas no dia', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'BitBtn14')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'BitBtn14', 'TBitBtn', 'Recibos Pendentes', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'BitBtn15')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'BitBtn15', 'TBitBtn', 'Boletos Pendentes', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'BitBtn16')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'BitBtn16', 'TBitBtn', 'Remessas Pendentes', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'BitBtn17')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'BitBtn17', 'TBitBtn', 'Retornos Pendentes', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'BitBtn19')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'BitBtn19', 'TBitBtn', 'INCLUIR', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'BitBtn2')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'BitBtn2', 'TBitBtn', 'Livro Caixa 30 Dias', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'BitBtn21')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'BitBtn21', 'TBitBtn', 'Livro Caixa do Dia', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'BitBtn22')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'BitBtn22', 'TBitBtn', 'Livro Caixa do Mês', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'BitBtn23')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'BitBtn23', 'TBitBtn', 'Fluxo de Caixa no Mês', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'BitBtn24')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'BitBtn24', 'TBitBtn', 'Extrato de Conta Corrente', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'BitBtn25')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'BitBtn25', 'TBitBtn', 'Inverter marcação', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'BitBtn3')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'BitBtn3', 'TBitBtn', 'Limpar', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'BitBtn4')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'BitBtn4', 'TBitBtn', 'Marcar todos', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'BitBtn5')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'BitBtn5', 'TBitBtn', 'Desmarcar todos', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'BitBtn6')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'BitBtn6', 'TBitBtn', 'Planilha de Documentos', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'BitBtn7')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'BitBtn7', 'TBitBtn', 'A Pagar no Dia', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'BitBtn8')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'BitBtn8', 'TBitBtn', 'INCLUIR', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'BitBtn9')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'BitBtn9', 'TBitBtn', 'A Pagar em Atraso 30 Dias', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnAgruparMovimentos')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnAgruparMovimentos', 'TBitBtn', 'Agrupar Movimentos', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnAlterarCodBanco')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnAlterarCodBanco', 'TBitBtn', 'Alterar o Cód. Banco', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnAlterarContaCorrente')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnAlterarContaCorrente', 'TBitBtn', 'Alterar a Conta Corrente', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnAlterarCredorDevedor')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnAlterarCredorDevedor', 'TBitBtn', 'Alterar o Credor / Devedor', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnAlterarDataBaixa')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnAlterarDataBaixa', 'TBitBtn', 'Fazer a Baixa (2)', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnAlterarDataExtrato')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnAlterarDataExtrato', 'TBitBtn', 'Alterar a Data do Extrato', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnAlterarDataSitCobranca')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnAlterarDataSitCobranca', 'TBitBtn', 'Alterar a Data da Situação da Cobrança', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnAlterarDiaVencto')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnAlterarDiaVencto', 'TBitBtn', 'Alterar o Dia do Vencimento', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnAlterarEmissaoIgualVencto')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnAlterarEmissaoIgualVencto', 'TBitBtn', 'Alterar a Emissão para igual ao Vencimento', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnAlterarFormaPagto')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnAlterarFormaPagto', 'TBitBtn', 'Alterar a Forma de Pagto', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnAlterarHistoricoMovimento')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnAlterarHistoricoMovimento', 'TBitBtn', 'Alterar o Histórico', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnAlterarMotivoMovimento')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnAlterarMotivoMovimento', 'TBitBtn', 'Alterar o Motivo do Movimento', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnAlterarNumCheque')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnAlterarNumCheque', 'TBitBtn', 'Alterar o Nº Cheque / Comprovante', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnAlterarNumViagem')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnAlterarNumViagem', 'TBitBtn', 'Alterar o Nº do Evento Vinculado', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnAlterarSituacaoCobranca')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnAlterarSituacaoCobranca', 'TBitBtn', 'Alterar a Situação da Cobrança', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnAlterarValorPrincipal')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnAlterarValorPrincipal', 'TBitBtn', 'Alterar o Valor Principal', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnAlterarVencto')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnAlterarVencto', 'TBitBtn', 'Alterar a Data do Vencimento', 'S');
end^

execute block
as
declare variable F integer;
begin
  select ID_FORM from SIS_FORMULARIO where NM_FORM = 'frmSelecionarFormaPagto' and ID_APLICATIVO = 1 into :F;
  if (F is null) then
  begin
    F = gen_id(GEN_SIS_FORMULARIO_NEG, -1);
    insert into SIS_FORMULARIO (ID_FORM, NM_FORM, DS_CAPTION, ID_APLICATIVO) values (:F, 'frmSelecionarFormaPagto', 'Gestão Financeira', 1);
  end
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnAlterarVenctoDiaUtil')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnAlterarVenctoDiaUtil', 'TBitBtn', 'Alterar o Vencimento para um Dia Útil', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnAntecipadosPendentes')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnAntecipadosPendentes', 'TBitBtn', 'Antecipados Pendentes', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnApagarDataExtrato')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnApagarDataExtrato', 'TBitBtn', 'Apagar Data do Extrato', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnApagarNumViagem')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnApagarNumViagem', 'TBitBtn', 'Apagar Nº da Viagem', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnAtualizarCentroCustoCredor')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnAtualizarCentroCustoCredor', 'TBitBtn', 'Atualizar com Centro de Custo do Credor / Devedor', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnAtualizarPesquisa')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnAtualizarPesquisa', 'TBitBtn', 'ATUALIZAR PESQUISA', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnBaixarDocumento')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnBaixarDocumento', 'TBitBtn', 'BAIXAR DOCUMENTO', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnBloquearCredCliente')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnBloquearCredCliente', 'TBitBtn', 'Bloquear Crédito dos Clientes', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnCancelaPeriodo1')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnCancelaPeriodo1', 'TSpeedButton', 'X', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnCancelaPeriodo2')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnCancelaPeriodo2', 'TSpeedButton', 'X', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnCancelaPeriodo3')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnCancelaPeriodo3', 'TSpeedButton', 'X', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnCancelaPeriodo4')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnCancelaPeriodo4', 'TSpeedButton', 'X', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnCancelaPeriodo5')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnCancelaPeriodo5', 'TSpeedButton', 'X', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnCancelaPeriodo6')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnCancelaPeriodo6', 'TSpeedButton', 'X', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnCancelarBaixa')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnCancelarBaixa', 'TBitBtn', 'Cancelar a Baixa', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnCancelarDocCob')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnCancelarDocCob', 'TBitBtn', 'Cancelar Documento de Cobrança', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnCancelarTransferenciaConta')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnCancelarTransferenciaConta', 'TBitBtn', 'Cancelar Transferência entre Contas', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnCapturarContaCorrente')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnCapturarContaCorrente', 'TBitBtn', 'Capturar a Conta Corrente do Movimento de Conta Corrente', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnCapturarDataExtratoContaCorrente')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnCapturarDataExtratoContaCorrente', 'TBitBtn', 'Capturar a Data do Extrato do Movimento de Conta Corrente', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnComprovante')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnComprovante', 'TBitBtn', 'Comprovante', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnConciliacaoBancaria1')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnConciliacaoBancaria1', 'TBitBtn', 'Conciliação Bancária', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnConciliacaoBancaria2')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnConciliacaoBancaria2', 'TBitBtn', 'Conciliação Bancária', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnConciliacaoPendente')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnConciliacaoPendente', 'TBitBtn', 'Extrato Pendente', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnConsultarCredorDevedor')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnConsultarCredorDevedor', 'TBitBtn', 'Consultar Credor / Devedor', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnConsultarMovimentoFinanceiro')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnConsultarMovimentoFinanceiro', 'TBitBtn', 'Consultar Documento', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnCriaPeriodo1')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnCriaPeriodo1', 'TSpeedButton', 'Criar Período de Emissão', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnCriaPeriodo2')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnCriaPeriodo2', 'TSpeedButton', 'Criar Período de Vencimento', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnCriaPeriodo3')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnCriaPeriodo3', 'TSpeedButton', 'Criar Período de Baixa', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnCriaPeriodo4')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnCriaPeriodo4', 'TSpeedButton', 'Criar Período de Extrato', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnCriaPeriodo5')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnCriaPeriodo5', 'TSpeedButton', 'Criar Período de Situação da Cobrança', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnCriaPeriodo6')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnCriaPeriodo6', 'TSpeedButton', 'Criar Período de Remessa', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnDesbloquearCredCliente')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnDesbloquearCredCliente', 'TBitBtn', 'Desbloquear Crédito dos Clientes', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnDesmarcarTodosAlterar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnDesmarcarTodosAlterar', 'TBitBtn', 'Desmarcar Todas', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnDesvincularContaCC')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnDesvincularContaCC', 'TBitBtn', 'Desvincular do Movimento de Conta Corrente', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnDesvincularOpeCom')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnDesvincularOpeCom', 'TBitBtn', 'Desvincular da Operação Comercial', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnDocumentoAnexo')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnDocumentoAnexo', 'TBitBtn', 'Documento Anexo', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnEmitidosNoDia')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnEmitidosNoDia', 'TBitBtn', 'Emitidos no Dia', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnEvetivarRecetoAntecipado')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnEvetivarRecetoAntecipado', 'TBitBtn', 'Efetivar o Recebimento Antecipado', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnExcluirMovimentoFinanceiro')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnExcluirMovimentoFinanceiro', 'TBitBtn', 'Excluir o Movimento Financeiro', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnExecutarAlteracao')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnExecutarAlteracao', 'TBitBtn', 'Executar Todas as Ações Marcadas', 'S');
end^

execute block
as
declare variable F integer;
begin
  select ID_FORM from SIS_FORMULARIO where NM_FORM = 'frmSelecionarFormaPagto' and ID_APLICATIVO = 1 into :F;
  if (F is null) then
  begin
    F = gen_id(GEN_SIS_FORMULARIO_NEG, -1);
    insert into SIS_FORMULARIO (ID_FORM, NM_FORM, DS_CAPTION, ID_APLICATIVO) values (:F, 'frmSelecionarFormaPagto', 'Gestão Financeira', 1);
  end
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnFazerBaixa')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnFazerBaixa', 'TBitBtn', 'Fazer a Baixa (1)', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnFazerTransferencia')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnFazerTransferencia', 'TBitBtn', 'Fazer Transferência', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnFazerTransferencia2')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnFazerTransferencia2', 'TBitBtn', 'Fazer Transferência', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnFluxoCaixa30Dias')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnFluxoCaixa30Dias', 'TBitBtn', 'Fluxo de Caixa 30 Dias', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnFluxoCaixaDia')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnFluxoCaixaDia', 'TBitBtn', 'Fluxo de Caixa no Dia', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnGerarArquivoRemessa')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnGerarArquivoRemessa', 'TBitBtn', 'Gerar Arquivo de Remessa', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnGerarBorderoDoc')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnGerarBorderoDoc', 'TBitBtn', 'Borderô de Documentos', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnGravarDataExtrato')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnGravarDataExtrato', 'TBitBtn', 'Gravar Data do Extrato', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnHistoricoFinanceiro')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnHistoricoFinanceiro', 'TBitBtn', 'Histórico Financeiro', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnInstrucoesPagto')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnInstrucoesPagto', 'TBitBtn', 'Instruções p/ Pagto', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnMarcarGerarArqCob')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnMarcarGerarArqCob', 'TBitBtn', 'Marcar para Gerar Arquivo de Cobrança', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnNovaPesquisa')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnNovaPesquisa', 'TBitBtn', 'Limpar', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnPesquisaMotivo')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnPesquisaMotivo', 'TSpeedButton', 'Pesquisar Motivo do Movimento (1)', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnPesquisaRxDBLookupCombo1')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnPesquisaRxDBLookupCombo1', 'TSpeedButton', 'Pesquisar Nossa Zodurad', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnPesquisaRxDBLookupCombo2')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnPesquisaRxDBLookupCombo2', 'TSpeedButton', 'Pesquisar Credor/Devedor (1)', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnPesquisalkVendedorComprador')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnPesquisalkVendedorComprador', 'TSpeedButton', 'Pesquisar Vendedor / Comprador', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnPesquisar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnPesquisar', 'TBitBtn', 'PESQUISAR', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnPrevisaoMes')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnPrevisaoMes', 'TBitBtn', 'Previsão no Mês', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnSaldoContas1')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnSaldoContas1', 'TBitBtn', 'Saldo Contas Correntes', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnSaldoContas2')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnSaldoContas2', 'TBitBtn', 'Saldo Contas', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnUltimosRegistros')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnUltimosRegistros', 'TBitBtn', 'Últimos 30 Registros', 'S');
end^

execute block
as
declare variable F integer;
begin
  select ID_FORM from SIS_FORMULARIO where NM_FORM = 'frmSelecionarPessoas' and ID_APLICATIVO = 1 into :F;
  if (F is null) then
  begin
    F = gen_id(GEN_SIS_FORMULARIO_NEG, -1);
    insert into SIS_FORMULARIO (ID_FORM, NM_FORM, DS_CAPTION, ID_APLICATIVO) values (:F, 'frmSelecionarPessoas', 'Selecionar Pessoas', 1);
  end
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'BitBtn1')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'BitBtn1', 'TBitBtn', 'Fechar', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'BitBtn2')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'BitBtn2', 'TBitBtn', 'Desmarcar Toda Lista', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'BitBtn3')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'BitBtn3', 'TBitBtn', 'Recalcular Qtdes', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'BitBtn4')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'BitBtn4', 'TBitBtn', 'Marcar Toda Lista', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'BitBtn6')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'BitBtn6', 'TBitBtn', 'Incluir Pessoa na Lista', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnAtualizarLista')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnAtualizarLista', 'TBitBtn', 'Atualizar a Lista', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnConsultarPessoa')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnConsultarPessoa', 'TBitBtn', 'Consultar Pessoa', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnConsultarTabelaPreco')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnConsultarTabelaPreco', 'TBitBtn', 'Consultar a Tabela de Preços', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'bttDesmarcar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'bttDesmarcar', 'TBitBtn', 'Desmarcar Todas', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'bttMarcar_Pessoas')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'bttMarcar_Pessoas', 'TBitBtn', 'Marcar Pessoas', 'S');
end^

execute block
as
declare variable F integer;
begin
  select ID_FORM from SIS_FORMULARIO where NM_FORM = 'frmSelecionarProdutos' and ID_APLICATIVO = 1 into :F;
  if (F is null) then
  begin
    F = gen_id(GEN_SIS_FORMULARIO_NEG, -1);
    insert into SIS_FORMULARIO (ID_FORM, NM_FORM, DS_CAPTION, ID_APLICATIVO) values (:F, 'frmSelecionarProdutos', 'Selecionar Produtos', 1);
  end
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'BitBtn1')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'BitBtn1', 'TBitBtn', 'Alterar (6)', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'BitBtn10')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'BitBtn10', 'TBitBtn', 'Tabela', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'BitBtn11')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'BitBtn11', 'TBitBtn', 'Tabela', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'BitBtn12')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'BitBtn12', 'TBitBtn', 'Tabela', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'BitBtn13')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'BitBtn13', 'TBitBtn', 'Tabela', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'BitBtn14')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'BitBtn14', 'TBitBtn', 'Tabela', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'BitBtn15')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'BitBtn15', 'TBitBtn', 'Alterar (9)', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'BitBtn2')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'BitBtn2', 'TBitBtn', 'Alterar (7)', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'BitBtn3')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'BitBtn3', 'TBitBtn', 'Tabela', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'BitBtn4')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'BitBtn4', 'TBitBtn', 'Tabela', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'BitBtn5')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'BitBtn5', 'TBitBtn', 'Tabela', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'BitBtn6')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'BitBtn6', 'TBitBtn', 'Tabela', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'BitBtn7')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'BitBtn7', 'TBitBtn', 'Tabela', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'BitBtn8')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'BitBtn8', 'TBitBtn', 'Tabela', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'BitBtn9')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'BitBtn9', 'TBitBtn', 'Tabela', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btAlteraPrecificacao')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btAlteraPrecificacao', 'TBitBtn', 'Alterar (8)', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btExporta')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btExporta', 'TBitBtn', 'Exportar', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnAlteraEstoque1')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnAlteraEstoque1', 'TBitBtn', 'Alterar (1)', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnAlteraEstoque2')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnAlteraEstoque2', 'TBitBtn', 'Alterar (2)', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnAlteraEstoque3')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnAlteraEstoque3', 'TBitBtn', 'Alterar (3)', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnAlteraEstoque4')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnAlteraEstoque4', 'TBitBtn', 'Alterar (4)', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnAlteraEstoque5')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnAlteraEstoque5', 'TBitBtn', 'Alterar (5)', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnAlteraMarkUp')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnAlteraMarkUp', 'TBitBtn', 'Alterar Mark-up', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnAlteraMarkUpPromocional')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnAlteraMarkUpPromocional', 'TBitBtn', 'Alterar Promoção', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnAplicarReajuste')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnAplicarReajuste', 'TBitBtn', 'Aplicar Reajuste', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnAtualizarProdutoAppForcaVenda')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnAtualizarProdutoAppForcaVenda', 'TBitBtn', 'Atualizar no APP', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnConsultarProduto')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnConsultarProduto', 'TBitBtn', 'Executar', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnCriarNovaLista')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnCriarNovaLista', 'TBitBtn', 'Criar Nova Lista', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnExcluirProdutoMarcado')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnExcluirProdutoMarcado', 'TBitBtn', 'Excluir da Lista', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnExpPrecoProdutoQuantidade')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnExpPrecoProdutoQuantidade', 'TBitBtn', 'Gerar Arquivo do Excel (3)', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnExportaFotoProduto')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnExportaFotoProduto', 'TBitBtn', 'Exportar Fotos', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnExportaProdutoTransferencia')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnExportaProdutoTransferencia', 'TBitBtn', 'Gerar Arquivo do Excel (2)', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnFechar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnFechar', 'TBitBtn', 'Fechar', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnGerarArquivo')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnGerarArquivo', 'TBitBtn', 'Gerar Arquivo do Excel (1)', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnImprimir')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnImprimir', 'TBitBtn', 'Imprimir', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnIncluirLista')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnIncluirLista', 'TBitBtn', 'Incluir na Lista (1)', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnIncluirProduto')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnIncluirProduto', 'TBitBtn', 'Incluir na Lista (2)', 'S');
end^

execute block
as
declare variable F integer;
begin
  select ID_FORM from SIS_FORMULARIO where NM_FORM = 'frmSituacaoCobranca' and ID_APLICATIVO = 1 into :F;
  if (F is null) then
  begin
    F = gen_id(GEN_SIS_FORMULARIO_NEG, -1);
    insert into SIS_FORMULARIO (ID_FORM, NM_FORM, DS_CAPTION, ID_APLICATIVO) values (:F, 'frmSituacaoCobranca', 'Situações de Cobrança', 1);
  end
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfAlterar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfAlterar', 'cpfAlterar', 'Alterar', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfConsulta')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfConsulta', 'cpfConsulta', 'Consulta', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfExcluir')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfExcluir', 'cpfExcluir', 'Excluir', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfExportaExcel')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfExportaExcel', 'cpfExportaExcel', 'Exportar para Excel', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfIncluir')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfIncluir', 'cpfIncluir', 'Incluir', 'S');
end^

execute block
as
declare variable F integer;
begin
  select ID_FORM from SIS_FORMULARIO where NM_FORM = 'frmSituacaoDocumento' and ID_APLICATIVO = 1 into :F;
  if (F is null) then
  begin
    F = gen_id(GEN_SIS_FORMULARIO_NEG, -1);
    insert into SIS_FORMULARIO (ID_FORM, NM_FORM, DS_CAPTION, ID_APLICATIVO) values (:F, 'frmSituacaoDocumento', 'Fases do Processo Comercial', 1);
  end
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfAlterar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfAlterar', 'cpfAlterar', 'Alterar', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfConsulta')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfConsulta', 'cpfConsulta', 'Consulta', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfExcluir')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfExcluir', 'cpfExcluir', 'Excluir', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfExportaExcel')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfExportaExcel', 'cpfExportaExcel', 'Exportar para Excel', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfIncluir')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfIncluir', 'cpfIncluir', 'Incluir', 'S');
end^

execute block
as
declare variable F integer;
begin
  select ID_FORM from SIS_FORMULARIO where NM_FORM = 'frmSituacaoOcorrencia' and ID_APLICATIVO = 1 into :F;
  if (F is null) then
  begin
    F = gen_id(GEN_SIS_FORMULARIO_NEG, -1);
    insert into SIS_FORMULARIO (ID_FORM, NM_FORM, DS_CAPTION, ID_APLICATIVO) values (:F, 'frmSituacaoOcorrencia', 'Situação da Ocorrência', 1);
  end
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfAlterar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfAlterar', 'cpfAlterar', 'Alterar', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfConsulta')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfConsulta', 'cpfConsulta', 'Consulta', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfExcluir')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfExcluir', 'cpfExcluir', 'Excluir', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfExportaExcel')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfExportaExcel', 'cpfExportaExcel', 'Exportar para Excel', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfIncluir')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfIncluir', 'cpfIncluir', 'Incluir', 'S');
end^

execute block
as
declare variable F integer;
begin
  select ID_FORM from SIS_FORMULARIO where NM_FORM = 'frmSubstituiVendedores' and ID_APLICATIVO = 1 into :F;
  if (F is null) then
  begin
    F = gen_id(GEN_SIS_FORMULARIO_NEG, -1);
    insert into SIS_FORMULARIO (ID_FORM, NM_FORM, DS_CAPTION, ID_APLICATIVO) values (:F, 'frmSubstituiVendedores', 'Substituir Dupla de Vendedores', 1);
  end
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnConfirmar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnConfirmar', 'TBitBtn', 'Executar', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnFechar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnFechar', 'TBitBtn', 'Fechar', 'S');
end^

execute block
as
declare variable F integer;
begin
  select ID_FORM from SIS_FORMULARIO where NM_FORM = 'frmTabelaAtividades' and ID_APLICATIVO = 1 into :F;
  if (F is null) then
  begin
    F = gen_id(GEN_SIS_FORMULARIO_NEG, -1);
    insert into SIS_FORMULARIO (ID_FORM, NM_FORM, DS_CAPTION, ID_APLICATIVO) values (:F, 'frmTabelaAtividades', 'Tabela de Atividades', 1);
  end
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfAlterar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfAlterar', 'cpfAlterar', 'Alterar', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfConsulta')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfConsulta', 'cpfConsulta', 'Consulta', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfExcluir')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfExcluir', 'cpfExcluir', 'Excluir', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfExportaExcel')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfExportaExcel', 'cpfExportaExcel', 'Exportar para Excel', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfIncluir')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfIncluir', 'cpfIncluir', 'Incluir', 'S');
end^

execute block
as
declare variable F integer;
begin
  select ID_FORM from SIS_FORMULARIO where NM_FORM = 'frmTabelaCodigosNCMNBS' and ID_APLICATIVO = 1 into :F;
  if (F is null) then
  begin
    F = gen_id(GEN_SIS_FORMULARIO_NEG, -1);
    insert into SIS_FORMULARIO (ID_FORM, NM_FORM, DS_CAPTION, ID_APLICATIVO) values (:F, 'frmTabelaCodigosNCMNBS', 'Impostos do IBPT', 1);
  end
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfAlterar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfAlterar', 'cpfAlterar', 'Alterar', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfConsulta')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfConsulta', 'cpfConsulta', 'Consulta', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfExcluir')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfExcluir', 'cpfExcluir', 'Excluir', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfExportaExcel')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfExportaExcel', 'cpfExportaExcel', 'Exportar para Excel', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfIncluir')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfIncluir', 'cpfIncluir', 'Incluir', 'S');
end^

execute block
as
declare variable F integer;
begin
  select ID_FORM from SIS_FORMULARIO where NM_FORM = 'frmTabelaComissao' and ID_APLICATIVO = 1 into :F;
  if (F is null) then
  begin
    F = gen_id(GEN_SIS_FORMULARIO_NEG, -1);
    insert into SIS_FORMULARIO (ID_FORM, NM_FORM, DS_CAPTION, ID_APLICATIVO) values (:F, 'frmTabelaComissao', 'Tabelas de Comissões por Faixa de Preço', 1);
  end
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfAlterar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfAlterar', 'cpfAlterar', 'Alterar', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfConsulta')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfConsulta', 'cpfConsulta', 'Consulta', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfExcluir')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfExcluir', 'cpfExcluir', 'Excluir', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfExportaExcel')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfExportaExcel', 'cpfExportaExcel', 'Exportar para Excel', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfIncluir')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfIncluir', 'cpfIncluir', 'Incluir', 'S');
end^

execute block
as
declare variable F integer;
begin
  select ID_FORM from SIS_FORMULARIO where NM_FORM = 'frmTabelaEscalonamentoComissao' and ID_APLICATIVO = 1 into :F;
  if (F is null) then
  begin
    F = gen_id(GEN_SIS_FORMULARIO_NEG, -1);
    insert into SIS_FORMULARIO (ID_FORM, NM_FORM, DS_CAPTION, ID_APLICATIVO) values (:F, 'frmTabelaEscalonamentoComissao', 'Tabelas de Escalonamento de Comissão', 1);
  end
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnAlterar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnAlterar', 'TBitBtn', 'Alterar', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnIncluir')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnIncluir', 'TBitBtn', 'Incluir', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfAlterar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfAlterar', 'cpfAlterar', 'Alterar', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfConsulta')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfConsulta', 'cpfConsulta', 'Consulta', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfExcluir')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfExcluir', 'cpfExcluir', 'Excluir', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfExportaExcel')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfExportaExcel', 'cpfExportaExcel', 'Exportar para Excel', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfIncluir')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfIncluir', 'cpfIncluir', 'Incluir', 'S');
end^

execute block
as
declare variable F integer;
begin
  select ID_FORM from SIS_FORMULARIO where NM_FORM = 'frmTabelaFaixaPreco' and ID_APLICATIVO = 1 into :F;
  if (F is null) then
  begin
    F = gen_id(GEN_SIS_FORMULARIO_NEG, -1);
    insert into SIS_FORMULARIO (ID_FORM, NM_FORM, DS_CAPTION, ID_APLICATIVO) values (:F, 'frmTabelaFaixaPreco', 'Faixas de Preço dos Produto', 1);
  end
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfAlterar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfAlterar', 'cpfAlterar', 'Alterar', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfConsulta')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfConsulta', 'cpfConsulta', 'Consulta', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfExcluir')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfExcluir', 'cpfExcluir', 'Excluir', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfExportaExcel')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfExportaExcel', 'cpfExportaExcel', 'Exportar para Excel', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfIncluir')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfIncluir', 'cpfIncluir', 'Incluir', 'S');
end^

execute block
as
declare variable F integer;
begin
  select ID_FORM from SIS_FORMULARIO where NM_FORM = 'frmTabelaFrete' and ID_APLICATIVO = 1 into :F;
  if (F is null) then
  begin
    F = gen_id(GEN_SIS_FORMULARIO_NEG, -1);
    insert into SIS_FORMULARIO (ID_FORM, NM_FORM, DS_CAPTION, ID_APLICATIVO) values (:F, 'frmTabelaFrete', 'Tabelas de Frete', 1);
  end
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfAlterar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfAlterar', 'cpfAlterar', 'Alterar', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfConsulta')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfConsulta', 'cpfConsulta', 'Consulta', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfExcluir')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfExcluir', 'cpfExcluir', 'Excluir', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfExportaExcel')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfExportaExcel', 'cpfExportaExcel', 'Exportar para Excel', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfIncluir')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfIncluir', 'cpfIncluir', 'Incluir', 'S');
end^

execute block
as
declare variable F integer;
begin
  select ID_FORM from SIS_FORMULARIO where NM_FORM = 'frmTabelaGrupoICMS' and ID_APLICATIVO = 1 into :F;
  if (F is null) then
  begin
    F = gen_id(GEN_SIS_FORMULARIO_NEG, -1);
    insert into SIS_FORMULARIO (ID_FORM, NM_FORM, DS_CAPTION, ID_APLICATIVO) values (:F, 'frmTabelaGrupoICMS', 'Grupos de Produtos para ICMS', 1);
  end
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnAtualizarApp')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnAtualizarApp', 'TBitBtn', 'Atualizar no APP', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnExcluirApp')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnExcluirApp', 'TBitBtn', 'Excluir no APP', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfAlterar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfAlterar', 'cpfAlterar', 'Alterar', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfConsulta')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfConsulta', 'cpfConsulta', 'Consulta', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfExcluir')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfExcluir', 'cpfExcluir', 'Excluir', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfExportaExcel')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfExportaExcel', 'cpfExportaExcel', 'Exportar para Excel', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfIncluir')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfIncluir', 'cpfIncluir', 'Incluir', 'S');
end^

execute block
as
declare variable F integer;
begin
  select ID_FORM from SIS_FORMULARIO where NM_FORM = 'frmTabelaPreco' and ID_APLICATIVO = 1 into :F;
  if (F is null) then
  begin
    F = gen_id(GEN_SIS_FORMULARIO_NEG, -1);
    insert into SIS_FORMULARIO (ID_FORM, NM_FORM, DS_CAPTION, ID_APLICATIVO) values (:F, 'frmTabelaPreco', 'Tabelas de Preço', 1);
  end
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnAtualizarMensagemAPI')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnAtualizarMensagemAPI', 'TBitBtn', 'Atualizar no APP', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnConsultarLog')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnConsultarLog', 'TBitBtn', 'Consultar Log de Eventos', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnConsultarProdutos')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnConsultarProdutos', 'TBitBtn', 'Consultar os Produtos desta Tabela', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnCopiarOutraTabela')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnCopiarOutraTabela', 'TBitBtn', 'Copiar os Produtos de Outra Tabela', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnExcluirProdutos')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnExcluirProdutos', 'TBitBtn', 'Excluir Todos os Produtos desta Tabela', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnExcluirTabelaAPI')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnExcluirTabelaAPI', 'TBitBtn', 'Excluir no APP', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnImportarPlanilha')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnImportarPlanilha', 'TBitBtn', 'Importar Planilha de Preços', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnReajustarPrecos')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnReajustarPrecos', 'TBitBtn', 'Reajustar os Preços desta Tabela', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfAlterar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfAlterar', 'cpfAlterar', 'Alterar', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfConsulta')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfConsulta', 'cpfConsulta', 'Consulta', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfExcluir')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfExcluir', 'cpfExcluir', 'Excluir', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfExportaExcel')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfExportaExcel', 'cpfExportaExcel', 'Exportar para Excel', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfIncluir')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfIncluir', 'cpfIncluir', 'Incluir', 'S');
end^

execute block
as
declare variable F integer;
begin
  select ID_FORM from SIS_FORMULARIO where NM_FORM = 'frmTabelaPrecoProduto' and ID_APLICATIVO = 1 into :F;
  if (F is null) then
  begin
    F = gen_id(GEN_SIS_FORMULARIO_NEG, -1);
    insert into SIS_FORMULARIO (ID_FORM, NM_FORM, DS_CAPTION, ID_APLICATIVO) values (:F, 'frmTabelaPrecoProduto', 'Preços de Produtos', 1);
  end
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnAtualizarPrecoProduto')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnAtualizarPrecoProduto', 'TBitBtn', 'Aplicar o Novo Preço Sugerido', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnConsultarLogEventos')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnConsultarLogEventos', 'TBitBtn', 'Consultar Log de Eventos', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnConsultarProduto')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnConsultarProduto', 'TBitBtn', 'Consultar o Produto', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnConsultarTabelaPreco')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnConsultarTabelaPreco', 'TBitBtn', 'Consultar a Tabela de Preços', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnDuplicarPreco')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnDuplicarPreco', 'TBitBtn', 'Duplicar Preço', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnFichaTecnica')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnFichaTecnica', 'TBitBtn', 'Ficha Técnica do Produto', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnPesquisaProdutoAntigo')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnPesquisaProdutoAntigo', 'TBitBtn', 'Pesquisar produto', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnPesquisarPrecos')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnPesquisarPrecos', 'TBitBtn', 'Pesquisar Preços', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnPesquisarProdutosTabela')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnPesquisarProdutosTabela', 'TBitBtn', 'Pesquisar outros produtos desta mesma tabela', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnPesquisarTabelasProduto')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnPesquisarTabelasProduto', 'TBitBtn', 'Pesquisar outras tabelas deste mesmo produto', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnRenovarValidade')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnRenovarValidade', 'TBitBtn', 'Validar este preço', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnValidarLotePreco')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnValidarLotePreco', 'TBitBtn', 'Validar este Lote de Preços', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfAlterar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfAlterar', 'cpfAlterar', 'Alterar', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfConsulta')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfConsulta', 'cpfConsulta', 'Consulta', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfExcluir')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfExcluir', 'cpfExcluir', 'Excluir', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfExportaExcel')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfExportaExcel', 'cpfExportaExcel', 'Exportar para Excel', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfIncluir')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfIncluir', 'cpfIncluir', 'Incluir', 'S');
end^

execute block
as
declare variable F integer;
begin
  select ID_FORM from SIS_FORMULARIO where NM_FORM = 'frmTabelaRegrasGrupoIBSeCBS' and ID_APLICATIVO = 1 into :F;
  if (F is null) then
  begin
    F = gen_id(GEN_SIS_FORMULARIO_NEG, -1);
    insert into SIS_FORMULARIO (ID_FORM, NM_FORM, DS_CAPTION, ID_APLICATIVO) values (:F, 'frmTabelaRegrasGrupoIBSeCBS', 'Aplicações das Regras de IBS e CSB', 1);
  end
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnConsultarGrupo')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnConsultarGrupo', 'TBitBtn', 'Consultar', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnIncluirGrupo')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnIncluirGrupo', 'TBitBtn', 'Incluir', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnIncluirNatureza')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnIncluirNatureza', 'TBitBtn', 'Incluir', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfAlterar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfAlterar', 'cpfAlterar', 'Alterar', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfConsulta')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfConsulta', 'cpfConsulta', 'Consulta', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfExcluir')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfExcluir', 'cpfExcluir', 'Excluir', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfExportaExcel')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfExportaExcel', 'cpfExportaExcel', 'Exportar para Excel', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfIncluir')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfIncluir', 'cpfIncluir', 'Incluir', 'S');
end^

execute block
as
declare variable F integer;
begin
  select ID_FORM from SIS_FORMULARIO where NM_FORM = 'frmTabelaRegrasGrupoICMS' and ID_APLICATIVO = 1 into :F;
  if (F is null) then
  begin
    F = gen_id(GEN_SIS_FORMULARIO_NEG, -1);
    insert into SIS_FORMULARIO (ID_FORM, NM_FORM, DS_CAPTION, ID_APLICATIVO) values (:F, 'frmTabelaRegrasGrupoICMS', 'Aplicações das Regras de ICMS', 1);
  end
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnConsultarGrupo')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnConsultarGrupo', 'TBitBtn', 'Consultar', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnConsultarRegra')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnConsultarRegra', 'TBitBtn', 'Consultar', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnDuplicar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnDuplicar', 'TBitBtn', 'Duplicar', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnIncluirEstadoDestino')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnIncluirEstadoDestino', 'TBitBtn', 'Incluir', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnIncluirEstadoOrigem')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnIncluirEstadoOrigem', 'TBitBtn', 'Incluir', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnIncluirGrupo')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnIncluirGrupo', 'TBitBtn', 'Incluir', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnIncluirNatureza')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnIncluirNatureza', 'TBitBtn', 'Incluir', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnIncluirRegra')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnIncluirRegra', 'TBitBtn', 'Incluir', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnOrigemMercadoria')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnOrigemMercadoria', 'TBitBtn', 'Códigos da Origem', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfAlterar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfAlterar', 'cpfAlterar', 'Alterar', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfConsulta')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfConsulta', 'cpfConsulta', 'Consulta', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfExcluir')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfExcluir', 'cpfExcluir', 'Excluir', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfExportaExcel')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfExportaExcel', 'cpfExportaExcel', 'Exportar para Excel', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfIncluir')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfIncluir', 'cpfIncluir', 'Incluir', 'S');
end^

execute block
as
declare variable F integer;
begin
  select ID_FORM from SIS_FORMULARIO where NM_FORM = 'frmTabelaRegrasICMS' and ID_APLICATIVO = 1 into :F;
  if (F is null) then
  begin
    F = gen_id(GEN_SIS_FORMULARIO_NEG, -1);
    insert into SIS_FORMULARIO (ID_FORM, NM_FORM, DS_CAPTION, ID_APLICATIVO) values (:F, 'frmTabelaRegrasICMS', 'Regras de Cálculo do ICMS', 1);
  end
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnDuplicar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnDuplicar', 'TBitBtn', 'Duplicar', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfAlterar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfAlterar', 'cpfAlterar', 'Alterar', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfConsulta')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfConsulta', 'cpfConsulta', 'Consulta', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfExcluir')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfExcluir', 'cpfExcluir', 'Excluir', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfExportaExcel')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfExportaExcel', 'cpfExportaExcel', 'Exportar para Excel', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfIncluir')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfIncluir', 'cpfIncluir', 'Incluir', 'S');
end^

execute block
as
declare variable F integer;
begin
  select ID_FORM from SIS_FORMULARIO where NM_FORM = 'frmTabelaRelatorio' and ID_APLICATIVO = 1 into :F;
  if (F is null) then
  begin
    F = gen_id(GEN_SIS_FORMULARIO_NEG, -1);
    insert into SIS_FORMULARIO (ID_FORM, NM_FORM, DS_CAPTION, ID_APLICATIVO) values (:F, 'frmTabelaRelatorio', 'Modelos de Planilha', 1);
  end
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnDetalhesRelatorio')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnDetalhesRelatorio', 'TBitBtn', 'Configurações da Planilha', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnFechar1')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnFechar1', 'TBitBtn', 'Fechar (1)', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnFechar2')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnFechar2', 'TBitBtn', 'Fechar (2)', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnTestarFtp1')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnTestarFtp1', 'TBitBtn', 'Testar FTP (1)', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnTestarFtp2')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnTestarFtp2', 'TBitBtn', 'Testar FTP (2)', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfAlterar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfAlterar', 'cpfAlterar', 'Alterar', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfConsulta')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfConsulta', 'cpfConsulta', 'Consulta', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfExcluir')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfExcluir', 'cpfExcluir', 'Excluir', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfExportaExcel')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfExportaExcel', 'cpfExportaExcel', 'Exportar para Excel', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfIncluir')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfIncluir', 'cpfIncluir', 'Incluir', 'S');
end^

execute block
as
declare variable F integer;
begin
  select ID_FORM from SIS_FORMULARIO where NM_FORM = 'frmTabelaSituacao' and ID_APLICATIVO = 1 into :F;
  if (F is null) then
  begin
    F = gen_id(GEN_SIS_FORMULARIO_NEG, -1);
    insert into SIS_FORMULARIO (ID_FORM, NM_FORM, DS_CAPTION, ID_APLICATIVO) values (:F, 'frmTabelaSituacao', 'Tabela de Situações', 1);
  end
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfAlterar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfAlterar', 'cpfAlterar', 'Alterar', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfConsulta')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfConsulta', 'cpfConsulta', 'Consulta', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfExcluir')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfExcluir', 'cpfExcluir', 'Excluir', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfExportaExcel')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfExportaExcel', 'cpfExportaExcel', 'Exportar para Excel', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfIncluir')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfIncluir', 'cpfIncluir', 'Incluir', 'S');
end^

execute block
as
declare variable F integer;
begin
  select ID_FORM from SIS_FORMULARIO where NM_FORM = 'frmTipoServico' and ID_APLICATIVO = 1 into :F;
  if (F is null) then
  begin
    F = gen_id(GEN_SIS_FORMULARIO_NEG, -1);
    insert into SIS_FORMULARIO (ID_FORM, NM_FORM, DS_CAPTION, ID_APLICATIVO) values (:F, 'frmTipoServico', 'Tipos de Serviço Técnico', 1);
  end
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfAlterar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfAlterar', 'cpfAlterar', 'Alterar', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfConsulta')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfConsulta', 'cpfConsulta', 'Consulta', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfExcluir')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfExcluir', 'cpfExcluir', 'Excluir', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfExportaExcel')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfExportaExcel', 'cpfExportaExcel', 'Exportar para Excel', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfIncluir')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'cpfIncluir', 'cpfIncluir', 'Incluir', 'S');
end^

execute block
as
declare variable F integer;
begin
  select ID_FORM from SIS_FORMULARIO where NM_FORM = 'frmTransfSaldo' and ID_APLICATIVO = 1 into :F;
  if (F is null) then
  begin
    F = gen_id(GEN_SIS_FORMULARIO_NEG, -1);
    insert into SIS_FORMULARIO (ID_FORM, NM_FORM, DS_CAPTION, ID_APLICATIVO) values (:F, 'frmTransfSaldo', 'Transferência de Saldo de Viagem', 1);
  end
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btAlterar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btAlterar', 'TBitBtn', 'Alterar', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btSalvar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btSalvar', 'TBitBtn', 'Salvar', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnConfirmar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnConfirmar', 'TBitBtn', 'Executar', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnFechar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnFechar', 'TBitBtn', 'Cancelar', 'S');
end^

execute block
as
declare variable F integer;
begin
  select ID_FORM from SIS_FORMULARIO where NM_FORM = 'frmTransferenciaEntreContaCorrente' and ID_APLICATIVO = 1 into :F;
  if (F is null) then
  begin
    F = gen_id(GEN_SIS_FORMULARIO_NEG, -1);
    insert into SIS_FORMULARIO (ID_FORM, NM_FORM, DS_CAPTION, ID_APLICATIVO) values (:F, 'frmTransferenciaEntreContaCorrente', 'Transferência entre Contas', 1);
  end
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnConfirmar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnConfirmar', 'TBitBtn', 'Gerar Transferência', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnFechar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnFechar', 'TBitBtn', 'Fechar', 'S');
end^

execute block
as
declare variable F integer;
begin
  select ID_FORM from SIS_FORMULARIO where NM_FORM = 'frmVendaMediaProdutos' and ID_APLICATIVO = 1 into :F;
  if (F is null) then
  begin
    F = gen_id(GEN_SIS_FORMULARIO_NEG, -1);
    insert into SIS_FORMULARIO (ID_FORM, NM_FORM, DS_CAPTION, ID_APLICATIVO) values (:F, 'frmVendaMediaProdutos', 'Atualizar a Venda Média dos Produtos', 1);
  end
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnConfirmar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnConfirmar', 'TBitBtn', 'Executar', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnFechar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnFechar', 'TBitBtn', 'Fechar', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnSugerirData')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnSugerirData', 'TBitBtn', 'Sugestão rápida do período de venda', 'S');
end^

execute block
as
declare variable C integer;
begin
  if (exists (select 1 from SIS_GR_USUARIO where ID_GR_USUARIO = 1)) then
    for select c.ID_COMPONENTE from SIS_COMPONENTE c join SIS_FORMULARIO f on f.ID_FORM = c.ID_FORM
        where f.ID_APLICATIVO = 1
          and not exists (select 1 from SIS_EVENTO_AUTORIZADO a
                          where a.ID_GR_USUARIO = 1 and a.ID_COMPONENTE = c.ID_COMPONENTE)
        into :C do
      insert into SIS_EVENTO_AUTORIZADO (ID_EVENTO_AUTORIZADO, ID_GR_USUARIO, ID_COMPONENTE)
        values (gen_id(GEN_SIS_EVENTO_AUTORIZADO_ID, 1), 1, :C);
end^

set term ; ^
