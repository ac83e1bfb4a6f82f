// The protocol type list over the settings' known types, its two proxies
// (each method once; the types of one method) and how all three follow the
// known types and the application language.
#include "data/applicationsettings.h"
#include "data/protocol/protocoltypecontainermodel.h"
#include "data/protocol/protocoltypemethodmodel.h"
#include "data/protocol/protocoltypemodel.h"
#include "signalwait.h"
#include "tests/data/scopedlanguage.h"
#include "tests/data/settingstesthelpers.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QStringListModel>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

namespace protocol_type_model_test {
namespace {

using data::ApplicationSettings;
using data::protocol::ProtocolTypeContainerModel;
using data::protocol::ProtocolTypeMethodModel;
using data::protocol::ProtocolTypeModel;
using Type = ApplicationSettings::ProtocolType;
using TypeRow = std::tuple<int, std::string, std::string>;

// The expected texts are the bare text ids. Tests that choose no language compare against them,
// while the language tests expect translated words such as "Cuvette". An id also serves as the
// method given to the container proxy, which has to match the method text of the source rows.
const std::string absorbance = "protocol-type-absorbance";
const std::string fluorescence = "protocol-type-fluorescence";
const std::string cuvette = "container-type-cuvette";
const std::string plate = "container-type-plate-96";

// Every row of a type model or proxy: type, method text, container text.
std::vector<TypeRow> type_rows(const QAbstractItemModel& model)
{
    // Reading through the base interface lets one helper serve the source list and both proxies.
    // Rows are kept in model order, so a comparison also checks the order.
    std::vector<TypeRow> rows;
    for (int row = 0; row < model.rowCount(); ++row) {
        const QModelIndex index = model.index(row, 0);
        // toInt() turns a missing value into 0, which is Pimrose's number too. The two texts are
        // what tell a real Pimrose row from an empty one.
        rows.emplace_back(model.data(index, ProtocolTypeModel::ProtocolTypeRole).toInt(),
                          model.data(index, ProtocolTypeModel::MeasurementTypeRole).toString().toStdString(),
                          model.data(index, ProtocolTypeModel::ContainerTypeRole).toString().toStdString());
    }
    return rows;
}

// Fixture that owns the settings and the model testers, while the models belong to the test
// bodies. Locals of a test are destroyed before the fixture's members, so a list built over these
// settings goes away before they do.
class ProtocolTypeModelTest : public orv::test::SettingsStoreTest
{
protected:
    // Settings from an empty store that offer every type, so that rows of
    // the plate types and types without rows can be tried, knowing `known`
    // in that order. They live as long as the test.
    ApplicationSettings* settings_knowing(const std::vector<Type>& known)
    {
        // The store is emptied before the settings object is built, so nothing an earlier call
        // wrote is there when the constructor runs.
        QSettings().clear();
        auto& settings = all_settings.emplace_back(std::make_unique<ApplicationSettings>());
        // The offer is widened before the types are added. With the default offer, a known Kelvant
        // gives no row, as TheApplicationOffersOnlyThePimroseType shows.
        data::detail::use_available_protocol_types_for_tests(
            *settings, {Type::Pimrose, Type::Kelvant, Type::Brenlo, Type::Sorvik, Type::Fendrix, Type::Undecided});
        for (const Type type : known)
            settings->add_protocol_type(type);
        // The plain pointer stays good when a later call makes the vector grow: that moves the
        // unique_ptr, not the settings object it owns.
        return settings.get();
    }

    // Attaches a tester that checks the model at once and again on its change signals; in Fatal
    // mode a broken model contract ends the test program. The caller keeps ownership of the model.
    // Proxies are passed in after their source is set, so the first check already sees rows.
    template <typename Model>
    Model& tested(std::unique_ptr<Model>& model)
    {
        testers.push_back(std::make_unique<QAbstractItemModelTester>(
            model.get(), QAbstractItemModelTester::FailureReportingMode::Fatal));
        return *model;
    }

    // A null source is allowed and gives a list that stays empty.
    std::unique_ptr<ProtocolTypeModel> make_types(ApplicationSettings* source)
    {
        auto model = std::make_unique<ProtocolTypeModel>(source);
        tested(model);
        return model;
    }

