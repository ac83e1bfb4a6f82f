// The protocols that the current device's model can run: the list chosen by
// the device through the registry's managers, the "error" role that adds the
// device checks, and the rows that hold no protocol of a device model.
#include "app/applog.h"
#include "data/documentdatamanagers.h"
#include "data/protocol/compatibleprotocolmodel.h"
#include "data/protocol/kelvant/kelvantprotocolserializer.h"
#include "data/protocol/protocollistmodel.h"
#include "fakedevice.h"
#include "foundation/data/database.h"
#include "logcapture.h"
#include "tempdir.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace compatible_protocol_model_test {
namespace {

namespace fdata = orv::foundation::data;
using data::protocol::CompatibleProtocolModel;
using data::protocol::ProtocolListModel;
using data::protocol::pimrose::PimroseProtocol;
using orv::devices::Device;
using orv::test::FakeDevice;

// A reader of the driver `driver` that offers the absorbance wavelengths.
std::shared_ptr<FakeDevice> reader_of(const QString& driver, const QList<int>& wavelengths = {405, 450})
{
    auto device =
        std::make_shared<FakeDevice>(orv::test::fakeInfo(QStringLiteral("ORV-0001"), QStringLiteral("Reader"), driver));
    // The list is what a protocol's wavelength is checked against: with 405 and 450 offered, a
    // protocol at 450 passes and one at 600 is an error.
    device->offer(Device::DF_AbsorbanceMeasurement, QVariant::fromValue(wavelengths));
    return device;
}

std::shared_ptr<FakeDevice> pimrose_reader(const QList<int>& wavelengths = {405, 450})
{
    // The driver is what makes the model choose the Pimrose list; the rest of the device
    // information is the same for all readers made here.
    return reader_of(QStringLiteral("com.orvane.pimrose.hid"), wavelengths);
}

// Fixture with a real database in a temporary directory, a registry of managers and the model
// under test. Setting a device makes the model look up the matching manager in the registry and
// take that manager's list as its source.
class CompatibleProtocolModelTest : public orv::test::TempDirTest
{
protected:
    CompatibleProtocolModelTest()
    {
        orv::test::enable_app_log();
        // Runs after the members are initialised, so the model was built with an empty registry.
        // It must therefore look for managers when a device is set, not when it is constructed.
        // Both managers use one collection and differ in scope.
        fdata::register_data_manager<data::PimroseProtocolDataManager>(*registry, database, data::protocol_collection,
                                                                      data::pimrose_scope);
        fdata::register_data_manager<data::UndecidedProtocolDataManager>(
            *registry, database, data::protocol_collection, data::undecided_scope);
    }

    data::protocol::pimrose::PimroseProtocolModel& pimrose_list()
    {
        return data::find_pimrose_protocol_data_manager(*registry)->data_model();
    }

    // New protocols at the end of the Pimrose list, each set up by its function.
    void add_pimrose_protocols(const std::vector<std::function<void(PimroseProtocol&)>>& setups)
    {
        // The manager's own list, the same object the model takes as its source, so rows added
        // before or after setting a device are seen.
        auto& list = pimrose_list();
        for (const auto& setup : setups) {
            const int row = list.rowCount();
            // An ASSERT leaves only this helper, not the calling test, and that works only in
            // functions returning void. Tests that depend on the rows check rowCount themselves.
            ASSERT_TRUE(list.insertRows(row, 1));
            setup(*list.rows.at(row));
        }
    }

    // Returned as a QVariant, so a missing answer stays distinct from false.
    QVariant error_of(int row) const { return model.data(model.index(row, 0), ProtocolListModel::ErrorRole); }

