#include "platform/core/Abort.h"
#include "platform/core/Messages.h"
#include "platform/core/Paths.h"
#include "platform/db/Sql.h"
#include "platform/db/StatementCount.h"
#include "platform/ui/ReportPreview.h"
#include "platform/workbook/Workbook.h"
#include "reports/UnRelContasPagarReceber.h"
#include "reports/forms/ReportsForms.h"
#include "reports/forms/UnRelContasPagarReceber.h"
#include "shared/MainConnection.h"
#include "shared/UnFuncaoQuorvel.h"
#include "shell/UnRestricoesUsuario.h"
#include "shell/forms/UnRelatorioPadrao.h"
#include "support/TestDatabase.h"
#include "support/forms/ReportOutput.h"
#include "support/forms/ScreenSuite.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>

namespace {

namespace wb = platform::workbook;
using reports::OpcoesContasAPagar;
using reports::OpcoesContasAReceber;

// Company 1, creditor 10 (with two collection contacts and a collection
// address), debtor 11; motive 9001, situations 9101 "PROTESTO" and 9102
// "CARTORIO"; account 9201.
//   payables: P1 open, IRRF null, other deductions 5 + 2; P2 to be
//   confirmed; P3 settled on 15/06/2024; P4 due after the period with its
//   limit date inside it; P5 without a person, motive or payment form, due
//   in 2023; P6 without account movement.
//   receivables: R1 in PROTESTO, R2 without a situation, R3 in CARTORIO,
//   R4 to be confirmed.
class RelContasPagarReceber : public testsupport::ScreenSuite {
protected:
    static void SetUpTestSuite()
    {
        ScreenSuite::SetUpTestSuite();
        const auto doc = [](int id, const char* numero, int tipo, int pessoa, int motivo, const char* forma, const char* vencto,
                            const char* baixa, const char* valor, int situacao, const char* extra = "", const char* extraValores = "") {
            return QStringLiteral("insert into MOV_FINANCEIRO (ID_FINANCEIRO, NO_DOCUMENTO, ID_TP_MOV_FINANC, ID_PESSOA, ID_EMPRESA,"
                                  " ID_MOTIVO_FINANC, ID_TP_PAGTO, DT_EMISSAO, DT_VENCTO, DT_BAIXA, VL_DOCUMENTO, VL_BAIXA,"
                                  " ID_SITUACAO_COBRANCA%1) values (%2, '%3', %4, %5, 1, %6, %7, '2023-01-01', '%8', %9, %10, %10, %11%12)")
                .arg(QLatin1String(extra))
                .arg(id)
                .arg(QLatin1String(numero))
                .arg(tipo)
                .arg(pessoa)
                .arg(motivo)
                .arg(QLatin1String(forma), QLatin1String(vencto), QLatin1String(baixa), QLatin1String(valor))
                .arg(situacao)
                .arg(QLatin1String(extraValores));
        };
        testsupport::execute({
            "delete from MOV_FINANCEIRO",
            "insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA, CT_EMPRESA) values (1, 'MATRIZ', 'MATRIZ', 'S')",
            "insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA) values (10, 'FORNECEDOR UM', 'FORNECEDOR UM')",
            "insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA) values (11, 'CLIENTE DOIS', 'CLIENTE DOIS')",
            "insert into CAD_CONTATO_PESSOA (ID_CONTATO_PESSOA, ID_PESSOA, NM_CONTATO, NO_FONE, NM_E_MAIL, ST_CONTATO_COBRANCA)"
            " values (1, 10, 'JOANA', '1133334444', 'joana@x.com', 'S')",
            "insert into CAD_CONTATO_PESSOA (ID_CONTATO_PESSOA, ID_PESSOA, NM_CONTATO, NO_FONE, ST_CONTATO_COBRANCA)"
            " values (2, 10, 'PEDRO', '1155556666', 'S')",
            "insert into TAB_CIDADE (ID_CIDADE, NM_CIDADE, SG_ESTADO, CD_MUNICIPIO) values (9301, 'MANAUS', 'AM', 1302603)",
            "insert into CAD_END_PESSOA (ID_END_PESSOA, ID_PESSOA, NO_CEP, ID_CIDADE, NM_LOGRADOURO, ST_COBRANCA)"
            " values (1, 11, '12345678', 9301, 'RUA A', 'S')",
            "insert into TAB_MOTIVO_FINANC (ID_MOTIVO_FINANC, DS_MOTIVO_FINANC, ID_GRUPO_MOTIVO) values (9001, 'ALUGUEL', 1)",
            "insert into TAB_SITUACAO_COBRANCA (ID_SITUACAO_COBRANCA, DS_SITUACAO_COBRANCA) values (9101, 'PROTESTO')",
            "insert into TAB_SITUACAO_COBRANCA (ID_SITUACAO_COBRANCA, DS_SITUACAO_COBRANCA) values (9102, 'CARTORIO')",
        });
        testsupport::execute({
            doc(1, "00012", 1, 10, 9001, "-4", "2024-03-10", "null", "100.10", 0, ", VL_IRRF, VL_DESCONTO, VL_ABATIMENTO, VL_JUROS, DS_OBSERVACAO, DT_LIMITE_PAGTO",
                ", null, 5, 2, 1.5, 'PAGAR NA SEDE', '1899-12-30'"),
            doc(2, "P2", 3, 10, 9001, "-4", "2024-04-10", "null", "50", 0),
            doc(3, "P3", 1, 10, 9001, "-4", "2024-05-10", "'2024-06-15'", "30", 0),
            doc(4, "P4", 1, 10, 9001, "-4", "2025-02-10", "null", "40", 0, ", DT_LIMITE_PAGTO", ", '2024-12-20'"),
            doc(5, "P5", 1, 999, 0, "null", "2023-01-05", "null", "7.25", 0),
            doc(6, "P6", 5, 10, 9001, "-4", "2024-02-01", "null", "3", 0),
            doc(11, "R1", 2, 11, 9001, "-2", "2024-03-01", "null", "200", 9101),
            doc(12, "R2", 2, 11, 9001, "-2", "2024-03-02", "null", "80", 0),
            doc(13, "R3", 2, 11, 9001, "null", "2024-03-03", "null", "60", 9102),
            doc(14, "R4", 4, 11, 9001, "-2", "2024-03-04", "null", "15", 9101),
        });
        shared::mainConnection().IBTransaction.commit();
    }

