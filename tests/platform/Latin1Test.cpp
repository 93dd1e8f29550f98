#include "platform/core/Latin1.h"

#include <gtest/gtest.h>

namespace {

struct Row {
    const char* name;
    const char16_t* in;
    const char* out;
};

const Row rows[] = {
    {"portuguese_stays", u"Ação çé ÂÕ ü", "A\xe7\xe3o \xe7\xe9 \xc2\xd5 \xfc"},
    {"typographic_quotes", u"\u201cDuplo\u201d \u2018simples\u2019", "\"Duplo\" 'simples'"},
    {"dashes_and_ellipsis", u"a\u2013b\u2014c\u2026", "a-b-c..."},
    {"euro_sign", u"\u20ac 10", "EUR 10"},
    {"other_alphabets_base_letter", u"\u0150rs \u0160", "Ors S"},
    {"emoji_has_no_plain_form", u"ok \U0001F600!", "ok ?!"},
    {"zero_width_removed", u"a\u200bb\ufeff", "ab"},
};

TEST(Latin1, MapsOutsideCharactersToPlainForms)
{
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(platform::toLatin1(QString::fromUtf16(row.in)), QByteArray(row.out));
    }
}

// Windows-1252 keeps what it holds, the euro and the typographic quotes and
// dashes among them, and maps the rest as Latin-1 does.
TEST(Latin1, Windows1252KeepsItsOwnSignsAndMapsTheRest)
{
    const Row casos[] = {
        {"portuguese_stays", u"Ação çé", "A\xe7\xe3o \xe7\xe9"},
        {"its_own_signs", u"\u20ac \u201cx\u201d \u2013 \u2026", "\x80 \x93x\x94 \x96 \x85"},
        {"outside_mapped", u"\u0150 \u2212 \U0001F600", "O - ?"},
    };
    for (const Row& c : casos) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(platform::toWindows1252(QString::fromUtf16(c.in)), QByteArray(c.out));
    }
    EXPECT_TRUE(platform::fitsWindows1252(0x20AC));
    EXPECT_FALSE(platform::fitsWindows1252(0x81));
}

}  // namespace

