#include "screens/Programa.h"

#include "platform/db/Sql.h"
#include "platform/ui/Messages.h"
#include "shared/MainConnection.h"
#include "shell/UnDireitos.h"
#include "shell/forms/UnDireitos.h"
#include "shell/UnExecutarInstrucaoSQL.h"
#include "shell/forms/UnManutencaoEventoAutorizado.h"

#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QAbstractButton>
#include <QTest>
#include <QTextStream>
#include <QToolButton>
#include <gtest/gtest.h>

#include <map>
#include <set>

namespace {

namespace ui = platform::ui;
using platform::db::Rows;

// The rights catalogue of this application: each screen's key with its
// caption, and the name, class and caption of each of its components.
struct Componente {
    QString classe, caption;
};
struct Formulario {
    QString caption;
    std::map<QString, Componente> componentes;
};
using Catalogo = std::map<QString, Formulario>;

Catalogo leCatalogo()
{
    Catalogo c;
    platform::db::Transaction& tr = shared::mainConnection().IBT_Gen;
    for (Rows r = platform::db::open(tr, QStringLiteral("select sf.NM_FORM, sf.DS_CAPTION, sc.NM_COMPONENTE, sc.NM_CLASSE, sc.DS_CAPTION"
                                                        " from SIS_FORMULARIO sf left join SIS_COMPONENTE sc on sc.ID_FORM = sf.ID_FORM"
                                                        " where sf.ID_APLICATIVO = 1 order by sf.ID_FORM desc, sc.ID_COMPONENTE desc"));
         !r.eof(); r.next()) {
        Formulario& f = c[r[0].asString().trimmed()];
        f.caption = r[1].asString();
        if (!r[2].isNull())
            f.componentes[r[2].asString().trimmed()] = Componente{r[3].asString().trimmed(), r[4].asString()};
    }
    return c;
}

QString literal(QString texto) { return QLatin1Char('\'') + texto.replace(QLatin1Char('\''), QStringLiteral("''")) + QLatin1Char('\''); }

// The catalogue as a migration: each screen and component added when the
// database lacks it, under a negative key of its generator, and the
// administrators' group granted each component.
void escreveMigracao(const Catalogo& c, const QString& caminho)
{
    QFile arquivo(caminho);
    ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text));
    QTextStream s(&arquivo);
    s << "-- The rights catalogue of this application as the program registers it:\n"
         "-- every screen that checks the group's rights as it opens, its buttons\n"
         "-- and, for the register screens and the commercial operation, the\n"
         "-- standard operations. A screen or button a database holds already\n"
         "-- keeps its row; new rows take negative keys from their generators, as\n"
         "-- the delivered catalogue does. The administrators' group is granted\n"
         "-- every component, so it opens every screen of a new installation.\n"
         "\nset term ^ ;\n";
    // A block reads at most 256 tables: a screen's buttons go forty a block.
    constexpr int kPorBloco = 40;
    for (const auto& [nome, f] : c) {
        auto componente = f.componentes.begin();
        do {
            s << "\nexecute block\nas\ndeclare variable F integer;\nbegin\n"
              << "  select ID_FORM from SIS_FORMULARIO where NM_FORM = " << literal(nome) << " and ID_APLICATIVO = 1 into :F;\n"
              << "  if (F is null) then\n  begin\n    F = gen_id(GEN_SIS_FORMULARIO_NEG, -1);\n"
              << "    insert into SIS_FORMULARIO (ID_FORM, NM_FORM, DS_CAPTION, ID_APLICATIVO) values (:F, " << literal(nome)
              << ", " << literal(f.caption) << ", 1);\n  end\n";
            for (int n = 0; n < kPorBloco && componente != f.componentes.end(); ++n, ++componente)
                s << "  if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = "
                  << literal(componente->first)
                  << ")) then\n    insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO)"
                  << " values (gen_id(GEN_SIS_COMPONENTE_NEG, -1), :F, " << literal(componente->first) << ", "
                  << literal(componente->second.classe) << ", " << literal(componente->second.caption) << ", 'S');\n";
            s << "end^\n";
        } while (componente != f.componentes.end());
    }
    s << "\nexecute block\nas\ndeclare variable C integer;\nbegin\n"
         "  if (exists (select 1 from SIS_GR_USUARIO where ID_GR_USUARIO = 1)) then\n"
         "    for select c.ID_COMPONENTE from SIS_COMPONENTE c join SIS_FORMULARIO f on f.ID_FORM = c.ID_FORM\n"
         "        where f.ID_APLICATIVO = 1\n"
         "          and not exists (select 1 from SIS_EVENTO_AUTORIZADO a\n"
         "                          where a.ID_GR_USUARIO = 1 and a.ID_COMPONENTE = c.ID_COMPONENTE)\n"
         "        into :C do\n"
         "      insert into SIS_EVENTO_AUTORIZADO (ID_EVENTO_AUTORIZADO, ID_GR_USUARIO, ID_COMPONENTE)\n"
         "        values (gen_id(GEN_SIS_EVENTO_AUTORIZADO_ID, 1), 1, :C);\n"
         "end^\n\nset term ; ^\n";
}

