#pragma once

#include "data/assay/pimrose/pimroseassay.h"
#include "foundation/data/module/v4/table.h"

#include <boost/uuid/uuid.hpp>

#include <spdlog/logger.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace data::assay::pimrose::detail {

// The names of an assay's own tables, made from the assay key.
struct PimroseTableKeys
{
    std::string blanks;
    std::string standards;
    std::string samples;
    std::string kinetic_result;
    std::string readouts;
    std::string measurements;
};
// Formatted once per process.
const PimroseTableKeys& pimrose_table_keys();

// Where an entry's label is stored: the label table's id and the row in it.
struct LabelReference
{
    boost::uuids::uuid table_id{};
    std::int32_t index = 0;
};

// The stored record of a PimroseAssay and the table work on it.
struct PimroseAssayPrivate
{
    using Table = orv::foundation::data::module::v4::Table;
    using Row = std::vector<Table::Cell>;

    PimroseAssayPrivate(PimroseAssay* owner, PimroseAssay::Record initial);

    // --- Typed cells --------------------------------------------------------
    // The readers throw std::out_of_range for a missing column,
    // std::bad_optional_access for an absent cell and std::runtime_error for
    // a cell of another kind.
    static const Table::Value& cell(const Table& table, const Row& row, const std::string& header);
    static boost::uuids::uuid uuid_cell(const Table& table, const Row& row, const std::string& header);
    static std::int32_t int32_cell(const Table& table, const Row& row, const std::string& header);
    static std::string string_cell(const Table& table, const Row& row, const std::string& header);
    static double double_cell(const Table& table, const Row& row, const std::string& header);
    // Writes the cell under `header`, lengthening a short row; throws
    // std::out_of_range for a missing column.
    static void set_cell(const Table& table, Row& row, const std::string& header, Table::Value value);

    // --- Tables -------------------------------------------------------------
    std::vector<Table>& tables();
    const Table* table_by_urn(const std::string& urn) const;
    Table* table_by_id(const boost::uuids::uuid& id);
    const Table* table_by_id(const boost::uuids::uuid& id) const;
    // The first table of that urn, or a copy of `table_template` appended.
    Table& fixed_table(const Table& table_template);

    Table& blanks_table();
    Table& standards_table();
    Table& samples_table();
    Table& readouts_table();
    const Table* optional_blanks_table() const;
    const Table* optional_standards_table() const;
    const Table* optional_samples_table() const;
    const Table* optional_readouts_table() const;
    std::size_t readouts_row_count() const;

    // The measurement table of the readout, created with every readout
    // before it when missing, and made anew when the readouts row names no
    // table. Throws, after an error line, when that cannot be done.
    Table& measurements_table(std::size_t readout_no);
    // The same, or null (never creating anything).
    const Table* optional_measurements_table(std::size_t readout_no) const;

    // --- Labels -------------------------------------------------------------
    // Appends the label's row to the table of its kind.
    LabelReference add_label(const data::Label& label);
    std::optional<LabelReference> label_table_id_and_index(std::size_t index, std::size_t readout_no) const;
    std::optional<boost::uuids::uuid> label_table_id(data::LabelType type) const;
    std::optional<data::LabelType> label_type(const boost::uuids::uuid& table_id) const;
    void remove_last_label(const boost::uuids::uuid& table_id);
    std::optional<data::Label> label(std::size_t index) const;
    void update_label(std::size_t index, const data::Label& label);

    // --- Readings -----------------------------------------------------------
    std::uint32_t get_measurement_count(const boost::uuids::uuid& table_id, std::size_t readout_no) const;
    void add_measurement(const WellMeasurement& measurement, std::size_t readout_no, const LabelReference& reference);
    void remove_last_measurement(std::size_t readout_no);
    std::optional<WellMeasurement> measurement(std::size_t index, std::size_t readout_no) const;

    // --- Kinetic result -----------------------------------------------------
    Table& kinetic_result_table();

    PimroseAssay* assay;
    PimroseAssay::Record record;
};

// The loggers of the assay: "orv.foundation" for the table structure, "app"
// for the rest.
std::shared_ptr<spdlog::logger> pimrose_assay_foundation_log();
std::shared_ptr<spdlog::logger> pimrose_assay_app_log();

} // namespace data::assay::pimrose::detail
