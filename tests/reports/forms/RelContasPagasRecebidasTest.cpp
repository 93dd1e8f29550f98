#include "platform/core/Messages.h"
#include "shared/UnDatas.h"
#include "platform/core/Paths.h"
#include "platform/workbook/Workbook.h"
#include "shared/UnFuncaoQuorvel.h"
#include "platform/db/Sql.h"
#include "platform/ui/ReportPreview.h"
#include "reports/UnRelContasPagasRecebidas.h"
#include "reports/forms/ReportsForms.h"
#include "reports/forms/UnRelContasPagasRecebidas.h"
#include "shared/MainConnection.h"
#include "support/TestDatabase.h"
#include "support/forms/ReportOutput.h"
#include "support/forms/ScreenSuite.h"

#include <QLineEdit>
#include <QApplication>
#include <QCheckBox>
#include <QDateEdit>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

const QString kSemDadosTeste = QStringLiteral("Não existem dados que atendam as condições para geração deste relatório.");

using platform::Decimal;
using reports::OpcoesContasPagas;

// Own companies 1 and 2, company 3 holds the settled payables and
// receivables; creditor 10, debtor 11, sellers 20 and 21; motive 9001.
//   payments (company 3): A1 principal 100 due 01/03/2024 settled
//   11/03/2024 (10 days late), A2 principal 100 due 05/03 settled 09/03
//   (4 days late) with 2.50 of other additions, A3 principal 0 settled
//   20/03, A4 without a motive.
//   receipts (company 3): B1 of seller 20's operation, B2 of seller 21's,
//   B3 without an operation, all settled 15/03/2024.
//   cash book (company 1 unless said): before February 2025 a receipt of
//   1000.00 and a payment of 300.00 of company 2; in February a receipt
//   of 500.00 and a payment of 200.00 on 03/02 (cash), a payment of
//   150.00 on 04/02 without a payment form.
class RelContasPagasRecebidas : public testsupport::ScreenSuite {
protected:
    static void SetUpTestSuite()
    {
        ScreenSuite::SetUpTestSuite();
        const auto doc = [](int id, const char* numero, int tipo, int pessoa, int empresa, const char* motivo, const char* forma,
                            const char* vencto, const char* baixa, const char* principal, const char* baixado,
                            const char* nf = "null", const char* outros = "null") {
            return QStringLiteral("insert into MOV_FINANCEIRO (ID_FINANCEIRO, NO_DOCUMENTO, ID_TP_MOV_FINANC, ID_PESSOA, ID_EMPRESA,"
                                  " ID_MOTIVO_FINANC, ID_TP_PAGTO, DT_EMISSAO, DT_VENCTO, DT_BAIXA, VL_DOCUMENTO, VL_BAIXA,"
                                  " ID_NF_COMERCIO, VL_OUTROS_ACRESCIMOS, ID_SITUACAO_COBRANCA) values (%1, '%2', %3, %4, %5, %6, %7, '2024-01-01', '%8',"
                                  " '%9', %10, %11, %12, %13, 0)")
                .arg(id)
                .arg(QLatin1String(numero))
                .arg(tipo)
                .arg(pessoa)
                .arg(empresa)
                .arg(QLatin1String(motivo), QLatin1String(forma), QLatin1String(vencto), QLatin1String(baixa),
                     QLatin1String(principal), QLatin1String(baixado), QLatin1String(nf), QLatin1String(outros));
        };
        const auto nf = [](int id, int vendedor) {
            return QStringLiteral("insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_NAT_OPERACAO, ID_DESTINATARIO_REMETENTE,"
                                  " ID_ST_NF, DT_EMISSAO, ID_VENDEDOR) values (%1, 3, 1, 11, 1, '2024-03-01', %2)")
                .arg(id)
                .arg(vendedor);
        };
        testsupport::execute({
            "delete from MOV_FINANCEIRO",
            "insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA, CT_EMPRESA) values (1, 'MATRIZ', 'MATRIZ', 'S')",
            "insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA, CT_EMPRESA) values (2, 'FILIAL', 'FILIAL', 'S')",
            "insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA, CT_EMPRESA) values (3, 'TERCEIRA', 'TERCEIRA', 'S')",
            "insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA) values (10, 'FORNECEDOR UM', 'FORNECEDOR UM')",
            "insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA) values (11, 'CLIENTE DOIS', 'CLIENTE DOIS')",
            "insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA, CT_REPRESENT) values (20, 'VENDEDOR A', 'VENDEDOR A', 'S')",
            "insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA, CT_REPRESENT) values (21, 'VENDEDOR B', 'VENDEDOR B', 'S')",
            "insert into TAB_MOTIVO_FINANC (ID_MOTIVO_FINANC, DS_MOTIVO_FINANC, ID_GRUPO_MOTIVO) values (9001, 'ALUGUEL', 1)",
        });
        testsupport::execute({nf(9501, 20), nf(9502, 21)});
        testsupport::execute({
            doc(1, "A1", 1, 10, 3, "9001", "-4", "2024-03-01", "2024-03-11", "100", "100"),
            doc(2, "A2", 1, 10, 3, "9001", "-4", "2024-03-05", "2024-03-09", "100", "102.5", "null", "2.5"),
            doc(3, "A3", 1, 10, 3, "9001", "-4", "2024-03-18", "2024-03-20", "0", "10"),
            doc(4, "A4", 1, 10, 3, "0", "-4", "2024-03-05", "2024-03-09", "100", "100"),
            doc(11, "B1", 2, 11, 3, "9001", "-2", "2024-03-10", "2024-03-15", "40", "40", "9501"),
            doc(12, "B2", 2, 11, 3, "9001", "-2", "2024-03-10", "2024-03-15", "50", "50", "9502"),
            doc(13, "B3", 2, 11, 3, "9001", "-2", "2024-03-10", "2024-03-15", "60", "60"),
            doc(21, "C1", 2, 11, 1, "9001", "-2", "2025-01-05", "2025-01-05", "1000", "1000"),
            doc(22, "C2", 1, 10, 2, "9001", "-4", "2025-01-06", "2025-01-06", "300", "300"),
            doc(23, "C3", 2, 11, 1, "9001", "-2", "2025-02-03", "2025-02-03", "500", "500"),
            doc(24, "C4", 1, 10, 1, "9001", "-4", "2025-02-03", "2025-02-03", "200", "200"),
            doc(25, "C5", 1, 10, 1, "9001", "null", "2025-02-04", "2025-02-04", "150", "150"),
        });
        // Open documents by person: O1 and O2 (to be confirmed) of creditor
        // 10, who has two collection contacts; O3 of creditor 12; receivables
        // O4 and O5 of debtor 11, O5 in situation 9101.
        const auto aberto = [](int id, const char* numero, int tipo, int pessoa, const char* vencto, const char* valor, int situacao) {
            return QStringLiteral("insert into MOV_FINANCEIRO (ID_FINANCEIRO, NO_DOCUMENTO, ID_TP_MOV_FINANC, ID_PESSOA, ID_EMPRESA,"
                                  " ID_MOTIVO_FINANC, DT_EMISSAO, DT_VENCTO, VL_DOCUMENTO, VL_BAIXA, ID_SITUACAO_COBRANCA, DS_HISTORICO)"
                                  " values (%1, '%2', %3, %4, 3, 9001, '2024-01-01', '%5', %6, %6, %7, 'HIST %2')")
                .arg(id)
                .arg(QLatin1String(numero))
                .arg(tipo)
                .arg(pessoa)
                .arg(QLatin1String(vencto), QLatin1String(valor))
                .arg(situacao);
        };
        testsupport::execute({
            "insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA) values (12, 'FORNECEDOR TRES', 'FORNECEDOR TRES')",
            "insert into CAD_CONTATO_PESSOA (ID_CONTATO_PESSOA, ID_PESSOA, NM_CONTATO, NO_FONE, ST_CONTATO_COBRANCA)"
            " values (1, 10, 'JOANA', '1133334444', 'S')",
            "insert into CAD_CONTATO_PESSOA (ID_CONTATO_PESSOA, ID_PESSOA, NM_CONTATO, NO_FONE, ST_CONTATO_COBRANCA)"
            " values (2, 10, 'PEDRO', '1155556666', 'S')",
            "insert into TAB_SITUACAO_COBRANCA (ID_SITUACAO_COBRANCA, DS_SITUACAO_COBRANCA) values (9101, 'PROTESTO')",
        });
        testsupport::execute({
            aberto(31, "O1", 1, 10, "2024-04-01", "10.10", 0),
            aberto(32, "O2", 3, 10, "2024-04-02", "20", 0),
            aberto(33, "O3", 1, 12, "2024-04-03", "30", 0),
            aberto(34, "O4", 2, 11, "2024-04-04", "40", 0),
            aberto(35, "O5", 2, 11, "2024-04-05", "50", 9101),
            aberto(36, "O6", 1, 10, "2024-04-06", "5", 0),
        });
        shared::mainConnection().IBTransaction.commit();
    }

