// Tab 9 of the operation form: the situation moves, the pending stock
// entries and exits, the event log, the phase, the NF-e consults and the
// print buttons of the document shown. The rules are in
// commercial::UnSituacoesOperacao, UnNFeOperacao and UnDespachoImpressao.
#include "commercial/UnDespachoImpressao.h"
#include "shared/UnDatas.h"
#include "commercial/UnSituacoesOperacao.h"
#include "commercial/forms/UnNFComercio.h"
#include "commercial/forms/UnNFComercioComponentes.h"
#include "commercial/forms/UnSituacaoAdministrativaDireitos.h"
#include "data/UnDmProdutos.h"
#include "platform/core/Messages.h"
#include "platform/db/DataSet.h"
#include "platform/ui/FieldBinder.h"
#include "shell/forms/UnDireitos.h"
#include "shell/forms/UnMSgCheck.h"
#include "platform/ui/Messages.h"
#include "shell/forms/Application.h"
#include "shell/forms/FormRegistry.h"
#include "shell/forms/UnClassePrincipal.h"
#include "shell/forms/UnFormularios.h"
#include "shell/forms/UnMenuPrincipal.h"
#include "shell/forms/UnRegistroAlteracoesDados.h"

#include <QClipboard>
#include <QDate>
#include <QDateEdit>
#include <QSpinBox>
#include <QDesktopServices>
#include <QDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

using namespace commercial::forms::componentes;

namespace {

// Runs an NF-e action the exchange registered.
void acaoNFe(const std::function<void(int)>& acao, int id)
{
    // Registered by the program at start-up; while unset, an NF-e button says it is not available until the NF-e exchange registers its action
    if (!acao) {
        platform::ui::showInfo(QStringLiteral("Esta rotina ainda não está disponível nesta versão do sistema."));
        return;
    }
    acao(id);
}

QGroupBox* grupoAcoes(const char* nome, const QString& titulo, std::initializer_list<QPushButton*> botoes)
{
    auto* g = new QGroupBox(titulo);
    g->setObjectName(QLatin1String(nome));
    auto* grade = new QGridLayout(g);
    int i = 0;
    for (QPushButton* b : botoes) {
        grade->addWidget(b, i / 2, i % 2);
        ++i;
    }
    return g;
}

}  // namespace

void TfrmNFComercio::verificaDireitoSituacao(commercial::SituacaoAdministrativa s, const QPushButton* botao)
{
    // The button's state was decided when the form was shown; the right is
    // read again as it is used, so a withdrawn right stops the move at once.
    TfrmClassePrincipal* mw = principal();
    const int grupo = mw ? mw->grupousuario : 0;
    if (!commercial::forms::GrupoPodeAlterarSituacao(grupo, s))
        platform::ui::refuse(QStringLiteral("Usuário sem permissão para ") + botao->text() + QLatin1Char('.'));
}

QWidget* TfrmNFComercio::montaAcoesControle()
{
    btnCriarPendencia = botao("btnCriarPendencia", QStringLiteral("Criar E/S Pendente"));
    btnCancelarPendencia = botao("btnCancelarPendencia", QStringLiteral("Cancelar E/S Pendente"));
    btnConsultarLogEvento = botao("btnConsultarLogEvento", QStringLiteral("Consultar Log de Eventos"));
    btnAlterarFaseProcesso = botao("btnAlterarFaseProcesso", QStringLiteral("Alterar Fase"));
    btnDetalhesNFe = botao("btnDetalhesNFe", QStringLiteral("Consultar Detalhes na Sefaz"));
    btnConsultarNfeSEFA = botao("btnConsultarNfeSEFA", QStringLiteral("Consultar no Site da Sefaz"));
    btnConsultarSituacaoNfe = botao("btnConsultarSituacaoNfe", QStringLiteral("Consultar Situação na Sefaz"));
    btnCopiarXML = botao("btnCopiarXML", QStringLiteral("Copiar Arquivo XML"));
    btnRecuperarNFeExcluida = botao("btnRecuperarNFeExcluida", QStringLiteral("Recuperar NF-e Excluída"));
    btnImprimirDuplicata = botao("btnImprimirDuplicata", QStringLiteral("Duplicatas"));
    btnImprimirBoleto = botao("btnImprimirBoleto", QStringLiteral("Boletos"));
    btnSugerirTextoImpressao = botao("btnSugerirTextoImpressao", QStringLiteral("Sugerir Informações"));
    btnCancelarPendencia->hide();

    auto* caixa = new QWidget;
    auto* coluna = new QVBoxLayout(caixa);
    coluna->setContentsMargins(0, 0, 0, 0);
    coluna->setSpacing(2);
    coluna->addWidget(grupoAcoes("grpEstoqueControle", QStringLiteral("Estoque e Processo"),
                                 {btnCriarPendencia, btnCancelarPendencia, btnConsultarLogEvento, btnAlterarFaseProcesso}));
    coluna->addWidget(grupoAcoes("grpNFeControle", QStringLiteral("NF-e"),
                                 {btnDetalhesNFe, btnConsultarNfeSEFA, btnConsultarSituacaoNfe, btnCopiarXML,
                                  btnRecuperarNFeExcluida}));
    coluna->addWidget(grupoAcoes("grpImpressaoControle", QStringLiteral("Impressão"),
                                 {btnImprimirDuplicata, btnImprimirBoleto, btnSugerirTextoImpressao}));
    coluna->addWidget(montaFuncoesAdministrativas());
    return caixa;
}

