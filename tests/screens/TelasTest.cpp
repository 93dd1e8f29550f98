#include "screens/Programa.h"

#include "commercial/forms/UnNFComercio.h"

#include "platform/core/Messages.h"
#include "platform/core/Pending.h"
#include "platform/ui/DataSetModel.h"
#include "shell/UnMenuPrincipalEntradas.h"
#include "shell/forms/FormRegistry.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QTextDocument>
#include <QToolButton>
#include <gtest/gtest.h>

#include <functional>

namespace {

// Before main: the application starts on the office screen.
const bool telaEscritorioPronta = telas::usaTelaEscritorio();

// "ID_PRODUTO", "CD_CFOP": a column's own name shown as a title.
bool nomeCru(const QString& titulo)
{
    static const QRegularExpression cru(QStringLiteral("^[A-Z0-9]+(_[A-Z0-9]+)+$"));
    return cru.match(titulo.trimmed()).hasMatch();
}

QString semMnemonico(QString texto)
{
    texto.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    texto.remove(QLatin1Char('&'));
    texto.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return texto;
}

int larguraTexto(const QWidget* w, const QString& texto)
{
    int maior = 0;
    for (const QString& linha : texto.split(QLatin1Char('\n')))
        maior = std::max(maior, w->fontMetrics().horizontalAdvance(linha));
    return maior;
}

QString descreve(const QWidget* w)
{
    QString nome = w->objectName();
    if (nome.isEmpty())
        nome = QString::fromLatin1(w->metaObject()->className());
    return nome;
}

// A widget inside an item view is one of its cell editors, sized by the view.
bool dentroDeGrade(const QWidget* w)
{
    for (const QWidget* p = w->parentWidget(); p; p = p->parentWidget())
        if (qobject_cast<const QAbstractItemView*>(p))
            return true;
    return false;
}

// The width the style gives a button to show its caption (and icon) whole:
// its size hint, less the least width the style gives every push button
// with a caption, which says nothing of whether the caption fits. A tool
// button with its caption under its icon (the toolbar's) shows it whole
// when caption and icon fit inside its frame: the style's hint adds a
// margin on top, which only spaces the buttons.
int larguraLegenda(const QAbstractButton* b)
{
    if (const auto* t = qobject_cast<const QToolButton*>(b);
        t && (t->toolButtonStyle() == Qt::ToolButtonTextUnderIcon || t->toolButtonStyle() == Qt::ToolButtonTextOnly)) {
        const int texto = t->fontMetrics().size(Qt::TextShowMnemonic, t->text()).width();
        const int icone = t->toolButtonStyle() == Qt::ToolButtonTextOnly ? 0 : t->iconSize().width();
        return std::max(texto, icone) + 2 * t->style()->pixelMetric(QStyle::PM_DefaultFrameWidth);
    }
    const auto* p = qobject_cast<const QPushButton*>(b);
    if (!p)
        return b->sizeHint().width();
    QStyleOptionButton opcao;
    opcao.initFrom(p);
    opcao.text = p->text();
    opcao.icon = p->icon();
    opcao.iconSize = p->iconSize();
    if (p->autoDefault())
        opcao.features |= QStyleOptionButton::AutoDefaultButton;
    if (p->isDefault())
        opcao.features |= QStyleOptionButton::DefaultButton;
    if (p->isFlat())
        opcao.features |= QStyleOptionButton::Flat;
    if (p->menu())
        opcao.features |= QStyleOptionButton::HasMenu;
    // The contents as QPushButton::sizeHint measures them.
    const QSize texto = p->fontMetrics().size(Qt::TextShowMnemonic, p->text());
    int conteudo = texto.width();
    if (!p->icon().isNull())
        conteudo += p->iconSize().width() + 4;
    opcao.rect.setSize(QSize(conteudo, texto.height()));
    if (p->menu())
        conteudo += p->style()->pixelMetric(QStyle::PM_MenuButtonIndicator, &opcao, p);
    // What the style adds around them, measured on contents wider than any
    // least width.
    constexpr int largo = 10000;
    const int margem = p->style()->sizeFromContents(QStyle::CT_PushButton, &opcao, QSize(largo, texto.height()), p).width() - largo;
    return conteudo + margem;
}

// Where a shown button is cut: its rectangle runs past one of the widgets
// holding it, up to `raiz`. Inside a scroll area the part scrolled away is
// not cut along the directions the area scrolls; what is left is checked
// further up. Empty when the button lies whole where it stands.
QString ondeCortado(const QAbstractButton* b, const QWidget* raiz)
{
    QRect r = b->rect();
    const QWidget* filho = b;
    for (const QWidget* pai = b->parentWidget(); pai && filho != raiz && !filho->isWindow();
         filho = pai, pai = pai->parentWidget()) {
        r.translate(filho->pos());
        const auto* area = qobject_cast<const QAbstractScrollArea*>(pai->parentWidget());
        if (area && area->viewport() == pai) {
            // Along a direction the area cannot scroll, what runs past it is cut.
            const QRect v = pai->rect();
            const bool cortaX = area->horizontalScrollBarPolicy() == Qt::ScrollBarAlwaysOff
                                && (r.left() < v.left() || r.right() > v.right());
            const bool cortaY = area->verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOff
                                && (r.top() < v.top() || r.bottom() > v.bottom());
            if (cortaX || cortaY)
                return QStringLiteral("runs past the scroll area %1 (%2x%3)").arg(descreve(area)).arg(v.width()).arg(v.height());
            r &= pai->rect();
            if (r.isEmpty())
                return {};  // scrolled away
            continue;
        }
        if (!pai->rect().contains(r))
            return QStringLiteral("at %1,%2 in %3 runs past it (%4x%5)")
                .arg(r.x())
                .arg(r.y())
                .arg(descreve(pai))
                .arg(pai->width())
                .arg(pai->height());
    }
    return {};
}

// What of a shown widget can be seen: its rectangle cut by each widget
// holding it, up to `raiz`. Along a direction a scroll area scrolls, what it
// hides is not cut (it can be scrolled to): that direction is not measured.
struct ParteVisivel {
    QSize tamanho;          // the part shown
    bool medeLargura = true;
    bool medeAltura = true;
    QString cortadoPor;     // the first widget that hides some of it
    bool roladoFora = false;
};

ParteVisivel parteVisivel(const QWidget* w, const QWidget* raiz)
{
    ParteVisivel v;
    QRect r = w->rect();
    const QWidget* filho = w;
    for (const QWidget* pai = w->parentWidget(); pai && filho != raiz && !filho->isWindow();
         filho = pai, pai = pai->parentWidget()) {
        r.translate(filho->pos());
        const auto* area = qobject_cast<const QAbstractScrollArea*>(pai->parentWidget());
        const bool rolavel = area && area->viewport() == pai;
        if (rolavel) {
            v.medeLargura = v.medeLargura && area->horizontalScrollBarPolicy() == Qt::ScrollBarAlwaysOff;
            v.medeAltura = v.medeAltura && area->verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOff;
        }
        const QRect dentro = r & pai->rect();
        if (dentro != r && v.cortadoPor.isEmpty())
            v.cortadoPor = QStringLiteral("%1 (%2x%3)").arg(descreve(rolavel ? area : pai)).arg(pai->width()).arg(pai->height());
        r = dentro;
        if (r.isEmpty()) {
            v.roladoFora = rolavel;
            break;
        }
    }
    v.tamanho = r.isEmpty() ? QSize(0, 0) : r.size();
    return v;
}

// A shown control of which less can be seen than it needs (`precisa`, a
// width or height of 0 needing nothing): squeezed by its layout or hidden
// in part by a widget holding it. Nothing when it is scrolled away whole.
void verificaVisivel(const QWidget* w, const QWidget* raiz, const QSize& precisa, const QString& quem, QStringList& falhas)
{
    const ParteVisivel v = parteVisivel(w, raiz);
    if (v.roladoFora)
        return;
    const bool curtoLargura = v.medeLargura && v.tamanho.width() < precisa.width();
    const bool curtoAltura = v.medeAltura && v.tamanho.height() < precisa.height();
    if (!curtoLargura && !curtoAltura)
        return;
    QString falha = quem + QStringLiteral(" shows %1x%2 px, needs %3x%4")
                               .arg(v.tamanho.width())
                               .arg(v.tamanho.height())
                               .arg(precisa.width())
                               .arg(precisa.height());
    if (!v.cortadoPor.isEmpty())
        falha += QStringLiteral(", cut by ") + v.cortadoPor;
    falhas << falha;
}

// The height a control's caption takes whole: its lines and, for a button,
// the frame drawn around them.
int alturaTexto(const QWidget* w, const QString& texto, bool comMoldura)
{
    const int linhas = int(texto.count(QLatin1Char('\n'))) + 1;
    const int altura = w->fontMetrics().height() + (linhas - 1) * w->fontMetrics().lineSpacing();
    return comMoldura ? altura + 2 * w->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, w) : altura;
}

