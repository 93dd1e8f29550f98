#include "shell/forms/UnClassePrincipal.h"

#include "shell/forms/Abas.h"
#include "shared/UnDatas.h"
#include "platform/db/Campos.h"

#include "platform/core/Abort.h"
#include "platform/core/Paths.h"
#include "platform/db/Keys.h"
#include "platform/ui/BuscaNasListas.h"
#include "platform/ui/ElidedLabel.h"
#include "platform/ui/Messages.h"
#include "shared/MainConnection.h"
#include "shared/UnFuncoes.h"
#include "shared/UnLog.h"
#include "shared/UnLogAcesso.h"
#include "shared/UnNumeros.h"
#include "shared/UnTutorial.h"
#include "shell/forms/Application.h"
#include "shell/UnConfiguracaoBanco.h"
#include "shell/forms/UnErroSistema.h"
#include "shell/forms/UnOrdena.h"
#include "shell/forms/UnParametroExcel.h"
#include "shell/forms/UnPesquisa.h"

#include <QApplication>
#include <QAction>
#include <QAbstractButton>
#include <QGroupBox>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDateTime>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPixmap>
#include <QIcon>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QProxyStyle>
#include <QScreen>
#include <QShortcutEvent>
#include <QStatusBar>
#include <QStyle>
#include <QStyleOption>
#include <QTabBar>
#include <QTabWidget>
#include <QThread>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <memory>

namespace ui = platform::ui;
using platform::db::DatabaseError;
using platform::db::DataSet;
using platform::db::DataSetState;
using platform::db::FieldKind;

namespace {


// A record that is not in the database yet: being inserted, or inserted and
// kept in the cache by a save that failed.
bool registroNovo(const DataSet& ds)
{
    return ds.state() == DataSetState::Insert || (ds.active() && ds.updateStatus() == platform::db::UpdateStatus::Inserted);
}

void iniciaTransacao(DataSet& ds)
{
    if (auto* tr = ds.transaction(); tr && !tr->active())
        tr->start();
}

struct WaitCursor {
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
};

QFrame* separador(QWidget* parent)
{
    auto* line = new QFrame(parent);
    line->setFrameShape(QFrame::VLine);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}

}  // namespace

// --- rules without a screen -------------------------------------------------------

namespace shell {

QString LegendaQtdeRegistros(int quantidade, const QString& caption)
{
    return QString(10, QLatin1Char(' ')) + shared::formatMasked(platform::Decimal(quantidade), QStringLiteral("###,##0")) + QLatin1Char(' ')
           + caption;
}

}  // namespace shell

// --- construction -------------------------------------------------------------------

