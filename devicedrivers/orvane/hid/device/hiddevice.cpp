#include "devicedrivers/orvane/hid/device/hiddevice.h"

#include "devicedrivers/orvane/hid/device/hiddevice_p.h"
#include "devicedrivers/orvane/hid/feature/firmwareinfo.h"
#include "devicedrivers/orvane/hid/feature/referencenumber.h"
#include "devicedrivers/orvane/hid/report/request/bootloaderflash.h"
#include "devicedrivers/orvane/hid/report/request/bootloaderlock.h"
#include "devicedrivers/orvane/hid/report/request/bootloaderreboot.h"
#include "devicedrivers/orvane/hid/report/request/datafields.h"
#include "devicedrivers/orvane/hid/report/request/devicediagnosticreport.h"
#include "devicedrivers/orvane/hid/report/request/environment.h"
#include "devicedrivers/orvane/hid/report/request/espstatus.h"
#include "devicedrivers/orvane/hid/report/request/filenotification.h"
#include "devicedrivers/orvane/hid/report/request/files.h"
#include "devicedrivers/orvane/hid/report/request/flash.h"
#include "devicedrivers/orvane/hid/report/request/flashlocations.h"
#include "devicedrivers/orvane/hid/report/request/flashpreparepartitionforreboot.h"
#include "devicedrivers/orvane/hid/report/request/heartbeat.h"
#include "devicedrivers/orvane/hid/report/request/progress.h"
#include "devicedrivers/orvane/hid/report/request/supportedrpcs.h"
#include "devicedrivers/orvane/hid/report/request/versions.h"
#include "devicedrivers/orvane/hid/report/response/datafieldnotification.h"
#include "devicedrivers/orvane/logcategories.h"

#include <QRegularExpression>

#include <string>
#include <utility>

