#include "platform/ui/DataSetModel.h"
#include "shared/UnDatas.h"
#include "shared/MainConnection.h"
#include "shared/UnWeb.h"
#include "platform/db/Sql.h"
#include "shell/PendingCalls.h"
#include "shell/UnProdutosUsuario.h"
#include "shell/forms/FormRegistry.h"
#include "shell/forms/UnBuscaRapida.h"
#include "shell/forms/UnMenuPrincipal.h"
#include "support/forms/ScreenSuite.h"
#include "TelasTeste.h"

#include <QBrush>
#include <QBuffer>
#include <QImage>
#include <QPixmap>
#include <QToolButton>
#include <QUrl>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScreen>
#include <QTableView>
#include <gtest/gtest.h>

namespace {

using namespace telasteste;
using testsupport::liberaFechadas;
using testsupport::mensagens;

const QString kNaoDisponivelPainel = QStringLiteral("Esta rotina ainda não está disponível nesta versão do sistema.");

// User 30 works in the commercial area; user 31 too, with a product list
// of his own (restricted). Dates are relative to today.
class PainelControleTela : public testsupport::ScreenSuite {
protected:
    QString nomePasta() const override { return QStringLiteral("painel-controle"); }

    static void SetUpTestSuite()
    {
        ScreenSuite::SetUpTestSuite();
        testsupport::OutraEstacao o(databasePath());
        const QString hoje = shared::hoje().toString(QStringLiteral("yyyy-MM-dd"));
        const QString depois = shared::hoje().addDays(2).toString(QStringLiteral("yyyy-MM-dd"));
        for (const QString& sql : {
                 QStringLiteral("insert into SIS_USUARIO (ID_USUARIO, NM_USUARIO, ID_GR_USUARIO, NM_ACESSO, ST_COMERCIAL, CD_PRECO1,"
                                " CD_PRECO2) values (30, 'Maria Souza', -1, 'MARIA', 'S', 2, 6)"),
                 QStringLiteral("insert into SIS_USUARIO (ID_USUARIO, NM_USUARIO, ID_GR_USUARIO, NM_ACESSO, ST_COMERCIAL,"
                                " ST_RESTRICAO_PRO_VENDA) values (31, 'Joao', -1, 'JOAO', 'S', 'S')"),
                 QStringLiteral("insert into SIS_COMUNICACAO (ID_COMUNICACAO, DT_COMUNICACAO, HO_COMUNICACAO, ID_REMETENTE,"
                                " ID_DESTINATARIO, DS_ASSUNTO) values (1, current_date, '10:00', 31, 30, 'A')"),
                 QStringLiteral("insert into SIS_COMUNICACAO (ID_COMUNICACAO, DT_COMUNICACAO, HO_COMUNICACAO, ID_REMETENTE,"
                                " ID_DESTINATARIO, DS_ASSUNTO) values (2, current_date, '10:00', 31, 30, 'B')"),
                 QStringLiteral("insert into SIS_COMUNICACAO (ID_COMUNICACAO, DT_COMUNICACAO, HO_COMUNICACAO, ID_REMETENTE,"
                                " ID_DESTINATARIO, DS_ASSUNTO, DT_RECEB) values (3, current_date, '10:00', 31, 30, 'C', current_date)"),
                 QStringLiteral("insert into TAB_TAREFA (ID_TAREFA, DS_TAREFA, ID_PESSOA, ID_USUARIO_AVISO, DT_AVISO) values"
                                " (1, 'Ligar', 1, 30, '%1')").arg(hoje),
                 QStringLiteral("insert into TAB_TAREFA (ID_TAREFA, DS_TAREFA, ST_COMERCIAL, DT_AVISO) values (2, 'Visitar', 'S', '%1')")
                     .arg(hoje),
                 QStringLiteral("insert into TAB_TAREFA (ID_TAREFA, DS_TAREFA, ID_USUARIO_AVISO, DT_AVISO) values (3, 'Outro', 31, '%1')")
                     .arg(hoje),
                 QStringLiteral("insert into TAB_TAREFA (ID_TAREFA, DS_TAREFA, ST_COMERCIAL, DT_AVISO) values (4, 'Depois', 'S', '%1')")
                     .arg(depois),
                 QStringLiteral("insert into SIS_MENU_FAZER (ID_MENU_FAZER, DS_OPCAO, NM_FORM, NO_ORDEM, NS_COMERCIAL) values"
                                " (1, 'Lançar OPERAÇÃO COMERCIAL', 'frmNFComercio', 1, 1)"),
                 QStringLiteral("insert into SIS_MENU_FAZER (ID_MENU_FAZER, DS_OPCAO, NM_FORM, NO_ORDEM, NS_COMERCIAL) values"
                                " (2, 'Consultar Relatório de Pessoas', 'frmParRelPessoas', 2, 1)"),
                 QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA, CD_PESSOA, NO_CNPJ_CPF, ID_ST_CREDITO) values"
                                " (1, 'JOSE DA SILVA', 'ZE', '12', '12345678909', 2)"),
                 QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA, CD_PESSOA) values"
                                " (2, 'SILVA & D''AVILA LTDA', 'SILVA', '120')"),
                 QStringLiteral("insert into CAD_PRODUTO (ID_PRODUTO, NM_PRODUTO, DS_UNIDADE, CD_PRODUTO, VL_CUSTO, VL_VENDA) values"
                                " (10, 'PARAFUSO', 'UN', 'P10', 2.5, 4.9)"),
                 QStringLiteral("delete from CAD_PRODUTO_CODIGO"),
                 QStringLiteral("insert into CAD_PRODUTO_CODIGO (ID_PRODUTO_CODIGO, ID_PRODUTO, CT_CATEGORIA, CD_PRODUTO) values"
                                " (1, 10, 'I', 'P10')"),
                 QStringLiteral("insert into CAD_PRODUTO_USUARIO (ID_USUARIO, ID_PRODUTO, ST_SITUACAO) values (31, 10, 'I')"),
             })
            o.exec(sql);
    }

    void SetUp() override
    {
        ScreenSuite::SetUp();
        for (const char* classe : {"TfrmCadastroPessoas", "TfrmCadastroProdutos", "TfrmTelaBotoes"})
            shell::unregisterForm(QString::fromLatin1(classe));
    }
    void TearDown() override
    {
        for (const char* classe : {"TfrmCadastroPessoas", "TfrmCadastroProdutos", "TfrmTelaBotoes"})
            shell::unregisterForm(QString::fromLatin1(classe));
        ScreenSuite::TearDown();
    }

    void entra(int usuario)
    {
        shell::LoginContext c;
        c.codusuario = usuario;
        c.grupousuario = -1;
        mw->setContextoLogin(c);
        mostra();
    }
    // Registers a screen that remembers the record it was asked to open on.
    void registra(const char* classe, QStringList& pedidos)
    {
        shell::registerForm(QString::fromLatin1(classe), [this, classe, &pedidos](QWidget*) {
            pedidos << mw->ProcuraRegistro;
            return new TelaBotoes(nullptr, QString::fromLatin1(classe).mid(1));
        });
    }
    TfrmBuscaRapida& busca() { return *mw->buscaRapida; }
};

