#include "reports/UnConsultarHistoricoFinanceiro.h"
#include "reports/forms/ReportsForms.h"
#include "reports/forms/UnConsultarHistoricoFinanceiro.h"
#include "shared/MainConnection.h"
#include "shell/UnRestricoesUsuario.h"
#include "support/TestDatabase.h"
#include "support/forms/ReportOutput.h"
#include "support/forms/ScreenSuite.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using platform::Decimal;
using reports::DocumentoHistorico;
using reports::FiltroHistoricoFinanceiro;

const QDate kHoje(2024, 6, 15);

// Group 7 holds persons 20, 21 and 22; person 30 has no group; person 31
// has no document. Seen from 15/06/2024:
//   20: R1 receivable due yesterday, open (issued the same day);
//       R2 receivable due today, open (issued the day before);
//       R3 receivable due 10/06, settled 05/06, five days early;
//       P1 payable due 01/06, settled 03/06, two days late;
//       P2 payable due and settled 10/06, issued that day.
//   21: R4 receivable due 01/07, open.   22: P3 payable due 01/04, open.
//   30: R5 receivable due 01/06, open.
class ConsultarHistoricoFinanceiro : public testsupport::ScreenSuite {
protected:
    static void SetUpTestSuite()
    {
        ScreenSuite::SetUpTestSuite();
        const auto doc = [](int id, const char* numero, int tipo, int pessoa, const char* emissao, const char* vencto,
                            const char* baixa, const char* valor) {
            return QStringLiteral("insert into MOV_FINANCEIRO (ID_FINANCEIRO, NO_DOCUMENTO, ID_TP_MOV_FINANC, ID_PESSOA, ID_EMPRESA,"
                                  " ID_MOTIVO_FINANC, DT_EMISSAO, DT_VENCTO, DT_BAIXA, VL_DOCUMENTO, VL_BAIXA, ID_SITUACAO_COBRANCA)"
                                  " values (%1, '%2', %3, %4, 1, 9001, '%5', '%6', %7, %8, %8, 0)")
                .arg(id)
                .arg(QLatin1String(numero))
                .arg(tipo)
                .arg(pessoa)
                .arg(QLatin1String(emissao), QLatin1String(vencto), QLatin1String(baixa), QLatin1String(valor));
        };
        testsupport::execute({
            "delete from MOV_FINANCEIRO",
            "insert into TAB_GRUPO_EMPRESA (ID_GRUPO_EMPRESA, NM_GRUPO_EMPRESA) values (7, 'GRUPO SETE')",
            "insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA, CT_EMPRESA) values (1, 'MATRIZ', 'MATRIZ', 'S')",
            "insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA, ID_GRUPO_EMPRESA) values (20, 'ALFA', 'ALFA', 7)",
            "insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA, ID_GRUPO_EMPRESA) values (21, 'BETA', 'BETA', 7)",
            "insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA, ID_GRUPO_EMPRESA) values (22, 'GAMA', 'GAMA', 7)",
            "insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA) values (30, 'DELTA', 'DELTA')",
            "insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA, ID_GRUPO_EMPRESA) values (31, 'EPSILON', 'EPSILON', 0)",
            "insert into TAB_MOTIVO_FINANC (ID_MOTIVO_FINANC, DS_MOTIVO_FINANC, ID_GRUPO_MOTIVO) values (9001, 'VENDAS', 1)",
        });
        testsupport::execute({
            doc(1, "R1", 2, 20, "2024-06-14", "2024-06-14", "null", "100"),
            doc(2, "R2", 2, 20, "2024-06-14", "2024-06-15", "null", "50"),
            doc(3, "R3", 2, 20, "2024-05-11", "2024-06-10", "'2024-06-05'", "200"),
            doc(4, "P1", 1, 20, "2024-05-01", "2024-06-01", "'2024-06-03'", "80"),
            doc(5, "P2", 1, 20, "2024-06-10", "2024-06-10", "'2024-06-10'", "20"),
            doc(6, "R4", 2, 21, "2024-06-01", "2024-07-01", "null", "30"),
            doc(7, "P3", 1, 22, "2024-03-01", "2024-04-01", "null", "10"),
            doc(8, "R5", 2, 30, "2024-05-01", "2024-06-01", "null", "40"),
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
        shell::userDataRestrictions().restricaoFinanceira = {};
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == QLatin1String("frmImpressaoHistoricoFinanceiro"))
                delete w;
        ScreenSuite::TearDown();
    }

    static reports::HistoricoFinanceiro consulta(int pessoa, bool grupo, bool pendentes = false, bool atraso = false,
                                                 const QString& restricaoUsuario = QString())
    {
        FiltroHistoricoFinanceiro f;
        f.idPessoa = pessoa;
        f.mesmoGrupo = grupo;
        f.pendentes = pendentes;
        f.atraso = atraso;
        f.hoje = kHoje;
        f.restricaoUsuario = restricaoUsuario;
        return reports::ConsultaHistoricoFinanceiro(shared::mainConnection().IBTransaction, f);
    }
    static QStringList numeros(const reports::HistoricoFinanceiro& h)
    {
        QStringList n;
        for (const DocumentoHistorico& d : h.documentos)
            n << d.documento;
        n.sort();
        return n;
    }
    static const DocumentoHistorico& doc(const reports::HistoricoFinanceiro& h, const char* numero)
    {
        for (const DocumentoHistorico& d : h.documentos)
            if (d.documento == QLatin1String(numero))
                return d;
        throw std::runtime_error(std::string("not listed: ") + numero);
    }
    static Decimal v(const char* t) { return Decimal::fromSql(QLatin1String(t)); }
};

// Who and what is listed: person or group, pending only, delay only, and a
// user who sees only payables.
TEST_F(ConsultarHistoricoFinanceiro, Selecao)
{
    const QString somentePagar = MontaFiltroRestricaoFinanceira({opSomentePagar, false, true, QString()},
                                                                QStringLiteral("mf.ID_TP_MOV_FINANC"),
                                                                QStringLiteral("t.ST_CATEGORIA_LIBERADO"));
    const struct {
        int pessoa;
        bool grupo, pendentes, atraso;
        QString restricao;
        QStringList esperado;
    } casos[] = {
        {30, true, false, false, {}, {"R5"}},  // no group: the person only
        {31, true, false, false, {}, {}},      // group 0, no document
        {20, false, false, false, {}, {"P1", "P2", "R1", "R2", "R3"}},
        {21, true, false, false, {}, {"P1", "P2", "P3", "R1", "R2", "R3", "R4"}},
        {20, true, true, false, {}, {"P3", "R1", "R2", "R4"}},
        // settled late and overdue listed; early, on time and due today not
        {20, true, false, true, {}, {"P1", "P3", "R1"}},
        {20, false, false, false, somentePagar, {"P1", "P2"}},
        {0, true, false, false, {}, {}},  // the person cleared
    };
    for (const auto& c : casos) {
        const reports::HistoricoFinanceiro h = consulta(c.pessoa, c.grupo, c.pendentes, c.atraso, c.restricao);
        EXPECT_EQ(numeros(h), c.esperado) << c.pessoa << c.grupo << c.pendentes << c.atraso << c.restricao.toStdString();
    }
    // The restricted user's summaries see no receivable either.
    const reports::HistoricoFinanceiro r = consulta(20, false, false, false, somentePagar);
    EXPECT_EQ(r.pendentes.totalReceber(), Decimal());
    EXPECT_EQ(r.baixados->recebido[4], Decimal());
    EXPECT_EQ(r.recebimentos.quantidade, 0);
    EXPECT_EQ(r.pagamentos.total, v("100"));
}

// Situation, term and delay of each row, and the weighted averages.
TEST_F(ConsultarHistoricoFinanceiro, PrazoAtrasoEMedias)
{
    const reports::HistoricoFinanceiro h = consulta(20, false);
    const struct {
        const char* numero;
        const char* situacao;
        const char* prazo;
        const char* atraso;
        std::optional<qint64> noAtraso;
    } casos[] = {
        {"R1", "Conta a Receber", "À vista", "1 Dia", 1},
        {"R2", "Conta a Receber", "1 Dia", "Em dia", std::nullopt},
        {"R3", "Conta Recebida", "30 Dias", "Em dia", -5},
        {"P1", "Conta Paga", "31 Dias", "2 Dias", 2},
        {"P2", "Conta Paga", "À vista", "Em dia", 0},
    };
    for (const auto& c : casos) {
        const DocumentoHistorico& d = doc(h, c.numero);
        EXPECT_EQ(d.situacao, QString::fromUtf8(c.situacao)) << c.numero;
        EXPECT_EQ(d.prazo, QString::fromUtf8(c.prazo)) << c.numero;
        EXPECT_EQ(d.atraso, QString::fromUtf8(c.atraso)) << c.numero;
        EXPECT_EQ(d.noAtraso, c.noAtraso) << c.numero;
    }
    // Receivables: delay (100 - 1000) / 350 = -2.6, "Em dia"; term
    // (50 + 6000) / 350 = 17.3. Payables: delay 160 / 100 = 1.6 -> 2; term
    // 2480 / 100 = 24.8 -> 25.
    EXPECT_EQ(h.atrasoMedioRecebimento, QStringLiteral("Em dia"));
    EXPECT_EQ(h.prazoMedioRecebimento, QStringLiteral("17 Dias"));
    EXPECT_EQ(h.atrasoMedioPagamento, QStringLiteral("2 Dias"));
    EXPECT_EQ(h.prazoMedioPagamento, QStringLiteral("25 Dias"));
    // The listing in due-date order, latest first.
    QStringList ordem;
    for (const DocumentoHistorico& d : h.documentos)
        ordem << d.documento;
    EXPECT_EQ(ordem, (QStringList{"R2", "R1", "P2", "R3", "P1"}));  // a tie: the latest key first
}

// The three summaries of person 20 alone and of nobody.
TEST_F(ConsultarHistoricoFinanceiro, Resumos)
{
    const reports::HistoricoFinanceiro h = consulta(20, false);
    // Due yesterday in the overdue 30, 60 and total; due today in all three
    // "A Vencer" rows.
    const std::array<Decimal, 12> pendentes{v("100"), v("100"), v("100"), v("50"), v("50"), v("50"), {}, {}, {}, {}, {}, {}};
    EXPECT_EQ(h.pendentes.valores, pendentes);
    EXPECT_EQ(h.pendentes.totalReceber(), v("150"));
    ASSERT_TRUE(h.baixados);
    EXPECT_EQ(h.baixados->recebido, (std::array<Decimal, 5>{v("200"), v("200"), v("200"), v("200"), v("200")}));
    EXPECT_EQ(h.baixados->pago, (std::array<Decimal, 5>{v("100"), v("100"), v("100"), v("100"), v("100")}));
    EXPECT_EQ(h.recebimentos.primeiro, QDate(2024, 6, 10));
    EXPECT_EQ(h.recebimentos.ultimo, QDate(2024, 6, 15));
    EXPECT_EQ(h.recebimentos.quantidade, 3);
    EXPECT_EQ(h.recebimentos.total, v("350"));
    EXPECT_EQ(h.recebimentos.valorMedio(), v("116.67"));
    EXPECT_EQ(h.pagamentos.valorMedio(), v("50"));

    // Pending only: no settled figures; the general ones count open documents.
    const reports::HistoricoFinanceiro p = consulta(20, false, true);
    EXPECT_FALSE(p.baixados);
    EXPECT_EQ(p.recebimentos.quantidade, 2);
    EXPECT_EQ(p.pagamentos.quantidade, 0);
    EXPECT_FALSE(p.pagamentos.total);

    const reports::HistoricoFinanceiro n = consulta(31, true);
    EXPECT_TRUE(n.documentos.empty());
    EXPECT_TRUE(n.prazoMedioRecebimento.isEmpty() && n.atrasoMedioRecebimento.isEmpty() && n.prazoMedioPagamento.isEmpty()
                && n.atrasoMedioPagamento.isEmpty());
    EXPECT_FALSE(n.recebimentos.quantidade);
    EXPECT_FALSE(n.recebimentos.primeiro.isValid());
    EXPECT_EQ(n.recebimentos.valorMedio(), Decimal());
    EXPECT_EQ(n.pendentes.totalPagar(), Decimal());
}

// The window from the menu: the person, the boxes preset by name, the
// summaries' boxes, and the print repeating the listing and its totals.
TEST_F(ConsultarHistoricoFinanceiro, TelaEImpressao)
{
    mostra();
    auto* tela = qobject_cast<TfrmConsultarHistoricoFinanceiro*>(abre(QStringLiteral("TfrmConsultarHistoricoFinanceiro"), "FICHA"));
    ASSERT_TRUE(tela);
    tela->hoje = kHoje;
    tela->ckbPessoaMesmoGrupo->setChecked(false);
    // As the commercial operation presets it: both boxes, then the person.
    tela->setProperty("CheckBoxContasPendentes", false);
    tela->setProperty("ckbContasEmAtraso", false);
    tela->setProperty("lkCredorDevedor", 20);
    QTest::qWait(20);
    EXPECT_EQ(tela->GridResultadoPesquisa->model()->rowCount(), 5);
    EXPECT_TRUE(tela->sbPesquisar->isEnabled());
    const auto caixa = [tela](const char* nome) { return tela->findChild<QLineEdit*>(QLatin1String(nome))->text(); };
    EXPECT_EQ(caixa("Cedt_VL_RECEBER_A"), QStringLiteral("100,00"));
    EXPECT_EQ(caixa("Cedt_TOTAL_F"), QStringLiteral("50,00"));
    EXPECT_EQ(caixa("CEdt_TOTAL_PENDENTE_RECEBER"), QStringLiteral("150,00"));
    EXPECT_EQ(caixa("CEdt_TOTAL_RECEBIDO"), QStringLiteral("200,00"));
    EXPECT_EQ(caixa("Edt_QuantidadeRecebimento"), QStringLiteral("3"));
    EXPECT_EQ(caixa("CEdt_ValorMedioRecebimento"), QStringLiteral("116,67"));
    EXPECT_EQ(caixa("Edt_PrazoMedioPagamento"), QStringLiteral("25 Dias"));

    QTemporaryDir pasta;
    const QString pdf = pasta.filePath(QStringLiteral("historico.pdf"));
    tela->MontaImpressao()->SalvaPdf(pdf);
    const QString t = testsupport::pdfText(pdf);
    for (const char* linha : {"Credor / Devedor:", "ALFA", "Conta a Receber", "50,00", "15/06/2024", "1 Dia", "Em dia",
                              "Conta Recebida", "200,00", "05/06/2024", "30 Dias", "Conta Paga", "80,00", "31 Dias", "2 Dias"})
        EXPECT_TRUE(t.contains(QString::fromUtf8(linha))) << linha << "\n" << t.toStdString();
    EXPECT_FALSE(t.contains(QStringLiteral("Apenas Contas Pendentes")));
    EXPECT_FALSE(t.contains(QStringLiteral("Incluindo todas as pessoas")));
    // Totals: receipts overdue 100, due 50, pending 150, settled 200, total
    // 350; payments 0, 0, 0, 100, 100.
    const QRegularExpression recebimentos(QStringLiteral("Recebimentos\\s+100,00\\s+50,00\\s+150,00\\s+200,00\\s+350,00"));
    const QRegularExpression pagamentos(QStringLiteral("Pagamentos\\s+0,00\\s+0,00\\s+0,00\\s+100,00\\s+100,00"));
    EXPECT_TRUE(recebimentos.match(t).hasMatch()) << t.toStdString();
    EXPECT_TRUE(pagamentos.match(t).hasMatch()) << t.toStdString();
    // The rows in the listing's order.
    EXPECT_LT(t.indexOf(QStringLiteral("R2")), t.indexOf(QStringLiteral("R3")));
    EXPECT_LT(t.indexOf(QStringLiteral("R3")), t.indexOf(QStringLiteral("P1")));
    const QImage pagina = testsupport::pdfPageImage(pdf, 1, 60);
    EXPECT_FALSE(pagina.isNull());
    if (const QString fotos = qEnvironmentVariable("ERP_TELAS_PNG"); !fotos.isEmpty() && QDir().mkpath(fotos))
        pagina.save(QDir(fotos).filePath(QStringLiteral("historico-financeiro-impressao.png")));

    // Clearing the person clears the listing and the summaries.
    tela->lkCredorDevedor->setCurrentIndex(0);
    QTest::qWait(20);
    EXPECT_EQ(tela->GridResultadoPesquisa->model()->rowCount(), 0);
    EXPECT_EQ(caixa("Cedt_VL_RECEBER_A"), QStringLiteral("0,00"));
    EXPECT_TRUE(caixa("Edt_QuantidadeRecebimento").isEmpty());
    EXPECT_FALSE(tela->sbPesquisar->isEnabled());
}

}  // namespace
