#include "foundation/data/database.h"

#include "tests/support/signalwait.h"
#include "tests/support/tempdir.h"

#include <QCoreApplication>
#include <QProcess>

#include <gtest/gtest.h>

#include <limits>
#include <set>

using namespace orv::foundation::data;
using nlohmann::json;

namespace {

// Must match the payload that the store child writes.
std::string payload(int index)
{
    std::string text;
    while (text.size() < 3000)
        text += "doc " + std::to_string(index) + " payload; ";
    return text;
}

// A writer killed with SIGKILL in the middle of many stores leaves every
// committed document readable and complete, and no document half-written.
TEST(DatabaseKillTest, KilledWriterLosesNoCommittedDocument)
{
    orv::test::TempDir temp;
    QProcess child;
    child.setProgram(QCoreApplication::applicationDirPath() + "/tessal_data_store_child");
    child.setArguments({temp.path(), "1000000"});
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start();
    ASSERT_TRUE(child.waitForStarted());

    std::set<int> committed;
    QByteArray pending;
    const auto collect = [&] {
        pending += child.readAllStandardOutput();
        while (pending.contains('\n')) {
            const auto end = pending.indexOf('\n');
            committed.insert(pending.left(end).toInt());
            pending.remove(0, end + 1);
        }
        return committed.size() >= 150;
    };
    ASSERT_TRUE(orv::test::wait_for(collect)) << "child reported " << committed.size() << " stores";
    child.kill(); // SIGKILL: no clean-up runs in the child
    ASSERT_TRUE(child.waitForFinished());
    EXPECT_EQ(child.exitStatus(), QProcess::CrashExit);
    collect();

    Database db("pmr_db", {"Pimrose", "2026.6.0.1"}, temp.fs_path());
    for (const int index : committed) {
        const json document = json::parse(db.load("doc-" + std::to_string(index), "protocols", "pimrose"));
        ASSERT_EQ(document.at("index"), index);
        ASSERT_EQ(document.at("payload"), payload(index));
    }
    // Stores that committed after the last report must be complete as well.
    const auto all = db.load(std::numeric_limits<std::size_t>::max(), "protocols", "pimrose", "index");
    EXPECT_GE(all.size(), committed.size());
    for (const auto& text : all) {
        const json document = json::parse(text);
        ASSERT_EQ(document.at("payload"), payload(document.at("index").get<int>()));
    }
    // The database stays writable after the crash.
    db.store(json{{"id", "after"}, {"last_modified", ""}}, "protocols", "pimrose");
    EXPECT_TRUE(db.contains("after", "protocols", "pimrose"));
    EXPECT_EQ(db.modifiers().size(), 2u);
}

} // namespace
