#pragma once

#include "app/testprotocol.h"
#include "data/assay/baseassay.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace orv::test {

// An assay kind for tests of the assay base and the evaluation graphs: it
// keeps the kinds' contracts over state the tests set, with a TestProtocol as
// its protocol. Like every kind it is meant to be owned by a shared pointer.
class TestAssay : public data::assay::BaseAssay
{
public:
    static constexpr const char* default_key = "orv.test.assay";

    explicit TestAssay(std::shared_ptr<TestProtocol> protocol = TestProtocol::create(),
                       std::string key = default_key);
    // Moves the record, the readings and the protocol, as the kinds do.
    TestAssay(TestAssay&& other);
    ~TestAssay() override;

    static std::shared_ptr<TestAssay> create(std::shared_ptr<TestProtocol> protocol = TestProtocol::create(),
                                             std::string key = default_key);

    // The stored record and the fitting-parameter module; tests set them directly.
    CommonAssayData record_data;
    std::optional<FittingParametersModule> fitting_parameters_module;
    // When set, protocol_base() throws, as a kind whose protocol copy is broken.
    bool protocol_fails = false;
    // When set, the writable common_data() throws, as a record that cannot grow.
    bool record_fails = false;

    // Replaces the readings and emits evaluable_data_changed(), as a kind does
    // for every reading it adds.
    void set_measurements(std::vector<data::assay::LabelledMeasurements> entries);
    TestProtocol& test_protocol() const { return *m_protocol; }

    CommonAssayData& common_data() override;
    // The test kinds draw no plots: both builders answer an empty pointer.
    std::unique_ptr<orv::foundation::plot::Plot> make_kinetic_plot() const override;
    std::unique_ptr<orv::foundation::plot::Plot> make_regression_plot() const override;
    const CommonAssayData& common_data() const override { return record_data; }
    // True when no entry holds a reading.
    bool is_empty() const override;
    std::vector<data::assay::LabelledMeasurements> measurements() const override { return m_entries; }
    std::shared_ptr<data::protocol::BaseProtocol> protocol_base() const override;
    FittingParametersModule& assay_fitting_parameters_ref() override;
    std::optional<std::reference_wrapper<const FittingParametersModule>>
    assay_fitting_parameters_ref() const override;

private:
    std::shared_ptr<TestProtocol> m_protocol;
    std::vector<data::assay::LabelledMeasurements> m_entries;
};

} // namespace orv::test
