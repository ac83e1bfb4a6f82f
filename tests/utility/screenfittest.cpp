#include "utility/screenfit.h"

#include <gtest/gtest.h>

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

#include <optional>
#include <vector>

namespace {

using utility::fit_in_area;

// The window's own sizes: the smallest at which every page shows whole and
// the one it opens with where the screen has room.
const QSize minimum(1280, 640);
const QSize preferred(1600, 800);

struct FitCase
{
    const char* name;
    QRect available;
    QMargins frame;
    QPoint frame_position;
    QSize minimum;
    QSize size;
    std::optional<QPoint> moved_to;
};

// A title bar of 37 px and borders of 1 px, as a desktop's window manager
// draws them; panels take parts of some screens.
const QMargins title_bar(1, 37, 1, 1);

TEST(FitInArea, TheWindowWithItsFrameLiesInTheAvailableArea)
{
    const std::vector<FitCase> cases{
        {"1280 x 720 with a title bar", QRect(0, 0, 1280, 720), title_bar, QPoint(0, 0), QSize(1278, 640),
         QSize(1278, 682), std::nullopt},
        {"1280 x 720 with a top panel", QRect(0, 27, 1280, 693), title_bar, QPoint(0, 0), QSize(1278, 640),
         QSize(1278, 655), QPoint(0, 27)},
        {"1366 x 768 with a title bar only", QRect(0, 0, 1366, 768), QMargins(0, 30, 0, 0), QPoint(0, 0),
         QSize(1280, 640), QSize(1366, 738), std::nullopt},
        {"1920 x 1080 with a top panel", QRect(0, 32, 1920, 1048), title_bar, QPoint(0, 0), minimum, preferred,
         QPoint(0, 32)},
        {"1920 x 1080, placed too far down", QRect(0, 32, 1920, 1048), title_bar, QPoint(500, 400), minimum,
         preferred, QPoint(318, 242)},
        {"3840 x 2160 with a dock", QRect(0, 0, 3840, 2120), QMargins(2, 30, 2, 2), QPoint(40, 40), minimum,
         preferred, std::nullopt},
        {"second screen to the right", QRect(1920, 0, 1280, 720), title_bar, QPoint(1920, 0), QSize(1278, 640),
         QSize(1278, 682), std::nullopt},
        {"smaller than the minimum", QRect(0, 0, 1024, 600), title_bar, QPoint(0, 0), QSize(1022, 562),
         QSize(1022, 562), std::nullopt},
        {"smaller than the minimum, without a frame", QRect(0, 0, 1024, 600), QMargins(), QPoint(0, 0),
         QSize(1024, 600), QSize(1024, 600), std::nullopt},
    };
    for (const FitCase& c : cases) {
        SCOPED_TRACE(c.name);
        const utility::WindowFit fit = fit_in_area(c.available, c.frame, minimum, preferred, c.frame_position);
        EXPECT_EQ(fit.minimum, c.minimum);
        EXPECT_EQ(fit.size, c.size);
        EXPECT_EQ(fit.frame_position, c.moved_to);
        // Whatever the case: the window is not smaller than its minimum, and
        // its frame lies in the available area.
        EXPECT_TRUE(fit.size.width() >= fit.minimum.width() && fit.size.height() >= fit.minimum.height());
        const QRect frame_geometry(fit.frame_position.value_or(c.frame_position),
                                   fit.size.grownBy(c.frame));
        EXPECT_TRUE(c.available.contains(frame_geometry))
            << frame_geometry.x() << "," << frame_geometry.y() << " " << frame_geometry.width() << "x"
            << frame_geometry.height();
    }
}

// A window smaller than its screen keeps its size and place.
TEST(FitInArea, AWindowThatFitsIsLeftAsItIs)
{
    const utility::WindowFit fit =
        fit_in_area(QRect(0, 0, 1920, 1200), title_bar, minimum, QSize(1400, 700), QPoint(100, 100));
    EXPECT_EQ(fit.minimum, minimum);
    EXPECT_EQ(fit.size, QSize(1400, 700));
    EXPECT_EQ(fit.frame_position, std::nullopt);
}

} // namespace
