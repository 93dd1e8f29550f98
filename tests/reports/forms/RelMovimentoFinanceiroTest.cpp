#include "platform/core/Messages.h"
#include "shared/UnDatas.h"
#include "platform/db/Sql.h"
#include "platform/ui/ReportPreview.h"
#include "reports/UnRelMovimentoFinanceiro.h"
#include "reports/forms/ReportsForms.h"
#include "reports/forms/UnRelMovimentoFinanceiro.h"
#include "shared/MainConnection.h"
#include "support/TestDatabase.h"
#include "support/forms/ReportOutput.h"
#include "support/forms/ScreenSuite.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFileInfo>
#include <QLineEdit>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using platform::Decimal;

// Company 1; client 20 (own seller 41), client 21 (no seller), supplier
// 22; sellers 41 and 42; motives 9501 VENDAS and 9502 COMPRAS; users 77
// ANA and 78 BRUNO; situation 9601 NORMAL.
// Issued in March 2025 (M7 in February):
//   M1 receipt 1,000.00 issued 01/03 due 31/03 settled for 1,050.00 with
//      a fine of 50.00; included 10/04 08:00 by ANA, last changed 12/04
//      23:59:30 by BRUNO;
//   M2 receipt to be confirmed, 200.00 less a discount of 20.00, 30 days;
//      included 10/04 by ANA;
//   M3 payment 300.00 (VL_OUTROS and VL_IRRF null, PIS 3.00) for 297.00,
//      10 days; included 10/04 15:00 by BRUNO;
//   M4 payment to be confirmed 100.00, M5 type 5 50.00, M6 type 6 70.00
//      (30 days).
// Receivables of operations 600 (seller 42, client 20) and 601 (seller
// 41, client 21): V1 600 open 100.00 due 10/06; V2 601 open 200.00 due
// 05/06; V3 600 to be confirmed 40.00 due 07/06; V4 not from an
// operation; V5 601 without a situation (key 0); V6 600 settled.
// Cheques: C1 bank 1 received from 20; C2 bank 237 received 20/04 from 21
// and delivered to 22; C3 bank 1 neither; C4 bank 341 delivered to 22.
class RelMovimentoFinanceiro : public testsupport::ScreenSuite {
protected:
    static void SetUpTestSuite()
    {
        ScreenSuite::SetUpTestSuite();
        testsupport::execute({
            "delete from MOV_FINANCEIRO",
            "delete from CAD_CHEQUE",
            "insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA, CT_EMPRESA) values (1, 'MATRIZ', 'MATRIZ', 'S')",
            "insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA, CT_REPRESENT) values (41, 'VENDEDOR UM', 'VENDEDOR UM', 'S')",
            "insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA, CT_REPRESENT) values (42, 'VENDEDOR DOIS', 'VENDEDOR DOIS', 'S')",
            "insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA, ID_VENDEDOR) values (20, 'CLIENTE A', 'CLIENTE A', 41)",
            "insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA) values (21, 'CLIENTE B', 'CLIENTE B')",
            "insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA) values (22, 'FORNECEDOR C', 'FORNECEDOR C')",
            "insert into CAD_CONTATO_PESSOA (ID_CONTATO_PESSOA, ID_PESSOA, NM_CONTATO, NO_FONE, ST_CONTATO_COBRANCA)"
            " values (9701, 20, 'MARIA', '1133334444', 'S')",
            "insert into TAB_MOTIVO_FINANC (ID_MOTIVO_FINANC, DS_MOTIVO_FINANC, ID_GRUPO_MOTIVO, ID_TP_MOV_FINANC) values (9501, 'VENDAS', 1, 2)",
            "insert into TAB_MOTIVO_FINANC (ID_MOTIVO_FINANC, DS_MOTIVO_FINANC, ID_GRUPO_MOTIVO, ID_TP_MOV_FINANC) values (9502, 'COMPRAS', 1, 1)",
            "insert into TAB_SITUACAO_COBRANCA (ID_SITUACAO_COBRANCA, DS_SITUACAO_COBRANCA) values (9601, 'NORMAL')",
            "insert into SIS_USUARIO (ID_USUARIO, ID_GR_USUARIO, NM_ACESSO, NM_USUARIO) values (77, 1, 'ANA', 'ANA')",
            "insert into SIS_USUARIO (ID_USUARIO, ID_GR_USUARIO, NM_ACESSO, NM_USUARIO) values (78, 1, 'BRUNO', 'BRUNO')",
            "insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_NAT_OPERACAO, ID_DESTINATARIO_REMETENTE, ID_ST_NF, DT_EMISSAO,"
            " ID_VENDEDOR) values (600, 1, 1, 20, 1, '2025-05-01', 42)",
            "insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_NAT_OPERACAO, ID_DESTINATARIO_REMETENTE, ID_ST_NF, DT_EMISSAO,"
            " ID_VENDEDOR) values (601, 1, 1, 21, 1, '2025-05-01', 41)",
        });
        const auto doc = [](int id, const char* numero, int tipo, int pessoa, int motivo, const char* emissao, const char* vencto,
                            const char* baixa, const char* valor, const char* total, const char* extra = "", const char* extraValores = "") {
            return QStringLiteral("insert into MOV_FINANCEIRO (ID_FINANCEIRO, NO_DOCUMENTO, ID_TP_MOV_FINANC, ID_PESSOA, ID_EMPRESA,"
                                  " ID_MOTIVO_FINANC, DT_EMISSAO, DT_VENCTO, DT_BAIXA, VL_DOCUMENTO, VL_BAIXA, ID_SITUACAO_COBRANCA%1)"
                                  " values (%2, '%3', %4, %5, 1, %6, '%7', '%8', %9, %10, %11, 0%12)")
                .arg(QLatin1String(extra))
                .arg(id)
                .arg(QLatin1String(numero))
                .arg(tipo)
                .arg(pessoa)
                .arg(motivo)
                .arg(QLatin1String(emissao), QLatin1String(vencto), QLatin1String(baixa), QLatin1String(valor), QLatin1String(total),
                     QLatin1String(extraValores));
        };
        const char* carimbos = ", VL_OUTROS, VL_MULTA, VL_DESCONTO, VL_PIS_RETIDO, DH_LOG_INC, ID_LOG_INC, DH_LOG, ID_LOG, DS_OBSERVACAO";
        testsupport::execute({
            doc(1, "M1", 2, 20, 9501, "2025-03-01", "2025-03-31", "'2025-03-31'", "1000", "1050", carimbos,
                ", 0, 50, 0, 0, '2025-04-10 08:00:00', 77, '2025-04-12 23:59:30', 78, 'PAGO NO CAIXA'"),
            doc(2, "M2", 4, 20, 9501, "2025-03-02", "2025-04-01", "null", "200", "180", carimbos,
                ", 0, 0, 20, 0, '2025-04-10 09:00:00', 77, null, null, null"),
            doc(3, "M3", 1, 22, 9502, "2025-03-05", "2025-03-15", "'2025-03-15'", "300", "297", carimbos,
                ", null, 0, 0, 3, '2025-04-10 15:00:00', 78, null, null, null"),
            doc(4, "M4", 3, 22, 9502, "2025-03-06", "2025-03-06", "null", "100", "100"),
            doc(5, "M5", 5, 22, 9502, "2025-03-07", "2025-03-07", "null", "50", "50"),
            doc(6, "M6", 6, 20, 9501, "2025-03-08", "2025-04-07", "null", "70", "70"),
            doc(7, "M7", 2, 20, 9501, "2025-02-28", "2025-03-30", "null", "10", "10"),
        });
        const auto rec = [](int id, const char* numero, const char* operacao, int tipo, int pessoa, const char* vencto, const char* baixa,
                            const char* valor, const char* situacao) {
            return QStringLiteral("insert into MOV_FINANCEIRO (ID_FINANCEIRO, NO_DOCUMENTO, ID_TP_MOV_FINANC, ID_PESSOA, ID_EMPRESA,"
                                  " ID_MOTIVO_FINANC, DT_EMISSAO, DT_VENCTO, DT_BAIXA, VL_DOCUMENTO, VL_BAIXA, ID_NF_COMERCIO,"
                                  " ID_SITUACAO_COBRANCA, DT_SITUACAO_COBRANCA) values (%1, '%2', %3, %4, 1, 9501, '2025-05-01', '%5', %6, %7,"
                                  " %7, %8, %9, '2025-05-02')")
                .arg(id)
                .arg(QLatin1String(numero))
                .arg(tipo)
                .arg(pessoa)
                .arg(QLatin1String(vencto), QLatin1String(baixa), QLatin1String(valor), QLatin1String(operacao), QLatin1String(situacao));
        };
        testsupport::execute({
            rec(11, "V1", "600", 2, 20, "2025-06-10", "null", "100", "9601"),
            rec(12, "V2", "601", 2, 21, "2025-06-05", "null", "200", "9601"),
            rec(13, "V3", "600", 4, 20, "2025-06-07", "null", "40", "9601"),
            rec(14, "V4", "null", 2, 20, "2025-06-06", "null", "500", "9601"),
            rec(15, "V5", "601", 2, 21, "2025-06-08", "null", "60", "0"),
            rec(16, "V6", "600", 2, 20, "2025-06-09", "'2025-06-09'", "70", "9601"),
        });
        const auto cheque = [](int id, int banco, const char* valor, const char* vencto, const char* recebido, const char* de,
                               const char* entregue, const char* para) {
            return QStringLiteral("insert into CAD_CHEQUE (ID_CHEQUE, CD_BANCO, CD_AGENCIA, CD_CONTA, NR_CHEQUE, VL_CHEQUE, DT_EMISSAO,"
                                  " DT_VENCIMENTO, DT_RECEBIMENTO, ID_PESSOA_RECEBIDO, DT_ENTREGA, ID_PESSOA_ENTREGUE, NM_EMITENTE,"
                                  " ID_EMPRESA) values (%1, %2, '0001', '12345', %1 * 1000, %3, '2025-04-01', '%4', %5, %6, %7, %8,"
                                  " 'EMITENTE %1', 1)")
                .arg(id)
                .arg(banco)
                .arg(QLatin1String(valor), QLatin1String(vencto), QLatin1String(recebido), QLatin1String(de), QLatin1String(entregue),
                     QLatin1String(para));
        };
        testsupport::execute({
            cheque(1, 1, "100", "2025-05-10", "'2025-05-01'", "20", "null", "null"),
            cheque(2, 237, "250.50", "2025-05-11", "'2025-04-20'", "21", "'2025-05-05'", "22"),
            cheque(3, 1, "999", "2025-05-12", "null", "null", "null", "null"),
            cheque(4, 341, "40.25", "2025-05-13", "null", "null", "'2025-05-06'", "22"),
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

    static platform::db::Transaction& tr() { return shared::mainConnection().IBTransaction; }

    static QStringList coluna(const QString& sql, const platform::db::Params& p, const char* campo)
    {
        QStringList r;
        for (platform::db::Rows q = platform::db::open(tr(), sql, p); q; q.next())
            r << q[campo].asString();
        return r;
    }

    template <class T>
    T* abreTela(const char* classe)
    {
        mostra();
        return qobject_cast<T*>(abre(QLatin1String(classe)));
    }

    QString pdfDe(platform::ui::ReportPreview* p, const QString& nome)
    {
        EXPECT_NE(p, nullptr);
        if (!p)
            return QString();
        const QString arquivo = pasta_.filePath(nome + QStringLiteral(".pdf"));
        p->saveTo(arquivo);
        if (qEnvironmentVariableIsSet("REL_PNG"))
            for (int pagina = 1; pagina <= testsupport::pdfInfo(arquivo).value(QStringLiteral("Pages")).toInt(); ++pagina)
                testsupport::pdfPageImage(arquivo, pagina, 100)
                    .save(qEnvironmentVariable("REL_PNG") + QLatin1Char('.') + nome + QString::number(pagina) + QStringLiteral(".png"));
        return testsupport::pdfText(arquivo);
    }

    static QStringList valores(const QString& sql, const platform::db::Params& p, const char* campo)
    {
        QStringList r;
        for (platform::db::Rows q = platform::db::open(tr(), sql, p); q; q.next())
            r << q[campo].asDecimal().toBrazilian(2, false);
        return r;
    }

    static bool temLinha(const QString& texto, const QString& padrao)
    {
        return QRegularExpression(padrao, QRegularExpression::MultilineOption).match(texto).hasMatch();
    }

    QTemporaryDir pasta_;
};

// --- documents issued ----------------------------------------------------------------------------

TEST_F(RelMovimentoFinanceiro, MovementsSelectionAndSummary)
{
    struct Caso {
        const char* nome;
        reports::LadoMovimento lado;
        int motivo;
        QStringList documentos;
        QStringList grupos;  // GRUPO:motive:VALOR_TOTAL
    };
    const std::vector<Caso> casos{
        {"Todos: every type, to be confirmed too", reports::LadoMovimento::Todos, 0,
         {"M1", "M2", "M3", "M4", "M5", "M6"}, {"2:VENDAS:1300,00", "1:COMPRAS:447,00"}},
        {"payments", reports::LadoMovimento::Pagamentos, 0, {"M3"}, {"1:COMPRAS:297,00"}},
        {"receipts", reports::LadoMovimento::Recebimentos, 0, {"M1"}, {"2:VENDAS:1050,00"}},
        {"one motive", reports::LadoMovimento::Todos, 9502, {"M3", "M4", "M5"}, {"1:COMPRAS:447,00"}},
    };
    for (const Caso& c : casos) {
        reports::OpcoesMovimentoFinanceiro o;
        o.inicio = QDate(2025, 3, 1);
        o.fim = QDate(2025, 3, 31);
        o.lado = c.lado;
        o.motivo = c.motivo;
        const auto s = reports::SelecaoMovimentoFinanceiro(o);
        EXPECT_EQ(coluna(reports::SqlMovimentoFinanceiro(s), s.parametros, "NO_DOCUMENTO"), c.documentos) << c.nome;
        QStringList grupos;
        for (platform::db::Rows q = platform::db::open(tr(), reports::SqlResumoMovimentoFinanceiro(s), s.parametros); q; q.next())
            grupos << q["GRUPO"].asString() + QLatin1Char(':') + q["DS_MOTIVO_FINANC"].asString() + QLatin1Char(':')
                          + q["VALOR_TOTAL"].asDecimal().toBrazilian(2, false);
        EXPECT_EQ(grupos, c.grupos) << c.nome;
    }
    // Values of a document: each column coalesced on its own.
    reports::OpcoesMovimentoFinanceiro o;
    o.inicio = QDate(2025, 3, 1);
    o.fim = QDate(2025, 3, 31);
    const auto s = reports::SelecaoMovimentoFinanceiro(o);
    QStringList valores;
    for (platform::db::Rows q = platform::db::open(tr(), reports::SqlMovimentoFinanceiro(s), s.parametros); q; q.next())
        if (q["NO_DOCUMENTO"].asString() == QLatin1String("M1") || q["NO_DOCUMENTO"].asString() == QLatin1String("M3"))
            valores << QStringList{q["VL_ORIGINAL"].asDecimal().toBrazilian(2, false), q["VL_DEDUCOES"].asDecimal().toBrazilian(2, false),
                                   q["VL_ACRESCIMOS"].asDecimal().toBrazilian(2, false), q["VL_BAIXA"].asDecimal().toBrazilian(2, false)}
                           .join(QLatin1Char('/'));
    EXPECT_EQ(valores, (QStringList{"1000,00/0,00/50,00/1050,00", "300,00/3,00/0,00/297,00"}));
    // The average term: the days weighed by the document's value, over the
    // side's total (the sum of VL_BAIXA).
    EXPECT_EQ(reports::PrazoMedio(Decimal::fromInt64(38100), Decimal::fromInt64(1300))->toBrazilian(0, false), QStringLiteral("29"));
    EXPECT_FALSE(reports::PrazoMedio(Decimal::fromInt64(100), Decimal()).has_value());
}

TEST_F(RelMovimentoFinanceiro, MovementsReportPrintsValuesTermAndResult)
{
    auto* tela = abreTela<TfrmParRelMovimentoFinanceiro>("TfrmParRelMovimentoFinanceiro");
    ASSERT_NE(tela, nullptr);
    EXPECT_EQ(tela->dtInicial->date(), shared::hoje().addDays(-1));
    tela->dtInicial->setDate(QDate(2025, 3, 1));
    tela->dtFinal->setDate(QDate(2025, 3, 31));
    tela->ckbCobranca->setChecked(true);
    const QString todos = pdfDe(tela->btnConfirmarClick(), QStringLiteral("movimentos"));
    EXPECT_TRUE(temLinha(todos, QStringLiteral("31/03/2025\\s+1\\.000,00\\s+0,00\\s+50,00\\s+1\\.050,00\\s+31/03/2025"))) << todos.toStdString();
    EXPECT_TRUE(temLinha(todos, QStringLiteral("300,00\\s+3,00\\s+0,00\\s+297,00")));
    EXPECT_TRUE(todos.contains(QStringLiteral("PAGO NO CAIXA")));
    EXPECT_TRUE(todos.contains(QStringLiteral("RESUMO DOS RECEBIMENTOS POR MOTIVO DE MOVIMENTO")));
    EXPECT_TRUE(todos.contains(QStringLiteral("RESUMO DOS PAGAMENTOS POR MOTIVO DE MOVIMENTO")));
    // Receipts: (30 × 1,000 + 30 × 200 + 30 × 70) over the side's total
    // 1,300,00 (VL_BAIXA). Payments: 10 × 300 / 447.
    EXPECT_TRUE(temLinha(todos, QStringLiteral("Prazo Médio dos Recebimentos:\\s+29 dias"))) << todos.toStdString();
    EXPECT_TRUE(temLinha(todos, QStringLiteral("Prazo Médio dos Pagamentos:\\s+7 dias")));
    EXPECT_TRUE(temLinha(todos, QStringLiteral("RESULTADO DO PERÍODO:\\s+853,00")));
    EXPECT_TRUE(temLinha(todos, QStringLiteral("Total:\\s+3\\s+1\\.270,00\\s+20,00\\s+50,00\\s+1\\.300,00")));

    tela->rbPagamentos->setChecked(true);
    EXPECT_EQ(tela->lkMotivo->count(), 2);  // "<Todos>" and the payments' motive
    const QString pagamentos = pdfDe(tela->btnConfirmarClick(), QStringLiteral("pagamentos"));
    EXPECT_FALSE(pagamentos.contains(QStringLiteral("RESULTADO DO PERÍODO")));
    EXPECT_TRUE(pagamentos.contains(QStringLiteral("Tipo do Movimento: Pagamentos")));

    tela->dtInicial->setDate(QDate(2020, 1, 1));
    tela->dtFinal->setDate(QDate(2020, 1, 2));
    platform::ui::Script::clearShown();
    EXPECT_EQ(tela->btnConfirmarClick(), nullptr);
    ASSERT_EQ(platform::ui::Script::shown().size(), 1u);
    EXPECT_EQ(platform::ui::Script::shown().back().text, QStringLiteral("Não existem dados que atendam as condições para geração deste relatório."));
}

// --- documents included or changed ---------------------------------------------------------------

TEST_F(RelMovimentoFinanceiro, UpdatesSelections)
{
    struct Caso {
        const char* nome;
        bool alteracoes;
        QDate inicio, fim;
        int usuario;
        QStringList documentos;
        QString qtde, total;  // the summary's totals
    };
    const std::vector<Caso> casos{
        {"inclusions of the day", false, QDate(2025, 4, 10), QDate(2025, 4, 10), 0, {"M1", "M2", "M3"}, "3", "1527,00"},
        {"one user's inclusions", false, QDate(2025, 4, 10), QDate(2025, 4, 10), 77, {"M1", "M2"}, "2", "1230,00"},
        {"changed twice: only on the later day", true, QDate(2025, 4, 11), QDate(2025, 4, 11), 0, {}, "0", "0,00"},
        {"equal dates take the whole day", true, QDate(2025, 4, 12), QDate(2025, 4, 12), 0, {"M1"}, "1", "1050,00"},
        {"the other user changed nothing", true, QDate(2025, 4, 1), QDate(2025, 4, 30), 77, {}, "0", "0,00"},
    };
    for (const Caso& c : casos) {
        reports::OpcoesAlteracaoMovimento o;
        o.inicio = c.inicio;
        o.fim = c.fim;
        o.alteracoes = c.alteracoes;
        o.usuario = c.usuario;
        const auto s = reports::SelecaoAlteracaoMovimento(o);
        EXPECT_EQ(coluna(reports::SqlAlteracaoMovimento(s), s.parametros, "NO_DOCUMENTO"), c.documentos) << c.nome;
        std::int64_t qtde = 0;
        Decimal total;
        for (platform::db::Rows q = platform::db::open(tr(), reports::SqlResumoAlteracaoMovimento(s), s.parametros); q; q.next()) {
            qtde += q["QUANTIDADE"].asInt64();
            total += q["VALOR_TOTAL"].asDecimal();
        }
        EXPECT_EQ(QString::number(qtde), c.qtde) << c.nome;
        EXPECT_EQ(total.toBrazilian(2, false), c.total) << c.nome;
    }
    // A null VL_OUTROS keeps the document's amount in list and summary.
    reports::OpcoesAlteracaoMovimento o;
    o.inicio = o.fim = QDate(2025, 4, 10);
    o.usuario = 78;
    const auto s = reports::SelecaoAlteracaoMovimento(o);
    EXPECT_EQ(valores(reports::SqlAlteracaoMovimento(s), s.parametros, "VL_ORIGINAL"), QStringList{"300,00"});
    EXPECT_EQ(valores(reports::SqlResumoAlteracaoMovimento(s), s.parametros, "VALOR_ORIGINAL"), QStringList{"300,00"});
    EXPECT_EQ(valores(reports::SqlResumoAlteracaoMovimento(s), s.parametros, "TOTAL_DEDUCOES"), QStringList{"3,00"});
}

TEST_F(RelMovimentoFinanceiro, UpdatesReportPrintsListAndSummary)
{
    auto* tela = abreTela<TfrmParRelAlteracaoMovimentoFinanceiro>("TfrmParRelAlteracaoMovimentoFinanceiro");
    ASSERT_NE(tela, nullptr);
    EXPECT_EQ(tela->dtFinal->date(), shared::hoje().addDays(-1));
    tela->dtInicial->setDate(QDate(2025, 4, 10));
    tela->dtFinal->setDate(QDate(2025, 4, 10));
    tela->lkUsuario->setKeyValue(77);
    const QString texto = pdfDe(tela->btnConfirmarClick(), QStringLiteral("atualizacoes"));
    EXPECT_TRUE(texto.contains(QStringLiteral("10/04/2025 08:00"))) << texto.toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("Usuário: ANA")));
    EXPECT_TRUE(texto.contains(QStringLiteral("Tipo de Atualização: Inclusões")));
    EXPECT_TRUE(texto.contains(QStringLiteral("PAGO NO CAIXA")));
    EXPECT_FALSE(texto.contains(QStringLiteral("M3")));
    EXPECT_TRUE(texto.contains(QStringLiteral("RESUMO POR MOTIVO DO MOVIMENTO")));
    EXPECT_TRUE(temLinha(texto, QStringLiteral("Total:\\s+2\\s+1\\.200,00\\s+20,00\\s+50,00\\s+1\\.230,00")));

    tela->CheckBox1->setChecked(false);
    const QString semInfo = pdfDe(tela->btnConfirmarClick(), QStringLiteral("atualizacoes-sem"));
    EXPECT_FALSE(semInfo.contains(QStringLiteral("Informações Complementares")));
}

// --- cheques -------------------------------------------------------------------------------------

TEST_F(RelMovimentoFinanceiro, ChequeSelections)
{
    struct Caso {
        const char* nome;
        std::function<void(reports::OpcoesCheque&)> ajusta;
        QStringList cheques;
    };
    const std::vector<Caso> casos{
        {"both kinds: neither received nor delivered stays out", [](reports::OpcoesCheque&) {}, {"1", "2", "4"}},
        {"only delivered", [](reports::OpcoesCheque& o) { o.recebidos = false; }, {"2", "4"}},
        {"only received", [](reports::OpcoesCheque& o) { o.entregues = false; }, {"1", "2"}},
        {"receipt date with only delivered",
         [](reports::OpcoesCheque& o) {
             o.data = reports::DataCheque::Recebimento;
             o.recebidos = false;
             o.inicio = QDate(2025, 4, 1);
             o.fim = QDate(2025, 4, 30);
         },
         {"2"}},
        {"bank code trimmed", [](reports::OpcoesCheque& o) { o.banco = QStringLiteral(" 001 "); }, {"1"}},
        {"blank bank code adds nothing", [](reports::OpcoesCheque& o) { o.banco = QStringLiteral("   "); }, {"1", "2", "4"}},
        {"bank code with a quote finds nothing", [](reports::OpcoesCheque& o) { o.banco = QStringLiteral("0'1"); }, {}},
        {"received from one person", [](reports::OpcoesCheque& o) { o.recebidoDe = 21; }, {"2"}},
        {"delivered to one person", [](reports::OpcoesCheque& o) { o.entreguePara = 22; }, {"2", "4"}},
    };
    for (const Caso& c : casos) {
        reports::OpcoesCheque o;
        o.inicio = QDate(2025, 5, 1);
        o.fim = QDate(2025, 5, 31);
        c.ajusta(o);
        const auto s = reports::SelecaoCheques(o);
        EXPECT_EQ(coluna(reports::SqlCheques(s), s.parametros, "ID_CHEQUE"), c.cheques) << c.nome;
    }
    reports::OpcoesCheque nenhum;
    nenhum.recebidos = nenhum.entregues = false;
    EXPECT_EQ(reports::ValidaCheque(nenhum), QStringLiteral("Indique o tipo de cheque : Entregue ou Recebido"));
}

TEST_F(RelMovimentoFinanceiro, ChequeReportCountsAndTotals)
{
    auto* tela = abreTela<TfrmParRelCheque>("TfrmParRelCheque");
    ASSERT_NE(tela, nullptr);
    EXPECT_EQ(tela->ComboBox1->currentText(), QStringLiteral("Vencimento"));
    EXPECT_EQ(tela->dtInicial->date(), shared::hoje().addDays(-30));
    tela->dtInicial->setDate(QDate(2025, 5, 1));
    tela->dtFinal->setDate(QDate(2025, 5, 31));
    // An unticked box turns its person lookup off: it adds nothing.
    tela->LkRecebido->setKeyValue(21);
    tela->CheckBox_Recebido->setChecked(false);
    EXPECT_FALSE(tela->LkRecebido->isEnabled());
    EXPECT_EQ(tela->opcoes().recebidoDe, 0);
    tela->CheckBox_Recebido->setChecked(true);
    tela->LkRecebido->setKeyValue(0);
    testsupport::execute({QStringLiteral("update TAB_PARAMETRO set NM_SISTEMA = 'SISTEMA DE GESTAO'")});
    const QString texto = pdfDe(tela->btnConfirmarClick(), QStringLiteral("cheques"));
    testsupport::execute({QStringLiteral("update TAB_PARAMETRO set NM_SISTEMA = null")});
    // The footer stamps the print and names the system of the parameters.
    EXPECT_TRUE(texto.contains(QStringLiteral("Impressão:"))) << texto.toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("SISTEMA DE GESTAO")));
    EXPECT_TRUE(texto.contains(QStringLiteral("Vencimento de 01/05/2025 a 31/05/2025"))) << texto.toStdString();
    EXPECT_TRUE(temLinha(texto, QStringLiteral("VALOR TOTAL\\s+390,75\\s+Qtde Total:\\s+3")));
    EXPECT_TRUE(texto.contains(QStringLiteral("CLIENTE B")));
    EXPECT_FALSE(texto.contains(QStringLiteral("EMITENTE 3")));
    // A cheque without a receipt date between two with one prints it blank.
    EXPECT_TRUE(temLinha(texto, QStringLiteral("^237\\s+0001\\s+12345\\s+2000\\s+CLIENTE B\\s+20/04/2025$")));
    EXPECT_TRUE(temLinha(texto, QStringLiteral("^341\\s+0001\\s+12345\\s+4000\\s*$")));

    tela->CheckBox_Recebido->setChecked(false);
    tela->CheckBox_Entregue->setChecked(false);
    platform::ui::Script::clearShown();
    EXPECT_EQ(tela->btnConfirmarClick(), nullptr);
    ASSERT_EQ(platform::ui::Script::shown().size(), 1u);
    EXPECT_EQ(platform::ui::Script::shown().back().text, QStringLiteral("Indique o tipo de cheque : Entregue ou Recebido"));
}