    void SetUp() override
    {
        ScreenSuite::SetUp();
        reports::forms::installReportsForms();
    }
    void TearDown() override
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<platform::ui::ReportPreview*>(w))
                delete w;
        ScreenSuite::TearDown();
    }

    static QStringList documentos(const reports::SelecaoFinanceira& s)
    {
        QStringList r;
        for (platform::db::Rows q = platform::db::open(shared::mainConnection().IBTransaction, reports::SqlContasPagas(s), s.parametros);
             q; q.next())
            r << q["NO_DOCUMENTO"].asString();
        return r;
    }

    template <class T>
    T* abreTela(const char* classe)
    {
        mostra();
        return qobject_cast<T*>(abre(QLatin1String(classe)));
    }

    static QString pdfDe(platform::ui::ReportPreview* p, const QString& arquivo)
    {
        p->saveTo(arquivo);
        if (qEnvironmentVariableIsSet("REL_PNG"))
            testsupport::pdfPageImage(arquivo, 1, 100).save(qEnvironmentVariable("REL_PNG") + QLatin1Char('.')
                                                            + QFileInfo(arquivo).completeBaseName() + QStringLiteral(".png"));
        return testsupport::pdfText(arquivo);
    }
};

TEST_F(RelContasPagasRecebidas, SettledSelections)
{
    struct Caso {
        const char* nome;
        std::function<void(OpcoesContasPagas&)> ajusta;
        QStringList esperados;
    };
    const std::vector<Caso> casos{
        {"payments with a person and a motive, in settlement order", [](OpcoesContasPagas&) {}, {"A2", "A1", "A3"}},
        {"reference on the settlement date lists it", [](OpcoesContasPagas& o) {
             o.considerarReferencia = true;
             o.referencia = QDate(2024, 3, 11);
         }, {"A2", "A1"}},
        {"reference the day before does not", [](OpcoesContasPagas& o) {
             o.considerarReferencia = true;
             o.referencia = QDate(2024, 3, 10);
         }, {"A2"}},
        {"receipts", [](OpcoesContasPagas& o) { o.recebidas = true; }, {"B1", "B2", "B3"}},
        {"one seller's receipts only", [](OpcoesContasPagas& o) { o.recebidas = true; o.vendedor = 20; }, {"B1"}},
        {"another company", [](OpcoesContasPagas& o) { o.empresa = 1; }, {}},
    };
    for (const Caso& c : casos) {
        OpcoesContasPagas o;
        o.inicial = QDate(2024, 3, 1);
        o.final = QDate(2024, 3, 31);
        c.ajusta(o);
        EXPECT_EQ(documentos(reports::SelecaoContasPagas(o)), c.esperados) << c.nome;
    }
}