// A shown button whose caption does not fit its width, that runs past the
// widgets holding it, or that is too low to show its caption.
void verificaBotao(const QAbstractButton* b, const QWidget* raiz, const QString& id, QStringList& falhas)
{
    const QString legenda = semMnemonico(b->text());
    const QString quem = legenda.trimmed().isEmpty() ? id : id + QStringLiteral(" \"%1\"").arg(legenda);
    if (!legenda.trimmed().isEmpty()) {
        const int precisa = larguraLegenda(b);
        if (b->width() < precisa)
            falhas << quem + QStringLiteral(" is %1x%2 px, its caption needs %3 px wide").arg(b->width()).arg(b->height()).arg(precisa);
    }
    const QString corte = ondeCortado(b, raiz);
    if (!corte.isEmpty()) {
        falhas << quem + QStringLiteral(" %1x%2 px ").arg(b->width()).arg(b->height()) + corte;
        return;
    }
    // A check box or radio button draws its caption beside its mark, a push
    // or tool button inside its frame (under its icon, for the toolbar's).
    const bool moldura = qobject_cast<const QPushButton*>(b) || qobject_cast<const QToolButton*>(b);
    int altura = legenda.trimmed().isEmpty() ? 0 : alturaTexto(b, legenda, moldura);
    if (const auto* t = qobject_cast<const QToolButton*>(b); t && t->toolButtonStyle() == Qt::ToolButtonTextUnderIcon)
        altura += t->iconSize().height();
    verificaVisivel(b, raiz, QSize(0, altura), quem, falhas);
}

