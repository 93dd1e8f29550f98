#include "../EstoqueFixture.h"

#include "stock/forms/UnAtualizaEstoqueProdutos.h"
#include "stock/forms/UnContagemEstoqueTelas.h"
#include "stock/forms/UnPosicaoEstoqueTelas.h"
#include "stock/forms/UnProdutosDuplicados.h"
#include "stock/forms/UnProgressaoAtualizaEstoque.h"
#include "support/forms/ReportOutput.h"
#include "support/PlanilhaLibreOffice.h"
#include "platform/core/Paths.h"
#include "platform/workbook/Workbook.h"
#include "shared/UnDatas.h"
#include "shared/UnFuncaoQuorvel.h"
#include "support/forms/ScreenSuite.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTableWidget>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Company 901; 981 "Arruela" 5 at 2,00 (sold at 5,00), 982 "Bucha" -1.
class PosicaoEstoqueTela : public testsupport::ScreenSuite {
protected:
    QString nomePasta() const override { return QStringLiteral("posicao-estoque-tela"); }
    void SetUp() override
    {
        ScreenSuite::SetUp();
        stock::forms::installStockForms();
        estoque::limpa();
        for (const char* s : {
                 "delete from CAD_PRODUTO where ID_PRODUTO in (981, 982, 983)",
                 "delete from CAD_PESSOA where ID_PESSOA = 901",
                 "insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA, CT_EMPRESA) values (901, 'Beta', 'Beta', 'S')",
                 "insert into CAD_PRODUTO (ID_PRODUTO, CD_PRODUTO, NM_PRODUTO, DS_UNIDADE, VL_VENDA) values (981, 'P81', 'Arruela', 'UN', 5)",
                 "insert into CAD_PRODUTO (ID_PRODUTO, CD_PRODUTO, NM_PRODUTO, DS_UNIDADE, VL_VENDA) values (982, 'P82', 'Bucha', 'UN', 3)",
             })
            estoque::sql(QString::fromUtf8(s));
        estoque::operacao(9801, 901, 1, QDate(2025, 1, 10));
        estoque::linha(9801, 9801, 981, "5", "10");
        estoque::operacao(9802, 901, 2, QDate(2025, 1, 10));
        estoque::linha(9802, 9802, 982, "1", "0");
        estoque::commit();
        mostra();
    }
};

