/*
 * Builds components by hand and turns a model's signals into short texts that a test can compare
 * as one list. The make functions fill a component directly, without going through a model, so a
 * test can also start from rows that are too short or headers that do not fit. The caller owns the
 * component through the returned shared_ptr and can change it or let it go. The log connects
 * itself to a model on construction and must therefore exist before the edit under test.
 */
#pragma once

// Cells, components and a signal log for the tests of the well-data models.

#include "data/abstractwelldatatablemodel.h"

#include <QAbstractItemModel>
#include <QObject>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace orv::test::welldata {

using Component = data::AbstractWellDataTableModel::Component;
using Table = data::AbstractWellDataTableModel::Table;
using Cell = data::AbstractWellDataTableModel::Cell;
using Row = data::AbstractWellDataTableModel::Row;
using Config = orv::foundation::data::module::v1::WellDataTableConfig;

// Gives a cell that is present, even for NaN. An absent cell is written as Cell{}, and the models
// tell the two apart.
inline Cell number_cell(double value)
{
    return Table::Value{orv::foundation::data::v1::DoubleValue{value}};
}

inline Cell text_cell(std::string text)
{
    return Table::Value{orv::foundation::data::v1::StringValue{std::move(text)}};
}

// Rows are stored as given and not checked against the headers. The fixed name, label and colour
// are the values the tests expect to read back; without a config argument the component has none.
inline std::shared_ptr<Component> make_component(std::vector<std::string> headers, std::vector<Row> rows = {},
                                                 std::optional<Config> config = std::nullopt)
{
    auto component = std::make_shared<Component>();
    component->name = "Component";
    component->label = "C";
    component->color_hex = "#112233";
    component->config = std::move(config);
    component->table.headers = std::move(headers);
    component->table.items = std::move(rows);
    return component;
}

// Without a config this component has no place for a unit, so tests of the unit must pass one.
inline std::shared_ptr<Component> make_known_component(std::vector<Row> rows = {},
                                                       std::optional<Config> config = std::nullopt)
{
    return make_component({"concentration"}, std::move(rows), std::move(config));
}

inline std::shared_ptr<Component> make_unknown_component(std::vector<Row> rows = {})
{
    return make_component({"id", "dilution"}, std::move(rows),
                          Config{orv::foundation::data::module::v1::SampleWellDataTableConfig{}});
}

// Records a model's structure and data signals and the well-data signals, in
// the order they come, as short texts: "inserted 2-4", "removed 1-1",
// "changed 0,1-2,1 [257]", "reset", "headers 0-2", "mutated", "component data",
// "headers changed".
class ModelSignalLog
{
public:
    // The connections use m_context as receiver, so Qt cuts them when the log is destroyed and the
    // model may outlive it. The lambdas hold this, so the log must stay where it was built.
    explicit ModelSignalLog(QAbstractItemModel& model)
    {
        QObject::connect(&model, &QAbstractItemModel::rowsInserted, &m_context,
                         [this](const QModelIndex&, int first, int last) { add(fmt::format("inserted {}-{}", first, last)); });
        QObject::connect(&model, &QAbstractItemModel::rowsRemoved, &m_context,
                         [this](const QModelIndex&, int first, int last) { add(fmt::format("removed {}-{}", first, last)); });
        QObject::connect(&model, &QAbstractItemModel::dataChanged, &m_context,
                         [this](const QModelIndex& from, const QModelIndex& to, const QList<int>& roles) {
                             // The roles are joined as numbers; a signal sent without roles ends
                             // in "[]", as in "changed 0,2-0,2 []".
                             add(fmt::format("changed {},{}-{},{} [{}]", from.row(), from.column(), to.row(),
                                             to.column(), fmt::join(roles, ",")));
                         });
        QObject::connect(&model, &QAbstractItemModel::modelReset, &m_context, [this] { add("reset"); });
        QObject::connect(&model, &QAbstractItemModel::headerDataChanged, &m_context,
                         [this](Qt::Orientation, int first, int last) { add(fmt::format("headers {}-{}", first, last)); });
        // For a model of another class the cast gives null, and just the general item-model
        // signals are logged.
        if (auto* table = qobject_cast<data::AbstractWellDataTableModel*>(&model)) {
            using Model = data::AbstractWellDataTableModel;
            QObject::connect(table, &Model::component_mutated, &m_context, [this] { add("mutated"); });
            QObject::connect(table, &Model::component_data_changed, &m_context, [this] { add("component data"); });
            QObject::connect(table, &Model::headers_changed, &m_context, [this] { add("headers changed"); });
        }
    }

    // Adds an entry for a signal the constructor does not know.
    void add(std::string entry) { m_entries.push_back(std::move(entry)); }
    // Returns a reference to the live list, so later signals appear in it; copy it to keep a
    // state.
    const std::vector<std::string>& entries() const { return m_entries; }
    void clear() { m_entries.clear(); }

private:
    QObject m_context;
    std::vector<std::string> m_entries;
};

using Entries = std::vector<std::string>;

} // namespace orv::test::welldata
