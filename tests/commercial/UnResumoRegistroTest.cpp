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
            QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA) values (2, 'SEM DADOS')"),
            QStringLiteral("insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_DESTINATARIO_REMETENTE, ID_NAT_OPERACAO,"
                           " ID_ST_NF, DT_EMISSAO, DS_SERIE_NF, NR_NOTA_FISCAL, VL_TOTAL_NF)"
                           " values (10, 1, 1, 1, 3, '2026-03-10', '1', 123, 1234567.8)"),
            QStringLiteral("insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_DESTINATARIO_REMETENTE, ID_NAT_OPERACAO,"
                           " ID_ST_NF, DT_EMISSAO, DS_SERIE_NF, NR_NOTA_FISCAL, VL_TOTAL_NF)"
                           " values (11, 1, 1, 1, 1, '2026-01-05', null, 45, 0.5)"),
            QStringLiteral("insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_DESTINATARIO_REMETENTE, ID_NAT_OPERACAO,"
                           " ID_ST_NF, DT_EMISSAO) values (12, 1, 1, 1, 1, '2025-12-31')"),
            QStringLiteral("insert into MOV_FINANCEIRO (ID_FINANCEIRO, NO_DOCUMENTO, ID_PESSOA, ID_EMPRESA, ID_MOTIVO_FINANC,"
                           " ID_TP_MOV_FINANC, DT_EMISSAO, DT_VENCTO, VL_DOCUMENTO, ID_SITUACAO_COBRANCA)"
                           " values (20, '123/1', 1, 1, 1, 2, '2026-03-10', '2026-04-05', 99.9, 0)"),
            QStringLiteral("insert into MOV_FINANCEIRO (ID_FINANCEIRO, NO_DOCUMENTO, ID_PESSOA, ID_EMPRESA, ID_MOTIVO_FINANC,"
                           " ID_TP_MOV_FINANC, DT_EMISSAO, DT_VENCTO, VL_DOCUMENTO, ID_SITUACAO_COBRANCA)"
                           " values (21, '9', 77, 1, 1, 1, '2026-03-10', '2026-04-05', 1000, 0)"),
        });
    }
};

TEST_F(ResumoRegistro, OneLinePerRecord)
{
    enum Rotina { Documento, Pessoa, Financeiro };
    struct Case {
        const char* name;
        Rotina rotina;
        int id;
        const char* esperado;
    };
    const Case cases[] = {
        {"operation", Documento, 10, "Documento: 1 - 123 - Emissão: 10/03/2026 - Valor: 1.234.567,80"},
        {"operation_without_series", Documento, 11, "Documento:  - 45 - Emissão: 05/01/2026 - Valor: 0,50"},
        {"operation_without_number_or_total", Documento, 12, "Documento:  -  - Emissão: 31/12/2025 - Valor: 0,00"},
        {"operation_zero", Documento, 0, ""},
        {"operation_missing", Documento, 99, ""},
        {"person_texts_as_stored", Pessoa, 1, "Código: 000123 - CNPJ/CPF: 11222333000181 - Nome: PADARIA D'ÁGUA & FILHOS"},
        {"person_without_codes", Pessoa, 2, "Código:  - CNPJ/CPF:  - Nome: "},
        {"person_zero", Pessoa, 0, ""},
        {"person_missing", Pessoa, 99, ""},
        {"financial_document", Financeiro, 20, "Documento: 123/1 - Valor: 99,90 - Vencto: 05/04/2026 - Nome: PADARIA D'ÁGUA & FILHOS"},
        {"financial_document_of_a_missing_person", Financeiro, 21, ""},
        {"financial_zero", Financeiro, 0, ""},
        {"financial_missing", Financeiro, 99, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QString resumo;
        switch (c.rotina) {
        case Documento: resumo = ResumoDocumento(c.id); break;
        case Pessoa: resumo = ResumoPessoa(c.id); break;
        case Financeiro: resumo = ResumoFinanceiro(c.id); break;
        }
        EXPECT_EQ(resumo.toStdString(), QString::fromUtf8(c.esperado).toStdString());
    }
}

}  // namespace
