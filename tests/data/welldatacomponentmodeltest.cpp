// The component list of one category: roles, colours, settings and their
// objects, the table models it owns, and every edit ending in the protocol's
// storable_data_changed.

#include "app/protocolsignaljournal.h"
#include "data/controlwelldatatablemodel.h"
#include "data/knownwelldatatablemodel.h"
#include "data/unknownwelldatatablemodel.h"
#include "data/welldatacomponentconfigobject.h"
#include "data/welldatacomponentmodel.h"
#include "kinds/testplateprotocol.h"
#include "welldatatestsupport.h"

#include <QAbstractItemModelTester>
#include <QColor>
#include <QPointer>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <functional>

namespace welldata_component_tests {

namespace support = orv::test::welldata;
namespace records = orv::foundation::data::module::v1;
using ComponentModel = data::WellDataComponentModel;
using ConfigType = data::WellDataComponentConfigObject::ConfigType;

// A component model over a list the test owns, under the item-model tester.
class ComponentListTest : public ::testing::Test
{
protected:
    // Rebuilds the whole set-up around a new list, so one test may call it several times, as the
    // table-model test does for three categories.
    void use(ComponentModel::Category category, ComponentModel::Components list)
    {
        // The log and the tester are attached to the model, so they go before it, and the model
        // goes before the list it reads is replaced.
        log.reset();
        tester.reset();
        model.reset();
        components = std::move(list);
        // The getter hands out a reference to the fixture's own member, so the model sees a later
        // change to the list at once. Without the explicit return type the lambda would return a
        // copy.
        model = std::make_unique<ComponentModel>([this]() -> const auto& { return components; }, category, nullptr);
        tester = std::make_unique<QAbstractItemModelTester>(model.get(),
                                                            QAbstractItemModelTester::FailureReportingMode::Fatal);
        log = std::make_unique<support::ModelSignalLog>(*model);
        // component_mutated goes into the same log as the item-model signals, so tests can check
        // the order of the two kinds as well as their number.
        QObject::connect(model.get(), &ComponentModel::component_mutated, model.get(), [this] { log->add("mutated"); });
    }

    QVariant role(int row, int role_number) const { return model->data(model->index(row, 0), role_number); }
    bool set(int row, const QVariant& value, int role_number)
    {
        return model->setData(model->index(row, 0), value, role_number);
    }
    // Null in two cases: the row has no settings object, or it has one of another class and
    // qobject_cast fails.
    template <typename Object>
    Object* object_at(int row) const
    {
        return qobject_cast<Object*>(role(row, ComponentModel::ConfigRole).value<QObject*>());
    }

