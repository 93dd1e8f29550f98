#include "data/UnDmDezeridi.h"
#include "data/UnDmProdutos.h"
#include "shared/UnDatas.h"
#include "data/UndmLookUp.h"
#include "platform/core/Messages.h"
#include "platform/db/DataSet.h"
#include "platform/db/Query.h"
#include "platform/workbook/Workbook.h"
#include "products/UnRegrasProduto.h"
#include "products/forms/ProductsForms.h"
#include "products/forms/UnCadastroProdutos.h"
#include "products/forms/UnCodigosProdutoAba.h"
#include "products/forms/UnCodigosProdutoDialogos.h"
#include "people/forms/UnRegistroOcorrencias.h"
#include "products/forms/UnPrecosQuantidadeProdutoAba.h"
#include "shared/MainConnection.h"
#include "shared/UnLog.h"
#include "shared/UnFuncaoQuorvel.h"
#include "shell/LoginContext.h"
#include "shell/forms/UnParametroExcel.h"
#include "support/forms/ScreenSuite.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QStackedLayout>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>
#include <functional>
#include <gtest/gtest.h>

namespace {

using platform::db::DataSetState;
using platform::ui::Script;

// What another workstation reads, committed.
QString daOutraEstacao(const QString& path, const QString& sql)
{
    platform::db::Database db;
    db.setDatabaseName(path);
    db.connect();
    platform::db::Transaction tr(&db);
    platform::db::Query q(&db, &tr);
    q.setSql(sql);
    q.open();
    const QString v = q.eof() || q.field(0).isNull() ? QString() : q.field(0).asString().trimmed();
    q.close();
    tr.commit();
    return v;
}

// The characters an NF-e code may hold.
bool foraDoPadrao(const QString& codigo)
{
    static const QString validos = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789:.+-/()");
    for (const QChar c : codigo)
        if (!validos.contains(c))
            return true;
    return false;
}

// Product 1 "Parafuso" (P1, retail 10, base 8); group 3 with cost centre 7,
// group 4 without; cost centres 7 and 9. Group 30 may open the register,
// change and insert, see the prices and taxes and unlock the prices only.
// User 8 sees only the products listed for him.
class CadastroProdutosTelas : public testsupport::ScreenSuite {
protected:
    QString nomePasta() const override { return QStringLiteral("cadastro-produtos"); }
    static void SetUpTestSuite()
    {
        ScreenSuite::SetUpTestSuite();
        testsupport::execute({
            "insert into TAB_GRUPO_CUSTO (ID_GRUPO_CUSTO, NM_GRUPO_CUSTO) values (1, 'Geral')",
            "insert into TAB_CENTRO_CUSTO (ID_CENTRO_CUSTO, NM_CENTRO_CUSTO, ID_GRUPO_CUSTO) values (7, 'Loja', 1)",
            "insert into TAB_CENTRO_CUSTO (ID_CENTRO_CUSTO, NM_CENTRO_CUSTO, ID_GRUPO_CUSTO) values (9, 'Fábrica', 1)",
            "insert into TAB_GRUPO_PRODUTO (ID_GR_PRODUTO, NM_GR_PRODUTO, ID_CENTRO_CUSTO) values (3, 'Ferragens', 7)",
            "insert into TAB_GRUPO_PRODUTO (ID_GR_PRODUTO, NM_GR_PRODUTO) values (4, 'Diversos')",
            "insert into SIS_GR_USUARIO (ID_GR_USUARIO, NM_GR_USUARIO) values (30, 'Balcao')",
            "insert into SIS_FORMULARIO (ID_FORM, NM_FORM, DS_CAPTION, ID_APLICATIVO) values (950, 'frmCadastroProdutos', "
            "'Produtos', 1)",
            "insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE) values (951, 950, 'cpfAlterar', "
            "'cpfAlterar')",
            "insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE) values (952, 950, 'cpfIncluir', "
            "'cpfIncluir')",
            "insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE) values (953, 950, "
            "'btnAlterarPrecos', 'TBitBtn')",
            "insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE) values (954, 950, "
            "'btnAcessarConteudoPreco', 'TBitBtn')",
            "insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE) values (955, 950, "
            "'btnAcessarAbaTributacao', 'TBitBtn')",
            "insert into SIS_EVENTO_AUTORIZADO (ID_EVENTO_AUTORIZADO, ID_GR_USUARIO, ID_COMPONENTE) values (951, 30, 951)",
            "insert into SIS_EVENTO_AUTORIZADO (ID_EVENTO_AUTORIZADO, ID_GR_USUARIO, ID_COMPONENTE) values (952, 30, 952)",
            "insert into SIS_EVENTO_AUTORIZADO (ID_EVENTO_AUTORIZADO, ID_GR_USUARIO, ID_COMPONENTE) values (953, 30, 953)",
            "insert into SIS_EVENTO_AUTORIZADO (ID_EVENTO_AUTORIZADO, ID_GR_USUARIO, ID_COMPONENTE) values (954, 30, 954)",
            "insert into SIS_EVENTO_AUTORIZADO (ID_EVENTO_AUTORIZADO, ID_GR_USUARIO, ID_COMPONENTE) values (955, 30, 955)",
            "update SIS_USUARIO set ST_RESTRICAO_PRO_VENDA = 'N', ST_RESTRICAO_PRO_SEG = 'N'",
        });
        shared::mainConnection().IBTransaction.commit();
    }
    void SetUp() override
    {
        ScreenSuite::SetUp();
        testsupport::execute({
            "delete from CAD_PRODUTO_PRECO_QTD",
            "delete from TAB_PRODUTO_FORNECEDOR",
            "delete from CAD_PRODUTO",
            "insert into CAD_PRODUTO (ID_PRODUTO, NM_PRODUTO, CD_PRODUTO, CD_PRODUTO_FAB, DS_UNIDADE, VL_VENDA, "
            "VL_PRECO_BASE, ST_VENDA) values (1, 'Parafuso', 'P1', 'P1', 'UN', 10, 8, 'N')",
        });
        shared::mainConnection().IBTransaction.commit();
        shared::setLogUserSource([] { return 7; });
        products::forms::installProductsForms();
        products::setServicosProduto({&foraDoPadrao, {}});
        dmLookUp = new TdmLookUp;
        dmProdutos = new TdmProdutos;
        products::InstalaRegrasProduto(*dmProdutos);
    }
    void TearDown() override
    {
        ScreenSuite::TearDown();
        products::setServicosProduto({});
        shared::setLogUserSource({});
        delete dmProdutos;
        dmProdutos = nullptr;
        delete dmLookUp;
        dmLookUp = nullptr;
        shared::mainConnection().IBTransaction.rollback();
    }

