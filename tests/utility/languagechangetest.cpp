#include "utility/languagechange.h"

#include "signalwait.h"

#include <QGuiApplication>
#include <QTranslator>
#include <QWindow>

#include <gtest/gtest.h>

#include <memory>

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
