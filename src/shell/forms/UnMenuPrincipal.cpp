#include "shell/forms/UnMenuPrincipal.h"

#include "shell/forms/Aberturas.h"
#include "shell/forms/BotoesTela.h"

#include "platform/ui/Messages.h"
#include "shared/MainConnection.h"
#include "shared/UnFuncoes.h"
#include "shared/UnTexto.h"
#include "shared/UnTutorial.h"
#include "shell/forms/Application.h"
#include "shell/forms/FormRegistry.h"
#include "shell/PendingCalls.h"
#include "shared/UnPastaServidor.h"
#include "shared/UnShell.h"
#include "shared/UnWeb.h"
#include "shell/UnAtualizacao.h"
#include "shell/forms/UnConfirmaAtualz.h"
#include "shell/forms/UnDireitos.h"
#include "shell/UnProdutosUsuario.h"
#include "shell/UnRestricoesUsuario.h"
#include "shell/UnMenuPrincipal.h"
#include "shell/UnMenuPrincipalEntradas.h"
#include "shell/UnPainelControle.h"
#include "shell/forms/UnBuscaRapida.h"
#include "platform/ui/DataSetModel.h"
#include "shared/UnDatas.h"
#include "shared/UnSeleciona.h"

#include <QApplication>
#include <QComboBox>
#include <QDateTime>
#include <algorithm>
#include <QDialog>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QTableView>
#include <QToolButton>
#include <QImage>
#include <QPixmap>
#include <QStyle>
#include <QVBoxLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QFile>
#include <QProcess>
#include <QScreen>
#include <QTimer>
#include <QUrl>

namespace ui = platform::ui;