TEST_F(PainelControleTela, ThePanelShowsTheUsersCountsAndGivesWayToAnOpenScreen)
{
    entra(30);
    EXPECT_FALSE(mw->DBImage1->isVisibleTo(mw.get())) << "no logo in the parameters";
    EXPECT_TRUE(mw->lblUsuario->text().endsWith(QStringLiteral(", MARIA")));
    EXPECT_TRUE(mw->lblDiaSemana->text().startsWith(QStringLiteral("Hoje é ")));
    EXPECT_EQ(mw->lblMensagem->text(), QStringLiteral("Você tem 2 mensagens não lidas"));
    EXPECT_TRUE(mw->bttMensagem->isVisibleTo(mw.get()));
    EXPECT_EQ(mw->Label6->text(), QStringLiteral("Existem 2 tarefas pendentes"));
    ASSERT_EQ(mw->modeloTarefas->rowCount(), 2);
    EXPECT_EQ(mw->modeloTarefas->index(0, 1).data().toString(), QStringLiteral("Para Hoje"));
    ASSERT_EQ(mw->modeloFazer->rowCount(), 2);
    EXPECT_EQ(mw->modeloFazer->index(0, 0).data(Qt::BackgroundRole).value<QBrush>().color(), QColor(0, 255, 255));
    EXPECT_FALSE(mw->modeloFazer->index(1, 0).data(Qt::BackgroundRole).isValid());

    // A shortcut whose screen nobody built says so.
    mw->RxDBGrid1->setCurrentIndex(mw->modeloFazer->index(1, 0));
    mw->RxDBGrid1CellClick();
    EXPECT_EQ(mensagens(), QStringList{kNaoDisponivelPainel});
    EXPECT_EQ(mw->MDIChildCount(), 0);

    // A screen takes the panel's place; closing the last one brings it back.
    QStringList pedidos;
    registra("TfrmTelaBotoes", pedidos);
    ASSERT_NE(abre(QStringLiteral("TfrmTelaBotoes")), nullptr);
    EXPECT_FALSE(mw->gbpainelcontrole->isVisibleTo(mw.get()));
    mw->mdiArea->currentSubWindow()->close();
    liberaFechadas();
    EXPECT_TRUE(mw->gbpainelcontrole->isVisibleTo(mw.get()));
    EXPECT_EQ(mw->Label6->text(), QStringLiteral("Existem 2 tarefas pendentes"));
}

