#include "people/UnProximoCodigoPessoa.h"
#include "shared/MainConnection.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

namespace {

struct CasoCodigo {
    const char* nome;
    const char* prefixo;
    QStringList codigos;
    const char* esperado;
};

const CasoCodigo kCasos[] = {
    {"registro_vazio_comeca_em_00001", "", {}, "00001"},
    {"numerico_soma_um", "", {"00041"}, "00042"},
    {"vai_um_mantem_largura", "", {"00099"}, "00100"},
    {"largura_cresce", "", {"999"}, "1000"},
    {"nove_e_dez_dao_onze", "", {"9", "10"}, "11"},
    {"lacunas_nao_sao_preenchidas", "", {"1", "2", "5"}, "6"},
    {"outras_formas_ignoradas", "", {"00041", "C2", "AB001", "12a", "00099X"}, "00042"},
    {"brancos_do_campo_nao_contam", "", {"00041  "}, "00042"},
    {"larguras_mistas_seguem_o_maior", "", {"0009", "10"}, "11"},
    {"mesmo_numero_em_larguras_maiores", "", {"7", "007"}, "008"},
    {"prefixo", "AB", {"AB001", "AB007", "C2", "ABX9", "00500"}, "AB008"},
    {"prefixo_em_minusculas", "ab ", {"AB001", "AB007"}, "AB008"},
    {"prefixo_sem_codigo", "XY", {"AB001", "00042"}, "XY00001"},
    {"prefixo_sozinho_em_uso", "AB", {"AB"}, "AB00001"},
    {"prefixo_com_curinga", "A%", {"A%01", "AX09", "AB07"}, "A%02"},
    {"nao_cabe_em_15", "ABCDEFGHIJ", {"ABCDEFGHIJ99999"}, ""},
};

TEST(ProximoCodigoPessoa, TabelaDeCodigos)
{
    for (const CasoCodigo& c : kCasos) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(people::ProximoCodigoPessoa(QString::fromUtf8(c.prefixo), c.codigos), QString::fromUtf8(c.esperado));
    }
}

TEST(ProximoCodigoPessoa, PadraoEscapaCuringas)
{
    EXPECT_EQ(people::PadraoComecaCom(QStringLiteral("AB")), QStringLiteral("AB%"));
    EXPECT_EQ(people::PadraoComecaCom(QStringLiteral("A%_\\")), QStringLiteral("A\\%\\_\\\\%"));
}

// The codes as the register holds them: the search reads only the codes that
// start with the prefix taken literally.
class ProximoCodigoBanco : public testsupport::DatabaseSuite {
protected:
    static void SetUpTestSuite()
    {
        DatabaseSuite::SetUpTestSuite();
        auto& c = shared::mainConnection();
        testsupport::execute({
            "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA) values (1, '9', 'Nove')",
            "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA) values (2, '10', 'Dez')",
            "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA) values (3, 'AB001', 'Ab um')",
            "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA) values (4, 'AB007', 'Ab sete')",
            "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA) values (5, 'A_3', 'Sublinhado')",
            "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA) values (6, 'AX8', 'Qualquer')",
            "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA) values (7, 'A%4', 'Porcento')",
            "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA) values (8, 'AY99', 'Outro')",
        }, &c.IBDezeridi);
        c.IBTransaction.commit();
    }
};

TEST_F(ProximoCodigoBanco, PrefixosLidosDoCadastro)
{
    auto& db = shared::mainConnection().IBDezeridi;
    struct {
        const char* prefixo;
        const char* esperado;
    } casos[] = {
        {"", "11"},
        {"AB", "AB008"},
        {"A_", "A_4"},   // AX8 and AY99 are not codes of this prefix
        {"A%", "A%5"},
        {"Z", "Z00001"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.prefixo);
        EXPECT_EQ(people::GeraCodigoPessoa(QString::fromUtf8(c.prefixo), db), QString::fromUtf8(c.esperado));
    }
}

}  // namespace