TfrmClassePrincipal::TfrmClassePrincipal(QWidget* parent)
    : QMainWindow(parent),
      IBDezeridi(shared::mainConnection().IBDezeridi),
      IBTransaction(shared::mainConnection().IBTransaction),
      IBQ_Gen(shared::mainConnection().IBQ_Gen),
      IBQ_ID(&IBDezeridi),
      IBQIndices(&IBDezeridi),
      sMascaraValor(shared::displayMasks().sMascaraValor),
      sMascaraQuantidade(shared::displayMasks().sMascaraQuantidade),
      sMascaraQuantidadeServ(shared::displayMasks().sMascaraQuantidadeServ),
      programIni_(ArquivoIniPrograma())
{
    setObjectName(QStringLiteral("frmClassePrincipal"));
    // Every screen's lists search the words typed, blanks included.
    platform::ui::instalaBuscaNasListas();

    // Status bar: progress, user, group.
    sb = statusBar();
    sb->setObjectName(QStringLiteral("sb"));
    sb->setSizeGripEnabled(false);
    const int larguras[3] = {400, 200, 200};
    for (int i = 0; i < 3; ++i) {
        paineis_[size_t(i)] = new QLabel(sb);
        paineis_[size_t(i)]->setFixedWidth(larguras[i]);
        sb->addWidget(paineis_[size_t(i)]);
    }

    // Menu skeleton; the main window fills it.
    RxMainMenu1 = menuBar();
    RxMainMenu1->setObjectName(QStringLiteral("RxMainMenu1"));
    Arquivo1 = RxMainMenu1->addMenu(QStringLiteral("&Arquivo"));
    Arquivo1->setObjectName(QStringLiteral("Arquivo1"));
    Sair1 = Arquivo1->addAction(QStringLiteral("&Sair"));
    Sair1->setObjectName(QStringLiteral("Sair1"));
    miTabelas = RxMainMenu1->addMenu(QStringLiteral("Tabelas"));
    miTabelas->setObjectName(QStringLiteral("miTabelas"));
    Ajuda1 = RxMainMenu1->addMenu(QStringLiteral("A&juda"));
    Ajuda1->setObjectName(QStringLiteral("Ajuda1"));
    Sobre1 = Ajuda1->addAction(QStringLiteral("&Sobre"));
    Sobre1->setObjectName(QStringLiteral("Sobre1"));
    connect(Sair1, &QAction::triggered, this, [this] { shell::runGuarded([this] { Sair1Click(); }); });

    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    Panel6 = new QFrame(central);
    Panel6->setObjectName(QStringLiteral("Panel6"));
    Panel6->setFixedHeight(33);
    Panel6->setFrameShape(QFrame::StyledPanel);
    new QHBoxLayout(Panel6);
    Panel6->layout()->setContentsMargins(4, 2, 4, 2);
    layout->addWidget(Panel6);

    // The toolbar's buttons take the size their caption needs in the
    // window's font, under an icon; the bar takes their height.
    const int molduraBotao = style()->pixelMetric(QStyle::PM_DefaultFrameWidth);
    const int iconeBarra = style()->pixelMetric(QStyle::PM_SmallIconSize);
    const int alturaBotao = iconeBarra + fontMetrics().height() + 2 * molduraBotao + 4;
    Panel7 = new QFrame(central);
    Panel7->setObjectName(QStringLiteral("Panel7"));
    Panel7->setFixedHeight(alturaBotao + 4);
    auto* linha = new QHBoxLayout(Panel7);
    linha->setContentsMargins(2, 2, 2, 2);
    linha->setSpacing(2);
    tb1 = new QFrame(Panel7);
    tb1->setObjectName(QStringLiteral("tb1"));
    auto* botoes = new QHBoxLayout(tb1);
    botoes->setContentsMargins(0, 0, 0, 0);
    botoes->setSpacing(1);
    linha->addWidget(tb1);

    QStyle* st = style();
    struct Def {
        QToolButton** button;
        const char* name;
        const char16_t* caption;
        const char16_t* hint;
        QKeySequence key;
        void (TfrmClassePrincipal::*handler)();
        QStyle::StandardPixmap icon;
        bool separatorAfter;
    };
    const Def defs[] = {
        {&bttIncluir, "bttIncluir", u"Incluir (F2)", u"Inclui um Novo Registro (F2)", QKeySequence(Qt::Key_F2),
         &TfrmClassePrincipal::bttIncluirClick, QStyle::SP_FileIcon, false},
        {&bttSalvar, "bttSalvar", u"Salvar (F3)", u"Salva as Alterações do Registro Atual (F3)", QKeySequence(Qt::Key_F3),
         &TfrmClassePrincipal::bttSalvarClick, QStyle::SP_DialogSaveButton, false},
        {&bttEditar, "bttEditar", u"Editar (F3)", u"Editar o Registro Atual (F3)", QKeySequence(Qt::Key_F3),
         &TfrmClassePrincipal::bttEditarClick, QStyle::SP_FileDialogDetailedView, false},
        {&bttAtualiza, "bttAtualiza", u"Atualizar (F4)", u"Mostra os Dados Atualizados (F4)", QKeySequence(Qt::Key_F4),
         &TfrmClassePrincipal::bttAtualizaClick, QStyle::SP_BrowserReload, false},
        {&bttExcluir, "bttExcluir", u"Excluir (F5)", u"Exclui o Registro Atual (F5)", QKeySequence(Qt::Key_F5),
         &TfrmClassePrincipal::bttExcluirClick, QStyle::SP_TrashIcon, false},
        {&bttCancelar, "bttCancelar", u"Cancelar (F6)", u"Cancela as Alterações do Registro Atual (F6)",
         QKeySequence(Qt::Key_F6), &TfrmClassePrincipal::bttCancelarClick, QStyle::SP_DialogCancelButton, true},
        {&bttMostrarTodos, "bttMostrarTodos", u"Todos (F7)", u"Mostra Todos os Registros da Tabela (F7)",
         QKeySequence(Qt::Key_F7), &TfrmClassePrincipal::bttMostrarTodosClick, QStyle::SP_FileDialogListView, false},
        {&bttPesquisa, "bttPesquisa", u"Pesquisar (F8)", u"Pesquisa os Registros da Tabela (F8)", QKeySequence(Qt::Key_F8),
         &TfrmClassePrincipal::bttPesquisaClick, QStyle::SP_FileDialogContentsView, false},
        {&bttOrdena, "bttOrdena", u"Ordenar (F9)", u"Ordena os Registros da Tabela (F9)", QKeySequence(Qt::Key_F9),
         &TfrmClassePrincipal::bttOrdenaClick, QStyle::SP_ArrowDown, false},
        {&bttFicha, "bttFicha", u"Ficha/Tabela", u"Alternar entre os formatos Ficha/Tabela (F12)", QKeySequence(Qt::Key_F12),
         &TfrmClassePrincipal::bttFichaClick, QStyle::SP_FileDialogInfoView, false},
        {&bttExcel, "bttExcel", u"Excel", u"Exporta Dados para o Excel", QKeySequence(),
         &TfrmClassePrincipal::bttExcelClick, QStyle::SP_DriveFDIcon, true},
        {&bttPrimeiro, "bttPrimeiro", u"Primeiro", u"Posiciona no Primeiro Registro (Alt+Home)",
         QKeySequence(Qt::ALT | Qt::Key_Home), &TfrmClassePrincipal::bttPrimeiroClick, QStyle::SP_MediaSkipBackward, false},
        {&bttAnterior, "bttAnterior", u"Anterior", u"Posiciona no Registro Anterior (Alt + <--)",
         QKeySequence(Qt::ALT | Qt::Key_Left), &TfrmClassePrincipal::bttAnteriorClick, QStyle::SP_MediaSeekBackward, false},
        {&bttSeguinte, "bttSeguinte", u"Seguinte", u"Posiciona no Registro Seguinte (Alt + -->)",
         QKeySequence(Qt::ALT | Qt::Key_Right), &TfrmClassePrincipal::bttSeguinteClick, QStyle::SP_MediaSeekForward, false},
        {&bttUltimo, "bttUltimo", u"Último", u"Posiciona no Último Registro (Alt + End)", QKeySequence(Qt::ALT | Qt::Key_End),
         &TfrmClassePrincipal::bttUltimoClick, QStyle::SP_MediaSkipForward, true},
        {&bttFechar, "bttFechar", u"Fechar (Esc)", u"Fecha a Rotina e Sai (Esc)", QKeySequence(),
         &TfrmClassePrincipal::bttFecharClick, QStyle::SP_DialogCloseButton, true},
    };
    for (const Def& d : defs) {
        auto* b = new QToolButton(tb1);
        b->setObjectName(QString::fromLatin1(d.name));
        b->setText(QString::fromUtf16(d.caption));
        b->setToolTip(QString::fromUtf16(d.hint));
        b->setIcon(st->standardIcon(d.icon));
        b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        b->setIconSize(QSize(iconeBarra, iconeBarra));
        const int larguraLegenda = b->fontMetrics().horizontalAdvance(b->text()) + 2 * molduraBotao + 6;
        b->setFixedSize(std::max(alturaBotao, larguraLegenda), alturaBotao);
        b->setAutoRaise(true);
        b->setFocusPolicy(Qt::NoFocus);
        // The keys of the captions: a hidden or disabled button does not take its key.
        if (!d.key.isEmpty()) {
            b->setShortcut(d.key);
            b->installEventFilter(this);  // the keys act only on the active screen's binding
        }
        const auto handler = d.handler;
        connect(b, &QToolButton::clicked, this, [this, handler] { shell::runGuarded([this, handler] { (this->*handler)(); }); });
        botoes->addWidget(b);
        if (d.separatorAfter)
            botoes->addWidget(separador(tb1));
        *d.button = b;
    }

    // The legend grows with the screen's caption: it is cut, never widens the window.
    pnlQtdeRegistros = new ui::ElidedLabel(QStringLiteral("Qtde de Registros: 0"), Panel7);
    pnlQtdeRegistros->setObjectName(QStringLiteral("pnlQtdeRegistros"));
    QFont negrito = pnlQtdeRegistros->font();
    negrito.setBold(true);
    pnlQtdeRegistros->setFont(negrito);
    linha->addWidget(pnlQtdeRegistros, 1);
    pnlAjudaBarraTarefa = new QFrame(Panel7);
    pnlAjudaBarraTarefa->setObjectName(QStringLiteral("pnlAjudaBarraTarefa"));
    auto* ajuda = new QHBoxLayout(pnlAjudaBarraTarefa);
    ajuda->setContentsMargins(0, 0, 0, 0);
    Image2 = new QToolButton(pnlAjudaBarraTarefa);
    Image2->setObjectName(QStringLiteral("Image2"));
    Image2->setIcon(st->standardIcon(QStyle::SP_MessageBoxQuestion));
    Image2->setIconSize(QSize(24, 24));
    Image2->setAutoRaise(true);
    Image2->setFocusPolicy(Qt::NoFocus);
    Image2->setToolTip(QStringLiteral("TUTORIAL - Barra de ferramentas"));
    connect(Image2, &QToolButton::clicked, this, [] { AbreTutorialFormulario(QStringLiteral("frmMenuPrincipal"), 1); });
    ajuda->addWidget(Image2);
    linha->addWidget(pnlAjudaBarraTarefa);
    layout->addWidget(Panel7);

    mdiArea = new QMdiArea(central);
    mdiArea->setObjectName(QStringLiteral("mdiArea"));
    // A screen that closes hands the window back to the one active before
    // it (the screen that opened a register), not to the one opened before.
    mdiArea->setActivationOrder(QMdiArea::ActivationHistoryOrder);
    layout->addWidget(mdiArea, 1);
    setCentralWidget(central);

    // Esc with no screen open ends the program wherever the focus is in the
    // window: the control panel's edits and lists take the key for
    // themselves, so it is seen before them (eventFilter).
    qApp->installEventFilter(this);

    FormCreate();
}

