#include "program/Programa.h"

#include "platform/ui/DatasDigitaveis.h"
#include "shared/UnDatas.h"

#include "accounting/forms/AccountingForms.h"
#include "banking/forms/BankingForms.h"
#include "commercial/UnCalculoOperacao.h"
#include "commercial/UnItensOperacao.h"
#include "commercial/UnParticipantesOperacao.h"
#include "commercial/UnPrecosCustos.h"
#include "commercial/UnDespachoImpressao.h"
#include "commercial/UnDuplicataMatricial.h"
#include "exchange/UnNFeOperacao.h"
#include "commercial/UnRegrasFasesCarregamento.h"
#include "commercial/UnRegrasNatureza.h"
#include "commercial/UnRegrasMotivosCanais.h"
#include "commercial/UnRegrasOperacao.h"
#include "commercial/UnRegrasPesagem.h"
#include "commercial/UnRegrasTransporte.h"
#include "commercial/UnValidacoesOperacao.h"
#include "commercial/forms/UnNFComercio.h"
#include "data/UnDMEstoque.h"
#include "data/UnDMSintegra.h"
#include "data/UnCadastroParametros.h"
#include "data/UnDmDezeridi.h"
#include "data/UnDmFinanceiro.h"
#include "data/UnDmNotaFiscal.h"
#include "data/UnDmProdutos.h"
#include "data/UnDmServicos.h"
#include "data/UnRegrasNumeracao.h"
#include "data/UnRegrasParametros.h"
#include "data/UndmLookUp.h"
#include "data/forms/DataForms.h"
#include "exchange/UnGruposNFe.h"
#include "exchange/UnMonitorNFe.h"
#include "exchange/UnTipoEmissaoUniNFe.h"
#include "exchange/UnMonitorRetornoNFe.h"
#include "exchange/UnRotinasNFe.h"
#include "exchange/UnSolicitacaoNFe.h"
#include "exchange/forms/ExchangeForms.h"
#include "printing/forms/UnParRelatorioAuxiliar.h"
#include "fiscal/forms/FiscalForms.h"
#include "imports/forms/UnImportaTabelaPessoas.h"
#include "finance/UnCreditoPessoa.h"
#include "finance/UnRegrasCadastrosFinanceiros.h"
#include "finance/UnRegrasComissao.h"
#include "finance/UnRegrasContaCorrente.h"
#include "finance/UnRegrasFinanceiro.h"
#include "finance/UnRegrasPagamento.h"
#include "finance/UnRegrasRegistrosFinanceiros.h"
#include "finance/forms/FinanceForms.h"
#include "integrations/forms/UnCapturarPedidoLojaVirtual.h"
#include "integrations/forms/UnExportarDadosZ2E.h"
#include "integrations/forms/UnExportarProdutosLojaVirtual.h"
#include "integrations/forms/UnParExportarDados.h"
#include "fiscal/UnRegrasICMS.h"
#include "people/UnRegrasPessoa.h"
#include "people/UnRegrasTarefas.h"
#include "people/UnSituacaoCreditoPessoa.h"
#include "people/forms/UnExcluirPessoasDuplicadas.h"
#include "people/forms/UnPesquisaAvancadaPessoas.h"
#include "people/forms/PeopleForms.h"
#include "people/forms/UnCadastrosPessoasTabelas.h"
#include "people/forms/UnRegistroOcorrencias.h"
#include "people/forms/UnSubstituiVendedores.h"
#include "platform/db/Connection.h"
#include "products/UnDemandaProduto.h"
#include "products/UnPrecosProduto.h"
#include "products/UnRegrasCodigoProduto.h"
#include "products/UnRegrasComposicao.h"
#include "products/UnRegrasProduto.h"
#include "products/UnRegrasServicos.h"
#include "products/UnRegrasTabelaPreco.h"
#include "products/UnRegrasTipoGrupoProduto.h"
#include "products/forms/ProductsForms.h"
#include "reports/UnTabelaRelatorio.h"
#include "reports/forms/ReportsForms.h"
#include "shared/MainConnection.h"
#include "shared/UnLog.h"
#include "shared/forms/SharedForms.h"
#include "shell/UnDmAdministrador.h"
#include "shell/forms/AdministradorForms.h"
#include "shell/forms/FerramentasAdministrador.h"
#include "shell/forms/PesquisasRegistro.h"
#include "shell/forms/SuporteForms.h"
#include "shell/forms/UnErroSistema.h"
#include "shell/forms/UnLocalIni.h"
#include "stock/forms/UnProgressaoAtualizaEstoque.h"
#include "stock/UnVisoesEstoqueProduto.h"
#include "shell/LoginContext.h"
#include "shell/forms/UnMenuPrincipal.h"

#include <QCoreApplication>

