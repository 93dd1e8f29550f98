#include "shell/forms/UnFormPadrao.h"

#include "shell/forms/Application.h"
#include "shell/forms/Capacidades.h"
#include "shell/UnConfiguracaoBanco.h"
#include "shell/forms/UnDireitos.h"
#include "shell/forms/UnClassePrincipal.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QCloseEvent>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSettings>
#include <QTabWidget>
#include <QComboBox>
#include <QSignalBlocker>
#include <QTimer>
#include <QTextEdit>
#include <QToolButton>
#include <algorithm>

// --- window memory entries ------------------------------------------------------------------

namespace shell {

std::optional<MemoriaJanela> LeMemoriaJanela(const QString& texto, bool comEstado)
{
    const QStringList partes = texto.split(QLatin1Char(','));
    if (partes.size() != 4 && !(comEstado && partes.size() == 5))
        return std::nullopt;
    int valores[5] = {0, 0, 0, 0, 0};
    for (qsizetype i = 0; i < partes.size(); ++i) {
        bool ok = false;
        valores[i] = partes[i].trimmed().toInt(&ok);
        if (!ok)
            return std::nullopt;
    }
    MemoriaJanela m{valores[0], valores[1], valores[2], valores[3], valores[4]};
    if (m.height <= 0 || m.width <= 0 || m.estado < 0 || m.estado > 2)
        return std::nullopt;
    return m;
}

QString EscreveMemoriaJanela(const MemoriaJanela& m, bool comEstado)
{
    QString texto = QStringLiteral("%1,%2,%3,%4").arg(m.top).arg(m.left).arg(m.height).arg(m.width);
    if (comEstado)
        texto += QLatin1Char(',') + QString::number(m.estado);
    return texto;
}

}  // namespace shell

namespace {

// An entry as the ini holds it: written quoted by us, or a bare list of
// values when edited by hand.
QString textoIni(const QVariant& value) { return value.toStringList().join(QLatin1Char(',')); }

}  // namespace

// --- construction ----------------------------------------------------------------------------

TfrmFormPadrao::TfrmFormPadrao(QWidget* parent) : QWidget(parent)
{
    setWindowTitle(QStringLiteral("Form Padrão"));
    resize(640, 480);
    // The screen sees its keys before its controls do.
    qApp->installEventFilter(this);
}

TfrmFormPadrao::~TfrmFormPadrao() = default;

TfrmClassePrincipal* TfrmFormPadrao::principal() const { return frmClassePrincipal(); }

QMdiSubWindow* TfrmFormPadrao::subJanela() const { return qobject_cast<QMdiSubWindow*>(parentWidget()); }

QWidget* TfrmFormPadrao::janela() const
{
    if (QMdiSubWindow* sub = subJanela())
        return sub;
    return const_cast<TfrmFormPadrao*>(this);
}

QString TfrmFormPadrao::arquivoIni() const
{
    if (TfrmClassePrincipal* mw = principal())
        return mw->arquivoIniPrograma();
    return ArquivoIniPrograma();
}

void TfrmFormPadrao::FormCreate()
{
    it_iHeightTelaMorvane = height();
    it_iWidthTelaMorvane = width();
}

// The design is what the descendant's constructor left: it is kept the
// first time the form goes into its window or shows.
void TfrmFormPadrao::capturaTamanhoProjetado()
{
    if (tamanhoProjetado_.isValid())
        return;
    tamanhoProjetado_ = size();
    FormCreate();
}

QSize TfrmFormPadrao::tamanhoProjetado() const
{
    QSize tamanho(it_iWidthTelaMorvane, it_iHeightTelaMorvane);
    if (QMdiSubWindow* sub = subJanela()) {
        const QMargins m = sub->contentsMargins();
        tamanho += QSize(m.left() + m.right(), m.top() + m.bottom());
    }
    return tamanho;
}

shell::MemoriaJanela TfrmFormPadrao::memoriaAtual() const
{
    const QWidget* j = janela();
    const QRect g = j->geometry();
    int estado = 0;
    if (j->windowState() & Qt::WindowMinimized)
        estado = 1;
    else if (j->windowState() & Qt::WindowMaximized)
        estado = 2;
    return {g.y(), g.x(), g.height(), g.width(), estado};
}

void TfrmFormPadrao::aplicaGeometria(const QPoint& posicao, const QSize& tamanho)
{
    QWidget* j = janela();
    j->setMinimumSize(0, 0);
    j->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    j->setGeometry(QRect(posicao, tamanho));
    if (!redimensionavel_)
        j->setFixedSize(tamanho);
}

