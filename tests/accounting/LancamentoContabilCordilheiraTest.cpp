/*
 * Runs the export of settled titles for one company and date range, which writes a
 * semicolon-separated file of accounting entries and a log of the codes that were missing. One
 * test formats a single entry in memory; the fixture then loads people, accounts, cost centres and
 * titles once, and its tests call GeraArquivoLancamentosCordilheira and read both files back from
 * a temporary folder. They also fix what happens with no titles, no company and a log that cannot
 * be written.
 */
#include "accounting/UnLancamentoContabilCordilheira.h"
#include "platform/core/Abort.h"
#include "platform/core/Messages.h"
#include "platform/core/Paths.h"
#include "shared/MainConnection.h"
#include "support/TestDatabase.h"

#include <QDir>
#include <QFile>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using platform::ui::Script;

namespace lancamento_cordilheira_teste {

TEST(LinhaLancamentoCordilheira, TenFieldsWhateverTheTexts)
{
    // A semicolon or line break inside a text would shift the fields or split the entry.
    // Semicolons are removed, and in the history CR LF as a pair, or CR alone, becomes one space.
    accounting::LancamentoCordilheira l;
    l.data = QDate(2026, 3, 5);
    l.debito = QStringLiteral("1.1.01");
    l.credito = QStringLiteral("2.1.5");
    l.valor = platform::Decimal::fromSql(QStringLiteral("12345.6"));
    l.documento = QStringLiteral("NF;1\n");
    l.historico = QStringLiteral("Venda; a vista\r\nloja\rfim");
    const QString linha = accounting::LinhaLancamentoCordilheira(l);
    // The amount has a decimal comma, two places and no thousands separator: 12345.6 becomes
    // 12345,60.
    EXPECT_EQ(linha, QStringLiteral("05/03/2026;1.1.01;2.1.5;12345,60;;;;NF1;;Venda a vista loja fim;"));
    // Each of the ten fields ends with a semicolon, the last one too, so the count equals the
    // number of fields.
    EXPECT_EQ(linha.count(QLatin1Char(';')), 10);
}

// Company 9501 (code "E/7"): banks 9502 (code 1.1.01) and 9503 (none) on
// accounts 95 and 96; clients 9511 (2.1.5) and 9512 (none); cost centres
// ADM (CC1) and VENDAS (none).
class LancamentoContabilCordilheira : public testsupport::DatabaseSuite {
protected:
    static void SetUpTestSuite()
    {
        DatabaseSuite::SetUpTestSuite();
        const char* const financeiro = "insert into MOV_FINANCEIRO (ID_FINANCEIRO, ID_PESSOA, ID_EMPRESA, ID_MOTIVO_FINANC,"
                                       " ID_TP_MOV_FINANC, DT_EMISSAO, DT_VENCTO, DT_BAIXA, DT_EXTRATO, VL_DOCUMENTO, VL_BAIXA,"
                                       " ID_SITUACAO_COBRANCA, ID_CONTA, NO_DOCUMENTO, DS_HISTORICO) values ";
        // The column list is plain ASCII, but the values hold accented text such as "Terços" and
        // must be read as UTF-8.
        auto doc = [&](const char* valores) { return QString::fromLatin1(financeiro) + QString::fromUtf8(valores); };
        // Titles 95001 and 95002 are receipts, with and without accounting codes. Payment 95004
        // has no cost centre row, and 95005 is settled in April, outside the range used by the
        // tests.
        testsupport::execute({
            QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, CT_EMPRESA) values (9501, 'E/7', 'Nossa', 'S')"),
            QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, CD_CONTABIL) values (9502, 'B1', 'Banco Um', '1.1.01')"),
            QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA) values (9503, 'B2', 'Banco Dois')"),
            QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, CD_CONTABIL) values (9511, 'C11', 'Cliente', '2.1.5')"),
            QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA) values (9512, 'C12', 'Sem Codigo')"),
            QStringLiteral("insert into CAD_CONTA (ID_CONTA, NM_CONTA, ID_TITULAR, ID_BANCO) values (95, 'Conta Um', 9501, 9502)"),
            QStringLiteral("insert into CAD_CONTA (ID_CONTA, NM_CONTA, ID_TITULAR, ID_BANCO) values (96, 'Conta Dois', 9501, 9503)"),
            QStringLiteral("insert into TAB_MOTIVO_FINANC (ID_MOTIVO_FINANC, DS_MOTIVO_FINANC, ID_GRUPO_MOTIVO) values (9531, 'M', 1)"),
            QStringLiteral("insert into TAB_GRUPO_CUSTO (ID_GRUPO_CUSTO, NM_GRUPO_CUSTO) values (9541, 'GC')"),
            QStringLiteral("insert into TAB_CENTRO_CUSTO (ID_CENTRO_CUSTO, NM_CENTRO_CUSTO, ID_GRUPO_CUSTO, CD_CENTRO_CUSTO) values (9521, 'ADM', 9541, 'CC1')"),
            QStringLiteral("insert into TAB_CENTRO_CUSTO (ID_CENTRO_CUSTO, NM_CENTRO_CUSTO, ID_GRUPO_CUSTO) values (9522, 'VENDAS', 9541)"),
            doc("(95001, 9511, 9501, 9531, 2, '2026-03-01', '2026-03-05', '2026-03-05', '2026-03-05', 150.75, 150.75, 1, 95,"
                " 'NF;1', 'Venda; a vista' || ascii_char(13) || ascii_char(10) || 'loja')"),
            doc("(95002, 9512, 9501, 9531, 2, '2026-03-01', '2026-03-06', '2026-03-06', '2026-03-06', 1234.50, 1234.50, 1, 96,"
                " 'R2', 'Recebimento')"),
            // paid with 20,00 interest: the shares typed split the 1.000,00 document
            doc("(95003, 9511, 9501, 9531, 1, '2026-03-01', '2026-03-07', '2026-03-07', '2026-03-07', 1000, 1020, 1, 95,"
                " 'P3', 'Aluguel')"),
            // three thirds of 100,00 paid with 0,01 discount
            doc("(95006, 9511, 9501, 9531, 1, '2026-03-01', '2026-03-09', '2026-03-09', '2026-03-09', 100, 99.99, 1, 95,"
                " 'P6', 'Terços')"),
            doc("(95004, 9511, 9501, 9531, 1, '2026-03-01', '2026-03-08', '2026-03-08', '2026-03-08', 70, 70, 1, 95, 'P4', 'Sem centro')"),
            doc("(95005, 9511, 9501, 9531, 2, '2026-04-01', '2026-04-02', '2026-04-02', '2026-04-02', 90, 90, 1, 95, 'ABR', 'Abril')"),
            QStringLiteral("insert into MOV_FINANCEIRO_CENTRO_CUSTO (ID_FINANCEIRO_CENTRO_CUSTO, ID_FINANCEIRO, ID_CENTRO_CUSTO,"
                           " VL_RATEIO, PO_RATEIO) values (95031, 95003, 9521, 600, 60)"),
            QStringLiteral("insert into MOV_FINANCEIRO_CENTRO_CUSTO (ID_FINANCEIRO_CENTRO_CUSTO, ID_FINANCEIRO, ID_CENTRO_CUSTO,"
                           " VL_RATEIO, PO_RATEIO) values (95032, 95003, 9522, 400, 40)"),
            QStringLiteral("insert into MOV_FINANCEIRO_CENTRO_CUSTO (ID_FINANCEIRO_CENTRO_CUSTO, ID_FINANCEIRO, ID_CENTRO_CUSTO,"
                           " VL_RATEIO, PO_RATEIO) values (95061, 95006, 9521, 33.33, 33.33)"),
            QStringLiteral("insert into MOV_FINANCEIRO_CENTRO_CUSTO (ID_FINANCEIRO_CENTRO_CUSTO, ID_FINANCEIRO, ID_CENTRO_CUSTO,"
                           " VL_RATEIO, PO_RATEIO) values (95062, 95006, 9521, 33.33, 33.33)"),
            QStringLiteral("insert into MOV_FINANCEIRO_CENTRO_CUSTO (ID_FINANCEIRO_CENTRO_CUSTO, ID_FINANCEIRO, ID_CENTRO_CUSTO,"
                           " VL_RATEIO, PO_RATEIO) values (95063, 95006, 9521, 33.34, 33.34)"),
        });
        shared::mainConnection().IBTransaction.commit();
    }
    void SetUp() override
    {
        DatabaseSuite::SetUp();
        // Comes before the assertion because TearDown uninstalls it even when SetUp fails.
        Script::install();
        ASSERT_TRUE(pasta_.isValid());
        // The export writes to the Excel folder under the program folder, which is new and empty
        // for each test.
        platform::setProgramFolder(pasta_.path() + QLatin1Char('/'));
    }
    void TearDown() override
    {
        Script::uninstall();
        DatabaseSuite::TearDown();
    }
    // Reads an exported file as lines. A file that cannot be opened gives a marker line, so it is
    // not confused with an empty file, which gives an empty list.
    static QStringList linhas(const QString& caminho)
    {
        QFile f(caminho);
        if (!f.open(QIODevice::ReadOnly))
            return {QStringLiteral("<sem arquivo>")};
        const QByteArray b = f.readAll();
        if (b.isEmpty())
            return {};
        // The last line needs its line end as well. EXPECT is used because ASSERT cannot stand in
        // a function that returns a value.
        EXPECT_TRUE(b.endsWith("\r\n"));
        QStringDecoder cp1252("Windows-1252");
        // Splitting after the final CR LF leaves one empty piece too many: seven lines give eight
        // pieces, and mid keeps the first seven. A blank line within the file would still be kept.
        return QString(cp1252.decode(b)).split(QStringLiteral("\r\n")).mid(0, b.count("\r\n"));
    }
    QTemporaryDir pasta_;
};

