/*
 * Checks how a free text becomes a proposed file name and how a file dialog's choice becomes a
 * file URL. A name is cleaned so that it cannot lead out of the chosen folder, and a fallback
 * stands in when nothing is left. A chosen path must name the same file afterwards, even with
 * characters that mean something in a URL.
 */
#include "utility/filenames.h"

#include <gtest/gtest.h>

#include <QUrl>

#include <string_view>
#include <vector>

namespace {

using namespace std::string_view_literals;

using utility::FileNames;

struct BaseNameCase
{
    // A view with its own length, so that the case with a NUL inside is not cut short there.
    std::u16string_view name;
    std::u16string_view expected;
};

TEST(ProposedBaseName, NamesOneFileInsideTheChosenFolder)
{
    const QString fallback = QStringLiteral("Untitled Result");
    // Separators and control characters each become "_", then dots and spaces at the start are
    // dropped: "../../x" turns into ".._.._x" and then "_.._x". Dots and spaces further on stay,
    // as in "name. ". A name of nothing but dots and spaces ends up empty and gives the fallback.
    const BaseNameCase cases[] = {
        {u"Assay 1"sv, u"Assay 1"sv},
        {u"a/b"sv, u"a_b"sv},
        {u"a\\b"sv, u"a_b"sv},
        {u"/etc/passwd"sv, u"_etc_passwd"sv},
        {u"../../x"sv, u"_.._x"sv},
        {u"..\\..\\x"sv, u"_.._x"sv},
        {u"tab\there"sv, u"tab_here"sv},
        {u"line\nbreak\r"sv, u"line_break_"sv},
        {u"nul\0in"sv, u"nul_in"sv},
        {u"del\x7f c1\x85"sv, u"del_ c1_"sv},
        {u".hidden"sv, u"hidden"sv},
        {u" . .  name. "sv, u"name. "sv},
        {u"\xa0name"sv, u"name"sv},
        {u"x..y"sv, u"x..y"sv},
        {u"Résultat 2 – µg/ml"sv, u"Résultat 2 – µg_ml"sv},
        {u""sv, u"Untitled Result"sv},
        {u"..."sv, u"Untitled Result"sv},
        {u"  . "sv, u"Untitled Result"sv},
    };
    for (const auto& c : cases) {
        // The size is passed along because fromUtf16 would otherwise stop at the first NUL.
        const QString name = QString::fromUtf16(c.name.data(), static_cast<qsizetype>(c.name.size()));
        const QString expected = QString::fromUtf16(c.expected.data(), static_cast<qsizetype>(c.expected.size()));
        EXPECT_EQ(FileNames::proposed_base_name(name, fallback), expected) << name.toStdString();
    }
}

TEST(ProposedBaseName, QmlCallGivesTheSameAnswer)
{
    const FileNames names;
    // The member function called on an object has to follow the same rules as the static one:
    // ".._x_y" loses its leading dots.
    EXPECT_EQ(names.proposedBaseName(QStringLiteral("../x/y"), QStringLiteral("f")), QStringLiteral("_x_y"));
    EXPECT_EQ(names.proposedBaseName(QString(), QStringLiteral("f")), QStringLiteral("f"));
}

} // namespace

namespace {

// The file URL of a dialog's choice, whether the dialog gave a URL or a bare
// path read as one (which takes "?" and "#" of the name apart).
TEST(ChosenFileUrl, BarePathsBecomeFileUrlsOfTheSameFile)
{
    struct Case
    {
        QUrl chosen;
        QUrl expected;
    };
    // Read as a URL, "a b #1?.csv" has the path "a b " and the fragment "1?.csv", which must be
    // joined again. The lone "%" must survive as a character of the name. A relative path and an
    // empty URL come back unchanged.
    const std::vector<Case> cases{
        {QUrl(QStringLiteral("/tmp/out/result.csv")), QUrl::fromLocalFile(QStringLiteral("/tmp/out/result.csv"))},
        {QUrl(QStringLiteral("/tmp/out/a b #1?.csv")), QUrl::fromLocalFile(QStringLiteral("/tmp/out/a b #1?.csv"))},
        {QUrl(QStringLiteral("/tmp/out/50%.csv")), QUrl::fromLocalFile(QStringLiteral("/tmp/out/50%.csv"))},
        {QUrl::fromLocalFile(QStringLiteral("/tmp/out/x#y.csv")), QUrl::fromLocalFile(QStringLiteral("/tmp/out/x#y.csv"))},
        {QUrl(QStringLiteral("relative.csv")), QUrl(QStringLiteral("relative.csv"))},
        {QUrl(), QUrl()},
    };
    const FileNames names;
    for (const Case& c : cases) {
        EXPECT_EQ(names.chosenFileUrl(c.chosen), c.expected) << c.chosen.toString().toStdString();
        // Compares the paths on disk as well, for the cases that have one; the relative and the
        // empty URL are not local files.
        if (!c.expected.isEmpty() && c.expected.isLocalFile())
            EXPECT_EQ(names.chosenFileUrl(c.chosen).toLocalFile(), c.expected.toLocalFile());
    }
}

} // namespace
