// The meta data of BaseAssay: the rows the synopsis view and the CSV export
// show, and the internal rows kept for the record only.
#include "data/assay/baseassay.h"

#include "data/assay/baseassayprivate.h"
#include "data/assay/metadatatable.h"
#include "foundation/logging/logger.h"

#include <algorithm>
#include <exception>
#include <iterator>

namespace data::assay {

namespace detail::assay_meta {

namespace {

// The first stored row filed under the row's section and name, compared
// exactly; an empty section counts as "info" on both sides.
std::vector<meta_table::Table::Cell>* find_meta_row(meta_table::Table& table, const meta_table::MetaColumns& columns,
                                                    const data::MetaRow& row)
{
    // Normalised once before the scan, so a row added with an empty section matches a stored
    // "info" row of the same name.
    const std::string section = meta_table::effective_section(row.section);
    // The pointer returned aims into the table's items, so it holds only until a row is added or
    // removed; add_meta_data() uses it at once.
    for (auto& stored : table.items) {
        const data::MetaRow read = meta_table::read_meta_row(stored, columns);
        if (read.section == section && read.name == row.name)
            return &stored;
    }
    return nullptr;
}

// synopsis_meta() uses this to collect the rows that its passes over the known sections left out.
bool is_known_section(const std::string& section)
{
    const auto& order = data::meta_section_order();
    return std::find(order.begin(), order.end(), section) != order.end();
}

} // namespace

} // namespace detail::assay_meta

void BaseAssay::add_meta_data(const std::vector<data::MetaRow>& rows)
{
    namespace meta = detail::assay_meta;
    try {
        auto& table = d->meta_data_table();
        const auto columns = detail::meta_table::meta_columns(table);
        // The table is searched anew for each row, so rows of one batch can replace each other:
        // ("info", "Run", "1") followed by ("", "Run", "2") leaves a single row with the value 2.
        for (const auto& row : rows) {
            auto stored = detail::meta_table::stored_meta_row(row);
            if (auto* existing = meta::find_meta_row(table, columns, row))
                *existing = std::move(stored);
            else
                table.items.push_back(std::move(stored));
        }
    } catch (const std::exception& error) {
        orv::foundation::logging::detail::logger(log_c_foundation())
            ->error("A error occured during adding new meta data. Error: {}", error.what());
        // Skips the refresh, the signal and the modification mark below, which follow only when
        // the whole batch went in.
        return;
    }
    // The model is refreshed before the signal, so that receivers reading it find the new rows. An
    // empty batch passes through here too and is announced like any other.
    d->meta_data_model->refresh();
    emit meta_data_changed();
    mark_modified();
}

void BaseAssay::add_info_meta_data(const std::vector<std::pair<std::string, std::string>>& pairs)
{
    std::vector<data::MetaRow> rows;
    rows.reserve(pairs.size());
    for (const auto& [name, value] : pairs)
        rows.push_back(data::MetaRow{data::META_SECTION_INFO, name, value, data::MetaRow::Kind::Text});
    // Going through add_meta_data() means a name already present in the section gets its value
    // replaced, not a second row.
    add_meta_data(rows);
}

void BaseAssay::add_internal_meta_data(const std::vector<std::pair<std::string, std::string>>& pairs)
{
    namespace values_v1 = orv::foundation::data::v1;
    try {
        auto& table = d->internal_meta_data_table();
        for (const auto& [name, value] : pairs)
            table.items.push_back(
                {Table::Value{values_v1::StringValue{name}}, Table::Value{values_v1::StringValue{value}}});
    } catch (const std::exception& error) {
        orv::foundation::logging::detail::logger(log_c_foundation())
            ->error("A error occured during adding new internal meta data. Error: {}", error.what());
        return;
    }
    // Emitted directly because mark_modified() would also touch the document.
    emit storable_data_changed();
}

std::vector<std::pair<std::string, std::string>> BaseAssay::meta_data() const
{
    std::vector<std::pair<std::string, std::string>> pairs;
    // meta_rows() returns a copy that lives until the loop ends, so its strings can be moved out
    // without changing the stored table.
    for (auto& row : d->meta_rows())
        pairs.emplace_back(std::move(row.name), std::move(row.value));
    return pairs;
}

std::vector<data::MetaRow> BaseAssay::synopsis_meta() const
{
    const auto rows = d->meta_rows();
    std::vector<data::MetaRow> ordered;
    ordered.reserve(rows.size());
    // One pass per section keeps the stored order within each: rows A (info), B (parameters), C
    // (unlisted), D (info) come out as B, A, D, C.
    for (const auto& section : data::meta_section_order()) {
        std::copy_if(rows.begin(), rows.end(), std::back_inserter(ordered),
                     [&](const data::MetaRow& row) { return row.section == section; });
    }
    std::copy_if(rows.begin(), rows.end(), std::back_inserter(ordered),
                 [](const data::MetaRow& row) { return !detail::assay_meta::is_known_section(row.section); });
    return ordered;
}

void BaseAssay::populate_protocol_meta()
{
    std::shared_ptr<data::protocol::BaseProtocol> protocol;
    try {
        protocol = protocol_base();
    } catch (...) { // without a protocol there is nothing to copy
        return;
    }
    // A null protocol adds nothing, just like a throwing protocol_base(). Repeated calls overwrite
    // rows of equal section and name, so they do not pile up.
    if (protocol)
        add_meta_data(protocol->synopsis_meta());
}

} // namespace data::assay
