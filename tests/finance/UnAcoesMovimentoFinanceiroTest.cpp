/*
 * Checks the helpers behind a financial movement: the authentication line and the port it is
 * printed on, the where clauses and cheque messages, and the cheque data read from the database.
 * The text helpers are called directly with fixed inputs. The port tests depend on process-wide
 * settings and a log of shown messages, so both are reset before each test and a temporary file
 * path plays the device. The cheque test reads rows inserted once for its suite, through the
 * transaction of the shared main connection.
 */
#include "finance/UnAcoesMovimentoFinanceiro.h"
#include "platform/core/Abort.h"
#include "platform/core/Messages.h"
#include "shared/MainConnection.h"
#include "shared/UnWeb.h"
#include "support/Comitado.h"
#include "support/TestDatabase.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using platform::Decimal;
using platform::ui::Script;

TEST(AcoesMovimentoFinanceiro, LinhaAutenticacao)
{
    // The 59 seconds prove that the time is cut to the minute: the lines expect 14:07, where
    // rounding would give 14:08.
    const QDateTime agora(QDate(2024, 3, 5), QTime(14, 7, 59));
    const struct {
        const char* nome;
        const char* codigo;
        const char* documento;
        // Selects the three-letter code in the line: 1 gives SAI, 2 ENT, 3 SAC, 4 EAC, 5 SSM and 6
        // ESM. A value such as 7 yields an empty code but keeps both separators, hence the double
        // space in that row.
        int tipo;
        // Kept as text so that Decimal receives the exact figure. 10.005 is a true tie at the
        // third decimal and must go up to 10,01; as a binary double it could fall on either side.
        const char* valor;
        const char* linha;
    } casos[] = {
        {"receivable", "12", "77", 2, "1234.50", "12 (77) ENT R$ 1.234,50 05/03/24 14:07"},
        {"payable_trimmed_number", "12", "  NF 9  ", 1, "0.5", "12 (NF 9) SAI R$ 0,50 05/03/24 14:07"},
        {"side_3", "1", "A", 3, "1000000", "1 (A) SAC R$ 1.000.000,00 05/03/24 14:07"},
        {"side_4", "1", "A", 4, "1", "1 (A) EAC R$ 1,00 05/03/24 14:07"},
        {"side_5", "1", "A", 5, "1", "1 (A) SSM R$ 1,00 05/03/24 14:07"},
        {"side_6", "1", "A", 6, "1", "1 (A) ESM R$ 1,00 05/03/24 14:07"},
        {"side_7_no_code", "1", "A", 7, "1", "1 (A)  R$ 1,00 05/03/24 14:07"},
        {"cents_rounded", "1", "", 2, "10.005", "1 () ENT R$ 10,01 05/03/24 14:07"},
    };
    for (const auto& c : casos) {
        // Adds the row name to a failure, since every row reports from the same expectation.
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(finance::LinhaAutenticacao(QLatin1String(c.codigo), QString::fromUtf8(c.documento), c.tipo,
                                             Decimal::fromSql(QLatin1String(c.valor)), agora),
                  QString::fromUtf8(c.linha));
    }
}

TEST(AcoesMovimentoFinanceiro, ClausulasECheques)
{
    // Both clauses start with a space, so they can be appended straight to a select. The second
    // filters on the originating document, not on the document's own id, and also fixes the row
    // order.
    EXPECT_EQ(finance::clausulaDocumentoFinanceiro(15), QStringLiteral(" where id_financeiro = 15"));
    EXPECT_EQ(finance::clausulaDocumentosGerados(15), QStringLiteral(" where id_doc_origem = 15 order by id_financeiro"));
    EXPECT_EQ(finance::TextoChequesVinculados(0), QStringLiteral("Não existe nenhum cheque vinculado a este Movimento Financeiro"));
    // A negative count gives the same message as zero.
    EXPECT_EQ(finance::TextoChequesVinculados(-1), QStringLiteral("Não existe nenhum cheque vinculado a este Movimento Financeiro"));
    EXPECT_EQ(finance::TextoChequesVinculados(2), QStringLiteral("Existem 2 cheques vinculados a este Movimento Financeiro"));
}