TEST_F(RelContasPagasRecebidas, AverageDelayWeightedByThePrincipal)
{
    const auto d = [](const char* v) { return Decimal::fromSql(QLatin1String(v)); };
    struct Caso {
        const char* atraso;
        const char* principal;
        std::optional<Decimal> esperado;
    };
    for (const Caso& c : std::vector<Caso>{{"1400", "200", d("7")}, {"-300", "100", d("-3")}, {"50", "0", std::nullopt},
                                           {"0", "0", std::nullopt}, {"1000", "300", d("3")}})
        EXPECT_EQ(reports::AtrasoMedio(d(c.atraso), d(c.principal)), c.esperado) << c.atraso << "/" << c.principal;
}

TEST_F(RelContasPagasRecebidas, PaidPdfShowsTheValuesTotalsAndAverageDelay)
{
    auto* t = abreTela<TfrmParRelContasPagas>("TfrmParRelContasPagas");
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->MaskEdit1->text(), QStringLiteral("Contas Pagas"));
    EXPECT_EQ(t->dtInicial->date(), shared::hoje().addDays(-30));
    EXPECT_FALSE(t->dtReferencia->isEnabled());
    t->dtInicial->setDate(QDate(2024, 3, 1));
    t->dtFinal->setDate(QDate(2024, 3, 12));
    t->ckbValores->setChecked(true);
    QTemporaryDir dir;
    const QString texto = pdfDe(t->BitBtn1Click(), dir.filePath(QStringLiteral("pagas.pdf")));
    for (const char* esperado : {"Pagamento de 01/03/2024 a 12/03/2024", "A1", "A2", "Acréscimos:", "2,50", "202,50", "7 dias",
                                 "RESUMO POR MOTIVO DE PAGAMENTO", "ALUGUEL", "Valor Original:", "200,00"})
        EXPECT_TRUE(texto.contains(QString::fromUtf8(esperado))) << esperado << "\n" << texto.toStdString();
    EXPECT_FALSE(texto.contains(QStringLiteral("A4")));

    // A period whose documents have no principal: no average, the report still prints.
    t->dtInicial->setDate(QDate(2024, 3, 20));
    t->dtFinal->setDate(QDate(2024, 3, 20));
    t->ckbValores->setChecked(false);
    const QString semPrincipal = pdfDe(t->BitBtn1Click(), dir.filePath(QStringLiteral("sem-principal.pdf")));
    EXPECT_TRUE(semPrincipal.contains(QStringLiteral("A3")));
    EXPECT_FALSE(semPrincipal.contains(QStringLiteral("dias"))) << semPrincipal.toStdString();
    EXPECT_FALSE(semPrincipal.contains(QStringLiteral("Valor Original:")));
}

TEST_F(RelContasPagasRecebidas, ReceivedPdfForOneSeller)
{
    auto* t = abreTela<TfrmParRelContasRecebidas>("TfrmParRelContasRecebidas");
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->lkVendedor->currentText(), QStringLiteral("<TODOS>"));
    t->dtInicial->setDate(QDate(2024, 3, 1));
    t->dtFinal->setDate(QDate(2024, 3, 31));
    t->lkVendedor->setKeyValue(20);
    t->ckbCobranca->setChecked(true);
    QTemporaryDir dir;
    const QString texto = pdfDe(t->BitBtn1Click(), dir.filePath(QStringLiteral("recebidas.pdf")));
    for (const char* esperado : {"Recebimento de 01/03/2024 a 31/03/2024", "VENDEDOR A", "B1", "40,00", "5 dias", "Doc.Cobrança:"})
        EXPECT_TRUE(texto.contains(QString::fromUtf8(esperado))) << esperado << "\n" << texto.toStdString();
    EXPECT_FALSE(texto.contains(QStringLiteral("B2")));
    EXPECT_FALSE(texto.contains(QStringLiteral("B3")));
    EXPECT_FALSE(texto.contains(QStringLiteral("RESUMO")));

    t->dtFinal->setDate(QDate(2024, 3, 14));
    testsupport::mensagens();
    EXPECT_EQ(t->BitBtn1Click(), nullptr);
    EXPECT_TRUE(testsupport::mensagens().contains(
        QStringLiteral("Não existem dados que atendam as condições para geração deste relatório.")));
}

TEST_F(RelContasPagasRecebidas, CashBookOpeningBalanceTakesTheFilters)
{
    platform::db::Transaction& tr = shared::mainConnection().IBTransaction;
    reports::FiltroRelatorioFinanceiro f;
    f.inicial = QDate(2025, 2, 1);
    f.final = QDate(2025, 2, 28);
    f.empresa = 1;
    EXPECT_EQ(reports::SaldoInicialLivroCaixa(tr, f), Decimal::fromSql(QStringLiteral("1000")));
    f.empresa = 2;
    EXPECT_EQ(reports::SaldoInicialLivroCaixa(tr, f), Decimal::fromSql(QStringLiteral("-300")));
    f.inicial = QDate(2024, 1, 1);
    EXPECT_EQ(reports::SaldoInicialLivroCaixa(tr, f), Decimal()) << "nothing settled before: 0";
}

