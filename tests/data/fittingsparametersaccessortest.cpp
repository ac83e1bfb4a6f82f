// The fitting-parameters accessor over an owner's list, outside any model.
#include "data/fittingsparametersaccessor.h"

#include "app/applog.h"
#include "logcapture.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <memory>
#include <optional>

namespace {

using data::FittingsParametersAccessor;
using StoredParameter = orv::foundation::data::module::v2::FittingParameter;
using orv::foundation::math::FittingParameter;

constexpr const char* missing_source_line = "Could not set math fitting parameters because the source is null.";

StoredParameter stored(const std::string& name, double value)
{
    StoredParameter parameter;
    parameter.name = name;
    parameter.value = orv::foundation::data::v1::DoubleValue{value};
    return parameter;
}

// An owner whose parameter list may be absent.
class AccessorTest : public ::testing::Test
{
protected:
    // The capture is held by pointer so that it can be created after the log is enabled; a plain
    // member would be constructed before this body runs.
    AccessorTest()
    {
        orv::test::enable_app_log();
        log = std::make_unique<orv::test::LogCapture>();
    }

    std::optional<FittingsParametersAccessor::ParameterList> owned =
        FittingsParametersAccessor::ParameterList{stored("a", 1.0), stored("b", 2.0), stored("c", 3.0)};
    // The accessor gets a callable and not the list itself, so a list that grows or disappears
    // between two calls is noticed at the next one. An empty optional means that there is no list.
    // The callable reads owned through this, so owned is declared first.
    FittingsParametersAccessor accessor{
        [this]() -> std::optional<std::reference_wrapper<FittingsParametersAccessor::ParameterList>> {
            if (!owned)
                return std::nullopt;
            return std::ref(*owned);
        },
        "OD", "mg/l"};
    QSignalSpy changed{&accessor, &FittingsParametersAccessor::parameter_changed};
    QSignalSpy reset{&accessor, &FittingsParametersAccessor::parameters_reset};
    std::unique_ptr<orv::test::LogCapture> log;
};

TEST_F(AccessorTest, ReadsTheOwnersListAfresh)
{
    EXPECT_EQ(accessor.count(), 3);
    EXPECT_EQ(accessor.parameter(1)->name, "b");
    // The list has three entries, so index 3 is the first one past the end: the answer is an empty
    // optional, not an exception.
    EXPECT_FALSE(accessor.parameter(3).has_value());
    EXPECT_EQ(accessor.module_parameter(2), (*owned)[2]);
    EXPECT_FALSE(accessor.module_parameter(3).has_value());
    // The owner changes its list behind the accessor's back; a count or copy kept from earlier
    // would still say 3.
    owned->push_back(stored("d", 4.0));
    EXPECT_EQ(accessor.count(), 4);
    EXPECT_EQ(accessor.parameters().back().name, "d");
    EXPECT_EQ(accessor.module_parameters(), *owned);
    EXPECT_EQ(accessor.measurement_unit(), "OD");
    EXPECT_EQ(accessor.concentration_unit(), "mg/l");
}

TEST_F(AccessorTest, IndexWritersChangeOneParameter)
{
    (*owned)[1].value = orv::foundation::data::v1::StringValue{"text"};
    accessor.set_parameter_value(1, 2.5);
    ASSERT_TRUE(accessor.parameter(1)->value);
    // The text put there above is replaced by a number, so a value write also changes the kind of
    // value.
    EXPECT_EQ(std::get<double>(*accessor.parameter(1)->value), 2.5);
    accessor.set_parameter_bounds(2, -1.0, 1.0);
    EXPECT_EQ((*owned)[2].lower_bound, std::optional<double>(-1.0));
    EXPECT_EQ((*owned)[2].upper_bound, std::optional<double>(1.0));
    // Bounds are written as a pair: an empty optional clears the lower bound of -1 set before, it
    // does not mean "leave as it is".
    accessor.set_parameter_bounds(2, std::nullopt, 1.0);
    EXPECT_FALSE((*owned)[2].lower_bound);
    // Two writes of bounds and one of a value give three signals, each carrying the index of its
    // parameter, and no reset.
    ASSERT_EQ(changed.size(), 3);
    EXPECT_EQ(changed.at(0).at(0).value<std::size_t>(), 1U);
    EXPECT_EQ(changed.at(2).at(0).value<std::size_t>(), 2U);
    EXPECT_EQ(reset.size(), 0);
}

TEST_F(AccessorTest, OutOfRangeIndexesAreIgnoredSilently)
{
    const auto before = *owned;
    accessor.set_parameter_value(5, 1.0);
    accessor.set_parameter_value(3, 1.0);
    // The largest index catches a range check that adds one first: the sum would wrap to 0 and
    // pass.
    accessor.set_parameter_bounds(SIZE_MAX, 0.0, 0.0);
    EXPECT_EQ(*owned, before);
    EXPECT_EQ(changed.size(), 0);
    EXPECT_TRUE(log->messages().empty());
}

TEST_F(AccessorTest, WholeListWritersReplaceAndAnnounce)
{
    FittingParameter fitted;
    fitted.name = "m";
    fitted.value = 0.5;
    fitted.lower_bound = 0.0;
    // The same parameter twice: names need not be unique, and both must come back equal after
    // passing through the stored form.
    accessor.set_parameters({fitted, fitted});
    EXPECT_EQ(accessor.count(), 2);
    EXPECT_EQ(accessor.parameters(), (std::vector<FittingParameter>{fitted, fitted}));
    accessor.set_module_parameters({stored("x", 9.0)});
    EXPECT_EQ(accessor.module_parameters(), FittingsParametersAccessor::ParameterList{stored("x", 9.0)});
    // The stored list itself is not copied onto itself.
    accessor.set_module_parameters(*owned);
    EXPECT_EQ(accessor.count(), 1);
    // Three whole-list writes, three resets; handing the list its own content is announced as
    // well.
    EXPECT_EQ(reset.size(), 3);
    EXPECT_EQ(changed.size(), 0);
}

TEST_F(AccessorTest, WithoutAListReadersAreEmptyAndWholeListCallsLog)
{
    owned.reset();
    EXPECT_EQ(accessor.count(), 0);
    EXPECT_FALSE(accessor.parameter(0).has_value());
    // Writers by index treat a missing list like an index out of range: no log line and no signal.
    accessor.set_parameter_value(0, 1.0);
    accessor.set_parameter_bounds(0, 0.0, 0.0);
    EXPECT_TRUE(log->messages().empty());
    EXPECT_EQ(changed.size(), 0);

    accessor.set_parameters({FittingParameter{}});
    accessor.set_module_parameters({stored("x", 1.0)});
    EXPECT_TRUE(accessor.parameters().empty());
    EXPECT_TRUE(accessor.module_parameters().empty());
    EXPECT_FALSE(owned.has_value());
    // The writers still announce a reset.
    EXPECT_EQ(reset.size(), 2);
    // Two writers and two readers of the whole list log one line each, which makes 4; count() and
    // the calls by index add none.
    EXPECT_EQ(log->count(spdlog::level::err, missing_source_line), 4);
}

TEST(FittingsParametersAccessor, AnEmptyCallableGivesNoList)
{
    // Here there is nothing to call, unlike a source that answers with an empty optional;
    // counting, writing and reading must all manage without throwing.
    FittingsParametersAccessor accessor{FittingsParametersAccessor::Source(), "", ""};
    EXPECT_EQ(accessor.count(), 0);
    EXPECT_NO_THROW(accessor.set_parameter_value(0, 1.0));
    EXPECT_TRUE(accessor.parameters().empty());
}

} // namespace