// The authentication port: a file device stands for the printer.
class AutenticacaoPorta : public ::testing::Test {
protected:
    void SetUp() override
    {
        shared::clearSettingValues();
        Script::clearShown();
        // A fatal failure here keeps the test body from running, so no test goes on without a
        // usable folder.
        ASSERT_TRUE(pasta.isValid());
        // Builds the path only; the file does not exist until a test creates it, and the
        // missing-device case relies on that.
        dispositivo = pasta.filePath(QStringLiteral("lp0"));
    }
    // Settings outlive the fixture object, so they are cleared again here to keep these ports from
    // reaching later tests.
    void TearDown() override { shared::clearSettingValues(); }
    // Puts the port under test in the second slot, behind an unrelated LPT2 entry. A lookup that
    // stopped at the first slot, or took its destination, would fail the tests.
    void configura(const QString& porta, const QString& destino)
    {
        shared::setSettingValue(QStringLiteral("ImpressorasMatriciais/Porta1"), QStringLiteral("LPT2"));
        shared::setSettingValue(QStringLiteral("ImpressorasMatriciais/Destino1"), QStringLiteral("cups:outra"));
        shared::setSettingValue(QStringLiteral("ImpressorasMatriciais/Porta2"), porta);
        shared::setSettingValue(QStringLiteral("ImpressorasMatriciais/Destino2"), destino);
    }
    QString conteudo() const
    {
        QFile f(dispositivo);
        // The marker tells a file that cannot be opened from an empty one. Without text mode the
        // bytes arrive unconverted, so the carriage return stays visible to the comparison.
        return f.open(QIODevice::ReadOnly) ? QString::fromLatin1(f.readAll()) : QStringLiteral("<none>");
    }
    QTemporaryDir pasta;
    QString dispositivo;
};

