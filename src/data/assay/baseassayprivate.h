#pragma once

#include "data/assay/baseassay.h"
#include "data/assay/metadatamodel.h"
#include "data/fittingsparametersaccessor.h"
#include "foundation/data/module/v4/table.h"

#include <memory>
#include <string>
#include <vector>

namespace data::assay::detail {

// The state of a BaseAssay beside its record. It moves with the assay's
// state into a move-constructed or move-assigned assay, which re-points it.
struct BaseAssayPrivate
{
    using Table = orv::foundation::data::module::v4::Table;

    BaseAssayPrivate(BaseAssay* owner, std::string key);
    ~BaseAssayPrivate();

    // Makes `owner` the assay served by this part, its model and its accessor.
    void repoint(BaseAssay* owner);

    // The result table key of a label type; empty for types other than 0 to 3.
    std::string result_key(data::LabelType label) const;
    // The fitting-curve table key; B0 shares the blank's; empty for others.
    std::string fitting_result_key(data::LabelType label) const;

    // The first table whose urn equals `key`; null when there is none.
    const Table* find_table(const std::string& key) const;
    // The same, but none for the empty key of a label type without tables.
    const Table* find_keyed_table(const std::string& key) const;
    // That table, or a new one (fresh id, `key`, `headers`, no rows) appended
    // to the record's tables, which are made present first.
    Table& ensure_table(const std::string& key, const std::vector<std::string>& headers);

    Table& meta_data_table();
    Table& internal_meta_data_table();
    const Table* optional_meta_data_table() const;
    std::vector<data::MetaRow> meta_rows() const;

    // The accessor, made on first use with the protocol's units (empty ones
    // when the protocol cannot be had).
    const std::shared_ptr<FittingsParametersAccessor>& ensure_fitting_parameters_accessor();

    BaseAssay* assay;
    std::string key;
    std::string meta_data_key;
    std::string internal_meta_data_key;
    std::string blanks_result_key;
    std::string b0_result_key;
    std::string standards_result_key;
    std::string samples_result_key;
    std::string validation_result_key;
    std::string fitting_error_key;
    Table meta_data_template;
    Table internal_meta_data_template;
    BaseAssay::WorkflowState workflow_state = BaseAssay::WorkflowState::Unknown;
    std::shared_ptr<FittingsParametersAccessor> fitting_parameters;
    // Destroyed first: the accessor's connections and its source end with it.
    std::unique_ptr<MetaDataModel> meta_data_model;
};

} // namespace data::assay::detail