TfrmClassePrincipal::~TfrmClassePrincipal()
{
    // The error handler goes back to the one this window replaced.
    shell::setErrorHandler(std::move(previousHandler_));
}

namespace {

// The tab bar draws its current tab even while that tab is hidden, with no
// room: the label's first letters land in the bar's top-left corner. The
// record view and the grid stay current behind hidden tabs, so the bars of
// their screens leave a tab with no room undrawn.
class EstiloAbasOcultas : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;
    void drawControl(ControlElement elemento, const QStyleOption* opcao, QPainter* pintor,
                     const QWidget* widget) const override
    {
        const bool aba = elemento == CE_TabBarTab || elemento == CE_TabBarTabShape || elemento == CE_TabBarTabLabel;
        if (aba && opcao && opcao->rect.isEmpty())
            return;
        QProxyStyle::drawControl(elemento, opcao, pintor, widget);
    }
};

void semRestoDeAbaOculta(QTabBar* barra)
{
    if (!barra || dynamic_cast<EstiloAbasOcultas*>(barra->style()))
        return;
    // The bar's own style, kept; the bar owns it.
    auto* estilo = new EstiloAbasOcultas(barra->style()->name());
    estilo->setParent(barra);
    barra->setStyle(estilo);
}

}  // namespace

void shell::defineAbaVisivel(QTabWidget* pc, int indice, bool visivel)
{
    if (!pc || indice < 0 || indice >= pc->count())
        return;
    if (!visivel)
        semRestoDeAbaOculta(pc->tabBar());
    pc->setTabVisible(indice, visivel);
    if (indice == pc->currentIndex())
        pc->widget(indice)->show();
}

void shell::mostraPagina(QTabWidget* pc, int indice)
{
    if (!pc || indice < 0 || indice >= pc->count())
        return;
    pc->setCurrentIndex(indice);
    // The page's own steps may have hidden tabs as it turned.
    if (QWidget* pagina = pc->widget(pc->currentIndex()))
        pagina->show();
}

std::array<QToolButton*, 16> TfrmClassePrincipal::botoesBarra() const
{
    return {bttIncluir, bttSalvar,   bttEditar,  bttAtualiza, bttExcluir,  bttCancelar, bttMostrarTodos, bttPesquisa,
            bttOrdena,  bttFicha,    bttExcel,   bttPrimeiro, bttAnterior, bttSeguinte, bttUltimo,       bttFechar};
}

void TfrmClassePrincipal::setPainel(int panel, const QString& text)
{
    if (panel >= 0 && panel < 3) {
        paineis_[size_t(panel)]->setText(text);
        paineis_[size_t(panel)]->repaint();
    }
}

QString TfrmClassePrincipal::painel(int panel) const
{
    return (panel >= 0 && panel < 3) ? paineis_[size_t(panel)]->text() : QString();
}

// --- window events ----------------------------------------------------------------------

void TfrmClassePrincipal::FormCreate()
{
    // A handler that outlives its window falls back to the plain error box.
    QPointer<TfrmClassePrincipal> janela(this);
    previousHandler_ = shell::setErrorHandler([janela](std::exception_ptr error) {
        if (janela)
            janela->ErroSistema(nullptr, error);
        else
            ui::showError(shell::errorText(error));
    });
}

void TfrmClassePrincipal::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    if (showQueued_)
        return;
    showQueued_ = true;
    // The start-up work runs once the event loop turns, so a failure can end it.
    QTimer::singleShot(0, this, [this] { shell::runGuarded([this] { FormShow(); }); });
}

void TfrmClassePrincipal::FormShow()
{
    if (contextoEntregue_) {
        grupousuario = contextoLogin_.grupousuario;
        codusuario = contextoLogin_.codusuario;
        loginusuario = contextoLogin_.loginusuario;
        setPainel(1, QStringLiteral("Usuário: ") + contextoLogin_.Nm_usuario);
        setPainel(2, QStringLiteral("Grupo: ") + contextoLogin_.Nm_GrupoUsusario);
    }
    pnlQtdeRegistros->clear();
    ConectaBanco();
    // The first register form that activates shows the buttons it uses.
    EscondeBotoesBarra();
}