    void SetUp() override
    {
        ScreenSuite::SetUp();
        reports::forms::installReportsForms();
        abertos_.clear();
        shared::setWorkbookOpener([this](const QString& path) { abertos_ << path; });
    }
    void TearDown() override
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<platform::ui::ReportPreview*>(w))
                delete w;
        shared::setWorkbookOpener({});
        shell::userDataRestrictions().restricaoFinanceira = {};
        ScreenSuite::TearDown();
    }

    static QStringList documentos(const reports::SelecaoFinanceira& s)
    {
        QStringList r;
        for (platform::db::Rows q = platform::db::open(shared::mainConnection().IBTransaction, reports::SqlListagem(s), s.parametros); q;
             q.next())
            r << q["NO_DOCUMENTO"].asString();
        return r;
    }

    template <class T>
    T* abreTela(const char* classe)
    {
        mostra();
        auto* t = qobject_cast<T*>(abre(QLatin1String(classe)));
        if (t) {
            t->dtFinal->setDate(QDate(2024, 12, 31));
            QApplication::processEvents();
        }
        return t;
    }

    QStringList abertos_;
};

TEST_F(RelContasPagarReceber, PayablesSelections)
{
    struct Caso {
        const char* nome;
        std::function<void(OpcoesContasAPagar&)> ajusta;
        QStringList esperados;
    };
    const QDate fim(2024, 12, 31);
    const std::vector<Caso> casos{
        {"blank initial date: every due date up to the final", [](OpcoesContasAPagar&) {}, {"P5", "00012"}},
        {"initial date", [](OpcoesContasAPagar& o) { o.inicial = QDate(2024, 1, 1); }, {"00012"}},
        {"only Pagtos a Confirmar", [](OpcoesContasAPagar& o) { o.pagto = false; o.pagtoConfirmar = true; }, {"P2"}},
        {"payments and without movement", [](OpcoesContasAPagar& o) { o.pagtoSemMov = true; }, {"P5", "P6", "00012"}},
        {"reference before the settlement lists it",
         [](OpcoesContasAPagar& o) { o.considerarReferencia = true; o.referencia = QDate(2024, 6, 14); }, {"P5", "00012", "P3"}},
        {"reference on the settlement does not",
         [](OpcoesContasAPagar& o) { o.considerarReferencia = true; o.referencia = QDate(2024, 6, 15); }, {"P5", "00012"}},
        {"limit date inside the period", [](OpcoesContasAPagar& o) { o.docDataLimite = true; }, {"P5", "00012", "P4"}},
        {"creditor chosen", [](OpcoesContasAPagar& o) { o.pessoa = 10; }, {"00012"}},
        {"payment form chosen", [](OpcoesContasAPagar& o) { o.formaPagto = -4; }, {"00012"}},
        {"receivables-only login sees no payable",
         [](OpcoesContasAPagar& o) {
             TRestricaoAcessoFinanceiroUsuario r;
             r.TipoAcessoFinanceiro = opSomenteReceber;
             o.restricao = reports::RestricaoRelatorioFinanceiro(r);
         },
         {}},
    };
    for (const Caso& c : casos) {
        OpcoesContasAPagar o;
        o.final = fim;
        c.ajusta(o);
        EXPECT_EQ(documentos(reports::SelecaoContasAPagar(o)), c.esperados) << c.nome;
    }
    OpcoesContasAPagar nenhum;
    nenhum.pagto = false;
    EXPECT_EQ(reports::ValidaContasAPagar(nenhum), QStringLiteral("Informe o tipo de movimento financeiro."));
}

