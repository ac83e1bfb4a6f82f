#pragma once

#include "data/assay/fendrix/v3/fendrixassaydata.h"
#include "data/assay/plateassay.h"
#include "data/protocol/fendrix/fendrixprotocol.h"

#include <QObject>

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace data::assay::fendrix {

namespace detail {
struct FendrixAssayPrivate;
}

// The assay of the 96-well fluorescence reader (Fendrix): one run of a
// Fendrix protocol with its plate readouts, kept in one stored record. A new
// assay shows its heat map with the "Radon" gradient. Failures are logged
// and never reach the caller, except a missing protocol (see protocol()).
// Meant to be owned by a shared pointer.
class FendrixAssay : public PlateAssay
{
    Q_OBJECT

public:
    using Record = v3::FendrixAssayData;

    // The key every assay of this kind names its tables by.
    static constexpr const char* assay_key = "orv.fdx.data.assay.assay";
    // The generator name of a new assay.
    static constexpr const char* generator_name = "Fendrix";

    // An assay over a stored record, with a new protocol object built from
    // the protocol record it embeds; the record is kept as it is.
    explicit FendrixAssay(Record&& record);
    // A new, empty assay of a copy of `protocol`, its heat-map settings
    // made with the gradient "Radon" (which touches the new assay and emits
    // storable_data_changed()).
    explicit FendrixAssay(const protocol::fendrix::FendrixProtocol& protocol);
    // A new Qt object with the other's record, protocol and plate state; the
    // other may only be destroyed or assigned to afterwards.
    FendrixAssay(FendrixAssay&& other);
    // Takes over the other's record only: this object's protocol, plate
    // state, identity and connections stay, so holders of this object see
    // the new content. The meta data is refreshed once the event loop turns.
    FendrixAssay& operator=(FendrixAssay&& other);
    ~FendrixAssay() override;

    // --- BaseAssay and PlateAssay -------------------------------------------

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

    // --- Protocol and record ------------------------------------------------

    // Throws std::runtime_error when the assay holds no Fendrix protocol.
    std::shared_ptr<protocol::fendrix::FendrixProtocol> protocol() const;
    // A copy of the whole stored record.
    Record data() const;
    // Throws std::bad_weak_ptr when no shared pointer owns the assay.
    std::shared_ptr<FendrixAssay> shared_ptr();

private:
    friend struct detail::FendrixAssayPrivate;
    std::unique_ptr<detail::FendrixAssayPrivate> d;
};

// "<name> {<id>}", as every assay is written in log lines (the assays'
// fmt::formatter of baseassay.h writes the same text).
std::string format_as(const FendrixAssay& assay);

} // namespace data::assay::fendrix
