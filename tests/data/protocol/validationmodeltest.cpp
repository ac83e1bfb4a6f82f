// The validation criteria model: one row per criterion with a live formula,
// rows following the protocol's announcements under Qt's model contract,
// edits written back into the criteria.
#include "protocolfixture.h"

#include "data/protocol/formula/formula.h"
#include "data/protocol/formula/formulavariabletablemodel.h"
#include "data/protocol/validationmodel.h"

#include <QAbstractItemModelTester>
#include <QCoreApplication>
#include <QJSEngine>
#include <QPointer>
#include <QSignalSpy>

#include <algorithm>

namespace protocol_test {
namespace {

using data::protocol::BaseProtocol;
using data::protocol::ValidationModel;
using data::protocol::formula::Formula;
using CriterionRecord = BaseProtocol::Criterion;

// Tests the list model that sits between a protocol's validation criteria and its views. An edit
// made through the model or through a row's Formula goes into the protocol, whose announcement
// then leads to the model's own Qt signals; changes made directly on the protocol arrive by the
// same announcements. Tests fill the state with store() first and build the model afterwards,
// since store() announces nothing that a finished model could follow. The journal shows what
// reached the protocol, signal spies show what reached the views, and a model tester watches the
// Qt contract.
CriterionRecord named_criterion(const std::string& name, const std::string& formula = "OD<2")
{
    CriterionRecord made;
    made.enabled = true;
    made.name = name;
    made.formula.text = formula;
    // Matches the flag that a new Formula starts with. If it were false, loading the criterion
    // into a row would change the formula and cause a write-back, and the tests that expect no
    // updates would fail.
    made.formula.use_blank_correction = true;
    return made;
}

class ValidationModelTest : public ProtocolTest
{
protected:
    void store(std::vector<CriterionRecord> criteria)
    {
        orv::foundation::data::module::v1::AssayValidation module;
        module.urn = "orv.test.protocol.assay_validation";
        module.criteria = std::move(criteria);
        protocol->state.common.assay_validations =
            std::vector<orv::foundation::data::module::v1::AssayValidation>{std::move(module)};
    }

    std::unique_ptr<ValidationModel> checked_model()
    {
        // The model receives a shared pointer to the base type, so it works on the same protocol
        // object that the fixture edits and observes.
        auto model = std::make_unique<ValidationModel>(std::shared_ptr<BaseProtocol>(protocol));
        // The tester checks the model as its signals arrive, and in Fatal mode a breach ends the
        // test program instead of being logged. It is kept in the fixture because it has to live
        // on after this function returns.
        tester = std::make_unique<QAbstractItemModelTester>(model.get(),
                                                            QAbstractItemModelTester::FailureReportingMode::Fatal);
        return model;
    }

    std::vector<QString> names(const ValidationModel& model)
    {
        std::vector<QString> texts;
        for (int row = 0; row < model.rowCount(); ++row)
            texts.push_back(model.data(model.index(row), ValidationModel::NameRole).toString());
        return texts;
    }

    // Returns the row's own object, not a copy, so editing it edits the row. The pointer is null
    // when data() has nothing for that row.
    Formula* formula_of(const ValidationModel& model, int row)
    {
        return model.data(model.index(row), ValidationModel::FormulaRole).value<Formula*>();
    }

    // Matches the start of the entry and so counts updates for whichever index they name.
    int updates() const
    {
        const auto& entries = journal->entries();
        return static_cast<int>(std::count_if(entries.begin(), entries.end(), [](const std::string& entry) {
            return entry.starts_with("validation_criteria_updated");
        }));
    }