TEST_F(RelContasPagarReceber, ReceivablesSelections)
{
    struct Caso {
        const char* nome;
        std::function<void(OpcoesContasAReceber&)> ajusta;
        QStringList esperados;
    };
    const std::vector<Caso> casos{
        {"open receipts", [](OpcoesContasAReceber&) {}, {"R1", "R2", "R3"}},
        {"receipts to be confirmed too", [](OpcoesContasAReceber& o) { o.mostrarRecebto = true; }, {"R1", "R2", "R3", "R4"}},
        {"one situation ignored", [](OpcoesContasAReceber& o) { o.ignorar = {9101}; }, {"R2", "R3"}},
        {"every situation ignored keeps those without one", [](OpcoesContasAReceber& o) { o.ignorar = {9101, 9102}; }, {"R2"}},
        {"one situation chosen ignores the marks", [](OpcoesContasAReceber& o) { o.situacao = 9102; o.ignorar = {9102}; }, {"R3"}},
        {"payables-only login sees no receivable",
         [](OpcoesContasAReceber& o) {
             TRestricaoAcessoFinanceiroUsuario r;
             r.TipoAcessoFinanceiro = opSomentePagar;
             o.restricao = reports::RestricaoRelatorioFinanceiro(r);
         },
         {}},
    };
    for (const Caso& c : casos) {
        OpcoesContasAReceber o;
        o.final = QDate(2024, 12, 31);
        c.ajusta(o);
        EXPECT_EQ(documentos(reports::SelecaoContasAReceber(o)), c.esperados) << c.nome;
    }
}