void TfrmFormPadrao::defineBorda(bool redimensionavel)
{
    redimensionavel_ = redimensionavel;
    QWidget* j = janela();
    if (QMdiSubWindow* sub = subJanela()) {
        const Qt::WindowFlags flags = Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                                      | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                                      | Qt::WindowCloseButtonHint;
        if (sub->windowFlags() != flags)
            sub->setWindowFlags(flags);
    }
    if (redimensionavel) {
        j->setMinimumSize(0, 0);
        j->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    } else {
        j->setFixedSize(j->size());
    }
}

QList<QWidget*> TfrmFormPadrao::outrasTelas() const
{
    QList<QWidget*> telas;
    if (TfrmClassePrincipal* mw = principal())
        for (QMdiSubWindow* sub : mw->mdiArea->subWindowList())
            if (QWidget* w = sub->widget(); w && w != this)
                telas << w;
    return telas;
}

void TfrmFormPadrao::escondeBotoesBarra()
{
    // Editar too: left by a register closed in its grid view, it would
    // stay on the toolbar of a screen it does not act on.
    if (TfrmClassePrincipal* mw = principal())
        mw->EscondeBotoesBarra();
}

// --- show ---------------------------------------------------------------------------------------

void TfrmFormPadrao::setVisible(bool visible)
{
    if (visible && !mostrado_ && !preparaExibicao())
        return;
    if (visible && recusado_)
        return;
    QWidget::setVisible(visible);
}

void TfrmFormPadrao::showEvent(QShowEvent* event)
{
    // Shown along with its window without being shown itself: the same
    // preparation, late.
    if (!mostrado_ && !preparaExibicao())
        return;
    QWidget::showEvent(event);
    mostraPaginasAtuais();
    // Once the activation has run as well (it may hide and show tabs again).
    QTimer::singleShot(0, this, [this] { mostraPaginasAtuais(); });
}

void TfrmFormPadrao::mostraPaginasAtuais()
{
    // A tab hidden and shown again while it was the current one leaves its
    // page hidden: the page the tabs show is drawn.
    for (QTabWidget* abas : findChildren<QTabWidget*>())
        if (QWidget* pagina = abas->currentWidget(); pagina && pagina->isHidden() && abas->isTabVisible(abas->currentIndex()))
            pagina->show();
}

bool TfrmFormPadrao::preparaExibicao()
{
    mostrado_ = true;
    capturaTamanhoProjetado();
    conectaAtivacao();
    shell::runGuarded([this] { FormShow(); });
    // A check that could not run refuses as well.
    if (!PermissaoAcesso && !recusado_)
        liberaRecusado();
    return !recusado_;
}

void TfrmFormPadrao::FormShow()
{
    TfrmClassePrincipal* mw = principal();
    PermissaoAcesso = mw && mw->VerificaPermissoes(objectName(), windowTitle());
    if (!PermissaoAcesso) {
        liberaRecusado();
        return;
    }
    defineBorda(false);
    LeCFG(0);
    PcPermissaoAcesso();
}

void TfrmFormPadrao::PcPermissaoAcesso()
{
    if (TfrmClassePrincipal* mw = principal())
        mw->applyButtonRights(this);
}

void TfrmFormPadrao::liberaRecusado()
{
    for (QWidget* w : outrasTelas())
        if (auto* tela = dynamic_cast<shell::TracksRefusedScreens*>(w))
            tela->outraTelaRecusada();
    liberaSemMostrar();
}

void TfrmFormPadrao::liberaSemMostrar()
{
    if (TfrmClassePrincipal* mw = principal())
        mw->setControlPanelVisible(outrasTelas().isEmpty());
    recusado_ = true;
    // Hidden on purpose, so showing its window does not show it either.
    QWidget::setVisible(false);
    // The window goes with the form; an opener that holds the window
    // (AbreFilhoMDI) releases it at once.
    if (QMdiSubWindow* sub = subJanela())
        sub->deleteLater();
    else
        deleteLater();
}

// --- activation --------------------------------------------------------------------------------

void TfrmFormPadrao::conectaAtivacao()
{
    QMdiSubWindow* sub = subJanela();
    if (conectado_ || !sub || !sub->mdiArea())
        return;
    conectado_ = true;
    // Activation is a change of the active screen, not the program coming
    // back to the front.
    connect(sub->mdiArea(), &QMdiArea::subWindowActivated, this, [this, sub](QMdiSubWindow* ativa) {
        if (ativa == sub) {
            if (!ativo_ && !recusado_) {
                ativo_ = true;
                this->ativa();
            }
        } else if (ativa) {
            ativo_ = false;
        }
    });
}

