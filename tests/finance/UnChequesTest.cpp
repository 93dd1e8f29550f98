/*
 * Exercises the cheque helpers at three levels: the number and date increments, the duplication of
 * stored cheques, and the document check that holds back the next save. The code under test runs
 * in the main connection's transaction, while the copies are read over a second attachment, so
 * they must be committed to be seen. Refusals arrive as a SilentAbort or a false result, along
 * with text in the list of shown messages.
 */
#include "data/UnDmFinanceiro.h"
#include "finance/UnCheques.h"
#include "finance/UnRegrasCadastrosFinanceiros.h"
#include "platform/core/Abort.h"
#include "platform/core/Messages.h"
#include "platform/db/Campos.h"
#include "shared/MainConnection.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

namespace {

using platform::ui::Script;

// A 9 carries to the left through digits, so 099 becomes 100 with its width kept. Where the carry
// would have to enter a letter, a slash or the start of the text, the text comes back unchanged:
// A99, 1/9 and 9.
TEST(Cheques, IncrementaDocumentoEData)
{
    const std::pair<const char*, const char*> numeros[] = {
        {"000123", "000124"}, {"099", "100"}, {"A999", "A999"}, {"A99", "A99"}, {"X5", "X6"},   {"12A", "12B"},
        {"Z", "Z"},           {"9", "9"},     {"7", "8"},       {"AB-", "AB-"}, {"1/9", "1/9"}, {"", ""},
    };
    for (const auto& [antes, depois] : numeros)
        EXPECT_EQ(finance::IncrementaDocumento(QLatin1String(antes)), QLatin1String(depois)) << antes;
    // The day is cut to the length of the next month and the cut is not undone later: 31 January
    // gives 29 February, which then gives 29 March.
    const std::pair<QDate, QDate> datas[] = {
        {QDate(2024, 1, 31), QDate(2024, 2, 29)},
        {QDate(2024, 2, 29), QDate(2024, 3, 29)},
        {QDate(2024, 12, 15), QDate(2025, 1, 15)},
        {QDate(2023, 1, 31), QDate(2023, 2, 28)},
    };
    for (const auto& [antes, depois] : datas)
        EXPECT_EQ(finance::IncrementaData(antes), depois) << antes.toString(Qt::ISODate).toStdString();
}

// Cheque 1 (number 123 of bank 1, agency 0001, account 55) and cheque 2
// (number 999), both of company 1.
class ChequesBanco : public testsupport::DatabaseSuite {
protected:
    void SetUp() override
    {
        DatabaseSuite::SetUp();
        testsupport::execute({
            QStringLiteral("delete from CAD_CHEQUE"),
            QStringLiteral("insert into CAD_CHEQUE (ID_CHEQUE, CD_BANCO, CD_AGENCIA, CD_CONTA, NR_CHEQUE, VL_CHEQUE, DT_EMISSAO,"
                           " DT_VENCIMENTO, DT_RECEBIMENTO, NM_EMITENTE, ID_EMPRESA, ID_PESSOA_RECEBIDO, ID_FINANCEIRO)"
                           " values (1, 1, '0001', '55', 123, 100.5, '2024-01-10', '2024-01-31', '2024-01-05', 'JOSE', 1, 0, 0)"),
            QStringLiteral("insert into CAD_CHEQUE (ID_CHEQUE, CD_BANCO, CD_AGENCIA, CD_CONTA, NR_CHEQUE, VL_CHEQUE, DT_RECEBIMENTO,"
                           " NM_EMITENTE, ID_EMPRESA) values (2, 2, '0001', '55', 999, 10, '2024-01-05', 'ANA', 1)"),
        });
        // Committed so that the rollbacks in the tests and in TearDown leave these two rows in
        // place.
        shared::mainConnection().IBTransaction.commit();
        Script::clearShown();
    }
    void TearDown() override
    {
        shared::mainConnection().IBTransaction.rollback();
        DatabaseSuite::TearDown();
    }
    static platform::db::Transaction& tr() { return shared::mainConnection().IBTransaction; }
    // IDs above 2 are the copies, since the seeded cheques hold 1 and 2. Nulls are replaced before
    // joining because one null operand makes a whole SQL concatenation null.
    static QString copias(int banco)
    {
        return testsupport::readFromSecondAttachment(
                   databasePath(),
                   QStringLiteral("select list(n, ' ') from (select cast(NR_CHEQUE as integer) || '@' || coalesce(DT_EMISSAO, '') || '/'"
                                  " || coalesce(DT_VENCIMENTO, '') || ':' || coalesce(ID_PESSOA_RECEBIDO, 'null') || ':'"
                                  " || coalesce(ID_FINANCEIRO, 'null') as n from CAD_CHEQUE where CD_BANCO = %1 and ID_CHEQUE > 2"
                                  " order by ID_CHEQUE)")
                       .arg(banco))
            .trimmed();
    }
};

TEST_F(ChequesBanco, CopiasNumeradasMesAMesEUmNumeroJaUsadoNaoGravaNada)
{
    finance::OpcoesDuplicaCheque o;
    o.copias = 3;
    // Each copy builds on the one before, so the due dates run 29 February, 29 March, 29 April.
    // The zeros in ID_PESSOA_RECEBIDO and ID_FINANCEIRO are not carried over; the copies hold
    // null.
    EXPECT_EQ(finance::DuplicaCheque(tr(), 1, o), 3);
    EXPECT_EQ(copias(1), QStringLiteral("124@2024-02-10/2024-02-29:null:null 125@2024-03-10/2024-03-29:null:null"
                                        " 126@2024-04-10/2024-04-29:null:null"));
    // A number ending in 999 stays; without the month marks the dates stay.
    o.copias = 2;
    o.mesEmissao = o.mesVencimento = false;
    EXPECT_EQ(finance::DuplicaCheque(tr(), 2, o), 2);
    EXPECT_EQ(copias(2), QStringLiteral("999@/:null:null 999@/:null:null"));

    // Cheque 1 again: 124 exists, so nothing is written.
    EXPECT_THROW(finance::DuplicaCheque(tr(), 1, o), platform::SilentAbort);
    ASSERT_FALSE(Script::shown().empty());
    EXPECT_EQ(Script::shown().back().text,
              QStringLiteral("A Duplicação do Cheque não pode ser concluída.\n                 O Cheque Nº: 124 já existe."));
    tr().rollback();
    // Two seeded cheques plus three and two copies. They survive the rollback just above, so the
    // duplications had already committed them.
    EXPECT_EQ(testsupport::readValue(QStringLiteral("select count(*) from CAD_CHEQUE")), QStringLiteral("7"));
}

TEST_F(ChequesBanco, DocumentoDoEmitenteRecusadoRecusaAProximaGravacao)
{
    const std::pair<const char*, const char*> casos[] = {
        {"", ""},
        {"12345", "Número incorreto de dígitos !"},
        {"11111111112", "Número do CPF incorreto !"},
        {"11222333000182", "Número do CNPJ incorreto !"},
        {"52998224725", ""},
        {"11222333000181", ""},
    };
    for (const auto& [doc, msg] : casos) {
        Script::clearShown();
        EXPECT_EQ(finance::VerificaDocumentoEmitente(QLatin1String(doc)), QLatin1String(msg).isEmpty()) << doc;
        EXPECT_EQ(Script::shown().empty() ? QString() : Script::shown().back().text, QString::fromUtf8(msg)) << doc;
        // A refused document leaves a pending refusal behind; it is used up here so that it cannot
        // reach the next case or the posts below.
        finance::ConsomeRecusaGravacaoCheque();
    }

    // The cheque's next save is refused once after a refused CPF.
    TdmFinanceiro dm;
    finance::InstalaRegrasCadastrosFinanceiros(dm);
    platform::db::DataSet& ds = dm.IBQ_CadastroCheque;
    ds.open();
    ds.edit();
    poe(ds, "NM_EMITENTE", QStringLiteral("JOSE SILVA"));
    EXPECT_FALSE(finance::VerificaDocumentoEmitente(QStringLiteral("11111111112")));
    EXPECT_THROW(ds.post(), platform::SilentAbort);
    // The same edit posts the second time, because the first attempt used up the refusal.
    EXPECT_NO_THROW(ds.post());
    // Neither date: refused.
    ds.edit();
    poe(ds, "DT_RECEBIMENTO", QVariant());
    EXPECT_THROW(ds.post(), platform::SilentAbort);
    EXPECT_EQ(Script::shown().back().text, QStringLiteral("É necessário selecionar a Data de Recebimento ou a Data de Entrega"));
    ds.cancel();
}

}  // namespace
