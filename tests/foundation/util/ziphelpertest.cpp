/*
 * Checks ZipHelper by packing folders with deflate(), unpacking with inflate() and comparing
 * folders as maps of relative path to content. Other programs take part, so that a mistake shared
 * by both directions still shows: unzip and python3 read what deflate() wrote, and ZipBuilder
 * writes archives with names, modes and entry orders of the test's choosing. ZipReplaceTest adds
 * two source folders and a child program that is killed or made to fail while it writes. inflate()
 * returns true even when it refuses single entries, so the tests also look at the resulting tree
 * and the captured log.
 */
#include "foundation/util/ziphelper.h"

#include "tests/support/logcapture.h"
#include "tests/support/tempdir.h"
#include "tests/support/timeouts.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <thread>

using orv::foundation::util::ZipHelper;

namespace {

// Every file and folder below `root` (relative path -> content, folders "/").
std::map<QString, QByteArray> tree_of(const QString& root)
{
    // A trailing slash marks folders, so an empty folder "sub/" and an empty file "sub" stay
    // different keys. The map sorts by path, which makes the order of the walk irrelevant to
    // comparisons.
    std::map<QString, QByteArray> tree;
    // Hidden and System are asked for so that stray dot files and dangling links count as
    // differences too. Without FollowSymlinks, a link to a folder is listed but not entered.
    QDirIterator walk(root, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                      QDirIterator::Subdirectories);
    while (walk.hasNext()) {
        walk.next();
        const QString relative = QDir(root).relativeFilePath(walk.filePath());
        // The link check has to come first: isDir() follows links, so a link to a folder would
        // otherwise be recorded as a real folder.
        if (walk.fileInfo().isSymLink()) {
            tree[relative] = "<link>";
        } else if (walk.fileInfo().isDir()) {
            tree[relative + '/'] = {};
        } else {
            QFile file(walk.filePath());
            EXPECT_TRUE(file.open(QIODevice::ReadOnly));
            tree[relative] = file.readAll();
        }
    }
    return tree;
}

// Creates missing parent folders and truncates an existing file. A failed ASSERT returns from this
// function only: the calling test is marked as failed but goes on.
void write(const QString& path, const QByteArray& data)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(data), data.size());
}

// Passes the arguments without a shell and waits for the program to end. QProcess reports a
// program that cannot start as -2 and a crash as -1, so comparing with 0 also catches a tool that
// is not installed.
int run(const QString& program, const QStringList& arguments)
{
    return QProcess::execute(program, arguments);
}

// Writes ZIP archives entry by entry, stored without compression, with any
// name and Unix mode: enough to build the hostile archives a reader must meet.
class ZipBuilder
{
public:
    // Complete Unix modes in octal: the leading digits give the type (regular file, folder, link),
    // the last three the permissions.
    static constexpr quint32 file_mode = 0100644;
    static constexpr quint32 folder_mode = 040755;
    // For a link entry the data is the path it points to. add() shifts the mode into the upper
    // half of the attributes: 0120777 is 0xa1ff and is stored as 0xa1ff0000.
    static constexpr quint32 link_mode = 0120777;

    // Records an entry twice: header, name and data go to m_local, and a second header with the
    // name goes to m_central, which write_to() places behind all local parts. Names are not
    // checked, so absolute, empty or duplicate ones are written as given. The returned reference
    // allows chained calls.
    ZipBuilder& add(const QByteArray& name, const QByteArray& data = {}, quint32 mode = file_mode)
    {
        const quint32 crc = crc32(data);
        const auto size = static_cast<quint32>(data.size());
        const auto name_size = static_cast<quint32>(name.size());
        // Has to be taken before m_local grows, because the central header points at the start of
        // this entry's local header. The first entry gets 0; after "first.txt" holding "first",
        // the next one gets 30 + 9 + 5 = 44.
        const auto offset = static_cast<quint32>(m_local.size());
        // Local header: signature, version 2.0, no flags, stored, 1980-01-01.
        put(m_local, {{0x04034b50, 4}, {20, 2}, {0, 2}, {0, 2}, {0, 2}, {0x21, 2}, {crc, 4}, {size, 4},
                      {size, 4}, {name_size, 2}, {0, 2}});
        m_local += name + data;
        // Central header: made on Unix, so the external attributes carry the mode.
        put(m_central, {{0x02014b50, 4}, {0x0314, 2}, {20, 2}, {0, 2}, {0, 2}, {0, 2}, {0x21, 2}, {crc, 4},
                        {size, 4}, {size, 4}, {name_size, 2}, {0, 2}, {0, 2}, {0, 2}, {0, 2}, {mode << 16, 4},
                        {offset, 4}});
        m_central += name;
        ++m_count;
        return *this;
    }

