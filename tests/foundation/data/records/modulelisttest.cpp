// The module lists of the common records, versions 1 to 8: which tags each
// admits in which order, which record a tag reads, and how a list fails.

#include "foundation/data/common/commondata.h"
#include "foundation/data/record/codec.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

namespace {

namespace common = orv::foundation::data::common;
namespace record = orv::foundation::data::record;
namespace m1 = orv::foundation::data::module::v1;
namespace m2 = orv::foundation::data::module::v2;
namespace m3 = orv::foundation::data::module::v3;
namespace m4 = orv::foundation::data::module::v4;
using record::JsonValue;

// The tags of each list version, in their order.
const std::vector<std::string> tags_v1 = {"PimroseReadoutConfig", "Blob", "CuvetteMultiReadoutWorkflow",
                                          "KineticConfig", "ListOfTablesWithMeta", "RestrictionPolicy",
                                          "SimpleWorkflow", "Table", "Text"};
// Adds AssayValidation and CuvetteRegressionWorkflow to version 1. The position of a tag is also
// the expected variant index, so the order here matters as much as the names.
const std::vector<std::string> tags_v2 = {"PimroseReadoutConfig", "AssayValidation", "Blob",
                                          "CuvetteMultiReadoutWorkflow", "CuvetteRegressionWorkflow",
                                          "KineticConfig", "ListOfTablesWithMeta", "RestrictionPolicy",
                                          "SimpleWorkflow", "Table", "Text"};
// Version 2 with WorkflowSteps appended, so the earlier indices stay as they were.
const std::vector<std::string> tags_v3 = {"PimroseReadoutConfig", "AssayValidation", "Blob",
                                          "CuvetteMultiReadoutWorkflow", "CuvetteRegressionWorkflow",
                                          "KineticConfig", "ListOfTablesWithMeta", "RestrictionPolicy",
                                          "SimpleWorkflow", "Table", "Text", "WorkflowSteps"};
// Adds FittingParameters at index 5, which moves KineticConfig and the tags after it up by one.
// Versions 4 and 5 share these tags and differ only in the records behind them.
const std::vector<std::string> tags_v4 = {"PimroseReadoutConfig", "AssayValidation", "Blob",
                                          "CuvetteMultiReadoutWorkflow", "CuvetteRegressionWorkflow",
                                          "FittingParameters", "KineticConfig", "ListOfTablesWithMeta",
                                          "RestrictionPolicy", "SimpleWorkflow", "Table", "Text", "WorkflowSteps"};
// Adds KelvantReadoutConfig at index 1 and moves the tags after it up by one. Versions 6, 7 and 8
// share this list.
const std::vector<std::string> tags_v6 = {"PimroseReadoutConfig", "KelvantReadoutConfig", "AssayValidation", "Blob",
                                          "CuvetteMultiReadoutWorkflow", "CuvetteRegressionWorkflow",
                                          "FittingParameters", "KineticConfig", "ListOfTablesWithMeta",
                                          "RestrictionPolicy", "SimpleWorkflow", "Table", "Text", "WorkflowSteps"};

// Module cannot be deduced from the text, so callers must name the list version explicitly.
template <typename Module>
record::ReadResult<std::vector<Module>> read_list(const std::string& json)
{
    return record::read_json_text<std::vector<Module>>(json);
}

// Builds the expected message from the tag table itself, joined by a comma and a blank, so a tag
// that is missing, extra or out of order in the reader fails the comparison.
template <typename Module>
void expect_no_match_lists(const std::vector<std::string>& tags, const char* version)
{
    std::string allowed;
    for (const std::string& tag : tags)
        allowed += (allowed.empty() ? "" : ", ") + tag;
    // The first names are wrong in each version, for instance by case or a trailing blank. The
    // last three are real tags of later versions and must be refused by the lists that came before
    // them.
    for (const char* unknown : {"table", "Table ", "", "KelvantReadoutConfig", "FittingParameters", "WorkflowSteps"}) {
        // Skips a later tag once the version admits it: version 1 refuses all three of them,
        // version 4 only KelvantReadoutConfig, version 6 none.
        if (std::find(tags.begin(), tags.end(), unknown) != tags.end())
            continue;
        const auto list = read_list<Module>(std::string(R"([{"module_id": ")") + unknown + "\"}]");
        // A failed ASSERT leaves only this helper, so the caller still goes on to the other
        // versions.
        ASSERT_FALSE(list.has_value()) << version;
        EXPECT_EQ(list.error(), std::string("Could not parse tagged union, could not match module_id '") + unknown
                                    + "'. The following tags are allowed: " + allowed)
            << version;
    }
}

// The message shows tags but not record types, so versions 4 and 5, or 6 to 8, look alike here.
// The test of the records read tells them apart.
TEST(ModuleLists, NoMatchTextListsExactlyTheVersionsTagsInOrder)
{
    expect_no_match_lists<common::v1::Module>(tags_v1, "v1");
    expect_no_match_lists<common::v2::Module>(tags_v2, "v2");
    expect_no_match_lists<common::v3::Module>(tags_v3, "v3");
    expect_no_match_lists<common::v4::Module>(tags_v4, "v4");
    expect_no_match_lists<common::v5::Module>(tags_v4, "v5");
    expect_no_match_lists<common::v6::Module>(tags_v6, "v6");
    expect_no_match_lists<common::v7::Module>(tags_v6, "v7");
    expect_no_match_lists<common::v8::Module>(tags_v6, "v8");
}

// The element holds nothing but its tag, so the record must also be readable with its other fields
// absent. The index catches a changed order, and the held type catches a record of the wrong
// version under the right tag.
template <typename Module, typename Expected>
void expect_reads_as(const std::string& tag, std::size_t index, const char* version)
{
    const auto list = read_list<Module>(R"([{"module_id": ")" + tag + "\"}]");
    ASSERT_TRUE(list.has_value()) << version << " " << tag << ": " << list.error();
    ASSERT_EQ(list->size(), 1u);
    EXPECT_EQ(list->front().index(), index) << version << " " << tag;
    EXPECT_TRUE(std::holds_alternative<Expected>(list->front().as_variant())) << version << " " << tag;
}