    // Members are destroyed in reverse order of declaration, so log and tester go first, then the
    // model, and last the list its getter refers to. Keep components at the top.
    ComponentModel::Components components;
    std::unique_ptr<ComponentModel> model;
    std::unique_ptr<QAbstractItemModelTester> tester;
    std::unique_ptr<support::ModelSignalLog> log;
};

// The label is derived from the name but differs from it, "Blank" giving "Blank-label", so a model
// that mixes up the two fields fails the tests.
std::shared_ptr<support::Component> named_component(const std::string& name, std::optional<support::Config> config)
{
    auto component = support::make_component({}, {}, std::move(config));
    component->name = name;
    component->label = name + "-label";
    return component;
}

// Row 0 is a filled component and row 1 a null pointer, which the list must tolerate. The test
// reads both through the same roles.
TEST_F(ComponentListTest, RolesAnswerTheComponentsFields)
{
    auto first = named_component("Blank", support::Config{records::SubtractionWellDataTableConfig{true}});
    first->id = boost::uuids::uuid{{0xAB, 0xCD, 0xEF, 0x01, 0x23, 0x45, 0x67, 0x89, 0xAB, 0xCD, 0xEF, 0x01, 0x23, 0x45,
                                    0x67, 0x89}};
    use(ComponentModel::Category::Control, {first, nullptr});
    EXPECT_EQ(model->rowCount(), 2);
    // A valid parent has no children: the list is flat.
    EXPECT_EQ(model->rowCount(model->index(0, 0)), 0);
    EXPECT_EQ(role(0, Qt::DisplayRole), QVariant(QStringLiteral("Blank")));
    EXPECT_EQ(role(0, ComponentModel::LabelRole), QVariant(QStringLiteral("Blank-label")));
    EXPECT_EQ(role(0, ComponentModel::ColorRole).value<QColor>(), QColor(0x11, 0x22, 0x33));
    // The id is given as text, its bytes in order: 0xAB, 0xCD, 0xEF, 0x01 become "abcdef01".
    EXPECT_EQ(role(0, ComponentModel::IdRole), QVariant(QStringLiteral("abcdef01-2345-6789-abcd-ef0123456789")));
    EXPECT_EQ(role(0, ComponentModel::CategoryRole).value<ComponentModel::Category>(),
              ComponentModel::Category::Control);
    EXPECT_EQ(role(0, ComponentModel::ConfigTypeRole), QVariant(3));
    // One past the last role stands for an unknown role, which gets an invalid variant even on a
    // filled row.
    EXPECT_FALSE(role(0, ComponentModel::TableRole + 1).isValid());

    // An empty entry is a row that answers nothing and accepts nothing.
    for (int number = 0; number <= ComponentModel::TableRole; ++number)
        EXPECT_FALSE(role(1, number).isValid()) << number;
    // The loop above has shown this variant to be invalid; converting it yields a null pointer,
    // which is what a caller who skips the validity check receives.
    EXPECT_EQ(role(1, ComponentModel::TableRole).value<QObject*>(), nullptr);
    EXPECT_EQ(model->table_model_at(1), nullptr);
    EXPECT_EQ(model->config_object_at(1), nullptr);
    EXPECT_FALSE(set(1, QStringLiteral("x"), ComponentModel::NameRole));
    EXPECT_FALSE(model->set_config_at(1, std::nullopt));
    EXPECT_FALSE(model->config_at(1));

    // The model shares the component with the test, so this direct write shows at the next read.
    // Text that is no colour reads as an invalid QColor.
    first->color_hex = "no colour";
    EXPECT_FALSE(role(0, ComponentModel::ColorRole).value<QColor>().isValid());

    // The numbers are spelled out so that reordering the roles fails here. The name answers role
    // 0, which is Qt::DisplayRole, and the others run from Qt::UserRole + 1 = 257 up to 263.
    const auto names = model->roleNames();
    EXPECT_EQ(names.value(0), "name");
    EXPECT_EQ(names.value(257), "label");
    EXPECT_EQ(names.value(258), "color");
    EXPECT_EQ(names.value(259), "component_id");
    EXPECT_EQ(names.value(260), "category");
    EXPECT_EQ(names.value(261), "config_type");
    EXPECT_EQ(names.value(262), "config");
    EXPECT_EQ(names.value(263), "table");
}

// The cases run in order on one component, so whether a write counts as a change depends on what
// the earlier cases left behind. Moving a case can alter the expected result of those after it.
TEST_F(ComponentListTest, NameLabelAndColourAreWrittenOnce)
{
    use(ComponentModel::Category::Known, {named_component("Std", std::nullopt)});
    struct Case
    {
        int role;
        QVariant value;
        // What setData must return, and also whether signals are expected: a value equal to the
        // stored one returns false and stays silent.
        bool stored;
        std::string field_after;
    };
    // Colours are compared after conversion to lower-case #rrggbb. "#FF0000" is stored as
    // "#ff0000"; "red", "#f00" and "#ffff0000", whose first pair is the alpha, all convert to that
    // same text and so change nothing.
    const std::vector<Case> cases = {
        {ComponentModel::NameRole, QStringLiteral("Standards"), true, "Standards"},
        {ComponentModel::NameRole, QStringLiteral("Standards"), false, "Standards"},
        {ComponentModel::LabelRole, QStringLiteral("S"), true, "S"},
        {ComponentModel::ColorRole, QStringLiteral("#FF0000"), true, "#ff0000"},
        // The same colour in other forms.
        {ComponentModel::ColorRole, QStringLiteral("red"), false, "#ff0000"},
        {ComponentModel::ColorRole, QStringLiteral("#f00"), false, "#ff0000"},
        {ComponentModel::ColorRole, QStringLiteral("#ffff0000"), false, "#ff0000"},
        {ComponentModel::ColorRole, QColor(Qt::red), false, "#ff0000"},
        {ComponentModel::ColorRole, QColor(0, 0x80, 0xff), true, "#0080ff"},
        // No colour: stored as the invalid colour's name, once.
        {ComponentModel::ColorRole, QStringLiteral("no colour"), true, "#000000"},
        {ComponentModel::ColorRole, QStringLiteral("still none"), false, "#000000"},
        {ComponentModel::ColorRole, QVariant(7), false, "#000000"},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        log->clear();
        EXPECT_EQ(set(0, cases[i].value, cases[i].role), cases[i].stored) << i;
        const auto& component = *components[0];
        const std::string& field = cases[i].role == ComponentModel::NameRole    ? component.name
                                   : cases[i].role == ComponentModel::LabelRole ? component.label
                                                                                : component.color_hex;
        EXPECT_EQ(field, cases[i].field_after) << i;
        // A stored edit logs dataChanged for the row's single cell and then component_mutated, in
        // that order. A refused one leaves the log empty.
        const support::Entries expected =
            cases[i].stored ? support::Entries{"changed 0,0-0,0 []", "mutated"} : support::Entries{};
        EXPECT_EQ(log->entries(), expected) << i;
    }
    // The id, the category, the settings and the table cannot be written through setData; the
    // upper bound adds one unknown role.
    for (int refused = ComponentModel::IdRole; refused <= ComponentModel::TableRole + 1; ++refused)
        EXPECT_FALSE(set(0, QStringLiteral("x"), refused)) << refused;
    // Qt::EditRole is refused too, so a view's standard editor cannot rename a component through
    // it.
    EXPECT_FALSE(set(0, QStringLiteral("x"), Qt::EditRole));
    // The list has one row, so row 1 does not exist and the write is refused.
    EXPECT_FALSE(set(1, QStringLiteral("x"), ComponentModel::NameRole));
}

// Checks how the kind of settings held decides both the type number and the class of the object.
// Type 1 has a number but no object, so a non-zero type does not promise a non-null ConfigRole.
TEST_F(ComponentListTest, ConfigurationTypesAndObjects)
{
    struct Case
    {
        std::optional<support::Config> config;
        int type;
        const char* object_class; // null: no object
    };
    const std::vector<Case> cases = {
        {std::nullopt, 0, nullptr},
        {support::Config{records::StandardDataTableConfig{"mg"}}, 1, nullptr},
        {support::Config{records::SampleWellDataTableConfig{}}, 2, "data::SampleWellDataComponentConfigObject"},
        {support::Config{records::SubtractionWellDataTableConfig{}}, 3, "data::SubtractionWellDataComponentConfigObject"},
        {support::Config{records::B0WellDataTableConfig{}}, 4, "data::B0WellDataComponentConfigObject"},
    };
    ComponentModel::Components list;
    // One component per case, so row n of the model is checked against cases[n].
    for (const auto& c : cases)
        list.push_back(named_component("C", c.config));
    use(ComponentModel::Category::Control, list);
    for (int row = 0; row < static_cast<int>(cases.size()); ++row) {
        EXPECT_EQ(role(row, ComponentModel::ConfigTypeRole), QVariant(cases[row].type)) << row;
        QObject* object = role(row, ComponentModel::ConfigRole).value<QObject*>();
        if (!cases[row].object_class) {
            EXPECT_EQ(object, nullptr) << row;
            continue;
        }
        ASSERT_NE(object, nullptr) << row;
        EXPECT_STREQ(object->metaObject()->className(), cases[row].object_class);
        // The list model is the parent, which ties the object's life to the model's; the table
        // models, by contrast, have no parent.
        EXPECT_EQ(object->parent(), model.get());
        EXPECT_EQ(object->property("type").toInt(), cases[row].type);
        // Asked again: the same object.
        EXPECT_EQ(model->config_object_at(row), object) << row;
        EXPECT_EQ(static_cast<data::WellDataComponentConfigObject*>(object)->row(), row);
    }
    // Reading settings objects, the first request included, must not pass for an edit.
    EXPECT_TRUE(log->entries().empty());
}

TEST_F(ComponentListTest, AKindChangeReplacesTheObject)
{
    use(ComponentModel::Category::Control, {named_component("B0", support::Config{records::B0WellDataTableConfig{}})});
    // A QPointer turns null when its object is deleted, so the test can still ask about the old
    // object after the model has replaced it.
    QPointer<data::B0WellDataComponentConfigObject> b0 = object_at<data::B0WellDataComponentConfigObject>(0);
    ASSERT_TRUE(b0);

    // Storing another kind does not delete the old object at once. It lives on until the row is
    // next asked for its object, and callers may still hold it in between.
    ASSERT_TRUE(model->set_config_at(0, support::Config{records::SubtractionWellDataTableConfig{true}}));
    // The old object stands for B0 settings only: it reads false and changes nothing.
    EXPECT_FALSE(b0->apply_b0());
    QSignalSpy b0_changed(b0.data(), &data::B0WellDataComponentConfigObject::apply_b0_changed);
    log->clear();
    // The object reads false, so true would count as a change if it still reached the settings. It
    // must not overwrite the subtraction settings now in the row.
    b0->set_apply_b0(true);
    EXPECT_EQ(b0_changed.count(), 0);
    EXPECT_TRUE(log->entries().empty());

    // Asking for the row's object is what makes the model swap it: after this call the old one is
    // deleted and the new one reads the stored true.
    auto* subtraction = object_at<data::SubtractionWellDataComponentConfigObject>(0);
    ASSERT_NE(subtraction, nullptr);
    EXPECT_TRUE(b0.isNull());
    EXPECT_TRUE(subtraction->subtract());

    ASSERT_TRUE(model->set_config_at(0, std::nullopt));
    EXPECT_EQ(role(0, ComponentModel::ConfigRole).value<QObject*>(), nullptr);
}

// The three kinds with an object go through the same steps: one change written twice, then undone,
// watched on the object, in the list's log and in the stored settings.
TEST_F(ComponentListTest, FlagsSetThroughObjectsSignalOnce)
{
    use(ComponentModel::Category::Unknown,
        {named_component("S", support::Config{records::SampleWellDataTableConfig{}}),
         named_component("BK", support::Config{records::SubtractionWellDataTableConfig{}}),
         named_component("B0", support::Config{records::B0WellDataTableConfig{}})});
    struct Case
    {
        const char* property;
        const char* signal_name;
        // Reads the flag from the stored settings, so an object that merely remembered the value
        // itself would fail. std::get throws if the row holds another kind.
        std::function<bool(const support::Config&)> stored_flag;
    };
    const std::vector<Case> cases = {
        {"allowOverride", "allow_override_changed",
         [](const support::Config& c) { return std::get<records::SampleWellDataTableConfig>(c.as_variant()).allow_override; }},
        {"subtract", "subtract_changed",
         [](const support::Config& c) { return std::get<records::SubtractionWellDataTableConfig>(c.as_variant()).subtract; }},
        {"applyB0", "apply_b0_changed",
         [](const support::Config& c) { return std::get<records::B0WellDataTableConfig>(c.as_variant()).apply_b0; }},
    };
    for (int row = 0; row < 3; ++row) {
        const Case& c = cases[static_cast<std::size_t>(row)];
        QObject* object = model->config_object_at(row);
        ASSERT_NE(object, nullptr);
        // The signal is known by name here, so it is looked up at run time. indexOfSignal wants
        // the full normalized signature, such as "subtract_changed(bool)", and returns -1 if there
        // is none.
        const int signal_index = object->metaObject()->indexOfSignal(
            QMetaObject::normalizedSignature((std::string(c.signal_name) + "(bool)").c_str()));
        ASSERT_GE(signal_index, 0) << c.signal_name;
        QSignalSpy spy(object, object->metaObject()->method(signal_index));
        log->clear();
        EXPECT_EQ(object->property(c.property), QVariant(false));
        ASSERT_TRUE(object->setProperty(c.property, true));
        // setProperty returns true for a writable property even when the value stays the same, so
        // the repeated write shows up in the counts below and not in this result.
        ASSERT_TRUE(object->setProperty(c.property, true));
        EXPECT_EQ(spy.count(), 1) << c.property;
        EXPECT_EQ(spy.at(0).at(0), QVariant(true));
        // The range covers the edited row alone: for row 1 the entry is "changed 1,0-1,0 []".
        const std::string changed = fmt::format("changed {},0-{},0 []", row, row);
        EXPECT_EQ(log->entries(), (support::Entries{changed, "mutated"}));
        EXPECT_EQ(object->property(c.property), QVariant(true));
        EXPECT_TRUE(c.stored_flag(*model->config_at(row)));
        // Going back to false is a change again, hence the second signal.
        ASSERT_TRUE(object->setProperty(c.property, false));
        EXPECT_EQ(spy.count(), 2) << c.property;
    }
}

TEST_F(ComponentListTest, StoringSettings)
{
    use(ComponentModel::Category::Known,
        {named_component("Std", support::Config{records::StandardDataTableConfig{"mg"}}), named_component("None", std::nullopt)});
    // Settings are compared by content: a separately built "mg" equals the stored one, so nothing
    // is stored or announced.
    EXPECT_FALSE(model->set_config_at(0, support::Config{records::StandardDataTableConfig{"mg"}}));
    // With two rows, 2 is just past the end and -1 lies before the start; both are refused without
    // a signal.
    EXPECT_FALSE(model->set_config_at(2, std::nullopt));
    EXPECT_FALSE(model->set_config_at(-1, std::nullopt));
    EXPECT_TRUE(log->entries().empty());

    EXPECT_TRUE(model->set_config_at(0, support::Config{records::StandardDataTableConfig{"g"}}));
    // Absent and absent: stored and announced all the same.
    EXPECT_TRUE(model->set_config_at(1, std::nullopt));
    EXPECT_EQ(log->entries(), (support::Entries{"changed 0,0-0,0 []", "mutated", "changed 1,0-1,0 []", "mutated"}));
    ASSERT_TRUE(model->config_at(0));
    EXPECT_EQ(std::get<records::StandardDataTableConfig>(model->config_at(0)->as_variant()).unit, "g");
    // An empty answer has two meanings, a row without settings here and a row that does not exist
    // below, and a caller cannot tell them apart from it.
    EXPECT_FALSE(model->config_at(1));
    EXPECT_FALSE(model->config_at(5));
}

// The category alone picks the table class: the component is of the same make in the three rounds.
TEST_F(ComponentListTest, TableModelsAreSharedUntilAReset)
{
    struct Case
    {
        ComponentModel::Category category;
        const char* table_class;
    };
    for (const auto& c : {Case{ComponentModel::Category::Known, "data::KnownWellDataTableModel"},
                          Case{ComponentModel::Category::Unknown, "data::UnknownWellDataTableModel"},
                          Case{ComponentModel::Category::Control, "data::ControlWellDataTableModel"}}) {
        use(c.category, {named_component("A", support::Config{records::SampleWellDataTableConfig{}})});
        QPointer<QObject> table = role(0, ComponentModel::TableRole).value<QObject*>();
        ASSERT_TRUE(table);
        EXPECT_STREQ(table->metaObject()->className(), c.table_class);
        // Without a parent, Qt's object tree will not delete the table. The list model has to do
        // so itself, on a reset and in its destructor, as the null pointers further down show.
        EXPECT_EQ(table->parent(), nullptr);
        EXPECT_EQ(model->table_model_at(0), table.data());
        QPointer<QObject> settings = model->config_object_at(0);
        ASSERT_TRUE(settings);

        // Each table edit, one component_mutated.
        log->clear();
        // Edits made through the table reach the list as component_mutated without a dataChanged
        // for the row, even when the edit is a new name.
        model->table_model_at(0)->append();
        model->table_model_at(0)->set_name(QStringLiteral("B"));
        EXPECT_EQ(log->entries(), (support::Entries{"mutated", "mutated"})) << c.table_class;

        log->clear();
        // The list is unchanged, yet the reset still drops the table model and the settings
        // object. Pointers obtained earlier are dead after this call and must be asked for again.
        model->notify_components_reset();
        EXPECT_EQ(log->entries(), (support::Entries{"reset", "mutated"}));
        EXPECT_TRUE(table.isNull());
        EXPECT_TRUE(settings.isNull());
        QPointer<QObject> fresh = model->table_model_at(0);
        ASSERT_TRUE(fresh);
        QPointer<QObject> fresh_settings = model->config_object_at(0);
        // Same order as in use(): what watches the model goes first. Deleting the model must then
        // take the new table and the new settings object with it.
        log.reset();
        tester.reset();
        model.reset();
        EXPECT_TRUE(fresh.isNull());
        EXPECT_TRUE(fresh_settings.isNull());
    }
}

// Every edit through the protocol's models ends in storable_data_changed.
TEST(ComponentModelsOverAProtocol, EveryEditIsStored)
{
    // One component per family, filled in before the models are fetched. The edits below reach
    // this state through the three list models, their tables and a settings object.
    auto protocol = orv::test::TestPlateProtocol::create();
    protocol->state.known = {support::make_known_component({{support::Cell{}}},
                                                           support::Config{records::StandardDataTableConfig{""}})};
    protocol->state.unknown = {support::make_unknown_component({{support::text_cell(""), support::number_cell(1.0)}})};
    protocol->state.control = {named_component("BK", support::Config{records::SubtractionWellDataTableConfig{}})};
    protocol->state.control[0]->label = "BK";
    // static_cast checks nothing at run time; it relies on the protocol handing out ComponentModel
    // objects here.
    auto* known = static_cast<ComponentModel*>(protocol->q_known_components_model());
    auto* unknown = static_cast<ComponentModel*>(protocol->q_unknown_components_model());
    auto* control = static_cast<ComponentModel*>(protocol->q_control_components_model());
    orv::test::ProtocolSignalJournal journal(*protocol);

    struct Case
    {
        const char* name;
        std::function<void()> edit;
        const char* family_signal;
    };
    // The edits build on one another and must keep their order: "settings" stores the B0 kind that
    // "settings object" then switches on, and "remove rows" takes away the row "paste" has filled.
    const std::vector<Case> cases = {
        {"name", [&] { known->setData(known->index(0, 0), QStringLiteral("Std"), ComponentModel::NameRole); },
         "known_components_changed()"},
        {"colour", [&] { unknown->setData(unknown->index(0, 0), QStringLiteral("blue"), ComponentModel::ColorRole); },
         "unknown_components_changed()"},
        {"settings", [&] { control->set_config_at(0, support::Config{records::B0WellDataTableConfig{}}); },
         "control_components_changed()"},
        {"settings object",
         [&] { control->config_object_at(0)->setProperty("applyB0", true); }, "control_components_changed()"},
        {"append", [&] { known->table_model_at(0)->append(); }, "known_components_changed()"},
        {"paste", [&] { unknown->table_model_at(0)->paste(0, 1, QStringLiteral("S1\t2")); },
         "unknown_components_changed()"},
        {"unit",
         [&] {
             auto* table = known->table_model_at(0);
             table->setData(table->index(0, 2), QStringLiteral("mg"), data::KnownWellDataTableModel::UnitRole);
         },
         "known_components_changed()"},
        {"table label", [&] { control->table_model_at(0)->set_label(QStringLiteral("B")); },
         "control_components_changed()"},
        {"remove rows", [&] { unknown->table_model_at(0)->remove_rows({0}); }, "unknown_components_changed()"},
        {"reset", [&] { known->notify_components_reset(); }, "known_components_changed()"},
    };
    for (const auto& c : cases) {
        journal.clear();
        c.edit();
        // Fatal on purpose of the next line, which calls back() and needs at least one entry.
        ASSERT_FALSE(journal.entries().empty()) << c.name;
        // The storing signal has to come last, so that whoever acts on it finds the family's own
        // signal already delivered.
        EXPECT_EQ(journal.entries().back(), "storable_data_changed()") << c.name;
        // At least one and not exactly one: an edit may announce its family more than once.
        EXPECT_GE(journal.count(c.family_signal), 1) << c.name;
    }
    // The signals alone would not prove that anything was stored, so the protocol's state is read
    // directly. The unknown table began with one row and the paste added none, so removing row 0
    // leaves it empty.
    EXPECT_EQ(protocol->state.known[0]->name, "Std");
    EXPECT_EQ(protocol->state.unknown[0]->table.items.size(), 0u);
    EXPECT_TRUE(std::get<records::B0WellDataTableConfig>(protocol->state.control[0]->config->as_variant()).apply_b0);
}

} // namespace welldata_component_tests