    void write_to(const QString& path) const
    {
        QByteArray end;
        // The entry count appears twice, for this disk and for the whole archive. The central
        // directory starts right after the local parts, so its offset equals the size of m_local.
        // With no entries, these 22 bytes are the whole file.
        put(end, {{0x06054b50, 4}, {0, 2}, {0, 2}, {m_count, 2}, {m_count, 2},
                  {static_cast<quint32>(m_central.size()), 4}, {static_cast<quint32>(m_local.size()), 4}, {0, 2}});
        write(path, m_local + m_central + end);
    }

private:
    // Appends (value, width in bytes) pairs in little-endian order.
    static void put(QByteArray& out, std::initializer_list<std::pair<quint32, int>> fields)
    {
        // The lowest byte goes first: 0x04034b50 with width 4 becomes 50 4b 03 04, which reads
        // "PK\3\4". Bits beyond the width are dropped.
        for (const auto& [value, width] : fields)
            for (int byte = 0; byte < width; ++byte)
                out.append(static_cast<char>((value >> (8 * byte)) & 0xff));
    }
    // Bitwise CRC-32 as ZIP uses it. Slow but without a table, which is enough for small test
    // data. Empty data gives 0.
    static quint32 crc32(const QByteArray& data)
    {
        quint32 crc = 0xffffffff;
        for (const char c : data) {
            // The cast to quint8 matters where char is signed: a byte such as 0xff would otherwise
            // widen to 0xffffffff and flip the upper 24 bits as well.
            crc ^= static_cast<quint8>(c);
            for (int bit = 0; bit < 8; ++bit)
                crc = (crc >> 1) ^ (0xedb88320 & (0 - (crc & 1)));
        }
        return ~crc;
    }

    QByteArray m_local;
    QByteArray m_central;
    quint32 m_count = 0;
};

class ZipHelperTest : public orv::test::TempDirTest
{
protected:
    // Only paths are made here; SetUp() creates the two folders, while the archive does not exist
    // until a test writes it.
    QString source = temp.file("source");
    QString target = temp.file("target");
    QString archive = temp.file("archive.zip");

    void SetUp() override
    {
        QDir().mkpath(source);
        QDir().mkpath(target);
    }
};

