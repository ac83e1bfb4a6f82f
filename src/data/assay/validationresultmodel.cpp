/*
 * Shows an assay's validation results as a Qt table model and as CSV, and offers the views a
 * formula object and a variable table per row. ValidationResultModelPrivate::reload() copies rows
 * and header from the assay inside a model reset, looks up the four columns it needs by key and
 * then builds the formula objects. It runs on construction, when the validation result changes and
 * when the language changes. `entries` runs parallel to `rows`, so both must be replaced within
 * the same reset. The model's overrides read this copy through cell(), entry() and column_is(),
 * which check their bounds.
 */
#include "data/assay/validationresultmodel.h"

#include "data/assay/baseassay.h"
#include "data/csvoptions.h"
#include "data/protocol/baseprotocol.h"
#include "data/protocol/formula/formula.h"
#include "data/protocol/formula/formulavariabletablemodel.h"
#include "foundation/logging/logger.h"
#include "logcategories.h"
#include "utility/languagechange.h"

#include <QQmlEngine>
#include <QStringList>

#include <algorithm>
#include <array>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace data::assay {

namespace detail {

namespace validation_model_detail {

using data::protocol::formula::Formula;
using data::protocol::formula::FormulaVariableTableModel;

// The formula popup's objects of one row; both empty for a row that lacks
// the formula or blank correction cell.
struct ValidationFormulaEntry
{
    // Handed to the variable model as well, so it has to be created first.
    std::shared_ptr<Formula> formula;
    std::shared_ptr<FormulaVariableTableModel> variables;
};

// The views reach these objects by plain pointer: QML never owns them, and
// one that a reload replaces goes only once control is back in the event
// loop, so an open popup never holds a deleted object.
template <typename Object, typename... Arguments>
std::shared_ptr<Object> make_view_object(Arguments&&... arguments)
{
    // The deleter runs when the last shared pointer goes, for example on entries.clear(). It posts
    // the deletion to the event loop instead of deleting at once, so make_shared, which takes no
    // deleter, would not do here.
    std::shared_ptr<Object> made(new Object(std::forward<Arguments>(arguments)...),
                                 [](Object* object) { object->deleteLater(); });
    QQmlEngine::setObjectOwnership(made.get(), QQmlEngine::CppOwnership);
    return made;
}

// Finds the first column with this exact key; a duplicate further right is ignored.
std::optional<std::size_t> column_of(const std::vector<std::string>& header, const char* name)
{
    const auto found = std::find(header.begin(), header.end(), name);
    if (found == header.end())
        return std::nullopt;
    return static_cast<std::size_t>(found - header.begin());
}

// The stored words are matched exactly, in lower case. An unknown word gives an empty text here,
// whereas status() reports Warning for it.
QString status_text(const std::string& word)
{
    if (word == "pass")
        return qtTrId("validation-result-pass");
    if (word == "fail")
        return qtTrId("validation-result-fail");
    if (word == "warning")
        return qtTrId("validation-result-warning");
    return {};
}

QString blank_correction_text(const std::string& word)
{
    if (word == "on")
        return qtTrId("validation-blank-status-on");
    if (word == "off")
        return qtTrId("validation-blank-status-off");
    return {};
}

} // namespace validation_model_detail

// Holds the copied table and the formula objects made from it. The owning model outlives it, and
// the connections use that model as their context.
class ValidationResultModelPrivate
{
public:
    using Entry = validation_model_detail::ValidationFormulaEntry;

    ValidationResultModelPrivate(ValidationResultModel* owner, std::shared_ptr<BaseAssay> shown)
        : model(owner), assay(std::move(shown))
    {
        if (assay)
            QObject::connect(assay.get(), &BaseAssay::validation_result_changed, model, [this] { reload(); });
        utility::on_language_change(model, [this] { reload(); });
        reload();
    }

