#include "finance/UnCotacaoMoeda.h"
#include "platform/core/Abort.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

namespace {

using finance::Rate;
using testsupport::dec;

// An amount in the other currency: the exact product, rounded half up to
// the cent once. A quote cut to four places would give the second column
// of the first rows.
TEST(CotacaoMoeda, ConversaoArredondaSoNoCentavoAoFim)
{
    const struct {
        const char* nome;
        const char* valor;
        const char* cotacao;
        const char* esperado;
    } casos[] = {
        {"ten_places_count", "10000", "5.1234567890", "51234.57"},  // 5.1235 would give 51235.00
        {"hundred", "100", "5.1234567890", "512.35"},
        {"tiny_quote", "1000000", "0.0000012345", "1.23"},  // 0.0000 would give 0
        {"tie_rounds_up", "1", "0.0050000000", "0.01"},
        {"negative_tie_away_from_zero", "-1", "0.0050000000", "-0.01"},
        {"amount_with_four_places", "12.3456", "1.0000000001", "12.35"},
        {"below_half_a_cent", "1", "0.0049999999", "0"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(Rate::fromText(QString::fromLatin1(c.cotacao)).toMoney(dec(c.valor)), dec(c.esperado));
    }
    EXPECT_THROW(Rate::fromText(QStringLiteral("99999999.9999999999")).toMoney(dec("900000000000000")), std::overflow_error);
}

TEST(CotacaoMoeda, TextoEEscalaDaColuna)
{
    EXPECT_EQ(Rate::fromText(QStringLiteral("5,123456789")), Rate::fromText(QStringLiteral("5.1234567890")));
    EXPECT_EQ(Rate::fromText(QStringLiteral("5.1234567890")).scaled(), 51234567890);
    EXPECT_EQ(Rate::fromScaled(51234567890, -10), Rate::fromText(QStringLiteral("5.123456789")));
    EXPECT_EQ(Rate::fromScaled(51234, -4).toSql(), QStringLiteral("5.1234000000"));
    EXPECT_EQ(Rate::fromText(QStringLiteral("-0.5")).toSql(), QStringLiteral("-0.5000000000"));
    EXPECT_EQ(Rate::fromText(QStringLiteral(" 7 ")).toSql(), QStringLiteral("7.0000000000"));
    for (const char* ruim : {"5.12345678901", "", "-", ".", "1e5", "5.1.2", "abc", "99999999999999999999"}) {
        SCOPED_TRACE(ruim);
        EXPECT_THROW(Rate::fromText(QString::fromLatin1(ruim)), platform::ConversionError);
    }
    EXPECT_THROW(Rate::fromScaled(1, -11), platform::ConversionError);
}

}  // namespace
