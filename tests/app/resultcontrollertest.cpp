// The result controller: the current assay with the models and plots made for
// it, the shown fitting parameters, the assay list's search, deleting,
// importing and exporting the current assay, the rebuild after a language
// change, and its singleton.
#include "resultcontrollerfixture.h"

#include "logcapture.h"
#include "signalwait.h"

#include "data/assay/assaylistmodel.h"
#include "data/fittingparametermodel.h"
#include "foundation/data/common/commonbase.h"

#include <QAbstractItemModelTester>
#include <QJSEngine>
#include <QPointer>
#include <QSignalSpy>

#include <cmath>
#include <limits>
#include <vector>

namespace result_controller_test {
namespace {

using DocumentType = fdata::common::v1::CommonBase::Type;

// The controller's signals, by name, in emission order.
struct SignalJournal
{
    // The connections use the controller as context and capture this journal's address, so they
    // last as long as the controller. A watched signal must not be emitted after the journal has
    // gone out of scope, and the journal must not be moved or copied while it records.
    explicit SignalJournal(ResultController& controller)
    {
        // The table holds plain pointers to members without arguments. A signal that carries a
        // parameter does not fit this type and needs a connection of its own.
        const std::vector<std::pair<void (ResultController::*)(), std::string>> watched{
            {&ResultController::current_assay_changed, "assay"},
            {&ResultController::assay_imported, "imported"},
            {&ResultController::evaluation_variable_model_changed, "variables"},
        };
        // The name is copied into each slot because the table it comes from ends with the
        // constructor, while the slots run later.
        for (const auto& [signal, name] : watched)
            QObject::connect(&controller, signal, &controller, [this, name] { names.push_back(name); });
    }
    // Tests clear this list between two actions, so that the next comparison covers the signals of
    // one action alone.
    std::vector<std::string> names;
};

// A snapshot of raw addresses, taken to compare the controller before and after a change. An
// object may be deleted in between, so an old snapshot is good for comparing pointers and not for
// following them.
struct ModelPointers
{
    QObject* blanks;
    QObject* standards;
    QObject* samples;
    QObject* validation;
    QObject* plate;
    QObject* variables;
    QObject* kinetic_plot;
    QObject* regression_plot;
};

// The values are matched to the fields by position. Since each field is a plain QObject pointer,
// two swapped entries would still compile and the tests would compare the wrong objects, so a new
// field must be added at the same place in both lists.
ModelPointers pointers_of(const ResultController& controller)
{
    return {controller.blanks_result_model(),   controller.standards_result_model(),
            controller.samples_result_model(),  controller.validation_result_model(),
            controller.plate_result_model(),    controller.evaluation_variable_model_ptr(),
            controller.kinetic_plot(),          controller.regression_plot()};
}

// The controller is built by the fixture before these assays are stored, so the row count also
// shows that its list follows later insertions.
TEST_F(ResultControllerTest, StartsWithoutAssayAndListsTheStoredAssays)
{
    stored_assay("First");
    stored_assay("Second");
    EXPECT_EQ(controller->current_assay(), nullptr);
    EXPECT_EQ(controller->assay_file_extension(), "orv1a");
    EXPECT_EQ(controller->assays()->rowCount(), 2);
    // The parameter model exists even without a current assay. The check is an ASSERT because the
    // next line follows the pointer.
    ASSERT_NE(controller->fitting_parameter_model_ptr(), nullptr);
    EXPECT_EQ(controller->fitting_parameter_model_ptr()->rowCount(), 0);

    // The search ignores letter case; an empty text lists everything.
    controller->assays()->set_filter(QStringLiteral("SEC"));
    // "SEC" matches "Second" and leaves out "First", so one row remains and row 0 of the filtered
    // list is the second assay.
    ASSERT_EQ(controller->assays()->rowCount(), 1);
    EXPECT_EQ(controller->assays()->index(0, 0).data(data::assay::AssayListModel::NameRole).toString(), "Second");
    controller->assays()->set_filter(QString());
    EXPECT_EQ(controller->assays()->rowCount(), 2);
}

TEST_F(ResultControllerTest, TheSameAssayAgainEmitsNothingAndClearingEmptiesEverything)
{
    const auto assay = stored_assay("Assay");
    SignalJournal journal(*controller);
    orv::test::LogCapture log;
    controller->set_current_assay(assay.get());
    // The variables signal comes ahead of the assay signal. The journal compares the whole
    // sequence, so an extra or repeated signal fails here as well as a changed order.
    EXPECT_EQ(journal.names, (std::vector<std::string>{"variables", "assay"}));
    EXPECT_EQ(log.count(spdlog::level::info, "Currently active assay changed: (none) -> " + data::assay::format_as(*assay)), 1);
    // Kept to show further down that the parameter model is the same object after clearing, unlike
    // the other models, which are replaced or dropped.
    const auto* filter = controller->fitting_parameter_model_ptr();
    const auto before = pointers_of(*controller);

    journal.names.clear();
    // Both overloads are tried, with the shared pointer and with the bare one. Neither may emit or
    // rebuild anything for the assay that is already current.
    controller->set_current_assay(assay);
    controller->set_current_assay(assay.get());
    EXPECT_TRUE(journal.names.empty());
    EXPECT_EQ(pointers_of(*controller).samples, before.samples);

    // QPointer turns null when its object is destroyed. No events are processed before it is
    // checked, so a model released with deleteLater would still be there and fail the check.
    const QPointer<QObject> samples = controller->samples_result_model();
    controller->set_current_assay(nullptr);
    EXPECT_EQ(journal.names, (std::vector<std::string>{"variables", "assay"}));
    EXPECT_EQ(log.count(spdlog::level::info, "Currently active assay changed: " + data::assay::format_as(*assay) + " -> (none)"), 1);
    // The models go at once.
    EXPECT_TRUE(samples.isNull());
    const auto after = pointers_of(*controller);
    for (QObject* pointer : {after.blanks, after.standards, after.samples, after.validation, after.plate,
                             after.variables, after.kinetic_plot, after.regression_plot})
        EXPECT_EQ(pointer, nullptr);
    EXPECT_EQ(controller->current_assay(), nullptr);
    // Views may stay bound to this model across assays: it is emptied in place and its address
    // does not change.
    EXPECT_EQ(controller->fitting_parameter_model_ptr(), filter);
    EXPECT_EQ(controller->fitting_parameter_model_ptr()->rowCount(), 0);
}

// Each case sets up one kind of assay and names which optional models and plots must exist. The
// four tables for blanks, standards, samples and validation are expected for every kind.
TEST_F(ResultControllerTest, ModelsAndPlotsFollowTheAssayKind)
{
    struct KindCase
    {
        std::string name;
        // Called inside the loop and not while the table is built, so each assay is stored just
        // before its own checks and goes to row 0 above the earlier ones.
        std::function<std::shared_ptr<data::assay::BaseAssay>()> make;
        bool plate;
        bool variables;
        bool kinetic_plot;
        bool regression_plot;
    };
    // The expectations in order are plate model, variables, kinetic plot, regression plot. Direct
    // analysis gets neither plot, and the plate assay is the one case with a plate model and
    // without evaluation variables.
    const std::vector<KindCase> cases{
        {"single-sample direct",
         [&] { return stored_assay("Direct", [](PimroseProtocol& p) { p.set_analysis(data::protocol::Analysis::Direct); }); },
         false, true, false, false},
        {"single-sample kinetic",
         [&] {
             return stored_assay("Kinetic", [](PimroseProtocol& p) {
                 p.set_measurement_method(data::protocol::MeasurementMethod::Kinetic);
             });
         },
         false, true, true, false},
        {"single-sample regression",
         [&] {
             return stored_assay("Regression", [](PimroseProtocol& p) {
                 p.set_analysis(data::protocol::Analysis::Regression);
                 p.set_with_standard(true);
             });
         },
         false, true, false, true},
        {"96-well absorbance", [&] { return stored_plate_assay("Plate"); }, true, false, false, false},
    };
    for (const auto& kind : cases) {
        SCOPED_TRACE(kind.name);
        // The names differ from case to case because listed_assay() returns the first row with a
        // matching name, and the earlier assays remain in the list.
        const auto assay = kind.make();
        // Picked from the assay list, as the views do.
        auto* listed = listed_assay(QString::fromStdString(assay->name()));
        // Compares addresses: the list has to hand out the stored object itself, since a copy with
        // the same name would not be the assay that the rest of the test checks.
        ASSERT_EQ(listed, assay.get());
        controller->set_current_assay(listed);
        ASSERT_EQ(controller->current_assay(), assay.get());
        EXPECT_NE(controller->blanks_result_model(), nullptr);
        EXPECT_NE(controller->standards_result_model(), nullptr);
        EXPECT_NE(controller->samples_result_model(), nullptr);
        EXPECT_NE(controller->validation_result_model(), nullptr);
        EXPECT_EQ(controller->plate_result_model() != nullptr, kind.plate);
        EXPECT_EQ(controller->evaluation_variable_model_ptr() != nullptr, kind.variables);
        EXPECT_EQ(controller->kinetic_plot() != nullptr, kind.kinetic_plot);
        EXPECT_EQ(controller->regression_plot() != nullptr, kind.regression_plot);
        // The tester checks the model on construction and ends with the iteration. In fatal mode a
        // broken model aborts the program at the faulty call instead of reporting a failed
        // expectation.
        QAbstractItemModelTester tester{controller->fitting_parameter_model_ptr(),
                                        QAbstractItemModelTester::FailureReportingMode::Fatal};
    }
}

// Pins two different lifetimes: tables are destroyed during the switch, while a plot survives
// until its deferred deletion is delivered.
TEST_F(ResultControllerTest, OldPlotsAreDeletedLaterAndModelsAtOnce)
{
    const auto kinetic = stored_assay("Kinetic", [](PimroseProtocol& p) {
        p.set_measurement_method(data::protocol::MeasurementMethod::Kinetic);
    });
    controller->set_current_assay(kinetic);
    // Both objects are watched through QPointer, because their raw addresses could not tell later
    // whether the objects still exist.
    const QPointer<QObject> plot = controller->kinetic_plot();
    const QPointer<QObject> table = controller->samples_result_model();
    ASSERT_FALSE(plot.isNull());
    controller->set_current_assay(stored_assay("Other"));
    EXPECT_TRUE(table.isNull());
    EXPECT_FALSE(plot.isNull()); // a view may still show it
    EXPECT_EQ(controller->kinetic_plot(), nullptr);
    // No event loop runs in this test, so the posted deletion has to be delivered by hand. Without
    // this call the plot would still exist at the last check.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(plot.isNull());
}

TEST_F(ResultControllerTest, OnlyBaseAndDerivedParametersWithANumberAreShown)
{
    using Parameter = orv::foundation::data::module::v2::FittingParameter;
    using Type = Parameter::Type;
    // An empty optional leaves the parameter's value unset, which is a different case from a value
    // that is set but not a number.
    const auto parameter = [](const char* name, Type type, std::optional<double> value) {
        Parameter made;
        made.name = name;
        made.type = type;
        if (value)
            made.value = orv::foundation::data::v1::DoubleValue{*value};
        return made;
    };
    // This assay is not in the assay list. The controller takes it through its shared pointer, so
    // the parameters can be written directly without a fit.
    const auto assay = orv::test::TestAssay::create();
    assay->fitting_parameters_module.emplace();
    assay->fitting_parameters_module->parameters = {
        parameter("base", Type::Base, 1.5),
        parameter("derived", Type::Derived, -2.0),
        parameter("internal", Type::Internal, 3.0),
        parameter("limit", Type::Limit, 4.0),
        parameter("nan", Type::Base, std::numeric_limits<double>::quiet_NaN()),
        parameter("empty", Type::Derived, std::nullopt),
    };
    controller->set_current_assay(assay);
    auto* shown = controller->fitting_parameter_model_ptr();
    QAbstractItemModelTester tester{shown, QAbstractItemModelTester::FailureReportingMode::Fatal};
    std::vector<std::string> names;
    for (int row = 0; row < shown->rowCount(); ++row)
        names.push_back(shown->index(row, 0).data(data::FittingParameterModel::NameRole).toString().toStdString());
    // Of six parameters, "internal" and "limit" drop out by type although they have numbers, and
    // "nan" and "empty" by value although their types qualify. The negative "derived" stays, and
    // the order of the assay is kept.
    EXPECT_EQ(names, (std::vector<std::string>{"base", "derived"}));
}

TEST_F(ResultControllerTest, DeletingClearsTheSelectionThenRemovesTheStoredAssay)
{
    const auto kept = stored_assay("Kept");
    const auto deleted = stored_assay("Deleted");
    controller->set_current_assay(deleted);
    ASSERT_EQ(controller->assays()->rowCount(), 2);
    // Copied before the deletion, as the row lookups below need the id when the assay is no longer
    // listed.
    const auto id = deleted->id();

    orv::test::LogCapture log;
    bool listed_while_cleared = false;
    // Runs while the controller is announcing the change. Finding the row at that moment proves
    // the order: the selection is cleared first, so views let go of the assay before it leaves the
    // list.
    QObject::connect(controller.get(), &ResultController::current_assay_changed, controller.get(), [&] {
        listed_while_cleared = assay_manager().data_model().row_of(id) >= 0;
    });
    controller->delete_current_assay();
    EXPECT_TRUE(listed_while_cleared);
    EXPECT_EQ(controller->current_assay(), nullptr);
    // The test's own shared pointer keeps the deleted assay alive, so its text can still be formed
    // for the comparison.
    EXPECT_EQ(log.count(spdlog::level::info, "Currently active assay changed: " + data::assay::format_as(*deleted) + " -> (none)"), 1);
    EXPECT_EQ(assay_manager().data_model().row_of(id), -1);
    ASSERT_EQ(controller->assays()->rowCount(), 1);
    EXPECT_EQ(controller->assays()->index(0, 0).data(data::assay::AssayListModel::NameRole).toString(), "Kept");
    // The document is gone from the database too.
    const auto reread = data::construct_pimrose_assay_data_manager(database, data::assay_collection, data::pimrose_scope);
    EXPECT_EQ(reread->data_model().row_of(id), -1);
    // "Kept" was at row 1 below "Deleted" before. The second manager reads it from the same
    // database as the one remaining row, so the deletion took nothing else with it.
    EXPECT_EQ(reread->data_model().row_of(kept->id()), 0);

    // Nothing current: nothing happens.
    log.clear();
    controller->delete_current_assay();
    EXPECT_EQ(controller->assays()->rowCount(), 1);
    EXPECT_TRUE(log.messages().empty());
}

TEST_F(ResultControllerTest, DeletingAnAssayOfAnotherModelRemovesOnlyThroughItsManager)
{
    stored_assay("Listed");
    struct TypeCase
    {
        DocumentType type;
        int warnings;
    };
    // None of these assays is in the list. Kelvant and Fendrix must pass without a warning, Brenlo
    // and Undecided must each log one, and in all four cases the selection is cleared.
    for (const auto& type_case : {TypeCase{DocumentType::Kelvant, 0}, TypeCase{DocumentType::Fendrix, 0},
                                  TypeCase{DocumentType::Brenlo, 1}, TypeCase{DocumentType::Undecided, 1}}) {
        const int number = static_cast<int>(type_case.type);
        SCOPED_TRACE(number);
        const auto assay = orv::test::TestAssay::create();
        // The number is cast into the record's own enumeration, and the ASSERT below confirms that
        // type() reads it back as the intended document type. Without that check a mismatch
        // between the two enumerations would test the wrong case.
        assay->record_data.type = static_cast<fdata::common::v1::Type>(number);
        ASSERT_EQ(assay->type(), type_case.type);
        controller->set_current_assay(assay);
        orv::test::LogCapture log;
        controller->delete_current_assay();
        EXPECT_EQ(controller->current_assay(), nullptr);
        EXPECT_EQ(log.count(spdlog::level::warn, "Unsupported assay type for deletion: " + std::to_string(number)),
                  type_case.warnings);
        // The listed assay from the start must survive each round, so a deletion that removed some
        // row at random would show here.
        EXPECT_EQ(controller->assays()->rowCount(), 1);
    }
}

TEST_F(ResultControllerTest, ADocumentExportImportsAgainAsTheNewCurrentAssay)
{
    const auto original = stored_assay("Exported");
    // Gives the synopsis something distinctive to carry through the archive, so that the
    // comparison after the import is not one of empty data.
    original->add_info_meta_data({{"device-serial-number", "ORV12345"}});
    controller->set_current_assay(original);
    ASSERT_TRUE(controller->export_current_assay(url_of("run.orv1a"), ExportFormat::ORVX));

    // Created after the export, so the journal holds the signals of the import alone.
    SignalJournal journal(*controller);
    data::assay::BaseAssay* current_at_import = nullptr;
    // Reads the current assay inside the signal. A view that reacts to the import can therefore
    // rely on the new assay being current already.
    QObject::connect(controller.get(), &ResultController::assay_imported, controller.get(),
                     [&] { current_at_import = controller->current_assay(); });
    ASSERT_TRUE(controller->import_assay(url_of("run.orv1a")));
    EXPECT_EQ(journal.names, (std::vector<std::string>{"variables", "assay", "imported"}));
    auto* imported = controller->current_assay();
    ASSERT_NE(imported, nullptr);
    EXPECT_EQ(current_at_import, imported);
    // The import makes a new document with an id of its own, so importing next to the original
    // adds a second row and does not overwrite the first.
    EXPECT_NE(imported->id(), original->id());
    EXPECT_EQ(imported->name(), "Exported");
    EXPECT_EQ(imported->synopsis_meta(), original->synopsis_meta());
    // Listed first and stored.
    EXPECT_EQ(assay_manager().data_model().row_of(imported->id()), 0);
    EXPECT_EQ(controller->assays()->rowCount(), 2);
}

TEST_F(ResultControllerTest, AFailedImportKeepsTheCurrentAssay)
{
    const auto assay = stored_assay("Current");
    controller->set_current_assay(assay);
    QFile broken(temp.file(QStringLiteral("broken.orv1a")));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("no archive");
    // Closing writes out the buffered bytes, so the import meets a file with the wrong content and
    // not an empty one.
    broken.close();
    SignalJournal journal(*controller);
    // Three ways to fail: a file that is no archive, a file that does not exist, and an address
    // that is not a local file. None may emit a signal, change the selection or add a row.
    for (const QUrl& url : {url_of(QStringLiteral("broken.orv1a")), url_of(QStringLiteral("missing.orv1a")),
                            QUrl(QStringLiteral("https://example.invalid/run.orv1a"))}) {
        SCOPED_TRACE(url.toString().toStdString());
        EXPECT_FALSE(controller->import_assay(url));
    }
    EXPECT_TRUE(journal.names.empty());
    EXPECT_EQ(controller->current_assay(), assay.get());
    EXPECT_EQ(controller->assays()->rowCount(), 1);
}

TEST_F(ResultControllerTest, ALanguageChangeRemakesThePlotsOnly)
{
    const auto assay = stored_assay("Kinetic", [](PimroseProtocol& p) {
        p.set_measurement_method(data::protocol::MeasurementMethod::Kinetic);
    });
    controller->set_current_assay(assay);
    const auto before = pointers_of(*controller);
    // Taken from the snapshot while the plot still exists, since a QPointer made after the
    // language change could not follow it.
    const QPointer<QObject> old_plot = before.kinetic_plot;
    SignalJournal journal(*controller);
    QSignalSpy changed(controller.get(), &ResultController::current_assay_changed);

    language.use("de_DE");
    // The test does not count on the remake being finished when the language call returns, so it
    // waits for the signal before it takes the second snapshot.
    ASSERT_TRUE(orv::test::wait_for_count(changed, 1));
    // The variables signal must be absent: the variable model is kept, and announcing it would
    // make views reload for nothing.
    EXPECT_EQ(journal.names, (std::vector<std::string>{"assay"}));
    const auto after = pointers_of(*controller);
    EXPECT_NE(after.kinetic_plot, nullptr);
    // Compares addresses without following the old one, which may already be gone after the wait.
    EXPECT_NE(after.kinetic_plot, before.kinetic_plot);
    EXPECT_EQ(after.samples, before.samples);
    EXPECT_EQ(after.validation, before.validation);
    EXPECT_EQ(after.variables, before.variables);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(old_plot.isNull());
}

TEST_F(ResultControllerTest, TheSingletonIsTheRegisteredControllerWhileItLives)
{
    QJSEngine engine;
    ResultController::create(nullptr, &engine); // whatever an earlier test left
    controller->register_qml_instance();
    EXPECT_EQ(ResultController::create(nullptr, &engine), controller.get());
    // The fixture owns the controller through a shared pointer. Under JavaScript ownership the
    // engine could delete it a second time.
    EXPECT_EQ(QJSEngine::objectOwnership(controller.get()), QJSEngine::CppOwnership);
    // Drops the fixture's reference while the engine still lives. That create() then yields null
    // shows that the registration does not keep the controller alive; the fixture's own later
    // reset finds an empty pointer and does nothing.
    controller.reset();
    EXPECT_EQ(ResultController::create(nullptr, &engine), nullptr);
}

TEST_F(ResultControllerTest, AnUnownedAssayIsRefused)
{
    // Lives on the stack with no shared pointer owning it. The overload for bare pointers has to
    // detect this, because the controller could not keep such an assay alive.
    orv::test::TestAssay unowned;
    orv::test::LogCapture log;
    controller->set_current_assay(&unowned);
    EXPECT_EQ(controller->current_assay(), nullptr);
    EXPECT_EQ(log.count(spdlog::level::warn, "Refused to make an unowned assay current"), 1);
}

} // namespace
} // namespace result_controller_test
