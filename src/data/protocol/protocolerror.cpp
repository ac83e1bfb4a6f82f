#include "data/protocol/protocolerror.h"

#include "data/fittingsparametersaccessor.h"
#include "data/protocol/pimrose/pimroseprotocol.h"
#include "data/protocol/standardsmodel.h"
#include "devices/device.h"
#include "devices/valuerecords.h"
#include "utility/languagechange.h"

#include <QtGlobal>

#include <algorithm>
#include <cmath>
#include <variant>
#include <vector>

namespace data::protocol {

namespace detail {

namespace pimrose {

bool check_wavelength_error(const data::protocol::pimrose::PimroseProtocol& protocol)
{
    return protocol.wavelength() <= 0;
}

bool check_fitting_method_error(const data::protocol::pimrose::PimroseProtocol& protocol)
{
    return protocol.analysis() == Analysis::Regression && protocol.q_fitting_mode() == FittingMode::NoFitting;
}

bool check_fitting_standards_undefined_error(const data::protocol::pimrose::PimroseProtocol& protocol)
{
    if (protocol.analysis() != Analysis::Regression || !protocol.with_standard())
        return false;
    const auto standards = protocol.standards();
    return std::any_of(standards.begin(), standards.end(),
                       [](const data::KnownLabel& standard) { return std::isnan(standard.concentration); });
}

bool check_fitting_standards_empty_error(const data::protocol::pimrose::PimroseProtocol& protocol)
{
    return protocol.analysis() == Analysis::Regression && protocol.with_standard() && protocol.standards().empty();
}

bool check_fitting_parameter_error(const data::protocol::pimrose::PimroseProtocol& protocol)
{
    using Parameter = orv::foundation::math::FittingParameter;
    if (protocol.analysis() != Analysis::Regression || protocol.with_standard())
        return false;
    const auto parameters = protocol.fitting_parameters()->parameters();
    return std::any_of(parameters.begin(), parameters.end(), [](const Parameter& parameter) {
        if (parameter.type != Parameter::Type::Base && parameter.type != Parameter::Type::Limit)
            return false;
        if (!parameter.value)
            return true;
        // Values of the other kinds pass.
        const double* number = std::get_if<double>(&*parameter.value);
        return number && std::isnan(*number);
    });
}

bool check_wavelength_missmatch_error(const data::protocol::pimrose::PimroseProtocol& protocol,
                                      const std::shared_ptr<orv::devices::Device>& device)
{
    if (!device || protocol.wavelength() < 1)
        return false;
    const QList<int> offered = orv::devices::integerList(
                                   device->descriptor(orv::devices::Device::DF_AbsorbanceMeasurement))
                                   .value_or(QList<int>{});
    return offered.isEmpty() || !offered.contains(protocol.wavelength());
}

} // namespace pimrose

// The state of a ProtocolError beside its object.
struct ProtocolErrorPrivate
{
    explicit ProtocolErrorPrivate(ProtocolError* owner) : q(owner) {}

    void refresh()
    {
        if (const auto alive = protocol.lock()) {
            errors = detect_protocol_errors(*alive);
            emit q->error_updated();
        } else if (!errors.isEmpty()) {
            errors.clear();
            emit q->error_updated();
        }
    }

    // Every signal whose change can change the errors refreshes them.
    void connect_protocol(BaseProtocol& alive)
    {
        const auto refresh_errors = [this] { refresh(); };
        connections.push_back(QObject::connect(&alive, &BaseProtocol::analysis_changed, q, refresh_errors));
        connections.push_back(QObject::connect(&alive, &BaseProtocol::fitting_mode_changed, q, refresh_errors));
        if (const auto accessor = alive.fitting_parameters_ptr().lock()) {
            connections.push_back(
                QObject::connect(accessor.get(), &FittingsParametersAccessor::parameter_changed, q, refresh_errors));
            connections.push_back(
                QObject::connect(accessor.get(), &FittingsParametersAccessor::parameters_reset, q, refresh_errors));
        }
        if (auto* single = qobject_cast<data::protocol::pimrose::PimroseProtocol*>(&alive)) {
            using data::protocol::pimrose::PimroseProtocol;
            connections.push_back(QObject::connect(single, &PimroseProtocol::wavelength_changed, q, refresh_errors));
            connections.push_back(
                QObject::connect(single, &PimroseProtocol::with_standard_changed, q, refresh_errors));
            // Edits of a standard's cells count; added and removed rows do not.
            if (StandardsModel* model = single->q_standards_model_raw())
                connections.push_back(
                    QObject::connect(model, &QAbstractItemModel::dataChanged, q, refresh_errors));
        }
    }

