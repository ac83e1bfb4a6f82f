/*
 * Checks the version text, the fmt formatting of QString as UTF-8, and the lookup of an
 * unregistered category, all without a logging Manager.
 */
#include "foundation/logging/logger.h"
#include "foundation/version.h"
#include "logcapture.h"

#include <gtest/gtest.h>

namespace {

using orv::foundation::logging::Category;
using orv::foundation::logging::detail::logger;

TEST(FoundationVersion, IsTheLibraryVersionText)
{
    EXPECT_EQ(orv::foundation::version(), "2026.06.1");
}

TEST(QStringFormatter, FormatsUtf8WithTextSpecifications)
{
    EXPECT_EQ(fmt::format("{}", QStringLiteral("Grüße")), "Grüße");
    EXPECT_EQ(fmt::format("[{:>5}]", QStringLiteral("ab")), "[   ab]");
    EXPECT_EQ(fmt::format("[{:.2}]", QStringLiteral("abcdef")), "[ab]");
}

TEST(CategoryLogger, UnknownCategoryFallsBackToTheDefaultLogger)
{
    const Category unknown{"no.such.category"};
    // Comparing the shared pointers shows that the fallback hands out the very logger spdlog
    // holds, not a new one.
    EXPECT_EQ(logger(unknown), spdlog::default_logger());
}

} // namespace