    // Once a reset has begun, each way out has to call endResetModel(), the two early returns
    // included. Without an assay the function leaves before the reset and the model stays empty.
    void reload()
    {
        namespace helpers = validation_model_detail;
        if (!assay)
            return;
        model->beginResetModel();
        rows = assay->validation_result();
        header = assay->validation_result_header();
        auto log = orv::foundation::logging::detail::logger(log_c_app());
        if (header.empty()) {
            // A protocol without validation criteria leaves no table: nothing
            // to show, and nothing wrong.
            log->debug("Assay holds no validation result table.");
            entries.clear();
            status_column.reset();
            model->endResetModel();
            return;
        }
        std::array<std::optional<std::size_t>, 4> columns;
        const std::array<const char*, 4> names{"name", "status", "formula", "blank_correction"};
        // Goes through all four names before giving up, so the log lists each missing column and
        // not just the first.
        for (std::size_t at = 0; at < names.size(); ++at) {
            columns[at] = helpers::column_of(header, names[at]);
            if (!columns[at])
                log->warn("Missing {} column in assay validation result table.", names[at]);
        }
        // The rows and header just read stay in place, so the table is still shown. Without
        // entries the formula roles return an invalid QVariant, and without a status column
        // status() gives Warning for each row.
        if (std::any_of(columns.begin(), columns.end(), [](const auto& column) { return !column; })) {
            log->error("Incomplete assay validation table.");
            // Nothing of an earlier load may point into the new rows.
            entries.clear();
            status_column.reset();
            model->endResetModel();
            return;
        }
        // The indexes follow the order of `names`: 1 is "status", 2 is "formula" and 3 is
        // "blank_correction". Reordering that array means changing these too.
        status_column = columns[1];
        build_entries(*columns[2], *columns[3]);
        model->endResetModel();
    }

    // Needs `rows` to be loaded and both columns to have been found. The formula objects are built
    // anew on each load, so a pointer that a view got earlier belongs to a replaced object.
    void build_entries(std::size_t formula_column, std::size_t blank_column)
    {
        namespace helpers = validation_model_detail;
        std::weak_ptr<const data::protocol::BaseProtocol> protocol;
        try {
            // If this throws a std::runtime_error, `protocol` stays an empty weak pointer and the
            // rows still get their formula objects. Other exceptions are not caught here.
            protocol = assay->protocol_base();
        } catch (const std::runtime_error&) { // an assay without its protocol offers no variables
        }
        entries.clear();
        entries.reserve(rows.size());
        for (const auto& row : rows) {
            Entry entry;
            // A row too short for either column keeps both pointers empty.
            if (row.size() > formula_column && row.size() > blank_column) {
                entry.formula = helpers::make_view_object<helpers::Formula>();
                entry.formula->set_text(QString::fromStdString(row[formula_column]));
                // Any word other than "on" switches it off, an unknown or empty one included.
                entry.formula->set_blank_auto_processing(row[blank_column] == "on");
                entry.variables = helpers::make_view_object<helpers::FormulaVariableTableModel>(
                    helpers::FormulaVariableTableModel::VariableSet::ValidationCriterion, protocol, entry.formula);
            }
            // Added for short rows too, because entry() uses the row number as the index; skipping
            // one would shift the formulas of the rows below it.
            entries.push_back(std::move(entry));
        }
    }

    // Checks row and column, negative ones included, and returns null if there is no such cell.
    // The column is measured against the row itself, which may be shorter than the header. The
    // pointer is valid until the next reload().
    const std::string* cell(int row, int column) const
    {
        if (row < 0 || column < 0 || static_cast<std::size_t>(row) >= rows.size())
            return nullptr;
        const auto& cells = rows[static_cast<std::size_t>(row)];
        return static_cast<std::size_t>(column) < cells.size() ? &cells[static_cast<std::size_t>(column)] : nullptr;
    }

    // A negative column becomes a huge unsigned number in the cast and fails the size test, so the
    // answer is false.
    bool column_is(int column, const char* name) const
    {
        return static_cast<std::size_t>(column) < header.size() && header[static_cast<std::size_t>(column)] == name;
    }

    // Status and blank correction words are translated, while other columns show the stored text
    // unchanged. to_csv() uses this as well, so the file contains the translated words.
    QString display_text(int row, int column) const
    {
        const std::string* text = cell(row, column);
        if (!text)
            return {};
        if (column_is(column, "status"))
            return validation_model_detail::status_text(*text);
        if (column_is(column, "blank_correction"))
            return validation_model_detail::blank_correction_text(*text);
        return QString::fromStdString(*text);
    }

    // Takes the status from the row's status column, whichever cell of the row was asked about. A
    // missing column, a short row or a word other than "pass" and "fail" gives Warning.
    ValidationResultModel::Status status(int row) const
    {
        const std::string* word = status_column ? cell(row, static_cast<int>(*status_column)) : nullptr;
        if (word && *word == "pass")
            return ValidationResultModel::Pass;
        if (word && *word == "fail")
            return ValidationResultModel::Fail;
        return ValidationResultModel::Warning;
    }