    TfrmCadastroProdutos* abreProdutos(int usuario = 7, int grupo = -1, const char* modo = "ULT50")
    {
        shell::LoginContext ctx;
        ctx.codusuario = usuario;
        ctx.grupousuario = grupo;
        mw->setContextoLogin(ctx);
        mostra();
        mw->codusuario = usuario;
        mw->grupousuario = grupo;
        mw->it_sConfiguracaoAberturaTela = QString::fromLatin1(modo);
        auto* tela = qobject_cast<TfrmCadastroProdutos*>(abre(QStringLiteral("TfrmCadastroProdutos"), modo));
        QApplication::processEvents();
        return tela;
    }
    static platform::db::DataSet& produto() { return dmProdutos->IBQ_Produto; }
    static QString campo(const char* nome) { return produto().fieldByName(QString::fromLatin1(nome)).asString(); }
    static QLineEdit* edit(TfrmCadastroProdutos* tela, const char* coluna)
    {
        return qobject_cast<QLineEdit*>(tela->editor(QString::fromLatin1(coluna)));
    }
    static bool coberta(TfrmCadastroProdutos* tela, QWidget* aba)
    {
        for (const auto& r : tela->abasRestritas)
            if (r.aba == aba)
                return r.cobertura->currentWidget() == r.painel;
        return false;
    }
    static void tecla(QWidget* alvo, Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier)
    {
        QTest::keyClick(alvo, k, m);
        QTest::qWait(300);
        testsupport::esperaCliques();
    }
    // Types into the editor and leaves it with Tab.
    static void digita(QWidget* alvo, const QString& texto)
    {
        alvo->setFocus();
        QTest::keyClicks(alvo, texto);
        QTest::keyClick(alvo, Qt::Key_Tab);
    }
};

TEST_F(CadastroProdutosTelas, UsuarioComListaDeProdutosNaoAbreOCadastro)
{
    testsupport::execute({"update SIS_USUARIO set ST_RESTRICAO_PRO_VENDA = 'S' where ID_USUARIO = 0"});
    shared::mainConnection().IBTransaction.commit();
    Script::clearShown();
    EXPECT_EQ(abreProdutos(0), nullptr);
    EXPECT_TRUE(testsupport::mensagens().contains(
        QStringLiteral("Acesso negado. O seu usuário não tem permissão para acessar o cadastro deste produto.")))
        << testsupport::mensagens().join(QLatin1Char('|')).toStdString();
    testsupport::execute({"update SIS_USUARIO set ST_RESTRICAO_PRO_VENDA = 'N' where ID_USUARIO = 0"});
    shared::mainConnection().IBTransaction.commit();
}

// Which tabs a group sees and which unlock buttons it may press.
TEST_F(CadastroProdutosTelas, DireitosDecidemAbasCobertasEEditaveis)
{
    struct Caso {
        const char* nome;
        int grupo;
        bool especificacoesCoberta, tributacaoCoberta, precoCoberto, codigosCoberta;
        bool alterarPrecos, alterarTributacao, alterarDadosGerais;
    };
    static const Caso casos[] = {
        {"todos_os_direitos", -1, false, false, false, false, true, true, true},
        {"balcao_so_precos", 30, true, false, false, true, true, false, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        auto* tela = abreProdutos(7, c.grupo);
        ASSERT_NE(tela, nullptr);
        clica(mw->bttFicha);
        EXPECT_EQ(coberta(tela, tela->tsEspecificacoes), c.especificacoesCoberta);
        EXPECT_EQ(coberta(tela, tela->tsTributacao), c.tributacaoCoberta);
        EXPECT_EQ(coberta(tela, tela->tsPreco), c.precoCoberto);
        EXPECT_EQ(coberta(tela, tela->tsCodigos), c.codigosCoberta);
        for (const auto& r : tela->abasRestritas)
            EXPECT_TRUE(r.btnAcesso->isHidden()) << r.btnAcesso->objectName().toStdString();
        auto* alterarPrecos = tela->findChild<QPushButton*>(QStringLiteral("btnAlterarPrecos"));
        auto* alterarTributacao = tela->findChild<QPushButton*>(QStringLiteral("btnAlterarTributacaoInformacoesGerais"));
        auto* alterarGerais = tela->findChild<QPushButton*>(QStringLiteral("btnAlterarDadosGerais"));
        EXPECT_EQ(alterarPrecos->isEnabled(), c.alterarPrecos);
        EXPECT_EQ(alterarTributacao->isEnabled(), c.alterarTributacao);
        EXPECT_EQ(alterarGerais->isEnabled(), c.alterarDadosGerais);

        // Every tab starts locked; its button unlocks it and no other.
        QLineEdit* venda = edit(tela, "VL_VENDA");
        QLineEdit* ncm = edit(tela, "DS_CODIGO_IPI");
        EXPECT_TRUE(venda->isReadOnly());
        EXPECT_TRUE(ncm->isReadOnly());
        tela->pc->setCurrentWidget(tela->tsPreco);
        EXPECT_EQ(tela->pc->currentWidget(), tela->tsPreco) << "the record view shows every tab";
        clica(alterarPrecos);
        EXPECT_EQ(!venda->isReadOnly(), c.alterarPrecos);
        EXPECT_TRUE(ncm->isReadOnly());
        EXPECT_TRUE(edit(tela, "NM_PRODUTO")->isReadOnly());
        tela->close();
        testsupport::liberaFechadas();
    }
}

TEST_F(CadastroProdutosTelas, PadroesPreenchidosAoDigitar)
{
    auto* tela = abreProdutos();
    ASSERT_NE(tela, nullptr);
    Script::clearShown();
    clica(mw->bttIncluir);
    ASSERT_EQ(produto().state(), DataSetState::Insert);
    // The defaults of a new product.
    EXPECT_EQ(campo("DS_UNIDADE"), QStringLiteral("UN"));
    EXPECT_EQ(campo("QT_DA_CAIXA"), QStringLiteral("1"));
    EXPECT_EQ(campo("ST_CONTROLAR_ESTOQUE"), QStringLiteral("S"));
    EXPECT_EQ(campo("ST_VENDA"), QStringLiteral("N"));
    EXPECT_FALSE(tela->DBEdit2->isReadOnly()) << "the codes open while inserting";

    // A code with a blank or a lower-case letter is refused; capitals are typed as such.
    Script::clearShown();
    digita(tela->DBEdit2, QStringLiteral("ab 1"));
    EXPECT_TRUE(testsupport::mensagens().join(QLatin1Char('|')).contains(QStringLiteral("O Código Interno do produto está fora")));
    EXPECT_TRUE(tela->Edt_CodigoFabricante->text().isEmpty());
    tela->DBEdit2->clear();
    Script::clearShown();
    digita(tela->DBEdit2, QStringLiteral("ab-12"));
    EXPECT_TRUE(testsupport::mensagens().isEmpty()) << testsupport::mensagens().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(campo("CD_PRODUTO"), QStringLiteral("AB-12"));
    EXPECT_EQ(campo("CD_PRODUTO_FAB"), QStringLiteral("AB-12"));

    // A name of 40 characters gives the description and a short name of 29.
    const QString nome = QStringLiteral("PARAFUSO SEXTAVADO ACO INOX 8MM X 40MM A");
    ASSERT_EQ(nome.size(), 40);
    digita(tela->edtNome, nome);
    EXPECT_EQ(campo("DS_PRODUTO_NF"), nome);
    EXPECT_EQ(campo("NM_PRODUTO_REDUZIDO"), nome.left(29));

    // The group's cost centre fills an empty one and leaves a chosen one.
    auto* grupo = qobject_cast<QComboBox*>(tela->editor(QStringLiteral("ID_GR_PRODUTO")));
    ASSERT_NE(grupo, nullptr);
    auto escolhe = [](QComboBox* combo, int chave) {
        const int i = combo->findData(chave);
        ASSERT_GE(i, 0) << chave;
        combo->setCurrentIndex(i);
        emit combo->activated(i);
    };
    escolhe(grupo, 3);
    EXPECT_EQ(campo("ID_CENTRO_CUSTO"), QStringLiteral("7"));
    produto().setFieldValue(QStringLiteral("ID_CENTRO_CUSTO"), 9);
    escolhe(grupo, 3);
    EXPECT_EQ(campo("ID_CENTRO_CUSTO"), QStringLiteral("9"));

    // The volume from the three dimensions, only when none is zero.
    tela->pc->setCurrentWidget(tela->tsEspecificacoes);
    clica(mw->bttSalvar);
    ASSERT_EQ(produto().state(), DataSetState::Browse) << testsupport::mensagens().join(QLatin1Char('|')).toStdString();
    clica(tela->findChild<QPushButton*>(QStringLiteral("btnAlterarEspecificacoesGerais")));
    struct Medidas {
        const char* nome;
        const char *c, *l, *a;
        const char* volume;
    };
    static const Medidas medidas[] = {{"altura_zero", "10", "20", "0", ""}, {"todas", "10", "20", "5", "1000"}};
    for (const Medidas& m : medidas) {
        SCOPED_TRACE(m.nome);
        for (auto [coluna, valor] : {std::pair{"VL_COMPRIMENTO", m.c}, std::pair{"VL_LARGURA", m.l}, std::pair{"VL_ALTURA", m.a}}) {
            QLineEdit* ed = edit(tela, coluna);
            ed->clear();
            digita(ed, QString::fromLatin1(valor));
        }
        const QString volume = campo("VL_VOLUME_UNIT");
        EXPECT_EQ(volume.isEmpty() ? QString() : QString::number(volume.toDouble()), QString::fromLatin1(m.volume));
    }
    clica(mw->bttCancelar);

    // The participation type opens its own fields only (once tab 8 is unlocked).
    tela->pc->setCurrentWidget(tela->tsFornecedores);
    clica(tela->findChild<QPushButton*>(QStringLiteral("btnAlterarFornecedores")));
    auto* tipo = qobject_cast<QComboBox*>(tela->editor(QStringLiteral("ID_TP_PARTICIPACAO")));
    struct Participacao {
        const char* nome;
        int tipo;
        bool fixa, variavel;
    };
    static const Participacao tipos[] = {{"fixa", -1, true, false}, {"variavel", -2, false, true}};
    for (const Participacao& p : tipos) {
        SCOPED_TRACE(p.nome);
        escolhe(tipo, p.tipo);
        EXPECT_EQ(!edit(tela, "PO_PARTICIPACAO_FIXA")->isReadOnly(), p.fixa);
        for (const char* c : {"PO_PARTICIPACAO_POR1", "PO_PARTICIPACAO_MIN", "PO_PARTICIPACAO_MAX"})
            EXPECT_EQ(!edit(tela, c)->isReadOnly(), p.variavel) << c;
    }
    clica(mw->bttCancelar);
}

// A code for NF changed without its editor (a quote slipped in) is still
// refused by the save.
TEST_F(CadastroProdutosTelas, CodigoAlteradoForaDoEditorRecusadoNaGravacao)
{
    auto* tela = abreProdutos();
    ASSERT_NE(tela, nullptr);
    ASSERT_EQ(campo("ID_PRODUTO"), QStringLiteral("1"));
    produto().edit();
    produto().setFieldValue(QStringLiteral("CD_PRODUTO_FAB"), QStringLiteral("P1'X"));
    Script::clearShown();
    clica(mw->bttSalvar);
    EXPECT_TRUE(testsupport::mensagens().join(QLatin1Char('|')).contains(QStringLiteral("O Código p/ NF do produto está fora")));
    EXPECT_EQ(produto().state(), DataSetState::Edit);
    clica(mw->bttCancelar);
    EXPECT_EQ(daOutraEstacao(databasePath(), QStringLiteral("select CD_PRODUTO_FAB from CAD_PRODUTO where ID_PRODUTO = 1")),
              QStringLiteral("P1"));
}

TEST_F(CadastroProdutosTelas, ProdutoCriadoEPrecoGravadoSoPeloTeclado)
{
    auto* tela = abreProdutos(7, -1, "FICHA");
    ASSERT_NE(tela, nullptr);
    tela->DBEdit1->setFocus();
    tecla(tela->DBEdit1, Qt::Key_F2);
    ASSERT_EQ(produto().state(), DataSetState::Insert);
    digita(tela->DBEdit2, QStringLiteral("TEC-1"));
    digita(tela->edtNome, QStringLiteral("Porca de teclado"));
    tecla(tela->edtNome, Qt::Key_F3);
    ASSERT_EQ(produto().state(), DataSetState::Browse) << testsupport::mensagens().join(QLatin1Char('|')).toStdString();
    const QString id = campo("ID_PRODUTO");
    EXPECT_EQ(daOutraEstacao(databasePath(), QStringLiteral("select NM_PRODUTO_REDUZIDO from CAD_PRODUTO where CD_PRODUTO = 'TEC-1'")),
              QStringLiteral("Porca de teclado"));

    // Alt+4, the unlock button by Tab and Space, a retail price, F3.
    tecla(tela->pc, Qt::Key_4, Qt::AltModifier);
    ASSERT_EQ(tela->pc->currentWidget(), tela->tsPreco);
    EXPECT_FALSE(mw->bttIncluir->isVisibleTo(mw->bttIncluir->parentWidget())) << "the toolbar is tab 1's";
    QLineEdit* venda = edit(tela, "VL_VENDA");
    EXPECT_TRUE(venda->isReadOnly());
    // Locked, the price looks locked: it takes no typing until "Alterar".
    const auto pareceTravado = [](const QWidget* w) {
        return w->palette().color(QPalette::Base) == w->palette().color(QPalette::Window);
    };
    EXPECT_TRUE(pareceTravado(venda));
    auto* alterar = tela->findChild<QPushButton*>(QStringLiteral("btnAlterarPrecos"));
    alterar->setFocus();
    tecla(alterar, Qt::Key_Space);
    ASSERT_FALSE(venda->isReadOnly());
    EXPECT_FALSE(pareceTravado(venda));
    digita(venda, QStringLiteral("12,5"));
    // The toolbar stays on tab 1: going back to it saves the price.
    tecla(venda, Qt::Key_1, Qt::AltModifier);
    ASSERT_EQ(produto().state(), DataSetState::Browse) << testsupport::mensagens().join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(venda->isReadOnly()) << "locked again after the save";
    EXPECT_EQ(tela->pc->currentIndex(), 0);
    EXPECT_TRUE(mw->bttIncluir->isVisibleTo(mw->bttIncluir->parentWidget()));
    const QString onde = QStringLiteral(" from CAD_PRODUTO where ID_PRODUTO = ") + id;
    EXPECT_EQ(daOutraEstacao(databasePath(), QStringLiteral("select VL_VENDA") + onde), QStringLiteral("12,5"));
    // The price history from the price the edit found.
    EXPECT_EQ(daOutraEstacao(databasePath(), QStringLiteral("select coalesce(VL_VENDA_ANT, 0)") + onde), QStringLiteral("0"));
    EXPECT_EQ(daOutraEstacao(databasePath(), QStringLiteral("select ID_USUARIO_PC_VAREJO") + onde), QStringLiteral("7"));
}

// The exit IPI taxed (CST 50) with 999, the layout's "no particular
// framework" the NF-e writes for none, saves as the tab changes; the PIS
// and COFINS typed after it on their own page stay typed and are saved.
TEST_F(CadastroProdutosTelas, IpiComEnquadramento999GravaEOPisDigitadoFica)
{
    auto* tela = abreProdutos();
    ASSERT_NE(tela, nullptr);
    ASSERT_FALSE(produto().isEmpty());
    tela->ExibeFicha();
    tela->pc->setCurrentWidget(tela->tsTributacao);
    tela->pc3->setCurrentIndex(0);
    QApplication::processEvents();
    QLineEdit* cst = edit(tela, "CD_CST_IPI_SAI");
    ASSERT_NE(cst, nullptr);
    EXPECT_TRUE(cst->isReadOnly());
    EXPECT_EQ(cst->palette().color(QPalette::Base), cst->palette().color(QPalette::Window)) << "a locked field looks locked";
    clica(tela->findChild<QPushButton*>(QStringLiteral("btnAlterarTributacaoInformacoesGerais")));
    ASSERT_FALSE(cst->isReadOnly());
    digita(cst, QStringLiteral("50"));
    digita(edit(tela, "PO_ALIQUOTA_IPI"), QStringLiteral("0"));
    digita(edit(tela, "CD_ENQUADRAMENTO_IPI"), QStringLiteral("999"));
    testsupport::mensagens();
    platform::ui::Script::clearShown();
    tela->pc3->setCurrentIndex(2);
    QApplication::processEvents();
    EXPECT_EQ(produto().state(), DataSetState::Browse) << testsupport::mensagens().join(QLatin1Char('|')).toStdString();
    clica(tela->findChild<QPushButton*>(QStringLiteral("btnAlterarTributacaoPisCofins")));
    QLineEdit* pis = edit(tela, "PO_PIS_SAI");
    ASSERT_NE(pis, nullptr);
    ASSERT_FALSE(pis->isReadOnly());
    digita(pis, QStringLiteral("1,65"));
    tela->pc3->setCurrentIndex(0);
    QApplication::processEvents();
    EXPECT_EQ(produto().state(), DataSetState::Browse) << testsupport::mensagens().join(QLatin1Char('|')).toStdString();
    const QString onde = QStringLiteral(" from CAD_PRODUTO where ID_PRODUTO = ") + campo("ID_PRODUTO");
    EXPECT_EQ(daOutraEstacao(databasePath(), QStringLiteral("select CD_CST_IPI_SAI || '/' || CD_ENQUADRAMENTO_IPI || '/' || PO_PIS_SAI")
                                                 + onde),
              QStringLiteral("50/999/1.6500"));
}

// The name proposed as the description for the NF when the user clicks into
// it is selected whole: what he types replaces it, never lands in its middle.
TEST_F(CadastroProdutosTelas, DescricaoPropostaAoClicarESubstituidaPeloQueSeDigita)
{
    auto* tela = abreProdutos(7, -1, "FICHA");
    ASSERT_NE(tela, nullptr);
    tela->DBEdit1->setFocus();
    tecla(tela->DBEdit1, Qt::Key_F2);
    ASSERT_EQ(produto().state(), DataSetState::Insert);
    tela->edtNome->setFocus();
    QTest::keyClicks(tela->edtNome, QStringLiteral("Alicate universal"));
    QLineEdit* descricao = edit(tela, "DS_PRODUTO_NF");
    ASSERT_NE(descricao, nullptr);
    QTest::mouseClick(descricao, Qt::LeftButton, {}, QPoint(descricao->width() / 4, descricao->height() / 2));
    QApplication::processEvents();
    ASSERT_TRUE(descricao->hasFocus());
    EXPECT_EQ(descricao->text(), QStringLiteral("Alicate universal"));
    QTest::keyClicks(descricao, QStringLiteral("ALICATE 8 POL"));
    EXPECT_EQ(descricao->text().toStdString(), "ALICATE 8 POL");
    mw->bttCancelarClick();
}

// Tab walks the general data down each column, then the next, as a person
// reads them: a code, Tab, Tab and the name lands in the name, which an
// ordinary name passes.
TEST_F(CadastroProdutosTelas, TabSegueAsColunasDaFicha)
{
    auto* tela = abreProdutos(7, -1, "FICHA");
    ASSERT_NE(tela, nullptr);
    tela->DBEdit1->setFocus();
    tecla(tela->DBEdit1, Qt::Key_F2);
    ASSERT_EQ(produto().state(), DataSetState::Insert);

    auto* grade = qobject_cast<QGridLayout*>(tela->DBEdit2->parentWidget()->layout());
    ASSERT_NE(grade, nullptr);
    // An editor with register buttons beside it sits in a row of its own.
    auto naGrade = [grade](QWidget* w) {
        if (grade->indexOf(w) < 0 && w->parentWidget() && grade->indexOf(w->parentWidget()) >= 0)
            return w->parentWidget();
        return w;
    };
    auto posicao = [grade, naGrade](QWidget* w) {
        int linha = -1, coluna = -1, linhas = 0, colunas = 0;
        const int i = grade->indexOf(naGrade(w));
        if (i >= 0)
            grade->getItemPosition(i, &linha, &coluna, &linhas, &colunas);
        return std::pair{coluna, linha};
    };
    tela->DBEdit2->setFocus();
    std::pair anterior = posicao(tela->DBEdit2);
    int vistos = 0;
    for (QWidget* w = tela->DBEdit2; vistos < 40; ++vistos) {
        QTest::keyClick(w, Qt::Key_Tab);
        w = QApplication::focusWidget();
        ASSERT_NE(w, nullptr);
        if (grade->indexOf(naGrade(w)) < 0)
            break;
        const std::pair agora = posicao(w);
        EXPECT_LT(anterior, agora) << w->objectName().toStdString() << " came after a field below or right of it";
        anterior = agora;
    }
    EXPECT_GT(vistos, 10);
    EXPECT_GT(anterior.first, 1) << "the right column is reached too";

    tela->DBEdit2->setFocus();
    QTest::keyClicks(tela->DBEdit2, QStringLiteral("COL-1"));
    QTest::keyClick(tela->DBEdit2, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), tela->Edt_CodigoFabricante);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), tela->edtNome);
    QTest::keyClicks(tela->edtNome, QStringLiteral("Porca sextavada M8 (zincada) - 1/2\""));
    tecla(tela->edtNome, Qt::Key_F3);
    EXPECT_EQ(produto().state(), DataSetState::Browse) << testsupport::mensagens().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(daOutraEstacao(databasePath(), QStringLiteral("select CD_PRODUTO_FAB || '|' || NM_PRODUTO from CAD_PRODUTO where CD_PRODUTO = 'COL-1'")),
              QStringLiteral("COL-1|Porca sextavada M8 (zincada) - 1/2\""));
}