TEST_F(PosicaoEstoqueTela, PrintedPositionReadFromThePdf)
{
    auto* tela = qobject_cast<TfrmParRelPosicaoEstoque*>(abre(QStringLiteral("TfrmParRelPosicaoEstoque")));
    ASSERT_NE(tela, nullptr);
    EXPECT_EQ(tela->cbPrecoCusto->currentText(), QStringLiteral("CUSTO MÉDIO"));
    EXPECT_EQ(tela->cbPrecoVenda->currentText(), QStringLiteral("VAREJO"));
    EXPECT_EQ(tela->LkEmpresa->currentText(), QStringLiteral("<TODAS>"));
    EXPECT_FALSE(tela->lkTabelaPrecoNormal->isEnabled());
    tela->cbPrecoVenda->setCurrentIndex(int(stock::PrecoVenda::TabelaPreco));
    EXPECT_TRUE(tela->lkTabelaPrecoNormal->isEnabled());
    tela->cbPrecoVenda->setCurrentIndex(int(stock::PrecoVenda::Varejo));
    EXPECT_FALSE(tela->lkTabelaPrecoPromocional->isEnabled());
    // The location is typed in upper case.
    QTest::keyClicks(tela->Edt_CodigoLocal, QStringLiteral("a"));
    EXPECT_EQ(tela->Edt_CodigoLocal->text(), QStringLiteral("A"));
    tela->Edt_CodigoLocal->clear();

    // 983 "Cola": 2 at 4,00 with no sale price.
    estoque::sql(QStringLiteral("insert into CAD_PRODUTO (ID_PRODUTO, CD_PRODUTO, NM_PRODUTO, DS_UNIDADE) values (983, 'P83', 'Cola', 'UN')"));
    estoque::operacao(9803, 901, 1, QDate(2025, 1, 10));
    estoque::linha(9803, 9803, 983, "2", "8");
    estoque::commit();

    tela->DateEdit1->setDate(QDate(2025, 6, 30));
    tela->RadioGroup2->setCurrentIndex(int(stock::SituacaoEstoque::Todos));
    TfrmRelPosicaoEstoque* relatorio = tela->ExecutaRelatorio();
    ASSERT_NE(relatorio, nullptr);
    const QString pdf = QDir(pasta).filePath(QStringLiteral("posicao.pdf"));
    relatorio->SalvaPdf(pdf);
    const QString texto = testsupport::pdfText(pdf);
    for (const char* t : {"Relatório da Posição do Estoque", "Data de Referência:", "30/06/2025", "CUSTO MÉDIO", "VAREJO",
                          "Todos", "Arruela", "Bucha", "Total do Grupo:", "Total Geral:", "% Lucro"})
        EXPECT_TRUE(texto.contains(QString::fromUtf8(t))) << t;
    // 5 at 2,00 sold at 5,00: 10,00 and 25,00, margin 150,00; the negative
    // stock prints its unit price and adds nothing.
    // The reference date in the header; the footer keeps the print date.
    EXPECT_TRUE(texto.contains(QRegularExpression(QStringLiteral("Data de Refer\\S+ncia: *30/06/2025")))) << texto.toStdString();
    EXPECT_TRUE(texto.contains(QRegularExpression(QStringLiteral("Data: *") + shared::hoje().toString(QStringLiteral("dd/MM/yyyy")))))
        << texto.toStdString();
    const QString arruela = texto.section(QStringLiteral("Arruela"), 1).section(QLatin1Char('\n'), 0, 0);
    EXPECT_EQ(arruela.simplified(), QStringLiteral("UN 5,000 2,00 10,00 5,00 25,00 150,00")) << arruela.toStdString();
    const QString bucha = texto.section(QStringLiteral("Bucha"), 1).section(QLatin1Char('\n'), 0, 0);
    EXPECT_EQ(bucha.simplified(), QStringLiteral("UN -1,000 0,00 0,00 3,00 0,00 0,00")) << bucha.toStdString();
    const QString cola = texto.section(QStringLiteral("Cola"), 1).section(QLatin1Char('\n'), 0, 0);
    EXPECT_EQ(cola.simplified(), QStringLiteral("UN 2,000 4,00 8,00 0,00 0,00 0,00")) << cola.toStdString();
    // The product with no sale price counts in the cost total but not in
    // the margin, which stays that of the products sold at a price.
    const QString geral = texto.section(QStringLiteral("Total Geral:"), 1).section(QLatin1Char('\n'), 0, 0);
    EXPECT_EQ(geral.simplified(), QStringLiteral("7,000 18,00 25,00 150,00")) << geral.toStdString();

    // Nothing to print: the message, no layout.
    tela->Edt_CodigoLocal->setText(QStringLiteral("ZZ"));
    EXPECT_EQ(tela->ExecutaRelatorio(), nullptr);
    EXPECT_TRUE(testsupport::mensagens().contains(
        QStringLiteral("Não existem dados que atendam as condições para geração deste relatório.")));
}

// A name longer than its column keeps to it: it wraps under itself, the
// unit column holds only the units and the whole name is read in its own
// column.
TEST_F(PosicaoEstoqueTela, ALongNameWrapsInsideItsColumn)
{
    const QString nome = QStringLiteral("PARAFUSO SEXTAVADO ZINCADO M8 X 50 MM ROSCA INTEIRA CLASSE 8.8 CAIXA COM 100");
    estoque::sql(QStringLiteral("update CAD_PRODUTO set NM_PRODUTO = '%1' where ID_PRODUTO = 981").arg(nome));
    estoque::commit();
    auto* tela = qobject_cast<TfrmParRelPosicaoEstoque*>(abre(QStringLiteral("TfrmParRelPosicaoEstoque")));
    ASSERT_NE(tela, nullptr);
    tela->DateEdit1->setDate(QDate(2025, 6, 30));
    tela->RadioGroup2->setCurrentIndex(int(stock::SituacaoEstoque::Todos));
    TfrmRelPosicaoEstoque* relatorio = tela->ExecutaRelatorio();
    ASSERT_NE(relatorio, nullptr);
    const QString pdf = QDir(pasta).filePath(QStringLiteral("posicao-nome-longo.pdf"));
    relatorio->SalvaPdf(pdf);
    // The layout's columns from the left margin (10 mm): the name from
    // 16,5 mm to 63,5 mm, the unit from 64 mm to 73 mm.
    const QString unidades = testsupport::pdfAreaText(pdf, 1, 100 + 640, 0, 90, 2970);
    const QString colunaUnidade = unidades.mid(unidades.indexOf(QStringLiteral("Unid.")));
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^Unid\\.( UN){2,}$")).match(colunaUnidade).hasMatch())
        << unidades.toStdString();
    const QString nomes = testsupport::pdfAreaText(pdf, 1, 100 + 165, 0, 470, 2970);
    EXPECT_TRUE(nomes.contains(nome)) << nomes.toStdString();
    EXPECT_TRUE(nomes.contains(QStringLiteral("Bucha"))) << nomes.toStdString();
}

