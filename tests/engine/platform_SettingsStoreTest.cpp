/*
 * Tests the settings store through what reaches the disk: values are set, flushed and then read
 * back by opening the same SQLite file again. Around that core the tests upset the surroundings:
 * child processes die before or during a flush, the file is damaged, another connection holds the
 * lock, or permissions and folders go away. The fixture supplies a temporary folder and a cleared
 * log capture. Several expectations match exact log lines, so a test that stages more than one
 * situation clears the capture before the step it judges.
 */
#include <cfloat>
#include <chrono>
#include <climits>
#include <cmath>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include <gtest/gtest.h>
#include <sqlite3.h>

#include "base/Log.h"
#include "platform/FileUtils.h"
#include "platform/SettingsStore.h"

namespace {

using eng::SettingsStore;

class SettingsStoreTest : public testing::Test {
protected:
    // Runs before each test, so no file or log line from an earlier test can satisfy an
    // expectation in a later one.
    void SetUp() override {
        // mkdtemp replaces the X's in place, so this must be a writable array and not a pointer to
        // a literal.
        char tmpl[] = "/tmp/brindelle-settings-XXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        dir = tmpl;
        path = dir + "/settings.db";
        eng::logcapture::clear();
    }
    void TearDown() override { std::filesystem::remove_all(dir); }

    // Builds the whole line expected when a bad file is set aside. Rewording that message in the
    // store means changing it here too.
    std::string asideLine(const std::string& aside) const {
        return "SettingsStore: '" + path + "' is unreadable, kept aside as '" + aside +
               "'; starting empty";
    }
    // Uses EXPECT because gtest's ASSERT macros return without a value and so do not compile in a
    // function that returns a string. A failed read is recorded and the test carries on.
    std::string read(const std::string& p) const {
        std::string s;
        EXPECT_TRUE(eng::FileUtils::readFile(p, s)) << p;
        return s;
    }
    // Matches a fragment, not the full line, so it notices a bad-file report whatever name the
    // file was kept under. It sees the lines captured since the last clear.
    bool loggedUnreadable() const {
        for (const auto& l : eng::logcapture::lines())
            if (l.find("is unreadable") != std::string::npos) return true;
        return false;
    }

