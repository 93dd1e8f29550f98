#include "people/UnPadroesOperacaoPessoa.h"
#include "platform/db/DataSet.h"
#include "shared/MainConnection.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>
#include <memory>

using testsupport::dec;

namespace {

TEST(PadroesOperacaoPessoa, FormasDePagamentoEletronicoPorTipo)
{
    EXPECT_EQ(people::FiltroFormaPagtoEDI(20), QStringLiteral("where id_EDI_Forma_Pagto in ( 1,2,3,5,6,7,10,13,30,31,41,43 )"));
    EXPECT_EQ(people::FiltroFormaPagtoEDI(22), QStringLiteral("where id_EDI_Forma_Pagto in ( 16,17,18)"));
    // Any other type offers every entry form.
    EXPECT_TRUE(people::FiltroFormaPagtoEDI(21).isEmpty());
    EXPECT_TRUE(people::FiltroFormaPagtoEDI(0).isEmpty());
}

TEST(PadroesOperacaoPessoa, EditoresDoPagamentoEletronico)
{
    // The type's handler runs first, then the entry form's, as when the
    // page "(4B) Pagamentos" shows.
    struct {
        const char* nome;
        int tipo, forma;
        bool receita, doc, ted;
    } casos[] = {
        {"tipo_22_receita_e_referencia", 22, 16, true, false, false},
        {"tipo_20_forma_3_so_doc", 20, 3, false, true, false},
        {"tipo_20_forma_41_so_ted", 20, 41, false, false, true},
        {"tipo_20_forma_43_so_ted", 20, 43, false, false, true},
        {"tipo_20_forma_1_nenhuma", 20, 1, false, false, false},
        {"tipo_21_nenhuma", 21, 3, false, false, false},
        {"sem_tipo", 0, 0, false, false, false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        people::EstadoPagamentoEDI e{true, true, true};
        people::TipoPagtoEDIMudou(e, c.tipo);
        people::FormaPagtoEDIMudou(e, c.tipo, c.forma);
        EXPECT_EQ(e.receitaReferencia, c.receita);
        EXPECT_EQ(e.finalidadeDoc, c.doc);
        EXPECT_EQ(e.finalidadeTed, c.ted);
    }
    // Type 21 alone leaves the purposes as the entry form set them.
    people::EstadoPagamentoEDI e{false, true, false};
    people::TipoPagtoEDIMudou(e, 21);
    EXPECT_TRUE(e.finalidadeDoc);
}

// Motive 5 with every default; motive 6 with a history only; service 7
// with a value, service 8 with value 0; person 30 with its history typed
// and nothing else, person 31 with a unit value and a service description.
class PadroesOperacaoBanco : public testsupport::DatabaseSuite {
protected:
    static void SetUpTestSuite()
    {
        DatabaseSuite::SetUpTestSuite();
        auto& c = shared::mainConnection();
        testsupport::execute({
            "insert into TAB_MOTIVO_FINANC (ID_MOTIVO_FINANC, DS_MOTIVO_FINANC, ID_GRUPO_MOTIVO, DS_HISTORICO, ID_CENTRO_CUSTO, "
            "VL_BRUTO_DOCUMENTO, VL_IRRF, DIA_VENCIMENTO) values (5, 'ALUGUEL', 1, 'Aluguel do mes', 4, 1234.56, 18.52, 10)",
            "insert into TAB_MOTIVO_FINANC (ID_MOTIVO_FINANC, DS_MOTIVO_FINANC, ID_GRUPO_MOTIVO, DS_HISTORICO) "
            "values (6, 'DIVERSOS', 1, 'Diversos')",
            "insert into TAB_SERVICO (ID_SERVICO, CD_SERVICO, NM_SERVICO, DS_SERVICO_NF, ID_GRUPO_SERVICO, DS_UNIDADE, VL_SERVICO, "
            "TX_COMPLEMENTAR) values (7, 'S7', 'Manutencao', 'Manutencao mensal', 1, 'UN', 250.1234, 'Inclui visita')",
            "insert into TAB_SERVICO (ID_SERVICO, CD_SERVICO, NM_SERVICO, DS_SERVICO_NF, ID_GRUPO_SERVICO, DS_UNIDADE, VL_SERVICO) "
            "values (8, 'S8', 'Consulta', 'Consulta', 1, 'UN', 0)",
            "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, DS_HISTORICO) values (30, 'P30', 'Trinta', 'Meu historico')",
            "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, VL_UNITARIO, DS_SERVICO_NF, VL_DOCUMENTO) "
            "values (31, 'P31', 'Trinta e um', 99.5, 'Minha descricao', 500)",
            "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, VL_UNITARIO, ID_EDI_TP_PAGTO, ID_EDI_FORMA_PAGTO) "
            "values (32, 'P32', 'Trinta e dois', 0, 20, 3)",
        }, &c.IBDezeridi);
        c.IBTransaction.commit();
    }
    void TearDown() override
    {
        pessoa.reset();
        shared::mainConnection().IBTransaction.rollback();
        DatabaseSuite::TearDown();
    }
    platform::db::DataSet& abre(int id)
    {
        auto& c = shared::mainConnection();
        pessoa = std::make_unique<platform::db::DataSet>(&c.IBDezeridi, &c.IBTransaction);
        pessoa->setSql(QStringLiteral("select * from CAD_PESSOA where ID_PESSOA = %1").arg(id));
        pessoa->open();
        return *pessoa;
    }
    std::unique_ptr<platform::db::DataSet> pessoa;
};

TEST_F(PadroesOperacaoBanco, MotivoFinanceiroPreencheSoOQueEstaVazio)
{
    auto& db = shared::mainConnection().IBDezeridi;
    auto& p = abre(30);
    people::SugereDadosMotivoFinanceiro(p, 5, db);
    EXPECT_EQ(p.fieldByName("DS_HISTORICO").asString(), QStringLiteral("Meu historico"));
    EXPECT_EQ(p.fieldByName("ID_CENTRO_CUSTO").asInteger(), 4);
    EXPECT_EQ(p.fieldByName("DIA_VENCIMENTO").asInteger(), 10);
    EXPECT_EQ(p.fieldByName("VL_DOCUMENTO").asDecimal(), dec("1234.56"));
    EXPECT_EQ(p.fieldByName("VL_IRRF").asDecimal(), dec("18.52"));

    // A document value already typed stays; an empty history takes the motive's.
    auto& q = abre(31);
    people::SugereDadosMotivoFinanceiro(q, 6, db);
    EXPECT_EQ(q.fieldByName("DS_HISTORICO").asString(), QStringLiteral("Diversos"));
    EXPECT_EQ(q.fieldByName("VL_DOCUMENTO").asDecimal(), dec("500"));
    EXPECT_TRUE(q.fieldByName("DIA_VENCIMENTO").isNull());
}

TEST_F(PadroesOperacaoBanco, ServicoPreencheSoOQueEstaVazio)
{
    auto& db = shared::mainConnection().IBDezeridi;
    auto& p = abre(32);
    people::SugereDadosServico(p, 7, db);
    EXPECT_EQ(p.fieldByName("DS_SERVICO_NF").asString(), QStringLiteral("Manutencao mensal"));
    EXPECT_EQ(p.fieldByName("VL_UNITARIO").asDecimal(), dec("250.1234"));
    EXPECT_EQ(p.fieldByName("TX_COMPLEMENTAR").asString(), QStringLiteral("Inclui visita"));

    auto& q = abre(31);
    people::SugereDadosServico(q, 7, db);
    EXPECT_EQ(q.fieldByName("DS_SERVICO_NF").asString(), QStringLiteral("Minha descricao"));
    EXPECT_EQ(q.fieldByName("VL_UNITARIO").asDecimal(), dec("99.5"));

    // A service of value 0 leaves the unit value as it was.
    auto& r = abre(32);
    people::SugereDadosServico(r, 8, db);
    EXPECT_EQ(r.fieldByName("VL_UNITARIO").asDecimal(), dec("0"));
    EXPECT_EQ(r.fieldByName("DS_SERVICO_NF").asString(), QStringLiteral("Consulta"));
}

TEST_F(PadroesOperacaoBanco, SemTipoDePagamentoLimpaAForma)
{
    auto& p = abre(32);
    people::LimpaFormaPagtoEDI(p);
    EXPECT_EQ(p.state(), platform::db::DataSetState::Edit);
    EXPECT_TRUE(p.fieldByName("ID_EDI_FORMA_PAGTO").isNull());
}

}  // namespace