// A new product without a name is refused by Salvar, by F3 and by a tab
// change alike, with the required field's message; it stays in insert on
// tab 1 and nothing reaches the database.
TEST_F(CadastroProdutosTelas, ProdutoSemNomeRecusadoEmTodaGravacao)
{
    auto* tela = abreProdutos(7, -1, "FICHA");
    ASSERT_NE(tela, nullptr);
    tela->DBEdit1->setFocus();
    tecla(tela->DBEdit1, Qt::Key_F2);
    ASSERT_EQ(produto().state(), DataSetState::Insert);
    digita(tela->DBEdit2, QStringLiteral("SEM-NOME"));
    struct Caso {
        const char* nome;
        std::function<void()> grava;
    };
    const Caso casos[] = {
        {"Salvar", [&] { clica(mw->bttSalvar); }},
        {"F3", [&] { tecla(tela->edtNome, Qt::Key_F3); }},
        {"tab change", [&] { tecla(tela->edtNome, Qt::Key_2, Qt::AltModifier); }},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Script::clearShown();
        c.grava();
        const QString mensagens = testsupport::mensagens().join(QLatin1Char('|'));
        EXPECT_TRUE(mensagens.contains(QStringLiteral("Nome do Produto"))) << mensagens.toStdString();
        EXPECT_EQ(produto().state(), DataSetState::Insert);
        EXPECT_EQ(tela->pc->currentIndex(), 0);
        EXPECT_EQ(daOutraEstacao(databasePath(), QStringLiteral("select count(*) from CAD_PRODUTO where CD_PRODUTO = 'SEM-NOME'")),
                  QStringLiteral("0"));
    }
    clica(mw->bttCancelar);
}

