// The plate layout overlay over the layout model of a test plate protocol of
// 8 by 12 wells: the covered wells and their component rows for series of
// pointer moves, starting conditions, commits in both modes, and the source's
// changes underneath.

#include "data/abstractwelldatatablemodel.h"
#include "data/platelayoutoverlaymodel.h"
#include "logcapture.h"
#include "platelayouttestsupport.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <climits>

namespace plate_overlay_tests {

namespace support = orv::test::welldata;
using Overlay = data::PlateLayoutOverlayModel;
using Layout = data::PlateLayoutModel;

// A layout model that can announce a reset, as a source may.
class ResettableLayout : public data::PlateLayoutModel
{
public:
    using PlateLayoutModel::PlateLayoutModel;
    // beginResetModel and endResetModel are protected in Qt's model class, so a subclass is needed
    // to send a reset from a test. The data itself stays as it is.
    void announce_reset()
    {
        beginResetModel();
        endResetModel();
    }
};

// Puts the overlay on top of the fixture's layout model and has Qt's model tester watch it
// throughout, so inconsistent indexes or signals end the test even where it does not look for
// them.
class OverlayFixture : public support::PlateFixture
{
protected:
    void SetUp() override
    {
        overlay.setSourceModel(&layout_model());
        // In fatal mode a broken model rule aborts the run at the point where it happens instead
        // of being logged.
        overlay_tester = std::make_unique<QAbstractItemModelTester>(
            &overlay, QAbstractItemModelTester::FailureReportingMode::Fatal);
    }

    // Well -> effective component row of every covered well.
    std::map<int, int> covered() const
    {
        // Reads the overlay through its roles, as a view would. A well that is covered but has no
        // row to show, as in delete mode, appears with -1, which keeps it apart from a well that
        // is not covered.
        std::map<int, int> wells;
        for (int well = 0; well < overlay.rowCount(); ++well) {
            const QModelIndex index = overlay.index(well, 0);
            if (overlay.data(index, Overlay::IsOverlayedRole).toBool())
                wells[well] = overlay.data(index, Layout::RowIndexRole).toInt();
        }
        return wells;
    }

    // The wells of blocks, each given by its wells and its component row.
    static std::map<int, int> blocks(const std::vector<std::pair<std::vector<int>, int>>& list)
    {
        // Lets a case list its blocks in numbering order. A well named twice would keep the row
        // given last.
        std::map<int, int> wells;
        for (const auto& [members, row] : list)
            for (const int well : members)
                wells[well] = row;
        return wells;
    }

