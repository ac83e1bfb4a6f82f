// A setting that leaves its value as it is, because the value is the stored
// one or because the protocol's kind refuses it, is no change: the protocol
// announces nothing, stores nothing and keeps its modification time.
#include "app/applog.h"
#include "app/protocolsignaljournal.h"
#include "data/protocol/fendrix/fendrixprotocol.h"
#include "data/protocol/kelvant/kelvantprotocol.h"
#include "data/protocol/pimrose/pimroseprotocol.h"
#include "data/protocol/undecided/undecidedprotocol.h"
#include "fendrixfilterset.h"
#include "foundation/math/fittingalgorithm.h"
#include "foundation/math/fittingweightmode.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace unchanged_settings_test {
namespace {

using data::protocol::Analysis;
using data::protocol::Evaluation;
using data::protocol::MeasurementMethod;
using data::protocol::fendrix::FendrixProtocol;
using data::protocol::kelvant::KelvantProtocol;
using data::protocol::pimrose::PimroseProtocol;
using data::protocol::undecided::UndecidedProtocol;
using FittingAlgorithm = orv::foundation::math::FittingAlgorithm;
using FittingWeightMode = orv::foundation::math::FittingWeightMode;

// A labelled call to try on a stored protocol. `apply` may also hold expectations of its own,
// which run before the general checks.
template <typename Protocol>
struct Setting
{
    const char* label;
    std::function<void(Protocol&)> apply;
};

// Applies each setting to a stored protocol made by `make`: none of them
// announces anything or changes the stored record.
template <typename Protocol>
void expect_no_change(const std::function<void(Protocol&)>& make, const std::vector<Setting<Protocol>>& settings)
{
    orv::test::enable_app_log();
    for (const auto& setting : settings) {
        SCOPED_TRACE(setting.label);
        // Each setting gets a newly made protocol, so a setting that does change something cannot
        // affect the result of the next one.
        Protocol made;
        make(made);
        auto record = made.data();
        // The record is marked as no longer fresh and loaded into a second protocol, so that the
        // setting meets a stored protocol and not one still being set up.
        record.fresh = false;
        Protocol protocol(record);
        // Taken from the loaded protocol, not from `record`, so the comparison covers just what
        // the setting does and not what loading might do.
        const auto before = protocol.data();
        // Attached after loading and right before the setting, so the journal holds nothing but
        // the setting's own announcements.
        orv::test::ProtocolSignalJournal journal(protocol);
        setting.apply(protocol);
        EXPECT_EQ(journal.entries(), std::vector<std::string>{});
        EXPECT_TRUE(protocol.data() == before);
        EXPECT_EQ(protocol.last_modified(), before.common->last_user_modified);
    }
}

// Settings every kind takes alike, given the values of a protocol without
// kinetic measurement and unstarred.
template <typename Protocol>
std::vector<Setting<Protocol>> common_settings()
{
    // Most entries hand back the value the protocol already has, so they fit whatever `make` has
    // set. Endpoint and unstarred are fixed values: for a kinetic or starred protocol they would
    // be real changes, and this list must not be used there. The 7 is cast in to stand for a
    // method that has to be refused.
    return {
        {"the same measurement method", [](Protocol& p) { p.set_measurement_method(MeasurementMethod::Endpoint); }},
        {"a measurement method outside the enumeration",
         [](Protocol& p) { p.set_measurement_method(static_cast<MeasurementMethod>(7)); }},
        {"not starred again", [](Protocol& p) { p.set_starred(false); }},
        {"the same analysis", [](Protocol& p) { p.set_analysis(p.analysis()); }},
        {"the same evaluation", [](Protocol& p) { p.set_evaluation(p.evaluation()); }},
        {"the same fitting algorithm", [](Protocol& p) { p.set_fitting_algorithm(p.fitting_algorithm()); }},
        {"the same weighting", [](Protocol& p) { p.set_fitting_weight_mode(p.fitting_weight_mode()); }},
        {"the same forced intercept", [](Protocol& p) { p.q_set_force_zero_intercept(p.q_force_zero_intercept()); }},
    };
}

// Returns the first list with the second appended. The protocol type is deduced from the first
// argument alone, since a braced list gives nothing to deduce from; that is why callers can write
// `more` as plain braces.
template <typename Protocol>
std::vector<Setting<Protocol>> with(std::vector<Setting<Protocol>> settings, std::vector<Setting<Protocol>> more)
{
    settings.insert(settings.end(), more.begin(), more.end());
    return settings;
}

TEST(UnchangedSettings, UndecidedProtocolRefusesDeviceSettings)
{
    // The protocol is left as it was made. The settings added to the common ones ask for new
    // values, so they pass by being refused and not by being equal.
    expect_no_change<UndecidedProtocol>(
        [](UndecidedProtocol&) {},
        with(common_settings<UndecidedProtocol>(),
             {
                 {"kinetic measurement", [](UndecidedProtocol& p) {
                      // The general checks would notice a changed record; these two also pin what
                      // the getters report after the refusal: still endpoint, and no kinetic
                      // timing.
                      p.set_measurement_method(MeasurementMethod::Kinetic);
                      EXPECT_EQ(p.measurement_method(), MeasurementMethod::Endpoint);
                      EXPECT_FALSE(p.kinetic_config_data().has_value());
                  }},
                 {"a regression", [](UndecidedProtocol& p) { p.set_analysis(Analysis::Regression); }},
                 {"a quantitative evaluation", [](UndecidedProtocol& p) { p.set_evaluation(Evaluation::Quantitative); }},
                 {"a fitting algorithm", [](UndecidedProtocol& p) { p.set_fitting_algorithm(FittingAlgorithm::Linear); }},
                 {"a weighting", [](UndecidedProtocol& p) { p.set_fitting_weight_mode(FittingWeightMode::Unit); }},
                 {"a forced intercept", [](UndecidedProtocol& p) { p.q_set_force_zero_intercept(true); }},
             }));
}

TEST(UnchangedSettings, SingleSampleProtocolUnderADirectAnalysis)
{
    expect_no_change<PimroseProtocol>(
        [](PimroseProtocol& p) {
            // The entries below repeat these literals, so a value changed here has to be changed
            // there too, or "the same" becomes a real change. Of the two readout counts, 2 is the
            // one the protocol already has and 0 is one it refuses.
            p.set_wavelength(450);
            p.set_analysis(Analysis::Direct);
            p.set_with_blank(true);
            p.set_evaluation_formula("OD[1]-OD[0]");
            p.set_evaluation_unit("mg/dl");
        },
        with(common_settings<PimroseProtocol>(),
             {
                 {"the same wavelength", [](PimroseProtocol& p) { p.set_wavelength(450); }},
                 {"blank measurement on again", [](PimroseProtocol& p) { p.set_with_blank(true); }},
                 {"the same readout count", [](PimroseProtocol& p) { p.set_readout_count(2); }},
                 {"no readout", [](PimroseProtocol& p) { p.set_readout_count(0); }},
                 {"the same formula", [](PimroseProtocol& p) { p.set_evaluation_formula("OD[1]-OD[0]"); }},
                 {"the same unit", [](PimroseProtocol& p) { p.set_evaluation_unit("mg/dl"); }},
             }));
}

TEST(UnchangedSettings, SingleSampleProtocolUnderARegression)
{
    expect_no_change<PimroseProtocol>(
        [](PimroseProtocol& p) {
            // Neither the standards nor the intercept is set here. The entries below rely on what
            // a regression starts with: standards measured and the intercept free. No standard is
            // added either, so removing the one at index 0 has to do nothing.
            p.set_wavelength(450);
            p.set_analysis(Analysis::Regression);
            p.set_with_blank(true);
            p.set_fitting_algorithm(FittingAlgorithm::Linear);
        },
        with(common_settings<PimroseProtocol>(),
             {
                 {"no forced intercept again", [](PimroseProtocol& p) { p.q_set_force_zero_intercept(false); }},
                 {"standards measured again", [](PimroseProtocol& p) { p.set_with_standard(true); }},
                 {"no standard to remove", [](PimroseProtocol& p) { p.remove_standard(0); }},
             }));
}

TEST(UnchangedSettings, PlateAbsorbanceProtocol)
{
    expect_no_change<KelvantProtocol>(
        [](KelvantProtocol& p) {
            // One wavelength with a reference; the lists below repeat both numbers.
            p.set_wavelengths({450});
            p.set_reference_wavelength(620);
        },
        with(common_settings<KelvantProtocol>(),
             {
                 {"the same wavelength", [](KelvantProtocol& p) { p.set_wavelengths({450}); }},
                 {"the same reference", [](KelvantProtocol& p) { p.set_reference_wavelength(620); }},
                 {"rapid measurement off again", [](KelvantProtocol& p) { p.set_rapid_measurement(false); }},
             }));
    // A second run for a protocol with two wavelengths and no reference set, which needs a setup
    // of its own. The common settings were already tried above.
    expect_no_change<KelvantProtocol>(
        [](KelvantProtocol& p) { p.set_wavelengths({405, 450}); },
        {
            {"the same wavelengths", [](KelvantProtocol& p) { p.set_wavelengths({405, 450}); }},
        });
}

TEST(UnchangedSettings, PlateFluorescenceProtocol)
{
    // Built once and copied into the lambdas, so setup and setting pass equal filter sets. The
    // call with four numbers reaches the same value another way and has to repeat 480, 490, 520
    // and 530. Integration time and orientation are not set up, so their starting values are
    // handed back.
    const auto filter_set = orv::test::fendrix_filter_set(480, 490, 520, 530);
    expect_no_change<FendrixProtocol>(
        [filter_set](FendrixProtocol& p) { p.set_filter_sets({filter_set}); },
        with(common_settings<FendrixProtocol>(),
             {
                 {"the same filter sets", [filter_set](FendrixProtocol& p) { p.set_filter_sets({filter_set}); }},
                 {"the same filter set", [](FendrixProtocol& p) { p.set_filter_set(480, 490, 520, 530); }},
                 {"the same integration time",
                  [](FendrixProtocol& p) { p.set_integration_time_milliseconds(p.integration_time_milliseconds()); }},
                 {"the same orientation", [](FendrixProtocol& p) { p.set_orientation(p.orientation()); }},
             }));
}

TEST(UnchangedSettings, KineticProtocol)
{
    // The common settings are left out because their Endpoint entry would really change a kinetic
    // protocol. Values and units are read back from the protocol, so they follow its defaults,
    // while "finite again" relies on a new kinetic protocol having a finite duration.
    expect_no_change<PimroseProtocol>(
        [](PimroseProtocol& p) { p.set_measurement_method(MeasurementMethod::Kinetic); },
        {
            {"kinetic again", [](PimroseProtocol& p) { p.set_measurement_method(MeasurementMethod::Kinetic); }},
            {"the same interval", [](PimroseProtocol& p) { p.set_kinetic_interval_value(p.kinetic_interval_value()); }},
            {"the same interval unit",
             [](PimroseProtocol& p) { p.set_kinetic_interval_unit(p.kinetic_interval_unit()); }},
            {"the same duration", [](PimroseProtocol& p) { p.set_kinetic_duration_value(p.kinetic_duration_value()); }},
            {"finite again", [](PimroseProtocol& p) { p.set_kinetic_infinite_duration(false); }},
        });
}

} // namespace
} // namespace unchanged_settings_test