// The person's first collection contact and address are reached through
// the person's own rows (the lowest key), never by walking the whole key
// index in order for each document.
TEST_F(RelContasPagarReceber, ListingReachesContactAndAddressThroughThePerson)
{
    OpcoesContasAPagar o;
    o.final = QDate(2024, 12, 31);
    const reports::SelecaoFinanceira s = reports::SelecaoContasAPagar(o);
    QStringList contatos;
    platform::db::PlanRecorder planos;
    for (platform::db::Rows q = platform::db::open(shared::mainConnection().IBTransaction, reports::SqlListagem(s), s.parametros); q;
         q.next())
        contatos << q["NM_CONTATO"].asString();
    ASSERT_EQ(planos.statements().size(), 1u);
    const QString plano = planos.statements()[0].plan;
    // A walk of the key index in order shows as its full scan.
    EXPECT_FALSE(plano.contains(QLatin1String("Index \"PK_CAD_CONTATO_PESSOA\" Full Scan"))) << plano.toStdString();
    EXPECT_FALSE(plano.contains(QLatin1String("Index \"PK_CAD_END_PESSOA\" Full Scan"))) << plano.toStdString();
    EXPECT_TRUE(plano.contains(QLatin1String("IX_CAD_CONTATO_PESSOA_ID_PESSOA"))) << plano.toStdString();
    EXPECT_TRUE(plano.contains(QLatin1String("IX_CAD_END_PESSOA_ID_PESSOA"))) << plano.toStdString();
    EXPECT_TRUE(contatos.contains(QStringLiteral("JOANA")));
    EXPECT_FALSE(contatos.contains(QStringLiteral("PEDRO"))) << "one row per document, the first contact";
}

TEST_F(RelContasPagarReceber, SummariesCountWhatTheListingLists)
{
    OpcoesContasAPagar o;
    o.final = QDate(2024, 12, 31);
    o.pagtoSemMov = true;
    const reports::SelecaoFinanceira s = reports::SelecaoContasAPagar(o);
    platform::db::Transaction& tr = shared::mainConnection().IBTransaction;
    platform::Decimal listagem;
    int linhas = 0;
    for (platform::db::Rows q = platform::db::open(tr, reports::SqlListagem(s), s.parametros); q; q.next(), ++linhas)
        listagem += q["VL_BAIXA"].asDecimal();
    EXPECT_EQ(linhas, 3);  // P5 has no person, motive or payment form
    for (const QString& sql : {reports::SqlResumoMotivo(s), reports::SqlResumoFormaPagto(s)}) {
        platform::Decimal soma;
        int quantidade = 0;
        for (platform::db::Rows q = platform::db::open(tr, sql, s.parametros); q; q.next()) {
            soma += q["VALOR"].asDecimal();
            quantidade += q["QUANTIDADE"].asInteger();
        }
        EXPECT_EQ(soma, listagem) << sql.toStdString();
        EXPECT_EQ(quantidade, linhas);
    }
    platform::db::Rows v = platform::db::open(tr, reports::SqlResumoValores(s), s.parametros);
    EXPECT_EQ(v["VL_BAIXA"].asDecimal(), listagem);
    // P1's IRRF is null: its discount and deduction still count.
    EXPECT_EQ(v["VL_DEDUCOES"].asDecimal(), platform::Decimal::fromSql(QStringLiteral("7")));
    EXPECT_EQ(v["VL_JUROS"].asDecimal(), platform::Decimal::fromSql(QStringLiteral("1.5")));
}

TEST_F(RelContasPagarReceber, CaptionsAndAddressLine)
{
    EXPECT_EQ(reports::LegendaPeriodo(QStringLiteral("Vencimento de "), QDate(), QDate(2024, 12, 31)),
              QStringLiteral("Vencimento de  a 31/12/2024"));
    EXPECT_EQ(reports::LegendaPeriodo(QStringLiteral("Vencimento de "), QDate(2024, 1, 1), QDate(2024, 12, 31)),
              QStringLiteral("Vencimento de 01/01/2024 a 31/12/2024"));
    EXPECT_EQ(reports::LinhaEndereco("RUA A", "", "", "", "MANAUS", "AM", "12345678"), QStringLiteral("RUA A - MANAUS - AM - 12345-678"));
    EXPECT_EQ(reports::LinhaEndereco("RUA A", "10", "FUNDOS", "CENTRO", "MANAUS", "AM", ""),
              QStringLiteral("RUA A, 10 - FUNDOS - CENTRO - MANAUS - AM"));
}

