#pragma once

#include <QHash>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace orv::devices {
class Device;
}

namespace data::protocol {

class BaseProtocol;
namespace pimrose {
class PimroseProtocol;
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
// form chooses by the protocol's kind; a kind without checks has none.
ProtocolErrors detect_protocol_errors(const pimrose::PimroseProtocol& protocol);
ProtocolErrors detect_protocol_errors(const BaseProtocol& protocol);

// Whether the protocol suits `device` (which may be empty): at most one
// General entry.
ProtocolErrors detect_protocol_device_errors(const pimrose::PimroseProtocol& protocol,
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

} // namespace data::protocol
