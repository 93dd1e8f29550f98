/*
 * Sets client balances in the database, prints the balance report through its parameter form and
 * compares the text of the PDF with the expected totals. A case runs from saldos, which commits
 * the rows, to btnConfirmarClick, then pdf, then linha, which picks out one printed line. The
 * database is shared state, so SetUp and saldos both bring the balances to zero first. The access
 * limits are checked without the screen, on the rows and totals LeSaldoClientes returns.
 */
#include "platform/core/Messages.h"
#include "platform/ui/ReportPreview.h"
#include "reports/UnRelSaldoClientes.h"
#include "reports/forms/ReportsForms.h"
#include "reports/forms/UnRelSaldoClientes.h"
#include "shared/MainConnection.h"
#include "support/forms/ReportOutput.h"
#include "support/forms/ScreenSuite.h"

#include <QDir>
#include <QLineEdit>
#include <QRegularExpression>
#include <gtest/gtest.h>

using platform::ui::Script;

namespace {

// "Relatório de Saldo dos Clientes" read back from its PDF.
class RelSaldoClientes : public testsupport::ScreenSuite {
protected:
    void SetUp() override
    {
        ScreenSuite::SetUp();
        reports::forms::installReportsForms();
        // A balance left from earlier would enter the report's totals, so the test body has to
        // start from zero.
        testsupport::execute({QStringLiteral("update cad_pessoa set vl_saldo = 0")});
        shared::mainConnection().IBTransaction.commit();
    }
    static void saldos(const QStringList& valores)
    {
        // The reset comes first because the upserts touch only the ids they list, counted up from
        // 9791: a shorter list would leave the later people with their old balances. An empty list
        // runs the reset alone.
        QStringList sql{QStringLiteral("update cad_pessoa set vl_saldo = 0")};
        int id = 9791;
        for (const QString& v : valores)
            sql << QStringLiteral("update or insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA, VL_SALDO) values (%1, 'PESSOA %1', 'P%1', %2)")
                       .arg(id++)
                       .arg(v);
        testsupport::execute(sql);
        shared::mainConnection().IBTransaction.commit();
    }
    // The net line's two amounts, as the PDF shows them.
    QString pdf(TfrmRelatorioSaldoClientes* rel)
    {
        const QString arquivo = QDir(pasta).filePath(QStringLiteral("saldo.pdf"));
        rel->SalvaPdf(arquivo);
        return testsupport::pdfText(arquivo);
    }
    static QString linha(const QString& texto, const QString& inicio)
    {
        // The first matching line wins, with its runs of blanks squeezed to one. A missing line
        // gives an empty string, which fails the caller's comparison.
        for (const QString& l : texto.split(QLatin1Char('\n')))
            if (l.trimmed().startsWith(inicio))
                return l.simplified();
        return QString();
    }
};

TEST_F(RelSaldoClientes, TotalsAndTheNetBalanceInItsColumn)
{
    auto* f = qobject_cast<TfrmParRelSaldoCliente*>(abre(QStringLiteral("TfrmParRelSaldoCliente")));
    ASSERT_TRUE(f);
    EXPECT_EQ(f->mskNomeRelatorio->text(), QStringLiteral("Saldo dos Clientes"));
    // Positive balances add up in the first column and negative ones, without their sign, in the
    // second; the net stands on the side of the larger sum. 100 and -30 give 100,00 and 30,00, so
    // 70,00 and 0,00.
    const struct {
        QStringList saldos;
        const char* total;
        const char* saldo;
    } casos[] = {
        {{"100", "-30", "0"}, "Total: 100,00 30,00", "Saldo: 70,00 0,00"},
        {{"-100", "30"}, "Total: 30,00 100,00", "Saldo: 0,00 70,00"},
    };
    for (const auto& c : casos) {
        saldos(c.saldos);
        TfrmRelatorioSaldoClientes* rel = f->btnConfirmarClick();
        ASSERT_TRUE(rel);
        const QString texto = pdf(rel);
        EXPECT_TRUE(texto.contains(QStringLiteral("Saldo dos Clientes")));
        EXPECT_TRUE(texto.contains(QStringLiteral("Nome do Cliente")));
        EXPECT_EQ(linha(texto, QStringLiteral("Total:")), QString::fromUtf8(c.total)) << texto.toStdString();
        EXPECT_EQ(linha(texto, QStringLiteral("Saldo:")), QString::fromUtf8(c.saldo)) << texto.toStdString();
        EXPECT_FALSE(texto.contains(QStringLiteral("PESSOA 9793"))) << "a zero balance is not listed";
        rel->close();
    }
    // Nothing to show: the message and no preview.
    saldos({});
    Script::clearShown();
    EXPECT_EQ(f->btnConfirmarClick(), nullptr);
    ASSERT_EQ(Script::shown().size(), 1u);
    EXPECT_EQ(Script::shown().back().text, QStringLiteral("Nenhum registro encontrado."));
}

TEST_F(RelSaldoClientes, TheUsersFinancialAccessLimitsTheRows)
{
    saldos({"100", "-30"});
    TRestricaoAcessoFinanceiroUsuario pagar, receber, sem;
    pagar.TipoAcessoFinanceiro = opSomentePagar;
    receber.TipoAcessoFinanceiro = opSomenteReceber;
    sem.TipoAcessoFinanceiro = opSemAcesso;
    auto& tr = shared::mainConnection().IBT_Gen;
    EXPECT_EQ(reports::LeSaldoClientes(tr, {}).linhas.size(), 2u);
    // Payables only leaves the debit total at zero, receivables only the credit total; without
    // access there are no rows at all.
    EXPECT_EQ(reports::LeSaldoClientes(tr, pagar).totalDebito, platform::Decimal());
    EXPECT_EQ(reports::LeSaldoClientes(tr, receber).totalCredito, platform::Decimal());
    EXPECT_TRUE(reports::LeSaldoClientes(tr, sem).linhas.empty());
}

}  // namespace