// --- receivables by seller -----------------------------------------------------------------------

TEST_F(RelMovimentoFinanceiro, ReceivablesBySellerSelections)
{
    struct Caso {
        const char* nome;
        std::function<void(reports::OpcoesPendenciaVendedor&)> ajusta;
        QStringList linhas;  // seller:document
    };
    // V4 (not from an operation) and V5 (no collection situation) are
    // never listed, whatever the options.
    const std::vector<Caso> casos{
        {"the operation's seller", [](reports::OpcoesPendenciaVendedor&) {}, {"41:V2", "42:V1"}},
        {"the client's seller; a client without one left out",
         [](reports::OpcoesPendenciaVendedor& o) { o.vendedorCliente = true; }, {"41:V1"}},
        {"to be confirmed only when asked", [](reports::OpcoesPendenciaVendedor& o) { o.mostrarRecebto = true; }, {"41:V2", "42:V3", "42:V1"}},
        {"one seller", [](reports::OpcoesPendenciaVendedor& o) { o.vendedor = 42; }, {"42:V1"}},
        {"the situation ignored", [](reports::OpcoesPendenciaVendedor& o) { o.ignorar = {9601}; }, {}},
        {"start date", [](reports::OpcoesPendenciaVendedor& o) { o.inicial = QDate(2025, 6, 6); }, {"42:V1"}},
    };
    for (const Caso& c : casos) {
        reports::OpcoesPendenciaVendedor o;
        o.final = QDate(2025, 6, 30);
        c.ajusta(o);
        const auto s = reports::SelecaoPendenciaVendedor(o);
        QStringList linhas;
        for (platform::db::Rows q = platform::db::open(tr(), reports::SqlPendenciaVendedor(s), s.parametros); q; q.next())
            linhas << q["ID_VENDEDOR"].asString() + QLatin1Char(':') + q["NO_DOCUMENTO"].asString();
        EXPECT_EQ(linhas, c.linhas) << c.nome;
    }
}