void TfrmClassePrincipal::ConectaBanco()
{
    if (erroconexao == 10)
        return;
    setPainel(0, QStringLiteral("Efetuando conexão com o banco de dados..."));
    try {
        const QString serverIni = LeNomeArquivoIniServidor(programIni_);
        WaitCursor wait;
        IBDezeridi.disconnect();
        IBDezeridi.setDatabaseName(QString());
        if (serverIni.isEmpty())
            throw DatabaseError(QStringLiteral("no server ini"));
        const DadosServidor dados = LeIniServidor(serverIni);
        if (!RecusaSemUsuario(dados).isEmpty())
            throw DatabaseError(RecusaSemUsuario(dados));
        IBDezeridi.setDatabaseName(StringConexaoLocal(dados));
        IBDezeridi.setOptions(OpcoesConexao(dados));
        IBDezeridi.connect();
        setPainel(0, QString());
    } catch (const std::exception&) {
        setPainel(0, QString());
        ui::showError(QStringLiteral("Dados do arquivo de inicialização incorreto ou servidor inativo..."));
        solicitaTermino();
        return;
    }
    // The rows this workstation writes are stamped with the logged-in user.
    shared::MarcaUsuarioConexao(IBDezeridi, shared::logUser());
    // What the program builds on the connection; its failure is an error
    // like any other, not a bad ini file.
    if (aoConectar_)
        aoConectar_();
}

void TfrmClassePrincipal::solicitaTermino()
{
    terminar_ = true;
    // Only a running loop can end; a test drives the window without one.
    if (QThread::currentThread()->loopLevel() > 0)
        QCoreApplication::quit();
}

void TfrmClassePrincipal::closeEvent(QCloseEvent* event)
{
    if (closed_) {
        event->accept();
        return;
    }
    // The open screens close first, each asking about what it holds; one
    // that refuses keeps the program open.
    mdiArea->closeAllSubWindows();
    if (!mdiArea->subWindowList().isEmpty()) {
        event->ignore();
        return;
    }
    closed_ = true;
    FormClose();
    event->accept();
}

void TfrmClassePrincipal::FormClose()
{
    if (IBDezeridi.connected()) {
        shell::runGuarded([this] { GravaLogoffLogin(idLogLogin(), IBDezeridi); });
        shell::runGuarded([this] { AbrePesquisaSatisfacao(codusuario, IBDezeridi); });
    }
    solicitaTermino();
}

void TfrmClassePrincipal::keyPressEvent(QKeyEvent* event)
{
    FormKeyPress(event);
    if (!event->isAccepted())
        QMainWindow::keyPressEvent(event);
}

void TfrmClassePrincipal::FormKeyPress(QKeyEvent* event)
{
    // Esc that no screen took closes the program; with a screen open the
    // key belongs to it.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier && MDIChildCount() == 0) {
        event->accept();
        close();
        return;
    }
    event->ignore();
}

void TfrmClassePrincipal::Sair1Click() { close(); }

// --- MDI children ----------------------------------------------------------------------------

QWidget* TfrmClassePrincipal::ActiveMDIChild() const
{
    QMdiSubWindow* sub = mdiArea->currentSubWindow();
    return sub ? sub->widget() : nullptr;
}

int TfrmClassePrincipal::MDIChildCount() const { return int(mdiArea->subWindowList().size()); }

QMdiSubWindow* TfrmClassePrincipal::AbreFilhoMDI(QWidget* form)
{
    QPointer<QWidget> guard(form);
    QMdiSubWindow* sub = mdiArea->addSubWindow(form);
    sub->setAttribute(Qt::WA_DeleteOnClose);
    // A screen that closes itself (its own "Fechar", Esc) goes with its
    // sub-window: an empty frame left on top would hide what opens next.
    // (When the sub-window itself is closing, the deletion it posts for
    // itself goes with it.)
    connect(form, &QObject::destroyed, sub, [sub] { sub->deleteLater(); });
    // The title bar shows the program's icon, or none: never the toolkit's.
    if (windowIcon().isNull()) {
        QPixmap vazio(16, 16);
        vazio.fill(Qt::transparent);
        sub->setWindowIcon(QIcon(vazio));
    } else {
        sub->setWindowIcon(windowIcon());
    }
    // The form's show runs its rights check: a refused form stays hidden
    // and goes away with its sub-window before the window ever appears.
    form->show();
    if (!guard || guard->isHidden()) {
        delete sub;
        return nullptr;
    }
    sub->show();
    encaixaNaAreaMdi(sub);
    // Again once the screen's own show work has filled it.
    QTimer::singleShot(0, sub, [this, sub] { encaixaNaAreaMdi(sub); });
    sub->raise();
    mdiArea->setActiveSubWindow(sub);
    return sub;
}

void TfrmClassePrincipal::encaixaNaAreaMdi(QMdiSubWindow* sub)
{
    // A sub-window takes at least what its layout needs (the size drawn at
    // design time, even a fixed one, may be smaller in this font) and at
    // most the client area, and stands inside the area wherever the window
    // memory or the cascade left it.
    // Only a client area on the screen has a size to keep to.
    if (!mdiArea->isVisible())
        return;
    const QRect area = mdiArea->viewport()->rect();
    const QSize minimo = sub->minimumSizeHint();
    QRect r = sub->geometry();
    const QSize tamanho = r.size().expandedTo(minimo).boundedTo(area.size());
    if (tamanho != r.size()) {
        const bool fixo = sub->minimumSize() == sub->maximumSize();
        sub->setMinimumSize(0, 0);
        sub->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        r.setSize(tamanho);
        if (fixo)
            sub->setFixedSize(tamanho);
    }
    r.moveLeft(std::max(0, std::min(r.left(), area.width() - r.width())));
    r.moveTop(std::max(0, std::min(r.top(), area.height() - r.height())));
    if (r != sub->geometry())
        sub->setGeometry(r);
}

void TfrmClassePrincipal::EscondeBotoesBarra()
{
    for (QToolButton* b : botoesBarra())
        b->hide();
    pnlAjudaBarraTarefa->hide();
}

