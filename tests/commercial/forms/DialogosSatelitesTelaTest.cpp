// The operation form's satellite dialogs on a fixture database, each
// opened as its opener opens it (properties set, shown modally).
#include "commercial/UnDespachoImpressao.h"
#include "shared/UnDatas.h"
#include "commercial/forms/UnAlterarFaseProcesso.h"
#include "commercial/forms/UnConfEntradaProduto.h"
#include "commercial/forms/UnConfirmarExcluirDocArmazenagem.h"
#include "commercial/forms/UnEquipCliente.h"
#include "commercial/forms/UnEspecificacoesTexto.h"
#include "commercial/forms/UnDetalhesArmazenagem.h"
#include "commercial/forms/UnDialogosOperacao.h"
#include "finance/UnFinanceiroCalculo.h"
#include "shared/UnSeleciona.h"
#include "shell/UnExecutarInstrucaoSQL.h"
#include "shared/MainConnection.h"
#include "NFComercioTelaSuite.h"

#include <QButtonGroup>
#include <algorithm>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTimer>
#include <QUrl>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

using platform::ui::Script;
using testsupport::readValue;

namespace {

// Company 1, client 2, seller 5, carrier 6, supplier 8. Products 1
// ("PARAFUSO", code "100") and 2. Presentation 1 "CX"; stock kinds 1 shelf
// and 2 seller's; places 1 "P1" (kind 1) and 3 "V5" (kind 2, seller 5's).
// Operation 70 (open exit, no seller): 10 units of product 1, its storage
// document 970 holding one row of product 2. Storage stock of product 1:
// lot "L6" 6 units, lot "L8" 8 units (place 1), lot "LV" 50 units (place 3).
class DialogosSatelites : public testsupport::NFComercioTelaSuite {
protected:
    QString nomePasta() const override { return QStringLiteral("dialogos-satelites"); }

    static void SetUpTestSuite()
    {
        NFComercioTelaSuite::SetUpTestSuite();
        testsupport::execute({
            "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA, CT_EMPRESA, CT_FUNCIONARIO) "
            "values (1, '1', 'Nossa Empresa', 'EMPRESA', 'S', 'N')",
            "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA, CT_CLIENTE, CT_FUNCIONARIO) "
            "values (2, '2', 'Cliente Um', 'CLIENTE', 'S', 'N')",
            "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA) values (5, '5', 'Vendedor', 'VENDEDOR')",
            "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA) values (6, '6', 'Transportes', 'TRANSP')",
            "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA) values (8, '8', 'Fornecedor', 'FORNEC')",
            "insert into CAD_PRODUTO (ID_PRODUTO, CD_PRODUTO, NM_PRODUTO, DS_UNIDADE, CD_PRODUTO_FAB) "
            "values (1, '100', 'PARAFUSO', 'UN', 'F-100')",
            "insert into CAD_PRODUTO (ID_PRODUTO, CD_PRODUTO, NM_PRODUTO, DS_UNIDADE) values (2, '200', 'PORCA', 'UN')",
            // The storage rows a new database ships give way to the fixture's own.
            "delete from TAB_LOCAL_ARMAZENA where ID_LOCAL_ARMAZENA > 0", "delete from TAB_APRES_PRODUTO",
            "delete from TAB_TP_ESTOQUE where ID_TP_ESTOQUE <> 5",
            "insert into TAB_APRES_PRODUTO (ID_APRES_PRODUTO, DS_APRES_PRODUTO, SG_APRES_PRODUTO) values (1, 'CAIXA', 'CX')",
            "insert into TAB_TP_ESTOQUE (ID_TP_ESTOQUE, DS_TP_ESTOQUE, ST_DISPONIVEL_VENDA) values (1, 'PRATELEIRA', 'S')",
            "insert into TAB_TP_ESTOQUE (ID_TP_ESTOQUE, DS_TP_ESTOQUE, ST_DISPONIVEL_VENDA) values (2, 'VENDEDOR', 'S')",
            "insert into TAB_LOCAL_ARMAZENA (ID_LOCAL_ARMAZENA, DS_LOCAL_ARMAZENA, SG_LOCAL_ARMAZENA, ID_TP_ESTOQUE)"
            " values (1, 'PRATELEIRA UM', 'P1', 1)",
            "insert into TAB_LOCAL_ARMAZENA (ID_LOCAL_ARMAZENA, DS_LOCAL_ARMAZENA, SG_LOCAL_ARMAZENA, ID_TP_ESTOQUE,"
            " ID_RESPONSAVEL) values (3, 'DO VENDEDOR', 'V5', 2, 5)",
            "insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO, ID_TP_MOV_ESTOQUE) "
            "values (10, 'V', 'Venda', 2)",
            "insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_NAT_OPERACAO, ID_DESTINATARIO_REMETENTE,"
            " ID_ST_NF, DT_EMISSAO, DS_SERIE_NF, NR_NOTA_FISCAL, ID_TP_MOV_ESTOQUE)"
            " values (70, 1, 10, 2, 1, '2025-03-10', 'A', 70, 2)",
            "insert into MOV_NF_COMERCIO_ITEM (ID_NF_COMERCIO_ITEM, ID_NF_COMERCIO, ID_PRODUTO, NM_PRODUTO, QT_PRODUTO,"
            " PO_COMISSAO) values (701, 70, 1, 'PARAFUSO', 10, 0)",
            "insert into MOV_ARMAZENA (ID_ARMAZENA, ID_NF_COMERCIO, TP_NF_COMERCIO) values (970, 70, 1)",
            "insert into MOV_ARMAZENA_PRO (ID_ARMAZENA, ID_PRODUTO, ID_APRES_PRODUTO, NO_LOTE, ID_LOCAL_ARMAZENA,"
            " QT_ARMAZENA_PRO, VL_FATOR_MOV) values (970, 2, 1, 'X', 1, 4, -1)",
            "insert into MOV_EST_ARMAZENA (ID_EST_ARMAZENA, ID_PRODUTO, ID_APRES_PRODUTO, ID_LOCAL_ARMAZENA, NO_LOTE,"
            " DT_LOTE, QT_EST_ARMAZENA) values (1, 1, 1, 1, 'L6', '2025-01-01', 6)",
            "insert into MOV_EST_ARMAZENA (ID_EST_ARMAZENA, ID_PRODUTO, ID_APRES_PRODUTO, ID_LOCAL_ARMAZENA, NO_LOTE,"
            " DT_LOTE, QT_EST_ARMAZENA) values (2, 1, 1, 1, 'L8', '2025-02-01', 8)",
            "insert into MOV_EST_ARMAZENA (ID_EST_ARMAZENA, ID_PRODUTO, ID_APRES_PRODUTO, ID_LOCAL_ARMAZENA, NO_LOTE,"
            " DT_LOTE, QT_EST_ARMAZENA) values (3, 1, 1, 3, 'LV', '2025-03-01', 50)",
        });
        shared::mainConnection().IBTransaction.commit();
    }

    void SetUp() override
    {
        NFComercioTelaSuite::SetUp();
        abreOperacoes();
        Script::clearShown();
    }