    std::unique_ptr<QAbstractItemModelTester> tester;
};

TEST_F(ValidationModelTest, WithoutAProtocolItHasNoRowsAndRefusesChanges)
{
    ValidationModel model(nullptr);
    EXPECT_EQ(model.rowCount(), 0);
    EXPECT_FALSE(model.insertRows(0, 1));
    EXPECT_FALSE(model.removeRows(0, 1));
    // A model without rows gives an invalid index here, and data() has to answer that with an
    // invalid QVariant.
    EXPECT_FALSE(model.data(model.index(0), ValidationModel::NameRole).isValid());
}

TEST_F(ValidationModelTest, RowsShowTheCriteriaAndTheirFormulas)
{
    store({named_criterion("A", "OD<1"), named_criterion("B", "OD>0")});
    auto model = checked_model();
    // Building the model loads the formulas but must not write them back: merely showing a
    // protocol may not mark it as modified.
    EXPECT_TRUE(journal->entries().empty());
    EXPECT_EQ(names(*model), (std::vector<QString>{"A", "B"}));
    EXPECT_TRUE(model->data(model->index(0), ValidationModel::EnabledRole).toBool());
    ASSERT_NE(formula_of(*model, 1), nullptr);
    EXPECT_EQ(formula_of(*model, 1)->text(), "OD>0");
    EXPECT_NE(model->data(model->index(0), ValidationModel::FormulaVariablesRole)
                  .value<data::protocol::formula::FormulaVariableTableModel*>(),
              nullptr);
    EXPECT_FALSE(model->data(model->index(0), 300).isValid());
    EXPECT_FALSE(model->data(model->index(2), ValidationModel::NameRole).isValid());
    const auto roles = model->roleNames();
    EXPECT_EQ(roles.size(), 4);
    EXPECT_EQ(roles.value(Qt::DisplayRole), "name");
    // Qt::UserRole is 256, so the custom roles start one above it. The script test below passes
    // 258 and 259 as plain numbers, so these values are part of what scripts rely on.
    EXPECT_EQ(roles.value(257), "enabled");
    EXPECT_EQ(roles.value(258), "formula");
    EXPECT_EQ(roles.value(259), "formulaVariables");
}

// A script that reads a row's objects through data() must not take them over:
// the model owns them and the engine would delete them when it collects.
TEST_F(ValidationModelTest, ObjectsReadThroughDataFromAScriptStayTheModels)
{
    store({named_criterion("A")});
    auto model = checked_model();
    // A QPointer turns null when its object is destroyed, which lets the checks after the
    // collection notice a deletion without touching freed memory.
    QPointer<QObject> formula = formula_of(*model, 0);
    QPointer<QObject> variables =
        model->data(model->index(0), ValidationModel::FormulaVariablesRole).value<QObject*>();
    ASSERT_TRUE(formula && variables);

    QJSEngine engine;
    // Set before newQObject(), which would otherwise hand a parentless object to the engine, and
    // the engine could then delete what the unique_ptr owns.
    QJSEngine::setObjectOwnership(model.get(), QJSEngine::CppOwnership);
    engine.globalObject().setProperty("criteria", engine.newQObject(model.get()));
    // The script adds a string and a row count, which simply joins them. The result matters only
    // in that it is no error; the point is that both objects have passed through the engine.
    const QJSValue read = engine.evaluate("criteria.data(criteria.index(0, 0), 258).text + "
                                          "criteria.data(criteria.index(0, 0), 259).rowCount()");
    ASSERT_FALSE(read.isError()) << read.toString().toStdString();
    // Checked before collecting: an object the engine took over would be
    // deleted under the model's feet.
    ASSERT_EQ(QJSEngine::objectOwnership(formula), QJSEngine::CppOwnership);
    ASSERT_EQ(QJSEngine::objectOwnership(variables), QJSEngine::CppOwnership);
    engine.collectGarbage();
    // The engine may delete an object through deleteLater(). Sending the pending deletions now
    // makes such a loss visible to the next check.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    ASSERT_TRUE(formula && variables);
    EXPECT_EQ(formula_of(*model, 0)->text(), "OD<2");
}

TEST_F(ValidationModelTest, AnInsertAtTheEndAddsANewCriterion)
{
    for (const bool blank_correction : {true, false}) {
        // Each round gets a protocol of its own, so the criterion added in the first does not
        // count in the second.
        use(orv::test::TestProtocol::create());
        protocol->state.use_blank_correction = blank_correction;
        store({named_criterion("A")});
        auto model = checked_model();
        QSignalSpy inserted(model.get(), &QAbstractItemModel::rowsInserted);
        QSignalSpy changed(model.get(), &QAbstractItemModel::dataChanged);
        std::vector<std::string> order;
        // Both connections write to one list because the two spies count signals separately and
        // cannot show which came first.
        QObject::connect(model.get(), &QAbstractItemModel::rowsInserted, model.get(), [&] { order.push_back("ins"); });
        QObject::connect(model.get(), &QAbstractItemModel::dataChanged, model.get(), [&] { order.push_back("chg"); });

        EXPECT_TRUE(model->insertRows(model->rowCount(), 1));
        ASSERT_EQ(inserted.count(), 1);
        // The arguments of rowsInserted are parent, first and last; position 1 is the first new
        // row, here 1 behind the single stored one.
        EXPECT_EQ(inserted.at(0).at(1).toInt(), 1);
        const auto added = protocol->validation_criteria(1);
        ASSERT_TRUE(added);
        EXPECT_TRUE(added->enabled);
        EXPECT_TRUE(added->name.empty());
        EXPECT_TRUE(added->formula.text.empty());
        EXPECT_EQ(added->formula.use_blank_correction, blank_correction);
        EXPECT_FALSE(added->formula.id.is_nil());
        ASSERT_NE(formula_of(*model, 1), nullptr);
        EXPECT_TRUE(formula_of(*model, 1)->text().isEmpty());
        EXPECT_EQ(formula_of(*model, 1)->blank_auto_processing(), blank_correction);
        // Blank correction off: loading changes the formula's default flag,
        // which is written back after the insertion.
        EXPECT_EQ(updates(), blank_correction ? 0 : 1);
        EXPECT_EQ(changed.count(), blank_correction ? 0 : 1);
        // The insertion has to be complete before the write-back is reported: a dataChanged for a
        // row that views do not know yet would break the contract.
        const std::vector<std::string> expected_order =
            blank_correction ? std::vector<std::string>{"ins"} : std::vector<std::string>{"ins", "chg"};
        EXPECT_EQ(order, expected_order);
        // Drops the tester while its model still exists; the model goes at the end of the round.
        tester.reset();
    }
}

TEST_F(ValidationModelTest, InsertsAndRemovalsAnywhereKeepTheModelContract)
{
    // With blank correction on, the inserted rows match the default of a new formula and cause no
    // write-back of their own.
    protocol->state.use_blank_correction = true;
    store({named_criterion("A"), named_criterion("B"), named_criterion("C")});
    auto model = checked_model();
    std::vector<QString> seen;
    // At this signal the rows must still be complete and readable. Each removal overwrites the
    // list, so it has to be checked before the next one.
    QObject::connect(model.get(), &QAbstractItemModel::rowsAboutToBeRemoved, model.get(), [&] { seen = names(*model); });

    EXPECT_TRUE(model->insertRows(0, 1));
    // The names are now "", A, B, C, so two rows at index 2 go between A and B.
    EXPECT_TRUE(model->insertRows(2, 2));
    EXPECT_TRUE(model->insertRows(model->rowCount(), 1));
    EXPECT_EQ(names(*model), (std::vector<QString>{"", "A", "", "", "B", "C", ""}));
    EXPECT_TRUE(model->setData(model->index(2), "X", ValidationModel::NameRole));
    EXPECT_TRUE(model->removeRows(6, 1));
    EXPECT_EQ(seen, (std::vector<QString>{"", "A", "X", "", "B", "C", ""}));
    EXPECT_TRUE(model->removeRows(0, 1));
    // A, X, "", B, C are left at this point; rows 1 and 2 are X and the unnamed one.
    EXPECT_TRUE(model->removeRows(1, 2));
    EXPECT_EQ(names(*model), (std::vector<QString>{"A", "B", "C"}));
    // The number in the message is the row, not how many were removed. The calls for rows 6 and 0
    // log those rows, and the last call logs row 1 twice, since it removes one row at a time and
    // the next moves up into its place.
    EXPECT_EQ(log->count(spdlog::level::debug, "ValidationModel criteria removed: 1"), 2);
    EXPECT_EQ(model->rowCount(), 3);
}

TEST_F(ValidationModelTest, RemovingSeveralRowsLeavesTheFirst)
{
    store({named_criterion("A"), named_criterion("B"), named_criterion("C")});
    auto model = checked_model();
    EXPECT_TRUE(model->removeRows(1, 2));
    EXPECT_EQ(names(*model), (std::vector<QString>{"A"}));
    // B leaves from row 1, C moves up and leaves from row 1 as well, which gives the same message
    // twice.
    EXPECT_EQ(log->count(spdlog::level::debug, "ValidationModel criteria removed: 1"), 2);
    // Negative rows have to be refused as they are; converted to an unsigned index they would
    // become a huge one.
    EXPECT_FALSE(model->removeRows(-1, 1));
    EXPECT_FALSE(model->insertRows(-1, 1));
}

TEST_F(ValidationModelTest, AFormulaEditIsWrittenBackOnce)
{
    store({named_criterion("A", "OD<1")});
    auto model = checked_model();
    QSignalSpy changed(model.get(), &QAbstractItemModel::dataChanged);
    formula_of(*model, 0)->set_text("OD < 5");
    // The text is stored without the spaces that were typed, so the stored formula can differ from
    // the string that was set.
    EXPECT_EQ(protocol->validation_criteria(0)->formula.text, "OD<5");
    // Exactly one: the announcement of the update comes back to the model and must not start
    // another write.
    EXPECT_EQ(updates(), 1);
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.at(0).at(0).value<QModelIndex>().row(), 0);
}

TEST_F(ValidationModelTest, SetDataWritesNameAndEnabledOnly)
{
    store({named_criterion("A")});
    auto model = checked_model();
    QSignalSpy changed(model.get(), &QAbstractItemModel::dataChanged);
    // The formula role cannot be replaced through setData(); a formula is changed through the
    // object the row hands out.
    EXPECT_FALSE(model->setData(model->index(0), QVariant::fromValue<Formula*>(nullptr), ValidationModel::FormulaRole));
    EXPECT_FALSE(model->setData(model->index(1), "x", ValidationModel::NameRole));
    EXPECT_EQ(updates(), 0);
    EXPECT_TRUE(model->setData(model->index(0), false, ValidationModel::EnabledRole));
    EXPECT_TRUE(model->setData(model->index(0), "Ä", ValidationModel::NameRole));
    EXPECT_FALSE(protocol->validation_criteria(0)->enabled);
    // A character outside ASCII shows that the name keeps its UTF-8 form on the way from QString
    // to std::string.
    EXPECT_EQ(protocol->validation_criteria(0)->name, "Ä");
    EXPECT_EQ(changed.count(), 2);
}

TEST_F(ValidationModelTest, APaddedAddFromCodeResetsAndAnInsertBeyondTheEndIsRefused)
{
    store({named_criterion("A")});
    auto model = checked_model();
    QSignalSpy reset(model.get(), &QAbstractItemModel::modelReset);
    // Row 3 would leave a gap behind the single row. The protocol would pad it, but the model
    // refuses, since its caller asked for one row and would get three.
    EXPECT_FALSE(model->insertRows(3, 1));
    EXPECT_EQ(log->count(spdlog::level::err, "Nothing added!"), 1);
    EXPECT_EQ(protocol->validation_criteria_count(), 1);

    protocol->add_validation_criteria(3, named_criterion("D"));
    // Rows 1 to 3 are new but only index 3 is announced, which does not fit an insertion of one
    // row, so the model starts over with a reset.
    EXPECT_EQ(reset.count(), 1);
    EXPECT_EQ(model->rowCount(), 4);
    EXPECT_EQ(model->data(model->index(3), ValidationModel::NameRole).toString(), "D");
    // Row 2 is padding, and it needs a live formula just like the row that was asked for.
    ASSERT_NE(formula_of(*model, 2), nullptr);
}

} // namespace
} // namespace protocol_test
