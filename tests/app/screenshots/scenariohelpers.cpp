// The step helpers: named items of the scenario's main window, acted on with
// the mouse and keyboard events that a person's input produces.
#include "scenario.h"
#include "readoutcontroller.h"
#include "scenarioplayer.h"

#include <QAbstractItemModel>

#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <algorithm>
#include <memory>
#include <optional>

namespace screenshots {
namespace {

// How long an action waits for the window to show its outcome before the
// next action: one rendered frame, as a person looks before acting again.
constexpr int frame_timeout_ms = 2000;

// How far outside a card's edge its shadow is looked for, and where the page
// behind it lies (beyond the shadow's blur of 20 px).
constexpr int shadow_distance = 3;
constexpr int page_distance = 40;

QQuickWindow& window()
{
    ScenarioPlayer* player = ScenarioPlayer::current();
    if (player == nullptr)
        throw StepFailure(QStringLiteral("no scenario is being played"));
    return player->main_window();
}

void collect_visual(QQuickItem* item, const QString& name, QList<QObject*>& found)
{
    for (QQuickItem* child : item->childItems()) {
        if (child->objectName() == name && !found.contains(child))
            found.append(child);
        collect_visual(child, name, found);
    }
}

// Everything named `name` below `scope`: its visual descendants (delegates
// and popup contents are no QObject children of their views) and its QObject
// descendants. Shown items first, in the order of the tree.
QList<QObject*> named_below(QObject* scope, const QString& name)
{
    QList<QObject*> found;
    if (auto* item = qobject_cast<QQuickItem*>(scope))
        collect_visual(item, name, found);
    if (auto* root = qobject_cast<QQuickWindow*>(scope))
        collect_visual(root->contentItem(), name, found);
    for (QObject* child : scope->findChildren<QObject*>(name)) {
        if (!found.contains(child))
            found.append(child);
    }
    std::stable_partition(found.begin(), found.end(), [](QObject* each) {
        auto* item = qobject_cast<QQuickItem*>(each);
        return item != nullptr && item->isVisible();
    });
    return found;
}

// The object a (possibly slash-separated) name leads to, or null.
QObject* find_named(const QString& path)
{
    QObject* scope = &window();
    for (const QString& name : path.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        const QList<QObject*> found = named_below(scope, name);
        if (found.isEmpty())
            return nullptr;
        scope = found.constFirst();
    }
    return scope == &window() ? nullptr : scope;
}

// The shown item a person can act on.
QQuickItem& shown_item(const QString& name)
{
    QObject* found = find_named(name);
    if (found == nullptr)
        throw StepFailure(QStringLiteral("no item named \"%1\" under the main window").arg(name));
    auto* item = qobject_cast<QQuickItem*>(found);
    if (item == nullptr)
        throw StepFailure(QStringLiteral("\"%1\" is no item").arg(name));
    if (!item->isVisible() || item->width() <= 0 || item->height() <= 0)
        throw StepFailure(QStringLiteral("\"%1\" is not shown").arg(name));
    return *item;
}

QPoint centre_in_window(const QQuickItem& item, const QString& name)
{
    const QPoint centre = item.mapToScene(QPointF(item.width() / 2, item.height() / 2)).toPoint();
    if (!QRect(QPoint(0, 0), window().size()).contains(centre))
        throw StepFailure(QStringLiteral("\"%1\" lies outside the main window").arg(name));
    return centre;
}

// Lets the window render what the last input changed.
void await_frame()
{
    QQuickWindow& shown = window();
    bool swapped = false;
    const auto connection = QObject::connect(&shown, &QQuickWindow::frameSwapped, [&swapped] { swapped = true; });
    shown.update();
    // A window that renders nothing more only delays the next action.
    (void)QTest::qWaitFor([&swapped] { return swapped; }, frame_timeout_ms);
    QObject::disconnect(connection);
}

// What a person sees of an item before acting on it: the item itself, where
// it is drawn, and whether it is shown and enabled.
struct ItemLook
{
    QQuickItem* item = nullptr;
    QRectF scene_rect;
    bool actionable = false;

