#include "screens/Programa.h"

#include "platform/core/Messages.h"
#include "platform/core/Pending.h"
#include "program/Programa.h"
#include "shared/MainConnection.h"
#include "shared/UnLog.h"
#include "shared/UnSeleciona.h"
#include "shared/UnWeb.h"
#include "shell/LoginContext.h"
#include "shell/UnErroSistema.h"
#include "shell/UnMenuPrincipalEntradas.h"
#include "shell/UnSenha.h"
#include "shell/forms/Application.h"
#include "shell/forms/FormRegistry.h"
#include "shell/forms/UnSplash.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLineEdit>
#include <QTest>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPointer>
#include <QTest>
#include <QTextStream>
#include <cstdlib>
#include <gtest/gtest.h>

namespace telas {

namespace {

QString& arquivoConfiguracaoTela()
{
    static QString arquivo;
    return arquivo;
}

void apagaConfiguracaoTela() { QFile::remove(arquivoConfiguracaoTela()); }

const QString kSenha = QStringLiteral("Pr1meiro");

// The login name the first password was given to, for the next logins on
// the same database.
QString& loginAdministrador()
{
    static QString login;
    return login;
}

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

QImage fotoTela(const QWidget& principal)
{
    QScreen* tela = principal.screen() ? principal.screen() : QGuiApplication::primaryScreen();
    QImage imagem(tela->geometry().size(), QImage::Format_RGB32);
    imagem.fill(Qt::black);
    QPainter p(&imagem);
    // The main window below, the other windows over it as they stand.
    QList<QWidget*> janelas{const_cast<QWidget*>(&principal)};
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w != &principal && w->isVisible() && !qobject_cast<QMenu*>(w))
            janelas << w;
    for (QWidget* w : std::as_const(janelas))
        if (w->isVisible())
            p.drawPixmap(w->geometry().topLeft() - tela->geometry().topLeft(), w->grab());
    return imagem;
}

void ProgramaSuite::SetUp()
{
    if (bancoPorCaso())
        abreBancoSuite(true);
    ScreenSuite::SetUp();
    // The base's own window gives way to the one the program makes.
    mw.reset();
    programa::instalaTelas();
    shell::setErrorScreenEnabled(true);
    // The server ini lies beside the database, named after it, as the
    // start-up form wants it; the program ini in the work folder names it.
    const QFileInfo banco(databasePath());
    const QString iniServidor = banco.absolutePath() + QLatin1Char('/') + banco.completeBaseName() + QStringLiteral(".ini");
    {
        QSettings servidor(iniServidor, QSettings::IniFormat);
        servidor.setValue(QStringLiteral("Database/path"), banco.absolutePath() + QLatin1Char('/'));
        servidor.setValue(QStringLiteral("Database/name"), banco.fileName());
        QSettings programa(programaIni(), QSettings::IniFormat);
        programa.setValue(QStringLiteral("IniServidor/nomearquivo"), iniServidor);
    }
    pastaDados_ = banco.absolutePath();
    const QString ini = programaIni();

    // The start-up form finds the database through the ini files; the first
    // password of the administrator, or its login afterwards.
    shell::setPasswordHashCost(shell::PasswordHashCost::Minimum);
    shell::LoginContext contexto;
    {
        TfrmSplash splash;
        splash.setArquivoIniPrograma(ini);
        splash.setPastaPrograma(pasta);
        shared::setLoginConnection(&splash.IBD_Teste);
        splash.ProcuraLocalIniServidor();
        splash.ConectaBanco();
        ASSERT_FALSE(splash.terminarSolicitado()) << testsupport::mensagens().join(QLatin1Char('\n')).toStdString();
        splash.IBD_Teste.connect();
        splash.MostraUsuarios();
        if (splash.primeiroAcesso()) {
            splash.mskNovaSenha->setFocus();
            QTest::keyClicks(splash.mskNovaSenha, kSenha);
            QTest::keyClick(splash.mskNovaSenha, Qt::Key_Tab);
            QTest::keyClicks(splash.mskConfirmaSenha, kSenha);
            QTest::keyClick(splash.mskConfirmaSenha, Qt::Key_Return);
        } else {
            splash.meUsuario->setFocus();
            splash.meUsuario->clear();
            QTest::keyClicks(splash.meUsuario, loginAdministrador());
            QTest::keyClick(splash.meUsuario, Qt::Key_Tab);
            QTest::keyClicks(splash.meSenha, kSenha);
            QTest::keyClick(splash.meSenha, Qt::Key_Return);
        }
        shared::setLoginConnection(nullptr);
        ASSERT_TRUE(splash.bAutorizado) << testsupport::mensagens().join(QLatin1Char('\n')).toStdString();
        ASSERT_EQ(splash.grupousuario, -1);
        loginAdministrador() = splash.loginusuario;
        usuario_ = splash.codusuario;
        contexto = splash.contextoLogin();
    }

    // The program connects as its main window shows, after making its data
    // modules: the harness's own attachment goes first.
    shared::mainConnection().IBDezeridi.disconnect();
    mw = programa::inicia(contexto, ini);
    QApplication::setActiveWindow(mw.get());
    (void)QTest::qWaitForWindowActive(mw.get());
    QApplication::processEvents();
    ASSERT_TRUE(shared::mainConnection().IBDezeridi.connected()) << testsupport::mensagens().join(QLatin1Char('\n')).toStdString();
    platform::ui::Script::clearShown();
}

void ProgramaSuite::TearDown()
{
    ScreenSuite::TearDown();
    shared::clearSettingValues();
    shared::setProductSearchLauncher({});
    shared::setPersonSearchLauncher({});
    programa::encerra();
    shell::setErrorScreenEnabled(false);
    shared::mainConnection().IBTransaction.rollback();
}

void ProgramaSuite::foto(const QString& nome) const
{
    QApplication::processEvents();
    const QImage imagem = fotoTela(*mw);
    imagem.save(QDir(pasta).filePath(nome + QStringLiteral(".png")));
    if (const QString outra = qEnvironmentVariable("ERP_TELAS_PNG"); !outra.isEmpty() && QDir().mkpath(outra))
        imagem.save(QDir(outra).filePath(nomePasta() + QLatin1Char('-') + nome + QStringLiteral(".png")));
}

void ProgramaSuite::percorreComTab(QWidget* primeiro, QPushButton* alvo)
{
    primeiro->setFocus();
    QApplication::processEvents();
    const QRect escritorio(0, 0, 1366, 768);
    QStringList passou;
    for (int i = 0; i < 60 && QApplication::focusWidget() != alvo; ++i) {
        QWidget* f = QApplication::focusWidget();
        ASSERT_NE(f, nullptr) << alvo->window()->objectName().toStdString() << ": "
                              << passou.join(QLatin1Char(' ')).toStdString();
        passou << f->objectName() + QLatin1Char('/') + QString::fromLatin1(f->metaObject()->className());
        EXPECT_TRUE(escritorio.contains(QRect(f->mapToGlobal(QPoint(0, 0)), f->size()))) << f->objectName().toStdString();
        QTest::keyClick(f, Qt::Key_Tab);
    }
    EXPECT_EQ(QApplication::focusWidget(), alvo) << alvo->window()->objectName().toStdString() << ": "
                                                 << passou.mid(0, 30).join(QLatin1Char(' ')).toStdString();
}

QStringList ProgramaSuite::linhasAvisos() const
{
    QFile f(shell::warningsLogPath(pastaDados_));
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    QStringList linhas;
    QTextStream in(&f);
    while (!in.atEnd())
        linhas << in.readLine();
    return linhas;
}

namespace {

QString textoMenu(QString texto)
{
    texto.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    texto.remove(QLatin1Char('&'));
    texto.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return texto;
}

void folhas(QMenu* menu, const QString& caminho, QList<QPair<QString, QAction*>>& saida)
{
    for (QAction* a : menu->actions()) {
        if (a->isSeparator())
            continue;
        const QString nome = caminho + QStringLiteral(" > ") + textoMenu(a->text());
        if (a->menu())
            folhas(a->menu(), nome, saida);
        else
            saida << qMakePair(nome, a);
    }
}

}  // namespace

PercursoMenu ProgramaSuite::percorreMenu(const QStringList& somente)
{
    PercursoMenu r;
    // Which entry of the menu table each action is.
    QHash<QAction*, const shell::EntradaMenu*> entradaDe;
    std::size_t quantidade = 0;
    const shell::EntradaMenu* entradas = shell::entradasMenu(quantidade);
    for (std::size_t i = 0; i < quantidade; ++i)
        if (QAction* a = mw->acaoMenu(QString::fromUtf16(entradas[i].menu), QString::fromUtf16(entradas[i].caminho)))
            entradaDe.insert(a, &entradas[i]);

    QList<QPair<QString, QAction*>> todas;
    for (QMenu* topo : mw->menusTopo())
        folhas(topo, textoMenu(topo->title()), todas);

    // What goes wrong while an entry runs: the error screen (the program's
    // error handler is reached), an error box, and the program ending.
    QStringList erros, notas;
    const shell::ErrorHandler doPrograma = shell::setErrorHandler({});
    shell::setErrorHandler([&erros, doPrograma](std::exception_ptr e) {
        erros << QStringLiteral("error screen: ") + shell::errorText(e);
        if (doPrograma)
            doPrograma(e);
    });
    const auto fimAnterior = shell::setEndProgram([&erros] { erros << QStringLiteral("the program would end"); });
    platform::ui::Script::setUnexpectedHandler([&notas](const QString& what) { notas << what; });
    platform::setPendingStepHandler([&notas](const QString& name) { notas << QStringLiteral("pending ") + name; });
    const int linhasAntes = linhasAvisos().size();

    const auto fechaTudo = [this] {
        for (int volta = 0; volta < 2; ++volta)
            for (QMdiSubWindow* sub : mw->mdiArea->subWindowList()) {
                QPointer<QMdiSubWindow> s(sub);
                if (volta == 0)
                    s->close();
                else
                    delete s.data();
                QApplication::processEvents();
            }
        for (QWidget* janela : QApplication::topLevelWidgets())
            if (janela != mw.get() && janela->isVisible() && !qobject_cast<QMenu*>(janela))
                janela->close();
        testsupport::liberaFechadas();
        QApplication::processEvents();
    };

    for (const auto& [nome, acao] : std::as_const(todas)) {
        if (!somente.isEmpty() && !somente.contains(nome))
            continue;
        const shell::EntradaMenu* e = entradaDe.value(acao);
        const unsigned flags = e ? e->flags : 0u;
        if (flags & shell::Sair) {
            r.aParte << nome + QStringLiteral(" (closes the program)");
            continue;
        }
        if (flags & shell::Especial) {
            r.aParte << nome + QStringLiteral(" (starts an outside program or a download)");
            continue;
        }
        if (flags & shell::SomenteSuporte) {
            r.aParte << nome + QStringLiteral(" (the support user's only)");
            continue;
        }
        if (!acao->isEnabled()) {
            r.aParte << nome + QStringLiteral(" (disabled: ") + acao->toolTip() + QLatin1Char(')');
            continue;
        }
        if (e && (!e->classe || !shell::formFactory(QString::fromLatin1(e->classe)))) {
            r.aParte << nome + QStringLiteral(" (says \"not available\")");
            continue;
        }
        erros.clear();
        notas.clear();
        platform::ui::Script::clearShown();
        const QList<QMdiSubWindow*> antes = mw->mdiArea->subWindowList();
        bool dialogo = false;
        platform::ui::Script::queueDialog([&dialogo](QDialog& d) {
            dialogo = true;
            d.show();
            QApplication::processEvents();
            return int(QDialog::Rejected);
        });
        acao->trigger();
        QApplication::processEvents();
        bool aberta = dialogo;
        for (QMdiSubWindow* sub : mw->mdiArea->subWindowList())
            if (!antes.contains(sub) && sub->widget())
                aberta = true;
        for (QWidget* janela : QApplication::topLevelWidgets())
            if (janela != mw.get() && janela->isVisible() && !qobject_cast<QMenu*>(janela))
                aberta = true;
        for (const platform::ui::ShownMessage& m : platform::ui::Script::shown())
            if (m.icon == platform::ui::Icon::Error)
                erros << QStringLiteral("error box: ") + m.text;
            else
                notas << m.text;
        fechaTudo();
        while (platform::ui::Script::takeDialog()) {
        }
        for (const QString& erro : std::as_const(erros))
            r.falhas << nome + QStringLiteral(": ") + erro;
        const QString obs = notas.isEmpty() ? QString() : QStringLiteral(" [") + notas.join(QStringLiteral("; ")) + QLatin1Char(']');
        if (aberta)
            r.abertas << nome + obs;
        else if (erros.isEmpty())
            r.aParte << nome + QStringLiteral(" (opened nothing)") + obs;
    }
    const QStringList avisos = linhasAvisos();
    for (int i = linhasAntes; i < avisos.size(); ++i)
        r.falhas << QStringLiteral("warnings log: ") + avisos.at(i);

    shell::setErrorHandler(doPrograma);
    shell::setEndProgram(fimAnterior);
    platform::ui::Script::setUnexpectedHandler([](const QString& what) { ADD_FAILURE() << what.toStdString(); });
    platform::setPendingStepHandler([](const QString& name) {
        ADD_FAILURE() << "reached the step not built yet " << name.toStdString() << " without declaring it pending";
    });
    return r;
}

}  // namespace telas

