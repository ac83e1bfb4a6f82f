// The fitting-parameter table over an accessor on a plain list.
#include "data/fittingparametermodel.h"

#include "data/fittingsparametersaccessor.h"
#include "scopedlanguage.h"
#include "signalwait.h"

#include <QAbstractItemModelTester>
#include <QLocale>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <vector>

namespace {

using data::FittingParameterModel;
using data::FittingsParametersAccessor;
using StoredParameter = orv::foundation::data::module::v2::FittingParameter;
using Type = StoredParameter::Type;
using Axis = StoredParameter::Axis;

// Without a number the value stays as default construction leaves it; the rows "future" and "note"
// start from that state.
StoredParameter stored(const char* name, Type type, Axis axis, std::optional<double> value)
{
    StoredParameter parameter;
    parameter.name = name;
    parameter.type = type;
    parameter.axis = axis;
    if (value)
        parameter.value = orv::foundation::data::v1::DoubleValue{*value};
    return parameter;
}

// The accessor's callable refers to the caller's list and copies nothing, so the list must outlive
// the accessor, and writes through the accessor land in it.
std::shared_ptr<FittingsParametersAccessor> accessor_over(FittingsParametersAccessor::ParameterList& list,
                                                          const char* measurement_unit,
                                                          const char* concentration_unit)
{
    return std::make_shared<FittingsParametersAccessor>(
        [&list]() -> std::optional<std::reference_wrapper<FittingsParametersAccessor::ParameterList>> {
            return std::ref(list);
        },
        measurement_unit, concentration_unit);
}

// Seven rows cover four types, five axes, a missing value and a text value. The members depend on
// their order of declaration: the accessor needs the list, the model the accessor, the tester the
// model, and destruction runs the other way round. Tests address rows by number, so a new row
// belongs at the end, and the expected counts change with it.
class FittingParameterModelTest : public ::testing::Test
{
protected:
    FittingParameterModelTest()
    {
        // A type number without an enumerator here; row 5 must report it as 2, the number of
        // Internal.
        owned[5].type = static_cast<Type>(7);
        // Row 6 holds text where a number is expected, which the model must treat like a missing
        // value.
        owned[6].value = orv::foundation::data::v1::StringValue{"text"};
    }

    QVariant cell(int row, int column, int role) const { return model.data(model.index(row, column), role); }