    bool operator==(const ItemLook&) const = default;
};

ItemLook look_of(const QString& name)
{
    auto* item = qobject_cast<QQuickItem*>(find_named(name));
    if (item == nullptr)
        return {};
    return {.item = item,
            .scene_rect = item->mapRectToScene(QRectF(0, 0, item->width(), item->height())),
            .actionable = item->isVisible() && item->isEnabled() && item->width() > 0 && item->height() > 0};
}

// The shown item once it holds still: the same object, shown and enabled at
// the same place over two rendered frames. A view that is still laying out
// (a table placing its columns, a loader swapping its item) would otherwise
// take the click on an item that moves or is replaced under the pointer.
// Waits at most as long as a step waits for its state; an item that never
// settles is acted on as it is.
QQuickItem& settled_item(const QString& name)
{
    ItemLook previous = look_of(name);
    (void)QTest::qWaitFor(
        [&] {
            await_frame();
            const ItemLook now = look_of(name);
            const bool settled = now.actionable && now == previous;
            previous = now;
            return settled;
        },
        static_cast<int>(state_timeout.count()));
    return shown_item(name);
}

void focus(QQuickItem& item, const QString& name)
{
    if (!item.isEnabled())
        throw StepFailure(QStringLiteral("\"%1\" is disabled").arg(name));
    item.forceActiveFocus(Qt::OtherFocusReason);
    if (!item.hasActiveFocus())
        throw StepFailure(QStringLiteral("\"%1\" did not take the keyboard focus").arg(name));
}

bool same_value(const QVariant& actual, const QVariant& expected)
{
    if (actual == expected)
        return true;
    if (expected.typeId() == QMetaType::QString)
        return actual.toString() == expected.toString();
    return false;
}

QString describe(const QVariant& value)
{
    if (!value.isValid())
        return QStringLiteral("no such property");
    if (value.typeId() == QMetaType::QString)
        return QLatin1Char('"') + value.toString() + QLatin1Char('"');
    const QString text = value.toString();
    return text.isEmpty() && !value.canConvert<QString>() ? QString::fromLatin1(value.typeName()) : text;
}

int grey(const QImage& picture, QPoint point)
{
    return qGray(picture.pixel(point));
}

} // namespace

void click(const QString& name)
{
    QQuickItem& item = settled_item(name);
    if (!item.isEnabled())
        throw StepFailure(QStringLiteral("\"%1\" is disabled").arg(name));
    // The pointer comes to the item first: what it hovered before lets go,
    // and what the hover shows is on screen before the button goes down.
    const QPoint centre = centre_in_window(item, name);
    QTest::mouseMove(&window(), centre);
    await_frame();
    QTest::mouseClick(&window(), Qt::LeftButton, Qt::NoModifier, centre);
    await_frame();
}

void type(const QString& name, const QString& text)
{
    QQuickItem& item = settled_item(name);
    focus(item, name);
    for (const QChar character : text) {
        if (character.unicode() < 0x80)
            QTest::keyClick(&window(), character.toLatin1());
        else
            QTest::sendKeyEvent(QTest::Click, &window(), Qt::Key_unknown, QString(character), Qt::NoModifier);
    }
    await_frame();
}

void key(const QString& name, Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QQuickItem& item = settled_item(name);
    focus(item, name);
    QTest::keyClick(&window(), key, modifiers);
    await_frame();
}

Condition waitFor(const QString& name, const char* property, const QVariant& value)
{
    const QString description =
        QStringLiteral("%1.%2 == %3").arg(name, QString::fromLatin1(property), describe(value));
    return {description, [name, property = QByteArray(property), value](QString& seen) {
                QObject* found = find_named(name);
                if (found == nullptr) {
                    seen = QStringLiteral("no object named \"%1\"").arg(name);
                    return false;
                }
                const QVariant actual = found->property(property.constData());
                seen = QStringLiteral("%1.%2 == %3").arg(name, QString::fromLatin1(property), describe(actual));
                return same_value(actual, value);
            }};
}

Condition condition(const QString& description, std::function<bool()> holds)
{
    return {description, [holds = std::move(holds)](QString& seen) {
                const bool held = holds();
                seen = held ? QStringLiteral("it holds") : QStringLiteral("it does not hold yet");
                return held;
            }};
}

Condition acrossFrame(Condition inner)
{
    struct Watch
    {
        QMetaObject::Connection connection;
        int frames = 0;
        std::optional<int> held_since;
    };
    auto watch = std::make_shared<Watch>();
    return {inner.description + QStringLiteral(", across a rendered frame"),
            [inner = std::move(inner), watch](QString& seen) {
                QQuickWindow& shown = window();
                if (!watch->connection)
                    watch->connection = QObject::connect(&shown, &QQuickWindow::frameSwapped,
                                                         [watch] { ++watch->frames; });
                if (!inner.holds(seen)) {
                    watch->held_since.reset();
                    return false;
                }
                if (!watch->held_since) {
                    watch->held_since = watch->frames;
                    shown.update();
                    return false;
                }
                if (watch->frames == *watch->held_since)
                    return false;
                QObject::disconnect(watch->connection);
                return true;
            }};
}

Condition allOf(std::vector<Condition> conditions)
{
    QStringList descriptions;
    for (const Condition& each : conditions)
        descriptions.append(each.description);
    return {descriptions.join(QStringLiteral(" and ")), [conditions = std::move(conditions)](QString& seen) {
                return std::all_of(conditions.begin(), conditions.end(),
                                   [&seen](const Condition& each) { return each.holds(seen); });
            }};
}

orv::tools::readersim::ReaderSimulator& reader()
{
    ScenarioPlayer* player = ScenarioPlayer::current();
    if (player == nullptr)
        throw StepFailure(QStringLiteral("no scenario is being played"));
    return player->reader();
}

QStringList readerCommand(const QString& line)
{
    ScenarioPlayer* player = ScenarioPlayer::current();
    if (player == nullptr)
        throw StepFailure(QStringLiteral("no scenario is being played"));
    return player->reader_command(line);
}

QObject* object(const QString& name)
{
    return find_named(name);
}

bool itemShown(const QString& name)
{
    const auto* item = qobject_cast<QQuickItem*>(find_named(name));
    return item != nullptr && item->isVisible();
}

Condition pageShown(int index)
{
    return allOf({waitFor(QStringLiteral("workspace"), "visible", true),
                  waitFor(QStringLiteral("mainViewStack"), "currentIndex", index)});
}

bool readerOpened(const QString& serial)
{
    const QAbstractItemModel* devices = ReadoutController::create(nullptr, nullptr)->devices();
    const int serial_role = devices->roleNames().key("serial", -1);
    const int open_role = devices->roleNames().key("open", -1);
    for (int row = 0; row < devices->rowCount(); ++row) {
        const QModelIndex index = devices->index(row, 0);
        if (index.data(serial_role).toString() == serial && index.data(open_role).toBool())
            return true;
    }
    return false;
}

QString readoutDeviceEntry(const QString& serial, const QString& inner)
{
    const QString entry = QStringLiteral("readoutDevice-") + serial;
    return inner.isEmpty() ? entry : entry + QLatin1Char('/') + inner;
}

QString deviceManagerEntry(const QString& serial, const QString& inner)
{
    const QString entry = QStringLiteral("deviceManagerEntry-") + serial;
    return inner.isEmpty() ? entry : entry + QLatin1Char('/') + inner;
}

bool scrolledIntoView(const QString& scroll_view, const QString& name)
{
    auto* target = qobject_cast<QQuickItem*>(find_named(name));
    auto* scroll = qobject_cast<QQuickItem*>(find_named(scroll_view));
    auto* flickable = scroll ? scroll->property("contentItem").value<QQuickItem*>() : nullptr;
    if (!target || !flickable)
        return false;
    const qreal bottom = target->mapToItem(scroll, QPointF(0, target->height())).y();
    if (bottom <= scroll->height())
        return true;
    const qreal most = flickable->property("contentHeight").toReal() - flickable->height();
    const qreal wanted = flickable->property("contentY").toReal() + bottom - scroll->height() + 20;
    flickable->setProperty("contentY", std::min(wanted, std::max<qreal>(0, most)));
    return false;
}

std::function<void(const QImage& picture)> cardShadowVisible(const QString& name)
{
    return [name](const QImage& picture) {
        const QQuickItem& card = shown_item(name);
        const qreal ratio = picture.devicePixelRatio();
        const QRectF scene = card.mapRectToScene(QRectF(0, 0, card.width(), card.height()));
        const QRect edge(QPointF(scene.topLeft() * ratio).toPoint(), QSizeF(scene.size() * ratio).toSize());
        const QPoint middle = edge.center();
        struct Side
        {
            const char* name;
            QPoint outward;
            QPoint start;
        };
        const Side sides[] = {
            {"above", {0, -1}, {middle.x(), edge.top() - 1}},
            {"below", {0, 1}, {middle.x(), edge.bottom() + 1}},
            {"left of", {-1, 0}, {edge.left() - 1, middle.y()}},
            {"right of", {1, 0}, {edge.right() + 1, middle.y()}},
        };
        int looked = 0;
        for (const Side& side : sides) {
            const QPoint near = side.start + side.outward * (shadow_distance - 1);
            const QPoint page = side.start + side.outward * (page_distance - 1);
            if (!picture.rect().contains(near) || !picture.rect().contains(page))
                continue;
            ++looked;
            if (grey(picture, near) >= grey(picture, page)) {
                throw StepFailure(QStringLiteral("no shadow %1 the card \"%2\": grey %3 at (%4, %5), page grey %6")
                                      .arg(QLatin1String(side.name), name)
                                      .arg(grey(picture, near))
                                      .arg(near.x())
                                      .arg(near.y())
                                      .arg(grey(picture, page)));
            }
        }
        if (looked == 0)
            throw StepFailure(QStringLiteral("the card \"%1\" has no edge with page around it").arg(name));
    };
}

} // namespace screenshots