void TfrmFormPadrao::ativa()
{
    shell::runGuarded([this] { FormActivate(); });
    // Lists filled by the show (or by this very activation) are current.
    if (!recusado_)
        shell::runGuarded([this] { reabreListasVelhas(); });
}

void TfrmFormPadrao::listaReabertaNaAtivacao(QObject* lista, std::function<void()> enche)
{
    if (!lista || !enche)
        return;
    // A list filled inside a registered fill (the screen's own routine
    // fills its lists one by one) comes again with that fill.
    if (preenchendo_ > 0) {
        enche();
        return;
    }
    std::erase_if(listas_, [lista](const ListaReaberta& l) { return !l.lista || l.lista == lista; });
    listas_.push_back({lista, enche, true});
    // Fresh for an activation that comes with this same step (the show
    // activates the screen it fills); any later one fills it again.
    if (!listasFrescas_) {
        listasFrescas_ = true;
        QTimer::singleShot(0, this, [this] {
            listasFrescas_ = false;
            for (ListaReaberta& l : listas_)
                l.fresca = false;
        });
    }
    preenche(enche);
}

void TfrmFormPadrao::reabreListasVelhas()
{
    std::erase_if(listas_, [](const ListaReaberta& l) { return !l.lista; });
    // A copy: a fill may close the screen or register another list.
    const std::vector<ListaReaberta> listas = listas_;
    preenche([&listas] {
        for (const ListaReaberta& l : listas)
            if (l.lista && !l.fresca)
                l.enche();
    });
}

void TfrmFormPadrao::preenche(const std::function<void()>& enche)
{
    // Lists registered while this runs are part of this fill.
    ++preenchendo_;
    struct Fim {
        int& n;
        ~Fim() { --n; }
    } fim{preenchendo_};
    enche();
}

void TfrmFormPadrao::reencheMantendoEscolha(QComboBox* lista, const std::function<void()>& enche)
{
    const QSignalBlocker quieto(lista);
    const QVariant atual = lista->currentData();
    enche();
    const int i = atual.isValid() ? lista->findData(atual) : -1;
    lista->setCurrentIndex(i >= 0 ? i : std::min(0, lista->count() - 1));
}

TfrmFormPadrao* TfrmFormPadrao::telaDe(QObject* widget)
{
    for (QObject* o = widget; o; o = o->parent())
        if (auto* tela = qobject_cast<TfrmFormPadrao*>(o))
            return tela;
    return nullptr;
}

bool TfrmFormPadrao::event(QEvent* e)
{
    if (e->type() == QEvent::ParentAboutToChange)
        capturaTamanhoProjetado();
    else if (e->type() == QEvent::WindowActivate && isWindow() && mostrado_ && !recusado_)
        ativa();
    return QWidget::event(e);
}

void TfrmFormPadrao::FormActivate()
{
    if (!PermissaoAcesso)
        return;
    TfrmClassePrincipal* mw = principal();
    if (!mw)
        return;
    mw->setControlPanelVisible(false);
    if (mw->codusuario == shell::kUsuarioSuporte)
        mw->IncluiObjetos(this);
    FormFechado = false;
    // The toolbar is not this screen's; its binding stays as it was.
    escondeBotoesBarra();
    mw->pnlQtdeRegistros->clear();
}

// --- close ----------------------------------------------------------------------------------------

void TfrmFormPadrao::closeEvent(QCloseEvent* e)
{
    bool aceita = false;
    shell::runGuarded([&] { aceita = FormClose(); });
    e->setAccepted(aceita);
}

bool TfrmFormPadrao::FormClose()
{
    if (!PermissaoAcesso) {
        liberaRecusado();
        return false;
    }
    GravaCFG(0);
    TfrmClassePrincipal* mw = principal();
    if (!mw) {
        setAttribute(Qt::WA_DeleteOnClose);
        return true;
    }
    // The toolbar stays for a register or a report screen that remains.
    bool outraUsaBarra = false;
    for (QWidget* w : outrasTelas())
        if (!w->isHidden() && w->objectName() != objectName()
            && (dynamic_cast<shell::UsesRecordToolbar*>(w) || !dynamic_cast<TfrmFormPadrao*>(w)))
            outraUsaBarra = true;
    if (!outraUsaBarra) {
        escondeBotoesBarra();
        mw->setControlPanelVisible(mw->MDIChildCount() < 2);
    }
    mw->setPainel(0, QString());
    mw->it_sConfiguracaoAberturaTela = QStringLiteral("INC");
    mw->pnlQtdeRegistros->clear();
    setAttribute(Qt::WA_DeleteOnClose);
    mw->PainelControle();
    return true;
}