// Product 2 "Arruela" with a code of supplier 7, a price by quantity and a
// supplier; product 1 with none of them.
void poeSegundoProduto()
{
    testsupport::execute({
        "insert into CAD_PRODUTO (ID_PRODUTO, NM_PRODUTO, CD_PRODUTO, CD_PRODUTO_FAB, DS_UNIDADE, VL_VENDA, VL_PRECO_BASE) "
        "values (2, 'Arruela', 'A2', 'NF-A2', 'UN', 100, 40)",
        "insert into CAD_PRODUTO_CODIGO (ID_PRODUTO, ID_PROPRIETARIO, CT_CATEGORIA, CD_PRODUTO) values (2, 7, 'O', 'F-7')",
        "insert into CAD_PRODUTO_PRECO_QTD (ID_PRODUTO_PRECO_QTD, ID_PRODUTO, QT_MINIMA, PC_VENDA, PO_DESCONTO, VL_MARKUP, "
        "ST_LOJA_VIRTUAL) values (82, 2, 10, 90, 10, 2.25, 'N')",
        "insert into TAB_PRODUTO_FORNECEDOR (ID_PRODUTO_FORNECEDOR, ID_PRODUTO, ID_FORNECEDOR, PO_PARTICIPACAO) values (5, 2, 7, 12.5)",
    });
    shared::mainConnection().IBTransaction.commit();
}

// The product selection is each user's own: the register no longer offers
// the product's former mark, neither on its first page nor as a column of
// the workbook the toolbar's "Excel" writes from its grid.
TEST_F(CadastroProdutosTelas, MarcaAntigaDeSelecaoForaDaFichaEDaPlanilha)
{
    auto* tela = abreProdutos();
    ASSERT_NE(tela, nullptr);
    EXPECT_EQ(tela->editor(QStringLiteral("ST_SELECIONADO")), nullptr);
    EXPECT_EQ(tela->findChild<QWidget*>(QStringLiteral("edt_ST_SELECIONADO")), nullptr);
    EXPECT_NE(tela->editor(QStringLiteral("CT_OUTROS_2")), nullptr);

    QStringList abertos;
    shared::setWorkbookOpener([&](const QString& arquivo) { abertos << arquivo; });
    {
        TfrmParametroExcel dialogo(tela->dsPadrao, tela);
        dialogo.setPastaPrograma(pasta);
        dialogo.mskNomeArquivo->setText(QStringLiteral("Produtos"));
        dialogo.btnGerarArquivoClick();
    }
    shared::setWorkbookOpener({});
    ASSERT_EQ(abertos.size(), 1) << testsupport::mensagens().join(QLatin1Char('|')).toStdString();
    const platform::workbook::SheetContents folha = platform::workbook::Reader(abertos.front()).sheet(0);
    QStringList titulos;
    for (int c = 0; c < folha.columnCount(); ++c)
        titulos << (folha.cell(0, c) ? folha.cell(0, c)->text : QString());
    QStringList campos;
    for (const shell::ExcelColumn& c : shell::gridColumns(tela, produto()))
        campos << c.field;
    EXPECT_EQ(titulos.size(), campos.size());
    EXPECT_FALSE(campos.contains(QStringLiteral("ST_SELECIONADO")));
    EXPECT_FALSE(titulos.contains(QStringLiteral("Selecionado"))) << titulos.join(QLatin1Char(',')).toStdString();
    EXPECT_TRUE(titulos.contains(QStringLiteral("Nome do Produto")) && titulos.contains(QStringLiteral("CT Outros 2")))
        << titulos.join(QLatin1Char(',')).toStdString();
    EXPECT_EQ(folha.rowCount(), 2);
}

// The code list and the quantity prices show the register's product; the
// quantity prices open with tab 4's lock, never past the group's rights;
// the code list is closed to a group that may not see tab A.
TEST_F(CadastroProdutosTelas, ListasSeguemOProdutoEATrava)
{
    poeSegundoProduto();
    struct Caso {
        const char* nome;
        int grupo;
        bool incluiPreco;  // the right to "Incluir (1)"
        bool codigos;      // tab A seen: its buttons open
    };
    static const Caso casos[] = {{"todos_os_direitos", -1, true, true}, {"balcao_so_precos", 30, false, false}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        auto* tela = abreProdutos(7, c.grupo);
        ASSERT_NE(tela, nullptr);
        clica(mw->bttFicha);  // from the grid to the record view, every tab shown
        TfraCodigosProduto* codigos = tela->fraCodigos;
        TfraPrecosQuantidadeProduto* precos = tela->fraPrecosQuantidade;
        ASSERT_TRUE(tela->pnlCodigos->isAncestorOf(codigos));
        ASSERT_TRUE(tela->pnlPrecoQuantidade->isAncestorOf(precos));
        struct Produto {
            int id;
            const char* codigos;
            int precos, fornecedores;
        };
        for (const Produto& p : {Produto{2, "3", 1, 1}, Produto{1, "1", 0, 0}}) {
            SCOPED_TRACE(p.id);
            ASSERT_TRUE(produto().locate(QStringLiteral("ID_PRODUTO"), p.id));
            QApplication::processEvents();
            EXPECT_EQ(codigos->lblQtdeCodigo->text(), QString::fromLatin1(p.codigos));
            EXPECT_EQ(precos->produto(), p.id);
            EXPECT_EQ(precos->lista().recordCount(), p.precos);
            EXPECT_EQ(tela->grdFornecedores->rowCount(), p.fornecedores);
            EXPECT_EQ(codigos->btnIncluirCodigo->isEnabled(), c.codigos);
        }
        ASSERT_TRUE(produto().locate(QStringLiteral("ID_PRODUTO"), 2));
        QApplication::processEvents();
        EXPECT_EQ(tela->grdFornecedores->item(0, 1)->text(), QStringLiteral("12,50%"));

        // Tab 4 locked: the list only shows; unlocked: its buttons by right.
        tela->pc->setCurrentWidget(tela->tsPreco);
        ASSERT_EQ(tela->pc->currentWidget(), tela->tsPreco);
        EXPECT_FALSE(precos->btnIncluirPrecoQtd->isEnabled());
        EXPECT_FALSE(precos->btnAlterarPrecoQtd->isEnabled());
        clica(tela->findChild<QPushButton*>(QStringLiteral("btnAlterarPrecos")));
        EXPECT_EQ(precos->btnIncluirPrecoQtd->isEnabled(), c.incluiPreco);
        EXPECT_EQ(precos->btnAlterarPrecoQtd->isEnabled(), c.grupo == -1);
        // Another tab locks tab 4 again.
        tela->pc->setCurrentWidget(tela->tsVenda);
        ASSERT_EQ(tela->pc->currentWidget(), tela->tsVenda);
        EXPECT_FALSE(precos->btnIncluirPrecoQtd->isEnabled());
        tela->close();
        testsupport::liberaFechadas();
    }
}

