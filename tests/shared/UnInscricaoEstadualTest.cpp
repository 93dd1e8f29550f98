/*
 * Runs ConsisteInscricaoEstadual over two tables of state registration numbers, one to be accepted
 * and one to be refused. The accepted table is used twice: as it stands, and as the source of
 * altered numbers whose final digit is wrong, so a new valid row extends both tests. The refused
 * table covers what that alteration can't reach, such as length, prefix, an earlier check digit or
 * the wrong modulus. A last test goes through the state codes themselves, with the word for exempt
 * firms, a number too short, and codes that name no state.
 */
#include "shared/UnInscricaoEstadual.h"

#include <gtest/gtest.h>

namespace {

// One row of either table. Rows leave out the last member unless the final digit is free, and only
// the final-digit test reads it.
struct Inscricao {
    const char* name;
    // Picks the rule, so a number is right or wrong only together with its state. Lower case is
    // accepted too, as the "rs" row requires.
    const char* uf;
    // May be bare or masked: "01.004.823/001-12" and "0100482300112" are the same number and both
    // must pass. A letter in the middle, as in "2510A0852", makes it invalid, and a leading P is
    // accepted for SP but refused for MG.
    const char* inscricao;
    // The final digit is not the only answer of a check: GO's 11094402
    // takes 0 and 1, SP's rural form ends in three digits nobody checks.
    bool finalLivre = false;
};

// Valid registrations: the examples the states publish with their rules,
// and numbers worked out by hand for the branches the examples miss.
const Inscricao validas[] = {
    {"AC_exemplo", "AC", "0100482300112"},
    {"AC_com_mascara", "AC", "01.004.823/001-12"},
    {"AL_exemplo", "AL", "240000048"},
    {"AP_faixa_ate_3017000", "AP", "030000101"},        // p = 5
    {"AP_faixa_3017001_resto_0", "AP", "030170071"},    // p = 9, 11 becomes 1
    {"AP_exemplo", "AP", "030123459"},
    {"AP_acima_faixas_resto_0", "AP", "030190290"},     // 11 becomes 0
    {"AM_resto_0", "AM", "041458710"},
    {"BA_8_modulo_10", "BA", "12345663"},
    {"BA_8_modulo_11", "BA", "61234557"},
    {"BA_8_modulo_11_inicio_9", "BA", "91234518"},
    {"BA_9_modulo_10", "BA", "100000306"},
    {"BA_9_modulo_11_segundo_6", "BA", "061234557"},
    {"BA_com_mascara", "BA", "123456-63"},
    {"CE_exemplo", "CE", "060000015"},
    {"DF_exemplo", "DF", "0730000100109"},
    {"DF_prefixo_08", "DF", "0830000100172"},
    {"DF_prefixo_08_com_mascara", "DF", "08.012345.678-71"},
    {"ES_exemplo", "ES", "999999990"},
    {"GO_exemplo", "GO", "109876547"},
    {"GO_resto_1_dentro_faixa", "GO", "101031051"},
    {"GO_resto_1_fora_faixa", "GO", "101200030"},
    {"GO_11094402_final_0", "GO", "110944020", true},
    {"GO_11094402_final_1", "GO", "110944021", true},
    {"GO_prefixo_20", "GO", "201234564"},
    {"MA_exemplo", "MA", "120000385"},
    {"MT_exemplo", "MT", "00130000019"},
    {"MT_sem_zeros_a_esquerda", "MT", "130000019"},
    {"MS_prefixo_28", "MS", "283120304"},
    {"MS_prefixo_50", "MS", "501234560"},
    {"MG_exemplo", "MG", "062.307.904/0081"},
    {"PA_exemplo", "PA", "15-999999-5"},
    {"PA_prefixo_75", "PA", "751234567"},
    {"PA_prefixo_75_resto_0", "PA", "75-000001-5"},
    {"PB_exemplo", "PB", "060000015"},
    {"PR_exemplo", "PR", "123.45678-50"},
    {"PE_eFisco", "PE", "0321418-40"},
    {"PE_CACEPE", "PE", "18.1.001.0000004-9"},
    {"PI_exemplo", "PI", "012345679"},
    {"RJ_exemplo", "RJ", "99.999.99-3"},
    {"RN_9_digitos", "RN", "20.040.040-1"},
    {"RN_10_digitos", "RN", "20.0.040.040-0"},
    {"RS_exemplo", "RS", "224/3658792"},
    {"RO_antiga", "RO", "101.62521-3"},
    {"RO_antiga_11_vira_1", "RO", "101100081"},
    {"RO_antiga_10_vira_0", "RO", "101100030"},
    {"RO_atual", "RO", "0000000062521-3"},
    {"RR_exemplo_1", "RR", "24006628-1"},
    {"RR_exemplo_2", "RR", "24001755-6"},
    {"RR_exemplo_resto_0", "RR", "24003429-0"},
    {"SC_exemplo", "SC", "251.040.852"},
    {"SP_industria_comercio", "SP", "110.042.490.114"},
    {"SP_produtor_rural", "SP", "P-01100424.3/002", true},
    {"SE_exemplo", "SE", "27123456-3"},
    {"TO_11_digitos", "TO", "29010227836"},
    {"TO_9_digitos", "TO", "290102200"},
    {"uf_minuscula", "rs", "2243658792"},
};

// Invalid ones other than a changed final digit (tested for every valid
// row below). The wrong-prefix rows have check digits that would be right.
const Inscricao invalidas[] = {
    {"AC_curta", "AC", "010048230011"},
    {"AC_prefixo_02", "AC", "0200482300194"},
    {"AC_primeiro_dv_trocado", "AC", "0100482300102"},
    {"AL_prefixo_25", "AL", "250000040"},
    {"AL_tipo_empresa_1", "AL", "241000041"},
    {"AP_prefixo_04", "AP", "040123456"},
    {"AP_longa", "AP", "0301234590"},
    {"AM_curta", "AM", "04145871"},
    {"BA_7_digitos", "BA", "1234566"},
    {"BA_primeiro_dv_trocado", "BA", "12345653"},
    {"BA_modulo_errado", "BA", "61234563"},  // mod 10 digits on a mod 11 number
    {"CE_longa", "CE", "0600000150"},
    {"DF_prefixo_08_dv_trocado", "DF", "0830000100173"},
    {"DF_prefixo_09", "DF", "0930000100144"},
    {"PA_prefixo_75_dv_trocado", "PA", "751234568"},
    {"ES_curta", "ES", "99999999"},
    {"GO_prefixo_12", "GO", "129876542"},
    {"GO_11094402_final_2", "GO", "110944022"},
    {"GO_resto_1_fora_faixa_final_1", "GO", "101200031"},
    {"MA_prefixo_13", "MA", "130000388"},
    {"MT_longa", "MT", "001300000190"},
    {"MS_prefixo_29", "MS", "293120307"},
    {"MG_curta", "MG", "062307904008"},
    {"MG_primeiro_dv_trocado", "MG", "0623079040071"},
    {"PA_prefixo_16", "PA", "169999998"},
    {"PA_prefixo_76", "PA", "761234560"},
    {"PB_curta", "PB", "06000001"},
    {"PR_primeiro_dv_trocado", "PR", "1234567840"},
    {"PR_curta", "PR", "123456785"},
    {"PE_eFisco_primeiro_dv_trocado", "PE", "032141830"},
    {"PE_10_digitos", "PE", "0321418400"},
    {"PI_curta", "PI", "01234567"},
    {"RJ_9_digitos", "RJ", "999999930"},
    {"RN_prefixo_21", "RN", "210400404"},
    {"RN_11_digitos", "RN", "20004004000"},
    {"RS_9_digitos", "RS", "224365879"},
    {"RO_10_digitos", "RO", "1016252130"},
    {"RR_prefixo_25", "RR", "250066283"},
    {"SC_curta", "SC", "25104085"},
    {"SP_primeiro_dv_trocado", "SP", "110042480114"},
    {"SP_11_digitos", "SP", "11004249011"},
    {"SP_P_fora_de_SP", "MG", "P011004243002"},
    {"SP_produtor_rural_curta", "SP", "P01100424300"},
    {"SE_curta", "SE", "27123456"},
    {"TO_tipo_04", "TO", "29040227836"},
    {"TO_10_digitos", "TO", "2901022783"},
    {"letra_no_meio", "SC", "2510A0852"},
    {"vazia", "SC", ""},
};

TEST(UnInscricaoEstadual, AceitaInscricoesValidasDeCadaEstado)
{
    for (const auto& row : validas) {
        SCOPED_TRACE(row.name);
        // Taking SC's 251.040.852, the weights 9 down to 2 on the first eight digits add up to
        // 119; 119 mod 11 is 9, and 11 - 9 gives the final 2.
        EXPECT_EQ(ConsisteInscricaoEstadual(QString::fromLatin1(row.inscricao), QString::fromLatin1(row.uf)),
                  shared::RegistrationValid);
    }
}

TEST(UnInscricaoEstadual, RecusaInscricoesInvalidas)
{
    // Rows with a wrong first check digit are needed because the final-digit test changes only the
    // last one. AC's 0100482300102 differs from the valid 0100482300112 in the digit before the
    // last.
    for (const auto& row : invalidas) {
        SCOPED_TRACE(row.name);
        // An empty number under a known state is invalid, not an unknown state.
        EXPECT_EQ(ConsisteInscricaoEstadual(QString::fromLatin1(row.inscricao), QString::fromLatin1(row.uf)),
                  shared::RegistrationInvalid);
    }
}

// Every other final digit of a valid registration must be refused: this
// exercises the last check digit of each state's rule.
TEST(UnInscricaoEstadual, RecusaQualquerOutroDigitoFinal)
{
    for (const auto& row : validas) {
        // With a free final digit an altered number can still be valid, and the check below would
        // fail for a correct rule.
        if (row.finalLivre)
            continue;
        const QString inscricao = QString::fromLatin1(row.inscricao);
        // Each row of the valid table has to end in a digit, masked or not. For another character
        // digitValue() gives -1, and the loop would then skip none of the ten digits.
        const int final = inscricao.back().digitValue();
        for (int d = 0; d <= 9; ++d) {
            // The row's own digit would rebuild the valid number, so nine altered ones remain.
            if (d == final)
                continue;
            // Only the last character changes and the mask stays: "15-999999-5" becomes
            // "15-999999-0", then "15-999999-1" and so on.
            const QString trocada = inscricao.chopped(1) + QString::number(d);
            // The row name alone would not tell which of the nine digits was wrongly accepted, so
            // the altered number is traced as well.
            SCOPED_TRACE(std::string(row.name) + " -> " + trocada.toStdString());
            EXPECT_NE(ConsisteInscricaoEstadual(trocada, QString::fromLatin1(row.uf)), shared::RegistrationValid);
        }
    }
}

TEST(UnInscricaoEstadual, TodosOsEstadosTemRegra)
{
    // The 27 codes are listed by hand, apart from the tables above, so a state that loses its rule
    // fails here even if no row covers it.
    const char* ufs[] = {"AC", "AL", "AP", "AM", "BA", "CE", "DF", "ES", "GO", "MA", "MT", "MS", "MG", "PA",
                         "PB", "PR", "PE", "PI", "RJ", "RN", "RS", "RO", "RR", "SC", "SP", "SE", "TO"};
    for (const char* uf : ufs) {
        SCOPED_TRACE(uf);
        // Exempt firms write "ISENTO" in place of the number.
        EXPECT_EQ(ConsisteInscricaoEstadual(QStringLiteral("isento"), QString::fromLatin1(uf)), shared::RegistrationValid);
        // The answer must be "invalid" and not "unknown state", which shows that a rule was found
        // for the code and turned the short number down.
        EXPECT_EQ(ConsisteInscricaoEstadual(QStringLiteral("123"), QString::fromLatin1(uf)), shared::RegistrationInvalid);
    }
    // The number is a valid one for RS, so the result here comes from the code "EX" alone.
    EXPECT_EQ(ConsisteInscricaoEstadual(QStringLiteral("2243658792"), QStringLiteral("EX")), shared::UnknownState);
    // The state is judged before the exemption: the word that passes for each listed state does
    // not pass without one.
    EXPECT_EQ(ConsisteInscricaoEstadual(QStringLiteral("ISENTO"), QString()), shared::UnknownState);
}

}  // namespace
