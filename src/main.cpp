#include "commercial/UnPrecosCustos.h"
#include "commercial/UnRegrasNatureza.h"
#include "commercial/UnCalculoOperacao.h"
#include "commercial/UnRegrasOperacao.h"
#include "commercial/UnValidacoesOperacao.h"
#include "data/UnDmDezeridi.h"
#include "data/UnDmFinanceiro.h"
#include "data/UnDmProdutos.h"
#include "data/UnRegrasParametros.h"
#include "data/UndmLookUp.h"
#include "commercial/forms/UnNFComercio.h"
#include "data/forms/DataForms.h"
#include "people/forms/PeopleForms.h"
#include "people/forms/UnCadastrosPessoasTabelas.h"
#include "people/UnRegrasPessoa.h"
#include "people/UnSituacaoCreditoPessoa.h"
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
#include "platform/db/Connection.h"
#include "platform/db/Migrations.h"
#include "products/UnPrecosProduto.h"
#include "products/UnRegrasCodigoProduto.h"
#include "products/UnRegrasComposicao.h"
#include "products/UnRegrasProduto.h"
#include "products/UnRegrasTabelaPreco.h"
#include "products/UnRegrasTipoGrupoProduto.h"
#include "products/forms/ProductsForms.h"
#include "stock/forms/UnProgressaoAtualizaEstoque.h"
#include "reports/forms/ReportsForms.h"
#include "shared/MainConnection.h"
#include "shared/UnLog.h"
#include "shared/forms/SharedForms.h"
#include "shell/UnDmAdministrador.h"
#include "shell/forms/AdministradorForms.h"
#include "shell/forms/Application.h"
#include "shell/forms/PesquisasRegistro.h"
#include "shell/forms/FerramentasAdministrador.h"
#include "shell/forms/SuporteForms.h"
#include "shell/forms/UnErroSistema.h"
#include "shell/forms/UnLocalIni.h"
#include "shell/forms/UnMenuPrincipal.h"
#include "shell/forms/UnSplash.h"

#include <QTextStream>
#include <QTimer>

namespace {

// "--cria-banco <file>" creates a new database from the migrations and ends:
// the first run of a workstation uses it before the program starts.
int criaBanco(const QString& file)
{
    try {
        platform::db::Database db;
        db.setDatabaseName(file);
        const QStringList applied = platform::db::MigrationRunner::openOrCreate(db);
        QTextStream(stdout) << "Banco de dados " << file << ": " << applied.size() << " migrações aplicadas\n";
        return 0;
    } catch (const std::exception& e) {
        QTextStream(stderr) << e.what() << '\n';
        return 1;
    }
}

}  // namespace

int main(int argc, char* argv[])
{
    shell::Application app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("duraruzedadeze4"));
    shell::instalaTerminoPorSinal();
    shared::forms::installSharedForms();
    data::forms::installDataForms();
    data::forms::installFilasImpressaoSistema();
    commercial::forms::installCommercialForms();
    finance::forms::installFinanceForms();
    exchange::forms::installExchangeForms();
    exchange::InstalaMonitorDocumentosFiscais();
    people::forms::installPeopleForms();
    people::forms::installPeopleRegisterForms();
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
    shell::forms::installAdministradorForms();
    shell::forms::installSearchDialogs();
    shell::forms::installFerramentasAdministrador();
    shell::forms::installSuporteForms();
    shell::setErrorScreenEnabled(true);

    const QStringList args = QApplication::arguments();
    const qsizetype create = args.indexOf(QStringLiteral("--cria-banco"));
    if (create >= 0 && create + 1 < args.size())
        return criaBanco(args.at(create + 1));

    // While the user logs in, the logs and the image folders follow the
    // start-up form.
    auto* splash = new TfrmSplash;
    shared::setLogUserSource([splash] { return splash->codusuario; });
    shared::setServerIniSource([splash] { return splash->localarquivoiniteste; });
    shared::setLoginConnection(&splash->IBD_Teste);
    splash->exec();
    shared::setLoginConnection(nullptr);
    if (!splash->bAutorizado) {
        shared::setLogUserSource({});
        shared::setServerIniSource({});
        delete splash;
        return 0;
    }

    // The login's result travels as a value; the start-up form closes.
    const shell::LoginContext contexto = splash->contextoLogin();
    shared::setLogUserSource([usuario = contexto.codusuario] { return usuario; });
    shared::setServerIniSource([ini = contexto.arquivoIniServidor] { return ini; });

    // The main window and the data modules come with the login, in this
    // order: the data modules' datasets use the main window's connection.
    // Creating the main window installs the application's error handler.
    auto* menuPrincipal = new TfrmMenuPrincipal;
    menuPrincipal->setContextoLogin(contexto);
    shell::setDmAdministrador(new shell::TDmAdministrador);
    DmDezeridi = new TDmDezeridi;
    people::InstalaRegrasPessoa(*DmDezeridi);
    data::InstalaRegrasParametros(*DmDezeridi);
    commercial::InstalaRegrasNatureza(*DmDezeridi);
    commercial::setPastaImagensNatureza([] { return QCoreApplication::applicationDirPath() + QStringLiteral("/Imagens"); });
    fiscal::InstalaRegrasICMS(*DmDezeridi);
    fiscal::setServicosRegrasICMS({ValidaListaEstados, commercial::FValidarNatOperacoes});
    finance::InstalaRegrasComissao(*DmDezeridi);
    finance::InstalaRegrasPagamento(*DmDezeridi);
    fiscal::setCadastroEstadoAtivo(&TfrmCadastroEstado::ativo);
    people::setRestricaoCadPessoaSource([restricao = contexto.RestricaoCadPessoa] { return restricao; });
    auto* localIni = new TfrmLocalIni(splash);  // hidden, alive until the end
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
    products::setPastaFotosProdutos([] { return QCoreApplication::applicationDirPath() + QStringLiteral("/Produtos"); });
    // dmNotaFiscal, DmServicos, dmSugestaoCompras, dmEstoque, dmSintegra:
    // not built yet.
    delete splash;

    // The window shows when the loop starts; its show opens the connection.
    menuPrincipal->show();
    // Once the show has opened the connection (its own queued call runs
    // first), the termination signals are the program's again.
    QTimer::singleShot(0, menuPrincipal, [] { shell::instalaTerminoPorSinal(); });
    const int result = QApplication::exec();

    // Freed in this order (not the reverse of the creation): DmAdministrador,
    // DmDezeridi, frmLocalIni, dmFinanceiro, dmProdutos, dmNotaFiscal,
    // DmServicos, dmSugestaoCompras, dmSintegra, dmLookUp, dmEstoque.
    delete shell::DmAdministrador();
    shell::setDmAdministrador(nullptr);
    delete DmDezeridi;
    DmDezeridi = nullptr;
    delete localIni;
    delete dmFinanceiro;
    dmFinanceiro = nullptr;
    delete dmProdutos;
    dmProdutos = nullptr;
    delete dmLookUp;
    dmLookUp = nullptr;
    delete menuPrincipal;
    return result;
}