// What is wrong with the widgets shown now in `raiz`: editors shorter than
// they need, texts cut, grids titled with column names.
void verificaWidgets(const QWidget* raiz, const QString& onde, QStringList& falhas)
{
    QList<const QWidget*> todos{raiz};
    for (const QWidget* w : raiz->findChildren<QWidget*>())
        todos << w;
    for (const QWidget* w : std::as_const(todos)) {
        if (!w->isVisible() || dentroDeGrade(w))
            continue;
        const QString id = onde + QStringLiteral(": ") + descreve(w);
        const bool editor = qobject_cast<const QLineEdit*>(w) || qobject_cast<const QAbstractSpinBox*>(w)
                            || qobject_cast<const QComboBox*>(w);
        // The line edit of a combo box or spin box is sized by its owner.
        const bool parteDeOutro = qobject_cast<const QLineEdit*>(w)
                                  && (qobject_cast<const QComboBox*>(w->parentWidget())
                                      || qobject_cast<const QAbstractSpinBox*>(w->parentWidget()));
        if (editor && !parteDeOutro && w->height() < w->sizeHint().height())
            falhas << id + QStringLiteral(" is %1 px tall, needs %2").arg(w->height()).arg(w->sizeHint().height());
        else if (editor && !parteDeOutro)
            verificaVisivel(w, raiz, QSize(w->minimumSizeHint().width(), w->sizeHint().height()), id, falhas);
        if (auto* l = qobject_cast<const QLabel*>(w)) {
            const QString texto = l->buddy() ? semMnemonico(l->text()) : l->text();
            const bool rico = l->textFormat() == Qt::RichText
                              || (l->textFormat() == Qt::AutoText && Qt::mightBeRichText(texto));
            if (!texto.trimmed().isEmpty() && !l->wordWrap() && !rico
                && l->sizePolicy().horizontalPolicy() != QSizePolicy::Ignored) {
                const int espaco = l->contentsRect().width() - 2 * l->margin() - std::max(0, l->indent());
                const int precisa = larguraTexto(l, texto);
                if (espaco < precisa)
                    falhas << id + QStringLiteral(" cuts \"%1\" (%2 of %3 px)").arg(texto).arg(espaco).arg(precisa);
                else
                    verificaVisivel(l, raiz, QSize(precisa + l->width() - espaco, alturaTexto(l, texto, false)),
                                    id + QStringLiteral(" \"%1\"").arg(texto), falhas);
            }
        }
        if (auto* b = qobject_cast<const QAbstractButton*>(w))
            verificaBotao(b, raiz, id, falhas);
        if (auto* grade = qobject_cast<const QTableView*>(w); grade && grade->model()) {
            for (int c = 0; c < grade->model()->columnCount(); ++c) {
                if (grade->isColumnHidden(c) || grade->horizontalHeader()->isSectionHidden(c))
                    continue;
                const QString titulo = grade->model()->headerData(c, Qt::Horizontal).toString();
                if (nomeCru(titulo))
                    falhas << id + QStringLiteral(" titles a column %1").arg(titulo);
                // A grid over a dataset titles its columns with the fields'
                // display labels, never with words made from the column's
                // name ("Cód. Pessoa" over ID_PESSOA).
                const auto* dados = qobject_cast<const platform::ui::DataSetModel*>(grade->model());
                if (dados && dados->columnLabel(c).isEmpty())
                    falhas << id + QStringLiteral(" titles the column %1 without a label (\"%2\")").arg(dados->columnName(c), titulo);
            }
        }
    }
}

