#pragma once

#include "data/protocol/fendrix/v3/fendrixprotocoldata.h"
#include "data/protocol/platekindprotocol.h"
#include "data/protocol/plateprotocol.h"

#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace orv::devices {
class FluorescenceMeasurement_filterset;
}

namespace data::protocol::fendrix {

// The protocol of the 96-well fluorescence reader: the plate protocol with the
// fluorescence readout settings (filter sets, integration time, orientation,
// automatic measurement), which always exist. Its analysis is none or a
// regression. Values are stored without range checks; the error checks flag
// unusable ones. Meant to be owned by a shared pointer.
// moc is shown the plate protocol as the base, named in full: the template
// layer has no meta-object of its own, and the QML type information matches
// base names as written.
class FendrixProtocol
#ifdef Q_MOC_RUN
    : public data::protocol::PlateProtocol
#else
    : public data::protocol::PlateKindProtocol<FendrixProtocol, v3::FendrixProtocolData>
#endif
{
    Q_OBJECT
    QML_ELEMENT
    // `starred` comes from BaseProtocol.
    Q_PROPERTY(uint16_t integrationTime READ integration_time_milliseconds WRITE set_integration_time_milliseconds
                   NOTIFY integration_time_changed FINAL)
    Q_PROPERTY(bool automaticMeasurement READ automatic_measurement WRITE set_automatic_measurement NOTIFY
                   automatic_measurement_changed FINAL)
    Q_PROPERTY(orv::foundation::data::module::v1::FendrixReadoutConfig::Orientation orientation READ orientation
                   WRITE set_orientation NOTIFY orientation_changed FINAL)
    Q_PROPERTY(QVariantList filterSets READ filter_sets_qml NOTIFY filter_sets_changed FINAL)

public:
    using Record = v3::FendrixProtocolData;
    using ReadoutConfig = orv::foundation::data::module::v1::FendrixReadoutConfig;
    using Orientation = ReadoutConfig::Orientation;
    using FilterSet = orv::foundation::data::module::v1::FluorescenceFilterSet;

    // The document type key; the protocol's module urns are formed from it.
    static constexpr const char* type_key = "orv.fdx.protocol";

    // A new protocol: the template readout module, one readout step, marked new.
    FendrixProtocol();
    // Over a stored record, copied and moved as PlateKindProtocol says.
    using PlateKindProtocol::PlateKindProtocol;

    // A regression starts from the template; the readout and timer steps
    // are reduced to one readout step, whatever the method.
    void set_analysis(Analysis analysis) override;
    // "RFU".
    std::string measurement_unit() const override;
    void append_parameter_meta(std::vector<data::MetaRow>& rows) const override;
    QString q_protocol_method() const override;

    std::vector<FilterSet> filter_sets() const;
    void set_filter_sets(const std::vector<FilterSet>& filter_sets);
    // One map per filter set with "excitation_lower", "excitation_upper",
    // "measurement_lower" and "measurement_upper".
    QVariantList filter_sets_qml() const;
    // Replaces every filter set by the one given.
    Q_INVOKABLE void set_filter_set(uint16_t excitation_lower, uint16_t excitation_upper, uint16_t measurement_lower,
                                    uint16_t measurement_upper);
    std::uint16_t integration_time_milliseconds() const;
    void set_integration_time_milliseconds(std::uint16_t milliseconds);
    bool automatic_measurement() const;
    void set_automatic_measurement(bool autostart);
    // Any stored number, also one outside the enumeration.
    Orientation orientation() const;
    void set_orientation(Orientation orientation);

signals:
    void filter_sets_changed();
    void integration_time_changed(uint16_t integration_time);
    void automatic_measurement_changed(bool autostart);
    void orientation_changed(orv::foundation::data::module::v1::FendrixReadoutConfig::Orientation orientation);
};

// The protocol in log lines: its name, a blank and its id in braces.
std::string format_as(const FendrixProtocol& protocol);

// Every filter set as "Ex 485-495 nm, Em 520-530 nm", joined by ", ".
std::string protocol_filter_sets_text(const FendrixProtocol& protocol);
// One filter set as "Ex 485-495 nm, Em 520-530 nm": excitation, then
// emission, each lower bound first.
std::string filter_set_text(const FendrixProtocol::FilterSet& set);

} // namespace data::protocol::fendrix

namespace orv::foundation::data::module::v1 {

// The same four bounds; the device's filter-set index is not compared.
bool operator==(const FluorescenceFilterSet& protocol_set, const orv::devices::FluorescenceMeasurement_filterset& device_set);

} // namespace orv::foundation::data::module::v1
