#include "utility/languagechange.h"

#include "signalwait.h"

#include <QGuiApplication>
#include <QTranslator>
#include <QWindow>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// A translator that counts as loaded, so installing it announces a change of
// language like a real catalogue does.
class FakeTranslator : public QTranslator
{
public:
    bool isEmpty() const override { return false; }
};

class LanguageChange : public ::testing::Test
{
protected:
    void TearDown() override
    {
        for (auto& translator : translators)
            QCoreApplication::removeTranslator(translator.get());
        // The removals announce changes too; let them pass before the next case.
        QCoreApplication::processEvents();
    }

    void change_language()
    {
        translators.push_back(std::make_unique<FakeTranslator>());
        ASSERT_TRUE(QCoreApplication::installTranslator(translators.back().get()));
    }

    std::vector<std::unique_ptr<FakeTranslator>> translators;
};

TEST_F(LanguageChange, CallsBackOnceAfterControlReturnsToTheEventLoop)
{
    // Windows get LanguageChange events of their own: one burst.
    QWindow first;
    QWindow second;
    first.create();
    second.create();
    ASSERT_EQ(QGuiApplication::topLevelWindows().size(), 2);
    QObject context;
    int calls = 0;
    utility::on_language_change(&context, [&] { ++calls; });
    int other_calls = 0;
    utility::on_language_change(&context, [&] { ++other_calls; });

    change_language();
    EXPECT_EQ(calls, 0);
    ASSERT_TRUE(orv::test::wait_for([&] { return calls > 0; }));
    orv::test::settle_quietly();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(other_calls, 1);
}

TEST_F(LanguageChange, OneCallPerBurst)
{
    QObject context;
    int calls = 0;
    utility::on_language_change(&context, [&] { ++calls; });

    change_language();
    change_language();
    orv::test::settle_quietly();
    EXPECT_EQ(calls, 1);

    change_language();
    ASSERT_TRUE(orv::test::wait_for([&] { return calls == 2; }));
    orv::test::settle_quietly();
    EXPECT_EQ(calls, 2);
}

TEST_F(LanguageChange, NoCallAfterTheContextIsGone)
{
    int calls = 0;
    auto context = std::make_unique<QObject>();
    utility::on_language_change(context.get(), [&] { ++calls; });
    change_language();
    context.reset();
    orv::test::settle_quietly();
    EXPECT_EQ(calls, 0);

    change_language();
    orv::test::settle_quietly();
    EXPECT_EQ(calls, 0);
}

// Records the LanguageChange events that reach it.
class Recipient : public QObject
{
public:
    int language_changes = 0;

protected:
    bool event(QEvent* event) override
    {
        if (event->type() == QEvent::LanguageChange)
            ++language_changes;
        return QObject::event(event);
    }
};

// A LanguageChange event for `receiver`, as a window passes one to each of its items.
void send_language_change(QObject& receiver)
{
    QEvent event(QEvent::LanguageChange);
    QCoreApplication::sendEvent(&receiver, &event);
}

// One burst that reaches many objects, twice: every watcher is called once
// per burst, the newest first, also in the second burst.
TEST_F(LanguageChange, EachBurstCallsEveryWatcherOnceNewestFirst)
{
    QObject context;
    std::vector<int> called;
    for (int watcher = 0; watcher < 3; ++watcher)
        utility::on_language_change(&context, [&called, watcher] { called.push_back(watcher); });
    std::vector<std::unique_ptr<Recipient>> items(50);
    for (auto& item : items)
        item = std::make_unique<Recipient>();

    for (int burst = 0; burst < 2; ++burst) {
        SCOPED_TRACE(burst);
        called.clear();
        for (auto& item : items)
            send_language_change(*item);
        EXPECT_TRUE(called.empty());
        orv::test::settle_quietly();
        EXPECT_EQ(called, (std::vector<int>{2, 1, 0}));
    }
}

// A watcher made while a burst runs is called with it, after those that
// were told first; one that an earlier call of the burst destroys is not.
TEST_F(LanguageChange, WatchersMadeOrGoneDuringABurst)
{
    Recipient item;
    std::vector<std::string> called;
    auto older_context = std::make_unique<QObject>();
    utility::on_language_change(older_context.get(), [&] { called.push_back("older"); });
    QObject context;
    utility::on_language_change(&context, [&] {
        called.push_back("newer");
        older_context.reset();
    });

    send_language_change(item);
    utility::on_language_change(&context, [&] { called.push_back("made during the burst"); });
    send_language_change(item);
    orv::test::settle_quietly();
    EXPECT_EQ(called, (std::vector<std::string>{"newer", "made during the burst"}));

    called.clear();
    send_language_change(item);
    orv::test::settle_quietly();
    EXPECT_EQ(called, (std::vector<std::string>{"made during the burst", "newer"}));
}

// Counts the posted events of registered types that the application delivers.
class CustomEventCounter : public QObject
{
public:
    CustomEventCounter() { QCoreApplication::instance()->installEventFilter(this); }
    ~CustomEventCounter() override { QCoreApplication::instance()->removeEventFilter(this); }
    CustomEventCounter(const CustomEventCounter&) = delete;
    CustomEventCounter& operator=(const CustomEventCounter&) = delete;

    int delivered = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() >= QEvent::User && event->type() <= QEvent::MaxUser)
            ++delivered;
        return QObject::eventFilter(watched, event);
    }
};

// Qt searches its whole queue of posted events for every object destroyed
// while one of its own waits there. So the watchers of a burst share one
// posted event: thousands of documents, each with a few watchers, are then
// destroyed in time that grows with their number, not with its square.
TEST_F(LanguageChange, ABurstPostsOneEventForAllWatchers)
{
    constexpr int watchers = 1000;
    QObject context;
    int calls = 0;
    for (int watcher = 0; watcher < watchers; ++watcher)
        utility::on_language_change(&context, [&] { ++calls; });
    CustomEventCounter counter;

    change_language();
    ASSERT_TRUE(orv::test::wait_for([&] { return calls == watchers; }));
    orv::test::settle_quietly();
    EXPECT_EQ(calls, watchers);
    EXPECT_EQ(counter.delivered, 1);
}

TEST_F(LanguageChange, EventsStillReachTheirReceivers)
{
    QObject context;
    utility::on_language_change(&context, [] {});
    Recipient recipient;
    QEvent event(QEvent::LanguageChange);
    QCoreApplication::sendEvent(&recipient, &event);
    EXPECT_EQ(recipient.language_changes, 1);
}

} // namespace
