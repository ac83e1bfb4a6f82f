// The main window as the program's own start-up shows it, in this process:
// a first start on a fresh profile shows the welcome page, whose "Next"
// leads into the workspace and records the welcome page's reader model; a
// later start on such a profile opens the workspace directly.
#include "startupfixture.h"

#include "data/applicationsettings.h"

#include "foundation/data/database.h"
#include "foundation/util/locations.h"
#include "scopedenv.h"
#include "signalwait.h"

#include <QCoreApplication>
#include <QFile>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScreen>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QVariant>
#include <QtQml/qqml.h>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace main_window_start_test {

using startup_test::app_folder;

// The first item named `name` in the visual tree below `item`: delegates of
// views are no QObject children of their view.
QQuickItem* find_visual_item(QQuickItem* item, const QString& name)
{
    if (item->objectName() == name)
        return item;
    const auto children = item->childItems();
    for (QQuickItem* child : children) {
        if (QQuickItem* found = find_visual_item(child, name))
            return found;
    }
    return nullptr;
}

// The window's items are its own children and its content item's.
QQuickItem* find_item(QQuickWindow& window, const char* name)
{
    const QString object_name = QString::fromLatin1(name);
    if (auto* item = window.findChild<QQuickItem*>(object_name))
        return item;
    return find_visual_item(window.contentItem(), object_name);
}

// The page the main window's loader shows, by its object name.
QString shown_page(QQuickWindow& window)
{
    QQuickItem* loader = find_item(window, "mainLoader");
    if (loader == nullptr)
        return {};
    auto* page = loader->property("item").value<QQuickItem*>();
    return page ? page->objectName() : QString();
}

// A left click in the middle of a laid-out, visible item.
bool click(QQuickWindow& window, const char* name)
{
    QQuickItem* item = nullptr;
    const bool ready = orv::test::wait_for([&] {
        item = find_item(window, name);
        return item != nullptr && item->isVisible() && item->width() > 0 && item->height() > 0;
    });
    if (!ready)
        return false;
    const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    QTest::mouseClick(&window, Qt::LeftButton, Qt::NoModifier, centre.toPoint());
    return true;
}

// The runs while it lives start on one offscreen screen of `size` device
// pixels, scaled by `scale` as QT_SCALE_FACTOR scales a desktop.
class ScreenForRuns
{
public:
    ScreenForRuns(QSize size, int scale)
    {
        const QString path = folder.filePath(QStringLiteral("screen.json"));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QStringLiteral(R"({"screens": [{"name": "screen", "x": 0, "y": 0, "width": %1, "height": %2,
                                      "logicalDpi": 96}]})")
                       .arg(size.width())
                       .arg(size.height())
                       .toUtf8());
        file.close();
        platform.emplace("QT_QPA_PLATFORM", "offscreen:configfile=" + path.toStdString());
        factor.emplace("QT_SCALE_FACTOR", std::to_string(scale));
    }

private:
    QTemporaryDir folder;
    std::optional<orv::test::ScopedEnv> platform;
    std::optional<orv::test::ScopedEnv> factor;
};

// The main window as a Qt Quick window, for its items.
QQuickWindow& quick(QWindow& window)
{
    return dynamic_cast<QQuickWindow&>(window);
}

class MainWindowStartTest : public startup_test::StartupTest
{
protected:
    void SetUp() override
    {
        StartupTest::SetUp();
        settings().clear();
    }
    void TearDown() override
    {
        settings().clear();
        StartupTest::TearDown();
    }

    static QSettings settings() { return QSettings(QStringLiteral("Orvane"), QStringLiteral("Pimrose")); }

    // The profile a first start leaves once "Next" dismissed its welcome page:
    // the welcome page's reader model is a known protocol type. Seeded rather
    // than made by a first start in this process: Qt 6.4 keeps its animation
    // timers per thread, and a second application in one process crashes in
    // them once the first has shown the workspace.
    static void seed_later_start()
    {
        QCoreApplication::setOrganizationName(QStringLiteral("Orvane"));
        QCoreApplication::setApplicationName(QStringLiteral("Pimrose"));
        data::ApplicationSettings later;
        later.add_protocol_type(data::ApplicationSettings::ProtocolType::Pimrose);
    }
};