namespace programa {

void instalaTelas()
{
    shared::forms::installSharedForms();
    data::forms::installDataForms();
    data::forms::installFilasImpressaoSistema();
    commercial::forms::installCommercialForms();
    finance::forms::installFinanceForms();
    fiscal::forms::installFiscalForms();
    banking::forms::installBankingForms();
    exchange::forms::installExchangeForms();
    exchange::InstalaMonitorDocumentosFiscais();
    exchange::InstalaRotinasNFe();
    exchange::InstalaSolicitacaoNFe();
    exchange::setCNPJAutorizadoXML(QStringLiteral(ERP_CNPJ_AUTORIZADO_XML));
    exchange::InstalaGruposNFe();
    commercial::InstalaDespachoImpressao();
    commercial::InstalaDuplicataMatricial();
    exchange::InstalaNFeOperacao();
    printing::forms::installPrintingForms();
    accounting::forms::installAccountingForms();
    people::forms::installPeopleForms();
    people::forms::installPeopleRegisterForms();
    people::forms::installOcorrenciasForms();
    people::forms::installAgendaTarefasForms();
    people::forms::installTarefasRegisterForms();
    people::forms::installAlteraVendedorClienteForms();
    people::forms::installPesquisaAvancadaPessoas();
    people::forms::installExcluirPessoasDuplicadas();
    people::forms::installSubstituiVendedores();
    // The people register shows the finance area's restriction window.
    people::setVerificacaoRestricaoCredito([](int idPessoa, int tipo) { return VerificaRestricaoCreditoPessoa(idPessoa, tipo); });
    people::setLegendaValidadeCredito([](const QDateTime& validade, const QDate& hoje) {
        const finance::LegendaValidadeCredito l = finance::legendaValidadeCredito(validade, hoje);
        using Cor = people::ValidadeCredito::Cor;
        return people::ValidadeCredito{l.texto, l.cor == finance::LegendaValidadeCredito::Cor::Verde      ? Cor::Verde
                                                : l.cor == finance::LegendaValidadeCredito::Cor::Vermelha ? Cor::Vermelha
                                                                                                          : Cor::Inalterada};
    });
    products::forms::installProductsForms();
    stock::forms::installStockForms();
    reports::forms::installReportsForms();
    imports::forms::installImportsForms();
    integrations::forms::installIntegrationsForms();
    integrations::forms::installExportarDadosZ2E();
    integrations::forms::installExportarProdutosLojaVirtual();
    integrations::forms::installExportarDadosForms();
    shell::forms::installAdministradorForms();
    shell::forms::installSearchDialogs();
    shell::forms::installFerramentasAdministrador();
    shell::forms::installSuporteForms();
}

void criaModulosDados(const shell::LoginContext& contexto)
{
    shell::setDmAdministrador(new shell::TDmAdministrador);
    DmDezeridi = new TDmDezeridi;
    people::InstalaRegrasPessoa(*DmDezeridi);
    people::InstalaRegrasTarefas(*DmDezeridi);
    data::InstalaRegrasParametros(*DmDezeridi);
    data::InstalaRegrasNumeracao(*DmDezeridi);
    data::setAlteraTipoEmissao(
        [](const QString& pastaRaiz, int idOpcao) { AlteraTipoEmissaoUniNFe(pastaRaiz, QStringLiteral("T"), idOpcao); });
    commercial::InstalaRegrasNatureza(*DmDezeridi);
    fiscal::InstalaRegrasICMS(*DmDezeridi);
    fiscal::setServicosRegrasICMS({ValidaListaEstados, commercial::FValidarNatOperacoes});
    finance::InstalaRegrasComissao(*DmDezeridi);
    finance::InstalaRegrasPagamento(*DmDezeridi);
    finance::InstalaRegrasRegistrosFinanceiros(*DmDezeridi);
    commercial::InstalaRegrasMotivosCanais(*DmDezeridi);
    products::InstalaRegrasDemanda(*DmDezeridi);
    reports::InstalaRegrasTabelaRelatorio(*DmDezeridi);
    fiscal::setCadastroEstadoAtivo(&TfrmCadastroEstado::ativo);
    people::setRestricaoCadPessoaSource([restricao = contexto.RestricaoCadPessoa] { return restricao; });
    // The database-file picker, hidden, between the registers and finance.
    frmLocalIni = new TfrmLocalIni(nullptr);
    dmFinanceiro = new TdmFinanceiro;
    finance::InstalaRegrasFinanceiro(*dmFinanceiro);
    finance::InstalaRegrasContaCorrente(*dmFinanceiro);
    finance::InstalaRegrasCadastrosFinanceiros(*dmFinanceiro);
    dmLookUp = new TdmLookUp;
    dmProdutos = new TdmProdutos;
    commercial::InstalaRegrasOperacao(*dmProdutos);
    commercial::InstalaPassosCalculo();
    commercial::setMostraOcorrenciasProduto(people::forms::MostraAvisosAlertaProduto);
    commercial::setMostraOcorrenciasPessoa(people::forms::MostraAvisosAlertaPessoa);
    products::InstalaRegrasProduto(*dmProdutos);
    products::InstalaRegrasPrecosProduto(*dmProdutos);
    products::InstalaRegrasCodigoProduto(*dmProdutos);
    products::InstalaRegrasTabelaPreco(*dmProdutos);
    products::InstalaRegrasComposicao(*dmProdutos);
    products::InstalaRegrasTipoGrupoProduto(*dmProdutos);
    finance::InstalaRegrasReducaoComissao(*dmProdutos);
    commercial::InstalaRegrasFasesCarregamento(*dmProdutos);
    commercial::InstalaRegrasPesagem(*dmProdutos);
    commercial::InstalaRegrasTransporte(*dmProdutos);
    products::setServicosProduto({CodigoForaPadraoNFe, MarcaTabelasPrecoApp});
    products::setPastaFotosProdutos([] { return QCoreApplication::applicationDirPath() + QStringLiteral("/Produtos"); });
    products::setVisoesEstoqueProduto(&stock::visoesEstoque());
    dmNotaFiscal = new TdmNotaFiscal;
    DmServicos = new TDmServicos;
    products::InstalaRegrasServicos(*DmServicos);
    dmEstoque = new TdmEstoque;
    dmSintegra = new TdmSintegra;
    // dmSugestaoCompras: not built yet.
    exchange::IniciaMonitorRetornosNFe();
}

void declaraCamposModulos()
{
    // In the order the modules are made; each one declares once.
    if (DmDezeridi)
        DmDezeridi->DeclaraCampos();
    if (dmFinanceiro)
        dmFinanceiro->DeclaraCampos();
    if (dmProdutos)
        dmProdutos->DeclaraCampos();
    if (dmNotaFiscal)
        dmNotaFiscal->DeclaraCampos();
    if (DmServicos)
        DmServicos->DeclaraCampos();
    if (dmSintegra)
        dmSintegra->DeclaraCampos();
}

std::unique_ptr<TfrmMenuPrincipal> inicia(const shell::LoginContext& contexto, const QString& arquivoIniPrograma)
{
    shared::setLogUserSource([usuario = contexto.codusuario] { return usuario; });
    // Date fields take a date typed digit by digit; an empty one starts from the firm's day.
    platform::ui::permiteDigitarDatas([] { return shared::hoje(); });
    shared::setServerIniSource([ini = contexto.arquivoIniServidor] { return ini; });
    // The main window and the data modules come with the login, in this
    // order: the data modules' datasets use the main window's connection.
    // Creating the main window installs the application's error handler.
    auto menuPrincipal = std::make_unique<TfrmMenuPrincipal>();
    if (!arquivoIniPrograma.isEmpty())
        menuPrincipal->setArquivoIniPrograma(arquivoIniPrograma);
    menuPrincipal->setContextoLogin(contexto);
    criaModulosDados(contexto);
    menuPrincipal->setAoConectar(declaraCamposModulos);
    // Its show opens the connection (when the loop runs, in the program).
    menuPrincipal->show();
    return menuPrincipal;
}

void encerra()
{
    liberaModulosDados();
    shared::setLogUserSource({});
    shared::setServerIniSource({});
}

void liberaModulosDados()
{
    // Freed in this order (not the reverse of the creation): DmAdministrador,
    // DmDezeridi, frmLocalIni, dmFinanceiro, dmProdutos, dmNotaFiscal, DmServicos,
    // dmSugestaoCompras, dmSintegra, dmLookUp, dmEstoque.
    exchange::ParaMonitorRetornosNFe();
    people::setRestricaoCadPessoaSource({});
    products::setServicosProduto({});
    products::setVisoesEstoqueProduto(nullptr);
    fiscal::setServicosRegrasICMS({});
    delete shell::DmAdministrador();
    shell::setDmAdministrador(nullptr);
    delete DmDezeridi;
    DmDezeridi = nullptr;
    delete frmLocalIni;
    frmLocalIni = nullptr;
    delete dmFinanceiro;
    dmFinanceiro = nullptr;
    delete dmProdutos;
    dmProdutos = nullptr;
    delete dmNotaFiscal;
    dmNotaFiscal = nullptr;
    delete DmServicos;
    DmServicos = nullptr;
    delete dmSintegra;
    dmSintegra = nullptr;
    delete dmLookUp;
    dmLookUp = nullptr;
    delete dmEstoque;
    dmEstoque = nullptr;
}

}  // namespace programa