    void foto(QWidget& w, const char* nome) const
    {
        w.grab().save(QDir(pasta).filePath(QString::fromLatin1(nome) + QStringLiteral(".png")));
    }
};

// --- storage details -------------------------------------------------------------------------------

class DetalhesArmazenagemTela : public DialogosSatelites {
protected:
    void SetUp() override
    {
        DialogosSatelites::SetUp();
        testsupport::execute({"delete from MOV_ARMAZENA_PRO where ID_PRODUTO = 1",
                              "update MOV_NF_COMERCIO set ID_VENDEDOR = null, ID_ST_NF = 1 where ID_NF_COMERCIO = 70"});
        shared::mainConnection().IBTransaction.commit();
    }
    // The dialog as the operation form shows it, for the situation given.
    std::unique_ptr<TfrmDetalhesArmazenagem> abreDialogo(int situacao = 1)
    {
        auto d = std::make_unique<TfrmDetalhesArmazenagem>(mw.get());
        d->setProperty("iidNfComercio", 70);
        d->setProperty("iidProduto", 1);
        d->setProperty("iidStNf", situacao);
        d->show();
        QApplication::processEvents();
        return d;
    }
    static int linhaEstoque(const TfrmDetalhesArmazenagem& d, const QString& lote)
    {
        for (int i = 0; i < d.grdEstoque->rowCount(); ++i)
            if (d.grdEstoque->item(i, 2)->text() == lote)
                return i;
        return -1;
    }
};

TEST_F(DetalhesArmazenagemTela, PicksProposeWhatIsStillToPlace)
{
    auto d = abreDialogo();
    EXPECT_EQ(d->edtProduto->text(), QStringLiteral("PARAFUSO"));
    EXPECT_EQ(d->edtQtdeProduto->text(), QStringLiteral("10,000"));
    // No seller: the seller's own place is not offered.
    EXPECT_EQ(linhaEstoque(*d, QStringLiteral("LV")), -1);
    ASSERT_EQ(d->grdEstoque->rowCount(), 2);
    EXPECT_FALSE(d->btnExcluirTodos->isEnabled());
    foto(*d, "detalhes-armazenagem");

    // Lot of 6 proposes 6; lot of 8 then proposes the 4 left.
    d->Escolhe(linhaEstoque(*d, QStringLiteral("L6")));
    EXPECT_EQ(d->edtQtde->text(), QStringLiteral("6,000"));
    EXPECT_TRUE(d->btnSalvar->isEnabled());
    d->Escolhe(linhaEstoque(*d, QStringLiteral("L8")));
    EXPECT_EQ(d->edtQtde->text(), QStringLiteral("4,000"));
    ASSERT_TRUE(d->Salvar());
    EXPECT_EQ(d->edtQtdeArmazenagem->text(), QStringLiteral("10,000"));
    EXPECT_EQ(d->edtDiferenca->text(), QStringLiteral("0,000"));
    EXPECT_EQ(readValue(QStringLiteral("select list(no_lote || ':' || cast(qt_armazena_pro as integer) || ':'"
                                       " || vl_fator_mov, ' ') from (select no_lote, qt_armazena_pro, vl_fator_mov"
                                       " from mov_armazena_pro where id_armazena = 970 and id_produto = 1"
                                       " order by id_armazena_pro)")),
              QStringLiteral("L6:6:-1 L8:4:-1"));

    // Above the operation's quantity a pick proposes 0.
    d->Escolhe(linhaEstoque(*d, QStringLiteral("L6")));
    EXPECT_EQ(d->edtQtde->text(), QStringLiteral("0,000"));
    // And saving it is refused for the quantity, the row still being typed.
    EXPECT_FALSE(d->Salvar());
    EXPECT_EQ(testsupport::mensagens().value(0), QStringLiteral("Informe a Quantidade."));
    EXPECT_TRUE(d->btnSalvar->isEnabled());
    EXPECT_EQ(d->edtQtde, QApplication::focusWidget());
}

TEST_F(DetalhesArmazenagemTela, TheProposalIsCappedAtZeroWhenTheDifferenceIsNegative)
{
    const struct {
        const char* disponivel;
        const char* diferenca;
        const char* proposta;
    } casos[] = {{"6", "10", "6"}, {"8", "4", "4"}, {"8", "-2", "0"}, {"-1", "5", "0"}, {"3", "3", "3"}};
    for (const auto& c : casos)
        EXPECT_EQ(commercial::QtdePropostaArmazenagem(platform::Decimal::fromSql(QString::fromLatin1(c.disponivel)),
                                                      platform::Decimal::fromSql(QString::fromLatin1(c.diferenca))),
                  platform::Decimal::fromSql(QString::fromLatin1(c.proposta)))
            << c.disponivel << " / " << c.diferenca;
}

TEST_F(DetalhesArmazenagemTela, EditingARowMovesTheTotalByTheChange)
{
    auto d = abreDialogo();
    d->Escolhe(linhaEstoque(*d, QStringLiteral("L8")));
    d->edtQtde->setText(QStringLiteral("5"));
    ASSERT_TRUE(d->Salvar());
    EXPECT_EQ(d->edtQtdeArmazenagem->text(), QStringLiteral("5,000"));
    // 5 -> 3: the total loses 2.
    d->grdArmazenagem->setCurrentCell(0, 0);
    d->edtQtde->setFocus();
    QTest::keyClick(d->edtQtde, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(d->edtQtde, QStringLiteral("3"));
    EXPECT_TRUE(d->btnSalvar->isEnabled());
    ASSERT_TRUE(d->Salvar());
    EXPECT_EQ(d->edtQtdeArmazenagem->text(), QStringLiteral("3,000"));
    EXPECT_EQ(d->edtDiferenca->text(), QStringLiteral("7,000"));
    EXPECT_EQ(readValue(QStringLiteral("select count(*) from mov_armazena_pro where id_armazena = 970 and id_produto = 1")),
              QStringLiteral("1"));
}

TEST_F(DetalhesArmazenagemTela, TheChecksOfARowComeInOrder)
{
    auto d = abreDialogo();
    d->Incluir();
    const struct {
        std::function<void()> preenche;
        const char* mensagem;
    } casos[] = {
        {[] {}, "Informe a Apresentação."},
        {[&] { d->lkApresentacao->setCurrentIndex(d->lkApresentacao->findData(1)); }, "Informe o Lote."},
        {[&] { d->edtLote->setText(QStringLiteral("  ")); }, "Informe o Lote."},
        {[&] { d->edtLote->setText(QStringLiteral("L1")); }, "Informe o Local."},
        {[&] { d->lkLocal->setCurrentIndex(d->lkLocal->findData(1)); }, "Informe a Quantidade."},
    };
    for (const auto& c : casos) {
        Script::clearShown();
        c.preenche();
        EXPECT_FALSE(d->Salvar());
        EXPECT_EQ(testsupport::mensagens(), QStringList{QString::fromUtf8(c.mensagem)});
    }
    // A lot takes only the keys a lot allows.
    d->edtLote->clear();
    d->edtLote->setFocus();
    QTest::keyClicks(d->edtLote, QStringLiteral("A'1;"));
    EXPECT_EQ(d->edtLote->text(), QStringLiteral("A1"));
}

TEST_F(DetalhesArmazenagemTela, ASellersPlaceServesOnlyHisOperation)
{
    testsupport::execute({"update MOV_NF_COMERCIO set ID_VENDEDOR = 5 where ID_NF_COMERCIO = 70"});
    shared::mainConnection().IBTransaction.commit();
    auto d = abreDialogo();
    EXPECT_GE(linhaEstoque(*d, QStringLiteral("LV")), 0);
    // The orders change the rows' order.
    d->cbOrdenacao->setCurrentText(QStringLiteral("Maior Qtde"));
    EXPECT_EQ(d->grdEstoque->item(0, 2)->text(), QStringLiteral("LV"));
    d->cbOrdenacao->setCurrentText(QStringLiteral("Menor Qtde"));
    EXPECT_EQ(d->grdEstoque->item(0, 2)->text(), QStringLiteral("L6"));
}

TEST_F(DetalhesArmazenagemTela, DeletingAllLeavesTheOtherProductsRows)
{
    auto d = abreDialogo();
    d->Escolhe(linhaEstoque(*d, QStringLiteral("L6")));
    ASSERT_TRUE(d->Salvar());
    ASSERT_TRUE(d->btnExcluirTodos->isEnabled());
    responde(platform::ui::No);
    d->ExcluirTodos();
    EXPECT_EQ(readValue(QStringLiteral("select count(*) from mov_armazena_pro where id_armazena = 970")),
              QStringLiteral("2"));
    responde(platform::ui::Yes);
    d->ExcluirTodos();
    EXPECT_EQ(readValue(QStringLiteral("select list(id_produto) from mov_armazena_pro where id_armazena = 970")),
              QStringLiteral("2"));
    EXPECT_FALSE(d->btnExcluir->isEnabled());
    EXPECT_FALSE(d->btnExcluirTodos->isEnabled());
    EXPECT_EQ(d->edtQtdeArmazenagem->text(), QStringLiteral("0,000"));
}

TEST_F(DetalhesArmazenagemTela, ClosingWarnsOfADifferenceOnlyWhereItMatters)
{
    for (const int situacao : {1, 4}) {
        Script::clearShown();
        auto d = abreDialogo(situacao);
        d->btnConfirmar->click();
        EXPECT_FALSE(d->isVisible());
        if (situacao == 4)
            EXPECT_TRUE(testsupport::mensagens().isEmpty());
        else
            EXPECT_EQ(testsupport::mensagens(), QStringList{commercial::MensagemDiferencaArmazenagem()});
    }
}

// --- goods-receipt conference ---------------------------------------------------------------------

// The alarm the conference sounds, counted.
struct AlarmeContado : commercial::forms::AlarmeConferencia {
    explicit AlarmeContado(QStringList& tocados) : tocados(tocados) {}
    void toca(const QString& arquivo) override { tocados << arquivo; }
    QStringList& tocados;
};

class ConfEntradaProdutoTela : public DialogosSatelites {
protected:
    void SetUp() override
    {
        DialogosSatelites::SetUp();
        commercial::forms::setAlarmeConferencia([this] { return std::make_unique<AlarmeContado>(tocados); });
        testsupport::execute({"update CAD_PRODUTO set PESO_BRUTO = 1500, PESO_LIQUIDO = 1400, VL_COMPRIMENTO = 12.5,"
                              " VL_ALTURA = 3, VL_LARGURA = 1234.5, TX_ESPECIFICACOES = 'Aço inox',"
                              " TX_DADOS_ADICIONAIS = 'Frágil', ID_SITUACAO_FOTO = null where ID_PRODUTO = 1"});
        dados = QDir(pasta).filePath(QStringLiteral("dados"));
        QDir().mkpath(dados);
    }
    void TearDown() override
    {
        commercial::forms::setAlarmeConferencia({});
        DialogosSatelites::TearDown();
    }
    std::unique_ptr<TfrmConfEntradaProduto> abreDialogo(int produto = 1)
    {
        auto d = std::make_unique<TfrmConfEntradaProduto>(mw.get());
        d->iidProduto = produto;
        d->pastaDados = dados;
        d->show();
        QApplication::processEvents();
        return d;
    }
    // Every verdict given and the registered measures suggested.
    static void preenche(TfrmConfEntradaProduto& d, int foto = 0)
    {
        d.rgEspecificacoes->button(0)->click();
        d.rgFoto->button(foto)->click();
        d.rgAnexo->button(2)->click();
        d.btnSugerirPesoBruto->click();
        d.btnSugerirMedidas->click();
    }
    static void digitaNaCaixa(QLineEdit* caixa, const QString& texto)
    {
        caixa->setFocus();
        QApplication::processEvents();
        QTest::keyClick(caixa, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(caixa, Qt::Key_Delete);
        QTest::keyClicks(caixa, texto);
    }
    QStringList tocados;
    QString dados;
};

TEST_F(ConfEntradaProdutoTela, NumberBoxesShowTheirValuesAsTheClerkLeavesThem)
{
    auto d = abreDialogo();
    const struct {
        QLineEdit* caixa;
        const char* digitado;
        const char* aoSair;
        const char* aoVoltar;
    } casos[] = {
        {d->edtPesoBruto, "1,5", "1,500", "1,500"},
        {d->edtPesoBruto, "1234,5", "1.234,500", "1234,500"},
        {d->edtComprimento, "12,34", "12,3", "12,3"},
        {d->edtAltura, "1x2.3,4", "123,4", "123,4"},  // letters and points dropped as typed
    };
    for (const auto& c : casos) {
        digitaNaCaixa(c.caixa, QString::fromLatin1(c.digitado));
        d->btnConfirmar->setFocus();
        QApplication::processEvents();
        EXPECT_EQ(c.caixa->text(), QString::fromUtf8(c.aoSair)) << c.digitado;
        c.caixa->setFocus();
        QApplication::processEvents();
        EXPECT_EQ(c.caixa->text(), QString::fromUtf8(c.aoVoltar)) << c.digitado;
    }
    // A text that is no number is told on leaving and stays.
    digitaNaCaixa(d->edtLargura, QStringLiteral("1,2,3"));
    d->btnConfirmar->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(d->edtLargura->text(), QStringLiteral("1,2,3"));
    EXPECT_EQ(testsupport::mensagens().value(0), QStringLiteral("O campo Largura não é um número válido."));
    d->bConfirmacao = true;
}

TEST_F(ConfEntradaProdutoTela, ConfirmingWritesTheVerdictsAndTheWeightIntoBothColumns)
{
    auto d = abreDialogo();
    EXPECT_EQ(d->mmEspecificacoesTecnicas->toPlainText(), QStringLiteral("Aço inox"));
    EXPECT_EQ(d->mmInformacoesCompl->toPlainText(), QStringLiteral("Frágil"));
    d->resize(1000, 720);
    foto(*d, "conferencia-entrada");
    preenche(*d, 3);
    // The suggestion of 1.500 kg is accepted as it stands.
    EXPECT_EQ(d->edtPesoBruto->text(), QStringLiteral("1.500,000"));
    EXPECT_EQ(d->edtLargura->text(), QStringLiteral("1.234,5"));
    d->btnConfirmar->click();
    EXPECT_TRUE(testsupport::mensagens().isEmpty()) << testsupport::mensagens().join(QLatin1Char('|')).toStdString();
    EXPECT_FALSE(d->isVisible());
    EXPECT_FALSE(d->bCancelarConferenciaProduto);
    EXPECT_EQ(readValue(QStringLiteral("select id_situacao_especificacao || ' ' || id_situacao_foto || ' ' ||"
                                       " id_situacao_anexo || ' ' || peso_bruto || ' ' || peso_liquido || ' ' ||"
                                       " vl_comprimento || ' ' || vl_altura || ' ' || vl_largura"
                                       " from cad_produto where id_produto = 1")),
              QStringLiteral("-221 -227 -230 1500.000 1500.000 12.5 3.0 1234.5"));
}

// Each verdict the clerk gives is written under a key that the product
// register's lists (specifications 69, photo 70, attachment 71) show with
// the caption the clerk chose.
TEST_F(ConfEntradaProdutoTela, EveryVerdictIsARowOfTheRegistersListsWithItsCaption)
{
    for (int escolha = 0; escolha < 4; ++escolha) {
        SCOPED_TRACE(escolha);
        auto d = abreDialogo();
        const struct {
            QButtonGroup* grupo;
            const char* coluna;
            int lista;
        } grupos[] = {{d->rgEspecificacoes, "id_situacao_especificacao", 69},
                      {d->rgFoto, "id_situacao_foto", 70},
                      {d->rgAnexo, "id_situacao_anexo", 71}};
        QStringList legendas;
        for (const auto& g : grupos) {
            QAbstractButton* b = g.grupo->button(std::min(escolha, int(g.grupo->buttons().size()) - 1));
            b->click();
            legendas << b->text();
        }
        d->btnSugerirPesoBruto->click();
        d->btnSugerirMedidas->click();
        d->btnConfirmar->click();
        ASSERT_FALSE(d->isVisible()) << testsupport::mensagens().join(QLatin1Char('|')).toStdString();
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(readValue(QStringLiteral("select t.ds_opcao_tabela from cad_produto p join tab_opcao_tabela t on"
                                               " t.id_opcao_tabela = p.%1 and t.id_tabela = %2 where p.id_produto = 1")
                                    .arg(QLatin1String(grupos[i].coluna))
                                    .arg(grupos[i].lista)),
                      legendas[i]);
    }
}

TEST_F(ConfEntradaProdutoTela, TheChecksStopTheConfirmationAndKeepTheDialog)
{
    auto d = abreDialogo();
    // The close box before any verdict: the first check, and the dialog stays.
    d->close();
    QApplication::processEvents();
    EXPECT_TRUE(d->isVisible());
    EXPECT_EQ(testsupport::mensagens(), QStringList{QStringLiteral("Informe a Situação do Texto")});
    EXPECT_FALSE(d->Timer1->isActive()) << "the alarm stops while the warning is read";
    const struct {
        std::function<void()> muda;
        const char* mensagem;
    } casos[] = {
        {[&] { d->rgEspecificacoes->button(1)->click(); }, "Informe a Situação da Foto"},
        {[&] { d->rgFoto->button(0)->click(); }, "Informe a Situação do Anexo"},
        {[&] { d->rgAnexo->button(0)->click(); }, "Informe o Peso do Produto"},
        {[&] { d->edtPesoBruto->setText(QStringLiteral("0")); }, "Informe o Peso do Produto"},
        {[&] { d->edtPesoBruto->setText(QStringLiteral(",")); }, "Peso do Produto inválido"},
        {[&] { d->edtPesoBruto->setText(QStringLiteral("2,5")); }, "Informe o Comprimento do Produto"},
        {[&] { d->edtComprimento->setText(QStringLiteral("10")); }, "Informe a Altura do Produto"},
        {[&] { d->edtAltura->setText(QStringLiteral("1,2,3")); }, "Comprimento a Altura inválido"},
        {[&] { d->edtAltura->setText(QStringLiteral("4")); }, "Informe a Largura do Produto"},
        {[&] { d->edtLargura->setText(QStringLiteral("0,0")); }, "Informe a Largura do Produto"},
    };
    for (const auto& c : casos) {
        Script::clearShown();
        c.muda();
        EXPECT_FALSE(d->btnConfirmarClick());
        EXPECT_EQ(testsupport::mensagens(), QStringList{QString::fromUtf8(c.mensagem)});
    }
    EXPECT_EQ(QApplication::focusWidget(), d->edtLargura);
    EXPECT_EQ(readValue(QStringLiteral("select peso_bruto || '' from cad_produto where id_produto = 1")),
              QStringLiteral("1500.000"));
    // Esc is the close box.
    Script::clearShown();
    QTest::keyClick(d.get(), Qt::Key_Escape);
    EXPECT_TRUE(d->isVisible());
    EXPECT_EQ(testsupport::mensagens(), QStringList{QStringLiteral("Informe a Largura do Produto")});
    d->bConfirmacao = true;
}

TEST_F(ConfEntradaProdutoTela, CancellingLeavesTheRegisterAndAsksTheLineDropped)
{
    auto d = abreDialogo();
    d->BitBtn1->click();
    EXPECT_FALSE(d->isVisible());
    EXPECT_TRUE(d->bCancelarConferenciaProduto);
    EXPECT_EQ(readValue(QStringLiteral("select coalesce(id_situacao_foto, 0) from cad_produto where id_produto = 1")),
              QStringLiteral("0"));
}

TEST_F(ConfEntradaProdutoTela, TheAlarmSoundsAndBlinksUntilSwitchedOffAndOnAgain)
{
    auto d = abreDialogo();
    EXPECT_TRUE(d->Timer1->isActive());
    // Without "alarm.wav" the button still blinks.
    d->Timer1Timer();
    EXPECT_TRUE(tocados.isEmpty());
    EXPECT_EQ(d->iCor, 1);
    d->Timer1Timer();
    EXPECT_EQ(d->iCor, 2);
    QFile som(QDir(dados).filePath(QStringLiteral("alarm.wav")));
    ASSERT_TRUE(som.open(QIODevice::WriteOnly));
    som.write("RIFF");
    som.close();
    d->btnDesligarAlarme->click();
    EXPECT_FALSE(d->Timer1->isActive());
    d->btnDesligarAlarme->click();
    EXPECT_TRUE(d->Timer1->isActive());
    tocados.clear();
    QTest::qWait(1300);
    ASSERT_FALSE(tocados.isEmpty()) << "the alarm sounds again after being switched on";
    EXPECT_EQ(tocados.first(), QDir(dados).filePath(QStringLiteral("alarm.wav")));
    d->bConfirmacao = true;
}

TEST_F(ConfEntradaProdutoTela, ThePhotoIsFoundWhateverTheLetterCase)
{
    QDir().mkpath(QDir(dados).filePath(QStringLiteral("pRoDuToS")));
    QImage imagem(40, 30, QImage::Format_RGB32);
    imagem.fill(Qt::blue);
    ASSERT_TRUE(imagem.save(QDir(dados).filePath(QStringLiteral("pRoDuToS/100.jpg")), "PNG"));
    auto d = abreDialogo();
    EXPECT_TRUE(d->bFoto);
    EXPECT_TRUE(testsupport::mensagens().isEmpty());
    bool mostrou = false;
    Script::queueDialog([&](QDialog& janela) {
        auto* f = qobject_cast<TfrmFotoProdutoConf*>(&janela);
        mostrou = f && f->windowTitle() == QStringLiteral("100.JPG") && f->imgFoto->pixmap().size() == QSize(40, 30);
        return int(QDialog::Rejected);
    });
    d->btnMostrarFotoProduto->click();
    EXPECT_TRUE(mostrou);
    d->bConfirmacao = true;

    // A file that is no picture is told and shows nothing.
    QFile ruim(QDir(dados).filePath(QStringLiteral("pRoDuToS/100.jpg")));
    ASSERT_TRUE(ruim.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ruim.write("nada");
    ruim.close();
    Script::clearShown();
    auto outro = abreDialogo();
    EXPECT_FALSE(outro->bFoto);
    EXPECT_EQ(testsupport::mensagens(), QStringList{QStringLiteral("A imagem deste Produto não é um arquivo válido!")});
    outro->btnMostrarFotoProduto->click();  // does nothing: no dialog queued
    outro->bConfirmacao = true;
}

TEST_F(ConfEntradaProdutoTela, TheAttachmentOpensOnlyWebAddressesAndConfirmedFiles)
{
    const struct {
        const char* anexo;
        commercial::TipoAnexo tipo;
    } casos[] = {
        {"", commercial::TipoAnexo::Nenhum},
        {"https://exemplo.com.br/manual.pdf", commercial::TipoAnexo::Endereco},
        {"HTTP://exemplo.com.br", commercial::TipoAnexo::Endereco},
        {"javascript:alert(1)", commercial::TipoAnexo::Invalido},
        {"ftp://exemplo.com.br/x", commercial::TipoAnexo::Invalido},
        {"/srv/manuais/x.pdf", commercial::TipoAnexo::Arquivo},
        {"C:\\manuais\\x.pdf", commercial::TipoAnexo::Arquivo},
    };
    for (const auto& c : casos)
        EXPECT_EQ(commercial::ClassificaAnexo(QString::fromLatin1(c.anexo)), c.tipo) << c.anexo;

    QStringList abertos;
    const auto antes = commercial::telasOperacao().abreEndereco;
    struct Restaura {
        std::function<bool(const QString&)> f;
        ~Restaura() { commercial::telasOperacao().abreEndereco = f; }
    } restaura{antes};
    commercial::telasOperacao().abreEndereco = [&](const QString& e) {
        abertos << e;
        return true;
    };
    const QString arquivo = QDir(dados).filePath(QStringLiteral("manual.pdf"));
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    auto d = abreDialogo();
    d->produto.anexo = arquivo;
    responde(platform::ui::No);
    d->btnConsultaSite->click();
    EXPECT_TRUE(abertos.isEmpty());
    responde(platform::ui::Yes);
    d->btnConsultaSite->click();
    EXPECT_EQ(abertos, QStringList{QUrl::fromLocalFile(arquivo).toString()});
    d->produto.anexo = QStringLiteral("https://exemplo.com.br/a");
    d->btnConsultaSite->click();
    EXPECT_EQ(abertos.last(), QStringLiteral("https://exemplo.com.br/a"));
    d->bConfirmacao = true;
}

// --- process phase -------------------------------------------------------------------------------

// Phases 2 approval, 3 archiving, 20 reserving stock (pays commission) and
// 21 not reserving. Operation 71 (open, type 11 checking phases) with a
// commission posting and a storage document; operation 72 printed (3).
class AlterarFaseProcessoTela : public DialogosSatelites {
protected:
    void SetUp() override
    {
        DialogosSatelites::SetUp();
        testsupport::execute({
            "update or insert into FIX_SITUACAO_ORCAMENTO (ID_SITUACAO_ORCAMENTO, DS_SITUACAO_ORCAMENTO,"
            " ST_RESERVAR_ESTOQUE, ST_PAGAR_COMISSAO) values (2, 'APROVADO', 'N', 'N')",
            "update or insert into FIX_SITUACAO_ORCAMENTO (ID_SITUACAO_ORCAMENTO, DS_SITUACAO_ORCAMENTO,"
            " ST_RESERVAR_ESTOQUE, ST_PAGAR_COMISSAO) values (3, 'ARQUIVADO', 'N', 'N')",
            "update or insert into FIX_SITUACAO_ORCAMENTO (ID_SITUACAO_ORCAMENTO, DS_SITUACAO_ORCAMENTO,"
            " ST_RESERVAR_ESTOQUE, ST_PAGAR_COMISSAO) values (20, 'RESERVADO', 'S', 'S')",
            "update or insert into FIX_SITUACAO_ORCAMENTO (ID_SITUACAO_ORCAMENTO, DS_SITUACAO_ORCAMENTO,"
            " ST_RESERVAR_ESTOQUE, ST_PAGAR_COMISSAO) values (21, 'LIVRE', 'N', 'N')",
            "update or insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO,"
            " ID_TP_MOV_ESTOQUE, ST_VERIFICA_FASE) values (11, 'O', 'Orçamento', 2, 'S') matching (ID_NAT_OPERACAO)",
            "update or insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_NAT_OPERACAO,"
            " ID_DESTINATARIO_REMETENTE, ID_ST_NF, DT_EMISSAO, DT_SAIDA_ENTRADA, DS_SERIE_NF, NR_NOTA_FISCAL,"
            " ID_TP_MOV_ESTOQUE, ID_SITUACAO_ORCAMENTO, DT_SITUACAO_ORCAMENTO, DS_MOTIVO_FINALIZACAO)"
            " values (71, 1, 11, 2, 1, '2025-03-10', '2025-03-11', 'A', 71, 2, 21, null, null)"
            " matching (ID_NF_COMERCIO)",
            "update or insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_NAT_OPERACAO,"
            " ID_DESTINATARIO_REMETENTE, ID_ST_NF, DT_EMISSAO, DT_SAIDA_ENTRADA, DS_SERIE_NF, NR_NOTA_FISCAL,"
            " ID_TP_MOV_ESTOQUE, ID_SITUACAO_ORCAMENTO) values (72, 1, 11, 2, 3, '2025-03-10', '2025-03-11', 'A', 72, 2,"
            " 21) matching (ID_NF_COMERCIO)",
            "update or insert into MOV_ARMAZENA (ID_ARMAZENA, ID_NF_COMERCIO, TP_NF_COMERCIO, DT_MOVIMENTO,"
            " DT_REFERENCIA) values (971, 71, 1, '2025-03-10', '2025-03-10') matching (ID_ARMAZENA)",
            "update or insert into MOV_COMISSAO (ID_COMISSAO, ID_NF_COMERCIO, ST_ENTREGA) values (7101, 71, 'N')"
            " matching (ID_COMISSAO)",
            "delete from MOV_LOG_CONTROLE",
        });
        shared::mainConnection().IBTransaction.commit();
    }
    std::unique_ptr<TfrmAlterarFaseProcesso> abreDialogo(int operacao = 71)
    {
        auto d = std::make_unique<TfrmAlterarFaseProcesso>(mw.get());
        d->setProperty("iidNfComercio", operacao);
        d->show();
        QApplication::processEvents();
        return d;
    }
    static QString estado(int operacao)
    {
        return readValue(QStringLiteral("select coalesce(mc.id_situacao_orcamento, 0) || ' ' || mc.dt_emissao || ' ' ||"
                                        " mc.dt_saida_entrada || ' ' || coalesce(ma.dt_movimento, '-') || ' ' ||"
                                        " coalesce(ma.dt_referencia, '-') || ' ' || coalesce((select list(st_entrega)"
                                        " from mov_comissao c where c.id_nf_comercio = mc.id_nf_comercio), '-') || ' ' ||"
                                        " (select count(*) from mov_log_controle where id_log_registro = mc.id_nf_comercio)"
                                        " from mov_nf_comercio mc left join mov_armazena ma on"
                                        " (ma.id_nf_comercio = mc.id_nf_comercio) where mc.id_nf_comercio = %1")
                             .arg(operacao));
    }
};

TEST_F(AlterarFaseProcessoTela, ArchivingAndApprovingAskTheirData)
{
    auto d = abreDialogo();
    EXPECT_EQ(d->lkFase->currentText(), QStringLiteral("LIVRE"));
    foto(*d, "alterar-fase");
    const struct {
        int fase;
        const char* data;
        const char* observacoes;
        const char* mensagem;
    } casos[] = {
        {3, "", "Cliente desistiu", "Informe a data do Arquivamento"},
        {3, "10/04/2025", "", "Informe o motivo do Arquivamento no campo de observações"},
        {3, "10/04/2025", "   ", "Informe o motivo do Arquivamento no campo de observações"},
        {2, "", "", "Informe a data da Aprovação"},
        {2, "31/02/2025", "", "Data inválida."},
    };
    for (const auto& c : casos) {
        Script::clearShown();
        d->lkFase->setCurrentIndex(d->lkFase->findData(c.fase));
        d->edtData->setText(QString::fromLatin1(c.data));
        d->edtObservacoes->setText(QString::fromUtf8(c.observacoes));
        d->btnSalvar->click();
        EXPECT_TRUE(d->isVisible());
        EXPECT_EQ(testsupport::mensagens(), QStringList{QString::fromUtf8(c.mensagem)});
    }
    EXPECT_EQ(estado(71), QStringLiteral("21 2025-03-10 2025-03-11 2025-03-10 2025-03-10 N 0"));
    // With both it is saved, the change logged.
    Script::clearShown();
    d->lkFase->setCurrentIndex(d->lkFase->findData(3));
    d->edtData->setText(QStringLiteral("10/04/2025"));
    d->edtObservacoes->setText(QStringLiteral("Cliente desistiu"));
    d->btnSalvar->click();
    EXPECT_FALSE(d->isVisible());
    EXPECT_EQ(readValue(QStringLiteral("select dt_situacao_orcamento || ' ' || ds_motivo_finalizacao from mov_nf_comercio"
                                       " where id_nf_comercio = 71")),
              QStringLiteral("2025-04-10 Cliente desistiu"));
    EXPECT_EQ(readValue(QStringLiteral("select ds_log_observacao || ' ' || id_novo_conteudo from mov_log_controle"
                                       " where id_log_registro = 71 and id_log_evento = 13")),
              QStringLiteral("Mudança de Fase de: LIVRE para : ARQUIVADO 3"));
}

TEST_F(AlterarFaseProcessoTela, AReservingPhaseParksTheDatesAndAnotherReleasesThem)
{
    const QString hoje = shared::hoje().toString(Qt::ISODate);
    auto d = abreDialogo();
    d->lkFase->setCurrentIndex(d->lkFase->findData(20));
    d->btnSalvar->click();
    EXPECT_EQ(estado(71), QStringLiteral("20 2050-01-01 2050-01-01 2050-01-01 2050-01-01 S 1"));
    d = abreDialogo();
    d->lkFase->setCurrentIndex(d->lkFase->findData(21));
    d->btnSalvar->click();
    EXPECT_EQ(estado(71), QStringLiteral("21 %1 %1 %1 %1 N 2").arg(hoje));
    // A printed operation changes phase without a date change.
    d = abreDialogo(72);
    d->lkFase->setCurrentIndex(d->lkFase->findData(20));
    d->btnSalvar->click();
    EXPECT_EQ(estado(72), QStringLiteral("20 2025-03-10 2025-03-11 - - - 1"));
}

TEST_F(AlterarFaseProcessoTela, TheSamePhaseLogsNothingButMarksTheCommissions)
{
    testsupport::execute({"update MOV_NF_COMERCIO set ID_SITUACAO_ORCAMENTO = 20 where ID_NF_COMERCIO = 71"});
    shared::mainConnection().IBTransaction.commit();
    auto d = abreDialogo();
    d->btnSalvar->click();
    EXPECT_FALSE(d->isVisible());
    EXPECT_EQ(estado(71), QStringLiteral("20 2050-01-01 2050-01-01 2050-01-01 2050-01-01 S 0"));
    // "Fechar" leaves everything.
    d = abreDialogo();
    d->lkFase->setCurrentIndex(d->lkFase->findData(21));
    d->btnFechar->click();
    EXPECT_EQ(estado(71), QStringLiteral("20 2050-01-01 2050-01-01 2050-01-01 2050-01-01 S 0"));
}

TEST_F(AlterarFaseProcessoTela, AFailureLeavesNothingWritten)
{
    commercial::FaseProcesso f;
    f.fase = 20;
    f.observacoes = QString(60, QLatin1Char('x'));  // longer than the column
    EXPECT_ANY_THROW(commercial::GravaFaseProcesso(71, 21, f, shared::hoje()));
    EXPECT_EQ(estado(71), QStringLiteral("21 2025-03-10 2025-03-11 2025-03-10 2025-03-10 N 0"));
}

TEST_F(AlterarFaseProcessoTela, TheReservationDateFollowsPhaseAndSituation)
{
    const QDate hoje(2025, 5, 2), parada(2050, 1, 1), d1(2025, 3, 10);
    const struct {
        bool reserva;
        int situacao;
        QDate emissao, saida;
        std::optional<QDate> nova;
    } casos[] = {
        {true, 1, d1, d1, parada},       {true, 2, parada, d1, parada},     {true, 1, parada, parada, std::nullopt},
        {false, 1, parada, d1, hoje},    {false, 2, d1, parada, hoje},      {false, 1, d1, d1, std::nullopt},
        {true, 3, d1, d1, std::nullopt}, {false, 6, parada, parada, std::nullopt},
    };
    for (const auto& c : casos)
        EXPECT_EQ(commercial::NovaDataReservaEstoque(c.reserva, c.situacao, c.emissao, c.saida, hoje), c.nova)
            << c.reserva << " " << c.situacao << " " << c.emissao.toString().toStdString();
}

// --- service-order texts, equipment picker, acknowledgements ------------------------------------

using TextosEAvisosTela = DialogosSatelites;

TEST_F(TextosEAvisosTela, TextsAreReadOnlyOutsideAnOpenOperation)
{
    for (const int situacao : {1, 6}) {
        TfrmEspecificacoesDefeitoEncontrado d(dmNotaFiscal->IBQ_NoSerie, situacao, mw.get());
        EXPECT_EQ(d.memo->isEnabled(), situacao == 1) << situacao;
        EXPECT_EQ(d.btnConfirmar->text(), situacao == 1 ? QStringLiteral("&Salvar") : QStringLiteral("&Fechar"));
    }
}

TEST_F(TextosEAvisosTela, TheEquipmentPickerHandsBackTheChosenProductOrNone)
{
    testsupport::execute({"update CAD_PRODUTO set ID_CLIENTE = 2, NO_REGISTRO = 'R-9' where ID_PRODUTO = 1"});
    for (const int cliente : {2, 5}) {
        TfrmEquipCliente d(mw.get());
        d.setProperty("itIdCLiente", cliente);
        d.show();
        QApplication::processEvents();
        EXPECT_EQ(d.grdEquipamentos->rowCount(), cliente == 2 ? 1 : 0);
        if (cliente == 2) {
            EXPECT_EQ(d.grdEquipamentos->item(0, 1)->text(), QStringLiteral("R-9"));
            foto(d, "equipamentos-cliente");
        }
        // Enter anywhere includes.
        QTest::keyClick(&d, Qt::Key_Return);
        EXPECT_FALSE(d.isVisible());
        EXPECT_TRUE(d.incluir);
        EXPECT_EQ(d.idProdutoEscolhido, cliente == 2 ? 1 : 0);
    }
    TfrmEquipCliente d(mw.get());
    d.show();
    d.btnFechar->click();
    EXPECT_FALSE(d.incluir);
}

TEST_F(TextosEAvisosTela, DeletingTheStorageDocumentNeedsTheTickAtTheMoment)
{
    TfrmConfirmarExcluirDocArmazenagem d(mw.get());
    d.show();
    foto(d, "confirmar-excluir-armazenagem");
    EXPECT_FALSE(d.btnExcluir->isEnabled());
    d.ckbConcordo->click();
    EXPECT_TRUE(d.btnExcluir->isEnabled());
    d.ckbConcordo->click();
    EXPECT_FALSE(d.btnExcluir->isEnabled());
    // The frame's close button is "Sair".
    d.close();
    EXPECT_FALSE(d.isVisible());
    EXPECT_FALSE(d.confirmado());
    EXPECT_EQ(d.findChild<QLabel*>(QStringLiteral("lblMensagem"))->text().left(60),
              QStringLiteral("IMPORTANTE: Antes de fazer esta exclusão, gere e guarde uma "));
}

TEST_F(TextosEAvisosTela, LeavingAPendingDocumentNeedsBothBoxes)
{
    TfrmMensagemConfirmarSairOperacaoComercial d(mw.get());
    d.setWindowModality(Qt::ApplicationModal);  // as when run: the main window's keys wait
    d.show();
    d.adjustSize();
    foto(d, "documento-pendente");
    const struct {
        bool concordo, comprometo, habilitado;
    } casos[] = {{true, false, false}, {false, true, false}, {true, true, true}, {false, true, false}, {true, true, true},
                 {true, false, false}};
    for (const auto& c : casos) {
        d.ckbConcordo->setChecked(c.concordo);
        d.ckbComprometo->setChecked(c.comprometo);
        EXPECT_EQ(d.btnOk->isEnabled(), c.habilitado) << c.concordo << c.comprometo;
    }
    // Both ticked, Esc still answers "stay".
    d.ckbConcordo->setChecked(true);
    d.ckbComprometo->setChecked(true);
    d.ckbComprometo->setFocus();
    QTest::keyClick(d.ckbComprometo, Qt::Key_Escape);
    EXPECT_FALSE(d.isVisible());
    EXPECT_FALSE(d.ConfirmouSairDocumentoPendente);
    d.show();
    d.btnOk->click();
    EXPECT_TRUE(d.ConfirmouSairDocumentoPendente);
    d.show();
    EXPECT_FALSE(d.ConfirmouSairDocumentoPendente) << "each showing starts unanswered";
    d.btnCancelar->click();
    EXPECT_FALSE(d.ConfirmouSairDocumentoPendente);
}

// --- export details, serial number, carrier and plate ----------------------------------------------

// Operations 73 (open, exporting from SP) and 74 (calculated); equipment
// line 7301 of operation 73; operation 75 carried by 6 with plate ABC1234/SP.
class DadosTransporteTela : public DialogosSatelites {
protected:
    void SetUp() override
    {
        DialogosSatelites::SetUp();
        testsupport::execute({
            "update or insert into TAB_ESTADO (SG_ESTADO, NM_ESTADO, ID_ST_ESTADO, PO_FCP) values ('SP', 'SAO PAULO', 1, 0)"
            " matching (SG_ESTADO)",
            "update or insert into TAB_ESTADO (SG_ESTADO, NM_ESTADO, ID_ST_ESTADO, PO_FCP) values ('PR', 'PARANA', 1, 0)"
            " matching (SG_ESTADO)",
            "update or insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_NAT_OPERACAO,"
            " ID_DESTINATARIO_REMETENTE, ID_ST_NF, DT_EMISSAO, DS_SERIE_NF, NR_NOTA_FISCAL, SG_ESTADO_EMBARQUE,"
            " DS_LOCAL_EMBARQUE, NO_REGISTRO_EXPORTACAO) values (73, 1, 10, 2, 1, '2025-03-10', 'A', 73, 'SP', 'SANTOS',"
            " '123') matching (ID_NF_COMERCIO)",
            "update or insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_NAT_OPERACAO,"
            " ID_DESTINATARIO_REMETENTE, ID_ST_NF, DT_EMISSAO, DS_SERIE_NF, NR_NOTA_FISCAL, SG_ESTADO_EMBARQUE,"
            " DS_LOCAL_EMBARQUE) values (74, 1, 10, 2, 2, '2025-03-10', 'A', 74, 'SP', 'SANTOS') matching (ID_NF_COMERCIO)",
            "update or insert into MOV_NF_COMERCIO_SERIE (ID_NF_COMERCIO_SERIE, ID_NF_COMERCIO, ID_PRODUTO, NO_SERIE)"
            " values (7301, 73, 1, 'OLD') matching (ID_NF_COMERCIO_SERIE)",
            "update or insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_NAT_OPERACAO,"
            " ID_DESTINATARIO_REMETENTE, ID_ST_NF, DT_EMISSAO, DS_SERIE_NF, NR_NOTA_FISCAL, ID_TRANSPORTADORA,"
            " DS_PLACA_VEICULO, DS_UF_PLACA) values (75, 1, 10, 2, 3, '2025-03-10', 'A', 75, 6, 'ABC1234', 'SP')"
            " matching (ID_NF_COMERCIO)",
            "delete from MOV_LOG_CONTROLE",
        });
        shared::mainConnection().IBTransaction.commit();
    }
    template <typename T>
    std::unique_ptr<T> abreDialogo(const char* propriedade, int valor)
    {
        auto d = std::make_unique<T>(mw.get());
        d->setProperty(propriedade, valor);
        d->setWindowModality(Qt::ApplicationModal);
        d->show();
        QApplication::processEvents();
        return d;
    }
    static QString exportacao(int id)
    {
        return readValue(QStringLiteral("select coalesce(sg_estado_embarque, 'NULL') || '|' ||"
                                        " coalesce(ds_local_embarque, 'NULL') || '|' ||"
                                        " coalesce(no_registro_exportacao, 'NULL') from mov_nf_comercio"
                                        " where id_nf_comercio = %1")
                             .arg(id));
    }
};

TEST_F(DadosTransporteTela, ExportDetailsAreStoredOnEveryCloseOfAnOpenOperation)
{
    const struct {
        const char* estado;
        const char* local;
        const char* registro;
        bool aviso;
        const char* gravado;
    } casos[] = {
        {"PR", "", "", true, "PR|NULL|NULL"},                       // a state without a place
        {"", "PARANAGUA", "9", true, "NULL|PARANAGUA|9"},           // a place without a state
        {"", "", "", false, "NULL|NULL|NULL"},                      // three cleared
        {"SP", "O'HARE'; --", "RE-1", false, "SP|O'HARE'; --|RE-1"},  // bound, kept as typed
    };
    for (const auto& c : casos) {
        Script::clearShown();
        auto d = abreDialogo<TfrmDetalhesExportacao>("iidNFComercio", 73);
        d->lkEstadoEmbarque->setCurrentIndex(std::max(0, d->lkEstadoEmbarque->findData(QString::fromLatin1(c.estado))));
        d->mskLocalEmbarque->setText(QString::fromLatin1(c.local));
        d->mskNoRegistroExportacao->setText(QString::fromLatin1(c.registro));
        d->mskLocalEmbarque->setFocus();
        QTest::keyClick(d->mskLocalEmbarque, Qt::Key_Escape);
        EXPECT_FALSE(d->isVisible());
        EXPECT_EQ(testsupport::mensagens(),
                  c.aviso ? QStringList{commercial::MensagemExportacaoIncompleta()} : QStringList{})
            << c.local;
        EXPECT_EQ(exportacao(73), QString::fromLatin1(c.gravado));
    }
}

TEST_F(DadosTransporteTela, ExportDetailsOfAClosedOperationAreOnlyShown)
{
    auto d = abreDialogo<TfrmDetalhesExportacao>("iidNFComercio", 74);
    EXPECT_EQ(d->lkEstadoEmbarque->currentText(), QStringLiteral("SAO PAULO"));
    EXPECT_FALSE(d->lkEstadoEmbarque->isEnabled());
    EXPECT_EQ(d->mskLocalEmbarque->focusPolicy(), Qt::NoFocus);
    foto(*d, "detalhes-exportacao");
    testsupport::execute({"update MOV_NF_COMERCIO set DS_LOCAL_EMBARQUE = 'ITAJAI' where ID_NF_COMERCIO = 74"});
    shared::mainConnection().IBTransaction.commit();
    d->BitBtn1->click();
    EXPECT_EQ(exportacao(74), QStringLiteral("SP|ITAJAI|NULL")) << "closing wrote nothing";
}

TEST_F(DadosTransporteTela, TheSerialNumberIsSavedByEscAndKeptByFechar)
{
    auto d = abreDialogo<TfrmAlterarSerieDetalhesTecnicos>("id_nf_comercio_serie", 7301);
    EXPECT_EQ(d->edtNoSerie->text(), QStringLiteral("OLD"));
    d->edtNoSerie->clear();
    QTest::keyClicks(d->edtNoSerie, QStringLiteral("sn-77a"));
    EXPECT_EQ(d->edtNoSerie->text(), QStringLiteral("SN-77A"));
    QTest::keyClick(d->edtNoSerie, Qt::Key_Escape);
    EXPECT_FALSE(d->isVisible());
    EXPECT_EQ(readValue(QStringLiteral("select no_serie from mov_nf_comercio_serie where id_nf_comercio_serie = 7301")),
              QStringLiteral("SN-77A"));
    d = abreDialogo<TfrmAlterarSerieDetalhesTecnicos>("id_nf_comercio_serie", 7301);
    QTest::keyClicks(d->edtNoSerie, QStringLiteral("X"));
    d->BitBtn1->click();
    EXPECT_EQ(readValue(QStringLiteral("select no_serie from mov_nf_comercio_serie where id_nf_comercio_serie = 7301")),
              QStringLiteral("SN-77A"));
}

TEST_F(DadosTransporteTela, TheCarrierAndPlateAreCorrectedWithALogOfTheCarrier)
{
    shared::setPersonSearchLauncher([](const QString&) { return 0; });  // the search given up
    auto d = abreDialogo<TfrmAlterarPlacaVeiculoNF>("it_idNfComercio", 75);
    d->setProperty("it_iidTransportadorAntigo", 6);
    EXPECT_EQ(d->edtTransportador->text(), QStringLiteral("TRANSP"));
    d->btnPesquisarTransportador->click();
    EXPECT_EQ(d->it_iidTransportador, 6);
    EXPECT_EQ(d->edtTransportador->text(), QStringLiteral("TRANSP"));
    foto(*d, "placa-veiculo");

    // Plates: typed in lower case, stored in capitals; 6 characters and
    // unknown states refused, naming the field.
    const struct {
        const char* placa;
        const char* uf;
        const char* mensagem;
    } recusas[] = {{"abc123", "SP", "Placa inválida"}, {"ABC1D23", "XX", "UF da placa inválida"}};
    for (const auto& r : recusas) {
        Script::clearShown();
        d->mskPlacaVeiculo->setText(QString::fromLatin1(r.placa));
        d->mskUFPlaca->setText(QString::fromLatin1(r.uf));
        d->btnOk->click();
        EXPECT_TRUE(d->isVisible());
        EXPECT_EQ(testsupport::mensagens(), QStringList{QString::fromUtf8(r.mensagem)});
    }
    // The carrier unchanged: plate and state written, no log.
    d->mskPlacaVeiculo->clear();
    d->mskPlacaVeiculo->setFocus();
    QTest::keyClicks(d->mskPlacaVeiculo, QStringLiteral("abc1d23"));
    d->mskUFPlaca->setText(QStringLiteral("pr"));
    d->btnOk->click();
    EXPECT_FALSE(d->isVisible());
    EXPECT_EQ(readValue(QStringLiteral("select ds_placa_veiculo || ds_uf_placa || id_transportadora from mov_nf_comercio"
                                       " where id_nf_comercio = 75")),
              QStringLiteral("ABC1D23PR6"));
    EXPECT_EQ(readValue(QStringLiteral("select count(*) from mov_log_controle")), QStringLiteral("0"));

    // "Apagar Transportador": no carrier, event 62 with the old one.
    d = abreDialogo<TfrmAlterarPlacaVeiculoNF>("it_idNfComercio", 75);
    d->setProperty("it_iidTransportadorAntigo", 6);
    d->btnApagarTransportador->click();
    EXPECT_TRUE(d->edtTransportador->text().isEmpty());
    d->mskPlacaVeiculo->clear();
    d->mskUFPlaca->clear();
    d->btnOk->click();
    EXPECT_EQ(readValue(QStringLiteral("select coalesce(ds_placa_veiculo, 'NULL') || coalesce(id_transportadora, 0)"
                                       " from mov_nf_comercio where id_nf_comercio = 75")),
              QStringLiteral("NULL0"));
    EXPECT_EQ(readValue(QStringLiteral("select id_log_evento || ':' || id_antigo_conteudo || ':' ||"
                                       " coalesce(id_novo_conteudo, 0) || ':' || id_log_registro from mov_log_controle")),
              QStringLiteral("62:6:0:75"));
}

// --- indirect expenses, supplier pending entries, price options ------------------------------------

// Operation 76 (open purchase) with lines of products 1 (60,00) and 2
// (40,00), total 100,00. Supplier 8's documents: 80 and 81 waiting for goods
// (100,00 and 50,00), 82 an entry. Price tables of product 1: "ATIVA"
// 10,3333, "VENCIDA" (ended yesterday), "RESTRITA" (for accredited users);
// user 7 without access to restricted tables.
class CustosPrecosTela : public DialogosSatelites {
protected:
    void SetUp() override
    {
        DialogosSatelites::SetUp();
        const QString ontem = shared::hoje().addDays(-1).toString(Qt::ISODate);
        testsupport::execute({
            "update or insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_NAT_OPERACAO,"
            " ID_DESTINATARIO_REMETENTE, ID_ST_NF, DT_EMISSAO, DS_SERIE_NF, NR_NOTA_FISCAL, VL_TOTAL_NF, ID_TP_MOV_ESTOQUE)"
            " values (76, 1, 10, 8, 1, '2025-03-10', 'A', 76, 100, 1) matching (ID_NF_COMERCIO)",
            "update or insert into MOV_NF_COMERCIO_ITEM (ID_NF_COMERCIO_ITEM, ID_NF_COMERCIO, ID_PRODUTO, NM_PRODUTO,"
            " QT_PRODUTO, PO_COMISSAO, VL_TOTAL_AJUSTADO, NO_ITEM) values (761, 76, 1, 'PARAFUSO', 1, 0, 60, 1)"
            " matching (ID_NF_COMERCIO_ITEM)",
            "update or insert into MOV_NF_COMERCIO_ITEM (ID_NF_COMERCIO_ITEM, ID_NF_COMERCIO, ID_PRODUTO, NM_PRODUTO,"
            " QT_PRODUTO, PO_COMISSAO, VL_TOTAL_AJUSTADO, NO_ITEM) values (762, 76, 2, 'PORCA', 1, 0, 40, 2)"
            " matching (ID_NF_COMERCIO_ITEM)",
            "delete from MOV_NF_COMERCIO_DESPESA",
            "update or insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_NAT_OPERACAO,"
            " ID_DESTINATARIO_REMETENTE, ID_ST_NF, DT_EMISSAO, DS_SERIE_NF, NR_NOTA_FISCAL, VL_TOTAL_NF,"
            " ID_TP_MOV_ESTOQUE, DS_NOSSO_PEDIDO) values (80, 1, 10, 8, 3, '2025-02-01', 'P', 80, 100, 3, 'PED-80')"
            " matching (ID_NF_COMERCIO)",
            "update or insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_NAT_OPERACAO,"
            " ID_DESTINATARIO_REMETENTE, ID_ST_NF, DT_EMISSAO, DS_SERIE_NF, NR_NOTA_FISCAL, VL_TOTAL_NF,"
            " ID_TP_MOV_ESTOQUE) values (81, 1, 10, 8, 3, '2025-02-05', 'P', 81, 50, 3) matching (ID_NF_COMERCIO)",
            "update or insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_NAT_OPERACAO,"
            " ID_DESTINATARIO_REMETENTE, ID_ST_NF, DT_EMISSAO, DS_SERIE_NF, NR_NOTA_FISCAL, VL_TOTAL_NF,"
            " ID_TP_MOV_ESTOQUE) values (82, 1, 10, 8, 3, '2025-02-06', 'P', 82, 70, 1) matching (ID_NF_COMERCIO)",
            "update CAD_PRODUTO set VL_ATACADO = 9, VL_VENDA = 12 where ID_PRODUTO = 1",
            "update or insert into SIS_GR_USUARIO (ID_GR_USUARIO, NM_GR_USUARIO) values (5, 'COMPRAS')"
            " matching (ID_GR_USUARIO)",
            "update or insert into SIS_USUARIO (ID_USUARIO, NM_USUARIO, ID_GR_USUARIO, NM_ACESSO,"
            " ST_PERMITIR_ACESSO_TAB_PRECO) values (7, 'Ana', 5, 'ANA', 'N') matching (ID_USUARIO)",
            "update or insert into TAB_TABELA_PRECO (ID_TABELA_PRECO, DS_TABELA_PRECO, ST_TABELA_ATIVA)"
            " values (1, 'ATIVA', 'S') matching (ID_TABELA_PRECO)",
            QStringLiteral("update or insert into TAB_TABELA_PRECO (ID_TABELA_PRECO, DS_TABELA_PRECO, ST_TABELA_ATIVA,"
                           " DT_VALIDADE_FINAL) values (2, 'VENCIDA', 'S', '%1') matching (ID_TABELA_PRECO)")
                .arg(ontem),
            "update or insert into TAB_TABELA_PRECO (ID_TABELA_PRECO, DS_TABELA_PRECO, ST_TABELA_ATIVA,"
            " ST_RESTRITO_USER_CREDENCIADO) values (3, 'RESTRITA', 'S', 'S') matching (ID_TABELA_PRECO)",
            "update or insert into TAB_PRECO_TABELA (ID_PRECO_TABELA, ID_TABELA_PRECO, ID_PRODUTO, VL_PRECO, ST_ATIVO)"
            " values (1, 1, 1, 10.3333, 'S') matching (ID_PRECO_TABELA)",
            "update or insert into TAB_PRECO_TABELA (ID_PRECO_TABELA, ID_TABELA_PRECO, ID_PRODUTO, VL_PRECO, ST_ATIVO)"
            " values (2, 2, 1, 8, 'S') matching (ID_PRECO_TABELA)",
            "update or insert into TAB_PRECO_TABELA (ID_PRECO_TABELA, ID_TABELA_PRECO, ID_PRODUTO, VL_PRECO, ST_ATIVO)"
            " values (3, 3, 1, 7, 'S') matching (ID_PRECO_TABELA)",
        });
        shared::mainConnection().IBTransaction.commit();
    }
    static QString custos()
    {
        return readValue(QStringLiteral("select list(cast(vl_custo_real as numeric(18,2)), ' ') from"
                                        " (select vl_custo_real from mov_nf_comercio_item where id_nf_comercio = 76"
                                        " order by no_item)"));
    }
};

TEST_F(CustosPrecosTela, AnIndirectExpenseWithoutProductCountsForAllLines)
{
    auto d = std::make_unique<TfrmCadastroDespesasNF>(mw.get());
    d->setProperty("iidNfComercio", 76);
    d->grupoUsuario = -1;
    d->setWindowModality(Qt::ApplicationModal);
    d->show();
    QApplication::processEvents();
    EXPECT_EQ(d->lkProduto->itemText(0), QStringLiteral("<TODOS>"));
    EXPECT_EQ(d->lkProduto->count(), 3);
    // Required fields, each named.
    d->edtData->clear();
    d->btnSalvar->click();
    EXPECT_EQ(testsupport::mensagens(), QStringList{QStringLiteral("O campo Descrição da Despesa é obrigatório.")});
    d->edtDescricao->setText(QStringLiteral("Frete do fornecedor"));
    d->edtValor->setText(QStringLiteral("10,00"));
    d->edtData->setText(QStringLiteral("12/03/2025"));
    d->btnSalvar->click();
    EXPECT_EQ(readValue(QStringLiteral("select coalesce(id_produto, 0) || ' ' || vl_despesa || ' ' || st_incluir_valor"
                                       " from mov_nf_comercio_despesa where id_nf_comercio = 76")),
              QStringLiteral("0 10.00 N"));
    foto(*d, "despesas-indiretas");
    QTest::keyClick(d->edtDescricao, Qt::Key_Escape);
    EXPECT_FALSE(d->isVisible());
    // 60 + 6 and 40 + 4: the expense shared by the lines' totals.
    EXPECT_EQ(custos(), QStringLiteral("66.00 44.00"));
}

// The group's rights over the register: group 5 may only change, so it can
// neither insert nor delete an expense; granted the insert, it inserts.
TEST_F(CustosPrecosTela, IndirectExpensesFollowTheGroupsRights)
{
    testsupport::execute({
        "insert into MOV_NF_COMERCIO_DESPESA (ID_NF_COMERCIO_DESPESA, ID_NF_COMERCIO, DS_DESPESA, VL_DESPESA, DT_DESPESA,"
        " ST_INCLUIR_VALOR) values (7601, 76, 'Seguro', 5, '2025-03-10', 'N')",
    });
    auto concede = [](int id, const char* componente) {
        testsupport::execute({QStringLiteral("insert into SIS_EVENTO_AUTORIZADO (ID_EVENTO_AUTORIZADO, ID_GR_USUARIO, ID_COMPONENTE)"
                                             " select %1, 5, sc.ID_COMPONENTE from SIS_COMPONENTE sc join SIS_FORMULARIO sf on"
                                             " sf.ID_FORM = sc.ID_FORM where sf.NM_FORM = 'frmCadastroDespesasNF' and"
                                             " sc.NM_COMPONENTE = '%2'")
                                  .arg(id)
                                  .arg(QLatin1String(componente))});
        shared::mainConnection().IBTransaction.commit();
        shared::mainConnection().IBT_Gen.commitRetaining();
    };
    // Shown to the support user, the register enters the catalogue with its
    // standard operations.
    const int usuario = mw->codusuario;
    mw->codusuario = shell::kUsuarioSuporte;
    {
        auto suporte = std::make_unique<TfrmCadastroDespesasNF>(mw.get());
        suporte->setProperty("iidNfComercio", 76);
        suporte->grupoUsuario = -1;
        suporte->show();
        QApplication::processEvents();
    }
    mw->codusuario = usuario;
    concede(-9061, "cpfAlterar");
    ASSERT_EQ(readValue(QStringLiteral("select count(*) from SIS_EVENTO_AUTORIZADO where ID_EVENTO_AUTORIZADO = -9061")),
              QStringLiteral("1"))
        << "the standard operations are not in the rights catalogue";
    auto abre = [this] {
        auto d = std::make_unique<TfrmCadastroDespesasNF>(mw.get());
        d->setProperty("iidNfComercio", 76);
        d->grupoUsuario = 5;
        d->show();
        QApplication::processEvents();
        return d;
    };
    {
        auto d = abre();
        ASSERT_EQ(d->grdDespesas->rowCount(), 1);
        EXPECT_FALSE(d->btnIncluir->isEnabled());
        EXPECT_FALSE(d->btnExcluir->isEnabled());
        EXPECT_TRUE(d->btnSalvar->isEnabled());  // the row shown may be changed
        d->edtValor->setText(QStringLiteral("7,00"));
        EXPECT_TRUE(d->Salvar());
        EXPECT_EQ(readValue(QStringLiteral("select vl_despesa from mov_nf_comercio_despesa where id_nf_comercio_despesa = 7601")),
                  QStringLiteral("7"));
        d->Incluir();
        EXPECT_EQ(testsupport::mensagens().value(0), QStringLiteral("Usuário sem permissão para Inserir !"));
    }
    concede(-9062, "cpfIncluir");
    {
        auto d = abre();
        EXPECT_TRUE(d->btnIncluir->isEnabled());
        d->Incluir();
        EXPECT_TRUE(d->btnSalvar->isEnabled());
        d->edtDescricao->setText(QStringLiteral("Frete"));
        d->edtValor->setText(QStringLiteral("3,00"));
        EXPECT_TRUE(d->Salvar());
        EXPECT_EQ(readValue(QStringLiteral("select count(*) from mov_nf_comercio_despesa where id_nf_comercio = 76")),
                  QStringLiteral("2"));
        EXPECT_FALSE(d->btnExcluir->isEnabled());
    }
    testsupport::execute({QStringLiteral("delete from SIS_EVENTO_AUTORIZADO where ID_EVENTO_AUTORIZADO in (-9061, -9062)")});
    shared::mainConnection().IBTransaction.commit();
}

TEST_F(CustosPrecosTela, PendingEntriesAreMarkedAndTakenOut)
{
    auto d = std::make_unique<TfrmEntradaPendenteFornecedor>(mw.get());
    d->setProperty("it_iDestinatarioRemetente", 8);
    d->setWindowModality(Qt::ApplicationModal);
    d->show();
    QApplication::processEvents();
    ASSERT_EQ(d->grdDocumentos->rowCount(), 2);
    EXPECT_EQ(d->grdDocumentos->item(0, 6)->text(), QStringLiteral("PED-80"));
    EXPECT_FALSE(d->btnCancelarPendencia->isEnabled());
    d->grdDocumentos->setFocus();
    QTest::keyClick(d->grdDocumentos, Qt::Key_Space);  // marks the first
    EXPECT_EQ(d->ceQtdeMarcado->text(), QStringLiteral("1"));
    EXPECT_EQ(d->ceValorTotalMarcado->text(), QStringLiteral("100,00"));
    EXPECT_TRUE(d->btnCancelarPendencia->isEnabled());
    d->marca(0);  // unmarked: back to 0
    EXPECT_EQ(d->qtdeMarcada(), 0);
    EXPECT_EQ(d->ceValorTotalMarcado->text(), QStringLiteral("0,00"));
    EXPECT_FALSE(d->btnCancelarPendencia->isEnabled());
    d->marca(0);
    d->marca(1);
    EXPECT_EQ(d->ceValorTotalMarcado->text(), QStringLiteral("150,00"));
    foto(*d, "entradas-pendentes");
    d->btnCancelarPendencia->click();
    EXPECT_FALSE(d->isVisible());
    EXPECT_EQ(readValue(QStringLiteral("select list(id_nf_comercio || ':' || id_tp_mov_estoque, ' ') from"
                                       " (select id_nf_comercio, id_tp_mov_estoque from mov_nf_comercio"
                                       " where id_nf_comercio between 80 and 82 order by id_nf_comercio)")),
              QStringLiteral("80:5 81:5 82:1"));
    // Nothing left to offer at the next Calcular.
    EXPECT_EQ(finance::ContaEntradasPendentesFornecedor(shared::mainConnection().IBTransaction, 8), 0);
}

// A group without any right of its own on the dialog takes the pending
// entries out as the administrators do: the dialog asks for none.
TEST_F(CustosPrecosTela, AnyGroupTakesPendingEntriesOut)
{
    const int grupo = mw->grupousuario;
    mw->grupousuario = 5;
    auto d = std::make_unique<TfrmEntradaPendenteFornecedor>(mw.get());
    d->setProperty("it_iDestinatarioRemetente", 8);
    d->show();
    QApplication::processEvents();
    mw->grupousuario = grupo;
    d->marca(0);
    ASSERT_TRUE(d->btnCancelarPendencia->isEnabled());
    d->btnCancelarPendencia->click();
    EXPECT_FALSE(d->isVisible());
    EXPECT_EQ(readValue(QStringLiteral("select id_tp_mov_estoque from mov_nf_comercio where id_nf_comercio = 80")),
              QStringLiteral("5"));
    // A supplier without pending documents is told so.
    Script::clearShown();
    auto vazio = std::make_unique<TfrmEntradaPendenteFornecedor>(mw.get());
    vazio->setProperty("it_iDestinatarioRemetente", 2);
    EXPECT_FALSE(vazio->carrega());
    EXPECT_EQ(testsupport::mensagens(), QStringList{QStringLiteral("Nenhum Registro Encontrado!")});
}

TEST_F(CustosPrecosTela, PriceOptionsOfferTheTablesTheUserMaySee)
{
    std::vector<platform::Decimal> escolhidos;
    const auto abre = [&](int produto, int situacao) {
        auto d = std::make_unique<TfrmOpcoesPrecoOperacaoComercial>(mw.get());
        d->gravaPreco = [&](platform::Decimal p) { escolhidos.push_back(p); };
        d->pc_CarregaRegistros(produto, 7, situacao);
        d->show();
        QApplication::processEvents();
        return d;
    };
    auto d = abre(1, 1);
    ASSERT_EQ(d->grdPrecos->rowCount(), 1) << "expired and restricted tables are not listed";
    EXPECT_EQ(d->grdPrecos->item(0, 0)->text(), QStringLiteral("ATIVA"));
    EXPECT_EQ(d->ceValorPrecoAtacado->text(), QStringLiteral("9,00"));
    foto(*d, "opcoes-preco");
    d->btnConfirmar->click();
    EXPECT_FALSE(d->isVisible());
    ASSERT_EQ(escolhidos.size(), 1u);
    EXPECT_EQ(escolhidos[0], platform::Decimal::fromSql(QStringLiteral("10.3333")));
    EXPECT_EQ(commercial::TotalPrecoEscolhido(escolhidos[0], platform::Decimal(3)),
              platform::Decimal::fromSql(QStringLiteral("30.9999")));
    abre(1, 1)->btnPrecoVarejo->click();
    EXPECT_EQ(escolhidos.back(), platform::Decimal(12));

    // No table rows: "Confirmar" only closes; the fixed prices still serve.
    escolhidos.clear();
    d = abre(2, 6);
    d->btnConfirmar->click();
    EXPECT_FALSE(d->isVisible());
    EXPECT_TRUE(escolhidos.empty());
    // An operation no longer open shows the prices, every choice disabled.
    d = abre(1, 3);
    EXPECT_FALSE(d->btnPrecoAtacado->isEnabled());
    EXPECT_FALSE(d->btnPrecoVarejo->isEnabled());
    EXPECT_FALSE(d->btnConfirmar->isEnabled());
}

}  // namespace