TEST_F(LancamentoContabilCordilheira, ReceiptsThenTheSettledPaymentSpreadByPercentageAndTheLogOfMissingCodes)
{
    Script::clearShown();
    const auto r = accounting::GeraArquivoLancamentosCordilheira(9501, QDate(2026, 3, 1), QDate(2026, 3, 31));
    // The slash of the company code E/7 is dropped from the file name, and the dates use hyphens.
    EXPECT_EQ(r.csv, QDir(pasta_.filePath(QStringLiteral("Excel"))).filePath(QStringLiteral("Cordilheira E7 01-03-2026 31-03-2026.csv")));
    EXPECT_EQ(r.log, QDir(pasta_.filePath(QStringLiteral("Excel"))).filePath(QStringLiteral("Cordilheira E7 01-03-2026 31-03-2026.log")));
    // A receipt debits the bank and credits the client; a payment debits the cost centre and
    // credits the bank. A missing code leaves its field empty, but the entry is still written. P3
    // spreads the amount paid, not the document: 60% of 1020 is 612,00 and 40% is 408,00. For P6,
    // 33.34% of 99.99 would round to 33,34 and bring the sum to 100,00; the last share is 33,33,
    // so the entries add up to the 99,99 paid.
    EXPECT_EQ(linhas(r.csv), (QStringList{
                                 QStringLiteral("05/03/2026;1.1.01;2.1.5;150,75;;;;NF1;;Venda a vista loja;"),
                                 QStringLiteral("06/03/2026;;;1234,50;;;;R2;;Recebimento;"),
                                 QStringLiteral("07/03/2026;CC1;1.1.01;612,00;;;;P3;;Aluguel;"),
                                 QStringLiteral("07/03/2026;;1.1.01;408,00;;;;P3;;Aluguel;"),
                                 QStringLiteral("09/03/2026;CC1;1.1.01;33,33;;;;P6;;Terços;"),
                                 QStringLiteral("09/03/2026;CC1;1.1.01;33,33;;;;P6;;Terços;"),
                                 QStringLiteral("09/03/2026;CC1;1.1.01;33,33;;;;P6;;Terços;"),
                             }));
    // P4, the payment without a cost centre, appears neither here nor among the entries. People
    // are named by their code, while the centre, which has none, is named by its name.
    EXPECT_EQ(linhas(r.log), (QStringList{
                                 QStringLiteral("No documento R2 faltou o código contábil do Cliente C12"),
                                 QStringLiteral("No documento R2 faltou o código contábil do Banco B2"),
                                 QStringLiteral("No documento P3 faltou o código contábil do Centro de Custo VENDAS"),
                             }));
    // Counts log lines, not documents: R2 alone has two.
    EXPECT_EQ(r.linhasLog, 3);
    ASSERT_FALSE(Script::shown().empty());
    // Only the start is compared, because the message goes on with the temporary folder.
    EXPECT_TRUE(Script::shown().back().text.startsWith(
        QStringLiteral("Processamento realizado com sucesso. O arquivo Cordilheira E7 01-03-2026 31-03-2026.csv foi gravado na pasta ")));
}