    std::shared_ptr<fdata::Database> database = std::make_shared<fdata::Database>(
        "pmr_db", fdata::DatabaseModifier{"Pimrose", "2026.6.0.1"}, temp.fs_path());
    std::shared_ptr<fdata::DataManagerRegistry> registry = std::make_shared<fdata::DataManagerRegistry>();
    // Declared after the registry it is given and before the tester and the spy that watch it.
    // Members are destroyed in reverse order, so the watchers go first.
    CompatibleProtocolModel model{registry};
    // Checks the model's structure on its signals during each test; in Fatal mode a violation ends
    // the program rather than just being logged.
    QAbstractItemModelTester tester{&model, QAbstractItemModelTester::FailureReportingMode::Fatal};
    QSignalSpy changed{&model, &QAbstractItemModel::dataChanged};
};

TEST_F(CompatibleProtocolModelTest, StartsWithoutSourceAndRows)
{
    EXPECT_EQ(model.sourceModel(), nullptr);
    EXPECT_EQ(model.rowCount(), 0);
    // With no source there are no rows whose error could have changed, so the check has to stay
    // silent.
    model.check_compatibility();
    EXPECT_EQ(changed.count(), 0);
}

TEST_F(CompatibleProtocolModelTest, APimroseReaderSelectsThePimroseList)
{
    add_pimrose_protocols({[](PimroseProtocol& p) { p.set_name("first"); }, [](PimroseProtocol&) {}});
    model.set_device(pimrose_reader());
    // Compared by address: the model shows the manager's list itself and not a copy.
    EXPECT_EQ(model.sourceModel(), &pimrose_list());
    ASSERT_EQ(model.rowCount(), 2);
    // Every other role is the list's own.
    EXPECT_EQ(model.data(model.index(0, 0), ProtocolListModel::NameRole).toString(), QStringLiteral("first"));
    EXPECT_EQ(qvariant_cast<PimroseProtocol*>(model.data(model.index(1, 0), ProtocolListModel::ProtocolRole)),
              pimrose_list().rows.at(1).get());
    EXPECT_EQ(model.data(model.index(0, 0), ProtocolListModel::IdRole).toUuid(), pimrose_list().rows.at(0)->q_id());
    // The role after 263, the highest that the last test of this suite reads; it has no value.
    EXPECT_FALSE(model.data(model.index(0, 0), 264).isValid());
    EXPECT_EQ(model.roleNames(), pimrose_list().roleNames());
}

TEST_F(CompatibleProtocolModelTest, ErrorRoleAddsTheDeviceChecksAndSparesNoNewProtocol)
{
    // One row of the list: how the protocol is set up, whether it counts as stored, and the error
    // expected with and without a device.
    struct Case
    {
        const char* label;
        std::function<void(PimroseProtocol&)> setup;
        bool stored;
        bool with_device_error;
        bool without_device_error;
    };
    // A missing wavelength is the protocol's own error and shows either way. The value 600 is an
    // error only while a reader offering 405 and 450 is set. New and stored protocols are judged
    // alike.
    const std::vector<Case> cases{
        {"new, no wavelength", [](PimroseProtocol&) {}, false, true, true},
        {"stored, no wavelength", [](PimroseProtocol&) {}, true, true, true},
        {"new, offered wavelength", [](PimroseProtocol& p) { p.set_wavelength(450); }, false, false, false},
        {"new, wavelength not offered", [](PimroseProtocol& p) { p.set_wavelength(600); }, false, true, false},
        {"stored, wavelength not offered", [](PimroseProtocol& p) { p.set_wavelength(600); }, true, true, false},
    };
    std::vector<std::function<void(PimroseProtocol&)>> setups;
    for (const Case& c : cases) {
        // The reference is to the element in cases, not to the loop variable's scope, and cases
        // outlives the calls made by add_pimrose_protocols.
        setups.push_back([&c](PimroseProtocol& p) {
            c.setup(p);
            // Set last, so nothing in the setup can change the flag again.
            p.q_set_new(!c.stored);
        });
    }
    add_pimrose_protocols(setups);
    model.set_device(pimrose_reader({405, 450}));
    for (int row = 0; row < static_cast<int>(cases.size()); ++row) {
        SCOPED_TRACE(cases.at(row).label);
        EXPECT_EQ(error_of(row), QVariant(cases.at(row).with_device_error));
    }
    // Without a device only the protocol's own errors count.
    model.set_device(nullptr);
    // The rows are still there because clearing the device keeps the list. Just the first two,
    // without a wavelength, remain errors.
    for (int row = 0; row < static_cast<int>(cases.size()); ++row) {
        SCOPED_TRACE(cases.at(row).label);
        EXPECT_EQ(error_of(row), QVariant(cases.at(row).without_device_error));
    }
}

TEST_F(CompatibleProtocolModelTest, AnEmptyDeviceKeepsTheListAndAnnouncesTheErrorRole)
{
    add_pimrose_protocols({[](PimroseProtocol&) {}, [](PimroseProtocol&) {}, [](PimroseProtocol&) {}});
    model.set_device(pimrose_reader());
    // Taking a list with rows announces the error role once in addition to the reset.
    ASSERT_EQ(changed.count(), 1);
    // Created after the list was chosen, so it would count only a reset caused by removing the
    // device.
    QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
    changed.clear();

    model.set_device(nullptr);
    EXPECT_EQ(model.sourceModel(), &pimrose_list());
    EXPECT_EQ(reset.count(), 0);
    ASSERT_EQ(changed.count(), 1);
    // One signal covers rows 0 to 2 instead of one per row, and it names just the error role, so
    // views can keep their other values.
    EXPECT_EQ(changed.at(0).at(0).value<QModelIndex>(), model.index(0, 0));
    EXPECT_EQ(changed.at(0).at(1).value<QModelIndex>(), model.index(2, 0));
    EXPECT_EQ(changed.at(0).at(2).value<QList<int>>(), QList<int>{ProtocolListModel::ErrorRole});

    changed.clear();
    // An explicit check announces again even though neither the device nor a protocol has changed.
    model.check_compatibility();
    EXPECT_EQ(changed.count(), 1);
}

TEST_F(CompatibleProtocolModelTest, CheckingAnEmptyListEmitsNothing)
{
    model.set_device(pimrose_reader());
    EXPECT_EQ(model.sourceModel(), &pimrose_list());
    EXPECT_EQ(model.rowCount(), 0);
    // An empty list has no first and last index to name in dataChanged, so neither setting a
    // device, checking nor removing the device may emit it.
    model.check_compatibility();
    model.set_device(nullptr);
    EXPECT_EQ(changed.count(), 0);
}

TEST_F(CompatibleProtocolModelTest, PlateReadersWithoutTheirManagerLeaveNoSource)
{
    add_pimrose_protocols({[](PimroseProtocol&) {}});
    // The fixture registers managers for the Pimrose and the undecided protocols only, so none of
    // these drivers finds its list.
    std::vector<std::shared_ptr<FakeDevice>> readers{reader_of(QStringLiteral("com.orvane.kelvant")),
                                                     reader_of(QStringLiteral("com.orvane.kelvant.auto")),
                                                     reader_of(QStringLiteral("com.orvane.fendrix"))};
    readers.at(1)->offer(Device::DF_PartsAligned);
    for (const auto& reader : readers) {
        SCOPED_TRACE(reader->deviceInfo().driver().toStdString());
        // Goes back to the Pimrose list in each round. Otherwise the second reader would start
        // without a source, and an empty result would prove nothing.
        model.set_device(pimrose_reader());
        ASSERT_EQ(model.rowCount(), 1);
        changed.clear();
        model.set_device(reader);
        EXPECT_EQ(model.sourceModel(), nullptr);
        EXPECT_EQ(model.rowCount(), 0);
        // Rows vanish by a change of source; with none left there is no error role to announce.
        EXPECT_EQ(changed.count(), 0);
    }
}

TEST_F(CompatibleProtocolModelTest, BothKelvantVariantsSelectTheKelvantListOnceItsManagerIsRegistered)
{
    // The application registers no Kelvant manager; a test may.
    fdata::register_data_manager<data::KelvantProtocolDataManager>(*registry, database, data::protocol_collection,
                                                                  "kvt");
    // Looked up after the registration above. The model is older than this manager and must still
    // find it.
    auto& kelvant_list = fdata::find_data_manager<data::KelvantProtocolDataManager>(*registry)->data_model();
    ASSERT_TRUE(kelvant_list.insertRows(0, 1));
    auto manual = reader_of(QStringLiteral("com.orvane.kelvant"));
    auto automatic = reader_of(QStringLiteral("com.orvane.kelvant"));
    // Both readers have the same driver; this feature alone makes the second the automatic
    // variant.
    automatic->offer(Device::DF_PartsAligned);
    for (const auto& reader : {manual, automatic}) {
        // The detour over the Pimrose list makes each variant select the Kelvant list itself;
        // without it the second could pass by keeping the first one's source.
        model.set_device(pimrose_reader());
        model.set_device(reader);
        EXPECT_EQ(model.sourceModel(), &kelvant_list);
        ASSERT_EQ(model.rowCount(), 1);
        // A new Kelvant protocol has no wavelength: an error, new or not.
        EXPECT_EQ(error_of(0), QVariant(true));
        // The readers offer 405 and 450, so 450 clears the error and 620 brings it back.
        kelvant_list.rows.at(0)->set_wavelengths({450});
        EXPECT_EQ(error_of(0), QVariant(false));
        kelvant_list.rows.at(0)->set_wavelengths({620});
        EXPECT_EQ(error_of(0), QVariant(true));
        // Both rounds share this row. It goes back to a wavelength that is not offered, as the
        // next round again expects an error first.
        kelvant_list.rows.at(0)->set_wavelengths({0});
    }
    model.set_device(reader_of(QStringLiteral("com.orvane.fendrix")));
    EXPECT_EQ(model.sourceModel(), nullptr);
}

TEST_F(CompatibleProtocolModelTest, ADeviceOfNoKnownModelKeepsTheList)
{
    add_pimrose_protocols({[](PimroseProtocol&) {}});
    model.set_device(pimrose_reader());
    changed.clear();
    // An unknown driver leaves the source alone, whereas a known one without a manager clears it.
    // The error role is announced all the same, since the device has changed.
    model.set_device(reader_of(QStringLiteral("com.orvane.brenlo")));
    EXPECT_EQ(model.sourceModel(), &pimrose_list());
    EXPECT_EQ(changed.count(), 1);
    // The stored device is the new one: it offers the wavelength.
    pimrose_list().rows.at(0)->set_wavelength(600);
    // This reader has the default wavelengths 405 and 450, so 600 is an error. The next one offers
    // 600, and the same untouched protocol passes.
    EXPECT_EQ(error_of(0), QVariant(true));
    model.set_device(reader_of(QStringLiteral("com.orvane.brenlo"), {600}));
    EXPECT_EQ(error_of(0), QVariant(false));
}

TEST_F(CompatibleProtocolModelTest, ARowWithoutAProtocolOfADeviceModelIsLoggedForEveryRole)
{
    const auto undecided = fdata::find_data_manager<data::UndecidedProtocolDataManager>(*registry);
    ASSERT_TRUE(undecided);
    ASSERT_TRUE(undecided->model()->insertRows(0, 1));
    // No device model maps to the undecided list: it is given directly.
    model.setSourceModel(undecided->model());
    ASSERT_EQ(model.rowCount(), 1);

    // Created after the source is set, so warnings from reads during that step are not counted.
    orv::test::LogCapture log;
    // Role 0 is Qt::DisplayRole; 257 is the first value after Qt::UserRole, where the list's own
    // roles begin.
    const std::vector<int> roles{0, 257, 258, 259, 260, 261, 262, 263};
    for (const int role : roles) {
        SCOPED_TRACE(role);
        EXPECT_FALSE(model.data(model.index(0, 0), role).isValid());
    }
    // Exactly eight warnings for eight roles: one that stayed silent or logged twice would break
    // the count.
    EXPECT_EQ(log.count(spdlog::level::warn, "Backing protocol model returned a nullptr"),
              static_cast<int>(roles.size()));
}

} // namespace
} // namespace compatible_protocol_model_test