namespace {

TfrmMenuPrincipal* g_menuPrincipal = nullptr;

const QString kTitulo = QStringLiteral("Quorvel Zodurad");
// The logo's room in the panel's header; a larger picture is shrunk to it.
constexpr QSize kLogoPainel(220, 90);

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
      IBQ_Fazer(&IBDezeridi, &IBTransaction),
      IBQ_TarefasPendentes(&IBDezeridi, &IBTransaction),
      parametros_(&IBDezeridi, &IBTransaction)
{
    setObjectName(QStringLiteral("frmMenuPrincipal"));
    setWindowTitle(kTitulo);
    if (!g_menuPrincipal) {
        g_menuPrincipal = this;
        setFrmClassePrincipal(this);
    }
    IBQ_UsuarioLogado.setSql(shell::sqlUsuarioLogado());
    parametros_.setSql(shell::sqlParametros());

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
    criaPainel();

    criaMenu();
    AtualizaLancadores();
    timerMonitor_ = new QTimer(this);
    timerMonitor_->setInterval(1000);
    connect(timerMonitor_, &QTimer::timeout, this, [this] { shell::runGuarded([this] { VerificaMonitorComissao(); }); });
    resize(1308, 596);
    cabeNaTela();
}

TfrmMenuPrincipal::~TfrmMenuPrincipal()
{
    // The menus go before the area's last activation signal.
    if (mdiArea)
        disconnect(mdiArea, nullptr, this, nullptr);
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

    titulosMenu();
    connect(mdiArea, &QMdiArea::subWindowActivated, this, [this] { titulosMenu(); });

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

void TfrmMenuPrincipal::titulosMenu()
{
    // With no screen open every top menu has its Alt key, one letter each.
    // A screen open takes the Alt keys for its own controls and key
    // handling: the bar keeps only its first and last menu's, and the
    // others are reached from them with the arrows.
    static const char16_t* const kTitulosTopo[12] = {
        u"&Arquivo",    u"&Tabelas",       u"&Pessoas",        u"Pr&odutos e Serviços", u"&Comércio",      u"T&ransporte",
        u"&Estoque",    u"&Financeiro",    u"Contas Corre&ntes", u"&Utilitários",       u"A&dministrador", u"A&juda"};
    const bool semTela = mdiArea->subWindowList().isEmpty();
    for (qsizetype i = 0; i < menusTopo_.size() && i < 12; ++i) {
        const QString titulo = QString::fromUtf16(semTela ? kTitulosTopo[i] : shell::kMenusTopo[i]);
        if (menusTopo_[i]->title() != titulo)
            menusTopo_[i]->setTitle(titulo);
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
    if (e.flags & shell::Especial) {
        abreEntradaEspecial(QString::fromUtf16(e.caminho));
        return;
    }
    const shell::FormFactory factory = (e.classe && !(e.flags & shell::Especial))
                                           ? shell::formFactory(QString::fromLatin1(e.classe))
                                           : shell::FormFactory();
    if (!factory) {
        // A menu entry whose screen no area has registered.
        shell::forms::AvisaRotinaIndisponivel();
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
    if (e.flags & (shell::PesquisaPessoa | shell::FocoFabricante | shell::Inicializa))
        if (auto* pelaEntrada = dynamic_cast<shell::AbertaPeloMenu*>(form.data()))
            pelaEntrada->abertaPeloMenu();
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
    // A screen already open is only brought forward and never reads the
    // request made for this opening: the next screen opened must not take it.
    if (!criada)
        ProcuraRegistro.clear();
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
    AplicaParametros();
    DefineRestricaoFinanceiroUsuario(contextoLogin().RestricaoFinanceiro);
    AtualizaNaturezasUsuario(codusuario);
    AplicaRestricaoProdutosLookUp(codusuario);

    PainelControle();
    ::ExecutaAssistente(codusuario);
    AtualizaLancadores();
    it_sConfiguracaoAberturaTela = QStringLiteral("INC");
    formShowDone_ = true;
    if (isActiveWindow())
        FormActivate();
}

void TfrmMenuPrincipal::AplicaParametros()
{
    leParametros();
    MostraLogotipo();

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
    // The daily export comes before the day's first commercial operation;
    // the mark is read afresh, so a run just made clears the reminder.
    leParametros();
    if (parametros_.isOpen() && parametros_.fieldByName(QStringLiteral("ST_EXPORTAR_DIARIAMENTE")).asString() == QLatin1String("S")
        && QDateTime(shared::hoje(), QTime(0, 0)) > parametros_.fieldByName(QStringLiteral("DH_ULTIMA_EXPORTACAO")).asDateTime()) {
        if (shell::operacoesComerciaisDesde(shared::mainConnection().IBT_Gen, shared::hoje()) == 0)
            ui::showWarning(QStringLiteral("Antes de lançar qualquer Operação Comercial execute a exportação de Operações Diárias."));
    }
    setWindowTitle(kTitulo);
    shell::AjustarHorarioVeraoAutomatico();
    leParametros();
    FormResize();
    if (!isMaximized())
        showMaximized();
    // Without a window manager nobody honours the maximised state: the window
    // takes the screen's free area itself.
    cabeNaTela(true);
    CarregaRestricaoFinanceiraUsuario(codusuario, shell::userDataRestrictions().restricaoFinanceira);
}

void TfrmMenuPrincipal::cabeNaTela(bool ocupaTudo)
{
    QScreen* tela = screen() ? screen() : QGuiApplication::primaryScreen();
    if (!tela)
        return;
    const QRect area = tela->availableGeometry();
    // The frame the window manager adds (none without one) stays inside too.
    const QMargins moldura(geometry().left() - frameGeometry().left(), geometry().top() - frameGeometry().top(),
                           frameGeometry().right() - geometry().right(), frameGeometry().bottom() - geometry().bottom());
    const QRect livre = area.marginsRemoved(moldura);
    setMinimumSize(0, 0);
    if (ocupaTudo) {
        if (geometry() != livre)
            setGeometry(livre);
        return;
    }
    QRect r = geometry();
    r.setSize(r.size().boundedTo(livre.size()));
    if (!livre.contains(r))
        r.moveTopLeft(livre.topLeft());
    setGeometry(r);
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

// --- the control panel -------------------------------------------------------------------------

void TfrmMenuPrincipal::criaPainel()
{
    auto* painel = new QVBoxLayout(gbpainelcontrole);
    auto rotulo = [this](const char* nome, bool negrito) {
        auto* l = new QLabel(gbpainelcontrole);
        l->setObjectName(QString::fromLatin1(nome));
        if (negrito) {
            QFont f = l->font();
            f.setBold(true);
            l->setFont(f);
        }
        return l;
    };
    lblUsuario = rotulo("lblUsuario", true);
    lblDiaSemana = rotulo("lblDiaSemana", true);
    lblMensagem = rotulo("lblMensagem", false);
    bttMensagem = new QPushButton(QStringLiteral("Ler as Mensagens"), gbpainelcontrole);
    bttMensagem->setObjectName(QStringLiteral("bttMensagem"));
    BtnCorreioInterno = new QPushButton(QStringLiteral("Correio Interno"), gbpainelcontrole);
    BtnCorreioInterno->setObjectName(QStringLiteral("BtnCorreioInterno"));
    lblMensagem->hide();
    bttMensagem->hide();
    DBImage1 = new QLabel(gbpainelcontrole);
    DBImage1->setObjectName(QStringLiteral("DBImage1"));
    DBImage1->setAlignment(Qt::AlignCenter);
    DBImage1->hide();
    Image1 = new QToolButton(gbpainelcontrole);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setIcon(style()->standardIcon(QStyle::SP_MessageBoxQuestion));
    Image1->setIconSize(QSize(32, 32));
    Image1->setAutoRaise(true);
    Image1->setToolTip(QStringLiteral("TUTORIAL - Tela inicial do sistema"));
    auto* cabecalho = new QHBoxLayout;
    cabecalho->addWidget(DBImage1);
    auto* saudacao = new QVBoxLayout;
    saudacao->addWidget(lblUsuario);
    saudacao->addWidget(lblDiaSemana);
    auto* mensagens = new QHBoxLayout;
    mensagens->addWidget(lblMensagem);
    mensagens->addWidget(bttMensagem);
    mensagens->addWidget(BtnCorreioInterno);
    mensagens->addStretch(1);
    saudacao->addLayout(mensagens);
    cabecalho->addLayout(saudacao, 1);
    cabecalho->addWidget(Image1, 0, Qt::AlignTop);
    painel->addLayout(cabecalho);

    // The to-do list on the left; the quick search and the tasks or the
    // search results on the right.
    auto* corpo = new QHBoxLayout;
    RxDBGrid1 = new QTableView(gbpainelcontrole);
    RxDBGrid1->setObjectName(QStringLiteral("RxDBGrid1"));
    RxDBGrid1->verticalHeader()->hide();
    RxDBGrid1->horizontalHeader()->setStretchLastSection(true);
    platform::db::FieldDef opcao;
    opcao.name = QStringLiteral("DS_OPCAO");
    opcao.displayLabel = QStringLiteral("O que você gostaria de fazer?");
    opcao.size = 50;
    IBQ_Fazer.addField(opcao);
    for (const char* oculto : {"NM_FORM", "ID_MENU_FAZER"}) {
        platform::db::FieldDef d;
        d.name = QString::fromLatin1(oculto);
        d.visible = false;
        IBQ_Fazer.addField(d);
    }
    IBQ_Fazer.objectName = QStringLiteral("IBQ_Fazer");
    auto* dsFazer = new platform::db::DataSource(this);
    dsFazer->setDataSet(&IBQ_Fazer);
    modeloFazer = new platform::ui::DataSetModel(dsFazer, this);
    modeloFazer->attach(RxDBGrid1);
    modeloFazer->setRowColour([](const platform::ui::DataSetModel& m, int row) {
        return shell::CorAtalho(m.value(row, QStringLiteral("DS_OPCAO")).toString());
    });
    RxDBGrid1->setFixedWidth(300);
    corpo->addWidget(RxDBGrid1);

    auto* direita = new QVBoxLayout;
    GroupBox1 = new QWidget(gbpainelcontrole);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    auto* area = new QVBoxLayout(GroupBox1);
    Label6 = new QLabel(GroupBox1);
    Label6->setObjectName(QStringLiteral("Label6"));
    area->addWidget(Label6);
    areaTarefas = new QWidget(GroupBox1);
    auto* tarefas = new QVBoxLayout(areaTarefas);
    tarefas->setContentsMargins(0, 0, 0, 0);
    DBGrid2 = new QTableView(areaTarefas);
    DBGrid2->setObjectName(QStringLiteral("DBGrid2"));
    DBGrid2->verticalHeader()->hide();
    auto campo = [this](const char* nome, const char* titulo, platform::db::FieldType tipo, bool visivel,
                        platform::db::FieldKind tipoCampo = platform::db::FieldKind::Data) {
        platform::db::FieldDef d;
        d.name = QString::fromLatin1(nome);
        d.displayLabel = titulo ? QString::fromUtf8(titulo) : QString();
        d.type = tipo;
        d.visible = visivel;
        d.kind = tipoCampo;
        IBQ_TarefasPendentes.addField(d);
    };
    using platform::db::FieldType;
    campo("DT_AVISO", "Avisar Dia", FieldType::Date, true);
    campo("Situacao", "Situação", FieldType::VarChar, true, platform::db::FieldKind::Calculated);
    campo("DS_TAREFA", "Tarefa", FieldType::VarChar, true);
    campo("NM_PESSOA", "Referente à Pessoa", FieldType::VarChar, true);
    campo("ID_TAREFA", nullptr, FieldType::Integer, false);
    campo("ID_PESSOA", nullptr, FieldType::Integer, false);
    campo("DH_INICIO", nullptr, FieldType::Timestamp, false);
    campo("ID_USUARIO_AVISO", nullptr, FieldType::Integer, false);
    IBQ_TarefasPendentes.objectName = QStringLiteral("IBQ_TarefasPendentes");
    IBQ_TarefasPendentes.OnCalcFields = [](platform::db::DataSet& d) {
        d.setFieldValue(QStringLiteral("Situacao"),
                        shell::SituacaoTarefa(!d.fieldByName(QStringLiteral("DH_INICIO")).isNull(),
                                              d.fieldByName(QStringLiteral("DT_AVISO")).asDate(), shared::hoje()));
    };
    IBQ_TarefasPendentes.AfterScroll = [this](platform::db::DataSet& d) {
        if (!DBGrid2->isVisible() && !areaTarefas->isVisible())
            return;
        const int pessoa = d.fieldByName(QStringLiteral("ID_PESSOA")).asInteger();
        iIdGrid = pessoa != 0 ? pessoa : -1;
    };
    auto* dsTarefas = new platform::db::DataSource(this);
    dsTarefas->setDataSet(&IBQ_TarefasPendentes);
    modeloTarefas = new platform::ui::DataSetModel(dsTarefas, this);
    modeloTarefas->attach(DBGrid2);
    tarefas->addWidget(DBGrid2, 1);
    Btn_IncluirTarefa = new QPushButton(QStringLiteral("Incluir Nova Tarefa"), areaTarefas);
    Btn_IncluirTarefa->setObjectName(QStringLiteral("Btn_IncluirTarefa"));
    Btn_IncluirTarefa->setToolTip(QStringLiteral("Incluir nova Tarefa"));
    tarefas->addWidget(Btn_IncluirTarefa, 0, Qt::AlignLeft);
    buscaRapida = new TfrmBuscaRapida(this, areaTarefas, Label6, gbpainelcontrole);
    area->addWidget(areaTarefas, 1);
    area->addWidget(buscaRapida->resultado, 1);
    direita->addWidget(buscaRapida->Panel2);
    direita->addWidget(GroupBox1, 1);
    corpo->addLayout(direita, 1);
    painel->addLayout(corpo, 1);

    auto guarda = [this](void (TfrmMenuPrincipal::*acao)()) {
        return [this, acao] { shell::runGuarded([this, acao] { (this->*acao)(); }); };
    };
    connect(RxDBGrid1, &QTableView::clicked, this, guarda(&TfrmMenuPrincipal::RxDBGrid1CellClick));
    connect(DBGrid2, &QTableView::doubleClicked, this, guarda(&TfrmMenuPrincipal::DBGrid2DblClick));
    connect(Btn_IncluirTarefa, &QPushButton::clicked, this, guarda(&TfrmMenuPrincipal::Btn_IncluirTarefaClick));
    connect(bttMensagem, &QPushButton::clicked, this, guarda(&TfrmMenuPrincipal::BtnMensagemRecebidaClick));
    connect(BtnCorreioInterno, &QPushButton::clicked, this, guarda(&TfrmMenuPrincipal::BtnCorreioInternoClick));
    connect(Image1, &QToolButton::clicked, this, [] { AbreTutorialFormulario(QStringLiteral("frmMenuPrincipal"), 2); });
}

void TfrmMenuPrincipal::MostraLogotipo()
{
    const auto logo = parametros_.fieldByName(QStringLiteral("LOGO_EMPRESA"));
    const QImage imagem = logo.isNull() ? QImage() : QImage::fromData(logo.asBytes());
    // A logo that is no picture leaves the panel without one.
    if (imagem.isNull()) {
        DBImage1->clear();
        DBImage1->hide();
        return;
    }
    DBImage1->setPixmap(QPixmap::fromImage(imagem.scaled(kLogoPainel, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
    DBImage1->show();
}

void TfrmMenuPrincipal::PainelControle()
{
    if (!IBDezeridi.connected())
        return;
    leParametros();
    const shell::UsuarioPainel usuario = shell::LeUsuarioPainel(codusuario, IBDezeridi);
    buscaRapida->AjustaColunasPreco(usuario.cdPreco1, usuario.cdPreco2, sMascaraValor);
    const QDateTime agora = shared::agoraEmpresa();
    lblUsuario->setText(shell::Saudacao(agora.time()) + usuario.nmAcesso);
    lblDiaSemana->setText(TextoDataExtenso(agora.date()));

    const QString mensagens = shell::LinhaMensagens(shell::ContaMensagensNaoLidas(codusuario, IBDezeridi));
    lblMensagem->setText(mensagens);
    lblMensagem->setVisible(!mensagens.isEmpty());
    bttMensagem->setVisible(!mensagens.isEmpty());

    if (shell::PreparaAtalhos(IBQ_Fazer, usuario, static_cast<bool>(shell::formFactory(QStringLiteral("TfrmSugestaoCompra")))))
        IBQ_Fazer.open();
    if (shell::PreparaTarefasPendentes(IBQ_TarefasPendentes, codusuario, usuario, agora.date())) {
        IBQ_TarefasPendentes.open();
        IBQ_TarefasPendentes.fetchAll();
    }
    if (areaTarefas->isVisibleTo(gbpainelcontrole))
        Label6->setText(shell::LinhaTarefas(IBQ_TarefasPendentes.active() ? IBQ_TarefasPendentes.recordCount() : 0));
    if (buscaRapida->edtCliente->isVisible() && buscaRapida->edtCliente->isEnabled())
        buscaRapida->edtCliente->setFocus();
}

QWidget* TfrmMenuPrincipal::abreComoMenu(const QString& classe)
{
    std::size_t n = 0;
    const shell::EntradaMenu* entradas = shell::entradasMenu(n);
    for (std::size_t i = 0; i < n; ++i)
        if (entradas[i].classe && classe == QLatin1String(entradas[i].classe)) {
            const QString nome = classe.mid(1);
            abreEntrada(entradas[i]);
            // The screen the entry opened: by its name or, for a screen
            // named apart from its class (the cash book is
            // "frmParRelLivroCaixa"), by its class.
            QWidget* ativa = ActiveMDIChild();
            const bool aberta = ativa
                                && (ativa->objectName().compare(nome, Qt::CaseInsensitive) == 0
                                    || classe == QLatin1String(ativa->metaObject()->className()));
            return aberta ? ativa : nullptr;
        }
    // A screen without a menu entry opens as the plain pattern does.
    if (!shell::formFactory(classe)) {
        // A screen class no area has registered.
        shell::forms::AvisaRotinaIndisponivel();
        return nullptr;
    }
    return AbreTelaRegistrada(classe);
}

namespace {

// What a shortcut opens (the form class of its menu entry). The screen takes
// the panel's person and product itself (shell::AbertaPeloPainel).
struct Atalho {
    const char* nmForm;
    const char* classe;
};

const Atalho kAtalhos[] = {
    {"frmCadastroPessoas", "TfrmCadastroPessoas"},
    {"frmConsultarHistoricoFinanceiro", "TfrmConsultarHistoricoFinanceiro"},
    {"frmCadastroProdutos", "TfrmCadastroProdutos"},
    {"frmConsultarPrecoProduto", "TfrmConsultarPrecoProduto"},
    {"frmCadastroCheque", "TfrmCadastroCheque"},
    {"frmAgendaTarefas", "TfrmAgendaTarefas"},
    {"frmRegistroOcorrencias", "TfrmRegistroOcorrencias"},
    {"frmNFComercio", "TfrmNFComercio"},
    {"frmParRelFluxoCaixaPrevisto", "TfrmParRelFluxoCaixaPrevisto"},
    {"frmParRelLivroCaixa", "TfrmParRelMovFinanceiro"},
    {"frmConsultaSaldoContasCorrentes", "TfrmConsultaSaldoContasCorrentes"},
    {"frmMovimentoFinanceiro", "TfrmMovimentoFinanceiro"},
    {"frmConsultarHistoricoMovimento", "TfrmConsultarHistoricoMovimento"},
    {"frmParRelPessoas", "TfrmParRelPessoas"},
    {"frmParRelProdutos", "TfrmParRelProdutos"},
    {"frmParRelPosicaoEstoque", "TfrmParRelPosicaoEstoque"},
    {"frmParRelatorioEntradaSaida", "TfrmParRelatorioEntradaSaida"},
    {"frmParRelContasAPagar", "TfrmParRelContasAPagar"},
    {"frmParRelContasAReceber", "TfrmParRelContasAReceber"},
    {"frmParRelContasPagas", "TfrmParRelContasPagas"},
    {"frmParRelContasRecebidas", "TfrmParRelContasRecebidas"},
    {"frmParRelCheque", "TfrmParRelCheque"},
    {"frmMovimentoContas", "TfrmMovimentoContas"},
    {"frmParRelMovimentoContaCorrente", "TfrmParRelMovimentoContaCorrente"},
    {"frmParRelExtratoContaCorrente", "TfrmParRelExtratoContaCorrente"},
    {"frmParRelEtiquetaProduto", "TfrmParRelEtiquetaProduto"},
    {"frmPesquisaOperacaoComercial", "TfrmPesquisaOperacaoComercial"},
    {"frmRegistroPesagem", "TfrmRegistroPesagem"},
    {"frmSelecionarFormaPagto", "TfrmSelecionarFormaPagto"},
    // The purchase suggestion has no plain menu entry: the shortcut opens its
    // screen when one is registered and is hidden otherwise.
    {"frmSugestaoCompra", "TfrmSugestaoCompra"},
};

// The panel's choice handed to the screen a shortcut opened.
void entregaEscolha(QWidget* tela, const shell::EscolhaPainel& escolha)
{
    if (auto* aberta = dynamic_cast<shell::AbertaPeloPainel*>(tela))
        aberta->recebeEscolhaPainel(escolha);
}

}  // namespace

void TfrmMenuPrincipal::RxDBGrid1CellClick()
{
    if (!IBQ_Fazer.active() || IBQ_Fazer.isEmpty())
        return;
    const QString nmForm = IBQ_Fazer.fieldByName(QStringLiteral("NM_FORM")).asString();
    const Atalho* atalho = nullptr;
    for (const Atalho& a : kAtalhos)
        if (nmForm == QLatin1String(a.nmForm))
            atalho = &a;
    if (!atalho)
        return;
    shell::EscolhaPainel escolha;
    escolha.pessoa = iIdGrid;
    escolha.produto = iIdGridProdutos;
    escolha.opcao = IBQ_Fazer.fieldByName(QStringLiteral("DS_OPCAO")).asString();
    escolha.idMenu = IBQ_Fazer.fieldByName(QStringLiteral("ID_MENU_FAZER")).asInteger();
    const QString classe = QString::fromLatin1(atalho->classe);
    if (nmForm == QLatin1String("frmMovimentoContas")) {
        if (!shell::formFactory(classe)) {
            shell::forms::AvisaRotinaIndisponivel();
            return;
        }
        // An open screen only comes forward: the person goes to a new one.
        bool criada = false;
        QWidget* tela = criaTela(classe, "INC", criada);
        if (tela && criada) {
            AbreFilhoMDI(tela);
            entregaEscolha(tela, escolha);
        }
        return;
    }
    if (nmForm == QLatin1String("frmSelecionarFormaPagto")) {
        AbreGestaoFinanceira();
        return;
    }
    QWidget* tela = abreComoMenu(classe);
    if (!tela)
        return;  // refused, not built, or abandoned by its entry
    if (nmForm == QLatin1String("frmCadastroPessoas"))
        bttIncluirClick();
    else
        entregaEscolha(tela, escolha);
}

QWidget* TfrmMenuPrincipal::AbreRegistro(const QString& classe, const QString& campo, int id, bool checaProdutos)
{
    if (checaProdutos && VerificaRestricaoCadastroProdutos())
        return nullptr;
    if (!shell::formFactory(classe)) {
        shell::forms::AvisaRotinaIndisponivel();
        return nullptr;
    }
    if (VerificaFormAtivo(classe, classe.mid(1)))
        return nullptr;
    ProcuraRegistro = campo + QLatin1Char(',') + QString::number(id);
    return AbreTelaRegistrada(classe);
}

shell::PesquisaSql TfrmMenuPrincipal::AbrePesquisaAvancada(const QString& classe)
{
    const shell::FormFactory factory = shell::formFactory(classe);
    if (!factory) {
        shell::forms::AvisaRotinaIndisponivel();
        return {};
    }
    std::unique_ptr<QWidget> tela(factory(this));
    auto* dialogo = qobject_cast<QDialog*>(tela.get());
    auto* pesquisa = dynamic_cast<shell::PesquisaAvancada*>(tela.get());
    if (!dialogo || !pesquisa)
        return {};
    ui::execDialog(*dialogo);
    return pesquisa->pesquisaFeita();
}

void TfrmMenuPrincipal::DBGrid2DblClick()
{
    if (VerificaFormAtivo(QStringLiteral("TfrmAgendaTarefas"), QStringLiteral("frmAgendaTarefas")))
        return;
    if (!shell::formFactory(QStringLiteral("TfrmAgendaTarefas"))) {
        shell::forms::AvisaRotinaIndisponivel();
        return;
    }
    if (IBQ_TarefasPendentes.active() && !IBQ_TarefasPendentes.isEmpty()
        && !IBQ_TarefasPendentes.fieldByName(QStringLiteral("ID_TAREFA")).isNull())
        ProcuraRegistro = QStringLiteral("id_tarefa,")
                          + QString::number(IBQ_TarefasPendentes.fieldByName(QStringLiteral("ID_TAREFA")).asInteger());
    AbreTelaRegistrada(QStringLiteral("TfrmAgendaTarefas"));
}

void TfrmMenuPrincipal::Btn_IncluirTarefaClick()
{
    if (!shell::formFactory(QStringLiteral("TfrmAgendaTarefas"))) {
        shell::forms::AvisaRotinaIndisponivel();
        return;
    }
    AbreTelaRegistrada(QStringLiteral("TfrmAgendaTarefas"));
}

void TfrmMenuPrincipal::BtnMensagemRecebidaClick()
{
    if (VerificaFormAtivo(QStringLiteral("TfrmCorreioInterno"), QStringLiteral("frmCorreioInterno")))
        return;
    const shell::FormFactory factory = shell::formFactory(QStringLiteral("TfrmCorreioInterno"));
    if (!factory) {
        shell::forms::AvisaRotinaIndisponivel();
        return;
    }
    ProcuraRegistro = QStringLiteral("id_destinatario,") + QString::number(codusuario);
    if (auto* correio = dynamic_cast<shell::CorreioRecebido*>(AbreTelaRegistrada(QStringLiteral("TfrmCorreioInterno"))))
        correio->CorreioInterno();
}

void TfrmMenuPrincipal::BtnCorreioInternoClick()
{
    if (!shell::formFactory(QStringLiteral("TfrmCorreioInterno"))) {
        shell::forms::AvisaRotinaIndisponivel();
        return;
    }
    AbreTelaRegistrada(QStringLiteral("TfrmCorreioInterno"));
}

void TfrmMenuPrincipal::setControlPanelVisible(bool visible)
{
    if (gbpainelcontrole)
        gbpainelcontrole->setVisible(visible);
}

bool TfrmMenuPrincipal::EscPainelControle()
{
    if (!gbpainelcontrole || !gbpainelcontrole->isVisible() || !buscaRapida || !buscaRapida->isVisible())
        return false;
    buscaRapida->BitBtn1->click();
    return true;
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

// --- support and update entries ---------------------------------------------------------------

namespace {

// The entries that start a program of another platform, by caption, with
// the setting that holds its command on this workstation.
struct Lancador {
    const char16_t* menu;
    const char16_t* caminho;
    const char* chave;
};
const Lancador kLancadores[] = {
    {u"Administrador", u"Procurar Atualizações", "Programas/Atualizador"},
    {u"Administrador", u"Forçar Atualização", "Programas/Atualizador"},
    {u"A&juda", u"Solicitar acesso remoto ao seu computador", "Programas/AcessoRemoto"},
    {u"Comércio", u"Comissões das Vendas|Atualizar Comissões", "Programas/MonitorComissao"},
};
const QString kNaoConfigurado = QStringLiteral(" (não configurado neste computador)");

bool processoVivo(qint64 pid)
{
    // A process that ended but was not reaped yet counts as gone.
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return false;
    const QByteArray linha = stat.readAll();
    const qsizetype fim = linha.lastIndexOf(')');
    return fim >= 0 && fim + 2 < linha.size() && linha.at(fim + 2) != 'Z' && linha.at(fim + 2) != 'X';
}

void gravaMarcaMonitor(bool ativo) { shell::gravaMarcaMonitorComissao(shared::mainConnection().IBT_Gen, ativo); }

QString marcaMonitor()
{
    // A transaction of its own: the mark another workstation committed is seen.
    platform::db::Transaction tr(&shared::mainConnection().IBDezeridi);
    const QString marca = shell::marcaMonitorComissao(tr);
    tr.commit();
    return marca;
}

}  // namespace

void TfrmMenuPrincipal::AtualizaLancadores()
{
    for (const Lancador& l : kLancadores) {
        QAction* acao = acaoMenu(QString::fromUtf16(l.menu), QString::fromUtf16(l.caminho));
        if (!acao)
            continue;
        const QString base = QString::fromUtf16(l.caminho).section(QLatin1Char('|'), -1);
        const bool configurado = !shared::programaConfigurado(QString::fromLatin1(l.chave)).isEmpty();
        acao->setEnabled(configurado);
        acao->setText(configurado ? base : base + kNaoConfigurado);
        const QString dica = configurado ? QString()
                                         : QStringLiteral("O programa desta opção não está configurado neste computador (")
                                               + QString::fromLatin1(l.chave) + QStringLiteral(").");
        acao->setToolTip(dica);
        acao->setStatusTip(dica);
    }
}

void TfrmMenuPrincipal::abreEntradaEspecial(const QString& caminho)
{
    if (caminho == QLatin1String("Procurar Atualizações"))
        ProcurarAtualizaes1Click();
    else if (caminho == QLatin1String("Forçar Atualização"))
        ForarAtualizao1Click();
    else if (caminho == QLatin1String("Solicitar acesso remoto ao seu computador"))
        pc_BaixarTeamViewerSite();
    else if (caminho.endsWith(QLatin1String("Atualizar Comissões")))
        ExecutaMonitorComissao();
    else if (caminho.startsWith(QLatin1String("Central de Atendimento")))
        AbrePaginaSuporte(QStringLiteral("Suporte/CentralAtendimento"));
    else if (caminho == QLatin1String("Outras opções de suporte técnico"))
        AbrePaginaSuporte(QStringLiteral("Suporte/OutrasOpcoes"));
    else  // a special entry without a routine of its own
        shell::forms::AvisaRotinaIndisponivel();
}

namespace {
bool podeAtualizar(TfrmMenuPrincipal& mw)
{
    if (mw.grupousuario == shell::kGrupoTodosDireitos || mw.VerificaUsuario(QStringLiteral("frmConfirmaAtualz")))
        return true;
    ui::showError(QStringLiteral("Seu usuário não tem permissão para acessar esta rotina. Entre em contato com o "
                                 "administrador do sistema ou com o suporte da Quorvel."));
    return false;
}
}  // namespace

void TfrmMenuPrincipal::ProcurarAtualizaes1Click()
{
    if (!podeAtualizar(*this))
        return;
    QString resposta;
    try {
        resposta = ProcuraNovaVersao(VersaoERP, QStringLiteral("procurar"));
    } catch (const ErroVerificacaoVersao&) {
        ui::messageBox(QStringLiteral("Não foi possível verificar se existe uma nova versão do sistema pois não "
                                      "conseguiu acesso ao site da Quorvel."),
                       ui::Icon::None);
        return;
    }
    if (resposta == QLatin1String("DIFERENTE"))
        shell::forms::AtualizaEConfirma(this, codusuario);
}

void TfrmMenuPrincipal::ForarAtualizao1Click()
{
    if (!podeAtualizar(*this))
        return;
    TfrmForcaAtualizacao forca(this);
    forca.idUsuario = codusuario;
    ui::execDialog(forca);
}

void TfrmMenuPrincipal::pc_BaixarTeamViewerSite()
{
    if (!shared::iniciaProgramaConfigurado(QStringLiteral("Programas/AcessoRemoto"), {}))
        ui::showWarning(QStringLiteral("Não foi possível iniciar o aplicativo de acesso remoto.\r"
                                       "Entre em Contato com o Administrador do Sistema"));
}

void TfrmMenuPrincipal::VerificaMonitorComissao()
{
    if (pidMonitor_ == 0 || processoVivo(pidMonitor_))
        return;
    pidMonitor_ = 0;
    timerMonitor_->stop();
    gravaMarcaMonitor(false);
}

void TfrmMenuPrincipal::ExecutaMonitorComissao()
{
    QStringList comando = shared::programaConfigurado(QStringLiteral("Programas/MonitorComissao"));
    if (comando.isEmpty()) {
        ui::showError(QStringLiteral("Não foi instalado o Quorvel monitor comissão neste computador."));
        return;
    }
    VerificaMonitorComissao();
    if (marcaMonitor() == QLatin1String("S")) {
        ui::showError(QStringLiteral("Já existe um usuário executando o Quorvel monitor comissões"));
        return;
    }
    gravaMarcaMonitor(true);
    const QString programa = comando.takeFirst();
    qint64 pid = 0;
    if (!QProcess::startDetached(programa, comando << QStringLiteral("manual"), QString(), &pid) || pid <= 0) {
        gravaMarcaMonitor(false);
        ui::showError(QStringLiteral("Não foi possível iniciar o monitor comissão."));
        return;
    }
    pidMonitor_ = pid;
    timerMonitor_->start();
}

void TfrmMenuPrincipal::AbrePaginaSuporte(const QString& chave)
{
    const QString pagina = shared::settingValue(chave).trimmed();
    if (!LinkWebValido(pagina)) {
        ui::showWarning(QStringLiteral("A página de suporte não está configurada neste computador."));
        return;
    }
    shared::openDesktopUrl(QUrl(pagina));
}