// "&Gerar Planilha": the same name replaces the file; a cost of
// "<NENHUM>" gives 0 totals and margin; codes keep their zeros; the margin
// formula uses ",".
TEST_F(PosicaoEstoqueTela, WorkbookOfThePositionReadBackByLibreOffice)
{
    estoque::sql(QStringLiteral("update CAD_PRODUTO set CD_PRODUTO = '007', CD_PRODUTO_FAB = '0012', DS_CODIGO_IPI = '00112233',"
                                " VL_COMPRA = 4 where ID_PRODUTO = 981"));
    estoque::commit();
    auto* tela = qobject_cast<TfrmParRelPosicaoEstoque*>(abre(QStringLiteral("TfrmParRelPosicaoEstoque")));
    ASSERT_NE(tela, nullptr);
    tela->DateEdit1->setDate(QDate(2025, 6, 30));
    tela->mskNomeArquivo->setText(QStringLiteral("Posição Teste"));
    const QString caminho = shared::workbookPath(platform::programFolder(), QStringLiteral("Posição Teste"));
    QFile::remove(caminho);

    tela->cbPrecoCusto->setCurrentIndex(int(stock::PrecoCusto::Compra));
    // "Aguarde..." and the gauge show while the rows are written, a step a
    // product, and hide at the end.
    QStringList passos;
    const auto ligacao = QObject::connect(tela->Gauge1, &QProgressBar::valueChanged, tela, [&](int v) {
        passos << QStringLiteral("%1/%2%3").arg(v).arg(tela->Gauge1->maximum())
                      .arg(tela->lblAguarde->isHidden() || tela->Gauge1->isHidden() ? QStringLiteral(" oculto") : QString());
    });
    ASSERT_EQ(tela->ExportaPlanilha(), caminho);
    QObject::disconnect(ligacao);
    ASSERT_FALSE(passos.isEmpty());
    const int produtos = passos.last().section(QLatin1Char('/'), 1).toInt();
    QStringList esperados{QStringLiteral("0/100")};
    for (int i = 1; i <= produtos; ++i)
        esperados << QStringLiteral("%1/%2").arg(i).arg(produtos);
    EXPECT_GT(produtos, 0);
    EXPECT_EQ(passos, esperados);
    EXPECT_TRUE(tela->lblAguarde->isHidden());
    EXPECT_TRUE(tela->Gauge1->isHidden());
    {
        platform::workbook::Reader r(caminho);
        const auto plan = r.sheet(0);
        EXPECT_EQ(plan.text(0, 16), QStringLiteral("Nome do Produto"));
        EXPECT_EQ(plan.text(1, 16), QStringLiteral("Arruela"));
        EXPECT_EQ(plan.cell(1, 20)->number, 4.0);
        EXPECT_EQ(plan.cell(1, 24)->formula, QStringLiteral("IF(OR(W2=0,U2=0),0,((W2-U2)/U2)*100)"));
    }
    // The second export with the same name replaces the first.
    tela->cbPrecoCusto->setCurrentIndex(int(stock::PrecoCusto::Nenhum));
    ASSERT_EQ(tela->ExportaPlanilha(), caminho);
    QString erro;
    const auto csv = testsupport::leComLibreOffice(caminho, pasta, true, &erro);
    ASSERT_GE(csv.size(), 2u) << erro.toStdString();
    using testsupport::celulaCsv;
    EXPECT_EQ(celulaCsv(csv, 1, 25), QStringLiteral("% Lucro"));
    EXPECT_EQ(celulaCsv(csv, 2, 15), QStringLiteral("007"));
    EXPECT_EQ(celulaCsv(csv, 2, 16), QStringLiteral("0012"));
    EXPECT_EQ(celulaCsv(csv, 2, 19), QStringLiteral("00112233"));
    EXPECT_EQ(celulaCsv(csv, 2, 20), QStringLiteral("5"));
    EXPECT_EQ(celulaCsv(csv, 2, 21), QString());
    EXPECT_EQ(celulaCsv(csv, 2, 22), QStringLiteral("0"));
    EXPECT_EQ(celulaCsv(csv, 2, 23), QStringLiteral("5"));
    EXPECT_EQ(celulaCsv(csv, 2, 24), QStringLiteral("25"));
    EXPECT_EQ(celulaCsv(csv, 2, 25), QStringLiteral("0"));

    // A run that finds nothing says so and leaves the last workbook in place.
    tela->Edt_CodigoLocal->setText(QStringLiteral("NENHUM LOCAL"));
    platform::ui::Script::clearShown();
    EXPECT_EQ(tela->ExportaPlanilha(), QString());
    EXPECT_TRUE(testsupport::mensagens().contains(QStringLiteral("Nenhum Registro Encontrado")));
    EXPECT_TRUE(QFileInfo::exists(caminho)) << "an empty run deleted the previous export";
    tela->Edt_CodigoLocal->clear();

    // A name with a separator is refused; nothing written.
    tela->mskNomeArquivo->setText(QStringLiteral("../fora"));
    platform::ui::Script::clearShown();
    EXPECT_EQ(tela->ExportaPlanilha(), QString());
    EXPECT_FALSE(testsupport::mensagens().isEmpty());
}

