#include "screens/Programa.h"

#include "shell/forms/FormRegistry.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QGroupBox>
#include <QHash>
#include <QKeySequence>
#include <QLabel>
#include <QMap>
#include <QStackedWidget>
#include <QTabWidget>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// Before main: the application starts on the office screen.
const bool escritorioAntesDosAceleradores = telas::usaTelaEscritorio();

// Windows whose captions still share an Alt letter, until they are mended.
const QStringList aindaComConflito = {};

// A control the user reaches with Alt+letter, and the tab pages it lies on:
// for each tab control around it, the page of that control it is on.
struct Acelerador {
    QString letra;
    QString legenda;
    QMap<const QTabWidget*, int> paginas;
};

// Two controls can be reached at the same time unless they lie on different
// pages of one tab control.
bool juntos(const Acelerador& a, const Acelerador& b)
{
    for (auto it = a.paginas.cbegin(); it != a.paginas.cend(); ++it)
        if (auto outra = b.paginas.constFind(it.key()); outra != b.paginas.cend() && *outra != it.value())
            return false;
    return true;
}

// "T" for "Mostrar Fo&to"; empty when the caption has no accelerator.
QString letraDe(const QString& legenda)
{
    const QKeySequence tecla = QKeySequence::mnemonic(legenda);
    if (tecla.isEmpty())
        return {};
    return QKeySequence(tecla[0].key()).toString().toUpper();
}

// Where the widget stands among the tab pages of the window, or false when
// it is hidden for another reason than its page not being the one shown.
bool paginasDe(const QWidget* w, const QWidget* janela, QMap<const QTabWidget*, int>& paginas)
{
    for (const QWidget* p = w; p && p != janela; p = p->parentWidget()) {
        const QWidget* pai = p->parentWidget();
        const auto* pilha = qobject_cast<const QStackedWidget*>(pai);
        const auto* abas = pilha ? qobject_cast<const QTabWidget*>(pilha->parentWidget()) : nullptr;
        if (abas) {
            const int i = abas->indexOf(const_cast<QWidget*>(p));
            if (i < 0 || !abas->isTabVisible(i))
                return false;
            paginas.insert(abas, i);
            continue;
        }
        if (p->isHidden() || qobject_cast<const QAbstractItemView*>(pai))
            return false;
    }
    return true;
}

// Every accelerator the window offers: buttons, check and radio boxes,
// labels that lead to a field, group boxes and tab titles. A disabled
// control counts: the screen enables it as the user works.
std::vector<Acelerador> aceleradores(const QWidget* janela)
{
    std::vector<Acelerador> saida;
    auto nota = [&](const QWidget* w, const QString& legenda) {
        Acelerador a{letraDe(legenda), legenda, {}};
        if (!a.letra.isEmpty() && paginasDe(w, janela, a.paginas))
            saida.push_back(std::move(a));
    };
    for (const QWidget* w : janela->findChildren<QWidget*>()) {
        if (auto* b = qobject_cast<const QAbstractButton*>(w))
            nota(w, b->text());
        else if (auto* l = qobject_cast<const QLabel*>(w); l && l->buddy())
            nota(w, l->text());
        else if (auto* g = qobject_cast<const QGroupBox*>(w))
            nota(w, g->title());
        else if (auto* t = qobject_cast<const QTabWidget*>(w))
            for (int i = 0; i < t->count(); ++i)
                if (t->isTabVisible(i))
                    nota(w, t->tabText(i));
    }
    return saida;
}

// Each letter two controls reachable together share, with their captions.
QStringList conflitos(const QWidget* janela)
{
    const std::vector<Acelerador> todos = aceleradores(janela);
    QStringList saida;
    for (std::size_t i = 0; i < todos.size(); ++i)
        for (std::size_t j = i + 1; j < todos.size(); ++j)
            if (todos[i].letra == todos[j].letra && juntos(todos[i], todos[j]))
                saida << QStringLiteral("Alt+%1 on \"%2\" and \"%3\"").arg(todos[i].letra, todos[i].legenda, todos[j].legenda);
    return saida;
}

class Aceleradores : public telas::ProgramaSuite {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(escritorioAntesDosAceleradores);
        ProgramaSuite::SetUp();
    }
};

// Every registered screen, opened as the program opens it: no two controls
// the user can reach at once (on the window or on the same tab pages) answer
// to one Alt letter, where Alt would only move between them.
TEST_F(Aceleradores, NoTwoReachableControlsOfAWindowShareAnAltLetter)
{
    ASSERT_FALSE(shell::registeredForms().isEmpty());
    QStringList falhas, sobraram;
    const QStringList naoAbertas = percorreTelasRegistradas([&](const telas::TelaAberta& a, const QString& classe) {
        QApplication::processEvents();
        if (!a.tela)
            return;
        const QString janela = classe + QStringLiteral(" \"") + a.tela->windowTitle() + QLatin1Char('"');
        for (const QString& c : conflitos(a.tela))
            (aindaComConflito.contains(classe) ? sobraram : falhas) << janela + QStringLiteral(": ") + c;
    });
    for (const QString& c : std::as_const(naoAbertas))
        std::printf("not opened: %s\n", qPrintable(c));
    sobraram.removeDuplicates();
    for (const QString& s : std::as_const(sobraram))
        std::printf("still to mend: %s\n", qPrintable(s));
    falhas.removeDuplicates();
    for (const QString& f : std::as_const(falhas))
        ADD_FAILURE() << f.toStdString();
    // An exempt window that no longer clashes leaves the list.
    for (const QString& c : aindaComConflito)
        EXPECT_TRUE(std::any_of(sobraram.cbegin(), sobraram.cend(),
                                [&](const QString& s) { return s.startsWith(c + QLatin1Char(' ')); }))
            << qPrintable(c) << " no longer clashes: take it off the list";
}

}  // namespace