    Overlay overlay;
    // Declared after the overlay, so it is destroyed first and never watches a model that is
    // already gone.
    std::unique_ptr<QAbstractItemModelTester> overlay_tester;
};

using OverlayDrag = OverlayFixture;

// The pointer's path, not just its last well, decides the result. Leaving the anchor block picks a
// direction that fixes how the blocks are numbered, and later moves keep it until the pointer
// returns to the anchor block.
TEST_F(OverlayDrag, CoveredWellsFollowThePointer)
{
    struct Case
    {
        const char* name;
        int start;
        int first_row;
        bool delete_mode;
        // Width of one block in wells; y is its height. Delete mode ignores both and marks single
        // wells.
        int x;
        int y;
        // The wells the pointer visits after the start, in order. The same last well can give a
        // different numbering if these differ.
        std::vector<int> moves;
        std::map<int, int> expected;
    };
    // With blocks of two by two from well 0, the path 1, 2, 3, 27 leaves sideways, so the block at
    // 2 gets row 5 and the one at 24 gets row 6. The path 12, 24, 27 leaves downwards and swaps
    // these two. A block that does not fit at the start is shifted back onto the plate, so well 11
    // anchors at 10. In a drag, a block that would fall off the edge is skipped and the next one
    // takes its number.
    const std::vector<Case> cases = {
        {"first block", 0, 4, false, 2, 2, {}, blocks({{{0, 1, 12, 13}, 4}})},
        {"along the row", 0, 4, false, 2, 2, {1, 2, 3}, blocks({{{0, 1, 12, 13}, 4}, {{2, 3, 14, 15}, 5}})},
        {"then down: still row by row", 0, 4, false, 2, 2, {1, 2, 3, 27},
         blocks({{{0, 1, 12, 13}, 4}, {{2, 3, 14, 15}, 5}, {{24, 25, 36, 37}, 6}, {{26, 27, 38, 39}, 7}})},
        {"down first: column by column", 0, 4, false, 2, 2, {12, 24, 27},
         blocks({{{0, 1, 12, 13}, 4}, {{24, 25, 36, 37}, 5}, {{2, 3, 14, 15}, 6}, {{26, 27, 38, 39}, 7}})},
        {"fitted at the right edge", 11, 0, false, 2, 2, {}, blocks({{{10, 11, 22, 23}, 0}})},
        {"fitted at the bottom right", 95, 0, false, 2, 2, {}, blocks({{{82, 83, 94, 95}, 0}})},
        {"delete mode: single wells", 5, 0, true, 3, 3, {}, blocks({{{5}, -1}})},
        {"delete mode drag", 5, 0, true, 3, 3, {6, 7, 19}, blocks({{{5, 6, 7, 17, 18, 19}, -1}})},
        {"skipped blocks take no number", 1, 0, false, 2, 1, {12}, blocks({{{1, 2}, 0}, {{13, 14}, 1}})},
        {"equal diagonal is horizontal", 0, 0, false, 1, 1, {13}, blocks({{{0}, 0}, {{1}, 1}, {{12}, 2}, {{13}, 3}})},
        {"steeper diagonal is vertical", 0, 0, false, 1, 1, {25},
         blocks({{{0}, 0}, {{12}, 1}, {{24}, 2}, {{1}, 3}, {{13}, 4}, {{25}, 5}})},
        {"back in the anchor block unlocks", 0, 0, false, 2, 2, {24, 1, 2, 26},
         blocks({{{0, 1, 12, 13}, 0}, {{2, 3, 14, 15}, 1}, {{24, 25, 36, 37}, 2}, {{26, 27, 38, 39}, 3}})},
        {"leftwards and upwards", 27, 0, false, 1, 1, {14},
         blocks({{{27}, 0}, {{26}, 1}, {{15}, 2}, {{14}, 3}})},
        {"start far outside is clamped", 1000, 0, false, 1, 1, {}, blocks({{{95}, 0}})},
        {"negative start is clamped", -50, 0, false, 1, 1, {-7}, blocks({{{0}, 0}})},
        {"huge replication covers nothing", 0, 0, false, INT_MAX, INT_MAX, {95, 50}, {}},
        {"huge height covers nothing", 90, 0, false, 2, INT_MAX - 1, {0}, {}},
        // Rows past the int range are not given: those wells show no assignment.
        {"rows near the int limit", 0, INT_MAX - 1, false, 1, 1, {2}, blocks({{{0}, INT_MAX - 1}, {{1, 2}, -1}})},
    };
    for (const auto& c : cases) {
        // Starts from an idle overlay in each case, as the loop ends with a discard; a direction
        // left over from the case before would change the numbering.
        overlay.begin_overlay(c.start, id_of(unknown), c.first_row, c.delete_mode, c.x, c.y);
        for (const int move : c.moves)
            overlay.update_overlay(move);
        // Compared before the discard, which empties the overlay.
        EXPECT_EQ(covered(), c.expected) << c.name;
        overlay.discard_overlay();
    }
}

TEST_F(OverlayDrag, CoveredWellsShowTheOverlaysAssignment)
{
    // Wells 30 and 50 are assigned in the layout itself. The first is later covered by the
    // overlay, the second never is, which shows both views of a stored assignment.
    place(30, unknown, 0);
    place(50, unknown, 2);
    layout_model();
    // One well per block, so well 0 shows row 0 and the move to well 1 adds row 1.
    overlay.begin_overlay(0, id_of(unknown), 0, false, 1, 1);
    overlay.update_overlay(1);
    const auto value = [&](int well, int role) { return overlay.data(overlay.index(well, 0), role); };
    EXPECT_EQ(value(0, Qt::DisplayRole), QVariant(QStringLiteral("Samples")));
    EXPECT_EQ(value(0, Layout::IdRole), QVariant(id_of(unknown)));
    EXPECT_EQ(value(1, Layout::LabelRole), QVariant(QStringLiteral("U")));
    EXPECT_EQ(value(0, Layout::RowDataRole).toMap().value("id"), QVariant("S0"));
    EXPECT_EQ(value(1, Layout::RowIndexRole), QVariant(1));
    EXPECT_EQ(value(0, Overlay::MarkedForDeletionRole), QVariant(false));
    // Blocks of one row join each other and the wells already on that row.
    EXPECT_EQ(value(0, Layout::NeighborMaskRole), QVariant(0));
    // Beginning again replaces the running overlay without a discard. The block is one well wide
    // and two high, so it covers 18 and 30 directly below it, both on row 0, and they join each
    // other.
    overlay.begin_overlay(18, id_of(unknown), 0, false, 1, 2);
    EXPECT_EQ(value(18, Layout::NeighborMaskRole), QVariant(int{data::BottomNeighbor}));
    EXPECT_EQ(value(30, Layout::NeighborMaskRole), QVariant(int{data::TopNeighbor}));
    // Not covered: the layout's own wells.
    EXPECT_EQ(value(50, Layout::AssignedRole), QVariant(true));
    EXPECT_EQ(value(50, Layout::RowIndexRole), QVariant(2));
    EXPECT_EQ(value(50, Layout::ColorRole), QVariant(QStringLiteral("#00ff00")));
    EXPECT_EQ(value(40, Layout::ColorRole), QVariant(QStringLiteral("transparent")));
    EXPECT_EQ(value(40, Layout::IdRole), QVariant());
    EXPECT_EQ(overlay.roleNames().value(Overlay::MarkedForDeletionRole), "marked_for_deletion");
    EXPECT_EQ(overlay.roleNames().value(Overlay::IsOverlayedRole), "is_overlayed");
    EXPECT_EQ(overlay.roleNames().value(Layout::NeighborMaskRole), "neighbor_mask");

    // Delete mode: covered wells are marked and show no assignment.
    overlay.begin_overlay(30, QString(), -1, true, 1, 1);
    // Delete mode starts with an empty identifier and row -1, which an assigning overlay refuses.
    // Well 30 still has its assignment in the layout but already reads as unassigned here.
    EXPECT_EQ(value(30, Overlay::MarkedForDeletionRole), QVariant(true));
    EXPECT_EQ(value(30, Overlay::IsOverlayedRole), QVariant(true));
    EXPECT_EQ(value(30, Layout::AssignedRole), QVariant(false));
    EXPECT_EQ(value(30, Layout::IdRole), QVariant());
    // With one well covered, its right neighbour must not be marked.
    EXPECT_EQ(value(31, Overlay::MarkedForDeletionRole), QVariant(false));
}

TEST_F(OverlayDrag, AnOverlayStartsOnlyForAComponentRow)
{
    struct Case
    {
        const char* name;
        QString id;
        int row;
    };
    const std::vector<Case> cases = {
        {"row -1", id_of(unknown), -1},
        {"empty identifier", QString(), 0},
        {"malformed identifier", QStringLiteral("nope"), 0},
        {"component of no protocol", id_of(support::make_component({})), 0},
    };
    // Set up once for the whole loop and cleared before the call under test in each case.
    QSignalSpy refreshed(&overlay, &QAbstractItemModel::dataChanged);
    for (const auto& c : cases) {
        // A valid overlay comes first, so the failing start has something to remove. Without it an
        // overlay that was simply kept could not be told from one that was dropped.
        overlay.begin_overlay(3, id_of(unknown), 0, false, 1, 1);
        ASSERT_EQ(covered().size(), 1u) << c.name;
        refreshed.clear();
        overlay.begin_overlay(3, c.id, c.row, false, 1, 1);
        EXPECT_TRUE(covered().empty()) << c.name;
        // The one announcement comes from the old overlay's well being uncovered.
        ASSERT_EQ(refreshed.count(), 1) << c.name;
        // The 11 roles of the layout and the overlay's own two, since all of them can change when
        // a well is uncovered.
        EXPECT_EQ(refreshed.at(0).at(2).value<QList<int>>().size(), 13) << c.name;
        // Idle: neither updates nor a second failing start announce anything.
        overlay.update_overlay(4);
        // The overlay is idle by now, so there is no well to uncover and the count remains at 1.
        overlay.begin_overlay(3, c.id, c.row, false, 1, 1);
        EXPECT_EQ(refreshed.count(), 1) << c.name;
    }
    // Committing an idle overlay answers -1, the same value as for a commit that assigns nothing.
    EXPECT_EQ(overlay.commit_overlay(), -1);
}

using OverlayCommit = OverlayFixture;

TEST_F(OverlayCommit, AssigningGrowsTheTableAndAnswersTheNextRow)
{
    auto& layout = layout_model();
    QSignalSpy mutated(&layout, &Layout::layout_mutated);
    // The table has five rows, numbered 0 to 4, so row 5 is the first that does not exist yet. The
    // drag to well 2 then asks for rows 5, 6 and 7.
    overlay.begin_overlay(0, id_of(unknown), 5, false, 1, 1);
    overlay.update_overlay(2);
    // The last row used is 7, so the answer is 8, from which a following overlay can go on.
    EXPECT_EQ(overlay.commit_overlay(), 8);
    EXPECT_EQ(unknown->table.items.size(), 8u);
    EXPECT_TRUE(covered().empty());
    // The layout clears wells whose row lies past the table, so these three survive only if the
    // table has grown before they are written.
    EXPECT_EQ(assigned_rows(layout), (std::map<int, int>{{0, 5}, {1, 6}, {2, 7}}));
    // The three wells are written in one bulk assignment, hence one mutation and not three.
    EXPECT_EQ(mutated.count(), 1);
    // The grown rows are default rows.
    EXPECT_TRUE(protocol->is_component_row_prunable(unknown->id, 7));

    // The commit ended the overlay, so a second one has nothing to write and must not repeat the
    // assignment.
    EXPECT_EQ(overlay.commit_overlay(), -1);
    EXPECT_EQ(mutated.count(), 1);

    // A replication that covers no well commits nothing.
    overlay.begin_overlay(0, id_of(unknown), 0, false, INT_MAX, 2);
    // A block wider than the plate fits nowhere, so no well is covered.
    EXPECT_EQ(overlay.commit_overlay(), -1);
    EXPECT_EQ(mutated.count(), 1);
}

// The tables stop growing at their row cap: a commit asking for rows beyond
// it changes nothing at all, one ending exactly at the cap commits.
TEST_F(OverlayCommit, AssigningBeyondTheRowCapIsRefusedWhole)
{
    // Rows count from 0, so the last usable one is cap - 1.
    constexpr int cap = data::AbstractWellDataTableModel::max_rows;
    // An assignment outside the dragged wells, there to show that a refused commit leaves the rest
    // of the layout alone.
    place(30, unknown, 2);
    struct Case
    {
        const char* name;
        int first_row;
        std::vector<int> moves;
        // Refused: the rows the warning names; committed: the wells written.
        const char* rows_named;
        // Wells the commit adds or replaces; the expected layout is the state before the case with
        // these put on top.
        std::map<int, int> written;
    };
    // The warning counts rows from 1: a drag over three wells from row cap - 1, which is 9999, is
    // reported as 10000 to 10002. The INT_MAX case needs a number larger than an int holds, so its
    // upper end would show an overflow. The refused cases come first; the committing ones grow the
    // table to the cap and it stays that long.
    const std::vector<Case> cases = {
        {"a drag from the last row", cap - 1, {41, 42}, "rows 10000 to 10002", {}},
        {"one well past the cap", cap, {}, "rows 10001 to 10001", {}},
        {"rows past the int range", INT_MAX - 1, {41}, "rows 2147483647 to 2147483648", {}},
        {"one well at the last row", cap - 1, {}, nullptr, {{40, cap - 1}}},
        {"a drag ending at the last row", cap - 3, {41, 42}, nullptr, {{40, cap - 3}, {41, cap - 2}, {42, cap - 1}}},
    };
    auto& layout = layout_model();
    for (const auto& c : cases) {
        // Taken anew for each case, because the wells and rows of a committed case remain for the
        // next. The last case moves well 40 from row cap - 1 to cap - 3.
        const std::map<int, int> before = assigned_rows(layout);
        const std::size_t table_rows = unknown->table.items.size();
        QSignalSpy mutated(&layout, &Layout::layout_mutated);
        // Lives for one pass of the loop, so the warnings counted below belong to this case.
        orv::test::LogCapture log;
        overlay.begin_overlay(40, id_of(unknown), c.first_row, false, 1, 1);
        for (const int move : c.moves)
            overlay.update_overlay(move);
        // Made after the drag, whose own announcements would otherwise satisfy the check even if
        // the commit announced nothing.
        QSignalSpy refreshed(&overlay, &QAbstractItemModel::dataChanged);

        const int answer = overlay.commit_overlay();
        // Either way the overlay ends and its wells are announced.
        EXPECT_TRUE(covered().empty()) << c.name;
        EXPECT_FALSE(refreshed.isEmpty()) << c.name;
        if (c.rows_named) {
            // The whole commit is refused, not just the part beyond the cap: the first case's well
            // 40 would fit at the last row, yet it is not written either.
            EXPECT_EQ(answer, -1) << c.name;
            EXPECT_EQ(assigned_rows(layout), before) << c.name;
            EXPECT_EQ(unknown->table.items.size(), table_rows) << c.name;
            EXPECT_EQ(mutated.count(), 0) << c.name;
            EXPECT_EQ(log.count(spdlog::level::warn, "Plate layout not changed"), 1) << c.name;
            EXPECT_EQ(log.count(spdlog::level::warn, "\"Samples\""), 1) << c.name;
            // Matches the exact range, which ties the message to the rows of this drag.
            EXPECT_EQ(log.count(spdlog::level::warn, c.rows_named), 1) << c.name;
        } else {
            std::map<int, int> expected = before;
            for (const auto& [well, row] : c.written)
                expected[well] = row;
            // The next row after the last one is the cap itself, a row that cannot be created. An
            // overlay begun there is refused on commit, as the second case shows.
            EXPECT_EQ(answer, cap) << c.name;
            EXPECT_EQ(assigned_rows(layout), expected) << c.name;
            EXPECT_EQ(unknown->table.items.size(), static_cast<std::size_t>(cap)) << c.name;
            EXPECT_EQ(log.count("Plate layout not changed"), 0) << c.name;
        }
    }
}

TEST_F(OverlayCommit, DeletingPrunesOnlyUnusedDefaultRows)
{
    place(0, unknown, 1); // default row, used only here: removed
    place(1, unknown, 3); // default row, used only here: removed
    place(5, control, 0); // control rows stay
    place(6, known, 0);   // holds a concentration: stays
    place(7, known, 1);   // default, but also used by well 20: stays
    place(20, known, 1);
    place(12, unknown, 2);
    place(13, unknown, 4);
    place(14, unknown, 0);
    auto& layout = layout_model();
    QSignalSpy mutated(&layout, &Layout::layout_mutated);

    // The drag along the top row covers wells 0 to 7. Wells 12, 13 and 14 lie in the row below and
    // keep their assignments, though their row numbers may shift.
    overlay.begin_overlay(0, QString(), 0, true, 1, 1);
    overlay.update_overlay(7);
    // A deletion has no next row to offer, so the answer is -1 although the commit did its work.
    EXPECT_EQ(overlay.commit_overlay(), -1);

    // Rows 1 and 3 of the first component are gone, so row 2 becomes 1 and row 4 becomes 2, while
    // row 0 is unchanged. Well 20 keeps row 1 of the other component, which lost nothing.
    EXPECT_EQ(assigned_rows(layout), (std::map<int, int>{{12, 1}, {13, 2}, {14, 0}, {20, 1}}));
    EXPECT_EQ(unknown->table.items.size(), 3u);
    // Well 13 moved from row 4 to row 2 and still shows the same sample.
    EXPECT_EQ(layout.data(layout.index(13), Layout::RowDataRole).toMap().value("id"), QVariant("S4"));
    // Both of its rows touched here stay, one for its content and the other because well 20 uses
    // it, so the table keeps its five rows.
    EXPECT_EQ(known->table.items.size(), 5u);
    EXPECT_EQ(control->table.items.size(), 2u);
    EXPECT_TRUE(covered().empty());
    // One clearing, one removal of rows.
    EXPECT_EQ(mutated.count(), 2);
}

using OverlaySource = OverlayFixture;

TEST_F(OverlaySource, LayoutChangesRefreshAResetDropsTheOverlay)
{
    auto& layout = layout_model();
    overlay.begin_overlay(0, id_of(unknown), 0, false, 1, 1);
    QSignalSpy refreshed(&overlay, &QAbstractItemModel::dataChanged);
    // Changes the source below a running overlay. The well lies beside the covered one and gets
    // the same component row.
    layout.set_assignment(1, id_of(unknown), 0);
    // A change of the layout's data must not end the overlay or widen it; only the covered well
    // shows up.
    EXPECT_EQ(covered(), (std::map<int, int>{{0, 0}}));
    // Forwarded announcements of the well and its neighbours, then one refresh per announcement.
    ASSERT_FALSE(refreshed.isEmpty());
    // The last announcement is checked because the source's own ones are passed on before it. It
    // has to name the overlay's two roles as well as the layout's 11.
    EXPECT_EQ(refreshed.last().at(2).value<QList<int>>().size(), 13);
    // The mask is worked out over covered and stored wells together: well 0 is only in the overlay
    // and well 1 only in the layout, yet they join.
    EXPECT_EQ(overlay.data(overlay.index(0, 0), Layout::NeighborMaskRole).toInt(), data::RightNeighbor);

    ResettableLayout other(protocol.get(), &protocol->state.layout);
    // Covered wells refer to the source they were begun on, so a new source drops them even though
    // it shows the same layout.
    overlay.setSourceModel(&other);
    EXPECT_TRUE(covered().empty());
    // A fresh overlay is needed here, as the change of source has just removed the previous one;
    // otherwise the reset would have nothing to drop.
    overlay.begin_overlay(0, id_of(unknown), 0, false, 1, 1);
    EXPECT_EQ(covered().size(), 1u);
    other.announce_reset();
    EXPECT_TRUE(covered().empty());
    // Without a source there are no wells to cover. Delete mode is used since it needs no
    // component, which leaves the missing source as the reason for the -1.
    overlay.setSourceModel(nullptr);
    overlay.begin_overlay(0, QString(), 0, true, 1, 1);
    EXPECT_EQ(overlay.commit_overlay(), -1);
}

} // namespace plate_overlay_tests