TEST_F(RelMovimentoFinanceiro, ReceivablesBySellerOnePagePerSeller)
{
    auto* tela = abreTela<TfrmParRelPendenciaVendedor>("TfrmParRelPendenciaVendedor");
    ASSERT_NE(tela, nullptr);
    EXPECT_TRUE(TfrmParRelFinanceiro::dataEmBranco(tela->dtInicial));
    tela->dtFinal->setDate(QDate(2025, 6, 30));
    tela->ckbMostrarRecebto->setChecked(true);
    tela->ckbContato->setChecked(true);
    tela->chkImprimirSituacaoCobranca->setChecked(true);
    const QString texto = pdfDe(tela->btnConfirmarClick(), QStringLiteral("vendedor"));
    const QStringList paginas = texto.split(QLatin1Char('\f'), Qt::SkipEmptyParts);
    ASSERT_GE(paginas.size(), 2) << texto.toStdString();
    EXPECT_TRUE(paginas[0].contains(QStringLiteral("VENDEDOR UM")));
    EXPECT_TRUE(paginas[0].contains(QStringLiteral("V2")));
    EXPECT_FALSE(paginas[0].contains(QStringLiteral("VENDEDOR DOIS")));
    EXPECT_TRUE(temLinha(paginas[0], QStringLiteral("Qtde Total:\\s+1\\s+Total:\\s+200,00")));
    EXPECT_TRUE(paginas[1].contains(QStringLiteral("VENDEDOR DOIS")));
    EXPECT_TRUE(paginas[1].contains(QStringLiteral("Incluindo Recebtos a Confirmar")));
    EXPECT_TRUE(paginas[1].contains(QStringLiteral("MARIA")));
    EXPECT_TRUE(paginas[1].contains(QStringLiteral("NORMAL")));
    EXPECT_TRUE(temLinha(paginas[1], QStringLiteral("Qtde Total:\\s+2\\s+Total:\\s+140,00")));
    for (const QString& p : paginas)
        EXPECT_TRUE(p.contains(QStringLiteral("Vencimento")) && p.contains(QStringLiteral("Documento")));

    // The situation ignored by Space on the grid: nothing to print.
    tela->DBGrid1->setFocus();
    tela->DBGrid1->setCurrentCell(0, 0);
    QTest::keyClick(tela->DBGrid1, Qt::Key_Space);
    platform::ui::Script::clearShown();
    EXPECT_EQ(tela->btnConfirmarClick(), nullptr);
    ASSERT_EQ(platform::ui::Script::shown().size(), 1u);
    EXPECT_EQ(platform::ui::Script::shown().back().text, QStringLiteral("Nenhum registro encontrado."));
}

}  // namespace
