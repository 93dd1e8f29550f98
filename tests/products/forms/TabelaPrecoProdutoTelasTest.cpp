#include "data/UnDmProdutos.h"
#include "shared/UnDatas.h"
#include "data/UndmLookUp.h"
#include "platform/core/Messages.h"
#include "platform/db/DataSet.h"
#include "products/UnRegrasTabelaPreco.h"
#include "products/forms/ProductsForms.h"
#include "products/forms/UnFaixaPrecoConsulta.h"
#include "products/forms/UnTabelaPrecoProduto.h"
#include "shared/UnNumeros.h"
#include "shared/MainConnection.h"
#include "support/forms/ScreenSuite.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTabWidget>
#include <QToolButton>
#include <QValidator>
#include <gtest/gtest.h>

namespace {

using platform::db::DataSetState;
using platform::ui::Script;

QString umProduto(const QString& sql)
{
    auto& c = shared::mainConnection();
    platform::db::Transaction tr(&c.IBDezeridi);
    platform::db::Query q(&c.IBDezeridi, &tr);
    q.setSql(sql);
    q.open();
    const QString v = q.eof() || q.field(0).isNull() ? QString() : q.field(0).asString().trimmed();
    q.close();
    tr.commit();
    return v;
}

// Table 71 "VAREJO" (in use) and 72 "ANTIGA" (not); product 73 with base
// price 100. Row 74: table 71, product 73, price 120 set from base 80,
// expired yesterday; row 75: table 72, product 73, price 130 from base 100,
// valid until today. Renewal period 30 days; no value mask.
class TabelaPrecoProdutoTelas : public testsupport::ScreenSuite {
protected:
    QString nomePasta() const override { return QStringLiteral("preco-produto-telas"); }

    static void SetUpTestSuite()
    {
        ScreenSuite::SetUpTestSuite();
        testsupport::execute({
            "insert into TAB_TABELA_PRECO (ID_TABELA_PRECO, DS_TABELA_PRECO, ST_TABELA_ATIVA) values (71, 'VAREJO', 'S')",
            "insert into TAB_TABELA_PRECO (ID_TABELA_PRECO, DS_TABELA_PRECO, ST_TABELA_ATIVA) values (72, 'ANTIGA', 'N')",
            "insert into CAD_PRODUTO (ID_PRODUTO, CD_PRODUTO, NM_PRODUTO, DS_UNIDADE, VL_PRECO_BASE) "
            "values (73, 'P-73', 'Arruela', 'UN', 100)",
            "update TAB_PARAMETRO set PZ_ATUALIZA_PRECO = 30, FM_MASCARA_VALOR = null where ID_PARAMETRO = 1",
        });
        shared::mainConnection().IBTransaction.commit();
    }
    void SetUp() override
    {
        ScreenSuite::SetUp();
        // Each test starts from the same two prices.
        testsupport::execute({
            "delete from TAB_PRECO_TABELA",
            "insert into TAB_PRECO_TABELA (ID_PRECO_TABELA, ID_TABELA_PRECO, ID_PRODUTO, VL_PRECO, ST_ATIVO, DT_VALIDADE_PRECO, "
            "DT_ULTIMO_REAJUSTE, VL_PRECO_BASE) values (74, 71, 73, 120, 'S', current_date - 1, current_timestamp - 40, 80)",
            "insert into TAB_PRECO_TABELA (ID_PRECO_TABELA, ID_TABELA_PRECO, ID_PRODUTO, VL_PRECO, ST_ATIVO, DT_VALIDADE_PRECO, "
            "DT_ULTIMO_REAJUSTE, VL_PRECO_BASE) values (75, 72, 73, 130, 'S', current_date, current_timestamp - 40, 100)",
        });
        shared::mainConnection().IBTransaction.commit();
        products::forms::installProductsForms();
        dmLookUp = new TdmLookUp;
        dmProdutos = new TdmProdutos;
        products::InstalaRegrasTabelaPreco(*dmProdutos);
        mostra();
        mw->ProcuraRegistro = QStringLiteral("ID_PRECO_TABELA,74");
        tela = qobject_cast<TfrmTabelaPrecoProduto*>(abre(QStringLiteral("TfrmTabelaPrecoProduto"), "FICHA"));
        ASSERT_NE(tela, nullptr);
        ASSERT_EQ(linhas().fieldValue(QStringLiteral("ID_PRECO_TABELA")).toInt(), 74);
    }
    void TearDown() override
    {
        ScreenSuite::TearDown();
        delete dmProdutos;
        dmProdutos = nullptr;
        delete dmLookUp;
        dmLookUp = nullptr;
    }
    static platform::db::DataSet& linhas() { return dmProdutos->IBQ_Tabela_Preco_Produto; }
    static QString diasDeValidade(int id)
    {
        return umProduto(QStringLiteral("select DT_VALIDADE_PRECO - current_date from TAB_PRECO_TABELA where ID_PRECO_TABELA = ") +
                  QString::number(id));
    }

