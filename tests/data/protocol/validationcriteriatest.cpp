// Assay validation criteria of the protocol base.
#include "protocolfixture.h"

#include <fmt/format.h>

#include <climits>
#include <cstdint>

namespace protocol_test {
namespace {

using data::protocol::BaseProtocol;
using Criterion = BaseProtocol::Criterion;
using orv::foundation::data::module::v1::AssayValidation;

// Checks how a protocol adds, removes, updates and reads its validation criteria, and what it
// announces and logs for each. Tests either start without the module or put one straight into the
// protocol's state with store(), which leaves the journal empty; they then edit through the
// protocol and compare the resulting list, the journal and the log. Indexes past the end are
// treated differently: an add fills the gap up to a limit, while removing and updating refuse with
// an error and a single read just returns nothing.
Criterion criterion(const std::string& name, const std::string& formula)
{
    Criterion made;
    made.enabled = true;
    made.name = name;
    made.formula.text = formula;
    return made;
}

std::vector<std::string> names_of(const std::vector<Criterion>& criteria)
{
    std::vector<std::string> names;
    for (const auto& entry : criteria)
        names.push_back(entry.name);
    return names;
}

class ValidationCriteriaTest : public ProtocolTest
{
protected:
    // Replaces the whole list of modules with one that carries the test protocol's urn, the same
    // urn that the protocol gives a module it creates itself. Writing to the state bypasses the
    // signals, so a test's journal holds only its own edits.
    void store(std::vector<Criterion> criteria)
    {
        AssayValidation module;
        module.urn = "orv.test.protocol.assay_validation";
        module.criteria = std::move(criteria);
        protocol->state.common.assay_validations = std::vector<AssayValidation>{std::move(module)};
    }
};

TEST_F(ValidationCriteriaTest, AddingToAProtocolWithoutModuleCreatesIt)
{
    // The count treats a missing module as zero and logs nothing, while validation_criteria()
    // reports an error in the same state.
    EXPECT_EQ(protocol->validation_criteria_count(), 0);
    EXPECT_TRUE(log->messages().empty());

    const Criterion given = criterion("OD limit", "OD[0]<2");
    protocol->add_validation_criteria(0, given);
    ASSERT_TRUE(protocol->state.common.assay_validations);
    EXPECT_EQ(protocol->state.common.assay_validations->front().urn, "orv.test.protocol.assay_validation");
    EXPECT_EQ(protocol->validation_criteria_count(), 1);
    EXPECT_EQ(protocol->validation_criteria(0), given);
    EXPECT_EQ(journal->entries(), then_marked_modified({"validation_criteria_added(0)"}));
    EXPECT_EQ(log->count(spdlog::level::debug,
                         fmt::format("Adding initial assay_validation to protocol {}", *protocol)),
              1);
    EXPECT_EQ(log->count(spdlog::level::debug,
                         fmt::format("Adding validation criteria to protocol {} : OD limit.", *protocol)),
              1);
}

TEST_F(ValidationCriteriaTest, AddingBeyondTheCountPadsWithDefaultCriteria)
{
    protocol->state.use_blank_correction = true;
    store({criterion("first", "1")});
    // One criterion is stored and index 3 is asked for, so two defaults fill 1 and 2 and the given
    // one lands at 3.
    protocol->add_validation_criteria(3, criterion("last", "0"));
    const auto criteria = protocol->validation_criteria();
    EXPECT_EQ(names_of(criteria), (std::vector<std::string>{"first", "", "", "last"}));
    EXPECT_TRUE(criteria[1].enabled);
    // The padding takes its blank correction from the protocol's setting made above.
    EXPECT_TRUE(criteria[1].formula.use_blank_correction);
    // Padding criteria are built one by one, not copied, so their formulas do not share an id.
    EXPECT_NE(criteria[1].formula.id, criteria[2].formula.id);
    // One announcement with the requested index stands for three new entries. A listener has to
    // compare counts to notice the padding.
    EXPECT_EQ(journal->entries(), then_marked_modified({"validation_criteria_added(3)"}));
}

TEST_F(ValidationCriteriaTest, ThePaddingIsTheKindsDefault)
{
    protocol->state.default_criterion = criterion("default", "1=1");
    // No module exists yet, so this call creates it, pads index 0 and puts the given criterion at
    // 1.
    protocol->add_validation_criteria(1, criterion("given", "0"));
    EXPECT_EQ(names_of(protocol->validation_criteria()), (std::vector<std::string>{"default", "given"}));
}

TEST_F(ValidationCriteriaTest, AddingInsertsBeforeTheIndex)
{
    store({criterion("a", "1"), criterion("c", "1")});
    protocol->add_validation_criteria(1, criterion("b", "1"));
    EXPECT_EQ(names_of(protocol->validation_criteria()), (std::vector<std::string>{"a", "b", "c"}));
}

TEST_F(ValidationCriteriaTest, RemovingAndUpdatingWithinTheList)
{
    const Criterion second = criterion("b", "1");
    store({criterion("a", "1"), second});
    protocol->remove_validation_criteria(0);
    // An update with the stored value is still announced.
    protocol->update_validation_criteria(0, second);
    EXPECT_EQ(names_of(protocol->validation_criteria()), std::vector<std::string>{"b"});
    EXPECT_EQ(journal->entries(), then_marked_modified({"validation_criteria_removed(0)"})
                                      + then_marked_modified({"validation_criteria_updated(0)"}));
}

TEST_F(ValidationCriteriaTest, OutOfRangeIndexesChangeNothing)
{
    store({criterion("a", "1")});
    // With one criterion stored, index 1 equals the count. That is out of range for removing and
    // updating, though an add would append there.
    protocol->remove_validation_criteria(1);
    protocol->update_validation_criteria(1, criterion("z", "1"));
    protocol->update_validation_criteria(SIZE_MAX, criterion("z", "1"));
    // Adding one to SIZE_MAX wraps to 0, so this index also tests that the range check does not
    // overflow.
    protocol->add_validation_criteria(SIZE_MAX, criterion("z", "1"));
    EXPECT_EQ(names_of(protocol->validation_criteria()), std::vector<std::string>{"a"});
    EXPECT_TRUE(journal->entries().empty());
    EXPECT_EQ(log->count(spdlog::level::err, "Index for removal is out of range. Nothing removed!"), 1);
    EXPECT_EQ(log->count(spdlog::level::err, "Index for update is out of range. Nothing updated!"), 2);
    EXPECT_EQ(log->count(spdlog::level::err, "Index for insertion is out of range. Nothing added!"), 1);

    // Cleared so that the next check sees only what the read logs.
    log->clear();
    EXPECT_FALSE(protocol->validation_criteria(1).has_value());
    EXPECT_TRUE(log->messages().empty());
}

TEST_F(ValidationCriteriaTest, WithoutTheModuleEditsAndReadsLog)
{
    protocol->remove_validation_criteria(0);
    protocol->update_validation_criteria(0, criterion("a", "1"));
    EXPECT_EQ(log->count(spdlog::level::err, "Missing assay_validation."), 2);
    EXPECT_FALSE(protocol->validation_criteria(0).has_value());
    EXPECT_TRUE(protocol->validation_criteria().empty());
    EXPECT_EQ(log->count(spdlog::level::err, "Missing validation module."), 2);
    EXPECT_EQ(protocol->validation_criteria_count(), 0);
    EXPECT_TRUE(journal->entries().empty());
    // Only an add creates the module; a failed removal or update leaves it absent.
    EXPECT_FALSE(protocol->state.common.assay_validations.has_value());
}

} // namespace
} // namespace protocol_test
