/*
 * Holds a snapshot of an assay's result rows and header keys, serves it to Qt views as a table
 * model and writes the same snapshot as CSV. ResultModelPrivate takes the snapshot in refresh(),
 * inside a model reset: on construction, when results of this label type or the fitting error
 * change, and when the language changes. The header keys drive the presentation: they select a
 * column's title, the cells a blank table leaves empty and the numbers a failed fit replaces.
 * ResultModel's overrides check role and index first and then call the private class, where
 * title() and shown_cell() index without a check of their own.
 */
#include "data/assay/resultmodel.h"

#include "data/assay/baseassay.h"
#include "data/assay/pimrose/pimroseassay.h"
#include "data/csvoptions.h"
#include "data/protocol/pimrose/pimroseprotocol.h"
#include "data/resultcell.h"
#include "utility/languagechange.h"

#include <QQmlEngine>
#include <QRegularExpression>
#include <QStringList>

#include <algorithm>
#include <array>
#include <string_view>
#include <variant>
#include <vector>

namespace data::assay {

namespace detail {

namespace result_model_detail {

// Keys of columns that hold no readout value; "corrected…" keys are matched
// by their beginning.
constexpr std::array<std::string_view, 16> non_value_keys{
    "name", "well", "readout", "dilution", "result", "", "concentration", "standard concentration", "mean",
    "mean corrected", "b0", "mean b0", "variation corrected", "variation concentration", "number", "time"};
// Keys whose cells a blank table leaves empty (besides the "corrected…" keys).
constexpr std::array<std::string_view, 5> blank_hidden_cell_keys{"name", "result", "dilution", "number", "time"};

// Looks at the beginning alone: "corrected_0" matches, "mean corrected" and "variation corrected"
// do not. Those two are therefore listed by name in non_value_keys.
bool is_corrected_key(const std::string& key)
{
    return key.starts_with("corrected");
}

// The columns that hold concentrations read off the standard curve.
bool is_backfitted_key(const std::string& key)
{
    return key == "concentration" || key == "variation concentration";
}

QString failed_fit_text()
{
    //: Shown for a concentration when the standard curve could not be fitted.
    //% "Fit failed"
    return qtTrId("quantity-fit-failed");
}

template <std::size_t N>
bool is_one_of(const std::string& key, const std::array<std::string_view, N>& keys)
{
    return std::find(keys.begin(), keys.end(), key) != keys.end();
}

// Ties one header key to a translation id. Keys are compared as a whole, so "readout" is found in
// these tables while "readout_0" falls through to the later branches of title().
struct FixedTitle
{
    std::string_view key;
    const char* id; // null: the empty title
    // Affects the title alone. Whether a blank table also leaves the cells empty is decided by
    // blank_hidden_cell_keys, so a new key may need an entry in both places.
    bool hidden_for_blanks;
};

// The titles of the fixed keys, tried in this order before the "corrected…"
// keys and after them the rest.
constexpr std::array<FixedTitle, 6> titles_before_corrected{{
    {"name", "column-title-name", true},
    {"well", "column-title-position", false},
    {"readout", "column-title-readout", false},
    {"result", "column-title-result", true},
    {"dilution", "column-title-dilution-factor", true},
    {"", nullptr, false},
}};
constexpr std::array<FixedTitle, 2> titles_of_concentrations{{
    {"concentration", "column-title-concentration", true},
    {"standard concentration", "column-title-standard-concentration", true},
}};
constexpr std::array<FixedTitle, 8> titles_after_corrected{{
    {"mean", "column-title-mean", false},
    {"mean corrected", "column-title-mean-corrected", false},
    {"b0", "column-title-b0", false},
    {"mean b0", "column-title-mean-b0", false},
    {"variation corrected", "column-title-meas-variation", false},
    {"variation concentration", "column-title-conc-variation", false},
    {"number", "column-title-number", true},
    {"time", "column-title-time", true},
}};

// The result points into the array passed in, so that array must outlive it; the title tables do,
// being constants at namespace scope. Null means that the key has no fixed title here.
template <std::size_t N>
const FixedTitle* fixed_title(const std::string& key, const std::array<FixedTitle, N>& titles)
{
    const auto found = std::find_if(titles.begin(), titles.end(), [&key](const FixedTitle& title) { return title.key == key; });
    return found == titles.end() ? nullptr : &*found;
}

// The number of the first "_<digits>" in the key, or nothing.
std::optional<int> key_number(const QString& key)
{
    static const QRegularExpression number_pattern(QStringLiteral("_(\\d+)"));
    const auto match = number_pattern.match(key);
    if (!match.hasMatch())
        return std::nullopt;
    // The callers in this file test whether a number is present and ignore its value, so
    // "readout_0" counts as numbered just like "readout_1".
    return match.captured(1).toInt();
}

// "abs@450|620" reads "450 (620)".
QString wavelength_title(QString key)
{
    static const QRegularExpression wavelength_pattern(QStringLiteral("[a-z]+@([a-z0-9]+)"),
                                                       QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression reference_pattern(QStringLiteral("\\|(.+)"));
    // "abs@450|620" first becomes "450|620", then the reference step turns "|620" into " (620)". A
    // key without '@', such as "450|620", skips the first step and still gets its reference in
    // parentheses.
    if (key.contains(QLatin1Char('@')))
        key.replace(wavelength_pattern, QStringLiteral("\\1"));
    return key.replace(reference_pattern, QStringLiteral(" (\\1)"));
}

// Passes a null assay on as a null protocol, so callers have one pointer to test for both cases.
const data::protocol::pimrose::PimroseProtocol* pimrose_protocol_of(const pimrose::PimroseAssay* assay)
{
    return assay ? assay->protocol_ptr() : nullptr;
}

} // namespace result_model_detail

// State and logic behind one ResultModel. It is owned by that model, so the plain back pointer
// stays valid for as long as this object lives.
class ResultModelPrivate
{
public:
    // pimrose_assay is cast from the member `assay`, not from the parameter that was just moved
    // out of; this relies on `assay` being declared before it. The units are settled here once,
    // and refresh() leaves them alone.
    ResultModelPrivate(ResultModel* owner, std::shared_ptr<BaseAssay> shown, data::LabelType type)
        : model(owner), assay(std::move(shown)), pimrose_assay(std::dynamic_pointer_cast<pimrose::PimroseAssay>(assay)),
          label_type(type)
    {
        namespace helpers = result_model_detail;
        // The fluorescence assay is known here by its class name alone.
        if (assay && assay->inherits("data::assay::fendrix::FendrixAssay"))
            measured_quantity_unit = QStringLiteral("RFU");
        const auto* protocol = helpers::pimrose_protocol_of(pimrose_assay.get());
        if (protocol && protocol->evaluation() != data::protocol::Evaluation::NoEvaluation)
            result_unit = protocol->q_evaluation_unit();
        if (assay) {
            // The model is the context object of the connections, so they end with it even though
            // the shared assay may live on. Changes of other label types are filtered out to spare
            // the views a needless reset.
            QObject::connect(assay.get(), &BaseAssay::result_changed, model, [this](data::LabelType changed) {
                if (changed == label_type)
                    refresh();
            });
            QObject::connect(assay.get(), &BaseAssay::fitting_error_changed, model, [this] { refresh(); });
        }
        utility::on_language_change(model, [this] { refresh(); });
        // The owner's `d` is not assigned yet at this point. refresh() must therefore work on the
        // members here and must not call accessors of the model that go through `d`.
        refresh();
    }

