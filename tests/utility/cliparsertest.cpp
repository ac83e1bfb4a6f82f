/*
 * Checks which file name the command line parser takes from a list of arguments, with one named
 * case per row.
 */
#include "utility/cliparser.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace {

struct FilenameCase
{
    const char* name;
    QStringList arguments;
    QString filename;
};

void PrintTo(const FilenameCase& c, std::ostream* os)
{
    *os << c.name;
}

class CLIParserTest : public ::testing::TestWithParam<FilenameCase>
{
};

TEST_P(CLIParserTest, TakesTheFirstPositionalArgument)
{
    // The first entry is the program name, which the parser skips: with nothing after it the file
    // name is empty.
    QStringList arguments{QStringLiteral("Pimrose")};
    arguments += GetParam().arguments;
    EXPECT_EQ(utility::CLIParser(arguments).filename_arg(), GetParam().filename);
}

// What follows "--" is positional even with a leading dash. The case names become part of the test
// names, so they must be unique and free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(
    Arguments, CLIParserTest,
    ::testing::Values(
        FilenameCase{"NoArgument", {}, QString()},
        FilenameCase{"OneFile", {QStringLiteral("plate.orv1p")}, QStringLiteral("plate.orv1p")},
        FilenameCase{"TwoFiles", {QStringLiteral("a.orv1a"), QStringLiteral("b.orv1p")}, QStringLiteral("a.orv1a")},
        FilenameCase{"DashNameAfterEndOfOptions", {QStringLiteral("--"), QStringLiteral("-odd.ORV1A")},
                     QStringLiteral("-odd.ORV1A")}),
    [](const ::testing::TestParamInfo<FilenameCase>& info) { return std::string(info.param.name); });

} // namespace