// The lists of the product that only the installation fills offer their
// items on a new database: the conference's verdicts on tab 9 and the IBS
// class in the Manaus free-trade zone on tab 3B. The item chosen, on its
// tab unlocked, is saved as its key.
TEST_F(CadastroProdutosTelas, ListasDaInstalacaoOferecemSeusItensEGravamAChave)
{
    auto* tela = abreProdutos();
    ASSERT_NE(tela, nullptr);
    clica(mw->bttFicha);
    mw->resize(1366, 768);
    if (auto* sub = qobject_cast<QMdiSubWindow*>(tela->parentWidget()))
        sub->setGeometry(0, 0, 1360, 660);
    ASSERT_TRUE(produto().locate(QStringLiteral("ID_PRODUTO"), 1));
    QApplication::processEvents();
    struct Caso {
        const char* coluna;
        QWidget* aba;
        const char* desbloqueio;
        QStringList itens;
        const char* escolha;
        const char* chave;
    };
    const Caso casos[] = {
        {"ID_SITUACAO_ESPECIFICACAO", tela->tsAnexos, "btnAlterarAnexos",
         {QStringLiteral("Especificações OK"), QStringLiteral("Especificações Divergentes"),
          QStringLiteral("Sem Especificações")},
         "Especificações Divergentes", "-222"},
        {"ID_SITUACAO_FOTO", tela->tsAnexos, "btnAlterarAnexos",
         {QStringLiteral("Foto OK"), QStringLiteral("Foto Divergente"), QStringLiteral("Foto Provisória"),
          QStringLiteral("Sem Foto")},
         "Foto Provisória", "-226"},
        {"ID_SITUACAO_ANEXO", tela->tsAnexos, "btnAlterarAnexos",
         {QStringLiteral("Anexo OK"), QStringLiteral("Anexo Divergente"), QStringLiteral("Sem Anexo")}, "Sem Anexo",
         "-230"},
        {"ID_CLAS_IBS_ZFM", tela->tsTributacao, "btnAlterarTributacaoOutrasClassificacoes",
         {QStringLiteral("Sem crédito presumido"), QStringLiteral("Bens de consumo final (55%)"),
          QStringLiteral("Bens de capital (75%)"), QStringLiteral("Bens intermediários (90,25%)"),
          QStringLiteral("Bens de informática e outros definidos em legislação (100%)")},
         "Bens de capital (75%)", "-105002"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.coluna);
        auto* lista = qobject_cast<QComboBox*>(tela->editor(QLatin1String(c.coluna)));
        ASSERT_NE(lista, nullptr);
        QStringList itens;
        for (int i = 0; i < lista->count(); ++i)
            if (!lista->itemText(i).isEmpty())
                itens << lista->itemText(i);
        QStringList esperados = c.itens;
        itens.sort();
        esperados.sort();
        EXPECT_EQ(itens, esperados);

        tela->pc->setCurrentWidget(c.aba);
        ASSERT_EQ(tela->pc->currentWidget(), c.aba);
        clica(tela->findChild<QPushButton*>(QLatin1String(c.desbloqueio)));
        const int pos = lista->findText(QString::fromUtf8(c.escolha));
        ASSERT_GE(pos, 0);
        lista->setCurrentIndex(pos);
        emit lista->activated(pos);
        clica(mw->bttSalvar);
        ASSERT_EQ(produto().state(), DataSetState::Browse) << testsupport::mensagens().join(QLatin1Char('|')).toStdString();
        // The page that holds the list, as the user sees it.
        for (QTabWidget* abas : tela->findChildren<QTabWidget*>())
            for (int i = 0; i < abas->count(); ++i)
                if (abas->widget(i)->isAncestorOf(lista))
                    abas->setCurrentIndex(i);
        QApplication::processEvents();
        mw->grab().save(QDir(pasta).filePath(QStringLiteral("cadastro-produtos-lista-%1.png").arg(QLatin1String(c.coluna))));
        EXPECT_EQ(testsupport::readFromSecondAttachment(shared::mainConnection().IBDezeridi.databaseName(),
                                                        QStringLiteral("select %1 from CAD_PRODUTO where ID_PRODUTO = 1")
                                                            .arg(QLatin1String(c.coluna))),
                  QLatin1String(c.chave));
    }
}

// "Duplicar este Produto": the register waits for the dialog, then shows
// the copy on tab 1, in edit, with its codes open and its own lists.
TEST_F(CadastroProdutosTelas, DuplicacaoLevaOCadastroParaACopia)
{
    poeSegundoProduto();
    auto* tela = abreProdutos();
    ASSERT_NE(tela, nullptr);
    clica(mw->bttFicha);
    ASSERT_TRUE(produto().locate(QStringLiteral("ID_PRODUTO"), 2));
    tela->pc->setCurrentWidget(tela->tsAcoes);
    ASSERT_EQ(tela->pc->currentWidget(), tela->tsAcoes);
    clica(tela->btnDuplicar);
    auto* dialogo = mw->findChild<TfrmParametroDuplicarProduto*>();
    ASSERT_NE(dialogo, nullptr);
    EXPECT_FALSE(tela->isEnabled()) << "the register waits for the dialog";
    EXPECT_EQ(dialogo->edtCdProduto->text(), QStringLiteral("A2"));
    dialogo->edtCdProduto->setText(QStringLiteral("A3"));
    dialogo->edtCd_Produto_Fab->setText(QStringLiteral("NF-A3"));
    dialogo->edtNm_Produto->setText(QStringLiteral("Arruela lisa"));
    Script::clearShown();
    clica(dialogo->BitBtn1);
    testsupport::liberaFechadas();
    EXPECT_EQ(testsupport::mensagens(), QStringList{QStringLiteral("Produto Duplicado com Sucesso")});
    EXPECT_EQ(mw->findChild<TfrmParametroDuplicarProduto*>(), nullptr);
    EXPECT_TRUE(tela->isEnabled());

    // On tab 1, the copy in edit and not saved by the change of tab.
    EXPECT_EQ(tela->pc->currentWidget(), tela->TabSheet1);
    ASSERT_EQ(produto().state(), DataSetState::Edit);
    const int copia = campo("ID_PRODUTO").toInt();
    EXPECT_GT(copia, 2);
    EXPECT_EQ(campo("CD_PRODUTO"), QStringLiteral("A3"));
    EXPECT_FALSE(tela->DBEdit2->isReadOnly()) << "the copy's codes stay open until it is saved";
    EXPECT_FALSE(tela->Edt_CodigoFabricante->isReadOnly());
    EXPECT_TRUE(tela->windowTitle().contains(QStringLiteral("A3")));
    EXPECT_EQ(tela->fraCodigos->lblQtdeCodigo->text(), QStringLiteral("2")) << "its I and N codes";
    EXPECT_EQ(tela->fraPrecosQuantidade->produto(), copia);
    EXPECT_EQ(tela->fraPrecosQuantidade->lista().recordCount(), 0) << "quantity prices are not copied";
    EXPECT_EQ(tela->grdFornecedores->rowCount(), 1) << "its supplier";

    // The user completes it and saves it: the codes close.
    clica(tela->findChild<QPushButton*>(QStringLiteral("btnAlterarDadosGerais")));
    EXPECT_FALSE(tela->DBEdit2->isReadOnly()) << "unlocking tab 1 keeps the copy's codes open";
    tela->edtNome->clear();
    digita(tela->edtNome, QStringLiteral("Arruela lisa 8mm"));
    clica(mw->bttSalvar);
    ASSERT_EQ(produto().state(), DataSetState::Browse) << testsupport::mensagens().join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(tela->DBEdit2->isReadOnly());
    EXPECT_EQ(daOutraEstacao(databasePath(), QStringLiteral("select NM_PRODUTO from CAD_PRODUTO where ID_PRODUTO = %1").arg(copia)),
              QStringLiteral("Arruela lisa 8mm"));
}

// An empty code table is filled when the register opens; "Gerar novo
// Código Interno" hands the new product the next code of the prefix.
TEST_F(CadastroProdutosTelas, TabelaDeCodigosVaziaEGeracaoDeCodigo)
{
    testsupport::execute({"delete from CAD_PRODUTO_CODIGO"});
    shared::mainConnection().IBTransaction.commit();
    auto* tela = abreProdutos(7, -1, "FICHA");
    ASSERT_NE(tela, nullptr);
    EXPECT_EQ(daOutraEstacao(databasePath(), QStringLiteral("select list(CT_CATEGORIA || ':' || CD_PRODUTO) from CAD_PRODUTO_CODIGO")),
              QStringLiteral("I:P1"));

    clica(mw->bttIncluir);
    ASSERT_EQ(produto().state(), DataSetState::Insert);
    ASSERT_TRUE(tela->btnGerarCodigo->isEnabled());
    clica(tela->btnGerarCodigo);
    auto* gerar = mw->findChild<TfrmGerarCodigoProduto*>();
    ASSERT_NE(gerar, nullptr);
    QTest::keyClicks(gerar->mskPrefixo, QStringLiteral("p"));
    clica(gerar->btnConfirmar);
    testsupport::liberaFechadas();
    EXPECT_EQ(campo("CD_PRODUTO"), QStringLiteral("P2"));
    EXPECT_EQ(tela->DBEdit2->text(), QStringLiteral("P2"));
    clica(mw->bttCancelar);
}

