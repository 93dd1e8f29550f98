-- The screens and buttons the program checks that were added to the rights
-- catalogue after its first delivery: the catalogue's blocks for those
-- screens, run again. A screen or button a database holds already keeps
-- its row; new rows take negative keys from their generators. The
-- administrators' group is granted every component, as on a new
-- installation.

set term ^ ;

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
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnIncluirGrupoUsuario', 'TSpeedButton', 'Incluir um novo Grupo de Usuários', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnPesquisarAcaoPermitida')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnPesquisarAcaoPermitida', 'TSpeedButton', 'Pesquisar as ações com o texto informado', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnPesquisarRotinaUtilizada')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnPesquisarRotinaUtilizada', 'TSpeedButton', 'Pesquisar as rotinas com o texto informado', 'S');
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
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'BitBtn4', 'TBitBtn', 'Consultar o Estado', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'BtnEstado')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'BtnEstado', 'TBitBtn', 'Incluir um novo Estado', 'S');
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
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnMaisDias1', 'TSpeedButton', 'Dias da 1ª Instrução', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnMaisDias2')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnMaisDias2', 'TSpeedButton', 'Dias da 2ª Instrução', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnMaisEsquerda')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnMaisEsquerda', 'TSpeedButton', '+', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnMaisSuperior')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnMaisSuperior', 'TSpeedButton', '+', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnMenosDias1')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnMenosDias1', 'TSpeedButton', 'Dias da 1ª Instrução', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnMenosDias2')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnMenosDias2', 'TSpeedButton', 'Dias da 2ª Instrução', 'S');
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
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'Btn_TipoProduto', 'TBitBtn', 'Incluir uma Nova Cidade', 'S');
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
  select ID_FORM from SIS_FORMULARIO where NM_FORM = 'frmCadastroFonesContatos' and ID_APLICATIVO = 1 into :F;
  if (F is null) then
  begin
    F = gen_id(GEN_SIS_FORMULARIO_NEG, -1);
    insert into SIS_FORMULARIO (ID_FORM, NM_FORM, DS_CAPTION, ID_APLICATIVO) values (:F, 'frmCadastroFonesContatos', 'Contatos', 1);
  end
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'BitBtn1')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'BitBtn1', 'TBitBtn', 'Fechar', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'Image2')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'Image2', 'TSpeedButton', 'TUTORIAL - Cadastro de Pessoas - Contatos', 'S');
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
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'Image23', 'TSpeedButton', 'Consultar o Convênio ICMS 52/2017', 'S');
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
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnCalcularPotencial')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnCalcularPotencial', 'TBitBtn', 'Calcular o potencial de venda', 'S');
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
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnDesmarcarCategoriaEmpresaPessoa')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnDesmarcarCategoriaEmpresaPessoa', 'TBitBtn', 'Retirar a Categoria Nossa Zodurad desta pessoa', 'S');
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
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnTutorial1', 'TSpeedButton', 'TUTORIAL - Cadastro de Pessoas', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnTutorial10')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnTutorial10', 'TSpeedButton', 'TUTORIAL', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnTutorial11')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnTutorial11', 'TSpeedButton', 'TUTORIAL', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnTutorial12')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnTutorial12', 'TSpeedButton', 'TUTORIAL', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnTutorial13')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnTutorial13', 'TSpeedButton', 'TUTORIAL', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnTutorial14')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnTutorial14', 'TSpeedButton', 'TUTORIAL', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnTutorial15')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnTutorial15', 'TSpeedButton', 'TUTORIAL', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnTutorial16')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnTutorial16', 'TSpeedButton', 'TUTORIAL', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnTutorial17')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnTutorial17', 'TSpeedButton', 'TUTORIAL', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnTutorial18')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnTutorial18', 'TSpeedButton', 'TUTORIAL', 'S');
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
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnTutorial19')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnTutorial19', 'TSpeedButton', 'TUTORIAL', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnTutorial2')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnTutorial2', 'TSpeedButton', 'TUTORIAL', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnTutorial20')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnTutorial20', 'TSpeedButton', 'TUTORIAL', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnTutorial2PJ')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnTutorial2PJ', 'TSpeedButton', 'TUTORIAL', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnTutorial3')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnTutorial3', 'TSpeedButton', 'TUTORIAL', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnTutorial4')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnTutorial4', 'TSpeedButton', 'TUTORIAL', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnTutorial5')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnTutorial5', 'TSpeedButton', 'TUTORIAL', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnTutorial6')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnTutorial6', 'TSpeedButton', 'TUTORIAL', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnTutorial7')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnTutorial7', 'TSpeedButton', 'TUTORIAL', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnTutorial8')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnTutorial8', 'TSpeedButton', 'TUTORIAL', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnTutorial9')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnTutorial9', 'TSpeedButton', 'TUTORIAL', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnValidarCNPJ')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnValidarCNPJ', 'TBitBtn', 'Validar CNPJ', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnValidarCPF')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnValidarCPF', 'TBitBtn', 'Validar CPF', 'S');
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
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnAjudaConvenioICMS52')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnAjudaConvenioICMS52', 'TBitBtn', 'Consultar o Convênio ICMS 52/2017', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnAjudaPesquisarNCM')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnAjudaPesquisarNCM', 'TBitBtn', 'Pesquisar NCM no Portal Único Siscomex', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnAjudaTutorialObservacoes')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnAjudaTutorialObservacoes', 'TBitBtn', 'TUTORIAL: Como Incluir Automaticamente Observações do Produto na NF-e', 'S');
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
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnConsultarAplicacaoProduto')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnConsultarAplicacaoProduto', 'TBitBtn', 'Consultar Aplicação do Produto', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnConsultarCentroCusto')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnConsultarCentroCusto', 'TBitBtn', 'Consultar Centro de Custo do Produto', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnConsultarCliente')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnConsultarCliente', 'TBitBtn', 'Consultar Cliente', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnConsultarFabricante')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnConsultarFabricante', 'TBitBtn', 'Consultar Fabricante', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnConsultarFornecedor')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnConsultarFornecedor', 'TBitBtn', 'Consultar', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnConsultarGrupoIBSCBS')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnConsultarGrupoIBSCBS', 'TBitBtn', 'Consultar Grupo de Produtos para IBS e CBS', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnConsultarGrupoICMS')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnConsultarGrupoICMS', 'TBitBtn', 'Consultar Grupo de Produtos para ICMS', 'S');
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
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnConsultarGrupoProduto')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnConsultarGrupoProduto', 'TBitBtn', 'Consultar o Grupo do Produto', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnConsultarLogEvento')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnConsultarLogEvento', 'TBitBtn', 'Consultar Log de Eventos', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnConsultarOcorrencias')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnConsultarOcorrencias', 'TBitBtn', 'Consultar Ocorrências', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnConsultarOutrasTabelas')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnConsultarOutrasTabelas', 'TBitBtn', 'Consultar Outras Tabelas de Preço', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnConsultarProdutoBase')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnConsultarProdutoBase', 'TBitBtn', 'Consultar Produto Base', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnConsultarTipoProduto')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnConsultarTipoProduto', 'TBitBtn', 'Consultar Tipo do Produto', 'S');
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
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnIncluirAplicacaoProduto')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnIncluirAplicacaoProduto', 'TBitBtn', 'Incluir uma nova Aplicação do Produto', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnIncluirCentroCusto')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnIncluirCentroCusto', 'TBitBtn', 'Incluir um novo Centro de Custo', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnIncluirCliente')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnIncluirCliente', 'TBitBtn', 'Incluir um novo Cliente', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnIncluirCodigo')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnIncluirCodigo', 'TBitBtn', 'Incluir (3)', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnIncluirEPI')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnIncluirEPI', 'TBitBtn', 'Incluir (5)', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnIncluirEspecificacao')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnIncluirEspecificacao', 'TBitBtn', 'Incluir uma nova Especificação', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnIncluirFabricante')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnIncluirFabricante', 'TBitBtn', 'Incluir um novo Fabricante', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnIncluirFornecedor')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnIncluirFornecedor', 'TBitBtn', 'Incluir (2)', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnIncluirFoto')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnIncluirFoto', 'TBitBtn', 'Incluir Foto', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnIncluirGrupoIBSCBS')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnIncluirGrupoIBSCBS', 'TBitBtn', 'Incluir um novo grupo de produtos para IBS e CBS', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnIncluirGrupoICMS')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnIncluirGrupoICMS', 'TBitBtn', 'Incluir um novo grupo de produtos para ICMS', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnIncluirGrupoProduto')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnIncluirGrupoProduto', 'TBitBtn', 'Incluir um novo Grupo de Produto', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnIncluirOcorrencia')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnIncluirOcorrencia', 'TBitBtn', 'Incluir Nova Ocorrência', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnIncluirPrecoQtd')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnIncluirPrecoQtd', 'TBitBtn', 'Incluir (1)', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnIncluirProdutoBase')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnIncluirProdutoBase', 'TBitBtn', 'Incluir um novo Produto Base', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnIncluirSinalizacaoRisco')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnIncluirSinalizacaoRisco', 'TBitBtn', 'Incluir (4)', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnIncluirTipoProduto')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnIncluirTipoProduto', 'TBitBtn', 'Incluir um novo Tipo de Produto', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnManterCusto')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnManterCusto', 'TBitBtn', 'Manter o preço de custo atual', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnMostrarFoto')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnMostrarFoto', 'TBitBtn', 'Mostrar Foto', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnMostrarFotoAnexo')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnMostrarFotoAnexo', 'TBitBtn', 'Mostrar Foto', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnPesquisarProdutoSubstituto')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnPesquisarProdutoSubstituto', 'TBitBtn', 'Pesquisar Produto', 'S');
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
  select ID_FORM from SIS_FORMULARIO where NM_FORM = 'frmCadastroUsuarios' and ID_APLICATIVO = 1 into :F;
  if (F is null) then
  begin
    F = gen_id(GEN_SIS_FORMULARIO_NEG, -1);
    insert into SIS_FORMULARIO (ID_FORM, NM_FORM, DS_CAPTION, ID_APLICATIVO) values (:F, 'frmCadastroUsuarios', 'Usuários', 1);
  end
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'BitBtn1')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'BitBtn1', 'TBitBtn', 'Incluir um novo Usuário', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'BtnRemetente')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'BtnRemetente', 'TBitBtn', 'Incluir um novo Grupo de Usuários', 'S');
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
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'sbIncluir', 'TSpeedButton', 'Criar um novo modelo de planilha de operações comerciais', 'S');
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
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'Btn_CancelaDataExtratoPesquisa')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'Btn_CancelaDataExtratoPesquisa', 'TBitBtn', 'Limpar', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'Btn_CancelaDataMovimentoPesquisa')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'Btn_CancelaDataMovimentoPesquisa', 'TBitBtn', 'Limpar', 'S');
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
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnApagarAviso')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnApagarAviso', 'TBitBtn', 'Apagar', 'S');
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
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnConsultarCTe')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnConsultarCTe', 'TBitBtn', 'Consultar', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnConsultarCTeTerceiros')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnConsultarCTeTerceiros', 'TBitBtn', 'Consultar CT-e de Terceiros', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnConsultarCentroCusto')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnConsultarCentroCusto', 'TBitBtn', 'Consultar Centro de Custo', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnConsultarCheques')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnConsultarCheques', 'TBitBtn', 'Consultar os Cheques Vinculados', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnConsultarConta')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnConsultarConta', 'TBitBtn', 'Consultar', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnConsultarEmpresa')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnConsultarEmpresa', 'TBitBtn', 'Consultar', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnConsultarFormaPagto')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnConsultarFormaPagto', 'TBitBtn', 'Consultar', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnConsultarMotivo')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnConsultarMotivo', 'TBitBtn', 'Consultar', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnConsultarMovConta')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnConsultarMovConta', 'TBitBtn', 'Consultar o Movimento de Conta Corrente', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnConsultarOperacao')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnConsultarOperacao', 'TBitBtn', 'Consultar', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnConsultarPessoa')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnConsultarPessoa', 'TBitBtn', 'Consultar', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnConsultarTipoRateio')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnConsultarTipoRateio', 'TBitBtn', 'Consultar Tipo de Rateio', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnCopiar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnCopiar', 'TBitBtn', '1. Copiar', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnCopiarDataBaixa')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnCopiarDataBaixa', 'TBitBtn', 'Copiar a Data da Baixa', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnCopiarEmailCobranca')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnCopiarEmailCobranca', 'TBitBtn', 'E-mail', 'S');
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
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnIncluirConta')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnIncluirConta', 'TBitBtn', 'Incluir', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnIncluirEmpresa')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnIncluirEmpresa', 'TBitBtn', 'Incluir', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnIncluirFormaPagto')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnIncluirFormaPagto', 'TBitBtn', 'Incluir', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnIncluirMotivo')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnIncluirMotivo', 'TBitBtn', 'Incluir', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnIncluirPessoa')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnIncluirPessoa', 'TBitBtn', 'Incluir', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnIncluirTipoRateio')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnIncluirTipoRateio', 'TBitBtn', 'Incluir um novo Tipo de Rateio', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnLog')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnLog', 'TBitBtn', '6. Consultar Log', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnParcelar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnParcelar', 'TBitBtn', '2. Parcelar', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnPesquisarMotivo')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnPesquisarMotivo', 'TBitBtn', 'Pesquisar', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnPesquisarPessoa')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnPesquisarPessoa', 'TBitBtn', 'Pesquisar', 'S');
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
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnSugerirHistorico')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnSugerirHistorico', 'TBitBtn', 'Sugerir', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnVenctoEmissao')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnVenctoEmissao', 'TBitBtn', 'Vencimento na Data de Emissão', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnVisao1')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnVisao1', 'TBitBtn', '1. Dados Gerais', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnVisao2')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnVisao2', 'TBitBtn', '2. Dados Adicionais', 'S');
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
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'Btn_Produto')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'Btn_Produto', 'TBitBtn', 'Incluir um novo Produto', 'S');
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
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnAnterior', 'TBitBtn', 'Mover para o equipamento anterior', 'S');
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
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnCancelarPendencia')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnCancelarPendencia', 'TBitBtn', 'Cancelar E/S Pendente', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnConsultarCentroCusto')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnConsultarCentroCusto', 'TBitBtn', 'Consultar o Centro de Custo', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnConsultarDocOrigem')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnConsultarDocOrigem', 'TBitBtn', 'Mostrar Doc. Origem', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnConsultarFormaPagto')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnConsultarFormaPagto', 'TBitBtn', 'Consultar Forma Pagto', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnConsultarLogEvento')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnConsultarLogEvento', 'TBitBtn', 'Consultar Log de Eventos', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnConsultarNfeSEFA')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnConsultarNfeSEFA', 'TBitBtn', 'Consultar no Site da Sefaz', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnConsultarPlanoPagto')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnConsultarPlanoPagto', 'TBitBtn', 'Consultar Plano de Pagto', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnConsultarProduto')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnConsultarProduto', 'TBitBtn', 'Consultar', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnConsultarRegistroPesagem')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnConsultarRegistroPesagem', 'TBitBtn', 'Consultar Registro de Pesagem', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnConsultarRemetente')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnConsultarRemetente', 'TBitBtn', 'Consultar', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnConsultarSistemaAuvo')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnConsultarSistemaAuvo', 'TBitBtn', 'Consultar Tarefa no Sistema Auvo', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnConsultarSituacaoNfe')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnConsultarSituacaoNfe', 'TBitBtn', 'Consultar Situação na Sefaz', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnConsultarTarefas')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnConsultarTarefas', 'TBitBtn', 'Consultar', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnConsultarTransportador')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnConsultarTransportador', 'TBitBtn', 'Consultar', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnConsultarVendedor')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnConsultarVendedor', 'TBitBtn', 'Consultar', 'S');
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
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnIncluirEmpresa')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnIncluirEmpresa', 'TBitBtn', 'Incluir um novo(a) Zodurad', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnIncluirItem')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnIncluirItem', 'TBitBtn', 'Incluir (1)', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnIncluirNatureza')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnIncluirNatureza', 'TBitBtn', 'Inserir uma nova Natureza de Operação', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnIncluirProdutoDetalheTecnico')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnIncluirProdutoDetalheTecnico', 'TBitBtn', 'Incluir os equipamentos para rastreamento', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnIncluirRemetente')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnIncluirRemetente', 'TBitBtn', 'Incluir um novo Remetente / Destinatário', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnIncluirTarefa')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnIncluirTarefa', 'TBitBtn', 'Incluir (6)', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnIncluirTarefaSistemaAuvo')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnIncluirTarefaSistemaAuvo', 'TBitBtn', 'Incluir Tarefa no Sistema Auvo', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnIncluirTransportador')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnIncluirTransportador', 'TBitBtn', 'Incluir um novo Transportador', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnIncluirVendedor')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnIncluirVendedor', 'TBitBtn', 'Incluir um novo Vendedor', 'S');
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
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnProximo', 'TBitBtn', 'Mover para o equipamento seguinte', 'S');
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
  select ID_FORM from SIS_FORMULARIO where NM_FORM = 'frmParIncluirMovimentosFinanceirosOFX' and ID_APLICATIVO = 1 into :F;
  if (F is null) then
  begin
    F = gen_id(GEN_SIS_FORMULARIO_NEG, -1);
    insert into SIS_FORMULARIO (ID_FORM, NM_FORM, DS_CAPTION, ID_APLICATIVO) values (:F, 'frmParIncluirMovimentosFinanceirosOFX', 'Conciliação Bancária via OFX', 1);
  end
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnArquivo')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnArquivo', 'TSpeedButton', 'Escolher o arquivo OFX', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnConsultarContaCorrente')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnConsultarContaCorrente', 'TSpeedButton', 'Consultar Conta Corrente', 'S');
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
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnIncluirContaCorrente')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnIncluirContaCorrente', 'TSpeedButton', 'Incluir Conta Corrente', 'S');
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
  select ID_FORM from SIS_FORMULARIO where NM_FORM = 'frmParRelEtiquetaProduto' and ID_APLICATIVO = 1 into :F;
  if (F is null) then
  begin
    F = gen_id(GEN_SIS_FORMULARIO_NEG, -1);
    insert into SIS_FORMULARIO (ID_FORM, NM_FORM, DS_CAPTION, ID_APLICATIVO) values (:F, 'frmParRelEtiquetaProduto', 'Etiqueta de Produto', 1);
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
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnIncluirMotivo', 'TBitBtn', 'Incluir um novo motivo', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnIncluirSituacao')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnIncluirSituacao', 'TBitBtn', 'Incluir uma nova situação', 'S');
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
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnConsultarClienteFornecedor', 'TBitBtn', 'Consultar Cliente / Fornecedor', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnConsultarEmitente')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnConsultarEmitente', 'TBitBtn', 'Consultar Emitente', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnConsultarOperacao')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnConsultarOperacao', 'TBitBtn', 'Consultar Operação Comercial', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnConsultarProduto')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnConsultarProduto', 'TBitBtn', 'Consultar Produto', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnConsultarTransportadora')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnConsultarTransportadora', 'TBitBtn', 'Consultar Transportadora', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnConsultarVeiculo')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnConsultarVeiculo', 'TBitBtn', 'Consultar Veículo', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnEditar')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnEditar', 'TBitBtn', 'Editar', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnGerarOperacao')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnGerarOperacao', 'TBitBtn', 'Gerar Operação Comercial', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnImprimir')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnImprimir', 'TBitBtn', 'Imprimir', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnIncluirClienteFornecedor')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnIncluirClienteFornecedor', 'TBitBtn', 'Incluir novo Cliente / Fornecedor', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnIncluirProduto')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnIncluirProduto', 'TBitBtn', 'Incluir novo Produto', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnIncluirTransportadora')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnIncluirTransportadora', 'TBitBtn', 'Incluir uma nova Transportadora', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnIncluirVeiculo')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnIncluirVeiculo', 'TBitBtn', 'Incluir um novo Veículo', 'S');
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
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'BitBtn18')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'BitBtn18', 'TBitBtn', 'Limpar', 'S');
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
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnAlterarVencto')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnAlterarVencto', 'TBitBtn', 'Alterar a Data do Vencimento', 'S');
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
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnExecutarAlteracao')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnExecutarAlteracao', 'TBitBtn', 'Executar Todas as Ações Marcadas', 'S');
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
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnPesquisaAlterarCredorDevedor')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnPesquisaAlterarCredorDevedor', 'TSpeedButton', 'Pesquisar Credor/Devedor (2)', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnPesquisaAlterarMotivo')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnPesquisaAlterarMotivo', 'TSpeedButton', 'Pesquisar Motivo do Movimento (2)', 'S');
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
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnTutorialAntecipacao')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnTutorialAntecipacao', 'TBitBtn', 'Tutorial', 'S');
  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnUltimosRegistros')) then
    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, 'btnUltimosRegistros', 'TBitBtn', 'Últimos 30 Registros', 'S');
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
