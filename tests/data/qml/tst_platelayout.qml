import QtQuick
import QtTest
import Orvane.App

TestCase {
    name: "PlateLayout"

    PlateLayoutOverlayModel {
        id: overlay
        sourceModel: testLayout
    }

    function initTestCase() {
        failOnWarning(/.*/)
    }

    function test_neighbour_directions() {
        compare(Data.NoNeighbors, 0)
        compare(Data.TopNeighbor, 1)
        compare(Data.RightNeighbor, 2)
        compare(Data.BottomNeighbor, 4)
        compare(Data.LeftNeighbor, 8)
    }

    function test_an_overlay_over_the_layout() {
        compare(overlay.rowCount(), 96)
        // Delete mode marks single wells whatever the replication.
        overlay.begin_overlay(5, "", 0, true, 3, 3)
        compare(overlay.data(overlay.index(5, 0), PlateLayoutOverlayModel.IsOverlayedRole), true)
        compare(overlay.data(overlay.index(5, 0), PlateLayoutOverlayModel.MarkedForDeletionRole), true)
        compare(overlay.data(overlay.index(6, 0), PlateLayoutOverlayModel.IsOverlayedRole), false)
        compare(overlay.commit_overlay(), -1)
        compare(overlay.data(overlay.index(5, 0), PlateLayoutOverlayModel.IsOverlayedRole), false)
    }
}