// The buttons' part of the walk on small screens made to show each fault
// (or its absence): a caption squeezed, a button past the widget holding
// it, and the buttons hidden or scrolled away that are not cut.
TEST(TelasCheck, FindsCutButtonsAndOnlyThem)
{
    struct Caso {
        const char* nome;
        std::function<void(QWidget& tela)> monta;
        const char* falha;  // a piece of the failure expected; null when none
    };
    const auto botao = [](QWidget* pai, const QString& texto, const QRect& onde) {
        auto* b = new QPushButton(texto, pai);
        b->setObjectName(QStringLiteral("btnAlvo"));
        b->setGeometry(onde);
        return b;
    };
    // As the main window's toolbar makes them: the caption under the icon,
    // the width its caption and frame take, plus `folga`.
    const auto ferramenta = [](QWidget* pai, const QString& texto, int folga) {
        auto* b = new QToolButton(pai);
        b->setObjectName(QStringLiteral("btnAlvo"));
        b->setText(texto);
        b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        b->setIconSize(QSize(24, 24));
        const int moldura = b->style()->pixelMetric(QStyle::PM_DefaultFrameWidth);
        b->setGeometry(10, 10, b->fontMetrics().horizontalAdvance(texto) + 2 * moldura + folga, 50);
        return b;
    };
    const QString longo = QStringLiteral("Consultar Histórico de Compras");
    const Caso casos[] = {
        {"caption squeezed", [&](QWidget& t) { botao(&t, longo, {10, 10, 120, 25}); }, "its caption needs"},
        {"caption at the edge of its frame",
         [&](QWidget& t) {
             auto* b = botao(&t, longo, {10, 10, 10, 25});
             b->resize(b->fontMetrics().horizontalAdvance(longo) + 4, 25);
         },
         "its caption needs"},
        {"short caption below the style's least width", [&](QWidget& t) { botao(&t, QStringLiteral("OK"), {10, 10, 50, 25}); },
         nullptr},
        {"check box squeezed",
         [&](QWidget& t) {
             auto* c = new QCheckBox(longo, &t);
             c->setObjectName(QStringLiteral("btnAlvo"));
             c->setGeometry(10, 10, 90, 25);
         },
         "its caption needs"},
        {"past the page's right edge", [&](QWidget& t) { botao(&t, QStringLiteral("OK"), {340, 10, 100, 25}); }, "runs past"},
        {"whole inside a panel cut by the page",
         [&](QWidget& t) {
             auto* painel = new QWidget(&t);
             painel->setGeometry(0, 250, 400, 100);
             botao(painel, QStringLiteral("OK"), {10, 40, 100, 25});
         },
         "in TelasCheck runs past"},
        {"hidden, squeezed and past the edge",
         [&](QWidget& t) { botao(&t, longo, {380, 10, 60, 25})->hide(); }, nullptr},
        {"on a page not shown",
         [&](QWidget& t) {
             auto* abas = new QTabWidget(&t);
             abas->setGeometry(t.rect());
             abas->addTab(new QWidget, QStringLiteral("Um"));
             auto* outra = new QWidget;
             botao(outra, longo, {380, 10, 60, 25});
             abas->addTab(outra, QStringLiteral("Dois"));
         },
         nullptr},
        {"scrolled away, whole or in part",
         [&](QWidget& t) {
             auto* rolagem = new QScrollArea(&t);
             rolagem->setGeometry(t.rect());
             auto* conteudo = new QWidget;
             conteudo->resize(380, 1000);
             botao(conteudo, QStringLiteral("OK"), {10, 900, 100, 25});
             botao(conteudo, QStringLiteral("OK"), {10, 280, 100, 25});
             rolagem->setWidget(conteudo);
         },
         nullptr},
        {"past a scroll area that does not scroll that way",
         [&](QWidget& t) {
             auto* rolagem = new QScrollArea(&t);
             rolagem->setGeometry(t.rect());
             rolagem->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
             auto* conteudo = new QWidget;
             conteudo->resize(600, 200);
             botao(conteudo, QStringLiteral("OK"), {450, 10, 100, 25});
             rolagem->setWidget(conteudo);
         },
         "runs past the scroll area"},
        {"push button lower than its caption",
         [&](QWidget& t) {
             auto* b = botao(&t, QStringLiteral("OK"), {10, 10, 100, 25});
             b->resize(100, b->fontMetrics().height() - 4);
         },
         "shows 100x"},
        {"label hidden in part by the panel holding it",
         [&](QWidget& t) {
             auto* painel = new QWidget(&t);
             painel->setGeometry(0, 0, 400, 30);
             auto* l = new QLabel(longo, painel);
             l->setObjectName(QStringLiteral("btnAlvo"));
             l->setGeometry(10, 20, 300, 25);
         },
         "cut by"},
        {"label under its panel's right edge",
         [&](QWidget& t) {
             auto* painel = new QWidget(&t);
             painel->setGeometry(0, 0, 150, 100);
             auto* l = new QLabel(longo, painel);
             l->setObjectName(QStringLiteral("btnAlvo"));
             l->setGeometry(10, 10, 300, 25);
         },
         "cut by"},
        {"editor hidden in part by the panel holding it",
         [&](QWidget& t) {
             auto* painel = new QWidget(&t);
             painel->setGeometry(0, 0, 400, 40);
             auto* e = new QLineEdit(painel);
             e->setObjectName(QStringLiteral("btnAlvo"));
             e->setGeometry(10, 25, 200, e->sizeHint().height());
         },
         "cut by"},
        {"label and editor partly scrolled away",
         [&](QWidget& t) {
             auto* rolagem = new QScrollArea(&t);
             rolagem->setGeometry(t.rect());
             auto* conteudo = new QWidget;
             conteudo->resize(380, 1000);
             (new QLabel(longo, conteudo))->setGeometry(10, 280, 300, 25);
             auto* e = new QLineEdit(conteudo);
             e->setGeometry(10, 285, 200, e->sizeHint().height());
             rolagem->setWidget(conteudo);
         },
         nullptr},
        {"toolbar button, caption under its icon inside its frame",
         [&](QWidget& t) { ferramenta(&t, QStringLiteral("Incluir (F2)"), 0); }, nullptr},
        {"toolbar button, caption wider than the button",
         [&](QWidget& t) { ferramenta(&t, QStringLiteral("Incluir (F2)"), -6); }, "its caption needs"},
    };
    for (const Caso& c : casos) {
        QWidget tela;
        tela.setObjectName(QStringLiteral("TelasCheck"));
        tela.resize(400, 300);
        c.monta(tela);
        tela.show();
        QApplication::processEvents();
        QStringList falhas;
        verificaWidgets(&tela, QStringLiteral("TelasCheck"), falhas);
        if (c.falha) {
            EXPECT_EQ(falhas.size(), 1) << c.nome << ": " << falhas.join(QLatin1Char('\n')).toStdString();
            const QString falha = falhas.value(0);
            EXPECT_TRUE(falha.contains(QLatin1String("btnAlvo")) && falha.contains(QLatin1String(c.falha)))
                << c.nome << ": " << falha.toStdString();
        } else {
            EXPECT_TRUE(falhas.isEmpty()) << c.nome << ": " << falhas.join(QLatin1Char('\n')).toStdString();
        }
    }
}

