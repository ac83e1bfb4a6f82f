/*
 * Checks the icon set from two places: the SVG files through Qt's resource system, and the licence
 * text from the source tree on disk. One name list and one table of weights drive the icon test,
 * which builds the expected file names from them, compares these with the folder listings, then
 * opens and parses each expected file. The name list is checked first, because every later
 * comparison rests on it. The tests share only constants, so they can run in any order.
 */
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QSvgRenderer>

#include <gtest/gtest.h>

#include <array>
#include <utility>

namespace {

// The ":/" prefix makes this a resource path, so the icons must be built into or registered with
// the test program. Without them the folder listings come back empty and the comparisons fail.
const QString icon_folder = QStringLiteral(":/qt/qml/Orvane/Lumivo/icons");

// The weights' folders and file suffixes.
const std::array<std::pair<const char*, const char*>, 5> icon_weights{{
    {"regular", ""}, {"bold", "-bold"}, {"light", "-light"}, {"thin", "-thin"}, {"fill", "-fill"}}};

// The 267 names of the set, the same in every weight.
const char* const icon_names_text =
    "arrow-arc-left arrow-arc-right arrow-bend-double-up-left arrow-bend-double-up-right arrow-bend-down-left "
    "arrow-bend-down-right arrow-bend-left-down arrow-bend-left-up arrow-bend-right-down arrow-bend-right-up "
    "arrow-bend-up-left arrow-bend-up-right arrow-circle-down-left arrow-circle-down-right arrow-circle-down "
    "arrow-circle-left arrow-circle-right arrow-circle-up-left arrow-circle-up-right arrow-circle-up "
    "arrow-clockwise arrow-counter-clockwise arrow-down-left arrow-down-right arrow-down arrow-elbow-down-left "
    "arrow-elbow-down-right arrow-elbow-left-down arrow-elbow-left-up arrow-elbow-left arrow-elbow-right-down "
    "arrow-elbow-right-up arrow-elbow-right arrow-elbow-up-left arrow-elbow-up-right arrow-fat-down "
    "arrow-fat-left arrow-fat-line-down arrow-fat-line-left arrow-fat-line-right arrow-fat-line-up "
    "arrow-fat-lines-down arrow-fat-lines-left arrow-fat-lines-right arrow-fat-lines-up arrow-fat-right "
    "arrow-fat-up arrow-left arrow-line-down-left arrow-line-down-right arrow-line-down arrow-line-left "
    "arrow-line-right arrow-line-up-left arrow-line-up-right arrow-line-up arrow-right arrow-square-down-left "
    "arrow-square-down-right arrow-square-down arrow-square-in arrow-square-left arrow-square-out "
    "arrow-square-right arrow-square-up-left arrow-square-up-right arrow-square-up arrow-u-down-left "
    "arrow-u-down-right arrow-u-left-down arrow-u-left-up arrow-u-right-down arrow-u-right-up arrow-u-up-left "
    "arrow-u-up-right arrow-up-left arrow-up-right arrow-up arrows-clockwise arrows-counter-clockwise "
    "arrows-down-up arrows-horizontal arrows-in-cardinal arrows-in-line-horizontal arrows-in-line-vertical "
    "arrows-in-simple arrows-in arrows-left-right arrows-merge arrows-out-cardinal arrows-out-line-horizontal "
    "arrows-out-line-vertical arrows-out-simple arrows-out arrows-split arrows-vertical caret-circle-double-down "
    "caret-circle-double-left caret-circle-double-right caret-circle-double-up caret-circle-down "
    "caret-circle-left caret-circle-right caret-circle-up-down caret-circle-up caret-double-down "
    "caret-double-left caret-double-right caret-double-up caret-down caret-left caret-line-down caret-line-left "
    "caret-line-right caret-line-up caret-right caret-up-down caret-up check-circle check-fat "
    "check-square-offset check-square check checkerboard checks circle-dashed circle-half-tilt circle-half "
    "circle-notch circle circles-four circles-three-plus circles-three clipboard-text clipboard "
    "clock-afternoon clock-clockwise clock-countdown clock-counter-clockwise clock-user clock copy-simple copy "
    "copyleft copyright dots-three-circle-vertical dots-three-circle dots-three-outline-vertical "
    "dots-three-outline dots-three-vertical dots-three download-simple exclamation-mark export eye-closed "
    "eye-slash eye eyedropper-sample eyedropper eyeglasses eyes fast-forward-circle fast-forward function "
    "funnel-simple-x funnel-simple hand-arrow-down hand-arrow-up hand-coins hand-deposit hand-eye hand-fist "
    "hand-grabbing hand-heart hand-palm hand-peace hand-pointing hand-soap hand-swipe-left hand-swipe-right "
    "hand-tap hand-waving hand-withdraw hand handbag-simple handbag hands-clapping hands-praying handshake "
    "house-line house-simple house infinity list-bullets list-checks list-dashes list-heart "
    "list-magnifying-glass list-numbers list-plus list-star list lock-key-open lock-key lock-laminated-open "
    "lock-laminated lock-open lock-simple-open lock-simple lock lockers magnifying-glass-minus "
    "magnifying-glass-plus magnifying-glass minus-circle minus-square minus pause-circle pause pencil-circle "
    "pencil-line pencil-ruler pencil-simple-line pencil-simple-slash pencil-simple pencil-slash pencil "
    "play-circle play-pause play playlist plugs-connected plugs plus-circle plus-minus plus-square plus "
    "repeat-once repeat seal-check sort-ascending sort-descending star-and-crescent star-four star-half "
    "star-of-david star stop-circle stop trash-simple trash usb warning-circle warning-diamond "
    "warning-octagon warning wifi-high wifi-low wifi-medium wifi-none wifi-slash wifi-x wrench x-circle "
    "x-logo x-square x";

// One data check over all 1,335 files: each weight's folder holds exactly the
// set's names with the weight's suffix, and every file is an SVG document
// with the 256 x 256 view box and one path filled white that Qt renders.
TEST(LumivoIconSet, EveryNameInEveryWeightAsOneWhitePath)
{
    // The split keeps empty parts, so the spaces in the literal matter. A line without its
    // trailing space would fuse two names and give 266 entries, and a doubled space would add an
    // empty name and give 268.
    const QStringList names = QString::fromLatin1(icon_names_text).split(QLatin1Char(' '));
    ASSERT_EQ(names.size(), 267);
    // Catches a name entered twice in place of another: the list would still count 267, but the
    // set would hold 266.
    ASSERT_EQ(QSet<QString>(names.begin(), names.end()).size(), 267);
    // The names stand in alphabetical order because QDir::Name sorts the listing, not in the order
    // of icon_weights. A further folder fails here, as the loop below visits only the weights in
    // the table.
    EXPECT_EQ(QDir(icon_folder).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name),
              (QStringList{"bold", "fill", "light", "regular", "thin"}));