namespace orv::devices::orvane::hid::device {

using orv::devices::Device;
using namespace report::request;

namespace {

std::unique_ptr<report::ProtocolHandler> makeProtocolHandler(report::SupportedApiVersion supportedApiVersion,
                                                             bool allowUninitializedCommunication)
{
    return std::make_unique<report::ProtocolHandler>(
        std::make_unique<report::ProtocolHandler::RequestReportHandler>(),
        std::make_unique<report::ProtocolHandler::ResponseReportHandler>(), report::ProtocolHandler::RequesterPc,
        supportedApiVersion, allowUninitializedCommunication);
}

// A text data field's value up to its first NUL (readers pad their texts),
// decoded as UTF-8; none for a missing value or one of another type.
std::optional<QString> textValue(const DataFields::Field& field)
{
    if (!field.value)
        return std::nullopt;
    const auto* text = std::get_if<std::string>(&*field.value);
    if (!text)
        return std::nullopt;
    const std::string::size_type end = text->find('\0');
    return QString::fromUtf8(text->data(), static_cast<qsizetype>(end == std::string::npos ? text->size() : end));
}

// Readers put their serial number into a longer text ("... SN: <serial> ...").
QString serialFromText(const QString& text)
{
    static const QRegularExpression pattern(QStringLiteral("SN: ([\\w]+)"));
    const QRegularExpressionMatch match = pattern.match(text);
    return match.hasMatch() ? match.captured(1) : text;
}

} // namespace

HidDevicePrivate::HidDevicePrivate(HidDevice* owner, QIODevice* io, const orv::devices::DeviceInfo& info,
                                   report::SupportedApiVersion supportedApiVersion,
                                   bool allowUninitializedCommunication)
    : q(owner)
    , deviceHandler(io, info, makeProtocolHandler(supportedApiVersion, allowUninitializedCommunication))
    , modelProvider(protocolHandler().requestHandler())
    , featureHandler(deviceHandler)
{
}

void HidDevicePrivate::initialize()
{
    connectDeviceHandler();
    protocolHandler().addSupportedReportsChangedCallback(
        [this](const QList<quint16>& reportIds) { onSupportedReportsChanged(reportIds); });
    registerCommonReports(protocolHandler());
    watchNameAndSerial();
    featureHandler.registerFeature<feature::FirmwareInfo>(static_cast<Device&>(*q));
    featureHandler.registerFeature<feature::ReferenceNumber>(static_cast<Device&>(*q));
    connectFeatureHandler();
}

report::ProtocolHandler& HidDevicePrivate::protocolHandler() const
{
    return *deviceHandler.protocolHandler();
}

void HidDevicePrivate::connectDeviceHandler()
{
    QObject::connect(&deviceHandler, &DeviceHandler::errorChanged, q,
                     [this](int error, const QString& additionalText) { q->setError(error, additionalText); });
    QObject::connect(&deviceHandler, &DeviceHandler::openChanged, q, [this](bool open) { q->setOpen(open); });
    QObject::connect(&deviceHandler, &DeviceHandler::busyChanged, q, [this](bool busy) { q->setBusy(busy); });
    // A reader found again after a reboot may have come back under another
    // identity (another path, or another serial number).
    QObject::connect(&deviceHandler, &DeviceHandler::currentDeviceInfoChanged, q,
                     [this](const orv::devices::DeviceInfo& info) { q->setDeviceInfo(info); });
}

void HidDevicePrivate::connectFeatureHandler()
{
    using feature::FeatureHandler;
    QObject::connect(&featureHandler, &FeatureHandler::featureAvailabilityChanged, q,
                     [this](Device::DeviceFeature feature, bool available) {
                         if (available) {
                             q->addFeature(feature);
                             qCDebug(LogCHidDevice).noquote() << "Feature" << featureName(feature) << "added.";
                         } else {
                             q->removeFeature(feature);
                             qCDebug(LogCHidDevice).noquote() << "Feature" << featureName(feature) << "removed.";
                         }
                     });
    QObject::connect(&featureHandler, &FeatureHandler::descriptorValue, q,
                     [this](Device::DeviceFeature feature, const QVariant& value) { q->setDescriptor(feature, value); });
    QObject::connect(&featureHandler, &FeatureHandler::transientValue, q, &Device::transientValue);
    QObject::connect(&featureHandler, &FeatureHandler::executed, q, &Device::executed);
    QObject::connect(&featureHandler, &FeatureHandler::errorOccured, q,
                     [this](int error, const QString& additionalText) { q->setError(error, additionalText); });
    QObject::connect(&featureHandler, &FeatureHandler::actionRequired, q,
                     [this](QString action, std::function<void(bool)> reply) {
                         const int id = q->emitActionRequired(std::move(action));
                         // A reused id replaces the old entry.
                         pendingActions.insert(id, std::move(reply));
                     });
}

void HidDevicePrivate::registerCommonReports(report::ProtocolHandler& handler)
{
    auto& registry = handler.requestHandler();
    registry.registerReport<DataFields>(handler);
    registry.registerReport<DeviceDiagnosticReport>(handler);
    registry.registerReport<SupportedRpcs>(handler);
    registry.registerReport<Heartbeat>(handler);
    registry.registerReport<BootloaderReboot>(handler);
    registry.registerReport<BootloaderLock>(handler);
    registry.registerReport<BootloaderFlash>(handler);
    registry.registerReport<Environment>(handler);
    registry.registerReport<EspStatus>(handler);
    registry.registerReport<Flash>(handler);
    registry.registerReport<FlashLocations>(handler);
    registry.registerReport<FlashPreparePartitionForReboot>(handler);
    registry.registerReport<FileNotification>(handler);
    registry.registerReport<Files>(handler);
    registry.registerReport<Progress>(handler);
    registry.registerReport<Versions>(handler);
    // Readers of API version 3 or later push data-field values as requests
    // of their own, which only response reports see.
    handler.responseHandler().registerReport<report::response::DataFieldNotification>(handler);
}

void HidDevicePrivate::watchNameAndSerial()
{
    protocolHandler().requestHandler().callWhenAvailable<DataFields>([this](DataFields& dataFields) {
        dataFields.addDataFieldChangedCallback(
            [this](quint16 id, const DataFields::Field& /*field*/) { onDataFieldChanged(id); });
    });
}

void HidDevicePrivate::onSupportedReportsChanged(const QList<quint16>& reportIds)
{
    supportedReportIds.clear();
    supportedReportIds.reserve(reportIds.size());
    for (const quint16 id : reportIds)
        supportedReportIds.append(id);
    Q_EMIT q->supportedReportIdsChanged(supportedReportIds);
}

void HidDevicePrivate::onDataFieldChanged(quint16 id)
{
    if (id != DD_DEVICE_NAME && id != DD_SERIAL_NO)
        return;
    // The record as the report holds it now, not the copy the callback got.
    const auto& registry = protocolHandler().requestHandler();
    const auto text = textValue(registry.report<DataFields>().dataField(id));
    if (!text)
        return;
    if (id == DD_DEVICE_NAME)
        q->setName(*text);
    else
        q->setSerial(serialFromText(*text));
}

HidDevice::HidDevice(QIODevice* io, const orv::devices::DeviceInfo& info,
                     report::SupportedApiVersion supportedApiVersion, bool allowUninitializedCommunication,
                     QObject* parent)
    : Device(info, parent)
    , d(std::make_unique<HidDevicePrivate>(this, io, info, supportedApiVersion, allowUninitializedCommunication))
{
    d->initialize();
}

HidDevice::~HidDevice()
{
    // Closing first lets pending requests end while every report, feature
    // and relay still exists; the members then go in reverse order, the
    // device handler (with transport and protocol handler) last.
    d->deviceHandler.close();
}

QList<int> HidDevice::supportedReportIds() const
{
    return d->supportedReportIds;
}

DataFieldsAndRpcModel* HidDevice::supportedDataFieldsAndRpcs_raw() const
{
    return d->modelProvider.model_raw();
}

HidDevice::RequestReportHandler& HidDevice::requestHandler() const
{
    return d->protocolHandler().requestHandler();
}

HidDevice::ResponseReportHandler& HidDevice::responseHandler() const
{
    return d->protocolHandler().responseHandler();
}

report::ProtocolHandler& HidDevice::protocolHandler() const
{
    return d->protocolHandler();
}

DeviceHandler& HidDevice::deviceHandler() const
{
    return d->deviceHandler;
}

feature::FeatureHandler& HidDevice::featureHandler() const
{
    return d->featureHandler;
}

bool HidDevice::open()
{
    const bool ok = d->deviceHandler.open();
    const int code = d->deviceHandler.error();
    if (ok) {
        setError(code, QString());
        setStatus(StatusFlag::Open);
    } else {
        setError(code, d->deviceHandler.errorText());
        setStatus({});
    }
    return ok;
}

void HidDevice::close()
{
    d->deviceHandler.close();
}

void HidDevice::update()
{
    auto& registry = requestHandler();
    auto& dataFields = registry.report<DataFields>();
    dataFields.clearState();
    dataFields.readDataFieldIds();

    auto& rpcs = registry.report<SupportedRpcs>();
    rpcs.clearState();
    if (rpcs.supported())
        rpcs.sendRead();

    // Sent whether or not supported: the protocol handler refuses it then.
    registry.report<Environment>().request();
}

void HidDevice::reset()
{
    // Taken out first: a reply function may ask for a new action, which
    // must survive this reset.
    const auto actions = std::exchange(d->pendingActions, {});
    for (auto it = actions.cbegin(); it != actions.cend(); ++it)
        it.value()(false);
    d->deviceHandler.abortCommunication();
    d->featureHandler.resetExecution();
}

void HidDevice::executeImpl(DeviceFeature feature)
{
    d->featureHandler.execute(feature);
}

void HidDevice::confirmActionImpl(int actionId)
{
    if (const auto reply = d->pendingActions.take(actionId))
        reply(true);
}

void HidDevice::abortActionImpl(int actionId)
{
    if (const auto reply = d->pendingActions.take(actionId))
        reply(false);
}

} // namespace orv::devices::orvane::hid::device
