#pragma once

// A scenario played on the running application: a table of steps, each a
// state of the application that a person reaches by acting on it. The step
// helpers below act on the main window of the scenario being played and
// report a failure by throwing StepFailure, which ends the scenario at that
// step.
#include "tools/readersim/program/simulatedreader.h"

#include <QImage>
#include <QString>
#include <QVariant>

#include <chrono>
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

struct Scenario
{
    std::vector<Step> steps;
    // A simulated network reader started on loopback inside the running
    // application; none when unset. It keeps one state for every connection,
    // so commands given before the application connects still count.
    std::optional<orv::tools::readersim::SimulatedReader::Identity> reader;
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
// The simulated reader's simulator (its knobs: readings, cuvette, status).
orv::tools::readersim::ReaderSimulator& reader();
// The object named `name` (a shown one first), or null: for conditions of a
// step's own.
QObject* object(const QString& name);

// A check of the picture: the named card (a ViewContainer) casts its shadow,
// so the pixels just outside its edge are darker than the page a little
// further out, on every side of the card that lies inside the picture.
std::function<void(const QImage& picture)> cardShadowVisible(const QString& name);

} // namespace screenshots