bool TfrmClassePrincipal::eventFilter(QObject* watched, QEvent* event)
{
    // Esc with no screen open is the control panel's "Nova Pesquisa" while
    // the panel shows; with no panel it ends the program, also when a
    // toolbar button's key (Cancelar) takes it.
    const bool esc = (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape
                      && static_cast<QKeyEvent*>(event)->modifiers() == Qt::NoModifier)
                     || (event->type() == QEvent::Shortcut
                         && static_cast<QShortcutEvent*>(event)->key() == QKeySequence(Qt::Key_Escape));
    if (esc && watched->isWidgetType() && static_cast<QWidget*>(watched)->window() == this && !QApplication::activePopupWidget()
        && MDIChildCount() == 0 && !closed_) {
        if (!EscPainelControle())
            close();
        return true;
    }
    // Ctrl+Tab and Ctrl+Shift+Tab turn the pages of the active screen, not
    // its sub-windows.
    if (event->type() == QEvent::KeyPress && watched->isWidgetType() && static_cast<QWidget*>(watched)->window() == this) {
        const auto* tecla = static_cast<QKeyEvent*>(event);
        const bool ctrl = (tecla->modifiers() & Qt::ControlModifier) && !(tecla->modifiers() & Qt::AltModifier);
        if (ctrl && (tecla->key() == Qt::Key_Tab || tecla->key() == Qt::Key_Backtab)) {
            const bool anterior = tecla->key() == Qt::Key_Backtab || (tecla->modifiers() & Qt::ShiftModifier);
            if (ActiveMDIChild())
                viraPaginaTelaAtiva(anterior ? -1 : 1);
            return true;
        }
    }
    // Alt and a letter the active screen uses (a button's, a page's, a
    // caption's) is the screen's: a top menu with the same letter gives it
    // up for this key press.
    if (event->type() == QEvent::ShortcutOverride && watched->isWidgetType()
        && static_cast<QWidget*>(watched)->window() == this) {
        const auto* tecla = static_cast<QKeyEvent*>(event);
        const Qt::KeyboardModifiers mods = tecla->modifiers() & ~Qt::KeypadModifier;
        if ((mods & Qt::AltModifier) && !(mods & (Qt::ControlModifier | Qt::MetaModifier)) && tecla->key() < Qt::Key_Escape)
            cedeTeclaMenu(QKeySequence(QKeyCombination(mods, Qt::Key(tecla->key()))));
    }
    // A key of a toolbar button: with the binding of another screen (or of
    // one already closed) the key does nothing.
    if (event->type() == QEvent::Shortcut && qobject_cast<QToolButton*>(watched) && !bindingBelongsToActiveScreen())
        return true;
    return QMainWindow::eventFilter(watched, event);
}

namespace {

// Whether a widget of the screen answers Alt and the letter.
bool telaUsaTecla(QWidget* tela, const QKeySequence& tecla)
{
    const auto mesma = [&tecla](const QString& texto) { return QKeySequence::mnemonic(texto) == tecla; };
    for (QWidget* w : tela->findChildren<QWidget*>()) {
        if (!w->isVisible() || !w->isEnabled())
            continue;
        if (auto* b = qobject_cast<QAbstractButton*>(w); b && (b->shortcut() == tecla || mesma(b->text())))
            return true;
        if (auto* l = qobject_cast<QLabel*>(w); l && l->buddy() && mesma(l->text()))
            return true;
        if (auto* g = qobject_cast<QGroupBox*>(w); g && g->isCheckable() && mesma(g->title()))
            return true;
        if (auto* t = qobject_cast<QTabBar*>(w))
            for (int i = 0; i < t->count(); ++i)
                if (t->isTabEnabled(i) && mesma(t->tabText(i)))
                    return true;
        for (const QAction* a : w->actions())
            if (a->isEnabled() && a->shortcut() == tecla)
                return true;
    }
    return false;
}

}  // namespace

void TfrmClassePrincipal::cedeTeclaMenu(const QKeySequence& tecla)
{
    QWidget* tela = ActiveMDIChild();
    if (!tela || !RxMainMenu1)
        return;
    QList<QPair<QAction*, QString>> cedidas;
    for (QAction* a : RxMainMenu1->actions())
        if (QKeySequence::mnemonic(a->text()) == tecla)
            cedidas.append({a, a->text()});
    if (cedidas.isEmpty() || !telaUsaTecla(tela, tecla))
        return;
    // The menu's letter goes for this key press and comes back right after.
    for (auto& [acao, texto] : cedidas)
        acao->setText(QString(texto).remove(QLatin1Char('&')));
    QTimer::singleShot(0, this, [cedidas] {
        for (const auto& [acao, texto] : cedidas)
            if (acao)
                acao->setText(texto);
    });
}

bool TfrmClassePrincipal::viraPaginaTelaAtiva(int passo)
{
    QWidget* tela = ActiveMDIChild();
    if (!tela)
        return false;
    // The screen's own pages: the outermost tab control that holds the
    // focus, or else the screen's first one shown.
    QTabWidget* abas = nullptr;
    for (QWidget* w = QApplication::focusWidget(); w && w != tela; w = w->parentWidget())
        if (auto* t = qobject_cast<QTabWidget*>(w); t && t->isVisible())
            abas = t;
    if (!abas)
        for (QTabWidget* t : tela->findChildren<QTabWidget*>())
            if (t->isVisible()) {
                abas = t;
                break;
            }
    if (!abas || abas->count() < 2)
        return false;
    const int n = abas->count();
    for (int i = 1; i < n; ++i) {
        const int indice = ((abas->currentIndex() + passo * i) % n + n) % n;
        if (!abas->isTabVisible(indice) || !abas->isTabEnabled(indice))
            continue;
        abas->setCurrentIndex(indice);
        // The focus goes to the page's first control, or to the tabs.
        QWidget* pagina = abas->currentWidget();
        QWidget* alvo = abas->tabBar();
        for (QWidget* w : pagina->findChildren<QWidget*>())
            if (w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus) && !qobject_cast<QTabWidget*>(w)) {
                alvo = w;
                break;
            }
        alvo->setFocus(Qt::TabFocusReason);
        return true;
    }
    return false;
}

bool TfrmClassePrincipal::bindingBelongsToActiveScreen() const
{
    QWidget* child = ActiveMDIChild();
    if (!child || !dsAtual)
        return false;
    // A screen that does not use the toolbar switches its keys off.
    if (child->property("AbrirDataSet").toString() == QLatin1String("N"))
        return false;
    auto dono = [this](const QObject* o) -> QWidget* {
        for (; o; o = o->parent())
            for (QMdiSubWindow* sub : mdiArea->subWindowList())
                if (o == sub->widget())
                    return sub->widget();
        return nullptr;
    };
    if (QWidget* tela = dono(dsAtual))
        return tela == child;
    // A data source that no screen owns as a child: a register form binds
    // its own data source whenever it becomes active.
    return dynamic_cast<shell::RegisterForm*>(child) != nullptr;
}

