#pragma once

#include "devicedrivers/orvane/hid/report/request/requestreport.h"

#include <chrono>

namespace orv::devices::orvane::hid::report::request {

// Temperature, humidity and acceleration of the reader (REP_ENVIRONMENT_IN).
class Environment : public RequestReport
{
public:
    static constexpr const char* INTERFACE = "AbsEnvironment";

    struct EnvValues
    {
        float temperature = 0;   // hundredths on the wire
        float humidity = 0;      // thousandths on the wire
        int acceleration_x = 0;
        int acceleration_y = 0;
        int acceleration_z = 0;
    };

    explicit Environment(ProtocolHandler& protocolHandler);

    // The completion value is an EnvValues.
    void request(Callback callback = {});

    void addTemperatureChangedCallback(std::function<void(float)> callback);
    void addHumidityChangedCallback(std::function<void(float)> callback);
    void addAccelerationChangedCallback(std::function<void(int x, int y, int z)> callback);

    ProcessingResult processIncomingReply(const hid_report_t& frame) override;

private:
    QList<std::function<void(float)>> m_temperatureCallbacks;
    QList<std::function<void(float)>> m_humidityCallbacks;
    QList<std::function<void(int, int, int)>> m_accelerationCallbacks;
};

} // namespace orv::devices::orvane::hid::report::request