class CatalogoDireitosTela : public telas::ProgramaSuite {
protected:
    QString nomePasta() const override { return QStringLiteral("catalogo-direitos"); }
    // The walk registers screens; the grants are the cases' own.
    bool bancoPorCaso() const override { return true; }
};

// A new database holds every screen and button the program checks: the
// support user, for whom each screen registers itself and its buttons as
// it opens, opens every registered screen and adds nothing. With
// ERP_CATALOGO_DIREITOS naming a file, the catalogue after the walk is
// written there as the migration that installs it.
TEST_F(CatalogoDireitosTela, ANewDatabaseHoldsEveryScreenAndButtonTheProgramChecks)
{
    const Catalogo instalado = leCatalogo();
    mw->codusuario = shell::kUsuarioSuporte;
    mw->grupousuario = shell::kGrupoTodosDireitos;
    percorreTelasRegistradas([](const telas::TelaAberta&, const QString&) {});
    const Catalogo registrado = leCatalogo();

    if (const QString destino = qEnvironmentVariable("ERP_CATALOGO_DIREITOS"); !destino.isEmpty())
        escreveMigracao(registrado, destino);

    EXPECT_GT(registrado.size(), 100u);
    for (const auto& [nome, f] : registrado) {
        const auto achado = instalado.find(nome);
        if (achado == instalado.end()) {
            ADD_FAILURE() << "screen " << nome.toStdString() << " (" << f.caption.toStdString() << ") is not in a new database";
            continue;
        }
        for (const auto& [componente, dados] : f.componentes)
            if (!achado->second.componentes.count(componente))
                ADD_FAILURE() << "button " << nome.toStdString() << "." << componente.toStdString() << " ("
                              << dados.caption.toStdString() << ") is not in a new database";
    }
    // The operation screen carries the register operations its toolbar checks.
    const auto operacao = instalado.find(QStringLiteral("frmNFComercio"));
    ASSERT_NE(operacao, instalado.end());
    for (const char* direito : {"cpfIncluir", "cpfAlterar", "cpfExcluir", "cpfConsulta", "cpfExportaExcel"})
        EXPECT_TRUE(operacao->second.componentes.count(QLatin1String(direito))) << direito;
}

