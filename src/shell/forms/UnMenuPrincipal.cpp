#include "shell/forms/UnMenuPrincipal.h"

#include "platform/ui/Messages.h"
#include "shared/MainConnection.h"
#include "shared/UnFuncoes.h"
#include "shared/UnTexto.h"
#include "shell/forms/Application.h"
#include "shell/forms/FormRegistry.h"
#include "shell/PendingCalls.h"
#include "shell/UnProdutosUsuario.h"
#include "shell/UnRestricoesUsuario.h"
#include "shell/UnMenuPrincipalEntradas.h"

#include <QApplication>
#include <QDateTime>
#include <algorithm>
#include <QDialog>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPushButton>

namespace ui = platform::ui;

namespace {

TfrmMenuPrincipal* g_menuPrincipal = nullptr;

const QString kNaoDisponivel = QStringLiteral("Esta rotina ainda não está disponível nesta versão do sistema.");
const QString kTitulo = QStringLiteral("Quorvel Zodurad");

}  // namespace

TfrmMenuPrincipal* frmMenuPrincipal() { return g_menuPrincipal; }

namespace shell {

bool PodeReaproveitarFormulario(const QStringList& nomesFormularios)
{
    bool agendaAntes = false;
    for (const QString& nome : nomesFormularios) {
        const QString n = nome.toUpper();
        if (n == QLatin1String("FRMAGENDATAREFAS"))
            agendaAntes = true;
        else if (n == QLatin1String("FRMNFCOMERCIO") && agendaAntes)
            return false;
    }
    return true;
}

}  // namespace shell

TfrmMenuPrincipal::TfrmMenuPrincipal(QWidget* parent)
    : TfrmClassePrincipal(parent),
      IBT_Gen(shared::mainConnection().IBT_Gen),
      IBQ_UsuarioLogado(&IBDezeridi),
      IBQPesquisa(&IBDezeridi, &IBTransaction),
      IBQGeral(&IBDezeridi, &IBTransaction),
      IBQEstoque(&IBDezeridi, &IBTransaction),
      IBQAtualiza(&IBDezeridi, &IBTransaction),
      parametros_(&IBDezeridi, &IBTransaction)
{
    setObjectName(QStringLiteral("frmMenuPrincipal"));
    setWindowTitle(kTitulo);
    if (!g_menuPrincipal) {
        g_menuPrincipal = this;
        setFrmClassePrincipal(this);
    }
    IBQ_UsuarioLogado.setSql(QStringLiteral("select * from sis_usuario"));
    parametros_.setSql(QStringLiteral("select * from TAB_PARAMETRO"));

    btnGestaoFinanceira = new QPushButton(QStringLiteral("Gestão Financeira"), Panel6);
    btnGestaoFinanceira->setObjectName(QStringLiteral("btnGestaoFinanceira"));
    btnGestaoFinanceira->setFocusPolicy(Qt::NoFocus);
    auto* topo = static_cast<QHBoxLayout*>(Panel6->layout());
    topo->addWidget(btnGestaoFinanceira);
    topo->addStretch(1);
    connect(btnGestaoFinanceira, &QPushButton::clicked, this, [this] { shell::runGuarded([this] { AbreGestaoFinanceira(); }); });

    // The control panel fills the client area while no screen is open; its
    // contents come with the control panel itself.
    gbpainelcontrole = new QGroupBox(mdiArea->viewport());
    gbpainelcontrole->setObjectName(QStringLiteral("gbpainelcontrole"));
    gbpainelcontrole->setGeometry(25, 6, 1020, 477);
    gbpainelcontrole->lower();

    criaMenu();
    resize(1308, 596);
}

TfrmMenuPrincipal::~TfrmMenuPrincipal()
{
    if (g_menuPrincipal == this) {
        g_menuPrincipal = nullptr;
        setFrmClassePrincipal(nullptr);
    }
}

// --- the menu ------------------------------------------------------------------------------

