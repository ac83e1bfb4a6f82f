/*
 * Presents one component's table to the views while holding it only through a weak pointer, which
 * the methods lock for the length of a call and answer emptily when that fails. Name, label and
 * colour belong to the whole component and are reached by role, whereas table cells are found by
 * header text. Single-row removals funnel into remove_rows, and paste grows the table through
 * ensure_rows before handing each cell to the virtual setData, where a derived class can take the
 * column roles. Edits change the component first and then emit component_mutated, with row changes
 * wrapped in the begin and end calls Qt requires.
 */
#include "data/abstractwelldatatablemodel.h"

#include "data/resulttablehelpers.h"
#include "utility/languagechange.h"

#include <QLocale>
#include <QRegularExpression>

#include <algorithm>
#include <functional>
#include <limits>

namespace data {

namespace detail {

struct AbstractWellDataTableModelPrivate
{
    using Component = AbstractWellDataTableModel::Component;

    std::weak_ptr<Component> component;

    // The text field behind a base role, or null for any other role.
    static std::string Component::*text_field_of(int role)
    {
        // A pointer to member lets data and setData share one lookup. Display and edit roles have
        // no entry: data maps the display role to the name beforehand, while setData refuses both.
        switch (role) {
        case AbstractWellDataTableModel::NameRole: return &Component::name;
        case AbstractWellDataTableModel::LabelRole: return &Component::label;
        case AbstractWellDataTableModel::ColorRole: return &Component::color_hex;
        default: return nullptr;
        }
    }

    // Pasted text breaks into lines at every run of line ends.
    static const QRegularExpression& paste_line_breaks()
    {
        // Compiled once and reused. Because a run counts as one break, "a\r\n\r\nb" gives the two
        // lines "a" and "b", and blank lines take up no row.
        static const QRegularExpression pattern(QStringLiteral("[\n\r]+"));
        return pattern;
    }
};

} // namespace detail

AbstractWellDataTableModel::AbstractWellDataTableModel(std::weak_ptr<Component> component, QObject* parent)
    : QAbstractTableModel(parent),
      d(std::make_unique<detail::AbstractWellDataTableModelPrivate>(
          detail::AbstractWellDataTableModelPrivate{std::move(component)}))
{
    // The headers are translated when asked for: a new language makes the
    // views ask again.
    utility::on_language_change(this, [this] {
        // Without columns the last section would be -1, which is no valid range to announce.
        if (const int columns = columnCount(); columns >= 1)
            emit headerDataChanged(Qt::Horizontal, 0, columns - 1);
    });
}

// Defined here because the private struct is only declared in the header, and unique_ptr needs the
// complete type to delete it.
AbstractWellDataTableModel::~AbstractWellDataTableModel() = default;

std::shared_ptr<AbstractWellDataTableModel::Component> AbstractWellDataTableModel::locked_component() const
{
    return d->component.lock();
}

bool AbstractWellDataTableModel::is_usable(const QModelIndex& index) const
{
    // A valid index has no negative row, so only the upper bound is tested; this catches an index
    // kept from before rows were removed. The column is not checked.
    return index.isValid() && index.model() == this && index.row() < rowCount();
}

std::optional<double> AbstractWellDataTableModel::number_of(const QVariant& value)
{
    bool converted = false;
    // The locale goes first and the C reading is only a fallback. With a German default locale
    // "1.234" is therefore 1234, while "2.5" fails as German grouping and is then read as 2.5.
    if (value.metaType() == QMetaType::fromType<QString>()) {
        const double number = QLocale().toDouble(value.toString(), &converted);
        if (converted)
            return number;
    }
    const double number = value.toDouble(&converted);
    return converted ? std::optional<double>(number) : std::nullopt;
}

AbstractWellDataTableModel::Cell AbstractWellDataTableModel::number_cell(const QVariant& value)
{
    return Table::Value{
        orv::foundation::data::v1::DoubleValue{number_of(value).value_or(std::numeric_limits<double>::quiet_NaN())}};
}

int AbstractWellDataTableModel::rowCount(const QModelIndex& parent) const
{
    // A flat table has no children, so a valid parent has no rows.
    const auto entry = locked_component();
    if (parent.isValid() || !entry)
        return 0;
    return static_cast<int>(entry->table.items.size());
}

QVariant AbstractWellDataTableModel::data(const QModelIndex& index, int role) const
{
    const auto entry = locked_component();
    if (!entry || !is_usable(index))
        return {};
    if (role == Qt::DisplayRole)
        role = NameRole;
    // The index's column plays no part: for these roles each column of a row gives the same text.
    const auto field = detail::AbstractWellDataTableModelPrivate::text_field_of(role);
    if (!field)
        return {};
    return QString::fromStdString((*entry).*field);
}

bool AbstractWellDataTableModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    const auto entry = locked_component();
    const auto field = detail::AbstractWellDataTableModelPrivate::text_field_of(role);
    if (!entry || !field || !is_usable(index))
        return false;
    std::string text = value.toString().toStdString();
    // An equal text returns before any signal, so writing back an unchanged value does not mark
    // the component as changed.
    if ((*entry).*field == text)
        return false;
    (*entry).*field = std::move(text);
    emit component_mutated();
    emit component_data_changed();
    return true;
}