void TfrmNFComercio::mostraAcoesControle()
{
    if (!btnCriarPendencia)
        return;
    const platform::db::DataSet& nf = cabecalho();
    const int tipo = temLinha(nf) ? campoInteiro(nf, "ID_TP_MOV_ESTOQUE") : 0;
    // A pending entry or exit (3, 4) may be cancelled; one without stock
    // movement (5, 6) made pending once the document is past ABERTO.
    const bool pendente = tipo == 3 || tipo == 4;
    const bool semMovimento = tipo == 5 || tipo == 6;
    btnCriarPendencia->setVisible(semMovimento);
    btnCancelarPendencia->setVisible(pendente);
    btnCriarPendencia->setEnabled(semMovimento && campoInteiro(nf, "ID_ST_NF") > 1
                                  && (!principal() || shell::TagComponente(btnCriarPendencia) == 1));
    // The consults follow the document's model, within the group's rights.
    const bool consultas = commercial::HabilitaDetalhesNFe(operacaoMostrada());
    for (QPushButton* b : {btnDetalhesNFe, btnConsultarNfeSEFA, btnConsultarSituacaoNfe})
        b->setEnabled(consultas && (!principal() || shell::TagComponente(b) == 1));
}

void TfrmNFComercio::btnSituacaoAbertoClick()
{
    verificaDireitoSituacao(commercial::SituacaoAdministrativa::Aberto, btnAlterarSituacaoAberto);
    if (!commercial::AlteraSituacaoAberto(operacaoMostrada(), controle_->codusuario))
        return;
    if (cabecalho().state() == platform::db::DataSetState::Browse)
        cabecalho().refreshRecord();
    StatusBotoes(1);
    ConfiguraTelaNatureza();
    binder_->refresh();
}

void TfrmNFComercio::btnSituacaoImpressoClick()
{
    verificaDireitoSituacao(commercial::SituacaoAdministrativa::Impresso, btnAlterarSituacaoImpresso);
    if (!commercial::AlteraSituacaoImpresso(operacaoMostrada(), naturezaEscolhida(), controle_->codusuario))
        return;
    if (cabecalho().state() == platform::db::DataSetState::Browse)
        cabecalho().refreshRecord();
    StatusBotoes(3);
    mostraBarra(pc->currentIndex() == 0);
    ConfiguraTelaNatureza();
    binder_->refresh();
}

