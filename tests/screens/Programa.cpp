#include "screens/Programa.h"

#include "commercial/UnCalculoOperacao.h"
#include "commercial/UnPrecosCustos.h"
#include "commercial/UnRegrasNatureza.h"
#include "commercial/UnRegrasOperacao.h"
#include "commercial/UnValidacoesOperacao.h"
#include "commercial/forms/UnNFComercio.h"
#include "data/UnDmDezeridi.h"
#include "data/UnDmFinanceiro.h"
#include "data/UnDmProdutos.h"
#include "data/UnRegrasParametros.h"
#include "data/UndmLookUp.h"
#include "data/forms/DataForms.h"
#include "exchange/UnMonitorNFe.h"
#include "exchange/forms/ExchangeForms.h"
#include "finance/UnCreditoPessoa.h"
#include "finance/UnRegrasCadastrosFinanceiros.h"
#include "finance/UnRegrasComissao.h"
#include "finance/UnRegrasContaCorrente.h"
#include "finance/UnRegrasFinanceiro.h"
#include "finance/UnRegrasPagamento.h"
#include "finance/forms/FinanceForms.h"
#include "fiscal/UnRegrasICMS.h"
#include "people/UnRegrasPessoa.h"
#include "people/UnSituacaoCreditoPessoa.h"
#include "people/forms/PeopleForms.h"
#include "people/forms/UnCadastrosPessoasTabelas.h"
#include "products/UnPrecosProduto.h"
#include "products/UnRegrasCodigoProduto.h"
#include "products/UnRegrasComposicao.h"
#include "products/UnRegrasProduto.h"
#include "products/UnRegrasTabelaPreco.h"
#include "products/UnRegrasTipoGrupoProduto.h"
#include "products/forms/ProductsForms.h"
#include "reports/forms/ReportsForms.h"
#include "shared/MainConnection.h"
#include "shared/UnLog.h"
#include "shared/UnSeleciona.h"
#include "shared/UnWeb.h"
#include "shared/forms/SharedForms.h"
#include "shell/LoginContext.h"
#include "shell/UnDmAdministrador.h"
#include "shell/forms/AdministradorForms.h"
#include "shell/forms/FerramentasAdministrador.h"
#include "shell/forms/PesquisasRegistro.h"
#include "shell/forms/SuporteForms.h"
#include "stock/forms/UnProgressaoAtualizaEstoque.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <cstdlib>

namespace telas {

namespace {

QString& arquivoConfiguracaoTela()
{
    static QString arquivo;
    return arquivo;
}

void apagaConfiguracaoTela() { QFile::remove(arquivoConfiguracaoTela()); }

}  // namespace

bool usaTelaEscritorio()
{
    // The offscreen platform reads its screens from a file named in the
    // platform's options; the file is this process's own.
    arquivoConfiguracaoTela() =
        QDir::temp().filePath(QStringLiteral("erp-tela-1366x768-%1.json").arg(QCoreApplication::applicationPid()));
    QFile f(arquivoConfiguracaoTela());
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    f.write(R"({"screens": [{"name": "escritorio", "x": 0, "y": 0, "width": 1366, "height": 768,)"
            R"( "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
    f.close();
    std::atexit(apagaConfiguracaoTela);
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + arquivoConfiguracaoTela().toLocal8Bit());
    return true;
}

void ProgramaSuite::SetUp()
{
    ScreenSuite::SetUp();
    shared::forms::installSharedForms();
    data::forms::installDataForms();
    data::forms::installFilasImpressaoSistema();
    commercial::forms::installCommercialForms();
    finance::forms::installFinanceForms();
    exchange::forms::installExchangeForms();
    exchange::InstalaMonitorDocumentosFiscais();
    people::forms::installPeopleForms();
    people::forms::installPeopleRegisterForms();
    people::setVerificacaoRestricaoCredito([](int idPessoa, int tipo) { return VerificaRestricaoCreditoPessoa(idPessoa, tipo); });
    products::forms::installProductsForms();
    stock::forms::installStockForms();
    reports::forms::installReportsForms();
    shell::forms::installAdministradorForms();
    shell::forms::installSearchDialogs();
    shell::forms::installFerramentasAdministrador();
    shell::forms::installSuporteForms();

    // The administrator (group -1: every right), as the login leaves it.
    shell::LoginContext ctx;
    ctx.codusuario = 1;
    ctx.grupousuario = -1;
    ctx.DepartamentoRH = QStringLiteral("S");
    shared::setLogUserSource([] { return 1; });
    mw->setContextoLogin(ctx);
    shell::setDmAdministrador(new shell::TDmAdministrador);
    DmDezeridi = new TDmDezeridi;
    people::InstalaRegrasPessoa(*DmDezeridi);
    data::InstalaRegrasParametros(*DmDezeridi);
    commercial::InstalaRegrasNatureza(*DmDezeridi);
    fiscal::InstalaRegrasICMS(*DmDezeridi);
    fiscal::setServicosRegrasICMS({ValidaListaEstados, commercial::FValidarNatOperacoes});
    finance::InstalaRegrasComissao(*DmDezeridi);
    finance::InstalaRegrasPagamento(*DmDezeridi);
    people::setRestricaoCadPessoaSource([] { return QString(); });
    dmFinanceiro = new TdmFinanceiro;
    finance::InstalaRegrasFinanceiro(*dmFinanceiro);
    finance::InstalaRegrasContaCorrente(*dmFinanceiro);
    finance::InstalaRegrasCadastrosFinanceiros(*dmFinanceiro);
    dmLookUp = new TdmLookUp;
    dmProdutos = new TdmProdutos;
    commercial::InstalaRegrasOperacao(*dmProdutos);
    commercial::InstalaPassosCalculo();
    products::InstalaRegrasProduto(*dmProdutos);
    products::InstalaRegrasPrecosProduto(*dmProdutos);
    products::InstalaRegrasCodigoProduto(*dmProdutos);
    products::InstalaRegrasTabelaPreco(*dmProdutos);
    products::InstalaRegrasComposicao(*dmProdutos);
    products::InstalaRegrasTipoGrupoProduto(*dmProdutos);
    products::setServicosProduto({CodigoForaPadraoNFe, MarcaTabelasPrecoApp});
    mostra();
}

void ProgramaSuite::TearDown()
{
    ScreenSuite::TearDown();
    shared::setLogUserSource({});
    shared::clearSettingValues();
    shared::setProductSearchLauncher({});
    shared::setPersonSearchLauncher({});
    people::setRestricaoCadPessoaSource({});
    products::setServicosProduto({});
    fiscal::setServicosRegrasICMS({});
    delete dmProdutos;
    dmProdutos = nullptr;
    delete dmLookUp;
    dmLookUp = nullptr;
    delete dmFinanceiro;
    dmFinanceiro = nullptr;
    delete DmDezeridi;
    DmDezeridi = nullptr;
    delete shell::DmAdministrador();
    shell::setDmAdministrador(nullptr);
    shared::mainConnection().IBTransaction.rollback();
}

}  // namespace telas