TEST_F(PainelControleTela, TheQuickSearchFindsPersonsAndProductsAndOpensTheirRegisters)
{
    entra(30);
    busca().edtCliente->setText(QStringLiteral("silva"));
    clica(busca().bttConsulta);
    EXPECT_EQ(mw->Label6->text(), QStringLiteral("Qtde de Pessoas Encontradas : 2"));
    EXPECT_TRUE(busca().RxDBGrid3->isVisibleTo(mw.get()));
    EXPECT_FALSE(mw->areaTarefas->isVisibleTo(mw.get()));
    EXPECT_TRUE(busca().lblSituacaoCredito1->isVisibleTo(mw.get()));
    // ordered by search name: SILVA, then ZE (credit restricted: yellow)
    EXPECT_EQ(busca().modeloPessoas->index(1, 4).data().toString(), QStringLiteral("123.456.789-09"));
    EXPECT_EQ(busca().modeloPessoas->index(1, 0).data(Qt::BackgroundRole).value<QBrush>().color(), QColor(255, 255, 0));

    // The person register is not built: the double click says so.
    busca().RxDBGrid3->setCurrentIndex(busca().modeloPessoas->index(1, 0));
    EXPECT_EQ(mw->iIdGrid, 1);
    busca().abrePessoa(busca().IBQ_PesquisaCliente);
    EXPECT_EQ(mensagens(), QStringList{kNaoDisponivelPainel});
    EXPECT_EQ(mw->MDIChildCount(), 0);

    QStringList pedidos;
    registra("TfrmCadastroPessoas", pedidos);
    busca().abrePessoa(busca().IBQ_PesquisaCliente);
    EXPECT_EQ(pedidos, QStringList{QStringLiteral("id_pessoa,1")});
    EXPECT_EQ(mw->MDIChildCount(), 1);
    mw->mdiArea->currentSubWindow()->close();
    liberaFechadas();

    // A text with quotes and the code box.
    busca().edtCliente->setText(QStringLiteral("d'avila"));
    clica(busca().bttConsulta);
    EXPECT_EQ(mw->Label6->text(), QStringLiteral("Qtde de Pessoas Encontradas : 1"));
    busca().edtCliente->clear();
    busca().edtCodigoCli->setText(QStringLiteral("123.456"));
    clica(busca().bttConsulta);
    EXPECT_EQ(mw->Label6->text(), QStringLiteral("Qtde de Pessoas Encontradas : 1"));

    // Products, with the user's two price columns; "Fechar" brings the tasks back.
    busca().edtCodigoCli->clear();
    busca().edtEvento->setText(QStringLiteral("paraf"));
    clica(busca().bttConsulta);
    EXPECT_EQ(mw->Label6->text(), QStringLiteral("Qtde de Produtos Encontrados : 1"));
    EXPECT_EQ(mw->iIdGrid, -1) << "a product search forgets the person";
    EXPECT_EQ(busca().modeloProdutos->headerData(5, Qt::Horizontal, Qt::DisplayRole).toString(), QStringLiteral("Custo"));
    EXPECT_EQ(busca().modeloProdutos->headerData(6, Qt::Horizontal, Qt::DisplayRole).toString(), QStringLiteral("Varejo"));
    clica(busca().BtnFecharPesquisa);
    EXPECT_TRUE(mw->areaTarefas->isVisibleTo(mw.get()));
    EXPECT_FALSE(busca().RxDBGrid2->isVisibleTo(mw.get()));
    EXPECT_EQ(mw->Label6->text(), QStringLiteral("Existem 2 tarefas pendentes"));
    EXPECT_EQ(mw->iIdGridProdutos, -1);
}