// --- window memory -----------------------------------------------------------------------------------

void TfrmFormPadrao::GravaCFG(int pagina)
{
    QSettings ini(arquivoIni(), QSettings::IniFormat);
    ini.beginGroup(objectName());
    ini.setValue(QStringLiteral("FichaTabela"), QStringLiteral("0"));
    ini.setValue(pagina == 0 ? QStringLiteral("Ficha") : QStringLiteral("Tabela"),
                 shell::EscreveMemoriaJanela(memoriaAtual(), pagina != 0));
}

void TfrmFormPadrao::PreparaCFG()
{
    const QString caminho = arquivoIni();
    auto escreveEntradas = [this] {
        aplicaGeometria(janela()->pos(), tamanhoProjetado());
        GravaCFG(0);
        GravaCFG(1);
    };
    if (!QFileInfo::exists(caminho))
        escreveEntradas();
    {
        QSettings ini(caminho, QSettings::IniFormat);
        FichaTabela = ini.value(objectName() + QStringLiteral("/FichaTabela"), QStringLiteral("-1")).toString();
    }
    if (FichaTabela == QLatin1String("-1"))
        escreveEntradas();
}

void TfrmFormPadrao::LeCFG(int)
{
    const QString caminho = arquivoIni();
    PreparaCFG();

    QSettings ini(caminho, QSettings::IniFormat);
    const auto memoria = shell::LeMemoriaJanela(textoIni(ini.value(objectName() + QStringLiteral("/Ficha"))), false);
    const QSize projetado = tamanhoProjetado();
    if (!memoria) {
        // An entry that does not read keeps the design.
        aplicaGeometria(janela()->pos(), projetado);
        return;
    }
    aplicaGeometria(QPoint(memoria->left, memoria->top),
                    QSize(std::max(memoria->width, projetado.width()), std::max(memoria->height, projetado.height())));
}

// --- keys ----------------------------------------------------------------------------------------------

bool TfrmFormPadrao::eventFilter(QObject* watched, QEvent* e)
{
    if (e->type() != QEvent::KeyPress || recusado_ || !keyPreview_)
        return QWidget::eventFilter(watched, e);
    auto* w = qobject_cast<QWidget*>(watched);
    if (!w || !(w == this || isAncestorOf(w) || (subJanela() && w == subJanela())))
        return QWidget::eventFilter(watched, e);
    auto* tecla = static_cast<QKeyEvent*>(e);
    bool tomada = false;
    shell::runGuarded([&] {
        tomada = FormKeyPress(tecla);
        // Seen once: when the key reaches the control that has the focus.
        if (!tomada && (w == QApplication::focusWidget() || !QApplication::focusWidget()))
            FormKeyDown(tecla);
    });
    return tomada;
}

bool TfrmFormPadrao::FormKeyPress(QKeyEvent* e)
{
    TfrmClassePrincipal* mw = principal();
    // Esc closes the active screen whatever the screen does with the toolbar.
    if (e->key() == Qt::Key_Escape) {
        if (mw)
            mw->bttFecharClick();
        else
            close();
        return true;
    }
    // Enter on a button presses it, as Space does: outside a dialog the
    // toolkit's buttons take no Enter, and a screen's button reached by Tab
    // ("Gerar Código") would stay unpressed.
    if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && e->modifiers() == Qt::NoModifier) {
        auto* botao = qobject_cast<QPushButton*>(QApplication::focusWidget());
        if (botao && isAncestorOf(botao) && botao->isEnabled() && botao->isVisible() && !botao->menu()) {
            botao->click();
            return true;
        }
    }
    // Enter-as-Tab, when the system parameters ask for it.
    if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && e->modifiers() == Qt::NoModifier && mw
        && mw->sUsarEnter == QLatin1String("S")) {
        QWidget* foco = QApplication::focusWidget();
        if (!foco || !isAncestorOf(foco))
            return false;
        // Controls of several lines, grids and buttons keep their Enter.
        for (QWidget* p = foco; p && p != this; p = p->parentWidget())
            if (qobject_cast<QPlainTextEdit*>(p) || qobject_cast<QTextEdit*>(p) || qobject_cast<QAbstractItemView*>(p))
                return false;
        if (qobject_cast<QAbstractButton*>(foco))
            return false;
        QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
        QCoreApplication::sendEvent(foco, &tab);
        return true;
    }
    return false;
}

void TfrmFormPadrao::FormKeyDown(QKeyEvent*) {}