TEST_F(RelContasPagasRecebidas, CashBookPdfWithDayFootersAndTheSummary)
{
    auto* t = abreTela<TfrmParRelMovFinanceiro>("TfrmParRelMovFinanceiro");
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->MaskEdit1->text(), QStringLiteral("Livro Caixa"));
    EXPECT_EQ(t->dtInicial->date(), shared::hoje());
    t->dtInicial->setDate(QDate(2025, 2, 1));
    t->dtFinal->setDate(QDate(2025, 2, 28));
    t->lkEmpresa->setKeyValue(1);
    t->CheckBox1->setChecked(true);
    platform::ui::ReportPreview* p = t->BitBtn1Click();
    ASSERT_NE(p, nullptr);
    QTemporaryDir dir;
    const QString texto = pdfDe(p, dir.filePath(QStringLiteral("livro.pdf")));
    const auto linha = [&texto](const QString& padrao) {
        return texto.contains(QRegularExpression(padrao)) ? std::string() : (padrao + QStringLiteral("\n") + texto).toStdString();
    };
    EXPECT_EQ(linha(QStringLiteral("Saldo Inicial +1\\.000,00")), std::string());
    // 03/02: received 500, paid 200; 04/02: payments only.
    EXPECT_EQ(linha(QStringLiteral("Saldo do Dia +300,00 +Saldo Acumulado +1\\.300,00")), std::string());
    EXPECT_EQ(linha(QStringLiteral("Saldo do Dia +-150,00 +Saldo Acumulado +1\\.150,00")), std::string());
    EXPECT_EQ(linha(QStringLiteral("Saldo Final +1\\.150,00")), std::string());
    EXPECT_EQ(linha(QStringLiteral("RESUMO POR FORMA DE PAGAMENTO")), std::string());
    EXPECT_EQ(linha(QStringLiteral("Não Informado +150,00 +0,00 +-150,00")), std::string());
    // The summary's totals are the listed columns; its balance is final minus opening.
    EXPECT_EQ(linha(QStringLiteral("Total: +350,00 +500,00 +150,00")), std::string());
    EXPECT_FALSE(texto.contains(QStringLiteral("C2")));
    // Every movement listed across the day change.
    for (const char* doc : {"C3", "C4", "C5"})
        EXPECT_TRUE(texto.contains(QRegularExpression(QStringLiteral("\\b%1\\b").arg(QLatin1String(doc))))) << doc;

    // Without the day footers the final balance still prints; a second
    // layout of the same run starts from the opening balance again.
    t->CheckBox1->setChecked(false);
    const QString sem = pdfDe(t->BitBtn1Click(), dir.filePath(QStringLiteral("livro2.pdf")));
    EXPECT_FALSE(sem.contains(QStringLiteral("Saldo do Dia")));
    EXPECT_TRUE(sem.contains(QRegularExpression(QStringLiteral("Saldo Final +1\\.150,00")))) << sem.toStdString();
    EXPECT_TRUE(sem.contains(QRegularExpression(QStringLiteral("Saldo Final +1\\.150,00")))) << sem.toStdString();
}

// "Saldo Inicial" heads the first page only; the later pages' heading is
// shorter.
TEST_F(RelContasPagasRecebidas, CashBookOpeningBalanceOnTheFirstPageOnly)
{
    testsupport::execute({"execute block as declare i integer = 0; begin while (i < 120) do begin"
                          " insert into MOV_FINANCEIRO (ID_FINANCEIRO, NO_DOCUMENTO, ID_TP_MOV_FINANC, ID_PESSOA, ID_EMPRESA,"
                          " ID_MOTIVO_FINANC, DT_EMISSAO, DT_VENCTO, DT_BAIXA, VL_DOCUMENTO, VL_BAIXA, ID_SITUACAO_COBRANCA) values (1000 + :i, 'M' || :i, 2, 11, 2,"
                          " 9001, '2025-03-01', '2025-03-01', '2025-03-01', 1, 1, 0); i = i + 1; end end"});
    auto* t = abreTela<TfrmParRelMovFinanceiro>("TfrmParRelMovFinanceiro");
    ASSERT_NE(t, nullptr);
    t->dtInicial->setDate(QDate(2025, 3, 1));
    t->dtFinal->setDate(QDate(2025, 3, 1));
    t->chkHistorico->setChecked(true);
    platform::ui::ReportPreview* p = t->BitBtn1Click();
    ASSERT_NE(p, nullptr);
    QTemporaryDir dir;
    const QString arquivo = dir.filePath(QStringLiteral("paginas.pdf"));
    pdfDe(p, arquivo);
    ASSERT_GE(testsupport::pdfInfo(arquivo).value(QStringLiteral("Pages")).toInt(), 2);
    EXPECT_TRUE(testsupport::pdfPageText(arquivo, 1).contains(QStringLiteral("Saldo Inicial")));
    EXPECT_FALSE(testsupport::pdfPageText(arquivo, 2).contains(QStringLiteral("Saldo Inicial")));
    EXPECT_TRUE(testsupport::pdfPageText(arquivo, 2).contains(QStringLiteral("Credor / Devedor")));
    shared::mainConnection().IBTransaction.rollback();
}