    // Replaces the snapshot between beginResetModel() and endResetModel(), because rows, columns
    // and titles may all change at once. Pointers handed out by shown_cell() are invalid
    // afterwards. A language change takes this path too, which makes the views ask again for the
    // translated texts.
    void refresh()
    {
        if (!assay)
            return;
        model->beginResetModel();
        rows = assay->result(label_type);
        headers = assay->result_header(label_type);
        // Counted after the headers are replaced, since is_value_column() reads them. With "well",
        // "readout_0", "readout_1" and "corrected_0" the count is 2.
        value_column_count = 0;
        for (std::size_t column = 0; column < headers.size(); ++column)
            value_column_count += is_value_column(column) ? 1u : 0u;
        // Kept as a flag rather than asked on demand, so that the column count cannot change
        // between two resets.
        has_formula = formula_shown();
        model->endResetModel();
    }

    // The formula column needs a quantitative, direct evaluation with a formula that is not empty,
    // and a protocol that does not hide the evaluation method. Without a single-sample assay or
    // its protocol the answer is false.
    bool formula_shown() const
    {
        const auto* protocol = result_model_detail::pimrose_protocol_of(pimrose_assay.get());
        return protocol && protocol->evaluation() == data::protocol::Evaluation::Quantitative &&
               protocol->analysis() == data::protocol::Analysis::Direct && !protocol->evaluation_formula().empty() &&
               !protocol->is_hidden_restriction(data::protocol::RestrictionKey::EvaluationMethod);
    }