void TfrmMenuPrincipal::criaMenu()
{
    QHash<QString, QMenu*> topos;
    for (int i = 0; i < 12; ++i) {
        const QString caption = QString::fromUtf16(shell::kMenusTopo[i]);
        QMenu* menu = nullptr;
        if (i == 0)
            menu = Arquivo1;
        else if (i == 1)
            menu = miTabelas;
        else if (i == 11)
            menu = Ajuda1;
        else {
            menu = new QMenu(caption, this);
            RxMainMenu1->insertMenu(Ajuda1->menuAction(), menu);
        }
        menusTopo_ << menu;
        topos.insert(caption, menu);
    }

    QHash<QString, QMenu*> submenus;
    std::size_t quantidade = 0;
    const shell::EntradaMenu* entradas = shell::entradasMenu(quantidade);
    for (std::size_t i = 0; i < quantidade; ++i) {
        const shell::EntradaMenu* e = &entradas[i];
        const QString menu = QString::fromUtf16(e->menu);
        const QString caminho = QString::fromUtf16(e->caminho);
        QMenu* topo = topos.value(menu);
        if (!topo)
            continue;
        // The window's own entries go before the base's exit and about entries.
        QAction* antes = topo == Arquivo1 ? Sair1 : (topo == Ajuda1 ? Sobre1 : nullptr);
        const QString chave = menu + QLatin1Char('|') + caminho;
        if (e->flags & shell::Sair) {
            acoes_.insert(chave, Sair1);
            continue;
        }
        const QStringList partes = caminho.split(QLatin1Char('|'));
        if (e->classe && qstrcmp(e->classe, "TfrmSobre") == 0) {
            Sobre1->setText(partes.last());
            acoes_.insert(chave, Sobre1);
            connect(Sobre1, &QAction::triggered, this, [this, e] { shell::runGuarded([this, e] { abreEntrada(*e); }); });
            continue;
        }
        QMenu* pai = topo;
        QString prefixo = menu;
        for (qsizetype k = 0; k + 1 < partes.size(); ++k) {
            prefixo += QLatin1Char('|') + partes[k];
            QMenu* sub = submenus.value(prefixo);
            if (!sub) {
                sub = new QMenu(partes[k], pai);
                pai->insertMenu(pai == topo ? antes : nullptr, sub);
                submenus.insert(prefixo, sub);
            }
            pai = sub;
        }
        auto* acao = new QAction(pai);
        if (partes.last() == QLatin1String("-")) {
            acao->setSeparator(true);
        } else {
            acao->setText(partes.last());
            acao->setData(e->tag);
            if (e->classe)
                acao->setObjectName(QString::fromLatin1(e->classe));
            connect(acao, &QAction::triggered, this, [this, e] { shell::runGuarded([this, e] { abreEntrada(*e); }); });
        }
        pai->insertAction(pai == topo ? antes : nullptr, acao);
        acoes_.insert(chave, acao);
    }
}

QAction* TfrmMenuPrincipal::acaoMenu(const QString& menu, const QString& caminho) const
{
    return acoes_.value(menu + QLatin1Char('|') + caminho);
}

void TfrmMenuPrincipal::HabilitaDesabilitaMenu(bool Value)
{
    for (QMenu* menu : menusTopo_)
        menu->menuAction()->setEnabled(Value);
}

bool TfrmMenuPrincipal::VerificaRestricaoCadastroProdutos()
{
    if (!VerificaRestricaoProdutosUsuario(codusuario, IBDezeridi))
        return false;
    ui::showWarning(MensagemRestricaoProdutos());
    return true;
}