TEST_F(LancamentoContabilCordilheira, AnEmptyRangeGivesEmptyFilesAndTheSuccessMessage)
{
    Script::clearShown();
    const auto r = accounting::GeraArquivoLancamentosCordilheira(9501, QDate(2026, 1, 1), QDate(2026, 1, 31));
    // Both files are created even with nothing to report, and they have no heading or line end,
    // hence size 0.
    EXPECT_TRUE(QFile::exists(r.csv));
    EXPECT_TRUE(QFile::exists(r.log));
    EXPECT_EQ(QFileInfo(r.csv).size(), 0);
    EXPECT_EQ(QFileInfo(r.log).size(), 0);
    ASSERT_EQ(Script::shown().size(), 1u);
    EXPECT_TRUE(Script::shown()[0].text.startsWith(QStringLiteral("Processamento realizado com sucesso.")));
}

TEST_F(LancamentoContabilCordilheira, WithoutCompanyNothingIsWritten)
{
    Script::clearShown();
    // The company is checked before the output folder is made, so a refusal leaves nothing on
    // disk, as the last line of this test confirms.
    EXPECT_THROW(accounting::GeraArquivoLancamentosCordilheira(0, QDate(2026, 3, 1), QDate(2026, 3, 31)), platform::SilentAbort);
    ASSERT_EQ(Script::shown().size(), 1u);
    EXPECT_EQ(Script::shown()[0].text, QStringLiteral("Informe a Nossa Zodurad"));
    EXPECT_FALSE(QDir(pasta_.filePath(QStringLiteral("Excel"))).exists());
}