    // A value column is recognised by exclusion: a key that is neither listed as non-value nor
    // "corrected…" counts, for example "readout_0", "value" or "abs@450". Adding a new kind of
    // descriptive column thus means adding its key to non_value_keys. An index past the headers,
    // such as that of the formula column, gives false.
    bool is_value_column(std::size_t column) const
    {
        namespace helpers = result_model_detail;
        if (column >= headers.size())
            return false;
        const auto& key = headers[column];
        return !helpers::is_one_of(key, helpers::non_value_keys) && !helpers::is_corrected_key(key);
    }

    int column_count() const { return static_cast<int>(headers.size()) + (has_formula ? 1 : 0); }

    // An empty title comes from a null id or from a title hidden in blank tables; the id is tested
    // first because qtTrId() needs a real one.
    QString fixed_title_text(const result_model_detail::FixedTitle& title) const
    {
        if (!title.id || (title.hidden_for_blanks && label_type == data::LabelType::Blank))
            return {};
        return qtTrId(title.id);
    }

    // Requires column < headers.size(), which headerData() checks. Exact keys go first, then the
    // "corrected…" keys, then "value", numbered readouts and wavelengths, with the plain readout
    // title as the fallback. The order matters for a key that fits several branches: a numbered
    // key in a quantitative table with several value columns gets a readout number even if it also
    // holds '@'.
    QString title(std::size_t column) const
    {
        namespace helpers = result_model_detail;
        const auto& key = headers[column];
        if (const auto* fixed = helpers::fixed_title(key, helpers::titles_before_corrected))
            return fixed_title_text(*fixed);
        if (const auto* fixed = helpers::fixed_title(key, helpers::titles_of_concentrations))
            return fixed_title_text(*fixed);
        const QString text = QString::fromStdString(key);
        const auto number = helpers::key_number(text);
        if (helpers::is_corrected_key(key)) {
            if (label_type == data::LabelType::Blank)
                return {};
            // The number appears if there is something to tell apart: with a single value column
            // "corrected_0" gets the plain title, with two value columns "corrected_0" and
            // "corrected_1" are shown as 1 and 2.
            return value_column_count > 1 && number ? qtTrId("column-title-corrected-multi").arg(readout_ordinal(column))
                                                    : qtTrId("column-title-corrected");
        }
        if (const auto* fixed = helpers::fixed_title(key, helpers::titles_after_corrected))
            return fixed_title_text(*fixed);
        if (key == "value")
            return qtTrId("column-title-values").arg(measured_quantity_unit);
        const auto* protocol = helpers::pimrose_protocol_of(pimrose_assay.get());
        if (protocol && protocol->evaluation() == data::protocol::Evaluation::Quantitative && value_column_count > 1 &&
            number)
            return qtTrId("column-title-readout-multi").arg(readout_ordinal(column));
        if (text.contains(QLatin1Char('@')) || text.contains(QLatin1Char('|')))
            return helpers::wavelength_title(text);
        return qtTrId("column-title-readout-single");
    }

    // The readout a numbered column stands for, counted from 1 as the workflow
    // steps and the formula editor count: its place among the numbered columns
    // of its kind (raw or corrected). The keys the evaluation graph writes
    // count from 0 ("readout_0", "corrected_0"), hand-made tables from 1.
    int readout_ordinal(std::size_t column) const
    {
        namespace helpers = result_model_detail;
        const bool corrected = helpers::is_corrected_key(headers[column]);
        int ordinal = 0;
        // The loop includes the column itself, so the first numbered column yields 1. For "well",
        // "readout_0", "readout_1", "corrected_0", "corrected_1", column 2 gives 2, and column 4
        // also gives 2 because raw columns are not counted for a corrected one.
        for (std::size_t before = 0; before <= column; ++before) {
            const auto& key = headers[before];
            const bool same_kind = corrected ? helpers::is_corrected_key(key) : is_value_column(before);
            if (same_kind && helpers::key_number(QString::fromStdString(key)))
                ++ordinal;
        }
        return ordinal;
    }

