#pragma once

#include "data/assay/labelledmeasurements.h"
#include "data/assay/metadatamodel.h"
#include "data/labels.h"
#include "data/metarow.h"
#include "data/protocol/baseprotocol.h"
#include "data/resultcell.h"
#include "foundation/data/assay/baseassay.h"
#include "foundation/data/common/commonbaseimpl.h"
#include "foundation/data/common/commonprotocoldata.h"
#include "foundation/data/module/v2/fitting.h"
#include "foundation/data/module/v4/table.h"
#include "foundation/math/point2d.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <fmt/format.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace data {
class FittingsParametersAccessor;
}

namespace orv::foundation::plot {
class Plot;
}

namespace data::assay {

namespace detail {
struct BaseAssayPrivate;

// The foundation's document operations over the common assay record.
using BaseAssayFoundation =
    orv::foundation::data::common::v1::CommonBaseImpl<orv::foundation::data::common::v1::CommonAssayData,
                                                      orv::foundation::data::assay::v1::BaseAssay>;
} // namespace detail

// The object base of every assay: one run of one protocol with its readings
// and everything computed from them. Results live as tables in the common
// assay record, found by a key made from the assay key of the concrete
// class, so a stored assay keeps what its evaluation last wrote. Every
// stored change touches the document, emits storable_data_changed() and then
// its own signal. The concrete assays own the record and the protocol copy
// and give the operations marked pure.
// moc and the QML type tools are shown the meta-object base itself: the
// foundation's template layer and its assay base add no meta-object, and a
// base named through a template is one the type information cannot follow.
#ifdef Q_MOC_RUN
class BaseAssay : public orv::foundation::data::common::v1::CommonBase
#else
class BaseAssay : public detail::BaseAssayFoundation
#endif
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(bool isKinetic READ is_kinetic CONSTANT FINAL)
    Q_PROPERTY(data::assay::BaseAssay::WorkflowState workflowState READ workflow_state NOTIFY workflow_state_changed FINAL)
    Q_PROPERTY(data::assay::MetaDataModel* metaData READ q_meta_data_ptr NOTIFY meta_data_changed FINAL)
    Q_PROPERTY(data::protocol::BaseProtocol* protocol READ q_protocol_ptr CONSTANT FINAL)
    Q_PROPERTY(int fittingError READ q_fitting_error NOTIFY fitting_error_changed FINAL)

public:
    using CommonAssayData = orv::foundation::data::common::v1::CommonAssayData;
    using FittingParametersModule = orv::foundation::data::module::v2::FittingParameters;
    using ResultHeaders = std::vector<std::string>;
    using TextRows = std::vector<std::vector<std::string>>;
    using Points = std::vector<orv::foundation::math::Point2D>;

    // The state of the readout that fills the assay; never stored.
    enum class WorkflowState { Unknown = 0, Running = 1, Finished = 2, Error = 3, Aborted = 4 };
    Q_ENUM(WorkflowState)

    // `key` names the assay's tables ("<key>.blanks_result", ...). Throws
    // std::runtime_error without a protocol. The meta-data model is refreshed
    // once the event loop turns.
    BaseAssay(std::shared_ptr<data::protocol::BaseProtocol> protocol, std::string key);
    // A new Qt object sharing the other's protocol; it takes over the other's
    // tables' keys, run state, accessor and meta-data model. The other is left
    // without them: it may only be destroyed or assigned to.
    BaseAssay(BaseAssay&& other);
    // Takes over the other's state as the move constructor does; the protocol
    // and the Qt identity stay. The concrete assays move their own data.
    BaseAssay& operator=(BaseAssay&& other);
    ~BaseAssay() override;

    // The record of the kind, through which the foundation's operations work.
    CommonAssayData& edit_record() final;
    const CommonAssayData& record() const final;

    // The kind's common assay record.
    virtual CommonAssayData& common_data() = 0;
    virtual const CommonAssayData& common_data() const = 0;
    // A new plot of the kinetic readings, or of the standard curve, that keeps
    // itself current while it lives; the caller owns it (it has no parent).
    // Empty, with an error line, when the protocol measures no kinetics or has
    // no regression analysis. A missing protocol throws as protocol_base().
    virtual std::unique_ptr<orv::foundation::plot::Plot> make_kinetic_plot() const = 0;
    virtual std::unique_ptr<orv::foundation::plot::Plot> make_regression_plot() const = 0;
    // True when the assay holds no reading.
    virtual bool is_empty() const = 0;
    // The readings grouped by entry, with each entry's label.
    virtual std::vector<LabelledMeasurements> measurements() const = 0;
    // The assay's protocol copy.
    virtual std::shared_ptr<data::protocol::BaseProtocol> protocol_base() const = 0;
    // The record's fitting-parameter module, added with a fresh id when absent.
    virtual FittingParametersModule& assay_fitting_parameters_ref() = 0;
    virtual std::optional<std::reference_wrapper<const FittingParametersModule>>
    assay_fitting_parameters_ref() const = 0;

    // Throws std::bad_weak_ptr when no shared pointer owns the assay.
    std::shared_ptr<BaseAssay> shared_ptr();

