// Start of a connection: supported reports, API version and queue depth.
#include "devicedrivers/orvane/hid/report/protocolhandler.h"

#include "devicedrivers/orvane/hid/report/protocolhandler_p.h"
#include "devicedrivers/orvane/hid/report/protocollog.h"
#include "devicedrivers/orvane/hid/report/request/apiversion.h"
#include "devicedrivers/orvane/hid/report/request/supportedreports.h"

namespace orv::devices::orvane::hid::report {

namespace {

// Device API version from which a driver of protocol generation 1 refuses the
// reader: replies of version 4 are not understood.
constexpr unsigned int FIRST_UNSUPPORTED_API_VERSION = 4;

} // namespace

void ProtocolHandlerPrivate::initialize(std::function<void(int)> done)
{
    clearState();
    initialized = false;
    auto shared = std::make_shared<std::function<void(int)>>(std::move(done));
    supportedReports->send(Report::CompletionCallback([this, shared](ReturnCode code, const std::any&, quint32) {
        if (code != ReturnCode::Ok) {
            detail::warning("Init failed, because of a SupportedReports error.");
            failInitialization(ProtocolHandler::ERROR_INIT_FAILED, shared);
            return;
        }
        if (supportedReports->reportSupported(REP_API_VERSION_IN))
            requestApiVersion(shared);
        else
            finishInitialization(shared);
    }));
}

void ProtocolHandlerPrivate::requestApiVersion(const std::shared_ptr<std::function<void(int)>>& done)
{
    apiVersion->request(Report::CompletionCallback([this, done](ReturnCode code, const std::any& result, quint32) {
        const auto* version = std::any_cast<quint32>(&result);
        if (code != ReturnCode::Ok || !version) {
            detail::warning("Init failed, because of an ApiVersion error. closing the device!");
            failInitialization(ProtocolHandler::ERROR_INIT_FAILED, done);
            return;
        }
        if (supportedApiVersion == SupportedApiVersion::Version1 && *version >= FIRST_UNSUPPORTED_API_VERSION) {
            detail::warning("Init failed, because devices api version is to new ({}). closing the device!", *version);
            failInitialization(ProtocolHandler::ERROR_API_TOO_NEW, done);
            return;
        }
        deviceApiVersion = *version;
        awaitingQueue.setApiVersion(*version);
        finishInitialization(done);
    }));
}

void ProtocolHandlerPrivate::finishInitialization(const std::shared_ptr<std::function<void(int)>>& done)
{
    if (supportedReports->reportSupported(REP_DEVICE_DATA_READ_IN))
        requestQueueDepth();
    initialized = true;
    const auto list = supportedReports->supportedReports();
    for (qsizetype i = 0; i < supportedReportsChangedCallbacks.size(); ++i) {
        const auto callback = supportedReportsChangedCallbacks.at(i);
        callback(list);
    }
    if (*done)
        (*done)(0);
}

void ProtocolHandlerPrivate::failInitialization(int code, const std::shared_ptr<std::function<void(int)>>& done)
{
    owner->setError(code, std::string());
    if (*done)
        (*done)(code);
}

void ProtocolHandler::initialize(std::function<void(int)> done)
{
    d->initialize(std::move(done));
}

} // namespace orv::devices::orvane::hid::report
