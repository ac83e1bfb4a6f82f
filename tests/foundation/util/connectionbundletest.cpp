/*
 * Checks that a connection bundle cuts the Qt connections handed to it, on clear() and on
 * destruction, and no others. Connected supplies a sender whose signal increments a counter, so a
 * test emits after the cut and reads whether the count moved.
 */
#include "foundation/util/connectionbundle.h"

#include <QObject>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

namespace {

using orv::foundation::util::ConnectionBundle;

// Counts how often each connection's signal reaches its receiver.
struct Connected
{
    QObject sender;
    int calls = 0;

    // The lambda holds this, so the object must stay in place while connected. Qt also ends the
    // connection when the context object is destroyed.
    QMetaObject::Connection connect(QObject* context)
    {
        return QObject::connect(&sender, &QObject::objectNameChanged, context, [this] { ++calls; });
    }
    // Qt emits objectNameChanged only when the name differs, so each call makes the name longer.
    void emit_signal() { sender.setObjectName(sender.objectName() + "x"); }
};

TEST(ConnectionBundle, DestructionDisconnectsEveryConnection)
{
    QObject receiver;
    Connected first;
    Connected second;
    {
        ConnectionBundle bundle;
        bundle.add(first.connect(&receiver));
        bundle.add(second.connect(&receiver));
        first.emit_signal();
        // Shows that the connection was live inside the scope, so the unchanged count below is due
        // to the bundle's end.
        EXPECT_EQ(first.calls, 1);
    }
    first.emit_signal();
    second.emit_signal();
    EXPECT_EQ(first.calls, 1);
    EXPECT_EQ(second.calls, 0);
}

TEST(ConnectionBundle, ClearDisconnectsAndTheBundleCanBeFilledAgain)
{
    QObject receiver;
    Connected connected;
    ConnectionBundle bundle;
    bundle.clear();  // empty: nothing happens

    bundle.add(connected.connect(&receiver));
    bundle.clear();
    bundle.clear();
    connected.emit_signal();
    EXPECT_EQ(connected.calls, 0);

    bundle.add(connected.connect(&receiver));
    connected.emit_signal();
    // One call, not two: refilling does not revive the connection cleared before.
    EXPECT_EQ(connected.calls, 1);
}

TEST(ConnectionBundle, LeavesOtherConnectionsOfTheSameObjectsAlone)
{
    QObject receiver;
    Connected connected;
    ConnectionBundle bundle;
    bundle.add(connected.connect(&receiver));
    const auto outside = connected.connect(&receiver);
    bundle.clear();
    connected.emit_signal();
    // Both connections share sender, signal and receiver. A count of 0 would mean disconnecting by
    // object pair, 2 that the bundled one survived.
    EXPECT_EQ(connected.calls, 1);
    QObject::disconnect(outside);
}

TEST(ConnectionBundle, ConnectionsWhoseObjectsAreGoneArePassedOver)
{
    auto receiver = std::make_unique<QObject>();
    auto sender = std::make_unique<Connected>();
    QObject other_receiver;
    Connected other;
    ConnectionBundle bundle;
    bundle.add(sender->connect(receiver.get()));
    bundle.add(other.connect(receiver.get()));
    bundle.add(other.connect(&other_receiver));
    // Leaves the bundle with three cases: a connection that lost both ends, one that lost its
    // receiver, and one still intact that clear() must cut.
    sender.reset();
    receiver.reset();
    EXPECT_NO_THROW(bundle.clear());
    other.emit_signal();
    EXPECT_EQ(other.calls, 0);
}

} // namespace