TEST_F(PosicaoEstoqueTela, MergeScreenEnablesOnBothProductsAndRuns)
{
    auto* tela = qobject_cast<TfrmProdutosDuplicados*>(abre(QStringLiteral("TfrmProdutosDuplicados")));
    ASSERT_NE(tela, nullptr);
    EXPECT_FALSE(tela->btnConfirmar->isEnabled());
    tela->lkProdutoAntigo->setCurrentIndex(tela->lkProdutoAntigo->findData(982));
    EXPECT_FALSE(tela->btnConfirmar->isEnabled());
    tela->lkProdutoNovo->setCurrentIndex(tela->lkProdutoNovo->findData(981));
    ASSERT_TRUE(tela->btnConfirmar->isEnabled());
    clica(tela->btnConfirmar);
    EXPECT_TRUE(testsupport::mensagens().contains(QStringLiteral("Processamento Concluído")));
    EXPECT_EQ(testsupport::readValue(QStringLiteral("select count(*) from CAD_PRODUTO where ID_PRODUTO = 982")),
              QStringLiteral("0"));
    EXPECT_EQ(tela->lkProdutoAntigo->findData(982), -1);
    EXPECT_EQ(tela->lkProdutoAntigo->currentIndex(), -1);
    EXPECT_FALSE(tela->btnConfirmar->isEnabled());
}

}  // namespace

namespace {

// Option 1 on consistent stock, then a broken summary: the check warns,
// option 2 mends it, option 4 finds nothing and option 5 says so.
TEST_F(PosicaoEstoqueTela, RebuildScreenRunsTheOptions)
{
    for (int p : {981, 982})
        estoque::sql(QStringLiteral("execute procedure ATUALIZA_ESTOQUE(%1)").arg(p));
    estoque::commit();
    auto* tela = qobject_cast<TfrmAtualizaEstoqueProdutos2*>(abre(QStringLiteral("TfrmAtualizaEstoqueProdutos2")));
    ASSERT_NE(tela, nullptr);
    EXPECT_TRUE(tela->rbOpcao[0]->isChecked());
    EXPECT_EQ(tela->lkProduto->currentText(), QStringLiteral("<TODOS>"));
    EXPECT_EQ(tela->lkAplicacao->currentText(), QStringLiteral("<TODAS>"));
    EXPECT_FALSE(tela->lblAguarde->isVisibleTo(tela));
    const auto executa = [&](int opcao) {
        tela->rbOpcao[opcao - 1]->setChecked(true);
        platform::ui::Script::clearShown();
        clica(tela->btnConfirmar);
        return testsupport::mensagens().join(QLatin1Char('|'));
    };
    EXPECT_EQ(executa(1), QStringLiteral("Verificação efetuada com sucesso. O estoque de todos produtos está atualizado."));
    EXPECT_EQ(tela->lblTempoTotal->text().size(), 8);
    estoque::sql("update CAD_PRODUTO_ESTOQUE set QT_ESTOQUE_ATUAL = 40 where ID_PRODUTO = 981");
    estoque::commit();
    EXPECT_TRUE(executa(1).startsWith(QStringLiteral("Existem produtos com o estoque desatualizado.")));
    EXPECT_EQ(executa(2), QStringLiteral("Atualização efetuada com sucesso."));
    EXPECT_EQ(executa(1), QStringLiteral("Verificação efetuada com sucesso. O estoque de todos produtos está atualizado."));
    EXPECT_EQ(executa(4), QStringLiteral("Nenhum produto selecionado!"));
    EXPECT_EQ(executa(5), QStringLiteral("Nenhum produto selecionado!"));
    EXPECT_FALSE(tela->lblAguarde->isVisibleTo(tela));
}

}  // namespace

