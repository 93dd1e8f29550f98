// The operation form's satellite dialogs on a fixture database, each
// opened as its opener opens it (properties set, shown modally).
#include "commercial/UnDespachoImpressao.h"
#include "commercial/forms/UnConfEntradaProduto.h"
#include "commercial/forms/UnDetalhesArmazenagem.h"
#include "shared/MainConnection.h"
#include "NFComercioTelaSuite.h"

#include <QButtonGroup>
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

}  // namespace
