#include "platform/ui/Messages.h"
#include "shared/MainConnection.h"
#include "shell/forms/UnDireitos.h"
#include "support/TestDatabase.h"
#include "TelasTeste.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <gtest/gtest.h>

namespace {

namespace ui = platform::ui;
using namespace telasteste;

TEST(ChaveFormulario, AnInstanceSuffixOfUpToTwoCharactersIsCut)
{
    struct Row {
        const char* name;
        const char* componente;
        const char* chave;
    } rows[] = {
        {"plain_name", "frmCadastroPessoas", "frmCadastroPessoas"},
        {"second_instance", "frmCadastroPessoas_1", "frmCadastroPessoas"},
        {"two_characters", "frmX_12", "frmX"},
        {"trailing_underscore", "frmX_", "frmX"},
        {"three_characters_stay", "frmX_123", "frmX_123"},
        {"a_word_after_the_underscore_stays", "frmCentrosCusto_MovFinanceiro", "frmCentrosCusto_MovFinanceiro"},
        {"only_the_last_underscore_counts", "frm_A_B_1", "frm_A_B"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(shell::ChaveFormulario(QString::fromLatin1(row.componente)), QString::fromLatin1(row.chave));
    }
    EXPECT_EQ(shell::CaptionFormulario(QStringLiteral("Cadastro de Pessoas - Clientes")), QStringLiteral("Cadastro de Pessoas"));
    EXPECT_EQ(shell::CaptionFormulario(QStringLiteral("Cadastro-Pessoas")), QStringLiteral("Cadastro-Pessoas"));
    EXPECT_EQ(TfrmClassePrincipal::RetiraCaracteresEspeciais(QStringLiteral("&Salvar d'Água")), QStringLiteral("Salvar dÁgua"));
}

class DireitosTest : public testsupport::ScreenSuite {
protected:
    static void SetUpTestSuite()
    {
        DatabaseSuite::SetUpTestSuite();
        OutraEstacao o(databasePath());
        o.exec(QString::fromLatin1(kTabelaPessoas));
    }

    QString nomePasta() const override { return QStringLiteral("direitos"); }

    void SetUp() override
    {
        ScreenSuite::SetUp();
        direitos.limpa();
        mw->grupousuario = kGrupoVendas;
        mw->codusuario = 7;
    }

    void TearDown() override
    {
        mw.reset();
        ds.reset();
        ScreenSuite::TearDown();
    }

    // Every row of the statement, its columns joined by ":", rows by "|".
    QString linhas(const QString& sql)
    {
        OutraEstacao o(databasePath());
        platform::db::Query q(&o.db, &o.tr);
        q.setSql(sql);
        q.open();
        QStringList rows;
        for (; !q.eof(); q.next()) {
            QStringList cols;
            for (int i = 0; i < q.fieldCount(); ++i)
                cols << q.field(i).asString();
            rows << cols.join(QLatin1Char(':'));
        }
        return rows.join(QLatin1Char('|'));
    }
    QString componentesDe(const QString& formulario)
    {
        return linhas(QStringLiteral("select sc.NM_COMPONENTE, sc.NM_CLASSE, sc.DS_CAPTION, sc.ST_ATIVO from SIS_COMPONENTE sc "
                                     "join SIS_FORMULARIO sf on sf.ID_FORM = sc.ID_FORM where sf.NM_FORM = '%1' "
                                     "order by sc.ID_COMPONENTE desc")
                          .arg(formulario));
    }

    TelaBotoes* abreTela(const QString& nome = QStringLiteral("frmTelaBotoes"))
    {
        auto* tela = new TelaBotoes(nullptr, nome);
        return mw->AbreFilhoMDI(tela) ? tela : nullptr;
    }

    Direitos direitos{databasePath()};
    std::unique_ptr<platform::db::DataSet> ds;
};

TEST_F(DireitosTest, TheFormCheckPassesGroupMinusOneAndGroupsWithAGrantOnTheScreen)
{
    struct Grant {
        int grupo;
        const char* formulario;
        int aplicativo;
    };
    struct Row {
        const char* name;
        int grupo;
        std::vector<Grant> grants;
        const char* formulario;  // as the screen is named
        bool passa;
    } rows[] = {
        {"group_minus_one_without_rows", -1, {}, "frmTelaBotoes", true},
        {"one_grant_on_one_button", kGrupoVendas, {{kGrupoVendas, "frmTelaBotoes", 1}}, "frmTelaBotoes", true},
        {"no_grant", kGrupoVendas, {}, "frmTelaBotoes", false},
        {"grant_of_another_group", kGrupoVendas, {{1, "frmTelaBotoes", 1}}, "frmTelaBotoes", false},
        {"grant_in_another_application", kGrupoVendas, {{kGrupoVendas, "frmTelaBotoes", 2}}, "frmTelaBotoes", false},
        {"grant_on_another_screen", kGrupoVendas, {{kGrupoVendas, "frmOutraTela", 1}}, "frmTelaBotoes", false},
        {"second_instance_counts_as_the_screen", kGrupoVendas, {{kGrupoVendas, "frmTelaBotoes", 1}}, "frmTelaBotoes_1", true},
        {"quote_in_the_name_is_only_text", kGrupoVendas, {{kGrupoVendas, "frmTelaBotoes", 1}}, "x' or 1=1 or 'a'='a", false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        direitos.limpa();
        for (const Grant& g : row.grants)
            direitos.concede(g.grupo, QString::fromLatin1(g.formulario), QStringLiteral("btnBusca"), g.aplicativo);
        mw->grupousuario = row.grupo;
        ui::Script::clearShown();
        EXPECT_EQ(mw->VerificaPermissoes(QString::fromLatin1(row.formulario), QStringLiteral("Tela de Botões")), row.passa);
        if (row.passa) {
            EXPECT_TRUE(ui::Script::shown().empty());
        } else {
            ASSERT_EQ(ui::Script::shown().size(), 1u);
            EXPECT_EQ(ui::Script::shown().front().text, QStringLiteral("Usuário sem permissão para acessar Tela de Botões"));
            EXPECT_EQ(ui::Script::shown().front().icon, ui::Icon::Warning);
        }
    }
}

TEST_F(DireitosTest, TheButtonCheckTagsTheGrantedButtonsAndDisablesTheOthers)
{
    struct Row {
        const char* name;
        int grupo;
        const char* instancia;
        bool confirmar, busca, vazio;  // enabled with tag 1
    } rows[] = {
        {"group_minus_one_gets_every_button", -1, "frmTelaBotoes", true, true, true},
        {"a_single_grant_enables_a_single_button", kGrupoVendas, "frmTelaBotoes", false, true, false},
        {"the_second_instance_finds_the_grants_of_the_screen", kGrupoVendas, "frmTelaBotoes_1", false, true, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        direitos.limpa();
        direitos.concede(kGrupoVendas, QStringLiteral("frmTelaBotoes"), QStringLiteral("btnBusca"));
        mw->grupousuario = row.grupo;
        TelaBotoes* tela = abreTela(QString::fromLatin1(row.instancia));
        ASSERT_NE(tela, nullptr);
        for (auto [button, allowed] : {std::pair<QAbstractButton*, bool>{tela->btnConfirmar, row.confirmar},
                                       {tela->btnBusca, row.busca}, {tela->btnVazio, row.vazio}}) {
            SCOPED_TRACE(button->objectName().toStdString());
            EXPECT_EQ(button->isEnabled(), allowed);
            EXPECT_EQ(shell::TagComponente(button), allowed ? 1 : 0);
        }
        mw->mdiArea->closeAllSubWindows();
        liberaFechadas();
    }
    EXPECT_EQ(linhas(QStringLiteral("select count(*) from SIS_EVENTO_AUTORIZADO where ID_GR_USUARIO = -1")), QStringLiteral("0"));
}

// A document screen's edit lock over its push buttons: locking disables
// them, unlocking gives back to a group other than 1 only the granted ones
// (tag 1), to group 1 every one; tool buttons and the free names keep their
// state.
TEST_F(DireitosTest, TheEditLockGivesButtonsBackByGroupAndTag)
{
    direitos.limpa();
    direitos.concede(kGrupoVendas, QStringLiteral("frmTelaBotoes"), QStringLiteral("btnConfirmar"));
    mw->grupousuario = kGrupoVendas;
    TelaBotoes* tela = abreTela(QStringLiteral("frmTelaBotoes"));
    ASSERT_NE(tela, nullptr);
    const bool busca = tela->btnBusca->isEnabled();

    shell::HabilitaBotoesEdicao(tela, false, kGrupoVendas, {});
    EXPECT_FALSE(tela->btnConfirmar->isEnabled());
    EXPECT_FALSE(tela->btnVazio->isEnabled());
    EXPECT_EQ(tela->btnBusca->isEnabled(), busca);

    shell::HabilitaBotoesEdicao(tela, true, kGrupoVendas, {});
    EXPECT_TRUE(tela->btnConfirmar->isEnabled());
    EXPECT_FALSE(tela->btnVazio->isEnabled());

    shell::HabilitaBotoesEdicao(tela, true, 1, {});
    EXPECT_TRUE(tela->btnVazio->isEnabled());

    shell::HabilitaBotoesEdicao(tela, false, 1, {QStringLiteral("btnVazio")});
    EXPECT_FALSE(tela->btnConfirmar->isEnabled());
    EXPECT_TRUE(tela->btnVazio->isEnabled());
    mw->mdiArea->closeAllSubWindows();
    liberaFechadas();
}

TEST_F(DireitosTest, EstadoBotaoAnswersForOneComponent)
{
    direitos.concede(kGrupoVendas, QStringLiteral("frmParametroVendas"), QStringLiteral("btnConfirmar"));
    struct Row {
        const char* name;
        const char* grupo;
        const char* formulario;
        const char* componente;
        bool esperado;
    } rows[] = {
        {"granted", "5", "frmParametroVendas", "btnConfirmar", true},
        {"granted_to_the_second_instance", "5", "frmParametroVendas_1", "btnConfirmar", true},
        {"another_button", "5", "frmParametroVendas", "btnFechar", false},
        {"another_group", "1", "frmParametroVendas", "btnConfirmar", false},
        {"group_minus_one", "-1", "frmQualquer", "btnQualquer", true},
        {"group_that_is_not_a_number", "5 or 1=1", "frmParametroVendas", "btnConfirmar", false},
        {"quote_in_the_component", "5", "frmParametroVendas", "btnConfirmar' or 'a'='a", false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(TfrmCadastroPadrao::EstadoBotao(QString::fromLatin1(row.grupo), QString::fromLatin1(row.formulario),
                                                  QString::fromLatin1(row.componente)),
                  row.esperado);
    }
}

TEST_F(DireitosTest, TheSupportUserRegistersScreensButtonsAndStandardRightsWithNegativeKeys)
{
    mw->codusuario = shell::kUsuarioSuporte;
    mw->grupousuario = -1;
    OutraEstacao(databasePath()).exec(QStringLiteral("insert into T_PESSOA_TESTE values (1, 'Ana', 'S', 10)"));
    ds = novoDataSetPessoas(QStringLiteral("select * from T_PESSOA_TESTE where ST_ATIVO = 'S'"));
    mw->it_sConfiguracaoAberturaTela = QStringLiteral("FICHA");

    TelaBotoes* tela = abreTela();
    ASSERT_NE(tela, nullptr);
    ASSERT_NE(mw->AbreFilhoMDI(new CadastroTeste(ds.get())), nullptr);

    EXPECT_EQ(linhas(QStringLiteral("select ID_FORM, NM_FORM, DS_CAPTION, ID_APLICATIVO, ST_MODIFICADO from SIS_FORMULARIO "
                                    "order by ID_FORM desc")),
              QStringLiteral("-1:frmTelaBotoes:Tela dBotões:1:S|-2:frmCadastroTeste:Cadastro de Teste:1:S"))
        << "the first key is -1, the next one less; captions cut before \" -\" and cleaned";
    EXPECT_EQ(componentesDe(QStringLiteral("frmTelaBotoes")),
              QStringLiteral("btnConfirmar:TBitBtn:Confirmar:S|btnBusca:TSpeedButton:Buscar pessoa:S"))
        << "\"...\" registers under its hint; a button without text or hint is left out";
    EXPECT_EQ(componentesDe(QStringLiteral("frmCadastroTeste")),
              QStringLiteral("btnConfirmar:TBitBtn:Confirmar:S|cpfIncluir:cpfIncluir:Incluir:S|cpfAlterar:cpfAlterar:Alterar:S|"
                             "cpfExcluir:cpfExcluir:Excluir:S|cpfConsulta:cpfConsulta:Consulta:S|"
                             "cpfExportaExcel:cpfExportaExcel:Exportar para Excel:S"));
    EXPECT_EQ(linhas(QStringLiteral("select count(*) from SIS_COMPONENTE where ID_COMPONENTE >= 0")), QStringLiteral("0"));
    EXPECT_TRUE(ui::Script::shown().empty());

    // A second registration with nothing changed changes nothing.
    const QString antes = linhas(QStringLiteral("select ID_COMPONENTE, NM_COMPONENTE from SIS_COMPONENTE order by 1"));
    OutraEstacao(databasePath()).exec(QStringLiteral("update SIS_COMPONENTE set ST_MODIFICADO = null"));
    OutraEstacao(databasePath()).exec(QStringLiteral("update SIS_FORMULARIO set ST_MODIFICADO = null"));
    mw->IncluiObjetos(tela);
    EXPECT_EQ(linhas(QStringLiteral("select ID_COMPONENTE, NM_COMPONENTE from SIS_COMPONENTE order by 1")), antes);
    EXPECT_EQ(linhas(QStringLiteral("select count(*) from SIS_COMPONENTE where ST_MODIFICADO is not null")), QStringLiteral("0"));
    EXPECT_EQ(linhas(QStringLiteral("select count(*) from SIS_FORMULARIO where ST_MODIFICADO is not null")), QStringLiteral("0"));

    // A changed caption is rewritten and marked; a removed button loses its row.
    tela->btnConfirmar->setText(QStringLiteral("&Gravar"));
    delete tela->btnBusca;
    tela->btnBusca = nullptr;
    mw->IncluiObjetos(tela);
    EXPECT_EQ(linhas(QStringLiteral("select sc.NM_COMPONENTE, sc.DS_CAPTION, sc.ST_MODIFICADO from SIS_COMPONENTE sc "
                                    "where sc.ID_FORM = -1")),
              QStringLiteral("btnConfirmar:Gravar:S"));
}

TEST_F(DireitosTest, ARemovedButtonThatStillCarriesGrantsKeepsItsRow)
{
    mw->codusuario = shell::kUsuarioSuporte;
    mw->grupousuario = -1;
    TelaBotoes* tela = abreTela();
    ASSERT_NE(tela, nullptr);
    // The rights editor grants the registered button to a group.
    const QString idBusca = linhas(QStringLiteral("select ID_COMPONENTE from SIS_COMPONENTE where NM_COMPONENTE = 'btnBusca'"));
    OutraEstacao(databasePath()).exec(QStringLiteral("insert into SIS_EVENTO_AUTORIZADO values (1, 5, %1)").arg(idBusca));

    delete tela->btnBusca;
    tela->btnBusca = nullptr;
    mw->IncluiObjetos(tela);
    EXPECT_TRUE(ui::Script::shown().empty()) << "the refused delete is no error for the support user";
    EXPECT_EQ(componentesDe(QStringLiteral("frmTelaBotoes")),
              QStringLiteral("btnConfirmar:TBitBtn:Confirmar:S|btnBusca:TSpeedButton:Buscar pessoa:N"));
}

TEST_F(DireitosTest, OtherUsersRegisterNothing)
{
    mw->grupousuario = -1;
    mw->codusuario = 0;
    ASSERT_NE(abreTela(), nullptr);
    EXPECT_EQ(linhas(QStringLiteral("select count(*) from SIS_FORMULARIO")), QStringLiteral("0"));
}

}  // namespace
