#include "banking/UnRegistroFixo.h"

#include <gtest/gtest.h>
#include <stdexcept>

// A bank's table over a layout's standard record: each of the bank's fields
// takes the place of every standard field it overlaps, the rest of the
// standard stays where it was, and a table that leaves a hole or crosses
// itself is refused rather than written with its positions moved.
namespace {

using banking::Campos;

// "AAA" 1-3, "BB" 4-5, "CCC" 6-8, "DD" 9-10.
const Campos rfPadrao{{1, 3, 'X', QStringLiteral("AAA")},
                      {4, 2, 'X', QStringLiteral("BB")},
                      {6, 3, 'X', QStringLiteral("CCC")},
                      {9, 2, 'X', QStringLiteral("DD")}};

TEST(RegistroFixo, OsCamposDoBancoTomamOLugarDosQueCobrem)
{
    struct Caso {
        const char* nome;
        Campos banco;
        const char* registro;
    } casos[] = {
        {"nenhum", {}, "AAABBCCCDD"},
        {"um no lugar de um", {{4, 2, '9', QStringLiteral("7")}}, "AAA07CCCDD"},
        {"um no lugar de dois", {{4, 5, 'X', QStringLiteral("x")}}, "AAAx    DD"},
        {"dois no lugar de um", {{6, 1, '9', {}}, {7, 2, 'X', QStringLiteral("yz")}}, "AAABB0yzDD"},
        // Given out of order, written in position order.
        {"fora de ordem", {{9, 2, 'X', QStringLiteral("q")}, {1, 3, 'X', QStringLiteral("p")}}, "p  BBCCCq "},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(banking::montaRegistro(banking::sobrepoe(rfPadrao, c.banco), 10), QLatin1String(c.registro)) << c.nome;
}

TEST(RegistroFixo, TabelaComBuracoOuSobrepostaERecusada)
{
    // 4-6 takes out "BB" and "CCC" and leaves 7-8 empty.
    EXPECT_THROW(banking::montaRegistro(banking::sobrepoe(rfPadrao, {{4, 3, 'X', {}}}), 10), std::logic_error);
    // Two of the bank's own fields over the same positions.
    EXPECT_THROW(banking::montaRegistro(banking::sobrepoe(rfPadrao, {{4, 2, 'X', {}}, {5, 1, 'X', {}}}), 10), std::logic_error);
    // Past the record's end.
    EXPECT_THROW(banking::montaRegistro(banking::sobrepoe(rfPadrao, {{9, 3, 'X', {}}}), 10), std::logic_error);
}

}  // namespace