// The change panels of tab 4 after a save, and "Manter o preço de custo
// atual" confirming a cost changed from 8 to 10.
TEST_F(CadastroProdutosTelas, PaineisDeReajusteEManterCusto)
{
    testsupport::execute({"update CAD_PRODUTO set VL_CUSTO = 10, VL_CUSTO_ANT = 8 where ID_PRODUTO = 1"});
    shared::mainConnection().IBTransaction.commit();
    auto* tela = abreProdutos();
    ASSERT_NE(tela, nullptr);
    clica(mw->bttFicha);
    ASSERT_TRUE(produto().locate(QStringLiteral("ID_PRODUTO"), 1));
    auto painel = [tela](int i) { return tela->findChild<QLabel*>(QStringLiteral("pnlReajuste%1").arg(i))->text(); };
    auto usuario = [tela](int i) { return tela->findChild<QLineEdit*>(QStringLiteral("edtUsuario%1").arg(i))->text(); };
    auto atualizacao = [tela](int i) { return tela->findChild<QLineEdit*>(QStringLiteral("edtAtualizacao%1").arg(i))->text(); };
    tela->pc->setCurrentWidget(tela->tsPreco);
    ASSERT_EQ(tela->pc->currentWidget(), tela->tsPreco);
    EXPECT_EQ(painel(2), QStringLiteral("25,00"));
    EXPECT_EQ(painel(6), QStringLiteral("0,00")) << "no previous retail price";
    EXPECT_TRUE(atualizacao(6).isEmpty());

    // Retail 10 to 11: saved, its panel shows 10 % with when and by whom.
    clica(tela->findChild<QPushButton*>(QStringLiteral("btnAlterarPrecos")));
    QLineEdit* venda = edit(tela, "VL_VENDA");
    venda->clear();
    digita(venda, QStringLiteral("11"));
    ASSERT_EQ(produto().state(), DataSetState::Edit);
    clica(mw->bttSalvar);
    ASSERT_EQ(produto().state(), DataSetState::Browse) << testsupport::mensagens().join(QLatin1Char('|')).toStdString();
    QApplication::processEvents();
    EXPECT_EQ(painel(6), QStringLiteral("10,00"));
    EXPECT_EQ(atualizacao(6).left(10), shared::hoje().toString(QStringLiteral("dd/MM/yyyy")));
    auto& c = shared::mainConnection();
    platform::db::Query q(&c.IBDezeridi, &c.IBTransaction);
    q.setSql(QStringLiteral("select NM_USUARIO from SIS_USUARIO where ID_USUARIO = 7"));
    q.open();
    const QString nomeUsuario = q.eof() ? QString() : q.field(0).asString();
    q.close();
    EXPECT_EQ(usuario(6), nomeUsuario);
    EXPECT_EQ(painel(2), QStringLiteral("25,00")) << "the cost was not touched";

    // Manter: the cost is its own previous value, saved at once.
    auto* manter = tela->findChild<QPushButton*>(QStringLiteral("btnManterCusto"));
    EXPECT_FALSE(manter->isEnabled()) << "locked again after the save";
    clica(tela->findChild<QPushButton*>(QStringLiteral("btnAlterarPrecos")));
    ASSERT_TRUE(manter->isEnabled());
    clica(manter);
    EXPECT_EQ(produto().state(), DataSetState::Browse) << testsupport::mensagens().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(painel(2), QStringLiteral("0,00"));
    EXPECT_FALSE(atualizacao(2).isEmpty());
    const QString onde = QStringLiteral(" from CAD_PRODUTO where ID_PRODUTO = 1");
    EXPECT_EQ(daOutraEstacao(databasePath(), QStringLiteral("select VL_CUSTO || '/' || VL_CUSTO_ANT || '/' || ID_USUARIO_PC_CUSTO") + onde),
              QStringLiteral("10.0000/10.0000/7"));
}