TEST_F(AutenticacaoPorta, LineWrittenToTheDeviceOfTheConfiguredPort)
{
    // With no setting stored the port falls back to LPT1. A stored value is trimmed but keeps its
    // case, so " lpt3 " becomes "lpt3".
    EXPECT_EQ(finance::PortaAutenticacao(), QStringLiteral("LPT1"));
    shared::setSettingValue(QStringLiteral("Autenticacao/Porta"), QStringLiteral(" lpt3 "));
    EXPECT_EQ(finance::PortaAutenticacao(), QStringLiteral("lpt3"));
    {
        // The device must exist before printing, because a missing one is refused. The inner block
        // closes this handle before the line is written.
        QFile f(dispositivo);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    configura(QStringLiteral("LPT3"), dispositivo);
    // The slot holds LPT3 and the request says lpt3: ports are matched without regard to case.
    EXPECT_TRUE(finance::PortaAutenticacaoConfigurada(QStringLiteral("lpt3")));
    finance::ImprimeAutenticacao(QStringLiteral("lpt3"), QStringLiteral("12 (77) ENT R$ 1.234,50 05/03/24 14:07"));
    // The line must end in carriage return plus line feed.
    EXPECT_EQ(conteudo(), QStringLiteral("12 (77) ENT R$ 1.234,50 05/03/24 14:07\r\n"));
    EXPECT_TRUE(Script::shown().empty());
}

TEST_F(AutenticacaoPorta, PortWithoutOutputOrDeviceIsNamed)
{
    // No output set for LPT1.
    configura(QStringLiteral("LPT4"), dispositivo);
    // The slots now hold LPT2 and LPT4, so the default port LPT1 matches neither.
    EXPECT_FALSE(finance::PortaAutenticacaoConfigurada(QStringLiteral("LPT1")));
    // Printing reports the problem as a shown message and then aborts by exception, so the caller
    // does not continue as if the line had been printed.
    EXPECT_THROW(finance::ImprimeAutenticacao(QStringLiteral("LPT1"), QStringLiteral("x")), platform::SilentAbort);
    EXPECT_TRUE(testsupport::ultimaMensagem().contains(QStringLiteral("A porta LPT1 não tem uma saída configurada")))
        << testsupport::ultimaMensagem().toStdString();
    // The device of LPT4 does not exist: refused, naming the port, no file made.
    EXPECT_THROW(finance::ImprimeAutenticacao(QStringLiteral("LPT4"), QStringLiteral("x")), platform::SilentAbort);
    // Only the start is compared, leaving the reason after the colon free to vary.
    EXPECT_TRUE(testsupport::ultimaMensagem().startsWith(QStringLiteral("A autenticação não foi impressa na porta LPT4: ")))
        << testsupport::ultimaMensagem().toStdString();
    // Opening a missing path for writing would normally create a plain file and make the print
    // appear to succeed.
    EXPECT_FALSE(QFile::exists(dispositivo));
}

// Company 1 (code 12) holds account 40 (bank 001, a five-character agency
// and the register's twelve-character account); client 2 keeps bank 237
// with the same widths. Document 30 a receivable of client 2, 31 a payable
// on account 40, 32 a payable without account.
class ChequeVinculadoBanco : public testsupport::DatabaseSuite {
protected:
    static void SetUpTestSuite()
    {
        // The base setup runs first because this function hides it, and the inserts below need the
        // database ready. Rows are inserted before those that refer to them: people, then the
        // account, then movements, then cheques.
        DatabaseSuite::SetUpTestSuite();
        testsupport::execute({
            QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA, CT_EMPRESA, NO_CNPJ_CPF) values (1, '12', "
                           "'MATRIZ LTDA', 'MATRIZ', 'S', '11222333000181')"),
            QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA, CT_CLIENTE, NO_CNPJ_CPF, CD_EDI_BANCO, "
                           "CD_EDI_AGENCIA, CD_EDI_CONTA) values (2, 'CLIENTE BOM', 'CLIENTE', 'S', '52998224725', '237', '12345', "
                           "'123456789012')"),
            QStringLiteral("insert into TAB_GRUPO_MOTIVO (ID_GRUPO_MOTIVO, NM_GRUPO_MOTIVO, CD_GRUPO_CONTABIL) values (1, 'RECEITAS', 'R')"),
            QStringLiteral("insert into TAB_MOTIVO_FINANC (ID_MOTIVO_FINANC, DS_MOTIVO_FINANC, ID_GRUPO_MOTIVO, ID_TP_MOV_FINANC, "
                           "CT_TRANSFERENCIA) values (1, 'VENDAS', 1, 2, 'N')"),
            QStringLiteral("insert into CAD_CONTA (ID_CONTA, NM_CONTA, ID_TITULAR, CD_BANCO, CD_AGENCIA, CD_CONTA) values (40, 'BANCO X', "
                           "1, '001', '98765', '998877665544')"),
            QStringLiteral("insert into MOV_FINANCEIRO (ID_FINANCEIRO, NO_DOCUMENTO, ID_PESSOA, ID_EMPRESA, ID_MOTIVO_FINANC, ID_SITUACAO_COBRANCA, ID_TP_MOV_FINANC, DT_EMISSAO,"
                           " DT_VENCTO, VL_DOCUMENTO, VL_BAIXA, ID_CONTA) values (30, 'R30', 2, 1, 1, 0, 2, '2024-03-01', '2024-04-01', 50, "
                           "49.5, 40)"),
            QStringLiteral("insert into MOV_FINANCEIRO (ID_FINANCEIRO, NO_DOCUMENTO, ID_PESSOA, ID_EMPRESA, ID_MOTIVO_FINANC, ID_SITUACAO_COBRANCA, ID_TP_MOV_FINANC, DT_EMISSAO,"
                           " DT_VENCTO, VL_DOCUMENTO, VL_BAIXA, ID_CONTA) values (31, 'P31', 2, 1, 1, 0, 1, '2024-03-02', '2024-04-02', 70, "
                           "70, 40)"),
            QStringLiteral("insert into MOV_FINANCEIRO (ID_FINANCEIRO, NO_DOCUMENTO, ID_PESSOA, ID_EMPRESA, ID_MOTIVO_FINANC, ID_SITUACAO_COBRANCA, ID_TP_MOV_FINANC, DT_EMISSAO,"
                           " DT_VENCTO, VL_DOCUMENTO, VL_BAIXA) values (32, 'P32', 2, 1, 1, 0, 5, '2024-03-03', '2024-04-03', 80, 80)"),
            QStringLiteral("insert into CAD_CHEQUE (ID_CHEQUE, CD_BANCO, CD_AGENCIA, CD_CONTA, NR_CHEQUE, VL_CHEQUE, NM_EMITENTE, "
                           "ID_EMPRESA, ID_FINANCEIRO) values (1, 237, '1234', '55', 1, 10, 'A', 1, 30)"),
            QStringLiteral("insert into CAD_CHEQUE (ID_CHEQUE, CD_BANCO, CD_AGENCIA, CD_CONTA, NR_CHEQUE, VL_CHEQUE, NM_EMITENTE, "
                           "ID_EMPRESA, ID_FINANCEIRO) values (2, 237, '1234', '55', 2, 10, 'A', 1, 30)"),
        });
        // Commits on the same transaction that tr() hands to the test.
        shared::mainConnection().IBTransaction.commit();
    }
    static platform::db::Transaction& tr() { return shared::mainConnection().IBTransaction; }
};