// Reads each tag alone and checks that it holds the record named for its
// place in the version's order.
template <typename Module, typename... Expected>
void expect_tags_read_as(const std::vector<std::string>& tags, const char* version)
{
    // The sizes must agree before the expansion below, which would otherwise index past the end of
    // tags or leave its last entries unchecked.
    ASSERT_EQ(tags.size(), sizeof...(Expected)) << version;
    // The fold over the comma operator runs from left to right, so index advances in step with the
    // pack: the first expected type meets tags[0], the second tags[1].
    std::size_t index = 0;
    ((expect_reads_as<Module, Expected>(tags[index], index, version), ++index), ...);
}

TEST(ModuleLists, EachTagReadsTheRecordOfItsListVersion)
{
    expect_tags_read_as<common::v1::Module, m1::PimroseReadoutConfig, m1::Blob, m1::CuvetteMultiReadoutWorkflow,
                        m1::KineticConfig, m1::ListOfTablesWithMeta, m1::RestrictionPolicy, m1::SimpleWorkflow,
                        m1::Table, m1::Text>(tags_v1, "v1");
    // CuvetteMultiReadoutWorkflow and Table move to their second record version. The two tags new
    // to this list start with their first.
    expect_tags_read_as<common::v2::Module, m1::PimroseReadoutConfig, m1::AssayValidation, m1::Blob,
                        m2::CuvetteMultiReadoutWorkflow, m1::CuvetteRegressionWorkflow, m1::KineticConfig,
                        m1::ListOfTablesWithMeta, m1::RestrictionPolicy, m1::SimpleWorkflow, m2::Table, m1::Text>(
        tags_v2, "v2");
    // Only WorkflowSteps is new; the other records are those of version 2.
    expect_tags_read_as<common::v3::Module, m1::PimroseReadoutConfig, m1::AssayValidation, m1::Blob,
                        m2::CuvetteMultiReadoutWorkflow, m1::CuvetteRegressionWorkflow, m1::KineticConfig,
                        m1::ListOfTablesWithMeta, m1::RestrictionPolicy, m1::SimpleWorkflow, m2::Table, m1::Text,
                        m1::WorkflowSteps>(tags_v3, "v3");
    // FittingParameters joins with its first record version, and nothing else changes from version
    // 3.
    expect_tags_read_as<common::v4::Module, m1::PimroseReadoutConfig, m1::AssayValidation, m1::Blob,
                        m2::CuvetteMultiReadoutWorkflow, m1::CuvetteRegressionWorkflow, m1::FittingParameters,
                        m1::KineticConfig, m1::ListOfTablesWithMeta, m1::RestrictionPolicy, m1::SimpleWorkflow,
                        m2::Table, m1::Text, m1::WorkflowSteps>(tags_v4, "v4");
    // The tags are those of version 4, but four records move on: CuvetteMultiReadoutWorkflow and
    // Table to their third version, CuvetteRegressionWorkflow and FittingParameters to their
    // second.
    expect_tags_read_as<common::v5::Module, m1::PimroseReadoutConfig, m1::AssayValidation, m1::Blob,
                        m3::CuvetteMultiReadoutWorkflow, m2::CuvetteRegressionWorkflow, m2::FittingParameters,
                        m1::KineticConfig, m1::ListOfTablesWithMeta, m1::RestrictionPolicy, m1::SimpleWorkflow,
                        m3::Table, m1::Text, m1::WorkflowSteps>(tags_v4, "v5");
    // KelvantReadoutConfig is the only change from version 5.
    expect_tags_read_as<common::v6::Module, m1::PimroseReadoutConfig, m1::KelvantReadoutConfig, m1::AssayValidation,
                        m1::Blob, m3::CuvetteMultiReadoutWorkflow, m2::CuvetteRegressionWorkflow,
                        m2::FittingParameters, m1::KineticConfig, m1::ListOfTablesWithMeta, m1::RestrictionPolicy,
                        m1::SimpleWorkflow, m3::Table, m1::Text, m1::WorkflowSteps>(tags_v6, "v6");
    // Only Table changes here, to its fourth version.
    expect_tags_read_as<common::v7::Module, m1::PimroseReadoutConfig, m1::KelvantReadoutConfig, m1::AssayValidation,
                        m1::Blob, m3::CuvetteMultiReadoutWorkflow, m2::CuvetteRegressionWorkflow,
                        m2::FittingParameters, m1::KineticConfig, m1::ListOfTablesWithMeta, m1::RestrictionPolicy,
                        m1::SimpleWorkflow, m4::Table, m1::Text, m1::WorkflowSteps>(tags_v6, "v7");
    // Only CuvetteRegressionWorkflow changes here, to its third version.
    expect_tags_read_as<common::v8::Module, m1::PimroseReadoutConfig, m1::KelvantReadoutConfig, m1::AssayValidation,
                        m1::Blob, m3::CuvetteMultiReadoutWorkflow, m3::CuvetteRegressionWorkflow,
                        m2::FittingParameters, m1::KineticConfig, m1::ListOfTablesWithMeta, m1::RestrictionPolicy,
                        m1::SimpleWorkflow, m4::Table, m1::Text, m1::WorkflowSteps>(tags_v6, "v8");
}