    // One result table per label type (blank, B0, standard, sample); other
    // types have none: their readers answer empty and their writers do nothing.
    LabelResultRows result(data::LabelType label) const;
    ResultHeaders result_header(data::LabelType label) const;
    void set_result(data::LabelType label, const ResultHeaders& headers, const ResultRows& rows);

    TextRows validation_result() const;
    ResultHeaders validation_result_header() const;
    void set_validation_result(ResultHeaders headers, TextRows rows);

    // The error code of the last failed fit of the standard curve
    // (orv::foundation::math::fitting_error), none after a successful one;
    // stored, so a stored assay still tells why it has no concentrations.
    std::optional<std::int32_t> fitting_error() const;
    // -1 for none.
    int q_fitting_error() const;
    // Touches the document and emits fitting_error_changed() on a change only.
    void set_fitting_error(std::optional<std::int32_t> code);
    // The outcome of a fit of the standard curve: its error, and after a
    // failure no fitted parameters either, so that no curve of earlier
    // standards stays with the assay.
    void take_fit_outcome(std::optional<std::int32_t> error);

    // One curve per label type; B0 shares the blank's. A new table gets the
    // headers "x" and "y", an existing one keeps its own.
    Points fitting_result(data::LabelType label) const;
    void set_fitting_result(data::LabelType label, const Points& points);

    WorkflowState workflow_state() const;
    // Emits workflow_state_changed() on a change, then finished() or aborted()
    // for those states.
    void set_workflow_state(WorkflowState state);

    // Whether the protocol measures kinetically; failures of protocol_base() pass.
    bool is_kinetic() const;
    // The protocol, or null when protocol_base() fails.
    const data::protocol::BaseProtocol* protocol_ptr() const;
    // protocol_ptr() for the views' `protocol`: QML keeps no constness, and the
    // QML tools cannot resolve a const-qualified type.
    data::protocol::BaseProtocol* q_protocol_ptr() const;
    MetaDataModel* q_meta_data_ptr() const;

    // The accessor of the assay's fitting parameters with the protocol's
    // units, made on first use; its changes mark the assay modified.
    FittingsParametersAccessor* fitting_parameters();
    const FittingsParametersAccessor* fitting_parameters() const;
    std::weak_ptr<FittingsParametersAccessor> fitting_parameters_ptr();
    std::weak_ptr<const FittingsParametersAccessor> fitting_parameters_ptr() const;

    // Refreshes the meta-data model and emits meta_data_changed() once the
    // event loop turns; the concrete assays call it after a move assignment.
    void sync_meta_data();

    // Meta data. Rows are kept by section and name: an added row replaces the
    // first stored row with both equal (an empty section counting as "info")
    // in place, or is appended.
    void add_meta_data(const std::vector<data::MetaRow>& rows);
    // Rows of the section "info" shown as text.
    void add_info_meta_data(const std::vector<std::pair<std::string, std::string>>& pairs);
    // Rows kept for the record only: appended as they come, without touching
    // the document or announcing meta data.
    void add_internal_meta_data(const std::vector<std::pair<std::string, std::string>>& pairs);
    // (name, value) of every meta row in stored order.
    std::vector<std::pair<std::string, std::string>> meta_data() const;
    // The meta rows by section: parameters, analysis, info, then any other.
    std::vector<data::MetaRow> synopsis_meta() const;
    // Adds the protocol's synopsis rows; nothing when the protocol cannot be had.
    void populate_protocol_meta();

signals:
    void evaluable_data_changed();
    void fitting_result_changed(data::LabelType label);
    void kinetic_result_changed();
    void workflow_state_changed(data::assay::BaseAssay::WorkflowState state);
    void finished();
    void aborted();
    void result_changed(data::LabelType label);
    void validation_result_changed();
    void fitting_error_changed();
    void meta_data_changed();

protected:
    using Table = orv::foundation::data::module::v4::Table;

    // Touch the document, then ask to store it.
    void mark_modified();
    // The first of the record's tables named `urn`; null when there is none.
    const Table* find_table(const std::string& urn) const;
    // That table, or a new one with a fresh id, `urn` and no headers or rows
    // appended to the record's tables (which are made present first).
    Table& ensure_table(const std::string& urn);

private:
    friend struct detail::BaseAssayPrivate;

    void queue_meta_refresh();
    void refresh_meta_now();

    std::unique_ptr<detail::BaseAssayPrivate> d;
};

// The assay in log messages: its name, a blank and its id in braces.
std::string format_as(const BaseAssay& assay);

} // namespace data::assay

// fmt 9 honours format_as only for enumerations: assays of every kind get a
// formatter.
template <typename T>
struct fmt::formatter<T, char, std::enable_if_t<std::is_base_of_v<data::assay::BaseAssay, T>>>
    : fmt::formatter<std::string_view>
{
    template <typename FormatContext>
    auto format(const data::assay::BaseAssay& assay, FormatContext& ctx) const
    {
        const std::string text = data::assay::format_as(assay);
        return fmt::formatter<std::string_view>::format(text, ctx);
    }
};