    // Anchored at both ends, so a second path, another attribute or an XML header fails the match.
    // The path data must not be empty, but the pattern does not look at its syntax.
    const QRegularExpression shape(QStringLiteral(
        R"(^<svg xmlns="http://www\.w3\.org/2000/svg" viewBox="0 0 256 256"><path fill="#ffffff" d="[^"<>]+"/></svg>\n?$)"));
    // Counts the files that were opened and put through the checks, even if an EXPECT on them
    // failed.
    int files = 0;
    for (const auto& [weight, suffix] : icon_weights) {
        const QDir folder(icon_folder + QLatin1Char('/') + QLatin1String(weight));
        QStringList expected;
        for (const QString& name : names)
            expected << name + QLatin1String(suffix) + QStringLiteral(".svg");
        // The suffix changes the order, so each weight needs its own sort: "x-circle.svg" comes
        // before "x.svg", but "x-bold.svg" comes before "x-circle-bold.svg".
        expected.sort();
        EXPECT_EQ(folder.entryList(QDir::Files, QDir::Name), expected) << weight;
        for (const QString& file_name : expected) {
            QFile file(folder.filePath(file_name));
            // A file that cannot be opened ends the whole test, so the remaining files and the
            // final count are not reached.
            ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << file_name.toStdString();
            const QByteArray content = file.readAll();
            EXPECT_TRUE(shape.match(QString::fromUtf8(content)).hasMatch()) << file_name.toStdString();
            // Parses the bytes already read, so the pattern and the renderer judge the same
            // content.
            QSvgRenderer renderer(content);
            EXPECT_TRUE(renderer.isValid()) << file_name.toStdString();
            EXPECT_EQ(renderer.viewBox(), QRect(0, 0, 256, 256)) << file_name.toStdString();
            ++files;
        }
    }
    // 5 weights times 267 names. A weight added to or dropped from the table changes this total.
    EXPECT_EQ(files, 1335);
}

TEST(LumivoIconSet, LicenceLiesBesideTheIcons)
{
    // ORV_LUMIVO_SOURCE_DIR must be defined by the build as a string literal, since it is joined
    // to the rest of the path at compile time.
    QFile licence(QStringLiteral(ORV_LUMIVO_SOURCE_DIR "/icons/LICENSE-phosphor-icons.txt"));
    ASSERT_TRUE(licence.open(QIODevice::ReadOnly));
    const QByteArray text = licence.readAll();
    // The title must be at the very first byte; even a blank line before it fails.
    EXPECT_TRUE(text.startsWith("MIT License"));
    EXPECT_TRUE(text.contains("Phosphor Icons"));
}

} // namespace
