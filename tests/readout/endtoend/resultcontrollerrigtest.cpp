// The result controller over a readout of the readout rig: an automatic direct
// readout made by the job manager runs to its end on the rig's real Pimrose
// device, its evaluated assay becomes the current result and is exported as
// CSV, read back with Python's csv module, and as an assay document, which
// imports again as a new assay.
#include "readoutrunfixture.h"

#include "app/pythoncsv.h"
#include "data/applicationsettings.h"
#include "data/persistence/assaypersistencemanager.h"
#include "resultcontroller.h"
#include "tempdir.h"

#include <QUrl>

#include <algorithm>
#include <string>
#include <vector>

namespace readout_run_test {
namespace {

class ResultControllerRigTest : public ReadoutRunTest
{
protected:
    void TearDown() override
    {
        ReadoutRunTest::TearDown();
        controller.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Blank 0.05, then one sample of 0.31, with the reader measuring by itself.
    void run_automatic_direct_readout()
    {
        auto protocol = protocol_named("Rig results");
        protocol->set_analysis(data::protocol::Analysis::Direct);
        protocol->set_readout_count(1);
        protocol->set_with_blank(true);
        protocol->set_with_standard(false);
        protocol->set_automatic_measurement(true);
        protocol->set_evaluation_formula("OD[0]*10");
        protocol->set_evaluation_unit("mg/l");
        start(*protocol);
        ASSERT_TRUE(reach("waiting for cuvette"));
        ASSERT_TRUE(orv::test::wait_for([&] { return simulator.autoMode(); }));
        std::uint32_t measured = 0;
        for (const double value : {0.05, 0.31}) {
            next_reading(value);
            simulator.insertCuvette();
            ASSERT_TRUE(reach("waiting for cuvette removal or remasure"));
            simulator.removeCuvette();
            ++measured;
            ASSERT_TRUE(orv::test::wait_for(
                [&] { return in_state("waiting for cuvette") && assay->measurement_count(0) == measured; }));
        }
        ASSERT_TRUE(orv::test::wait_for([&] { return workflow->next_step_available(); }));
        workflow->next_step();
        expect_finished_and_released();
        ASSERT_EQ(values_of(*assay), (std::vector<double>{0.05, 0.31}));
    }

    QUrl url_of(const char* name) const { return QUrl::fromLocalFile(files.file(QString::fromLatin1(name))); }

    orv::test::TempDir files;
    std::shared_ptr<data::persistence::AssayPersistenceManager> persistence =
        data::persistence::create_assay_persistence_manager(assay_registry);
    std::shared_ptr<ResultController> controller =
        std::make_shared<ResultController>(assay_registry, std::make_shared<data::ApplicationSettings>(), persistence);
};

TEST_F(ResultControllerRigTest, AFinishedReadoutIsExportedAsCsvAndAsADocumentThatImportsAgain)
{
    run_automatic_direct_readout();
    controller->set_current_assay(assay);
    ASSERT_EQ(controller->current_assay(), assay.get());
    ASSERT_GE(controller->samples_result_model()->rowCount(), 1);

    ASSERT_TRUE(controller->export_current_assay(url_of("rig"), ResultController::ExportFormat::CSV));
    // Read back as another program reads it.
    const auto rows = orv::test::python_csv_rows(files.file(QStringLiteral("rig.csv")), QStringLiteral(","));
    ASSERT_TRUE(rows);
    const auto holds = [&rows](const orv::test::CsvRows& block) {
        return std::search(rows->begin(), rows->end(), block.begin(), block.end()) != rows->end();
    };
    // The assay's and the protocol's names first.
    ASSERT_GE(rows->size(), 2u);
    EXPECT_EQ(rows->at(0), std::vector<std::string>{"Rig results"});
    EXPECT_EQ(rows->at(1), std::vector<std::string>{"Rig results"});
    // The reader's serial number as one synopsis value.
    EXPECT_TRUE(std::any_of(rows->begin(), rows->end(),
                            [](const auto& row) { return row.size() == 2 && row.at(1) == "ORV12345"; }));
    // The measured blank.
    EXPECT_TRUE(holds({{}, {"Blank"}, {"Readout"}, {"0.050"}, {}}));
    // The sample's reading and its result by the formula, with the formula's
    // own empty last column.
    EXPECT_TRUE(holds({{}, {"Sample"}, {"Name", "Readout", "Result", ""}, {"Sample #1", "0.310", "3.100", ""}}));

    ASSERT_TRUE(controller->export_current_assay(url_of("rig.orv1a"), ResultController::ExportFormat::ORVX));
    ASSERT_TRUE(controller->import_assay(url_of("rig.orv1a")));
    const auto* imported = dynamic_cast<PimroseAssay*>(controller->current_assay());
    ASSERT_NE(imported, nullptr);
    EXPECT_NE(imported->id(), assay->id());
    EXPECT_EQ(imported->name(), "Rig results");
    EXPECT_EQ(values_of(*imported), values_of(*assay));
    EXPECT_EQ(labels_of(*imported), labels_of(*assay));
    EXPECT_EQ(assay_manager()->data_model().row_of(imported->id()), 0);
    // The import is stored like any listed assay.
    EXPECT_TRUE(reread(*imported));
}

TEST_F(ResultControllerRigTest, DeletingTheAssayOfARunningReadoutRemovesItForGood)
{
    auto protocol = protocol_named("Deleted while running");
    protocol->set_analysis(data::protocol::Analysis::Direct);
    protocol->set_readout_count(1);
    protocol->set_with_blank(false);
    protocol->set_with_standard(false);
    protocol->set_automatic_measurement(true);
    start(*protocol);
    ASSERT_TRUE(reach("waiting for cuvette"));
    ASSERT_TRUE(orv::test::wait_for([&] { return simulator.autoMode(); }));
    next_reading(0.2);
    simulator.insertCuvette();
    ASSERT_TRUE(reach("waiting for cuvette removal or remasure"));

    controller->set_current_assay(assay);
    controller->delete_current_assay();
    EXPECT_EQ(controller->current_assay(), nullptr);
    EXPECT_EQ(assay_manager()->data_model().row_of(assay->id()), -1);
    EXPECT_FALSE(reread(*assay));

    // The readout goes on to its end; nothing stores the assay again.
    simulator.removeCuvette();
    ASSERT_TRUE(orv::test::wait_for([&] { return in_state("waiting for cuvette") && workflow->next_step_available(); }));
    workflow->next_step();
    expect_finished_and_released();
    EXPECT_EQ(values_of(*assay), (std::vector<double>{0.2}));
    EXPECT_EQ(assay_manager()->data_model().row_of(assay->id()), -1);
    EXPECT_FALSE(reread(*assay));
}

} // namespace
} // namespace readout_run_test