QHash<int, QByteArray> AbstractWellDataTableModel::roleNames() const
{
    auto names = QAbstractTableModel::roleNames();
    names.insert(NameRole, "name");
    names.insert(LabelRole, "label");
    names.insert(ColorRole, "color");
    return names;
}

QString AbstractWellDataTableModel::name() const
{
    const auto entry = locked_component();
    return entry ? QString::fromStdString(entry->name) : QString();
}

QString AbstractWellDataTableModel::label() const
{
    const auto entry = locked_component();
    return entry ? QString::fromStdString(entry->label) : QString();
}

QString AbstractWellDataTableModel::color() const
{
    const auto entry = locked_component();
    return entry ? QString::fromStdString(entry->color_hex) : QString();
}

const AbstractWellDataTableModel::Component* AbstractWellDataTableModel::component() const
{
    // The protocol keeps the component alive beyond this call: the models
    // live on the main thread, where components are only dropped between calls.
    return locked_component().get();
}

AbstractWellDataTableModel::Component* AbstractWellDataTableModel::mutable_component()
{
    // The lock ends with this statement, so the caller gets a plain pointer to use briefly and not
    // to store. Writes through it emit nothing; the caller has to announce them.
    return locked_component().get();
}

const AbstractWellDataTableModel::Table* AbstractWellDataTableModel::table() const
{
    const Component* entry = component();
    return entry ? &entry->table : nullptr;
}

AbstractWellDataTableModel::Table* AbstractWellDataTableModel::mutable_table()
{
    Component* entry = mutable_component();
    return entry ? &entry->table : nullptr;
}

bool AbstractWellDataTableModel::is_default_row(int row) const
{
    const auto entry = locked_component();
    if (!entry || row < 0 || row >= static_cast<int>(entry->table.items.size()))
        return false;
    const Row expected = default_row();
    const Row& stored = entry->table.items[static_cast<std::size_t>(row)];
    // Must come before std::equal, which takes its length from the stored row alone and would read
    // past the end of a shorter default row.
    if (stored.size() != expected.size())
        return false;
    return std::equal(stored.begin(), stored.end(), expected.begin(),
                      [](const Cell& left, const Cell& right) { return to_qvariant(left) == to_qvariant(right); });
}

std::optional<std::size_t> AbstractWellDataTableModel::column_index(const Table& table, const std::string& header)
{
    const auto found = std::find(table.headers.begin(), table.headers.end(), header);
    if (found == table.headers.end())
        return std::nullopt;
    // This counts table columns from 0; the view column is one higher.
    return static_cast<std::size_t>(found - table.headers.begin());
}

std::optional<QVariant> AbstractWellDataTableModel::table_value(const QModelIndex& index,
                                                                const std::string& header) const
{
    const auto entry = locked_component();
    if (!entry || !is_usable(index))
        return std::nullopt;
    const auto position = column_index(entry->table, header);
    const Row& row = entry->table.items[static_cast<std::size_t>(index.row())];
    // Rows may be shorter than the header list: a header at position 3 has no cell in a row of
    // three.
    if (!position || *position >= row.size())
        return std::nullopt;
    return to_qvariant(row[*position]);
}

bool AbstractWellDataTableModel::set_table_value(const QModelIndex& index, const std::string& header, Cell cell)
{
    const auto entry = locked_component();
    if (!entry || !is_usable(index))
        return false;
    const auto position = column_index(entry->table, header);
    Row& row = entry->table.items[static_cast<std::size_t>(index.row())];
    if (!position || *position >= row.size())
        return false;
    row[*position] = std::move(cell);
    // Position 2 in the table is view column 3, since view column 0 stands for the component. The
    // empty role list below tells views that any role may have changed.
    const QModelIndex written = this->index(index.row(), static_cast<int>(*position) + 1);
    emit dataChanged(written, written, {});
    emit component_mutated();
    return true;
}

void AbstractWellDataTableModel::append()
{
    const auto entry = locked_component();
    if (!entry)
        return;
    // First and last inserted row are the same, one past the current end. The max_rows limit is
    // not applied here.
    const int end = static_cast<int>(entry->table.items.size());
    beginInsertRows(QModelIndex(), end, end);
    entry->table.items.push_back(default_row());
    endInsertRows();
    emit component_mutated();
}

void AbstractWellDataTableModel::pop()
{
    if (const int rows = rowCount(); rows >= 1)
        remove(rows - 1);
}

void AbstractWellDataTableModel::remove(int row)
{
    remove_rows({row});
}

