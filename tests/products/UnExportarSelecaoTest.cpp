#include "platform/core/Abort.h"
#include "platform/core/Messages.h"
#include "platform/core/Paths.h"
#include "platform/workbook/Workbook.h"
#include "products/UnExportarSelecao.h"
#include "shared/MainConnection.h"
#include "shared/UnWeb.h"
#include "support/Comitado.h"
#include "support/FakeWebServer.h"
#include "support/PlanilhaLibreOffice.h"
#include "support/TestDatabase.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using platform::ui::Script;
namespace wb = platform::workbook;

namespace {

template <typename F>
QString expRecusa(F acao)
{
    Script::clearShown();
    try {
        acao();
    } catch (const platform::SilentAbort&) {
        return Script::shown().empty() ? QStringLiteral("<sem mensagem>") : Script::shown().back().text;
    }
    return QStringLiteral("<não recusou>");
}

// Products 961 to 963; 961 and 962 with prices by quantity (962's discount
// empty), 963 without.
class ExportarSelecao : public testsupport::DatabaseSuite {
protected:
    void SetUp() override
    {
        DatabaseSuite::SetUp();
        Script::install();
        ASSERT_TRUE(pasta_.isValid());
        platform::setProgramFolder(pasta_.path() + QLatin1Char('/'));
        testsupport::gravaComitado({
            QStringLiteral("delete from CAD_PRODUTO_PRECO_QTD"),
            QStringLiteral("delete from TAB_PRODUTO_FORNECEDOR"),
            QStringLiteral("delete from CAD_PRODUTO"),
            QStringLiteral("insert into CAD_PRODUTO (ID_PRODUTO, CD_PRODUTO, CD_PRODUTO_FAB, NM_PRODUTO, DS_UNIDADE, VL_VENDA,"
                           " VL_COMPRA, QT_SUGESTAO_COMPRA, PO_ALIQUOTA_IPI, VL_COMPRIMENTO, ST_SELECIONADO)"
                           " values (961, '0961', 'F-961', 'Parafuso', 'UN', 12.5, 7.25, 4, 12.75, 10.25, 'S')"),
            QStringLiteral("insert into CAD_PRODUTO (ID_PRODUTO, CD_PRODUTO, CD_PRODUTO_FAB, NM_PRODUTO, DS_UNIDADE, VL_VENDA,"
                           " ST_SELECIONADO) values (962, '0962', 'F-962', 'Porca', 'CX', 3, 'S')"),
            QStringLiteral("insert into CAD_PRODUTO (ID_PRODUTO, CD_PRODUTO, NM_PRODUTO, DS_UNIDADE, ST_SELECIONADO)"
                           " values (963, '0963', 'Arruela', 'UN', 'S')"),
            QStringLiteral("insert into CAD_PRODUTO_PRECO_QTD (ID_PRODUTO_PRECO_QTD, ID_PRODUTO, QT_MINIMA, PC_VENDA, PO_DESCONTO,"
                           " VL_MARKUP, ST_LOJA_VIRTUAL) values (1, 961, 10, 11.5, 8, 1.5, 'S')"),
            QStringLiteral("insert into CAD_PRODUTO_PRECO_QTD (ID_PRODUTO_PRECO_QTD, ID_PRODUTO, QT_MINIMA, PC_VENDA, PO_DESCONTO,"
                           " VL_MARKUP, ST_LOJA_VIRTUAL) values (2, 961, 5, 12, 4, 1.6, 'N')"),
            QStringLiteral("insert into CAD_PRODUTO_PRECO_QTD (ID_PRODUTO_PRECO_QTD, ID_PRODUTO, QT_MINIMA, PC_VENDA)"
                           " values (3, 962, 2, 2.9)"),
        });
    }
    void TearDown() override
    {
        platform::setProgramFolder(QString());
        Script::uninstall();
        DatabaseSuite::TearDown();
    }
    platform::db::Transaction& tr() { return shared::mainConnection().IBT_Gen; }
    static wb::SheetContents le(const QString& caminho) { return wb::Reader(caminho).sheet(0); }
    QTemporaryDir pasta_;
    const std::vector<int> ids{961, 962, 963};
};

TEST_F(ExportarSelecao, OperacaoComercialColunasPorEscolha)
{
    const QString caminho = products::CaminhoPlanilhaSelecao(QStringLiteral("Produtos para Operação Comercial"));
    EXPECT_EQ(caminho, pasta_.path() + QStringLiteral("/Excel/Produtos para Operação Comercial.xlsx"));
    products::OpcoesOperacaoComercial o;
    o.qtde = products::ColunaQtde::Um;
    EXPECT_EQ(products::ExportaProdutosOperacaoComercial(tr(), ids, caminho, o), 3);
    auto s = le(caminho);
    EXPECT_EQ(s.columnCount(), 3);
    EXPECT_EQ(s.text(0, 2), QStringLiteral("Qtde"));
    EXPECT_TRUE(s.cell(0, 0)->bold);
    for (int r = 1; r <= 3; ++r)
        EXPECT_EQ(s.cell(r, 2)->number, 1.0);
    EXPECT_EQ(s.text(1, 1), QStringLiteral("0961"));

    o.qtde = products::ColunaQtde::NaoGravar;
    o.preco = products::ColunaPreco::Varejo;
    o.identificacao = products::IdentificacaoProduto::CodigoFabricante;
    products::ExportaProdutosOperacaoComercial(tr(), ids, caminho, o);
    s = le(caminho);
    EXPECT_EQ(s.columnCount(), 3);
    EXPECT_EQ(s.text(0, 1), QStringLiteral("Código Fabricante"));
    EXPECT_EQ(s.text(0, 2), QStringLiteral("Valor Unitário"));
    EXPECT_EQ(s.text(1, 1), QStringLiteral("F-961"));
    EXPECT_EQ(s.cell(1, 2)->number, 12.5);
    EXPECT_EQ(s.cell(1, 2)->type, wb::CellType::Number);
    EXPECT_EQ(s.cell(3, 2), nullptr);  // no retail price: an empty cell

    // The transfer sheet of the same form starts at row 1 with 41 columns.
    const QString transf = products::CaminhoPlanilhaSelecao(QStringLiteral("Transferência"));
    EXPECT_EQ(products::ExportaProdutosTransferencia(tr(), ids, transf), 3);
    s = le(transf);
    EXPECT_EQ(s.rowCount(), 3);
    EXPECT_EQ(s.text(0, 0), QStringLiteral("Parafuso"));
    EXPECT_EQ(s.text(0, 3), QStringLiteral("0961"));
    EXPECT_EQ(s.cell(0, 23)->number, 12.0);  // IPI rate held as a whole number
    EXPECT_EQ(s.cell(0, 34)->number, 10.3);  // the length keeps one decimal
    EXPECT_EQ(s.cell(0, 34)->numberFormat, QStringLiteral("###,##0.0"));
}

TEST_F(ExportarSelecao, PrecosPorQuantidadeComDescontoVazio)
{
    const QString caminho = products::CaminhoPlanilhaSelecao(QStringLiteral("Preços por Quantidade"));
    EXPECT_EQ(products::ExportaPrecosQuantidade(tr(), ids, caminho), 3);
    const auto s = le(caminho);
    EXPECT_EQ(s.rowCount(), 3);
    EXPECT_EQ(s.text(0, 0), QStringLiteral("0961"));
    EXPECT_EQ(s.cell(0, 0)->type, wb::CellType::Text);
    EXPECT_EQ(s.cell(0, 1)->number, 5.0);  // by minimum quantity
    EXPECT_EQ(s.cell(1, 2)->number, 11.5);
    EXPECT_EQ(s.text(2, 0), QStringLiteral("0962"));
    EXPECT_EQ(s.cell(2, 3), nullptr);  // no discount
    EXPECT_EQ(s.cell(2, 4), nullptr);  // no markup

    // What the spreadsheet program reads of it.
    QTemporaryDir saida;
    QString erro;
    ASSERT_TRUE(testsupport::converteComLibreOffice(caminho, saida.path(), QStringLiteral("csv"), false, &erro))
        << erro.toStdString();
    QFile csv(saida.path() + QStringLiteral("/Preços por Quantidade.csv"));
    ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
    const QStringList linhas = QString::fromUtf8(csv.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_EQ(linhas.size(), 3);
    EXPECT_TRUE(linhas[2].startsWith(QStringLiteral("0962,2,")));
    EXPECT_TRUE(linhas[2].trimmed().endsWith(QStringLiteral(",,,")));

    // A list without prices by quantity: an empty workbook.
    EXPECT_EQ(products::ExportaPrecosQuantidade(tr(), {963}, caminho), 0);
    EXPECT_EQ(le(caminho).rowCount(), 0);
}

TEST_F(ExportarSelecao, RecusasDaExportacao)
{
    const QString naoCriado = QStringLiteral("Não foi possível criar o arquivo solicitado. Possíveis causas:\nO arquivo já está "
                                             "aberto.\nO Excel nã está instalado em seu computador.");
    for (const char* nome : {"a/b", "..", "", "x:y", "../fora"})
        EXPECT_EQ(expRecusa([nome] { products::CaminhoPlanilhaSelecao(QString::fromUtf8(nome)); }), naoCriado) << nome;
    EXPECT_EQ(expRecusa([this] { products::ExportaProdutosTransferencia(tr(), {}, pasta_.filePath("x.xlsx")); }),
              QStringLiteral("Nenhum registro encontrado !"));
    EXPECT_FALSE(QFile::exists(pasta_.filePath("x.xlsx")));
    EXPECT_EQ(expRecusa([this] { products::MarcaProdutosTralvena(tr(), {}); }),
              QStringLiteral("Nenhum produto foi selecionado para a exportação"));
    products::MarcaProdutosTralvena(tr(), {961, 963});
    EXPECT_EQ(testsupport::readValue(QStringLiteral("select list(id_produto || st_enviar_tralvena) from (select id_produto,"
                                                    " st_enviar_tralvena from cad_produto where st_enviar_tralvena = 'S'"
                                                    " order by id_produto)")),
              QStringLiteral("961S,963S"));
}

TEST_F(ExportarSelecao, FotosCopiadasSubpastaMantida)
{
    const QString fotos = pasta_.filePath(QStringLiteral("Produtos"));
    QDir().mkpath(fotos);
    QFile f(fotos + QStringLiteral("/0961.JPG"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("jpeg-961");
    f.close();
    for (const char* nome : {"", "..", "Produtos", "/tmp", "a/../..", "  "})
        EXPECT_NE(expRecusa([this, nome] { products::PastaExportacaoFotos(pasta_.path(), QString::fromUtf8(nome)); }),
                  QStringLiteral("<não recusou>"))
            << nome;
    const QString alvo = products::PastaExportacaoFotos(pasta_.path(), QStringLiteral("Exportar Fotos dos Produtos"));
    EXPECT_EQ(alvo, pasta_.path() + QStringLiteral("/Exportar Fotos dos Produtos"));
    QDir().mkpath(alvo + QStringLiteral("/sub"));
    for (const char* velho : {"a.jpg", "b.txt", "c"}) {
        QFile v(alvo + QLatin1Char('/') + QLatin1String(velho));
        ASSERT_TRUE(v.open(QIODevice::WriteOnly));
    }
    const auto r = products::ExportaFotosProdutos(tr(), ids, fotos, alvo, true);
    EXPECT_EQ(r.copiadas, 1);
    EXPECT_TRUE(r.naoExcluidos.isEmpty());
    EXPECT_EQ(QDir(alvo).entryList(QDir::Files), QStringList{QStringLiteral("0961.jpg")});
    EXPECT_TRUE(QDir(alvo + QStringLiteral("/sub")).exists());
}

// The app answers on 127.0.0.1; group 961 and ICMS group 961 are known to it.
class ExportarSelecaoApp : public ExportarSelecao {
protected:
    void SetUp() override
    {
        ExportarSelecao::SetUp();
        server_ = std::make_unique<testsupport::FakeWebServer>();
        shared::setSettingValue(QStringLiteral("AppForcaVendas/EnderecoBase"), server_->base() + QStringLiteral("/api"));
        testsupport::gravaComitado(
            {QStringLiteral("update tab_parametro set ST_SINCRONIZAR_APP_FORCA_VENDA = 'S', DS_TOKEN_APP_FORCA_VENDA = 'tok-1'"),
             QStringLiteral("delete from TAB_GRUPO_PRODUTO where ID_GR_PRODUTO = 961"),
             QStringLiteral("delete from TAB_GRUPO_ICMS where ID_GRUPO_ICMS = 961"),
             QStringLiteral("insert into TAB_GRUPO_PRODUTO (ID_GR_PRODUTO, NM_GR_PRODUTO, ID_APP_FORCA_VENDA) values (961, 'T', 15)"),
             QStringLiteral("insert into TAB_GRUPO_ICMS (ID_GRUPO_ICMS, DS_GRUPO_ICMS, ID_APP_FORCA_VENDA) values (961, 'N', 'G1')"),
             QStringLiteral("update CAD_PRODUTO set ST_LOJA_VIRTUAL = 'S', ID_GR_PRODUTO = 961, ID_GRUPO_ICMS = 961,"
                            " PO_ALIQUOTA_IPI = 0, ID_ORIGEM_MERC = 0")});
    }
    void TearDown() override
    {
        shared::clearSettingValues();
        server_.reset();
        ExportarSelecao::TearDown();
    }
    static QString situacoes()
    {
        return testsupport::leComitado(QStringLiteral("select list(id_produto || ':' || coalesce(st_situacao_app, '-')) from"
                                                      " (select id_produto, st_situacao_app from cad_produto order by id_produto)"));
    }
    std::unique_ptr<testsupport::FakeWebServer> server_;
};

TEST_F(ExportarSelecaoApp, IgnoraAtualizadosEMarcaRecusados)
{
    server_->set(QStringLiteral("/api/produtos/70"), 200, R"({"success": true})");
    server_->set(QStringLiteral("/api/produtos/71"), 200, R"({"success": true})");
    testsupport::gravaComitado({
        QStringLiteral("update CAD_PRODUTO set ID_APP_FORCA_VENDA = '70', ST_SITUACAO_APP = '2' where ID_PRODUTO = 961"),
        QStringLiteral("update CAD_PRODUTO set ID_APP_FORCA_VENDA = '71', ST_SITUACAO_APP = '6' where ID_PRODUTO = 962"),
        // Not in the store: refused without a call.
        QStringLiteral("update CAD_PRODUTO set ST_LOJA_VIRTUAL = 'N' where ID_PRODUTO = 963"),
    });
    const QString frase = products::AtualizaProdutosAppForcaVenda(tr(), ids, true, products::ChamadasAppPadrao());
    EXPECT_EQ(server_->asked(), QStringList{QStringLiteral("/api/produtos/71")});
    EXPECT_EQ(situacoes(), QStringLiteral("961:2,962:2,963:5"));
    EXPECT_EQ(testsupport::leComitado(QStringLiteral("select DS_MENSAGEM_API_APP from CAD_PRODUTO where ID_PRODUTO = 963")),
              QStringLiteral("Tentar inclusão individual para mais detalhes."));
    EXPECT_EQ(frase, QStringLiteral("ATENÇÃO: Existem 1 produtos desta lista com falha da Inclusão / Atualização / Exclusão."));

    // Known to the app but its group not: situation 6.
    testsupport::gravaComitado({QStringLiteral("update CAD_PRODUTO set ID_GR_PRODUTO = null, ST_SITUACAO_APP = null"
                                               " where ID_PRODUTO = 961")});
    EXPECT_TRUE(products::VerificaProdutoRecusadoAppForcaVenda(tr(), 961));
    EXPECT_EQ(situacoes(), QStringLiteral("961:6,962:2,963:5"));
    EXPECT_FALSE(products::VerificaProdutoRecusadoAppForcaVenda(tr(), 962));

    // Switched off: nothing is touched.
    testsupport::gravaComitado({QStringLiteral("update tab_parametro set ST_SINCRONIZAR_APP_FORCA_VENDA = 'N'")});
    EXPECT_EQ(expRecusa([this] { products::AtualizaProdutosAppForcaVenda(tr(), ids, false, products::ChamadasAppPadrao()); }),
              QStringLiteral("O APP Força de Vendas precisa estar habilitado"));
}

TEST_F(ExportarSelecaoApp, ContaFalhasDeMilSeiscentosProdutos)
{
    QStringList sql{QStringLiteral("execute block as declare i integer = 10000; begin while (i < 11600) do begin"
                                   " insert into CAD_PRODUTO (ID_PRODUTO, CD_PRODUTO, NM_PRODUTO, DS_UNIDADE, ST_SITUACAO_APP)"
                                   " values (:i, :i, 'P', 'UN', iif(mod(:i, 3) = 0, '5', iif(mod(:i, 3) = 1, '6', '7'))); i = i + 1; end end")};
    testsupport::gravaComitado(sql);
    std::vector<int> muitos;
    for (int i = 10000; i < 11600; ++i)
        muitos.push_back(i);
    const auto f = products::ContaFalhasApp(tr(), muitos);
    EXPECT_EQ(f.total(), 1600);
    EXPECT_EQ(f.inclusao, 533);   // 10002, 10005, ... 11598
    EXPECT_EQ(f.atualizacao, 534);
    EXPECT_EQ(f.exclusao, 533);
}

}  // namespace