    // Comes first so that en_US is in force before the model is built; the expected decimal points
    // and English titles rest on it.
    orv::test::ScopedLanguage language{"en_US"};
    FittingsParametersAccessor::ParameterList owned{
        stored("top", Type::Base, Axis::YAxis, 1234.5),
        stored("ec50", Type::Derived, Axis::XAxis, 0.5),
        stored("variance", Type::Internal, Axis::XAxisSquare, 2),
        stored("residual", Type::Limit, Axis::YAxisSquare, 3),
        stored("slope", Type::Base, Axis::NoAxis, 0.25),
        stored("future", Type::Base, Axis::YAxis, std::nullopt),
        stored("note", Type::Derived, Axis::YAxis, std::nullopt),
    };
    // The fixture holds the strong pointer, while the model accepts a weak one; letting go of this
    // pointer is how the last test takes the accessor away.
    std::shared_ptr<FittingsParametersAccessor> accessor = accessor_over(owned, "OD", "mg/l");
    FittingParameterModel model{accessor};
    // Follows the model's signals throughout each test and aborts the run when the model breaks
    // the item-model contract, for example by changing its rows without announcing it.
    QAbstractItemModelTester tester{&model, QAbstractItemModelTester::FailureReportingMode::Fatal};
};

TEST_F(FittingParameterModelTest, RowsFollowTheAccessor)
{
    EXPECT_EQ(model.rowCount(), 7);
    EXPECT_EQ(model.columnCount(), 2);
    // A table has no child rows: any valid parent must give 0, or a tree view would descend into
    // the cells.
    EXPECT_EQ(model.rowCount(model.index(0, 0)), 0);
    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
    // Both whole-list writers, the one for math parameters here and the one for stored parameters
    // below, cause one reset each, also when the new list is empty.
    accessor->set_parameters({{.name = "a"}, {.name = "b"}, {.name = "c"}});
    EXPECT_EQ(resets.size(), 1);
    EXPECT_EQ(model.rowCount(), 3);
    EXPECT_EQ(cell(2, 0, Qt::DisplayRole), QVariant(QStringLiteral("c")));
    accessor->set_module_parameters({});
    EXPECT_EQ(resets.size(), 2);
    EXPECT_EQ(model.rowCount(), 0);
}

TEST_F(FittingParameterModelTest, AValueChangeAnnouncesItsRowWithTheValueRole)
{
    QSignalSpy changes(&model, &QAbstractItemModel::dataChanged);
    // Row 5 had no number and gets one; row 7 is one past the end, so its write is dropped and a
    // single signal remains.
    accessor->set_parameter_value(5, 1.0);
    accessor->set_parameter_value(7, 1.0);
    ASSERT_EQ(changes.size(), 1);
    // The announced range covers both columns of the row, although just the value has changed.
    EXPECT_EQ(changes.at(0).at(0).toModelIndex(), model.index(5, 0));
    EXPECT_EQ(changes.at(0).at(1).toModelIndex(), model.index(5, 1));
    EXPECT_EQ(changes.at(0).at(2).value<QList<int>>(), QList<int>{FittingParameterModel::ValueRole});
    EXPECT_EQ(cell(5, 1, Qt::DisplayRole), QVariant(QStringLiteral("1 OD")));
}

TEST_F(FittingParameterModelTest, ValuesShowThreeDigitsAndTheirAxisUnit)
{
    struct Case
    {
        int row;
        const char* text;
        double value;
    };
    // Three significant digits: 1234.5 has exponent 3, which reaches the precision, so it turns to
    // 1.23E+3, while 0.5 stays plain. The Y axis takes the measurement unit, the X axis the
    // concentration unit, and the squared axes add ². NoAxis gets neither unit nor blank.
    const std::vector<Case> cases{
        {0, "1.23E+3 OD", 1234.5}, {1, "0.5 mg/l", 0.5}, {2, "2 mg/l²", 2},
        {3, "3 OD²", 3},           {4, "0.25", 0.25},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        EXPECT_EQ(cell(c.row, 1, Qt::DisplayRole), QVariant(QString::fromUtf8(c.text)));
        // The column decides what these roles mean: here NameRole gives the formatted text and
        // ValueRole the raw number, while in column 0 both give the parameter's name.
        EXPECT_EQ(cell(c.row, 1, FittingParameterModel::NameRole), QVariant(QString::fromUtf8(c.text)));
        EXPECT_EQ(cell(c.row, 1, FittingParameterModel::ValueRole), QVariant(c.value));
        EXPECT_EQ(cell(c.row, 1, Qt::EditRole), QVariant(c.value));
    }
    EXPECT_EQ(cell(0, 0, Qt::DisplayRole), QVariant(QStringLiteral("top")));
    EXPECT_EQ(cell(0, 0, FittingParameterModel::ValueRole), QVariant(QStringLiteral("top")));

    // The number is formatted at the time of the call with the default locale, so the same model
    // answers with a decimal comma at once.
    QLocale::setDefault(QLocale(QStringLiteral("de_DE")));
    EXPECT_EQ(cell(0, 1, Qt::DisplayRole), QVariant(QStringLiteral("1,23E+3 OD")));
}

TEST_F(FittingParameterModelTest, EmptyUnitsStillLeaveTheBlank)
{
    // The blank belongs to the axis and not to the unit text, so it remains when the units are
    // empty: "2 " for the X axis and "2 ²" for its square.
    FittingsParametersAccessor::ParameterList list{stored("x", Type::Base, Axis::XAxis, 2),
                                                   stored("x2", Type::Base, Axis::XAxisSquare, 2)};
    const auto unitless = accessor_over(list, "", "");
    FittingParameterModel protocol_model{unitless};
    EXPECT_EQ(protocol_model.data(protocol_model.index(0, 1)), QVariant(QStringLiteral("2 ")));
    EXPECT_EQ(protocol_model.data(protocol_model.index(1, 1)), QVariant(QString::fromUtf8("2 ²")));
}

TEST_F(FittingParameterModelTest, ParametersWithoutANumberShowOnlyTheirName)
{
    // Row 5 has no value and row 6 has text. Both must give an invalid QVariant, since a 0 or a
    // lone unit would look like a real result.
    for (const int row : {5, 6}) {
        SCOPED_TRACE(row);
        for (const int role : {int(Qt::DisplayRole), int(Qt::EditRole), int(FittingParameterModel::NameRole),
                               int(FittingParameterModel::ValueRole)})
            EXPECT_FALSE(cell(row, 1, role).isValid());
    }
    EXPECT_EQ(cell(5, 0, Qt::DisplayRole), QVariant(QStringLiteral("future")));
    EXPECT_EQ(cell(6, 0, FittingParameterModel::NameRole), QVariant(QStringLiteral("note")));
}

TEST_F(FittingParameterModelTest, TypesBeyondLimitCountAsInternal)
{
    // One expected number per row, the same in both columns; the stored 7 of row 5 comes out as 2,
    // just like row 2.
    const std::vector<int> types{0, 1, 2, 3, 0, 2, 1};
    for (int row = 0; row < 7; ++row) {
        SCOPED_TRACE(row);
        EXPECT_EQ(cell(row, 0, FittingParameterModel::TypeRole), QVariant(types[row]));
        EXPECT_EQ(cell(row, 1, FittingParameterModel::TypeRole), QVariant(types[row]));
    }
}

TEST_F(FittingParameterModelTest, OtherItemRolesGiveNoValue)
{
    // A view that gets an invalid QVariant for these roles falls back on its own style, so the
    // model must not answer them with the cell's text.
    for (const int role : {Qt::DecorationRole, Qt::ToolTipRole, Qt::SizeHintRole, Qt::FontRole,
                           Qt::TextAlignmentRole, Qt::BackgroundRole, Qt::ForegroundRole, Qt::CheckStateRole}) {
        SCOPED_TRACE(role);
        EXPECT_FALSE(cell(0, 0, role).isValid());
        EXPECT_FALSE(cell(0, 1, role).isValid());
    }
}

TEST_F(FittingParameterModelTest, OnlyTheValueColumnTakesValues)
{
    EXPECT_FALSE(model.flags(model.index(0, 0)).testFlag(Qt::ItemIsEditable));
    EXPECT_TRUE(model.flags(model.index(0, 1)).testFlag(Qt::ItemIsEditable));

    QSignalSpy changes(&model, &QAbstractItemModel::dataChanged);
    // Four writes that must be refused: the name column, the edit role, the display role, and a
    // row past the end, for which index() gives an invalid index. EditRole can be read but not
    // written.
    EXPECT_FALSE(model.setData(model.index(1, 0), 9.0, FittingParameterModel::ValueRole));
    EXPECT_FALSE(model.setData(model.index(1, 1), 9.0, Qt::EditRole));
    EXPECT_FALSE(model.setData(model.index(1, 1), 9.0, Qt::DisplayRole));
    EXPECT_FALSE(model.setData(model.index(9, 1), 9.0, FittingParameterModel::ValueRole));
    EXPECT_EQ(changes.size(), 0);
    EXPECT_EQ(owned[1], stored("ec50", Type::Derived, Axis::XAxis, 0.5));

    EXPECT_TRUE(model.setData(model.index(1, 1), 4.5, FittingParameterModel::ValueRole));
    EXPECT_EQ(cell(1, 1, FittingParameterModel::ValueRole), QVariant(4.5));
    // Text is accepted if it converts to a number, as when a view passes on what was typed.
    EXPECT_TRUE(model.setData(model.index(1, 1), QStringLiteral("7.25"), FittingParameterModel::ValueRole));
    EXPECT_EQ(cell(1, 1, FittingParameterModel::ValueRole), QVariant(7.25));
    // A text that is no number means "no value": NaN, which the protocol check reports.
    EXPECT_TRUE(model.setData(model.index(1, 1), QStringLiteral("abc"), FittingParameterModel::ValueRole));
    // NaN never compares equal, not even to itself, hence isnan. It is displayed as no digits at
    // all, which leaves the blank and the unit.
    EXPECT_TRUE(std::isnan(cell(1, 1, FittingParameterModel::ValueRole).toDouble()));
    EXPECT_EQ(cell(1, 1, Qt::DisplayRole), QVariant(QStringLiteral(" mg/l")));
    // A number written into a text value replaces it.
    EXPECT_TRUE(model.setData(model.index(6, 1), 1.0, FittingParameterModel::ValueRole));
    EXPECT_EQ(cell(6, 1, Qt::DisplayRole), QVariant(QStringLiteral("1 OD")));
    // One signal for each accepted write: 4.5, "7.25", "abc" and the number on row 6.
    EXPECT_EQ(changes.size(), 4);
}

TEST_F(FittingParameterModelTest, TitlesFollowTheLanguage)
{
    const auto title = [this](int section, Qt::Orientation orientation = Qt::Horizontal,
                              int role = Qt::DisplayRole) { return model.headerData(section, orientation, role); };
    EXPECT_EQ(title(0), QVariant(QStringLiteral("Name")));
    EXPECT_EQ(title(1), QVariant(QStringLiteral("Value")));
    EXPECT_EQ(title(1, Qt::Horizontal, FittingParameterModel::NameRole), QVariant(QStringLiteral("Value")));
    // A section, orientation or role without a title gives an empty string and not an invalid
    // QVariant; the comparison tells the two apart.
    EXPECT_EQ(title(2), QVariant(QString()));
    EXPECT_EQ(title(0, Qt::Vertical), QVariant(QString()));
    EXPECT_EQ(title(0, Qt::Horizontal, Qt::ToolTipRole), QVariant(QString()));

    QSignalSpy headers(&model, &QAbstractItemModel::headerDataChanged);
    language.use("de_DE");
    // Must stop the test on failure, because the lines below read the first recorded signal.
    ASSERT_TRUE(orv::test::wait_for_count(headers));
    EXPECT_EQ(headers.at(0).at(0).value<Qt::Orientation>(), Qt::Horizontal);
    EXPECT_EQ(headers.at(0).at(1).toInt(), 0);
    EXPECT_EQ(headers.at(0).at(2).toInt(), 1);
    // "Name" is the same word in German, so it is "Wert" that proves the change of language.
    EXPECT_EQ(title(0), QVariant(QStringLiteral("Name")));
    EXPECT_EQ(title(1), QVariant(QStringLiteral("Wert")));
}

TEST_F(FittingParameterModelTest, RolesHaveTheirNames)
{
    const QHash<int, QByteArray> expected{{Qt::DisplayRole, "display"},
                                          {FittingParameterModel::NameRole, "name"},
                                          {FittingParameterModel::ValueRole, "value"},
                                          {FittingParameterModel::TypeRole, "type"}};
    EXPECT_EQ(model.roleNames(), expected);
    // The custom roles follow directly on Qt::UserRole, which is 256; fixed numbers make a
    // reordering of them fail.
    EXPECT_EQ(FittingParameterModel::NameRole, 257);
    EXPECT_EQ(FittingParameterModel::TypeRole, 259);
}

TEST_F(FittingParameterModelTest, AGoneAccessorLeavesNoRows)
{
    // Taken while the row still exists, so it stays formally valid afterwards; data() and
    // setData() have to notice for themselves that the accessor is gone.
    const QModelIndex value = model.index(0, 1);
    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
    accessor.reset();
    EXPECT_EQ(resets.size(), 1);
    EXPECT_EQ(model.rowCount(), 0);
    EXPECT_EQ(model.columnCount(), 2);
    EXPECT_FALSE(model.data(value).isValid());
    EXPECT_FALSE(model.data(value, FittingParameterModel::TypeRole).isValid());
    EXPECT_FALSE(model.setData(value, 1.0, FittingParameterModel::ValueRole));
    // The list outlives the accessor, so it can show that the refused write did not reach it.
    EXPECT_EQ(owned[0].value, stored("top", Type::Base, Axis::YAxis, 1234.5).value);

    // A model that never had an accessor has no rows but still gives its titles.
    FittingParameterModel orphan{std::weak_ptr<FittingsParametersAccessor>{}};
    EXPECT_EQ(orphan.rowCount(), 0);
    EXPECT_EQ(orphan.headerData(0, Qt::Horizontal), QVariant(QStringLiteral("Name")));
}

} // namespace