// Gives the full nested error for a cell that no alternative accepts, with one numbered reason for
// each alternative in the order tried. The tests compare it whole, so blanks and line breaks count
// too.
std::string variant_cell_error(int reasons)
{
    std::string text = "Could not parse tagged union with discrimininator module_id 'Table': Failed to parse field "
                       "'items': Could not parse the variant. Each of the possible alternatives failed for the "
                       "following reasons: \n1) Could not cast to string.\n2) Could not cast to int.\n"
                       "3) Could not cast to double.";
    // The cell of the second Table version has a fourth alternative, which also reports a failed
    // cast to string.
    if (reasons == 4)
        text += "\n4) Could not cast to string.";
    return text;
}

TEST(ModuleLists, TableCellsFollowTheListVersion)
{
    // A JSON true fits neither string, int nor double, so the error reveals how many alternatives
    // a cell has: three in list version 1, four in versions 2 and 4.
    const std::string boolean_cell = R"([{"module_id": "Table", "items": [[true]]}])";
    EXPECT_EQ(read_list<common::v1::Module>(boolean_cell).error(), variant_cell_error(3));
    EXPECT_EQ(read_list<common::v2::Module>(boolean_cell).error(), variant_cell_error(4));
    EXPECT_EQ(read_list<common::v4::Module>(boolean_cell).error(), variant_cell_error(4));
    // From list version 5 on, cells are tagged objects, so a bare 1.5 already fails as a
    // non-object, before a tag is looked for.
    const std::string bare_cell = R"([{"module_id": "Table", "items": [[1.5]]}])";
    EXPECT_EQ(read_list<common::v5::Module>(bare_cell).error(),
              "Could not parse tagged union with discrimininator module_id 'Table': Failed to parse field 'items': "
              "Could not cast to object!");
    // The tag "DoubleValue" belongs to the cells of the third Table version. List 6 still reads
    // it, while list 7 uses the fourth Table version and refuses it.
    const std::string v3_number = R"([{"module_id": "Table", "items": [[{"value_id": "DoubleValue"}]]}])";
    EXPECT_TRUE(read_list<common::v6::Module>(v3_number).has_value());
    // Compares only the beginning, so the rest of the message stays unchecked here.
    EXPECT_TRUE(read_list<common::v7::Module>(v3_number).error().starts_with(
        "Could not parse tagged union with discrimininator module_id 'Table': Failed to parse field 'items': "
        "Could not parse tagged union, could not match value_id 'DoubleValue'."));
}