TEST_F(ChequeVinculadoBanco, ValuesBySide)
{
    const struct {
        const char* nome;
        int id;
        // False for the receivable (type 2), true for types 1 and 5. It also goes with the source
        // of the bank data: the person's own record when false, the movement's account and its
        // holder when true.
        bool entregue;
        // Agency and account are cut to 4 and 10 characters: 98765 becomes 9876 and 998877665544
        // becomes 9988776655. Document 30 also carries account 40, yet bank 237 of client 2 is
        // expected, so the side decides and not the presence of an account. Document 32 has no
        // account, which leaves all five texts empty while the record still counts as found.
        const char *banco, *agencia, *conta, *emitente, *documento;
        const char* valor;
    } casos[] = {
        {"receivable_person_bank", 30, false, "237", "1234", "1234567890", "CLIENTE BOM", "52998224725", "49.5"},
        {"payable_account_holder", 31, true, "001", "9876", "9988776655", "MATRIZ LTDA", "11222333000181", "70"},
        {"payable_without_account", 32, true, "", "", "", "", "", "80"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        const finance::ChequeVinculado q = finance::LeChequeVinculado(tr(), c.id);
        ASSERT_TRUE(q.encontrado);
        EXPECT_EQ(q.entregue, c.entregue);
        EXPECT_EQ(q.banco, QLatin1String(c.banco));
        EXPECT_EQ(q.agencia, QLatin1String(c.agencia));
        EXPECT_EQ(q.conta, QLatin1String(c.conta));
        EXPECT_EQ(q.emitente, QLatin1String(c.emitente));
        EXPECT_EQ(q.cnpjCpf, QLatin1String(c.documento));
        // The value comes from VL_BAIXA, not VL_DOCUMENTO: document 30 has 49.5 against 50.
        EXPECT_EQ(q.valor, Decimal::fromSql(QLatin1String(c.valor)));
        // The person stays client 2 even for document 31, whose issuer is the account holder,
        // company 1.
        EXPECT_EQ(q.idPessoa, 2);
        EXPECT_EQ(q.idEmpresa, 1);
        EXPECT_EQ(q.idFinanceiro, c.id);
    }
    // An unknown id is reported through the flag rather than by an exception.
    EXPECT_FALSE(finance::LeChequeVinculado(tr(), 999).encontrado);
    EXPECT_EQ(finance::ContaChequesVinculados(tr(), 30), 2);
    EXPECT_EQ(finance::ContaChequesVinculados(tr(), 31), 0);
    EXPECT_EQ(finance::CodigoEmpresaAutenticacao(tr(), 1), QStringLiteral("12"));
    // QString compares null and empty as equal, so either result for an unknown company passes.
    EXPECT_EQ(finance::CodigoEmpresaAutenticacao(tr(), 99), QString());
}

}  // namespace