TEST_F(RelContasPagarReceber, PayablesPdfShowsEveryDocumentAndTheSummaries)
{
    auto* t = abreTela<TfrmParRelContasAPagar>("TfrmParRelContasAPagar");
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->pc->count(), 5);
    EXPECT_EQ(t->lkEmpresa->currentText(), QStringLiteral("<Todas>"));
    EXPECT_EQ(t->lkCredor->currentText(), QStringLiteral("<Todos>"));
    EXPECT_TRUE(TfrmParRelFinanceiro::dataEmBranco(t->dtInicial));
    EXPECT_EQ(t->MaskEdit1->text(), QStringLiteral("Contas a Pagar"));
    EXPECT_EQ(t->btnConfirmar->text(), QStringLiteral("Gerar &Relatório"));
    for (QCheckBox* c : {t->ckbPagtoSemMov, t->ckbDocDataLimite, t->ckbValorPrincipalDedAcres, t->chkContato, t->chkInformacoes,
                         t->chkHistorico, t->chkMotivo, t->ckbImprimirFormaPagto})
        c->setChecked(true);
    platform::ui::ReportPreview* p = t->BitBtn1Click();
    ASSERT_NE(p, nullptr);
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("pagar.pdf"));
    p->saveTo(pdf);
    const QString texto = testsupport::pdfText(pdf);
    if (qEnvironmentVariableIsSet("REL_PNG"))
        testsupport::pdfPageImage(pdf, 1, 100).save(qEnvironmentVariable("REL_PNG") + QStringLiteral(".pagar.png"));
    // pdftotext joins the caption's two blanks.
    EXPECT_TRUE(texto.contains(QRegularExpression(QStringLiteral("Vencimento de +a 31/12/2024"))));
    for (const char* esperado : {"00012", "P4", "P5", "P6", "FORNECEDOR UM", "Data Limite p/ Pagto:",
                                 "20/12/2024", "PAGAR NA SEDE", "JOANA", "RESUMO POR MOTIVO DE PAGAMENTO",
                                 "RESUMO POR FORMA DE PAGAMENTO", "RESUMO DOS VALORES", "150,35", "7,00", "ALUGUEL", "Dinheiro"})
        EXPECT_TRUE(texto.contains(QString::fromUtf8(esperado))) << esperado << "\n" << texto.toStdString();
    // The first document's limit date of 0 prints no limit line: one line for P4 only.
    EXPECT_EQ(texto.count(QStringLiteral("Data Limite p/ Pagto:")), 1);
    // Two collection contacts, still one line per document.
    EXPECT_EQ(texto.count(QStringLiteral("00012")), 1);
    EXPECT_FALSE(texto.contains(QStringLiteral("PEDRO")));
}