namespace {

// 981 has 5 and 982 -1 in company 901: count 981 at 8 (cost 2,00), then
// at its stock (row gone), then zero both; generate with the exit lookups
// and the entry lookups, both needed.
TEST_F(PosicaoEstoqueTela, CountStepsThroughProductsAndGeneratesTheAdjustments)
{
    estoque::sql("delete from TAB_NAT_OPERACAO where ID_NAT_OPERACAO in (921, 922)");
    estoque::sql("insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO, ID_TP_MOV_ESTOQUE, DS_SERIE_NF)"
                 " values (921, 'AE', 'ACERTO ENTRADA', 1, 'AE')");
    estoque::sql("insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO, ID_TP_MOV_ESTOQUE, DS_SERIE_NF)"
                 " values (922, 'AS', 'ACERTO SAIDA', 2, 'AS')");
    estoque::commit();
    auto* tela = qobject_cast<TfrmLancamentoContagemEstoque*>(abre(QStringLiteral("TfrmLancamentoContagemEstoque")));
    ASSERT_NE(tela, nullptr);
    EXPECT_FALSE(tela->BitBtn3->isEnabled());
    tela->DateEdit1->setDate(QDate(2025, 6, 30));
    tela->RxDBLookupCombo1->setCurrentIndex(tela->RxDBLookupCombo1->findData(901));
    clica(tela->BitBtn1);
    ASSERT_TRUE(tela->BitBtn3->isEnabled());
    // Step to 981: the three lookups follow each other.
    while (tela->RxDBLookupCombo6->currentData().toInt() != 981 && tela->BitBtn3->isEnabled()) {
        const int antes = tela->RxDBLookupCombo6->currentIndex();
        clica(tela->BitBtn3);
        if (tela->RxDBLookupCombo6->currentIndex() == antes)
            break;
    }
    ASSERT_EQ(tela->RxDBLookupCombo6->currentData().toInt(), 981);
    EXPECT_EQ(tela->RxDBLookupCombo7->currentText(), QStringLiteral("P81"));
    EXPECT_EQ(tela->CurrencyEdit3->text(), QStringLiteral("5,000"));
    tela->CurrencyEdit1->setText(QStringLiteral("2,00"));
    tela->CurrencyEdit2->setText(QStringLiteral("8"));
    clica(tela->BitBtn4);
    EXPECT_EQ(tela->DBGrid1->rowCount(), 1);
    EXPECT_EQ(tela->DBGrid1->item(0, 4)->text(), QStringLiteral("3,000"));
    tela->CurrencyEdit2->setText(QStringLiteral("5"));
    clica(tela->BitBtn4);
    EXPECT_EQ(tela->DBGrid1->rowCount(), 0);
    EXPECT_TRUE(testsupport::mensagens().contains(QStringLiteral("A quantidade em estoque está correta !")));

    responde(platform::ui::Yes);
    clica(tela->btnZerarEstoque);
    EXPECT_EQ(tela->DBGrid1->rowCount(), 2);
    EXPECT_FALSE(tela->btnZerarEstoque->isEnabled());

    // The dialog: both lines enabled, the entry type missing first.
    bool entradaHabilitada = false, saidaHabilitada = false;
    platform::ui::Script::queueDialog([&](QDialog& d) {
        auto& g = dynamic_cast<TfrmGerarAcertosEstoque&>(d);
        entradaHabilitada = g.RxDBLookupCombo9->isEnabled();
        saidaHabilitada = g.RxDBLookupCombo3->isEnabled();
        g.RxDBLookupCombo3->setCurrentIndex(g.RxDBLookupCombo3->findData(922));
        EXPECT_EQ(g.RxDBLookupCombo1->currentText(), QStringLiteral("AS"));
        g.btnConfirmar->click();
        EXPECT_EQ(g.result(), 0);
        g.RxDBLookupCombo9->setCurrentIndex(g.RxDBLookupCombo9->findData(921));
        g.btnConfirmar->click();
        return g.result();
    });
    responde(platform::ui::No);
    clica(tela->btnConfirmar);
    EXPECT_TRUE(entradaHabilitada);
    EXPECT_TRUE(saidaHabilitada);
    EXPECT_TRUE(testsupport::mensagens().contains(QStringLiteral("Natureza da Operação para Entrada não Informada !")));
    ASSERT_EQ(tela->idsGerados.size(), 2);
    EXPECT_EQ(tela->DBGrid1->rowCount(), 0);
    EXPECT_FALSE(tela->BitBtn3->isEnabled());
    EXPECT_EQ(testsupport::readValue(QStringLiteral("select count(*) from MOV_NF_COMERCIO_ITEM where ID_NF_COMERCIO in (%1, %2)")
                                         .arg(tela->idsGerados[0])
                                         .arg(tela->idsGerados[1])),
              QStringLiteral("2"));
}

}  // namespace