// Excluir: a product the app still knows and a product another record
// refers to keep their suppliers; otherwise both go together.
TEST_F(CadastroProdutosTelas, ExcluirRecusadoMantemFornecedores)
{
    testsupport::execute({
        "insert into TAB_PRODUTO_FORNECEDOR (ID_PRODUTO_FORNECEDOR, ID_PRODUTO, ID_FORNECEDOR, PO_PARTICIPACAO) values (1, 1, 7, 10)",
        "insert into TAB_PRODUTO_FORNECEDOR (ID_PRODUTO_FORNECEDOR, ID_PRODUTO, ID_FORNECEDOR, PO_PARTICIPACAO) values (2, 1, 8, 5)",
        "update CAD_PRODUTO set ST_SITUACAO_APP = '1' where ID_PRODUTO = 1",
        "create table T_USA_PRODUTO (ID_PRODUTO integer references CAD_PRODUTO (ID_PRODUTO))",
    });
    shared::mainConnection().IBTransaction.commit();
    testsupport::execute({"insert into T_USA_PRODUTO (ID_PRODUTO) values (1)"});
    shared::mainConnection().IBTransaction.commit();
    auto* tela = abreProdutos();
    ASSERT_NE(tela, nullptr);
    clica(mw->bttFicha);
    ASSERT_EQ(campo("ID_PRODUTO"), QStringLiteral("1"));
    const QString fornecedores = QStringLiteral("select count(*) from TAB_PRODUTO_FORNECEDOR");
    const QString produtos = QStringLiteral("select count(*) from CAD_PRODUTO");

    struct Caso {
        const char* nome;
        const char* antes;  // run before the delete
        const char* mensagem;
        const char* fornecedores;
        const char* produtos;
    };
    static const Caso casos[] = {
        {"no_app", nullptr, "Antes de excluir este registro faça a exclusão no APP", "2", "1"},
        {"referido", "update CAD_PRODUTO set ST_SITUACAO_APP = '4' where ID_PRODUTO = 1",
         "Exclusão não permitida. Este registro já foi utilizado em algum outro cadastro e por isso não pode ser excluído.", "2", "1"},
        {"livre", "delete from T_USA_PRODUTO", nullptr, "0", "0"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        if (c.antes) {
            naOutraEstacao(QString::fromUtf8(c.antes));
            clica(mw->bttAtualiza);
        }
        Script::clearShown();
        responde(platform::ui::Yes);
        clica(mw->bttExcluir);
        const QStringList vistas = testsupport::mensagens();
        ASSERT_GE(vistas.size(), 1);
        EXPECT_EQ(vistas.first(), QStringLiteral("Excluir este registro ?"));
        EXPECT_EQ(vistas.mid(1), c.mensagem ? QStringList{QString::fromUtf8(c.mensagem)} : QStringList{});
        EXPECT_EQ(daOutraEstacao(databasePath(), fornecedores), QString::fromLatin1(c.fornecedores));
        EXPECT_EQ(daOutraEstacao(databasePath(), produtos), QString::fromLatin1(c.produtos));
        if (c.mensagem) {
            EXPECT_EQ(campo("ID_PRODUTO"), QStringLiteral("1")) << "the product is still shown";
            EXPECT_EQ(tela->grdFornecedores->rowCount(), 2);
        }
    }
    EXPECT_EQ(tela->grdFornecedores->rowCount(), 0);
}

// The buttons beside a field that another register keeps: consulting opens
// that register on the field's value, including opens it on a new record.
TEST_F(CadastroProdutosTelas, BotoesAoLadoDosCamposAbremSeusCadastros)
{
    testsupport::execute({"update CAD_PRODUTO set ID_GR_PRODUTO = 3 where ID_PRODUTO = 1"});
    shared::mainConnection().IBTransaction.commit();
    auto* tela = abreProdutos();
    ASSERT_NE(tela, nullptr);
    ASSERT_EQ(produto().fieldByName(QStringLiteral("ID_GR_PRODUTO")).asInteger(), 3);
    tela->ExibeFicha();
    mw->resize(1366, 768);
    if (auto* sub = qobject_cast<QMdiSubWindow*>(tela->parentWidget()))
        sub->setGeometry(0, 0, 1360, 660);
    QApplication::processEvents();
    mw->grab().save(QDir(pasta).filePath(QStringLiteral("cadastro-produtos-botoes-cadastros.png")));

    auto* consultar = tela->findChild<QPushButton*>(QStringLiteral("btnConsultarGrupoProduto"));
    ASSERT_NE(consultar, nullptr);
    EXPECT_EQ(consultar->toolTip(), QStringLiteral("Consultar o Grupo do Produto"));
    clica(consultar);
    auto* grupo = dynamic_cast<TfrmCadastroPadrao*>(mw->ActiveMDIChild());
    ASSERT_NE(grupo, nullptr);
    EXPECT_EQ(grupo->objectName(), QStringLiteral("frmCadastroGrupoProduto"));
    EXPECT_EQ(grupo->dsPadrao->dataSet()->fieldByName(QStringLiteral("ID_GR_PRODUTO")).asInteger(), 3);
    EXPECT_EQ(tela->AbrirDataSet, QStringLiteral("N"));
    qobject_cast<QMdiSubWindow*>(grupo->parentWidget())->close();
    testsupport::liberaFechadas();
    QApplication::processEvents();

    auto* incluir = tela->findChild<QPushButton*>(QStringLiteral("btnIncluirTipoProduto"));
    ASSERT_NE(incluir, nullptr);
    clica(incluir);
    auto* tipo = dynamic_cast<TfrmCadastroPadrao*>(mw->ActiveMDIChild());
    ASSERT_NE(tipo, nullptr);
    EXPECT_EQ(tipo->objectName(), QStringLiteral("frmCadastroTipoProduto"));
    EXPECT_EQ(tipo->dsPadrao->dataSet()->state(), DataSetState::Insert);
    EXPECT_EQ(testsupport::mensagens(), QStringList());

    // The new type, typed and saved in its own register, is on the
    // product's list when the register comes back to the product.
    auto* nome = tipo->findChild<QLineEdit*>(QStringLiteral("NM_TP_PRODUTO"));
    ASSERT_NE(nome, nullptr);
    nome->setFocus();
    QTest::keyClicks(nome, QStringLiteral("Ferramentas"));
    clica(mw->bttSalvar);
    EXPECT_EQ(tipo->dsPadrao->dataSet()->state(), DataSetState::Browse);
    qobject_cast<QMdiSubWindow*>(tipo->parentWidget())->close();
    testsupport::liberaFechadas();
    QApplication::processEvents();
    ASSERT_EQ(mw->ActiveMDIChild(), tela);
    auto* tipos = qobject_cast<QComboBox*>(tela->editor(QStringLiteral("ID_TP_PRODUTO")));
    ASSERT_NE(tipos, nullptr);
    EXPECT_GE(tipos->findText(QStringLiteral("Ferramentas")), 0) << "the new type is missing until the register is reopened";
}

TEST_F(CadastroProdutosTelas, PublicacaoDoEstoqueOfereceOsModosESituacaoPelaDescricao)
{
    testsupport::execute({"update CAD_PRODUTO set ST_SITUACAO_APP = '5' where ID_PRODUTO = 1"});
    shared::mainConnection().IBTransaction.commit();
    auto* tela = abreProdutos();
    ASSERT_NE(tela, nullptr);
    tela->ExibeFicha();
    QApplication::processEvents();

    // The app situation by its description, on the form and in the grid.
    auto* situacao = qobject_cast<QLineEdit*>(tela->editor(QStringLiteral("lkDescricaoSituacaoApp")));
    ASSERT_NE(situacao, nullptr);
    EXPECT_EQ(situacao->text(), QStringLiteral("Falha na inclusão no APP"));
    EXPECT_TRUE(situacao->isReadOnly());
    EXPECT_FALSE(produto().fieldDef(QStringLiteral("ST_SITUACAO_APP")).visible);

    // The four publication modes, stored as the one-character code.
    auto* modo = qobject_cast<QComboBox*>(tela->editor(QStringLiteral("CD_PUBLICAR_ESTOQUE_APP")));
    ASSERT_NE(modo, nullptr) << "the publication mode is a free text box";
    QStringList modos;
    for (int i = 0; i < modo->count(); ++i)
        modos << modo->itemText(i);
    EXPECT_EQ(modos, QStringList({QString(), QStringLiteral("1. Não publicar o estoque"),
                                  QStringLiteral("2. Publicar estoque real sem limite"),
                                  QStringLiteral("3. Publicar estoque real até qtde limite"),
                                  QStringLiteral("4. Publicar estoque com qtde fixa")}));
    produto().edit();
    modo->setCurrentIndex(2);
    Q_EMIT modo->activated(2);
    QApplication::processEvents();
    EXPECT_EQ(campo("CD_PUBLICAR_ESTOQUE_APP"), QStringLiteral("2"));
    clica(mw->bttSalvar);
    EXPECT_EQ(daOutraEstacao(databasePath(), QStringLiteral("select CD_PUBLICAR_ESTOQUE_APP from CAD_PRODUTO where ID_PRODUTO = 1")),
              QStringLiteral("2"));
}

TEST_F(CadastroProdutosTelas, FornecedorDoProdutoDeixaOCadastroParadoAteFechar)
{
    auto* tela = abreProdutos();
    ASSERT_NE(tela, nullptr);
    auto* incluir = tela->findChild<QPushButton*>(QStringLiteral("btnIncluirFornecedor"));
    ASSERT_NE(incluir, nullptr);
    incluir->setEnabled(true);
    clica(incluir);
    QWidget* fornecedor = mw->ActiveMDIChild();
    ASSERT_NE(fornecedor, nullptr);
    ASSERT_EQ(fornecedor->objectName(), QStringLiteral("frmProdutoFornecedor"));
    auto* janela = qobject_cast<QMdiSubWindow*>(tela->parentWidget());
    ASSERT_NE(janela, nullptr);
    EXPECT_FALSE(janela->isEnabled()) << "another product could be chosen under the supplier's row";
    responde(platform::ui::No);  // the new row left unsaved
    qobject_cast<QMdiSubWindow*>(fornecedor->parentWidget())->close();
    testsupport::liberaFechadas();
    QApplication::processEvents();
    EXPECT_TRUE(janela->isEnabled());
}

TEST_F(CadastroProdutosTelas, UnidadeDaValidadeVemDaListaQueAEtiquetaLe)
{
    auto* tela = abreProdutos();
    ASSERT_NE(tela, nullptr);
    auto* unidade = qobject_cast<QComboBox*>(tela->editor(QStringLiteral("ID_TP_VALIDADE")));
    ASSERT_NE(unidade, nullptr);
    QStringList unidades;
    for (int i = 0; i < unidade->count(); ++i)
        unidades << unidade->itemText(i);
    EXPECT_TRUE(unidades.contains(QStringLiteral("Meses"))) << unidades.join(QLatin1Char(',')).toStdString();
    produto().edit();
    const int meses = unidade->findText(QStringLiteral("Meses"));
    ASSERT_GE(meses, 0);
    unidade->setCurrentIndex(meses);
    Q_EMIT unidade->activated(meses);
    clica(mw->bttSalvar);
    // The key of the list's row, whose code the package label prints.
    EXPECT_EQ(daOutraEstacao(databasePath(), QStringLiteral("select o.CD_OPCAO_TABELA from CAD_PRODUTO p join TAB_OPCAO_TABELA o"
                                                            " on o.ID_OPCAO_TABELA = p.ID_TP_VALIDADE and o.ID_TABELA = 49"
                                                            " where p.ID_PRODUTO = 1")),
              QStringLiteral("M"));
}

TEST_F(CadastroProdutosTelas, UnidadesAoLadoDasQuantidadesDeEstoqueVendaECompra)
{
    testsupport::execute({"update CAD_PRODUTO set DS_UNIDADE = 'CX', QT_DIAS_ESTOQUE = 12, QT_SUGESTAO_COMPRA = 1234"
                          " where ID_PRODUTO = 1"});
    shared::mainConnection().IBTransaction.commit();
    auto* tela = abreProdutos();
    ASSERT_NE(tela, nullptr);
    struct Caso {
        const char* coluna;
        const char* rotulo;
    };
    for (const Caso& c : {Caso{"QT_VENDA_MEDIA", "CX / Mês"}, Caso{"QT_ESTOQUE_MIN", "CX"}, Caso{"QT_ESTOQUE_MAX", "CX"},
                          Caso{"QT_LIMITE_APP", "CX"}, Caso{"QT_FIXA_APP", "CX"}, Caso{"QT_ESTOQUE_PUBLICADO_APP", "CX"},
                          Caso{"QT_DIAS_ESTOQUE", "dias"}, Caso{"QT_SUGESTAO_COMPRA", "CX"}, Caso{"ID_PRODUTO_BASE", "CX"}}) {
        SCOPED_TRACE(c.coluna);
        QLabel* l = tela->unidade(QLatin1String(c.coluna));
        ASSERT_NE(l, nullptr);
        EXPECT_EQ(l->text(), QString::fromUtf8(c.rotulo));
    }
    // How the labels sit beside their quantities, at the screen's size.
    tela->ExibeFicha();
    mw->resize(1366, 768);
    if (auto* sub = qobject_cast<QMdiSubWindow*>(tela->parentWidget()))
        sub->setGeometry(0, 0, 1360, 660);
    for (const char* c : {"QT_ESTOQUE_MIN", "QT_VENDA_MEDIA"}) {
        QWidget* w = tela->editor(QLatin1String(c));
        for (QWidget* p = w; p && p != tela; p = p->parentWidget())
            if (auto* abas = qobject_cast<QTabWidget*>(p->parentWidget() ? p->parentWidget()->parentWidget() : nullptr))
                abas->setCurrentWidget(p);
        QApplication::processEvents();
        const QString fora = qEnvironmentVariable("ERP_TELAS_PNG");
        mw->grab().save(QDir(fora.isEmpty() ? pasta : fora).filePath(QStringLiteral("cadastro-produtos-unidades-%1.png").arg(QLatin1String(c))));
    }
    auto* sugestao = qobject_cast<QLineEdit*>(tela->editor(QStringLiteral("QT_SUGESTAO_COMPRA")));
    ASSERT_NE(sugestao, nullptr);
    EXPECT_EQ(sugestao->text(), QStringLiteral("1.234"));
    // The unit typed shows at once beside the quantities.
    produto().edit();
    produto().setFieldValue(QStringLiteral("DS_UNIDADE"), QStringLiteral("KG"));
    EXPECT_EQ(tela->unidade(QStringLiteral("QT_ESTOQUE_MIN"))->text(), QStringLiteral("KG"));
    produto().cancel();
}

TEST_F(CadastroProdutosTelas, NovoProdutoBaseEOcorrenciasDoProduto)
{
    products::forms::installProductsForms();
    auto* tela = abreProdutos();
    ASSERT_NE(tela, nullptr);
    // "+" beside "Produto Base": a new base product named after the product.
    auto* incluirBase = tela->findChild<QPushButton*>(QStringLiteral("btnIncluirProdutoBase"));
    ASSERT_NE(incluirBase, nullptr);
    clica(incluirBase);
    auto* base = dynamic_cast<TfrmCadastroPadrao*>(mw->ActiveMDIChild());
    ASSERT_NE(base, nullptr);
    ASSERT_EQ(base->objectName(), QStringLiteral("frmProdutoBase"));
    ASSERT_EQ(base->dsPadrao->dataSet()->state(), DataSetState::Insert);
    EXPECT_EQ(base->dsPadrao->dataSet()->fieldByName(QStringLiteral("NM_PRODUTO_BASE")).asString(), QStringLiteral("Parafuso"));
    base->dsPadrao->dataSet()->cancel();
    qobject_cast<QMdiSubWindow*>(base->parentWidget())->close();
    testsupport::liberaFechadas();
    QApplication::processEvents();

    // "Incluir Nova Ocorrência" starts an occurrence of the product, where
    // "Consultar Ocorrências" lists the product's.
    people::forms::installOcorrenciasForms();
    DmDezeridi = new TDmDezeridi;
    auto* nova = tela->findChild<QPushButton*>(QStringLiteral("btnIncluirOcorrencia"));
    ASSERT_NE(nova, nullptr);
    nova->setEnabled(true);
    clica(nova);
    auto* ocorrencias = qobject_cast<TfrmRegistroOcorrencias*>(mw->ActiveMDIChild());
    ASSERT_NE(ocorrencias, nullptr);
    ASSERT_EQ(ocorrencias->dsPadrao->dataSet()->state(), DataSetState::Insert);
    EXPECT_EQ(ocorrencias->dsPadrao->dataSet()->fieldByName(QStringLiteral("ID_PRODUTO")).asInteger(), 1);
    EXPECT_TRUE(ocorrencias->bProdutos);
    ocorrencias->dsPadrao->dataSet()->cancel();
    qobject_cast<QMdiSubWindow*>(ocorrencias->parentWidget())->close();
    testsupport::liberaFechadas();
    delete DmDezeridi;
    DmDezeridi = nullptr;
}

}  // namespace

