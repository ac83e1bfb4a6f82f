/*
 * Keeps a map of simulated USB readers keyed by serial number and turns script calls into changes
 * on one reader or its simulator. plug() and plugInBootloader() create the entries, and no method
 * here removes one, so an unplugged reader keeps its settings and can come back. Most knobs look
 * the reader up through reader(), which warns about an unknown serial number, and then forward to
 * its ReaderSimulator. The device side is separate: device() searches the list given to
 * set_device_model(), so it returns null until that list is set and holds the reader.
 */
#include "simulatorcontrol.h"

#include "fakehidbackend.h"
#include "simulatedhidreader.h"

#include "devices/device.h"
#include "foundation/device/devicemodel.h"
#include "tools/readersim/fault.h"
#include "tools/readersim/pimrosefields.h"
#include "tools/readersim/readersimulator.h"
#include "tools/readersim/wire.h"

#include <QJSEngine>
#include <QtGlobal>

#include <array>
#include <optional>
#include <utility>

namespace orv::test {

namespace simulator_control_detail {

using tools::readersim::Fault;

// The names scripts may pass to injectFault(), spelled as the enumerators. The array size is
// written out, so a new fault needs its entry here and a higher count: with too low a count the
// table does not compile.
constexpr std::array<std::pair<const char*, Fault>, 14> fault_names{{
    {"NoAcknowledge", Fault::NoAcknowledge},
    {"AckNotSupported", Fault::AckNotSupported},
    {"AckAborted", Fault::AckAborted},
    {"AckFailed", Fault::AckFailed},
    {"AckNoData", Fault::AckNoData},
    {"AckUndefinedCode", Fault::AckUndefinedCode},
    {"DataLate", Fault::DataLate},
    {"DataMissing", Fault::DataMissing},
    {"ExtendTimeout", Fault::ExtendTimeout},
    {"WrongRequestInfo", Fault::WrongRequestInfo},
    {"LegacyRequestInfo", Fault::LegacyRequestInfo},
    {"PagesOutOfOrder", Fault::PagesOutOfOrder},
    {"LastPageMissing", Fault::LastPageMissing},
    {"WrongChecksum", Fault::WrongChecksum},
}};

// Compares the whole name with case, so "ackfailed" finds nothing. The empty optional lets
// injectFault() tell a mistyped name from a real fault.
std::optional<Fault> fault_named(const QString& name)
{
    for (const auto& [text, fault] : fault_names) {
        if (name == QLatin1String(text))
            return fault;
    }
    return std::nullopt;
}

// Wavelengths as the reader reports them: signed 16-bit nanometres.
QList<std::int16_t> nanometres(const QList<int>& wavelengths)
{
    // Script numbers arrive as int and are narrowed one by one in their given order; 450 stays
    // 450, and values keep their meaning only within -32768 to 32767.
    QList<std::int16_t> values;
    for (const int wavelength : wavelengths)
        values.append(static_cast<std::int16_t>(wavelength));
    return values;
}

// A single-sample absorbance reader as the reader simulator program makes
// one: the reader's data fields, its serial number, and the reports with
// which it offers wavelengths and measures single samples.
void configure_pimrose_reader(tools::readersim::ReaderSimulator& simulator, const QString& serial)
{
    namespace readersim = tools::readersim;
    readersim::loadPimroseDataFields(simulator);
    // The reports already supported are read first and extended, because setSupportedReports() is
    // given the whole list; passing just the three new ones would leave the others out.
    auto reports = simulator.supportedReports();
    reports << readersim::wire::AbsTrigger << readersim::wire::AbsWavelengths << readersim::wire::PmrMeasurement;
    simulator.setSupportedReports(reports);
    // Set after the Pimrose fields are loaded, so that the caller's serial number is the one
    // written last. It is the same text as the key in m_readers, which device() relies on to match
    // a listed device to its reader.
    simulator.setDataField(readersim::pimrose::SerialNumber,
                           readersim::DataField::text("Device/Serial number", serial.toUtf8()));
}

} // namespace simulator_control_detail

SimulatorControl::SimulatorControl(std::shared_ptr<FakeHidBackend> backend, QObject* parent)
    : QObject(parent)
    , m_backend(std::move(backend))
{
}

// Defined here, where SimulatedHidReader is a complete type: the header only declares it, and
// destroying the unique_ptr values in the map needs its destructor.
SimulatorControl::~SimulatorControl() = default;

// Follows the map's order, sorted by serial number and not by the time of plugging. Readers that
// were unplugged stay in the map and are skipped here.
QStringList SimulatorControl::readers() const
{
    QStringList serials;
    for (const auto& [serial, reader] : m_readers) {
        if (reader->isAttached())
            serials.append(serial);
    }
    return serials;
}

// Unlike reader(), gives no warning for an unknown serial number. A reader off the bus is still
// found.
tools::readersim::ReaderSimulator* SimulatorControl::simulator(const QString& serial) const
{
    const auto found = m_readers.find(serial);
    return found == m_readers.end() ? nullptr : &found->second->simulator();
}

// Keeps a plain pointer without taking ownership, so the model must stay alive as long as device()
// may be called.
void SimulatorControl::set_device_model(foundation::device::DeviceModel* model)
{
    m_devices = model;
}

// Walks the rows on each call and keeps no result, so a test can call it repeatedly until the
// reader is listed. Rows without a device are passed over.
orv::devices::Device* SimulatorControl::device(const QString& serial) const
{
    if (!m_devices)
        return nullptr;
    for (int row = 0; row < m_devices->rowCount(); ++row) {
        auto* device = m_devices->data(m_devices->index(row), foundation::device::DeviceModel::DeviceRole)
                           .value<orv::devices::Device*>();
        if (device && device->serial() == serial) {
            // The list owns it; the script engine must never collect it.
            QJSEngine::setObjectOwnership(device, QJSEngine::CppOwnership);
            return device;
        }
    }
    return nullptr;
}

// The shared lookup of the knobs. It also finds readers that are off the bus, so settings can be
// changed while a reader is unplugged; callers that need it on the bus check isAttached()
// themselves.
orvane::SimulatedHidReader* SimulatorControl::reader(const QString& serial) const
{
    const auto found = m_readers.find(serial);
    if (found != m_readers.end())
        return found->second.get();
    qWarning().noquote() << "simulator: no reader with the serial number" << serial;
    return nullptr;
}

// Has three outcomes for a usable serial number: a reader on the bus is left alone and gives false
// without a warning, one off the bus is plugged back as the same object, and an unknown one is
// created.
bool SimulatorControl::plug(const QString& serial)
{
    if (serial.isEmpty()) {
        qWarning() << "simulator: a reader needs a serial number";
        return false;
    }
    if (const auto found = m_readers.find(serial); found != m_readers.end()) {
        if (found->second->isAttached())
            return false;
        // Plugged in anew, the reader starts up again: nothing the host that
        // lost it asked is answered any more. Its knobs keep their settings.
        found->second->simulator().dropTraffic();
        found->second->plugBack();
    } else {
        // The counter is shared with plugInBootloader() and rises before use, so the first new
        // reader gets a path ending in 1 and the next one ending in 2. Plugging a reader back does
        // not count.
        const QByteArray path = QByteArrayLiteral("/dev/hidraw-view-") + QByteArray::number(++m_plugged);
        auto entry = orvane::SimulatedHidReader::entry(path, serial);
        entry.product = QString::fromLatin1(usb_product_name);
        auto reader = std::make_unique<orvane::SimulatedHidReader>(*m_backend, std::move(entry));
        simulator_control_detail::configure_pimrose_reader(reader->simulator(), serial);
        m_readers.emplace(serial, std::move(reader));
    }
    // Sent after the map is up to date, so a handler that reads `readers` already sees the change.
    emit readers_changed();
    return true;
}

// Stricter than plug(): a serial number already in the map is refused even when its reader is
// unplugged, since this method only makes new readers.
bool SimulatorControl::plugInBootloader(const QString& serial)
{
    if (serial.isEmpty() || m_readers.contains(serial)) {
        qWarning().noquote() << "simulator: a new reader needs a serial number of its own, not" << serial;
        return false;
    }
    const QByteArray path = QByteArrayLiteral("/dev/hidraw-view-") + QByteArray::number(++m_plugged);
    auto entry = orvane::SimulatedHidReader::entry(path, serial, orvane::SimulatedHidReader::BOOTLOADER_VID,
                                                   orvane::SimulatedHidReader::BOOTLOADER_PID);
    auto reader = std::make_unique<orvane::SimulatedHidReader>(*m_backend, std::move(entry));
    simulator_control_detail::configure_pimrose_reader(reader->simulator(), serial);
    // Into the bootloader before the host asks anything: answers come from
    // the event loop only.
    reader->simulator().reboot();
    m_readers.emplace(serial, std::move(reader));
    emit readers_changed();
    return true;
}

bool SimulatorControl::unplug(const QString& serial)
{
    // The entry stays in the map after unplugging, which is what lets plug() bring the same reader
    // back. A second unplug gives false without a warning from here.
    auto* found = reader(serial);
    if (!found || !found->isAttached())
        return false;
    found->unplug();
    emit readers_changed();
    return true;
}

bool SimulatorControl::setWavelengths(const QString& serial, const QList<int>& wavelengths)
{
    auto* found = reader(serial);
    if (!found)
        return false;
    found->simulator().setWavelengths(simulator_control_detail::nanometres(wavelengths));
    return true;
}

bool SimulatorControl::changeWavelengths(const QString& serial, const QList<int>& wavelengths)
{
    auto* found = reader(serial);
    if (!found)
        return false;
    // The change is announced to the host, so it needs a reader on the bus; setWavelengths() has
    // no such condition.
    if (!found->isAttached()) {
        qWarning().noquote() << "simulator: the reader" << serial << "is not on the bus";
        return false;
    }
    found->simulator().announceWavelengths(simulator_control_detail::nanometres(wavelengths));
    return true;
}

bool SimulatorControl::setStatus(const QString& serial, const QVariantMap& values)
{
    auto* found = reader(serial);
    if (!found)
        return false;
    // Starts from the current status and uses each present value as the default of its lookup.
    // Passing only {occupied: 1} therefore changes that field and leaves the other five as they
    // were.
    auto status = found->simulator().status();
    status.initialized = values.value(QStringLiteral("initialized"), status.initialized).toBool();
    status.occupied = static_cast<std::uint8_t>(values.value(QStringLiteral("occupied"), status.occupied).toUInt());
    status.error = static_cast<std::uint8_t>(values.value(QStringLiteral("error"), status.error).toUInt());
    status.uptime = values.value(QStringLiteral("uptime"), status.uptime).toUInt();
    status.measuring = values.value(QStringLiteral("measuring"), status.measuring).toBool();
    status.bootCompleted = values.value(QStringLiteral("bootCompleted"), status.bootCompleted).toBool();
    found->simulator().setStatus(status);
    return true;
}

bool SimulatorControl::insertCuvette(const QString& serial)
{
    auto* found = reader(serial);
    if (!found)
        return false;
    found->simulator().insertCuvette();
    return true;
}

bool SimulatorControl::removeCuvette(const QString& serial)
{
    auto* found = reader(serial);
    if (!found)
        return false;
    found->simulator().removeCuvette();
    return true;
}

bool SimulatorControl::injectFault(const QString& serial, const QString& fault, int reportId, int times, int skip)
{
    auto* found = reader(serial);
    if (!found)
        return false;
    const auto named = simulator_control_detail::fault_named(fault);
    if (!named) {
        qWarning().noquote() << "simulator: no fault named" << fault;
        return false;
    }
    // An empty optional stands for any report. Every negative reportId gives it, while 0 names
    // report 0.
    std::optional<std::uint16_t> report;
    if (reportId >= 0)
        report = static_cast<std::uint16_t>(reportId);
    found->simulator().injectFault(*named, report, times, skip);
    return true;
}

bool SimulatorControl::clearFaults(const QString& serial)
{
    auto* found = reader(serial);
    if (!found)
        return false;
    found->simulator().clearFaults();
    return true;
}

bool SimulatorControl::pushProgress(const QString& serial, int percent, int remainingMs)
{
    auto* found = reader(serial);
    if (!found)
        return false;
    auto& progress = found->simulator().info().progress;
    // Out-of-range input is clamped before the cast to an unsigned type: 130 becomes 100, and -5
    // becomes 0 instead of wrapping to 251. The values are stored in the simulator before
    // pushProgress() sends the report.
    progress.percent = static_cast<std::uint8_t>(qBound(0, percent, 100));
    progress.remainingMs = static_cast<std::uint32_t>(qMax(0, remainingMs));
    found->simulator().pushProgress();
    return true;
}

bool SimulatorControl::pushReport(const QString& serial, int reportId)
{
    auto* found = reader(serial);
    if (!found)
        return false;
    found->simulator().pushFrame(tools::readersim::Frame(static_cast<std::uint16_t>(reportId)));
    return true;
}

bool SimulatorControl::queueReadings(const QString& serial, const QList<double>& ods)
{
    auto* found = reader(serial);
    if (!found)
        return false;
    // The last value becomes the final reading, so an empty list would queue a measurement that
    // has none.
    if (ods.isEmpty()) {
        qWarning() << "simulator: a measurement needs at least its final reading";
        return false;
    }
    std::vector<tools::readersim::PmrReading> readings;
    // The flag is true for the last index only: of three values, i = 2 gives 3 == 3, and the first
    // two are transient.
    for (qsizetype i = 0; i < ods.size(); ++i)
        readings.push_back(tools::readersim::ReaderSimulator::readingOfOd(ods[i], i + 1 == ods.size()));
    found->simulator().queuePmrReadings(std::move(readings));
    return true;
}

// Returns -1 for an unknown serial number, so that it differs from 0, an empty queue. It counts
// queued sets, one for each queueReadings() call, not single values.
int SimulatorControl::queuedReadings(const QString& serial) const
{
    auto* found = reader(serial);
    return found ? static_cast<int>(found->simulator().queuedPmrReadingSets()) : -1;
}

} // namespace orv::test