namespace telas {

namespace {

// The menu entry that opens the class, when one does.
const shell::EntradaMenu* entradaDaClasse(const QString& classe)
{
    std::size_t quantidade = 0;
    const shell::EntradaMenu* entradas = shell::entradasMenu(quantidade);
    for (std::size_t i = 0; i < quantidade; ++i)
        if (entradas[i].classe && !(entradas[i].flags & (shell::Especial | shell::Sair | shell::SomenteSuporte))
            && classe.compare(QLatin1String(entradas[i].classe), Qt::CaseInsensitive) == 0)
            return &entradas[i];
    return nullptr;
}

}  // namespace

void ProgramaSuite::fechaTudo()
{
    for (int volta = 0; volta < 2; ++volta)
        for (QMdiSubWindow* sub : mw->mdiArea->subWindowList()) {
            QPointer<QMdiSubWindow> s(sub);
            if (volta == 0)
                s->close();
            else
                delete s.data();
            QApplication::processEvents();
        }
    for (QWidget* janela : QApplication::topLevelWidgets())
        if (janela != mw.get() && janela->isVisible())
            janela->close();
    testsupport::liberaFechadas();
    QApplication::processEvents();
}

QStringList ProgramaSuite::percorreTelasRegistradas(
    const std::function<void(const TelaAberta&, const QString& classe)>& cadaTela)
{
    // Opening a screen may ask or say things, or reach a step not built
    // yet: that is each screen's own tests' business; here they are noted.
    QStringList notas;
    platform::ui::Script::setUnexpectedHandler([&](const QString& what) { notas << what; });
    platform::setPendingStepHandler([&](const QString& name) { notas << QStringLiteral("pending ") + name; });

    QStringList naoAbertas;
    for (const QString& classe : shell::registeredForms()) {
        notas.clear();
        fechaTudo();
        mw->it_sConfiguracaoAberturaTela = QStringLiteral("INC");
        const QList<QMdiSubWindow*> antes = mw->mdiArea->subWindowList();
        TelaAberta aberta;
        bool modalVisto = false;
        // A modal screen (and a dialog a screen runs as it opens) is
        // seen while it runs.
        platform::ui::Script::queueDialog([&](QDialog& d) {
                modalVisto = true;
                d.show();
                QApplication::processEvents();
                cadaTela(TelaAberta{&d, nullptr}, classe);
                return int(QDialog::Rejected);
            });
        if (const shell::EntradaMenu* entrada = entradaDaClasse(classe)) {
            QAction* acao = mw->acaoMenu(QString::fromUtf16(entrada->menu), QString::fromUtf16(entrada->caminho));
            if (acao)
                acao->trigger();
        }
        QApplication::processEvents();
        for (QMdiSubWindow* sub : mw->mdiArea->subWindowList())
            if (!antes.contains(sub) && sub->widget())
                aberta = TelaAberta{sub->widget(), sub};
        if (!aberta.tela && !modalVisto) {
            // Not on the menu: opened as its callers open it.
            aberta.tela = mw->AbreTelaRegistrada(classe);
            aberta.sub = aberta.tela ? qobject_cast<QMdiSubWindow*>(aberta.tela->parentWidget()) : nullptr;
        }
        if (aberta.tela)
            cadaTela(aberta, classe);
        else if (!modalVisto)
            naoAbertas << classe + QStringLiteral(" (") + notas.join(QStringLiteral("; ")) + QLatin1Char(')');
        fechaTudo();
        while (platform::ui::Script::takeDialog()) {
        }
    }
    platform::ui::Script::setUnexpectedHandler([](const QString& what) { ADD_FAILURE() << what.toStdString(); });
    platform::setPendingStepHandler([](const QString& name) {
        ADD_FAILURE() << "reached the step not built yet " << name.toStdString() << " without declaring it pending";
    });
    return naoAbertas;
}

}  // namespace telas