    TfrmTabelaPrecoProduto* tela = nullptr;
};

TEST_F(TabelaPrecoProdutoTelas, PrimeiraPaginaMostraValidadeERecusaDuplicarSemPreco)
{
    EXPECT_EQ(tela->windowTitle(), QStringLiteral("Preços de Produtos - P-73 - Arruela"));
    EXPECT_EQ(tela->edtCodigoProduto->text(), QStringLiteral("P-73"));
    EXPECT_EQ(tela->lblValidadePreco->text(), QStringLiteral("(Venceu a 1 dias)"));
    EXPECT_TRUE(tela->lblValidadePreco->styleSheet().contains(QStringLiteral("red")));

    // A price emptied is refused by the save that comes before the copy.
    tela->edtPreco->setText(QString());
    emit tela->edtPreco->textEdited(QString());
    clica(tela->btnDuplicarPreco);
    EXPECT_TRUE(testsupport::mensagens().contains(QStringLiteral("Preço do produto é obrigatório")))
        << testsupport::mensagens().join(QLatin1Char('|')).toStdString();
    EXPECT_NE(linhas().state(), DataSetState::Insert);
    clica(mw->bttCancelar);
    EXPECT_EQ(umProduto(QStringLiteral("select count(*) from TAB_PRECO_TABELA")), QStringLiteral("2"));

    // A copy waits in insert with the row's values; an unsaved row copies nothing.
    Script::clearShown();
    clica(tela->btnDuplicarPreco);
    EXPECT_TRUE(testsupport::mensagens().contains(QStringLiteral("Duplicação Realizada com Sucesso!")));
    ASSERT_EQ(linhas().state(), DataSetState::Insert);
    EXPECT_EQ(tela->lkTabelaPreco->currentData().toInt(), 71);
    EXPECT_EQ(linhas().fieldValue(QStringLiteral("ID_PRODUTO")).toInt(), 73);
    Script::clearShown();
    clica(tela->btnDuplicarPreco);
    EXPECT_TRUE(testsupport::mensagens().isEmpty());
    clica(mw->bttCancelar);
}

TEST_F(TabelaPrecoProdutoTelas, RenovaUmPrecoEDepoisOLote)
{
    tela->pcFicha->setCurrentWidget(tela->tbsValidade);
    EXPECT_TRUE(mw->bttIncluir->isHidden());
    EXPECT_EQ(tela->lblSituacaoPreco->text(), QStringLiteral("Situação do Preço: Expirou a 0 dias"));
    EXPECT_EQ(tela->btnRenovarValidade->text(), QStringLiteral("Validar este preço por mais 30 dias"));
    ASSERT_TRUE(tela->btnRenovarValidade->isEnabled());
    EXPECT_EQ(tela->dtValidarAteDia->date(), shared::hoje().addDays(30));
    clica(tela->btnRenovarValidade);
    EXPECT_EQ(diasDeValidade(74), QStringLiteral("30"));
    EXPECT_EQ(tela->lblSituacaoPreco->text(), QStringLiteral("Situação do Preço: Válido por mais 30 dias"));

    // Every price of the product, listed from the first page, valid until
    // the day chosen.
    tela->pcFicha->setCurrentIndex(0);
    EXPECT_FALSE(mw->bttIncluir->isHidden());
    clica(tela->btnPesquisarTabelasProduto);
    EXPECT_EQ(mw->sFichaTabela, QStringLiteral("T"));
    EXPECT_EQ(linhas().recordCount(), 2);
    EXPECT_EQ(tela->lblQtdeAtualizarValidade->text(), QStringLiteral("Atualizar a validade deste lote de 2 preços"));
    tela->pcFicha->setCurrentWidget(tela->tbsValidade);
    tela->dtValidarAteDia->setDate(shared::hoje().addDays(60));
    Script::clearShown();
    clica(tela->btnValidarLotePreco);
    EXPECT_TRUE(testsupport::mensagens().contains(QStringLiteral("Lote de preço validado com sucesso")));
    EXPECT_EQ(diasDeValidade(74), QStringLiteral("60"));
    EXPECT_EQ(diasDeValidade(75), QStringLiteral("60"));
    EXPECT_EQ(umProduto(QStringLiteral("select VL_PRECO from TAB_PRECO_TABELA where ID_PRECO_TABELA = 75")), QStringLiteral("130"));
}

TEST_F(TabelaPrecoProdutoTelas, ReajusteSugeridoRecusadoEDepoisAplicado)
{
    tela->pcFicha->setCurrentWidget(tela->tbsControle);
    EXPECT_EQ(tela->cePrecoBaseAtual->text(), QStringLiteral("100,0000"));
    EXPECT_EQ(tela->ceVariacaoPrecoBaseAtual->text(), QStringLiteral("20,00"));
    EXPECT_FALSE(tela->ceVariacaoPrecoBaseAtual->isHidden());
    EXPECT_EQ(tela->ceMargemBrutaUtilizada->text(), QStringLiteral("33,33"));
    EXPECT_EQ(tela->ceNovoPrecoSugerido->text(), QStringLiteral("144,0000"));
    EXPECT_EQ(tela->edUltReajuste->text(), QStringLiteral("40"));
    ASSERT_TRUE(tela->btnAtualizarPrecoProduto->isEnabled());

    responde(platform::ui::No);
    clica(tela->btnAtualizarPrecoProduto);
    EXPECT_EQ(umProduto(QStringLiteral("select VL_PRECO from TAB_PRECO_TABELA where ID_PRECO_TABELA = 74")), QStringLiteral("120"));

    responde(platform::ui::Yes);
    clica(tela->btnAtualizarPrecoProduto);
    EXPECT_TRUE(testsupport::mensagens().contains(QStringLiteral("O Preço do Produto foi atualizado com sucesso")));
    EXPECT_EQ(umProduto(QStringLiteral("select VL_PRECO from TAB_PRECO_TABELA where ID_PRECO_TABELA = 74")), QStringLiteral("144"));
    EXPECT_EQ(umProduto(QStringLiteral("select VL_ULTIMO_PRECO from TAB_PRECO_TABELA where ID_PRECO_TABELA = 74")),
              QStringLiteral("120"));
    EXPECT_EQ(diasDeValidade(74), QStringLiteral("30"));
    EXPECT_EQ(tela->edVlrUltReajuste->text(), QStringLiteral("20,00"));
    EXPECT_EQ(tela->edUltReajuste->text(), QStringLiteral("0"));
    EXPECT_TRUE(tela->ceVariacaoPrecoBaseAtual->isHidden());
}

TEST_F(TabelaPrecoProdutoTelas, PesquisaDePrecosVaiParaAGrade)
{
    tela->pcFicha->setCurrentIndex(3);
    EXPECT_TRUE(tela->chkApenasTabelasAtivas->isChecked());
    EXPECT_FALSE(tela->chkPrecoForaValidade->isChecked());
    EXPECT_EQ(tela->ceQtdeDiasSemReajuste->value(), 30);
    EXPECT_EQ(tela->ceQtdeDiasAtualizacaoPrecoBase->value(), 1);
    EXPECT_TRUE(tela->lblLegendaSugestaoSemReajsute->text().startsWith(QStringLiteral("(Sugestão = 30 dias, Máximo = ")));

    // Expired by tomorrow, in any table: both rows.
    tela->chkApenasTabelasAtivas->setChecked(false);
    tela->chkPrecoForaValidade->setChecked(true);
    tela->dtPrecoForaValidade->setDate(shared::hoje().addDays(1));
    clica(tela->btnPesquisarPrecos);
    EXPECT_EQ(mw->sFichaTabela, QStringLiteral("T"));
    EXPECT_EQ(linhas().recordCount(), 2);

    // Base price moved more than 19,5%, tables in use only: row 74.
    mw->bttFichaClick();
    tela->chkPrecoForaValidade->setChecked(false);
    tela->chkApenasTabelasAtivas->setChecked(true);
    tela->chkVariacaoPrecoBase->setChecked(true);
    tela->cePoVariacaoPrecoBase->setText(QStringLiteral("19,5"));
    clica(tela->btnPesquisarPrecos);
    ASSERT_EQ(linhas().recordCount(), 1);
    EXPECT_EQ(linhas().fieldValue(QStringLiteral("ID_PRECO_TABELA")).toInt(), 74);

    // Text that is not a percentage never reaches the search.
    tela->cePoVariacaoPrecoBase->setText(QStringLiteral("0,000"));
    const QValidator* v = tela->cePoVariacaoPrecoBase->validator();
    ASSERT_NE(v, nullptr);
    for (QString t : {QStringLiteral("1') or 1=1 --"), QStringLiteral("1e5"), QStringLiteral("12,3456"), QStringLiteral("-5")}) {
        int pos = 0;
        EXPECT_EQ(v->validate(t, pos), QValidator::Invalid) << t.toStdString();
    }
    QString bom = QStringLiteral("1.234,567");
    int pos = 0;
    EXPECT_EQ(v->validate(bom, pos), QValidator::Acceptable);
}

TEST_F(TabelaPrecoProdutoTelas, ConsultaDePrecosMostraOPrecoComAMascaraDeValor)
{
    testsupport::execute({"update TAB_PRECO_TABELA set VL_PRECO = 3.3333 where ID_PRECO_TABELA = 74"});
    shared::mainConnection().IBTransaction.commit();
    const QString antes = shared::displayMasks().sMascaraValor;
    shared::displayMasks().sMascaraValor = QStringLiteral("#,##0.0000");
    auto* consulta = qobject_cast<TfrmConsultarPrecoProduto*>(abre(QStringLiteral("TfrmConsultarPrecoProduto"), "FICHA"));
    ASSERT_NE(consulta, nullptr);
    consulta->pc_CarregaRegistros(73);
    shared::displayMasks().sMascaraValor = antes;
    ASSERT_EQ(consulta->grdPrecos->rowCount(), 1);
    EXPECT_EQ(consulta->grdPrecos->item(0, 0)->text(), QStringLiteral("VAREJO"));
    EXPECT_EQ(consulta->grdPrecos->item(0, 1)->text(), QStringLiteral("3,3333"));
    // The product's internal code and unit beside the list.
    EXPECT_EQ(consulta->lblCodigoInterno->text(), testsupport::readValue(QStringLiteral(
                                                      "select trim(CD_PRODUTO) from CAD_PRODUTO where ID_PRODUTO = 73")));
    EXPECT_FALSE(consulta->lblCodigoInterno->text().isEmpty());
}

}  // namespace