    std::string dir, path;
};

// Compares floats by representation: NaN is unequal to itself and -0.0f equals 0.0f under ==, so
// an ordinary comparison would fail on the first and miss a lost sign on the second.
uint32_t bits(float f) {
    uint32_t b;
    std::memcpy(&b, &f, sizeof b);
    return b;
}

// Runs `body` in a child process that ends however body ends it; waits for it.
template <typename F>
int inChild(F body) {
    // The child works on a copy of memory: its log lines and any failed expectation stay there. A
    // body must therefore report through its exit code or the signal that ends it.
    pid_t pid = fork();
    if (pid == 0) {
        body();
        // Without this the child would return into the test and run the rest of the suite a second
        // time.
        _exit(0);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    return status;
}

TEST_F(SettingsStoreTest, MissingKeysGiveDefaults) {
    // Never opened, so it answers from memory; both stores must give the same defaults.
    SettingsStore memory;
    SettingsStore onDisk;
    ASSERT_TRUE(onDisk.open(path));
    for (SettingsStore* s : {&memory, &onDisk}) {
        EXPECT_FALSE(s->getBool("nope"));
        EXPECT_EQ(s->getInt("nope"), 0);
        EXPECT_EQ(bits(s->getFloat("nope")), bits(0.0f));
        EXPECT_EQ(s->getString("nope"), "");
        EXPECT_TRUE(s->getBool("nope", true));
        EXPECT_EQ(s->getInt("nope", -7), -7);
        EXPECT_EQ(s->getFloat("nope", 2.5f), 2.5f);
        EXPECT_EQ(s->getString("nope", "fallback"), "fallback");
        EXPECT_TRUE(s->all().empty());
    }
}

TEST_F(SettingsStoreTest, EveryTypeRoundTripsExactlyAcrossReopen) {
    // Covers the limits, the smallest subnormal, both infinities, NaN and negative zero. 16777217
    // is 2^24 + 1, which a float cannot hold, so the literal is already 16777216 before it is
    // stored; the check is that no further change happens.
    const float floats[] = {0.1f, -0.0f, 1.0f / 3.0f, FLT_MIN, FLT_TRUE_MIN, FLT_MAX, -FLT_MAX,
                            INFINITY, -INFINITY, NAN, 16777217.0f, 2.0f};
    const int ints[] = {0, 1, -1, INT_MAX, INT_MIN, 123456789};
    // The explicit length 10 keeps the NUL and the text after it (3 + 1 + 6 bytes); built from the
    // bare literal, the string would stop at "nul". The quotes and SQL text must come back as
    // plain data.
    const std::string strings[] = {"", "plain", "quotes ' \" and ; DROP TABLE settings;--",
                                   std::string("nul\0inside", 10), "tiara \xE2\x9C\xA8 \xC3\xA9",
                                   std::string(100000, 'x'), "line\nbreak"};
    {
        SettingsStore s;
        ASSERT_TRUE(s.open(path));
        s.setBool("b.true", true);
        s.setBool("b.false", false);
        for (size_t i = 0; i < std::size(floats); ++i) s.setFloat("f" + std::to_string(i), floats[i]);
        for (size_t i = 0; i < std::size(ints); ++i) s.setInt("i" + std::to_string(i), ints[i]);
        for (size_t i = 0; i < std::size(strings); ++i) s.setString("s" + std::to_string(i), strings[i]);
        // Keys may contain a NUL too. The read below must build the same 12 bytes, since a key cut
        // at the NUL would be a different one.
        s.setString(std::string("odd key \0 \xE2\x9C\xA8", 12), "k");
        s.setInt("retyped", 5);
        // Puts the integer row in the file first, so the string that follows has to replace an
        // existing row and not just a pending change.
        s.flush();
        s.setString("retyped", "now a string");  // a later flush replaces value and type
        s.flush();
    }
    SettingsStore s;
    ASSERT_TRUE(s.open(path));
    EXPECT_TRUE(s.getBool("b.true"));
    EXPECT_FALSE(s.getBool("b.false", true));
    for (size_t i = 0; i < std::size(floats); ++i)
        EXPECT_EQ(bits(s.getFloat("f" + std::to_string(i))), bits(floats[i])) << floats[i];
    for (size_t i = 0; i < std::size(ints); ++i) EXPECT_EQ(s.getInt("i" + std::to_string(i)), ints[i]);
    for (size_t i = 0; i < std::size(strings); ++i)
        EXPECT_EQ(s.getString("s" + std::to_string(i)), strings[i]) << i;
    EXPECT_EQ(s.getString(std::string("odd key \0 \xE2\x9C\xA8", 12)), "k");
    EXPECT_EQ(s.getString("retyped"), "now a string");
    // 2 bools + 12 floats + 6 ints + 7 strings + the odd key and "retyped" = 29. A second row left
    // behind for "retyped" would make it 30.
    EXPECT_EQ(s.all().size(), 2 + std::size(floats) + std::size(ints) + std::size(strings) + 2);
    EXPECT_FALSE(loggedUnreadable());
}

TEST_F(SettingsStoreTest, ReadingWithAnotherTypeConverts) {
    SettingsStore s;  // memory only: conversions do not depend on the file
    s.setBool("bool", true);
    s.setInt("int", -3);
    s.setInt("zero", 0);
    s.setFloat("float", 2.75f);
    s.setFloat("huge", 1e20f);
    s.setFloat("nan", NAN);
    s.setString("num", "42");
    s.setString("frac", "0.1");
    s.setString("word", "True");
    s.setString("junk", "12abc");

    EXPECT_EQ(s.getInt("bool"), 1);
    EXPECT_EQ(s.getFloat("bool"), 1.0f);
    EXPECT_EQ(s.getString("bool", "d"), "d");
    EXPECT_TRUE(s.getBool("int"));
    // The default is the opposite of the expected answer, so a pass shows that the stored zero was
    // used.
    EXPECT_FALSE(s.getBool("zero", true));
    EXPECT_EQ(s.getFloat("int"), -3.0f);
    EXPECT_EQ(s.getInt("float"), 2);  // truncates
    EXPECT_TRUE(s.getBool("float"));
    // 1e20 is far above INT_MAX (2147483647), and converting such a float to int is undefined in
    // C++, so the default has to be returned instead.
    EXPECT_EQ(s.getInt("huge", 9), 9);  // does not fit an int
    EXPECT_EQ(s.getInt("nan", 9), 9);
    EXPECT_TRUE(s.getBool("nan", true));
    EXPECT_EQ(s.getString("float", "d"), "d");
    EXPECT_EQ(s.getInt("num"), 42);
    EXPECT_TRUE(s.getBool("num"));
    EXPECT_EQ(bits(s.getFloat("frac")), bits(0.1f));
    // "0.1" is read as a number and truncated to 0. The default 9 is kept for text that is not
    // wholly a number, such as "12abc" below.
    EXPECT_EQ(s.getInt("frac", 9), 0);
    EXPECT_TRUE(s.getBool("word"));
    EXPECT_EQ(s.getInt("word"), 1);
    EXPECT_EQ(s.getInt("junk", 9), 9);
    EXPECT_EQ(s.getFloat("junk", 9.0f), 9.0f);
    EXPECT_FALSE(s.getBool("junk"));
}

TEST_F(SettingsStoreTest, FlushWritesPendingChangesAndCloseFlushesTheRest) {
    {
        SettingsStore s;
        ASSERT_TRUE(s.open(path));
        s.setInt("a", 1);
        EXPECT_TRUE(s.hasPendingChanges());
        EXPECT_EQ(s.getInt("a"), 1);  // reads see the change before it is flushed
        s.flush();
        EXPECT_FALSE(s.hasPendingChanges());
        s.setInt("b", 2);
    }  // a clean shutdown keeps "b" too
    SettingsStore s;
    ASSERT_TRUE(s.open(path));
    EXPECT_EQ(s.getInt("a"), 1);
    EXPECT_EQ(s.getInt("b"), 2);
    EXPECT_EQ(s.path(), path);
    s.close();
    EXPECT_FALSE(s.isOpen());
    // Closing also empties the values in memory; the object does not go on serving what the file
    // held.
    EXPECT_TRUE(s.all().empty());
}

TEST_F(SettingsStoreTest, CrashLosesOnlyTheUnflushedChanges) {
    for (bool sigkill : {false, true}) {
        // Each way of dying starts from an empty folder, so values kept by the first pass cannot
        // make the second one succeed.
        std::filesystem::remove_all(dir);
        std::filesystem::create_directory(dir);
        int status = inChild([&] {
            SettingsStore s;
            if (!s.open(path)) _exit(3);
            s.setInt("a", 1);
            s.setString("b", "kept");
            s.flush();
            s.setInt("a", 2);  // never flushed
            s.setFloat("c", 3.0f);
            if (sigkill) raise(SIGKILL);
            _exit(0);  // no destructors, so no closing flush
        });
        if (sigkill) {
            ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
        } else {
            ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        }
        SettingsStore s;
        ASSERT_TRUE(s.open(path));
        EXPECT_EQ(s.getInt("a"), 1) << "sigkill=" << sigkill;
        EXPECT_EQ(s.getString("b"), "kept");
        // Just "a" and "b" remain: the unflushed "c" must be absent altogether, not present with a
        // default value.
        EXPECT_EQ(s.all().size(), 2u);
    }
}

TEST_F(SettingsStoreTest, WriterKilledMidFlushLeavesAConsistentStore) {
    // The folder is not emptied between rounds, so each writer resumes from the number the last
    // one left, and each kill hits a store that has already recovered from earlier ones.
    for (int round = 0; round < 6; ++round) {
        int ready[2];
        ASSERT_EQ(pipe(ready), 0);
        pid_t pid = fork();
        if (pid == 0) {
            ::close(ready[0]);
            SettingsStore s;
            if (!s.open(path)) _exit(3);
            // Every flush writes a, b and c as one consistent state.
            for (int i = s.getInt("a") + 1;; ++i) {
                // The number links the three values: for i = 50, "c" is "50" followed by 3050
                // dots. A half-applied flush would leave them disagreeing, and the changing length
                // varies how much is written.
                s.setInt("a", i);
                s.setInt("b", i);
                s.setString("c", std::to_string(i) + std::string(3000 + i % 5000, '.'));
                s.flush();
                // The first signal comes after a flush whose number is a multiple of 50, hence the
                // lower bound of 50 on "a" below. Setting the descriptor to -1 stops a second
                // write to a closed pipe.
                if (i % 50 == 0 && ready[1] >= 0) {  // some flushes done: let the parent aim
                    (void)!write(ready[1], "x", 1);
                    ::close(ready[1]);
                    ready[1] = -1;
                }
            }
        }
        ::close(ready[1]);
        char c;
        // Blocks until the writer signals. The parent has closed its own write end, so a writer
        // that dies early gives end of file here and not an endless wait.
        bool started = ::read(ready[0], &c, 1) == 1;
        ::close(ready[0]);
        // Waits 1, 4, 7, 10, 13 and 16 ms over the six rounds, so the kill falls at different
        // points of the writer's work.
        if (started) std::this_thread::sleep_for(std::chrono::milliseconds(1 + round * 3));
        kill(pid, SIGKILL);
        int status = 0;
        waitpid(pid, &status, 0);
        // Checked after the kill and waitpid, so that a failure, which leaves the test at once,
        // does not leave a child behind, and the message can show how it ended.
        ASSERT_TRUE(started) << "writer failed to start, status " << status;
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << status;

        SettingsStore s;
        ASSERT_TRUE(s.open(path));
        EXPECT_FALSE(loggedUnreadable());
        int a = s.getInt("a");
        EXPECT_GE(a, 50);
        EXPECT_EQ(s.getInt("b"), a);
        EXPECT_EQ(s.getString("c"), std::to_string(a) + std::string(3000 + a % 5000, '.'));
        EXPECT_EQ(s.all().size(), 3u);
    }
}

// Bad files of every kind: each is moved aside untouched and the store starts empty.
TEST_F(SettingsStoreTest, UnreadableFileIsKeptAsideAndStoreStartsEmpty) {
    // Makes valid SQLite databases whose tables do not suit the store: being readable by SQLite is
    // not enough to be accepted.
    auto makeDb = [&](const char* sqlText) {
        sqlite3* db = nullptr;
        sqlite3_open(path.c_str(), &db);
        EXPECT_EQ(sqlite3_exec(db, sqlText, nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(db);
    };
    auto damagedStore = [&] {
        {
            SettingsStore s;
            ASSERT_TRUE(s.open(path));
            // 300 values of 200 bytes come to 60000 bytes, well over the three 4096-byte pages
            // required below, so the overwritten range lies inside the file.
            for (int i = 0; i < 300; ++i) s.setString("key" + std::to_string(i), std::string(200, 'v'));
        }  // closing the last connection folds the WAL into the file
        std::string bytes = read(path);
        ASSERT_GT(bytes.size(), 3 * 4096u);
        // Overwrites bytes 4096 to 8191 and leaves the first page, with the SQLite header and the
        // schema, intact. The damage shows up when the rows are read, not when the file is first
        // recognised.
        std::fill(bytes.begin() + 4096, bytes.begin() + 2 * 4096, '\xAB');  // the table's root
        ASSERT_TRUE(eng::FileUtils::writeFileAtomic(path, bytes));
    };
    struct Case {
        const char* name;
        std::function<void()> make;
    };
    const Case cases[] = {
        {"garbage", [&] { eng::FileUtils::writeFileAtomic(path, std::string(5000, '\x7f') + "junk"); }},
        {"text", [&] { eng::FileUtils::writeFileAtomic(path, "<plist><dict/></plist>\n"); }},
        {"sqlite header, garbage body",
         [&] { eng::FileUtils::writeFileAtomic(path, std::string("SQLite format 3\0", 16) + std::string(4000, 'z')); }},
        {"another app's database", [&] { makeDb("CREATE TABLE scores (name TEXT, points INTEGER)"); }},
        {"settings table of another shape", [&] { makeDb("CREATE TABLE settings (k TEXT, v TEXT)"); }},
        {"key without primary key", [&] { makeDb("CREATE TABLE settings (key TEXT, type INTEGER, value)"); }},
        {"damaged page", damagedStore},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove_all(dir);
        // An earlier case's ".corrupt" file would push the next one to a numbered name, and the
        // exact name expected below would not match.
        std::filesystem::create_directory(dir);
        c.make();
        // Must be read before the store opens, because by then the bad file has moved and a new
        // one stands at this path.
        std::string original = read(path);
        eng::logcapture::clear();

        SettingsStore s;
        ASSERT_TRUE(s.open(path));
        EXPECT_TRUE(s.all().empty());
        EXPECT_EQ(s.getInt("key1"), 0);
        EXPECT_TRUE(eng::logcapture::contains(asideLine(path + ".corrupt")));
        EXPECT_TRUE(read(path + ".corrupt") == original) << "the bad file was altered";

        s.setInt("fresh", 7);  // the new file works
        s.flush();
        s.close();
        ASSERT_TRUE(s.open(path));
        EXPECT_EQ(s.getInt("fresh"), 7);
        EXPECT_EQ(s.all().size(), 1u);
    }
}

TEST_F(SettingsStoreTest, MalformedEntriesAreSkippedWithALogLine) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    // Written with raw SQL because the store's setters cannot produce such rows. Types 1, 2 and 3
    // are int, float and string here; 9 is none of them. 10000000000 has the right kind of value
    // but exceeds INT_MAX, so it gets a message of its own.
    EXPECT_EQ(sqlite3_exec(db,
                           "CREATE TABLE settings (key TEXT PRIMARY KEY, type INTEGER NOT NULL, value);"
                           "INSERT INTO settings VALUES ('good', 1, 5), ('unknownType', 9, 1),"
                           " ('intAsText', 1, 'abc'), ('tooBig', 1, 10000000000),"
                           " ('stringAsBlob', 3, x'00ff'), ('nanFloat', 2, NULL);",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);

    SettingsStore s;
    ASSERT_TRUE(s.open(path));
    EXPECT_FALSE(loggedUnreadable());  // one bad entry does not cost the player the rest
    EXPECT_EQ(s.getInt("good"), 5);
    // SQLite turns a NaN into NULL when storing it, so a NULL in a float row is a real NaN and not
    // a malformed entry.
    EXPECT_TRUE(std::isnan(s.getFloat("nanFloat")));
    EXPECT_EQ(s.all().size(), 2u);
    for (const char* key : {"unknownType", "intAsText", "stringAsBlob"})
        EXPECT_TRUE(eng::logcapture::contains(std::string("SettingsStore: entry '") + key +
                                              "' has a malformed value; ignored"));
    EXPECT_TRUE(eng::logcapture::contains("SettingsStore: value of 'tooBig' is out of range; ignored"));
    EXPECT_EQ(s.getInt("tooBig", -1), -1);
}

TEST_F(SettingsStoreTest, OlderCorruptFilesAreKept) {
    // Each pass overwrites the store the previous pass created with new junk. The names must then
    // count up, .corrupt, .corrupt.1, .corrupt.2, with the oldest content under the plain name.
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(eng::FileUtils::writeFileAtomic(path, "bad " + std::to_string(i)));
        SettingsStore s;
        ASSERT_TRUE(s.open(path));
    }
    EXPECT_EQ(read(path + ".corrupt"), "bad 0");
    EXPECT_EQ(read(path + ".corrupt.1"), "bad 1");
    EXPECT_EQ(read(path + ".corrupt.2"), "bad 2");
    EXPECT_TRUE(eng::logcapture::contains(asideLine(path + ".corrupt.2")));
}

// Another process holding the file's lock (a backup tool, a second copy of the game) must not
// stall the game thread: flushes give up at once and a later frame saves everything.
TEST_F(SettingsStoreTest, AFlushDoesNotWaitOnAnotherProcesssLockAndLosesNothing) {
    SettingsStore s;
    ASSERT_TRUE(s.open(path));
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &other), SQLITE_OK);
    // Takes the lock at once and holds it until the COMMIT below, so the flushes in the loop all
    // run into it.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);

    const auto t0 = std::chrono::steady_clock::now();
    for (int i = 0; i < 5; ++i) {  // as many flushes as a launch makes
        s.setInt("k" + std::to_string(i), i);
        s.flush();
        s.retryFailedFlush();
    }
    const double waited = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    EXPECT_LT(waited, 1.0);  // a blocking store waits seconds on each
    EXPECT_TRUE(s.hasPendingChanges());
    EXPECT_EQ(s.getInt("k4"), 4);  // the game reads its own writes meanwhile

    sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    // Waits a little past the store's retry interval, so the next retry is due and not put off
    // again.
    std::this_thread::sleep_for(std::chrono::duration<double>(SettingsStore::kRetrySeconds + 0.05));
    s.retryFailedFlush();
    EXPECT_FALSE(s.hasPendingChanges());
    s.close();
    ASSERT_TRUE(s.open(path));
    // The default -1 tells a lost "k0" from its saved value 0.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(s.getInt("k" + std::to_string(i), -1), i);
}

// A store in a read-only file and folder is read (the saved language still counts); changes
// stay in memory. Root may write anything, so the store runs as an ordinary user then.
TEST_F(SettingsStoreTest, AStoreThatCanBeReadButNotWrittenIsStillRead) {
    {
        SettingsStore s;
        ASSERT_TRUE(s.open(path));
        s.setInt("MyMultiLanguageID", 10);
        s.flush();
    }
    chmod(path.c_str(), 0444);
    // mkdtemp creates the folder for its owner alone; 0555 lets another user enter it while nobody
    // but root can add files beside the store.
    chmod(dir.c_str(), 0555);
    // Giving up root cannot be undone in a process, so it happens in a child. Each exit code from
    // 10 to 14 names the step that failed.
    const int status = inChild([&] {
        if (geteuid() == 0 && setuid(65534) != 0) _exit(10);
        SettingsStore s;
        if (!s.open(path)) _exit(11);
        if (!s.isReadOnly() || s.getInt("MyMultiLanguageID") != 10) _exit(12);
        s.setInt("MyMultiLanguageID", 3);
        s.flush();
        if (s.getInt("MyMultiLanguageID") != 3) _exit(13);
        bool told = false;
        for (const auto& l : eng::logcapture::lines()) told |= l.find("can be read but not written") != std::string::npos;
        _exit(told ? 0 : 14);
    });
    // Restored before the assertions, which may leave the test early: TearDown has to be able to
    // delete the folder's contents.
    chmod(dir.c_str(), 0755);
    ASSERT_TRUE(WIFEXITED(status)) << status;
    EXPECT_EQ(WEXITSTATUS(status), 0);
    SettingsStore s;
    ASSERT_TRUE(s.open(path));
    EXPECT_EQ(s.getInt("MyMultiLanguageID"), 10);  // the file itself was left alone
}

TEST_F(SettingsStoreTest, UnusablePathFallsBackToMemory) {
    SettingsStore s;
    std::string bad = dir + "/no/such/dir/settings.db";
    EXPECT_FALSE(s.open(bad));
    EXPECT_FALSE(s.isOpen());
    EXPECT_FALSE(eng::logcapture::lines().empty());
    EXPECT_FALSE(loggedUnreadable());  // nothing was there to move aside
    s.setString("still", "works");
    s.flush();
    EXPECT_EQ(s.getString("still"), "works");
    // The failed open must not have created the missing folders or the file.
    EXPECT_FALSE(eng::FileUtils::exists(bad));
}

// The writable folder deleted while the game runs: the next flush notices, says so, and makes
// the store again in a new folder of that name with every value, so nothing goes into a file
// nobody can open again. When the folder cannot be made again, the values stay in memory.
TEST_F(SettingsStoreTest, AStoreWhoseFolderIsDeletedIsMadeAgainWithEveryValue) {
    const std::string folder = dir + "/writable", file = folder + "/settings.db";
    std::filesystem::create_directories(folder);
    SettingsStore s;
    ASSERT_TRUE(s.open(file));
    s.setInt("before", 1);
    s.flush();
    // The store still has its file open, and on Unix writes to a deleted file go on succeeding.
    // The loss has to be noticed by looking at the path, not from a write error.
    std::filesystem::remove_all(folder);
    s.setInt("after", 2);
    s.flush();
    EXPECT_TRUE(eng::logcapture::contains("SettingsStore: '" + file + "' was removed while the game ran; making it again"));
    SettingsStore again;
    ASSERT_TRUE(again.open(file));
    // "before" was flushed to the deleted file and was no longer pending, so it can be here only
    // if the whole set was written again, not just the new change.
    EXPECT_EQ(again.getInt("before"), 1);
    EXPECT_EQ(again.getInt("after"), 2);
    again.close();

    std::filesystem::remove_all(folder);
    // A plain file of the same name makes it impossible to create the folder, which forces the
    // fall back to memory.
    std::ofstream(folder) << "a file where the folder was";
    s.setInt("later", 3);
    s.flush();
    EXPECT_TRUE(eng::logcapture::contains("SettingsStore: '" + file + "' cannot be made again; settings kept in memory only"));
    EXPECT_EQ(s.getInt("later"), 3);
    EXPECT_EQ(s.getInt("before"), 1);
    // Clears the message about giving up, so that the empty log expected at the end speaks for the
    // next flush alone.
    eng::logcapture::clear();
    s.setInt("still", 4);
    s.flush();
    EXPECT_EQ(s.getInt("still"), 4);
    EXPECT_TRUE(eng::logcapture::lines().empty()) << "in memory now: no more tries, no more lines";
}

}  // namespace