TEST_F(RelContasPagasRecebidas, OpenPayablesBySupplier)
{
    auto* t = abreTela<TfrmParRelContasAPagarFornecedor>("TfrmParRelContasAPagarFornecedor");
    ASSERT_NE(t, nullptr);
    // The payables dialog starts from the company when it comes to the front.
    QApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), t->lkEmpresa);
    EXPECT_TRUE(TfrmParRelFinanceiro::dataEmBranco(t->dtInicial));
    EXPECT_EQ(t->Label5->text(), QStringLiteral("Fornecedor"));
    EXPECT_EQ(t->MaskEdit1->text(), QStringLiteral("Contas a Pagar por Fornecedor"));
    EXPECT_TRUE(t->rdb_Movimento->isChecked());
    t->dtFinal->setDate(QDate(2024, 4, 30));
    t->ckbMostrarConfirmar->setChecked(true);
    QTemporaryDir dir;
    const QString texto = pdfDe(t->BitBtn1Click(), dir.filePath(QStringLiteral("fornecedor.pdf")));
    const auto tem = [&texto](const QString& padrao) {
        return texto.contains(QRegularExpression(padrao)) ? std::string() : (padrao + QStringLiteral("\n") + texto).toStdString();
    };
    // The blank initial date: the caption runs on to " a ".
    EXPECT_EQ(tem(QStringLiteral("Vencimento de +a 30/04/2024")), std::string());
    EXPECT_EQ(tem(QStringLiteral("Incluindo Pagtos a Confirmar")), std::string());
    // Two contacts, each document once; the counts restart per person.
    EXPECT_EQ(texto.count(QStringLiteral("O1")), 1);
    EXPECT_FALSE(texto.contains(QStringLiteral("PEDRO")));
    EXPECT_EQ(tem(QStringLiteral("Qtde do Fornecedor: +3 +Valor do Fornecedor: +35,10")), std::string());
    EXPECT_EQ(tem(QStringLiteral("Qtde do Fornecedor: +1 +Valor do Fornecedor: +30,00")), std::string());
    EXPECT_EQ(tem(QStringLiteral("Qtde Total: +4 +Valor Total +65,10")), std::string());
    EXPECT_EQ(tem(QStringLiteral("ALUGUEL")), std::string());

    // The history instead of the motive.
    t->rdb_Historico->setChecked(true);
    t->ckbMostrarConfirmar->setChecked(false);
    const QString historico = pdfDe(t->BitBtn1Click(), dir.filePath(QStringLiteral("historico.pdf")));
    EXPECT_TRUE(historico.contains(QStringLiteral("HIST O1")));
    EXPECT_FALSE(historico.contains(QStringLiteral("O2")));

    // The final date emptied: nothing qualifies.
    t->dtFinal->setDate(t->dtFinal->minimumDate());
    testsupport::mensagens();
    EXPECT_EQ(t->BitBtn1Click(), nullptr);
    EXPECT_TRUE(testsupport::mensagens().contains(kSemDadosTeste));
}

TEST_F(RelContasPagasRecebidas, OpenReceivablesByClientIgnoringASituation)
{
    auto* t = abreTela<TfrmParRelContasAReceberCliente>("TfrmParRelContasAReceberCliente");
    ASSERT_NE(t, nullptr);
    t->dtFinal->setDate(QDate(2024, 4, 30));
    t->ckbSituacaoCobranca->setChecked(true);
    QTemporaryDir dir;
    const QString todos = pdfDe(t->BitBtn1Click(), dir.filePath(QStringLiteral("cliente.pdf")));
    EXPECT_TRUE(todos.contains(QRegularExpression(QStringLiteral("Qtde do Cliente: +2 +Valor Total do Cliente: +90,00")))) << todos.toStdString();
    EXPECT_TRUE(todos.contains(QStringLiteral("PROTESTO")));
    ASSERT_EQ(t->DBGrid1->count(), 1);
    t->DBGrid1->item(0)->setCheckState(Qt::Checked);
    const QString sem = pdfDe(t->BitBtn1Click(), dir.filePath(QStringLiteral("cliente2.pdf")));
    EXPECT_FALSE(sem.contains(QStringLiteral("O5")));
    EXPECT_TRUE(sem.contains(QRegularExpression(QStringLiteral("Qtde Total: +1 +Valor Total: +40,00")))) << sem.toStdString();
}

// Open documents of company 2 relative to today: receipts due 120 and 121
// days ago, today and in 120 days; payments due yesterday and in 121
// days; a receipt to be confirmed due today.
TEST_F(RelContasPagasRecebidas, AgingByPeriodSumsTheRanges)
{
    const QDate hoje = shared::hoje();
    const auto aberto = [&hoje](int id, int tipo, int dias, const char* valor) {
        return QStringLiteral("insert into MOV_FINANCEIRO (ID_FINANCEIRO, NO_DOCUMENTO, ID_TP_MOV_FINANC, ID_PESSOA, ID_EMPRESA,"
                              " ID_MOTIVO_FINANC, DT_EMISSAO, DT_VENCTO, VL_DOCUMENTO, VL_BAIXA, ID_SITUACAO_COBRANCA)"
                              " values (%1, 'V%1', %2, 11, 2, 9001, '2024-01-01', '%3', %4, %4, 0)")
            .arg(id)
            .arg(tipo)
            .arg(hoje.addDays(dias).toString(Qt::ISODate), QLatin1String(valor));
    };
    testsupport::execute({aberto(901, 2, -120, "10"), aberto(902, 2, -121, "20"), aberto(903, 2, 0, "30"), aberto(904, 2, 120, "40"),
                          aberto(905, 1, -1, "5"), aberto(906, 1, 121, "7"), aberto(907, 4, 0, "100")});
    reports::FiltroPendencias f;
    f.empresa = 2;
    platform::db::Transaction& tr = shared::mainConnection().IBTransaction;
    const auto valor = [](const char* v) { return Decimal::fromSql(QLatin1String(v)); };
    const std::vector<reports::FaixaPendencia> a = reports::CalculaPendencias(tr, f, hoje);
    ASSERT_EQ(a.size(), 18u);
    EXPECT_EQ(a[0].receber, valor("20"));
    EXPECT_EQ(a[1].receber, valor("10"));
    EXPECT_EQ(a[6].pagar, valor("5"));
    EXPECT_EQ(a[6].descricao, QStringLiteral("1 a 7 dias"));
    EXPECT_EQ(a[7].descricao, QStringLiteral("Hoje"));
    EXPECT_EQ(a[7].receber, valor("30"));
    EXPECT_EQ(a[16].receber, valor("40"));
    EXPECT_EQ(a[17].pagar, valor("7"));
    EXPECT_EQ(a[0].inicio, QStringLiteral("Anterior"));
    EXPECT_EQ(a[17].fim, QStringLiteral("Posterior"));
    // Accumulated: overdue from the most recent back, from today forward.
    EXPECT_EQ(a[6].acumulado, valor("-5"));
    EXPECT_EQ(a[0].acumulado, valor("25"));
    EXPECT_EQ(a[7].acumulado, valor("30"));
    EXPECT_EQ(a[17].acumulado, valor("63"));
    // The receipt to be confirmed only when asked.
    f.aConfirmar = true;
    const std::vector<reports::FaixaPendencia> b = reports::CalculaPendencias(tr, f, hoje);
    EXPECT_EQ(b[7].receber, valor("130"));
    // A second run gives the same figures: nothing is kept between runs
    // and nothing is shared with another workstation's run.
    f.aConfirmar = false;
    const std::vector<reports::FaixaPendencia> c = reports::CalculaPendencias(tr, f, hoje);
    for (std::size_t i = 0; i < 18; ++i)
        EXPECT_EQ(c[i].resultado, a[i].resultado) << i;

    auto* t = abreTela<TfrmParRelPrevisaoFinanceira>("TfrmParRelPrevisaoFinanceira");
    ASSERT_NE(t, nullptr);
    t->lkEmpresa->setKeyValue(2);
    QTemporaryDir dir;
    const QString texto = pdfDe(t->btnConfirmarClick(), dir.filePath(QStringLiteral("pendencias.pdf")));
    for (const char* padrao : {"CONTAS VENCIDAS", "CONTAS A VENCER", "Total Vencidas +30,00 +5,00 +25,00 +25,00",
                               "Total a vencer +70,00 +7,00 +63,00 +63,00", "Total Geral +100,00 +12,00 +88,00 +88,00"})
        EXPECT_TRUE(texto.contains(QRegularExpression(QString::fromUtf8(padrao)))) << padrao << "\n" << texto.toStdString();
    tr.rollback();
}