TEST_F(MainWindowStartTest, FirstStartWelcomesAndNextLeadsIntoTheProtocolPage)
{
    // A screen with room for the window's own size.
    const ScreenForRuns screen(QSize(1920, 1200), 1);
    QSize size;
    QString title;
    QString first_page;
    bool next_clicked = false;
    bool workspace_shown = false;
    QVariant page_index;
    when_main_window_shown([&](QWindow& shown) {
        QQuickWindow& window = quick(shown);
        size = window.size();
        title = window.title();
        first_page = shown_page(window);
        next_clicked = click(window, "welcomeNext");
        workspace_shown = orv::test::wait_for([&] { return shown_page(window) == QStringLiteral("workspace"); });
        if (QQuickItem* stack = find_item(window, "mainViewStack"))
            page_index = stack->property("currentIndex");
    });
    ASSERT_EQ(run(), 0);

    EXPECT_EQ(size, QSize(1600, 800));
    EXPECT_EQ(title, QStringLiteral("Pimrose App"));
    EXPECT_EQ(first_page, QStringLiteral("welcomePage"));
    EXPECT_TRUE(next_clicked);
    EXPECT_TRUE(workspace_shown);
    // The protocol setup page.
    EXPECT_EQ(page_index, QVariant(0));
    // The single device model of the welcome page is now a known protocol type.
    EXPECT_FALSE(settings().value(QStringLiteral("ApplicationSettings/known_protocol_types")).toStringList().isEmpty());
}

