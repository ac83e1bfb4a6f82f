/*
 * Reads meta rows from tables of varying column layout and writes them back as one table of four
 * text columns. On reading, the headers are resolved to positions once per table, and each row
 * then becomes a MetaRow, with defaults standing in for unusable cells. Migration gathers these
 * rows as copies before it erases or refills a table, because its target can be one of its
 * sources. The header list and the order of cells in a stored row must stay in step.
 */
#include "data/assay/metadatatable.h"

#include "data/protocol/baseprotocol.h"
#include "foundation/data/record/uuidtext.h"

#include <algorithm>
#include <expected>

namespace data::assay {

namespace detail::meta_table {

namespace {

namespace values_v1 = orv::foundation::data::v1;

// These texts are both written and compared on reading, so changing one makes rows already stored
// with it read back as Text.
constexpr const char* kind_text_check = "check";
constexpr const char* kind_text_infinity = "infinity";
constexpr const char* kind_text_text = "text";

std::optional<std::size_t> header_position(const Table& table, const std::string& header)
{
    // With duplicate headers the leftmost column wins.
    const auto found = std::find(table.headers.begin(), table.headers.end(), header);
    if (found == table.headers.end())
        return std::nullopt;
    return static_cast<std::size_t>(found - table.headers.begin());
}

// The text of the cell at `column`; an error for a missing cell and for a
// cell of another kind.
std::expected<std::string, std::string> meta_cell_string(const Row& row, std::optional<std::size_t> column)
{
    // The order of the tests matters: the cell may be touched only once the position is known to
    // exist and to lie inside this row, which can be shorter than the header list.
    if (!column || *column >= row.size() || !row[*column])
        return std::unexpected(std::string("Table value is missing."));
    if (const auto* text = std::get_if<values_v1::StringValue>(&row[*column]->as_variant()))
        return text->value;
    return std::unexpected(std::string("Table value is not of type string."));
}

// Drops the error text, so callers cannot tell a missing cell from a stored empty one.
std::string meta_cell_text_or_empty(const Row& row, std::optional<std::size_t> column)
{
    return meta_cell_string(row, column).value_or(std::string());
}

MetaRow::Kind kind_of_text(const std::string& text)
{
    if (text == kind_text_infinity)
        return MetaRow::Kind::Infinity;
    if (text == kind_text_check)
        return MetaRow::Kind::Check;
    return MetaRow::Kind::Text;
}

const char* text_of_kind(MetaRow::Kind kind)
{
    // Text, like a value outside the enumeration, leaves the switch and is written as "text".
    switch (kind) {
    case MetaRow::Kind::Check: return kind_text_check;
    case MetaRow::Kind::Infinity: return kind_text_infinity;
    case MetaRow::Kind::Text: break;
    }
    return kind_text_text;
}

Table::Cell text_cell(std::string text)
{
    return Table::Value{values_v1::StringValue{std::move(text)}};
}

} // namespace

const std::vector<std::string>& meta_headers()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. meta_columns() relies on this order by index.
    static const std::vector<std::string> headers{"section", "name", "value", "kind"};
    return headers;
}

MetaColumns meta_columns(const Table& table)
{
    const auto& headers = meta_headers();
    // For the headers {"value", "name"} this gives name = 1 and value = 0, while section and kind
    // stay without a position.
    return MetaColumns{header_position(table, headers[0]), header_position(table, headers[1]),
                       header_position(table, headers[2]), header_position(table, headers[3])};
}

std::string effective_section(const std::string& section)
{
    return section.empty() ? std::string(META_SECTION_INFO) : section;
}

MetaRow read_meta_row(const Row& row, const MetaColumns& columns)
{
    MetaRow meta;
    // The default covers a missing section column too, so migrated table rows carry "info"
    // explicitly.
    meta.section = effective_section(meta_cell_text_or_empty(row, columns.section));
    meta.name = meta_cell_text_or_empty(row, columns.name);
    meta.value = meta_cell_text_or_empty(row, columns.value);
    meta.kind = kind_of_text(meta_cell_text_or_empty(row, columns.kind));
    return meta;
}

std::vector<MetaRow> read_meta_rows(const Table& table)
{
    const MetaColumns columns = meta_columns(table);
    std::vector<MetaRow> rows;
    rows.reserve(table.items.size());
    // Rows without a usable cell are kept as well, so the result has one entry per stored row.
    for (const auto& row : table.items)
        rows.push_back(read_meta_row(row, columns));
    return rows;
}

Row stored_meta_row(const MetaRow& row)
{
    // The section is written as given; an empty one turns into "info" only when it is read.
    return Row{text_cell(row.section), text_cell(row.name), text_cell(row.value), text_cell(text_of_kind(row.kind))};
}

} // namespace detail::meta_table

namespace detail::meta_migration {

namespace {

bool is_meta_data_urn(const std::string& urn)
{
    return urn.ends_with(".meta_data");
}

bool is_extra_csv_meta_urn(const std::string& urn)
{
    return urn.ends_with(".extra_csv_meta");
}

// The pointer leads into the vector, so adding or erasing tables can invalidate it.
meta_table::Table* first_meta_data_table(std::vector<meta_table::Table>& tables)
{
    const auto found = std::find_if(tables.begin(), tables.end(),
                                    [](const meta_table::Table& table) { return is_meta_data_urn(table.urn); });
    return found == tables.end() ? nullptr : &*found;
}

void fill_meta_data_table(meta_table::Table& table, const std::vector<MetaRow>& rows)
{
    // Headers are replaced together with the rows, since the old column order may differ; the
    // table's id and urn stay.
    table.headers = meta_table::meta_headers();
    table.items.clear();
    table.items.reserve(rows.size());
    for (const auto& row : rows)
        table.items.push_back(meta_table::stored_meta_row(row));
}

} // namespace

} // namespace detail::meta_migration

void migrate_meta_data_table(orv::foundation::data::common::v1::CommonAssayData& data,
                             const data::protocol::BaseProtocol& protocol, const std::string& meta_key)
{
    namespace migration = detail::meta_migration;
    std::vector<MetaRow> rows;
    if (data.tables) {
        for (const auto& table : *data.tables) {
            if (!migration::is_meta_data_urn(table.urn) && !migration::is_extra_csv_meta_urn(table.urn))
                continue;
            const auto table_rows = detail::meta_table::read_meta_rows(table);
            rows.insert(rows.end(), table_rows.begin(), table_rows.end());
        }
    }
    const auto protocol_rows = protocol.synopsis_meta();
    // A ".meta_data" table of 2 rows, an ".extra_csv_meta" table of 1 and 4 protocol rows give 7
    // rows, in that order if the tables are stored so.
    rows.insert(rows.end(), protocol_rows.begin(), protocol_rows.end());

    if (data.tables) {
        std::erase_if(*data.tables, [](const detail::meta_table::Table& table) {
            return migration::is_extra_csv_meta_urn(table.urn);
        });
    }
    if (!data.tables)
        data.tables.emplace();
    // Searched only after the erasure, and again after the append, because both can move the
    // tables.
    if (!migration::first_meta_data_table(*data.tables)) {
        detail::meta_table::Table added;
        added.id = orv::foundation::data::record::random_uuid();
        added.urn = meta_key;
        data.tables->push_back(std::move(added));
    }
    // A key that does not end in ".meta_data" leaves its new table empty.
    if (auto* target = migration::first_meta_data_table(*data.tables))
        migration::fill_meta_data_table(*target, rows);
}

} // namespace data::assay