TEST_F(ZipHelperTest, PackedFolderOpensWithStandardToolsAndRoundTrips)
{
    write(source + "/meta.json", R"({"version":1})");
    write(source + "/content.json", QByteArray(200'000, 'x') + "end");
    // The explicit length is needed because the data starts with a zero byte, at which a plain
    // string literal would end.
    write(source + "/sub/deeper/data.bin", QByteArray("\0\1\2\3", 4));
    write(source + "/sub/empty.txt", {});
    write(source + "/sub/Prüfung ü.txt", "umlaut");
    QDir().mkpath(source + "/emptyfolder");
    write(source + "/.hidden", "secret");
    write(source + "/sub/.hidden_too", "secret");

    ASSERT_TRUE(ZipHelper(source.toStdString()).deflate(archive.toStdString()));
    auto expected = tree_of(source);
    // Hidden files are not packed, at the top or in a subfolder. The empty folder and the empty
    // file stay in the expected tree and have to survive.
    expected.erase(".hidden");
    expected.erase("sub/.hidden_too");

    ASSERT_EQ(run("unzip", {"-q", archive, "-d", temp.file("by_unzip")}), 0);
    EXPECT_EQ(tree_of(temp.file("by_unzip")), expected);

    // The old text has 26 bytes and the packed file 13, so overwriting without truncating would
    // leave a tail and fail the comparison.
    write(target + "/meta.json", "old content to be replaced");
    ASSERT_TRUE(ZipHelper(target.toStdString()).inflate(archive.toStdString()));
    EXPECT_EQ(tree_of(target), expected);
}

TEST_F(ZipHelperTest, EmptyFolderPacksIntoValidArchive)
{
    ASSERT_TRUE(ZipHelper(source.toStdString()).deflate(archive.toStdString()));
    // Only the end-of-archive record: signature "PK\5\6" and no entries.
    QFile file(archive);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // 4 signature bytes and 18 zero bytes make the 22 bytes of an end record whose counts, sizes
    // and comment length are all zero.
    EXPECT_EQ(file.readAll(), QByteArray("PK\5\6", 4) + QByteArray(18, '\0'));
    EXPECT_TRUE(ZipHelper(target.toStdString()).inflate(archive.toStdString()));
    EXPECT_TRUE(tree_of(target).empty());
}

TEST_F(ZipHelperTest, PackingFailuresAreReported)
{
    write(source + "/a.txt", "a");
    write(temp.file("plain"), "x");
    orv::test::LogCapture logs;
    // "plain" is a regular file, so nothing can be created below it and opening the archive fails.
    EXPECT_FALSE(ZipHelper(source.toStdString()).deflate(temp.file("plain/below.zip").toStdString()));
    EXPECT_TRUE(logs.contains("Can't open file for writing: " + temp.file("plain/below.zip").toStdString()));

    write(source + "/big.bin", QByteArray(300'000, 'z'));
    // /dev/full opens normally but fails each write with "no space left", error 28 on Linux. This
    // reaches the failure path after opening, unlike the case above.
    EXPECT_FALSE(ZipHelper(source.toStdString()).deflate("/dev/full"));
    EXPECT_TRUE(logs.contains("Couldn't save file: /dev/full\n\tAdditional info: 28 -- "));
}

// Replacing an archive: the earlier one stays until the new one is complete.
class ZipReplaceTest : public ZipHelperTest
{
protected:
    const QString first = temp.file("first");
    const QString second = temp.file("second");
    const QString documents = temp.file("documents");
    const QString document = documents + "/document.zip";

    void SetUp() override
    {
        // The base class has to run first to create source and target; overriding SetUp() does not
        // call it by itself.
        ZipHelperTest::SetUp();
        // Barely compressible content, so writing an archive takes a while.
        write(first + "/content.bin", noise(400'000, 1));
        write(first + "/meta/first.json", R"({"archive": "first"})");
        write(second + "/content.bin", noise(250'000, 2));
        write(second + "/second.txt", "second");
        QDir().mkpath(documents);
    }

    // A linear congruential generator: the same seed gives the same bytes in every run, and
    // different seeds keep the two archives apart. The top byte is used because the low bits of
    // such a generator repeat after short periods.
    static QByteArray noise(qsizetype size, quint32 seed)
    {
        QByteArray bytes(size, Qt::Uninitialized);
        quint32 state = seed;
        for (char& byte : bytes) {
            state = state * 1664525u + 1013904223u;
            byte = static_cast<char>(state >> 24);
        }
        return bytes;
    }

    // Each archive's entries and their SHA-256 as python3's zipfile reads
    // them after checking every entry's CRC; empty for an archive it cannot
    // read. One run for all archives: starting python is slow.
    static QList<QByteArray> listings(const QStringList& archives)
    {
        // Entries are sorted by name and only names and content hashes are printed, so archives
        // with the same content compare equal whatever their entry order or timestamps. The "--"
        // line is printed for unreadable archives too, which keeps results and paths aligned.
        static const char* script = R"(import hashlib, sys, zipfile
for path in sys.argv[1:]:
    try:
        with zipfile.ZipFile(path) as z:
            if z.testzip() is None:
                for info in sorted(z.infolist(), key=lambda i: i.filename):
                    print(info.filename, hashlib.sha256(z.read(info)).hexdigest())
    except Exception:
        pass
    print("--")
)";
        QProcess python;
        python.start("python3", QStringList{"-c", script} + archives);
        // An empty list means that python itself failed, as opposed to a list with an empty item
        // for one unreadable archive. Callers therefore check the size before they index.
        if (!python.waitForFinished(static_cast<int>(orv::test::program_timeout.count()))
            || python.exitStatus() != QProcess::NormalExit || python.exitCode() != 0)
            return {};
        // Starts with one open item, and each "--" closes it and opens the next. Two archives thus
        // leave three items, the last one empty, which removeLast() drops.
        QList<QByteArray> result(1);
        for (const QByteArray& line : python.readAllStandardOutput().split('\n')) {
            if (line == "--")
                result.append(QByteArray());
            else if (!line.isEmpty())
                result.back() += line + '\n';
        }
        result.removeLast();
        return result;
    }

    // The child has to lie in the same folder as the test executable, and a QCoreApplication has
    // to exist for the path to be known.
    static QString child_program() { return QCoreApplication::applicationDirPath() + "/tessal_util_zip_child"; }

    // Bytes the process has written so far, from the kernel's I/O accounting.
    static qint64 bytes_written(qint64 pid)
    {
        QFile io(QString("/proc/%1/io").arg(pid));
        if (!io.open(QIODevice::ReadOnly))
            return -1;
        for (const QByteArray& line : io.readAll().split('\n'))
            if (line.startsWith("wchar:"))
                return line.mid(6).trimmed().toLongLong();
        return -1;
    }

    static QByteArray read_all(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
};

TEST_F(ZipReplaceTest, KilledWriterLeavesOneOfTheCompleteArchives)
{
    ASSERT_TRUE(ZipHelper(first.toStdString()).deflate(temp.file("first.zip").toStdString()));
    ASSERT_TRUE(ZipHelper(second.toStdString()).deflate(temp.file("second.zip").toStdString()));
    ASSERT_TRUE(QFile::copy(temp.file("first.zip"), document));
    // Kill moments two fifths of the pair apart, through about eight archives.
    const qint64 step =
        (QFileInfo(temp.file("first.zip")).size() + QFileInfo(temp.file("second.zip")).size()) * 2 / 5;

    QStringList after_kills;
    // The document is not reset between rounds, so each child starts from what the previous kill
    // left.
    for (int round = 1; round <= 10; ++round) {
        SCOPED_TRACE(round);
        QProcess child;
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.start(child_program(), {"alternate", first, second, document});
        ASSERT_TRUE(child.waitForStarted());
        const qint64 moment = round * step;
        const auto deadline = std::chrono::steady_clock::now() + orv::test::program_timeout;
        qint64 written = 0;
        // Polls without sleeping, to kill close to the wanted byte count. The loop also ends at -1
        // or at the deadline; the check after it then fails, as moment is above zero.
        while ((written = bytes_written(child.processId())) >= 0 && written < moment
               && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::yield();
        }
        ASSERT_GE(written, moment) << "the child stopped writing";
        child.kill(); // SIGKILL: nothing of the child's clean-up runs
        ASSERT_TRUE(child.waitForFinished());
        EXPECT_EQ(child.exitStatus(), QProcess::CrashExit);
        after_kills << temp.file(QString("after_kill_%1.zip").arg(round));
        // A copy is kept because the next round writes to the document again, while all copies are
        // read in one python run at the end.
        ASSERT_TRUE(QFile::copy(document, after_kills.back()));
    }

    const auto found = listings(QStringList{temp.file("first.zip"), temp.file("second.zip")} + after_kills);
    ASSERT_EQ(found.size(), after_kills.size() + 2);
    // An unreadable archive gives an empty listing. Unless both references are non-empty and
    // different, the comparisons below could pass for a damaged document.
    ASSERT_FALSE(found[0].isEmpty());
    ASSERT_FALSE(found[1].isEmpty());
    ASSERT_NE(found[0], found[1]);
    for (qsizetype round = 0; round < after_kills.size(); ++round)
        EXPECT_TRUE(found[round + 2] == found[0] || found[round + 2] == found[1])
            << "after kill " << round + 1 << ":\n" << found[round + 2].toStdString();
}

TEST_F(ZipReplaceTest, FailedWriteKeepsTheEarlierArchive)
{
    write(temp.file("small/note.txt"), "the earlier document");
    ASSERT_TRUE(ZipHelper(temp.file("small").toStdString()).deflate(document.toStdString()));
    const QByteArray earlier = read_all(document);

    // Writing beyond 64 KiB fails, half-way through the new archive.
    const int code = QProcess::execute(child_program(), {"limited", "65536", first, document});
    // Exactly 1 is expected, so a child that crashed (-1) or never started (-2) does not pass as a
    // failed write.
    EXPECT_EQ(code, 1);
    EXPECT_EQ(read_all(document), earlier);
    EXPECT_EQ(QDir(documents).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System),
              QStringList{"document.zip"})
        << "no temporary file remains";

    // A device is written in place, never replaced by a file.
    EXPECT_FALSE(ZipHelper(first.toStdString()).deflate("/dev/full"));
    EXPECT_FALSE(QFileInfo("/dev/full").isFile());
    EXPECT_EQ(read_all(document), earlier);

    // The next save replaces it, and again leaves nothing beside it.
    ASSERT_TRUE(ZipHelper(second.toStdString()).deflate(document.toStdString()));
    ASSERT_TRUE(ZipHelper(second.toStdString()).deflate(temp.file("second.zip").toStdString()));
    const auto found = listings({document, temp.file("second.zip")});
    ASSERT_EQ(found.size(), 2);
    // Rules out that the two listings are equal merely because both are empty.
    EXPECT_TRUE(found[0].contains("second.txt")) << found[0].toStdString();
    EXPECT_EQ(found[0], found[1]);
    EXPECT_EQ(QDir(documents).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System),
              QStringList{"document.zip"});
}

TEST_F(ZipHelperTest, LinksInsideTheFolderAreNotPacked)
{
    write(temp.file("outside.txt"), "outside");
    write(source + "/inside.txt", "inside");
    ASSERT_TRUE(QFile::link(temp.file("outside.txt"), source + "/link.txt"));
    // This link points to the folder that contains source itself, so following it would lead back
    // into the folder being packed.
    ASSERT_TRUE(QFile::link(temp.path(), source + "/linked_folder"));
    ASSERT_TRUE(ZipHelper(source.toStdString()).deflate(archive.toStdString()));
    ASSERT_TRUE(ZipHelper(target.toStdString()).inflate(archive.toStdString()));
    // The extra parentheses keep the macro from splitting its argument at the commas inside the
    // template and the braces.
    EXPECT_EQ(tree_of(target), (std::map<QString, QByteArray>{{"inside.txt", "inside"}}));
}

TEST_F(ZipHelperTest, ArchiveInsideThePackedFolderIsLeftOut)
{
    write(source + "/inside.txt", "inside");
    ASSERT_TRUE(ZipHelper(source.toStdString()).deflate((source + "/self.zip").toStdString()));
    // Replacing it packs neither the earlier archive nor the one being written.
    ASSERT_TRUE(ZipHelper(source.toStdString()).deflate((source + "/self.zip").toStdString()));
    EXPECT_EQ(QDir(source).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
              (QStringList{"inside.txt", "self.zip"}));
    ASSERT_TRUE(ZipHelper(target.toStdString()).inflate((source + "/self.zip").toStdString()));
    EXPECT_EQ(tree_of(target), (std::map<QString, QByteArray>{{"inside.txt", "inside"}}));
}

TEST_F(ZipHelperTest, NonArchivesAreRefused)
{
    write(temp.file("not.zip"), "this is plain text, not a ZIP archive");
    orv::test::LogCapture logs;
    EXPECT_FALSE(ZipHelper(target.toStdString()).inflate(temp.file("not.zip").toStdString()));
    EXPECT_TRUE(logs.contains("Can't read archive: " + temp.file("not.zip").toStdString()));
    EXPECT_FALSE(ZipHelper(target.toStdString()).inflate(temp.file("missing.zip").toStdString()));
    EXPECT_TRUE(logs.contains("Can't open file for reading: " + temp.file("missing.zip").toStdString()));
    EXPECT_TRUE(tree_of(target).empty());
}

TEST_F(ZipHelperTest, HostileEntriesStayInsideTheFolder)
{
    // The target lies two levels deep, so ".." entries would land in `temp`.
    const QString deep = temp.file("a/b");
    QDir().mkpath(deep);
    // The good entry comes after the refused ones, which shows that a refusal does not end the
    // extraction. Had a link been created, tree_of() would list it as "<link>".
    ZipBuilder()
        .add("/tmp_absolute_escape.txt", "abs")
        .add("../escape.txt", "up")
        .add("ok/../../escape2.txt", "up2")
        .add("link", "/etc/passwd", ZipBuilder::link_mode)
        .add("dirlink", "..", ZipBuilder::link_mode)
        .add("good.txt", "good")
        .add("", "empty name")
        .write_to(archive);
    orv::test::LogCapture logs;
    EXPECT_TRUE(ZipHelper(deep.toStdString()).inflate(archive.toStdString()));
    EXPECT_EQ(tree_of(deep), (std::map<QString, QByteArray>{{"good.txt", "good"}}));
    EXPECT_FALSE(QFile::exists("/tmp_absolute_escape.txt"));
    EXPECT_FALSE(QFile::exists(temp.file("a/escape.txt")));
    EXPECT_FALSE(QFile::exists(temp.file("escape2.txt")));
}

// Runs the test from `folder` as the working folder, and goes back after.
class ScopedWorkingFolder
{
public:
    // Uses EXPECT because ASSERT contains a return with a value and cannot stand in a constructor.
    // The previous folder is stored before the switch.
    explicit ScopedWorkingFolder(const QString& folder)
        : m_previous(QDir::currentPath())
    {
        QDir().mkpath(folder);
        EXPECT_TRUE(QDir::setCurrent(folder));
    }
    // The working folder belongs to the whole process, so it is restored even when an assertion
    // leaves the test early.
    ~ScopedWorkingFolder() { QDir::setCurrent(m_previous); }
    ScopedWorkingFolder(const ScopedWorkingFolder&) = delete;
    ScopedWorkingFolder& operator=(const ScopedWorkingFolder&) = delete;

private:
    QString m_previous;
};

TEST_F(ZipHelperTest, FolderEntriesStayInsideTheFolder)
{
    struct Case
    {
        // A folder entry brings its missing parents along, as ":a/b/" shows, and a leading "./" is
        // dropped. An empty map stands for an entry that is refused while inflate() still returns
        // true.
        QByteArray entry;
        std::map<QString, QByteArray> extracted;
    };
    // Names that Qt would read as resource paths (":...") among them.
    const Case cases[] = {
        {":x/", {{":x/", {}}}},
        {":a/b/", {{":a/", {}}, {":a/b/", {}}}},
        {"./:x/", {{":x/", {}}}},
        {"inside/", {{"inside/", {}}}},
        {"../up/", {}},
        {"/abs/", {}},
    };
    // The target lies two levels below the working folder, so ".." entries
    // would show there too.
    const QString working = temp.file("working");
    const ScopedWorkingFolder from(working);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry.toStdString());
        // The index comes from pointer subtraction, which works only because c is a reference into
        // the array. Each case gets its own folder, so leftovers of one cannot hide in the next.
        const QString folder = temp.file("extracted/" + QString::number(&c - cases));
        QDir().mkpath(folder + "/deeper");
        ZipBuilder().add(c.entry, {}, ZipBuilder::folder_mode).write_to(archive);
        EXPECT_TRUE(ZipHelper((folder + "/deeper").toStdString()).inflate(archive.toStdString()));
        EXPECT_EQ(tree_of(folder + "/deeper"), c.extracted);
        // Expected content one level up: for ":x/" it is "deeper/" and "deeper/:x/". A folder made
        // by "../up/" would appear here as "up/".
        std::map<QString, QByteArray> around{{"deeper/", {}}};
        for (const auto& [name, data] : c.extracted)
            around["deeper/" + name] = data;
        EXPECT_EQ(tree_of(folder), around);
        // Stays empty only if no name was resolved against the working folder instead of the
        // target.
        EXPECT_TRUE(tree_of(working).empty());
    }
    EXPECT_FALSE(QFile::exists("/abs"));
}

TEST_F(ZipHelperTest, ExistingLinksInTheFolderAreNotFollowed)
{
    QDir().mkpath(temp.file("elsewhere"));
    ASSERT_TRUE(QFile::link(temp.file("elsewhere"), target + "/sub"));
    // The link dangles on purpose: writing through it would create victim.txt, which the check
    // below would find.
    ASSERT_TRUE(QFile::link(temp.file("victim.txt"), target + "/file.txt"));
    ZipBuilder()
        .add("sub/x.txt", "x")
        .add("file.txt", "overwrite")
        .add("sub/deeper/", {}, ZipBuilder::folder_mode)
        .write_to(archive);
    orv::test::LogCapture logs;
    EXPECT_TRUE(ZipHelper(target.toStdString()).inflate(archive.toStdString()));
    EXPECT_TRUE(tree_of(temp.file("elsewhere")).empty());
    EXPECT_FALSE(QFile::exists(temp.file("victim.txt")));
    // One warning for each entry, the folder entry included.
    EXPECT_EQ(logs.count(spdlog::level::warn, "Can't write to file: "), 3);
}

TEST_F(ZipHelperTest, DamagedEntriesAreLeftOutAndReported)
{
    // A file before its folder entry, and one without any folder entry.
    ZipBuilder()
        .add("later/x.txt", "x")
        .add("later/", {}, ZipBuilder::folder_mode)
        .add("nofolder/y.txt", "y")
        .add("fine.txt", "fine")
        .write_to(archive);
    orv::test::LogCapture logs;
    EXPECT_TRUE(ZipHelper(target.toStdString()).inflate(archive.toStdString()));
    EXPECT_TRUE(logs.contains("Can't write to file: " + (target + "/later/x.txt").toStdString()));
    EXPECT_TRUE(logs.contains("Can't write to file: " + (target + "/nofolder/y.txt").toStdString()));
    // A file is written only if its folder is already there: "later/" comes too late for x.txt but
    // is still created, and fine.txt shows that extraction goes on.
    EXPECT_EQ(tree_of(target), (std::map<QString, QByteArray>{{"later/", {}}, {"fine.txt", "fine"}}));
}

TEST_F(ZipHelperTest, TruncatedEntryLeavesNoPartialFile)
{
    ZipBuilder().add("first.txt", "first").add("big.bin", QByteArray(200'000, 'b')).write_to(archive);
    QFile file(archive);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    // first.txt takes 44 bytes and the header of big.bin 37, so 99,919 of its 200,000 bytes
    // remain. The central directory is cut off as well, so first.txt can be found only through its
    // local header.
    ASSERT_TRUE(file.resize(100'000));
    file.close();
    orv::test::LogCapture logs;
    EXPECT_TRUE(ZipHelper(target.toStdString()).inflate(archive.toStdString()));
    EXPECT_TRUE(logs.contains("Can't write to file: " + (target + "/big.bin").toStdString()));
    EXPECT_EQ(tree_of(target), (std::map<QString, QByteArray>{{"first.txt", "first"}}));
}

TEST_F(ZipHelperTest, ExtractionStopsAtTheEntryCap)
{
    ZipBuilder builder;
    for (int index = 0; index < 15; ++index)
        builder.add("f" + QByteArray::number(index), "x");
    builder.write_to(archive);
    ZipHelper helper(target.toStdString());
    helper.set_limits(10, ZipHelper::default_max_total_bytes);
    orv::test::LogCapture logs;
    EXPECT_TRUE(helper.inflate(archive.toStdString()));
    EXPECT_EQ(QDir(target).entryList(QDir::Files).size(), 10);
    EXPECT_TRUE(logs.contains("Can't write to file: " + (target + "/f10").toStdString()));
    // f0 to f9 are extracted and f10 is reported. The single warning shows that the entry cap ends
    // the extraction, with no message for f11 to f14.
    EXPECT_EQ(logs.count(spdlog::level::warn, "Can't write to file: "), 1);
}

TEST_F(ZipHelperTest, ExtractionStopsAtTheSizeCap)
{
    ZipBuilder()
        .add("small.txt", "small")
        .add("a.bin", QByteArray(600, 'a'))
        .add("b.bin", QByteArray(600, 'b'))
        .add("after.txt", {})
        .write_to(archive);
    ZipHelper helper(target.toStdString());
    // The cap counts bytes over all entries: 5 + 600 = 605 fits into 1000, but another 600 would
    // make 1205. Only b.bin is left out; the empty after.txt still arrives, unlike entries beyond
    // the entry cap.
    helper.set_limits(ZipHelper::default_max_entries, 1000);
    orv::test::LogCapture logs;
    EXPECT_TRUE(helper.inflate(archive.toStdString()));
    EXPECT_TRUE(logs.contains("Can't write to file: " + (target + "/b.bin").toStdString()));
    EXPECT_EQ(tree_of(target),
              (std::map<QString, QByteArray>{{"small.txt", "small"}, {"a.bin", QByteArray(600, 'a')}, {"after.txt", {}}}));
}

} // namespace
