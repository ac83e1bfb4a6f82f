#pragma once

#include "data/assay/plateassay.h"
#include "kinds/testplateprotocol.h"

#include <memory>
#include <optional>
#include <string>

namespace orv::test {

// A plate assay kind over an in-memory record, for the tests and benchmarks
// of the plate assay and its evaluation: the common assay record, the three
// optional plate records and the fitting-parameter module, all set directly.
// It takes a test plate protocol of any size. The document type is the
// record's (Kelvant unless set otherwise). protocol_base() answers the
// protocol unless lose_protocol() replaced the answer, standing for an assay
// whose protocol copy was lost. Meant to be owned by a shared pointer.
class TestPlateAssay : public data::assay::PlateAssay
{
public:
    static constexpr const char* default_key = "orv.test.plate_assay";

    explicit TestPlateAssay(std::shared_ptr<TestPlateProtocol> protocol = TestPlateProtocol::create(),
                            std::string key = default_key);
    // Moves the record and the protocol, as the kinds do.
    TestPlateAssay(TestPlateAssay&& other);
    ~TestPlateAssay() override;

    static std::shared_ptr<TestPlateAssay> create(std::shared_ptr<TestPlateProtocol> protocol =
                                                      TestPlateProtocol::create(),
                                                  std::string key = default_key);

    CommonAssayData record_data;
    std::optional<HeatmapConfig> heatmap_config;
    std::optional<EndpointData> endpoint;
    std::optional<KineticData> kinetic;
    std::optional<FittingParametersModule> fitting_parameters_module;

    void set_document_type(orv::foundation::data::common::v1::Type type) { record_data.type = type; }
    // From now on protocol_base() answers `stand_in`: null, or a protocol of
    // another kind.
    void lose_protocol(std::shared_ptr<data::protocol::BaseProtocol> stand_in = nullptr);
    TestPlateProtocol& test_protocol() const { return *m_protocol; }

    CommonAssayData& common_data() override { return record_data; }
    // The test kinds draw no plots: both builders answer an empty pointer.
    std::unique_ptr<orv::foundation::plot::Plot> make_kinetic_plot() const override;
    std::unique_ptr<orv::foundation::plot::Plot> make_regression_plot() const override;
    const CommonAssayData& common_data() const override { return record_data; }
    // True unless an endpoint readout or a kinetic cycle is stored.
    bool is_empty() const override;
    std::shared_ptr<data::protocol::BaseProtocol> protocol_base() const override;
    FittingParametersModule& assay_fitting_parameters_ref() override;
    std::optional<std::reference_wrapper<const FittingParametersModule>>
    assay_fitting_parameters_ref() const override;

    std::optional<HeatmapConfig>& heatmap_config_data() override { return heatmap_config; }
    const std::optional<HeatmapConfig>& heatmap_config_data() const override { return heatmap_config; }
    std::optional<EndpointData>& endpoint_data() override { return endpoint; }
    const std::optional<EndpointData>& endpoint_data() const override { return endpoint; }
    std::optional<KineticData>& kinetic_data() override { return kinetic; }
    const std::optional<KineticData>& kinetic_data() const override { return kinetic; }

private:
    std::shared_ptr<TestPlateProtocol> m_protocol;
    bool m_protocol_lost = false;
    std::shared_ptr<data::protocol::BaseProtocol> m_stand_in;
};

} // namespace orv::test