    void disconnect_protocol()
    {
        for (const auto& connection : connections)
            QObject::disconnect(connection);
        connections.clear();
    }

    ProtocolError* q;
    ProtocolErrors errors;
    std::weak_ptr<BaseProtocol> protocol;
    // Every connection made for the bound protocol, its accessor and its model.
    std::vector<QMetaObject::Connection> connections;
};

namespace {

void insert_protocol_error(ProtocolErrors& errors, ProtocolError::Type type, const char* id)
{
    errors.insert(type, qtTrId(id));
}

} // namespace

} // namespace detail

ProtocolErrors detect_protocol_errors(const pimrose::PimroseProtocol& protocol)
{
    namespace checks = detail::pimrose;
    using Type = ProtocolError::Type;
    ProtocolErrors errors;
    if (checks::check_wavelength_error(protocol))
        detail::insert_protocol_error(errors, Type::NoWavelength, "protocol-error-no-wavelength");
    if (checks::check_fitting_method_error(protocol))
        detail::insert_protocol_error(errors, Type::FittingMethodUndefined, "protocol-error-no-fitting-method");
    if (checks::check_fitting_standards_undefined_error(protocol))
        detail::insert_protocol_error(errors, Type::FittingStandardUndefined, "protocol-error-standard-undefined");
    else if (checks::check_fitting_standards_empty_error(protocol))
        detail::insert_protocol_error(errors, Type::FittingStandardUndefined, "protocol-error-standard-missing");
    if (checks::check_fitting_parameter_error(protocol))
        detail::insert_protocol_error(errors, Type::FittingParameterUndefined,
                                      "protocol-error-fitting-parameter-undefined");
    return errors;
}

// The kinds are tried in turn by their dynamic type; the plate kinds join
// here with their own checks.
ProtocolErrors detect_protocol_errors(const BaseProtocol& protocol)
{
    if (const auto* single = qobject_cast<const pimrose::PimroseProtocol*>(&protocol))
        return detect_protocol_errors(*single);
    return {};
}

ProtocolErrors detect_protocol_device_errors(const pimrose::PimroseProtocol& protocol,
                                             const std::shared_ptr<orv::devices::Device>& device)
{
    ProtocolErrors errors;
    if (detail::pimrose::check_wavelength_missmatch_error(protocol, device))
        detail::insert_protocol_error(errors, ProtocolError::Type::General, "device-error-incompatible-wavelength");
    return errors;
}

ProtocolErrors detect_protocol_device_errors(const BaseProtocol& protocol,
                                             const std::shared_ptr<orv::devices::Device>& device)
{
    if (const auto* single = qobject_cast<const pimrose::PimroseProtocol*>(&protocol))
        return detect_protocol_device_errors(*single, device);
    return {};
}

ProtocolError::ProtocolError() : d(std::make_unique<detail::ProtocolErrorPrivate>(this))
{
    utility::on_language_change(this, [this] { d->refresh(); });
}

ProtocolError::~ProtocolError()
{
    d->disconnect_protocol();
}

void ProtocolError::set_protocol(std::weak_ptr<BaseProtocol> protocol)
{
    const auto old_protocol = d->protocol.lock();
    const auto new_protocol = protocol.lock();
    if (old_protocol == new_protocol)
        return;
    d->disconnect_protocol();
    d->protocol = std::move(protocol);
    if (new_protocol)
        d->connect_protocol(*new_protocol);
    d->refresh();
}

bool ProtocolError::has_errors() const
{
    return !d->errors.isEmpty();
}

bool ProtocolError::has_error(Type type) const
{
    return d->errors.contains(type);
}

QString ProtocolError::error_text(Type type) const
{
    return d->errors.value(type);
}

} // namespace data::protocol
