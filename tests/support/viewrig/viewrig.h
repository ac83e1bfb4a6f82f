#pragma once

// The view test rig: what every QML engine of a view test program gets before
// its test file loads, so that the views meet the application as start-up
// builds it.
//
// - The application's services (AppServices) on a fresh profile: an emptied
//   settings store seeded with the Pimrose protocol type (a later start: the
//   settings ask for no welcome page), or none at all while the program's
//   environment sets ORV_VIEWRIG_FIRST_START=1; a new database, last
//   written before the start by the Pimrose version that
//   ORV_VIEWRIG_DATABASE_WRITTEN_BY names, if it names one (a newer one
//   raises the application controller's warning); the controllers
//   registered as the singletons of "Orvane.App".
// - The start-up's device manager (Pimrose drivers only, serial prefix
//   "ORV", the rig's update service as its update-service origin), polling every 500 ms, and the
//   real Pimrose driver over a fake HID back end of the engine's own. The
//   driver's devices wait for acknowledgements and replies that no report
//   configures a time-out for (the heartbeat's and the status polls' among
//   them) reader_acknowledgement_timeout for an acknowledgement and
//   signal_timeout for data (timeouts.h), so that a busy machine does not make
//   them retry or give up.
//   Network discovery sends nothing unless ORV_DISCOVERY_TARGETS is set.
// - The English catalogues of the application, the device library and the
//   driver; a change of the settings' language swaps them as the running
//   application does. The UI kit's fonts come from the Qt Quick Test main.
// - The context property `simulator` (SimulatorControl): simulated readers
//   to plug and unplug, and their reader simulators' knobs.
// - The firmware update service on 127.0.0.1 behind the context property
//   `updateService` (UpdateServiceControl): its origin is the device
//   manager's update-service address, its certificate trusted by the
//   process; it offers a newer firmware for the simulated readers.
//
// A test program is declared with
//   orv_add_qml_test(<name> QML_DIR <dir> LINK pimrose_viewrig)
// (pimrose_viewfakes in place of pimrose_viewrig for the fakes, see
// viewfakes.h); linking the library adds the engine set-up to the program.
#include "app/appservices.h"

#include <QObject>

#include <chrono>
#include <functional>
#include <memory>
#include <vector>

class QQmlEngine;

namespace orv::test {

class FakeHidBackend;
class SimulatorControl;
class UpdateServiceControl;

class ViewRig : public QObject
{
    Q_OBJECT

public:
    // How often the device manager polls in the rig: a reader shows up
    // within two polls. Each poll reopens a listed device that is not open,
    // also one still starting up, so the interval leaves a reader's start-up
    // (some 50 ms) ample time to end first.
    static constexpr std::chrono::milliseconds PollInterval{500};

    // Builds the rig for `engine` (its parent) and sets its context property.
    explicit ViewRig(QQmlEngine& engine);
    ~ViewRig() override;

    AppServices& services() const;
    SimulatorControl& simulator() const;

private:
    std::shared_ptr<FakeHidBackend> m_backend;
    SimulatorControl* m_simulator; // a child of this object
    UpdateServiceControl* m_update_service; // a child of this object
    // Declared last: the controllers and the device manager go first.
    std::unique_ptr<AppServices> m_services;
};

// Work done on every engine after its rig is built (the fakes' set-up adds
// its own); register one with a static ViewRigExtension.
using ViewRigHook = std::function<void(QQmlEngine&, ViewRig&)>;

std::vector<ViewRigHook>& view_rig_hooks();

struct ViewRigExtension
{
    explicit ViewRigExtension(ViewRigHook hook) { view_rig_hooks().push_back(std::move(hook)); }
};

// Builds a ViewRig on `engine` and runs the registered hooks; what the view
// test programs' engine set-up calls.
void install_view_rig(QQmlEngine& engine);

} // namespace orv::test