TEST_F(PainelControleTela, ARestrictedUserIsRefusedTheProductRegisterFromTheQuickSearch)
{
    entra(31);
    QStringList pedidos;
    registra("TfrmCadastroProdutos", pedidos);
    busca().edtCodigoEve->setText(QStringLiteral("p10"));
    clica(busca().bttConsulta);
    EXPECT_EQ(mw->Label6->text(), QStringLiteral("Qtde de Produtos Encontrados : 1")) << "his own list";
    busca().RxDBGrid2->setCurrentIndex(busca().modeloProdutos->index(0, 0));
    EXPECT_EQ(mw->iIdGridProdutos, 10);
    busca().abreProduto();
    EXPECT_EQ(mensagens(), QStringList{MensagemRestricaoProdutos()});
    EXPECT_TRUE(pedidos.isEmpty());
    EXPECT_EQ(mw->MDIChildCount(), 0);
}

// The firm's logo heads the panel, shrunk to its room; the panel's and the
// toolbar's tutorial pictures open their own pages.
TEST_F(PainelControleTela, TheHeaderShowsTheFirmsLogoAndTheTutorialsOpenTheirPages)
{
    QImage logo(800, 200, QImage::Format_RGB32);
    logo.fill(Qt::darkBlue);
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(logo.save(&buffer, "JPG"));
    auto gravaLogo = [this](const QVariant& bytes) {
        testsupport::OutraEstacao o(databasePath());
        platform::db::exec(o.tr, QStringLiteral("update TAB_PARAMETRO set LOGO_EMPRESA = :logo"), {{QStringLiteral("logo"), bytes}});
    };
    gravaLogo(jpeg);
    entra(30);
    gravaLogo(QVariant());
    if (const QString png = qEnvironmentVariable("ERP_TELAS_PNG"); !png.isEmpty())
        mw->grab().save(png + QStringLiteral("/painel-logotipo.png"));
    ASSERT_TRUE(mw->DBImage1->isVisibleTo(mw.get()));
    const QPixmap mostrada = mw->DBImage1->pixmap();
    EXPECT_EQ(mostrada.size(), QSize(220, 55)) << "shrunk, its proportions kept";

    QStringList abertas;
    shared::setSettingValue(QStringLiteral("Web/Tutoriais"), QStringLiteral("tutoriais.exemplo.com.br"));
    shared::setDesktopHooks({[&abertas](const QUrl& u) {
                                 abertas << u.toString();
                                 return true;
                             },
                             {}});
    EXPECT_EQ(mw->Image1->toolTip(), QStringLiteral("TUTORIAL - Tela inicial do sistema"));
    EXPECT_TRUE(mw->Image1->isVisibleTo(mw.get()));
    clica(mw->Image1);
    clica(mw->Image2);
    shared::setDesktopHooks({});
    shared::clearSettingValues();
    EXPECT_EQ(abertas, (QStringList{QStringLiteral("http://tutoriais.exemplo.com.br/2024/10/tutorial-abertura-do-sistema.html"),
                                    QStringLiteral("http://tutoriais.exemplo.com.br/2012/11/barra-de-ferramentas.html")}));
}

TEST_F(PainelControleTela, TheMainWindowFitsItsScreen)
{
    const QRect livre = mw->screen()->availableGeometry();
    EXPECT_LE(mw->width(), livre.width()) << "made no wider than its screen";
    EXPECT_LE(mw->height(), livre.height());
    entra(30);
    mw->FormActivate();
    const QRect area = mw->screen()->availableGeometry();
    EXPECT_TRUE(area.contains(mw->frameGeometry())) << "frame " << mw->frameGeometry().width() << "x"
                                                    << mw->frameGeometry().height() << " on " << area.width() << "x"
                                                    << area.height();
    EXPECT_EQ(mw->frameGeometry().width(), area.width());
}

}  // namespace
