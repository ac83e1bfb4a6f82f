// The meta refreshes that assays ask for as they are built: all that are
// asked for before the event loop turns run in one posted event, each for an
// assay that still exists, in the order they were asked for.
#include "assayfixture.h"

#include <QEvent>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace assay_test::meta_refresh {
namespace {

using orv::test::TestAssay;

// Counts the queued calls delivered to the assays themselves while it is
// installed on the application.
class AssayCallCounter : public QObject
{
public:
    AssayCallCounter() { QCoreApplication::instance()->installEventFilter(this); }
    ~AssayCallCounter() override { QCoreApplication::instance()->removeEventFilter(this); }

    int calls = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::MetaCall && qobject_cast<data::assay::BaseAssay*>(watched))
            ++calls;
        return false;
    }
};

struct Refreshed
{
    std::vector<int> order;
};

// `count` assays, each noting its index in `refreshed` when its meta data is refreshed.
std::vector<std::unique_ptr<TestAssay>> made_assays(int count, Refreshed& refreshed)
{
    std::vector<std::unique_ptr<TestAssay>> assays;
    for (int i = 0; i < count; ++i) {
        assays.push_back(std::make_unique<TestAssay>());
        QObject::connect(assays.back().get(), &data::assay::BaseAssay::meta_data_changed, assays.back().get(),
                         [&refreshed, i] { refreshed.order.push_back(i); });
    }
    return assays;
}

TEST(AssayMetaRefreshTest, AssaysBuiltBeforeTheLoopTurnsAreRefreshedByOneEventInTheirOrder)
{
    Refreshed refreshed;
    const auto assays = made_assays(5, refreshed);
    AssayCallCounter counter;
    turn_event_loop();
    EXPECT_EQ(counter.calls, 0);
    EXPECT_EQ(refreshed.order, (std::vector<int>{0, 1, 2, 3, 4}));
}

TEST(AssayMetaRefreshTest, AnAssayDestroyedBeforeTheLoopTurnsIsLeftOut)
{
    Refreshed refreshed;
    auto assays = made_assays(3, refreshed);
    assays[1].reset();
    turn_event_loop();
    EXPECT_EQ(refreshed.order, (std::vector<int>{0, 2}));
}

TEST(AssayMetaRefreshTest, ARefreshAskedForWhileTheOthersRunComesAfterThem)
{
    Refreshed refreshed;
    auto assays = made_assays(2, refreshed);
    TestAssay* second = assays[1].get();
    QObject::connect(assays[0].get(), &data::assay::BaseAssay::meta_data_changed, second,
                     [second] { second->sync_meta_data(); }, Qt::SingleShotConnection);
    turn_event_loop();
    turn_event_loop();
    EXPECT_EQ(refreshed.order, (std::vector<int>{0, 1, 1}));
}

} // namespace
} // namespace assay_test::meta_refresh
