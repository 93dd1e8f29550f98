#include "commercial/UnResumoRegistro.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

namespace {

// The rows stay uncommitted in the forms' transaction, as a screen leaves
// a record it has just applied: the summaries read them there.
class ResumoRegistro : public testsupport::DatabaseSuite {
protected:
    void SetUp() override
    {
        DatabaseSuite::SetUp();
        testsupport::execute({
            QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA, CD_PESSOA, NO_CNPJ_CPF)"
                           " values (1, 'PADARIA D''AGUA LTDA', 'PADARIA D''ÁGUA & FILHOS', '000123', '11222333000181')"),
            QStringLiteral("insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_DESTINATARIO_REMETENTE, ID_NAT_OPERACAO,"
                           " ID_ST_NF, DT_EMISSAO, DS_SERIE_NF, NR_NOTA_FISCAL, VL_TOTAL_NF)"
                           " values (10, 1, 1, 1, 3, '2026-03-10', '1', 123, 1234567.8)"),
            QStringLiteral("insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_DESTINATARIO_REMETENTE, ID_NAT_OPERACAO,"
                           " ID_ST_NF, DT_EMISSAO, DS_SERIE_NF, NR_NOTA_FISCAL, VL_TOTAL_NF)"
                           " values (11, 1, 1, 1, 1, '2026-01-05', null, 45, 0.5)"),
            QStringLiteral("insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_DESTINATARIO_REMETENTE, ID_NAT_OPERACAO,"
                           " ID_ST_NF, DT_EMISSAO) values (12, 1, 1, 1, 1, '2025-12-31')"),
        });
    }
};

TEST_F(ResumoRegistro, OneLinePerRecord)
{
    struct Case {
        const char* name;
        int id;
        const char* esperado;
    };
    const Case cases[] = {
        {"operation", 10, "Documento: 1 - 123 - Emissão: 10/03/2026 - Valor: 1.234.567,80"},
        {"operation_without_series", 11, "Documento:  - 45 - Emissão: 05/01/2026 - Valor: 0,50"},
        {"operation_without_number_or_total", 12, "Documento:  -  - Emissão: 31/12/2025 - Valor: 0,00"},
        {"operation_zero", 0, ""},
        {"operation_missing", 99, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ResumoDocumento(c.id).toStdString(), QString::fromUtf8(c.esperado).toStdString());
    }
}

}  // namespace
