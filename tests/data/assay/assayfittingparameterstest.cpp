// The accessor of an assay's fitting parameters.
#include "assayfixture.h"

#include "data/fittingsparametersaccessor.h"
#include "foundation/math/fittingdispatch.h"

#include <gtest/gtest.h>

namespace assay_test::fitting_parameters {
namespace {

using orv::foundation::math::FittingParameter;

class AssayFittingParametersTest : public AssayTest
{
protected:
    // The tests edit the parameters at indexes 0 and 1, so the template used here must have at
    // least two.
    static std::vector<FittingParameter> two_parameters()
    {
        return orv::foundation::math::parameter_template(orv::foundation::math::FittingAlgorithm::Linear);
    }
};

TEST_F(AssayFittingParametersTest, OneAccessorServesEveryForm)
{
    data::FittingsParametersAccessor* accessor = assay->fitting_parameters();
    // The const reference selects the const overloads, which must hand out the same accessor.
    const auto& constant = static_cast<const orv::test::TestAssay&>(*assay);
    EXPECT_EQ(assay->fitting_parameters(), accessor);
    EXPECT_EQ(constant.fitting_parameters(), accessor);
    // The assay hands out only a weak pointer, so a caller has to lock it to keep the accessor
    // alive.
    EXPECT_EQ(assay->fitting_parameters_ptr().lock().get(), accessor);
    EXPECT_EQ(constant.fitting_parameters_ptr().lock().get(), accessor);
}

TEST_F(AssayFittingParametersTest, TheAccessorCarriesTheProtocolsUnits)
{
    // Set after the assay was made, so the accessor has to answer with the protocol's present
    // units and not with a copy taken at construction.
    protocol->state.measurement_unit = "OD";
    protocol->state.evaluation_unit = "mg/l";
    EXPECT_EQ(assay->fitting_parameters()->measurement_unit(), "OD");
    EXPECT_EQ(assay->fitting_parameters()->concentration_unit(), "mg/l");
}

TEST_F(AssayFittingParametersTest, WithoutAProtocolTheUnitsAreEmpty)
{
    protocol->state.measurement_unit = "OD";
    // Makes the lookup of the protocol fail. The units must then be empty text, although the
    // protocol object still holds "OD".
    assay->protocol_fails = true;
    EXPECT_EQ(assay->fitting_parameters()->measurement_unit(), "");
    EXPECT_EQ(assay->fitting_parameters()->concentration_unit(), "");
    EXPECT_EQ(assay->protocol_ptr(), nullptr);
}

TEST_F(AssayFittingParametersTest, EditsGoToTheAssaysModuleAndMarkItModified)
{
    assay->fitting_parameters()->set_parameters(two_parameters());
    ASSERT_TRUE(assay->fitting_parameters_module.has_value());
    EXPECT_EQ(assay->fitting_parameters_module->parameters.size(), two_parameters().size());
    // The order counts as well: the time stamp is announced before the data.
    EXPECT_EQ(journal->entries(), (Entries{"last_modified_changed()", "storable_data_changed()"}));

    // Drops the signals of the first edit, so that the next check counts those of the single value
    // alone.
    journal->clear();
    assay->fitting_parameters()->set_parameter_value(1, 2.5);
    EXPECT_EQ(orv::foundation::math::numeric_value(*assay->fitting_parameters()->parameter(1)), 2.5);
    EXPECT_EQ(journal->entries(), (Entries{"last_modified_changed()", "storable_data_changed()"}));
}

TEST_F(AssayFittingParametersTest, AfterAMoveTheAccessorServesTheNewOwner)
{
    assay->fitting_parameters()->set_parameters(two_parameters());
    // Locked before the move, so the test holds the very object that has to change its owner.
    const auto accessor = assay->fitting_parameters_ptr().lock();

    orv::test::TestAssay moved(std::move(*assay));
    // A journal is tied to one assay object and does not follow the move, so the new owner needs
    // its own. The old one must stay empty to prove that the edit no longer reaches the moved-from
    // assay.
    AssaySignalJournal moved_journal(moved);
    journal->clear();
    EXPECT_EQ(moved.fitting_parameters(), accessor.get());

    accessor->set_parameter_value(0, 7.0);
    ASSERT_TRUE(moved.fitting_parameters_module.has_value());
    EXPECT_EQ(orv::foundation::math::numeric_value(*accessor->parameter(0)), 7.0);
    EXPECT_EQ(moved.fitting_parameters_module->parameters, accessor->module_parameters());
    EXPECT_EQ(moved_journal.entries(), (Entries{"last_modified_changed()", "storable_data_changed()"}));
    EXPECT_TRUE(journal->entries().empty());
}

// The parameters live in the assay's module, not in the accessor. Once the assay is gone the count
// drops from the template's size to 0, and later edits have no place to go.
TEST_F(AssayFittingParametersTest, AnAccessorThatOutlivesItsAssayServesNothing)
{
    assay->fitting_parameters()->set_parameters(two_parameters());
    const auto accessor = assay->fitting_parameters_ptr().lock();
    journal.reset();
    assay.reset();

    EXPECT_EQ(accessor->count(), 0);
    accessor->set_parameters(two_parameters()); // logged, stores nothing
    EXPECT_TRUE(accessor->parameters().empty());
}

} // namespace
} // namespace assay_test::fitting_parameters
