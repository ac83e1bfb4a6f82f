/*
 * Presents a protocol's standards as a table of three columns that the views can edit. Reads go
 * straight to the protocol, and the row count drops to zero outside a regression, which keeps the
 * other operations away from the standards there. Adding and removing rows wraps the protocol call
 * between Qt's begin and end calls, so the views learn of the change in the order Qt requires.
 * Resets and language changes arrive as signals and only tell the views to read again.
 */
#include "data/protocol/standardsmodel.h"

#include "data/protocol/pimrose/pimroseprotocol.h"
#include "utility/languagechange.h"

#include <fmt/format.h>

#include <QtGlobal>

#include <algorithm>
#include <cmath>
#include <limits>

namespace data::protocol {

namespace {

constexpr int standards_model_column_count = 3;

} // namespace

StandardsModel::StandardsModel(pimrose::PimroseProtocol& protocol, QObject* parent)
    : QAbstractTableModel(parent), m_protocol(&protocol)
{
    // Nothing is cached, so the empty begin and end pair is enough to make the views fetch
    // everything again.
    const auto reset = [this] {
        beginResetModel();
        endResetModel();
    };
    connect(m_protocol, &pimrose::PimroseProtocol::standards_reset, this, reset);
    // Leaving a regression takes the standards with it.
    connect(m_protocol, &BaseProtocol::analysis_changed, this, reset);
    // headerData looks the titles up at each call, so a language change only has to announce
    // sections 0 to 2.
    utility::on_language_change(
        this, [this] { emit headerDataChanged(Qt::Horizontal, 0, columnCount() - 1); });
}

StandardsModel::~StandardsModel() = default;

bool StandardsModel::has_standards() const
{
    return m_protocol->analysis() == Analysis::Regression;
}

int StandardsModel::rowCount(const QModelIndex& parent) const
{
    // A valid parent means a cell, and cells of a table have no children. The bounds checks in
    // data, setData and remove build on this count.
    if (parent.isValid() || !has_standards())
        return 0;
    return static_cast<int>(m_protocol->standards().size());
}

int StandardsModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : standards_model_column_count;
}

QVariant StandardsModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= columnCount())
        return {};
    // The custom roles are numbered in column order, so column 0 gives NameRole, column 1
    // ValueRole and column 2 UnitRole. Changing the order of either breaks this sum.
    if (role == Qt::DisplayRole)
        role = NameRole + index.column();
    switch (role) {
    case NameRole:
        return QString::fromStdString(m_protocol->standards()[static_cast<std::size_t>(index.row())].name);
    case ValueRole:
        return QVariant::fromValue(m_protocol->standards()[static_cast<std::size_t>(index.row())].concentration);
    case UnitRole: return m_protocol->q_evaluation_unit();
    default: return {};
    }
}

bool StandardsModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid() || index.row() >= rowCount())
        return false;
    // The unit belongs to the protocol, not to one standard, so writing it through any row
    // announces the whole table as changed.
    if (role == UnitRole) {
        m_protocol->q_set_evaluation_unit(value.toString());
        emit dataChanged(this->index(0, 0), this->index(rowCount() - 1, columnCount() - 1), {UnitRole});
        return true;
    }
    if (role != ValueRole)
        return false;
    // A failed toFloat returns 0, which would pass for a real concentration; the flag tells the
    // two apart.
    bool converted = false;
    float concentration = value.toFloat(&converted);
    if (!converted)
        concentration = std::numeric_limits<float>::quiet_NaN();
    const auto row = static_cast<std::size_t>(index.row());
    // The edit works on a copy and hands the whole standard back, so its name and variable stay as
    // they are.
    data::KnownLabel standard = m_protocol->standards()[row];
    // NaN differs from everything, itself included.
    if (standard.concentration != concentration) {
        standard.concentration = concentration;
        m_protocol->update_standard(row, standard);
        emit dataChanged(index, index, {ValueRole});
    }
    return true;
}

QVariant StandardsModel::headerData(int section, Qt::Orientation orientation, int /*role*/) const
{
    if (orientation == Qt::Horizontal) {
        switch (section) {
        case 0: return qtTrId("column-standard-id");
        case 1: return qtTrId("column-standard-concentration");
        case 2: return qtTrId("column-standard-unit");
        default: break;
        }
    }
    return QVariant(QString());
}

QHash<int, QByteArray> StandardsModel::roleNames() const
{
    return {{Qt::DisplayRole, "display"}, {NameRole, "name"}, {ValueRole, "value"}, {UnitRole, "unit"}};
}

void StandardsModel::append()
{
    if (!has_standards())
        return;
    // The new row goes to the end, so its number is the count before the protocol grows; with 2
    // standards, row 2 is announced.
    const int row = rowCount();
    beginInsertRows(QModelIndex(), row, row);
    const auto standards = m_protocol->standards();
    // Numbered from the count on, past every number whose name or variable a
    // standard already carries: after a removal the count alone repeats one,
    // and formulas reach a standard by its variable.
    const auto taken = [&standards](const data::KnownLabel& candidate) {
        return std::ranges::any_of(standards, [&candidate](const data::KnownLabel& standard) {
            return standard.name == candidate.name || standard.short_name == candidate.short_name;
        });
    };
    data::KnownLabel standard;
    // Suppose ST_0, ST_1 and ST_2 exist and the first is removed. The count is then 2, which gives
    // #3 and ST_2, but those are taken, so the loop goes on to #4 and ST_3. The shown number is
    // one above the variable's.
    for (std::size_t number = standards.size();; ++number) {
        standard.name =
            QStringLiteral("%1 #%2").arg(qtTrId("well-label-standard"), QString::number(number + 1)).toStdString();
        standard.short_name = fmt::format("ST_{}", number);
        if (!taken(standard))
            break;
    }
    standard.concentration = 1.0F;
    m_protocol->add_new_standard(standard);
    endInsertRows();
}

void StandardsModel::pop()
{
    if (!has_standards())
        return;
    // An empty table has no last row: rows - 1 would announce row -1.
    const int rows = rowCount();
    if (rows < 1)
        return;
    beginRemoveRows(QModelIndex(), rows - 1, rows - 1);
    m_protocol->remove_last_standard();
    endRemoveRows();
}

void StandardsModel::remove(int row)
{
    // The range is checked before the announcement and before the cast, since a negative row would
    // turn into a huge index.
    if (!has_standards() || row < 0 || row >= rowCount())
        return;
    beginRemoveRows(QModelIndex(), row, row);
    m_protocol->remove_standard(static_cast<std::size_t>(row));
    endRemoveRows();
}

} // namespace data::protocol
