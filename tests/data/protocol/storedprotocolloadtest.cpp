// Opening a stored protocol changes nothing: a protocol of every kind built
// from its stored text writes back the same text, with the modification time
// it was stored with, and announces nothing while it is built.
#include "app/applog.h"
#include "data/protocol/fendrix/fendrixprotocol.h"
#include "data/protocol/fendrix/fendrixprotocolserializer.h"
#include "data/protocol/formula/formula.h"
#include "data/protocol/kelvant/kelvantprotocol.h"
#include "data/protocol/kelvant/kelvantprotocolserializer.h"
#include "data/protocol/pimrose/pimroseprotocol.h"
#include "data/protocol/pimrose/pimroseprotocolserializer.h"
#include "data/protocol/standardsmodel.h"
#include "data/protocol/undecided/undecidedprotocol.h"
#include "data/protocol/undecided/undecidedprotocolserializer.h"
#include "fendrixfilterset.h"
#include "foundation/math/fittingalgorithm.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

namespace stored_protocol_load_test {
namespace {

using data::protocol::Analysis;
using data::protocol::fendrix::FendrixProtocol;
using data::protocol::kelvant::KelvantProtocol;
using data::protocol::pimrose::PimroseProtocol;
using data::protocol::undecided::UndecidedProtocol;
using TimePoint = orv::foundation::data::record::TimePoint;

// A time long before any test ran: a time that moved is one the load set.
TimePoint long_ago()
{
    return TimePoint(std::chrono::microseconds(1'000'000));
}

// The stored text of a protocol made by `edit`, its record then changed by
// `edit_record`, stored long ago.
template <typename Protocol>
std::string stored_text(const std::function<void(Protocol&)>& edit,
                        const std::function<void(typename Protocol::Record&)>& edit_record)
{
    Protocol protocol;
    edit(protocol);
    typename Protocol::Record record = protocol.data();
    if (edit_record)
        edit_record(record);
    record.fresh = false;
    record.common->last_user_modified = long_ago();
    record.common->last_modified = long_ago();
    return orv::foundation::data::Serializer<typename Protocol::Record>::serialize(record);
}

// A stored protocol in the text form its data manager reads and writes.
struct Stored
{
    const char* label;
    std::string text;
    // Loads the text and writes the loaded protocol back; counts what the
    // protocol announced meanwhile and reads its modification time.
    std::function<std::string(int& announced, TimePoint& modified)> load_and_write;
};

template <typename Protocol>
Stored stored(const char* label, const std::function<void(Protocol&)>& edit,
              const std::function<void(typename Protocol::Record&)>& edit_record = {})
{
    using Serializer = orv::foundation::data::Serializer<typename Protocol::Record>;
    const std::string text = stored_text<Protocol>(edit, edit_record);
    return {label, text, [text](int& announced, TimePoint& modified) {
                announced = 0;
                Protocol loaded(Serializer::deserialize(text));
                QObject::connect(&loaded, &Protocol::storable_data_changed, [&announced] { ++announced; });
                QObject::connect(&loaded, &Protocol::last_modified_changed, [&announced] { ++announced; });
                const std::string written = Serializer::serialize(loaded.data());
                modified = loaded.last_modified();
                return written;
            }};
}

using PimroseRecord = PimroseProtocol::Record;

// A direct analysis at 450 nm in mg/dl.
void direct(PimroseProtocol& protocol)
{
    protocol.set_wavelength(450);
    protocol.set_analysis(Analysis::Direct);
    protocol.set_evaluation_unit("mg/dl");
}

// A stored formula as older programs or other tools may have written it,
// blanks included, which the editor never stores.
std::function<void(PimroseRecord&)> stored_formula(const char* text, bool blank, bool dilution)
{
    return [text, blank, dilution](PimroseRecord& record) {
        auto& formula = record.cuvette_multi_readout_workflow->evaluation_formula;
        formula.text = text;
        formula.use_blank_correction = blank;
        formula.use_dilution = dilution;
    };
}

TEST(StoredProtocolLoad, LoadingAndWritingBackKeepsEveryByteAndTheTime)
{
    orv::test::enable_app_log();
    const std::vector<Stored> cases{
        stored<PimroseProtocol>("single sample, new", [](PimroseProtocol&) {}),
        stored<PimroseProtocol>("direct, formula with blanks", direct, stored_formula("OD[1] - OD[0]", false, false)),
        stored<PimroseProtocol>("direct, formula with tabs and a line feed, switches on", direct,
                                stored_formula("OD[1]\t*\n2", true, true)),
        stored<PimroseProtocol>("direct, formula with wide blanks", direct,
                                stored_formula("OD[0]\u00a0+\u2003" "1", true, false)),
        stored<PimroseProtocol>("direct, no blanks", direct, stored_formula("OD[1]-OD[0]", false, true)),
        stored<PimroseProtocol>("direct, empty formula", direct),
        stored<PimroseProtocol>("regression with standards",
                                [](PimroseProtocol& p) {
                                    p.set_wavelength(405);
                                    p.set_analysis(Analysis::Regression);
                                    p.set_fitting_algorithm(orv::foundation::math::FittingAlgorithm::Linear);
                                    p.q_standards_model_raw()->append();
                                    p.q_standards_model_raw()->append();
                                }),
        stored<PimroseProtocol>("kinetic",
                                [](PimroseProtocol& p) {
                                    p.set_measurement_method(data::protocol::MeasurementMethod::Kinetic);
                                }),
        stored<KelvantProtocol>("plate absorbance",
                                [](KelvantProtocol& p) {
                                    p.set_wavelengths({450});
                                    p.set_reference_wavelength(620);
                                    p.set_analysis(Analysis::Regression);
                                }),
        stored<FendrixProtocol>("plate fluorescence",
                                [](FendrixProtocol& p) {
                                    p.set_filter_sets({orv::test::fendrix_filter_set(480, 490, 520, 530)});
                                }),
        stored<UndecidedProtocol>("undecided", [](UndecidedProtocol& p) { p.set_name("Draft"); }),
    };
    for (const Stored& c : cases) {
        SCOPED_TRACE(c.label);
        int announced = -1;
        TimePoint modified;
        EXPECT_EQ(c.load_and_write(announced, modified), c.text);
        EXPECT_EQ(modified, long_ago());
        EXPECT_EQ(announced, 0);
    }
}

TEST(StoredProtocolLoad, TheFirstEditOfALoadedFormulaStoresIt)
{
    orv::test::enable_app_log();
    const std::string text =
        stored_text<PimroseProtocol>(direct, stored_formula("OD[1] - OD[0]", false, false));
    using Serializer = orv::foundation::data::Serializer<PimroseRecord>;
    PimroseProtocol loaded(Serializer::deserialize(text));
    EXPECT_EQ(loaded.evaluation_formula(), "OD[1] - OD[0]");
    auto* formula = loaded.q_evaluation_formula_ptr();
    EXPECT_EQ(formula->text(), QStringLiteral("OD[1]-OD[0]"));

    formula->set_text(QStringLiteral("OD[1] - 2 * OD[0]"));
    EXPECT_EQ(loaded.evaluation_formula(), "OD[1]-2*OD[0]");
    EXPECT_NE(loaded.last_modified(), long_ago());
}

} // namespace
} // namespace stored_protocol_load_test