TEST_F(RelContasPagarReceber, ReceivablesPdfWithTheSituationSummaryAndTheGrid)
{
    auto* t = abreTela<TfrmParRelContasAReceber>("TfrmParRelContasAReceber");
    ASSERT_NE(t, nullptr);
    EXPECT_FALSE(t->dtReferencia->isEnabled());
    ASSERT_EQ(t->DBGrid1->rowCount(), 2);
    EXPECT_EQ(t->DBGrid1->item(0, 0)->text(), QStringLiteral("CARTORIO"));
    // Space on the grid toggles the current row's mark; a click on the name column does nothing.
    t->DBGrid1->setCurrentCell(1, 0);
    QTest::keyClick(t->DBGrid1, Qt::Key_Space);
    EXPECT_EQ(t->opcoes().ignorar, QList<int>{9101});
    QTest::keyClick(t->DBGrid1, Qt::Key_Space);
    EXPECT_TRUE(t->opcoes().ignorar.isEmpty());
    t->DBGrid1->alterna(0);  // CARTORIO ignored
    t->ckbEnderecoCobranca->setChecked(true);
    t->ckbSituacaoCobranca->setChecked(true);
    platform::ui::ReportPreview* p = t->BitBtn1Click();
    ASSERT_NE(p, nullptr);
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("receber.pdf"));
    p->saveTo(pdf);
    const QString texto = testsupport::pdfText(pdf);
    for (const char* esperado : {"R1", "R2", "RESUMO POR SITUAÇÂO DE COBRANÇA", "Não Informada", "PROTESTO", "280,00",
                                 "RUA A - MANAUS - AM - 12345-678"})
        EXPECT_TRUE(texto.contains(QString::fromUtf8(esperado))) << esperado << "\n" << texto.toStdString();
    EXPECT_FALSE(texto.contains(QStringLiteral("R3")));
    // The summary's line of documents without a situation keeps its leading blank.
    bool semSituacao = false;
    for (const auto& pagina : p->document().pages)
        for (const auto& item : pagina)
            semSituacao = semSituacao || item.text == QStringLiteral(" Não Informada");
    EXPECT_TRUE(semSituacao);
    testsupport::pdfPageImage(pdf, 1, 100).save(dir.filePath(QStringLiteral("receber.png")));
    if (qEnvironmentVariableIsSet("REL_PNG"))
        testsupport::pdfPageImage(pdf, 1, 100).save(qEnvironmentVariable("REL_PNG"));

    // Nothing in the period: the no-data stop.
    t->dtFinal->setDate(QDate(2020, 1, 1));
    EXPECT_EQ(t->BitBtn1Click(), nullptr);
    EXPECT_TRUE(testsupport::mensagens().contains(
        QStringLiteral("Não existem dados que atendam as condições para geração deste relatório.")));
}

// Saved from the preview before its layout ends, the listing goes into the
// file a page at a time: its first pages are on the disk while the later
// ones are laid out, and the file reads as the document laid out whole.
TEST_F(RelContasPagarReceber, ReceivablesSavedBeforeTheLayoutEndsGoToTheFileAPageAtATime)
{
    testsupport::execute({QStringLiteral(
        "execute block as declare i integer = 0; begin while (i < 600) do begin"
        " insert into MOV_FINANCEIRO (ID_FINANCEIRO, NO_DOCUMENTO, ID_TP_MOV_FINANC, ID_PESSOA, ID_EMPRESA, ID_MOTIVO_FINANC,"
        " ID_TP_PAGTO, DT_EMISSAO, DT_VENCTO, VL_DOCUMENTO, VL_BAIXA, ID_SITUACAO_COBRANCA, DS_HISTORICO)"
        " values (5000 + :i, 'L' || :i, 2, 11, 1, 9001, -2, '2023-01-01', dateadd(mod(:i, 200) day to date '2024-04-01'),"
        " 10 + mod(:i, 7), 10 + mod(:i, 7), 9101, 'PARCELA ' || :i); i = i + 1; end end")});
    const auto limpa = qScopeGuard([] {
        testsupport::execute({QStringLiteral("delete from MOV_FINANCEIRO where ID_FINANCEIRO >= 5000")});
        shared::mainConnection().IBTransaction.commit();
    });
    auto* t = abreTela<TfrmParRelContasAReceber>("TfrmParRelContasAReceber");
    ASSERT_NE(t, nullptr);
    t->chkHistorico->setChecked(true);
    platform::ui::ReportPreview* p = t->BitBtn1Click();
    ASSERT_NE(p, nullptr);
    ASSERT_FALSE(p->laidOut());
    auto* listagem = qobject_cast<TfrmRelatorioPadrao*>(p->parent());
    ASSERT_NE(listagem, nullptr);

    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("receber.pdf"));
    // As each page starts, what the file being written holds already.
    std::vector<qint64> noDisco;
    const auto aoIniciar = listagem->qr.startPage;
    listagem->qr.startPage = [&](int pagina) {
        noDisco.push_back(testsupport::partialFileBytes(dir.path()));
        aoIniciar(pagina);
    };
    p->saveTo(pdf);
    listagem->qr.startPage = aoIniciar;
    ASSERT_GE(noDisco.size(), 10u);
    EXPECT_GT(*std::max_element(noDisco.begin(), noDisco.end()), 0) << "no page reached the file before the last was laid out";

    // The preview still shows its first page, and lays the rest out as before.
    EXPECT_GE(p->pageCount(), 1);
    ASSERT_TRUE(p->finishLayout());
    ASSERT_GE(p->pageCount(), 10);
    const QString inteiro = dir.filePath(QStringLiteral("inteiro.pdf"));
    p->document().writePdf(inteiro);
    EXPECT_EQ(testsupport::pdfInfo(pdf).value(QStringLiteral("Pages")).toInt(), p->pageCount());
    const QString texto = testsupport::pdfText(pdf);
    EXPECT_EQ(texto.toStdString(), testsupport::pdfText(inteiro).toStdString());
    for (const char* esperado : {"L0", "L599", "PARCELA 599", "RESUMO POR SITUAÇÂO DE COBRANÇA"})
        EXPECT_TRUE(texto.contains(QString::fromUtf8(esperado))) << esperado;
}