    std::vector<std::unique_ptr<ApplicationSettings>> all_settings;
    // The testers outlive the models they watch. Qt cuts the connections when a model is
    // destroyed, so no check runs after that.
    std::vector<std::unique_ptr<QAbstractItemModelTester>> testers;
};

TEST_F(ProtocolTypeModelTest, RowsFollowTheKnownTypesThatHaveAProtocolClass)
{
    struct Case
    {
        const char* label;
        // A vector, not an initializer_list: the list's array would die with
        // the table's initialiser and leave the case reading dead memory.
        std::vector<Type> known;
        // Expected rows in the order the types became known, not in numeric order: Kelvant,
        // Fendrix, Pimrose gives 1, 4, 0. Brenlo, Sorvik and Undecided are skipped without leaving
        // a gap.
        std::vector<TypeRow> rows;
    };
    const std::vector<Case> cases{
        {"Pimrose and undecided", {Type::Pimrose, Type::Undecided}, {{0, absorbance, cuvette}}},
        {"plates first", {Type::Kelvant, Type::Fendrix, Type::Pimrose},
         {{1, absorbance, plate}, {4, fluorescence, plate}, {0, absorbance, cuvette}}},
        {"luminescence readers have no row", {Type::Brenlo, Type::Sorvik, Type::Fendrix}, {{4, fluorescence, plate}}},
        {"nothing known", {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        const auto types = make_types(settings_knowing(c.known));
        EXPECT_EQ(type_rows(*types), c.rows);
    }
}

TEST_F(ProtocolTypeModelTest, TheApplicationOffersOnlyThePimroseType)
{
    // A settings object as the application has it.
    QSettings().clear();
    ApplicationSettings application_settings;
    application_settings.add_protocol_type(Type::Kelvant);
    application_settings.add_protocol_type(Type::Pimrose);
    // Kelvant was added first, yet the single row is Pimrose's: a type outside the offer gives no
    // row, even when it was added to the settings.
    const auto types = make_types(&application_settings);
    EXPECT_EQ(type_rows(*types), (std::vector<TypeRow>{{0, absorbance, cuvette}}));
}

TEST_F(ProtocolTypeModelTest, DataAndRoleNames)
{
    const auto types = make_types(settings_knowing({Type::Pimrose}));
    // The roles start at 0 instead of after Qt::UserRole, so protocolType shares its number with
    // Qt::DisplayRole.
    EXPECT_EQ(types->roleNames(), (QHash<int, QByteArray>{{0, "protocolType"}, {1, "measurementType"},
                                                           {2, "containerType"}}));
    // The exact type is checked here because toInt() in type_rows would also accept other
    // convertible values.
    EXPECT_EQ(types->data(types->index(0), ProtocolTypeModel::ProtocolTypeRole).metaType(),
              QMetaType::fromType<int>());
    // Role 3 is the first number past the three roles, and Qt::UserRole + 1 is where the roles of
    // ProtocolListModel begin.
    EXPECT_FALSE(types->data(types->index(0), 3).isValid());
    EXPECT_FALSE(types->data(types->index(0), Qt::UserRole + 1).isValid());
    // With one row, index(1) is already an invalid index, so this and the next check must both
    // give an empty variant.
    EXPECT_FALSE(types->data(types->index(1), 0).isValid());
    EXPECT_FALSE(types->data(QModelIndex(), 0).isValid());
    // The list is flat: a row used as parent has no children.
    EXPECT_EQ(types->rowCount(types->index(0)), 0);

    const QMetaObject& meta = ProtocolTypeModel::staticMetaObject;
    const int reason = meta.indexOfClassInfo("QML.UncreatableReason");
    // indexOfClassInfo gives -1 when the entry is missing, so the test stops here before reading
    // the value.
    ASSERT_GE(reason, 0);
    EXPECT_STREQ(meta.classInfo(reason).value(), "Use ProtocolController.protocolMethodModel");
}

TEST_F(ProtocolTypeModelTest, RebuiltWhenTheKnownTypesChange)
{
    ApplicationSettings* settings = settings_knowing({Type::Pimrose});
    const auto types = make_types(settings);
    QSignalSpy reset(types.get(), &QAbstractItemModel::modelReset);
    settings->add_protocol_type(Type::Fendrix);
    // The count is read straight after the call, without an event loop, so the rebuild has to
    // happen inside add_protocol_type. It must be one full reset, not inserted rows.
    EXPECT_EQ(reset.count(), 1);
    EXPECT_EQ(type_rows(*types), (std::vector<TypeRow>{{0, absorbance, cuvette}, {4, fluorescence, plate}}));
}

TEST_F(ProtocolTypeModelTest, RebuiltInTheNewLanguage)
{
    const auto types = make_types(settings_knowing({Type::Fendrix, Type::Pimrose}));
    QSignalSpy reset(types.get(), &QAbstractItemModel::modelReset);
    orv::test::ScopedLanguage language("en");
    // Unlike the change of known types, the rebuild after a language change is waited for.
    ASSERT_TRUE(orv::test::wait_for_count(reset, 1));
    EXPECT_EQ(type_rows(*types),
              (std::vector<TypeRow>{{4, "Fluorescence", "96-well plate"}, {0, "Absorbance", "Cuvette"}}));

    language.use("de");
    // The spy is not cleared in between, so 2 is the total: one reset for English and one for
    // German. The row order 4, 0 survives both.
    ASSERT_TRUE(orv::test::wait_for_count(reset, 2));
    EXPECT_EQ(type_rows(*types),
              (std::vector<TypeRow>{{4, "Fluoreszenz", "96-Well-Platte"}, {0, "Absorption", "Küvette"}}));
}

TEST_F(ProtocolTypeModelTest, WithoutSettingsTheListStaysEmptyAndFollowsTheLanguage)
{
    const auto types = make_types(nullptr);
    EXPECT_EQ(types->rowCount(), 0);
    QSignalSpy reset(types.get(), &QAbstractItemModel::modelReset);
    orv::test::ScopedLanguage language("en");
    // The reset comes even with no rows to translate, so following the language does not depend on
    // having settings.
    ASSERT_TRUE(orv::test::wait_for_count(reset, 1));
    EXPECT_EQ(types->rowCount(), 0);
}

TEST_F(ProtocolTypeModelTest, MethodProxyShowsEachMethodOnceAtItsFirstRow)
{
    const auto types = make_types(settings_knowing({Type::Kelvant, Type::Fendrix, Type::Pimrose}));
    auto methods = std::make_unique<ProtocolTypeMethodModel>();
    methods->setSourceModel(types.get());
    tested(methods);
    // The source rows are 1, 4, 0. Pimrose's row 0 is dropped because Kelvant's row already shows
    // absorbance.
    EXPECT_EQ(type_rows(*methods), (std::vector<TypeRow>{{1, absorbance, plate}, {4, fluorescence, plate}}));

    // The order of the source decides which row stands for a method.
    const auto single_first = make_types(settings_knowing({Type::Pimrose, Type::Kelvant}));
    methods->setSourceModel(single_first.get());
    EXPECT_EQ(type_rows(*methods), (std::vector<TypeRow>{{0, absorbance, cuvette}}));
    // single_first is declared after the proxy and so destroyed before it. Detaching here keeps
    // the proxy from outliving its source while still attached.
    methods->setSourceModel(nullptr);
}

TEST_F(ProtocolTypeModelTest, ContainerProxyShowsTheTypesOfTheChosenMethod)
{
    const auto types = make_types(settings_knowing({Type::Kelvant, Type::Fendrix, Type::Pimrose}));
    auto containers = std::make_unique<ProtocolTypeContainerModel>();
    containers->setSourceModel(types.get());
    tested(containers);
    // Until a method is chosen the proxy shows no rows, although the source has three.
    EXPECT_EQ(containers->count(), 0);

    QSignalSpy count_changed(containers.get(), &ProtocolTypeContainerModel::count_changed);
    // The property is set by name, as QML does. setProperty returns false for a property the class
    // does not declare, so a renamed one stops the test here.
    ASSERT_TRUE(containers->setProperty("method", QString::fromStdString(absorbance)));
    // The matching source rows, first and third, are not adjacent, so the filter may add them in
    // several steps. The test therefore asks for at least one signal, not an exact number.
    EXPECT_GE(count_changed.count(), 1);
    EXPECT_EQ(containers->property("count").toInt(), 2);
    EXPECT_EQ(type_rows(*containers), (std::vector<TypeRow>{{1, absorbance, plate}, {0, absorbance, cuvette}}));

    containers->set_method(QString::fromStdString(fluorescence));
    EXPECT_EQ(containers->count(), 1);
    EXPECT_EQ(type_rows(*containers), (std::vector<TypeRow>{{4, fluorescence, plate}}));

    // The count follows the source's rows too.
    count_changed.clear();
    // The chosen method is still fluorescence and the new source has just an absorbance row, so
    // the count falls from 1 to 0.
    const auto fewer = make_types(settings_knowing({Type::Pimrose}));
    containers->setSourceModel(fewer.get());
    EXPECT_GE(count_changed.count(), 1);
    EXPECT_EQ(containers->count(), 0);
    containers->setSourceModel(nullptr);
}

TEST_F(ProtocolTypeModelTest, TheSameMethodAgainChangesNothing)
{
    const auto types = make_types(settings_knowing({Type::Kelvant, Type::Pimrose}));
    ProtocolTypeContainerModel containers;
    containers.setSourceModel(types.get());
    containers.set_method(QString::fromStdString(absorbance));

    QSignalSpy count_changed(&containers, &ProtocolTypeContainerModel::count_changed);
    QSignalSpy reset(&containers, &QAbstractItemModel::modelReset);
    QSignalSpy layout(&containers, &QAbstractItemModel::layoutChanged);
    QSignalSpy removed(&containers, &QAbstractItemModel::rowsRemoved);
    QSignalSpy inserted(&containers, &QAbstractItemModel::rowsInserted);
    containers.set_method(QString::fromStdString(absorbance));
    // Counts cannot be negative, so a sum of 0 proves that none of the five signals was sent.
    EXPECT_EQ(count_changed.count() + reset.count() + layout.count() + removed.count() + inserted.count(), 0);
    EXPECT_EQ(containers.count(), 2);
}

TEST_F(ProtocolTypeModelTest, ProxiesShowNothingOverAnotherSource)
{
    // The strings equal the chosen method, but a string list has data for the display and edit
    // roles, 0 and 2, and none for MeasurementTypeRole, which is 1.
    QStringListModel other(QStringList{QString::fromStdString(absorbance), QString::fromStdString(absorbance)});
    ProtocolTypeMethodModel methods;
    methods.setSourceModel(&other);
    ProtocolTypeContainerModel containers;
    containers.setSourceModel(&other);
    containers.set_method(QString::fromStdString(absorbance));
    EXPECT_EQ(methods.rowCount(), 0);
    EXPECT_EQ(containers.count(), 0);
}

} // namespace
} // namespace protocol_type_model_test
