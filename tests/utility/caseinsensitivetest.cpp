/*
 * Checks three text helpers with tables of cases: a search, a replacement of all matches and a
 * count-down of the numbers behind a prefix, all of which ignore the case of ASCII letters. The
 * two editing helpers change the string they are given, and the last test runs them one after the
 * other on a formula.
 */
#include "utility/caseinsensitive.h"

#include <gtest/gtest.h>

namespace {

using namespace utility;

struct ContainsCase
{
    std::string_view text;
    std::string_view part;
    bool expected;
};

TEST(CaseInsensitiveContains, FoldsAsciiLettersOnly)
{
    const ContainsCase cases[] = {
        {"Blank 1", "BLANK", true},
        {"", "", true},
        {"abc", "", true},
        {"abc", "abcd", false},
        {"Standard_3", "standard_", true},
        {"dilution", "Dilu", true},
        {"ÄBC", "äbc", false},  // bytes beyond ASCII compare unchanged
        {"xÄbc", "Äb", true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(contains(c.text, c.part), c.expected) << c.text << " / " << c.part;
}

struct EditCase
{
    std::string text;
    std::string_view pattern;
    std::string_view replacement;
    std::string expected;
};

TEST(ReplaceAllCaseInsensitive, ReplacesEveryMatchOnce)
{
    // Matches are taken from left to right without overlap, and inserted text is not searched
    // again: "aAa" with "a" to "aa" gives six letters, "aaaa" with "aa" to "b" gives "bb".
    const EditCase cases[] = {
        {"blank + BLANK*2", "Blank", "BK", "BK + BK*2"},
        {"aAa", "a", "aa", "aaaaaa"},
        {"aaaa", "aa", "b", "bb"},
        {"No match here", "xyz", "q", "No match here"},
        {"Blank", "blank", "", ""},
        {"", "a", "b", ""},
        {"keep Case of REST", "of", "OF", "keep Case OF REST"},
        {"Grüße Blank", "BLANK", "BK", "Grüße BK"},
        // An empty pattern has no occurrence to replace.
        {"abc", "", "x", "abc"},
    };
    // A copy, because the helper edits the text in place and the table is const.
    for (auto c : cases) {
        replace_all_case_insensitive(c.text, c.pattern, c.replacement);
        EXPECT_EQ(c.text, c.expected) << c.pattern << " -> " << c.replacement;
    }
}

TEST(DecrementNumbersAfterPrefix, CountsDownNumbersDirectlyAfterThePrefix)
{
    // Zero stays as written; other numbers lose their leading zeros, so 007 becomes 6. In "aaa1"
    // the first "aa" is followed by a letter and the search goes on behind it, so the 1 stays.
    // Numbers above 18446744073709551615, the largest unsigned 64-bit value, are left alone;
    // leading zeros do not count towards that limit.
    const EditCase cases[] = {
        {"ST_007", "ST_", "", "ST_6"},
        {"ST_0", "ST_", "", "ST_0"},
        {"ST_00", "ST_", "", "ST_00"},
        {"st_5", "ST_", "", "st_4"},
        {"ST_ 5", "ST_", "", "ST_ 5"},
        {"ST_2ST_3", "ST_", "", "ST_1ST_2"},
        {"ST_ST_1", "ST_", "", "ST_ST_0"},
        {"ST_10x", "ST_", "", "ST_9x"},
        {"ST_1", "", "", "ST_1"},
        {"no prefix 12", "ST_", "", "no prefix 12"},
        {"ST_", "ST_", "", "ST_"},
        {"aaa1", "aa", "", "aaa1"},
        {"ST_100 ST_1", "st_", "", "ST_99 ST_0"},
        {"ST_18446744073709551615", "ST_", "", "ST_18446744073709551614"},
        {"ST_18446744073709551616", "ST_", "", "ST_18446744073709551616"},
        {"ST_99999999999999999999999999", "ST_", "", "ST_99999999999999999999999999"},
        {"ST_0000000000000000000000018446744073709551615", "ST_", "", "ST_18446744073709551614"},
    };
    for (auto c : cases) {
        decrement_numbers_after_prefix_case_insensitive(c.text, c.pattern);
        EXPECT_EQ(c.text, c.expected) << "prefix " << c.pattern;
    }
}

TEST(DecrementNumbersAfterPrefix, RenumbersStandardsAfterRenaming)
{
    std::string formula = "standard_1 + Standard_12 - ST_0";
    // Gives "ST_1 + ST_12 - ST_0". The prefixes have to be unified first, or the count-down would
    // pass over the numbers behind "standard_".
    replace_all_case_insensitive(formula, "Standard_", "ST_");
    decrement_numbers_after_prefix_case_insensitive(formula, "ST_");
    EXPECT_EQ(formula, "ST_0 + ST_11 - ST_0");
}

} // namespace