// The pattern of every entry: the open screen comes forward, or the opening
// mode is set, the control panel hidden and the screen created.
void TfrmMenuPrincipal::abreEntrada(const shell::EntradaMenu& e)
{
    if ((e.flags & shell::ChecaProdutos) && VerificaRestricaoCadastroProdutos())
        return;
    if ((e.flags & shell::SomenteSuporte) && codusuario != -2) {
        ui::showError(QStringLiteral("Acesso exclusivo para a Quorvel"));
        return;
    }
    const shell::FormFactory factory = (e.classe && !(e.flags & shell::Especial))
                                           ? shell::formFactory(QString::fromLatin1(e.classe))
                                           : shell::FormFactory();
    if (!factory) {
        ui::showInfo(kNaoDisponivel);
        return;
    }
    bool criada = false;
    QPointer<QWidget> form = criaTela(QString::fromLatin1(e.classe), e.modo, criada);
    if (!form || !criada)
        return;
    if (e.flags & shell::Modal) {
        std::unique_ptr<QWidget> owned(form.data());
        if (auto* dialog = qobject_cast<QDialog*>(owned.get()))
            ui::execDialog(*dialog);
        return;
    }
    QMdiSubWindow* sub = AbreFilhoMDI(form);
    if (!form)
        return;  // the form refused itself as it showed
    if (e.flags & shell::CantoSuperiorEsquerdo)
        sub->move(0, 0);
    if (e.flags & shell::PesquisaPessoa)
        form->setProperty("it_bAbrirTelaPesquisaPessoa", true);
    if (e.flags & shell::FocoFabricante)
        if (auto* lookup = form->findChild<QWidget*>(QStringLiteral("lkFabricante")))
            lookup->setFocus();
    if (e.flags & shell::Inicializa) {
        QMetaObject::invokeMethod(form, "Inicializa");
        if (auto* data = form->findChild<QLineEdit*>(QStringLiteral("Dt_Inicial")))
            data->selectAll();
    }
    if (e.flags & shell::FichaTabelaETodos)
        if (auto* cadastro = dynamic_cast<shell::RegisterForm*>(form.data()); cadastro && cadastro->permissaoAcesso()) {
            bttFichaClick();
            bttMostrarTodosClick();
        }
}

QWidget* TfrmMenuPrincipal::criaTela(const QString& classe, const char* modo, bool& criada)
{
    criada = false;
    const shell::FormFactory factory = shell::formFactory(classe);
    if (!factory)
        return nullptr;
    const QString nome = classe.mid(1);
    if (VerificaFormAtivo(classe, nome)) {
        for (QWidget* w : listaFormularios())
            if (w->objectName().compare(nome, Qt::CaseInsensitive) == 0)
                return w;
        return nullptr;
    }
    if (modo)
        it_sConfiguracaoAberturaTela = QString::fromLatin1(modo);
    gbpainelcontrole->setVisible(false);
    QWidget* form = factory(this);
    if (!form)
        return nullptr;
    if (form->objectName().isEmpty())
        form->setObjectName(nome);
    criada = true;
    return form;
}

QWidget* TfrmMenuPrincipal::AbreTelaRegistrada(const QString& classe, const char* modo)
{
    bool criada = false;
    QPointer<QWidget> form = criaTela(classe, modo, criada);
    if (form && criada)
        AbreFilhoMDI(form);
    return form;  // null when the screen refused itself as it showed
}

void TfrmMenuPrincipal::AbreGestaoFinanceira()
{
    static const shell::EntradaMenu gestao{u"Financeiro", u"Gestão Financeira", "TfrmSelecionarFormaPagto", nullptr, 0, 0};
    abreEntrada(gestao);
}

// --- open-or-focus -----------------------------------------------------------------------------

QList<QWidget*> TfrmMenuPrincipal::listaFormularios() const
{
    QList<QWidget*> forms;
    const QList<QMdiSubWindow*> subs = mdiArea->subWindowList(QMdiArea::StackingOrder);
    for (auto it = subs.crbegin(); it != subs.crend(); ++it)
        if (QWidget* w = (*it)->widget())
            forms << w;
    return forms;
}

bool TfrmMenuPrincipal::VerificaFormAtivo(const QString& classe, const QString& nome)
{
    Q_UNUSED(classe);
    const QList<QWidget*> forms = listaFormularios();
    QStringList nomes;
    for (QWidget* w : forms)
        nomes << w->objectName();
    bool result = false;
    qsizetype posicao = -1;
    for (qsizetype i = 0; i < forms.size(); ++i)
        if (nomes[i].toUpper() == nome.toUpper()) {
            result = shell::PodeReaproveitarFormulario(nomes);
            posicao = i;
        }
    if (result) {
        QWidget* form = forms[posicao];
        if (auto* sub = qobject_cast<QMdiSubWindow*>(form->parentWidget())) {
            if (sub->isMinimized())
                sub->showNormal();
            sub->show();
            sub->raise();
            mdiArea->setActiveSubWindow(sub);
        }
        form->show();
    }
    return result;
}

