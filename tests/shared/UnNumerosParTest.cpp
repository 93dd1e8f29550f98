#include "shared/UnNumeros.h"

#include "support/TestDatabase.h"

#include <gtest/gtest.h>
#include <stdexcept>

using platform::Decimal;

namespace {

using testsupport::dec;

// Exact result, one rounding, ties to the even neighbour: where half up
// would differ, the even digit wins.
TEST(ArredondamentoPar, ProductsAndProportionsRoundOnceWithTiesToEven)
{
    const struct {
        const char* name;
        const char* value;
        const char* numerator;
        const char* denominator;  // empty: a plain product
        const char* expected;
    } rows[] = {
        {"exact_product", "10", "1.5", "", "15"},
        {"tie_to_odd_neighbour_goes_up", "0.3333", "1.5", "", "0.5"},
        {"tie_to_even_neighbour_stays", "10.0001", "0.5", "", "5"},
        {"tie_below_the_grid_goes_to_zero", "0.0001", "0.5", "", "0"},
        {"negative_tie", "-10.0001", "0.5", "", "-5"},
        {"beyond_the_tie_goes_up", "0.0003", "0.5001", "", "0.0002"},
        {"a_third", "1", "1", "3", "0.3333"},
        {"two_thirds", "1", "2", "3", "0.6667"},
        {"proportion_tie_to_even", "0.0005", "1", "10", "0.0000"},
        {"proportion_tie_to_odd", "0.0015", "1", "10", "0.0002"},
        {"negative_denominator", "120", "400", "-1000", "-48"},
        {"percentage_of_a_base", "1000", "1.5", "100", "15"},
        // 10^6 x 10^6 needs more than 64 bits in units before the division.
        {"wide_intermediate", "1000000", "1000000", "1000000", "1000000"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const Decimal result = *row.denominator
            ? shared::proportionHalfEven(dec(row.value), dec(row.numerator), dec(row.denominator))
            : shared::productHalfEven(dec(row.value), dec(row.numerator));
        EXPECT_EQ(result.toSql(), dec(row.expected).toSql());
    }
    EXPECT_THROW(shared::proportionHalfEven(dec("1"), dec("1"), Decimal()), std::domain_error);
    EXPECT_THROW(shared::productHalfEven(dec("900000000000"), dec("900000000000")), std::overflow_error);
}

}  // namespace
