#pragma once

#include "data/protocol/kelvant/v4/kelvantprotocoldata.h"
#include "data/protocol/platekindprotocol.h"
#include "data/protocol/plateprotocol.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace data::protocol::kelvant {

// The protocol of the 96-well absorbance reader: the plate protocol with the
// absorbance readout settings (signal wavelengths, an optional reference
// wavelength, rapid and automatic measurement). Its analysis is none or a
// regression. The readout settings are stored without range checks; the
// error checks flag unusable values. Meant to be owned by a shared pointer.
// moc is shown the plate protocol as the base, named in full: the template
// layer has no meta-object of its own, and the QML type information matches
// base names as written.
class KelvantProtocol
#ifdef Q_MOC_RUN
    : public data::protocol::PlateProtocol
#else
    : public data::protocol::PlateKindProtocol<KelvantProtocol, v4::KelvantProtocolData>
#endif
{
    Q_OBJECT
    QML_ELEMENT
    // `starred` comes from BaseProtocol.
    Q_PROPERTY(QList<int> wavelengths READ q_wavelengths WRITE q_set_wavelengths NOTIFY wavelengths_changed FINAL)
    Q_PROPERTY(QString wavelength READ wavelength NOTIFY wavelengths_changed FINAL)
    Q_PROPERTY(int reference_wavelength READ reference_wavelength WRITE set_reference_wavelength NOTIFY
                   reference_wavelength_changed FINAL)
    Q_PROPERTY(bool rapidMeasurement READ rapid_measurement WRITE set_rapid_measurement NOTIFY
                   rapid_measurement_changed FINAL)
    Q_PROPERTY(bool automaticMeasurement READ automatic_measurement WRITE set_automatic_measurement NOTIFY
                   automatic_measurement_changed FINAL)

public:
    using Record = v4::KelvantProtocolData;
    using ReadoutConfig = orv::foundation::data::module::v1::KelvantReadoutConfig;

    // The document type key; the protocol's module urns are formed from it.
    static constexpr const char* type_key = "orv.kvt.protocol";

    // A new protocol: no readout, kinetic or regression module, one readout
    // step, marked new.
    KelvantProtocol();
    // Over a stored record, copied and moved as PlateKindProtocol says.
    using PlateKindProtocol::PlateKindProtocol;

    // A regression starts from the template; the readout and timer steps
    // are reduced to one readout step.
    void set_analysis(Analysis analysis) override;
    // "OD".
    std::string measurement_unit() const override;
    void append_parameter_meta(std::vector<data::MetaRow>& rows) const override;
    QString q_protocol_method() const override;

    // Readout settings; empty, -1 and false while the record has no readout
    // module. A setter adds the module from the template first.
    std::vector<int> wavelengths() const;
    QList<int> q_wavelengths() const;
    // One wavelength keeps the current reference; any other count is stored
    // as a list without reference. Always announced, also when equal.
    void set_wavelengths(const std::vector<int>& wavelengths);
    void q_set_wavelengths(const QList<int>& wavelengths);
    int reference_wavelength() const;
    // On a list: the pair of its first wavelength (or -1) and `wavelength`,
    // always a change.
    void set_reference_wavelength(int wavelength);
    bool rapid_measurement() const;
    void set_rapid_measurement(bool enabled);
    bool automatic_measurement() const;
    void set_automatic_measurement(bool autostart);
    // "450-620" with a reference, else the positive wavelengths joined by ", ".
    QString wavelength() const;

signals:
    void wavelengths_changed(QList<int> wavelengths);
    void reference_wavelength_changed(int wavelength);
    void rapid_measurement_changed(bool enabled);
    void automatic_measurement_changed(bool autostart);

private:
    // The readout module, added from the template when the record has none.
    ReadoutConfig& ensure_readout_config();
    // Both readout signals, then the document is marked modified.
    void announce_wavelengths();
    // Stores a flag of the readout module; true when it changed.
    bool store_readout_flag(bool ReadoutConfig::*member, bool value, const char* message);
};

// The protocol in log lines: its name, a blank and its id in braces.
std::string format_as(const KelvantProtocol& protocol);

// The label of the protocol's measurement: "OD@450nm" per wavelength, with
// "-OD@620nm" for a reference of 1 or more, joined by ", ".
std::string protocol_wavelengths_text(const KelvantProtocol& protocol);

} // namespace data::protocol::kelvant
