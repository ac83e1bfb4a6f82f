#pragma once

// The context object `simulator` of the view test rig: simulated Pimrose
// readers on the fake HID back end, which the device manager finds by its own
// polling, and the knobs of each reader's ReaderSimulator. A reader is named
// by the serial number it reports; a serial number that starts with "ORV" is
// shown in the device list's "serial" role.
//
// A reader's device is named by its USB product string, "Pimrose (USB)",
// until the reader's own name, "Pimrose", arrives: the last step of its
// start-up. A test waits for that name before it unplugs the reader, since a
// start-up cut short logs warnings. Unplugging logs two warnings, which the
// test ignores: "Error while reading from USB device: device disconnected"
// and "Device error: 0x8009 ...".
//
// QML API (every knob returns false, with a warning, for a serial number
// that names no reader, so a test that mistypes one fails on the warning):
//   readers                          serial numbers of the readers on the bus now
//   device(serial)                   the Device that the device list holds for
//                                    the reader, once listed (else null)
//   plug(serial)                     plugs a new reader, or plugs one back
//   plugInBootloader(serial)         plugs a new reader that runs its bootloader
//                                    and stays there, under the bootloader's USB
//                                    ids and with `serial` as its USB serial
//                                    number (a real bootloader reports
//                                    "000000000001")
//   unplug(serial)                   pulls it off the bus (its device closes
//                                    with "disconnected"; the list keeps its row)
//   setWavelengths(serial, [nm...])  the wavelengths the reader offers when
//                                    its host asks (at the reader's start-up)
//   changeWavelengths(serial, [nm...])
//                                    the filters of a reader on the bus change:
//                                    it offers these wavelengths and sends its
//                                    wavelength report unasked, so its device's
//                                    absorbance descriptor follows at once
//                                    (descriptorChanged); false, with a warning,
//                                    for a reader off the bus
//   setStatus(serial, {initialized, occupied, error, uptime, measuring,
//             bootCompleted})        its status reply; keys left out keep
//                                    their value (occupied: 0 empty, 1
//                                    occupied, 2 unknown)
//   insertCuvette(serial), removeCuvette(serial)
//   injectFault(serial, fault, reportId = -1, times = 1, skip = 0)
//                                    a Fault by its enumerator name
//                                    ("NoAcknowledge", "AckFailed",
//                                    "DataMissing", ...) for `times` requests
//                                    of `reportId` (-1: any report) after
//                                    letting `skip` pass; times below 0: for ever
//   clearFaults(serial)
//   pushProgress(serial, percent, remainingMs)
//                                    a progress report nobody asked for
//   pushReport(serial, reportId)     a frame of `reportId` with an empty payload
//                                    and request-info 0, sent unasked
//   queueReadings(serial, [od...])   the readings of the next single-sample
//                                    measurement: each value a transient
//                                    reading, the last one the final reading
//   queuedReadings(serial)           measurements still queued
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <map>
#include <memory>

namespace orv::test {
class FakeHidBackend;
namespace orvane {
class SimulatedHidReader;
}
} // namespace orv::test
namespace orv::tools::readersim {
class ReaderSimulator;
}
namespace orv::devices {
class Device;
}
namespace orv::foundation::device {
class DeviceModel;
}

namespace orv::test {

class SimulatorControl : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QStringList readers READ readers NOTIFY readers_changed FINAL)

public:
    // The product string of the readers on the bus.
    static constexpr char usb_product_name[] = "Pimrose (USB)";

    // `backend` is the HID back end the driver searches.
    SimulatorControl(std::shared_ptr<FakeHidBackend> backend, QObject* parent);
    ~SimulatorControl() override;

    QStringList readers() const;
    // The reader's simulator, for C++ set-ups; null for an unknown serial.
    tools::readersim::ReaderSimulator* simulator(const QString& serial) const;
    // The simulated USB device of the reader, for C++ set-ups; null (with a
    // warning) for an unknown serial.
    orvane::SimulatedHidReader* hid_reader(const QString& serial) const { return reader(serial); }
    // The device list in which device() looks the readers up.
    void set_device_model(foundation::device::DeviceModel* model);

    Q_INVOKABLE orv::devices::Device* device(const QString& serial) const;

    Q_INVOKABLE bool plug(const QString& serial);
    Q_INVOKABLE bool plugInBootloader(const QString& serial);
    Q_INVOKABLE bool unplug(const QString& serial);

    Q_INVOKABLE bool setWavelengths(const QString& serial, const QList<int>& wavelengths);
    Q_INVOKABLE bool changeWavelengths(const QString& serial, const QList<int>& wavelengths);
    Q_INVOKABLE bool setStatus(const QString& serial, const QVariantMap& values);
    Q_INVOKABLE bool insertCuvette(const QString& serial);
    Q_INVOKABLE bool removeCuvette(const QString& serial);
    Q_INVOKABLE bool injectFault(const QString& serial, const QString& fault, int reportId = -1, int times = 1,
                                 int skip = 0);
    Q_INVOKABLE bool clearFaults(const QString& serial);
    Q_INVOKABLE bool pushProgress(const QString& serial, int percent, int remainingMs);
    Q_INVOKABLE bool pushReport(const QString& serial, int reportId);
    Q_INVOKABLE bool queueReadings(const QString& serial, const QList<double>& ods);
    Q_INVOKABLE int queuedReadings(const QString& serial) const;

signals:
    void readers_changed();

private:
    orvane::SimulatedHidReader* reader(const QString& serial) const;

    std::shared_ptr<FakeHidBackend> m_backend;
    foundation::device::DeviceModel* m_devices = nullptr;
    // Declared after the back end, which must outlive them.
    std::map<QString, std::unique_ptr<orvane::SimulatedHidReader>> m_readers;
    int m_plugged = 0;
};

} // namespace orv::test
