// The table work of PimroseAssay: typed cells, finding and creating the label,
// readouts and measurement tables, and the label references of entries.
#include "data/assay/pimrose/pimroseassayprivate.h"

#include "foundation/data/record/uuidtext.h"
#include "foundation/logging/category.h"
#include "foundation/logging/logger.h"
#include "logcategories.h"

#include <boost/uuid/uuid_io.hpp>

#include <fmt/format.h>

#include <algorithm>
#include <exception>
#include <stdexcept>
#include <utility>
#include <variant>

namespace data::assay::pimrose::detail {

namespace pimrose_tables_detail {

namespace values = orv::foundation::data;
using Table = PimroseAssayPrivate::Table;

// Only id, urn and headers are filled in, so the table starts without rows. The order of the
// headers is the column order, and code that writes a whole row as a list of cells relies on it.
Table empty_table(boost::uuids::uuid id, std::string urn, std::vector<std::string> headers)
{
    Table table;
    table.id = id;
    table.urn = std::move(urn);
    table.headers = std::move(headers);
    return table;
}

// The last two columns together hold a LabelReference: the id of a label table and the row in it.
// label_table_id_and_index reads them back by these names, so renaming one here would make that
// lookup fail on newly created tables.
const std::vector<std::string>& measurement_headers()
{
    static const std::vector<std::string> headers{"measurement_value", "measurement_timestamp", "label_table_id",
                                                  "label_table_index"};
    return headers;
}

// The label and readouts tables a new assay receives, built once per process:
// each kind's id is drawn once, so the tables of one kind created during one
// run share it.
struct FixedTableTemplates
{
    Table blanks;
    Table standards;
    Table samples;
    Table readouts;
};

// These tables are patterns: fixed_table copies one into an assay that has no table of that urn,
// and rows are added to the copy. They are handed out as const so that they stay empty for the
// next assay.
const FixedTableTemplates& fixed_table_templates()
{
    static const FixedTableTemplates templates = [] {
        const auto& keys = pimrose_table_keys();
        using orv::foundation::data::record::random_uuid;
        // The headers must keep the cell order that add_label writes: name, short name, then the
        // concentration of a standard or the dilution of a sample. Blanks have no third column.
        return FixedTableTemplates{
            empty_table(random_uuid(), keys.blanks, {"name", "short_name"}),
            empty_table(random_uuid(), keys.standards, {"name", "short_name", "concentration"}),
            empty_table(random_uuid(), keys.samples, {"name", "short_name", "dilution"}),
            empty_table(random_uuid(), keys.readouts, {"measurement_id"}),
        };
    }();
    return templates;
}

// A new, empty measurement table of readout `readout_no` with an id of its own.
Table new_measurements_table(std::size_t readout_no)
{
    // The readout number goes into the urn, so readout 2 gets a name ending in ".measurements_2".
    // Lookups do not use that name: they follow the id stored in the readouts row.
    return empty_table(orv::foundation::data::record::random_uuid(),
                       fmt::format("{}_{}", pimrose_table_keys().measurements, readout_no), measurement_headers());
}

Table::Value uuid_value(const boost::uuids::uuid& id)
{
    return Table::Value(values::v1::UuidValue{id});
}

Table::Value text_value(std::string text)
{
    return Table::Value(values::v1::StringValue{std::move(text)});
}

// A number without display form.
Table::Value number_value(double number)
{
    values::v2::DoubleValue value;
    value.value = number;
    return Table::Value(std::move(value));
}

// Gives the first table with the id, or null when the list is null or holds no match. The result
// points into the vector, so it must not be used after a table has been added. Found cannot be
// deduced from the arguments, so callers have to name it.
template <typename Found>
Found* first_with_id(std::vector<Table>* tables, const boost::uuids::uuid& id)
{
    if (!tables)
        return nullptr;
    const auto found = std::find_if(tables->begin(), tables->end(), [&](const Table& table) { return table.id == id; });
    return found == tables->end() ? nullptr : &*found;
}

} // namespace pimrose_tables_detail

// Each name is the assay key, a dot and the table's kind. The names are compared with the urn of
// stored tables, so changing one would leave the tables of existing documents unfound. The
// initialisers are positional and must follow the member order of PimroseTableKeys.
const PimroseTableKeys& pimrose_table_keys()
{
    static const PimroseTableKeys keys = [] {
        const std::string key = PimroseAssay::assay_key;
        return PimroseTableKeys{fmt::format("{}.blanks", key),         fmt::format("{}.standards", key),
                                fmt::format("{}.samples", key),        fmt::format("{}.kinetic_result", key),
                                fmt::format("{}.readouts", key),       fmt::format("{}.measurements", key)};
    }();
    return keys;
}

std::shared_ptr<spdlog::logger> pimrose_assay_foundation_log()
{
    return orv::foundation::logging::detail::logger(log_c_foundation());
}

std::shared_ptr<spdlog::logger> pimrose_assay_app_log()
{
    return orv::foundation::logging::detail::logger(log_c_app());
}

// --- Typed cells -------------------------------------------------------------

const PimroseAssayPrivate::Table::Value& PimroseAssayPrivate::cell(const Table& table, const Row& row,
                                                                 const std::string& header)
{
    // The column is looked up first, so an unknown header is reported before the row is examined.
    const std::size_t column = table.col_index(header);
    // A row may be shorter than the header list, and its missing tail counts as absent cells. With
    // two cells in a measurement row, "label_table_id" is column 2, and 2 >= 2 throws instead of
    // reading past the end. The reference returned below points into the row and lives only as
    // long as the cell does.
    if (column >= row.size() || !row[column])
        throw std::bad_optional_access();
    return *row[column];
}

boost::uuids::uuid PimroseAssayPrivate::uuid_cell(const Table& table, const Row& row, const std::string& header)
{
    // get_if gives null when the cell holds another kind, which separates a wrong kind from an
    // absent cell, for which cell() has already thrown. The other typed readers work the same way.
    const auto* value = std::get_if<pimrose_tables_detail::values::v1::UuidValue>(&cell(table, row, header).as_variant());
    if (!value)
        throw std::runtime_error("Table value is not of type uuid.");
    return value->value;
}

std::int32_t PimroseAssayPrivate::int32_cell(const Table& table, const Row& row, const std::string& header)
{
    // Nothing is converted: a whole number stored as a DoubleValue is refused here too.
    const auto* value = std::get_if<pimrose_tables_detail::values::v1::Int32Value>(&cell(table, row, header).as_variant());
    if (!value)
        throw std::runtime_error("Table value is not of type int32.");
    return value->value;
}

std::string PimroseAssayPrivate::string_cell(const Table& table, const Row& row, const std::string& header)
{
    const auto* value = std::get_if<pimrose_tables_detail::values::v1::StringValue>(&cell(table, row, header).as_variant());
    if (!value)
        throw std::runtime_error("Table value is not of type string.");
    // The text is returned as a copy, so it stays valid when the row changes.
    return value->value;
}

double PimroseAssayPrivate::double_cell(const Table& table, const Row& row, const std::string& header)
{
    const auto* value = std::get_if<pimrose_tables_detail::values::v2::DoubleValue>(&cell(table, row, header).as_variant());
    if (!value)
        throw std::runtime_error("Table value is not of type double.");
    // The number sits one level deeper than in the other kinds, because the value field of a v2
    // DoubleValue is itself an object with a value.
    return value->value.value;
}

void PimroseAssayPrivate::set_cell(const Table& table, Row& row, const std::string& header, Table::Value value)
{
    // The lookup comes before the resize, so a missing column throws with the row unchanged.
    // Writing column 2 of a one-cell row grows it to three cells and leaves cell 1 absent.
    const std::size_t column = table.col_index(header);
    if (row.size() <= column)
        row.resize(column + 1);
    row[column] = std::move(value);
}

// --- Tables ------------------------------------------------------------------

std::vector<PimroseAssayPrivate::Table>& PimroseAssayPrivate::tables()
{
    // The list is optional in the record and is created on first use here. Code that must not
    // alter the record has to use the const lookups, which treat a missing list as an empty one.
    auto& list = record.common->tables;
    if (!list)
        list.emplace();
    return *list;
}

const PimroseAssayPrivate::Table* PimroseAssayPrivate::table_by_urn(const std::string& urn) const
{
    const auto& list = record.common->tables;
    if (!list)
        return nullptr;
    // When several tables share a urn the first one wins, the same choice fixed_table makes, so
    // reading and writing reach the same table.
    const auto found = std::find_if(list->begin(), list->end(), [&](const Table& table) { return table.urn == urn; });
    return found == list->end() ? nullptr : &*found;
}

PimroseAssayPrivate::Table* PimroseAssayPrivate::table_by_id(const boost::uuids::uuid& id)
{
    auto& list = record.common->tables;
    // A missing list is passed on as null rather than created, so a search by id leaves the record
    // as it was.
    return pimrose_tables_detail::first_with_id<Table>(list ? &*list : nullptr, id);
}

const PimroseAssayPrivate::Table* PimroseAssayPrivate::table_by_id(const boost::uuids::uuid& id) const
{
    // Casting const away is sound because the other overload only searches, and its result becomes
    // const again on return.
    return const_cast<PimroseAssayPrivate*>(this)->table_by_id(id);
}

PimroseAssayPrivate::Table& PimroseAssayPrivate::fixed_table(const Table& table_template)
{
    auto& list = tables();
    const auto found =
        std::find_if(list.begin(), list.end(), [&](const Table& table) { return table.urn == table_template.urn; });
    if (found != list.end())
        return *found;
    // The copy keeps the template's id. Appending may move the whole list, which invalidates
    // references to other tables obtained earlier; the returned reference holds until the next
    // table is added.
    list.push_back(table_template);
    return list.back();
}

// This accessor and the three after it add their table when it is missing, so a call can change
// the record. The optional_ versions only search and give null instead.
PimroseAssayPrivate::Table& PimroseAssayPrivate::blanks_table()
{
    return fixed_table(pimrose_tables_detail::fixed_table_templates().blanks);
}

PimroseAssayPrivate::Table& PimroseAssayPrivate::standards_table()
{
    return fixed_table(pimrose_tables_detail::fixed_table_templates().standards);
}

PimroseAssayPrivate::Table& PimroseAssayPrivate::samples_table()
{
    return fixed_table(pimrose_tables_detail::fixed_table_templates().samples);
}

PimroseAssayPrivate::Table& PimroseAssayPrivate::readouts_table()
{
    return fixed_table(pimrose_tables_detail::fixed_table_templates().readouts);
}

const PimroseAssayPrivate::Table* PimroseAssayPrivate::optional_blanks_table() const
{
    return table_by_urn(pimrose_table_keys().blanks);
}

const PimroseAssayPrivate::Table* PimroseAssayPrivate::optional_standards_table() const
{
    return table_by_urn(pimrose_table_keys().standards);
}

const PimroseAssayPrivate::Table* PimroseAssayPrivate::optional_samples_table() const
{
    return table_by_urn(pimrose_table_keys().samples);
}

const PimroseAssayPrivate::Table* PimroseAssayPrivate::optional_readouts_table() const
{
    return table_by_urn(pimrose_table_keys().readouts);
}

std::size_t PimroseAssayPrivate::readouts_row_count() const
{
    // A readouts table that was never created counts as zero readouts.
    const Table* readouts = optional_readouts_table();
    return readouts ? readouts->items.size() : 0;
}

PimroseAssayPrivate::Table& PimroseAssayPrivate::measurements_table(std::size_t readout_no)
{
    // Row n of the readouts table belongs to readout n, so the row count is also the first readout
    // number without a row. The call creates the readouts table when it is missing.
    const std::size_t existing = readouts_table().items.size();
    if (readout_no < existing) {
        try {
            const Table& readouts = readouts_table();
            // Two cases go on to the repair below: an unreadable cell, which throws and is logged,
            // and a readable id that matches no table, which gives null and logs nothing.
            if (Table* found = table_by_id(uuid_cell(readouts, readouts.items[readout_no], "measurement_id")))
                return *found;
        } catch (const std::exception& error) {
            pimrose_assay_foundation_log()->error(
                "A error occured during referencing the measurements table for the {} readout. Error: {}", readout_no,
                error.what());
        }
        // The row names no table (any more): the readout gets a new, empty one.
        try {
            // The table is built before the row is touched because the row needs its id. The row
            // is written before the table is appended, since appending may move the readouts table
            // and leave the reference dangling.
            Table created = pimrose_tables_detail::new_measurements_table(readout_no);
            Table& readouts = readouts_table();
            set_cell(readouts, readouts.items[readout_no], "measurement_id",
                     pimrose_tables_detail::uuid_value(created.id));
            auto& list = tables();
            list.push_back(std::move(created));
            return list.back();
        } catch (const std::exception& error) {
            pimrose_assay_foundation_log()->error(
                "A error occured during creation of measurement table for the {} readout. Error: {}", readout_no,
                error.what());
            // The caller's own error handling ends its operation here.
            throw;
        }
    }
    // Fills every gap up to the requested readout. With 2 rows present and readout 4 requested, it
    // creates tables for 2, 3 and 4. Here readout_no is at least existing, so the loop runs at
    // least once and the last table in the list is the one asked for.
    for (std::size_t next = existing; next <= readout_no; ++next) {
        Table created = pimrose_tables_detail::new_measurements_table(next);
        // Appending to the table list may move its tables: the readouts table
        // is looked up anew for every readout.
        readouts_table().items.push_back(Row{pimrose_tables_detail::uuid_value(created.id)});
        tables().push_back(std::move(created));
    }
    return tables().back();
}

const PimroseAssayPrivate::Table* PimroseAssayPrivate::optional_measurements_table(std::size_t readout_no) const
{
    const Table* readouts = optional_readouts_table();
    if (!readouts || readout_no >= readouts->items.size())
        return nullptr;
    // An unreadable id is logged and becomes null, while an id that matches no table gives null
    // without a log line.
    try {
        return table_by_id(uuid_cell(*readouts, readouts->items[readout_no], "measurement_id"));
    } catch (const std::exception& error) {
        pimrose_assay_foundation_log()->error(
            "A error occured during referencing the measurements table for the {} readout. Error: {}", readout_no,
            error.what());
        return nullptr;
    }
}

// The template is built on every call, and its new id is dropped when the assay already has a
// table of this urn. An existing table therefore keeps its id.
PimroseAssayPrivate::Table& PimroseAssayPrivate::kinetic_result_table()
{
    // A new table draws an id of its own.
    return fixed_table(pimrose_tables_detail::empty_table(orv::foundation::data::record::random_uuid(),
                                                          pimrose_table_keys().kinetic_result, {"x", "y"}));
}

// --- Labels ------------------------------------------------------------------

LabelReference PimroseAssayPrivate::add_label(const data::Label& label)
{
    using pimrose_tables_detail::number_value;
    using pimrose_tables_detail::text_value;
    // The new row is the last one, so its index is the row count minus one: the fifth label gets
    // index 4. The id and index are what a measurement row stores to find its label again.
    const auto append = [](Table& table, Row row) {
        table.items.push_back(std::move(row));
        return LabelReference{table.id, static_cast<std::int32_t>(table.items.size() - 1)};
    };
    // Cells are listed in the column order of the table templates, not matched by header, so a
    // change to either must be made in both.
    if (const auto* known = std::get_if<data::KnownLabel>(&label))
        return append(standards_table(), Row{text_value(known->name), text_value(known->short_name),
                                             number_value(static_cast<double>(known->concentration))});
    if (const auto* unknown = std::get_if<data::UnknownLabel>(&label))
        return append(samples_table(), Row{text_value(unknown->name), text_value(unknown->short_name),
                                           number_value(static_cast<double>(unknown->dilution))});
    // std::get throws std::bad_variant_access if the label holds some other alternative, so no row
    // is added for an unhandled kind.
    const auto& control = std::get<data::ControlLabel>(label);
    return append(blanks_table(), Row{text_value(control.name), text_value(control.short_name)});
}

std::optional<LabelReference> PimroseAssayPrivate::label_table_id_and_index(std::size_t index,
                                                                           std::size_t readout_no) const
{
    const Table* measurements = optional_measurements_table(readout_no);
    // A missing measurement table and an index past the last row both give an empty result without
    // a log line.
    if (!measurements || index >= measurements->items.size())
        return std::nullopt;
    // Absent cells, cells of the wrong kind and missing columns throw from the typed readers. They
    // are logged here and turned into an empty result, so callers need not catch them.
    try {
        const Row& row = measurements->items[index];
        return LabelReference{uuid_cell(*measurements, row, "label_table_id"),
                              int32_cell(*measurements, row, "label_table_index")};
    } catch (const std::exception& error) {
        pimrose_assay_foundation_log()->error(
            "A error occured during referencing the measurements table for the {} readout. Error: {}", readout_no,
            error.what());
        return std::nullopt;
    }
}

std::optional<boost::uuids::uuid> PimroseAssayPrivate::label_table_id(data::LabelType type) const
{
    const Table* table = nullptr;
    // Blank and B0 share the blanks table. The result is empty for a type without a table and also
    // while the assay has not yet created the table of its type.
    switch (type) {
    case data::LabelType::Blank:
    case data::LabelType::B0: table = optional_blanks_table(); break;
    case data::LabelType::Standard: table = optional_standards_table(); break;
    case data::LabelType::Sample: table = optional_samples_table(); break;
    default: break;
    }
    return table ? std::optional(table->id) : std::nullopt;
}

std::optional<data::LabelType> PimroseAssayPrivate::label_type(const boost::uuids::uuid& table_id) const
{
    // A table that does not exist matches no id. Since B0 entries live in the blanks table, their
    // table id maps back to Blank, so the type does not survive a round trip through
    // label_table_id.
    const auto is = [&](const Table* table) { return table && table->id == table_id; };
    if (is(optional_blanks_table()))
        return data::LabelType::Blank;
    if (is(optional_standards_table()))
        return data::LabelType::Standard;
    if (is(optional_samples_table()))
        return data::LabelType::Sample;
    return std::nullopt;
}

void PimroseAssayPrivate::remove_last_label(const boost::uuids::uuid& table_id)
{
    // An unknown id or an empty table is left alone. Taking the last row keeps the indexes of all
    // earlier labels valid; measurement rows that refer to the removed label are not changed here.
    if (Table* table = table_by_id(table_id); table && !table->items.empty())
        table->items.pop_back();
}

} // namespace data::assay::pimrose::detail
