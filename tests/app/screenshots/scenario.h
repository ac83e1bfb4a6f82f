#pragma once

// A scenario played on the running application: a table of steps, each a
// state of the application that a person reaches by acting on it, and what
// the application meets besides its window (a simulated reader on the network
// or on the virtual USB bus, a firmware update service). The step helpers
// below act on the main window of the scenario being played and report a
// failure by throwing StepFailure, which ends the scenario at that step.
#include "tools/readersim/program/simulatedreader.h"

#include <QImage>
#include <QString>
#include <QVariant>

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <vector>

class QObject;
class QQuickItem;

namespace orv::tools::readersim {
class ReaderSimulator;
}

namespace screenshots {

using namespace std::chrono_literals;

// Longest wait for a state after its actions. Generous for a loaded machine;
// a state usually comes within a few frames.
inline constexpr std::chrono::milliseconds state_timeout = 10s;

// Why a step could not be played: the text names what was missing.
class StepFailure : public std::runtime_error
{
public:
    explicit StepFailure(const QString& reason);
};

// What a step waits for. `holds` tells whether the state is reached and
// otherwise writes what it sees into `seen`, for the report of a time-out.
struct Condition
{
    QString description;
    std::function<bool(QString& seen)> holds;
};

struct Step
{
    // The page the state belongs to and the state's own name; with the
    // step's number they name the picture "<NN>-<page>-<state>.png".
    QString page;
    QString state;
    // What a person does to get there (clicks, typing, keys, commands to the
    // simulated reader); nothing for a state the application reaches alone.
    std::function<void()> act;
    Condition until;
    std::chrono::milliseconds timeout = state_timeout;
    // Checks on the picture of the reached state (see cardShadowVisible).
    std::function<void(const QImage& picture)> look;
    // Pictured as soon as the state is reached, without waiting for the
    // window to settle: for a state that is itself an animation.
    bool pictureAtOnce = false;
};

// How the scenario's simulated reader reaches the application.
enum class ReaderRoad {
    // Discovery and TCP on 127.0.0.1, as `orv-reader-sim` serves it.
    Network,
    // A USB HID device on a virtual bus, a socket in a temporary folder that
    // the driver plug-in reaches through ORV_VIRTUAL_HID_SOCKET, as
    // `orv-reader-sim --usb` serves it: the reader reboots into its
    // bootloader and back, so its firmware can be updated.
    VirtualUsb,
};

// A firmware update service on 127.0.0.1 with a throwaway certificate,
// reached through ORV_FIRMWARE_UPDATE_URL and trusted through
// ORV_FIRMWARE_UPDATE_CA: its index offers one package for the simulated
// reader (which starts at firmware version 1) whose image names `version`.
struct UpdateOffer
{
    std::uint32_t version = 0;
    QString releaseNote;
};

struct Scenario
{
    std::vector<Step> steps;
    // A simulated reader started inside the running application; none when
    // unset. It keeps one state for every connection, so commands given
    // before the application connects still count.
    std::optional<orv::tools::readersim::SimulatedReader::Identity> reader;
    ReaderRoad readerRoad = ReaderRoad::Network;
    // The firmware update service; none when unset.
    std::optional<UpdateOffer> updateService;
    // What the program does once every step is played, in place of closing
    // the main window: the window stays open until the program is quit
    // another way. Unset: the player closes the window.
    std::function<void()> whenPlayed;
};

// --- Step helpers, for the scenario being played ---

// Items are found by objectName under the main window (popups included);
// "card/collapseButton" names an item inside another named one. A shown item
// wins over a hidden one of the same name.

// Clicks the middle of the shown, enabled item.
void click(const QString& name);
// Gives the item the keyboard focus and types the text key by key.
void type(const QString& name, const QString& text);
// Gives the item the keyboard focus and presses the key.
void key(const QString& name, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
// The named object's property equals `value` (numbers by value, anything
// against a text by its text).
Condition waitFor(const QString& name, const char* property, const QVariant& value);
// A condition of the step's own; `holds` is asked until it is true.
Condition condition(const QString& description, std::function<bool()> holds);
// Every one of the conditions.
Condition allOf(std::vector<Condition> conditions);
// The condition, once it has held across a rendered frame: what it tells of
// positions and sizes is then what the window shows (layouts are settled
// before each frame). For states pictured at once.
Condition acrossFrame(Condition inner);
// The simulated network reader's simulator (its knobs: readings, cuvette,
// status); a reader on the virtual USB bus takes commands only.
orv::tools::readersim::ReaderSimulator& reader();
// Gives the simulated reader one command of its control socket ("insert",
// "remove", "queue 0.42", "state"...), as `orv-reader-sim --send SOCKET`
// does, on either road; a refused command fails the step. Returns the answer.
QStringList readerCommand(const QString& line);
// The object named `name` (a shown one first), or null: for conditions of a
// step's own.
QObject* object(const QString& name);
// Whether the item named `name` exists and is visible: for conditions of a
// step's own.
bool itemShown(const QString& name);

// --- The application's pages, for the steps of every scenario ---

// The workspace shows page `index` of its stack: 0 protocols, 1 readout,
// 2 results, 3 home.
Condition pageShown(int index);
// Whether the readout page's device list holds the reader with `serial`,
// opened.
bool readerOpened(const QString& serial);
// The entry of the reader with `serial` in the readout page's device list,
// or an item inside it.
QString readoutDeviceEntry(const QString& serial, const QString& inner = {});
// The entry of the reader with `serial` in the home page's device manager,
// or an item inside it.
QString deviceManagerEntry(const QString& serial, const QString& inner = {});

// Scrolls the ScrollView named `scroll_view` so that the lower edge of the
// item named `name` comes into its view, as a person scrolls to what they
// look for; true once it is there. For the conditions of steps.
bool scrolledIntoView(const QString& scroll_view, const QString& name);

// A check of the picture: the named card (a ViewContainer) casts its shadow,
// so the pixels just outside its edge are darker than the page a little
// further out, on every side of the card that lies inside the picture.
std::function<void(const QImage& picture)> cardShadowVisible(const QString& name);

} // namespace screenshots