// --- show, activation, resize, close -------------------------------------------------------------

void TfrmMenuPrincipal::leParametros()
{
    parametros_.close();
    parametros_.open();
}

void TfrmMenuPrincipal::FormShow()
{
    TfrmClassePrincipal::FormShow();
    if (terminarSolicitado())
        return;
    it_iidLogLogin = contextoLogin().idLogLogin;
    bMostrarMensagemDocumentosPendentes = true;
    iIdGrid = -1;
    iIdGridProdutos = -1;
    leParametros();

    if (!contextoLogin().RestricaoFinanceiro.isEmpty())
        DefineSqlFinanceiroUsuario(QStringLiteral("Select mf.* from mov_financeiro mf where ")
                                          + contextoLogin().RestricaoFinanceiro);
    AtualizaNaturezasUsuario(codusuario);
    AplicaRestricaoProdutosLookUp(codusuario);

    auto texto = [this](const char* coluna) { return parametros_.fieldByName(QString::fromLatin1(coluna)).asString().trimmed(); };
    sMascaraQuantidade = texto("FM_MASCARA_QUANTIDADE");
    sMascaraQuantidadeServ = texto("FM_MASCARA_QTDE_SERV");
    sMascaraValor = texto("FM_MASCARA_VALOR");
    sUsarEnter = texto("ST_USAR_ENTER");
    shared::CategoryNames& nomes = shared::categoryNames();
    nomes.NomeCategoriaCliente = texto("NM_CT_CLIENTE");
    nomes.NomeCategoriaFornecedor = texto("NM_CT_FORNECEDOR");
    nomes.NomeCategoriaFabricante = texto("NM_CT_FABRICA");
    nomes.NomeCategoriaTransportadora = texto("NM_CT_TRANSPORT");
    nomes.NomeCategoriaNossaEmpresa = texto("NM_CT_EMPRESA");
    nomes.NomeCategoriaFuncionario = texto("NM_CT_FUNCIONARIO");
    nomes.NomeCategoriaVendedor = texto("NM_CT_REPRESENT");
    nomes.NomeCategoriaOutros = texto("NM_CT_OUTROS");
    nomes.NomeCategoriaOutros_2 = texto("NM_CT_OUTROS_2");
    nomes.NomeCategoriaOutros_3 = texto("NM_CT_OUTROS_3");
    nomes.NomeCategoriaOutros_4 = texto("NM_CT_OUTROS_4");
    nomes.NomeCategoriaOutros_5 = texto("NM_CT_OUTROS_5");
    nomes.NomeCategoriaOutros_6 = texto("NM_CT_OUTROS_6");
    nomes.NomeCategoriaOutros_7 = texto("NM_CT_OUTROS_7");
    nomes.NomeCategoriaOutros_8 = texto("NM_CT_OUTROS_8");
    nomes.NomeCategoriaOutros_9 = texto("NM_CT_OUTROS_9");
    nomes.NomeSituacao = texto("NM_ST_PESSOA");
    nomes.NomeGrupo = texto("NM_GR_PESSOA");
    nomes.NomeSupervisor = texto("DS_SUPERVISOR");

    // The report by manufacturer follows the configured category name.
    for (QAction* acao : menusTopo_[3]->actions())
        if (!acao->menu() && !acao->isSeparator() && acao->data().toInt() == 1) {
            acao->setText(QStringLiteral("Relatório de produtos por ") + NomeCategoriaPessoa(QStringLiteral("Fabricante")));
            break;
        }

    PainelControle();
    shell::ExecutaAssistente(codusuario);
    it_sConfiguracaoAberturaTela = QStringLiteral("INC");
    formShowDone_ = true;
    if (isActiveWindow())
        FormActivate();
}

