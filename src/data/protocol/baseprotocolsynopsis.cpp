// The synopsis of BaseProtocol: the meta rows an assay copies when a readout starts.
// Row names and values are translation ids that the views and the CSV export look up;
// QT_TRID_NOOP marks them for the catalogues.
#include "data/protocol/baseprotocol.h"

#include <fmt/format.h>

namespace data::protocol {

namespace detail::synopsis {

namespace {

using Kind = data::MetaRow::Kind;

void append_row(std::vector<data::MetaRow>& rows, const char* name, std::string value = {}, Kind kind = Kind::Text)
{
    rows.push_back(data::MetaRow{data::META_SECTION_ANALYSIS, name, std::move(value), kind});
}

void append_check(std::vector<data::MetaRow>& rows, const char* name)
{
    append_row(rows, name, {}, Kind::Check);
}

const char* unit_trid(TimeUnit unit)
{
    switch (unit) {
    case TimeUnit::Minutes: return QT_TRID_NOOP("unit-minutes");
    case TimeUnit::Hours: return QT_TRID_NOOP("unit-hours");
    case TimeUnit::Seconds: break;
    }
    return QT_TRID_NOOP("unit-seconds");
}

// The number, a blank, the unit separator and the unit's translation id.
std::string time_text(qint64 value, TimeUnit unit)
{
    return fmt::format("{} {}{}", value, '\x1f', unit_trid(unit));
}

const char* fitting_trid(FittingMode mode)
{
    switch (mode) {
    case FittingMode::PointToPoint: return QT_TRID_NOOP("evaluation-fitting-method-point-to-point");
    case FittingMode::LinearRegression: return QT_TRID_NOOP("evaluation-fitting-method-linear");
    case FittingMode::FourPLRegression: return QT_TRID_NOOP("evaluation-fitting-method-4pl");
    case FittingMode::FivePLRegression: return QT_TRID_NOOP("evaluation-fitting-method-5pl");
    case FittingMode::QuadraticRegression: return QT_TRID_NOOP("evaluation-fitting-method-quadratic");
    case FittingMode::CubicRegression: return QT_TRID_NOOP("evaluation-fitting-method-cubic");
    case FittingMode::NaturalSplineInterpolation: return QT_TRID_NOOP("evaluation-fitting-method-natural-spline");
    case FittingMode::NoFitting: break;
    }
    return "";
}

// The weight row of a regression; none for unit weights.
const char* weight_trid(WeightMode mode)
{
    switch (mode) {
    case WeightMode::InverseY: return QT_TRID_NOOP("synopsis-weight-inverse-y");
    case WeightMode::InverseYSquared: return QT_TRID_NOOP("synopsis-weight-inverse-y-squared");
    case WeightMode::Unit: break;
    }
    return nullptr;
}

void append_kinetic_rows(const BaseProtocol& protocol, std::vector<data::MetaRow>& rows)
{
    append_row(rows, QT_TRID_NOOP("protocol-kinetic-interval"),
               time_text(protocol.kinetic_interval_value(), protocol.kinetic_interval_unit()));
    if (protocol.kinetic_infinite_duration())
        append_row(rows, QT_TRID_NOOP("protocol-kinetic-duration"), {}, Kind::Infinity);
    else
        append_row(rows, QT_TRID_NOOP("protocol-kinetic-duration"),
                   time_text(protocol.kinetic_duration_value(), protocol.kinetic_duration_unit()));
    if (protocol.meta_with_blank())
        append_check(rows, QT_TRID_NOOP("with-blank"));
}

void append_regression_rows(const BaseProtocol& protocol, std::vector<data::MetaRow>& rows)
{
    append_row(rows, QT_TRID_NOOP("evaluation-fitting-method"), fitting_trid(protocol.q_fitting_mode()));
    if (protocol.q_force_zero_intercept())
        append_check(rows, QT_TRID_NOOP("synopsis-forced-zero-intercept"));
    if (const char* weight = weight_trid(protocol.q_fitting_weight_mode()))
        append_check(rows, weight);
    append_row(rows, "standard",
               protocol.meta_standard_predefined() ? QT_TRID_NOOP("standard-input-predefined")
                                                   : QT_TRID_NOOP("standard-input-measure"));
    if (protocol.meta_with_dilution())
        append_check(rows, QT_TRID_NOOP("with-dilution"));
    if (protocol.meta_with_blank())
        append_check(rows, QT_TRID_NOOP("with-blank"));
}

void append_endpoint_rows(const BaseProtocol& protocol, std::vector<data::MetaRow>& rows)
{
    append_row(rows, QT_TRID_NOOP("evaluation-method"), protocol.evaluation_trid().toStdString());
    if (protocol.evaluation() == Evaluation::NoEvaluation) {
        if (protocol.meta_with_blank())
            append_check(rows, QT_TRID_NOOP("with-blank"));
        return;
    }
    const Analysis analysis = protocol.analysis();
    if (analysis != Analysis::Direct && analysis != Analysis::Regression)
        return;
    append_row(rows, QT_TRID_NOOP("analysis-method"), protocol.analysis_trid().toStdString());
    if (analysis == Analysis::Regression) {
        append_regression_rows(protocol, rows);
        return;
    }
    if (protocol.meta_with_dilution())
        append_check(rows, QT_TRID_NOOP("with-dilution"));
    if (protocol.meta_with_blank())
        append_check(rows, QT_TRID_NOOP("with-blank"));
    if (protocol.meta_with_standard())
        append_check(rows, QT_TRID_NOOP("with-standard"));
}

} // namespace

} // namespace detail::synopsis

std::vector<data::MetaRow> BaseProtocol::synopsis_meta() const
{
    std::vector<data::MetaRow> rows;
    append_parameter_meta(rows);
    if (measurement_method() == MeasurementMethod::Kinetic)
        detail::synopsis::append_kinetic_rows(*this, rows);
    else
        detail::synopsis::append_endpoint_rows(*this, rows);
    return rows;
}

void BaseProtocol::append_measurement_method_meta(std::vector<data::MetaRow>& rows) const
{
    const bool kinetic = measurement_method() == MeasurementMethod::Kinetic;
    rows.push_back(data::MetaRow{data::META_SECTION_PARAMETERS, QT_TRID_NOOP("measurement-method"),
                                 kinetic ? QT_TRID_NOOP("measurement-method-kinetic")
                                         : QT_TRID_NOOP("measurement-method-endpoint"),
                                 data::MetaRow::Kind::Text});
}

} // namespace data::protocol