// The first element is valid, the second has a number as its urn, and the third has an unknown
// tag. An error about Blob alone shows that reading stopped at the second element and collected
// nothing from the third.
template <typename Module>
void expect_second_of_three_fails_alone(const char* version)
{
    const auto list = read_list<Module>(
        R"([{"module_id": "Text"}, {"urn": 5, "module_id": "Blob"}, {"module_id": "Nothing"}])");
    ASSERT_FALSE(list.has_value()) << version;
    // The urn stands before module_id in the object, so the tag must be found wherever it is
    // placed for the message to name Blob.
    EXPECT_EQ(list.error(), "Could not parse tagged union with discrimininator module_id 'Blob': Failed to parse "
                            "field 'urn': Could not cast to string.")
        << version;
}

TEST(ModuleLists, TheFirstFailingElementEndsTheListWithItsTextAlone)
{
    expect_second_of_three_fails_alone<common::v1::Module>("v1");
    expect_second_of_three_fails_alone<common::v2::Module>("v2");
    expect_second_of_three_fails_alone<common::v3::Module>("v3");
    expect_second_of_three_fails_alone<common::v4::Module>("v4");
    expect_second_of_three_fails_alone<common::v5::Module>("v5");
    expect_second_of_three_fails_alone<common::v6::Module>("v6");
    expect_second_of_three_fails_alone<common::v7::Module>("v7");
    expect_second_of_three_fails_alone<common::v8::Module>("v8");
    // An empty array is a valid list, unlike an object in its place or a null element.
    EXPECT_EQ(read_list<common::v8::Module>("[]")->size(), 0u);
    EXPECT_EQ(read_list<common::v8::Module>("{}").error(), "Could not cast to array!");
    EXPECT_EQ(read_list<common::v8::Module>("[null]").error(), "Could not cast to object!");
    // With a repeated key the first one counts: the null is found and refused, although a valid
    // tag follows it.
    EXPECT_EQ(read_list<common::v8::Module>(R"([{"module_id": null, "module_id": "Text"}])").error(),
              "Could not parse tagged union: Could not find field 'module_id' or type of field was not a string.");
}

// Cuts the modules member out of a golden document and returns it as JSON text, so that different
// list versions can read the same input. A document that does not parse gives an empty string; one
// that parses must have the member, since the result of find is dereferenced unchecked.
std::string golden_modules(const std::string& name)
{
    std::ifstream file(std::string(ORV_RECORDS_GOLDEN_DIR) + "/" + name);
    std::ostringstream text;
    text << file.rdbuf();
    const auto root = JsonValue::parse(text.str());
    return root ? record::to_json_text(*root->find("modules")) : std::string();
}

// Writes each element on its own, so two lists can be compared index by index and a difference
// points at one module.
template <typename Module>
std::vector<std::string> written_elements(const std::vector<Module>& list)
{
    std::vector<std::string> texts;
    for (const Module& module : list)
        texts.push_back(record::to_json_text(record::write_value(module)));
    return texts;
}

// Reads one version 7 document through both lists and compares what each writes back, element by
// element.
TEST(ModuleLists, ListsSevenAndEightDifferInTheRegressionWorkflowOnly)
{
    const std::string modules = golden_modules("common_v7.json");
    const auto seven = read_list<common::v7::Module>(modules);
    const auto eight = read_list<common::v8::Module>(modules);
    ASSERT_TRUE(seven.has_value()) << seven.error();
    ASSERT_TRUE(eight.has_value()) << eight.error();
    // The document must have as many modules as the list has tags; a shorter one would leave part
    // of the comparison out.
    ASSERT_EQ(seven->size(), tags_v6.size());
    ASSERT_EQ(eight->size(), seven->size());
    const auto seven_texts = written_elements(*seven);
    const auto eight_texts = written_elements(*eight);
    // Without this flag, a document that had no regression workflow would pass without testing the
    // one expected difference.
    bool regression_seen = false;
    for (std::size_t i = 0; i < seven->size(); ++i) {
        EXPECT_EQ((*seven)[i].index(), (*eight)[i].index());
        const auto* regression = std::get_if<m3::CuvetteRegressionWorkflow>(&(*eight)[i].as_variant());
        // get_if gives null for the other module types, and those must be written identically by
        // both versions.
        if (!regression) {
            EXPECT_EQ(eight_texts[i], seven_texts[i]);
            continue;
        }
        regression_seen = true;
        // Read from the version 7 document, the member that version 8 adds must come out as Unit.
        EXPECT_EQ(regression->weight_mode, m1::FittingWeightMode::Unit);
        JsonValue written = record::write_value((*eight)[i]);
        auto& members = written.as_object();
        // The new member has to be written last, because pop_back removes whatever stands at the
        // end. What remains must equal the version 7 text exactly, including the order of the
        // members.
        ASSERT_EQ(members.back().first, "weight_mode");
        members.pop_back();
        EXPECT_EQ(record::to_json_text(written), seven_texts[i]);
    }
    EXPECT_TRUE(regression_seen);
}

} // namespace
