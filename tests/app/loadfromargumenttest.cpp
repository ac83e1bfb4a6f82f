// The document named on the command line, opened through the protocol and
// result controllers as start-up does once everything is built.
#include "protocolcontrollerfixture.h"

#include "data/assay/pimrose/pimroseassay.h"
#include "data/persistence/assaypersistencemanager.h"
#include "loadfromargument.h"
#include "resultcontroller.h"
#include "utility/cliparser.h"

#include <QFile>
#include <QUrl>

namespace protocol_controller_test {

// Adds a result controller to the protocol controller of the base fixture, both working on files
// in one temporary folder. The constructor's order matters: the persistence manager goes into the
// result controller, and write_documents() needs both controllers to export its files.
class LoadFromArgumentTest : public ProtocolControllerTest
{
protected:
    LoadFromArgumentTest()
    {
        assay_persistence = data::persistence::create_assay_persistence_manager(assay_registry);
        results = std::make_shared<ResultController>(assay_registry, result_settings, assay_persistence);
        make_controller();
        write_documents();
    }

    // Releases the result controller while the other members and the base fixture's objects still
    // exist.
    ~LoadFromArgumentTest() override { results.reset(); }

    // A protocol file "lactate.orv1p" and an assay file "run.orv1a" in the
    // temporary folder, exported from stored documents; nothing is current after.
    void write_documents()
    {
        // The assay is made from the same protocol that is exported, so one stored document serves
        // both files.
        const auto protocol = stored_pimrose("Lactate", 450);
        controller->set_current_protocol(protocol);
        ASSERT_TRUE(controller->export_current_protocol(QUrl::fromLocalFile(temp.file(QStringLiteral("lactate.orv1p")))));
        // Clearing the current protocol here, and the current assay below, lets a test take a
        // non-null current document as proof of an import.
        controller->set_current_protocol(static_cast<data::protocol::BaseProtocol*>(nullptr));

        auto assay = data::find_pimrose_assay_data_manager(*assay_registry)->data_model().emplace_row(0, *protocol);
        assay->set_name("Run");
        results->set_current_assay(assay);
        ASSERT_TRUE(results->export_current_assay(QUrl::fromLocalFile(temp.file(QStringLiteral("run.orv1a"))),
                                                  ResultController::ExportFormat::ORVX));
        results->set_current_assay(static_cast<data::assay::BaseAssay*>(nullptr));

        // The ending is that of a protocol but the content is not, so the file gets past the
        // choice by name and fails only when it is read.
        QFile broken(temp.file(QStringLiteral("broken.orv1p")));
        ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
        broken.write("no archive");
    }

    // Opens what a command line with these arguments after the program name names.
    void load(const QStringList& arguments)
    {
        QStringList command_line{QStringLiteral("Pimrose")};
        // An argument with a dot is taken as a file name and placed in the temporary folder. One
        // without, such as "lactate-orv1p", is passed on as it stands.
        for (const QString& argument : arguments)
            command_line << (argument.contains(QLatin1Char('.')) ? temp.file(argument) : argument);
        const utility::CLIParser parser(command_line);
        load_from_argument(parser, *controller, *results);
    }

    std::shared_ptr<data::ApplicationSettings> result_settings = std::make_shared<data::ApplicationSettings>();
    std::shared_ptr<data::persistence::AssayPersistenceManager> assay_persistence;
    std::shared_ptr<ResultController> results;
};


// Each row gives the arguments and the one kind of document they should open. With "run.orv1a" and
// "lactate.orv1p" only the assay opens, and with "notes.txt" first nothing does, so a later name
// is no fallback.
TEST_F(LoadFromArgumentTest, TheEndingChoosesWhatIsImportedAndOnlyTheFirstNameCounts)
{
    enum class Opened { Nothing, Protocol, Assay };
    const struct
    {
        QStringList arguments;
        Opened opened;
    } cases[] = {
        {{}, Opened::Nothing},
        {{QStringLiteral("lactate.orv1p")}, Opened::Protocol},
        {{QStringLiteral("run.orv1a")}, Opened::Assay},
        {{QStringLiteral("lactate.ORV1P")}, Opened::Nothing},
        {{QStringLiteral("run.Orv1a")}, Opened::Nothing},
        {{QStringLiteral("run.orv1a.txt")}, Opened::Nothing},
        {{QStringLiteral("lactate-orv1p")}, Opened::Nothing},
        {{QStringLiteral("run.orv1a"), QStringLiteral("lactate.orv1p")}, Opened::Assay},
        {{QStringLiteral("notes.txt"), QStringLiteral("lactate.orv1p")}, Opened::Nothing},
    };
    // The case-variant names exist too, so only the ending decides.
    ASSERT_TRUE(QFile::copy(temp.file(QStringLiteral("lactate.orv1p")), temp.file(QStringLiteral("lactate.ORV1P"))));
    // QFile::copy does not overwrite, so these copies need a file system that tells upper from
    // lower case. Elsewhere the assertion stops the test here.
    ASSERT_TRUE(QFile::copy(temp.file(QStringLiteral("run.orv1a")), temp.file(QStringLiteral("run.Orv1a"))));
    for (const auto& test_case : cases) {
        SCOPED_TRACE(test_case.arguments.join(QLatin1Char(' ')).toStdString());
        // Nothing may stay current from the previous row, or a row that opens nothing would seem
        // to have opened something.
        controller->set_current_protocol(static_cast<data::protocol::BaseProtocol*>(nullptr));
        results->set_current_assay(static_cast<data::assay::BaseAssay*>(nullptr));
        // Counted anew for every row, because imported documents stay listed. The check is on the
        // growth, by 1 for the expected kind and by 0 for the other.
        const int protocols_listed = controller->protocols()->rowCount();
        const int assays_listed = results->assays()->rowCount();

        load(test_case.arguments);

        const bool protocol = test_case.opened == Opened::Protocol;
        const bool assay = test_case.opened == Opened::Assay;
        EXPECT_EQ(controller->protocols()->rowCount(), protocols_listed + (protocol ? 1 : 0));
        EXPECT_EQ(results->assays()->rowCount(), assays_listed + (assay ? 1 : 0));
        // Fatal, since the name checks below dereference the current document whenever one is
        // expected.
        ASSERT_EQ(controller->current_protocol() != nullptr, protocol);
        ASSERT_EQ(results->current_assay() != nullptr, assay);
        if (protocol)
            EXPECT_EQ(controller->current_protocol()->name(), "Lactate");
        if (assay)
            EXPECT_EQ(results->current_assay()->name(), "Run");
    }
}

// The file is rejected while its meta data is read, before a protocol is added to the list or made
// current. The single warning is the only trace.
TEST_F(LoadFromArgumentTest, ABrokenFileIsLoggedAndNothingChanges)
{
    const int protocols_listed = controller->protocols()->rowCount();
    orv::test::LogCapture log;
    load({QStringLiteral("broken.orv1p")});
    EXPECT_EQ(log.count(spdlog::level::warn, "Peeking at document meta data failed"), 1);
    EXPECT_EQ(controller->current_protocol(), nullptr);
    EXPECT_EQ(controller->protocols()->rowCount(), protocols_listed);
}

} // namespace protocol_controller_test