void TfrmNFComercio::ligaAcoesControle()
{
    auto liga = [this](QPushButton* b, std::function<void(int id)> acao) {
        connect(b, &QPushButton::clicked, this, [this, acao] {
            shell::runGuarded([this, acao] {
                const int id = operacaoMostrada();
                if (id == 0)
                    return;
                acao(id);
                if (cabecalho().state() == platform::db::DataSetState::Browse)
                    cabecalho().refreshRecord();
                binder_->refresh();
                mostraAcoesControle();
            });
        });
    };
    connect(btnAlterarSituacaoAberto, &QPushButton::clicked, this,
            [this] { shell::runGuarded([this] { btnSituacaoAbertoClick(); }); });
    connect(btnAlterarSituacaoImpresso, &QPushButton::clicked, this,
            [this] { shell::runGuarded([this] { btnSituacaoImpressoClick(); }); });
    liga(btnCriarPendencia, [this](int id) { commercial::CriaPendencia(id, controle_->codusuario); });
    liga(btnCancelarPendencia, [this](int id) {
        // The type set here is the document's own from now on: Calcular
        // keeps it and does not take the type's default back.
        const int novo = commercial::CancelaPendencia(id, controle_->codusuario);
        if (novo == 5 || novo == 6)
            it_iID_TP_MOV_ESTOQUE_CONTROLE_ALTERACAO = novo;
    });
    // ConsultaLogEventos: the changes log of table 1 on this document.
    liga(btnConsultarLogEvento, [](int id) { shell::forms::ConsultaLogEventos(1, id); });
    // btnAlterarFaseProcessoClick.
    liga(btnAlterarFaseProcesso, [this](int id) {
        // The dialog saves the phase on its own unit of work: what the header
        // holds unsaved goes first.
        const auto estado = cabecalho().state();
        if (estado == platform::db::DataSetState::Edit || estado == platform::db::DataSetState::Insert)
            salvaBarra();
        commercial::AbreTelaOperacao(QStringLiteral("TfrmAlterarFaseProcesso"), {{QStringLiteral("iidNfComercio"), id}});
    });
    // btnDetalhesNFeClick.
    liga(btnDetalhesNFe, [this](int id) {
        itAcaoNfe = QStringLiteral("detalhe");
        ImprimirDANFECancelamento = false;
        acaoNFe(commercial::acoesNFe().detalhes, id);
    });
    liga(btnConsultarNfeSEFA, [this](int id) {
        itAcaoNfe = QStringLiteral("consulta");
        ImprimirDANFECancelamento = false;
        acaoNFe(commercial::acoesNFe().consultaSite, id);
    });
    // btnConsultarSituacaoNfeClick.
    liga(btnConsultarSituacaoNfe, [this](int id) {
        itAcaoNfe = QStringLiteral("detalhe");
        ImprimirDANFECancelamento = false;
        // An authorisation or a cancellation the consult finds is carried
        // into the document by the details window; a consult that never
        // started carries nothing.
        const bool acionado = estadoImpressao.bImprimirNfeAcionado;
        const bool cancelar = bCancelarDocumento;
        estadoImpressao.bImprimirNfeAcionado = true;
        bCancelarDocumento = true;
        try {
            acaoNFe(commercial::acoesNFe().consultaSituacao, id);
        } catch (...) {
            estadoImpressao.bImprimirNfeAcionado = acionado;
            bCancelarDocumento = cancelar;
            throw;
        }
    });
    liga(btnCopiarXML, [](int id) { acaoNFe(commercial::acoesNFe().copiaXML, id); });
    // The recovery of a deleted NF-e: the window answers whether the number
    // was restored (it_bRecuperarNFeExcluida), and the document is IMPRESSO.
    liga(btnRecuperarNFeExcluida, [this](int id) {
        const auto& recupera = commercial::acoesNFe().recupera;
        if (!recupera)
            acaoNFe({}, id);
        else if (recupera(id))
            StatusBotoes(3);
    });
    // btnImprimirDuplicataClick and btnImprimirBoletoClick.
    liga(btnImprimirDuplicata, [this](int id) { commercial::ImprimeDuplicatas(id, naturezaEscolhida(), parcela); });
    liga(btnImprimirBoleto, [](int id) { commercial::AbreImpressaoBoletos(id); });
    liga(btnSugerirTextoImpressao, [this](int id) {
        const auto estado = cabecalho().state();
        if (estado == platform::db::DataSetState::Edit || estado == platform::db::DataSetState::Insert)
            salvaBarra();
        commercial::SugereTextoImpressao(id, naturezaEscolhida());
    });
}

namespace commercial::forms {

// The screens the commercial rules open by class name, the clipboard and
// the browser.
void instalaTelasOperacao()
{
    auto& t = commercial::telasOperacao();
    t.abre = [](const QString& classe, const QVariantMap& propriedades, bool modal) -> bool {
        const shell::FormFactory fabrica = shell::formFactory(classe);
        if (!fabrica)
            return false;
        TfrmMenuPrincipal* mw = frmMenuPrincipal();
        QWidget* janela = fabrica(mw);
        if (!janela)
            return false;
        if (janela->objectName().isEmpty())
            janela->setObjectName(classe.mid(1));
        for (auto it = propriedades.cbegin(); it != propriedades.cend(); ++it)
            janela->setProperty(it.key().toUtf8().constData(), it.value());
        auto* dialogo = qobject_cast<QDialog*>(janela);
        if (modal && dialogo) {
            platform::ui::execDialog(*dialogo);
            delete dialogo;
        } else if (!janela->isWindow() && mw) {
            // A screen of the main window goes into its MDI area.
            mw->AbreFilhoMDI(janela);
        } else {
            janela->setAttribute(Qt::WA_DeleteOnClose);
            janela->show();
        }
        return true;
    };
    t.mostraAberta = [](const QString& classe) { return FormularioAberto(classe, classe.mid(1), true); };
    t.areaTransferencia = [](const QString& texto) {
        if (auto* area = QGuiApplication::clipboard())
            area->setText(texto);
    };
    t.abreEndereco = [](const QString& endereco) { return QDesktopServices::openUrl(QUrl(endereco)); };
    t.ciencia = [](const QString& texto) { shell::confirmaCiencia(texto, frmMenuPrincipal()); };
}

}  // namespace commercial::forms