shell::RegisterForm* TfrmClassePrincipal::formularioAtivo() const
{
    return dynamic_cast<shell::RegisterForm*>(ActiveMDIChild());
}

DataSet* TfrmClassePrincipal::dataSetAtual() const { return dsAtual ? dsAtual->dataSet() : nullptr; }

// --- keys and counts ---------------------------------------------------------------------------

int TfrmClassePrincipal::AdicionaID(const QString& Tabela, const QString& /*Campo*/)
{
    // The key comes from the generator the table's before-insert trigger
    // draws from: two workstations adding at once never get the same one.
    platform::db::Transaction* tr = IBQ_ID.transaction();
    if (!tr)
        throw DatabaseError(QStringLiteral("AdicionaID: no transaction"));
    return int(platform::db::nextKey(*tr, platform::db::keyGeneratorOf(*tr, Tabela)));
}

void TfrmClassePrincipal::TotalRegistros()
{
    try {
        DataSet* ds = dataSetAtual();
        if (ds && ds->state() == DataSetState::Browse) {
            ds->fetchAll();
            pc_AtualizaLegendaQtdeRegistros(dsAtual);
        }
    } catch (...) {
        // The legend is a courtesy: a failure to count changes nothing.
    }
}

void TfrmClassePrincipal::pc_AtualizaLegendaQtdeRegistros(platform::db::DataSource* dataSource)
{
    DataSet* ds = dataSource ? dataSource->dataSet() : nullptr;
    if (!ds) {
        pnlQtdeRegistros->clear();
        return;
    }
    const QWidget* child = ActiveMDIChild();
    pnlQtdeRegistros->setText(shell::LegendaQtdeRegistros(ds->recordCount(), child ? child->windowTitle() : QString()));
}

// --- record moves ----------------------------------------------------------------------------------

void TfrmClassePrincipal::SalvaNavegacao()
{
    DataSet* ds = dataSetAtual();
    if (!ds || !editando(*ds))
        return;
    if (LeParametro(QStringLiteral("ST_CONFIRMA_SAIR")) == QLatin1String("S")) {
        bttSalvarClick();
        return;
    }
    switch (ui::messageBox(QStringLiteral("Salvar alterações ?"), ui::Icon::Question, ui::Yes | ui::No | ui::Cancel)) {
    case ui::Yes:
        bttSalvarClick();
        break;
    case ui::No:
        // Not saving means dropping the change, not keeping it in the cache
        // for the next save to write.
        ds->cancel();
        break;
    default:
        throw platform::SilentAbort{};
    }
}

void TfrmClassePrincipal::Navegacao()
{
    it_bPermiteEditarEnquantoTelaAberta = false;
    for (QToolButton* b : {bttPrimeiro, bttAnterior, bttSeguinte, bttUltimo})
        b->setEnabled(true);
    if (DataSet* ds = dataSetAtual()) {
        if (ds->eof()) {
            bttUltimo->setEnabled(false);
            bttSeguinte->setEnabled(false);
        }
        if (ds->bof()) {
            bttPrimeiro->setEnabled(false);
            bttAnterior->setEnabled(false);
        }
    }
    pc_AtualizaLegendaQtdeRegistros(dsAtual);
}

void TfrmClassePrincipal::bttPrimeiroClick()
{
    if (DataSet* ds = dataSetAtual()) {
        SalvaNavegacao();
        ds->first();
        Navegacao();
    }
}

void TfrmClassePrincipal::bttAnteriorClick()
{
    if (DataSet* ds = dataSetAtual()) {
        SalvaNavegacao();
        ds->prior();
        Navegacao();
    }
}

void TfrmClassePrincipal::bttSeguinteClick()
{
    if (DataSet* ds = dataSetAtual()) {
        SalvaNavegacao();
        ds->next();
        Navegacao();
    }
}

void TfrmClassePrincipal::bttUltimoClick()
{
    if (DataSet* ds = dataSetAtual()) {
        SalvaNavegacao();
        ds->last();
        Navegacao();
    }
}

// --- Incluir, Salvar, Cancelar, Atualizar --------------------------------------------------------

void TfrmClassePrincipal::bttIncluirClick()
{
    DataSet* ds = dataSetAtual();
    if (ds) {
        if (sFichaTabela == QLatin1String("T"))
            bttFichaClick();
        if (editando(*ds))
            bttSalvarClick();
        focaPrimeiroControle();
        ds->insert();
    }
    TotalRegistros();
}

// Turns the pages of the active form back to the first one, up to its first
// control, and puts the focus there.
void TfrmClassePrincipal::focaPrimeiroControle()
{
    QWidget* child = ActiveMDIChild();
    if (!child)
        return;
    auto elegivel = [child](QWidget* w) {
        return w != child && child->isAncestorOf(w) && (w->focusPolicy() & Qt::TabFocus) && w->isEnabled()
               && !qobject_cast<QTabBar*>(w) && !qobject_cast<QCheckBox*>(w);
    };
    QWidget* primeiro = nullptr;
    for (QWidget* w = child->nextInFocusChain(); w && w != child; w = w->nextInFocusChain())
        if (elegivel(w)) {
            primeiro = w;
            break;
        }
    for (QWidget* w : child->findChildren<QWidget*>()) {
        if (auto* pages = qobject_cast<QTabWidget*>(w); pages && pages->count() > 2)
            pages->setCurrentIndex(0);
        if (w == primeiro)
            break;
    }
    if (primeiro)
        primeiro->setFocus();
}

void TfrmClassePrincipal::MostraBarraRegistro(bool visivel)
{
    for (QToolButton* b : {bttAnterior, bttAtualiza, bttCancelar, bttExcluir, bttFechar, bttIncluir, bttMostrarTodos, bttOrdena,
                           bttPesquisa, bttPrimeiro, bttSeguinte, bttUltimo})
        b->setVisible(visivel);
    bttSalvar->setVisible(visivel && sFichaTabela != QLatin1String("T"));
}