void AbstractWellDataTableModel::ensure_rows(int count)
{
    const auto entry = locked_component();
    if (!entry)
        return;
    // With 3 rows, a count of 5 inserts rows 3 to 4, and a count of 12,000 stops at 10,000.
    // Negative counts and tables already larger than the limit leave at the next check, so nothing
    // is ever cut.
    const int wanted = std::min(count, max_rows);
    const int present = static_cast<int>(entry->table.items.size());
    if (wanted <= present)
        return;
    beginInsertRows(QModelIndex(), present, wanted - 1);
    // default_row() is called once and its result copied into each new row.
    entry->table.items.resize(static_cast<std::size_t>(wanted), default_row());
    endInsertRows();
    emit component_mutated();
}

void AbstractWellDataTableModel::remove_rows(std::vector<int> rows)
{
    const auto entry = locked_component();
    if (rows.empty() || !entry)
        return;
    // Highest first, so an erase does not shift rows still to be removed. For {1, 3, 1} row 3
    // goes, then row 1; in rising order, index 3 would by then hold the former row 4.
    std::sort(rows.begin(), rows.end(), std::greater<>());
    // Needs the sorted order to find duplicates. A second 1 would otherwise remove the row that
    // had moved up into its place.
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    auto& items = entry->table.items;
    bool removed = false;
    for (const int row : rows) {
        // Checked against the table as it shrinks.
        if (row < 0 || row >= static_cast<int>(items.size()))
            continue;
        // The rows need not be adjacent, so each gets its own begin and end pair around the erase.
        beginRemoveRows(QModelIndex(), row, row);
        items.erase(items.begin() + row);
        endRemoveRows();
        removed = true;
    }
    // One signal covers the whole batch, and none is sent if no listed row existed.
    if (removed)
        emit component_mutated();
}

void AbstractWellDataTableModel::set_text_field(std::string Component::*field, int role, const QString& text)
{
    const auto entry = locked_component();
    if (!entry)
        return;
    std::string stored = text.toStdString();
    if ((*entry).*field == stored)
        return;
    (*entry).*field = std::move(stored);
    emit component_mutated();
    const int rows = rowCount();
    const int columns = columnCount();
    // All cells show the field under this role, so the whole table is announced. An empty table
    // has no corner indexes to name, but the property signal below is still sent.
    if (rows >= 1 && columns >= 1)
        emit dataChanged(index(0, 0), index(rows - 1, columns - 1), {role});
    emit component_data_changed();
}

void AbstractWellDataTableModel::set_name(const QString& name)
{
    set_text_field(&Component::name, NameRole, name);
}

void AbstractWellDataTableModel::set_label(const QString& label)
{
    set_text_field(&Component::label, LabelRole, label);
}

void AbstractWellDataTableModel::set_color(const QString& color)
{
    set_text_field(&Component::color_hex, ColorRole, color);
}

void AbstractWellDataTableModel::notify_components_reset()
{
    // The pair encloses no change because the component has already been altered by the caller; it
    // makes views drop their indexes and read again. component_mutated is not emitted, as the
    // model itself edited nothing.
    beginResetModel();
    endResetModel();
    emit headers_changed();
    emit component_data_changed();
}

void AbstractWellDataTableModel::paste(int row, int column, const QString& text)
{
    // Trimming keeps a final line end from adding a row. Empty text still yields one line with one
    // empty cell.
    const QStringList lines =
        text.trimmed().split(detail::AbstractWellDataTableModelPrivate::paste_line_breaks(), Qt::KeepEmptyParts);
    // Counted in 64 bits: the row comes from the views as any int. Rows past
    // the table that ensure_rows would not make are refused as a whole.
    const qint64 end = qint64{row} + lines.size();
    // One line at row 9,999 ends at 10,000 and is accepted; two lines are refused unless the table
    // already reaches that far. Passing this check also guarantees that end fits an int.
    if (row < 0 || end > std::max<qint64>(rowCount(), max_rows))
        return;
    ensure_rows(static_cast<int>(end));
    for (qsizetype line = 0; line < lines.size(); ++line) {
        // Column 0 serves for the whole line, because the role and not the index selects the
        // field.
        const QModelIndex target = index(row + static_cast<int>(line), 0);
        const QStringList cells = lines[line].split(QLatin1Char('\t'), Qt::KeepEmptyParts);
        for (qsizetype cell = 0; cell < cells.size(); ++cell) {
            // Pasting "1\t2" at column 2 gives roles 261 and 262, while column 0 gives 259, the
            // colour. The sum is made in 64 bits so that a huge column cannot overflow; later
            // cells only have higher roles, hence the break.
            const qint64 role = qint64{column} + ColorRole + cell;
            if (role > std::numeric_limits<int>::max())
                break;
            // The result is ignored, so a refused cell does not stop the rest. Each accepted cell
            // sends its own signals.
            setData(target, QVariant(cells[cell].trimmed()), static_cast<int>(role));
        }
    }
}

} // namespace data
