#pragma once

// The stored form of an assay's meta data: a table with the headers
// "section", "name", "value" and "kind" and one row of four text cells per
// meta row, and the lifting of older stored forms into it.

#include "data/metarow.h"
#include "foundation/data/common/commonprotocoldata.h"
#include "foundation/data/module/v4/table.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace data::protocol {
class BaseProtocol;
}

namespace data::assay {

// Gathers the rows of every table whose urn ends in ".meta_data" or
// ".extra_csv_meta" (columns found by name, whatever their order), appends
// the protocol's synopsis rows, drops the ".extra_csv_meta" tables and writes
// everything into the first ".meta_data" table in the standard form. Without
// such a table a new one named `meta_key` is appended first. Rows are never
// merged, so a second run appends the protocol's rows once more.
void migrate_meta_data_table(orv::foundation::data::common::v1::CommonAssayData& data,
                             const data::protocol::BaseProtocol& protocol, const std::string& meta_key);

namespace detail::meta_table {

using Table = orv::foundation::data::module::v4::Table;
using Row = std::vector<Table::Cell>;

// "section", "name", "value", "kind".
const std::vector<std::string>& meta_headers();

// Where a table keeps each field of a meta row; a field without its header
// has no position.
struct MetaColumns
{
    std::optional<std::size_t> section;
    std::optional<std::size_t> name;
    std::optional<std::size_t> value;
    std::optional<std::size_t> kind;
};
MetaColumns meta_columns(const Table& table);

// One stored row read as a meta row: a missing or non-text cell reads as the
// empty text, an empty section as "info", a kind other than exactly "check"
// or "infinity" as Text.
MetaRow read_meta_row(const Row& row, const MetaColumns& columns);
std::vector<MetaRow> read_meta_rows(const Table& table);

// The four text cells [section, name, value, kind text] of a row.
Row stored_meta_row(const MetaRow& row);

// The section a row is filed under: "info" for the empty text.
std::string effective_section(const std::string& section);

} // namespace detail::meta_table

} // namespace data::assay