// The control panel's shortcuts open the paid, received and cash-book
// dialogs with the person preset.
TEST_F(RelContasPagasRecebidas, ControlPanelShortcutsPresetThePerson)
{
    mostra();
    for (const char* classe : {"TfrmParRelContasPagas", "TfrmParRelContasRecebidas", "TfrmParRelMovFinanceiro"}) {
        auto* t = qobject_cast<TfrmParRelFinanceiro*>(abre(QLatin1String(classe), "lkCredor"));
        ASSERT_NE(t, nullptr) << classe;
        t->lkCredor->setKeyValue(10);
        EXPECT_EQ(t->lkCredor->currentText(), QStringLiteral("FORNECEDOR UM")) << classe;
        if (auto* pagas = qobject_cast<TfrmParRelContasPagasBase*>(t))
            EXPECT_EQ(pagas->opcoes().pessoa, 10) << classe;
    }
}

// Company 4: settled in January 2026 a payment of 3,100.00 (motive 9001,
// group 1), a payment to be confirmed of 900.00 (motive 9002, group 9601),
// a payment of 1,000.00 without a motive and a receipt to be confirmed of
// 50.00; open, due in January 2026, payments of 200.00 (9001) and 100.00
// without a motive.
class ResumoMotivo : public RelContasPagasRecebidas {
protected:
    void SetUp() override
    {
        RelContasPagasRecebidas::SetUp();
        const auto doc = [](int id, int tipo, const char* motivo, const char* vencto, const char* baixa, const char* valor) {
            return QStringLiteral("insert into MOV_FINANCEIRO (ID_FINANCEIRO, NO_DOCUMENTO, ID_TP_MOV_FINANC, ID_PESSOA, ID_EMPRESA,"
                                  " ID_MOTIVO_FINANC, DT_EMISSAO, DT_VENCTO, DT_BAIXA, VL_DOCUMENTO, VL_BAIXA, ID_SITUACAO_COBRANCA)"
                                  " values (%1, 'E%1', %2, 10, 4, %3, '2026-01-01', '%4', %5, %6, %6, 0)")
                .arg(id)
                .arg(tipo)
                .arg(QLatin1String(motivo), QLatin1String(vencto), QLatin1String(baixa), QLatin1String(valor));
        };
        testsupport::execute({
            "insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA, CT_EMPRESA) values (4, 'QUARTA', 'QUARTA', 'S')",
            "insert into TAB_GRUPO_MOTIVO (ID_GRUPO_MOTIVO, NM_GRUPO_MOTIVO) values (9601, 'DESPESAS FIXAS')",
            "update or insert into TAB_GRUPO_MOTIVO (ID_GRUPO_MOTIVO, NM_GRUPO_MOTIVO) values (1, 'ALUGUEIS') matching (ID_GRUPO_MOTIVO)",
            "insert into TAB_MOTIVO_FINANC (ID_MOTIVO_FINANC, DS_MOTIVO_FINANC, ID_GRUPO_MOTIVO) values (9002, 'ENERGIA', 9601)",
        });
        testsupport::execute({doc(801, 1, "9001", "2026-01-10", "'2026-01-10'", "3100"), doc(802, 3, "9002", "2026-01-20", "'2026-01-20'", "900"),
                              doc(803, 1, "0", "2026-01-15", "'2026-01-15'", "1000"), doc(804, 4, "9001", "2026-01-05", "'2026-01-05'", "50"),
                              doc(805, 1, "9001", "2026-01-25", "null", "200"), doc(806, 1, "0", "2026-01-26", "null", "100")});
    }
    void TearDown() override
    {
        shared::mainConnection().IBTransaction.rollback();
        // A workbook run commits the screen's transaction: what it carried
        // of this fixture goes too.
        testsupport::execute({"delete from MOV_FINANCEIRO where ID_FINANCEIRO between 801 and 807",
                              "delete from TAB_MOTIVO_FINANC where ID_MOTIVO_FINANC in (9002, 9003)",
                              "delete from TAB_GRUPO_MOTIVO where ID_GRUPO_MOTIVO in (9601, 9602)",
                              "delete from CAD_PESSOA where ID_PESSOA = 4"});
        shared::mainConnection().IBTransaction.commit();
        RelContasPagasRecebidas::TearDown();
    }
    static reports::FiltroResumoMotivo janeiro(bool livroCaixa)
    {
        reports::FiltroResumoMotivo f;
        f.livroCaixa = livroCaixa;
        f.inicial = QDate(2026, 1, 1);
        f.final = QDate(2026, 1, 31);
        f.empresa = 4;
        return f;
    }
};