TEST_F(LancamentoContabilCordilheira, AFileThatCannotBeWrittenLeavesTheOldOnes)
{
    const QString excel = pasta_.filePath(QStringLiteral("Excel"));
    ASSERT_TRUE(QDir().mkpath(excel));
    const QString csv = QDir(excel).filePath(QStringLiteral("Cordilheira E7 01-03-2026 31-03-2026.csv"));
    // A folder where the log should go makes the log fail.
    ASSERT_TRUE(QDir().mkpath(QDir(excel).filePath(QStringLiteral("Cordilheira E7 01-03-2026 31-03-2026.log"))));
    // Stands for the result of an earlier export with the same company and dates, and so the same
    // name. It is closed before the call so that its content is on disk.
    QFile velho(csv);
    ASSERT_TRUE(velho.open(QIODevice::WriteOnly));
    velho.write("antigo");
    velho.close();
    // March has titles to export, so the failure comes from writing and not from a lack of data.
    EXPECT_THROW(accounting::GeraArquivoLancamentosCordilheira(9501, QDate(2026, 3, 1), QDate(2026, 3, 31)), std::runtime_error);
    QFile depois(csv);
    ASSERT_TRUE(depois.open(QIODevice::ReadOnly));
    // The old content must survive although the csv itself could have been written: the export may
    // not replace one file of the pair when the other fails.
    EXPECT_EQ(depois.readAll(), QByteArray("antigo"));
}

}  // namespace lancamento_cordilheira_teste
