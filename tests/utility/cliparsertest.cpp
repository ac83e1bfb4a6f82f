#include "utility/cliparser.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace {

struct FilenameCase
{
    QStringList arguments;
    QString filename;
};

class CLIParserTest : public ::testing::TestWithParam<FilenameCase>
{
};

TEST_P(CLIParserTest, TakesTheFirstPositionalArgument)
{
    QStringList arguments{QStringLiteral("Pimrose")};
    arguments += GetParam().arguments;
    EXPECT_EQ(utility::CLIParser(arguments).filename_arg(), GetParam().filename);
}

INSTANTIATE_TEST_SUITE_P(
    Arguments, CLIParserTest,
    ::testing::Values(FilenameCase{{}, QString()},
                      FilenameCase{{QStringLiteral("plate.orv1p")}, QStringLiteral("plate.orv1p")},
                      FilenameCase{{QStringLiteral("a.orv1a"), QStringLiteral("b.orv1p")}, QStringLiteral("a.orv1a")},
                      FilenameCase{{QStringLiteral("--"), QStringLiteral("-odd.ORV1A")}, QStringLiteral("-odd.ORV1A")}));

} // namespace