    // A negative row fails the size test after the cast, as in column_is(). Null also results
    // after a load that left `entries` empty.
    const Entry* entry(int row) const
    {
        return static_cast<std::size_t>(row) < entries.size() ? &entries[static_cast<std::size_t>(row)] : nullptr;
    }

    ValidationResultModel* model;
    std::shared_ptr<BaseAssay> assay;
    std::vector<std::string> header;
    std::vector<std::vector<std::string>> rows;
    std::vector<Entry> entries;
    std::optional<std::size_t> status_column;
};

} // namespace detail

ValidationResultModel::ValidationResultModel(std::shared_ptr<BaseAssay> assay)
{
    d = std::make_unique<detail::ValidationResultModelPrivate>(this, std::move(assay));
}

// Placed here because destroying `d` needs the complete private class, which the file defines
// above.
ValidationResultModel::~ValidationResultModel() = default;

int ValidationResultModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(d->rows.size());
}

int ValidationResultModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(d->header.size()) - 1;
}

QVariant ValidationResultModel::data(const QModelIndex& index, int role) const
{
    // Qt's own item roles other than display and edit (size hint, font,
    // alignment, ...) have nothing to say here.
    if (role == Qt::DecorationRole || (role > Qt::EditRole && role < Qt::UserRole))
        return {};
    const int row = index.row();
    const int column = index.column();
    // An invalid index has row and column -1, which cell() rejects, so no separate isValid() test
    // is needed.
    if (!d->cell(row, column))
        return QString();
    switch (role) {
    case DisplayRole:
        return d->display_text(row, column);
    case StatusRole:
        return static_cast<int>(d->status(row));
    // Hands out a plain pointer whose object is kept alive by `entries`. After a reload replaces
    // it, a view must ask again.
    case FormulaRole: {
        const auto* entry = d->entry(row);
        return entry && entry->formula ? QVariant::fromValue(entry->formula.get()) : QVariant();
    }
    case FormulaVariablesRole: {
        const auto* entry = d->entry(row);
        return entry && entry->variables ? QVariant::fromValue(entry->variables.get()) : QVariant();
    }
    // This role and the following ones describe the column, so the answer is the same for each row
    // that has a cell there.
    case IsStatusRole:
        return d->column_is(column, "status");
    case IsNameRole:
        return d->column_is(column, "name");
    case IsFormulaRole:
        return d->column_is(column, "formula");
    case IsBlankCorrectedRole:
        return d->column_is(column, "blank_correction");
    default:
        return false;
    }
}

// Titles are chosen by header key and not by position, so the assay may order the columns freely.
// A column with an unknown key gets an empty title.
QVariant ValidationResultModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal)
        return QString();
    if (d->column_is(section, "name"))
        return qtTrId("column-validation-title-name");
    if (d->column_is(section, "status"))
        return qtTrId("column-validation-title-status");
    if (d->column_is(section, "formula"))
        return qtTrId("column-validation-title-formula");
    if (d->column_is(section, "blank_correction"))
        return qtTrId("column-validation-title-blank-correction");
    return QString();
}

QHash<int, QByteArray> ValidationResultModel::roleNames() const
{
    return {{DisplayRole, "display"},   {IsStatusRole, "isStatus"}, {IsNameRole, "isName"},
            {IsFormulaRole, "isFormula"}, {StatusRole, "status"},     {FormulaRole, "formula"},
            {FormulaVariablesRole, "formulaVariables"}};
}

QString ValidationResultModel::to_csv([[maybe_unused]] const QString& decimal_point, const QString& delimiter) const
{
    // The blank correction column too, which the views are not offered.
    const int columns = columnCount() + 1;
    // Used for the title line and the rows alike, so both have the same number of fields. With the
    // four required columns, each line has 4 fields.
    const auto line = [&](auto&& text_of) {
        QStringList fields;
        for (int column = 0; column < columns; ++column)
            fields.push_back(csv_text_field(text_of(column), delimiter));
        return fields.join(delimiter) + QLatin1Char('\n');
    };
    QString csv = line([this](int column) { return headerData(column, Qt::Horizontal, Qt::DisplayRole).toString(); });
    // For a row shorter than the header display_text() returns an empty text, so the missing cells
    // still take up their fields. The cells are stored as text, which is why the decimal point
    // plays no part.
    for (int row = 0; row < rowCount(); ++row)
        csv += line([&](int column) { return d->display_text(row, column); });
    return csv;
}

} // namespace data::assay