// The first window keeps its own size where the screen has room for it and
// fits the screen's available area with its frame where it has not, also on
// a screen smaller than the window's minimum size, so that the welcome page's
// "Next" lies on the screen. The offscreen platform draws a frame of 2 px.
TEST_F(MainWindowStartTest, FirstWindowFitsTheScreen)
{
    struct Case
    {
        const char* name;
        QSize screen;
        int scale;
        // Else the window with its frame fills the screen's available area.
        bool keeps_own_size;
    };
    const Case cases[] = {
        {"roomy screen", QSize(1920, 1200), 1, true},
        {"scaled-up wide screen", QSize(2560, 1600), 2, false},
        {"small screen", QSize(1366, 768), 1, false},
        {"screen of the minimum's width", QSize(1280, 720), 1, false},
        {"screen smaller than the minimum", QSize(1024, 600), 1, false},
        {"scaled-up screen smaller than the minimum", QSize(2048, 1152), 2, false},
        {"large screen", QSize(3840, 2160), 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        settings().clear();
        const ScreenForRuns screen(c.screen, c.scale);
        QSize size;
        QSize minimum;
        QRect available;
        QRect frame;
        QRect next;
        when_main_window_shown([&](QWindow& shown) {
            QQuickWindow& window = quick(shown);
            size = window.size();
            minimum = window.minimumSize();
            frame = window.frameGeometry();
            available = window.screen()->availableGeometry();
            QQuickItem* button = nullptr;
            if (orv::test::wait_for([&] {
                    button = find_item(window, "welcomeNext");
                    return button != nullptr && button->width() > 0;
                })) {
                const QPointF corner = button->mapToGlobal(QPointF(0, 0));
                next = QRectF(corner, button->size()).toAlignedRect();
            }
        });
        ASSERT_EQ(run(), 0);
        const QSize expected = c.keeps_own_size ? QSize(1600, 800) : available.size();
        const QSize measured = c.keeps_own_size ? size : frame.size();
        EXPECT_EQ(measured.width(), expected.width());
        EXPECT_EQ(measured.height(), expected.height());
        EXPECT_TRUE(available.contains(frame)) << frame.width() << "x" << frame.height();
        // The minimum size is no larger than the fitted window, so that a
        // window manager keeps the fit.
        EXPECT_TRUE(minimum.width() <= size.width() && minimum.height() <= size.height())
            << minimum.width() << "x" << minimum.height() << " in " << size.width() << "x" << size.height();
        EXPECT_FALSE(next.isEmpty());
        EXPECT_TRUE(available.contains(next)) << next.x() << "," << next.y();
    }
}

TEST_F(MainWindowStartTest, LaterStartOpensTheWorkspaceDirectly)
{
    seed_later_start();

    QString first_page;
    bool welcome_page_made = true;
    when_main_window_shown([&](QWindow& shown) {
        QQuickWindow& window = quick(shown);
        first_page = shown_page(window);
        welcome_page_made = find_item(window, "welcomePage") != nullptr;
    });
    ASSERT_EQ(run(), 0);
    EXPECT_EQ(first_page, QStringLiteral("workspace"));
    EXPECT_FALSE(welcome_page_made);
}

// The application's workspace makes the pages it does not show first after
// the window's first frame; they all come.
TEST_F(MainWindowStartTest, LaterStartMakesTheHiddenPagesAfterTheFirstFrame)
{
    seed_later_start();

    QVariant deferred;
    bool pages_made = false;
    when_main_window_shown([&](QWindow& shown) {
        QQuickWindow& window = quick(shown);
        if (QQuickItem* workspace = find_item(window, "workspace"))
            deferred = workspace->property("deferHiddenPages");
        pages_made = orv::test::wait_for([&] {
            return find_item(window, "setupView") != nullptr && find_item(window, "readoutView") != nullptr
                   && find_item(window, "resultView") != nullptr && find_item(window, "homeView") != nullptr;
        });
    });
    ASSERT_EQ(run(), 0);
    EXPECT_EQ(deferred, QVariant(true));
    EXPECT_TRUE(pages_made);
}

// A navigation entry keeps the focus after its click; closing the window
// then ends the program normally.
TEST_F(MainWindowStartTest, ClosingAfterNavigatingEndsWithZero)
{
    seed_later_start();

    QVariant page_index;
    when_main_window_shown([&](QWindow& shown) {
        QQuickWindow& window = quick(shown);
        EXPECT_TRUE(click(window, "navHome"));
        if (QQuickItem* stack = find_item(window, "mainViewStack"))
            page_index = stack->property("currentIndex");
    });
    EXPECT_EQ(run(), 0);
    EXPECT_EQ(page_index, QVariant(3));
}

// A database last written by a newer Pimrose is announced over the
// workspace; the notification's trash button closes it and the overlay goes.
TEST_F(MainWindowStartTest, NewerDatabaseWarningShowsAndCloses)
{
    seed_later_start();
    orv::foundation::data::Database("pmr_db", orv::foundation::data::DatabaseModifier{"Pimrose", "2026.7"},
                                    orv::foundation::util::data_location(app_folder))
        .store(nlohmann::json{{"id", "written-by-a-newer-pimrose"}, {"last_modified", 0}}, "protocol", "pmr");

    QString title;
    QString message;
    bool overlay_shown = false;
    bool overlay_hidden = false;
    when_main_window_shown([&](QWindow& shown) {
        QQuickWindow& window = quick(shown);
        QQuickItem* area = find_item(window, "notificationArea");
        overlay_shown = orv::test::wait_for([&] {
            return area != nullptr && area->isVisible() && find_item(window, "notificationTitle") != nullptr;
        });
        if (!overlay_shown)
            return;
        title = find_item(window, "notificationTitle")->property("text").toString();
        message = find_item(window, "notificationMessage")->property("text").toString();
        EXPECT_TRUE(click(window, "notificationClose"));
        overlay_hidden = orv::test::wait_for([&] { return !area->isVisible(); });
    });
    ASSERT_EQ(run(), 0);
    EXPECT_TRUE(overlay_shown);
    EXPECT_EQ(title, QStringLiteral("A database from a future application version has been detected."));
    EXPECT_TRUE(message.contains(QStringLiteral("2026.7"))) << message.toStdString();
    EXPECT_TRUE(overlay_hidden);
}

} // namespace main_window_start_test