    // The stored cell shown at (row, column); none beyond the row's cells and
    // under the columns that a blank table leaves empty.
    const LabelResultCell* shown_cell(std::size_t row, std::size_t column) const
    {
        namespace helpers = result_model_detail;
        if (label_type == data::LabelType::Blank && column < headers.size()) {
            const auto& key = headers[column];
            if (helpers::is_one_of(key, helpers::blank_hidden_cell_keys) || helpers::is_corrected_key(key))
                return nullptr;
        }
        // The row is not checked here; callers pass one below rows.size(). The column is compared
        // with the row's own cells, as a row may be shorter than the header.
        const auto& cells = rows[row];
        return column < cells.size() ? &cells[column] : nullptr;
    }

    // After a failed fit no curve gives concentrations, whatever a table
    // stored before holds (an assay stored by an earlier version kept the
    // concentrations of an earlier curve).
    bool without_curve(const LabelResultCell& cell, std::size_t column) const
    {
        // Text cells are exempt and keep what they say. The assay can be dereferenced without a
        // test because a cell exists only if refresh() had an assay to read from.
        return !std::holds_alternative<std::string>(cell) && column < headers.size() &&
               result_model_detail::is_backfitted_key(headers[column]) && assay->fitting_error().has_value();
    }

    // The mode decides whether a number keeps its suffix: data() asks for prefix and suffix for
    // display, and for the prefix alone for the edit text.
    QString cell_text(std::size_t row, std::size_t column, QuantityAffixMode mode) const
    {
        const auto* cell = shown_cell(row, column);
        if (!cell)
            return {};
        if (without_curve(*cell, column))
            return result_model_detail::failed_fit_text();
        return format_label_result_cell(*cell, mode);
    }

    // The CSV fields of a cell, one per line it takes. Numbers are written as
    // the edit text with `decimal_point`; a text keeps its own points and
    // commas and is guarded against being read as a formula.
    QStringList csv_cell_fields(std::size_t row, std::size_t column, const QString& decimal_point,
                                const QString& delimiter) const
    {
        const auto* cell = shown_cell(row, column);
        if (!cell)
            return {QString()};
        if (without_curve(*cell, column))
            return {csv_text_field(result_model_detail::failed_fit_text(), delimiter)};
        // The field function depends on the prefix: a number without one goes through csv_field(),
        // while one led by stored text is treated like any other text field.
        const auto number_field = [&](const LabelResultNumber& number) {
            const QString text = csv_number_text(number.first, number.second, decimal_point);
            // A prefix is a text of the stored display rule: it leads the field.
            return number.second.prefix.isEmpty() ? csv_field(text, delimiter) : csv_text_field(text, delimiter);
        };
        QStringList fields;
        if (const auto* text = std::get_if<std::string>(cell)) {
            // A text of "a\nb" becomes two fields. An empty text still gives one empty field,
            // because split() keeps empty parts.
            for (const QString& line : QString::fromStdString(*text).split(QLatin1Char('\n')))
                fields.push_back(csv_text_field(line, delimiter));
        } else if (const auto* number = std::get_if<LabelResultNumber>(cell)) {
            fields.push_back(number_field(*number));
        } else {
            // Text and single number are handled above, so std::get expects the list here. A
            // further alternative in the cell variant would need its own branch, or this throws
            // std::bad_variant_access.
            for (const auto& each : std::get<std::vector<LabelResultNumber>>(*cell))
                fields.push_back(number_field(each));
            // Keeps the promise of at least one field per cell, also for an empty list of numbers.
            if (fields.isEmpty())
                fields.push_back(QString());
        }
        return fields;
    }

    // The formula column is the last one and has no header key or stored cell: with 6 headers it
    // is column 6.
    bool is_formula_column(int column) const { return has_formula && column == column_count() - 1; }

    ResultModel* model;
    std::shared_ptr<BaseAssay> assay;
    // The same object as `assay`, or null when the assay is of another type; the protocol is
    // reached through it.
    std::shared_ptr<pimrose::PimroseAssay> pimrose_assay;
    data::LabelType label_type;
    std::vector<std::string> headers;
    LabelResultRows rows;
    std::size_t value_column_count = 0;
    bool has_formula = false;
    QString measured_quantity_unit = QStringLiteral("OD");
    QString result_unit;
};

} // namespace detail

ResultModel::ResultModel(std::shared_ptr<BaseAssay> assay, data::LabelType label_type)
{
    d = std::make_unique<detail::ResultModelPrivate>(this, std::move(assay), label_type);
}

// Defined here, where ResultModelPrivate is a complete type; the unique_ptr could not destroy it
// from the header, which has just a forward declaration.
ResultModel::~ResultModel() = default;

int ResultModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(d->rows.size());
}

int ResultModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : d->column_count();
}