TEST_F(RelContasPagarReceber, PayablesWorkbook)
{
    auto* t = abreTela<TfrmParRelContasAPagar>("TfrmParRelContasAPagar");
    ASSERT_NE(t, nullptr);
    t->ckbDocDataLimite->setChecked(true);
    t->chkMotivo->setChecked(true);
    t->MaskEdit1->setText(QStringLiteral("../x"));
    const QString caminho = shared::workbookPath(platform::programFolder(), QStringLiteral("../x"));
    QFile::remove(caminho);
    EXPECT_TRUE(QFileInfo(caminho).absolutePath().endsWith(QStringLiteral("/Excel")));
    t->BitBtn2Click();
    ASSERT_TRUE(QFileInfo::exists(caminho));
    EXPECT_EQ(abertos_, QStringList{caminho});
    const wb::SheetContents s = wb::Reader(caminho).sheet(0);
    const QStringList titulos{"Vencimento", "Limite p/ Pagto", "Documento", "Credor", "Valor a Pagar", "Motivo"};
    for (int c = 0; c < titulos.size(); ++c)
        EXPECT_EQ(s.text(0, c), titulos[c]);
    EXPECT_EQ(s.rowCount(), 4);  // P5, 00012, P4
    // Row 2: 00012 with a limit date 0: the cell stays empty and the rest keeps its columns.
    ASSERT_NE(s.cell(2, 0), nullptr);
    EXPECT_EQ(s.cell(2, 0)->type, wb::CellType::Date);
    EXPECT_EQ(s.cell(2, 0)->dateTime.date(), QDate(2024, 3, 10));
    EXPECT_EQ(s.cell(2, 1), nullptr);
    EXPECT_EQ(s.cell(2, 2)->type, wb::CellType::Text);
    EXPECT_EQ(s.text(2, 2), QStringLiteral("00012"));
    EXPECT_EQ(s.cell(2, 4)->type, wb::CellType::Number);
    EXPECT_DOUBLE_EQ(s.cell(2, 4)->number, 100.10);
    EXPECT_EQ(s.text(2, 5), QStringLiteral("ALUGUEL"));
    EXPECT_EQ(s.cell(3, 1)->dateTime.date(), QDate(2024, 12, 20));

    // LibreOffice reads the same grid.
    QTemporaryDir dir;
    QProcess soffice;
    soffice.start(QStringLiteral("soffice"), {QStringLiteral("--headless"), QStringLiteral("-env:UserInstallation=file://") + dir.path(),
                                              QStringLiteral("--convert-to"), QStringLiteral("csv"), QStringLiteral("--outdir"), dir.path(),
                                              caminho});
    ASSERT_TRUE(soffice.waitForFinished(120000));
    QFile csv(dir.filePath(QFileInfo(caminho).completeBaseName() + QStringLiteral(".csv")));
    ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
    const QStringList linhas = QString::fromUtf8(csv.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_GE(linhas.size(), 3);
    EXPECT_TRUE(linhas[0].startsWith(QStringLiteral("Vencimento,Limite p/ Pagto,Documento,Credor,Valor a Pagar,Motivo")));
    EXPECT_TRUE(linhas[2].contains(QStringLiteral("00012"))) << linhas[2].toStdString();
    EXPECT_TRUE(linhas[2].contains(QStringLiteral(",,00012,"))) << linhas[2].toStdString();

    // No rows: the older file stays as it was and nothing opens.
    const QDateTime antes = QFileInfo(caminho).lastModified();
    abertos_.clear();
    t->dtFinal->setDate(QDate(2020, 1, 1));
    t->ckbDocDataLimite->setChecked(false);
    responde(platform::ui::Yes);
    EXPECT_THROW(t->BitBtn2Click(), platform::SilentAbort);
    EXPECT_TRUE(testsupport::mensagens().contains(QStringLiteral("Não foi encontrado nenhum registro para geração do arquivo.")));
    EXPECT_EQ(QFileInfo(caminho).lastModified(), antes);
    EXPECT_TRUE(abertos_.isEmpty());

    // An empty name.
    t->MaskEdit1->clear();
    EXPECT_THROW(t->BitBtn2Click(), platform::SilentAbort);
    EXPECT_TRUE(testsupport::mensagens().contains(QStringLiteral("Informe o Nome do Relatório.")));
}

TEST_F(RelContasPagarReceber, ReceivablesWorkbookTakesTheListingConditions)
{
    auto* t = abreTela<TfrmParRelContasAReceber>("TfrmParRelContasAReceber");
    ASSERT_NE(t, nullptr);
    t->ckbEnderecoCobranca->setChecked(true);
    t->lkFormaPagto->setCurrentIndex(t->lkFormaPagto->findData(-2));
    const QString caminho = shared::workbookPath(platform::programFolder(), QStringLiteral("Contas a Receber"));
    QFile::remove(caminho);
    t->BitBtn2Click();
    // The workbook says where it went before it opens.
    EXPECT_EQ(testsupport::mensagens(),
              QStringList{QStringLiteral("Arquivo gerado em ") + QDir::toNativeSeparators(QFileInfo(caminho).absoluteFilePath())});
    EXPECT_EQ(abertos_, QStringList{caminho});
    const wb::SheetContents s = wb::Reader(caminho).sheet(0);
    const QStringList titulos{"Vencimento", "Documento", "Devedor", "Valor", "Endereço"};
    for (int c = 0; c < titulos.size(); ++c)
        EXPECT_EQ(s.text(0, c), titulos[c]);
    EXPECT_EQ(s.rowCount(), 3);  // R1, R2; R3 has no payment form
    EXPECT_EQ(s.text(1, 4), QStringLiteral("RUA A - MANAUS - AM - 12345-678"));
}

TEST_F(RelContasPagarReceber, ReachedFromTheControlPanelWithTheCreditorPreset)
{
    mostra();
    for (const char* classe : {"TfrmParRelContasAPagar", "TfrmParRelContasAReceber"}) {
        auto* t = qobject_cast<TfrmParRelFinanceiro*>(abre(QLatin1String(classe), "lkCredor"));
        ASSERT_NE(t, nullptr) << classe;
        t->lkCredor->setKeyValue(10);
        EXPECT_EQ(t->lkCredor->currentText(), QStringLiteral("FORNECEDOR UM")) << classe;
        t->edCredorExit();
        EXPECT_TRUE(testsupport::mensagens().isEmpty());
        // A person removed since the list was read.
        t->lkCredor->addItem(QStringLiteral("REMOVIDA"), 777);
        t->lkCredor->setKeyValue(777);
        t->edCredorExit();
        EXPECT_EQ(testsupport::mensagens(), QStringList{QStringLiteral("Cliente não Cadastrado")}) << classe;
        platform::ui::Script::clearShown();
    }
}

}  // namespace