void TfrmClassePrincipal::bttSalvarClick()
{
    DataSet* ds = dataSetAtual();
    if (!ds)
        return;
    // A change kept in the cache by a save that failed is saved again.
    if (!editando(*ds) && !(ds->active() && ds->updatesPending()))
        throw platform::SilentAbort{};
    if (auto* proprio = dynamic_cast<shell::SavesOwnRecord*>(ActiveMDIChild())) {
        proprio->salvaRegistro();
        TotalRegistros();
        return;
    }
    iniciaTransacao(*ds);
    // The save stands or falls whole: when the post is refused or the apply
    // fails, the transaction is rolled back (the change log BeforePost wrote
    // included) and the row is again in edit or insert with what the user
    // typed, for another save that posts it afresh.
    std::optional<platform::db::UnitOfWork> salvamento;
    if (auto* tr = ds->transaction())
        salvamento.emplace(*tr, std::initializer_list<DataSet*>{ds});

    // A new record of a dataset without a generator takes the next key of its
    // table; the states register keeps the key the user typed.
    QString tabela, campo;
    QVariant chave;
    if (!filhoAtivoE<shell::KeyTypedByUser>() && registroNovo(*ds) && !ds->hasGenerator() && !ds->fieldDefs().empty()) {
        const platform::db::FieldDef& primeiro = ds->fieldDefs().front();
        tabela = primeiro.originTable();
        if (!tabela.isEmpty()) {
            campo = primeiro.originColumn();
            chave = chavesNaoGravadas_.take(tabela.toUpper());
            if (!chave.isValid())
                chave = AdicionaID(tabela, campo);
            if (ds->state() == DataSetState::Browse)
                ds->edit();
            ds->setFieldValue(primeiro.name, chave);
        }
    }

    // Until the record is written the key stays this table's to reuse.
    if (chave.isValid())
        chavesNaoGravadas_.insert(tabela.toUpper(), chave);
    ds->post();
    try {
        ds->applyUpdates();
    } catch (const DatabaseError& e) {
        // Another workstation took the same key between our reading of the
        // largest one and our insert: the values stay for another save,
        // which takes a new key.
        if (chave.isValid() && colisaoDeChave(e, tabela, campo, chave)) {
            chavesNaoGravadas_.remove(tabela.toUpper());
            ui::showError(QStringLiteral("Não foi possível salvar: outro usuário incluiu ao mesmo tempo um registro com o código ")
                          + chave.toString()
                          + QStringLiteral(".\nOs dados digitados foram mantidos. Clique em Salvar novamente para gravá-los com um novo código."));
            throw platform::SilentAbort{};
        }
        throw;
    }
    if (salvamento)
        salvamento->commit();
    if (chave.isValid())
        chavesNaoGravadas_.remove(tabela.toUpper());
    TotalRegistros();
}

// The failure of an insert is a collision on its new key: a duplicate of the
// key column (the engine names the column and value), or the key now held
// by a committed row of another workstation.
bool TfrmClassePrincipal::colisaoDeChave(const DatabaseError& error, const QString& tabela, const QString& campo,
                                         const QVariant& chave)
{
    const bool duplicado = error.isUniqueViolation();
    if (!duplicado && !error.isLockConflict())
        return false;
    if (duplicado
        && error.message().contains(QStringLiteral("\"%1\" = %2").arg(campo, chave.toString()), Qt::CaseInsensitive))
        return true;
    try {
        platform::db::Transaction* tr = IBQ_ID.transaction();
        const bool gravada = tr && shell::ChaveGravada(*tr, tabela, campo, chave);
        return gravada;
    } catch (const DatabaseError&) {
        return false;
    }
}

void TfrmClassePrincipal::bttCancelarClick()
{
    DataSet* ds = dataSetAtual();
    if (!ds)
        return;
    ds->cancel();
    // A change kept by a save that failed is dropped too.
    if (ds->active() && ds->updatesPending())
        ds->cancelUpdates();
    bttAtualizaClick();
    TotalRegistros();
}

void TfrmClassePrincipal::bttAtualizaClick()
{
    DataSet* ds = dataSetAtual();
    if (!ds)
        return;
    // The refresh reads every column of the row.
    const QString refresh = shell::SqlRefreshTodasColunas(ds->refreshSql());
    if (!refresh.isEmpty())
        ds->setRefreshSql(refresh);
    iniciaTransacao(*ds);
    if (ds->active())
        ds->refreshRecord();
    TotalRegistros();
}

// --- Excluir ----------------------------------------------------------------------------------------

namespace {
const QString kExclusaoReferenciada = QStringLiteral(
    "Exclusão não permitida. Este registro já foi utilizado em algum outro cadastro e por isso não pode ser excluído.");
}  // namespace

void TfrmClassePrincipal::bttExcluirClick()
{
    DataSet* ds = dataSetAtual();
    if (!ds)
        return;
    if (sFichaTabela == QLatin1String("T"))
        bttFichaClick();
    if (!bttExcluir->isEnabled()
        || ui::messageBox(QStringLiteral("Excluir este registro ?"), ui::Icon::Question, ui::Yes | ui::No, ui::defaultTitle(),
                          ui::No)
               != ui::Yes)
        return;
    struct Contagem {
        TfrmClassePrincipal* w;
        ~Contagem() { w->TotalRegistros(); }
    } contagem{this};
    try {
        iniciaTransacao(*ds);
        if (ds->fieldDefs().empty() || !ds->active() || ds->currentRow() < 0)
            return;
        const QString campo = ds->fieldDefs().front().name;
        const QString chave = ds->fieldByName(campo).asString();
        if (filhoAtivoE<shell::KeyTypedByUser>()) {
            ds->remove();
        } else {
            // Negative keys mark the rows the system delivers and relies on.
            const int valor = chave.toInt();
            if (valor < 0) {
                ui::showError(QStringLiteral("Exclusão não permitida. Registro necessário para funções internas do sistema."));
                return;
            }
            if (valor == 0)
                return;
            if (auto* proprio = dynamic_cast<shell::DeletesOwnRecord*>(ActiveMDIChild())) {
                try {
                    proprio->excluiRegistro();
                } catch (const DatabaseError& e) {
                    if (!e.isForeignKeyViolation())
                        throw;
                    ui::showError(kExclusaoReferenciada);
                }
                return;
            }
            ds->remove();
        }
        excluiRegistro(*ds, campo, chave);
    } catch (const platform::SilentAbort&) {
        // A check of the dataset refused the delete and said why.
    }
}