QVariant ResultModel::data(const QModelIndex& index, int role) const
{
    // Qt's own item roles other than display and edit (size hint, font,
    // alignment, ...) have nothing to say here.
    if (role == Qt::DecorationRole || (role > Qt::EditRole && role < Qt::UserRole))
        return {};
    if (!index.isValid() || index.row() < 0 || index.column() < 0 ||
        static_cast<std::size_t>(index.row()) >= d->rows.size())
        return QString();
    const auto row = static_cast<std::size_t>(index.row());
    const auto column = static_cast<std::size_t>(index.column());
    // The bound is the row's own cell count, not the header's. A row with 5 cells accepts columns
    // 0 to 4, and column 5 as well if there is a formula column.
    if (column >= d->rows[row].size() + (d->has_formula ? 1 : 0))
        return QString();
    const bool formula_column = d->is_formula_column(index.column());
    switch (role) {
    case TypeRole:
        return static_cast<int>(d->label_type != data::LabelType::Blank && formula_column ? Formula : Value);
    case FormulaRole:
        if (d->label_type == data::LabelType::Blank)
            return {};
        // has_formula dates from the last reset, so the assay and its protocol are tested again
        // before use. Columns other than the formula column leave this branch and get their
        // display text for this role.
        if (formula_column && d->pimrose_assay) {
            if (const auto* protocol = d->pimrose_assay->protocol_ptr()) {
                auto* formula = protocol->q_evaluation_formula_ptr();
                // The protocol owns the object: QML must never collect it.
                QQmlEngine::setObjectOwnership(formula, QQmlEngine::CppOwnership);
                return QVariant::fromValue(formula);
            }
        }
        return d->cell_text(row, column, QuantityAffixMode::PrefixAndSuffix);
    case Qt::EditRole:
        return d->cell_text(row, column, QuantityAffixMode::PrefixOnly);
    default:
        return d->cell_text(row, column, QuantityAffixMode::PrefixAndSuffix);
    }
}

QVariant ResultModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Also covers the formula column: its index equals headers.size(), so it has an empty title.
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal || section < 0 ||
        static_cast<std::size_t>(section) >= d->headers.size())
        return QString();
    return d->title(static_cast<std::size_t>(section));
}

QHash<int, QByteArray> ResultModel::roleNames() const
{
    return {{DisplayRole, "display"}, {TypeRole, "type"}, {FormulaRole, "formula"}};
}

QString ResultModel::measured_quantity_unit() const
{
    return d->measured_quantity_unit;
}

QString ResultModel::result_unit() const
{
    return d->result_unit;
}

bool ResultModel::has_formula() const
{
    return d->has_formula;
}

// Works on the snapshot through the same titles and cell rules as the views, so hidden cells and
// failed fits come out alike in both.
QString ResultModel::to_csv(const QString& decimal_point, const QString& delimiter) const
{
    std::vector<int> columns;
    for (int column = 0; column < columnCount(); ++column) {
        const auto at = static_cast<std::size_t>(column);
        // A blank table is reduced to its value columns plus "readout" and "well". Other tables
        // keep every column, the formula column included, which adds an empty title and empty
        // fields. The size test guards headers[at] against the formula column's index.
        const bool kept = d->label_type != data::LabelType::Blank || d->is_value_column(at) ||
                          (at < d->headers.size() && (d->headers[at] == "readout" || d->headers[at] == "well"));
        if (kept)
            columns.push_back(column);
    }

    QStringList titles;
    for (const int column : columns)
        titles.push_back(csv_text_field(headerData(column, Qt::Horizontal, Qt::DisplayRole).toString(), delimiter));
    QString csv = titles.join(delimiter) + QLatin1Char('\n');

    for (int row = 0; row < rowCount(); ++row) {
        // A cell with several values spreads over as many lines.
        std::vector<QStringList> parts;
        // Starts at 1 so that a row takes up a line even if no column was kept.
        qsizetype lines = 1;
        for (const int column : columns) {
            parts.push_back(d->csv_cell_fields(static_cast<std::size_t>(row), static_cast<std::size_t>(column),
                                               decimal_point, delimiter));
            lines = std::max(lines, parts.back().size());
        }
        for (qsizetype line = 0; line < lines; ++line) {
            QStringList fields;
            for (const auto& cell : parts)
                fields.push_back(line < cell.size() ? cell[line] : QString());
            csv += fields.join(delimiter) + QLatin1Char('\n');
        }
    }
    return csv;
}

} // namespace data::assay