TEST_F(ResumoMotivo, AverageIncidenceAndTheDocumentsTaken)
{
    const auto valor = [](const char* v) { return Decimal::fromSql(QLatin1String(v)); };
    EXPECT_EQ(reports::DiasPeriodo(QDate(2026, 1, 1), QDate(2026, 1, 31)), 31);
    EXPECT_EQ(reports::MediaMensal(valor("3100"), 31), valor("3000"));
    EXPECT_EQ(reports::TextoIncidencia(valor("12.34")), QStringLiteral("12,34%"));
    EXPECT_EQ(reports::Incidencia(valor("5"), Decimal()), Decimal());

    platform::db::Transaction& tr = shared::mainConnection().IBTransaction;
    const reports::ResumoMotivo livro = reports::CalculaResumoMotivo(tr, janeiro(true));
    ASSERT_EQ(livro.linhas.size(), 2u);  // types 1 and 3; the document without a motive has no line
    EXPECT_EQ(livro.linhas[0].motivo, QStringLiteral("ALUGUEL"));
    EXPECT_EQ(livro.linhas[0].total, valor("3100"));
    EXPECT_EQ(livro.linhas[1].total, valor("900"));
    // The base of the group's and period's incidence is the filtered period
    // total, the document without a motive included.
    EXPECT_EQ(livro.totalGeral, valor("5000"));
    EXPECT_EQ(livro.totalMotivos, valor("5000"));
    EXPECT_EQ(reports::TextoIncidencia(reports::Incidencia(livro.linhas[0].total, livro.totalGeral)), QStringLiteral("62,00%"));
    // A motive's is its share of every company's: another company's
    // 5,000.00 halves it, and the company's own total stays.
    testsupport::execute({"insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA, CT_EMPRESA) values (5, 'QUINTA', 'QUINTA', 'S')",
                          "insert into MOV_FINANCEIRO (ID_FINANCEIRO, NO_DOCUMENTO, ID_TP_MOV_FINANC, ID_PESSOA, ID_EMPRESA,"
                          " ID_MOTIVO_FINANC, DT_EMISSAO, DT_VENCTO, DT_BAIXA, VL_DOCUMENTO, VL_BAIXA, ID_SITUACAO_COBRANCA)"
                          " values (807, 'E807', 1, 10, 5, 9001, '2026-01-01', '2026-01-12', '2026-01-12', 5000, 5000, 0)"});
    const reports::ResumoMotivo duas = reports::CalculaResumoMotivo(tr, janeiro(true));
    EXPECT_EQ(duas.totalGeral, valor("5000"));
    EXPECT_EQ(duas.totalMotivos, valor("10000"));
    EXPECT_EQ(reports::TextoIncidencia(reports::Incidencia(duas.linhas[0].total, duas.totalMotivos)), QStringLiteral("31,00%"));
    testsupport::execute({"delete from MOV_FINANCEIRO where ID_FINANCEIRO = 807"});

    auto recebimento = janeiro(true);
    recebimento.recebimento = true;
    const reports::ResumoMotivo r = reports::CalculaResumoMotivo(tr, recebimento);
    ASSERT_EQ(r.linhas.size(), 1u);
    EXPECT_EQ(r.linhas[0].total, valor("50"));  // type 4

    const reports::ResumoMotivo fluxo = reports::CalculaResumoMotivo(tr, janeiro(false));
    ASSERT_EQ(fluxo.linhas.size(), 2u);  // the open document without a motive keeps an empty line
    EXPECT_EQ(fluxo.totalGeral, valor("300"));
    EXPECT_TRUE(fluxo.linhas[0].motivo.isEmpty() || fluxo.linhas[1].motivo.isEmpty());
}

// Two motive groups of the same name: each has its own "Total do Grupo"
// row; and without rows the empty report name is not asked about.
TEST_F(ResumoMotivo, EachGroupOfTheWorkbookTotalsItsOwnMotives)
{
    testsupport::execute({
        "insert into TAB_GRUPO_MOTIVO (ID_GRUPO_MOTIVO, NM_GRUPO_MOTIVO) values (9602, 'DESPESAS FIXAS')",
        "insert into TAB_MOTIVO_FINANC (ID_MOTIVO_FINANC, DS_MOTIVO_FINANC, ID_GRUPO_MOTIVO) values (9003, 'AGUA', 9602)",
        "insert into MOV_FINANCEIRO (ID_FINANCEIRO, NO_DOCUMENTO, ID_TP_MOV_FINANC, ID_PESSOA, ID_EMPRESA, ID_MOTIVO_FINANC, DT_EMISSAO,"
        " DT_VENCTO, DT_BAIXA, VL_DOCUMENTO, VL_BAIXA, ID_SITUACAO_COBRANCA) values (807, 'E807', 1, 10, 4, 9003, '2026-01-01',"
        " '2026-01-12', '2026-01-12', 40, 40, 0)",
    });
    auto* t = abreTela<TfrmParRelResumoMovimentos>("TfrmParRelResumoMovimentos");
    ASSERT_NE(t, nullptr);
    t->dtInicial->setDate(QDate(2026, 1, 1));
    t->dtFinal->setDate(QDate(2026, 1, 31));
    t->lkEmpresa->setKeyValue(4);
    QTemporaryDir programa;
    const QString antes = platform::programFolder();
    platform::setProgramFolder(programa.path());
    shared::setWorkbookOpener([](const QString&) {});
    t->MaskEdit1->setText(QStringLiteral("Resumo Grupos"));
    const QString caminho = t->btnGeraPlanilhaClick();
    const platform::workbook::SheetContents folha = platform::workbook::Reader(caminho).sheet(0);
    QStringList linhas;
    for (int r = 1; r < folha.rowCount(); ++r)
        linhas << folha.text(r, 0) + QLatin1Char('|') + folha.text(r, 1);
    EXPECT_EQ(linhas, (QStringList{QStringLiteral("ALUGUEIS|ALUGUEL"), QStringLiteral("ALUGUEIS|Total do Grupo"),
                                   QStringLiteral("DESPESAS FIXAS|AGUA"), QStringLiteral("DESPESAS FIXAS|Total do Grupo"),
                                   QStringLiteral("DESPESAS FIXAS|ENERGIA"), QStringLiteral("DESPESAS FIXAS|Total do Grupo"),
                                   QStringLiteral("Total do Período|Total do Período")}));

    t->dtInicial->setDate(QDate(2020, 1, 1));
    t->dtFinal->setDate(QDate(2020, 1, 31));
    t->MaskEdit1->clear();
    platform::ui::Script::clearShown();
    EXPECT_THROW(t->btnGeraPlanilhaClick(), platform::SilentAbort);
    EXPECT_FALSE(testsupport::mensagens().contains(QStringLiteral("Informe o Nome do Relatório.")));
    shared::setWorkbookOpener({});
    platform::setProgramFolder(antes);
}