void TfrmClassePrincipal::excluiRegistro(DataSet& ds, const QString& campo, const QString& chave)
{
    try {
        ds.applyUpdates();
        if (auto* tr = ds.transaction())
            tr->commitWork();
    } catch (const DatabaseError& e) {
        // The row is still in the database: it comes back on the screen.
        // Nothing of the failed delete may reach a later commit.
        try {
            if (auto* tr = ds.transaction())
                tr->rollbackRetaining();
        } catch (const DatabaseError&) {
            // The original failure is what the user must see.
        }
        try {
            ds.cancelUpdates();
            ds.close();
            ds.open();
            ds.locate(campo, chave);
        } catch (const DatabaseError&) {
            // The original failure is what the user must see.
        }
        if (e.isForeignKeyViolation()) {
            ui::showError(kExclusaoReferenciada);
            return;
        }
        throw;
    }
}

// --- Todos, Pesquisar, Ordenar, Excel -----------------------------------------------------------------

void TfrmClassePrincipal::bttMostrarTodosClick()
{
    DataSet* ds = dataSetAtual();
    if (!ds)
        return;
    it_bPermiteEditarEnquantoTelaAberta = false;
    SalvaNavegacao();
    ds->close();
    ds->setSql(shell::MontaSqlMostrarTodos(ds->sqlText(), mywhere, shell::CampoOrdemMostrarTodos(*ds)));
    ds->open();
    // Only a register remembers "Todos"; a document form is not one.
    if (auto* form = formularioAtivo())
        form->setMostrarTodos(QStringLiteral("S"));
    TotalRegistros();
}

void TfrmClassePrincipal::bttPesquisaClick()
{
    shell::Pesquisar(dsAtual, mywhere, this);
    TotalRegistros();
}

void TfrmClassePrincipal::bttOrdenaClick()
{
    shell::Ordenar(dsAtual, this);
    TotalRegistros();
}

void TfrmClassePrincipal::bttExcelClick()
{
    if (dataSetAtual())
        AbreParametroExcel(dsAtual, ActiveMDIChild(), this);
}

// --- Ficha/Tabela, Editar, Fechar ------------------------------------------------------------------------

void TfrmClassePrincipal::bttFichaClick()
{
    DataSet* ds = dataSetAtual();
    if (!ds)
        return;
    shell::RegisterForm* form = formularioAtivo();
    const bool movimentoFinanceiro = filhoAtivoE<shell::PagesOnlyInRecordView>() && PageControl && PageControl->count() > 2;
    auto abasExtras = [this](bool visible) {
        for (int i = 2; i < PageControl->count(); ++i)
            shell::defineAbaVisivel(PageControl, i, visible);
    };
    auto memoria = [form](int tag) {
        if (form) {
            form->setTag(tag);
            form->AtualizaConfiguracoesTela();
        }
    };

    if (sFichaTabela == QLatin1String("T")) {
        // From the grid to the record view.
        SalvaNavegacao();
        if (movimentoFinanceiro)
            abasExtras(true);
        sFichaTabela = QStringLiteral("F");
        bttSalvar->setVisible(true);
        bttEditar->setVisible(false);
        bttEditar->setEnabled(false);
        memoria(-2);  // saves the grid's place
        shell::mostraPagina(PageControl, 0);
        ds->cancel();
        memoria(0);  // restores the record view's place
        it_sConfiguracaoAberturaTela = QStringLiteral("INC");
        bttIncluir->setEnabled(true);
        bttExcluir->setEnabled(ds->active() && !ds->isEmpty());
        TotalRegistros();
    } else if (sFichaTabela == QLatin1String("F")) {
        // From the record view to the grid.
        SalvaNavegacao();
        ds->cancel();
        if (movimentoFinanceiro)
            abasExtras(false);
        sFichaTabela = QStringLiteral("T");
        bttSalvar->setEnabled(false);
        bttSalvar->setVisible(false);
        bttEditar->setVisible(true);
        bttEditar->setEnabled(true);
        memoria(-1);  // saves the record view's place
        shell::mostraPagina(PageControl, 1);
        ds->cancel();
        memoria(1);  // restores the grid's place
        it_sConfiguracaoAberturaTela = QStringLiteral("ULT50");
        TotalRegistros();
    }
}

void TfrmClassePrincipal::bttEditarClick()
{
    if (sFichaTabela == QLatin1String("T"))
        bttFichaClick();
}

void TfrmClassePrincipal::bttFecharClick()
{
    if (QMdiSubWindow* sub = mdiArea->currentSubWindow())
        sub->close();
}

// --- error handler and screen picture -----------------------------------------------------------------------

void TfrmClassePrincipal::ErroSistema(QObject*, std::exception_ptr error)
{
    try {
        std::rethrow_exception(error);
    } catch (const platform::SilentAbort&) {
        return;
    } catch (...) {
    }
    const QString message = shell::errorText(error);
    if (message == QLatin1String("JPEG error #41") || message == QLatin1String("Dataset open"))
        return;
    if (message.toUpper() == QLatin1String("CURSOR IS NOT OPEN") && codusuario != -1)
        return;
    if (!shell::errorScreenEnabled()) {
        ui::showError(message);
        return;
    }
    // The error screen explains the message, logs it and reports it.
    TfrmErroSistema tela(this, this);
    tela.mmErro->setPlainText(message);
    tela.FormShow();
    ui::execDialog(tela);
    tela.FormClose();
}

QString TfrmClassePrincipal::CapturaTela()
{
    QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return QString();
    const QPixmap picture = screen->grabWindow(0);
    if (picture.isNull())
        return QString();
    const QString path = platform::programFolder() + QStringLiteral("DuraruzEdadeze")
                         + shared::agoraEmpresa().toString(QStringLiteral("ddMMyyyyhhmmss")) + QStringLiteral(".jpg");
    return picture.save(path, "JPG", 100) ? path : QString();
}

QPixmap TfrmClassePrincipal::CaptureScreenRect(const QRect& rect)
{
    QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->grabWindow(0, rect.x(), rect.y(), rect.width(), rect.height()) : QPixmap();
}

namespace {
TfrmClassePrincipal* g_principal = nullptr;
}  // namespace

TfrmClassePrincipal* frmClassePrincipal() { return g_principal; }
void setFrmClassePrincipal(TfrmClassePrincipal* principal) { g_principal = principal; }