// On a new database an administrator grants a group the commercial
// operations in "Restrições de Acesso": the group's users open the screen
// and may insert; a group without the grant is refused.
TEST_F(CatalogoDireitosTela, AGroupGrantedTheOperationsScreenOpensItAndInserts)
{
    naOutraEstacao(QStringLiteral("insert into SIS_GR_USUARIO (ID_GR_USUARIO, NM_GR_USUARIO) values (7, 'VENDAS')"));
    naOutraEstacao(QStringLiteral("insert into SIS_GR_USUARIO (ID_GR_USUARIO, NM_GR_USUARIO) values (8, 'EXPEDICAO')"));

    QAction* restricoes = mw->acaoMenu(QStringLiteral("Administrador"), QStringLiteral("Restrições de Acesso"));
    ASSERT_NE(restricoes, nullptr);
    restricoes->trigger();
    auto* editor = ativa<TfrmAutorizacaoGrupoUsuario>();
    ASSERT_NE(editor, nullptr);
    editor->lcbGrupos->setFocus();
    QTest::keyClicks(editor->lcbGrupos, QStringLiteral("VENDAS"));
    ASSERT_EQ(editor->lcbGrupos->currentData().toInt(), 7);
    QApplication::processEvents();
    ASSERT_GT(editor->clbForm->count(), 100) << "the routines a group can be granted";
    editor->edtPesquisarRotinaUtilizada->setFocus();
    QTest::keyClicks(editor->edtPesquisarRotinaUtilizada, QStringLiteral("Comerciais"));
    QTest::keyClick(editor->edtPesquisarRotinaUtilizada, Qt::Key_Return);
    QListWidgetItem* rotina = nullptr;
    QStringList rotinas;
    for (int i = 0; i < editor->clbForm->count(); ++i) {
        rotinas << editor->clbForm->item(i)->text();
        if (editor->clbForm->item(i)->text().trimmed() == QStringLiteral("Operações Comerciais"))
            rotina = editor->clbForm->item(i);
    }
    ASSERT_NE(rotina, nullptr) << rotinas.join(QLatin1Char('|')).toStdString();
    foto(QStringLiteral("restricoes-operacoes"));
    rotina->setCheckState(Qt::Checked);
    fechaTudo();

    struct Caso {
        int grupo;
        bool abre;
    };
    for (const Caso c : {Caso{7, true}, Caso{8, false}}) {
        SCOPED_TRACE(c.grupo);
        mw->grupousuario = c.grupo;
        ui::Script::clearShown();
        mw->acaoMenu(QStringLiteral("Comércio"), QStringLiteral("Operações Comerciais"))->trigger();
        QApplication::processEvents();
        QWidget* tela = mw->ActiveMDIChild();
        if (c.abre) {
            ASSERT_NE(tela, nullptr);
            EXPECT_EQ(tela->objectName(), QStringLiteral("frmNFComercio"));
            EXPECT_TRUE(mw->bttIncluir->isVisible() && mw->bttIncluir->isEnabled());
            foto(QStringLiteral("operacoes-grupo-vendas"));
        } else {
            EXPECT_EQ(tela, nullptr);
            ASSERT_FALSE(ui::Script::shown().empty());
            EXPECT_EQ(ui::Script::shown().back().text, QStringLiteral("Usuário sem permissão para acessar Operações Comerciais"));
        }
        fechaTudo();
    }
}

// "Restrições de Acesso" lists the people register's buttons each under a
// name of its own: on a new database, and after the register has opened
// and registered its buttons.
TEST_F(CatalogoDireitosTela, TheRightsEditorNamesEachButtonOfThePeopleRegisterOnce)
{
    naOutraEstacao(QStringLiteral("insert into SIS_GR_USUARIO (ID_GR_USUARIO, NM_GR_USUARIO) values (7, 'VENDAS')"));
    for (const bool aberto : {false, true}) {
        SCOPED_TRACE(aberto ? "after the register opened" : "new database");
        if (aberto) {
            mw->acaoMenu(QStringLiteral("Pessoas"), QStringLiteral("Pessoas"))->trigger();
            QApplication::processEvents();
            ASSERT_NE(mw->ActiveMDIChild(), nullptr);
            fechaTudo();
        }
        mw->acaoMenu(QStringLiteral("Administrador"), QStringLiteral("Restrições de Acesso"))->trigger();
        auto* editor = ativa<TfrmAutorizacaoGrupoUsuario>();
        ASSERT_NE(editor, nullptr);
        editor->lcbGrupos->setFocus();
        QTest::keyClicks(editor->lcbGrupos, QStringLiteral("VENDAS"));
        QApplication::processEvents();
        QListWidgetItem* rotina = nullptr;
        for (int i = 0; i < editor->clbForm->count() && !rotina; ++i)
            if (editor->clbForm->item(i)->text().trimmed() == QStringLiteral("Pessoas"))
                rotina = editor->clbForm->item(i);
        ASSERT_NE(rotina, nullptr);
        editor->clbForm->setCurrentItem(rotina);
        editor->clbFormClick();
        QApplication::processEvents();
        ASSERT_GT(editor->clbComponentes->count(), 5);
        std::map<QString, int> vezes;
        for (int i = 0; i < editor->clbComponentes->count(); ++i)
            ++vezes[editor->clbComponentes->item(i)->text().trimmed()];
        for (const auto& [nome, n] : vezes)
            EXPECT_EQ(n, 1) << nome.toStdString();
        if (aberto) {
            fechaTudo();
            continue;
        }
        // Of two buttons under one caption, the one ticked is the one granted.
        QListWidgetItem* codigo = nullptr;
        for (int i = 0; i < editor->clbComponentes->count() && !codigo; ++i)
            if (editor->clbComponentes->item(i)->text().contains(QStringLiteral("btnAlterarCodigoSistemaAuvo")))
                codigo = editor->clbComponentes->item(i);
        ASSERT_NE(codigo, nullptr);
        foto(QStringLiteral("restricoes-pessoas"));
        codigo->setCheckState(Qt::Checked);
        QApplication::processEvents();
        EXPECT_EQ(testsupport::readFromSecondAttachment(
                      databasePath(), QStringLiteral("select list(trim(c.NM_COMPONENTE)) from SIS_EVENTO_AUTORIZADO a"
                                                     " join SIS_COMPONENTE c on c.ID_COMPONENTE = a.ID_COMPONENTE"
                                                     " join SIS_FORMULARIO f on f.ID_FORM = c.ID_FORM"
                                                     " where a.ID_GR_USUARIO = 7 and f.NM_FORM = 'frmCadastroPessoas'")),
                  QStringLiteral("btnAlterarCodigoSistemaAuvo"));
        fechaTudo();
    }
}