// Prices typed after "Alterar Preços" and left in their editor reach the
// database when the window closes, by its close box, Ctrl+F4 or Esc, also
// after a register opened from a "+" has come and gone: the close asks
// "Salvar alterações ?" and Yes saves what the editor holds.
TEST_F(CadastroProdutosTelas, PrecoDigitadoPerguntaAoFecharDepoisDeOutroCadastro)
{
    struct Caso {
        const char* nome;
        std::function<void(TfrmCadastroProdutos*)> fecha;
    };
    const Caso casos[] = {
        {"close box", [](TfrmCadastroProdutos* t) { qobject_cast<QMdiSubWindow*>(t->parentWidget())->close(); }},
        {"Ctrl+F4", [](TfrmCadastroProdutos*) { QTest::keyClick(QApplication::focusWidget(), Qt::Key_F4, Qt::ControlModifier); }},
        {"Esc", [](TfrmCadastroProdutos*) { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape); }},
    };
    int preco = 20;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        auto* tela = abreProdutos();
        ASSERT_NE(tela, nullptr);
        tela->ExibeFicha();
        // A group added from the "+" beside the group, its register closed unsaved.
        clica(tela->findChild<QPushButton*>(QStringLiteral("btnIncluirGrupoProduto")));
        auto* grupo = dynamic_cast<TfrmCadastroPadrao*>(mw->ActiveMDIChild());
        ASSERT_NE(grupo, nullptr);
        ASSERT_EQ(grupo->objectName(), QStringLiteral("frmCadastroGrupoProduto"));
        responde(platform::ui::No);
        qobject_cast<QMdiSubWindow*>(grupo->parentWidget())->close();
        testsupport::liberaFechadas();
        QApplication::processEvents();
        ASSERT_EQ(mw->ActiveMDIChild(), tela);

        tecla(tela->pc, Qt::Key_4, Qt::AltModifier);
        ASSERT_EQ(tela->pc->currentWidget(), tela->tsPreco);
        clica(tela->findChild<QPushButton*>(QStringLiteral("btnAlterarPrecos")));
        QLineEdit* venda = edit(tela, "VL_VENDA");
        ASSERT_FALSE(venda->isReadOnly());
        venda->setFocus();
        venda->selectAll();
        QTest::keyClicks(venda, QString::number(++preco));
        Script::clearShown();
        responde(platform::ui::Yes);
        c.fecha(tela);
        testsupport::esperaCliques();
        testsupport::liberaFechadas();
        EXPECT_EQ(testsupport::mensagens(), QStringList{QStringLiteral("Salvar alterações ?")});
        EXPECT_EQ(mw->ActiveMDIChild(), nullptr) << "the register closed";
        EXPECT_EQ(daOutraEstacao(databasePath(), QStringLiteral("select VL_VENDA from CAD_PRODUTO where ID_PRODUTO = 1")),
                  QString::number(preco));
    }
}

// A new product whose group list is still empty: the "+" beside the group
// saves it first (without a group, which the product does not require) and
// opens the groups' register, which the user leaves without a group. Back
// on the product, the toolbar and its keys are the product's again: F3
// saves the next change.
TEST_F(CadastroProdutosTelas, SemGrupoDepoisDoMaisOTecladoVoltaAoProduto)
{
    testsupport::execute({"update CAD_PRODUTO set ID_GR_PRODUTO = null", "delete from TAB_GRUPO_PRODUTO"});
    shared::mainConnection().IBTransaction.commit();
    auto* tela = abreProdutos(7, -1, "FICHA");
    ASSERT_NE(tela, nullptr);
    tela->DBEdit1->setFocus();
    tecla(tela->DBEdit1, Qt::Key_F2);
    ASSERT_EQ(produto().state(), DataSetState::Insert);
    digita(tela->DBEdit2, QStringLiteral("SG-1"));
    digita(tela->edtNome, QStringLiteral("Sem grupo"));
    Script::clearShown();
    clica(tela->findChild<QPushButton*>(QStringLiteral("btnIncluirGrupoProduto")));
    EXPECT_EQ(testsupport::mensagens(), QStringList());
    EXPECT_EQ(daOutraEstacao(databasePath(),
                             QStringLiteral("select NM_PRODUTO || '|' || coalesce(ID_GR_PRODUTO, 0) from CAD_PRODUTO where CD_PRODUTO = 'SG-1'")),
              QStringLiteral("Sem grupo|0"));
    auto* grupo = dynamic_cast<TfrmCadastroPadrao*>(mw->ActiveMDIChild());
    ASSERT_NE(grupo, nullptr);
    ASSERT_EQ(grupo->objectName(), QStringLiteral("frmCadastroGrupoProduto"));
    responde(platform::ui::No);
    qobject_cast<QMdiSubWindow*>(grupo->parentWidget())->close();
    testsupport::liberaFechadas();
    QApplication::processEvents();
    ASSERT_EQ(mw->ActiveMDIChild(), tela);
    EXPECT_TRUE(mw->bttSalvar->isVisibleTo(mw->bttSalvar->parentWidget())) << "the toolbar is the product's again";

    Script::clearShown();
    clica(tela->findChild<QPushButton*>(QStringLiteral("btnAlterarDadosGerais")));
    tela->edtNome->setFocus();
    tela->edtNome->selectAll();
    QTest::keyClicks(tela->edtNome, QStringLiteral("Ainda sem grupo"));
    tecla(tela->edtNome, Qt::Key_F3);
    EXPECT_EQ(testsupport::mensagens(), QStringList());
    EXPECT_EQ(produto().state(), DataSetState::Browse);
    EXPECT_EQ(daOutraEstacao(databasePath(), QStringLiteral("select NM_PRODUTO from CAD_PRODUTO where CD_PRODUTO = 'SG-1'")),
              QStringLiteral("Ainda sem grupo"));
}