bool TfrmMenuPrincipal::event(QEvent* event)
{
    // Activation runs when the user comes back to the program, not when one
    // of its own dialogs (the reminder below, say) hands the focus back.
    if (event->type() == QEvent::WindowDeactivate) {
        saidaInterna_ = QApplication::activeWindow() != nullptr;
    } else if (event->type() == QEvent::WindowActivate) {
        if (saidaInterna_)
            saidaInterna_ = false;
        else
            shell::runGuarded([this] { FormActivate(); });
    }
    return TfrmClassePrincipal::event(event);
}

void TfrmMenuPrincipal::FormActivate()
{
    if (!formShowDone_ || terminarSolicitado())
        return;
    // The daily export comes before the day's first commercial operation.
    if (parametros_.isOpen() && parametros_.fieldByName(QStringLiteral("ST_EXPORTAR_DIARIAMENTE")).asString() == QLatin1String("S")
        && QDateTime(QDate::currentDate(), QTime(0, 0)) > parametros_.fieldByName(QStringLiteral("DH_ULTIMA_EXPORTACAO")).asDateTime()) {
        AbreConsulta(IBQ_Gen, QStringLiteral(" select count(*) as qtde from mov_nf_comercio where dt_saida_entrada >= '")
                                  + QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")) + QLatin1Char('\''));
        if (IBQ_Gen.fieldByName(QStringLiteral("qtde")).asInteger() == 0)
            ui::showWarning(QStringLiteral("Antes de lançar qualquer Operação Comercial execute a exportação de Operações Diárias."));
    }
    setWindowTitle(kTitulo);
    shell::AjustarHorarioVeraoAutomatico();
    leParametros();
    FormResize();
    if (!isMaximized())
        showMaximized();
    CarregaRestricaoFinanceiraUsuario(codusuario, shell::userDataRestrictions().restricaoFinanceira);
}

void TfrmMenuPrincipal::resizeEvent(QResizeEvent* event)
{
    TfrmClassePrincipal::resizeEvent(event);
    FormResize();
}

void TfrmMenuPrincipal::FormResize()
{
    if (gbpainelcontrole)
        gbpainelcontrole->resize(gbpainelcontrole->width(), std::max(0, height() - 165));
}

// The control panel's contents (to-do list, pending tasks, quick search)
// come with the control panel; nothing to refresh yet.
void TfrmMenuPrincipal::PainelControle() {}

void TfrmMenuPrincipal::setControlPanelVisible(bool visible)
{
    if (gbpainelcontrole)
        gbpainelcontrole->setVisible(visible);
}

void TfrmMenuPrincipal::FormClose()
{
    TfrmClassePrincipal::FormClose();
    shell::runGuarded([this] { IBDezeridi.disconnect(); });
    solicitaTermino();
}

// --- record moves --------------------------------------------------------------------------------

void TfrmMenuPrincipal::segueMovimento(bool seguinte)
{
    QWidget* ativo = ActiveMDIChild();
    for (QWidget* form : listaFormularios())
        if (form == ativo && form->objectName().toUpper() == QLatin1String("FRMNFCOMERCIO"))
            if (auto* seguidor = dynamic_cast<shell::FollowsRecordMoves*>(form))
                seguidor->registroMovido(seguinte);
}

void TfrmMenuPrincipal::bttPrimeiroClick()
{
    TfrmClassePrincipal::bttPrimeiroClick();
    segueMovimento(false);
}

void TfrmMenuPrincipal::bttAnteriorClick()
{
    TfrmClassePrincipal::bttAnteriorClick();
    segueMovimento(false);
}

void TfrmMenuPrincipal::bttSeguinteClick()
{
    TfrmClassePrincipal::bttSeguinteClick();
    segueMovimento(true);
}

void TfrmMenuPrincipal::bttUltimoClick()
{
    TfrmClassePrincipal::bttUltimoClick();
    segueMovimento(false);
}
