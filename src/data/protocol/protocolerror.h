#pragma once

#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>
#include <vector>

namespace orv::devices {
class Device;
}
namespace orv::foundation::data::module::v1 {
struct FluorescenceFilterSet;
}

namespace data::protocol {

class BaseProtocol;
namespace pimrose {
class PimroseProtocol;
}
namespace kelvant {
class KelvantProtocol;
}
namespace fendrix {
class FendrixProtocol;
}

namespace detail {
struct ProtocolErrorPrivate;
}

// The configuration errors of the protocol the views work on, refreshed
// whenever one of the settings they depend on changes and after a change of
// the application language. It never keeps its protocol alive; device errors
// are never part of it.
class ProtocolError : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")

public:
    // The key of every error map.
    enum class Type {
        General = 0,                   // no filter set; every device incompatibility
        NoWavelength = 1,              // wavelength missing or invalid
        FittingMethodUndefined = 2,    // regression analysis without a fitting method
        FittingStandardUndefined = 3,  // standards missing, or one without concentration
        FittingParameterUndefined = 4, // a required fitting parameter without a value
        FittingStandardsFew = 5,       // warning: fewer standards than the curve has parameters
    };
    Q_ENUM(Type)

    ProtocolError();
    ~ProtocolError() override;

    // Binds the protocol whose errors are shown; binding the bound one again
    // does nothing.
    void set_protocol(std::weak_ptr<BaseProtocol> protocol);

    bool has_errors() const;
    Q_INVOKABLE bool has_error(data::protocol::ProtocolError::Type type) const;
    // Empty for a type without error.
    Q_INVOKABLE QString error_text(data::protocol::ProtocolError::Type type) const;
    // Warnings point at a doubtful setting; they are no errors and never
    // keep a protocol from running.
    Q_INVOKABLE bool has_warning(data::protocol::ProtocolError::Type type) const;
    Q_INVOKABLE QString warning_text(data::protocol::ProtocolError::Type type) const;

signals:
    // After every refresh while a protocol is bound, changed or not.
    void error_updated();

private:
    friend struct detail::ProtocolErrorPrivate;
    std::unique_ptr<detail::ProtocolErrorPrivate> d;
};

// Each type at most once, with its message translated when it was detected.
using ProtocolErrors = QHash<ProtocolError::Type, QString>;

// The configuration errors of a protocol; empty when it has none. The base
// form chooses by the protocol's kind (Pimrose, Kelvant, Fendrix, in that
// order); a kind without checks has none.
ProtocolErrors detect_protocol_errors(const pimrose::PimroseProtocol& protocol);
ProtocolErrors detect_protocol_errors(const kelvant::KelvantProtocol& protocol);
ProtocolErrors detect_protocol_errors(const fendrix::FendrixProtocol& protocol);
ProtocolErrors detect_protocol_errors(const BaseProtocol& protocol);

// The configuration warnings of a protocol: a five-parameter fit over fewer
// than five standards (distinct concentrations), which it accepts, though
// the curve is then not determined by them.
ProtocolErrors detect_protocol_warnings(const BaseProtocol& protocol);

// Calls `refresh` after every change of `protocol` that can change its
// configuration errors: its analysis, fitting method and parameters, and by
// its kind the wavelength, the standards switch, the standards added,
// removed or edited, the wavelengths or the filter sets. `context` is the
// context of every connection; answers the connections made.
std::vector<QMetaObject::Connection> connect_error_sources(BaseProtocol& protocol, QObject* context,
                                                           const std::function<void()>& refresh);

// Whether the protocol suits `device` (which may be empty): at most one
// General entry.
ProtocolErrors detect_protocol_device_errors(const pimrose::PimroseProtocol& protocol,
                                             const std::shared_ptr<orv::devices::Device>& device);
ProtocolErrors detect_protocol_device_errors(const kelvant::KelvantProtocol& protocol,
                                             const std::shared_ptr<orv::devices::Device>& device);
ProtocolErrors detect_protocol_device_errors(const fendrix::FendrixProtocol& protocol,
                                             const std::shared_ptr<orv::devices::Device>& device);
ProtocolErrors detect_protocol_device_errors(const BaseProtocol& protocol,
                                             const std::shared_ptr<orv::devices::Device>& device);

namespace detail::pimrose {

// The single checks of a single-sample protocol; true when the error is
// present. Each looks at the analysis first, so that values a regression
// alone has are asked for only under a regression.
bool check_wavelength_error(const data::protocol::pimrose::PimroseProtocol& protocol);
bool check_fitting_method_error(const data::protocol::pimrose::PimroseProtocol& protocol);
bool check_fitting_standards_undefined_error(const data::protocol::pimrose::PimroseProtocol& protocol);
bool check_fitting_standards_empty_error(const data::protocol::pimrose::PimroseProtocol& protocol);
bool check_fitting_parameter_error(const data::protocol::pimrose::PimroseProtocol& protocol);
bool check_wavelength_missmatch_error(const data::protocol::pimrose::PimroseProtocol& protocol,
                                      const std::shared_ptr<orv::devices::Device>& device);

} // namespace detail::pimrose

namespace detail::kvt {

// The single checks of a 96-well absorbance protocol; true when the error is
// present.
bool check_wavelength_error(const data::protocol::kelvant::KelvantProtocol& protocol);
bool check_fitting_method_error(const data::protocol::kelvant::KelvantProtocol& protocol);
// A regression whose plate holds a standard without a finite concentration.
bool check_fitting_standards_undefined_error(const data::protocol::kelvant::KelvantProtocol& protocol);
// Invalid wavelengths are a protocol error, never a device error. The
// reference wavelength is tested only beside exactly one wavelength.
bool check_wavelength_missmatch_error(const data::protocol::kelvant::KelvantProtocol& protocol,
                                      const std::shared_ptr<orv::devices::Device>& device);

} // namespace detail::kvt

namespace detail::fdx {

// The single checks of a 96-well fluorescence protocol; true when the error
// is present.
bool check_filter_set_error(const data::protocol::fendrix::FendrixProtocol& protocol);
bool check_fitting_method_error(const data::protocol::fendrix::FendrixProtocol& protocol);
// A regression whose plate holds a standard without a finite concentration.
bool check_fitting_standards_undefined_error(const data::protocol::fendrix::FendrixProtocol& protocol);
// Every filter set of the protocol must be one the device offers.
bool check_filter_set_mismatch_error(const data::protocol::fendrix::FendrixProtocol& protocol,
                                     const std::shared_ptr<orv::devices::Device>& device);

} // namespace detail::fdx

namespace detail::protocol_error_checks {

// The wavelengths in nm that the device's absorbance descriptor offers; an
// unreadable descriptor offers none.
QList<int> offered_absorbance_wavelengths(const orv::devices::Device& device);
// Whether each filter set equals (all four bounds) one of the filter sets of
// the device's fluorescence descriptor; true for no filter set.
bool offers_every_filter_set(const orv::devices::Device& device,
                             const std::vector<orv::foundation::data::module::v1::FluorescenceFilterSet>& filter_sets);

} // namespace detail::protocol_error_checks

} // namespace data::protocol
