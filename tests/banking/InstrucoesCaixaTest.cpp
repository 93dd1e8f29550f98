#include "platform/db/Connection.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

// Caixa's coded instructions as a new installation has them: the one the
// remittance protests with is the one called "Protestar", the one it writes
// off with is "Devolver / baixar".
namespace {

class InstrucoesCaixa : public testsupport::DatabaseSuite {};

TEST_F(InstrucoesCaixa, TheProtestIsTheInstructionCalledProtestar)
{
    EXPECT_EQ(testsupport::readValue(QStringLiteral("select CD_EDI_INSTRUCOES_COBRANCA || ' ' || trim(DS_EDI_INSTRUCOES_COBRANCA)"
                                                    " from FIX_EDI_INSTRUCOES_COBRANCA where ID_EDI_INSTRUCOES_COBRANCA = 129")),
              QStringLiteral("1 Protestar"));
    EXPECT_EQ(testsupport::readValue(QStringLiteral("select CD_EDI_INSTRUCOES_COBRANCA || ' ' || trim(DS_EDI_INSTRUCOES_COBRANCA)"
                                                    " from FIX_EDI_INSTRUCOES_COBRANCA where ID_EDI_INSTRUCOES_COBRANCA = 130")),
              QStringLiteral("2 Devolver / baixar"));
}

}  // namespace