// A group that may open every screen and use none of its buttons: on every
// screen, as it opens and when it comes back to the front, each button the
// rights catalogue holds is off.
TEST_F(CatalogoDireitosTela, AButtonTheGroupLacksIsOffOnEveryScreen)
{
    const Catalogo instalado = leCatalogo();
    naOutraEstacao(QStringLiteral("insert into SIS_GR_USUARIO (ID_GR_USUARIO, NM_GR_USUARIO) values (77, 'SEM BOTOES')"));
    // Each screen's own entry, no button of it: the group opens the screen.
    naOutraEstacao(QStringLiteral(
        "execute block as declare variable F integer; declare variable C integer; begin"
        " for select ID_FORM from SIS_FORMULARIO where ID_APLICATIVO = 1 into :F do begin"
        "   C = gen_id(GEN_SIS_COMPONENTE_NEG, -1);"
        "   insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO)"
        "     values (:C, :F, 'zzAbreTela', 'TBitBtn', 'Abrir', 'S');"
        "   insert into SIS_EVENTO_AUTORIZADO (ID_EVENTO_AUTORIZADO, ID_GR_USUARIO, ID_COMPONENTE)"
        "     values (gen_id(GEN_SIS_EVENTO_AUTORIZADO_ID, 1), 77, :C);"
        " end end"));
    mw->grupousuario = 77;
    QStringList ligados;
    const auto confere = [&](QWidget* tela, const QString& quando) {
        const auto f = instalado.find(shell::ChaveFormulario(tela->objectName()));
        if (f == instalado.end())
            return;
        for (QAbstractButton* b : shell::BotoesFormulario(tela))
            // A button that only closes the screen is no right a group is
            // refused (a register of standard operations keeps it on).
            if (f->second.componentes.count(b->objectName()) && b->objectName() != QLatin1String("btnFechar")
                && b->isEnabled() && b->isVisibleTo(tela))
                ligados << tela->objectName() + QLatin1Char('.') + b->objectName() + QStringLiteral(" (") + quando
                               + QLatin1Char(')');
    };
    percorreTelasRegistradas([&](const telas::TelaAberta& aberta, const QString&) {
        if (!aberta.tela)
            return;
        confere(aberta.tela, QStringLiteral("aberta"));
        if (aberta.sub) {
            mw->mdiArea->setActiveSubWindow(nullptr);
            QApplication::processEvents();
            mw->mdiArea->setActiveSubWindow(aberta.sub);
            QApplication::processEvents();
            if (aberta.tela)
                confere(aberta.tela, QStringLiteral("reativada"));
        }
    });
    mw->grupousuario = shell::kGrupoTodosDireitos;
    ligados.removeDuplicates();
    EXPECT_EQ(ligados, QStringList()) << ligados.size() << " buttons on without the group's right:\n"
                                      << ligados.join(QLatin1Char('\n')).toStdString();
}

}  // namespace
