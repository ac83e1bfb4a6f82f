#pragma once

// The members that the assays of the plate reader models (Kelvant, Fendrix)
// declare alike: building from a stored record, moving, the record parts
// behind the virtual operations of BaseAssay and PlateAssay, the protocol and
// the record. Their bodies are ORV_DEFINE_PLATE_KIND_ASSAY_MEMBERS
// (platekindassayprivate.h), in the assay's own source file.

#include <memory>

namespace data::assay::detail {
template <typename Record>
struct PlateKindAssayPrivate;
}

// The members of the plate kind assay `Assay` of the protocol class
// `Protocol`, written in the public part of the class; ends the class.
#define ORV_PLATE_KIND_ASSAY_MEMBERS(Assay, Protocol)                                                                  \
    /* An assay over a stored record, with a new protocol object built from                                            \
       the protocol record it embeds; the record is kept as it is. */                                                  \
    explicit Assay(Record&& record);                                                                                   \
    /* A new Qt object with the other's record, protocol and plate state; the                                          \
       other may only be destroyed or assigned to afterwards. */                                                       \
    Assay(Assay&& other);                                                                                              \
    /* Takes over the other's record only: this object's protocol, plate                                               \
       state, identity and connections stay, so holders of this object see                                            \
       the new content. The meta data is refreshed once the event loop turns. */                                       \
    Assay& operator=(Assay&& other);                                                                                   \
    ~Assay() override;                                                                                                 \
                                                                                                                       \
    /* --- BaseAssay and PlateAssay --- */                                                                             \
                                                                                                                       \
    CommonAssayData& common_data() override;                                                                           \
    const CommonAssayData& common_data() const override;                                                               \
    /* One curve per well over time; empty for an endpoint protocol. */                                                \
    std::unique_ptr<orv::foundation::plot::Plot> make_kinetic_plot() const override;                                   \
    /* The concentration curve with samples and measured standards; empty                                              \
       without regression analysis. */                                                                                 \
    std::unique_ptr<orv::foundation::plot::Plot> make_regression_plot() const override;                                \
    /* True unless an endpoint readout or a kinetic cycle is stored. */                                                \
    bool is_empty() const override;                                                                                    \
    std::shared_ptr<data::protocol::BaseProtocol> protocol_base() const override;                                      \
    FittingParametersModule& assay_fitting_parameters_ref() override;                                                  \
    std::optional<std::reference_wrapper<const FittingParametersModule>>                                               \
    assay_fitting_parameters_ref() const override;                                                                     \
    std::optional<HeatmapConfig>& heatmap_config_data() override;                                                      \
    const std::optional<HeatmapConfig>& heatmap_config_data() const override;                                          \
    std::optional<EndpointData>& endpoint_data() override;                                                             \
    const std::optional<EndpointData>& endpoint_data() const override;                                                 \
    std::optional<KineticData>& kinetic_data() override;                                                               \
    const std::optional<KineticData>& kinetic_data() const override;                                                   \
                                                                                                                       \
    /* --- Protocol and record --- */                                                                                  \
                                                                                                                       \
    /* Throws std::runtime_error when the assay holds no protocol of its kind. */                                      \
    std::shared_ptr<Protocol> protocol() const;                                                                        \
    /* A copy of the whole stored record. */                                                                           \
    Record data() const;                                                                                               \
    /* Throws std::bad_weak_ptr when no shared pointer owns the assay. */                                              \
    std::shared_ptr<Assay> shared_ptr();                                                                               \
                                                                                                                       \
private:                                                                                                               \
    std::unique_ptr<data::assay::detail::PlateKindAssayPrivate<Record>> d;