using Aberta = telas::TelaAberta;

class Telas : public telas::ProgramaSuite {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(telaEscritorioPronta);
        ProgramaSuite::SetUp();
        pastaImagens_ = qEnvironmentVariable("ERP_TELAS_PNG");
        if (!pastaImagens_.isEmpty())
            QDir().mkpath(pastaImagens_);
    }

    QRect areaTela() const { return mw->screen()->geometry(); }

    // Where the windows stand: the main window on the screen and no wider
    // than it, each sub-window inside the MDI area, each window inside the
    // screen.
    void verificaJanelas(const QString& onde, QStringList& falhas) const
    {
        if (mw->frameGeometry().width() > areaTela().width())
            falhas << onde + QStringLiteral(": the main window is %1 px wide").arg(mw->frameGeometry().width());
        for (QWidget* janela : QApplication::topLevelWidgets())
            if (janela->isVisible() && !qobject_cast<QMenu*>(janela) && !areaTela().contains(janela->frameGeometry()))
                falhas << onde + QStringLiteral(": window %1 at %2,%3 %4x%5 leaves the screen")
                                     .arg(descreve(janela))
                                     .arg(janela->frameGeometry().x())
                                     .arg(janela->frameGeometry().y())
                                     .arg(janela->frameGeometry().width())
                                     .arg(janela->frameGeometry().height());
        const QRect area = mw->mdiArea->viewport()->rect();
        for (QMdiSubWindow* sub : mw->mdiArea->subWindowList())
            if (sub->isVisible() && !area.contains(sub->geometry()))
                falhas << onde + QStringLiteral(": sub-window %1 at %2,%3 %4x%5 leaves the MDI area %6x%7")
                                     .arg(descreve(sub->widget() ? sub->widget() : sub))
                                     .arg(sub->x())
                                     .arg(sub->y())
                                     .arg(sub->width())
                                     .arg(sub->height())
                                     .arg(area.width())
                                     .arg(area.height());
    }

    void verifica(const Aberta& a, const QString& onde, QStringList& falhas)
    {
        QApplication::processEvents();
        verificaJanelas(onde, falhas);
        verificaWidgets(a.tela, onde, falhas);
        // The toolbar's captions, as the screen leaves them.
        verificaWidgets(mw->Panel7, onde + QStringLiteral(" (toolbar)"), falhas);
        if (!pastaImagens_.isEmpty()) {
            QString nome = onde;
            nome.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9._-]+")), QStringLiteral("_"));
            telas::fotoTela(*mw).save(pastaImagens_ + QLatin1Char('/') + nome + QStringLiteral(".png"));
        }
    }

    // Every page of every tab control of the screen, one after the other
    // (the pages inside a page too), then back to the page it showed.
    void percorrePaginas(const Aberta& a, QWidget* dentro, const QString& onde, QStringList& falhas, int profundidade = 0)
    {
        if (profundidade > 3)
            return;
        for (QTabWidget* abas : dentro->findChildren<QTabWidget*>()) {
            // Only the controls directly inside this one; the others come with their page.
            QWidget* p = abas->parentWidget();
            while (p && p != dentro && !qobject_cast<QTabWidget*>(p))
                p = p->parentWidget();
            if (p != dentro || !abas->isVisible())
                continue;
            const int antes = abas->currentIndex();
            for (int i = 0; i < abas->count() && a.tela; ++i) {
                if (!abas->isTabVisible(i) || !abas->isTabEnabled(i))
                    continue;
                abas->setCurrentIndex(i);
                QApplication::processEvents();
                if (!a.tela || !abas->currentWidget())
                    return;
                const QString pagina = onde + QLatin1Char('-') + QString::number(i + 1) + QLatin1Char('.')
                                       + semMnemonico(abas->tabText(i)).trimmed();
                verifica(a, pagina, falhas);
                percorrePaginas(a, abas->currentWidget(), pagina, falhas, profundidade + 1);
            }
            if (a.tela && antes >= 0)
                abas->setCurrentIndex(antes);
        }
    }

    // The screen checked as it opens (its first page drawn) and on every page.
    void verificaTela(const Aberta& a, const QString& classe, QStringList& falhas)
    {
        QApplication::processEvents();
        if (!a.tela)
            return;
        for (QTabWidget* abas : a.tela->findChildren<QTabWidget*>())
            if (abas->isVisible() && abas->currentWidget() && !abas->currentWidget()->isVisible())
                falhas << classe + QStringLiteral(": the page shown of %1 is not drawn").arg(descreve(abas));
        verifica(a, classe, falhas);
        percorrePaginas(a, a.tela, classe, falhas);
    }

    QString pastaImagens_;
};

