#pragma once

// What the assays of the plate reader models (Kelvant, Fendrix) do alike over
// their stored records: building from a stored record, moving, the record
// parts behind the virtual operations of BaseAssay and PlateAssay, the
// protocol and the record. A class template over the kind's assay, record
// and protocol classes, without a meta-object: moc reads no templates, so
// each kind is a thin Q_OBJECT class above it. The members are defined in
// platekindassayimpl.h and instantiated in the kind's own source file, which
// also gives the y axis of the kind's plots.

#include "data/assay/plateassay.h"
#include "foundation/data/common/commontypes.h"

#include <functional>
#include <memory>
#include <optional>

namespace data::assay {

namespace detail {
template <typename Record>
struct PlateKindAssayPrivate;
}

namespace plots {
struct PlateYAxis;
}

template <typename Assay, typename Record, typename Protocol>
class PlateKindAssay : public PlateAssay
{
public:
    // An assay over a stored record, with a new protocol object built from
    // the protocol record it embeds; the record is kept as it is.
    explicit PlateKindAssay(Record&& record);
    // A new Qt object with the other's record, protocol and plate state; the
    // other may only be destroyed or assigned to afterwards.
    PlateKindAssay(PlateKindAssay&& other);
    // Takes over the other's record only: this object's protocol, plate
    // state, identity and connections stay, so holders of this object see
    // the new content. The meta data is refreshed once the event loop turns.
    PlateKindAssay& operator=(PlateKindAssay&& other);
    ~PlateKindAssay() override;

    // --- BaseAssay and PlateAssay ---

    CommonAssayData& common_data() override;
    const CommonAssayData& common_data() const override;
    // One curve per well over time; empty for an endpoint protocol.
    std::unique_ptr<orv::foundation::plot::Plot> make_kinetic_plot() const override;
    // The concentration curve with samples and measured standards; empty
    // without regression analysis.
    std::unique_ptr<orv::foundation::plot::Plot> make_regression_plot() const override;
    // True unless an endpoint readout or a kinetic cycle is stored.
    bool is_empty() const override;
    std::shared_ptr<data::protocol::BaseProtocol> protocol_base() const override;
    FittingParametersModule& assay_fitting_parameters_ref() override;
    std::optional<std::reference_wrapper<const FittingParametersModule>>
    assay_fitting_parameters_ref() const override;
    std::optional<HeatmapConfig>& heatmap_config_data() override;
    const std::optional<HeatmapConfig>& heatmap_config_data() const override;
    std::optional<EndpointData>& endpoint_data() override;
    const std::optional<EndpointData>& endpoint_data() const override;
    std::optional<KineticData>& kinetic_data() override;
    const std::optional<KineticData>& kinetic_data() const override;

    // --- Protocol and record ---

    // Throws std::runtime_error when the assay holds no protocol of its kind.
    std::shared_ptr<Protocol> protocol() const;
    // A copy of the whole stored record.
    Record data() const;
    // Throws std::bad_weak_ptr when no shared pointer owns the assay.
    std::shared_ptr<Assay> shared_ptr();

protected:
    // A new, empty assay of the document type `type` of a copy of `protocol`.
    PlateKindAssay(const Protocol& protocol, orv::foundation::data::common::v1::Type type);

private:
    // The y axis of both plots, given by each kind.
    static plots::PlateYAxis y_axis();

    std::unique_ptr<detail::PlateKindAssayPrivate<Record>> d;
};

} // namespace data::assay