TEST_F(ResumoMotivo, CashBookSummaryPdfAndWorkbookOnANewInstallation)
{
    auto* t = abreTela<TfrmParRelResumoMovimentos>("TfrmParRelResumoMovimentos");
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->MaskEdit1->text(), QStringLiteral("Relatório de Resumo do Livro Caixa"));
    EXPECT_TRUE(t->rbPagamento->isChecked());
    t->dtInicial->setDate(QDate(2026, 1, 1));
    t->dtFinal->setDate(QDate(2026, 1, 31));
    t->lkEmpresa->setKeyValue(4);
    QTemporaryDir dir;
    const QString texto = pdfDe(t->btnConfirmarClick(), dir.filePath(QStringLiteral("resumo-livro.pdf")));
    for (const char* padrao : {"Movimentos de 01/01/2026 a 31/01/2026", "Tipo de Movimento: Pagamento", "ALUGUEL +3\\.100,00 +3\\.000,00 +62,00%",
                               "ENERGIA +900,00 +870,97 +18,00%", "Total do Período +4\\.000,00 +80,00%"})
        EXPECT_TRUE(texto.contains(QRegularExpression(QString::fromUtf8(padrao)))) << padrao << "\n" << texto.toStdString();

    // The workbook on an installation without its "Excel" folder.
    QTemporaryDir programa;
    const QString antes = platform::programFolder();
    platform::setProgramFolder(programa.path());
    QStringList abertos;
    shared::setWorkbookOpener([&abertos](const QString& path) { abertos << path; });
    t->MaskEdit1->setText(QStringLiteral("Resumo/Livro"));
    const QString caminho = t->btnGeraPlanilhaClick();
    shared::setWorkbookOpener({});
    platform::setProgramFolder(antes);
    ASSERT_TRUE(QFileInfo::exists(caminho));
    EXPECT_TRUE(caminho.startsWith(programa.path() + QStringLiteral("/Excel/"))) << caminho.toStdString();
    EXPECT_EQ(abertos, QStringList{caminho});
    QProcess soffice;
    soffice.start(QStringLiteral("soffice"), {QStringLiteral("--headless"), QStringLiteral("-env:UserInstallation=file://") + dir.path(),
                                              QStringLiteral("--convert-to"), QStringLiteral("csv:Text - txt - csv (StarCalc):44,34,76,1,,0,false,true,false"),
                                              QStringLiteral("--outdir"), dir.path(), caminho});
    ASSERT_TRUE(soffice.waitForFinished(120000));
    QFile csv(dir.filePath(QFileInfo(caminho).completeBaseName() + QStringLiteral(".csv")));
    ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
    const QStringList linhas = QString::fromUtf8(csv.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_EQ(linhas.size(), 6) << linhas.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(linhas[0].startsWith(QStringLiteral("Grupo de Motivo,Motivo do Movimento,Valor Total,Média Mensal,Incidência")));
    EXPECT_EQ(linhas[1], QStringLiteral("ALUGUEIS,ALUGUEL,3100,3000,\"62,00%\""));
    EXPECT_EQ(linhas[2], QStringLiteral("ALUGUEIS,Total do Grupo,3100,,\"62,00%\""));
    EXPECT_EQ(linhas[3], QStringLiteral("DESPESAS FIXAS,ENERGIA,900,870.97,\"18,00%\""));
    EXPECT_TRUE(linhas[5].contains(QStringLiteral("Total do Período,Total do Período,4000,,\"80,00%\""))) << linhas[5].toStdString();
}

}  // namespace

namespace {

TEST(FaixaVencimento, EachDueDateFallsInItsRange)
{
    const QDate hoje(2025, 6, 15);
    struct Caso {
        int dias;
        int faixa;
    };
    for (const Caso& c : std::vector<Caso>{{-121, 1}, {-120, 2}, {-91, 2}, {-90, 3}, {-61, 3}, {-60, 4}, {-31, 4}, {-30, 5}, {-16, 5},
                                           {-15, 6}, {-8, 6}, {-7, 7}, {-1, 7}, {0, 8}, {1, 9}, {2, 10}, {3, 11}, {4, 12}, {7, 12},
                                           {8, 13}, {15, 13}, {16, 14}, {30, 14}, {31, 15}, {60, 15}, {61, 16}, {90, 16},
                                           {91, 17}, {120, 17}, {121, 18}, {4000, 18}})
        EXPECT_EQ(reports::FaixaVencimento(hoje.addDays(c.dias), hoje), c.faixa) << c.dias;
}

}  // namespace