// Every registered screen, opened as the program opens it (its menu entry
// when it has one), on every page at 1366x768: no editor shorter than it
// needs, no text cut, no grid titled with a column's name, every window
// inside the screen and every sub-window inside the MDI area.
TEST_F(Telas, EveryScreenFitsTheOfficeScreen)
{
    QStringList falhas;
    ASSERT_LE(mw->frameGeometry().width(), 1366);
    verificaJanelas(QStringLiteral("main window"), falhas);
    const qsizetype classes = shell::registeredForms().size();
    ASSERT_GT(classes, 0);
    const QStringList naoAbertas = percorreTelasRegistradas(
        [&](const Aberta& aberta, const QString& classe) { verificaTela(aberta, classe, falhas); });

    for (const QString& c : std::as_const(naoAbertas))
        std::printf("not opened: %s\n", qPrintable(c));
    std::printf("%lld screens registered, %lld not opened\n", qlonglong(classes), qlonglong(naoAbertas.size()));
    for (const QString& f : std::as_const(falhas))
        ADD_FAILURE() << f.toStdString();
}

// The operation form, opened from its menu entry at 1366x768, shows at
// least twelve lines of the document on its second page.
TEST_F(Telas, OperationLinesGridShowsTwelveRows)
{
    QAction* operacoes = mw->acaoMenu(QStringLiteral("Comércio"), QStringLiteral("Operações Comerciais"));
    ASSERT_NE(operacoes, nullptr);
    operacoes->trigger();
    QApplication::processEvents();
    auto* venda = qobject_cast<TfrmNFComercio*>(mw->ActiveMDIChild());
    ASSERT_NE(venda, nullptr);
    venda->pc->setCurrentIndex(1);
    QApplication::processEvents();
    QTableView* grade = venda->RxDBGrid1;
    ASSERT_TRUE(grade->isVisible());
    const int linha = grade->verticalHeader()->defaultSectionSize();
    ASSERT_GT(linha, 0);
    const int visivel = parteVisivel(grade->viewport(), venda).tamanho.height();
    EXPECT_GE(visivel / linha, 12) << "the grid shows " << visivel << " px of rows " << linha << " px high";
    if (!pastaImagens_.isEmpty())
        telas::fotoTela(*mw).save(pastaImagens_ + QStringLiteral("/operacao-linhas.png"));
}

}  // namespace
